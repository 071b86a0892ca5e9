// Returns passed between installations, 1,000 returns (100 taxpayers, ten
// 303 returns each with their model row and invoice book): the export
// window listing them (offscreen), the export to an exchange file, the
// import's load of that file, and the whole import into an empty work
// database. Budgets: 300 ms, 2 s, 1 s and 3 s (medians).
//
// Then the growth with the number of returns: the import of a file of 751,
// 7,501 and 75,001 returns into an empty work database, and the export of
// the same returns with every other one left out (deleted from the copy).
// Each taxpayer has three sequences of each of his groups (four quarterly
// 303s and a yearly 390 with its prorrata rows), numbered 1 to 3 within the
// group. Budgets: 75,001 returns take at most 11 times 7,501; the import's
// peak memory (counter pico_MB, the process's high-water mark during the
// run) stays under 601 MB at 75,001.
#include "pico_memoria.h"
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
#include <fstream>
#include <map>
#include <malloc.h>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

class Mudo : public intercambio::ControlIntercambio {
public:
    void MensajeProgreso(const std::string&) override {}
    std::string strMensaje(std::int32_t) override { return {}; }
};

// A scratch folder with private temporary and data folders, the empty work
// database and a copy of it (the source) to fill, and the exchange file's name.
struct Carpetas {
    kovel::testing::ScratchFolder carpeta;
    kovel::testing::RecordingMessageBoxes cajas;
    std::string vacia, origen, fichero;
    explicit Carpetas(const std::string& p_strFichero)
    {
        fs::create_directories(carpeta / "tmp");
        fs::create_directories(carpeta / "datos");
        setenv("TMPDIR", (carpeta / "tmp").c_str(), 1);
        setenv("KOVEL_DATA_DIR", (carpeta / "datos").c_str(), 1);
        vacia = std::string(KOVEL_BUILD_DATA_DIR) + "/DEDIVE09VB.MDB";
        origen = carpeta / "ORIGEN.MDB";
        fichero = carpeta / p_strFichero;
        fs::copy_file(vacia, origen);
    }
};

struct Entorno : Carpetas {
    Entorno() : Carpetas("MIL.QMX")
    {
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

// ---- Growth with the number of returns ----


struct EntornoN : Carpetas {
    explicit EntornoN(int p_intDeclaraciones) : Carpetas("TODAS.QMX")
    {
        kovel::db::DbError err;
        auto base = kovel::db::Database::open(origen, false, false, err);
        if (!base) std::fprintf(stderr, "set-up failed: %s\n", err.description.c_str());
        std::string sql;
        int hechas = 0;
        auto volcar = [&] {
            if (!sql.empty() && !base->execute(sql, err))
                std::fprintf(stderr, "set-up failed: %s\n", err.description.c_str());
            sql.clear();
        };
        for (int t = 0; hechas < p_intDeclaraciones; ++t) {
            const std::string nif = "'" + std::to_string(20000000 + t) + "B'";
            sql += "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (" + nif + ", 'DECLARANTE " + std::to_string(t) + "');";
            for (const char* periodo : {"1T", "2T", "3T", "4T", "0A"}) {
                const bool es390 = std::string(periodo) == "0A";
                const std::string modelo = es390 ? "'390'" : "'303'";
                for (int s = 1; s <= 3 && hechas < p_intDeclaraciones; ++s, ++hechas) {
                    const std::string clave =
                        nif + ", " + modelo + ", '2010', '" + periodo + "', " + std::to_string(s);
                    sql += "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, RG_BI16, "
                           "RG_CT16) VALUES (" + clave + ", '1000.00', '160.00');";
                    if (es390) {
                        sql += "INSERT INTO DEC_390 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES (" +
                               clave + ");";
                        for (int o = 1; o <= 2; ++o)
                            sql += "INSERT INTO PRORRATA (DEC_NIF, EJERCICIO, SECUENCIA, ORDEN) VALUES (" + nif +
                                   ", '2010', " + std::to_string(s) + ", " + std::to_string(o) + ");";
                    } else {
                        sql += "INSERT INTO DEC_303 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, RESULTADO) "
                               "VALUES (" + clave + ", '160.00');";
                        sql += "INSERT INTO LIBROS_FACTURAS (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, "
                               "EMI_INICIO_01, EMI_FIN_01) VALUES (" + clave + ", 1, 99);";
                    }
                }
            }
            if (sql.size() > (1u << 20)) volcar();
        }
        volcar();
        base->close();
        Mudo m;
        clsImpDeclaraciones imp;
        base = kovel::db::Database::open(origen, false, false, err);
        if (!imp.booCargarDatosExportacion(base, &m) || !imp.booExportarDeclaraciones(base, fichero, &m))
            std::fprintf(stderr, "set-up export failed\n");
    }
};

EntornoN& entornoN(int p_intDeclaraciones)
{
    static std::map<int, std::unique_ptr<EntornoN>> entornos;
    auto& e = entornos[p_intDeclaraciones];
    if (!e) e = std::make_unique<EntornoN>(p_intDeclaraciones);
    return *e;
}

// The import of every return of the file into an empty work database.
void ImportacionTodas(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    EntornoN& e = entornoN(n);
    const std::string trabajo = e.carpeta / "TRABAJO.MDB";
    Mudo m;
    double pico = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(e.vacia, trabajo, fs::copy_options::overwrite_existing);
        reiniciarPico();
        state.ResumeTiming();
        {
            clsImpDeclaraciones imp;
            if (!imp.booCargarDatosImportacion(e.fichero, trabajo, &m)) state.SkipWithError("the load failed");
            else if (imp.colDeclaraciones()->count() != n) state.SkipWithError("not every return was read");
            else if (!imp.booTransferirDeclaraciones(&m)) state.SkipWithError("the import failed");
        }
        pico = std::max(pico, picoMB());
    }
    state.counters["pico_MB"] = pico;
}

// The import of 75,001 returns with the journal's folder flushed at each
// commit (1, the program's) and without (0, the baseline), side by side.
void ImportacionSincronia(benchmark::State& state)
{
    kovel::db::testing::commitSyncsFolder = state.range(1) != 0;
    ImportacionTodas(state);
    kovel::db::testing::commitSyncsFolder = true;
}

// The import of 75,001 returns with a change's pages kept until its commit
// (0, the program's: every journal it leaves holds page 1) and spilled to
// the file before it (1, the baseline), side by side: the memory the first
// costs is the difference of their peaks.
void ImportacionSinDerrame(benchmark::State& state)
{
    kovel::db::testing::writersSpill = state.range(1) != 0;
    ImportacionTodas(state);
    kovel::db::testing::writersSpill = false;
}

// The export of every other return: the rest are deleted from the copy.
void ExportacionMitad(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    EntornoN& e = entornoN(n);
    kovel::db::DbError err;
    auto base = kovel::db::Database::open(e.origen, false, false, err);
    Mudo m;
    clsImpDeclaraciones imp;
    imp.booCargarDatosExportacion(base, &m);
    auto entradas = imp.colDeclaraciones();
    for (int i = 1; i <= entradas->count(); i += 2) {
        auto entrada = entradas->item(i).objectAs<kovel::Collection>();
        entrada->remove("IMPORTAR");
        entrada->add(kovel::Value(false), "IMPORTAR");
    }
    const std::string destino = e.carpeta / "MITAD.QMX";
    double pico = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reiniciarPico();
        state.ResumeTiming();
        if (!imp.booExportarDeclaraciones(base, destino, &m)) state.SkipWithError("the export failed");
        pico = std::max(pico, picoMB());
    }
    state.counters["pico_MB"] = pico;
}

BENCHMARK(ListaExportacion)->Unit(benchmark::kMillisecond);
BENCHMARK(Exportacion)->Unit(benchmark::kMillisecond);
BENCHMARK(CargaImportacion)->Unit(benchmark::kMillisecond);
BENCHMARK(Importacion)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportacionTodas)->Arg(751)->Arg(7501)->Arg(75001)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ImportacionSincronia)->Args({75001, 0})->Args({75001, 1})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ImportacionSinDerrame)->Args({75001, 0})->Args({75001, 1})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ExportacionMitad)->Arg(751)->Arg(7501)->Arg(75001)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
