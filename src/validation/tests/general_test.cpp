// Tests of General: text operations from their published examples, rounding,
// collections, code pages, folders, INI files and started programs.
#include "validation/general.h"

#include "platform/process.h"
#include "platform/runtime_error.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// --- Alignment ---------------------------------------------------------------

struct AlignCase {
    const char* op;
    const char* text;
    int width;
    const char* fill;
    const char* expected;
};

// Names the case in test listings.
void PrintTo(const AlignCase& c, std::ostream* os)
{
    *os << "'" << c.op << " " << c.text << " " << c.width << "'";
}

class GeneralAlign : public ::testing::TestWithParam<AlignCase> {};

TEST_P(GeneralAlign, Result)
{
    const AlignCase& c = GetParam();
    const std::string op = c.op;
    const auto w = static_cast<std::int16_t>(c.width);
    std::string r;
    if (op == "NumDer") r = c.fill ? General::strAlinNumeroDer(c.text, w, c.fill) : General::strAlinNumeroDer(c.text, w);
    else if (op == "NumIzq") r = c.fill ? General::strAlinNumeroIzq(c.text, w, c.fill) : General::strAlinNumeroIzq(c.text, w);
    else if (op == "CadIzq") r = c.fill ? General::strAlinCadenaIzq(c.text, w, c.fill) : General::strAlinCadenaIzq(c.text, w);
    else if (op == "CadCen") r = c.fill ? General::strAlinCadenaCen(c.text, w, c.fill) : General::strAlinCadenaCen(c.text, w);
    else if (op == "CadDer") r = c.fill ? General::strAlinCadenaDer(c.text, w, c.fill) : General::strAlinCadenaDer(c.text, w);
    EXPECT_EQ(r, c.expected) << op << " '" << c.text << "' " << c.width;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, GeneralAlign,
    ::testing::Values(AlignCase{"NumDer", "-12", 4, "0", "-012"}, AlignCase{"NumDer", "123456", 4, "0", "3456"},
                      AlignCase{"NumIzq", "123456", 4, "0", "1234"}, AlignCase{"NumDer", "+7", 3, "0", "+07"},
                      AlignCase{"NumIzq", "+7", 3, "0", "+70"}, AlignCase{"NumDer", "-5", 4, nullptr, "-005"},
                      AlignCase{"NumIzq", "-5", 4, nullptr, "-500"}, AlignCase{"NumDer", "12345", 3, "0", "345"},
                      AlignCase{"NumDer", "42", 5, "", "42"}, AlignCase{"NumDer", "4242", 2, "", "42"},
                      AlignCase{"NumDer", "-42", 0, "0", "-42"}, AlignCase{"NumDer", "42", 0, "0", ""},
                      AlignCase{"NumDer", "42", -1, "0", "42"}, AlignCase{"NumDer", "-42", 1, "0", "-"},
                      AlignCase{"NumDer", "7", 3, "*#", "**7"}, AlignCase{"NumDer", "ñ", 3, "0", "00ñ"},
                      AlignCase{"CadDer", "abcdef", 3, nullptr, "def"}, AlignCase{"CadIzq", "abcdef", 3, nullptr, "abc"},
                      AlignCase{"CadCen", "abcdef", 3, nullptr, "abc"}, AlignCase{"CadCen", "ab", 5, ".", ".ab.."},
                      AlignCase{"CadCen", "ab", 3, ".", ".ab"}, AlignCase{"CadCen", "ab", 7, ".", "...ab.."},
                      AlignCase{"CadCen", "ab", 9, ".", "...ab...."}, AlignCase{"CadCen", "ab", 6, ".", "..ab.."},
                      AlignCase{"CadIzq", "ab", -1, ".", "ab"}, AlignCase{"CadIzq", "ab", 0, ".", ""},
                      AlignCase{"CadIzq", "ab", 4, "", "ab"}, AlignCase{"CadIzq", "ab", 4, nullptr, "ab  "},
                      AlignCase{"CadDer", "12,50", 8, nullptr, "   12,50"}, AlignCase{"CadDer", "año", 5, "·", "··año"}));

// --- Blank text, paths, ranges -------------------------------------------------

TEST(General, BlankText)
{
    EXPECT_TRUE(General::booStrVacio("   "));
    EXPECT_TRUE(General::booStrVacio(""));
    EXPECT_FALSE(General::booStrVacio("\t"));
    EXPECT_FALSE(General::booStrVacio(" x "));
}

TEST(General, AddSeparatorKeepsTheCase)
{
    EXPECT_EQ(General::strAddBS(""), "/");
    EXPECT_EQ(General::strAddBS("   "), "/");
    EXPECT_EQ(General::strAddBS(" /home/Datos "), "/home/Datos/");
    EXPECT_EQ(General::strAddBS("/tmp/x/"), "/tmp/x/");
}

TEST(General, Between)
{
    EXPECT_TRUE(General::booBetween(5, 5, 5));
    EXPECT_TRUE(General::booBetween(1, 1, 3));
    EXPECT_TRUE(General::booBetween(3, 1, 3));
    EXPECT_FALSE(General::booBetween(4, 1, 3));
    EXPECT_FALSE(General::booBetween(0, 1, 3));
}

// --- Numbers --------------------------------------------------------------------

struct RoundCase {
    double number;
    int decimals;
    double rounded;
    double truncated;
};

// Names the case in test listings.
void PrintTo(const RoundCase& c, std::ostream* os)
{
    *os << "'" << c.number << " " << c.decimals << "'";
}

class GeneralRound : public ::testing::TestWithParam<RoundCase> {};

TEST_P(GeneralRound, RoundAndTruncate)
{
    const RoundCase& c = GetParam();
    EXPECT_DOUBLE_EQ(General::dblRound(c.number, c.decimals), c.rounded) << c.number << " " << c.decimals;
    EXPECT_DOUBLE_EQ(General::dblTruncar(c.number, c.decimals), c.truncated) << c.number << " " << c.decimals;
}

INSTANTIATE_TEST_SUITE_P(Examples, GeneralRound,
                         ::testing::Values(RoundCase{2.5, 0, 3, 2}, RoundCase{-2.5, 0, -2, -3},
                                           RoundCase{-2.6, 0, -3, -3}, RoundCase{0.125, 2, 0.13, 0.12},
                                           RoundCase{-0.125, 2, -0.12, -0.13}, RoundCase{1250, -2, 1300, 1250},
                                           RoundCase{7, -1, 10, 7}, RoundCase{7, 0, 7, 7},
                                           RoundCase{2.79, 0, 3, 2}, RoundCase{-2.1, 0, -2, -3},
                                           RoundCase{-0.5, 0, 0, -1}, RoundCase{-2.781, 2, -2.78, -2.79},
                                           RoundCase{1.5, 400, 0, 1.5}, RoundCase{1.5, -400, 0, 1.5}));

TEST(General, MaxAndMin)
{
    EXPECT_EQ(General::dblMax(1, 2), 2);
    EXPECT_EQ(General::dblMax(2, 1), 2);
    EXPECT_EQ(General::dblMin(1, 2), 1);
    EXPECT_EQ(General::dblMin(-1, -2), -2);
}

struct CurCase {
    const char* amount;
    int decimals;
    const char* expected;
};

// Names the case in test listings.
void PrintTo(const CurCase& c, std::ostream* os)
{
    *os << "'" << c.amount << " " << c.decimals << "'";
}

class GeneralCurRound : public ::testing::TestWithParam<CurCase> {};

TEST_P(GeneralCurRound, Result)
{
    const auto a = kovel::Currency::parse(GetParam().amount);
    ASSERT_TRUE(a);
    EXPECT_EQ(General::curRound(*a, GetParam().decimals).toString(), GetParam().expected)
        << GetParam().amount << " " << GetParam().decimals;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, GeneralCurRound,
    ::testing::Values(CurCase{"1.2345", 3, "1.235"}, CurCase{"-1.2345", 3, "-1.234"}, CurCase{"2.5", 0, "3"},
                      CurCase{"-2.5", 0, "-2"}, CurCase{"1.005", 2, "1.01"}, CurCase{"1.2345", 4, "1.2345"},
                      CurCase{"1.2345", 9, "1.2345"}, CurCase{"42", 2, "42"}, CurCase{"1250", -2, "1300"},
                      CurCase{"1249.99", -2, "1200"}, CurCase{"1.5", -5, "0"},
                      // Amounts near the top of the range round without overflowing.
                      CurCase{"900000000000.125", 2, "900000000000.13"},
                      CurCase{"922337203686.1235", 3, "922337203686.124"}));

// --- Splitting and replacing --------------------------------------------------------

struct SplitCase {
    const char* line;
    const char* sep;
    int count;
    std::vector<std::string> parts;
};

// Names the case in test listings.
void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << "'" << c.line << " at " << c.sep << "'";
}

class GeneralTrocear : public ::testing::TestWithParam<SplitCase> {};

TEST_P(GeneralTrocear, Parts)
{
    std::vector<std::string> out{"old"};
    EXPECT_EQ(General::intTrocear(GetParam().line, GetParam().sep, out), GetParam().count);
    EXPECT_EQ(out, GetParam().parts);
}

INSTANTIATE_TEST_SUITE_P(Examples, GeneralTrocear,
                         ::testing::Values(SplitCase{"a;b;", ";", 2, {"a", "b"}},
                                           SplitCase{";a", ";", 2, {"", "a"}},
                                           SplitCase{"a;;b", ";", 3, {"a", "", "b"}},
                                           SplitCase{"abc", ";", 1, {"abc"}},
                                           SplitCase{"", ";", 0, {""}},
                                           SplitCase{"a<>b<>c", "<>", 3, {"a", "b", "c"}},
                                           SplitCase{"aXbxc", "x", 2, {"aXb", "c"}},
                                           SplitCase{"año;niño", ";", 2, {"año", "niño"}},
                                           SplitCase{"a;b", "", 1, {"a;b"}}));

TEST(General, TrocearRefusesLinesBeyond32767Characters)
{
    std::vector<std::string> out{"kept"};
    EXPECT_EQ(General::intTrocear(std::string(32768, 'a'), ";", out), 0);
    EXPECT_EQ(out, std::vector<std::string>{"kept"});
    EXPECT_EQ(General::intTrocear(std::string(32767, 'a'), ";", out), 1);
    EXPECT_EQ(out[0].size(), 32767u);
}

struct ReplaceCase {
    const char* where;
    const char* from;
    const char* to;
    bool caseSensitive;
    int times;
    const char* expected;
};

// Names the case in test listings.
void PrintTo(const ReplaceCase& c, std::ostream* os)
{
    *os << "'" << c.where << " " << c.from << " " << c.to << " " << c.times << "'";
}

class GeneralSustituir : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(GeneralSustituir, Result)
{
    const ReplaceCase& c = GetParam();
    EXPECT_EQ(General::strSustituirString(c.where, c.from, c.to, c.caseSensitive, c.times), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, GeneralSustituir,
                         ::testing::Values(ReplaceCase{"a.b.c", ".", "-", true, 1, "a-b.c"},
                                           ReplaceCase{"a.b.c", ".", "-", true, -1, "a-b-c"},
                                           ReplaceCase{"ABC", "b", "x", false, 1, "AxC"},
                                           ReplaceCase{"ABC", "b", "x", true, 1, "ABC"},
                                           ReplaceCase{"a", "a", "ab", true, 3, "abbb"},
                                           ReplaceCase{"", "a", "b", true, 1, ""},
                                           ReplaceCase{"abc", "", "x", true, 1, "abc"},
                                           ReplaceCase{"abc", "b", "x", true, 0, "abc"},
                                           ReplaceCase{"a.b.c.d", ".", "", true, 2, "abc.d"},
                                           ReplaceCase{"AÑO año", "ñ", "n", false, -1, "AnO ano"},
                                           ReplaceCase{"xxxx", "xx", "y", true, -1, "yy"},
                                           ReplaceCase{"ab", "b", "BB", true, -1, "aBB"}));

TEST(General, SustituirDefaultReplacesTheFirstOccurrence)
{
    EXPECT_EQ(General::strSustituirString("a.b.c", ".", "-"), "a-b.c");
}

TEST(General, SustituirEndsInOverflowWhenItWouldNeverStop)
{
    // Every pass finds the inserted text again.
    try {
        General::strSustituirString("a", "a", "ab", true, -1);
        FAIL() << "no overflow";
    } catch (const kovel::RuntimeError& e) {
        EXPECT_EQ(e.number(), kovel::err::Overflow);
    }
    EXPECT_THROW(General::strSustituirString("xAx", "a", "[a]", false, -5), kovel::RuntimeError);
    EXPECT_THROW(General::strSustituirString("ab", "b", "BB", false, -1), kovel::RuntimeError);
    // An occurrence beyond position 32767.
    EXPECT_THROW(General::strSustituirString(std::string(32767, '-') + "a", "a", "b"), kovel::RuntimeError);
    EXPECT_EQ(General::strSustituirString(std::string(32766, '-') + "a", "a", "b").back(), 'b');
}

// --- Collections --------------------------------------------------------------------

kovel::CollectionPtr collectionOf(std::initializer_list<std::pair<const char*, const char*>> items)
{
    auto c = kovel::Collection::create();
    for (const auto& [value, key] : items) c->add(kovel::Value(value), key);
    return c;
}

TEST(General, BorrarAndClearColeccion)
{
    auto c = collectionOf({{"a", "A"}, {"b", ""}, {"c", "C"}});
    EXPECT_EQ(General::lngBorrarColeccion(c), 3);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(General::lngBorrarColeccion(c), 0);

    auto d = collectionOf({{"a", "A"}, {"b", ""}});
    auto alias = d;
    EXPECT_EQ(General::lngClearColeccion(d), 2);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(alias->count(), 0);
    kovel::CollectionPtr none;
    EXPECT_EQ(General::lngClearColeccion(none), 0);
}

TEST(General, ExisteClave)
{
    auto c = collectionOf({{"1", "Clave"}, {"2", ""}, {"3", "Otra"}});
    EXPECT_TRUE(General::booExisteClave(c, "CLAVE"));
    EXPECT_TRUE(General::booExisteClave(c, "otra"));
    EXPECT_FALSE(General::booExisteClave(c, "Nada"));
    EXPECT_FALSE(General::booExisteClave(c, ""));
    // The collection is the same afterwards.
    ASSERT_EQ(c->count(), 3);
    EXPECT_EQ(c->keyAt(1), "Clave");
    EXPECT_EQ(c->keyAt(2), "");
    EXPECT_EQ(c->keyAt(3), "Otra");
    EXPECT_FALSE(c->contains("Nada"));
    kovel::CollectionPtr none;
    EXPECT_TRUE(General::booExisteClave(none, "x"));
}

using kovel::testing::texts;

TEST(General, DescomponerCadena)
{
    kovel::testing::RecordingMessageBoxes boxes;
    auto c = collectionOf({{"old", "OLD"}});
    EXPECT_TRUE(General::booDescomponerCadena("a; b ;;c", c, ";", true, false));
    EXPECT_EQ(texts(c), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_TRUE(General::booDescomponerCadena("a; b ;;c", c, ";", false, false));
    EXPECT_EQ(texts(c), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(General::booDescomponerCadena("", c, ";", false, false));
    EXPECT_EQ(c->count(), 0);
    EXPECT_TRUE(General::booDescomponerCadena("", c, ";", true, false));
    EXPECT_EQ(texts(c), (std::vector<std::string>{""}));
    // Control characters count as blanks; a longer separator never matches.
    EXPECT_TRUE(General::booDescomponerCadena("a\tb;\r\nc", c, ";", false, false));
    EXPECT_EQ(texts(c), (std::vector<std::string>{"a b", "c"}));
    EXPECT_TRUE(General::booDescomponerCadena("a;;b", c, ";;", false, false));
    EXPECT_EQ(texts(c), (std::vector<std::string>{"a;;b"}));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(General, DescomponerCadenaWithKeys)
{
    kovel::testing::RecordingMessageBoxes boxes;
    auto c = kovel::Collection::create();
    EXPECT_FALSE(General::booDescomponerCadena("x;x;y", c, ";", true, true));
    EXPECT_EQ(texts(c), (std::vector<std::string>{"x", "xy"}));
    EXPECT_TRUE(c->contains("X"));
    EXPECT_TRUE(c->contains("xy"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Agregar Parte");
    EXPECT_EQ(boxes.boxes()[0].icon, kovel::MsgIcon::Information);
}

TEST(General, DescomponerCadenaWithoutCollection)
{
    kovel::testing::RecordingMessageBoxes boxes;
    kovel::CollectionPtr none;
    EXPECT_FALSE(General::booDescomponerCadena("a;b", none, ";", false, false));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Descomponer Cadena");
}

// --- Code pages -----------------------------------------------------------------------

TEST(General, AnsiOemRoundTrips)
{
    for (const std::string text : {"ñ", "Ñ", "ü", "Año Nuevo, pingüino, ÑANDÚ", "plain"}) {
        const std::string oem = General::strAnsiToOem(text);
        EXPECT_EQ(General::strOemToAnsi(oem), text);
    }
    EXPECT_EQ(General::strAnsiToOem("ñ"), "\xA4");
    EXPECT_EQ(General::strAnsiToOem("Ñ"), "\xA5");
    EXPECT_EQ(General::strAnsiToOem("ü"), "\x81");
    EXPECT_EQ(General::strOemToAnsi("\xA4\xA5\x81"), "ñÑü");
}

TEST(General, TextsThatCannotBeConvertedComeBackUnchanged)
{
    // CP850 has no euro sign: the whole text stays as it was.
    EXPECT_EQ(General::strAnsiToOem("10 €"), "10 €");
    EXPECT_EQ(General::strAnsiToOem("año €"), "año €");
    // A character outside Windows-1252 is not ANSI text.
    EXPECT_EQ(General::strAnsiToOem("Ω"), "Ω");
    // CP850 box drawing has no place in Windows-1252.
    EXPECT_EQ(General::strOemToAnsi("\xC4\xC4"), "\xC4\xC4");
    EXPECT_EQ(General::strAnsiToOem(""), "");
    EXPECT_EQ(General::strOemToAnsi(""), "");
}

// --- Folders, files, INI ------------------------------------------------------------------

// A scratch folder holding the Windows and system folders, and the
// temporary folder of the test.
class GeneralFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_folder.path().empty());
        fs::create_directories(root / "Windows" / "System");
    }

    kovel::testing::ScratchFolder m_folder;
    fs::path root{m_folder.path()};
    kovel::testing::ScopedEnv m_windows{"KOVEL_WINDOWS_DIR", (root / "Windows").string()};
    kovel::testing::ScopedEnv m_system{"KOVEL_SYSTEM_DIR", (root / "Windows" / "System").string()};
    kovel::testing::ScopedEnv m_tmpdir{"TMPDIR", root.string()};
};

TEST_F(GeneralFolders, SystemFolders)
{
    EXPECT_EQ(General::strGetWindowsDirectory(), (root / "Windows").string());
    EXPECT_EQ(General::strGetSystemDirectory(), (root / "Windows" / "System").string());
    const std::string temp = General::strGetTempPath();
    ASSERT_FALSE(temp.empty());
    EXPECT_EQ(temp.back(), '/');
    EXPECT_EQ(temp.rfind(root.string(), 0), 0u) << temp;
    EXPECT_TRUE(fs::is_directory(temp));
    EXPECT_EQ(General::strGetComputerName(), kovel::process::hostName());
    EXPECT_FALSE(General::strGetComputerName().empty());
}

TEST_F(GeneralFolders, ShortNamesAndExistence)
{
    const std::string file = (root / "Datos Fiscales.txt").string();
    std::ofstream(file) << "x";
    EXPECT_EQ(General::strGetShortFileName(file), file);
    EXPECT_EQ(General::strGetShortFileName("   "), "");
    EXPECT_TRUE(General::booExisteFile(file));
    EXPECT_TRUE(General::booExisteFile(root.string()));
    EXPECT_FALSE(General::booExisteFile((root / "datos fiscales.txt").string()));   // case counts on Linux
    EXPECT_FALSE(General::booExisteFile("  "));
    // A folder built through strAddBS opens as typed.
    EXPECT_TRUE(General::booExisteFile(General::strAddBS(root.string()) + "Datos Fiscales.txt"));
}

TEST_F(GeneralFolders, IniReadAndWrite)
{
    const std::string ini = (root / "Prueba.ini").string();
    EXPECT_EQ(General::INI_strLeerString(ini, "Opciones", "Idioma", "C"), "C");
    EXPECT_NE(General::INI_intEscribirString(ini, "Opciones", "Idioma", "E"), 0);
    EXPECT_NE(General::INI_intEscribirString(ini, "Opciones", "Ruta", "/home/Año"), 0);
    EXPECT_EQ(General::INI_strLeerString(ini, "OPCIONES", "idioma", "C"), "E");
    EXPECT_EQ(General::INI_strLeerString(ini, "Opciones", "Ruta", ""), "/home/Año");
    EXPECT_EQ(General::INI_strLeerString(ini, "Opciones", "Falta", "def"), "def");
    EXPECT_EQ(General::INI_strLeerString(ini, "Nada", "Idioma", "def"), "def");

    std::vector<std::string> keys{"old"};
    EXPECT_EQ(General::INI_intLeerSeccion(ini, "Opciones", keys), 2);
    EXPECT_EQ(keys, (std::vector<std::string>{"Idioma", "Ruta"}));
    EXPECT_EQ(General::INI_intLeerSeccion(ini, "Nada", keys), 0);
    EXPECT_EQ(keys, std::vector<std::string>{""});
    EXPECT_EQ(General::INI_intLeerSeccion((root / "missing.ini").string(), "Opciones", keys), 0);

    // Long values come back cut to 254 characters.
    EXPECT_NE(General::INI_intEscribirString(ini, "Opciones", "Largo", std::string(300, 'x')), 0);
    EXPECT_EQ(General::INI_strLeerString(ini, "Opciones", "Largo", ""), std::string(254, 'x'));

    // Writing into a folder that does not exist fails.
    EXPECT_EQ(General::INI_intEscribirString((root / "no" / "x.ini").string(), "A", "B", "C"), 0);
}

TEST_F(GeneralFolders, IniWithoutFolderLivesInTheWindowsFolder)
{
    EXPECT_NE(General::INI_intEscribirString("ZEV.INI", "PDF", "Visor", "evince"), 0);
    EXPECT_TRUE(fs::exists(root / "Windows" / "ZEV.INI"));
    EXPECT_EQ(General::INI_strLeerString("ZEV.INI", "PDF", "Visor", ""), "evince");
    EXPECT_EQ(General::INI_strLeerString((root / "Windows" / "ZEV.INI").string(), "PDF", "Visor", ""), "evince");
}

// --- Started programs ---------------------------------------------------------------------------

TEST(General, StartedProgramIsFollowedUntilItEnds)
{
    const auto pid = kovel::process::start({"sleep", "0.3"});
    ASSERT_TRUE(pid);
    EXPECT_TRUE(General::booIsAppRunning(*pid));
    EXPECT_EQ(General::lngGetWinHandle(*pid), *pid);
    EXPECT_EQ(WinApiGetWinHandle::lngIdProcesoVentana(General::lngGetWinHandle(*pid)), *pid);
    kovel::process::waitFor(*pid);
    EXPECT_FALSE(General::booIsAppRunning(*pid));
    EXPECT_EQ(General::lngGetWinHandle(*pid), 0);
    EXPECT_FALSE(General::booIsAppRunning(0));
}

TEST(General, PararWaits)
{
    const auto start = std::chrono::steady_clock::now();
    General::Parar(30);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
}

} // namespace
