// The built main program's first start, its upgrade of a work database of
// an earlier design, its first start that copies last year's data, and a
// paper run of its returns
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
// made lasts a power cut; a backup: its success box only once the backup
// lasts, never cut under its name; a return saved in its window the same
// way: its window shows again only once the save lasts a power cut.
#include "declaraciones_prueba.h"
#include "un_303_a_pagar.h"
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
#include <iostream>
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
        // A variable given again takes the place of its default.
        for (std::string& m : p_colMas) {
            const std::string nombre = m.substr(0, m.find('=') + 1);
            e.erase(std::remove_if(e.begin(), e.end(), [&](const std::string& v) { return v.rfind(nombre, 0) == 0; }),
                    e.end());
            e.push_back(std::move(m));
        }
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
    int ArrancarCortando(const std::string& p_strDatos, long p_lngEn, const std::string& p_strRegistro,
                         std::vector<std::string> p_colMas = {}) const
    {
        std::vector<std::string> mas = {"LD_PRELOAD=" + std::string(KOVEL_CORTE), "KOVEL_CORTE_CARPETA=" + p_strDatos,
                                        "KOVEL_CORTE_PROGRAMA=KOVEL09"};
        for (std::string& m : p_colMas) mas.push_back(std::move(m));
        if (p_lngEn > 0) mas.push_back("KOVEL_CORTE_EN=" + std::to_string(p_lngEn));
        if (!p_strRegistro.empty()) mas.push_back("KOVEL_CORTE_REGISTRO=" + p_strRegistro);
        return Arrancar(p_strDatos, std::move(mas));
    }
    // The same killed at the kill point, which the library checks is the
    // call it stops at: false, with the test failed saying how, when the
    // start's calls are not the recorded ones (what it did then is no
    // evidence of anything).
    bool ArrancarCortadoEn(const std::string& p_strDatos, const PuntoCorte& p_Punto,
                           std::vector<std::string> p_colMas = {}) const
    {
        const std::string informe = m_carpeta / "corte-informe.txt";
        std::vector<std::string> mas = entornoCorte(p_Punto, informe);
        for (std::string& m : p_colMas) mas.push_back(std::move(m));
        const int salida = ArrancarCortando(p_strDatos, 0, {}, std::move(mas));
        const std::string cambio = cambioDeLlamadas(p_Punto, informe);
        if (!cambio.empty()) {
            ADD_FAILURE() << cambio;
            return false;
        }
        EXPECT_NE(salida, 0) << "not killed at " << p_Punto.texto();
        return true;
    }
    void SetUp() override
    {
        fs::create_directories(m_carpeta / "tmp");
        fs::create_directories(m_carpeta / "pdf");
    }

    t::ScratchFolder m_carpeta;
};

// The flushes a start needs at most. The first: the record of the
// installed folder (2), the work and network databases' copies (one each
// and their folder once), three settings writes (2 each: the
// installation, the backup tool's entries together, the first run done)
// and two commits of the work database (5 each; the shipped tables are
// copied into it in one). The next, on that fresh
// work database, writes nothing that must last.
constexpr long kFlushesPrimerArranque = 21;
constexpr long kFlushesSiguienteArranque = 10;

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
        if (!ArrancarCortadoEn(cortada, puntoCorte(llamadas, en))) continue;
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

// The flushes (file data and folders) a recorded run of the program made.
long flushesDe(const std::vector<Llamada>& p_colLlamadas, const std::string& p_strPrograma)
{
    return std::count_if(p_colLlamadas.begin(), p_colLlamadas.end(), [&](const Llamada& l) {
        return l.programa == p_strPrograma && (l.op == 'S' || l.op == 'D');
    });
}

// A run's flushes held to their limit, and shown in the test's output, as
// the figures they are.
void topeFlushes(const std::string& p_strQue, long p_lngFlushes, long p_lngTope, const std::string& p_strLista)
{
    std::cout << "flushes, " << p_strQue << ": " << p_lngFlushes << " (at most " << p_lngTope << ")" << std::endl;
    EXPECT_LE(p_lngFlushes, p_lngTope) << p_strQue << ":\n" << p_strLista;
}

// The flushes of a recorded run, one a line, for a failure's message.
std::string listaFlushes(const std::vector<Llamada>& p_colLlamadas)
{
    std::string r;
    for (const Llamada& l : p_colLlamadas)
        if (l.op == 'S' || l.op == 'D') r += l.programa + " " + l.op + " " + l.a + "\n";
    return r;
}

// What lasting costs a start: the first one (the work database copied, the
// settings written, the installation recorded) and the next one on the
// fresh work database, every flush of the test's folders counted.
TEST_F(CortesEscritura, AFirstStartAndTheNextFlushNoMoreThanTheyNeed)
{
    const std::string datos = m_carpeta / "datos";
    fs::create_directories(datos);
    const std::vector<std::string> estado = {"XDG_STATE_HOME=" + (m_carpeta / "estado"),
                                             "KOVEL_CORTE_CARPETA=" + m_carpeta.path()};
    const struct {
        const char* cual;
        long tope;
    } casos[] = {{"first start", kFlushesPrimerArranque}, {"next start", kFlushesSiguienteArranque}};
    int n = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cual);
        const std::string registro = m_carpeta / ("arranque-" + std::to_string(++n) + ".txt");
        ASSERT_EQ(ArrancarCortando(datos, 0, registro, estado), 0) << t::readFile(m_carpeta / "err.txt");
        const auto llamadas = leerRegistro(registro);
        topeFlushes(std::string("KOVEL09, ") + c.cual, flushesDe(llamadas, "KOVEL09"), c.tope, listaFlushes(llamadas));
    }
}

// A start's entry in this machine's record of its runs, its calls recorded
// with the data folder's: once the entry is written, its text is flushed
// and so is the runs folder that holds its name, each once, before the
// start goes on past its registration (its first call on another file); a
// power cut at any call from then until the run removes the entry at its
// end leaves the entry under its name with its text. Without the folder's
// flush a cut could lose the entry, and the next start would take its own
// presence file for another workstation's.
TEST_F(CortesEscritura, AStartsRunEntryLastsAPowerCutBeforeTheStartGoesOn)
{
    const std::string datos = m_carpeta / "datos";
    fs::create_directories(datos);
    const auto iniciales = nombresIniciales(m_carpeta.path());
    const std::string registro = m_carpeta / "entrada.txt";
    ASSERT_EQ(ArrancarCortando(datos, 0, registro,
                               {"XDG_STATE_HOME=" + (m_carpeta / "estado"), "KOVEL_RUNS_DIR=" + (m_carpeta / "runs"),
                                "KOVEL_CORTE_CARPETA=" + m_carpeta.path()}),
              0)
        << t::readFile(m_carpeta / "err.txt");
    const std::vector<Llamada> llamadas = leerRegistro(registro);
    std::string todas;
    for (const Llamada& l : llamadas) todas += l.programa + " " + l.op + " " + l.a + " " + l.b + "\n";
    // The registration's own calls: the runs folder's and its files', the
    // presence files' folder's.
    const auto deRegistro = [](const Llamada& l) {
        return l.a == "runs" || l.a.rfind("runs/", 0) == 0 || carpetaDe(l.a) == "datos/_Usuarios";
    };
    const auto hecha = std::find_if(llamadas.begin(), llamadas.end(),
                                    [](const Llamada& l) { return l.op == 'C' && l.a.rfind("runs/", 0) == 0; });
    ASSERT_NE(hecha, llamadas.end()) << "no entry made in the runs folder:\n" << todas;
    const std::string entrada = hecha->a, nodo = hecha->nodo;
    const auto escrita =
        std::find_if(hecha, llamadas.end(), [&](const Llamada& l) { return l.op == 'W' && l.nodo == nodo; });
    ASSERT_NE(escrita, llamadas.end()) << entrada << " never written:\n" << todas;
    const auto sigue = std::find_if(escrita, llamadas.end(), [&](const Llamada& l) { return !deRegistro(l); });
    ASSERT_NE(sigue, llamadas.end()) << "the start does nothing after its registration:\n" << todas;
    EXPECT_EQ(std::count_if(llamadas.begin(), llamadas.end(),
                            [&](const Llamada& l) { return l.op == 'S' && l.nodo == nodo; }),
              1)
        << "the entry's text flushed once:\n" << todas;
    EXPECT_EQ(std::count_if(llamadas.begin(), llamadas.end(), [](const Llamada& l) { return l.op == 'D' && l.a == "runs"; }),
              1)
        << "the runs folder flushed once:\n" << todas;

    // A power cut before the start's next call, or at any call after it
    // until the run's end removes the entry.
    const auto quitada =
        std::find_if(sigue, llamadas.end(), [&](const Llamada& l) { return l.op == 'U' && l.nodo == nodo; });
    const std::size_t desde = static_cast<std::size_t>(sigue - llamadas.begin());
    const std::size_t hasta = static_cast<std::size_t>(quitada - llamadas.begin());
    std::vector<std::string> perdida;
    for (std::size_t k = desde; k <= hasta && k <= llamadas.size(); ++k)
        for (const std::string& falta : sinFirmarTras(iniciales, llamadas, k, entrada))
            perdida.push_back(falta + ", after call " + std::to_string(k));
    EXPECT_TRUE(perdida.empty()) << perdida.size() << " states lose " << entrada << ", the first: " << perdida.front()
                                 << "\n(the start goes on at call " << desde + 1 << ": " << sigue->op << " " << sigue->a
                                 << ")\n"
                                 << todas;
}

// A first start of a network installation killed before and after each
// rename that names the program's INI file: the file holds the
// installation's kind and its folder together or neither of them, and the
// next start reaches the main window on the shared folder.
TEST_F(CortesEscritura, ANetworkFirstStartKilledAtEachIniWriteKeepsTheKindAndTheFolderTogether)
{
    const std::string red = m_carpeta / "red";
    const std::string respuesta = "KOVEL_RESPUESTA_INSTALACION=RED:" + red;
    const std::string datos = m_carpeta / "entera";
    fs::create_directories(datos);
    const std::string registro = m_carpeta / "entera.txt";
    ASSERT_EQ(ArrancarCortando(datos, 0, registro, {respuesta}), 0) << t::readFile(m_carpeta / "err.txt");
    const std::vector<Llamada> llamadas = leerRegistro(registro);
    std::set<long> puntos;
    for (std::size_t i = 0; i < llamadas.size(); ++i)
        if (llamadas[i].op == 'R' && llamadas[i].b == "KOVEL09.INI") {
            puntos.insert(static_cast<long>(i) + 1);
            if (i + 1 < llamadas.size()) puntos.insert(static_cast<long>(i) + 2);
        }
    ASSERT_FALSE(puntos.empty());
    // Every INI line's key and value (the file is Windows-1252, the folder
    // plain ASCII here).
    const auto valores = [](const std::string& ini) {
        std::map<std::string, std::string> v;
        std::istringstream f(t::readFile(ini));
        for (std::string l; std::getline(f, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            const auto igual = l.find('=');
            if (igual != std::string::npos) v[l.substr(0, igual)] = l.substr(igual + 1);
        }
        return v;
    };
    int conAmbas = 0, sinNinguna = 0;
    for (const long en : puntos) {
        const PuntoCorte punto = puntoCorte(llamadas, en);
        SCOPED_TRACE("killed at call " + std::to_string(en) + " of " + std::to_string(llamadas.size()) + ": " +
                     punto.texto());
        fs::remove_all(red);
        const std::string cortada = m_carpeta / ("cortada-" + std::to_string(en));
        fs::create_directories(cortada);
        if (!ArrancarCortadoEn(cortada, punto, {respuesta})) continue;
        const auto v = valores(cortada + "/KOVEL09.INI");
        if (v.count("TipoInstalacion") == 0) {
            EXPECT_EQ(v.count("CarpetaRed"), 0u);
            ++sinNinguna;
        } else {
            EXPECT_EQ(v.at("TipoInstalacion"), "RED");
            ASSERT_EQ(v.count("CarpetaRed"), 1u) << "the kind kept without its folder";
            EXPECT_EQ(v.at("CarpetaRed"), red);
            ++conAmbas;
        }
        EXPECT_EQ(Arrancar(cortada, {respuesta}), 0) << t::readFile(m_carpeta / "err.txt");
        EXPECT_EQ(valores(cortada + "/KOVEL09.INI")["CarpetaRed"], red);
        fs::remove_all(cortada);
    }
    // Both states were met: before the installation's write and after it.
    EXPECT_GT(sinNinguna, 0);
    EXPECT_GT(conAmbas, 0);
}

// A killed start checks the call it stops at against the recorded one: a
// start whose calls differ (here told another call, and a point past its
// last call) is told as such, with what it met, never taken for the kill.
TEST_F(CortesEscritura, AKilledStartWhoseCallsChangedSaysWhatItMet)
{
    const std::string datos = m_carpeta / "entera";
    fs::create_directories(datos);
    const std::string registro = m_carpeta / "entera.txt";
    ASSERT_EQ(ArrancarCortando(datos, 0, registro), 0) << t::readFile(m_carpeta / "err.txt");
    const std::vector<Llamada> llamadas = leerRegistro(registro);
    const auto ini = std::find_if(llamadas.begin(), llamadas.end(),
                                  [](const Llamada& c) { return c.op == 'R' && c.b == "KOVEL09.INI"; });
    ASSERT_NE(ini, llamadas.end());
    const long en = static_cast<long>(ini - llamadas.begin()) + 1;
    const PuntoCorte cierto = puntoCorte(llamadas, en);
    EXPECT_EQ(cierto.texto(), "R KOVEL09.INI");
    PuntoCorte otro = cierto;
    otro.nombre = "DEDIVE09.ldb";
    PuntoCorte otraVez = cierto;
    ++otraVez.vez;
    PuntoCorte pasado = cierto;
    pasado.en = static_cast<long>(llamadas.size()) + 1;
    const std::string informe = m_carpeta / "informe.txt";
    const std::string n = std::to_string(en);
    const struct {
        const char* caso;
        PuntoCorte punto;
        std::string dicho;   // empty: killed where it was told
    } casos[] = {
        {"the recorded call", cierto, ""},
        {"another name", otro,
         "the start's calls changed: expected R DEDIVE09.ldb (time " + std::to_string(otro.vez) + ", call " + n +
             "), met R KOVEL09.INI"},
        {"another time of the pair", otraVez,
         "the start's calls changed: expected R KOVEL09.INI (time " + std::to_string(otraVez.vez) + ", call " + n +
             "), met R KOVEL09.INI for time " + std::to_string(cierto.vez)},
        {"past its last call", pasado,
         "the start's calls changed: expected R KOVEL09.INI (time " + std::to_string(cierto.vez) + ", call " +
             std::to_string(pasado.en) + "), ended after " + std::to_string(llamadas.size()) + " calls"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string cortada = m_carpeta / "cortada";
        fs::remove_all(cortada);
        fs::create_directories(cortada);
        const int salida = ArrancarCortando(cortada, 0, {}, entornoCorte(c.punto, informe));
        EXPECT_EQ(cambioDeLlamadas(c.punto, informe), c.dicho);
        if (c.punto.en <= static_cast<long>(llamadas.size())) EXPECT_NE(salida, 0) << "not killed";
    }
}

// One value the database at the path gives, "?" when it cannot be read.
std::string consulta(const std::string& p_strBD, const std::string& p_strSql)
{
    sqlite3* bd = nullptr;
    std::string r = "?";
    if (sqlite3_open_v2(p_strBD.c_str(), &bd, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(bd, p_strSql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW) {
            const unsigned char* v = sqlite3_column_text(s, 0);
            r = v ? reinterpret_cast<const char*>(v) : "";
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(bd);
    return r;
}

// The first design's tables and version laid over a database of the
// current design (the rows of the others kept).
constexpr const char* kDisenoUno = "DROP TABLE CAMBIO_VERSION; DROP TABLE DEC_353_ENTIDADES; DROP TABLE PRORRATA;"
                                   "DROP TABLE T_IMPORTACION; UPDATE T_VERSION SET NUMERO = 1;";

// A start that upgrades a work database of the first design, as the
// installation check does it (the installation ships the current design)
// and as the version rules do it (an installation that ships the first
// design beside the current one in its versions folder), and the first
// start that copies last year's taxpayers and returns: each recorded, then
// killed at a sample of its calls and started again for real. The next
// start reaches the main window and the work database is whole, of the
// current design, with every row once; a power cut at any moment leaves no
// file cut under its name, and the work database of an upgrade is always
// there (the old one or the upgraded one).
TEST_F(CortesEscritura, AnUpgradeAndALastYearsImportKilledAtAnyWriteLeaveAWholeDatabaseAndTheNextStartWorks)
{
    const std::string anterior = m_carpeta / "anterior";
    fs::create_directories(anterior);
    fs::copy_file(t::builtDatabase("DEDIVE09VB.MDB"), anterior + "/KOVELW08.MDB");
    t::run(*t::openOrFail(anterior + "/KOVELW08.MDB"),
           "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'Ana Núñez'), ('22222222J', 'Bea');"
           "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES "
           "('11111111H', '303', '2009', '4T', 1), ('22222222J', '303', '2009', '1T', 1);"
           "INSERT INTO DEC_303 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES "
           "('11111111H', '303', '2009', '4T', 1), ('22222222J', '303', '2009', '1T', 1);");
    // The installation of the first design: the built one's files, its
    // empty database of the first design.
    const std::string antigua = m_carpeta / "instalacion-antigua";
    fs::create_directories(antigua);
    for (const auto& e : fs::directory_iterator(KOVEL_INSTALL_FOLDER)) {
        const std::string nombre = e.path().filename().string();
        if (nombre.find(".ldb") == std::string::npos && nombre != "DEDIVE09VB.MDB")
            fs::create_symlink(e.path(), antigua + "/" + nombre);
    }
    fs::copy_file(t::builtDatabase("DEDIVE09VB.MDB"), antigua + "/DEDIVE09VB.MDB");
    t::runWithoutForeignKeys(antigua + "/DEDIVE09VB.MDB", kDisenoUno);

    enum Camino { Instalacion, Version, Importacion };
    const struct Caso {
        const char* nombre;
        const char* prefijo;
        Camino camino;
    } casos[] = {{"the upgrade by the installation check", "ins", Instalacion},
                 {"the upgrade by the version rules", "ver", Version},
                 {"last year's import", "imp", Importacion}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<std::string> mas;
        if (c.camino == Version) mas.push_back("KOVEL_INSTALL_DIR=" + antigua);
        if (c.camino == Importacion) mas.push_back("KOVEL_RESPUESTA_IMPORTAR=0");
        const bool actualizacion = c.camino != Importacion;
        const auto preparar = [&](const std::string& p_strDatos) {
            fs::create_directories(p_strDatos);
            if (actualizacion) {
                ASSERT_EQ(Arrancar(p_strDatos), 0) << t::readFile(m_carpeta / "err.txt");
                t::runWithoutForeignKeys(p_strDatos + "/DEDIVE09.MDB",
                                         std::string(kDisenoUno) + "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES "
                                                                   "('11111111H', 'Ana Núñez'), ('22222222J', 'Bea');");
            } else {
                t::writeFile(p_strDatos + "/ZEV.INI",
                             "[PROGRAMAS DE AYUDA]\r\nQELDA08=" + anterior + "/KOVEL08.EXE\r\n");
            }
        };
        // What every start after a cut must end with.
        const auto comprobarFinal = [&](const std::string& p_strDatos) {
            const std::string bd = p_strDatos + "/DEDIVE09.MDB";
            EXPECT_TRUE(baseIntegra(bd));
            EXPECT_EQ(consulta(bd, "SELECT MAX(NUMERO) FROM T_VERSION"), "4");
            EXPECT_EQ(consulta(bd, "SELECT COUNT(*) || ' ' || COUNT(DISTINCT NIF) || ' ' || GROUP_CONCAT(NOMBRE) "
                                   "FROM (SELECT * FROM PERSONAS ORDER BY NIF)"),
                      "2 2 Ana Núñez,Bea");
            if (!actualizacion)
                EXPECT_EQ(consulta(bd, "SELECT COUNT(*) FROM DECLARACIONES WHERE EJERCICIO = '2009'"), "2");
        };
        const std::string datos = m_carpeta / (std::string(c.prefijo) + "-entera");
        preparar(datos);
        const auto iniciales = nombresIniciales(datos);
        const std::string registro = m_carpeta / (std::string(c.prefijo) + ".txt");
        ASSERT_EQ(ArrancarCortando(datos, 0, registro, mas), 0) << t::readFile(m_carpeta / "err.txt");
        comprobarFinal(datos);
        const std::vector<Llamada> llamadas = leerRegistro(registro);
        const long total = static_cast<long>(llamadas.size());
        ASSERT_GT(total, 10);
        EXPECT_TRUE(c.camino != Version || std::any_of(llamadas.begin(), llamadas.end(), [](const Llamada& l) {
                        // The copy, or the marked temporary it is written through.
                        return l.op == 'C' && (l.a.rfind("DEDIVE09_", 0) == 0 || l.a.rfind(".DEDIVE09_", 0) == 0);
                    })) << "the version rules' upgrade makes its backup copy";

        // A power cut at any moment of it.
        const auto cortados = cortadosTrasApagon(iniciales, llamadas);
        EXPECT_TRUE(cortados.empty()) << cortados.size() << " states, the first: " << cortados.front();
        if (actualizacion) {
            const auto sin = ausenteTrasApagon(iniciales, llamadas, "DEDIVE09.MDB");
            EXPECT_TRUE(sin.empty()) << sin.size() << " states without the work database, the first: " << sin.front();
        }

        // Killed at a sample of its calls, then started again.
        constexpr long kPuntos = 5;
        for (long i = 1; i <= kPuntos; ++i) {
            const long en = i * total / (kPuntos + 1);
            SCOPED_TRACE("killed at call " + std::to_string(en) + " of " + std::to_string(total) + ": " +
                         std::string(1, llamadas[static_cast<std::size_t>(en - 1)].op) + " " +
                         llamadas[static_cast<std::size_t>(en - 1)].a);
            const std::string cortada = m_carpeta / (std::string(c.prefijo) + "-cortada-" + std::to_string(en));
            preparar(cortada);
            if (!ArrancarCortadoEn(cortada, puntoCorte(llamadas, en), mas)) continue;
            // The old database or the upgraded one stays under its name.
            if (actualizacion) EXPECT_TRUE(fs::exists(cortada + "/DEDIVE09.MDB"));
            // Started again by the current installation: the one of the
            // first design refuses any database of the current design,
            // upgraded or not, by its own check (cut or not).
            EXPECT_EQ(Arrancar(cortada, c.camino == Version ? std::vector<std::string>{} : mas), 0)
                << t::readFile(m_carpeta / "err.txt");
            comprobarFinal(cortada);
            for (const auto& nombre : t::folderContents(cortada))
                EXPECT_FALSE(esTemporal(nombre) && nombre.find("-journal") == std::string::npos &&
                             nombre.find(".ldb") == std::string::npos && nombre.find(".LDB") == std::string::npos &&
                             fs::is_regular_file(cortada + "/" + nombre))
                    << nombre << " left behind";
            fs::remove_all(cortada);
        }
    }
}

constexpr int kDeclaracionesPapel = 3;

class CortesPresentacion : public pruebas_declaraciones::ConUn303APagar {
protected:
    void SetUp() override
    {
        fs::create_directories(m_carpeta / "tmp");
        // Three clean 303 returns of three taxpayers.
        ASSERT_NO_FATAL_FAILURE(GuardarUn303APagar());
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
        // A variable given again takes the place of its default.
        for (std::string& m : p_colMas) {
            const std::string nombre = m.substr(0, m.find('=') + 1);
            e.erase(std::remove_if(e.begin(), e.end(), [&](const std::string& v) { return v.rfind(nombre, 0) == 0; }),
                    e.end());
            e.push_back(std::move(m));
        }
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
    // cutting as Presentar does; the program then asked to end. With
    // `p_booTemporalesDentro` the program's temporary folder lies in
    // `p_strRaiz` ("tmp"), its flushes recorded too.
    void Pasos(const std::string& p_strRaiz, const std::string& p_strPasos, const std::string& p_strPrograma,
               long p_lngEn, const std::string& p_strRegistro, bool p_booTemporalesDentro = false)
    {
        std::vector<std::string> mas = {"LD_PRELOAD=" + std::string(KOVEL_CONDUCTOR) + ":" + std::string(KOVEL_CORTE),
                                        "KOVEL_CONDUCTOR_PASOS=" + p_strPasos, "KOVEL_CORTE_CARPETA=" + p_strRaiz,
                                        "KOVEL_CORTE_PROGRAMA=" + p_strPrograma,
                                        "KOVEL_CONDUCTOR_FOTO=" + p_strRaiz + "/foto.png"};
        if (p_lngEn > 0) mas.push_back("KOVEL_CORTE_EN=" + std::to_string(p_lngEn));
        if (!p_strRegistro.empty()) mas.push_back("KOVEL_CORTE_REGISTRO=" + p_strRegistro);
        if (p_booTemporalesDentro) {
            fs::create_directories(p_strRaiz + "/tmp");
            mas.push_back("TMPDIR=" + p_strRaiz + "/tmp");
        }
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
    // What lasting costs the print module: one flush a PDF, its folder's
    // flushes once at the end, and a few of the run's own.
    const long flushes = std::count_if(llamadas.begin(), llamadas.end(), [](const Llamada& l) {
        return l.programa == "TORMIK09" && (l.op == 'S' || l.op == 'D');
    });
    topeFlushes("TORMIK09, a paper run of " + std::to_string(kDeclaracionesPapel) + " returns", flushes,
                kDeclaracionesPapel + 8, listaFlushes(llamadas));
    // And the main program: each return's save before the run (5 each),
    // the network database's lock rows (4), the print options in one write
    // (2), every stamp in one commit (5), the three files kept beside the
    // program with their folder once (4), the list's settings at the end
    // in one write (2), and one more folder flush of the engine's.
    topeFlushes("KOVEL09, a paper run of " + std::to_string(kDeclaracionesPapel) + " returns",
                flushesDe(llamadas, "KOVEL09"), 5 * kDeclaracionesPapel + 18, listaFlushes(llamadas));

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

// An internet run of one return through the program's windows, its calls
// recorded: what lasting costs it. The print module: its three copies for
// the user (parameters, data, the internet file's plain text), the PDF of
// the information sheet and the last barcode data's copy, the internet
// file and the error file's copy flushed once each (7); the PDFs' folder
// and the internet file's once (2); the data folder once, by the last copy
// (1). The main program: its start on the copied work database (the
// shipped tables copied into it, one commit, 5), the return's save before the run
// (5), the network database's lock rows (5), the print options in one
// write (2), the stamp (5), the three files kept beside the program with
// their folder once (4), the list's settings at the end in one write (2).
TEST_F(CortesPresentacion, AnInternetRunFlushesEachFolderOnceBeforeItsStamp)
{
    const std::string raiz = Preparar(m_carpeta / "internet");
    const std::string registro = m_carpeta / "internet.txt";
    Pasos(raiz,
          "menu,mnuInternet,0;fila,F_SELECCION;pulsar,F_SELECCION,cmd,2;pulsar,F_IMPRESORA,cmd,0;"
          "pulsar,F_AVISOFORMAPAGO,cmd,0;abierta,caja;responder,Aceptar;pulsar,F_ZERBINET,No,0;"
          "pulsar,F_SELECCION,cmd,4;abierta,F_PRINCIPAL",
          "KOVEL09", 0, registro);
    ASSERT_EQ(sellados(raiz), 1) << t::readFile(raiz + "/traza.txt") << t::readFile(raiz + "/err.txt");
    const std::vector<Llamada> llamadas = leerRegistro(registro);
    const struct {
        const char* programa;
        long tope;
    } casos[] = {{"TORMIK09", 10}, {"KOVEL09", 28}};
    for (const auto& c : casos)
        topeFlushes(std::string(c.programa) + ", an internet run", flushesDe(llamadas, c.programa), c.tope,
                    listaFlushes(llamadas));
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
        long tope;               // the main program's flushes at most
        bool temporales;         // the temporary folder's flushes counted too
    } casos[] = {
        // The start on the copied work database (two commits, the shipped
        // tables copied in one of them), the network database's lock rows
        // (5); the restore: the one copy it keeps numbered, with its folder
        // (2), the report's settings and the restored database, each
        // flushed before it is named, with their folder once at the end (3),
        // the shipped tables copied into it in one commit (5). The blocks it
        // passes through in the temporary folder, and the copy it sets aside
        // and lets go unnumbered, are never flushed.
        {"restore", recuperar, true, "La copia de seguridad se ha recuperado correctamente", 25, true},
        // The lock rows (5), the import's two files and its record (6),
        // the new work database named (2).
        {"import", importar, false, "Las declaraciones se han importado correctamente", 13, false},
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
        Pasos(raiz, pasos(raiz), "KOVEL09", 0, registro, c.temporales);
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
        topeFlushes(std::string("KOVEL09, ") + c.caso, flushesDe(llamadas, "KOVEL09"), c.tope, listaFlushes(llamadas));
        EXPECT_EQ(sinFirmarTras(iniciales, llamadas, numero, "datos/DEDIVE09.MDB"), std::vector<std::string>{})
            << "when the success box showed";
        const auto cortados = cortadosTrasApagon(iniciales, llamadas, "tmp/");
        EXPECT_TRUE(cortados.empty()) << cortados.size() << " states, the first: " << cortados.front();

        // Killed at a sample of its calls after the start.
        const long suyas = static_cast<long>(numero);
        for (int i = 1; i <= 3; ++i) {
            const long en = suyas / 2 + i * (suyas / 2) / 4;
            SCOPED_TRACE("killed at call " + std::to_string(en) + " of " + std::to_string(suyas));
            const std::string cortada = m_carpeta / (std::string(c.caso) + "-" + std::to_string(i));
            preparar(cortada);
            Pasos(cortada, pasos(cortada), "KOVEL09", en, {}, c.temporales);
            EXPECT_EQ(Ejecutar(cortada, {"KOVEL_SALIR_AL_MOSTRAR=1"}), 0) << t::readFile(cortada + "/err.txt");
            EXPECT_TRUE(baseIntegra(cortada + "/datos/DEDIVE09.MDB"));
            fs::remove_all(cortada);
        }
    }
}

// A backup made through the program's windows, its writes recorded (those
// of the program's temporary folder too): the box that tells the user it is
// made comes only once a power cut from then on leaves the backup under its
// name, whole; no state a cut leaves before has it (or any other file) cut
// under its name; and what lasting costs it: the start on the copied work
// database (two commits, the shipped tables copied in one of them) and the
// network database's lock rows (15), the backup flushed once before it is
// named, with its folder (2). The blocks it passes through in the temporary
// folder need not outlive a crash, and are never flushed.
TEST_F(CortesPresentacion, ABackupTellsItIsMadeOnlyOnceItLastsAndIsNeverLeftCut)
{
    // A name without spaces: the recording's lines part their paths by them.
    const std::string copia = "datos/Copia.ZEV";
    const std::string raiz = Preparar(m_carpeta / "copia");
    const auto iniciales = nombresIniciales(raiz);
    const std::string registro = m_carpeta / "copia.txt";
    Pasos(raiz, "menu,mnuHacerCop,0;texto,F_GUARDAR,txtArchivo,-,Copia;pulsar,F_GUARDAR,cmd,0;abierta,caja",
          "KOVEL09", 0, registro, true);
    const std::string traza = t::readFile(raiz + "/traza.txt");
    std::istringstream lineas(traza);
    std::string linea;
    std::size_t caja = std::string::npos;
    for (std::size_t i = 0; std::getline(lineas, linea); ++i)
        if (linea.rfind("abierta caja: ", 0) == 0) {
            caja = i;
            EXPECT_NE(linea.find("Se ha realizado la copia de seguridad"), std::string::npos) << linea;
        }
    ASSERT_NE(caja, std::string::npos) << traza << t::readFile(raiz + "/err.txt");
    ASSERT_TRUE(fs::is_regular_file(raiz + "/" + copia)) << traza;
    const auto llamadas = leerRegistro(registro);
    EXPECT_TRUE(std::any_of(llamadas.begin(), llamadas.end(),
                            [](const Llamada& l) { return l.op == 'W' && l.a.rfind("tmp/", 0) == 0; }))
        << "the temporary folder's writes are recorded";
    const std::size_t numero = llamadaDeLinea(llamadas, "traza.txt", caja);
    ASSERT_GT(numero, 0u);
    topeFlushes("KOVEL09, backup", flushesDe(llamadas, "KOVEL09"), 17, listaFlushes(llamadas));
    EXPECT_EQ(sinFirmarTras(iniciales, llamadas, numero, copia), std::vector<std::string>{})
        << "when the success box showed";
    const auto cortados = cortadosTrasApagon(iniciales, llamadas, "tmp/");
    EXPECT_TRUE(cortados.empty()) << cortados.size() << " states, the first: " << cortados.front();
}

// A return changed in its window and saved there, the program's writes
// recorded: once the return's window shows again (the user's sign that
// the save is done) a power cut from then on leaves the work database as
// the save made it, its journal's removal on the disk too, and no state a
// cut leaves before has the work database cut (each is the database as it
// was, with its whole journal to undo a change begun, or as saved). Killed
// at a sample of the save's calls, the next start reaches the main window
// with the return as it was or as saved, whole.
TEST_F(CortesPresentacion, AReturnSavedInItsWindowIsShownSavedOnlyOnceTheSaveLastsAPowerCut)
{
    const std::string pasos = "menu,mnuDec,1;fila,F_DECLARANTE_LISTA;pulsar,F_DECLARANTE_LISTA,cmd,3;"
                              "fila,F_DECLARACION_LISTA;pulsar,F_DECLARACION_LISTA,cmd,1;pulsar,F_DECLARACION,cmd,3;"
                              "texto,F_DEVEN,txt,1,2000;pulsar,F_DEVEN,cmd,0;abierta,F_DECLARACION";
    // The return as saved: its base at 2000 and the results that follow
    // from it; as it was: neither. Nothing in between.
    const auto estado = [](const std::string& p_strRaiz) {
        const std::string bd = p_strRaiz + "/datos/DEDIVE09.MDB";
        EXPECT_TRUE(baseIntegra(bd));
        return consulta(bd, "SELECT (SELECT COUNT(*) FROM DECLARACIONES WHERE CAST(RG_BI4 AS REAL) = 2000) || ' ' || "
                            "(SELECT COUNT(*) FROM DECLARACIONES WHERE CAST(TOT_CT AS REAL) = 240) || ' ' || "
                            "(SELECT COUNT(*) FROM DEC_303 WHERE CAST(RESULTADO AS REAL) = 240)");
    };
    const std::string raiz = Preparar(m_carpeta / "guardar-entera");
    ASSERT_EQ(estado(raiz), "0 0 0");
    const auto iniciales = nombresIniciales(raiz);
    const std::string registro = m_carpeta / "guardar.txt";
    Pasos(raiz, pasos, "KOVEL09", 0, registro);
    const std::string traza = t::readFile(raiz + "/traza.txt");
    ASSERT_EQ(estado(raiz), "1 1 1") << traza << t::readFile(raiz + "/err.txt");
    std::istringstream lineas(traza);
    std::string linea;
    std::size_t pulsado = std::string::npos, vuelta = std::string::npos;
    for (std::size_t i = 0; std::getline(lineas, linea); ++i) {
        if (linea == "pulsar,F_DEVEN,cmd,0") pulsado = i;
        if (linea.rfind("abierta F_DECLARACION: ", 0) == 0) vuelta = i;
    }
    ASSERT_NE(vuelta, std::string::npos) << traza;
    ASSERT_LT(pulsado, vuelta) << traza;
    const auto llamadas = leerRegistro(registro);
    const std::size_t desde = llamadaDeLinea(llamadas, "traza.txt", pulsado);
    const std::size_t hasta = llamadaDeLinea(llamadas, "traza.txt", vuelta);
    ASSERT_GT(desde, 0u);
    ASSERT_GT(hasta, desde);
    EXPECT_TRUE(std::any_of(llamadas.begin() + static_cast<long>(desde), llamadas.begin() + static_cast<long>(hasta),
                            [](const Llamada& l) { return l.op == 'U' && l.a == "datos/DEDIVE09.MDB-journal"; }))
        << "the save commits before its window shows again";
    EXPECT_EQ(sinFirmarTras(iniciales, llamadas, hasta, "datos/DEDIVE09.MDB"), std::vector<std::string>{})
        << "when the return's window showed again";
    const auto cortados = cortadosTrasApagon(iniciales, llamadas);
    EXPECT_TRUE(cortados.empty()) << cortados.size() << " states, the first: " << cortados.front();

    // Killed at a sample of the save's calls.
    const long suyas = static_cast<long>(hasta - desde);
    for (int i = 1; i <= 3; ++i) {
        const long en = static_cast<long>(desde) + i * suyas / 4;
        SCOPED_TRACE("killed at call " + std::to_string(en) + ": " +
                     std::string(1, llamadas[static_cast<std::size_t>(en - 1)].op) + " " +
                     llamadas[static_cast<std::size_t>(en - 1)].a);
        const std::string cortada = Preparar(m_carpeta / ("guardar-" + std::to_string(i)));
        Pasos(cortada, pasos, "KOVEL09", en, {});
        EXPECT_EQ(t::readFile(cortada + "/traza.txt").find("abierta "), std::string::npos) << "not killed in the save";
        EXPECT_EQ(Ejecutar(cortada, {"KOVEL_SALIR_AL_MOSTRAR=1"}), 0) << t::readFile(cortada + "/err.txt");
        const std::string despues = estado(cortada);
        EXPECT_TRUE(despues == "0 0 0" || despues == "1 1 1") << despues;
        fs::remove_all(cortada);
    }
}

} // namespace
