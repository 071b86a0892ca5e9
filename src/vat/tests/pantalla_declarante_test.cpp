// The taxpayer and period screens end to end: the engine's screen dispatch
// runs the validation into the list made by the error manager, the list
// shows its first serious error as the window would, with the field's
// description in the user's language; and the whole-return chain starts
// with the period validation.
#include "validacion_prueba.h"

#include <algorithm>

using namespace validacion_prueba;

namespace {

class PantallaDeclarante : public Validacion {};

TEST_F(PantallaDeclarante, TheFirstSeriousErrorIsShownWithItsFieldInBothLanguages)
{
    struct Fila {
        const char* idioma;
        const char* campo;
        const char* texto;
    };
    for (const Fila& f : std::vector<Fila>{{"C", "Apellidos y nombre o razón social", "El nombre no está completo"},
                                           {"E", "Abizenak eta izena edo sozietatearen izena",
                                            "Izena ez dago osorik"}}) {
        SCOPED_TRACE(f.idioma);
        nuevaLista();
        auto datos = nueva("303");
        motor_prueba::poner(datos, {{"DECLARANTE", "NIF", "12345678Z"},
                                    {"DECLARANTE", "NOMBRE", "ANA"},
                                    {"DECLARANTE", "ACT_CL", "1"},
                                    {"DECLARANTE", "ACT_EPI", "45300"},
                                    {"DECLARANTE", "CON_TELEFONO", "944123456"}});
        EXPECT_FALSE(motor->booValidarPantalla(datos, lista, "F_DECLARANTE", false));
        EXPECT_EQ(errores(), (std::vector<std::string>{"10 DECLARANTE.NOMBRE", "135 DECLARANTE.CON_NOMBRE"}));

        bool grave = false;
        bool continuar = true;
        bool enfocar = false;
        std::string objeto;
        std::string propiedad;
        lista->GestionMensaje(f.idioma, "Declarante", grave, continuar, enfocar, objeto, propiedad);
        EXPECT_TRUE(grave);
        EXPECT_FALSE(continuar);
        EXPECT_TRUE(enfocar);
        EXPECT_EQ(objeto, "DECLARANTE");
        // NOMBRE comes before CON_NOMBRE in the object's field order.
        EXPECT_EQ(propiedad, "NOMBRE");
        ASSERT_EQ(cajas.boxes().size(), 1u);
        const std::string& texto = cajas.boxes()[0].text;
        EXPECT_NE(texto.find(f.campo), std::string::npos) << texto;
        EXPECT_NE(texto.find(f.texto), std::string::npos) << texto;
        cajas.clear();
    }
}

TEST_F(PantallaDeclarante, ThePeriodScreenIsValidatedWithTheModelGiven)
{
    auto datos = nueva("303");
    motor_prueba::poner(datos, {{"DECLARACION", "EJERCICIO", "2010"}, {"DECLARACION", "PERIODO", "0"}});
    EXPECT_FALSE(motor->booValidarPantalla(datos, lista, "F_PERIODO", false, nullptr, "303"));
    EXPECT_EQ(errores(), std::vector<std::string>{"171 DECLARACION.PERIODO"});
    nuevaLista();
    EXPECT_TRUE(motor->booValidarPantalla(datos, lista, "F_PERIODO", false, nullptr, "390"));
    EXPECT_EQ(errores(), std::vector<std::string>{});
}

TEST_F(PantallaDeclarante, TheWholeReturnChainStartsWithThePeriodOfItsModel)
{
    auto datos = nueva("303");
    motor_prueba::poner(datos, {{"DECLARACION", "EJERCICIO", "2010"}, {"DECLARACION", "PERIODO", "0"}});
    motor->ActualizarCalculos_MEM(datos, lista, "", nullptr, false);
    const auto e = errores();
    ASSERT_FALSE(e.empty());
    EXPECT_EQ(e.front(), "171 DECLARACION.PERIODO");
    EXPECT_EQ(std::count(e.begin(), e.end(), "171 DECLARACION.PERIODO"), 1);
}

} // namespace
