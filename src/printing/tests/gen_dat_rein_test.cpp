// The reinvestment boxes: every trigger box of the 26 rows against the rows'
// layout (label, two triggers, coefficient, two triggers), once per page,
// and the reading of a box element's lines.
#include "fichero_cajas_prueba.h"

#include "platform/text.h"
#include "printing/gen_dat_rein.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAreArray;
using impresion::clsGenDatRein;

namespace {

// The inner lines of a box element as the finishing pass hands them (trimmed).
std::vector<std::string> interiorReinversion(const std::string& codigo)
{
    const auto l = cajas_prueba::lineasPartida(codigo, "1", "12", "IMP");
    std::vector<std::string> r;
    // Skips the opening and closing PARTIDA lines, which leaves the six inner ones from CODIGO to
    // PY.
    for (std::size_t i = 1; i + 1 < l.size(); ++i)
        r.push_back(kovel::text::trim(l[i]));
    return r;
}

// Boxes made by the generator have sequence 0 and position 0,0, and come as all eight lines,
// indented and with their PARTIDA tags.
std::vector<std::string> elementoGenerado(int partida, const std::string& valor, const std::string& tipo)
{
    return cajas_prueba::lineasPartida(std::to_string(partida), "0", valor, tipo, "0", "0");
}

// The coefficients of the rows, first row (up to 1983) to 2008.
const char* const kCoeficientesReinversion[26] = {"2.231", "2.027", "1.871", "1.761", "1.678", "1.603", "1.526",
                                                  "1.466", "1.417", "1.375", "1.363", "1.336", "1.275", "1.239",
                                                  "1.218", "1.199", "1.176", "1.158", "1.145", "1.131", "1.105",
                                                  "1.092", "1.076", "1.055", "1.032", "1.000"};

TEST(ReinversionXML, EveryTriggerOfEveryRowGivesItsLabelThenItsCoefficient)
{
    clsGenDatRein tabla;
    // 26 rows with four triggers each.
    EXPECT_EQ(tabla.lngNumDisparadores(), 104u);
    int disparadores = 0;
    for (int fila = 0; fila < 26; ++fila) {
        // Each row takes six numbers in a run. Row 1 has its label at 1820, its coefficient at
        // 1823 and its triggers at 1821, 1822, 1824 and 1825; the last row starts at 1964.
        const int etiqueta = 1814 + 6 * fila;
        const std::string anio = fila == 0 ? "Hasta 31-12-1983" : std::to_string(1983 + fila);
        std::vector<std::string> esperadas = elementoGenerado(etiqueta, anio, "TXT");
        cajas_prueba::agregar(esperadas, elementoGenerado(etiqueta + 3, kCoeficientesReinversion[fila], "PCT"));
        for (int desplazamiento : {1, 2, 4, 5}) {
            const int partida = etiqueta + desplazamiento;
            // A new generator for each trigger, because one that has already given a row stays
            // silent for the row's other triggers.
            clsGenDatRein generador;
            std::vector<std::string> extras;
            generador.ControlDatosReinvesion(interiorReinversion(std::to_string(partida)), extras);
            EXPECT_THAT(extras, ElementsAreArray(esperadas)) << partida;
            ++disparadores;
        }
        // The label and coefficient boxes themselves trigger nothing.
        for (int propia : {etiqueta, etiqueta + 3}) {
            clsGenDatRein generador;
            std::vector<std::string> extras;
            generador.ControlDatosReinvesion(interiorReinversion(std::to_string(propia)), extras);
            EXPECT_TRUE(extras.empty()) << propia;
        }
    }
    EXPECT_EQ(disparadores, 104);
    // 1813 and 1970 lie just outside the table, which runs from 1814 to 1969. Zero, empty,
    // non-numeric and oversized numbers must also add nothing, without an error.
    for (const char* fuera : {"1813", "1970", "0", "", "abc", "99999999999999"}) {
        clsGenDatRein generador;
        std::vector<std::string> extras;
        generador.ControlDatosReinvesion(interiorReinversion(fuera), extras);
        EXPECT_TRUE(extras.empty()) << fuera;
    }
}

TEST(ReinversionXML, ARowIsGeneratedOncePerPage)
{
    clsGenDatRein generador;
    std::vector<std::string> extras;
    generador.ControlDatosReinvesion(interiorReinversion("1821"), extras);
    EXPECT_EQ(extras.size(), 16u);
    extras.clear();
    // 1825 belongs to the same row as 1821, which starts at 1820, so nothing more is added.
    generador.ControlDatosReinvesion(interiorReinversion("1825"), extras);
    EXPECT_TRUE(extras.empty());

    // Two rows on one page each get theirs.
    generador.ControlDatosReinvesion(interiorReinversion("1827"), extras);
    // The generator appends to extras and doesn't clear it: two rows of two boxes with eight lines
    // each make 32. The number of each box is the second line of its block, hence indexes 1, 9, 17
    // and 25.
    generador.ControlDatosReinvesion(interiorReinversion("1845"), extras);
    ASSERT_EQ(extras.size(), 32u);
    EXPECT_EQ(extras[1], "      <CODIGO>1826</CODIGO>");
    EXPECT_EQ(extras[9], "      <CODIGO>1829</CODIGO>");
    EXPECT_EQ(extras[17], "      <CODIGO>1844</CODIGO>");
    EXPECT_EQ(extras[25], "      <CODIGO>1847</CODIGO>");

    // The next page starts afresh.
    generador.ClearRegistroPagina();
    extras.clear();
    generador.ControlDatosReinvesion(interiorReinversion("1825"), extras);
    ASSERT_EQ(extras.size(), 16u);
    EXPECT_EQ(extras[3], "      <VALOR>1984</VALOR>");
    EXPECT_EQ(extras[11], "      <VALOR>2.027</VALOR>");
}

TEST(ReinversionXML, TheBoxNumberIsReadAsANumber)
{
    // A leading zero, blanks around the number and a fraction all lead to 1815, a trigger of the
    // first row.
    for (const char* codigo : {"01815", " 1815 ", "1815.2"}) {
        clsGenDatRein generador;
        std::vector<std::string> extras;
        generador.ControlDatosReinvesion({"<CODIGO>" + std::string(codigo) + "</CODIGO>", "<VALOR>x</VALOR>"}, extras);
        ASSERT_EQ(extras.size(), 16u) << codigo;
        EXPECT_EQ(extras[1], "      <CODIGO>1814</CODIGO>");
        EXPECT_EQ(extras[3], "      <VALOR>Hasta 31-12-1983</VALOR>");
    }
    // A later CODIGO line replaces an earlier one.
    clsGenDatRein generador;
    std::vector<std::string> extras;
    // Tags match in any case, so the second line counts and leaves 1, which is no trigger.
    generador.ControlDatosReinvesion({"<CODIGO>1815</CODIGO>", "<codigo>1</codigo>"}, extras);
    EXPECT_TRUE(extras.empty());
}

struct SeparacionCaso {
    const char* linea;
    const char* etiqueta;
    const char* contenido;
};

TEST(ReinversionXML, ALineSplitsIntoItsTagAndItsContent)
{
    // The tag is trimmed and put in capitals; the content loses its leading blanks but keeps the
    // trailing one, as in "18 15 ". Without a closing tag the tag is still given, with empty
    // content. A line that doesn't open with "<", has an empty tag or lacks the ">" gives neither.
    const SeparacionCaso casos[] = {
        {"<CODIGO>1815</CODIGO>", "CODIGO", "1815"},
        {"   < codigo >  18 15 </codigo>  ", "CODIGO", "18 15 "},
        {"<VALOR></VALOR>", "VALOR", ""},
        {"<VALOR>sin cierre", "VALOR", ""},
        {"CODIGO>1815</CODIGO>", "", ""},
        {"<>1815</CODIGO>", "", ""},
        {"<CODIGO 1815", "", ""},
        {"", "", ""},
        {"<", "", ""},
    };
    for (const auto& c : casos) {
        // Filled beforehand, so a line that can't be split must be seen to empty both.
        std::string etiqueta = "x", contenido = "x";
        impresion::SepararEtiquetaContenido(c.linea, etiqueta, contenido);
        EXPECT_EQ(etiqueta, c.etiqueta) << c.linea;
        EXPECT_EQ(contenido, c.contenido) << c.linea;
    }
}

} // namespace
