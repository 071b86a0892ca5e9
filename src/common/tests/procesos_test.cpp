// Tests of starting programs (booLanzarProceso: waiting blocks until the
// program ends, no shell reads the command line) and of opening a file with
// its associated program (B_API).
#include "common/b_api.h"
#include "common/b_utilidades_comun.h"

#include "platform/process.h"
#include "platform/run_time_texts.h"
#include "platform/testing/eventually.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;
using kovel::testing::ScratchFolder;
using Reloj = std::chrono::steady_clock;

TEST(LanzarProceso, ABlankCommandLineStartsNothing)
{
    // Having nothing to start counts as success: three blanks give true, whereas the unknown
    // program further down gives false.
    EXPECT_TRUE(B_Utilidades_Comun::booLanzarProceso("   ", true, 1));
}

TEST(LanzarProceso, WithWaitReturnsWhenTheProgramHasEnded)
{
    ScratchFolder tmp;
    const std::string marca = tmp / "hecho";
    // Taken before the call, so the measured span also covers starting the program and can't come
    // out shorter than the sleep itself.
    const auto inicio = Reloj::now();
    // The double quotes make the whole script one argument after -c. The single quotes inside them
    // reach sh, which has to be named as the program because the launcher brings in no shell of
    // its own.
    EXPECT_TRUE(B_Utilidades_Comun::booLanzarProceso("sh -c \"sleep 0.4; touch '" + marca + "'\"", true, 1));
    // Just a lower bound: a slow machine lengthens the wait without failing the test.
    EXPECT_GE(Reloj::now() - inicio, std::chrono::milliseconds(400));
    EXPECT_TRUE(fs::exists(marca));
}

TEST(LanzarProceso, WithoutWaitReturnsAtOnce)
{
    // The program makes its mark only once the test, after the call
    // returned, says so (it gives up after a minute): a call that waited
    // for it would come back with no mark ever to be made.
    ScratchFolder tmp;
    const std::string marca = tmp / "hecho", sigue = tmp / "sigue";
    // The second look at sigue, after the loop, separates the two ways out: if the 6000 turns of
    // 0.01 s run out first, marca is not made, so a late mark can't pass for the expected one.
    const std::string guion = tmp.write("guion.sh", "i=0; while [ ! -e '" + sigue +
                                                        "' ] && [ $i -lt 6000 ]; do sleep 0.01; i=$((i+1)); done; "
                                                        "[ -e '" + sigue + "' ] && touch '" + marca + "'\n");
    EXPECT_TRUE(B_Utilidades_Comun::booLanzarProceso("sh " + guion, false, 1));
    // No race here: the script can't make marca before sigue exists, and sigue is written on the
    // next line.
    EXPECT_FALSE(fs::exists(marca));
    kovel::testing::writeFile(sigue, "");
    // The script runs on its own by now, so its mark has to be polled for. Waiting also keeps tmp
    // alive until the script reaches its last command.
    EXPECT_TRUE(kovel::testing::eventually([&] { return fs::exists(marca); }, std::chrono::minutes(1)));
}

TEST(LanzarProceso, AProgramThatCannotBeFoundIsAFailureInItsBox)
{
    kovel::testing::RecordingMessageBoxes boxes;
    EXPECT_FALSE(B_Utilidades_Comun::booLanzarProceso("programa-que-no-existe-kovel --x", true, 1));
    // The same failure without waiting: it must be known before the call returns, since the caller
    // gets false and a box here too.
    EXPECT_FALSE(B_Utilidades_Comun::booLanzarProceso("programa-que-no-existe-kovel", false, 1));
    // An ASSERT, because the lines below index into the list and must not run on an empty one.
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].title, "booLanzarProceso");
    EXPECT_EQ(boxes.boxes()[0].icon, kovel::MsgIcon::Information);
}

// A file that is not a program (an installer saved as something else): the
// box names the system's reason, read in the user's language.
TEST(LanzarProceso, AFileThatIsNoProgramSaysSoInTheUsersLanguage)
{
    ScratchFolder tmp;
    // The length 8 is needed: built from the bare literal, the string would end at the first zero
    // byte and hold three bytes.
    const std::string fichero = tmp.write("instalador.exe", std::string("MZ\x90\0\x03\0\0\0", 8));
    // With execute permission granted, the start can fail on the file's contents and not on its
    // access rights.
    fs::permissions(fichero, fs::perms::owner_all);
    kovel::testing::RecordingMessageBoxes boxes;
    EXPECT_FALSE(B_Utilidades_Comun::booLanzarProceso("\"" + fichero + "\"", true, 1));
    EXPECT_FALSE(B_Utilidades_Comun::booLanzarProceso("\"" + fichero + "\"", false, 1));
    ASSERT_EQ(boxes.boxes().size(), 2u);
    for (const auto& caja : boxes.boxes()) {
        EXPECT_EQ(caja.title, "booLanzarProceso");
        // The box holds a text that is still to be translated. The flag picks the language: false
        // gives Spanish, true gives Basque.
        EXPECT_EQ(kovel::runTimeTextForUser(caja.text, false), "El archivo no tiene el formato de un programa")
            << caja.text;
        EXPECT_EQ(kovel::runTimeTextForUser(caja.text, true), "Fitxategiak ez dauka programa baten formaturik")
            << caja.text;
    }
}

TEST(LanzarProceso, NoShellReadsTheCommandLine)
{
    ScratchFolder tmp;
    // Quoted, the whole text is one file name: ";" and "$(...)" stay in it.
    const std::string nombre = "a b;touch c$(touch d)";
    EXPECT_TRUE(B_Utilidades_Comun::booLanzarProceso("touch \"" + (tmp / nombre) + "\"", true, 1));
    EXPECT_TRUE(fs::exists(tmp / nombre));
    EXPECT_FALSE(fs::exists(tmp / "c"));
    // A shell expands $(...) even inside double quotes and would run "touch d" in the working
    // directory, hence the relative path. The test needs a working directory that holds no "d"
    // beforehand.
    EXPECT_FALSE(fs::exists("d"));
}

struct CasoLinea {
    std::string linea;
    std::vector<std::string> argumentos;
    // GoogleTest finds this by argument-dependent lookup and names a failing case by its command
    // line.
    friend void PrintTo(const CasoLinea& c, std::ostream* os) { *os << ::testing::PrintToString(c.linea); }
};

class LineaComandosTest : public ::testing::TestWithParam<CasoLinea> {};

TEST_P(LineaComandosTest, SplitsAtBlanksOutsideQuotes)
{
    EXPECT_EQ(B_Utilidades_Comun::argumentosLineaComandos(GetParam().linea), GetParam().argumentos);
}

// Backslashes turn into slashes in the program name (C:\KOVEL\COPIA.EXE) but stay in a later
// argument (C:\Mis datos). Two blanks in a row add no argument, while "" adds an empty one. A tab
// separates like a blank, and a blank line gives an empty list.
INSTANTIATE_TEST_SUITE_P(
    Casos, LineaComandosTest,
    ::testing::Values(CasoLinea{"prog a  b", {"prog", "a", "b"}},
                      CasoLinea{"\"/opt/mi prog/copia\" /S \"C:\\Mis datos\"", {"/opt/mi prog/copia", "/S", "C:\\Mis datos"}},
                      CasoLinea{"C:\\KOVEL\\COPIA.EXE x", {"C:/KOVEL/COPIA.EXE", "x"}},
                      CasoLinea{"prog \"\" z", {"prog", "", "z"}}, CasoLinea{"   ", {}},
                      CasoLinea{"prog\ta", {"prog", "a"}}));

// Records what the desktop is asked to open.
class AbrirConProgramaAsociadoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installing a handler returns the one it replaces, which is kept for TearDown. The lambda
        // holds this, so it must be uninstalled before the fixture is destroyed.
        m_previo = kovel::process::installShellOpenHandler([this](const std::string& destino) {
            m_destinos.push_back(destino);
            return m_respuesta;
        });
    }
    void TearDown() override { kovel::process::installShellOpenHandler(m_previo); }
    kovel::process::ShellOpenHandler m_previo;
    std::vector<std::string> m_destinos;
    // Read when the handler runs, so a test can still change it after SetUp.
    bool m_respuesta = true;
};

TEST_F(AbrirConProgramaAsociadoTest, AFileWithBlanksArrivesWhole)
{
    std::string parametros;
    std::string carpeta = "C:\\Trabajo";
    // The folder is passed as a variable because the call rewrites it: it comes back in quotes
    // with its backslashes kept, while the file to open gets slashes.
    EXPECT_TRUE(B_API::booAbrirConProgramaAsociado(0, "C:\\My Docs\\a.pdf", parametros, carpeta));
    EXPECT_EQ(m_destinos, std::vector<std::string>{"C:/My Docs/a.pdf"});
    EXPECT_EQ(carpeta, "\"C:\\Trabajo\"");
}

TEST_F(AbrirConProgramaAsociadoTest, AWebAddressIsLeftAsItIs)
{
    std::string parametros, carpeta;
    EXPECT_TRUE(B_API::booAbrirConProgramaAsociado(0, "https://www.example.org/a\\b?x=1", parametros, carpeta));
    EXPECT_EQ(m_destinos, std::vector<std::string>{"https://www.example.org/a\\b?x=1"});
    // An empty folder stays empty and gets no pair of quotes.
    EXPECT_EQ(carpeta, "");
}

TEST_F(AbrirConProgramaAsociadoTest, AnOpeningThatCannotStartIsReported)
{
    kovel::testing::RecordingMessageBoxes boxes;
    // Makes the handler refuse, which the function must turn into false and one box.
    m_respuesta = false;
    std::string parametros, carpeta;
    EXPECT_FALSE(B_API::booAbrirConProgramaAsociado(0, "/no/existe.pdf", parametros, carpeta));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Abrir con programa asociado");
    EXPECT_EQ(boxes.boxes()[0].text, "File not found");
}

} // namespace
