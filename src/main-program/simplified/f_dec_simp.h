// F_DEC_SIMP: the window in which one return of model 310 or 391 is open. A
// child of the main window without a close button (Salir is the way out);
// nothing is typed on it. It shows the return's header, its state after a
// full recalculation and check (MEM_PAN), the results of the simplified and
// general regimes with their sum, and the result line; each "..." opens a
// group of model screens through KOVEL_MAIN::MostrarFormulario, and the
// screens walk their model's chain with Next and Previous
// (eleccion_pantalla_simplificado.h). For a 391 the annual frame offers the
// invoice books.
//
// The declaration list creates it, sets colDatos and strIdioma, shows it
// without making it modal, waits while booActivo is True and then takes
// colDatos back.
//
// The window sets the program-wide mid-2010 flag from its own return at
// load, at every button and at every MEM_PAN, so a window of the other half
// opened meanwhile does not decide its screens or its recalculation.
//
// A window handed the taxpayer alone builds a new return; the first screen
// that stores it makes it a stored one, so later screens update it.
#pragma once

#include "main-program/declarations/window/ventana_contenedor.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ui { class F_DEC_SIMP; }

class F_DEC_SIMP : public VentanaContenedor {
    Q_OBJECT
public:
    explicit F_DEC_SIMP(QWidget* parent = nullptr);
    ~F_DEC_SIMP() override;

    using VentanaContenedor::colDatos;
    // The opener hands over a stored return: from then on it is no new one.
    void colDatos(kovel::CollectionPtr p_col) override;

    Q_INVOKABLE void MEM_PAN() override;

    bool booAlta() const { return m_booAlta; }

    void cmd_Click(std::int16_t p_intIndex) override;
    // Captions and visibility of the result block, given the model.
    void AlmacenarEtiquetas(const std::string& p_strModelo);

protected:
    void Form_Load() override;

private:
    void HabilitarBotones();
    void AbrirPantalla(std::int16_t p_intIndex);
    void EtiquetaActividades(const char* p_strSimplificado, const char* p_strGeneral, const std::string& p_strObjeto);

    std::unique_ptr<Ui::F_DEC_SIMP> ui;
    const std::string m_strPantalla = "F_DEC_SIMP";
    bool m_booAlta = false;
};
