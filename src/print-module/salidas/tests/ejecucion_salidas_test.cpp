// The printing step in a whole run, in this process: the core's chain with
// scripted steps and model objects, and this library's printing on a
// recording print engine. A preview closed without printing sends nothing to
// paper, and the run closes the declaration as cancelled ("111", "099") and
// itself as failed ("716") with the cancel's exit code, so the main program
// stamps nothing.
#include "dobles_impresion.h"
#include "print-module/core/pasos_declaracion.h"
#include "print-module/core/principal.h"
#include "print-module/core/tests/entorno_ejecucion.h"
#include "print-module/salidas/registro_salidas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using tormik::pruebas::EntornoEjecucion;

// Every step scripted but the printing, which is this library's.
void ImpresionReal()
{
    const tormik::PasosDeclaracion guion = tormik::Pasos();
    tormik::RegistrarPasosSalidas();
    const tormik::PasosDeclaracion nuestros = tormik::Pasos();
    tormik::Pasos() = guion;
    tormik::Pasos().booImprimirDeclaracion = nuestros.booImprimirDeclaracion;
    tormik::Pasos().LiberarImpresion = nuestros.LiberarImpresion;
}

bool contiene(const std::vector<std::string>& v, const std::string& x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

TEST(EjecucionSalidas, APreviewClosedWithoutPrintingClosesTheDeclarationAsCancelled)
{
    EntornoEjecucion e;
    salidas_prueba::ImpresionGrabada dobles;
    dobles.grabacion->imprimirEnPreview = false;
    ImpresionReal();
    e.parametros["PREVISUALIZAR"] = "X";
    e.EscribirParametros();
    e.EscribirDatos({EntornoEjecucion::R01("303", "2010", "2T"), EntornoEjecucion::R04("REF-PREVIEW")});
    EXPECT_EQ(e.Ejecutar(), tormik::SalidaCancelada);
    EXPECT_EQ(dobles.grabacion->con("Preview|"), std::vector<std::string>{"Preview|REF-PREVIEW"});
    EXPECT_TRUE(dobles.grabacion->con("Enviar|").empty());
    EXPECT_TRUE(dobles.grabacion->con("Copia|I").empty());
    const auto codigos = e.Codigos();
    EXPECT_TRUE(contiene(codigos, "111"));
    EXPECT_TRUE(contiene(codigos, "099"));
    EXPECT_FALSE(contiene(codigos, "098"));
    ASSERT_FALSE(codigos.empty());
    EXPECT_EQ(codigos.back(), "716");
    EXPECT_TRUE(e.HayErrorGrave());
}

TEST(EjecucionSalidas, APrintedPreviewClosesTheDeclarationAsProcessed)
{
    EntornoEjecucion e;
    salidas_prueba::ImpresionGrabada dobles;
    ImpresionReal();
    e.parametros["PREVISUALIZAR"] = "X";
    e.EscribirParametros();
    e.EscribirDatos({EntornoEjecucion::R01("303", "2010", "2T"), EntornoEjecucion::R04("REF-PREVIEW")});
    EXPECT_EQ(e.Ejecutar(), tormik::SalidaCorrecta);
    EXPECT_EQ(dobles.grabacion->con("Enviar|").size(), 2u);
    const auto codigos = e.Codigos();
    EXPECT_TRUE(contiene(codigos, "098"));
    ASSERT_FALSE(codigos.empty());
    EXPECT_EQ(codigos.back(), "715");
}

} // namespace
