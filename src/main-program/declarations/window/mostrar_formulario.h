// The opener of the model screens, KOVEL_MAIN::MostrarFormulario: every
// container window opens each of its screens through it. It hands the
// screen a working copy of the container's data collection (value copies;
// the entity list of a group return is shared), shows it modally, adopts the
// screen's stored copy and redraws the container only when the screen
// stored the return, warns once when the return stopped compensating while
// the next one of its chain holds a carried amount, and moves on to the next
// (tested first) or previous screen of the walk.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>

class FrmPantallaModelo;
class QWidget;
class clsDeclaracion;

// What the opener needs of a container window.
class ContenedorDeclaracion {
public:
    virtual ~ContenedorDeclaracion() = default;
    virtual kovel::CollectionPtr colDatos() const = 0;
    virtual void colDatos(kovel::CollectionPtr p_col) = 0;
    virtual std::string strIdioma() const = 0;
    // Recalculates, re-checks and shows the return again.
    virtual void MEM_PAN() = 0;
    // Does what the container's button of that index does.
    virtual void PasarPantalla(std::int16_t p_intPantalla) = 0;
    // The window, parent of the screens.
    virtual QWidget* ventana() = 0;
};

namespace KOVEL_MAIN {

// Returns when the screen, and every screen reached from it by Next or
// Previous, has closed; frmPantalla is empty then. Indexes of 0 or less mean
// no next or previous screen.
void MostrarFormulario(std::unique_ptr<FrmPantallaModelo>& frmPantalla, ContenedorDeclaracion& frmContenedor,
                       std::int16_t intSiguiente, std::int16_t intAnterior,
                       const std::shared_ptr<clsDeclaracion>& objDeclaracion, bool& booComprobarCompensar,
                       bool booAlta);

} // namespace KOVEL_MAIN
