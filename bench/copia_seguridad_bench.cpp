// Backups. Budgets: saving a 20 MB work database (compression, writing and
// the check that expands every block again) within 1.3 times compressing
// and expanding the same file alone; the contents report of 10,000
// taxpayers shown within 300 ms, sorted by a header click within 100 ms.
// The judgement of a backup's design grows linearly with its catalogue:
// 4,000 objects of its own within 5 times 1,000 (the ratio the counters
// give), and a catalogue of 100,000 refused by its size within 1 s.
#include "backup/gestor_copia_seguridad.h"
#include "backup/lectura_copia.h"
#include "backup/ventanas_copia.h"
#include "backup/windows/f_informe_cs.h"
#include "external/cls_compresor_pkware.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <QApplication>
#include <QTreeWidget>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace {

namespace fs = std::filesystem;

// Prepares the databases once and times saving a backup, showing and sorting its contents report,
// and judging catalogues of growing size. entorno() holds the single fixture, whose scratch folder
// also receives the compressed files and the catalogues that catalogoDe() makes on demand. The
// save benchmark works on the same file as the bare compression, so their times can be compared
// directly. The report windows read a separate database, and main creates the QApplication they
// need before any benchmark runs.
struct EntornoCopia {
    kovel::testing::ScratchFolder dir;
    std::string trabajo = dir / "trabajo";
    std::string bd = trabajo + "/DEDIVE09.MDB";
    std::string copia = dir / "copia.ZEV";
    std::string informe = dir / "informe.MDB";

    EntornoCopia()
    {
        fs::create_directories(trabajo);
        fs::copy_file(kovel::testing::builtDatabase("DEDIVE09VB.MDB"), bd);
        // About 20 MB of taxpayers with the texts people write.
        auto base = kovel::testing::openOrFail(bd);
        // The fixed seed gives the same texts on each run, so the file to compress does not vary
        // between measurements.
        std::mt19937 azar(3);
        const char* nombres[] = {"Etxeberria", "Goñi", "Zubiri", "Aldazabal", "Urrutia", "Larrañaga", "Ibarra"};
        std::string sql;
        // A name grows by whole pieces until it reaches 480 bytes, so 40,000 rows carry at least
        // 19.2 MB of names.
        for (int i = 0; i < 40000; ++i) {
            std::string nombre;
            while (nombre.size() < 480) nombre += std::string(nombres[azar() % 7]) + " " + std::to_string(azar() % 9999) + ", ";
            sql += "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('" + std::to_string(10000000 + i) + "', '" + nombre + "');";
        }
        kovel::testing::run(*base, sql);
        base->close();
        // The report's database: 10,000 taxpayers.
        fs::copy_file(kovel::testing::builtDatabase("DEDIVE09VB.MDB"), informe);
        auto rep = kovel::testing::openOrFail(informe);
        std::string filas;
        // Neither factor shares a divisor with 10,000, so both columns take 10,000 distinct values
        // in scattered order, and sorting has real work to do. Row 1 gets NIF 20007919 and
        // 'Contribuyente 4729'. With more than 10,000 rows the NIFs would start repeating, and
        // beyond 20,506 rows the second product would overflow an int.
        for (int i = 0; i < 10000; ++i)
            filas += "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('" + std::to_string(20000000 + (i * 7919) % 10000) +
                     "', 'Contribuyente " + std::to_string((i * 104729) % 10000) + "');";
        kovel::testing::run(*rep, filas);
        rep->close();
        auto& v = kovel::backup::Ventanas();
        // The save path is answered here without a dialog. The lambda keeps a pointer to this
        // object, so the fixture must live as long as the hook can be called; the static in
        // entorno() sees to that.
        v.guardar = [this](const std::string&, const std::string&, const std::string&) {
            return kovel::backup::EleccionFichero{true, copia};
        };
    }
};

EntornoCopia& entorno()
{
    static EntornoCopia e;
    return e;
}

void BM_ComprimirYExpandirSolo(benchmark::State& state)
{
    auto& e = entorno();
    const std::string c = e.dir / "solo.dcl", x = e.dir / "solo.out";
    for (auto _ : state) {
        clsCompresorPkware pk;
        benchmark::DoNotOptimize(pk.bPKWCompress(e.bd, c));
        benchmark::DoNotOptimize(pk.bPKWExtract(c, x));
    }
    // The size is that of the uncompressed database, in units of 1,000,000 bytes.
    state.counters["MB"] = static_cast<double>(fs::file_size(e.bd)) / 1e6;
}

void BM_SalvarCopia(benchmark::State& state)
{
    auto& e = entorno();
    kovel::testing::RecordingMessageBoxes cajas;
    for (auto _ : state) {
        // The answers are queued before the save starts, because the questions come up while
        // booSalvar is running and nobody is there to reply.
        for (int i = 0; i < 4; ++i) cajas.answer(kovel::MsgAnswer::Yes);
        // A new manager each round starts without the file added in the previous one, so each save
        // covers one database.
        clsGestorCopiaSeguridad g;
        g.strClave = "IFE_KSD_2010";
        g.strCarpetaTrabajo = e.trabajo;
        g.booAgregarFichero("", "DEDIVE09.MDB");
        std::string fichero;
        bool cancelado = false;
        if (!g.booSalvar(fichero, cancelado)) state.SkipWithError("the save failed");
    }
    state.counters["budget_ratio"] = 1.3;
}

// The caller owns the returned window; both benchmarks put it in a unique_ptr. Paths, language and
// queries are set here, before show() is called.
F_INFORME_CS* nuevoInforme()
{
    auto& e = entorno();
    auto* f = new F_INFORME_CS;
    f->strBDE = e.informe;
    f->strBDL = kovel::testing::builtDatabase("KOVELR09.MDB");
    f->strConfiguracion = e.dir / "KOVEL09.INI";
    f->strRutaCs = e.copia;
    f->strIdioma("C");
    f->colConsultas = kovel::Collection::create();
    f->colConsultas->add(kovel::Value(std::string("RESUMEN_DECLARANTES")), "RESUMEN_DECLARANTES");
    return f;
}

void BM_InformeMostrar(benchmark::State& state)
{
    for (auto _ : state) {
        // Building the window is part of the measured time, along with showing it.
        std::unique_ptr<F_INFORME_CS> f(nuevoInforme());
        f->show();
        // Showing a widget leaves events in Qt's queue; handling them here brings that work into
        // the measurement.
        QApplication::processEvents();
        state.PauseTiming();
        state.counters["rows"] = f->LtCS->topLevelItemCount();
        // The window is destroyed while the clock is stopped. Left to the end of the scope, its
        // destruction would run after ResumeTiming and be counted.
        f.reset();
        state.ResumeTiming();
    }
    state.counters["budget_ms"] = 300;
}

void BM_InformeOrdenar(benchmark::State& state)
{
    std::unique_ptr<F_INFORME_CS> f(nuevoInforme());
    f->show();
    int columna = 0;
    for (auto _ : state) {
        f->ColumnClick(columna);
        QApplication::processEvents();
        // The clicks go through columns 0, 1, 2 and back to 0, so two clicks in a row do not fall
        // on the same column.
        columna = (columna + 1) % 3;
    }
    state.counters["budget_ms"] = 100;
}

} // namespace

// A copy of the empty work database holding `filas` catalogue rows in all:
// tables of its own put into the catalogue directly, all on the root page
// of one empty table.
std::string catalogoDe(long long filas)
{
    auto& e = entorno();
    const std::string ruta = e.dir / ("catalogo_" + std::to_string(filas) + ".mdb");
    // The name carries the row count, so repetitions reuse the file already built instead of
    // filling a catalogue again.
    if (fs::exists(ruta)) return ruta;
    fs::copy_file(kovel::testing::builtDatabase("DEDIVE09VB.MDB"), ruta);
    auto base = kovel::testing::openOrFail(ruta);
    kovel::testing::run(*base, "CREATE TABLE AJENA_RAIZ (A TEXT)");
    const std::string raiz =
        kovel::testing::scalar(*base, "SELECT rootpage FROM sqlite_master WHERE name = 'AJENA_RAIZ'").toText();
    // This count is taken after AJENA_RAIZ is created and therefore includes it. If the catalogue
    // then has 40 rows and 1,000 are wanted, 960 are added. The recursive query yields its first
    // row unconditionally, so `filas` must exceed the present count for the total to come out
    // exact.
    const long long faltan =
        filas - std::stoll(kovel::testing::scalar(*base, "SELECT count(*) FROM sqlite_master").toText());
    // SQLite refuses direct inserts into sqlite_master unless writable_schema is on. The new
    // entries share one root page, so the catalogue grows without a page being allocated for each
    // table.
    kovel::testing::run(*base, "PRAGMA writable_schema = ON; INSERT INTO sqlite_master (type, name, tbl_name, "
                               "rootpage, sql) WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I "
                               "< " + std::to_string(faltan) + ") SELECT 'table', 'AJENA_' || I, 'AJENA_' || I, " +
                                   raiz + ", 'CREATE TABLE AJENA_' || I || ' (A TEXT)' FROM N; PRAGMA writable_schema = OFF;");
    base->close();
    return ruta;
}

// Both checks of a backup of the work database's version, against the
// program's design read once.
void BM_JuicioCatalogo(benchmark::State& state)
{
    const std::string ruta = catalogoDe(state.range(0));
    const auto propia = kovel::backup::DescripcionBD::leer(kovel::testing::builtDatabase("DEDIVE09VB.MDB"));
    for (auto _ : state) {
        // Reading the copy's description is timed with the two checks, while the program's own was
        // read before the loop.
        const auto copia = kovel::backup::DescripcionBD::leer(ruta);
        benchmark::DoNotOptimize(kovel::backup::EjecutableAjeno(copia, propia));
        benchmark::DoNotOptimize(kovel::backup::FaltaEstructuraPropia(copia, propia));
    }
    state.counters["objetos"] = static_cast<double>(state.range(0));
}

void BM_JuicioDesmesurado(benchmark::State& state)
{
    const std::string ruta = catalogoDe(100000);
    for (auto _ : state) {
        const auto copia = kovel::backup::DescripcionBD::leer(ruta);
        // A refusal for another reason would make the time meaningless, so anything but Demasiados
        // marks the run as an error.
        if (kovel::backup::Desmesurada(copia).clase != kovel::backup::FaltaEstructura::Clase::Demasiados)
            state.SkipWithError("not refused by its size");
    }
    state.counters["budget_ms"] = 1000;
}

BENCHMARK(BM_ComprimirYExpandirSolo)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SalvarCopia)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_InformeMostrar)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_InformeOrdenar)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// The two sizes run as separate benchmarks; dividing the time at 4,000 by the time at 1,000 gives
// the growth to hold against the limit of 5.
BENCHMARK(BM_JuicioCatalogo)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_JuicioDesmesurado)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when QApplication is constructed, so the variable has to be set
    // before that. A value already in the environment is respected.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication has already removed the arguments it recognises from argc and argv, so the
    // benchmark library parses what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
