// Fitting texts to widths, and the field: its definition row, the fitting of
// its value (marked values, pictures, numbers longer than their box), the
// lookup of its value and its test value.
#include "impresion_prueba.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"
#include "printing/b_impresion.h"
#include "printing/campo_impresion.h"

#include <gtest/gtest.h>

using kovel::testing::RecordingMessageBoxes;
using kovel::testing::record;

namespace {

struct CasoAlineacion {
    const char* codigo;
    const char* texto;
    std::int16_t ancho;
    const char* esperado;
};

TEST(Alineacion, PadsOrCutsByCodeAndWidth)
{
    const CasoAlineacion casos[] = {
        {"I", "AB", 4, "AB  "},       {"D", "AB", 5, "   AB"},    {"C", "AB", 5, " AB  "},
        {"C", "AB", 3, " AB"},        {"C", "A", 6, "   A  "},   {"C", "ABCDEF", 4, "ABCD"},
        {"D", "ABCDEF", 4, "CDEF"},   {"I", "ABCDEF", 4, "ABCD"}, {"D", "ABC", 3, "ABC"},
        {"I", "ABC", 0, ""},          {"D", "ABC", -1, "ABC"},    {" d ", "AB", 3, " AB"},
        {"", "AB", 5, ""},            {"X", "AB", 5, ""},         {"c", "ÑA", 4, " ÑA "},
    };
    for (const auto& c : casos)
        EXPECT_EQ(B_Impresion::Alinear(c.codigo, c.texto, c.ancho), c.esperado)
            << c.codigo << " '" << c.texto << "' " << c.ancho;
}

// The values arrive as text, some with blanks or in lower case, so loading has to convert them;
// callers vary only the type, alignment and table flag.
kovel::CollectionPtr filaCampo(const char* tipo, const char* alineacion = "D", const char* tabla = "")
{
    return record({{"PX", "1000"}, {"PY", "12.5"}, {"NUM", "8"}, {"CONTADORPARTIDA", "1005"}, {"TAG", " t "},
                   {"VITAL", "n"}, {"PARTIDA_NUMERO", "27"}, {"PARTIDA_TIPO", "im"}, {"ALINEACION", alineacion},
                   {"TABLA", tabla}, {"TIPO", tipo}, {"LST_ID", ""}, {"LST_TIPO", ""}, {"LST_FTO_COMUN", ""}});
}

TEST(CampoImpresion, ReadsItsDefinitionRowWithTheTypeMap)
{
    RecordingMessageBoxes cajas;
    const std::pair<const char*, const char*> tipos[] = {
        {"t", "TXT"}, {" N ", "NUM"}, {"%", "NUM"}, {"q", "NUM"}, {"$", "IMP"}, {"I", "IMP"}, {"b", "BMP"}, {"TXT", "TXT"}};
    for (const auto& [leido, tipo] : tipos) {
        clsCampoImpresion campo;
        EXPECT_TRUE(campo.AsignarPropiedades(filaCampo(leido), false)) << leido;
        EXPECT_EQ(campo.strTipo, tipo) << leido;
    }
    EXPECT_TRUE(cajas.boxes().empty());

    clsCampoImpresion campo;
    EXPECT_TRUE(campo.AsignarPropiedades(filaCampo("N", "r", "x"), false));
    EXPECT_EQ(campo.lngPx, 1000);
    EXPECT_EQ(campo.lngPy, 12);   // halves to even
    EXPECT_EQ(campo.lngContador, 1005);
    EXPECT_EQ(campo.strAlineacion, "I");
    EXPECT_TRUE(campo.booTabla);
    EXPECT_EQ(campo.strTag, "T");
    EXPECT_FALSE(campo.booVital());
    EXPECT_EQ(campo.strPartida_Tipo, "IM");
    // The last column keeps the letter read from the row, N, while strTipo holds the mapped NUM.
    EXPECT_EQ(campo.strPropiedadesGrid(), "\t1000\t12\t1005\tN");

    clsCampoImpresion malo;
    EXPECT_FALSE(malo.AsignarPropiedades(filaCampo("X"), false));
    // An unknown type fails the load but still leaves the field with a valid type, TXT.
    EXPECT_EQ(malo.strTipo, "TXT");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "Error en el campo TIPO de la tabla de Definición de impresos: Valor incorrecto 'X'.");
    EXPECT_EQ(cajas.boxes()[0].icon, kovel::MsgIcon::None);
}

TEST(CampoImpresion, AMissingColumnFailsTheLoadUnlessSilent)
{
    RecordingMessageBoxes cajas;
    auto fila = filaCampo("T");
    fila->remove("PARTIDA_NUMERO");
    clsCampoImpresion campo;
    EXPECT_FALSE(campo.AsignarPropiedades(fila, false));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Asignar Propiedades"});
    EXPECT_EQ(campo.strAlineacion, "D");   // the later steps still ran
    cajas.clear();
    // The same incomplete row loads in silent mode: the flag changes the result, not just the box.
    clsCampoImpresion silencioso;
    EXPECT_TRUE(silencioso.AsignarPropiedades(fila, true));
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_FALSE(clsCampoImpresion().AsignarPropiedades(nullptr, false));
}

struct CasoAjuste {
    const char* tipo;
    const char* alineacion;
    std::int32_t ancho;
    const char* valor;
    const char* esperado;
    bool aviso;
};

// A number longer than its box comes back whole and opens a box, since a cut amount would read as
// another amount: 1.234.567,89 has 12 characters, so width 8 warns, 12 fits exactly and 14 adds
// two blanks. A picture path longer than its width comes back whole without a box.
TEST(CampoImpresion, FitsValuesAndNeverCutsANumber)
{
    // A marked value is "($", digits, "$", a text and "$)". In a text field it comes back whole
    // and in upper case, even at width 3; in an IMP field the number rule applies and it stays as
    // written. With no digits, as in ($$12$), or a letter among them, as in ($1x$a$), it is plain
    // text and is cut. ($123$) has no text part and is simply padded.
    const CasoAjuste casos[] = {
        {"TXT", "I", 5, "AB", "AB   ", false},
        {"TXT", "D", 5, "AB", "   AB", false},
        {"TXT", "I", 5, "ABCDEFG", "ABCDE", false},
        {"TXT", "C", 5, "ABCDEFG", "ABCDE", false},
        {"TXT", "D", 5, "ABCDEFG", "CDEFG", false},
        {"IMP", "D", 8, "1.234.567,89", "1.234.567,89", true},
        {"NUM", "D", 3, "1234", "1234", true},
        {"IMP", "D", 12, "1.234.567,89", "1.234.567,89", false},
        {"IMP", "D", 14, "1.234.567,89", "  1.234.567,89", false},
        {"BMP", "D", 2, "c:\\img\\a.bmp", "c:\\img\\a.bmp", false},
        {"TXT", "D", 3, "($12$abc$)", "($12$ABC$)", false},
        {"IMP", "I", 0, " ($7$x$) ", " ($7$x$) ", true},
        {"TXT", "D", 9, "($123$)", "  ($123$)", false},
        {"TXT", "I", 3, "($$12$)", "($$", false},
        {"TXT", "I", 3, "($1x$a$)", "($1", false},
        {"TXT", "I", 0, "ABC", "", false},
    };
    for (const auto& c : casos) {
        RecordingMessageBoxes cajas;
        clsCampoImpresion campo;
        campo.strTipo = c.tipo;
        campo.strAlineacion = c.alineacion;
        campo.lngLongitud = c.ancho;
        campo.lngContador = 1005;
        EXPECT_EQ(campo.strAjustarValorImpresion(c.valor, nullptr), c.esperado) << c.tipo << " " << c.valor;
        if (c.aviso) {
            ASSERT_EQ(cajas.boxes().size(), 1u) << c.valor;
            EXPECT_EQ(cajas.boxes()[0].title, "strAjustarValorImpresion");
            EXPECT_NE(cajas.boxes()[0].text.find("Contador: 1005"), std::string::npos);
            EXPECT_NE(cajas.boxes()[0].text.find(std::string("'") + c.valor + "'"), std::string::npos);
        } else {
            EXPECT_TRUE(cajas.boxes().empty()) << c.valor;
        }
    }
}

TEST(CampoImpresion, AWidthOutsideSixteenBitsPrintsTheRawValueAfterABox)
{
    // One width lies below zero and the other above 32767; forced into sixteen bits, 40000 would
    // become -25536. The value is then neither padded nor cut.
    for (std::int32_t ancho : {-1, 40000}) {
        RecordingMessageBoxes cajas;
        clsCampoImpresion campo;
        campo.strTipo = "TXT";
        campo.lngLongitud = ancho;
        EXPECT_EQ(campo.strAjustarValorImpresion("AB", nullptr), "AB");
        EXPECT_EQ(cajas.titles(), std::vector<std::string>{"strAjustarValorImpresion"});
    }
}

TEST(CampoImpresion, AMissingValueGivesNothingAfterItsBox)
{
    RecordingMessageBoxes cajas;
    clsCampoImpresion campo;
    campo.lngContador = 1005;
    campo.lngLongitud = 4;
    campo.strTipo = "TXT";
    EXPECT_EQ(campo.strValor(impresion_prueba::valoresDe({{"k_1005", "ab"}}), nullptr), "ab  ");
    // The key is K_ followed by the counter, so 1005 does not match K_1006. The result is empty,
    // not four blanks.
    EXPECT_EQ(campo.strValor(impresion_prueba::valoresDe({{"K_1006", "ab"}}), nullptr), "");
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Valor Campo");
    EXPECT_NE(cajas.boxes()[0].text.find(" Contador '1005'"), std::string::npos);
}

TEST(CampoImpresion, TestValueFillsTheCounterWithX)
{
    clsCampoImpresion campo;
    campo.lngContador = 123;
    // The counter is shown only when all its digits fit: 123 in width 5 gives 123XX, but in width
    // 2 it gives XX and not 12.
    const std::pair<std::int32_t, const char*> casos[] = {{5, "123XX"}, {2, "XX"}, {3, "123"}, {0, ""}};
    for (const auto& [ancho, esperado] : casos) {
        campo.lngLongitud = ancho;
        EXPECT_EQ(campo.StrDatoPrueba(), esperado);
    }
}

} // namespace
