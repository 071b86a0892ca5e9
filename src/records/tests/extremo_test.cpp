// End to end: error-file records built from the shipped ERROR format,
// written to a file and read back as the main program reads them; and box
// and invoice records shaped like the data file's built, verified and split
// back, with the list that tells a filing caller of a refused value.
#include "registros_fixture.h"

#include "platform/codepage.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/values.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kovel::registros {
namespace {

using prueba::BaseFormatos;
using prueba::campoFila;
using testing::listOf;
using testing::money;
using testing::RecordingMessageBoxes;
using testing::texts;

// Writer and reader are separate objects that share just the file and the format database, so a
// value that survives has really gone through the bytes on disk.
TEST(DeExtremoAExtremo, ErrorRecordsOfTheReadDatabaseGoToAFileAndReadBackAsSerious)
{
    testing::ScratchFolder carpeta;
    const auto db = testing::openOrFail(testing::copyOfReadDatabase(carpeta));
    clsProcesadorFicheros escritor;
    ASSERT_TRUE(escritor.booFormatos_Cargar(db, "MI_FORMATO_LOG"));
    RecordingMessageBoxes cajas;

    auto lineas = Collection::create();
    const auto avisos = Collection::create();
    lineas->add(Value(escritor.strCOL_FTO(
        "ERROR", listOf({"12", "", "REF-2009-0001", "", "186", "", "GRV", "", "Longitud incorrecta: año, €"}), avisos)));
    lineas->add(Value(escritor.strCOL_FTO("ERROR", listOf({"12", "", "REF-2009-0001", "", "187", "", "AVI", "", "Aviso"}),
                                          avisos)));
    EXPECT_TRUE(avisos->empty());
    // Line lengths are checked in characters: the first description has an ñ and a €, which take
    // two and three bytes in UTF-8 but count as one each here.
    for (const auto& l : *lineas)
        ASSERT_EQ(text::len(l.value.toText()), 121);
    const std::string ruta = carpeta / "ZEVERR.TXT";
    ASSERT_TRUE(escritor.booCOL_FTX(ruta, lineas));

    std::ifstream f(ruta, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    // 121 characters plus CR LF make 123 bytes a line, 246 in all. Written as UTF-8 the first line
    // would be three bytes longer, so this also proves the conversion to Windows-1252.
    EXPECT_EQ(bytes.size(), 2u * 123u) << "one byte a character, CR LF after each";

    clsProcesadorFicheros lector;
    ASSERT_TRUE(lector.booFormatos_Cargar(db, "MI_FORMATO_LOG"));
    std::vector<std::string> tipos;
    std::vector<std::string> descripciones;
    for (const std::string& linea : text::split(bytes, "\r\n")) {
        if (linea.empty())
            continue;   // the text after the last line end
        std::string utf8;
        ASSERT_TRUE(codepage::toUtf8(linea, codepage::CodePage::Windows1252, utf8));
        tipos.push_back(text::trim(lector.strFTO_ExtraerCampo(utf8, "TIPO_ERROR", "", 0)));
        // The first description has 27 characters in a field of 80, so trimming removes the 53
        // blanks that fill it.
        descripciones.push_back(text::trim(lector.strFTO_ExtraerCampo(utf8, "DESCRIPCION_ERROR", "", 0)));
    }
    EXPECT_EQ(tipos, (std::vector<std::string>{"GRV", "AVI"}));
    EXPECT_EQ(descripciones.front(), "Longitud incorrecta: año, €");
    EXPECT_EQ(lector.lngLongitudCampo("ERROR", "", "DESCRIPCION_ERROR"), 80);
    EXPECT_TRUE(cajas.boxes().empty());
}

// Box records of an amount and of a three-decimal value, and an invoice
// record, shaped as the data file's.
struct RegistrosDatos : ::testing::Test {
    // A constructor cannot use a fatal ASSERT, so a failed load is recorded and the test body
    // still runs.
    RegistrosDatos()
    {
        // Field lengths add up to 26 characters for P00IM, 17 for P00P3 and 111 for F01. A change
        // to a length moves the later fields of that record, and with them the literal records the
        // tests compare.
        base.agregar("MI_FORMATO_ENTRADA",
                     {campoFila("P00IM", 1, "TIPO_REG", "TXT", 5, "P00IM", true), campoFila("P00IM", 2, "PARTIDA", "NUM", 5),
                      campoFila("P00IM", 3, "SIGNO", "TXT", 1), campoFila("P00IM", 4, "IMPORTE", "NUM", 15),
                      campoFila("P00P3", 1, "TIPO_REG", "TXT", 5, "P00P3", true), campoFila("P00P3", 2, "PARTIDA", "NUM", 5),
                      campoFila("P00P3", 3, "ENTERO", "NUM", 3), campoFila("P00P3", 4, "PUNTO", "TXT", 1),
                      campoFila("P00P3", 5, "DECIMAL", "NUM", 3),
                      campoFila("F01", 1, "TIPO_REG", "TXT", 3, "F01", true), campoFila("F01", 2, "LIBRO", "TXT", 1),
                      campoFila("F01", 3, "FILA", "NUM", 2), campoFila("F01", 4, "SERIE", "TXT", 10),
                      campoFila("F01", 5, "FECHA", "NUM", 8), campoFila("F01", 6, "NIF", "TXT", 9),
                      campoFila("F01", 7, "NOMBRE", "TXT", 40), campoFila("F01", 8, "BASE", "CENT+-", 15),
                      campoFila("F01", 9, "TIPO", "DEC3+-", 8), campoFila("F01", 10, "CUOTA", "CENT+-", 15)});
        EXPECT_TRUE(p.booFormatos_Cargar(base.db(), "MI_FORMATO_ENTRADA"));
    }
    BaseFormatos base;
    clsProcesadorFicheros p;
};

TEST_F(RegistrosDatos, AnAmountBoxOfMinus12AndAHalfIsBuiltVerifiedAndSplitBack)
{
    RecordingMessageBoxes cajas;
    const auto avisos = Collection::create();
    // The amount goes in as cents without sign or point: 1250 is filled with zeros to 15 digits,
    // and 123 to 5.
    const std::string registro = p.strCOL_FTO("P00IM", listOf({"P00IM", "123", "-", "1250"}), avisos);
    EXPECT_EQ(registro, "P00IM00123-000000000001250");
    EXPECT_TRUE(avisos->empty());
    const auto errores = Collection::create();
    EXPECT_TRUE(p.booVerificarRegistro(registro, errores));
    auto partes = Collection::create();
    ASSERT_TRUE(p.booFTO_COL(registro, partes));
    EXPECT_EQ(texts(partes), (std::vector<std::string>{"P00IM", "00123", "-", "000000000001250"}));
    // The 15 digits are read as cents, 1250 giving 12.5. The minus sign is a field of its own,
    // SIGNO, and does not enter this result.
    EXPECT_EQ(p.curFTO_ExtraerCampo(registro, "IMPORTE", "", 0, money("1")), money("12.5"));
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(RegistrosDatos, ARefusedValueIsFiledNoLongerUnnoticed)
{
    RecordingMessageBoxes cajas;
    const auto avisos = Collection::create();
    // A value of 1234.567 split as the box records split it: its integer
    // part does not fit the field, which keeps its zeros.
    EXPECT_EQ(p.strCOL_FTO("P00P3", listOf({"P00P3", "77", "1234", ".", "567"}), avisos), "P00P300077000.567");
    // The refusal shows in this list and names the value and the field. The record still comes
    // back at its full 17 characters, with 000 in ENTERO and 567 in DECIMAL.
    EXPECT_EQ(texts(avisos),
              std::vector<std::string>{"Valor incorrecto '1234' para el campo numérico sin signo 'ENTERO'"});
    // Emptied so that the count below covers the second call alone.
    avisos->clear();
    // Sixteen digits do not fit the 15 of IMPORTE. The value is not cut: the whole field stays at
    // zero and the record keeps its 26 characters.
    EXPECT_EQ(p.strCOL_FTO("P00IM", listOf({"P00IM", "1", "+", "1234567890123456"}), avisos),
              "P00IM00001+000000000000000");
    EXPECT_EQ(avisos->count(), 1);
}

TEST_F(RegistrosDatos, AnInvoiceRecordWithAccentsIsBuiltVerifiedAndSplitBack)
{
    RecordingMessageBoxes cajas;
    const auto avisos = Collection::create();
    const std::string registro = p.strCOL_FTO(
        "F01", listOf({"F01", "E", "3", "A-2009", "20091015", "B20123456", "Ñandú Eguzkiñe, S.L.", "1000.5", "16",
                       "160.08"}),
        avisos);
    EXPECT_TRUE(avisos->empty());
    // The sum follows the ten fields of F01, 111 in all, counted in characters, so each accented
    // letter of the name counts once.
    ASSERT_EQ(text::len(registro), 3 + 1 + 2 + 10 + 8 + 9 + 40 + 15 + 8 + 15);
    const auto errores = Collection::create();
    EXPECT_TRUE(p.booVerificarRegistro(registro, errores));
    auto partes = Collection::create();
    ASSERT_TRUE(p.booFTO_COL(registro, partes));
    EXPECT_EQ(text::trim(partes->item(7).toText()), "Ñandú Eguzkiñe, S.L.");
    // CENT+- keeps a sign and 14 digits of cents: 1000.5 becomes 100050.
    EXPECT_EQ(partes->item(8).toText(), "+00000000100050");
    // DEC3+- writes its point: sign, three integer digits, point and three decimals fill the 8
    // characters.
    EXPECT_EQ(partes->item(9).toText(), "+016.000");
    EXPECT_EQ(p.curFTO_ExtraerCampoDecimal(registro, "TIPO", "", 0), money("16"));
    std::string bytes;
    EXPECT_TRUE(codepage::fromUtf8(registro, codepage::CodePage::Windows1252, bytes));
    EXPECT_EQ(bytes.size(), static_cast<std::size_t>(text::len(registro)));
    EXPECT_TRUE(cajas.boxes().empty());
}

} // namespace
} // namespace kovel::registros
