// Tests of the further ZEG_STR, ZEG_FIC and ZEG_COL procedures (digits
// test, alignment as a value, delimited text, quotes, extensions, folder
// emptying and removal, file appending, generic file loading) and of the
// emptying of a folder named by an empty text, which must not reach the
// working directory.
#include "common/zeg_adicionales.h"
#include "common/zeg_fic.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using kovel::testing::keys;
using kovel::testing::readFile;
using kovel::testing::RecordingMessageBoxes;
using kovel::testing::ScratchFolder;
using kovel::testing::texts;
using kovel::testing::writeFile;

// ---------------------------------------------------------------------------
// ZEG_STR

struct CasoDigitos {
    std::string texto;
    bool todos;
};

class TodoDigitosTest : public ::testing::TestWithParam<CasoDigitos> {};

TEST_P(TodoDigitosTest, OnlyTheDigitsZeroToNinePass)
{
    const kovel::Value r = ZEG_STR::booTodoDigitos(GetParam().texto);
    // Checks that the Value holds a boolean before the next line dereferences it.
    ASSERT_TRUE(r.asBool());
    EXPECT_EQ(*r.asBool(), GetParam().todos) << GetParam().texto;
}

// The empty text passes, as it has no character that fails. Blanks are not trimmed, so " 12" and
// "12 " fail, and a digit of another script ("٣") does not count.
INSTANTIATE_TEST_SUITE_P(Casos, TodoDigitosTest,
                         ::testing::Values(CasoDigitos{"", true}, CasoDigitos{"0123", true},
                                           CasoDigitos{"9876543210", true}, CasoDigitos{"12a", false},
                                           CasoDigitos{"1.5", false}, CasoDigitos{" 12", false},
                                           CasoDigitos{"-1", false}, CasoDigitos{"12 ", false},
                                           CasoDigitos{"٣", false}));

TEST(TodoDigitos, ATextBeyondTheSixteenBitPositionIsAnOverflow)
{
    RecordingMessageBoxes cajas;
    // 32768 is one more than the largest signed 16-bit number. Although each character is a digit,
    // the answer is false and a box reports the failure.
    EXPECT_FALSE(*ZEG_STR::booTodoDigitos(std::string(32768, '1')).asBool());
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Funciones generales de cadenas de caracteres:booTodoDigitos");
    EXPECT_TRUE(*ZEG_STR::booTodoDigitos(std::string(32767, '1')).asBool());
    // Still one box: the text of 32767 characters, the longest that fits, added none.
    EXPECT_EQ(cajas.boxes().size(), 1u);
}

struct CasoJustificar {
    std::string texto;
    std::int16_t alineacion;
    std::int32_t ancho;
    std::string resultado;
};

class VarJustificarTextoTest : public ::testing::TestWithParam<CasoJustificar> {};

TEST_P(VarJustificarTextoTest, AlignsInsideAValue)
{
    const auto& c = GetParam();
    const kovel::Value r = ZEG_STR::varJustificarTexto(c.texto, c.alineacion, c.ancho);
    ASSERT_TRUE(r.asString());
    EXPECT_EQ(*r.asString(), c.resultado);
}

// With 12, "abc" in 10 positions leaves seven spare, three before and four after, so the odd one
// goes to the right. With 10 the padding comes before the text and with 11 after it. A text longer
// than the width is cut ("abcdef" in 3 gives "abc"). With 7 the text comes back without padding,
// even though the width is 6.
INSTANTIATE_TEST_SUITE_P(Casos, VarJustificarTextoTest,
                         ::testing::Values(CasoJustificar{"abc", 12, 10, "   abc    "},
                                           CasoJustificar{"abc", 10, 5, "  abc"},
                                           CasoJustificar{"abc", 11, 5, "abc  "},
                                           CasoJustificar{"abcdef", 11, 3, "abc"},
                                           CasoJustificar{"  abc ", 10, 5, "  abc"},
                                           CasoJustificar{"abc", 7, 6, "abc"}));

struct CasoDelimitado {
    std::string texto;
    std::string inicio;
    std::string fin;
    std::string resultado;
};

class DelimitadoTest : public ::testing::TestWithParam<CasoDelimitado> {};

TEST_P(DelimitadoTest, TakesTheTextOfTheFirstPair)
{
    const auto& c = GetParam();
    EXPECT_EQ(ZEG_STR::strExtraerTextoDelimitado(c.texto, c.inicio, c.fin), c.resultado) << c.texto;
}

// An empty result can mean several things: no opening mark, no closing mark ("x<v>7") or nothing
// between them ("<v></v>"). Callers can't tell these apart. The marks are matched by case, so
// "<V>" is not "<v>", and of two pairs the first one counts.
INSTANTIATE_TEST_SUITE_P(Casos, DelimitadoTest,
                         ::testing::Values(CasoDelimitado{"<v>7</v>", "<v>", "</v>", "7"},
                                           CasoDelimitado{"x<v>7", "<v>", "</v>", ""},
                                           CasoDelimitado{"abc<v>", "<v>", "</v>", ""},
                                           CasoDelimitado{"<v></v>", "<v>", "</v>", ""},
                                           CasoDelimitado{"<v>1</v><v>2</v>", "<v>", "</v>", "1"},
                                           CasoDelimitado{"<V>1</V>", "<v>", "</v>", ""},
                                           CasoDelimitado{"<v>año</v>", "<v>", "</v>", "año"},
                                           CasoDelimitado{"", "<v>", "</v>", ""}));

struct CasoComillas {
    std::string texto;
    std::string resultado;
};

class ComillasTest : public ::testing::TestWithParam<CasoComillas> {};

TEST_P(ComillasTest, RemovesQuotesAtBothEnds)
{
    EXPECT_EQ(ZEG_STR::strQuitarCaracterExtremos(GetParam().texto), GetParam().resultado) << GetParam().texto;
}

// Repeated quotes all go, and a blank between them does not stop the removal: quote, blank, quote,
// blank, quote ends up empty. A blank before the first quote does protect it: in the fourth case
// the closing quote and the blank go, but the opening quote stays. Blanks inside a text are kept
// ("a b").
INSTANTIATE_TEST_SUITE_P(Casos, ComillasTest,
                         ::testing::Values(CasoComillas{"\"palabra\"", "palabra"},
                                           CasoComillas{"\"\"dos\"\"", "dos"},
                                           CasoComillas{"\" \" \"", ""},
                                           CasoComillas{" \"x\"", "\"x"},
                                           CasoComillas{"\" a b \"", "a b"},
                                           CasoComillas{"", ""}));

// ---------------------------------------------------------------------------
// ZEG_FIC

struct CasoExtension {
    std::string ruta;
    std::string extension;
};

class ExtensionTest : public ::testing::TestWithParam<CasoExtension> {};

TEST_P(ExtensionTest, IsTakenFromTheFileName)
{
    EXPECT_EQ(ZEG_FIC::strExtraerExtension(GetParam().ruta), GetParam().extension) << GetParam().ruta;
}

// A dot counts only after the last separator, of either kind, so "datos.v2" in a folder name gives
// no extension. The last dot of the name wins ("a.b.Txt" gives "Txt"), the case is kept, outer
// blanks are dropped, and a final dot gives an empty text.
INSTANTIATE_TEST_SUITE_P(Casos, ExtensionTest,
                         ::testing::Values(CasoExtension{"C:\\datos.v2\\fichero", ""},
                                           CasoExtension{"C:\\datos\\a.b.Txt", "Txt"},
                                           CasoExtension{" informe.PDF ", "PDF"},
                                           CasoExtension{"carpeta/nombre.", ""},
                                           CasoExtension{"/home/datos.v2/fichero", ""},
                                           CasoExtension{"/home/datos/acta.Final.xml", "xml"},
                                           CasoExtension{"sinpunto", ""}, CasoExtension{"", ""}));

TEST(BorrarCarpeta, RemovesAnEmptyFolderAndIgnoresFailures)
{
    ScratchFolder t;
    std::filesystem::create_directory(t / "vacia");
    std::filesystem::create_directory(t / "llena");
    // The file inside is what makes the removal of "llena" fail.
    writeFile(t / "llena/a.txt", "a");
    RecordingMessageBoxes cajas;
    // No result is looked at: the outcome shows in the file system and in the absence of boxes.
    ZEG_FIC::BorrarCarpeta(t / "vacia");
    ZEG_FIC::BorrarCarpeta(t / "llena");
    ZEG_FIC::BorrarCarpeta(t / "no_hay");
    EXPECT_FALSE(std::filesystem::exists(t / "vacia"));
    EXPECT_TRUE(std::filesystem::exists(t / "llena/a.txt"));
    // Neither the folder with contents nor the missing one may raise a box.
    EXPECT_TRUE(cajas.boxes().empty());
}

// Runs a body with the process's working directory in a folder of its own.
class DirectorioDeTrabajo {
public:
    // The previous directory is saved in the initializer list, before the body changes it.
    explicit DirectorioDeTrabajo(const std::string& carpeta) : m_previo(std::filesystem::current_path())
    {
        std::filesystem::current_path(carpeta);
    }
    // The working directory belongs to the whole process, so without this step later tests would
    // run in a scratch folder that has been removed.
    ~DirectorioDeTrabajo() { std::filesystem::current_path(m_previo); }

private:
    std::filesystem::path m_previo;
};

TEST(VaciarCarpetaSinResultado, AnEmptyFolderNameDeletesNothingInTheWorkingDirectory)
{
    ScratchFolder t;
    writeFile(t / "a.txt", "a");
    writeFile(t / "b.dat", "b");
    RecordingMessageBoxes cajas;
    {
        // The working directory is the folder holding the two files, so an empty name taken as
        // "here" would delete them. The inner block restores the directory before t is destroyed.
        DirectorioDeTrabajo cwd(t.path());
        ZEG_FIC::booVaciarCarpeta("");
        ZEG_FIC::booVaciarCarpeta("   ");
    }
    EXPECT_TRUE(std::filesystem::exists(t / "a.txt"));
    EXPECT_TRUE(std::filesystem::exists(t / "b.dat"));
    // Both refusals are reported, one box for the empty name and one for the blank one.
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].title, "Vaciar Carpeta");
}

// Builds repeatable contents: from 'a' (97) the bytes run 97, 104, 111 and so on. As 251 is prime,
// the offsets repeat only after 251 positions, so a lost or displaced piece shows up in a
// comparison. Longer results also contain zero bytes and line ends, which a copy that treated the
// data as text could alter.
std::string bytes(std::size_t n, char semilla)
{
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>(semilla + (i * 7) % 251);
    return s;
}

class AgregarFicheroTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(AgregarFicheroTest, AppendsTheWholeSource)
{
    ScratchFolder t;
    const std::string origen = bytes(GetParam(), 'a');
    writeFile(t / "origen.bin", origen);
    // Existing contents, so that overwriting would be told apart from appending.
    writeFile(t / "destino.bin", "CABECERA");
    RecordingMessageBoxes cajas;
    EXPECT_TRUE(ZEG_FIC::booAgregarFichero(t / "destino.bin", t / "origen.bin"));
    EXPECT_EQ(readFile(t / "destino.bin"), "CABECERA" + origen);
    EXPECT_EQ(readFile(t / "origen.bin"), origen);
    EXPECT_TRUE(cajas.boxes().empty());
}

// An empty source is a success that adds nothing. The other sizes lie just under 5000, on its
// multiples and between them: 12345 is twice 5000 plus 2345, which would expose a copy in such
// pieces that drops or pads the last one.
INSTANTIATE_TEST_SUITE_P(Tamanos, AgregarFicheroTest, ::testing::Values(0u, 1u, 4999u, 5000u, 10000u, 12345u));

TEST(AgregarFichero, AMissingDestinationIsCreatedPrivate)
{
    ScratchFolder t;
    writeFile(t / "origen.bin", "datos");
    EXPECT_TRUE(ZEG_FIC::booAgregarFichero(t / "nuevo.bin", t / "origen.bin"));
    EXPECT_EQ(readFile(t / "nuevo.bin"), "datos");
    struct stat st {};
    ASSERT_EQ(::stat((t / "nuevo.bin").c_str(), &st), 0);
    // The mask removes the file type bits. 0600 lets just the owner read and write, stricter than
    // the 0644 that a plain creation gives under the common umask 022.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(AgregarFichero, AMissingSourceLeavesTheDestinationUnchanged)
{
    ScratchFolder t;
    writeFile(t / "destino.bin", "igual");
    RecordingMessageBoxes cajas;
    EXPECT_FALSE(ZEG_FIC::booAgregarFichero(t / "destino.bin", t / "no_hay.bin"));
    EXPECT_EQ(readFile(t / "destino.bin"), "igual");
    // Here the destination is missing too and must not appear, so a missing source has to be
    // noticed before any file is created.
    EXPECT_FALSE(ZEG_FIC::booAgregarFichero(t / "otro.bin", t / "no_hay.bin"));
    EXPECT_FALSE(std::filesystem::exists(t / "otro.bin"));
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].title, "booAgregarFichero");
}

// ---------------------------------------------------------------------------
// ZEG_COL

TEST(IndexarValores, KeysTheValuesByTheNamesAndDropsTheRest)
{
    auto v = kovel::Collection::create();
    for (const char* s : {"1", "2", "3"})
        v->add(kovel::Value(s));
    auto n = kovel::Collection::create();
    n->add(kovel::Value("A"));
    n->add(kovel::Value("B"));
    auto errores = kovel::Collection::create();
    // Values and names are paired by position and v is changed in place: "1" gets A and "2" gets
    // B. "3" has no name and is dropped without an entry in errores.
    ZEG_COL::IndexarValores(v, n, errores);
    EXPECT_EQ(keys(v), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(texts(v), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(errores->count(), 0);
}

TEST(IndexarValores, ARepeatedNameDropsItsValueAndIsNoted)
{
    auto v = kovel::Collection::create();
    for (const char* s : {"1", "2", "3"})
        v->add(kovel::Value(s));
    auto n = kovel::Collection::create();
    // "a" repeats "A", because keys are compared without regard to case.
    for (const char* s : {"A", "a", "C"})
        n->add(kovel::Value(s));
    auto errores = kovel::Collection::create();
    ZEG_COL::IndexarValores(v, n, errores);
    EXPECT_EQ(keys(v), (std::vector<std::string>{"A", "C"}));
    // Dropping "2" does not shift the pairing: "3" still gets the third name, C.
    EXPECT_EQ(texts(v), (std::vector<std::string>{"1", "3"}));
    ASSERT_EQ(errores->count(), 1);
    // rfind with position 0 tests for a prefix, leaving the rest of the message open.
    EXPECT_EQ(errores->item(1).toText().rfind("Error de ejecución: IndexarValores: ", 0), 0u);
}

TEST(CargarFicheroGenerico, GroupsConsecutiveLinesOfAPage)
{
    ScratchFolder t;
    // Mixes line ends (CRLF and LF), a blank line, blanks around a field, a row that is too short
    // and one that is too long.
    writeFile(t / "campos.txt",
              "PAGINA;CAMPO;VALOR\r\n"
              "1; NIF ;B1\r\n"
              "\r\n"
              "1;NOMBRE\r\n"
              "2;TOTAL;5;sobra\n"
              "2;OTRO;x\n");
    auto errores = kovel::Collection::create();
    // Groups by the PAGINA column and keys each row by CAMPO, given here in lower case to show
    // that column names ignore case.
    const auto r = ZEG_COL::colCargarFicheroGenerico(t / "campos.txt", ";", "PAGINA", true, "campo", false, "", "",
                                                     errores);
    // The message reads the first error only if there is one, since item(1) needs an entry.
    ASSERT_TRUE(r) << (errores->count() ? errores->item(1).toText() : "");
    EXPECT_EQ(keys(r), (std::vector<std::string>{"K_1", "K_2"}));
    // Three levels: the group by its page, the row by its field name, and the values by the
    // header's names.
    const auto pagina1 = r->collection("K_1");
    // The blanks around " NIF " are gone before the key is made.
    EXPECT_EQ(keys(pagina1), (std::vector<std::string>{"K_NIF", "K_NOMBRE"}));
    const auto nif = pagina1->collection(1);
    EXPECT_EQ(keys(nif), (std::vector<std::string>{"PAGINA", "CAMPO", "VALOR"}));
    EXPECT_EQ(texts(nif), (std::vector<std::string>{"1", "NIF", "B1"}));
    // Missing trailing fields become empty texts, extra ones are dropped.
    EXPECT_EQ(texts(pagina1->collection(2)), (std::vector<std::string>{"1", "NOMBRE", ""}));
    EXPECT_EQ(texts(r->collection("K_2")->collection(1)), (std::vector<std::string>{"2", "TOTAL", "5"}));
    EXPECT_EQ(errores->count(), 0);
}

TEST(CargarFicheroGenerico, AFilteredLineIsAbsentEvenWhereItWouldStartAGroup)
{
    ScratchFolder t;
    writeFile(t / "f.txt", "P;C;M\n1;A;si\n2;B;no\n2;C;no\n3;D;SI\n");
    auto errores = kovel::Collection::create();
    // Filters on column M, named "m", with the value " si ": case and outer blanks are ignored, so
    // both "si" and "SI" pass.
    const auto r = ZEG_COL::colCargarFicheroGenerico(t / "f.txt", ";", "P", true, "", false, "m", " si ", errores);
    ASSERT_TRUE(r);
    // Both rows of group 2 are filtered out, so no empty K_2 is left behind.
    EXPECT_EQ(keys(r), (std::vector<std::string>{"K_1", "K_3"}));
    // With no key column named, the row is stored under an empty key.
    EXPECT_EQ(keys(r->collection("K_3")), (std::vector<std::string>{""}));
}

TEST(CargarFicheroGenerico, RecordsWithoutGroupAndTheZeroFlag)
{
    ScratchFolder t;
    writeFile(t / "f.txt", "N;T\n0;cero\n7;siete\nx;letra\n;vacio\n");
    auto errores = kovel::Collection::create();
    const auto r = ZEG_COL::colCargarFicheroGenerico(t / "f.txt", ";", "", true, "N", true, "", "", errores);
    ASSERT_TRUE(r);
    // With the flag set, 0 gives no key, and neither do "x" and the empty field; 7 gives K_7.
    // Several rows without a key can stand side by side.
    EXPECT_EQ(keys(r), (std::vector<std::string>{"", "K_7", "", ""}));

    const auto sinCero = ZEG_COL::colCargarFicheroGenerico(t / "f.txt", ";", "", true, "N", false, "", "", errores);
    ASSERT_TRUE(sinCero);
    // With the flag off, 0 gives K_0 and "x" gives K_X, in upper case. An empty field still gives
    // no key.
    EXPECT_EQ(keys(sinCero), (std::vector<std::string>{"K_0", "K_7", "K_X", ""}));
}

TEST(CargarFicheroGenerico, WithoutHeaderTheGroupIsAColumnNumber)
{
    ScratchFolder t;
    writeFile(t / "f.txt", "a;1\nb;1\nc;2\n");
    auto errores = kovel::Collection::create();
    // Columns are counted from one, so "2" groups by the values 1, 1 and 2.
    const auto r = ZEG_COL::colCargarFicheroGenerico(t / "f.txt", ";", "2", false, "", false, "", "", errores);
    ASSERT_TRUE(r);
    EXPECT_EQ(keys(r), (std::vector<std::string>{"K_1", "K_2"}));
    EXPECT_EQ(r->collection("K_1")->count(), 2);
    // Without a header there are no names to use, so the fields have empty keys and are reached by
    // position.
    EXPECT_EQ(keys(r->collection("K_1")->collection(2)), (std::vector<std::string>{"", ""}));

    // An empty group name gives a flat list of rows in file order.
    const auto plano = ZEG_COL::colCargarFicheroGenerico(t / "f.txt", ";", "", false, "", false, "", "", errores);
    ASSERT_TRUE(plano);
    EXPECT_EQ(plano->count(), 3);
    EXPECT_EQ(texts(plano->collection(3)), (std::vector<std::string>{"c", "2"}));
}

TEST(CargarFicheroGenerico, FailuresGoToTheErrorsCollection)
{
    ScratchFolder t;
    auto errores = kovel::Collection::create();
    RecordingMessageBoxes cajas;
    EXPECT_EQ(ZEG_COL::colCargarFicheroGenerico(t / "no.txt", ";", "", true, "", false, "", "", errores), nullptr);
    ASSERT_EQ(errores->count(), 1);
    EXPECT_EQ(errores->item(1).toText(), "colCargarFicheroGenerico: No se encuentra el archivo '" + (t / "no.txt") + "'.");

    // A group value that comes back after another one.
    writeFile(t / "g.txt", "P;C\n1;a\n2;b\n1;c\n");
    // Errors pile up in the collection, so it is emptied to let the count below speak for one
    // call.
    errores->clear();
    // Groups are runs of consecutive lines: with 1, 2, 1 the last line would open a second K_1.
    // That fails the whole load, and the groups already read are not returned.
    EXPECT_EQ(ZEG_COL::colCargarFicheroGenerico(t / "g.txt", ";", "P", true, "", false, "", "", errores), nullptr);
    ASSERT_EQ(errores->count(), 1);
    EXPECT_EQ(errores->item(1).toText().rfind("Error de ejecución: colCargarFicheroGenerico: ", 0), 0u);

    // A repeated row key.
    writeFile(t / "k.txt", "C;V\na;1\nA;2\n");
    errores->clear();
    // "a" and "A" both lead to K_A, so the second row fails the load, unlike rows with empty keys,
    // which may repeat.
    EXPECT_EQ(ZEG_COL::colCargarFicheroGenerico(t / "k.txt", ";", "", true, "C", false, "", "", errores), nullptr);
    EXPECT_EQ(errores->count(), 1);
    // Covers all three failures: they reach the caller through errores and a null result, with no
    // box shown.
    EXPECT_TRUE(cajas.boxes().empty());
}

} // namespace
