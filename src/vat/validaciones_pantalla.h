// The screen validations that the engine runs, found by the names of their
// procedures (Validar_F_DEDU, booValidar_F_INFA, ...). The engine's screen
// dispatch (clsGestorIVA::booValidarPantalla) and its whole-return chain
// (clsGestorIVA::ActualizarCalculos_MEM) name the procedure and hand over
// every argument any of them takes; each entry of the registry passes on the
// ones its procedure reads. A name without a procedure (one not built yet)
// validates nothing and passes.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class clsListaErrores;

struct ArgumentosValidacion {
    kovel::CollectionPtr colDatos;
    std::shared_ptr<clsListaErrores> objListaErrores;
    bool boo2Semestre2010 = false;
    // The model code given to the period validation.
    std::string strModelo;
    // The model object's name, for the additional-information validations.
    std::string strObjetoModelo;
    // The prorrata rows, for the additional-information validations of 390.
    kovel::CollectionPtr colProrrata;
    // Empty outside a filing; the filing's mode during one.
    std::string strTipoPresentacion;
    // The entity's position in the entity list, 0 for the entity window.
    std::int32_t lngEntidad = 0;
};

using ValidacionIVA = std::function<bool(const ArgumentosValidacion&)>;

// The procedure registered under the name (compared exactly); an empty
// function when none is. Tests may replace an entry for the life of a test.
ValidacionIVA& validacionIVA(std::string_view p_strNombre);
