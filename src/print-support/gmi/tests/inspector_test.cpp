// The record-type file inspector and the statistical mark.
#include "print-support/gmi/inspector_ficheros.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

using namespace kovel::testing;

namespace {

// Repeats one CRLF-ended line n times, so registros(3) is three lines starting with 2; n = 0 gives
// the empty string.
std::string registros(int n, const std::string& tipo = "2")
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += tipo + "DATOS\r\n";
    return s;
}

TEST(Inspector, ThresholdDecision)
{
    ScratchFolder carpeta;
    RecordingMessageBoxes cajas;
    struct Caso { const char* nombre; std::string contenido; std::int32_t tope; bool marca; std::int32_t contados; };
    // The header counts as a record: 1 + 5 = 6 passes a limit of 5 and is marked, while 1 + 4 = 5
    // is not. Counting ends at the first record over the limit, which is why ten records before
    // the 0 line still give 6. Limits of 0 and -3 both act as 50000.
    const Caso casos[] = {
        {"over", "1CAB\r\n" + registros(5), 5, true, 6},
        {"at", "1CAB\r\n" + registros(4), 5, false, 5},
        {"blanks before 1", "   1CAB\r\n" + registros(5), 5, true, 6},
        {"10 first", "10CAB\n" + registros(5), 5, true, 6},
        {"1 and a letter", "1A\n" + registros(5), 5, true, 6},
        {"2 first", registros(9), 5, false, 1},
        {"0 before the stop", "1CAB\r\n2X\r\n0FIN\r\n" + registros(9), 5, false, 2},
        {"0 after the stop", "1CAB\r\n" + registros(9) + "0FIN\r\n", 5, true, 6},
        {"skipped lines", "1CAB\r\n\r\n6X\r\n8Y\r\n" + registros(4) + "\r\n6Z\r\n", 5, false, 5},
        {"50000", "1CAB\r\n" + registros(49999), 0, false, 50000},
        {"50001", "1CAB\r\n" + registros(50000), -3, true, 50001},
    };
    for (const Caso& c : casos) {
        const std::string ruta = carpeta.write("datos.txt", c.contenido);
        // A new inspector for each case, so no count carries over from the case before.
        gmi::clsInspectorFicheros inspector;
        EXPECT_EQ(inspector.booCalculoGeneral_MarcaH(ruta, c.tope), c.marca) << c.nombre;
        EXPECT_EQ(inspector.lngRegistrosProcesados(), c.contados) << c.nombre;
    }
    gmi::clsInspectorFicheros inspector;
    // A file that does not exist gives no mark, and no box either.
    EXPECT_FALSE(inspector.booCalculoGeneral_MarcaH(carpeta / "no_existe.txt"));
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(Inspector, SettingsAndLists)
{
    ScratchFolder carpeta;
    const std::string ruta = carpeta.write("d.txt", "ab1\nAB2\n\nxy\n");
    gmi::clsInspectorFicheros inspector;
    // The type is trimmed and upper-cased before it is stored, so the second call adds nothing.
    inspector.AgregarTipoRegistroIgnorable(" xy ");
    inspector.AgregarTipoRegistroIgnorable("XY");
    EXPECT_EQ(inspector.colTiposIgnorables(), std::vector<std::string>{"XY"});
    EXPECT_TRUE(inspector.booProcesarFichero(ruta));
    // Four lines less the ignored "xy" leave 3.
    EXPECT_EQ(inspector.lngRegistrosProcesados(), 3);   // the empty line counts
    inspector.strPrimerRegistroEsperado = "ab";          // lower case never matches
    EXPECT_FALSE(inspector.booProcesarFichero(ruta));
    // The start of the line is upper-cased before the comparison, but the expected text is not:
    // "AB" matches "ab1".
    inspector.strPrimerRegistroEsperado = "AB";
    inspector.booIgnorarRegistrosEnBlanco = true;
    EXPECT_TRUE(inspector.booProcesarFichero(ruta));
    // With blank lines skipped as well, only ab1 and AB2 remain.
    EXPECT_EQ(inspector.lngRegistrosProcesados(), 2);
    inspector.Clear();
    EXPECT_TRUE(inspector.colTiposIgnorables().empty());
    EXPECT_EQ(inspector.lngRegistrosProcesados(), 0);
}

TEST(MarcasEspeciales, MarkTable)
{
    gmi::clsMarcasEspeciales marcas;
    struct Caso { bool zev; const char* origen; bool importado; const char* marca; };
    // Without zev the mark is M whatever the other two say. With it, origin C gives U or V and
    // another origin W or X, the first of each pair when imported.
    for (Caso c : {Caso{false, "C", true, "M"}, Caso{false, "", false, "M"}, Caso{true, " c ", true, "U"},
                   Caso{true, "C", false, "V"}, Caso{true, "D", true, "W"}, Caso{true, "", false, "X"}})
        EXPECT_EQ(marcas.strMarcaEstadistica(c.zev, c.origen, c.importado), c.marca) << c.origen;
}

} // namespace
