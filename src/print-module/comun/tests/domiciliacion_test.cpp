// The amount to pay of each model and the bank-debit data: present or
// absent, padded to their lengths, emptied.
#include "entorno.h"

#include "platform/testing/values.h"

#include <gtest/gtest.h>

namespace tormik::pruebas {
namespace {

using kovel::Value;
using kovel::testing::money;

// Checks when a declaration counts as having an amount to pay, and how the four parts of its bank
// account are detected, padded and emptied. The first test stores one total per row and asks
// whether the given model is to pay. The others write the account through a shared helper, call
// the function under test and read the parts back from the same declaration. Nearly all of them
// also require that no message box appeared, since a box is how a missing object shows itself
// here.
struct CasoIngresar {
    const char* modelo;
    const char* objeto;
    const char* propiedad;
    const char* total;
    bool ingresar;
};

TEST(AIngresar, ThePositiveTotalOfEachModel)
{
    // The total must be above zero: 0.01 is to pay, 0 and -10 are not. It must also sit in the
    // object and property that the model uses, so a 5 in DEC_303 doesn't count for a 390, nor
    // TOTAL_DEUDA for a 391. Models 322 and 304 aren't to pay with a 5 in DEC_303.
    const CasoIngresar casos[] = {
        {"303", "DEC_303", "TOTAL", "0.01", true},
        {"303", "DEC_303", "TOTAL", "0", false},
        {"303", "DEC_303", "TOTAL", "-10", false},
        {"390", "DEC_390", "TOT_DT", "5", true},
        {"390", "DEC_303", "TOTAL", "5", false},
        {"391", "DEC_391", "TOTAL_DEUDA_TRIBUTARIA", "5", true},
        {"391", "DEC_391", "TOTAL_DEUDA", "5", false},
        {"310", "DEC_310", "TOTAL_DEUDA", "5", true},
        {"353", "DEC_353", "TOTAL_DEUDA", "5", true},
        {"322", "DEC_303", "TOTAL", "5", false},
        {"304", "DEC_303", "TOTAL", "5", false},
    };
    for (const auto& c : casos) {
        // A new environment for each row keeps a total stored by one row from deciding the next.
        Entorno e;
        e.s.objGestorObjetos->AsignarValor(c.objeto, c.propiedad, Value(money(c.total)),
                                           e.valores->collection(c.objeto));
        EXPECT_EQ(QORIKA::booAIngresar(e.s, c.modelo, e.valores), c.ingresar)
            << c.modelo << " " << c.propiedad << " " << c.total;
        EXPECT_TRUE(e.cajas.boxes().empty());
    }
    // Without the object asked for: a box, and not to pay.
    Entorno e;
    auto vacia = kovel::Collection::create();
    EXPECT_FALSE(QORIKA::booAIngresar(e.s, "303", vacia));
    EXPECT_EQ(e.cajas.titles(), std::vector<std::string>{"booAIngresar"});
}

// Writes all four parts on each call, so nothing of an earlier account remains when a test calls
// it again.
void cuenta(Entorno& e, const char* entidad, const char* sucursal, const char* control, const char* numero)
{
    const auto declarante = e.valores->collection("DECLARANTE");
    e.s.objGestorObjetos->AsignarValor("DECLARANTE", "CODENT", Value(entidad), declarante);
    e.s.objGestorObjetos->AsignarValor("DECLARANTE", "CODSUC", Value(sucursal), declarante);
    e.s.objGestorObjetos->AsignarValor("DECLARANTE", "DIGCON", Value(control), declarante);
    e.s.objGestorObjetos->AsignarValor("DECLARANTE", "NUMCTA", Value(numero), declarante);
}

TEST(Domiciliacion, PresentOnlyWithADigitOtherThanZero)
{
    Entorno e;
    // A new declaration, with no account written yet, has no bank data.
    EXPECT_FALSE(QORIKA::booDatosDomiciliacion(e.s, e.valores));
    cuenta(e, "0000", "0000", "00", "0000000000");
    EXPECT_FALSE(QORIKA::booDatosDomiciliacion(e.s, e.valores));
    // One digit other than zero in any part is enough, here the final 1 of NUMCTA among zeros, a
    // blank and an empty text.
    cuenta(e, "0000", " ", "", "0000000001");
    EXPECT_TRUE(QORIKA::booDatosDomiciliacion(e.s, e.valores));
    cuenta(e, "", "", "01", "");
    EXPECT_TRUE(QORIKA::booDatosDomiciliacion(e.s, e.valores));
}

TEST(Domiciliacion, PartsArePaddedToTheirLengthsAndEmptied)
{
    Entorno e;
    // The lengths are 4, 4, 2 and 10, filled with zeros on the left: "12" becomes "0012" and "5"
    // becomes "05".
    cuenta(e, "12", "3", "5", "123");
    EXPECT_TRUE(QORIKA::booFormatearDatosDomiciliacion(e.s, e.valores));
    EXPECT_EQ(e.valor("DECLARANTE", "CODENT").toText(), "0012");
    EXPECT_EQ(e.valor("DECLARANTE", "CODSUC").toText(), "0003");
    EXPECT_EQ(e.valor("DECLARANTE", "DIGCON").toText(), "05");
    EXPECT_EQ(e.valor("DECLARANTE", "NUMCTA").toText(), "0000000123");

    // A longer number keeps all its digits; an empty part stays empty.
    cuenta(e, "123456", "00003", "", "0");
    EXPECT_TRUE(QORIKA::booFormatearDatosDomiciliacion(e.s, e.valores));
    EXPECT_EQ(e.valor("DECLARANTE", "CODENT").toText(), "123456");
    // Surplus zeros on the left aren't kept: "00003" has five characters and comes back as "0003".
    EXPECT_EQ(e.valor("DECLARANTE", "CODSUC").toText(), "0003");
    EXPECT_EQ(e.valor("DECLARANTE", "DIGCON").toText(), "");
    EXPECT_EQ(e.valor("DECLARANTE", "NUMCTA").toText(), "0000000000");

    EXPECT_TRUE(QORIKA::booVaciarDatosDomiciliacion(e.s, e.valores));
    for (const char* parte : {"CODENT", "CODSUC", "DIGCON", "NUMCTA"})
        EXPECT_EQ(e.valor("DECLARANTE", parte).toText(), "") << parte;
    // Emptied parts read as no bank data again, which ties the two functions together.
    EXPECT_FALSE(QORIKA::booDatosDomiciliacion(e.s, e.valores));
    EXPECT_TRUE(e.cajas.boxes().empty());
}

TEST(Domiciliacion, ANonNumericPartIsLeftAsItIs)
{
    // Each row: one part not made of digits alone, left exactly as stored,
    // while the other parts are still padded.
    struct Caso {
        const char* parte;
        const char* valor;
    };
    // Signs, decimal points, inner blanks and tabs all count as non-digits, even where the text
    // could be read as a number, such as "-3" or "1.5". " AB " also shows that the blanks around a
    // part aren't trimmed.
    const Caso casos[] = {
        {"CODENT", "12A4"}, {"CODSUC", "-3"}, {"DIGCON", "1.5"}, {"NUMCTA", "12 34"},
        {"CODENT", " AB "}, {"NUMCTA", "+123"}, {"DIGCON", "\t"},
    };
    // What each part of the account written below becomes when it is padded.
    const std::pair<const char*, const char*> rellenas[] = {
        {"CODENT", "0012"}, {"CODSUC", "0003"}, {"DIGCON", "05"}, {"NUMCTA", "0000000123"}};
    for (const auto& c : casos) {
        Entorno e;
        cuenta(e, "12", "3", "5", "123");
        // Comes after cuenta(), which would otherwise overwrite the odd part with digits.
        e.s.objGestorObjetos->AsignarValor("DECLARANTE", c.parte, Value(c.valor), e.valores->collection("DECLARANTE"));
        // A part that can't be padded isn't a failure: the call still returns true.
        EXPECT_TRUE(QORIKA::booFormatearDatosDomiciliacion(e.s, e.valores)) << c.parte << " " << c.valor;
        for (const auto& [parte, rellena] : rellenas) {
            // Turning parte into a std::string makes this a comparison of texts; two const char*
            // would compare addresses.
            const std::string esperado = std::string(parte) == c.parte ? c.valor : rellena;
            EXPECT_EQ(e.valor("DECLARANTE", parte).toText(), esperado) << c.parte << " " << c.valor;
        }
        EXPECT_TRUE(e.cajas.boxes().empty());
    }
}

} // namespace
} // namespace tormik::pruebas
