// A presentation object that records what the selection window hands it:
// the rows and type of each validation and run, the row of each payment
// change. Its answers are scripted: the validation's texts (none: it
// accepts), the run's answer and refresh request, the payment change's
// answer; a step may also run a callback (to change stored data, or to look
// at the window while it waits).
#pragma once

#include "main-program/commands/gestor_presentacion.h"

#include "platform/collection.h"
#include "platform/value.h"

#include <functional>
#include <string>
#include <vector>

namespace prueba_gestor {

class PresentacionGrabadora : public componentes::Presentacion {
public:
    struct Llamada {
        std::string operacion;   // "validar", "presentar", "forma de pago"
        std::string tipo;
        std::vector<kovel::CollectionPtr> filas;
        bool conGestor = false;
    };
    std::vector<Llamada> llamadas;
    std::string idioma;

    std::vector<std::string> erroresValidacion;
    bool validacionAcepta = true;
    bool presentacionHecha = true;
    bool pedirRefresco = false;
    bool formaPagoCambiada = false;
    std::function<void()> alPresentar;

    void strIdioma(const std::string& p_str) override { idioma = p_str; }
    bool booValidarSeleccion(const kovel::CollectionPtr& p_colDatos, const std::string& p_strTipo,
                             const kovel::CollectionPtr& p_colErrores, bool) override
    {
        llamadas.push_back({"validar", p_strTipo, filas(p_colDatos), false});
        for (const auto& e : erroresValidacion) p_colErrores->add(kovel::Value(e));
        return validacionAcepta && erroresValidacion.empty();
    }
    bool booRealizarPresentacion(const kovel::CollectionPtr& p_colDatos, const std::string& p_strTipo,
                                 bool& p_booRefrescar, componentes::GesPresentacion* p_objPresentacion) override
    {
        llamadas.push_back({"presentar", p_strTipo, filas(p_colDatos), p_objPresentacion != nullptr});
        if (alPresentar) alPresentar();
        p_booRefrescar = pedirRefresco;
        return presentacionHecha;
    }
    bool booModificarFormaPago(componentes::GesPresentacion* p_objPresentacion, kovel::CollectionPtr& p_colDatos) override
    {
        llamadas.push_back({"forma de pago", "", {p_colDatos}, p_objPresentacion != nullptr});
        return formaPagoCambiada;
    }

private:
    static std::vector<kovel::CollectionPtr> filas(const kovel::CollectionPtr& p_col)
    {
        std::vector<kovel::CollectionPtr> v;
        for (const auto& e : *p_col) v.push_back(e.value.objectAs<kovel::Collection>());
        return v;
    }
};

} // namespace prueba_gestor
