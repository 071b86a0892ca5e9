// The cost of a save and a swap lasting across a power cut, each side by
// side with the same step without the folder flush, in the same run:
//   Guardado/0 and /1: a save from a return window (one row changed in one
//     commit of the work database), the journal's folder not flushed (the
//     engine's FULL, the baseline) and flushed (EXTRA, the program's);
//   Reemplazo/0 and /1: the final swap of a restore or an import (a 2 MB
//     database put in place of the work database), renamed without the
//     folder flush (the baseline) and by booReemplazarBD, which flushes it.
// The 75,001-return import is measured the same way in intercambio_bench
// (ImportacionSincronia). Figures go in the ratio counters; no budget
// beyond "a few milliseconds a save".
#include "backup/reemplazo_bd.h"
#include "platform/database.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;

struct Entorno {
    t::ScratchFolder dir;
    std::string bd = dir / "DEDIVE09.MDB";
    std::string nueva = dir / "NUEVA.MDB";
    Entorno()
    {
        fs::copy_file(t::builtDatabase("DEDIVE09VB.MDB"), bd);
        auto base = t::openOrFail(bd);
        std::string sql;
        for (int i = 0; i < 8000; ++i)
            sql += "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('" + std::to_string(10000000 + i) +
                   "', 'Contribuyente con un nombre largo " + std::to_string(i) + "');";
        t::run(*base, sql);
        base->close();
        fs::copy_file(bd, nueva);
    }
};

Entorno& entorno()
{
    static Entorno e;
    return e;
}

void Guardado(benchmark::State& state)
{
    Entorno& e = entorno();
    kovel::db::testing::commitSyncsFolder = state.range(0) != 0;
    kovel::db::DbError err;
    auto base = kovel::db::Database::open(e.bd, false, false, err);
    if (!base) {
        state.SkipWithError("open failed");
        return;
    }
    long i = 0;
    for (auto _ : state)
        if (!base->execute("UPDATE PERSONAS SET NOMBRE = 'Cambio " + std::to_string(++i) + "' WHERE NIF = '10000001'",
                           err))
            state.SkipWithError("the save failed");
    base->close();
    kovel::db::testing::commitSyncsFolder = true;
}

// The swap as it was: the new file flushed and renamed into place.
bool reemplazoSinCarpeta(const std::string& origen, const std::string& destino)
{
    kovel::db::DbError err;
    auto retencion = kovel::db::Database::open(destino, true, true, err);
    if (!retencion) return false;
    const std::string nuevo = destino + ".NUEVO";
    std::error_code ec;
    fs::copy_file(origen, nuevo, fs::copy_options::overwrite_existing, ec);
    const int fd = ::open(nuevo.c_str(), O_RDWR | O_CLOEXEC);
    const bool bien = !ec && fd >= 0 && ::fsync(fd) == 0 && ::rename(nuevo.c_str(), destino.c_str()) == 0;
    if (fd >= 0) ::close(fd);
    retencion->close();
    return bien;
}

void Reemplazo(benchmark::State& state)
{
    Entorno& e = entorno();
    for (auto _ : state) {
        std::string error;
        const bool bien = state.range(0) != 0 ? kovel::backup::booReemplazarBD(e.nueva, e.bd, error)
                                              : reemplazoSinCarpeta(e.nueva, e.bd);
        if (!bien) state.SkipWithError("the swap failed");
    }
}

BENCHMARK(Guardado)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Reemplazo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
