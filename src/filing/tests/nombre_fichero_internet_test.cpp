// The internet file's name: the rule's fields, the boxes for a wrong year,
// periodicity or period, the lowest free counter over files already in the
// folder, and the refusal of a tax number or model that would leave the
// folder.
#include "filing/nombre_fichero_internet.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

namespace {

namespace t = kovel::testing;

// A fixed clock: the year put in place of a wrong one does not depend on the day the test runs.
const gpre::RelojAnual k2026 = [] { return 2026; };

struct Caso {
    int ejercicio;
    const char* letra;
    int periodo;
    int declaraciones;
    const char* nif;
    const char* modelo;
    const char* esperado;   // name in the folder C:\F
    const char* aviso;      // the box's text, "" for none
};

// The name is the year in four digits, the periodicity letter, the period in two digits, then "i"
// and at most eight characters of the tax number, with the model as extension. Any number of
// returns other than 1 in the table, 0 and -4 included, gives "cE" and a six-digit counter
// instead.
TEST(NombreFicheroInternet, NameRuleAndItsMessages)
{
    // A wrong value is replaced and reported, and a name still comes back. Periodicity "A" turns
    // period 5 into 00 without a box, yet -1 is reported, since the range is checked whatever the
    // letter. Period 13 with "T" gives the range box alone, while 5 gets the one that names the
    // periodicity. An unknown letter becomes X and keeps its period.
    const Caso casos[] = {
        {2009, " t ", 1, 1, "  12345678z  ", "303", "C:\\F\\2009T01i12345678.303", ""},
        {2009, "T", 1, 1, "X1234567", "303", "C:\\F\\2009T01iX1234567.303", ""},
        {2009, "m", 12, 1, "123456789", " 303 ", "C:\\F\\2009M12i12345678.303", ""},
        {2009, "S", 2, 1, "B48123459", "322", "C:\\F\\2009S02iB4812345.322", ""},
        {2010, "A", 5, 3, "B48123459", "390", "C:\\F\\2010A00cE000001.390", ""},
        {2010, "A", 0, 0, "", "390", "C:\\F\\2010A00cE000001.390", ""},
        {2010, "A", 0, -4, "", "390", "C:\\F\\2010A00cE000001.390", ""},
        {2010, "Q", 3, 1, "B48123459", "303", "C:\\F\\2010X03iB4812345.303",
         "Periodicidad para el nombre del fichero de internet incorrecta: 'Q'"},
        {2010, "M", 0, 1, "B1", "303", "C:\\F\\2010M00iB1.303",
         "Número de periodo erróneo '0' para una periodicidad 'M'.(Se asume 0)."},
        {2010, "T", 5, 1, "B1", "303", "C:\\F\\2010T00iB1.303",
         "Número de periodo erróneo '5' para una periodicidad 'T'.(Se asume 0)."},
        {2010, "S", 3, 1, "B1", "303", "C:\\F\\2010S00iB1.303",
         "Número de periodo erróneo '3' para una periodicidad 'S'.(Se asume 0)."},
        {2010, "T", 13, 1, "B1", "303", "C:\\F\\2010T00iB1.303", "Número de periodo erróneo '13' se asume 0"},
        {2010, "A", -1, 1, "B1", "303", "C:\\F\\2010A00iB1.303", "Número de periodo erróneo '-1' se asume 0"},
        {10000, "T", 1, 1, "B1", "303", "C:\\F\\2026T01iB1.303", "Ejercicio incorrecto '10000' se asume '2026'"},
        {-1, "T", 1, 1, "B1", "303", "C:\\F\\2026T01iB1.303", "Ejercicio incorrecto '-1' se asume '2026'"},
        {7, "T", 1, 1, "B1", "303", "C:\\F\\0007T01iB1.303", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        // A new recorder for each row, so that the count of boxes below belongs to this row alone.
        t::RecordingMessageBoxes cajas;
        const std::string nombre =
            gpre::strNombreFicheroInternet(static_cast<std::int16_t>(c.ejercicio), c.letra,
                                           static_cast<std::int16_t>(c.periodo), c.declaraciones, c.nif, c.modelo,
                                           "C:\\F", k2026);
        EXPECT_EQ(nombre, c.esperado);
        if (*c.aviso) {
            ASSERT_EQ(cajas.boxes().size(), 1u);
            EXPECT_EQ(cajas.boxes()[0].text, c.aviso);
            EXPECT_EQ(cajas.boxes()[0].icon, kovel::MsgIcon::None);
            EXPECT_EQ(cajas.boxes()[0].title, "");
        } else {
            EXPECT_TRUE(cajas.boxes().empty());
        }
    }
}

TEST(NombreFicheroInternet, AnEmptyFolderGivesTheNameAlone)
{
    t::RecordingMessageBoxes cajas;
    // A folder of blanks counts as empty, and no separator is put before the name.
    EXPECT_EQ(gpre::strNombreFicheroInternet(2009, "T", 1, 1, "B1", "303", "   ", k2026), "2009T01iB1.303");
    EXPECT_EQ(gpre::strNombreFicheroInternet(2009, "T", 1, 1, "B1", "303", "", k2026), "2009T01iB1.303");
}

TEST(NombreFicheroInternet, SeveralReturnsTakeTheLowestFreeCounter)
{
    struct CasoContador {
        std::vector<const char*> existentes;
        const char* esperado;
    };
    // The search starts at 1 and takes the first gap, not the highest number plus one: with only
    // 000002 present the answer is 000001.
    const CasoContador casos[] = {
        {{}, "2010A00cE000001.390"},
        {{"2010A00cE000001.390", "2010A00cE000002.390"}, "2010A00cE000003.390"},
        {{"2010A00cE000002.390"}, "2010A00cE000001.390"},
        // A file of another model or period does not take the counter.
        {{"2010A00cE000001.303", "2010T01cE000001.390"}, "2010A00cE000001.390"},
    };
    for (const auto& c : casos) {
        t::ScratchFolder carpeta;
        for (const char* f : c.existentes)
            carpeta.write(f, "x");
        t::RecordingMessageBoxes cajas;
        // The answer joins folder and name with a backslash, though the files were written through
        // the scratch folder. The search must find them all the same, or the second row would
        // answer 000001.
        EXPECT_EQ(gpre::strNombreFicheroInternet(2010, "A", 5, 2, "", "390", carpeta.path(), k2026),
                  carpeta.path() + "\\" + c.esperado);
        EXPECT_TRUE(cajas.boxes().empty());
    }
}

TEST(NombreFicheroInternet, WhenEveryCounterIsTakenTheLastOneIsAnswered)
{
    t::ScratchFolder carpeta;
    char nombre[40];
    // Fills the whole range of counters, 1 to 4999. The name answered then belongs to a file that
    // exists, so a returned name alone does not prove that it is free.
    for (int i = 1; i <= 4999; ++i) {
        std::snprintf(nombre, sizeof nombre, "2010A00cE%06d.390", i);
        carpeta.write(nombre, "");
    }
    EXPECT_EQ(gpre::strNombreFicheroInternet(2010, "A", 0, 2, "", "390", carpeta.path(), k2026),
              carpeta.path() + "\\2010A00cE004999.390");
}

TEST(NombreFicheroInternet, ATaxNumberOrModelThatWouldLeaveTheFolderIsRefused)
{
    // Both separators, "/" and "\", are refused, and so are control characters such as a line feed
    // or a tab. The model is checked for a joint file too, as its extension is used there as well.
    const struct {
        int declaraciones;
        const char* nif;
        const char* modelo;
    } casos[] = {{1, "../../x", "303"}, {1, "B1\\..", "303"}, {1, "B1", "303/../../etc"}, {2, "", "3\\03"},
                 {1, "B1\n", "303"},   {1, "B1", "30\t3"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.nif) + " " + c.modelo);
        t::RecordingMessageBoxes cajas;
        // A refusal is an empty name with one box, unlike a wrong year or period, which is
        // replaced. Callers must check for the empty string before using the result.
        EXPECT_EQ(gpre::strNombreFicheroInternet(2010, "T", 1, c.declaraciones, c.nif, c.modelo, "/tmp/F", k2026), "");
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_NE(cajas.boxes()[0].text.find("nombre del fichero de internet"), std::string::npos);
        // The refused value must not carry its line feed into the box's text.
        EXPECT_EQ(cajas.boxes()[0].text.find('\n'), std::string::npos);
    }
    // A separator in a tax number that a joint file does not use is harmless.
    t::RecordingMessageBoxes cajas;
    // With two returns the counter takes the tax number's place in the name, so "../x" is not used
    // and raises no box.
    EXPECT_EQ(gpre::strNombreFicheroInternet(2010, "T", 1, 2, "../x", "303", "", k2026), "2010T01cE000001.303");
    EXPECT_TRUE(cajas.boxes().empty());
}

} // namespace
