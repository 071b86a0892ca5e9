// The model 322 screen tests run in the model 303 screens' environment,
// with the 322 screens registered beside them; a helper makes the taxpayer
// a dependent member of a group under the special-regime mark given.
#pragma once

#include "entorno_303.h"

#include "main-program/model322/pantallas_322.h"

namespace pruebas322 {

class Entorno322 : public pruebas303::Entorno303 {
protected:
    Entorno322() { model322::RegistrarPantallas(); }
    kovel::CollectionPtr miembro(const std::string& modelo, std::int32_t ejercicio, const std::string& periodo,
                                 const std::string& regimen = "S")
    {
        auto datos = nueva(modelo, ejercicio, periodo);
        asignar(datos, "DECLARANTE", "NUM_GRP", kovel::Value("G0001"));
        asignar(datos, "DECLARANTE", "MR_DEPENDIENTE", kovel::Value("S"));
        asignar(datos, "DECLARANTE", "REG_ESPECIAL", kovel::Value(regimen));
        asignar(datos, "DECLARANTE", "SIT_TRIB_GRUPO", kovel::Value("S"));
        asignar(datos, "DECLARACION", "ST_GRUPO", kovel::Value("S"));
        return datos;
    }
};

} // namespace pruebas322
