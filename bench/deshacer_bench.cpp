// What the undo of a change cut short costs with a journal of about 156 MB
// beside a database of that size:
//   - memory: the most resident memory of a process that opens the database
//     and undoes the change, against one that opens the same database with
//     no journal beside it; budget, at most 16 MB more;
//   - time: the open with the undo (the journal read in place, tried on the
//     file with its pages written aside, then played back), beside the
//     engine's own playback of the same journal with nothing judged or
//     tried, for scale. The budget is the median within 1.5 times the undo
//     of the build before the undo's last rework: that build's median is
//     given in KOVEL_DESHACER_ANTES_MS (this benchmark run linked against
//     it prints it as its own median).
// Each open runs in a process of its own, on a fresh copy of the pair.
#include "platform/database.h"
#include "platform/testing/scratch_folder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sqlite3.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

bool exec(sqlite3* db, const char* sql)
{
    char* msg = nullptr;
    const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK;
    if (!ok) std::fprintf(stderr, "%s: %s\n", sql, msg ? msg : "?");
    sqlite3_free(msg);
    return ok;
}

// A database of about 156 MB and, beside it, the journal of a change to
// every page of it cut short by a kill.
bool hacerPar(const std::string& ruta)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(ruta.c_str(), &db) != SQLITE_OK ||
        !exec(db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;"
                  "CREATE TABLE T (N INTEGER PRIMARY KEY, B BLOB);"
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 38000) "
                  "INSERT INTO T SELECT i, randomblob(4000) FROM n;"))
        return false;
    sqlite3_close(db);
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        sqlite3* w = nullptr;
        sqlite3_open(ruta.c_str(), &w);
        if (!exec(w, "PRAGMA synchronous = OFF; PRAGMA cache_size = 100; BEGIN;"
                     "UPDATE T SET B = randomblob(4000);"))
            ::_exit(1);
        ::raise(SIGKILL);
    }
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    return WIFSIGNALED(estado) && fs::exists(ruta + "-journal");
}

struct Medida {
    double ms = 0;
    long maxRssKb = 0;
    bool ok = false;
};

// `abrir` in a process of its own: its time to the end and its most
// resident memory.
template <typename F> Medida enProceso(F abrir)
{
    Medida m;
    const auto inicio = std::chrono::steady_clock::now();
    const pid_t hijo = ::fork();
    if (hijo == 0) ::_exit(abrir() ? 0 : 1);
    int estado = 0;
    struct rusage uso {};
    if (::wait4(hijo, &estado, 0, &uso) != hijo) return m;
    m.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    m.maxRssKb = uso.ru_maxrss;
    m.ok = WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    return m;
}

bool abrirConElPrograma(const std::string& ruta)
{
    kovel::db::DbError err;
    auto base = kovel::db::Database::open(ruta, false, false, err);
    if (!base) std::fprintf(stderr, "%s\n", err.description.c_str());
    return base && fs::exists(ruta) && !fs::exists(ruta + "-journal");
}

bool abrirConElMotor(const std::string& ruta)
{
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(ruta.c_str(), &db) == SQLITE_OK &&
                    exec(db, "SELECT count(*) FROM sqlite_master") && !fs::exists(ruta + "-journal");
    sqlite3_close(db);
    return ok;
}

} // namespace

int main()
{
    kovel::testing::ScratchFolder dir;
    ::setenv("TMPDIR", dir.path().c_str(), 1);
    const std::string origen = dir / "ORIGEN.MDB";
    if (!hacerPar(origen)) {
        std::fprintf(stderr, "the cut-short pair could not be made\n");
        return 1;
    }
    std::printf("database %.1f MB, journal %.1f MB\n", double(fs::file_size(origen)) / 1048576.0,
                double(fs::file_size(origen + "-journal")) / 1048576.0);
    const std::string caso = dir / "DEDIVE09.MDB";
    auto copiar = [&](bool conDiario) {
        fs::remove(caso);
        fs::remove(caso + "-journal");
        fs::copy_file(origen, caso);
        if (conDiario) fs::copy_file(origen + "-journal", caso + "-journal");
    };
    constexpr int kVeces = 3;
    std::vector<double> programa, motor;
    long rssSin = 0, rssCon = 0;
    for (int i = 0; i < kVeces; ++i) {
        copiar(false);
        const Medida sin = enProceso([&] { return abrirConElPrograma(caso); });
        copiar(true);
        const Medida con = enProceso([&] { return abrirConElPrograma(caso); });
        copiar(true);
        const Medida solo = enProceso([&] { return abrirConElMotor(caso); });
        if (!sin.ok || !con.ok || !solo.ok) {
            std::fprintf(stderr, "an open failed\n");
            return 1;
        }
        rssSin = std::max(rssSin, sin.maxRssKb);
        rssCon = std::max(rssCon, con.maxRssKb);
        programa.push_back(con.ms);
        motor.push_back(solo.ms);
    }
    const double masMb = double(rssCon - rssSin) / 1024.0;
    std::printf("undo's most resident memory: %ld KB against %ld KB with no journal: %+.1f MB (budget +16 MB) %s\n",
                rssCon, rssSin, masMb, masMb <= 16 ? "within budget" : "OVER BUDGET");
    std::printf("undo: median %.0f ms; the engine's playback alone: median %.0f ms (ratio %.2f, for scale)\n",
                mediana(programa), mediana(motor), mediana(programa) / mediana(motor));
    if (const char* antes = std::getenv("KOVEL_DESHACER_ANTES_MS"); antes && std::atof(antes) > 0) {
        const double razon = mediana(programa) / std::atof(antes);
        std::printf("undo against the build before: ratio %.2f (budget 1.50) %s\n", razon,
                    razon <= 1.5 ? "within budget" : "OVER BUDGET");
    }
    return 0;
}
