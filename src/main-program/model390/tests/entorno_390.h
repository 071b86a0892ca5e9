// The model 390 screen tests run in the model 303 screens' environment,
// with the model 390 screens registered beside them.
#pragma once

#include "entorno_303.h"

#include "main-program/model390/pantallas_390.h"

namespace pruebas390 {

class Entorno390 : public pruebas303::Entorno303 {
protected:
    Entorno390() { model390::RegistrarPantallas(); }
};

} // namespace pruebas390
