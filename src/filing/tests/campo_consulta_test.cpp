// A list column: loading from its row, its SQL value, alignment and printed
// form.
#include "filing/campo_consulta.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

namespace {

using kovel::Value;
using kovel::testing::record;

// Checks a list column on its own: the tests either load it from a row built by fila or set its
// public members directly, then compare what it stores, its SQL literal and its printed text.
// Idioma plays the column's owner and gives the language, which the column reaches through
// objGesPresentacion, so it has to outlive the column. A RecordingMessageBoxes in scope collects
// the boxes that a missing cell or a refused value brings up, and the tests count them.
class Idioma : public gpre::PropietarioCampos {
public:
    std::string idioma = "C";
    std::string strIdioma() const override { return idioma; }
};

// Builds a complete row, so a test that needs a missing cell removes it afterwards. Some cells
// come padded or in lower case on purpose: the load must turn " str " into STR and " importe "
// into IMPORTE, yet leave the blanks of " Descripción " alone.
kovel::CollectionPtr fila(const char* campo, const char* cas, const char* eus, const char* visible,
                          const char* longitud = "10", const char* ordenInicial = "0", const char* alineacion = "D")
{
    return record({{"ORDEN", Value("1")},         {"CAMPO", Value(campo)},
                   {"TIPO", Value(" str ")},      {"LONGITUD", Value(longitud)},
                   {"ALINEACION", Value(alineacion)}, {"DES_CAS", Value(" Descripción ")},
                   {"DES_EUS", Value("Deskribapena")}, {"VISIBLE", Value(visible)},
                   {"ORDENABLE", Value("s")},     {"ORDEN_INICIAL", Value(ordenInicial)},
                   {"CAMPO_TABLA_CAS", Value(cas)}, {"CAMPO_TABLA_EUS", Value(eus)},
                   {"TIT_CAS", Value("Título")},  {"TIT_EUS", Value("Izenburua")},
                   {"FORMATEO", Value(" importe ")}});
}

TEST(CampoConsulta, LoadsEveryMemberFromItsRowInTheOwnersLanguage)
{
    kovel::testing::RecordingMessageBoxes cajas;
    Idioma idioma;
    // Halves round to the even neighbour: a length of 7.5 gives 8, while initial orders 2.5 and
    // 3.5 give 2 and 4. Empty or non-numeric lengths give 0. An empty Basque view column falls
    // back to the Spanish one, and an empty Spanish one to the column's name.
    struct Caso {
        const char *cas, *eus, *visible, *longitud, *ordenInicial;
        const char *tablaCas, *tablaEus;
        bool visibleEsperado;
        std::int32_t longitudEsperada;
        std::int16_t ordenEsperado;
        const char* alineacion;
    } casos[] = {
        {"", "", "S", "10", "1", "NIF", "NIF", true, 10, 1, "D"},
        {" per_cas ", "", "s", "7.5", "2.5", "PER_CAS", "PER_CAS", true, 8, 2, "D"},
        {"A", "b", "N", "", "3.5", "A", "B", false, 0, 4, "I"},
        {"A", "B", "", "abc", "-1", "A", "B", false, 0, -1, "I"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.cas) + "/" + c.visible + "/" + c.longitud);
        gpre::clsCampoConsulta campo;
        campo.objGesPresentacion = &idioma;
        // A value left from earlier use, to show that loading clears the selection.
        campo.strValorSeleccion = "antiguo";
        ASSERT_TRUE(campo.booCargar(fila(" nif ", c.cas, c.eus, c.visible, c.longitud, c.ordenInicial)));
        EXPECT_EQ(campo.strNombre, "NIF");
        EXPECT_EQ(campo.strTipo, "STR");
        EXPECT_EQ(campo.strCampoTablaCas, c.tablaCas);
        EXPECT_EQ(campo.strCampoTablaEus, c.tablaEus);
        EXPECT_EQ(campo.booVisible, c.visibleEsperado);
        EXPECT_EQ(campo.lngLongitud, c.longitudEsperada);
        EXPECT_EQ(campo.intOrdenInicial, c.ordenEsperado);
        EXPECT_EQ(campo.strAlinecion, c.alineacion);
        EXPECT_EQ(campo.strDescripcion, " Descripción ");
        EXPECT_EQ(campo.strTitulo, "Título");
        EXPECT_EQ(campo.strFormateo, "IMPORTE");
        EXPECT_TRUE(campo.booOrdenable);
        EXPECT_EQ(campo.strValorSeleccion, "");
        EXPECT_EQ(campo.strCampoTabla(), c.tablaCas);
        // The view column is chosen at the time of the call, so changing the owner's language
        // after the load changes the answer.
        idioma.idioma = "E";
        EXPECT_EQ(campo.strCampoTabla(), c.tablaEus);
        // The owner is shared by the cases; left at E, the next one would load its Basque
        // description and fail.
        idioma.idioma = "C";
    }
    // Description and title, unlike the view column, are stored in the language in force during
    // the load.
    idioma.idioma = "E";
    gpre::clsCampoConsulta vasco;
    vasco.objGesPresentacion = &idioma;
    ASSERT_TRUE(vasco.booCargar(fila("NIF", "", "", "S")));
    EXPECT_EQ(vasco.strDescripcion, "Deskribapena");
    EXPECT_EQ(vasco.strTitulo, "Izenburua");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(CampoConsulta, EveryMissingCellIsOneBoxAndTheRowFails)
{
    kovel::testing::RecordingMessageBoxes cajas;
    gpre::clsCampoConsulta campo;
    // Two cells are taken out to show that the load does not stop at the first one missing.
    auto sinDos = fila("NIF", "", "", "S");
    sinDos->remove("TIPO");
    sinDos->remove("TIT_CAS");
    EXPECT_FALSE(campo.booCargar(sinDos));
    EXPECT_EQ(cajas.titles(), (std::vector<std::string>{"Cargar Valores de Campo", "Cargar Valores de Campo"}));
    EXPECT_EQ(campo.strNombre, "NIF");   // the other cells were still read
    EXPECT_EQ(campo.strCampoTablaCas, "NIF");
}

TEST(CampoConsulta, SelectionValueBecomesOneLiteralOrNothing)
{
    kovel::testing::RecordingMessageBoxes cajas;
    // Text is trimmed, its quotes are doubled and the whole is quoted, so " Zubiri " gives
    // 'Zubiri'. A NUM value goes in bare and must be a plain number with a decimal point: "1,5" is
    // refused, giving an empty string and a box that quotes the value. Blank input gives NULL for
    // both types.
    struct Caso {
        const char* tipo;
        const char* valor;
        const char* sql;
        bool caja;
    } casos[] = {
        {"STR", "", "NULL", false},
        {"NUM", "   ", "NULL", false},
        {"STR", " Zubiri ", "'Zubiri'", false},
        {"STR", "O'Donnell", "'O''Donnell'", false},
        {"STR", "x' OR '1'='1", "'x'' OR ''1''=''1'", false},
        {"NUM", " 2009 ", "2009", false},
        {"NUM", "-1.5", "-1.5", false},
        {"NUM", "1 OR 1=1", "", true},
        {"NUM", "2009'", "", true},
        {"NUM", "1,5", "", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        gpre::clsCampoConsulta campo;
        campo.strNombre = "EJERCICIO";
        campo.strTipo = c.tipo;
        campo.strValorSeleccion = c.valor;
        EXPECT_EQ(campo.strValorSQL(), c.sql);
        EXPECT_EQ(cajas.boxes().size(), c.caja ? 1u : 0u);
        if (c.caja) EXPECT_NE(cajas.boxes().front().text.find(c.valor), std::string::npos);
        // Emptied so that the count in the next case starts from zero.
        cajas.clear();
    }
}

TEST(CampoConsulta, AlignmentAndPrintedWidth)
{
    // Text is cut or padded to exactly the length. Centring AB in 5 leaves three blanks, one
    // before and two after, the odd one going right. D trims first, so "  12 " becomes "   12". An
    // unknown letter such as X behaves as left alignment, code 0.
    struct Caso {
        const char* alineacion;
        std::int32_t longitud;
        const char* valor;
        const char* impreso;
        std::int32_t codigo;
    } casos[] = {
        {"I", 4, "ABCDEF", "ABCD", 0},
        {"C", 5, "AB", " AB  ", 2},
        {"C", 6, "AB", "  AB  ", 2},
        {"D", 5, "  12 ", "   12", 1},
        {"X", 3, "A", "A  ", 0},
        {"D", 0, "123", "", 1},
        {"I", 5, "ABCD EF", "ABCD ", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        gpre::clsCampoConsulta campo;
        campo.strAlinecion = c.alineacion;
        campo.lngLongitud = c.longitud;
        EXPECT_EQ(campo.strValorFormateado(c.valor), c.impreso);
        EXPECT_EQ(campo.lngColAlignment(), c.codigo);
    }
}

} // namespace
