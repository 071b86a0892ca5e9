// What the first run's copy of last year's data costs when that database is
// large: 20,000 taxpayers, each with four quarterly 303 returns and a yearly
// 391 with its invoice book (100,000 returns), all brought, taxpayers and
// returns, into an empty work database in the copy's one transaction. Twice
// side by side: with a change's pages kept in memory until its commit (0,
// the program's) and spilled to the file before it (1, the baseline). The
// memory the first costs is the difference of their peaks (counter pico_MB,
// the process's resident high-water mark during the copy); the time is the
// copy alone, the empty work database put in place beforehand. Every run
// checks that each row arrived and that no box was shown.
#include "pico_memoria.h"
#include "main-program/startup/ejercicio_anterior.h"
#include "platform/database.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;
namespace db = kovel::db;

constexpr int kDeclarantes = 20000;

// What the copy brings, table by table.
const std::pair<const char*, long> kTraidas[] = {{"PERSONAS", kDeclarantes},
                                                 {"DECLARACIONES", 5L * kDeclarantes},
                                                 {"DEC_303", 4L * kDeclarantes},
                                                 {"DEC_391", kDeclarantes},
                                                 {"LIBROS_FACTURAS", kDeclarantes}};


// Last year's database (the current design, as the adapted copy has it)
// and the empty work database to copy into.
struct Entorno {
    kovel::testing::ScratchFolder carpeta;
    std::string vacia = kovel::testing::builtDatabase("DEDIVE09VB.MDB");
    std::string anterior = carpeta / "RR0001.TMP";
    std::string destino = carpeta / "DEDIVE09.MDB";
    bool listo = false;

    Entorno()
    {
        fs::copy_file(vacia, anterior);
        db::DbError err;
        auto base = db::Database::open(anterior, false, false, err);
        if (!base) {
            std::fprintf(stderr, "set-up failed: %s\n", err.description.c_str());
            return;
        }
        std::string sql;
        bool bien = true;
        auto volcar = [&] {
            if (bien && !sql.empty() && !base->execute(sql, err)) {
                std::fprintf(stderr, "set-up failed: %s\n", err.description.c_str());
                bien = false;
            }
            sql.clear();
        };
        for (int t = 0; t < kDeclarantes; ++t) {
            const std::string nif = "'" + std::to_string(30000000 + t) + "C'";
            sql += "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (" + nif + ", 'DECLARANTE " + std::to_string(t) + "');";
            for (const char* periodo : {"1T", "2T", "3T", "4T"}) {
                const std::string clave = nif + ", '303', '2008', '" + periodo + "', 1";
                sql += "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, RG_BI16, RG_CT16) "
                       "VALUES (" + clave + ", '1000.00', '160.00');";
                sql += "INSERT INTO DEC_303 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, RESULTADO) VALUES (" +
                       clave + ", '160.00');";
            }
            const std::string clave = nif + ", '391', '2008', '0A', 1";
            sql += "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, RG_BI16, RG_CT16) "
                   "VALUES (" + clave + ", '4000.00', '640.00');";
            sql += "INSERT INTO DEC_391 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, RESULTADO_REG_SIMPL) VALUES (" +
                   clave + ", '640.00');";
            sql += "INSERT INTO LIBROS_FACTURAS (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, EMI_INICIO_01, "
                   "EMI_FIN_01) VALUES (" + clave + ", 1, 99);";
            if (sql.size() > (1u << 20)) volcar();
        }
        volcar();
        base->close();
        listo = bien;
    }
};

Entorno& entorno()
{
    static Entorno e;
    return e;
}

// What is wrong with a copy that should have brought everything; empty
// when nothing is.
std::string fallo(const Entorno& e, KOVEL_MAIN::ResultadoImportacion r, bool sinBD,
                  const kovel::testing::RecordingMessageBoxes& cajas)
{
    if (!cajas.boxes().empty()) return "a box was shown: " + cajas.boxes().front().text;
    if (r != KOVEL_MAIN::ResultadoImportacion::Hecha || sinBD) return "the copy failed";
    db::DbError err;
    auto base = db::Database::open(e.destino, false, true, err);
    if (!base) return "the work database does not open: " + err.description;
    std::string falta;
    for (const auto& [tabla, n] : kTraidas)
        if (falta.empty() && kovel::testing::countRows(*base, tabla) != n)
            falta = std::string("not every row of ") + tabla + " arrived";
    base->close();
    return falta;
}

// The copy of taxpayers and returns with a change's pages spilled to the
// file before its commit (1) or kept in memory until it (0, the program's).
void ImportacionAnterior(benchmark::State& state)
{
    Entorno& e = entorno();
    if (!e.listo) {
        state.SkipWithError("the set-up failed");
        return;
    }
    db::testing::writersSpill = state.range(1) != 0;
    kovel::testing::RecordingMessageBoxes cajas;
    double pico = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(e.vacia, e.destino, fs::copy_options::overwrite_existing);
        cajas.clear();
        reiniciarPico();
        state.ResumeTiming();
        bool sinBD = true;
        const auto r = KOVEL_MAIN::RecuperarDatosAnteriores(e.anterior, e.destino, true, sinBD);
        pico = std::max(pico, picoMB());
        state.PauseTiming();
        const std::string falta = fallo(e, r, sinBD, cajas);
        if (!falta.empty()) {
            state.SkipWithError(falta.c_str());
            break;
        }
        state.ResumeTiming();
    }
    db::testing::writersSpill = false;
    state.counters["pico_MB"] = pico;
}

BENCHMARK(ImportacionAnterior)
    ->Args({kDeclarantes, 0})
    ->Args({kDeclarantes, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
