// F_AVANCE: the filing manager's bar window. A title line, a message line,
// a bar from lngMinimo to lngMaximo with an optional self-advance (a timer)
// and wrap-around, and a Cancel button that only records the click. Shown
// without waiting; every update yields once to the window system, so the
// bar repaints and Cancel is handled between the caller's steps.
//
// States: created (members at their creation values, not loaded) -> loaded
// by Mostrar (members applied, timer started when asked) -> unloaded by
// Descargar or by closing the window (members kept; showing again re-applies
// them). Steps on a window that is not loaded change nothing.
#pragma once

#include "main-program/commands/ventanas_presentacion.h"

#include <QDialog>

#include <string>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace gpre {

class F_AVANCE : public QDialog, public componentes::Avance {
public:
    explicit F_AVANCE(QWidget* parent = nullptr);
    ~F_AVANCE() override;

    std::int32_t lngMinimo() const override { return m_lngMinimo; }
    void lngMinimo(std::int32_t p_lng) override { m_lngMinimo = p_lng; }
    std::int32_t lngMaximo() const override { return m_lngMaximo; }
    void lngMaximo(std::int32_t p_lng) override { m_lngMaximo = p_lng; }
    std::int32_t lngIncremento() const override { return m_lngIncremento; }
    void lngIncremento(std::int32_t p_lng) override { m_lngIncremento = p_lng; }
    bool booHabilitarCancelar() const override { return m_booHabilitarCancelar; }
    void booHabilitarCancelar(bool p_boo) override { m_booHabilitarCancelar = p_boo; }
    bool booAutoReverse() const override { return m_booAutoReverse; }
    void booAutoReverse(bool p_boo) override { m_booAutoReverse = p_boo; }
    bool booAutoIncremento() const override { return m_booAutoIncremento; }
    void booAutoIncremento(bool p_boo) override { m_booAutoIncremento = p_boo; }
    double dblSegundos() const override { return m_dblSegundos; }
    void dblSegundos(double p_dbl) override { m_dblSegundos = p_dbl; }
    bool booCancelarPulsado() const override { return m_booCancelarPulsado; }
    void booCancelarPulsado(bool p_boo) override { m_booCancelarPulsado = p_boo; }
    void strTitulo(const std::string& p_str) override;
    void strCancelar(const std::string& p_str) override;
    void strMensaje(const std::string& p_str) override;
    void Avanzar(std::string& p_strMensaje) override;
    void Incrementar(std::int32_t p_lngValor, std::string& p_strMensaje) override;
    void Descargar(bool& p_booAvanceRapido) override;
    void Clear() override;

    // Shows the window without waiting, loading it first when needed.
    void Mostrar() override;

    // What the window shows, for tests and pictures.
    bool booCargado() const { return m_booCargado; }
    float valor() const { return m_sngValor; }
    float minimo() const { return m_sngMin; }
    float maximo() const { return m_sngMax; }
    // The share of the bar drawn filled, 0 to 1.
    double fraccionLlena() const;
    std::string textoMensaje() const;
    std::string textoTitulo() const;
    QPushButton* botonCancelar() const { return m_cmdCancelar; }
    bool temporizadorActivo() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void Cargar();
    void Descargar();
    void Tick();
    void ponerValor(float p_sngValor);

    QLabel* m_lblTitulo = nullptr;
    QLabel* m_lblMensaje = nullptr;
    QPushButton* m_cmdCancelar = nullptr;
    QProgressBar* m_Pgb = nullptr;
    QTimer* m_Timer = nullptr;

    std::int32_t m_lngMinimo = 1;
    std::int32_t m_lngMaximo = 100;
    std::int32_t m_lngIncremento = 1;
    bool m_booHabilitarCancelar = false;
    bool m_booAutoReverse = false;
    bool m_booAutoIncremento = false;
    double m_dblSegundos = 0.3;
    bool m_booCancelarPulsado = false;
    std::string m_strTitulo;
    std::string m_strCancelar;
    std::string m_strMensaje;
    bool m_booCargado = false;
    float m_sngMin = 0;
    float m_sngMax = 100;
    float m_sngValor = 0;
};

} // namespace gpre
