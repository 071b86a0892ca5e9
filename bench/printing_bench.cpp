// Start of the print engine for one return: booIniciar on a document of 6
// pages and 600 fields, then the first reading of every page's fields. The
// print module starts one engine per return, so this is paid per return.
// Budget: 15 ms. Baseline: the same 600 field rows read by one plain query
// through the same query helper.
#include "build_paths.h"
#include "common/zeg_bas.h"
#include "platform/database.h"
#include "printing/procesador_impresion.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <string>

namespace {

// Builds a throwaway print database from the reference SQL scripts plus generated rows, then times
// the engine on it beside a plain query. Both benchmarks take the database from documento(), which
// creates it on first use and deletes it at exit. A script that cannot be opened is read as empty
// text, so it shows up only through what fails later.
std::string leer(const std::string& ruta)
{
    std::ifstream f(ruta);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Owns the scratch folder and the open database in it. The constructor does all the set-up, so its
// cost falls before the timed loop of whichever benchmark asks first.
struct Documento {
    std::filesystem::path carpeta;
    std::shared_ptr<kovel::db::Database> base;

    Documento()
    {
        carpeta = std::filesystem::temp_directory_path() / ("kovel-bench-impresion-" + std::to_string(::getpid()));
        // A folder left behind by an earlier process with the same id is cleared, so the database
        // starts from nothing.
        std::filesystem::remove_all(carpeta);
        std::filesystem::create_directories(carpeta);
        kovel::db::DbError err;
        base = kovel::db::Database::create((carpeta / "BENCH.MDB").string(), err);
        const std::string datos = std::string(KOVEL_SOURCE_DIR) + "/data/reference/";
        // The scripts go first in the batch, ahead of the generated rows that are added to it.
        std::string sql = leer(datos + "mi_defimp.sql") +
                          leer(datos + "mi_mensajes_proimp.sql") + leer(datos + "mi_mensajes_proimp_impresion.sql");
        sql += "INSERT INTO MI_DEFIMP_DOCUMENTOS VALUES ('BEN', 'Prueba', 'Proba', 'NET,GRP');";
        for (int p = 1; p <= 6; ++p) {
            const std::string pagina = "BEN" + std::to_string(p);
            sql += "INSERT INTO MI_DEFIMP_PAGINAS (ID_DOCUMENTO, ID_PAGINA, ORDEN, DES_CAS, DES_EUS, FIC_CAS, FIC_EUS, "
                   "NUM_HOJA, ORIENTACION, ANEXO, VITAL, MARCAS) VALUES ('BEN', '" +
                   pagina + "', " + std::to_string(p) + ", 'Hoja', 'Orria', 'B.SVG', 'B.SVG', '" + std::to_string(p) +
                   "', 'V', '', 'N', 'NET=S');";
            for (int c = 1; c <= 100; ++c) {
                // The counter joins a field to its row in PARTIDAS MAESTRO and must be unique
                // across pages: field 5 of page 2 gets 2005. This holds while a page has fewer
                // than 1000 fields.
                const int contador = p * 1000 + c;
                // Fields are spread over four columns and step down the page: c = 5 gives PX 500 +
                // 1 * 2500 = 3000 and PY 500 + 750 = 1250.
                sql += "INSERT INTO MI_DEFIMP_CAMPOS (ID_DOCUMENTO, ID_PAGINA, PX, PY, NUM, CONTADORPARTIDA, TIPO, "
                       "ALINEACION, VITAL, TABLA, TAG, LST_ID, LST_TIPO, LST_FTO_COMUN, LST_VITAL) VALUES ('BEN', '" +
                       pagina + "', " + std::to_string(500 + (c % 4) * 2500) + ", " + std::to_string(500 + c * 150) +
                       ", 17, " + std::to_string(contador) + ", 'I', 'D', 'S', '', '', '', '', '', '');";
                sql += "INSERT INTO [PARTIDAS MAESTRO] VALUES (" + std::to_string(contador) + ", " +
                       std::to_string(c) + ", 'IM');";
            }
        }
        // A failure here is only printed. The benchmark that starts the engine has its own checks,
        // on booIniciar and on the field count.
        if (!base || !base->execute(sql, err))
            std::fprintf(stderr, "No se pudo crear la base de prueba: %s\n", err.description.c_str());
        std::filesystem::create_directories(carpeta / "WMF");
    }
    // The database reference is dropped before the folder that holds its file is deleted.
    ~Documento() { base.reset(); std::filesystem::remove_all(carpeta); }
};

Documento& documento()
{
    static Documento d;
    return d;
}

void BM_IniciarYLeerCampos(benchmark::State& state)
{
    auto& d = documento();
    const std::string wmf = (d.carpeta / "WMF").string();
    std::int32_t campos = 0;
    for (auto _ : state) {
        // A new engine on every pass, so its construction and destruction are timed too and no
        // pass can reuse what an earlier engine had read.
        ClsProcesadorImpresion pi;
        if (!pi.booIniciar(d.base, "C", "BEN", wmf, "TORMIK09", 1, 0, 0))
            state.SkipWithError("booIniciar");
        // Reset on each pass, so that after the loop it holds the count of one pass, 6 * 100 =
        // 600, whatever the number of iterations.
        campos = 0;
        // Pages are asked for by position, counted from 1, and then read by their code.
        for (std::int16_t i = 1; i <= pi.lngNumPaginas(); ++i)
            campos += pi.lngNumCampos(pi.strCodigoPagina(i));
    }
    // Guards the figure: a document with missing pages or fields would load faster and look like a
    // gain.
    if (campos != 600)
        state.SkipWithError("the document does not hold 600 fields");
    state.counters["budget_ms"] = 15;
}
BENCHMARK(BM_IniciarYLeerCampos)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_LineaBase_ConsultaCampos(benchmark::State& state)
{
    auto& d = documento();
    for (auto _ : state) {
        auto filas = ZEG_BAS::colConsultaDAO(d.base, "SELECT * FROM MI_DEFIMP_CAMPOS", 0, "", false, false, false);
        benchmark::DoNotOptimize(filas);
    }
}
BENCHMARK(BM_LineaBase_ConsultaCampos)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
