// Whole runs in the test process: the data-file loop, the declaration chain
// with scripted steps, the entries of the error file and the exit codes.
#include "entorno_ejecucion.h"

#include "platform/testing/scratch_folder.h"
#include "print-module/core/principal.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tormik::pruebas {
namespace {

using E = EntornoEjecucion;

TEST(Ejecucion, OneDeclarationRunsEveryStepAndEndsWith715)
{
    EntornoEjecucion e;
    e.EscribirDatos({E::R01("303", "2010", "1T"), E::R04("ABC"), E::R02("X")});
    EXPECT_EQ(e.Ejecutar(), SalidaCorrecta);

    const auto lineas = e.Entradas();
    ASSERT_EQ(e.Codigos(), (std::vector<std::string>{"094", "098", "715"}));
    EXPECT_EQ(lineas.front().correlativo, 0);
    EXPECT_EQ(lineas.front().referencia, "----------");
    EXPECT_EQ(lineas.front().tipo, "MEN");
    EXPECT_EQ(lineas[1].correlativo, 1);
    EXPECT_EQ(lineas[1].referencia, "ABC");
    EXPECT_EQ(lineas.back().referencia, "");
    EXPECT_EQ(lineas.back().tipo, "MEN");
    EXPECT_FALSE(e.HayErrorGrave());
    EXPECT_FALSE(e.guion->booColectivaVista);
    EXPECT_EQ(e.guion->llamadas,
              (std::vector<std::string>{"booComprobarFormatoRegistros:1", "booComprobarCondicionesRegistros:1",
                                        "Inicializar:303", "booNuevo", "ref:ABC", "modelo:303",
                                        "booCargarDeclaracion:1", "booConvertirPeriodo:1", "nuevosPorcentajes:N",
                                        "booValidar", "booObtenerValoresCalculados:1", "booObtenerFicheroPDF:1",
                                        "booImprimirDeclaracion:1"}));
    for (const char* copia : {"ZEVPAR.TXT", "ZEVDAT.TXT", "ZEVERR.TXT"}) {
        EXPECT_TRUE(std::filesystem::exists(e.Copia(copia))) << copia;
        EXPECT_EQ(kovel::testing::fileMode(e.Copia(copia)), 0600u) << copia;
    }
    EXPECT_EQ(kovel::testing::readFile(e.Copia("ZEVERR.TXT")), kovel::testing::readFile(e.rutaErrores));
    EXPECT_TRUE(e.cajas.boxes().empty()) << e.cajas.titles().front();
}

} // namespace
} // namespace tormik::pruebas
