// The print module from its start to its first declaration: Principal::Main
// opens the install folder's read database, loads the box rules and the
// headings, initialises the run from a parameter file (parameters, objects,
// record formats, error format, messages) and reads the data file up to the
// first step of the first declaration, where the measurement stops (the step
// fails, so the run ends there). The read database is the shipped one (with
// the return's RDM mark added where the shipped objects lack it). Budget: the
// median at most 1 s.
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/core/pasos_declaracion.h"
#include "print-module/core/principal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;
std::vector<double> g_tiempos;
Reloj::time_point g_primera;

double mediana(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void BM_ArranqueHastaPrimeraDeclaracion(benchmark::State& state)
{
    kovel::testing::ScratchFolder carpeta;
    const std::string datos = carpeta.write("DATOS.TXT", "R01303201001T001\r\nR04REF" + std::string(17 + 80, ' ') + "\r\n");
    const std::string parametros = carpeta.write(
        "PAR.INI", "[Parametros]\r\nFICHERODATOS=" + datos + "\r\nFICHEROERRORES=" + (carpeta / "ERR.TXT") +
                       "\r\nFICHEROINTERNET=\r\nCOPIASINTERESADO=1\r\nCOPIASADMINISTRACION=1\r\nIMPRESORA=PDF\r\n"
                       "ZEV=S\r\nIDIOMA=C\r\nTIPO_ORIGEN=I\r\nPREVISUALIZAR=\r\n");
    setenv("KOVEL_DATA_DIR", (carpeta / "datos").c_str(), 1);
    tormik::Pasos().booComprobarFormatoRegistros = [](tormik::clsQORIKA&, kovel::CollectionPtr&,
                                                      kovel::CollectionPtr&, std::string&) {
        g_primera = Reloj::now();
        return false;
    };
    for (auto _ : state) {
        g_primera = {};
        const auto inicio = Reloj::now();
        const int codigo = tormik::Principal::Main({parametros});
        if (g_primera == Reloj::time_point{}) {
            state.SkipWithError(("no declaration reached the chain; exit code " + std::to_string(codigo)).c_str());
            return;
        }
        const std::chrono::duration<double, std::milli> ms = g_primera - inicio;
        g_tiempos.push_back(ms.count());
        state.SetIterationTime(ms.count() / 1000.0);
    }
}

BENCHMARK(BM_ArranqueHastaPrimeraDeclaracion)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

} // namespace

const char* kFilasQueFalten = R"SQL(
INSERT INTO MI_OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, NUM, CONTADOR)
    SELECT 'DECLARACION', 9999, 'RDM', 'BOO', 'BOOLEANO', 1, 0
    WHERE NOT EXISTS (SELECT 1 FROM MI_OBJETOS WHERE OBJETO = 'DECLARACION' AND CAMPO = 'RDM');
)SQL";

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    kovel::testing::ScratchFolder instalacion;
    kovel::testing::buildReadDatabase(instalacion / "KOVELR09.MDB", {}, kFilasQueFalten);
    setenv("KOVEL_INSTALL_DIR", instalacion.path().c_str(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double m = mediana(g_tiempos);
    std::printf("print module, start to first declaration: median %.1f ms (budget 1000 ms) %s\n", m,
                m > 0 && m <= 1000 ? "within budget" : "OVER BUDGET");
    return 0;
}
