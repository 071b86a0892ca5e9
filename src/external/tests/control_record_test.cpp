#include "external_fixture.h"

#include "common/zeg_fini.h"
#include "external/cls_pdf.h"
#include "external/zeg_fic_externo.h"
#include "platform/files.h"

using kovel::testing::readFile;
using kovel::testing::writeFile;

namespace {

std::string nine(long n)
{
    char b[16];
    std::snprintf(b, sizeof b, "%09ld", n);
    return b;
}

} // namespace

class ControlRecord : public ExternalTest {};

TEST_F(ControlRecord, CountsEveryPlainVowelDigitAndBlankAndNothingElse)
{
    const struct {
        const char* content;
        const char* type;
        long size, vowels, digits, blanks;
    } cases[] = {
        {"", "A1", 0, 0, 0, 0},
        {"AEIOU aeiou\r\n0123456789\r\n", "A1", 25, 10, 10, 1},
        // Accented vowels, ñ and a tab count as nothing.
        {"\xc3\xa1\xc3\xa9\xc3\xb1\xc3\x91\t", "A1", 9, 0, 0, 0},
        {"Casa 12\nPERRO 3 4", "A1", 17, 4, 4, 3},
        {"Casa 12\nPERRO 3 4", "A0", 17, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        const std::string f = scratch.write("f", c.content);
        const std::string r = clsPDF().strRegistroControl(c.type, f);
        std::string expected = std::string("ZEVKORVAN") + c.type + nine(c.size);
        if (std::string(c.type) == "A1")
            expected += nine(c.vowels) + nine(c.digits) + nine(c.blanks);
        expected += std::string(100 - 3 - expected.size(), ' ') + "ZEV";
        EXPECT_EQ(r, expected);
        EXPECT_EQ(r.size(), 100u);
    }
}

TEST_F(ControlRecord, RefusesAMissingFileAndAnUnknownType)
{
    clsPDF pdf;
    EXPECT_EQ(pdf.strRegistroControl("A1", scratch / "missing"), "");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "strRegistroControl");
    EXPECT_EQ(boxes.boxes()[0].text, "No se encuentra el archivo '" + (scratch / "missing") + "'.");
    boxes.clear();
    EXPECT_EQ(pdf.strRegistroControl("B7", scratch.write("f", "x")), "");
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].text, "Error de longitud en el área de datos al generar el registro de control.");
    EXPECT_EQ(boxes.boxes()[1].text, "No se pudo generar el registro de control del PDF");
}

TEST_F(ControlRecord, ExtractionCodes)
{
    const std::string body = "AEIOU 123\r\nsegunda linea\r\n";
    const std::string record = clsPDF().strRegistroControl("A1", scratch.write("body", body));
    ASSERT_EQ(record.size(), 100u);
    std::string otherCounts = record;
    otherCounts[28] = '9'; // vowels differ, same size
    std::string badType = record;
    badType.replace(9, 2, "B1");
    std::string badLength = record;
    badLength[15] = 'x';
    const struct {
        const char* name;
        std::string content;
        bool ok;
        const char* code;
        std::string rest;
    } cases[] = {
        {"valid", record + body, true, "", body},
        {"no record", body, true, "", body},
        {"short file", "sin registro", true, "", "sin registro"},
        {"empty", "", true, "", ""},
        {"other counts", otherCounts + body, false, "V", body},
        {"one byte less", record + body.substr(0, body.size() - 1), false, "L", body.substr(0, body.size() - 1)},
        {"unknown type", badType + body, false, "F", body},
        {"length not digits", badLength + body, false, "F", body},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out, code = "?";
        const bool ok = clsPDF().booExtraerRC(scratch.write("con", c.content), out, code);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(readFile(out), c.rest);
    }
    std::string out, code;
    EXPECT_FALSE(clsPDF().booExtraerRC(scratch / "missing", out, code));
    EXPECT_EQ(code, "-");
    EXPECT_EQ(out, "");
}

TEST_F(ControlRecord, SplittingAHeadOffAFile)
{
    std::string b250;
    for (int i = 0; i < 250; ++i)
        b250 += static_cast<char>('a' + i % 26);
    const struct {
        std::string content;
        std::string head, rest;
    } cases[] = {{b250, b250.substr(0, 100), b250.substr(100)},
                 {b250.substr(0, 60), "", b250.substr(0, 60)},
                 {b250.substr(0, 100), b250.substr(0, 100), ""}};
    for (const auto& c : cases) {
        std::string head = "old";
        ASSERT_TRUE(ZEG_FIC::booExtraerCadenaFichero(scratch.write("src", c.content), scratch / "dst", 100, head));
        EXPECT_EQ(head, c.head);
        EXPECT_EQ(readFile(scratch / "dst"), c.rest);
    }
    std::string head;
    ASSERT_TRUE(ZEG_FIC::booExtraerCadenaFichero(scratch / "src", scratch / "dst", 0, head));
    EXPECT_EQ(readFile(scratch / "dst"), b250.substr(0, 100));
}

class Generation : public ExternalTest {};

TEST_F(Generation, BeforeASourceIsSetNothingHappens)
{
    ZEG_FINI::booEscribirINI(zevIni(), "PDF", "Debug", "S");
    clsPDF pdf;
    bool rc = false;
    EXPECT_FALSE(pdf.booGenerar(rc));
    EXPECT_TRUE(rc);
    EXPECT_EQ(pdf.intError(), 0);
    EXPECT_FALSE(kovel::files::exists(windows + "/Zev.log"));
    EXPECT_EQ(temporaryFiles(), 0);
}

TEST_F(Generation, AMissingSourceLogsItsStepsAndFails)
{
    ZEG_FINI::booEscribirINI(zevIni(), "PDF", "Debug", " s ");
    ZEG_FINI::booEscribirINI(zevIni(), "PDF", "TipoRC", " a0 ");
    clsPDF pdf;
    pdf.strNF_Origen(scratch / "missing");
    bool rc = false;
    EXPECT_FALSE(pdf.booGenerar(rc));
    EXPECT_EQ(pdf.intNum_Bloques(), 0);
    const std::string log = readFile(windows + "/Zev.log");
    EXPECT_NE(log.find("  Tipo de RC: A0\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("  Generación del RC: Error\r\n"), std::string::npos);
    EXPECT_NE(log.find("  Error: No se pudo comprimir correctamente el fichero.\r\n"), std::string::npos);
    EXPECT_EQ(kovel::testing::fileMode(windows + "/Zev.log"), 0600u);
}

TEST_F(Generation, RowCountsOutsideThreeToNinetyAreARefusedSetUp)
{
    const std::string src = scratch.write("source.txt", "11 A0 hola");
    for (int rows : {2, 91}) {
        clsPDF pdf;
        pdf.intFormato(static_cast<std::int16_t>(rows));
        pdf.strNF_Origen(src);
        bool rc;
        EXPECT_FALSE(pdf.booGenerar(rc));
        EXPECT_EQ(pdf.intError(), 20);
    }
}

TEST_F(Generation, DebugCopiesGoToTheDataFolderPrivately)
{
    ZEG_FINI::booEscribirINI(zevIni(), "PDF", "CopiaRC", "S");
    ZEG_FINI::booEscribirINI(zevIni(), "PDF", "Debug", "S");
    const std::string body = "303 2009 1T datos de prueba 12345\r\n";
    clsPDF pdf;
    pdf.intFormato(32);
    pdf.strNF_Origen(scratch.write("source.txt", body));
    bool rc;
    ASSERT_TRUE(pdf.booGenerar(rc)) << readFile(windows + "/Zev.log");
    EXPECT_EQ(readFile(data + "/ZEVPDF_SIN_RC.TXT"), body);
    EXPECT_EQ(kovel::testing::fileMode(data + "/ZEVPDF_CON_RC.TXT"), 0600u);
    std::string out, code;
    ASSERT_TRUE(pdf.booExtraerRC(data + "/ZEVPDF_CON_RC.TXT", out, code));
    EXPECT_EQ(code, "");
    EXPECT_EQ(readFile(out), body);
}

TEST_F(Generation, TheRecordTypeSettingIsA0OnlyWhenItSaysSo)
{
    ZEG_FINI::booEscribirINI(zevIni(), "PDF", "Debug", "S");
    const std::string src = scratch.write("source.txt", "hola");
    const struct {
        const char* setting;
        const char* type;
    } cases[] = {{" a0 ", "A0"}, {"A0", "A0"}, {"X", "A1"}, {"", "A1"}, {"a1", "A1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        ZEG_FINI::booEscribirINI(zevIni(), "PDF", "TipoRC", c.setting);
        kovel::files::removeFile(windows + "/Zev.log");
        clsPDF pdf;
        pdf.intFormato(32);
        pdf.strNF_Origen(src);
        bool rc;
        ASSERT_TRUE(pdf.booGenerar(rc));
        const std::string log = readFile(windows + "/Zev.log");
        EXPECT_NE(log.find(std::string("  Tipo de RC: ") + c.type + "\r\n"), std::string::npos) << log;
        EXPECT_NE(log.find("  Funcion Codificación: Ok\r\n"), std::string::npos) << log;
    }
}

TEST_F(Generation, WithoutTheRecordInFrontNothingIsEncoded)
{
    // The source's record can be built, but no file can take the copy with
    // the record: the temporary folder and its fall-back are unusable.
    ZEG_FINI::booEscribirINI(zevIni(), "PDF", "Debug", "S");
    const std::string src = scratch.write("source.txt", "303 datos");
    clsPDF pdf;
    pdf.intFormato(32);
    pdf.strNF_Origen(src);
    const std::string blocker = scratch.write("blocker", "a file, not a folder");
    kovel::testing::ScopedEnv noTmp("TMPDIR", blocker);
    kovel::testing::ScopedEnv noData("KOVEL_DATA_DIR", blocker + "/data");
    bool rc;
    EXPECT_FALSE(pdf.booGenerar(rc));
    EXPECT_FALSE(pdf.booGenerado());
    EXPECT_EQ(pdf.intNum_Bloques(), 0);
    const std::string log = readFile(windows + "/Zev.log");
    EXPECT_NE(log.find("  Error: No se pudo agregar el RC al principio del fichero origen.\r\n"), std::string::npos)
        << log;
    EXPECT_NE(log.find("  Error: No se pudo comprimir correctamente el fichero.\r\n"), std::string::npos);
}
