// Speed of the paged list over 5,000 taxpayers: a whole load (query,
// count, first page, selection) within 150 ms and a page change within
// 20 ms. The baseline is the query alone opened as the list opens it, in the
// same run, so the ratio shows what the list adds to the database's own work.
#include "main-program/controls/ctrl_lista.h"

#include "platform/database.h"
#include "platform/recordset.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <memory>
#include <vector>
#include <string>

namespace {

// Measures ctrlLista against the bare SQL query that feeds it. datos() creates both databases once
// in a temporary folder, and lista() configures a new control on them for each benchmark run.
// msConsulta() times the query by itself and keeps the median, by which the load and page
// benchmarks divide their own average. The ratio holds only while the query text, the columns
// defined for 'LST' and the order set in lista() agree.
constexpr int kPersonas = 5000;

// The folder is declared first and so destroyed last, after the database handles that have files
// in it.
struct Datos {
    QTemporaryDir dir;
    std::shared_ptr<kovel::db::Database> lectura, trabajo;
    std::string ini;
};

Datos& datos()
{
    static Datos d = [] {
        Datos r;
        const std::string base = r.dir.path().toStdString();
        qputenv("KOVEL_DATA_DIR", QByteArray::fromStdString(base));
        kovel::db::DbError err;
        r.lectura = kovel::db::Database::create(base + "/KOVELR09.MDB", err);
        // These rows define the list 'LST' that lista() asks for by name: three columns, with NIF
        // marked 'X' in dgClave. Their fields and order match the columns selected by the baseline
        // query.
        r.lectura->execute(
            "CREATE TABLE DefGListas (dgNombre TEXT, dgPosicion INTEGER, dgAlineacion TEXT, dgMaxLong INTEGER, "
            "dgAncho INTEGER, dgOrigenDato TEXT, dgTipoDato TEXT, dgTabla TEXT, dgClave TEXT, dgTextoCAS TEXT, "
            "dgTextoEUS TEXT);"
            "INSERT INTO DefGListas VALUES ('LST', 1, 'I', 9, 1500, 'NIF', 'TX', 'PERSONAS', 'X', 'NIF', 'IFZ');"
            "INSERT INTO DefGListas VALUES ('LST', 2, 'I', 40, 3300, 'NOMBRE', 'TX', 'PERSONAS', '', 'Nombre', 'Izena');"
            "INSERT INTO DefGListas VALUES ('LST', 3, 'I', 30, 1800, 'MUN_DES', 'TX', 'PERSONAS', '', 'Municipio', "
            "'Udalerria');",
            err);
        r.trabajo = kovel::db::Database::create(base + "/DEDIVE09.MDB", err);
        // NOMBRE has no index, so ordering by it makes the database sort the 5,000 rows on each
        // query.
        r.trabajo->execute("CREATE TABLE PERSONAS (NIF TEXT COLLATE NOCASE PRIMARY KEY, NOMBRE TEXT COLLATE NOCASE, "
                           "MUN_DES TEXT COLLATE NOCASE)",
                           err);
        std::string sql;
        // 7919 and 5000 have no common divisor, so each name number from 0 to 4999 appears once,
        // out of order. For i = 1 the row is '00000001A', 'Persona 02919, Nombre', 'Municipio 1'.
        for (int i = 1; i <= kPersonas; ++i) {
            char fila[160];
            std::snprintf(fila, sizeof fila, "INSERT INTO PERSONAS VALUES ('%08dA', 'Persona %05d, Nombre', 'Municipio %d');",
                          i, (i * 7919) % kPersonas, i % 50);
            sql += fila;
        }
        // A failed insert is printed and the set-up goes on; the record count checked in
        // BM_CargarDatos then exposes it.
        if (!r.trabajo->execute(sql, err))
            std::fprintf(stderr, "%s\n", err.description.c_str());
        r.ini = base + "/KOVEL09.INI";
        return r;
    }();
    return d;
}

std::unique_ptr<ctrlLista> lista()
{
    auto l = std::make_unique<ctrlLista>();
    l->UserControl_ReadProperties({{QStringLiteral("WidthLista"), 7155}, {QStringLiteral("HeightLista"), 3750}});
    l->MoverTwips(0, 0, 7155, 4500);
    // Both databases are attached before ConfigurarLista, since the definition of 'LST' is stored
    // in the read database.
    l->setBDRead(datos().lectura);
    l->setBDWrite(datos().trabajo);
    l->ConfigurarLista("LST");
    l->setFicheroINI(datos().ini);
    // This has to stay the same order as in the baseline query, or the ratio would compare
    // different sorts.
    l->booEstablecerOrden("NOMBRE", nullptr, "ASC");
    return l;
}

// The query alone, median of 9 runs, in milliseconds: the baseline.
double msConsulta()
{
    // The static runs the nine timings on the first call and later calls return the stored figure.
    // After sorting, t[4] is the median, so one slow first run does not distort it.
    static const double ms = [] {
        std::vector<double> t;
        for (int i = 0; i < 9; ++i) {
            QElapsedTimer reloj;
            reloj.start();
            kovel::db::DbError err;
            auto rs = datos().trabajo->openRecordset(
                "Select PERSONAS.NIF,PERSONAS.NOMBRE,PERSONAS.MUN_DES from PERSONAS order by NOMBRE ASC",
                kovel::db::RecordsetType::Snapshot, err);
            // Asking for the count keeps that work inside the timed span, as part of the baseline.
            benchmark::DoNotOptimize(rs->recordCount());
            t.push_back(reloj.nsecsElapsed() / 1e6);
        }
        std::sort(t.begin(), t.end());
        return t[t.size() / 2];
    }();
    return ms;
}

void BM_ConsultaSola(benchmark::State& state)
{
    for (auto _ : state) {
        kovel::db::DbError err;
        auto rs = datos().trabajo->openRecordset(
            "Select PERSONAS.NIF,PERSONAS.NOMBRE,PERSONAS.MUN_DES from PERSONAS order by NOMBRE ASC",
            kovel::db::RecordsetType::Snapshot, err);
        benchmark::DoNotOptimize(rs->recordCount());
    }
    state.counters["budget_ms"] = 150;
}

void BM_CargarDatos(benchmark::State& state)
{
    auto l = lista();
    l->show();
    // The baseline is obtained before the clock starts; calling it later would add its nine
    // queries to the first measurement.
    const double base = msConsulta();
    QElapsedTimer reloj;
    reloj.start();
    for (auto _ : state) {
        l->CargarDatos(true, true);
        // Events queued by the load are handled within the round that caused them.
        QCoreApplication::processEvents();
    }
    // A manual clock is kept beside the library's own because the ratio needs the average per
    // round as a number here.
    const double ms = reloj.nsecsElapsed() / 1e6 / static_cast<double>(state.iterations());
    if (l->lngNumRegistros() != kPersonas)
        state.SkipWithError("not every taxpayer was loaded");
    state.counters["budget_ms"] = 150;
    state.counters["ratio_to_query"] = ms / base;
}

void BM_CambioPagina(benchmark::State& state)
{
    auto l = lista();
    l->show();
    // A page change needs a loaded list, so the load happens once, ahead of the clock.
    l->CargarDatos(true, true);
    // The buttons are found by object name, and findChild returns null when nothing matches, so
    // these names must follow those used in ctrlLista.
    auto* siguiente = l->findChild<QToolButton*>(QStringLiteral("cmdSiguiente"));
    auto* primero = l->findChild<QToolButton*>(QStringLiteral("cmdPrimero"));
    int n = 0;
    const double base = msConsulta();
    QElapsedTimer reloj;
    reloj.start();
    // Ninety-nine clicks go forward and the hundredth returns to the first page. With pages of up
    // to 50 rows the walk stays inside the list, as 100 pages of 50 make 5,000.
    for (auto _ : state) {
        (++n % 100 == 0 ? primero : siguiente)->click();
        QCoreApplication::processEvents();
    }
    const double ms = reloj.nsecsElapsed() / 1e6 / static_cast<double>(state.iterations());
    state.counters["budget_ms"] = 20;
    state.counters["ratio_to_query"] = ms / base;
}

} // namespace

BENCHMARK(BM_ConsultaSola)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_CargarDatos)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_CambioPagina)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    // This must come before QApplication, which reads the variable when it is built; a platform
    // chosen by the user is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
