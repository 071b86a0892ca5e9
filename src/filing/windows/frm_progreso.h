// frmProgreso: the filing run's window. A step text at the top, a drawn bar
// whose length is a count out of lngTotal, a general-process text and a
// Cancel button that only records the click. Shown without waiting; every
// update yields once to the window system.
//
// Loaded by Mostrar or by writing lngTotal (which needs the bar), unloaded
// by Descargar or by closing the window; members and stored texts survive an
// unload and are applied again at the next load. The general-process text is
// only shown, never kept: written before the window loads, it is lost.
#pragma once

#include "main-program/commands/ventanas_presentacion.h"

#include <QDialog>

#include <string>

class QFrame;
class QLabel;
class QPushButton;

namespace gpre {

// The bar's width in twips for a count out of a total on a track of that
// width: (track - 100) / total x count in double precision, kept in single
// precision; 0 without a total; a bar wider than the track is cut to 50
// twips short of it.
float AnchoBarraProgreso(double p_dblAnchoPista, std::int32_t p_lngTotal, std::int32_t p_lngCuenta);

class frmProgreso : public QDialog, public componentes::Progreso {
public:
    static constexpr double kAnchoPista = 4995;   // twips, as designed

    explicit frmProgreso(QWidget* parent = nullptr);
    ~frmProgreso() override;

    bool booHabilitarCancelar() const override { return m_booHabilitarCancelar; }
    void booHabilitarCancelar(bool p_boo) override { m_booHabilitarCancelar = p_boo; }
    std::int32_t lngIncremento() const override { return m_lngIncremento; }
    void lngIncremento(std::int32_t p_lng) override { m_lngIncremento = p_lng; }
    bool booCancelarPulsado() const override { return m_booCancelarPulsado; }
    void booCancelarPulsado(bool p_boo) override { m_booCancelarPulsado = p_boo; }
    std::int32_t lngTotal() const override { return m_lngTotal; }
    void lngTotal(std::int32_t p_lng) override;
    void strTitulo(const std::string& p_str) override;
    void strProceso(const std::string& p_str) override;
    void strCancelar(const std::string& p_str) override;
    void strMensaje(const std::string& p_str) override;
    void Avanzar(std::string& p_strMensaje) override;
    void Descargar() override;
    void Incrementar(std::int32_t p_lngValor, std::string& p_strMensaje) override;
    void Clear() override;

    // Shows the window without waiting, loading it first when needed.
    void Mostrar() override;

    bool booCargado() const { return m_booCargado; }
    std::int32_t lngCuenta() const { return m_lngCuenta; }
    float anchoBarraTwips() const { return m_sngAncho; }
    bool barraVisible() const;
    std::string textoMensaje() const;
    std::string textoProceso() const;
    QPushButton* botonCancelar() const { return m_cmdCancelar; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void Cargar();
    void Descargar(bool p_booCeder);
    void dibujarBarra();

    QFrame* m_Frame1 = nullptr;
    QLabel* m_lblProceso = nullptr;
    QFrame* m_fraEtiqueta = nullptr;
    QLabel* m_lblProgreso = nullptr;
    QLabel* m_lblProcesoGeneral = nullptr;
    QPushButton* m_cmdCancelar = nullptr;

    bool m_booHabilitarCancelar = false;
    std::int32_t m_lngIncremento = 0;
    bool m_booCancelarPulsado = false;
    std::int32_t m_lngTotal = 0;
    std::string m_strTitulo;
    std::string m_strCancelar;
    std::string m_strMensaje;
    bool m_booCargado = false;
    std::int32_t m_lngCuenta = 0;
    float m_sngAncho = 0;
};

} // namespace gpre
