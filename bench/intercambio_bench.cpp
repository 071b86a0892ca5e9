// Returns passed between installations, 1,000 returns (100 taxpayers, ten
// 303 returns each with their model row and invoice book): the export
// window listing them (offscreen), the export to an exchange file, the
// import's load of that file, and the whole import into an empty work
// database. Budgets: 300 ms, 2 s, 1 s and 3 s (medians).
#include "build_paths.h"

#include "main-program/exchange/imp_declaraciones.h"
#include "main-program/exchange/window/f_proc_dec.h"
#include "platform/database.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class Mudo : public intercambio::ControlIntercambio {
public:
    void MensajeProgreso(const std::string&) override {}
    std::string strMensaje(std::int32_t) override { return {}; }
};

struct Entorno {
    kovel::testing::ScratchFolder carpeta;
    kovel::testing::RecordingMessageBoxes cajas;
    std::string vacia, origen, fichero;
    Entorno()
    {
        fs::create_directories(carpeta / "tmp");
        fs::create_directories(carpeta / "datos");
        setenv("TMPDIR", (carpeta / "tmp").c_str(), 1);
        setenv("KOVEL_DATA_DIR", (carpeta / "datos").c_str(), 1);
        vacia = std::string(KOVEL_BUILD_DATA_DIR) + "/DEDIVE09VB.MDB";
        origen = carpeta / "ORIGEN.MDB";
        fichero = carpeta / "MIL.QMX";
        fs::copy_file(vacia, origen);
        kovel::db::DbError err;
        auto base = kovel::db::Database::open(origen, false, false, err);
        std::string sql;
        for (int t = 0; t < 100; ++t) {
            const std::string nif = "'" + std::to_string(10000000 + t) + "A'";
            sql += "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (" + nif + ", 'DECLARANTE " + std::to_string(t) + "');";
            for (int p = 1; p <= 10; ++p) {
                const std::string clave = nif + ", '303', '2010', '" + std::to_string(p) + "', 1";
                sql += "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, RG_BI16, RG_CT16) "
                       "VALUES (" + clave + ", '1000.00', '160.00');";
                sql += "INSERT INTO DEC_303 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, RESULTADO) VALUES (" +
                       clave + ", '160.00');";
                sql += "INSERT INTO LIBROS_FACTURAS (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, EMI_INICIO_01, "
                       "EMI_FIN_01) VALUES (" + clave + ", 1, 99);";
            }
        }
        // One statement text runs in one savepoint: all rows or none.
        if (!base || !base->execute(sql, err)) std::fprintf(stderr, "set-up failed: %s\n", err.description.c_str());
        base->close();
        Mudo m;
        clsImpDeclaraciones imp;
        base = kovel::db::Database::open(origen, false, false, err);
        imp.booCargarDatosExportacion(base, &m);
        imp.booExportarDeclaraciones(base, fichero, &m);
    }
};

Entorno& entorno()
{
    static Entorno e;
    return e;
}

void ListaExportacion(benchmark::State& state)
{
    kovel::db::DbError err;
    auto base = kovel::db::Database::open(entorno().origen, false, false, err);
    for (auto _ : state) {
        F_PROC_DEC ventana;
        ventana.IniciarModoExportacion("C", nullptr, base);
        ventana.show();
        while (ventana.lvDeclaraciones()->topLevelItemCount() < 1000) QApplication::processEvents();
    }
}

void Exportacion(benchmark::State& state)
{
    kovel::db::DbError err;
    auto base = kovel::db::Database::open(entorno().origen, false, false, err);
    Mudo m;
    clsImpDeclaraciones imp;
    imp.booCargarDatosExportacion(base, &m);
    const std::string destino = entorno().carpeta / "EXPORTADO.QMX";
    for (auto _ : state)
        if (!imp.booExportarDeclaraciones(base, destino, &m)) state.SkipWithError("the export failed");
}

void CargaImportacion(benchmark::State& state)
{
    const std::string trabajo = entorno().carpeta / "TRABAJO.MDB";
    fs::copy_file(entorno().vacia, trabajo, fs::copy_options::overwrite_existing);
    Mudo m;
    for (auto _ : state) {
        clsImpDeclaraciones imp;
        if (!imp.booCargarDatosImportacion(entorno().fichero, trabajo, &m)) state.SkipWithError("the load failed");
        if (imp.colDeclaraciones()->count() != 1000) state.SkipWithError("not 1,000 returns");
    }
}

void Importacion(benchmark::State& state)
{
    const std::string trabajo = entorno().carpeta / "TRABAJO.MDB";
    Mudo m;
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(entorno().vacia, trabajo, fs::copy_options::overwrite_existing);
        state.ResumeTiming();
        clsImpDeclaraciones imp;
        if (!imp.booCargarDatosImportacion(entorno().fichero, trabajo, &m) || !imp.booTransferirDeclaraciones(&m))
            state.SkipWithError("the import failed");
    }
}

BENCHMARK(ListaExportacion)->Unit(benchmark::kMillisecond);
BENCHMARK(Exportacion)->Unit(benchmark::kMillisecond);
BENCHMARK(CargaImportacion)->Unit(benchmark::kMillisecond);
BENCHMARK(Importacion)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
