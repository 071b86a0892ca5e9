// The built main program's first start, and a paper run of its returns
// (the print module writing the PDFs), killed outright at write-like calls
// of their folders (a sample of them, by a library loaded into the
// programs), then started again for real: the next start always reaches
// its main window (the user is never locked out) and leaves no temporary
// of a copy behind, no file of the folders is cut under its own name, and
// no return is stamped without its PDF. The same runs' calls recorded and
// every state a power cut can leave rebuilt from them (data not flushed
// lost, names whose folder was not flushed lost or kept): no file is ever
// cut under its name, a database changed in place always having its whole
// journal beside it, and every PDF under its name lasts before any later
// commit of the work database (the stamp) can. A restore and an exchange
// import the same way: their success box only once the work database they
// made lasts a power cut.
#include "declaraciones_prueba.h"
#include "registro_cortes.h"

#include "build_paths.h"

#include "backup/tests/copia_prueba.h"
#include "entorno_intercambio.h"
#include "main-program/exchange/imp_declaraciones.h"
#include "main-program/taxpayers/declarante.h"
#include "platform/testing/databases.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/eventually.h"

#include "platform/process.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <csignal>
#include <sys/stat.h>
#include <thread>

namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;
using namespace registro_cortes;

// Whether the database at the path opens and is whole.
bool baseIntegra(const std::string& p_strBD)
{
    sqlite3* bd = nullptr;
    bool bien = false;
    if (sqlite3_open_v2(p_strBD.c_str(), &bd, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(bd, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            bien = std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) == "ok";
        sqlite3_finalize(s);
    }
    sqlite3_close(bd);
    return bien;
}

class CortesEscritura : public ::testing::Test {
protected:
    std::vector<std::string> Entorno(const std::string& p_strDatos, std::vector<std::string> p_colMas = {}) const
    {
        std::vector<std::string> e = {"KOVEL_DATA_DIR=" + p_strDatos, "KOVEL_WINDOWS_DIR=" + p_strDatos,
                                      "KOVEL_INSTALL_DIR=" + std::string(KOVEL_INSTALL_FOLDER),
                                      "KOVEL_PDF_DIR=" + (m_carpeta / "pdf"), "TMPDIR=" + (m_carpeta / "tmp"),
                                      "QT_QPA_PLATFORM=offscreen", "KOVEL_RESPUESTA_INSTALACION=LOCAL",
                                      "KOVEL_SALIR_AL_MOSTRAR=1"};
        for (std::string& m : p_colMas) e.push_back(std::move(m));
        return e;
    }
    // A start of the program in `p_strDatos`: its exit code.
    int Arrancar(const std::string& p_strDatos, std::vector<std::string> p_colMas = {}) const
    {
        return kovel::process::run({"sh", "-c", "exec \"$0\" 2>>\"$1\"", KOVEL_PROGRAMA, m_carpeta / "err.txt"},
                                   nullptr, Entorno(p_strDatos, std::move(p_colMas)))
            .value_or(-1);
    }
    // The same with the library recording its calls on the data folder, or
    // killing the program at the call numbered `p_lngEn`.
    int ArrancarCortando(const std::string& p_strDatos, long p_lngEn, const std::string& p_strRegistro) const
    {
        std::vector<std::string> mas = {"LD_PRELOAD=" + std::string(KOVEL_CORTE), "KOVEL_CORTE_CARPETA=" + p_strDatos,
                                        "KOVEL_CORTE_PROGRAMA=KOVEL09"};
        if (p_lngEn > 0) mas.push_back("KOVEL_CORTE_EN=" + std::to_string(p_lngEn));
        if (!p_strRegistro.empty()) mas.push_back("KOVEL_CORTE_REGISTRO=" + p_strRegistro);
        return Arrancar(p_strDatos, std::move(mas));
    }
    void SetUp() override
    {
        fs::create_directories(m_carpeta / "tmp");
        fs::create_directories(m_carpeta / "pdf");
    }

    t::ScratchFolder m_carpeta;
};

// How many kill points of a path are tried: spread evenly over its calls,
// the first and the last among them.
constexpr long kMuestras = 24;

TEST_F(CortesEscritura, AFirstStartKilledAtAnyWriteLeavesNoCutFileAndTheNextStartWorks)
{
    // The calls of a whole first start.
    const std::string datos = m_carpeta / "entera";
    fs::create_directories(datos);
    const std::string registro = m_carpeta / "entera.txt";
    ASSERT_EQ(ArrancarCortando(datos, 0, registro), 0) << t::readFile(m_carpeta / "err.txt");
    const std::vector<Llamada> llamadas = leerRegistro(registro);
    const long total = static_cast<long>(llamadas.size());
    ASSERT_GT(total, 10);
    EXPECT_TRUE(std::any_of(llamadas.begin(), llamadas.end(),
                            [](const Llamada& c) { return c.op == 'R' && c.b == "DEDIVE09.MDB"; }))
        << "the work database is made by a copy named once whole";

    // A power cut at any moment of it.
    const auto cortados = cortadosTrasApagon({}, llamadas);
    EXPECT_TRUE(cortados.empty()) << cortados.size() << " states, the first: " << cortados.front();

    // Killed at a sample of its calls, then started again.
    std::set<long> puntos;
    for (long i = 0; i < kMuestras; ++i) puntos.insert(1 + i * (total - 1) / (kMuestras - 1));
    for (const long en : puntos) {
        SCOPED_TRACE("killed at call " + std::to_string(en) + " of " + std::to_string(total) + ": " +
                     std::string(1, llamadas[static_cast<std::size_t>(en - 1)].op) + " " +
                     llamadas[static_cast<std::size_t>(en - 1)].a);
        const std::string cortada = m_carpeta / ("cortada-" + std::to_string(en));
        fs::create_directories(cortada);
        EXPECT_NE(ArrancarCortando(cortada, en, {}), 0);
        EXPECT_EQ(Arrancar(cortada), 0) << t::readFile(m_carpeta / "err.txt");
        EXPECT_TRUE(baseIntegra(cortada + "/DEDIVE09.MDB"));
        for (const auto& nombre : t::folderContents(cortada))
            EXPECT_FALSE(esTemporal(nombre) && nombre.find("-journal") == std::string::npos &&
                         nombre.find(".ldb") == std::string::npos && nombre.find(".LDB") == std::string::npos &&
                         fs::is_regular_file(cortada + "/" + nombre))
                << nombre << " left behind";
        fs::remove_all(cortada);
    }
}

constexpr int kDeclaracionesPapel = 3;

class CortesPresentacion : public pruebas_declaraciones::ConDeclaraciones {
protected:
    void SetUp() override
    {
        fs::create_directories(m_carpeta / "tmp");
        // Three clean 303 returns of three taxpayers.
        clsDeclaracion decl;
        auto datos = nueva(decl, "303", 2010, "1", declarante());
        const std::pair<const char*, const char*> campos[] = {
            {"VIA", "KALE NAGUSIA"}, {"LETRA", "3"},         {"PISO", "2"},          {"MANO", "A"},
            {"MUN_COD", "001"},      {"MUN_DES", "GASTEIZ"}, {"COD_POS", "01001"},   {"PROVINCIA", "NORVELA"},
            {"TELEFONO", "945000000"}, {"ACT_CL", "1"},      {"ACT_EPI", "68320"},   {"ACT_DES", "COMERCIO"},
            {"NOMBRE", "GARCIA LOPEZ ANA"}};
        auto& objetos = *KOVEL_MAIN::objGestorObjetos;
        auto poner = [&](const char* o, const char* p, const kovel::Value& v) {
            objetos.AsignarValor(o, p, v, datos->collection(o));
        };
        for (const auto& [p, v] : campos) poner("DECLARANTE", p, kovel::Value(v));
        ASSERT_TRUE(clsDeclarante().booMEM_BAS(datos, false, "C"));
        poner("DECLARACION", "ST_RES", kovel::Value("S"));
        poner("DECLARACION", "FEC_INI", kovel::Value("01-01-2010"));
        poner("DECLARACION", "FEC_FIN", kovel::Value("31-03-2010"));
        poner("DECLARACION", "RG_BI16", kovel::Value(pruebas_declaraciones::Importe("1000")));
        poner("DECLARACION", "RG_CT16", kovel::Value(pruebas_declaraciones::Importe("160")));
        poner("DECLARACION", "POR_NRV", kovel::Value(pruebas_declaraciones::Importe("100")));
        guardar(decl, datos);
        for (const char* tabla : {"PERSONAS", "DECLARACIONES", "DEC_303"}) {
            const std::string columna = std::string(tabla) == "PERSONAS" ? "NIF" : "DEC_NIF";
            for (int i = 1; i < kDeclaracionesPapel; ++i) {
                ejecutar("CREATE TEMP TABLE uno AS SELECT * FROM " + std::string(tabla) + " WHERE " + columna + " = '" +
                         pruebas_declaraciones::kNif + "'");
                const std::string nif = std::to_string(20000000 + i) + "TRWAGMYFPDXBNJZSQVHLCKE"[(20000000 + i) % 23];
                ejecutar("UPDATE uno SET " + columna + " = '" + nif + "'");
                ejecutar("INSERT INTO " + std::string(tabla) + " SELECT * FROM uno");
                ejecutar("DROP TABLE uno");
            }
        }
    }
    void TearDown() override
    {
        for (const pid_t pid : m_iniciados)
            if (kovel::process::isRunning(pid)) {
                ::kill(pid, SIGKILL);
                kovel::process::waitFor(pid);
            }
    }

    // A copy of the program: its data and PDF folders inside `p_strRaiz`,
    // set up by a first start and given the returns.
    std::string Preparar(const std::string& p_strRaiz)
    {
        fs::create_directories(p_strRaiz + "/datos");
        fs::create_directories(p_strRaiz + "/pdf");
        EXPECT_EQ(Ejecutar(p_strRaiz, {"KOVEL_SALIR_AL_MOSTRAR=1"}), 0);
        fs::copy_file(m_trabajo, p_strRaiz + "/datos/DEDIVE09.MDB", fs::copy_options::overwrite_existing);
        return p_strRaiz;
    }
    std::vector<std::string> Entorno(const std::string& p_strRaiz, std::vector<std::string> p_colMas) const
    {
        std::vector<std::string> e = {"KOVEL_DATA_DIR=" + p_strRaiz + "/datos", "KOVEL_WINDOWS_DIR=" + p_strRaiz + "/datos",
                                      "KOVEL_INSTALL_DIR=" + std::string(KOVEL_INSTALL_FOLDER),
                                      "KOVEL_PDF_DIR=" + p_strRaiz + "/pdf", "TMPDIR=" + (m_carpeta / "tmp"),
                                      "QT_QPA_PLATFORM=offscreen", "KOVEL_RESPUESTA_INSTALACION=LOCAL",
                                      "KOVEL_CONDUCTOR_TRAZA=" + p_strRaiz + "/traza.txt"};
        for (std::string& m : p_colMas) e.push_back(std::move(m));
        return e;
    }
    int Ejecutar(const std::string& p_strRaiz, std::vector<std::string> p_colMas) const
    {
        return kovel::process::run({"sh", "-c", "exec \"$0\" 2>>\"$1\"", KOVEL_PROGRAMA, p_strRaiz + "/err.txt"},
                                   nullptr, Entorno(p_strRaiz, std::move(p_colMas)))
            .value_or(-1);
    }
    // A paper run of every return through the program's windows, the
    // library cutting the program `p_strPrograma` at its call `p_lngEn`
    // (none with 0) and recording into `p_strRegistro` (when given); the
    // program asked to end once the run is over or cut.
    void Presentar(const std::string& p_strRaiz, const std::string& p_strPrograma, long p_lngEn,
                   const std::string& p_strRegistro)
    {
        std::vector<std::string> mas = {"LD_PRELOAD=" + std::string(KOVEL_CONDUCTOR) + ":" + std::string(KOVEL_CORTE),
                                        "KOVEL_CONDUCTOR_MODO=papel", "KOVEL_CORTE_CARPETA=" + p_strRaiz,
                                        "KOVEL_CORTE_PROGRAMA=" + p_strPrograma};
        if (p_lngEn > 0) mas.push_back("KOVEL_CORTE_EN=" + std::to_string(p_lngEn));
        if (!p_strRegistro.empty()) mas.push_back("KOVEL_CORTE_REGISTRO=" + p_strRegistro);
        const pid_t pid = kovel::process::start({"sh", "-c", "exec \"$0\" 2>>\"$1\"", KOVEL_PROGRAMA,
                                                 p_strRaiz + "/err.txt"},
                                                nullptr, Entorno(p_strRaiz, std::move(mas)))
                              .value_or(0);
        ASSERT_GT(pid, 0);
        m_iniciados.push_back(pid);
        // Over: every return stamped, or the program killed, or its print
        // module started and ended (cut) and the main program given the
        // time to stamp what it would.
        const auto vivo = [&] { return kovel::process::isRunning(pid); };
        const auto todos = [&] { return sellados(p_strRaiz) == kDeclaracionesPapel; };
        EXPECT_TRUE(t::eventually(
            [&] { return !vivo() || t::readFile(p_strRaiz + "/traza.txt").find("opciones") != std::string::npos; },
            std::chrono::seconds(60)))
            << t::readFile(p_strRaiz + "/traza.txt");
        t::eventually([&] { return !vivo() || todos() || moduloVivo(p_strRaiz); }, std::chrono::seconds(10));
        EXPECT_TRUE(t::eventually([&] { return !vivo() || todos() || !moduloVivo(p_strRaiz); }, std::chrono::seconds(60)));
        if (vivo() && !todos()) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        if (vivo()) ::kill(pid, SIGTERM);
        kovel::process::waitFor(pid);
    }
    // Whether a print module of the copy in `p_strRaiz` runs.
    static bool moduloVivo(const std::string& p_strRaiz)
    {
        const std::string marca = "KOVEL_DATA_DIR=" + p_strRaiz + "/datos";
        std::error_code ec;
        for (fs::directory_iterator it("/proc", ec), fin; !ec && it != fin; it.increment(ec)) {
            const std::string nombre = it->path().filename().string();
            if (nombre.find_first_not_of("0123456789") != std::string::npos) continue;
            std::error_code e2;
            const std::string exe = fs::read_symlink(it->path() / "exe", e2).filename().string();
            if (exe != "TORMIK09") continue;
            std::string entorno = t::readFile(it->path().string() + "/environ");
            std::replace(entorno.begin(), entorno.end(), '\0', '\n');
            if (("\n" + entorno).find("\n" + marca + "\n") != std::string::npos) return true;
        }
        return false;
    }
    // The user's steps through the program's windows (the library's
    // KOVEL_CONDUCTOR_PASOS) up to the window they leave open, the library
    // cutting as Presentar does; the program then asked to end.
    void Pasos(const std::string& p_strRaiz, const std::string& p_strPasos, const std::string& p_strPrograma,
               long p_lngEn, const std::string& p_strRegistro)
    {
        std::vector<std::string> mas = {"LD_PRELOAD=" + std::string(KOVEL_CONDUCTOR) + ":" + std::string(KOVEL_CORTE),
                                        "KOVEL_CONDUCTOR_PASOS=" + p_strPasos, "KOVEL_CORTE_CARPETA=" + p_strRaiz,
                                        "KOVEL_CORTE_PROGRAMA=" + p_strPrograma,
                                        "KOVEL_CONDUCTOR_FOTO=" + p_strRaiz + "/foto.png"};
        if (p_lngEn > 0) mas.push_back("KOVEL_CORTE_EN=" + std::to_string(p_lngEn));
        if (!p_strRegistro.empty()) mas.push_back("KOVEL_CORTE_REGISTRO=" + p_strRegistro);
        fs::remove(p_strRaiz + "/traza.txt");
        // The boxes are the program's own, none answered for it.
        std::vector<std::string> entorno = Entorno(p_strRaiz, std::move(mas));
        entorno.erase(std::remove(entorno.begin(), entorno.end(), "KOVEL_RESPUESTA_INSTALACION=LOCAL"), entorno.end());
        const pid_t pid = kovel::process::start({"sh", "-c", "exec \"$0\" 2>>\"$1\"", KOVEL_PROGRAMA,
                                                 p_strRaiz + "/err.txt"},
                                                nullptr, entorno)
                              .value_or(0);
        ASSERT_GT(pid, 0);
        m_iniciados.push_back(pid);
        EXPECT_TRUE(t::eventually(
            [&] {
                return !kovel::process::isRunning(pid) ||
                       t::readFile(p_strRaiz + "/traza.txt").find("abierta ") != std::string::npos;
            },
            std::chrono::seconds(60)));
        if (kovel::process::isRunning(pid)) ::kill(pid, SIGTERM);
        kovel::process::waitFor(pid);
    }
    static int sellados(const std::string& p_strRaiz)
    {
        sqlite3* bd = nullptr;
        int n = -1;
        if (sqlite3_open_v2((p_strRaiz + "/datos/DEDIVE09.MDB").c_str(), &bd, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK) {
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
    // The whole PDFs of the folder (each ends with its end-of-file mark);
    // a cut one under a PDF's name fails the test.
    static int pdfsEnteros(const std::string& p_strRaiz)
    {
        int n = 0;
        for (const std::string& nombre : t::folderContents(p_strRaiz + "/pdf")) {
            if (nombre.size() < 4 || nombre.compare(nombre.size() - 4, 4, ".pdf") != 0) continue;
            const std::string pdf = t::readFile(p_strRaiz + "/pdf/" + nombre);
            const bool entero = pdf.rfind("%PDF", 0) == 0 && pdf.find("%%EOF", pdf.size() > 64 ? pdf.size() - 64 : 0) !=
                                                                 std::string::npos;
            EXPECT_TRUE(entero) << nombre << ": " << pdf.size() << " bytes under a PDF's name";
            n += entero ? 1 : 0;
        }
        return n;
    }

    std::vector<pid_t> m_iniciados;
};

TEST_F(CortesPresentacion, APaperRunCutAtAnyWriteLeavesWholePdfsAndNoStampWithoutItsPdf)
{
    // The calls of a whole run, the print module's counted.
    const std::string entera = Preparar(m_carpeta / "entera");
    const std::map<std::string, std::string> iniciales = nombresIniciales(entera);
    const std::string registro = m_carpeta / "entera.txt";
    Presentar(entera, "TORMIK09", 0, registro);
    ASSERT_EQ(sellados(entera), kDeclaracionesPapel) << t::readFile(entera + "/traza.txt") << t::readFile(entera + "/err.txt");
    EXPECT_EQ(pdfsEnteros(entera), kDeclaracionesPapel);
    const std::vector<Llamada> llamadas = leerRegistro(registro);
    ASSERT_GT(llamadas.size(), 10u);

    // A power cut at any moment of it.
    const auto cortados = cortadosTrasApagon(iniciales, llamadas);
    EXPECT_TRUE(cortados.empty()) << cortados.size() << " states, the first: " << cortados.front();
    const auto sinFirmar = salidasSinFirmar(iniciales, llamadas, [](const std::string& n) {
        return n.size() > 4 && n.compare(n.size() - 4, 4, ".pdf") == 0;
    });
    EXPECT_TRUE(sinFirmar.empty()) << sinFirmar.size() << " cases, the first: " << sinFirmar.front();

    // Cut at a sample of the print module's calls and of the main
    // program's, then started again.
    const struct {
        const char* programa;
        int muestras;
    } casos[] = {{"TORMIK09", 5}, {"KOVEL09", 3}};
    int n = 0;
    for (const auto& c : casos) {
        const long suyas = std::count_if(llamadas.begin(), llamadas.end(),
                                         [&](const Llamada& l) { return l.programa == c.programa; });
        ASSERT_GT(suyas, c.muestras) << c.programa;
        for (int i = 1; i <= c.muestras; ++i) {
            const long en = i * suyas / (c.muestras + 1);
            SCOPED_TRACE(std::string(c.programa) + " killed at its call " + std::to_string(en));
            const std::string raiz = Preparar(m_carpeta / ("cortada-" + std::to_string(++n)));
            Presentar(raiz, c.programa, en, {});
            EXPECT_EQ(Ejecutar(raiz, {"KOVEL_SALIR_AL_MOSTRAR=1"}), 0) << t::readFile(raiz + "/err.txt");
            EXPECT_LE(sellados(raiz), pdfsEnteros(raiz)) << "a return stamped without its PDF";
            fs::remove_all(raiz);
        }
    }
}

// A restore and an exchange import through the program's windows, their
// writes recorded: the box that tells the user it is done comes only once a
// power cut from then on leaves the work database as the operation made
// it, and no state a cut leaves before has a file cut under its name; the
// operation killed at a sample of its writes, the next start reaches the
// main window with a whole work database.
TEST_F(CortesPresentacion, ARestoreAndAnImportTellTheirSuccessOnlyOnceItIsOnTheDisk)
{
    const std::string recuperar = "menu,mnuRecuperarCop,0;elegir,F_ELEGIR,Archivo,Copia.ZEV;pulsar,F_ELEGIR,cmd,0;"
                                  "pulsar,F_INFORME_CS,Cmd,0;responder,Sí;abierta,caja";
    const std::string importar = "menu,mnuImportar,0;pulsar,F_PROC_DEC,cmd,0;fichero,@/datos/Intercambio.QMX"
                                 ";pulsar,F_PROC_DEC,cmd,1;pulsar,F_PROC_DEC,cmd,10;responder,Sí;abierta,caja";
    const struct {
        const char* caso;
        std::string pasos;
        bool conDeclaraciones;   // the work database holds the returns before
        const char* dice;        // the success box's text begins so
    } casos[] = {
        {"restore", recuperar, true, "La copia de seguridad se ha recuperado correctamente"},
        {"import", importar, false, "Las declaraciones se han importado correctamente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto preparar = [&](const std::string& p_strRaiz) {
            fs::create_directories(p_strRaiz + "/datos");
            fs::create_directories(p_strRaiz + "/pdf");
            EXPECT_EQ(Ejecutar(p_strRaiz, {"KOVEL_SALIR_AL_MOSTRAR=1"}), 0);
            copia_prueba::escribirCopiaDe(m_trabajo, p_strRaiz + "/datos/Copia.ZEV");
            {
                pruebas_intercambio::ControlPrueba control;
                auto base = t::openOrFail(m_trabajo);
                clsImpDeclaraciones exportacion;
                EXPECT_TRUE(exportacion.booCargarDatosExportacion(base, &control));
                EXPECT_TRUE(exportacion.booExportarDeclaraciones(base, p_strRaiz + "/datos/Intercambio.QMX", &control));
            }
            if (c.conDeclaraciones) {
                fs::copy_file(m_trabajo, p_strRaiz + "/datos/DEDIVE09.MDB", fs::copy_options::overwrite_existing);
                t::run(*t::openOrFail(p_strRaiz + "/datos/DEDIVE09.MDB"),
                       "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('30000001W', 'DESPUES DE LA COPIA')");
            }
        };
        const auto pasos = [&](const std::string& p_strRaiz) {
            std::string r = c.pasos;
            const std::size_t arroba = r.find('@');
            if (arroba != std::string::npos) r.replace(arroba, 1, p_strRaiz);
            return r;
        };
        const std::string raiz = m_carpeta / (std::string(c.caso) + "-entera");
        preparar(raiz);
        const auto iniciales = nombresIniciales(raiz);
        const std::string registro = m_carpeta / (std::string(c.caso) + ".txt");
        Pasos(raiz, pasos(raiz), "KOVEL09", 0, registro);
        const std::string traza = t::readFile(raiz + "/traza.txt");
        std::istringstream lineas(traza);
        std::string linea;
        std::size_t numero = 0, caja = std::string::npos;
        for (std::size_t i = 0; std::getline(lineas, linea); ++i)
            if (linea.rfind("abierta caja: ", 0) == 0) {
                caja = i;
                EXPECT_NE(linea.find(c.dice), std::string::npos) << linea;
            }
        ASSERT_NE(caja, std::string::npos) << traza << t::readFile(raiz + "/err.txt");
        const auto llamadas = leerRegistro(registro);
        numero = llamadaDeLinea(llamadas, "traza.txt", caja);
        ASSERT_GT(numero, 0u);
        EXPECT_EQ(sinFirmarTras(iniciales, llamadas, numero, "datos/DEDIVE09.MDB"), std::vector<std::string>{})
            << "when the success box showed";
        const auto cortados = cortadosTrasApagon(iniciales, llamadas);
        EXPECT_TRUE(cortados.empty()) << cortados.size() << " states, the first: " << cortados.front();

        // Killed at a sample of its calls after the start.
        const long suyas = static_cast<long>(numero);
        for (int i = 1; i <= 3; ++i) {
            const long en = suyas / 2 + i * (suyas / 2) / 4;
            SCOPED_TRACE("killed at call " + std::to_string(en) + " of " + std::to_string(suyas));
            const std::string cortada = m_carpeta / (std::string(c.caso) + "-" + std::to_string(i));
            preparar(cortada);
            Pasos(cortada, pasos(cortada), "KOVEL09", en, {});
            EXPECT_EQ(Ejecutar(cortada, {"KOVEL_SALIR_AL_MOSTRAR=1"}), 0) << t::readFile(cortada + "/err.txt");
            EXPECT_TRUE(baseIntegra(cortada + "/datos/DEDIVE09.MDB"));
            fs::remove_all(cortada);
        }
    }
}

} // namespace
