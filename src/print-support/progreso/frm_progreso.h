// The progress window: the run's title, the current step, a bar with its
// percentage and a Cancel button. Laid out in twips as designed (15 a pixel).
// A cancel is only recorded (booCancelado) after the user confirms it; the
// caller polls it.
#pragma once

#include "platform/currency.h"

#include <QDialog>

#include <string>

class QFrame;
class QLabel;
class QPushButton;

namespace gpro {

class frmProgreso : public QDialog {
public:
    static constexpr int kAnchoBarra = 4995;   // twips: the bar at 100%
    static constexpr int kIzquierdaBarra = 60;

    frmProgreso();

    bool booCancelado = false;
    std::string strMensajeCancelacion = "¿Está Vd. seguro que desea cancelar el proceso?";
    std::string strIdioma;

    // Language of the button, centring, empty texts and bar.
    void Construir();
    void Progreso(kovel::Currency p_curProgreso);
    kovel::Currency Progreso() const;
    void Proceso(const std::string& p_str);
    void ProcesoGeneral(const std::string& p_str);
    void Titulo(const std::string& p_str);
    // A close that asks nothing (the manager's release).
    void Liberar();

    // Twips of the bar's width (single precision, as designed) and of the
    // percentage's left edge within the track.
    float anchoBarraTwips() const { return m_anchoBarra; }
    double izquierdaTextoTwips() const { return m_izquierdaTexto; }
    bool barraVisible() const;
    QString textoPorcentaje() const;
    QPushButton* botonCancelar() const { return m_cmdCancelar; }
    // Built and not closed since.
    bool booConstruida() const { return m_construida; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    bool confirmarCancelacion();
    void colocarPorcentaje();

    QFrame* m_marco = nullptr;
    QLabel* m_lblProceso = nullptr;
    QFrame* m_fraEtiqueta = nullptr;
    QLabel* m_lblProgreso = nullptr;
    QLabel* m_lblPorcentaje = nullptr;
    QPushButton* m_cmdCancelar = nullptr;
    QLabel* m_lblProcesoGeneral = nullptr;
    float m_anchoBarra = 0;
    double m_izquierdaTexto = kIzquierdaBarra;
    bool m_liberando = false;
    bool m_construida = false;
};

} // namespace gpro
