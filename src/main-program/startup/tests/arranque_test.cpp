// Start-up and end of the main program run for real against the generated
// databases in a scratch data folder: steps run in order under one failure
// flag, the globals made, the final message, the release order and the
// first-run marker, with a failure forced at chosen steps.
#include "build_paths.h"
#include "main-program/startup/arranque_prueba.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/b_degub.h"
#include "main-program/startup/opciones_desarrollo.h"

#include "common/zeg_fini.h"
#include "database/interfaz_almac_dao36.h"
#include "errors/gestor_errores.h"
#include "platform/run_time_texts.h"
#include "platform/text.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

using kovel::testing::RecordingMessageBoxes;
using kovel::testing::ScopedEnv;
using kovel::testing::ScratchFolder;

// Fixture for starts of the real program: each test gets its own empty data folder, reads the
// built databases from the install folder, and has message boxes recorded instead of shown. What
// the program reports while it runs is gathered in m_sucesos, from which pasos() and liberados()
// pick out the steps and the releases.
class Arranque : public ::testing::Test {
protected:
    Arranque()
        : m_datos("KOVEL_DATA_DIR", m_carpeta.path()),
          m_programa("KOVEL_INSTALL_DIR", std::string(KOVEL_BUILD_DATA_DIR))
    {
        // The observer is a global that captures this fixture, so the destructor has to take it
        // away before m_sucesos is gone.
        KOVEL_MAIN::prueba::observador = [this](const std::string& s) { m_sucesos.push_back(s); };
    }
    ~Arranque() override
    {
        // The program's objects are globals and outlive a test that leaves them made. They are
        // released first, while the data folder, the recorded boxes and the observer's list still
        // exist; a test that already ended the program just calls this once more.
        KOVEL_MAIN::FinalizarAplicacion();
        KOVEL_MAIN::prueba::observador = nullptr;
        // A forced failure left in this global would carry over into the next test's start.
        KOVEL_MAIN::prueba::pasosQueFallan.clear();
        KOVEL_MAIN::InstalarVentanaPrincipal(nullptr);
    }

    std::string ini() const { return m_carpeta / "KOVEL09.INI"; }
    // Step numbers in the order they were reported: "paso 12" gives "12". Finding the prefix at
    // position 0 is the test for "starts with", and 5 is the length of "paso " with its space.
    std::vector<std::string> pasos() const
    {
        std::vector<std::string> r;
        for (const auto& s : m_sucesos)
            if (s.rfind("paso ", 0) == 0) r.push_back(s.substr(5));
        return r;
    }
    // Names of the released globals in release order, by the same method as pasos(): "libera
    // colListas" gives "colListas", 7 being the length of the prefix.
    std::vector<std::string> liberados() const
    {
        std::vector<std::string> r;
        for (const auto& s : m_sucesos)
            if (s.rfind("libera ", 0) == 0) r.push_back(s.substr(7));
        return r;
    }

    // Has to stay the first member: m_datos is built from its path, and members are destroyed in
    // reverse order, so the environment variable is put back before the folder goes.
    ScratchFolder m_carpeta;
    ScopedEnv m_datos;
    ScopedEnv m_programa;
    RecordingMessageBoxes m_cajas;
    std::vector<std::string> m_sucesos;
};

TEST_F(Arranque, AFirstStartMakesEveryGlobalAndShowsTheMainWindow)
{
    // Starts as a value that is no language, so the later check for "C" also proves that the main
    // window was called.
    std::string idioma = "?";
    KOVEL_MAIN::InstalarVentanaPrincipal([&](const std::string& i, const std::string& m, bool n) {
        idioma = i;
        EXPECT_EQ(m, "");
        EXPECT_FALSE(n);
    });
    // A start can fail without any box, and front() on an empty list is undefined, hence the test
    // before the text is taken.
    ASSERT_TRUE(KOVEL_MAIN::Main("")) << (m_cajas.boxes().empty() ? "" : m_cajas.boxes().front().text);
    // The streamed text is evaluated only when the expectation fails, that is, when there is at
    // least one box to take.
    EXPECT_TRUE(m_cajas.boxes().empty()) << m_cajas.boxes().front().title << ": " << m_cajas.boxes().front().text;
    EXPECT_EQ(idioma, "C");
    EXPECT_TRUE(KOVEL_MAIN::objBDLectura && KOVEL_MAIN::objBDLectura->Dtb);
    EXPECT_TRUE(KOVEL_MAIN::objBDEscritura && KOVEL_MAIN::objBDEscritura->Dtb);
    EXPECT_TRUE(KOVEL_MAIN::objGestorMensajes && KOVEL_MAIN::objGestorObjetos && KOVEL_MAIN::objGestorConexSQL &&
                KOVEL_MAIN::objGestorErrores && KOVEL_MAIN::objOpcionesDesarrollo);
    ASSERT_TRUE(KOVEL_MAIN::colListas);
    EXPECT_EQ(KOVEL_MAIN::colListas->count(), 19);
    // A completed start writes the marker; the "?" default would come back if the entry were
    // absent.
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini(), "Instalacion", "PrimeraVez", "?"), "N");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini(), "CSA_AGREGAR", "Archivo", ""), m_carpeta / "DEDIVE09.MDB");
    // Both created databases must be readable and writable by their owner alone.
    EXPECT_EQ(kovel::testing::fileMode(m_carpeta / "DEDIVE09.MDB"), 0600u);
    EXPECT_EQ(kovel::testing::fileMode(m_carpeta / "KOVELN09.MDB"), 0600u);
    // 38 is the last step of a start that succeeds; a failed one ends at 37, as trasFallo()
    // expects.
    EXPECT_EQ(pasos().back(), "38");
    // The VAT manager and the heading catalogue outlive the program end.
    KOVEL_MAIN::FinalizarAplicacion();
    EXPECT_NE(KOVEL_MAIN::objGestorIVA, nullptr);
    EXPECT_NE(KOVEL_MAIN::objControlEpigrafes, nullptr);
}

// Step 17 runs the automatic update search when it is due and hands its
// question to the main window; a search that cannot reach the server finds
// nothing, yet the question's frame is there and the guard is back at "S".
TEST_F(Arranque, TheDueUpdateSearchRunsBeforeTheNetworkStep)
{
    ZEG_FINI::booEscribirINI(ini(), "Actualizacion", "Automatica", "S");
    // With a period of 0 the search is due at this very start, without any earlier search having
    // to be dated.
    ZEG_FINI::booEscribirINI(ini(), "Actualizacion", "Periodo", "0");
    // A loopback port where no server is expected, so the search fails quickly and needs no
    // network.
    ZEG_FINI::booEscribirINI(ini(), "GesAct", "Archivo", "http://127.0.0.1:1/ACTUALIZACIONES.IAV");
    std::string mensaje;
    // Starts as true so that the check below fails if the window is never called.
    bool nueva = true;
    KOVEL_MAIN::InstalarVentanaPrincipal([&](const std::string&, const std::string& m, bool n) {
        mensaje = m;
        nueva = n;
    });
    ASSERT_TRUE(KOVEL_MAIN::Main(""));
    EXPECT_FALSE(nueva);
    EXPECT_EQ(mensaje, "Tiene disponible una nueva versión de la aplicación\r\n\r\n\r\n\r\n"
                       "¿Desea acceder al módulo de búsqueda y descarga de actualizaciones?");
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini(), "Actualizacion", "CheckAuto", "?"), "S");
    const auto p = pasos();
    // These two comparisons also catch a missing step 16 or 17: find then gives p.end(), which is
    // not less than the position of the step that should follow.
    EXPECT_LT(std::find(p.begin(), p.end(), "16"), std::find(p.begin(), p.end(), "17"));
    EXPECT_LT(std::find(p.begin(), p.end(), "17"), std::find(p.begin(), p.end(), "18"));
}

// The steps that run after a failure at a given step, for the steps this
// edition has: every Always step, and no Guarded one.
std::vector<std::string> trasFallo(int paso)
{
    // The steps that run even after a failure. A step added to the program as one of these has to
    // be added here too, or the expected lists fall short.
    const int siempre[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 14, 33, 36};
    const int todos[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                         20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36};
    std::vector<std::string> r;
    // The failing step is itself in the list, because it is reported even though it fails. For a
    // failure at 20 this gives 1 to 20, then 33 and 36; for one at 9 it gives 1 to 9, then 11, 14,
    // 33 and 36.
    for (int p : todos)
        if (p <= paso || std::find(std::begin(siempre), std::end(siempre), p) != std::end(siempre))
            r.push_back(std::to_string(p));
    // Step 37 closes each failed start, whichever step failed, and 38 is never reached.
    r.push_back("37");
    return r;
}

TEST_F(Arranque, AFailedStepSkipsTheGuardedOnesShowsOneMessageAndReleasesEverything)
{
    // The order is the same for each failing step, early or late. The VAT manager and the heading
    // catalogue are absent because they are not released at the program end.
    const std::vector<std::string> ordenLiberacion{
        "objGestorPantallas", "objGestorObjetos", "objGestorConexSQL", "objBDLectura",     "objBDEscritura",
        "colListas",          "objProcesadorFicheros", "objGestorMensajes", "objGestorRed", "objGestorErrores",
        "objControlPartidas", "objOpcionesDesarrollo", "objConversionBD"};
    // Step 9 is one that runs even after a failure, the others are guarded ones, so a failure of
    // either kind must raise the flag.
    for (int paso : {9, 13, 18, 20, 21, 23, 28, 31, 35}) {
        SCOPED_TRACE("failure at step " + std::to_string(paso));
        // Each round begins without settings, so the marker check at its end sees what this round
        // wrote. Removing a file that is not there, as in the first round, is no error.
        std::filesystem::remove(ini());
        // Events and boxes pile up across starts; without clearing them the exact lists and the
        // count of one box would include earlier rounds.
        m_sucesos.clear();
        m_cajas.clear();
        KOVEL_MAIN::prueba::pasosQueFallan = {paso};
        bool ventana = false;
        KOVEL_MAIN::InstalarVentanaPrincipal([&](const std::string&, const std::string&, bool) { ventana = true; });
        EXPECT_FALSE(KOVEL_MAIN::Main(""));
        EXPECT_FALSE(ventana);
        EXPECT_EQ(pasos(), trasFallo(paso));
        ASSERT_EQ(m_cajas.boxes().size(), 1u);
        EXPECT_EQ(m_cajas.boxes()[0].title, "Norvelako Zudu Rudaveda");
        EXPECT_EQ(m_cajas.boxes()[0].icon, kovel::MsgIcon::Critical);
        EXPECT_EQ(m_cajas.boxes()[0].text, "No se pudo iniciar correctamente la carga de la aplicación 'I.V.A.-2006-2010'.");
        // Nothing here has called FinalizarAplicacion yet, so these releases were made by the
        // failed Main itself.
        EXPECT_EQ(liberados(), ordenLiberacion);
        // The pointers must be null as well as reported released, since other code tests them to
        // learn whether the object exists.
        EXPECT_EQ(KOVEL_MAIN::objBDLectura, nullptr);
        EXPECT_EQ(KOVEL_MAIN::objGestorPantallas, nullptr);
        // A failed start leaves the first-run marker as it was.
        EXPECT_EQ(ZEG_FINI::strLeerINI(ini(), "Instalacion", "PrimeraVez", "ausente"), "ausente");
    }
}

TEST_F(Arranque, ASecondStartCreatesNothingAndAMissingWorkDatabaseFailsTheStart)
{
    ASSERT_TRUE(KOVEL_MAIN::Main(""));
    KOVEL_MAIN::FinalizarAplicacion();
    // Names in the data folder, sorted because directory iteration has no defined order and two
    // listings could otherwise differ with the same files.
    auto contenido = [&] {
        std::vector<std::string> r;
        for (const auto& e : std::filesystem::directory_iterator(m_carpeta.path()))
            r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    };
    const auto antes = contenido();
    ASSERT_TRUE(KOVEL_MAIN::Main(""));
    KOVEL_MAIN::FinalizarAplicacion();
    EXPECT_EQ(contenido(), antes);

    // Later starts never replace a lost work database with an empty one.
    std::filesystem::remove(m_carpeta / "DEDIVE09.MDB");
    m_cajas.clear();
    EXPECT_FALSE(KOVEL_MAIN::Main(""));
    EXPECT_FALSE(std::filesystem::exists(m_carpeta / "DEDIVE09.MDB"));
    // One box from the step that misses the file, then the final message of the failed start. The
    // assertion stops the test before a missing box is indexed.
    ASSERT_EQ(m_cajas.boxes().size(), 2u);
    EXPECT_NE(m_cajas.boxes()[0].text.find("DEDIVE09.MDB"), std::string::npos);
    EXPECT_EQ(m_cajas.boxes()[1].icon, kovel::MsgIcon::Critical);
}

TEST_F(Arranque, LanguageAndTraceSwitchComeFromTheSettingsAndTheCommandLine)
{
    // Written before the first start and kept for the whole test, so the failed start at the end
    // is still in language E.
    m_carpeta.write("KOVEL09.INI", "[Opciones]\r\nIdioma=E\r\n");
    std::string idioma;
    KOVEL_MAIN::InstalarVentanaPrincipal([&](const std::string& i, const std::string&, bool) { idioma = i; });
    // The trace switch has to be found behind another argument, not just at the start of the
    // command line.
    ASSERT_TRUE(KOVEL_MAIN::Main("/x -Debug"));
    EXPECT_EQ(idioma, "E");
    EXPECT_TRUE(B_Degub::booDepuracion());
    KOVEL_MAIN::FinalizarAplicacion();
    ASSERT_TRUE(KOVEL_MAIN::Main(""));
    // The switch belongs to one start: a new start without it turns the trace off again.
    EXPECT_FALSE(B_Degub::booDepuracion());
    KOVEL_MAIN::FinalizarAplicacion();

    // The Basque short title names a failed start.
    KOVEL_MAIN::prueba::pasosQueFallan = {20};
    m_cajas.clear();
    EXPECT_FALSE(KOVEL_MAIN::Main(""));
    ASSERT_EQ(m_cajas.boxes().size(), 1u);
    EXPECT_EQ(m_cajas.boxes()[0].text, "No se pudo iniciar correctamente la carga de la aplicación 'BEZ.-2006-2010'.");
    // The Basque program's box gives its Basque form after it.
    EXPECT_TRUE(kovel::messageLanguageIsBasque());
    // The recorded box holds the Spanish text alone; the Basque form is added, after a blank line,
    // when the text is prepared for the user.
    EXPECT_EQ(kovel::runTimeTextForUser(m_cajas.boxes()[0].text, true),
              "No se pudo iniciar correctamente la carga de la aplicación 'BEZ.-2006-2010'.\n\nEzin izan da "
              "'BEZ.-2006-2010' aplikazioaren karga behar bezala hasi.");
}

TEST_F(Arranque, TheBackupToolNamedInTheSettingsRunsWithTheSettingsFileAsItsArgument)
{
    const std::string salida = m_carpeta / "argumentos.txt";
    const std::string herramienta = m_carpeta.write("copia seguridad.sh", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + salida + "'\n");
    std::filesystem::permissions(herramienta, std::filesystem::perms::owner_all);
    m_carpeta.write("KOVEL09.INI", "[CSA]\r\nHerramienta=" + herramienta + "\r\n");
    ASSERT_TRUE(KOVEL_MAIN::Main(""));
    // Read as soon as Main returns, so the start must have waited for the tool to finish writing.
    EXPECT_EQ(kovel::testing::readFile(salida), ini() + "\n");
    EXPECT_TRUE(m_cajas.boxes().empty()) << m_cajas.boxes().front().title << ": " << m_cajas.boxes().front().text;
    KOVEL_MAIN::FinalizarAplicacion();

    // A tool that cannot start: its error, then the question; No fails the start.
    struct Caso {
        kovel::MsgAnswer respuesta;
        bool arranca;
    };
    for (Caso c : {Caso{kovel::MsgAnswer::Yes, true}, Caso{kovel::MsgAnswer::No, false}}) {
        m_carpeta.write("KOVEL09.INI", "[CSA]\r\nHerramienta=" + (m_carpeta / "NOEXISTE") + "\r\n");
        m_cajas.clear();
        // Answers are used up in the order the boxes appear: OK goes to the launch error, the
        // case's answer to the question.
        m_cajas.answer(kovel::MsgAnswer::OK);
        m_cajas.answer(c.respuesta);
        EXPECT_EQ(KOVEL_MAIN::Main(""), c.arranca);
        ASSERT_GE(m_cajas.boxes().size(), 2u);
        EXPECT_EQ(m_cajas.boxes()[0].title, "booLanzarProceso");
        EXPECT_EQ(m_cajas.boxes()[1].text,
                  "No se pudo realizar la copia de seguridad automática.\n¿Desea continuar con la carga del programa?");
        // Yes leaves the error and the question; No adds the final message of the failed start as
        // a third box.
        EXPECT_EQ(m_cajas.boxes().size(), c.arranca ? 2u : 3u);
        KOVEL_MAIN::FinalizarAplicacion();
    }
}

// The disk full when the entries the backup tool reads are written: the
// tool is not started, one box names the file and the reason in the user's
// language, and the start goes on; with room again the tool runs.
TEST_F(Arranque, TheBackupToolIsNotStartedWhenItsEntriesCannotBeWritten)
{
    // The tool and its output live outside the folder that gets full, so a missing output file
    // means the tool did not run, not that it had no room to write.
    ScratchFolder fuera;
    const std::string salida = fuera / "argumentos.txt";
    const std::string herramienta =
        fuera.write("copia.sh", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + salida + "'\n");
    std::filesystem::permissions(herramienta, std::filesystem::perms::owner_all);
    // 16 << 20 is 16777216 bytes, or 16 MiB, for the data folder's disk.
    kovel::testing::FullDisk disco(m_carpeta.path(), 16 << 20);
    if (!disco.usable()) GTEST_SKIP() << kovel::testing::kFullDiskSkipped;
    m_carpeta.write("KOVEL09.INI", "[CSA]\r\nHerramienta=" + herramienta + "\r\n");
    // Full from the step that writes them to the one after the tool's.
    KOVEL_MAIN::prueba::observador = [&](const std::string& s) {
        // This observer replaces the fixture's, so it must record the events itself or pasos()
        // would stay empty.
        m_sucesos.push_back(s);
        // A step is reported before it does its work, so the disk is full during steps 12 and 13
        // and has room again when 14 begins.
        if (s == "paso 12") disco.fill();
        if (s == "paso 14") disco.release();
    };
    EXPECT_TRUE(KOVEL_MAIN::Main(""));
    EXPECT_FALSE(std::filesystem::exists(salida));
    ASSERT_EQ(m_cajas.boxes().size(), 1u);
    const std::string texto = m_cajas.boxes().front().text;
    EXPECT_EQ(kovel::runTimeTextForUser(texto, false),
              "No se puede escribir en \"" + ini() + "\": No queda espacio en el dispositivo");
    EXPECT_EQ(kovel::runTimeTextForUser(texto, true),
              "Ezin da \"" + ini() + "\" fitxategian idatzi: Ez dago lekurik gailuan");
    EXPECT_EQ(pasos().back(), "38");
    KOVEL_MAIN::FinalizarAplicacion();

    // Back to plain recording: the other observer would fill the disk again at step 12 of the next
    // start, and it refers to a local of this test.
    KOVEL_MAIN::prueba::observador = [this](const std::string& s) { m_sucesos.push_back(s); };
    m_cajas.clear();
    EXPECT_TRUE(KOVEL_MAIN::Main(""));
    EXPECT_TRUE(m_cajas.boxes().empty()) << m_cajas.boxes().front().text;
    EXPECT_EQ(kovel::testing::readFile(salida), ini() + "\n");
    KOVEL_MAIN::FinalizarAplicacion();
}

TEST_F(Arranque, ActiveDevelopmentOptionsChooseTheReadDatabasesFolder)
{
    kovel::testing::ScratchFolder otra;
    kovel::testing::copyOfReadDatabase(otra);
    m_carpeta.write("KOVEL09_DESA.INI", "[Configuracion]\r\nACTIVO=S\r\n[Opciones]\r\nRUTA_BDL=" + otra.path() + "\r\n");
    ASSERT_TRUE(KOVEL_MAIN::Main(""));
    // The install folder also has a read database, so the path shows that the development option
    // won.
    EXPECT_EQ(KOVEL_MAIN::objBDLectura->Dtb->path(), otra / "KOVELR09.MDB");
    // Compared in upper case on both sides, so a difference in letter case alone does not count.
    EXPECT_EQ(kovel::text::ucase(KOVEL_MAIN::objGestorErrores->strBDL()), kovel::text::ucase(otra / "KOVELR09.MDB"));
}

TEST_F(Arranque, ABrokenDataFileFormatEndsTheStartAfterTheLoadersMessage)
{
    // A table of the data file's formats that expects more field rows than follow it.
    kovel::testing::ScratchFolder otra;
    // The table row CASILLAS is followed by a single field row, IMPORTE, fewer than it asks for.
    kovel::testing::buildReadDatabase(
        otra / "KOVELR09.MDB", {},
        "INSERT INTO MI_FORMATO_ENTRADA (TIPO_REG, ORDEN, NOMBRE, TIPO_DATO, CONTADOR, LONGITUD) VALUES"
        " ('X01', 1, 'CASILLAS', '2', 'TAB', 3), ('X01', 2, 'IMPORTE', 'NUM', '0', 5);");
    m_carpeta.write("KOVEL09_DESA.INI", "[Configuracion]\r\nACTIVO=S\r\n[Opciones]\r\nRUTA_BDL=" + otra.path() + "\r\n");
    bool ventana = false;
    KOVEL_MAIN::InstalarVentanaPrincipal([&](const std::string&, const std::string&, bool) { ventana = true; });
    EXPECT_FALSE(KOVEL_MAIN::Main(""));
    EXPECT_FALSE(ventana);
    // The loader's own message comes first and names the table and format; the general one for the
    // failed start follows.
    ASSERT_EQ(m_cajas.boxes().size(), 2u);
    EXPECT_EQ(m_cajas.boxes()[0].text, "No se cargó correctamente la tabla 'CASILLAS' del formato 'X01'.");
    EXPECT_EQ(m_cajas.boxes()[1].text, "No se pudo iniciar correctamente la carga de la aplicación 'I.V.A.-2006-2010'.");
    const auto p = pasos();
    const auto paso26 = std::find(p.begin(), p.end(), "26");
    // Stepping past p.end() below would be undefined, so the test stops here if step 26 was not
    // reported.
    ASSERT_NE(paso26, p.end());
    // A real failure follows the same path as a forced one: after 26 the guarded steps are
    // skipped, which is what trasFallo(26) would give.
    EXPECT_EQ(std::vector<std::string>(paso26 + 1, p.end()), (std::vector<std::string>{"33", "36", "37"}));
    EXPECT_EQ(KOVEL_MAIN::objProcesadorFicheros, nullptr);
}

} // namespace
