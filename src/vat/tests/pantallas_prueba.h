// Test support of the general-regime screen validations: a table of cases
// run on new returns of one model, each case checked for its result, its
// entries and the invariant of the screen validations, with no box shown.
#pragma once

#include "validacion_prueba.h"

#include <functional>

namespace pantallas_prueba {

using namespace validacion_prueba;

inline Casilla dc(const char* propiedad, const char* valor)
{
    return {"DECLARACION", propiedad, valor};
}
inline Casilla dt(const char* propiedad, const char* valor)
{
    return {"DECLARANTE", propiedad, valor};
}
inline Casilla d303(const char* propiedad, const char* valor)
{
    return {"DEC_303", propiedad, valor};
}
inline Casilla d322(const char* propiedad, const char* valor)
{
    return {"DEC_322", propiedad, valor};
}
inline Casilla d390(const char* propiedad, const char* valor)
{
    return {"DEC_390", propiedad, valor};
}
inline Casilla fac(const std::string& propiedad, const char* valor)
{
    return {"FACTURAS", propiedad, valor};
}

class Pantalla : public Validacion {
protected:
    using Validar = std::function<bool(const CollectionPtr&)>;

    explicit Pantalla(const Base& (*base)() = baseGenerada) : Validacion(base) {}

    // A new return of the model with its objects (the model object, and
    // FACTURAS for the annual summaries).
    CollectionPtr declaracion(const std::string& modelo)
    {
        std::vector<std::string> objetos{"DEC_" + modelo};
        if (modelo == "390" || modelo == "391")
            objetos.push_back("FACTURAS");
        return nueva(modelo, objetos);
    }

    void probar(const std::string& modelo, const std::vector<CasoValidacion>& casos, const Validar& validar)
    {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nombre);
            nuevaLista();
            auto datos = declaracion(modelo);
            motor_prueba::poner(datos, c.entrada);
            const bool resultado = validar(datos);
            EXPECT_EQ(resultado, c.resultado);
            EXPECT_EQ(errores(), c.errores);
            comprobarInvariante(resultado);
            ASSERT_EQ(tomarCajas(), std::vector<std::string>{});
        }
    }

    // The complementary texts of the entries, in recording order.
    std::vector<std::string> textos() const
    {
        std::vector<std::string> r;
        for (const auto& e : *lista->colErrores())
            r.push_back(e.value.objectAs<clsRegError>()->strTextoComplementario());
        return r;
    }
};

} // namespace pantallas_prueba
