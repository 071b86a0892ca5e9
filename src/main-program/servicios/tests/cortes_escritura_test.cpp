// The built main program's first start killed outright at write-like calls
// of its data folder (a sample of them, by a library loaded into it), then
// started again for real: the next start always reaches its main window
// (the user is never locked out) and leaves no temporary of a copy behind,
// and no file of the folder is cut under its own name. The same first
// start's calls recorded and every state a power cut can leave rebuilt
// from them (data not flushed lost, names whose folder was not flushed
// lost or kept): no file of the folder is ever cut under its name, a
// database changed in place always having its whole journal beside it.
#include "build_paths.h"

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
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;

// One recorded call (see corte_escrituras.cpp).
struct Llamada {
    char op = 0;
    std::string nodo, a, b;
};

std::vector<Llamada> leerRegistro(const std::string& p_strFichero)
{
    std::vector<Llamada> r;
    std::ifstream f(p_strFichero);
    std::string linea;
    while (std::getline(f, linea)) {
        std::istringstream l(linea);
        Llamada c;
        std::string op;
        l >> op >> c.nodo >> c.a >> c.b;
        c.op = op.empty() ? 0 : op[0];
        r.push_back(c);
    }
    return r;
}

// The files of the folder before the run, by their inode, as the
// recording names them.
std::map<std::string, std::string> nombresIniciales(const std::string& p_strCarpeta)
{
    std::map<std::string, std::string> r;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(p_strCarpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        r[it->path().lexically_relative(p_strCarpeta).string()] = std::to_string(st.st_dev) + ":" +
                                                                   std::to_string(st.st_ino);
    }
    return r;
}

// Names a writer uses while it writes, never taken for whole files: the
// temporaries of a file made whole before it is named ("<name>.XXXXXX",
// "<name>.NUEVO"), the engine's journal, lock files with nothing in them.
bool esTemporal(const std::string& p_strNombre)
{
    const std::string nombre = fs::path(p_strNombre).filename().string();
    const std::size_t punto = nombre.rfind('.');
    if (punto != std::string::npos && nombre.size() - punto == 7 &&
        std::all_of(nombre.begin() + static_cast<long>(punto) + 1, nombre.end(),
                    [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
        return true;
    for (const char* fin : {".NUEVO", "-journal", ".ldb", ".LDB", ".tmp", ".TMP"})
        if (nombre.size() > std::strlen(fin) && nombre.compare(nombre.size() - std::strlen(fin), std::string::npos, fin) == 0)
            return true;
    return false;
}

std::string carpetaDe(const std::string& p_strNombre)
{
    const std::string c = fs::path(p_strNombre).parent_path().string();
    return c.empty() ? "." : c;
}

// The files left under a name of their own cut by a power cut after the
// first `p_lngHechas` calls, in either of the two states the folders may
// be left in: every name change kept, or only those whose folder was
// flushed. Each is told with the state and the call.
std::vector<std::string> cortadosTrasApagon(const std::map<std::string, std::string>& p_colIniciales,
                                            const std::vector<Llamada>& p_colLlamadas)
{
    std::vector<std::string> cortados;
    std::map<std::string, std::string> todos = p_colIniciales, firmes = p_colIniciales;
    std::map<std::string, std::vector<Llamada>> pendientes;   // by folder
    std::set<std::string> sucios;                              // inodes whose data is not on the disk
    const auto aplicar = [](std::map<std::string, std::string>& n, const Llamada& c) {
        switch (c.op) {
        case 'C': n[c.a] = c.nodo; break;
        case 'R':
            if (c.b != "-") n[c.b] = c.nodo;
            n.erase(c.a);
            break;
        case 'L': n[c.b] = c.nodo; break;
        case 'U': n.erase(c.a); break;
        default: break;
        }
    };
    const auto comprobar = [&](const std::map<std::string, std::string>& n, const char* estado, std::size_t k) {
        for (const auto& [nombre, nodo] : n) {
            if (esTemporal(nombre) || !sucios.count(nodo)) continue;
            // A database changed in place: its whole journal undoes it.
            const auto diario = n.find(nombre + "-journal");
            if (diario != n.end() && !sucios.count(diario->second)) continue;
            cortados.push_back(nombre + " (" + estado + ", after call " + std::to_string(k) + ")");
        }
    };
    for (std::size_t k = 0; k < p_colLlamadas.size(); ++k) {
        const Llamada& c = p_colLlamadas[k];
        switch (c.op) {
        // A file made empty stays empty; what is written into it is on
        // the disk once flushed.
        case 'W': sucios.insert(c.nodo); break;
        case 'S': sucios.erase(c.nodo); break;
        case 'D': {
            for (const Llamada& p : pendientes[c.a]) aplicar(firmes, p);
            pendientes[c.a].clear();
            break;
        }
        default: break;
        }
        if (c.op == 'C' || c.op == 'R' || c.op == 'L' || c.op == 'U') {
            aplicar(todos, c);
            pendientes[carpetaDe(c.op == 'R' || c.op == 'L' ? c.b : c.a)].push_back(c);
        }
        comprobar(todos, "every name change kept", k + 1);
        comprobar(firmes, "only flushed name changes kept", k + 1);
    }
    return cortados;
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
    static bool baseIntegra(const std::string& p_strBD)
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

} // namespace
