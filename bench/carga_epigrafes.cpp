// Start-up cost of the activity-heading catalogue: every program loads it
// before its first window. A synthetic catalogue of 1,000 headings (a third
// simplified, some with two special subheadings) and 5,000 definitions is
// loaded whole; the baseline reads the same rows with the same query helper
// and keeps nothing, so the ratio shows what the catalogue adds to the
// reading itself. Budget: 100 ms for the load.
#include "vat/headings/control_epigrafes.h"

#include "common/zeg_bas.h"
#include "platform/database.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

void ejecutar(kovel::db::Database& base, const std::string& sql, const std::vector<kovel::Value>& valores = {})
{
    kovel::db::DbError error;
    if (!base.execute(sql, error, valores)) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), error.description.c_str());
        std::exit(1);
    }
}

// A catalogue of 1,000 headings and 5,000 definitions: 334 simplified
// headings, each defined for 2006-2010 with the period "-" in model 310 and
// in model 391, where one in two is defined through two subheadings for
// 2008-2010 instead; quarterly 310 definitions of earlier years make up the
// rest of the 5,000 rows.
std::shared_ptr<kovel::db::Database> catalogoSintetico(const std::string& ruta)
{
    kovel::db::DbError error;
    auto base = kovel::db::Database::create(ruta, error);
    if (!base) {
        std::fprintf(stderr, "%s: %s\n", ruta.c_str(), error.description.c_str());
        std::exit(1);
    }
    ejecutar(*base, "CREATE TABLE LISTA_EPIGRAFES (CODIGO TEXT PRIMARY KEY, DESCRIC TEXT, DESCRIE TEXT, "
                    "MARCA_REP_TRIM TEXT, MARCA_REP_AN TEXT, MARCA_SIMP TEXT, MARCA_SIMP_AGR TEXT, MARCA_SIMP_ESP TEXT)");
    ejecutar(*base, "CREATE TABLE LISTA_EPIGRAFES_ESPECIALES (EPI6 TEXT, CODIGO TEXT PRIMARY KEY, EPIGRAFE TEXT, "
                    "EXTENSION TEXT, DESCRIC TEXT, DESCRIE TEXT, MARCA_SIMP_AGR TEXT)");
    std::string modulos;
    for (int i = 1; i <= 7; ++i)
        modulos += ", MOD" + std::to_string(i) + " TEXT, PORC" + std::to_string(i) + " TEXT, COD" + std::to_string(i) + " TEXT";
    for (const char* tabla : {"EPIG_310", "EPIG_391"})
        ejecutar(*base, std::string("CREATE TABLE ") + tabla + " (EJERCICIO TEXT, PERIODO TEXT, EPIGRAFE TEXT" + modulos +
                            ", MARCA_CORR TEXT, MARCA_COMIS INTEGER)");

    if (!base->beginTrans(error)) std::exit(1);
    int definiciones = 0;
    const auto definir = [&](const char* tabla, int anyo, const std::string& periodo, const std::string& epigrafe) {
        ejecutar(*base, std::string("INSERT INTO ") + tabla +
                            " (EJERCICIO, PERIODO, EPIGRAFE, MOD1, PORC1, COD1, MOD2, PORC2, COD2) "
                            "VALUES (?, ?, ?, '1.25', '100', '1', '0.5', '100', '2')",
                 {kovel::Value(std::to_string(anyo)), kovel::Value(periodo), kovel::Value(epigrafe)});
        ++definiciones;
    };
    for (int n = 0; n < 1000; ++n) {
        char codigo[8];
        std::snprintf(codigo, sizeof codigo, "1%05d", 10000 + n * 7);
        const bool simplificado = n % 3 == 0;
        const bool conEspeciales = simplificado && n % 6 == 0;
        ejecutar(*base, "INSERT INTO LISTA_EPIGRAFES VALUES (?, 'Epígrafe', 'Epigrafea', ?, ?, ?, ?, ?)",
                 {kovel::Value(codigo), kovel::Value(n % 5 == 0 ? "X" : ""), kovel::Value(n % 7 == 0 ? "X" : ""),
                  kovel::Value(simplificado ? "X" : ""), kovel::Value(n % 9 == 0 ? "X" : ""),
                  kovel::Value(conEspeciales ? "X" : "")});
        if (!simplificado) continue;
        for (int anyo = 2006; anyo <= 2010; ++anyo) definir("EPIG_310", anyo, "-", codigo);
        if (conEspeciales) {
            for (const char* ext : {"0", "1"}) {
                const std::string sub = std::string(codigo) + ext;
                ejecutar(*base, "INSERT INTO LISTA_EPIGRAFES_ESPECIALES VALUES (?, ?, substr(?, 2, 5), ?, 'E', 'E', NULL)",
                         {kovel::Value(codigo), kovel::Value(sub), kovel::Value(codigo), kovel::Value(ext)});
                for (int anyo = 2008; anyo <= 2010; ++anyo) definir("EPIG_391", anyo, "-", sub);
            }
        } else {
            for (int anyo = 2006; anyo <= 2010; ++anyo) definir("EPIG_391", anyo, "-", codigo);
        }
    }
    // Quarterly 310 definitions up to 5,000 rows in all.
    for (int n = 0; definiciones < 5000; n = (n + 3) % 1000) {
        char codigo[8];
        std::snprintf(codigo, sizeof codigo, "1%05d", 10000 + n * 7);
        static int vuelta = 0;
        if (n == 0) ++vuelta;
        definir("EPIG_310", 2000 + vuelta, std::to_string(1 + definiciones % 4), codigo);
    }
    if (!base->commitTrans(error)) std::exit(1);
    return base;
}

struct Carpeta {
    std::string ruta;
    Carpeta()
    {
        char plantilla[] = "/tmp/kovel-bench-XXXXXX";
        ruta = mkdtemp(plantilla);
    }
    ~Carpeta() { std::filesystem::remove_all(ruta); }
};

const std::shared_ptr<kovel::db::Database>& base()
{
    static Carpeta carpeta;
    static const std::shared_ptr<kovel::db::Database> b = catalogoSintetico(carpeta.ruta + "/catalogo.db");
    return b;
}

// The six queries of a load, read and dropped.
void leerSinCatalogo()
{
    for (const char* sql : {"SELECT CODIGO, MARCA_REP_TRIM, MARCA_REP_AN, MARCA_SIMP, MARCA_SIMP_AGR, "
                            "MARCA_SIMP_ESP FROM LISTA_EPIGRAFES ORDER BY CODIGO",
                            "SELECT * FROM LISTA_EPIGRAFES_ESPECIALES ORDER BY EPI6,CODIGO",
                            "SELECT DISTINCT EJERCICIO, PERIODO FROM [EPIG_310] ORDER BY EJERCICIO",
                            "SELECT * FROM [EPIG_310] ORDER BY EJERCICIO,PERIODO,EPIGRAFE",
                            "SELECT DISTINCT EJERCICIO, PERIODO FROM [EPIG_391] ORDER BY EJERCICIO",
                            "SELECT * FROM [EPIG_391] ORDER BY EJERCICIO,PERIODO,EPIGRAFE"})
        benchmark::DoNotOptimize(ZEG_BAS::colConsultaDAO(base(), sql, 0, "", true, false, false));
}

// Each iteration times the load (the reported time) and, beside it, the
// bare reading of the same rows; "ratio_to_reading" is their quotient over
// the run, so the noise of a shared machine touches both alike.
void BM_CargaCatalogo(benchmark::State& estado)
{
    using reloj = std::chrono::steady_clock;
    double carga = 0, lectura = 0;
    for (auto _ : estado) {
        // The catalogue is dropped outside the timed parts: start-up pays
        // for the load only.
        auto catalogo = std::make_unique<clsControlEpigrafes>();
        const auto t0 = reloj::now();
        const bool cargado = catalogo->booCargar(base(), 2010);
        const auto t1 = reloj::now();
        if (!cargado) {
            estado.SkipWithError("the synthetic catalogue did not load");
            break;
        }
        leerSinCatalogo();
        const auto t2 = reloj::now();
        catalogo.reset();
        const double segundos = std::chrono::duration<double>(t1 - t0).count();
        carga += segundos;
        lectura += std::chrono::duration<double>(t2 - t1).count();
        estado.SetIterationTime(segundos);
    }
    estado.counters["budget_ms"] = 100;
    if (lectura > 0) estado.counters["ratio_to_reading"] = carga / lectura;
}
BENCHMARK(BM_CargaCatalogo)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
