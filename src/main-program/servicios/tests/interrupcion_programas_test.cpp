// The built main program stopped at its main window and during a paper run
// of many stored returns (the user's steps taken in its real windows by a
// library loaded into it, the built print module printing to "PDF"),
// headless: asked to end (SIGTERM, SIGINT, SIGHUP), it ends as closing its
// main window does, the print module it waits for cancelled, nothing
// stamped and nothing of either left in the temporary folder; killed
// outright during the run, its print module ends soon as cancelled and the
// next start removes what the main program left, while another copy
// running meanwhile keeps its own. Asked to end while a question or a
// window that leads to a change waits for the user, it ends the same way
// with the question answered and the window left as changing nothing: the
// work database stays as it was to the byte. Its working folder taken from
// it while it runs, its next run stops with one box naming the folder.
#include "declaraciones_prueba.h"
#include "un_303_a_pagar.h"
#include "entorno_intercambio.h"
#include "servidor_actualizaciones.h"

#include "build_paths.h"

#include "backup/tests/copia_prueba.h"
#include "common/zeg_fini.h"
#include "main-program/taxpayers/declarante.h"
#include "objects/gestor_objetos.h"
#include "platform/end_request.h"
#include "platform/process.h"
#include "platform/testing/databases.h"
#include "platform/testing/eventually.h"
#include "platform/testing/folder_traps.h"
#include "platform/testing/free_port.h"
#include "platform/testing/fuse_mount.h"
#include "platform/testing/lost_working_folder.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/temp_places.h"
#include "platform/text.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;
using kovel::Value;
using Reloj = std::chrono::steady_clock;

// Enough returns that a run lasts well past the moment it is stopped.
constexpr int kDeclaraciones = 800;
// How long a step of a run may take on a loaded machine.
constexpr std::chrono::seconds kEspera{60};

int ficheros(const std::string& carpeta)
{
    return static_cast<int>(t::folderContents(carpeta).size());
}

// The print module a main program started: the process whose environment
// names that program as its starter.
pid_t moduloDe(pid_t p_principal)
{
    const std::string marca = std::string(kovel::ending::kStarterVariable) + "=" + std::to_string(p_principal);
    std::error_code ec;
    for (fs::directory_iterator it("/proc", ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string nombre = it->path().filename().string();
        if (nombre.find_first_not_of("0123456789") != std::string::npos) continue;
        std::string entorno = t::readFile(it->path().string() + "/environ");
        std::replace(entorno.begin(), entorno.end(), '\0', '\n');
        if (("\n" + entorno).find("\n" + marca + "\n") != std::string::npos) return std::stoi(nombre);
    }
    return 0;
}

// The valid tax number of a national identity number.
std::string nif(int p_intNumero)
{
    return std::to_string(p_intNumero) + "TRWAGMYFPDXBNJZSQVHLCKE"[p_intNumero % 23];
}

void sql(sqlite3* p_bd, const std::string& p_strSql)
{
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(p_bd, p_strSql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "") << "\n" << p_strSql;
}

class Interrupcion : public pruebas_declaraciones::ConUn303APagar {
protected:
    // One copy of the program: its data folder (set up by a first start and
    // given a work database of many stored returns), its PDF folder; the
    // temporary folder is every copy's.
    struct Copia {
        std::string datos, pdf, traza;
        pid_t pid = 0;
        std::string usuarios() const { return datos + "/red/_Usuarios"; }
    };

    // A local installation holding the many returns, or a network one
    // (whose work folder is "red" in the data folder).
    Copia Preparar(const std::string& p_strNombre, bool p_booRed = false)
    {
        Copia c{m_carpeta / (p_strNombre + "-datos"), m_carpeta / (p_strNombre + "-pdf"),
                m_carpeta / (p_strNombre + "-traza.txt")};
        fs::create_directories(c.datos);
        fs::create_directories(c.pdf);
        EXPECT_EQ(Ejecutar(c, {"KOVEL_SALIR_AL_MOSTRAR=1",
                               "KOVEL_RESPUESTA_INSTALACION=" + (p_booRed ? "RED:" + c.datos + "/red" : "LOCAL")}),
                  0);
        if (!p_booRed)
            fs::copy_file(m_trabajoLleno, c.datos + "/DEDIVE09.MDB", fs::copy_options::overwrite_existing);
        return c;
    }

    std::vector<std::string> Entorno(const Copia& c, std::vector<std::string> p_colMas = {}) const
    {
        std::vector<std::string> e = {"KOVEL_DATA_DIR=" + c.datos, "KOVEL_WINDOWS_DIR=" + c.datos,
                                      "KOVEL_INSTALL_DIR=" + std::string(KOVEL_INSTALL_FOLDER),
                                      "KOVEL_PDF_DIR=" + c.pdf, "TMPDIR=" + (m_carpeta / "tmp"),
                                      "QT_QPA_PLATFORM=offscreen", "KOVEL_RESPUESTA_INSTALACION=LOCAL",
                                      "KOVEL_CONDUCTOR_TRAZA=" + c.traza};
        // A variable given again replaces the default; one given without a
        // value is left out.
        for (const std::string& mas : p_colMas) {
            const std::size_t igual = mas.find('=');
            const std::string nombre = mas.substr(0, igual) + "=";
            e.erase(std::remove_if(e.begin(), e.end(), [&](const std::string& v) { return v.rfind(nombre, 0) == 0; }),
                    e.end());
            if (igual != std::string::npos) e.push_back(mas);
        }
        return e;
    }
    int Ejecutar(const Copia& c, std::vector<std::string> p_colMas)
    {
        return kovel::process::run({"sh", "-c", "exec \"$0\" 2>>\"$1\"", KOVEL_PROGRAMA, c.traza + ".err"}, nullptr,
                                   Entorno(c, std::move(p_colMas)))
            .value_or(-1);
    }
    // Started with the user's steps (see the library's KOVEL_CONDUCTOR_PASOS)
    // up to a question or window it leaves open, pictured in `p_strFoto`;
    // the boxes are the program's own, not answered for it.
    void ArrancarHasta(Copia& c, const std::string& p_strPasos, const std::string& p_strFoto,
                       const std::vector<std::string>& p_colMas = {})
    {
        Lanzar(c, p_strPasos, p_strFoto, p_colMas);
        ASSERT_TRUE(t::eventually([&] { return t::readFile(c.traza).find("abierta ") != std::string::npos; }, kEspera))
            << t::readFile(c.traza) << t::readFile(c.traza + ".err");
    }
    // The same, without waiting for the program to get there.
    void Lanzar(Copia& c, const std::string& p_strPasos, const std::string& p_strFoto,
                const std::vector<std::string>& p_colMas = {})
    {
        std::filesystem::remove(c.traza);
        std::vector<std::string> mas{"LD_PRELOAD=" + std::string(KOVEL_CONDUCTOR), "KOVEL_CONDUCTOR_PASOS=" + p_strPasos,
                                     "KOVEL_CONDUCTOR_FOTO=" + p_strFoto, "KOVEL_RESPUESTA_INSTALACION"};
        mas.insert(mas.end(), p_colMas.begin(), p_colMas.end());
        c.pid = kovel::process::start({"sh", "-c", "exec \"$0\" 2>>\"$1\"", KOVEL_PROGRAMA, c.traza + ".err"}, nullptr,
                                      Entorno(c, std::move(mas)))
                    .value_or(0);
        ASSERT_GT(c.pid, 0);
        m_iniciados.push_back(c.pid);
    }

    // Started with the user's steps of a paper run of every return, or
    // only watched until its main window shows.
    void Arrancar(Copia& c, bool p_booPresentar)
    {
        c.pid = kovel::process::start(
                    {"sh", "-c", "exec \"$0\" 2>>\"$1\"", KOVEL_PROGRAMA, c.traza + ".err"}, nullptr,
                    Entorno(c, {"LD_PRELOAD=" + std::string(KOVEL_CONDUCTOR),
                                std::string("KOVEL_CONDUCTOR_MODO=") + (p_booPresentar ? "papel" : "ver")}))
                    .value_or(0);
        ASSERT_GT(c.pid, 0);
        m_iniciados.push_back(c.pid);
        if (p_booPresentar)
            ASSERT_TRUE(t::eventually([&] { return ficheros(c.pdf) >= 2; }, kEspera)) << t::readFile(c.traza) << t::readFile(c.traza + ".err");
        else
            ASSERT_TRUE(t::eventually([&] { return t::readFile(c.traza).find("principal") != std::string::npos; }, kEspera))
                << t::readFile(c.traza + ".err");
    }

    std::string temporal() const { return m_carpeta / ("tmp/kovel-" + std::to_string(::getuid())); }

    // Once the box of a lost working folder was answered (the first box the
    // steps noted): it named `propia` in the program's language and no
    // other box followed; asked to end, the program then ends as asked.
    static void ComprobarCajaCarpetaPerdida(const Copia& a, const std::string& propia, const std::string& idioma)
    {
        EXPECT_TRUE(t::eventually(
            [&] { return t::readFile(a.traza).find("abierta caja: ") != std::string::npos; }, kEspera));
        const std::string traza = t::readFile(a.traza);
        const std::size_t caja = traza.find("abierta caja: ");
        ASSERT_NE(caja, std::string::npos) << traza;
        const std::string texto = traza.substr(caja, traza.find('\n', caja) - caja);
        EXPECT_NE(texto.find("'" + propia + "'"), std::string::npos) << texto;
        EXPECT_NE(texto.find(idioma == "E" ? "lan-karpeta" : "La carpeta de trabajo"), std::string::npos) << texto;
        EXPECT_EQ(traza.find("espera QMessageBox"), std::string::npos) << "another box:\n" << traza;
        ASSERT_EQ(::kill(a.pid, SIGTERM), 0);
        EXPECT_EQ(kovel::process::waitFor(a.pid).value_or(-1), kovel::ending::exitCodeFor(SIGTERM))
            << traza << t::readFile(a.traza + ".err");
    }

    // A work database holding one taxpayer, the dominant entity of a group
    // with one dependent member, and his group's 353 of January 2010 alone,
    // whose stored totals are out of date (its entity's 322 result changed
    // since it was saved), as a start of the program `c` leaves it. The
    // dependent member has a 322 for the import to list.
    std::string GrupoConTotalesAtrasados(Copia& c)
    {
        const std::string dependiente = "B12345674";
        ejecutar("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('" + dependiente + "', 'ZUBIETA LANAK SL')");
        ejecutar("UPDATE PERSONAS SET NUM_GRP = 'G0001', REG_ESPECIAL = 'S'");
        ejecutar("UPDATE PERSONAS SET MR_DEPENDIENTE = 'S' WHERE NIF = '" + dependiente + "'");
        const std::string clave322 = "'" + dependiente + "', '322', '2010', 'E', 1";
        ejecutar("INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES (" + clave322 + ")");
        ejecutar("INSERT INTO DEC_322 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, RDO_AUTOLIQ) VALUES (" + clave322 +
                 ", '450')");
        ejecutar("DELETE FROM DEC_303");
        ejecutar("DELETE FROM DECLARACIONES WHERE MODELO = '303'");
        clsDeclaracion decl;
        auto datos = nueva(decl, "353", 2010, "E", declarante());
        guardar(decl, datos);
        ejecutar("UPDATE DEC_353_ENTIDADES SET RDO_322 = '1200'");
        EXPECT_EQ(valor("SELECT COUNT(*) FROM DEC_353 WHERE TOTAL_ENTIDADES IS NULL OR TOTAL_ENTIDADES <> '1200'"), "1");
        const std::string bd = c.datos + "/DEDIVE09.MDB";
        const std::string antes = t::readFile(bd);
        t::writeFile(bd, t::readFile(m_trabajo));
        EXPECT_EQ(Ejecutar(c, {"KOVEL_SALIR_AL_MOSTRAR=1"}), 0);
        const std::string arrancado = t::readFile(bd);
        t::writeFile(bd, antes);
        return arrancado;
    }

    // Returns presented by a run (stamped with their destination).
    static int sellados(const Copia& c)
    {
        sqlite3* bd = nullptr;
        int n = -1;
        if (sqlite3_open_v2((c.datos + "/DEDIVE09.MDB").c_str(), &bd, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* s = nullptr;
            if (sqlite3_prepare_v2(bd, "SELECT COUNT(*) FROM DECLARACIONES WHERE DESTINO <> '-'", -1, &s, nullptr) ==
                    SQLITE_OK &&
                sqlite3_step(s) == SQLITE_ROW)
                n = sqlite3_column_int(s, 0);
            sqlite3_finalize(s);
        }
        sqlite3_close(bd);
        return n;
    }
    // Codes of the entries of the error file the print module left.
    static std::vector<std::string> codigos(const Copia& c)
    {
        std::vector<std::string> r;
        std::istringstream f(t::readFile(c.datos + "/ZEVERR.TXT"));
        std::string linea;
        while (std::getline(f, linea))
            if (linea.size() >= 40 && kovel::text::trim(linea.substr(33, 7)) != "-----") r.push_back(linea.substr(29, 3));
        return r;
    }

    void SetUp() override
    {
        fs::create_directories(m_carpeta / "tmp");
        // One clean 303 of the first quarter of 2010 with 160,00 to pay,
        // stored as its container stores it, then given to as many
        // taxpayers as the run needs.
        ASSERT_NO_FATAL_FAILURE(GuardarUn303APagar());

        m_trabajoLleno = m_carpeta / "DEDIVE09-lleno.MDB";
        fs::copy_file(m_trabajo, m_trabajoLleno);
        sqlite3* bd = nullptr;
        ASSERT_EQ(sqlite3_open(m_trabajoLleno.c_str(), &bd), SQLITE_OK);
        sql(bd, "BEGIN");
        for (const auto& [tabla, columna] : {std::pair{"PERSONAS", "NIF"}, std::pair{"DECLARACIONES", "DEC_NIF"},
                                             std::pair{"DEC_303", "DEC_NIF"}}) {
            sql(bd, std::string("CREATE TEMP TABLE uno AS SELECT * FROM ") + tabla + " WHERE " + columna + " = '" +
                        pruebas_declaraciones::kNif + "'");
            for (int i = 1; i < kDeclaraciones; ++i)
                sql(bd, std::string("UPDATE uno SET ") + columna + " = '" + nif(20000000 + i) + "'; INSERT INTO " +
                            tabla + " SELECT * FROM uno");
            sql(bd, "DROP TABLE uno");
        }
        sql(bd, "COMMIT");
        sqlite3_close(bd);
    }

    // Whatever a failed case left running goes with the test.
    void TearDown() override
    {
        for (const pid_t pid : m_iniciados)
            if (kovel::process::isRunning(pid)) {
                ::kill(pid, SIGKILL);
                kovel::process::waitFor(pid);
            }
    }

    std::string m_trabajoLleno;
    std::vector<pid_t> m_iniciados;
};

// The user's steps to the group's return: the taxpayer, his returns, the
// one there is opened.
const std::string kGrupo353 = "menu,mnuDec,1;fila,F_DECLARANTE_LISTA;pulsar,F_DECLARANTE_LISTA,cmd,3;"
                              "fila,F_DECLARACION_LISTA;pulsar,F_DECLARACION_LISTA,cmd,1;";

// Where the pictures of the test run go.
std::string carpetaFotos(const std::string& p_strOtra)
{
    const char* artefactos = std::getenv("KOVEL_TEST_ARTIFACTS");
    const std::string carpeta = artefactos && *artefactos ? artefactos : p_strOtra;
    fs::create_directories(carpeta);
    return carpeta;
}

// When the test stops the main program: at its main window, or once its
// print module has printed two returns of the run.
enum class Momento { VentanaPrincipal, Impresion };

TEST_F(Interrupcion, AStoppedMainProgramLeavesNothingOfItselfOrItsPrintModule)
{
    const struct {
        int senal;
        Momento momento;
    } casos[] = {
        {SIGTERM, Momento::VentanaPrincipal}, {SIGINT, Momento::VentanaPrincipal}, {SIGHUP, Momento::VentanaPrincipal},
        {SIGTERM, Momento::Impresion},        {SIGKILL, Momento::Impresion},
    };
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(strsignal(c.senal)) +
                     (c.momento == Momento::Impresion ? ", printing" : ", at the main window"));
        // At its main window the copy is a network installation's, whose
        // presence file only its end lets go of.
        Copia a = Preparar("a" + std::to_string(++n), c.momento == Momento::VentanaPrincipal);
        Arrancar(a, c.momento == Momento::Impresion);
        if (c.momento == Momento::VentanaPrincipal) EXPECT_EQ(ficheros(a.usuarios()), 1);
        const pid_t modulo = c.momento == Momento::Impresion ? moduloDe(a.pid) : 0;
        if (c.momento == Momento::Impresion) ASSERT_GT(modulo, 0);
        ASSERT_EQ(::kill(a.pid, c.senal), 0);
        const auto parada = Reloj::now();
        const int codigo = kovel::process::waitFor(a.pid).value_or(-1);
        if (modulo) {
            // The print module ends soon, as a cancelled run: the rest is
            // not printed and nothing can be stamped.
            EXPECT_TRUE(t::eventually([&] { return t::processEnded(modulo); }, std::chrono::seconds(20)));
            EXPECT_LT(Reloj::now() - parada, std::chrono::seconds(10));
            const int impresos = ficheros(a.pdf);
            EXPECT_LT(impresos, kDeclaraciones);
            ASSERT_FALSE(codigos(a).empty()) << t::readFile(a.traza);
            EXPECT_EQ(codigos(a).back(), "716");
            EXPECT_EQ(sellados(a), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            EXPECT_EQ(ficheros(a.pdf), impresos) << "nothing printed after its end";
        }
        if (c.senal != SIGKILL) {
            // Ended as closing the main window ends it; the code tells why.
            EXPECT_EQ(codigo, kovel::ending::exitCodeFor(c.senal)) << t::readFile(a.traza) << t::readFile(a.traza + ".err");
            EXPECT_EQ(t::folderContents(temporal()), std::vector<std::string>{});
            if (c.momento == Momento::VentanaPrincipal) EXPECT_EQ(ficheros(a.usuarios()), 0);
            continue;
        }
        EXPECT_EQ(codigo, 128 + SIGKILL);
        // The data file of the run and the print module's folder stay, the
        // print module's own working files gone with it.
        const auto restos = t::folderContents(temporal());
        EXPECT_TRUE(std::any_of(restos.begin(), restos.end(),
                                [](const std::string& f) { return f.find("/ZEVMOD-") != std::string::npos; }));

        // Another copy, in the middle of its own run when the next start
        // comes, keeps its folder and its print module's.
        Copia b = Preparar("b" + std::to_string(n));
        Arrancar(b, true);
        const std::string suya = "run-" + std::to_string(b.pid) + "-";
        EXPECT_EQ(Ejecutar(a, {"KOVEL_SALIR_AL_MOSTRAR=1"}), 0);
        const auto quedan = t::folderContents(temporal());
        ASSERT_FALSE(quedan.empty());
        for (const std::string& f : quedan) EXPECT_EQ(f.rfind(suya, 0), 0u) << f << ": not the live copy's";
        const int antes = ficheros(b.pdf);
        EXPECT_TRUE(t::eventually([&] { return ficheros(b.pdf) > antes; }, kEspera)) << "the live copy's run went on";
        ASSERT_EQ(::kill(b.pid, SIGTERM), 0);
        EXPECT_EQ(kovel::process::waitFor(b.pid).value_or(-1), kovel::ending::exitCodeFor(SIGTERM));
        EXPECT_EQ(sellados(b), 0);
        EXPECT_EQ(t::folderContents(temporal()), std::vector<std::string>{});
    }
}

// Every layout of the user's temporary folder (temp_places.h) before a
// start that reaches the main window and ends without presenting: the dead
// run's folder is gone after it, nothing of the start left either; a trap
// is left as it was and never worked in; with a trap at both places the
// program does not start and one box names both places.
TEST_F(Interrupcion, EveryStartRemovesADeadRunsFolderAndNeverWorksInATrap)
{
    Copia a = Preparar("a");
    for (const t::TempPlacesCase& c : t::everyTempPlacesCase()) {
        SCOPED_TRACE(t::describe(c));
        const t::LaidTempPlaces lugares(c, temporal(), a.datos + "/tmp");
        fs::remove(a.traza + ".err");
        const int codigo = Ejecutar(a, {"KOVEL_SALIR_AL_MOSTRAR=1"});
        const std::string cajas = t::readFile(a.traza + ".err");
        EXPECT_EQ(codigo, lugares.refused() ? 1 : 0) << cajas;
        lugares.expectAfterStart(cajas);
        if (!lugares.refused()) EXPECT_EQ(t::folderContents(lugares.workPlace()), std::vector<std::string>{});
    }
}

// A first start on an empty data folder, asked to end at its installation
// window ("Instalación en Red", its only button "Continuar") or at the
// question offering last year's data: it ends as at its main window, and
// from the request on the start takes no step and writes nothing, so the
// next start is a first start again and asks the same.
TEST_F(Interrupcion, AnEndRequestAtTheFirstStartLeavesItAFirstStart)
{
    const std::string continuar = "pulsar,F_RED,cmdContinuar,0;";
    const struct {
        const char* caso;
        std::string pasos;
        const char* abierta;
        const char* muestra;   // part of what the open window shows
        int senal;
    } casos[] = {
        {"the installation window", "", "F_RED", "abierta F_RED:", SIGTERM},
        {"the previous-year question", continuar, "caja", "ejercicio anterior", SIGINT},
    };
    const std::string fotos = carpetaFotos(m_carpeta / "fotos");
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string nombre = "primera" + std::to_string(++n);
        Copia a{m_carpeta / (nombre + "-datos"), m_carpeta / (nombre + "-pdf"), m_carpeta / (nombre + "-traza.txt")};
        fs::create_directories(a.datos);
        fs::create_directories(a.pdf);
        const std::string ini = a.datos + "/KOVEL09.INI";
        // The same start twice: the second still asks.
        for (int vez = 1; vez <= 2; ++vez) {
            SCOPED_TRACE(vez == 1 ? "first start" : "second start");
            const std::string foto = fotos + "/" + nombre + "_" + std::to_string(vez) + ".png";
            ArrancarHasta(a, c.pasos + "abierta," + c.abierta, foto);
            const std::string traza = t::readFile(a.traza);
            EXPECT_NE(traza.find(c.muestra), std::string::npos) << traza;
            const auto carpetaAntes = t::folderContents(a.datos);
            const std::string iniAntes = t::readFile(ini);
            ASSERT_EQ(::kill(a.pid, c.senal), 0);
            EXPECT_EQ(kovel::process::waitFor(a.pid).value_or(-1), kovel::ending::exitCodeFor(c.senal))
                << traza << t::readFile(a.traza + ".err");
            EXPECT_TRUE(fs::exists(foto));
            // Nothing written once the request came: still a first run, the
            // installation as chosen before it (none, or the local one).
            EXPECT_EQ(t::readFile(ini), iniAntes);
            EXPECT_NE(kovel::text::ucaseTrim(ZEG_FINI::strLeerINI(ini, "Instalacion", "PrimeraVez", "S")), "N");
            EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "Instalacion", "TipoInstalacion", "-"), n == 1 ? "-" : "LOCAL");
            if (n == 1) {
                EXPECT_EQ(t::folderContents(a.datos), carpetaAntes);
                EXPECT_FALSE(fs::exists(a.datos + "/_Usuarios"));
            }
            EXPECT_EQ(t::folderContents(temporal()), std::vector<std::string>{});
        }
    }
}

// Every question and window that leads to a change, open when the request
// comes: the program ends as it ends at its main window, the question
// answered with what changes nothing (whatever its default: "Sí" on the
// deletions, the restore, the import and export and the overwrite) and the
// window left as its cancel leaves it; the work database, the backup and
// the exchange file stay as they were to the byte, nothing is stamped and
// no internet file is left in the folder the user uploads from.
TEST_F(Interrupcion, AnEndRequestNeverConfirmsAQuestionOrAcceptsAWindow)
{
    Copia a = Preparar("preguntas");
    const std::string bd = a.datos + "/DEDIVE09.MDB";
    // The work database as a first start with it leaves it (the start
    // completes its heading tables once).
    ASSERT_EQ(Ejecutar(a, {"KOVEL_SALIR_AL_MOSTRAR=1"}), 0);
    const std::string arrancada = t::readFile(bd);
    // A backup of the work database as it stood before the returns were
    // added, and an exchange file holding one return, for the restore and
    // the import; an exchange file an export would overwrite.
    const std::string copia = a.datos + "/Copia.ZEV";
    copia_prueba::escribirCopiaDe(m_trabajo, copia);
    const std::string intercambio = a.datos + "/Intercambio.QMX";
    {
        pruebas_intercambio::ControlPrueba control;
        auto base = kovel::testing::openOrFail(m_trabajo);
        clsImpDeclaraciones exportacion;
        ASSERT_TRUE(exportacion.booCargarDatosExportacion(base, &control));
        ASSERT_TRUE(exportacion.booExportarDeclaraciones(base, intercambio, &control));
    }
    const std::string existente = a.datos + "/Existente.QMX";
    const std::string otroNif = nif(30000001);
    const std::string grupo = GrupoConTotalesAtrasados(a);

    const std::string listaDeclarantes = "menu,mnuDec,1;fila,F_DECLARANTE_LISTA;";
    const std::string recuperar = "menu,mnuRecuperarCop,0;elegir,F_ELEGIR,Archivo,Copia.ZEV;pulsar,F_ELEGIR,cmd,0;";
    const std::string importar = "menu,mnuImportar,0;pulsar,F_PROC_DEC,cmd,0;fichero," + intercambio +
                                 ";pulsar,F_PROC_DEC,cmd,1;pulsar,F_PROC_DEC,cmd,10;";
    const std::string exportar = "menu,mnuExportar,0;pulsar,F_PROC_DEC,cmd,1;pulsar,F_PROC_DEC,cmd,10;";
    const std::string seleccion = "menu,mnuInternet,0;pulsar,F_SELECCION,cmdSelAll,0;";
    const std::string internetUna = "menu,mnuInternet,0;fila,F_SELECCION;pulsar,F_SELECCION,cmd,2;pulsar,F_IMPRESORA,cmd,0;";
    const std::string hastaDescarga = "responder,Sí;esperar,F_ZEV_FTP,lblPaso,1/3;pulsar,F_ZEV_FTP,cmd,1;"
                                      "esperar,F_ZEV_FTP,lblPaso,2/3;pulsar,F_ZEV_FTP,cmd,1;";
    const struct {
        const char* caso;
        std::string pasos;
        const char* abierta;   // what is open when the request comes
        // The update descriptor the server offers, and whether the program
        // must then end within a few seconds, nothing of the installer kept.
        const char* descriptor = "ACT.IAV";
        bool pronto = false;
        int senal = SIGTERM;
        const char* dice = nullptr;   // what standard error shows of the end
        bool grupo = false;           // on the work database of the group's return
    } casos[] = {
        {"taxpayer deletion", listaDeclarantes + "pulsar,F_DECLARANTE_LISTA,cmd,2;", "caja"},
        {"return deletion",
         listaDeclarantes + "pulsar,F_DECLARANTE_LISTA,cmd,3;fila,F_DECLARACION_LISTA;pulsar,F_DECLARACION_LISTA,cmd,2;",
         "caja"},
        {"NIF change", listaDeclarantes + "pulsar,F_DECLARANTE_LISTA,cmd,5;texto,F_NIF,txt,0," + otroNif + ";",
         "F_NIF"},
        // The taxpayer window with a text typed in the box that has the
        // focus: the window goes with its focus handlers silent.
        {"taxpayer window: new, a name typed",
         "menu,mnuDec,1;pulsar,F_DECLARANTE_LISTA,cmd,0;teclear,F_DECLARANTE,txt,1,NUEVA PERSONA;", "F_DECLARANTE"},
        {.caso = "taxpayer window: new, a NIF typed",
         .pasos = "menu,mnuDec,1;pulsar,F_DECLARANTE_LISTA,cmd,0;teclear,F_DECLARANTE,txt,0," + otroNif + ";",
         .abierta = "F_DECLARANTE",
         .senal = SIGINT},
        {.caso = "taxpayer window: modified, a name typed",
         .pasos = listaDeclarantes + "pulsar,F_DECLARANTE_LISTA,cmd,1;teclear,F_DECLARANTE,txt,1,OTRO NOMBRE;",
         .abierta = "F_DECLARANTE",
         .senal = SIGHUP},
        {"restore: the file window", "menu,mnuRecuperarCop,0;", "F_ELEGIR"},
        {"restore: the report", recuperar, "F_INFORME_CS"},
        {"restore: the question", recuperar + "pulsar,F_INFORME_CS,Cmd,0;", "caja"},
        {"import: the file window", "menu,mnuImportar,0;pulsar,F_PROC_DEC,cmd,0;", "fichero"},
        {"import: the question", importar, "caja"},
        {"export: the question", exportar, "caja"},
        {"export: the file window", exportar + "responder,Sí;", "fichero"},
        {"export: the file window's own overwrite question", exportar + "responder,Sí;fichero," + existente + ";",
         "caja"},
        {"export: overwriting an exchange file", exportar + "responder,Sí;fichero," + existente + ";responder,Sí;",
         "caja"},
        {"filing: the selection", seleccion, "F_SELECCION"},
        {"filing: the options", seleccion + "pulsar,F_SELECCION,cmd,1;", "F_IMPRESORA"},
        {.caso = "filing: the paper warning",
         .pasos = seleccion + "pulsar,F_SELECCION,cmd,1;texto,F_IMPRESORA,Txt,0,GASTEIZ;texto,F_IMPRESORA,Txt,1,1;"
                              "texto,F_IMPRESORA,Txt,2,1;texto,F_IMPRESORA,Txt,3,05/03/2010;"
                              "combo,F_IMPRESORA,cboImpresoras,PDF;pulsar,F_IMPRESORA,cmd,0;",
         .abierta = "caja",
         .dice = kovel::process::kNotStartedWhileEnding},
        {"filing: the payment notice", internetUna, "F_AVISOFORMAPAGO"},
        {"filing: the internet notice",
         "menu,mnuInternet,0;fila,F_SELECCION,3;pulsar,F_SELECCION,cmd,2;pulsar,F_IMPRESORA,cmd,0;", "caja"},
        // The print module shows the sheet on a display of its own; the
        // steps after '|' are its.
        {"filing: the information sheet's preview",
         "entorno,QT_QPA_PLATFORM,vnc:size=1024x768:port=" + std::to_string(t::freeLoopbackPort()) +
             ";menu,mnuInternet,0;fila,F_SELECCION;pulsar,F_SELECCION,cmd,2;pulsar,F_IMPRESORA,ChkPreVi,0;"
             "pulsar,F_IMPRESORA,cmd,0;pulsar,F_AVISOFORMAPAGO,cmd,0;|",
         "F_PREVIEW"},
        // The group's return, whose stored totals are out of date: a click
        // on its entity list left by the request stores nothing, and saves
        // nothing either.
        {.caso = "group return: the entity screen", .pasos = kGrupo353 + "pulsar,F_DEC_353,cmd353,0;",
         .abierta = "F353_ENTIDAD", .grupo = true},
        {.caso = "group return: the import of the members' results", .pasos = kGrupo353 + "pulsar,F_DEC_353,cmd353,3;",
         .abierta = "F353_IMPORTAR", .senal = SIGHUP, .grupo = true},
        // From here on a new version is on offer at every start.
        {"update: the question at start-up", "", "caja"},
        {"update: the wizard, the new version found",
         "responder,Sí;esperar,F_ZEV_FTP,lblPaso,1/3;pulsar,F_ZEV_FTP,cmd,1;", "F_ZEV_FTP,lblPaso,2/3"},
        {"update: the installer downloaded, ready to install",
         "responder,Sí;esperar,F_ZEV_FTP,lblPaso,1/3;pulsar,F_ZEV_FTP,cmd,1;esperar,F_ZEV_FTP,lblPaso,2/3;"
         "pulsar,F_ZEV_FTP,cmd,1;responder,Aceptar;",
         "F_ZEV_FTP,lblPaso,3/3"},
        // A slow server (a long download) and one that never answers.
        {"update: the download's notice, the server slow", hastaDescarga, "caja", "ACT-LENTO.IAV", true},
        {"update: the download under way, the server slow", hastaDescarga + "responder,Aceptar;",
         "F_ZEV_FTP,lblStatus,Descargando archivo ...*", "ACT-LENTO.IAV", true},
        {"update: the start-up search, the server silent", "", "F_INICIO,lblMensaje,Buscando actualizaciones ...*",
         "MUDO/ACT.IAV", true},
    };
    // The update server, offering an installer that leaves a mark when it
    // runs.
    ServidorActualizaciones servidor(m_carpeta / "srv");
    ASSERT_TRUE(servidor.enMarcha());
    const std::string instalado = m_carpeta / "instalado";
    const std::string instalador = instaladorDePrueba(instalado, 400);
    servidor.publicar("SETUP.BIN", instalador);
    servidor.publicar("ACT.IAV", descriptorDe(99, 0, 0, servidor.url("SETUP.BIN"), 400, digestDe(instalador)));
    // One that takes a minute and a half at the slow server's pace.
    const std::size_t kLento = 1536 * 1024 + 1;
    const std::string instaladorLento = instaladorDePrueba(instalado, kLento);
    servidor.publicar("SETUP-LENTO.BIN", instaladorLento);
    servidor.publicar("ACT-LENTO.IAV", descriptorDe(99, 0, 0, servidor.url("LENTO/SETUP-LENTO.BIN"), kLento,
                                                    digestDe(instaladorLento)));
    auto ofrecerVersion = [&](const std::string& p_strDescriptor) {
        const std::string ini = a.datos + "/KOVEL09.INI";
        ZEG_FINI::booEscribirINI(a.datos + "/ZEV.INI", "ACTUALIZACIONES", "Marca", kMarcaPruebas);
        ZEG_FINI::booEscribirINI(ini, "Actualizacion", "Automatica", "S");
        ZEG_FINI::booEscribirINI(ini, "Actualizacion", "Periodo", "0");
        ZEG_FINI::booEscribirINI(ini, "Actualizacion", "CheckAuto", "S");
        ZEG_FINI::booEscribirINI(ini, "GesAct", "Archivo", servidor.url(p_strDescriptor));
    };
    const std::string fotos = carpetaFotos(m_carpeta / "fotos");
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (std::string(c.caso).rfind("update:", 0) == 0) ofrecerVersion(c.descriptor);
        const std::string& base = c.grupo ? grupo : arrancada;
        t::writeFile(bd, base);
        t::writeFile(existente, "an earlier export");
        fs::remove_all(a.pdf);
        fs::create_directories(a.pdf);
        fs::remove_all(a.datos + "/Zerbinet");
        const std::string copiaAntes = t::readFile(copia);
        const std::string foto = fotos + "/fin_pedido_" + std::to_string(++n) + ".png";
        const std::size_t errorAntes = t::readFile(a.traza + ".err").size();
        ArrancarHasta(a, c.pasos + "abierta," + c.abierta, foto);
        const std::string traza = t::readFile(a.traza);
        const std::string abierta = c.abierta;
        EXPECT_NE(traza.find("abierta " + abierta.substr(0, abierta.find(',')) + ":"), std::string::npos) << traza;
        ASSERT_EQ(::kill(a.pid, c.senal), 0);
        const auto pedido = Reloj::now();
        EXPECT_EQ(kovel::process::waitFor(a.pid).value_or(-1), kovel::ending::exitCodeFor(c.senal))
            << traza << t::readFile(a.traza + ".err");
        if (c.pronto) {
            // About a second here; the bound leaves room for a loaded
            // machine and stays far below a network time-out (30 s).
            EXPECT_LT(Reloj::now() - pedido, std::chrono::seconds(8)) << "the wait went on after the request";
            EXPECT_FALSE(fs::exists(a.datos + "/Descargas/SETUP-LENTO.BIN")) << "the installer was kept";
        }
        // What the end told (a start refused, not taken for a run); no
        // handler worked on a window that was going (a run-time error 5).
        const std::string dicho = t::readFile(a.traza + ".err").substr(errorAntes);
        if (c.dice) EXPECT_NE(dicho.find(c.dice), std::string::npos) << dicho;
        EXPECT_EQ(dicho.find("Invalid procedure call or argument"), std::string::npos) << dicho;
        EXPECT_TRUE(t::readFile(bd) == base) << "the work database changed";
        EXPECT_EQ(sellados(a), 0);
        EXPECT_TRUE(t::readFile(copia) == copiaAntes) << "the backup changed";
        EXPECT_TRUE(t::readFile(existente) == "an earlier export") << "the exchange file was overwritten";
        EXPECT_EQ(ficheros(a.pdf), 0) << "nothing printed";
        EXPECT_EQ(ficheros(a.datos + "/Zerbinet"), 0) << "an internet file in the folder the user uploads from";
        EXPECT_FALSE(fs::exists(instalado)) << "the installer ran";
        EXPECT_TRUE(fs::exists(foto));
        EXPECT_EQ(t::folderContents(temporal()), std::vector<std::string>{});
    }
}

// A mounted volume that does not answer (a FUSE daemon stopped before the
// program starts): the backup window shows it as not answering once picked,
// the restore's window tells it in its box, the import's file window opens
// beside its mount point; asked to end at each, the program ends at once.
TEST_F(Interrupcion, AnEndRequestBesideAVolumeThatDoesNotAnswerEndsTheProgram)
{
    Copia a = Preparar("sin_respuesta");
    const std::string bd = a.datos + "/DEDIVE09.MDB";
    // The work database as a start leaves it.
    ASSERT_EQ(Ejecutar(a, {"KOVEL_SALIR_AL_MOSTRAR=1"}), 0);
    const std::string casa = m_carpeta / "casa";
    kovel::testing::FuseMount montaje(casa + "/red");
    if (!montaje.usable()) GTEST_SKIP() << kovel::testing::kFuseMountSkipped;
    const std::string red = fs::canonical(montaje.folder()).string();
    montaje.stop();
    const struct {
        const char* caso;
        std::string pasos;
        const char* abierta;
        const char* dice;   // what the trace notes of it
    } casos[] = {
        {"backup: the drive picked", "menu,mnuHacerCop,0;escoger,F_GUARDAR,Unidad," + red + ";", "F_GUARDAR", ""},
        {"restore: the drive picked", "menu,mnuRecuperarCop,0;escoger,F_ELEGIR,Unidad," + red + ";", "caja",
         "(No responde)"},
        {"import: the file window", "menu,mnuImportar,0;pulsar,F_PROC_DEC,cmd,0;", "fichero", ""},
        // The mount point's name typed letter by letter into the file
        // window's name box (the window shows the folder that holds it).
        {"import: the mount's name typed in the file window",
         "menu,mnuImportar,0;pulsar,F_PROC_DEC,cmd,0;esperar,QFileDialog,fileNameLabel,*;tecla,r,e,d;", "fichero",
         "d: foco QFileDialog fileNameEdit"},
    };
    const std::string fotos = carpetaFotos(m_carpeta / "fotos");
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string antes = t::readFile(bd);
        const std::string foto = fotos + "/fin_pedido_sin_respuesta_" + std::to_string(++n) + ".png";
        // The import's file window opens in the home folder, which holds
        // the mount point.
        const auto lanzado = Reloj::now();
        ArrancarHasta(a, c.pasos + "abierta," + c.abierta, foto, {"HOME=" + casa});
        // A start and a few steps; far below the time the stopped mount is
        // left stopped for (FuseMount::stop).
        EXPECT_LT(Reloj::now() - lanzado, std::chrono::seconds(25)) << "the window waited for the volume";
        const std::string traza = t::readFile(a.traza);
        EXPECT_NE(traza.find(std::string("abierta ") + c.abierta + ":"), std::string::npos) << traza;
        EXPECT_NE(traza.find(c.dice), std::string::npos) << traza;
        ASSERT_EQ(::kill(a.pid, SIGTERM), 0);
        const auto pedido = Reloj::now();
        EXPECT_EQ(kovel::process::waitFor(a.pid).value_or(-1), kovel::ending::exitCodeFor(SIGTERM))
            << traza << t::readFile(a.traza + ".err");
        EXPECT_LT(Reloj::now() - pedido, std::chrono::seconds(8)) << "the end waited for the volume";
        EXPECT_TRUE(t::readFile(bd) == antes) << "the work database changed";
        EXPECT_TRUE(fs::exists(foto));
        EXPECT_EQ(t::folderContents(temporal()), std::vector<std::string>{});
    }
}

// An end request once the import of the members' results has stored them
// (its closing notice open): the click's closing save still runs, so the
// group return's stored total agrees with its entities.
TEST_F(Interrupcion, AnEndRequestAfterTheGroupsImportStoredItStillSavesTheReturnsTotals)
{
    Copia a = Preparar("importada");
    const std::string bd = a.datos + "/DEDIVE09.MDB";
    t::writeFile(bd, GrupoConTotalesAtrasados(a));
    const std::string foto = carpetaFotos(m_carpeta / "fotos") + "/fin_pedido_importacion_guardada.png";
    ArrancarHasta(a, kGrupo353 + "pulsar,F_DEC_353,cmd353,3;pulsar,F353_IMPORTAR,Cmd,0;abierta,caja", foto);
    ASSERT_EQ(::kill(a.pid, SIGTERM), 0);
    EXPECT_EQ(kovel::process::waitFor(a.pid).value_or(-1), kovel::ending::exitCodeFor(SIGTERM))
        << t::readFile(a.traza) << t::readFile(a.traza + ".err");
    sqlite3* base = nullptr;
    ASSERT_EQ(sqlite3_open_v2(bd.c_str(), &base, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    auto numero = [&](const char* p_strSql) {
        sqlite3_stmt* s = nullptr;
        double n = -1;
        if (sqlite3_prepare_v2(base, p_strSql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            n = sqlite3_column_double(s, 0);
        sqlite3_finalize(s);
        return n;
    };
    EXPECT_EQ(numero("SELECT COUNT(*) FROM DEC_353_ENTIDADES"), 2) << "the member imported";
    EXPECT_EQ(numero("SELECT SUM(CAST(RDO_322 AS REAL)) FROM DEC_353_ENTIDADES"), 1650);
    EXPECT_EQ(numero("SELECT CAST(TOTAL_ENTIDADES AS REAL) FROM DEC_353"), 1650) << "the return saved with its entities";
    sqlite3_close(base);
    EXPECT_EQ(t::folderContents(temporal()), std::vector<std::string>{});
}

// The program's working folder taken from it while it runs: the first place
// of the user's temporary folder unusable, so that it works in the data
// folder's, and that folder swapped for a link, once the program has
// started, by another user who can write in the data folder. The next paper
// run stops before its first file with one box naming the folder, in the
// program's language, and no other; nothing is written where the link leads
// nor in "/", nothing is printed or stamped.
TEST_F(Interrupcion, AWorkingFolderTakenWhileTheProgramRunsStopsTheNextRunWithOneBox)
{
    const std::string fotos = carpetaFotos(m_carpeta / "fotos");
    for (const std::string idioma : {"C", "E"}) {
        SCOPED_TRACE("language " + idioma);
        Copia a = Preparar("perdida-" + idioma);
        ZEG_FINI::booEscribirINI(a.datos + "/KOVEL09.INI", "Opciones", "Idioma", idioma);
        std::error_code ec;
        fs::remove_all(temporal(), ec);
        const t::LaidFolderTrap trampa(t::FolderTrap::Link, temporal());
        const std::string marca = m_carpeta / ("perdida-" + idioma + ".marca");
        const std::string foto = fotos + "/carpeta_trabajo_perdida_" + idioma + ".png";
        const std::string aceptar = idioma == "E" ? "Ados" : "Aceptar";
        // After the box, the program is watched (a step that is never
        // taken) so that any other box it shows is noted.
        Lanzar(a,
               "aguardar," + marca +
                   ";menu,mnuInternet,0;pulsar,F_SELECCION,cmdSelAll,0;pulsar,F_SELECCION,cmd,1;abierta,caja;"
                   "responder," + aceptar + ";aguardar," + marca + ".nunca",
               foto);
        // The start behind it: its working folder settled, not only made.
        ASSERT_TRUE(t::eventually([&] { return t::readFile(a.traza).find("principal") != std::string::npos; }, kEspera))
            << t::readFile(a.traza) << t::readFile(a.traza + ".err");
        std::string propia;
        ASSERT_TRUE(t::eventually(
            [&] {
                for (const std::string& f : t::folderContents(a.datos + "/tmp"))
                    if (f.rfind("run-" + std::to_string(a.pid) + "-", 0) == 0 && f.find('/') == std::string::npos)
                        propia = a.datos + "/tmp/" + f;
                return !propia.empty();
            },
            kEspera))
            << t::readFile(a.traza + ".err");
        const t::LostWorkingFolder perdida(t::LostFolder::UserFolderSwappedForLink, propia);
        t::writeFile(marca, "");
        // The paper notice first, then the box of the folder.
        ASSERT_TRUE(t::eventually(
            [&] {
                const std::string traza = t::readFile(a.traza);
                const std::size_t caja = traza.find("abierta caja: ");
                return caja != std::string::npos && traza.find("responder," + aceptar, caja) != std::string::npos;
            },
            kEspera))
            << t::readFile(a.traza) << t::readFile(a.traza + ".err");
        ComprobarCajaCarpetaPerdida(a, propia, idioma);
        EXPECT_TRUE(perdida.nothingWrittenElsewhere());
        EXPECT_TRUE(trampa.untouched());
        EXPECT_EQ(ficheros(a.pdf), 0) << "nothing printed";
        EXPECT_EQ(sellados(a), 0);
        EXPECT_TRUE(fs::exists(foto));
    }
}

// The working folder taken while the print options wait for the user, once
// the run's files were made in it (the user's folder swapped for a link to
// another user's folder that holds one of the same name): the run stops at
// the first file it writes there, with one box naming the folder in the
// program's language and no other; the return's data file is not written
// where the path now leads, nor anything else there or in "/", and nothing
// is printed or stamped.
TEST_F(Interrupcion, AWorkingFolderTakenWhileThePrintOptionsWaitStopsTheRunWithOneBox)
{
    const std::string fotos = carpetaFotos(m_carpeta / "fotos");
    for (const std::string idioma : {"C", "E"}) {
        SCOPED_TRACE("language " + idioma);
        Copia a = Preparar("opciones-" + idioma);
        ZEG_FINI::booEscribirINI(a.datos + "/KOVEL09.INI", "Opciones", "Idioma", idioma);
        std::error_code ec;
        fs::remove_all(temporal(), ec);
        const t::LaidFolderTrap trampa(t::FolderTrap::Link, temporal());
        const std::string marca = m_carpeta / ("opciones-" + idioma + ".marca");
        const std::string foto = fotos + "/carpeta_perdida_opciones_" + idioma + ".png";
        const std::string aceptar = idioma == "E" ? "Ados" : "Aceptar";
        const std::string opciones = "texto,F_IMPRESORA,Txt,0,GASTEIZ;texto,F_IMPRESORA,Txt,1,1;"
                                     "texto,F_IMPRESORA,Txt,2,1;texto,F_IMPRESORA,Txt,3,05/03/2010;"
                                     "combo,F_IMPRESORA,cboImpresoras,PDF";
        Lanzar(a,
               "menu,mnuInternet,0;fila,F_SELECCION;pulsar,F_SELECCION,cmd,1;" + opciones + ";aguardar," + marca +
                   ";pulsar,F_IMPRESORA,cmd,0;responder," + aceptar + ";abierta,caja;responder," + aceptar +
                   ";aguardar," + marca + ".nunca",
               foto);
        ASSERT_TRUE(t::eventually([&] { return t::readFile(a.traza).find("combo,F_IMPRESORA") != std::string::npos; },
                                  kEspera))
            << t::readFile(a.traza) << t::readFile(a.traza + ".err");
        std::string propia;
        for (const std::string& f : t::folderContents(a.datos + "/tmp"))
            if (f.rfind("run-" + std::to_string(a.pid) + "-", 0) == 0 && f.find('/') == std::string::npos)
                propia = a.datos + "/tmp/" + f;
        ASSERT_FALSE(propia.empty()) << t::readFile(a.traza + ".err");
        // The run's data, parameter and error files are made by now.
        int hechos = 0;
        for (const std::string& f : t::folderContents(propia))
            if (f.rfind("ZEV", 0) == 0 && f.size() > 4 && f.substr(f.size() - 4) == ".TMP") ++hechos;
        EXPECT_EQ(hechos, 3);
        const t::LostWorkingFolder perdida(t::LostFolder::UserFolderSwappedForLink, propia);
        t::writeFile(marca, "");
        ASSERT_TRUE(t::eventually([&] { return t::readFile(a.traza).find("responder," + aceptar) != std::string::npos; },
                                  kEspera))
            << t::readFile(a.traza) << t::readFile(a.traza + ".err");
        ComprobarCajaCarpetaPerdida(a, propia, idioma);
        EXPECT_TRUE(perdida.nothingWrittenElsewhere());
        // The run's files are kept beside the program at its end, taken from
        // the working folder: none is taken from where the path led.
        for (const char* guardado : {"ZEVDAT.TXT", "ZEVPAR.TXT", "ZEVERR.TXT"})
            EXPECT_EQ(t::readFile(a.datos + "/" + guardado), "") << guardado;
        EXPECT_TRUE(trampa.untouched());
        EXPECT_EQ(ficheros(a.pdf), 0) << "nothing printed";
        EXPECT_EQ(sellados(a), 0);
        EXPECT_TRUE(fs::exists(foto));
    }
}

} // namespace
