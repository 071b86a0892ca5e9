// Whole files and lists of records: the order of opening, detail and
// closing records, a data file read into its listing, a list written byte
// by byte in Windows-1252 (or as the bytes it already holds) and a list
// printed line by line.
#include "registros_fixture.h"

#include "records/linea_bytes.h"

#include "common/widgets/line_printer.h"
#include "platform/files.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace kovel::registros {
namespace {

using prueba::BaseFormatos;
using prueba::campoFila;
using prueba::obligatoria;
using testing::listOf;
using testing::RecordingMessageBoxes;
using testing::ScratchFolder;

// Binary, so that CR and LF arrive as written. A file that cannot be opened also gives an empty
// string.
std::string leer(const std::string& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

struct Paso {
    const char* estado;
    const char* tipo;
    bool respuesta;
    const char* nuevo;
};

class Secuencia : public ::testing::TestWithParam<Paso> {};

TEST_P(Secuencia, AnswersAndMovesTheStateAsTheOrderTableSays)
{
    const Paso& p = GetParam();
    // A copy in a string of its own, because booValidarSecuencia changes the state it is given.
    std::string estado = p.estado;
    EXPECT_EQ(ModFunction::booValidarSecuencia(p.tipo, estado), p.respuesta);
    EXPECT_EQ(estado, p.nuevo);
}

INSTANTIATE_TEST_SUITE_P(
    TablaDeOrden, Secuencia,
    ::testing::Values(Paso{" ", "INI", true, "I"}, Paso{" ", "DEC", false, " "}, Paso{" ", "FIR", false, " "},
                      Paso{"I", "INI", false, "I"}, Paso{"I", "FIR", false, "I"}, Paso{"I", "DEC", true, "D"},
                      Paso{"I", "OTRO", true, "D"}, Paso{"D", "INI", true, "I"}, Paso{"D", "FIR", true, " "},
                      Paso{"D", "DEC", false, "D"}, Paso{"D", "OTRO", false, "D"}, Paso{"X", "INI", false, "X"},
                      Paso{" ", "INI ", false, " "}, Paso{" ", "ini", false, " "}));

// Three formats of 7 characters: TIPO TXT 3 identifying, DATO TXT 4
// (mandatory in DEC).
struct DatosFichero : ::testing::Test {
    DatosFichero()
    {
        base.agregar("F", {campoFila("INI", 1, "TIPO", "TXT", 3, "INI", true), campoFila("INI", 2, "DATO", "TXT", 4),
                           campoFila("DEC", 1, "TIPO", "TXT", 3, "DEC", true),
                           obligatoria(campoFila("DEC", 2, "DATO", "TXT", 4)),
                           campoFila("FIR", 1, "TIPO", "TXT", 3, "FIR", true), campoFila("FIR", 2, "DATO", "TXT", 4)});
        EXPECT_TRUE(p.booFormatos_Cargar(base.db(), "F"));
    }

    // The record types of the listing, one per accepted record.
    std::vector<std::string> tratar(const std::string& contenido)
    {
        const std::string ruta = carpeta / "DATOS.TXT";
        // The temporary stream is closed at the end of this statement, so the contents are written
        // out before the file is read.
        std::ofstream(ruta, std::ios::binary) << contenido;
        // The old entry proves that the list is emptied first: left in place it would upset the
        // groups of four.
        auto listado = listOf({"de antes"});
        p.TratarFicheroDatos(ruta, listado);
        std::vector<std::string> tipos;
        EXPECT_EQ(listado->count() % 4, 0);
        // Each accepted record adds four items: a rule, the heading with its type, a rule and a
        // collection of its fields, whose first is TIPO.
        for (int i = 1; i + 3 <= listado->count(); i += 4) {
            EXPECT_EQ(listado->item(i).toText(), std::string(100, '-'));
            EXPECT_EQ(listado->item(i + 2).toText(), std::string(100, '-'));
            tipos.push_back(listado->collection(i + 3)->item(1).toText());
            EXPECT_EQ(listado->item(i + 1).toText(), "    Formato: " + tipos.back());
        }
        return tipos;
    }

    BaseFormatos base;
    ScratchFolder carpeta;
    clsProcesadorFicheros p;
};

TEST_F(DatosFichero, KeepsTheRecordsThatFollowTheOrder)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(tratar("INIaaaa\r\nDECbbbb\r\nFIRcccc\r\nINIaaaa\r\nDECbbbb\r\nFIRcccc\r\n").size(), 6u);
    // Records shorter than 7 characters are accepted. The second DEC is refused, but the state
    // stays D, so FIR still closes.
    EXPECT_EQ(tratar("INI\r\nDECb\r\nDECb\r\nFIR\r\n"), (V{"INI", "DEC", "FIR"}));
    // FIR directly after INI is skipped and reading goes on: a record out of order does not end
    // the listing, unlike a line that no format recognises.
    EXPECT_EQ(tratar("INI\r\nFIR\r\nDECb\r\n"), (V{"INI", "DEC"}));
    EXPECT_EQ(tratar("INI\r\nDECb\r\nINI\r\nDECb\r\nFIR\r\n"), (V{"INI", "DEC", "INI", "DEC", "FIR"}));
    EXPECT_EQ(tratar("DECb\r\nFIR\r\nINI\r\n   \r\nDECñ\r\n"), (V{"INI", "DEC"})) << "a blank line changes nothing";
}

TEST_F(DatosFichero, StopsSilentlyAtTheFirstLineNoFormatRecognises)
{
    RecordingMessageBoxes cajas;
    EXPECT_EQ(tratar("INI\r\nXXX\r\nDECb\r\nFIR\r\n"), std::vector<std::string>{"INI"});
    EXPECT_TRUE(cajas.boxes().empty());
    // A mandatory field missing shows its box first, then stops too.
    EXPECT_EQ(tratar("INI\r\nDEC\r\nFIR\r\n"), std::vector<std::string>{"INI"});
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Carga Maestro"});
}

TEST_F(DatosFichero, ReadsWindows1252)
{
    const auto ruta = carpeta / "DATOS.TXT";
    // Four bytes fill DATO: F1 is ñ, 80 is € and FF is ÿ. Windows-1252 has no character for 90,
    // which is kept as control character U+0090, C2 90 in UTF-8, so no byte is lost.
    std::ofstream(ruta, std::ios::binary) << "INI\xf1\x80\x90\xff\r\nDECb\r\n";
    auto listado = Collection::create();
    p.TratarFicheroDatos(ruta, listado);
    ASSERT_EQ(listado->count(), 8);
    EXPECT_EQ(listado->collection(4)->item(2).toText(), "ñ€\xc2\x90ÿ");
}

TEST_F(DatosFichero, AMissingFileGivesOneBoxAndAnEmptyListing)
{
    RecordingMessageBoxes cajas;
    auto listado = listOf({"de antes"});
    p.TratarFicheroDatos(carpeta / "NOHAY.TXT", listado);
    // The list is emptied even when the file cannot be opened, so old entries are not taken for
    // its contents.
    EXPECT_TRUE(listado->empty());
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Tratamiento Datos"});
}

TEST(FicheroTexto, EndsEveryLineWithCrLfAndTheLastWithoutWhenAsked)
{
    ScratchFolder carpeta;
    clsProcesadorFicheros p;
    const std::string ruta = carpeta / "SALIDA.TXT";
    const auto lineas = listOf({"uno", "año", "3 €"});
    ASSERT_TRUE(p.booGenerarFichero(ruta, lineas));
    EXPECT_EQ(leer(ruta), "uno\r\na\xf1o\r\n3 \x80\r\n");
    ASSERT_TRUE(p.booCOL_FTX(ruta, lineas, true));
    // With true the last line has no CR LF. The file is replaced, not appended to.
    EXPECT_EQ(leer(ruta), "uno\r\na\xf1o\r\n3 \x80");
    struct stat st {};
    ASSERT_EQ(::stat(ruta.c_str(), &st), 0);
    // Readable and writable by the owner alone; the mask drops the file-type bits.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // An empty list succeeds and leaves a file of no bytes.
    ASSERT_TRUE(p.booCOL_FTX(ruta, Collection::create()));
    EXPECT_EQ(leer(ruta), "");
}

TEST(FicheroTexto, ALineTheCodePageLacksIsRefusedNeverReplaced)
{
    ScratchFolder carpeta;
    clsProcesadorFicheros p;
    RecordingMessageBoxes cajas;
    const std::string ruta = carpeta / "SALIDA.TXT";
    EXPECT_FALSE(p.booCOL_FTX(ruta, listOf({"uno", "Wrocław", "tres"})));
    // The line with ł is left out and the others are written, so a file exists although the result
    // is false: callers must go by the result.
    EXPECT_EQ(leer(ruta), "uno\r\ntres\r\n");
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"COL_FXT"});
}

TEST(FicheroTexto, ByteLinesAreWrittenUnchanged)
{
    ScratchFolder carpeta;
    clsProcesadorFicheros p;
    const std::string ruta = carpeta / "PDF.TXT";
    auto lineas = Collection::create();
    // A lone A5 or 90 is not valid UTF-8. lineaBytes marks the line as bytes, and it is written
    // without conversion.
    lineas->add(lineaBytes("A\xa5"));
    lineas->add(lineaBytes("\x90z"));
    ASSERT_TRUE(p.booCOL_FTX(ruta, lineas, true));
    EXPECT_EQ(leer(ruta), "A\xa5\r\n\x90z");
}

TEST(FicheroTexto, AFileThatCannotBeWrittenFails)
{
    ScratchFolder carpeta;
    clsProcesadorFicheros p;
    RecordingMessageBoxes cajas;
    EXPECT_FALSE(p.booCOL_FTX(carpeta / "NOHAY/SALIDA.TXT", listOf({"uno"})));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"COL_FXT"});
}

TEST(Impreso, PrintsEveryLineInCourierNew8AndEndsTheJobWhenAsked)
{
    clsProcesadorFicheros p;
    auto impresora = std::make_shared<RecordingLinePrinter>();
    p.Impresora(impresora);
    ASSERT_TRUE(p.booCOL_IMP(listOf({"uno", "dos"}), false));
    // The calls share one print job: it begins with the first and stays open until a call passes
    // true.
    ASSERT_TRUE(p.booGenerarImpreso(listOf({"tres"}), false));
    EXPECT_FALSE(impresora->ended);
    ASSERT_TRUE(p.booCOL_IMP(listOf({"cuatro"}), true));
    EXPECT_TRUE(impresora->ended);
    EXPECT_EQ(impresora->beginCount, 1);
    EXPECT_EQ(impresora->texts(), (std::vector<std::string>{"uno", "dos", "tres", "cuatro"}));
    EXPECT_EQ(impresora->fontName, "Courier New");
    EXPECT_EQ(impresora->fontSize, 8);
}

TEST(Impreso, WithoutAPrinterNothingIsPrintedAndTheResultIsFalse)
{
    clsProcesadorFicheros p;
    RecordingMessageBoxes cajas;
    EXPECT_FALSE(p.booCOL_IMP(listOf({"uno"}), true));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"COL_IMP"});
}

} // namespace
} // namespace kovel::registros
