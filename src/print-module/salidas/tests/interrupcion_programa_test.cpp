// The built print module stopped part-way through a long paper run (many
// clean 303 returns to the "PDF" printer), headless: asked to end
// (SIGTERM, SIGINT, SIGHUP), it ends as a cancelled run, with nothing of it
// left in the temporary folder; killed outright, what it left is removed by
// the next start, while a second module running meanwhile keeps its own.
// Started by a program that dies before it ends (as the main program it
// waits for), it ends as cancelled soon after, without printing the rest,
// also while a window, a box or a dialog of it waits for the user.
// With a display, asked to end while its print preview waits for the user,
// it ends as a cancelled run too, the previewed return not printed; at the
// internet information sheet's preview, it leaves no internet file of its
// own, and a file that stood at that path before is left as it was. Its
// working folder taken from it part-way, the run stops with one box naming
// the folder; the folder its run's files lie in flipped by another account,
// every entry of its error file reaches that file and nothing is written
// where the flips lead.
#include "platform/process.h"
#include "platform/testing/databases.h"
#include "platform/testing/eventually.h"
#include "platform/testing/folder_traps.h"
#include "platform/testing/free_port.h"
#include "platform/testing/lost_working_folder.h"
#include "platform/testing/other_accounts.h"
#include "platform/testing/process_with_folder.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/temp_places.h"
#include "platform/end_request.h"
#include "platform/text.h"
#include "print-module/core/principal.h"
#include "records/procesador_ficheros.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;
using kovel::Value;
using Reloj = std::chrono::steady_clock;

// The boxes a run showed, one a line (what the display library says on its
// own left out).
std::vector<std::string> lineasDeCajas(const std::string& p_strCajas)
{
    std::vector<std::string> lineas;
    std::istringstream leidas(p_strCajas);
    for (std::string l; std::getline(leidas, l);)
        if (!kovel::text::trim(l).empty() && l.rfind("QStandardPaths:", 0) != 0 &&
            l.rfind("This plugin does not support", 0) != 0)
            lineas.push_back(l);
    return lineas;
}

constexpr int kDeclaraciones = 400;
constexpr int kSalidaCancelada = 2;
// How long a step of a run may take on a loaded machine.
constexpr std::chrono::seconds kEspera{30};

// One run of the program: its own parameter, data and error files, all
// runs sharing the install, data, PDF and temporary folders.
class Ejecucion {
public:
    // With `p_strInternet`, a run that files by internet into that file.
    Ejecucion(const std::string& p_carpeta, const std::string& p_nombre, const std::string& p_datos,
              bool p_booPrevisualizar = false, const std::string& p_strInternet = "",
              const std::string& p_strIdioma = "C")
        : m_carpeta(p_carpeta), m_nombre(p_nombre)
    {
        t::writeFile(ruta("DATOS.TXT"), p_datos);
        t::writeFile(ruta("PAR.TXT"), "[Parametros]\r\nFICHERODATOS=" + ruta("DATOS.TXT") + "\r\nFICHEROERRORES=" +
                                          ruta("ERR.TXT") + "\r\nFICHEROINTERNET=" + p_strInternet +
                                          "\r\nCOPIASINTERESADO=1\r\nCOPIASADMINISTRACION=1\r\n"
                                          "IMPRESORA=PDF\r\nZEV=N\r\nIDIOMA=" + p_strIdioma +
                                          "\r\nTIPO_ORIGEN=I\r\nPREVISUALIZAR=" +
                                          (p_booPrevisualizar ? "X" : "") + "\r\n");
    }
    std::string ruta(const std::string& p_fichero) const { return m_carpeta + "/" + m_nombre + "-" + p_fichero; }

    // How the program is started: on its own; through a shell that stands
    // for the main program (it names itself as the starter and waits); or
    // through a shell that names nobody, under a starter variable set
    // further up.
    enum class Modo { Solo, ConPrincipal, BajoOtro };
    void Arrancar(Modo p_modo = Modo::Solo)
    {
        if (p_modo == Modo::Solo) {
            m_pid = kovel::process::start({"sh", "-c", "exec \"$0\" \"$1\" 2>\"$2\"", TORMIK09_RUTA, ruta("PAR.TXT"),
                                           ruta("cajas.txt")})
                        .value_or(0);
            return;
        }
        const std::string nombra =
            p_modo == Modo::ConPrincipal ? std::string(kovel::ending::kStarterVariable) + "=$$ " : std::string();
        m_principal = kovel::process::start({"sh", "-c", nombra + "\"$0\" \"$1\" 2>\"$2\" & echo $! >\"$3\"; wait",
                                              TORMIK09_RUTA, ruta("PAR.TXT"), ruta("cajas.txt"), ruta("pid")})
                          .value_or(0);
        t::eventually(
            [&] {
                const std::string pid = t::readFile(ruta("pid"));
                return !pid.empty() && pid.back() == '\n';
            },
            kEspera);
        m_pid = static_cast<pid_t>(std::stol(t::readFile(ruta("pid"))));
    }
    // The exit code (128 + the signal that ended it).
    int Esperar() { return m_principal ? -1 : kovel::process::waitFor(m_pid).value_or(-1); }
    // For a module whose starter is gone: whether it has ended (it is not
    // our child: it may stay a zombie of whoever adopted it).
    bool Terminado() const { return t::processEnded(m_pid); }
    pid_t pid() const { return m_pid; }
    pid_t principal() const { return m_principal; }

    // Codes of the error file's entries, in order.
    std::vector<std::string> Codigos() const
    {
        std::vector<std::string> r;
        std::istringstream f(t::readFile(ruta("ERR.TXT")));
        std::string linea;
        while (std::getline(f, linea))
            if (linea.size() >= 40 && kovel::text::trim(linea.substr(33, 7)) != "-----") r.push_back(linea.substr(29, 3));
        return r;
    }

private:
    std::string m_carpeta, m_nombre;
    pid_t m_pid = 0;
    pid_t m_principal = 0;
};

class Interrupcion : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* c : {"instalacion", "datos", "pdf", "tmp"}) fs::create_directories(carpeta / c);
        fs::copy_file(t::builtDatabase("KOVELR09.MDB"), carpeta / "instalacion/KOVELR09.MDB");
        ASSERT_TRUE(formatos.booFormatos_Cargar(t::openBuilt("KOVELR09.MDB"), "MI_FORMATO_ENTRADA"));
    }

    std::string registro(const std::string& tipo, std::initializer_list<std::string> valores)
    {
        auto lista = kovel::Collection::create();
        lista->add(Value(tipo));
        for (const auto& v : valores) lista->add(Value(v));
        auto avisos = kovel::Collection::create();
        return formatos.strCOL_FTO(tipo, lista, avisos);
    }

    // A data file of `n` clean 303 returns of the second quarter of 2010.
    std::string datos(int n)
    {
        std::string una;
        for (const std::string& l :
             {registro("R01", {"303", "2010", "2T", "1"}),
              registro("R02", {"B48123459", "CONSTRUCCIONES ARRATIA SL", "KALE NAGUSIA", "3", "", "2", "A", "001",
                               "GASTEIZ", "01001", "NORVELA", "", "945123456", ""}),
              registro("R04", {"REF-SEGUNDO", ""}),
              registro("R05", {"", "", "", "X", "", "", "01-04-2010", "30-06-2010", "", "Régimen general",
                               "Araubide orokorra"}),
              registro("R06", {"1165910", "COMERCIO", "", "", "", "", "", "", ""}),
              registro("P00P3", {"00031", "100", ".", "000"})})
            una += l + "\r\n";
        for (const auto& [casilla, centimos] : std::initializer_list<std::pair<int, long long>>{
                 {7, 250050}, {8, 40008}, {23, 40008}, {30, 40008}, {32, 40008}, {34, 40008}, {38, 40008},
                 {41, 40008}, {44, 40008}}) {
            char linea[40];
            std::snprintf(linea, sizeof linea, "P00IM%05d+%015lld\r\n", casilla, centimos);
            una += linea;
        }
        std::string todo;
        for (int i = 0; i < n; ++i) todo += una;
        return todo;
    }

    std::string temporal() const { return carpeta / ("tmp/kovel-" + std::to_string(::getuid())); }
    int pdfs() const { return static_cast<int>(t::folderContents(carpeta / "pdf").size()); }
    // The data folder's temporary folder (where a run works once the first
    // place is a trap), the PDF folder and the first place emptied.
    void VaciarCarpetas() const
    {
        std::error_code ec;
        for (const char* lugar : {"datos/tmp", "datos/tmp.movida", "datos/tmp.enlace", "pdf"})
            fs::remove_all(carpeta / lugar, ec);
        fs::create_directories(carpeta / "pdf");
        fs::remove_all(temporal(), ec);
    }
    // The working folder of the run `e` in the data folder's temporary
    // folder, once the run has printed `p_intPdfs` returns; empty when it
    // does not get there.
    std::string CarpetaDeTrabajo(Ejecucion& e, int p_intPdfs) const
    {
        std::string propia;
        t::eventually(
            [&] {
                for (const std::string& f : t::folderContents(carpeta / "datos/tmp"))
                    if (f.rfind("run-" + std::to_string(e.pid()) + "-", 0) == 0 && f.find('/') == std::string::npos)
                        propia = carpeta / ("datos/tmp/" + f);
                return !propia.empty() && pdfs() >= p_intPdfs;
            },
            kEspera);
        return pdfs() >= p_intPdfs ? propia : std::string();
    }

    t::ScratchFolder carpeta;
    kovel::registros::clsProcesadorFicheros formatos;
    t::ScopedEnv instalacion{"KOVEL_INSTALL_DIR", carpeta / "instalacion"};
    t::ScopedEnv datosEnv{"KOVEL_DATA_DIR", carpeta / "datos"};
    t::ScopedEnv pdf{"KOVEL_PDF_DIR", carpeta / "pdf"};
    t::ScopedEnv tmp{"TMPDIR", carpeta / "tmp"};
    t::ScopedEnv plataforma{"QT_QPA_PLATFORM", "offscreen"};
    // The key an internet run seals its file with.
    t::ScopedEnv clave{"KOVEL_ZEV_KEY", "CLAVEDEPRUEBAKOVEL0048"};
};

// Where the pictures of the test run go.
std::string foto(const std::string& p_strOtra, const std::string& p_strNombre)
{
    const char* artefactos = std::getenv("KOVEL_TEST_ARTIFACTS");
    const std::string carpeta = artefactos && *artefactos ? std::string(artefactos) : p_strOtra;
    fs::create_directories(carpeta);
    return carpeta + "/" + p_strNombre;
}

// The print preview needs a display: Qt's VNC platform is one that no
// server has to provide. The library that drives the main program's windows
// in tests takes `p_strPasos` in the module (see its KOVEL_CONDUCTOR_PASOS),
// notes the window it leaves open once that waits for the user
// ("abierta ..." in `p_strTraza`), and pictures it in `p_strFoto`.
struct ConPantalla {
    ConPantalla(const std::string& p_strPasos, const std::string& p_strTraza, const std::string& p_strFoto)
        : pantalla{"QT_QPA_PLATFORM", "vnc:size=1024x768:port=" + std::to_string(t::freeLoopbackPort())},
          conductor{"LD_PRELOAD", KOVEL_CONDUCTOR}, pasos{"KOVEL_CONDUCTOR_PASOS", p_strPasos},
          traza{"KOVEL_CONDUCTOR_TRAZA", p_strTraza}, retrato{"KOVEL_CONDUCTOR_FOTO", p_strFoto}, m_strTraza(p_strTraza)
    {
        std::filesystem::remove(p_strTraza);
    }
    bool abierta(const std::string& p_strVentana) const
    {
        return t::eventually(
            [&] { return t::readFile(m_strTraza).find("abierta " + p_strVentana) != std::string::npos; }, kEspera);
    }
    t::ScopedEnv pantalla, conductor, pasos, traza, retrato;
    std::string m_strTraza;
};

// When the test stops the run: once the run has a file in its temporary
// folder (the first return in print), or once three returns are printed.
enum class Momento { PrimerTemporal, TresPdf };

TEST_F(Interrupcion, AStoppedRunLeavesNothingOfItselfInTheTemporaryFolder)
{
    const struct {
        int senal;
        Momento momento;
    } casos[] = {
        {SIGKILL, Momento::PrimerTemporal}, {SIGKILL, Momento::TresPdf}, {SIGTERM, Momento::PrimerTemporal},
        {SIGTERM, Momento::TresPdf},        {SIGINT, Momento::TresPdf},  {SIGHUP, Momento::TresPdf},
    };
    const std::string larga = datos(kDeclaraciones);
    int n = 0;
    for (const auto& c : casos) {
        const std::string nombre = std::to_string(++n);
        SCOPED_TRACE(std::string(strsignal(c.senal)) + (c.momento == Momento::TresPdf ? ", three PDFs" : ", first file"));
        fs::remove_all(carpeta / "pdf");
        fs::create_directories(carpeta / "pdf");
        Ejecucion e(carpeta.path(), nombre, larga);
        e.Arrancar();
        ASSERT_GT(e.pid(), 0);
        const bool llegado = t::eventually(
            [&] {
                if (c.momento == Momento::TresPdf) return pdfs() >= 3;
                for (const std::string& f : t::folderContents(temporal()))
                    if (f.find('/') != std::string::npos) return true;
                return false;
            },
            kEspera);
        ASSERT_TRUE(llegado) << t::readFile(e.ruta("cajas.txt"));
        ASSERT_EQ(::kill(e.pid(), c.senal), 0);
        const int codigo = e.Esperar();
        if (c.senal != SIGKILL) {
            // Ended as a cancelled run does: the error file closes with
            // "716", so nothing can be stamped; the rest is not printed.
            EXPECT_EQ(codigo, kSalidaCancelada) << t::readFile(e.ruta("cajas.txt"));
            ASSERT_FALSE(e.Codigos().empty());
            EXPECT_EQ(e.Codigos().back(), "716");
            EXPECT_LT(pdfs(), kDeclaraciones);
            EXPECT_EQ(t::folderContents(temporal()), std::vector<std::string>{});
            continue;
        }
        EXPECT_EQ(codigo, 128 + SIGKILL);
        // What the killed run was working on: its barcode image, its
        // page-record files.
        EXPECT_FALSE(t::folderContents(temporal()).empty());

        // A second module, running when the next one starts, keeps its own.
        Ejecucion viva(carpeta.path(), nombre + "-viva", larga);
        viva.Arrancar();
        const std::string suya = "run-" + std::to_string(viva.pid()) + "-";
        ASSERT_TRUE(t::eventually(
            [&] {
                for (const auto& f : t::folderContents(temporal()))
                    if (f.rfind(suya, 0) == 0) return true;
                return false;
            },
            kEspera));
        Ejecucion siguiente(carpeta.path(), nombre + "-siguiente", datos(1));
        siguiente.Arrancar();
        EXPECT_EQ(siguiente.Esperar(), 0) << t::readFile(siguiente.ruta("cajas.txt"));
        for (const std::string& f : t::folderContents(temporal()))
            EXPECT_EQ(f.rfind(suya, 0), 0u) << f << ": not the live module's";
        ASSERT_EQ(::kill(viva.pid(), SIGTERM), 0);
        EXPECT_EQ(viva.Esperar(), kSalidaCancelada);
        EXPECT_EQ(t::folderContents(temporal()), std::vector<std::string>{});
    }
}

// Whatever the orphaned module was doing when its starter died: printing,
// or waiting for the user at its print preview, a box (a run whose data
// file is gone) or a dialog of its preview. It ends within seconds as a
// cancelled run, nothing more printed, and takes its folder with it.
TEST_F(Interrupcion, AModuleWhoseStarterDiesEndsSoonAsCancelled)
{
    const struct {
        const char* caso;
        const char* pasos;   // with a display, its steps up to the window it waits at; none: headless
        const char* abierta;
        bool sinDatos;
    } casos[] = {
        {"printing, headless", nullptr, nullptr, false},
        {"at its print preview", "abierta,F_PREVIEW", "F_PREVIEW", false},
        {"at a box", "abierta,caja", "caja", true},
        {"at a dialog of its print preview", "pulsar,F_PREVIEW,cmdPaginacion,6;abierta,F_LISTA_PAGINAS",
         "F_LISTA_PAGINAS", false},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string nombre = "huerfana" + std::to_string(++n);
        fs::remove_all(carpeta / "pdf");
        fs::create_directories(carpeta / "pdf");
        const std::string retrato = foto(carpeta.path(), "TORMIK09_huerfana_" + std::to_string(n) + ".png");
        std::optional<ConPantalla> pantalla;
        if (c.pasos) pantalla.emplace(c.pasos, carpeta / (nombre + "-traza.txt"), retrato);
        Ejecucion e(carpeta.path(), nombre, datos(c.pasos ? 1 : kDeclaraciones), c.pasos != nullptr);
        if (c.sinDatos) fs::remove(e.ruta("DATOS.TXT"));
        e.Arrancar(Ejecucion::Modo::ConPrincipal);
        ASSERT_GT(e.pid(), 0);
        const bool llegado = c.pasos ? pantalla->abierta(c.abierta) : t::eventually([&] { return pdfs() >= 2; }, kEspera);
        const int antes = pdfs();
        ASSERT_EQ(::kill(e.principal(), SIGKILL), 0);
        kovel::process::waitFor(e.principal());
        const auto muerte = Reloj::now();
        const bool terminada = t::eventually([&] { return e.Terminado(); }, std::chrono::seconds(20));
        const auto espera = Reloj::now() - muerte;
        if (!terminada) ::kill(e.pid(), SIGKILL);
        ASSERT_TRUE(llegado) << t::readFile(e.ruta("cajas.txt"));
        ASSERT_TRUE(terminada) << "still waiting for the user";
        EXPECT_LT(espera, std::chrono::seconds(5));
        const int impresos = pdfs();
        if (c.pasos)
            EXPECT_EQ(impresos, antes) << "nothing printed from the window";
        else
            EXPECT_LT(impresos, kDeclaraciones);
        ASSERT_FALSE(e.Codigos().empty()) << t::readFile(e.ruta("cajas.txt"));
        EXPECT_EQ(e.Codigos().back(), "716");
        // Its run's folder, the module's own, is gone with it.
        EXPECT_EQ(t::folderContents(temporal()), std::vector<std::string>{});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(pdfs(), impresos) << "nothing printed after its end";
        if (c.pasos) EXPECT_TRUE(fs::exists(retrato));
    }
}

// Run on its own, the module has no starter to watch: a starter variable it
// inherits from further up changes nothing, and the end of the shell that
// started it does not stop it.
TEST_F(Interrupcion, RunOnItsOwnTheModuleIgnoresAStarterFurtherUp)
{
    constexpr int kUnCentenar = 100;
    t::ScopedEnv principal{kovel::ending::kStarterVariable, std::to_string(::getpid())};
    Ejecucion e(carpeta.path(), "sola", datos(kUnCentenar));
    e.Arrancar(Ejecucion::Modo::BajoOtro);
    ASSERT_GT(e.pid(), 0);
    ASSERT_TRUE(t::eventually([&] { return pdfs() >= 1; }, kEspera)) << t::readFile(e.ruta("cajas.txt"));
    ASSERT_EQ(::kill(e.principal(), SIGKILL), 0);
    kovel::process::waitFor(e.principal());
    ASSERT_TRUE(t::eventually([&] { return e.Terminado(); }, std::chrono::seconds(60)));
    ASSERT_FALSE(e.Codigos().empty());
    EXPECT_EQ(e.Codigos().back(), "715");
    EXPECT_EQ(pdfs(), kUnCentenar);
    EXPECT_EQ(t::folderContents(temporal()), std::vector<std::string>{});
}

// Every layout of the user's temporary folder (temp_places.h) before a start
// that ends without printing: with no parameter file (headless, nothing can
// ask for one) or a run whose data file holds no return. The dead run's
// folder is gone after it, nothing of the start left either; a trap is left
// as it was and never worked in; with a trap at both places the program
// does not start its work and one box names both places.
TEST_F(Interrupcion, EveryStartRemovesADeadRunsFolderAndNeverWorksInATrap)
{
    int n = 0;
    for (const t::TempPlacesCase& c : t::everyTempPlacesCase()) {
        for (const bool conParametros : {false, true}) {
            SCOPED_TRACE(t::describe(c) + (conParametros ? ", a run of no return" : ", no parameter file"));
            const t::LaidTempPlaces lugares(c, temporal(), carpeta / "datos/tmp");
            Ejecucion e(carpeta.path(), "arranque" + std::to_string(++n), "");
            const int codigo = kovel::process::run({"sh", "-c", "exec \"$0\" ${1:+\"$1\"} 2>\"$2\"", TORMIK09_RUTA,
                                                    conParametros ? e.ruta("PAR.TXT") : "", e.ruta("cajas.txt")})
                                   .value_or(-1);
            const std::string cajas = t::readFile(e.ruta("cajas.txt"));
            EXPECT_EQ(codigo, lugares.refused()   ? tormik::SalidaSinArranque
                              : conParametros     ? tormik::SalidaFallida
                                                  : tormik::SalidaNoInicializada)
                << cajas;
            lugares.expectAfterStart(cajas);
            if (!lugares.refused()) EXPECT_EQ(t::folderContents(lugares.workPlace()), std::vector<std::string>{});
        }
    }
}

// The module's working folder taken from it part-way through a long run:
// the first place of the user's temporary folder unusable, so that it works
// in the data folder's, and that folder swapped for a link by another user
// who can write in the data folder. The run stops at the next file it
// needs, with one box naming the folder in the run's language, as a failed
// run ("716": nothing can be stamped), without printing the rest; nothing
// is written where the link leads nor in "/".
TEST_F(Interrupcion, AWorkingFolderTakenPartWayStopsTheRunWithOneBox)
{
    const std::string larga = datos(kDeclaraciones);
    for (const std::string idioma : {"C", "E"}) {
        SCOPED_TRACE("language " + idioma);
        VaciarCarpetas();
        const t::LaidFolderTrap trampa(t::FolderTrap::Link, temporal());
        Ejecucion e(carpeta.path(), "perdida-" + idioma, larga, false, "", idioma);
        e.Arrancar();
        ASSERT_GT(e.pid(), 0);
        const std::string propia = CarpetaDeTrabajo(e, 2);
        ASSERT_FALSE(propia.empty()) << t::readFile(e.ruta("cajas.txt"));
        const t::LostWorkingFolder perdida(t::LostFolder::UserFolderSwappedForLink, propia);
        const bool terminada = t::eventually([&] { return t::processEnded(e.pid()); }, kEspera);
        if (!terminada) ::kill(e.pid(), SIGKILL);
        const int codigo = e.Esperar();
        ASSERT_TRUE(terminada) << "the run went on";
        const std::string cajas = t::readFile(e.ruta("cajas.txt"));
        EXPECT_EQ(codigo, tormik::SalidaFallida) << cajas;
        ASSERT_FALSE(e.Codigos().empty());
        EXPECT_EQ(e.Codigos().back(), "716");
        EXPECT_LT(pdfs(), kDeclaraciones);
        // One box, naming the folder, in the run's language (the rest is
        // what the display library says on its own).
        const std::vector<std::string> lineas = lineasDeCajas(cajas);
        ASSERT_EQ(lineas.size(), 1u) << cajas;
        EXPECT_NE(lineas[0].find("'" + propia + "'"), std::string::npos) << cajas;
        EXPECT_NE(lineas[0].find(idioma == "E" ? "lan-karpeta" : "La carpeta de trabajo"), std::string::npos) << cajas;
        EXPECT_TRUE(perdida.nothingWrittenElsewhere());
        EXPECT_TRUE(trampa.untouched());
    }
}

// The user's folder that holds the module's working folder flipped over and
// over, during a long run, between itself and a link to another user's
// folder that holds one of the same name: nothing is ever made there (nor in
// "/", where only the run's own names count, as other programs of the
// machine make entries there meanwhile), and the run either ends clean,
// never having been caught, or stops
// at the first file it needs once it sees its folder lost, with one box
// naming the folder in the run's language and no other, as a failed run.
TEST_F(Interrupcion, AWorkingFolderFlippedDuringARunMakesNothingElsewhereAndShowsOneBox)
{
    const std::string larga = datos(200);
    // A catch between a check and a making is a matter of chance: a few
    // runs in each language.
    for (int vuelta = 0; vuelta < 6; ++vuelta) {
        const std::string idioma = vuelta % 2 ? "E" : "C";
        SCOPED_TRACE("language " + idioma + ", run " + std::to_string(vuelta));
        VaciarCarpetas();
        const t::LaidFolderTrap trampa(t::FolderTrap::Link, temporal());
        Ejecucion e(carpeta.path(), "volteada-" + std::to_string(vuelta), larga, false, "", idioma);
        e.Arrancar();
        ASSERT_GT(e.pid(), 0);
        const std::string propia = CarpetaDeTrabajo(e, 1);
        ASSERT_FALSE(propia.empty()) << t::readFile(e.ruta("cajas.txt"));
        t::FlippedWorkingFolder volteada(propia);
        const bool terminada = t::eventually([&] { return t::processEnded(e.pid()); }, kEspera * 4);
        volteada.stop();
        if (!terminada) ::kill(e.pid(), SIGKILL);
        const int codigo = e.Esperar();
        ASSERT_TRUE(terminada) << "the run went on";
        EXPECT_GT(volteada.flips(), 0);
        // In "/" only what the run would write counts (other programs of
        // the machine make entries there too): its own files, named after
        // the run, the PDFs and what it leaves in the data folder, besides
        // what its working folder was seen to hold.
        std::vector<std::string> propios{"volteada-" + std::to_string(vuelta), fs::path(propia).filename().string()};
        for (const char* lugar : {"pdf", "datos"})
            for (const std::string& f : t::folderContents(carpeta / lugar))
                propios.push_back(fs::path(f).filename().string());
        EXPECT_TRUE(volteada.nothingWrittenElsewhere(propios));
        EXPECT_TRUE(trampa.untouched());
        const std::string cajas = t::readFile(e.ruta("cajas.txt"));
        const std::vector<std::string> lineas = lineasDeCajas(cajas);
        if (codigo == tormik::SalidaCorrecta) {
            EXPECT_EQ(lineas.size(), 0u) << cajas;
            continue;
        }
        EXPECT_EQ(codigo, tormik::SalidaFallida) << cajas;
        ASSERT_FALSE(e.Codigos().empty());
        EXPECT_EQ(e.Codigos().back(), "716");
        ASSERT_EQ(lineas.size(), 1u) << cajas;
        EXPECT_NE(lineas[0].find("'" + propia + "'"), std::string::npos) << cajas;
        EXPECT_NE(lineas[0].find(idioma == "E" ? "lan-karpeta" : "La carpeta de trabajo"), std::string::npos) << cajas;
    }
}

// The run's folder made as the main program makes it (its working folder in
// the data folder's temporary folder, held by a live process, with the
// parameter, data and error files and the module's own folder in it), and
// that temporary folder flipped, once the run is printing, by another
// account of the office group that can write in the data folder: exchanged
// over and over with a link to a folder of that account's, which holds at
// the run folder's name a folder of its own with a link at the error file's
// name to a file of the user's elsewhere, a link to a folder of the user's
// elsewhere, or an empty folder of its own. A data folder the group can
// write in, not sticky, lets another account exchange the user's folders
// in it, so the module refuses the run's files at its start, whichever way
// the flips stand: nothing is entered in the real error file and nothing
// is written where the flips lead.
TEST_F(Interrupcion, ARunFolderAnotherAccountCanFlipIsRefusedAtTheStartAndNothingIsWrittenElsewhere)
{
    if (!t::canSwitchAccounts()) GTEST_SKIP() << "needs the superuser to flip the folder as another account";
    enum class Puesto { NombreEnlace, CarpetaEnlace, CarpetaAjena };
    const struct {
        const char* caso;
        Puesto puesto;
    } casos[] = {
        {"the error file's name a link to a file of the user's", Puesto::NombreEnlace},
        {"the run folder a link to a folder of the user's", Puesto::CarpetaEnlace},
        {"the run folder the other account's own", Puesto::CarpetaAjena},
    };
    const t::Account& otro = t::kSecondAccount;
    const std::string larga = datos(100);
    const std::string datosCarpeta = carpeta / "datos";
    // The data folder the office group can write in; the way to it open.
    fs::permissions(carpeta.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    ASSERT_EQ(::chown(datosCarpeta.c_str(), 0, t::kOfficeGroup), 0);
    ASSERT_EQ(::chmod(datosCarpeta.c_str(), 0770), 0);
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        VaciarCarpetas();
        fs::create_directory(carpeta / "datos/tmp");
        fs::permissions(carpeta / "datos/tmp", fs::perms::owner_all);
        for (const char* copia : {"ZEVPAR.TXT", "ZEVDAT.TXT", "ZEVERR.TXT"}) fs::remove(carpeta / ("datos/" + std::string(copia)));
        const t::ProcessWithFolder principal(carpeta / "datos/tmp");
        const std::string ejecucion = principal.folder();
        ASSERT_FALSE(ejecucion.empty());
        const std::string nombre = fs::path(ejecucion).filename().string();
        const std::string parametros = ejecucion + "/ZEV0001.TMP";
        const std::string fichDatos = ejecucion + "/ZEV0002.TMP";
        const std::string errores = ejecucion + "/ZEV0003.TMP";
        const std::string modulo = ejecucion + "/ZEVMOD-" + std::to_string(++n) + "aB3x";
        fs::create_directory(modulo);
        fs::permissions(modulo, fs::perms::owner_all);
        t::writeFile(fichDatos, larga);
        t::writeFile(errores, "");
        t::writeFile(parametros, "[Parametros]\r\nFICHERODATOS=" + fichDatos + "\r\nFICHEROERRORES=" + errores +
                                     "\r\nFICHEROINTERNET=\r\nCOPIASINTERESADO=1\r\nCOPIASADMINISTRACION=1\r\n"
                                     "IMPRESORA=PDF\r\nZEV=S\r\nIDIOMA=C\r\nTIPO_ORIGEN=I\r\nPREVISUALIZAR=\r\n");
        for (const std::string& f : {parametros, fichDatos, errores}) fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write);

        // What the other account lays where the flips lead.
        t::ScratchFolder suya;
        const std::string victima = carpeta.write("victima" + std::to_string(n) + ".txt", "del propio usuario");
        const std::string ajena = carpeta / ("ajena" + std::to_string(n));
        fs::create_directory(ajena);
        const std::string puesta = suya / nombre;
        switch (c.puesto) {
        case Puesto::NombreEnlace:
            fs::create_directory(puesta);
            fs::create_symlink(victima, puesta + "/ZEV0003.TMP");
            ASSERT_EQ(::lchown((puesta + "/ZEV0003.TMP").c_str(), otro.uid, otro.gid), 0);
            break;
        case Puesto::CarpetaEnlace: fs::create_directory_symlink(ajena, puesta); break;
        case Puesto::CarpetaAjena: fs::create_directory(puesta); break;
        }
        if (c.puesto != Puesto::CarpetaEnlace) ASSERT_EQ(::chmod(puesta.c_str(), 0777), 0);
        ASSERT_EQ(::lchown(puesta.c_str(), otro.uid, otro.gid), 0);
        ASSERT_EQ(::chown(suya.path().c_str(), otro.uid, otro.gid), 0);
        const std::vector<std::string> laid = t::folderContents(suya.path());

        const std::string cajas = carpeta / ("volteo" + std::to_string(n) + "-cajas.txt");
        // The flips go on from before the start to the end of the run.
        std::optional<t::FlippingAccount> volteo;
        volteo.emplace(otro, carpeta / "datos/tmp", suya.path(), std::chrono::microseconds(700));
        ASSERT_TRUE(t::eventually([&] { return volteo->flips() > 0; }, kEspera));
        const pid_t pid = kovel::process::start({"sh", "-c", "exec \"$0\" \"$1\" 2>\"$2\"", TORMIK09_RUTA, parametros, cajas},
                                                nullptr, {"TMPDIR=" + modulo})
                              .value_or(0);
        ASSERT_GT(pid, 0);
        const bool terminada = t::eventually([&] { return t::processEnded(pid); }, kEspera * 4);
        volteo.reset();
        if (!terminada) ::kill(pid, SIGKILL);
        const int codigo = kovel::process::waitFor(pid).value_or(-1);
        ASSERT_TRUE(terminada) << "the run went on";

        // Refused before anything is read: the run's files (3), or, with the
        // flips standing where the module's own folder lies, that folder (4).
        EXPECT_TRUE(codigo == tormik::SalidaNoInicializada || codigo == tormik::SalidaSinArranque)
            << codigo << t::readFile(cajas);
        EXPECT_EQ(t::readFile(errores), "") << "nothing entered";
        EXPECT_FALSE(fs::exists(carpeta / "datos/ZEVERR.TXT"));
        EXPECT_EQ(pdfs(), 0);
        EXPECT_EQ(t::folderContents(suya.path()), laid);
        EXPECT_EQ(t::readFile(victima), "del propio usuario");
        EXPECT_EQ(t::folderContents(ajena), std::vector<std::string>{});
        EXPECT_FALSE(fs::is_symlink(carpeta / "datos/tmp"));
    }
}

// With a display, asked to end at its print preview: nothing printed from it.
TEST_F(Interrupcion, AskedToEndAtItsPrintPreviewTheModuleEndsAsACancelledRun)
{
    const std::string retrato = foto(carpeta.path(), "TORMIK09_preview_fin_pedido.png");
    const ConPantalla pantalla("abierta,F_PREVIEW", carpeta / "traza.txt", retrato);
    Ejecucion e(carpeta.path(), "preview", datos(1), true);
    e.Arrancar();
    ASSERT_GT(e.pid(), 0);
    const bool abierta = pantalla.abierta("F_PREVIEW");
    const int antes = pdfs();
    if (abierta) ASSERT_EQ(::kill(e.pid(), SIGTERM), 0);
    const bool terminada = abierta && t::eventually([&] { return t::processEnded(e.pid()); }, std::chrono::seconds(20));
    if (!terminada) ::kill(e.pid(), SIGKILL);
    const int codigo = e.Esperar();
    ASSERT_TRUE(abierta) << t::readFile(e.ruta("cajas.txt"));
    ASSERT_TRUE(terminada) << "still waiting for the user at the preview";
    EXPECT_EQ(codigo, kSalidaCancelada) << t::readFile(e.ruta("cajas.txt"));
    ASSERT_FALSE(e.Codigos().empty());
    EXPECT_EQ(e.Codigos().back(), "716");
    EXPECT_EQ(pdfs(), antes) << "nothing printed from the preview";
    EXPECT_TRUE(std::filesystem::exists(retrato));
    EXPECT_EQ(t::folderContents(temporal()), std::vector<std::string>{});
}

// An internet run asked to end at its information sheet's preview, when the
// internet file is already written beside its path: the run ends cancelled
// and that file is gone; a file that was at that path before the run stayed
// there all along, as it was. Nothing else is left in the folder the user
// uploads from.
TEST_F(Interrupcion, AskedToEndAtTheInformationSheetsPreviewTheModuleLeavesNoInternetFile)
{
    const struct {
        const char* caso;
        const char* anterior;   // what stood at the internet file's path before the run
    } casos[] = {
        {"no earlier file", nullptr},
        {"an earlier file at the path", "an earlier filing, left as it was"},
    };
    const std::string zerbinet = carpeta / "Zerbinet";
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string nombre = "hoja" + std::to_string(++n);
        fs::remove_all(zerbinet);
        fs::create_directories(zerbinet);
        const std::string internet = zerbinet + "/2010T02i48123459.303";
        if (c.anterior) t::writeFile(internet, c.anterior);
        const std::string retrato = foto(carpeta.path(), "TORMIK09_hoja_internet_fin_pedido_" + std::to_string(n) + ".png");
        const ConPantalla pantalla("abierta,F_PREVIEW", carpeta / (nombre + "-traza.txt"), retrato);
        Ejecucion e(carpeta.path(), nombre, datos(1), true, internet);
        e.Arrancar();
        ASSERT_GT(e.pid(), 0);
        const bool abierta = pantalla.abierta("F_PREVIEW");
        // The file of this run is written before its sheet is shown, beside
        // the path: the path keeps what stood there until the run is whole.
        const auto presentes = t::folderContents(zerbinet);
        const bool escrito = abierta && presentes.size() == (c.anterior ? 2u : 1u) &&
                             t::readFile(internet) == (c.anterior ? c.anterior : "");
        const int antes = pdfs();
        if (abierta) ASSERT_EQ(::kill(e.pid(), SIGTERM), 0);
        const bool terminada = abierta && t::eventually([&] { return t::processEnded(e.pid()); }, std::chrono::seconds(20));
        if (!terminada) ::kill(e.pid(), SIGKILL);
        const int codigo = e.Esperar();
        ASSERT_TRUE(abierta) << t::readFile(e.ruta("cajas.txt"));
        ASSERT_TRUE(terminada) << "still waiting for the user at the preview";
        EXPECT_TRUE(escrito) << "no internet file while the sheet was shown";
        EXPECT_EQ(codigo, kSalidaCancelada) << t::readFile(e.ruta("cajas.txt"));
        const auto codigos = e.Codigos();
        ASSERT_FALSE(codigos.empty());
        EXPECT_NE(std::find(codigos.begin(), codigos.end(), "098"), codigos.end()) << "the return was processed";
        EXPECT_EQ(codigos.back(), "716");
        if (c.anterior) {
            EXPECT_EQ(t::readFile(internet), c.anterior);
            EXPECT_EQ(t::folderContents(zerbinet), std::vector<std::string>{"2010T02i48123459.303"});
        } else {
            EXPECT_EQ(t::folderContents(zerbinet), std::vector<std::string>{}) << "the cancelled run's internet file";
        }
        EXPECT_EQ(pdfs(), antes) << "no sheet printed from the preview";
        EXPECT_TRUE(std::filesystem::exists(retrato));
        EXPECT_EQ(t::folderContents(temporal()), std::vector<std::string>{});
    }
}

} // namespace
