// F_DECLARACION: the window in which one stored return of model 303, 322 or
// 390 is open. A child of the main window without a close button (Salir is
// the way out); nothing is typed on it. It shows the return's header and
// results after a full recalculation and check (MEM_PAN), the state of that
// check (imgEstado) and its messages (cmdLista), and opens the model's
// screens through KOVEL_MAIN::MostrarFormulario in the order of the form.
//
// The declaration list creates it, sets colDatos and strIdioma, shows it
// without making it modal, waits while booActivo is True and then takes
// colDatos back: the return as the last stored screen left it.
//
// The window sets the program-wide mid-2010 flag from its own return when
// it loads, at the start of every button and of every MEM_PAN, so with two
// containers open each one opens, recalculates and saves its own half's
// screens.
//
// Buttons whose action another window group supplies (filing and printing,
// change of period, draft) are enabled when that group has registered it
// (acciones_declaracion.h); screen buttons when their screen is registered
// (registro_pantallas.h).
#pragma once

#include "main-program/declarations/window/ventana_contenedor.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ui { class F_DECLARACION; }

class F_DECLARACION : public VentanaContenedor {
    Q_OBJECT
public:
    explicit F_DECLARACION(QWidget* parent = nullptr);
    ~F_DECLARACION() override;

    Q_INVOKABLE void MEM_PAN() override;

    const std::string& strPantalla() const { return m_strPantalla; }

    void cmd_Click(std::int16_t p_intIndex) override;
    // The result block, given the model.
    void AlmacenarEtiquetas(const std::string& p_strModelo);

protected:
    void Form_Load() override;

private:
    void HabilitarBotones();
    void HabilitarImpresion();
    void AbrirPantalla(std::int16_t p_intIndex);

    std::unique_ptr<Ui::F_DECLARACION> ui;
    std::string m_strPantalla = "F_DECLARACION";
};
