// The payment form and result of every model for the internet filing file:
// category and its code, the amount as the file shows it, the form and the
// payment text, with and without bank data for a direct debit.
#include "declaraciones_prueba.h"

#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/core/principal.h"

#include "platform/testing/recording_message_boxes.h"
#include "print-support/gmi/gestor_mensajes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using modelos::prueba::Declaracion;
using modelos::prueba::Cambio;
using modelos::prueba::y;

// Runs table-driven cases through booFormaPagoResultadoXML and compares its six outputs as one
// Salida. A Caso names the model, the direct debit flag and the change that sets the boxes;
// calcular builds a new return, applies the change, makes the call and hands the outputs back. The
// tables hold the expected outputs, so a rule is read from the boxes set and the row beside them.
// The last test switches the program's language, which is shared state, and has to put it back.
struct Salida {
    std::int32_t lngFormaPago;
    std::string strMensaje;
    std::int32_t lngResultado;
    std::string strTipo;
    std::string strImporteResultado;
    std::string strImporte;
    // Compares all six fields, so one EXPECT_EQ covers a whole case.
    bool operator==(const Salida&) const = default;
};

// GoogleTest prints a failed comparison through this operator; without it a Salida would show as
// raw bytes. It has to stay in the namespace of Salida to be found.
std::ostream& operator<<(std::ostream& os, const Salida& s)
{
    return os << "{" << s.lngFormaPago << ", '" << s.strMensaje << "', " << s.lngResultado << ", '" << s.strTipo
              << "', '" << s.strImporteResultado << "', '" << s.strImporte << "'}";
}

// Written out rather than looked up, so the cases also pin the wording. It holds while the
// program's language is "C".
const std::string kSinDomiciliacion = "Ingreso en entidad colaboradora";
// calcular stores this in INTERNET.FORMA_PAGO, and it must come back unchanged as the payment text
// when a payment or refund goes by direct debit.
const std::string kCuenta = "2095 0001 11 1234567890";

struct Caso {
    const char* nombre;
    const char* modelo;
    // Handed to the call as it is; it does not alter the return itself.
    bool booDomiciliacion;
    // Runs after the account is stored and before the call, so a case can override anything
    // calcular has set up.
    Cambio cambiar;
    // Values follow the field order of Salida: form, payment text, result code, category, result
    // amount, amount. Both amounts are text, and a zero result leaves the first one empty while
    // the second reads "0,00".
    Salida esperada;
};

Salida calcular(const Caso& c)
{
    // Has to exist before the call so that a message box raised during it is recorded.
    kovel::testing::RecordingMessageBoxes cajas;
    Declaracion d(c.modelo, true);
    d.texto("INTERNET", "FORMA_PAGO", kCuenta);
    c.cambiar(d);
    // Outputs start with values that must all be replaced.
    Salida s{-1, "sin tocar", -1, "sin tocar", "sin tocar", "sin tocar"};
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    // After a failure the outputs are still returned and compared.
    EXPECT_TRUE(d.objeto().booFormaPagoResultadoXML(d.valores(), c.booDomiciliacion, s.lngFormaPago, s.strMensaje,
                                                    s.lngResultado, s.strTipo, s.strImporteResultado, s.strImporte));
    // Comparing with an empty list, rather than testing for emptiness, makes a failure show the
    // titles that were raised.
    EXPECT_EQ(cajas.titles(), std::vector<std::string>());
    return s;
}

// The lambda copies the three pointers, since it runs after this function has returned. The texts
// themselves are not copied and must outlive it, as string literals do.
Cambio imp(const char* objeto, const char* propiedad, const char* valor)
{
    return [=](Declaracion& d) { d.importe(objeto, propiedad, valor); };
}
Cambio sinActividad(const char* objeto)
{
    return [=](Declaracion& d) { d.marca(objeto, "SIN_ACT", true); };
}

TEST(FormaPago, Modelo303)
{
    // A case sets only the boxes it needs, and the expected row shows which one wins. With
    // COMPENSAR 50, RESULTADO 500 and TOTAL 30 the category is C but the amount is the total,
    // "30,00"; with RESULTADO -1200 it is the result, "-1.200,00". The form is 2 with direct debit
    // and 1 or 3 without: 1 for a payment, 3 for a refund, which then carries dashes as its text.
    // C, S and Z keep form 3 and an empty text even with direct debit. A TOTAL of 10 outweighs the
    // no-activity mark.
    const Caso casos[] = {
        {"compensar gana a ingresar", "303", false,
         y({imp("DEC_303", "COMPENSAR", "50"), imp("DEC_303", "TOTAL", "30")}), {3, "", 0, "C", "", "0,00"}},
        {"compensar con resultado negativo", "303", false,
         y({imp("DEC_303", "COMPENSAR", "1200"), imp("DEC_303", "RESULTADO", "-1200")}),
         {3, "", 0, "C", "-1.200,00", "-1.200,00"}},
        {"compensar con resultado positivo toma el total", "303", false,
         y({imp("DEC_303", "COMPENSAR", "50"), imp("DEC_303", "RESULTADO", "500"), imp("DEC_303", "TOTAL", "30")}),
         {3, "", 0, "C", "30,00", "30,00"}},
        {"ingresar sin domiciliacion", "303", false, imp("DEC_303", "TOTAL", "1234.5"),
         {1, kSinDomiciliacion, 3, "I", "1.234,50", "1.234,50"}},
        {"ingresar con domiciliacion", "303", true, imp("DEC_303", "TOTAL", "1234.5"),
         {2, kCuenta, 3, "I", "1.234,50", "1.234,50"}},
        {"devolver con domiciliacion", "303", true,
         y({imp("DEC_303", "DEVOLVER", "100"), imp("DEC_303", "RESULTADO", "-100")}),
         {2, kCuenta, 4, "D", "-100,00", "-100,00"}},
        {"devolver sin domiciliacion", "303", false,
         y({imp("DEC_303", "DEVOLVER", "100"), imp("DEC_303", "RESULTADO", "-100")}),
         {3, "---------------", 4, "D", "-100,00", "-100,00"}},
        {"sin actividad", "303", false, sinActividad("DEC_303"), {3, "", 1, "S", "", "0,00"}},
        {"sin actividad con domiciliacion vacia el texto", "303", true, sinActividad("DEC_303"),
         {3, "", 1, "S", "", "0,00"}},
        {"compensar con domiciliacion vacia el texto", "303", true,
         y({imp("DEC_303", "COMPENSAR", "1200"), imp("DEC_303", "RESULTADO", "-1200")}),
         {3, "", 0, "C", "-1.200,00", "-1.200,00"}},
        {"cero", "303", false, [](Declaracion&) {}, {3, "", 2, "Z", "", "0,00"}},
        {"cero con domiciliacion", "303", true, [](Declaracion&) {}, {3, "", 2, "Z", "", "0,00"}},
        {"sin actividad con importe a ingresar", "303", false,
         y({sinActividad("DEC_303"), imp("DEC_303", "TOTAL", "10")}), {1, kSinDomiciliacion, 3, "I", "10,00", "10,00"}},
    };
    for (const Caso& c : casos) {
        // Adds the case name to any failure inside calcular as well, where the line number alone
        // would not tell the cases apart.
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(calcular(c), c.esperada);
    }
}

TEST(FormaPago, LosDemasModelosLeenSusPropiasCasillas)
{
    // The same outcomes reached through other box names: the payment is read from TOT_DT in 390
    // but from TOTAL_DEUDA in 353. Model 310 turns the sign round, so RES_COMPENSAR 10 is shown as
    // "-10,00". In 322 neither direct debit nor the no-activity mark changes the form, which stays
    // 3 with an empty text and category.
    const Caso casos[] = {
        {"390 ingresar", "390", false, imp("DEC_390", "TOT_DT", "2000"),
         {1, kSinDomiciliacion, 3, "I", "2.000,00", "2.000,00"}},
        {"390 devolver", "390", true, y({imp("DEC_390", "A_DEV", "70"), imp("DEC_390", "RES", "-70")}),
         {2, kCuenta, 4, "D", "-70,00", "-70,00"}},
        {"390 compensar", "390", false, y({imp("DEC_390", "A_COMP", "70"), imp("DEC_390", "RES", "-70")}),
         {3, "", 0, "C", "-70,00", "-70,00"}},
        {"391 ingresar", "391", true, imp("DEC_391", "TOTAL_DEUDA_TRIBUTARIA", "5"), {2, kCuenta, 3, "I", "5,00", "5,00"}},
        {"391 devolver", "391", false, y({imp("DEC_391", "A_DEVOLVER", "8"), imp("DEC_391", "RESULTADO", "-8")}),
         {3, "---------------", 4, "D", "-8,00", "-8,00"}},
        {"391 sin actividad", "391", false, sinActividad("DEC_391"), {3, "", 1, "S", "", "0,00"}},
        {"353 compensar", "353", false, y({imp("DEC_353", "COMPENSAR", "9"), imp("DEC_353", "RESULTADO", "-9")}),
         {3, "", 0, "C", "-9,00", "-9,00"}},
        {"353 ingresar", "353", false, imp("DEC_353", "TOTAL_DEUDA", "9"), {1, kSinDomiciliacion, 3, "I", "9,00", "9,00"}},
        // 310: no refund, and only amounts above zero classify.
        {"310 compensar negativo no compensa", "310", false, imp("DEC_310", "RES_COMPENSAR", "-10"),
         {3, "", 2, "Z", "", "0,00"}},
        {"310 compensar", "310", true, imp("DEC_310", "RES_COMPENSAR", "10"), {3, "", 0, "C", "-10,00", "-10,00"}},
        {"310 ingresar sin domiciliacion", "310", false, imp("DEC_310", "TOTAL_DEUDA", "20"),
         {1, kSinDomiciliacion, 3, "I", "20,00", "20,00"}},
        {"310 ingresar con domiciliacion", "310", true, imp("DEC_310", "TOTAL_DEUDA", "20"),
         {2, kCuenta, 3, "I", "20,00", "20,00"}},
        {"310 sin actividad", "310", false, sinActividad("DEC_310"), {3, "", 1, "S", "", "0,00"}},
        // 322: always the group member's code, whatever the values.
        {"322 con resultado", "322", true, y({imp("DEC_322", "RDO_AUTOLIQ", "1234.5"), sinActividad("DEC_322")}),
         {3, "", 5, "", "1.234,50", "1.234,50"}},
        {"322 sin resultado", "322", false, [](Declaracion&) {}, {3, "", 5, "", "", "0,00"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(calcular(c), c.esperada);
    }
}

TEST(FormaPago, ElTextoDelPagoSinDomiciliacionVaEnElIdiomaDeLaEjecucion)
{
    // The language is switched inside the change, so it is in force when the payment text is
    // fetched. The empty expected value is never read, because calcular does not compare.
    const Salida s = calcular({"euskera", "303", false,
                               y({imp("DEC_303", "TOTAL", "1"), [](Declaracion&) { tormik::Principal::strIdioma = "E"; }}),
                               {}});
    // The language is static and outlives the test. It goes back to "C" before the checks, since
    // other cases expect the text of kSinDomiciliacion.
    tormik::Principal::strIdioma = "C";
    EXPECT_EQ(s.strMensaje, modelos::prueba::Gestores::compartidos().mensajes->strMensaje("387", "MEN", "E"));
    // If both languages held the same text, the check above would pass without proving that the
    // language was used.
    EXPECT_NE(s.strMensaje, kSinDomiciliacion);
}

} // namespace
