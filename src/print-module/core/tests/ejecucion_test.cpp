// Whole runs in the test process: the data-file loop, the declaration chain
// with scripted steps, the entries of the error file and the exit codes.
#include "entorno_ejecucion.h"

#include "platform/testing/scratch_folder.h"
#include "periods/control_partidas.h"
#include "platform/run_time_texts.h"
#include "platform/testing/databases.h"
#include "platform/testing/full_disk.h"
#include "print-support/gmi/gestor_errores.h"
#include "print-module/core/cls_qorika.h"
#include "print-module/core/principal.h"
#include "print-support/cls_gestor_xml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace tormik::pruebas {
namespace {

using EEjecucion = EntornoEjecucion;

TEST(Ejecucion, OneDeclarationRunsEveryStepAndEndsWith715)
{
    EntornoEjecucion e;
    e.EscribirDatos({EEjecucion::R01("303", "2010", "1T"), EEjecucion::R04("ABC"), EEjecucion::Linea("X")});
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

namespace tormik::pruebas {
namespace {

using EEjecucion = EntornoEjecucion;
using Codigos = std::vector<std::string>;

bool contiene(const std::vector<std::string>& v, const std::string& s)
{
    return std::find(v.begin(), v.end(), s) != v.end();
}

// The chain's steps in their order, as the script names them; internet-only
// ones marked.
struct PasoCadena {
    const char* nombre;
    const char* llamada;   // as recorded
};
const PasoCadena kCadena[] = {
    {"booComprobarFormatoRegistros", "booComprobarFormatoRegistros:1"},
    {"booComprobarCondicionesRegistros", "booComprobarCondicionesRegistros:1"},
    {"booNuevo", "booNuevo"},
    {"booCargarDeclaracion", "booCargarDeclaracion:1"},
    {"booConvertirPeriodo", "booConvertirPeriodo:1"},
    {"booValidar", "booValidar"},
    {"booObtenerValoresCalculados", "booObtenerValoresCalculados:1"},
    {"booValidarImpMaxIngresar", "booValidarImpMaxIngresar:1"},
    {"booObtenerFicheroPDF", "booObtenerFicheroPDF:1"},
    {"booAcumularDeclaracionInternet", "booAcumularDeclaracionInternet:1"},
    {"booImprimirDeclaracion", "booImprimirDeclaracion:1"},
};

void PrepararInternet(EntornoEjecucion& e)
{
    e.parametros["FICHEROINTERNET"] = e.carpeta / "ENVIO.303";
    e.parametros["COPIASINTERESADO"] = "0";
    e.parametros["COPIASADMINISTRACION"] = "0";
    e.EscribirDatos({EEjecucion::R01("303", "2010", "1T"), EEjecucion::Linea("A"), EEjecucion::R01("303", "2010", "2T"), EEjecucion::Linea("B")});
}

TEST(EjecucionCadena, EachFailingStepStopsTheChainTheRunAndLeavesASeriousClosingEntry)
{
    for (std::size_t i = 0; i < std::size(kCadena); ++i) {
        SCOPED_TRACE(kCadena[i].nombre);
        EntornoEjecucion e;
        PrepararInternet(e);
        e.guion->fallan = {kCadena[i].nombre};
        EXPECT_EQ(e.Ejecutar(), SalidaFallida);

        for (std::size_t j = 0; j < std::size(kCadena); ++j)
            EXPECT_EQ(contiene(e.guion->llamadas, kCadena[j].llamada), j <= i) << kCadena[j].llamada;
        EXPECT_FALSE(contiene(e.guion->llamadas, "booComprobarFormatoRegistros:2"));
        EXPECT_FALSE(contiene(e.guion->llamadas, "booValidarModeloEjercicioPeriodoXML:0"));

        Codigos esperados{"094", "099", "716"};
        if (std::string(kCadena[i].nombre) == "booValidarImpMaxIngresar") esperados = {"094", "378", "099", "716"};
        EXPECT_EQ(e.Codigos(), esperados);
        const auto entradas = e.Entradas();
        EXPECT_EQ(entradas.back().tipo, "GRV");
        EXPECT_EQ(entradas[entradas.size() - 2].correlativo, 1);
        EXPECT_EQ(entradas[entradas.size() - 2].referencia, "REF0000001");
        EXPECT_TRUE(e.HayErrorGrave());
        EXPECT_TRUE(std::filesystem::exists(e.Copia("ZEVERR.TXT")));
        EXPECT_TRUE(e.cajas.boxes().empty());
    }
}

TEST(EjecucionCadena, AStepNoLibraryPluggedInFailsTheDeclarationWithABox)
{
    EntornoEjecucion e;
    e.guion->noPlugados = {"booObtenerFicheroPDF"};
    InstalarGuion(e.guion);
    e.EscribirDatos({EEjecucion::R01("303", "2010", "1T")});
    EXPECT_EQ(e.Ejecutar(), SalidaFallida);
    EXPECT_EQ(e.Codigos(), (Codigos{"094", "099", "716"}));
    EXPECT_FALSE(contiene(e.guion->llamadas, "booImprimirDeclaracion:1"));
    ASSERT_EQ(e.cajas.titles(), (std::vector<std::string>{"Procesar Declaración"}));
    EXPECT_NE(e.cajas.boxes()[0].text.find("booObtenerFicheroPDF"), std::string::npos);
}

TEST(EjecucionCadena, EachFailingInternetStepFailsTheRunAfterEveryDeclaration)
{
    const char* pasos[] = {"booValidarModeloEjercicioPeriodoXML", "booGenerarFicheroInternet",
                           "booImprimirHojaInternet"};
    for (std::size_t i = 0; i < std::size(pasos); ++i) {
        SCOPED_TRACE(pasos[i]);
        EntornoEjecucion e;
        PrepararInternet(e);
        e.guion->fallan = {pasos[i]};
        EXPECT_EQ(e.Ejecutar(), SalidaFallida);
        for (std::size_t j = 0; j < std::size(pasos); ++j)
            EXPECT_EQ(contiene(e.guion->llamadas, std::string(pasos[j]) + ":2"), j <= i) << pasos[j];
        EXPECT_EQ(e.Codigos(), (Codigos{"094", "098", "098", "716"}));
        EXPECT_TRUE(e.HayErrorGrave());
    }
}

TEST(EjecucionCadena, AnInternetRunFilesAfterTheLastDeclaration)
{
    EntornoEjecucion e;
    PrepararInternet(e);
    const std::string impreso = e.carpeta.write("IMPRESO.DOC", "pagina");
    e.guion->ficheroImpresion = impreso;
    EXPECT_EQ(e.Ejecutar(), SalidaCorrecta);
    EXPECT_EQ(e.Codigos(), (Codigos{"094", "098", "098", "715"}));
    EXPECT_TRUE(contiene(e.guion->llamadas, "booImprimirHojaInternet:2"));
    EXPECT_TRUE(e.guion->booColectivaVista);
    // The sheet saw both print copies; none is left afterwards.
    EXPECT_EQ(e.guion->temporalesVistos, 2);
    EXPECT_TRUE(e.Temporales().empty()) << e.Temporales().front();
}

TEST(EjecucionCadena, PrintCopiesOfAPaperRunAreDeletedToo)
{
    EntornoEjecucion e;
    e.guion->ficheroImpresion = e.carpeta.write("IMPRESO.DOC", "pagina");
    e.EscribirDatos({EEjecucion::R01("303", "2010", "1T"), EEjecucion::R01("303", "2010", "2T")});
    EXPECT_EQ(e.Ejecutar(), SalidaCorrecta);
    EXPECT_TRUE(e.Temporales().empty()) << e.Temporales().front();
}

TEST(EjecucionCadena, AModelNotHandledGives005AndIsNeitherInitialisedNorLoaded)
{
    EntornoEjecucion e;
    e.EscribirDatos({EEjecucion::R01("304", "2010", "1T")});
    EXPECT_EQ(e.Ejecutar(), SalidaFallida);
    EXPECT_EQ(e.Codigos(), (Codigos{"094", "005", "099", "716"}));
    EXPECT_EQ(e.Entradas()[1].tipo, "GRV");
    EXPECT_FALSE(contiene(e.guion->llamadas, "booCargarDeclaracion:1"));
    EXPECT_FALSE(contiene(e.guion->llamadas, "Inicializar:304"));
}

TEST(EjecucionBucle, AnEmptyDataFileIsASeriousErrorAndNotASuccess)
{
    for (const std::vector<std::string>& lineas : {std::vector<std::string>{}, std::vector<std::string>{"   ", ""}}) {
        EntornoEjecucion e;
        e.EscribirDatos(lineas);
        EXPECT_EQ(e.Ejecutar(), SalidaFallida);
        EXPECT_EQ(e.Codigos(), (Codigos{"094", "050", "716"}));
        const auto entradas = e.Entradas();
        EXPECT_EQ(entradas[1].tipo, "GRV");
        EXPECT_NE(entradas[1].descripcion.find("El primer registro de la declaración debe ser un R01."),
                  std::string::npos)
            << entradas[1].descripcion;
        EXPECT_TRUE(e.HayErrorGrave());
        EXPECT_TRUE(e.guion->llamadas.empty());
    }
}

TEST(EjecucionBucle, AModelOtherThanTheInternetFilesExtensionStopsTheRunWith184)
{
    EntornoEjecucion e;
    e.parametros["FICHEROINTERNET"] = e.carpeta / "ENVIO.303";
    e.EscribirDatos({EEjecucion::R01("322", "2010", "1T")});
    EXPECT_EQ(e.Ejecutar(), SalidaFallida);
    EXPECT_EQ(e.Codigos(), (Codigos{"094", "184", "716"}));
    const auto entradas = e.Entradas();
    EXPECT_EQ(entradas[1].tipo, "GRV");
    EXPECT_EQ(entradas[1].referencia, "----------");
    EXPECT_NE(entradas[1].descripcion.find("322"), std::string::npos);
    EXPECT_TRUE(e.guion->llamadas.empty());
}

TEST(EjecucionBucle, DeclarationsTakeTheirR04ReferenceOrTheirNumber)
{
    EntornoEjecucion e;
    e.EscribirDatos({EEjecucion::R01("303", "2010", "1T"), EEjecucion::R04("   "), EEjecucion::R01("303", "2010", "2T"), EEjecucion::R04("ABC"),
                     EEjecucion::R04("SEGUNDA"), EEjecucion::R01("390", "2009", "0A")});
    EXPECT_EQ(e.Ejecutar(), SalidaCorrecta);
    std::vector<std::string> referencias;
    for (const auto& l : e.Entradas())
        if (l.codigo == "098") referencias.push_back(l.referencia);
    EXPECT_EQ(referencias, (std::vector<std::string>{"REF0000001", "ABC", "REF0000003"}));
    EXPECT_TRUE(contiene(e.guion->llamadas, "ref:ABC"));
}

TEST(EjecucionBucle, LineEndsOfEveryKindGiveTheSameRun)
{
    for (const char* fin : {"\r\n", "\n", ""}) {
        EntornoEjecucion e;
        e.EscribirDatos({EEjecucion::R01("303", "2010", "1T"), EEjecucion::Linea("A"), EEjecucion::R01("322", "2010", "1T")}, fin);
        EXPECT_EQ(e.Ejecutar(), SalidaCorrecta);
        EXPECT_EQ(e.Codigos(), (Codigos{"094", "098", "098", "715"}));
    }
}

TEST(EjecucionBucle, LinesBeforeTheFirstR01FormADeclarationOfTheirOwn)
{
    EntornoEjecucion e;
    e.EscribirDatos({EEjecucion::Linea("SUELTO"), EEjecucion::R01("303", "2010", "1T")});
    EXPECT_EQ(e.Ejecutar(), SalidaFallida);
    EXPECT_EQ(e.Codigos(), (Codigos{"094", "005", "099", "716"}));
}

TEST(EjecucionBucle, TheSecondHalfAndTheFirstHalfEachLoadTheirOwnBoxes)
{
    EntornoEjecucion e;
    std::vector<std::string> casillas;
    e.guion->alPaso = [&](const std::string& paso, clsQORIKA&) {
        if (paso != "booCargarDeclaracion") return;
        std::string objeto, propiedad;
        Principal::objControlPartidas->booObtenerObjetoPropiedad("303", 5, objeto, propiedad);
        casillas.push_back(propiedad);
    };
    e.EscribirDatos({EEjecucion::R01("303", "2010", "1T"), EEjecucion::R01("303", "2010", "3T"), EEjecucion::R01("303", "2010", "2T"),
                     EEjecucion::R01("303", "2010", "08M")});
    EXPECT_EQ(e.Ejecutar(), SalidaCorrecta);
    EXPECT_EQ(casillas, (std::vector<std::string>{"RG_BI7", "RG_BI8", "RG_BI7", "RG_BI8"}));
    std::vector<std::string> nuevos;
    for (const auto& l : e.guion->llamadas)
        if (l.rfind("nuevosPorcentajes:", 0) == 0) nuevos.push_back(l);
    EXPECT_EQ(nuevos, (std::vector<std::string>{"nuevosPorcentajes:N", "nuevosPorcentajes:S", "nuevosPorcentajes:N",
                                                "nuevosPorcentajes:S"}));
}

TEST(EjecucionBucle, LimitsDropFindingsButNeverTheClosingEntry)
{
    EntornoEjecucion e;
    e.guion->alValidar = [](DeclaracionGuionizada& d, kovel::CollectionPtr& errores, std::int32_t numero) {
        for (int i = 0; i < 1005; ++i)
            Principal::AlmacenarError(d.errores, d.mensajes, "378", "GRV", numero, "REF0000001", errores, "");
        for (int i = 0; i < 2600; ++i)
            Principal::AlmacenarError(d.errores, d.mensajes, "098", "AVI", numero, "REF0000001", errores, "");
    };
    e.guion->fallan = {"booValidar"};
    e.EscribirDatos({EEjecucion::R01("303", "2010", "1T")});
    EXPECT_EQ(e.Ejecutar(), SalidaFallida);
    const auto codigos = e.Codigos();
    EXPECT_EQ(std::count(codigos.begin(), codigos.end(), "378"), 1001);
    EXPECT_EQ(std::count(codigos.begin(), codigos.end(), "098"), 2501);
    EXPECT_EQ(codigos.back(), "716");
    EXPECT_EQ(codigos[codigos.size() - 2], "099");
}

TEST(EjecucionBucle, TheLanguageOfTheRunComesFromIdioma)
{
    struct Caso { const char* idioma; const char* esperado; const char* texto094; };
    const Caso casos[] = {{" e ", "E", "Datu-fitxategiaren"}, {"E", "E", "Datu-fitxategiaren"},
                          {"X", "C", "Inicio del proceso"},    {"", "C", "Inicio del proceso"}};
    for (const auto& c : casos) {
        EntornoEjecucion e;
        e.parametros["IDIOMA"] = c.idioma;
        e.EscribirDatos({EEjecucion::R01("303", "2010", "1T")});
        EXPECT_EQ(e.Ejecutar(), SalidaCorrecta) << c.idioma;
        EXPECT_EQ(Principal::strIdioma, c.esperado) << c.idioma;
        EXPECT_EQ(e.Entradas().front().descripcion.rfind(c.texto094, 0), 0u) << c.idioma;
    }
}

TEST(EjecucionBucle, AnErrorFileThatCannotBeWrittenFailsTheRun)
{
    EntornoEjecucion e;
    e.guion->alPaso = [&](const std::string& paso, clsQORIKA&) {
        if (paso == "booImprimirDeclaracion") std::filesystem::create_directory(e.rutaErrores);
    };
    e.EscribirDatos({EEjecucion::R01("303", "2010", "1T")});
    EXPECT_EQ(e.Ejecutar(), SalidaFallida);
    EXPECT_FALSE(e.cajas.boxes().empty());
}

// The copies of the run's files on a full data folder: each box names the
// file copied by its own path, never by the name the run reads it through,
// and reads so in either language.
TEST(EjecucionBucle, ACopyThatFindsNoRoomNamesTheFileItself)
{
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        EntornoEjecucion e;
        kovel::testing::FullDisk disco(e.carpeta / "datos", 1 << 20);
        if (!disco.usable()) GTEST_SKIP() << kovel::testing::kFullDiskSkipped;
        e.parametros["IDIOMA"] = idioma;
        e.EscribirDatos({EEjecucion::R01("303", "2010", "1T")});
        disco.fill();
        e.Ejecutar();
        std::vector<std::string> copias;
        for (const auto& caja : e.cajas.boxes())
            if (caja.text.rfind("Origen: ", 0) == 0) copias.push_back(caja.text);
        ASSERT_FALSE(copias.empty()) << "no copy box";
        EXPECT_NE(copias.front().find("Origen: " + e.rutaParametros + "\r\n"), std::string::npos) << copias.front();
        EXPECT_NE(kovel::runTimeTextForUser(copias.front(), true).find("Jatorria: " + e.rutaParametros),
                  std::string::npos);
        for (const std::string& c : copias) EXPECT_EQ(c.find("/proc/"), std::string::npos) << c;
    }
}

// A progress window whose user has asked to cancel once the printing of the
// first declaration ran.
bool g_cancelar = false;
class ProgresoCancelado : public ProgresoSinVentana {
public:
    bool booCancelado() const override { return g_cancelar; }
};

TEST(EjecucionBucle, ACancelledRunClosesTheDeclarationAndTheRunAsFailed)
{
    EntornoEjecucion e;
    g_cancelar = false;
    InstalarFabricaProgreso([]() -> std::shared_ptr<Progreso> { return std::make_shared<ProgresoCancelado>(); });
    e.guion->alPaso = [](const std::string& paso, clsQORIKA&) {
        if (paso == "booImprimirDeclaracion") g_cancelar = true;
    };
    e.EscribirDatos({EEjecucion::R01("303", "2010", "1T"), EEjecucion::R01("303", "2010", "2T")});
    EXPECT_EQ(e.Ejecutar(), SalidaCancelada);
    EXPECT_EQ(e.Codigos(), (Codigos{"094", "111", "099", "716"}));
    EXPECT_EQ(e.Entradas().back().tipo, "GRV");
    EXPECT_FALSE(contiene(e.guion->llamadas, "booComprobarFormatoRegistros:2"));
    EXPECT_TRUE(std::filesystem::exists(e.Copia("ZEVERR.TXT")));
}

} // namespace
} // namespace tormik::pruebas

namespace tormik::pruebas {
namespace {

TEST(EjecucionBucle, APreviewClosedWithoutPrintingEndsTheRunAsCancelled)
{
    EntornoEjecucion e;
    e.guion->fallan = {"booImprimirDeclaracion"};
    e.guion->alPaso = [](const std::string& paso, clsQORIKA& q) {
        if (paso == "booImprimirDeclaracion") q.booImpresionDeclinada = true;
    };
    e.EscribirDatos({EntornoEjecucion::R01("303", "2010", "1T"), EntornoEjecucion::R01("303", "2010", "2T")});
    EXPECT_EQ(e.Ejecutar(), SalidaCancelada);
    EXPECT_EQ(e.Codigos(), (std::vector<std::string>{"094", "111", "099", "716"}));
    EXPECT_TRUE(e.HayErrorGrave());
}

} // namespace
} // namespace tormik::pruebas

namespace tormik::pruebas {
namespace {

// Descriptions as long as the error record's description field (W) and
// around it, through a whole run: the pieces the file gets.
TEST(FicheroErrores, DescriptionsAreCutAtTheLastBlankWithinTheFieldAndOneMore)
{
    const std::string w(80, 'x');
    struct Caso {
        std::string adicional;   // after "Declaración procesada correctamente." and a blank
        std::size_t registros;
    };
    // The message text of "098" is 36 characters, then a blank: 37 before the
    // additional text.
    const std::string texto = "Declaración procesada correctamente. ";
    const Caso casos[] = {
        {std::string(80 - 37, 'A'), 1},                      // exactly W
        {std::string(80 - 37, 'A') + " B", 2},               // W + 1 is a blank
        // 2W: cut at the text's last blank, then the rest (124) without a
        // blank after its first character is cut at W.
        {std::string(43, 'A') + std::string(80, 'B'), 3},
        {"", 1},
    };
    for (const auto& c : casos) {
        EntornoEjecucion e;
        e.guion->alValidar = [&](DeclaracionGuionizada& d, kovel::CollectionPtr& errores, std::int32_t n) {
            Principal::AlmacenarError(d.errores, d.mensajes, "098", "MEN", n, "R", errores, c.adicional);
        };
        e.EscribirDatos({EntornoEjecucion::R01("303", "2010", "1T")});
        e.Ejecutar();
        std::vector<LineaError> registros;
        bool dentro = false;
        for (const auto& l : e.Errores()) {
            if (l.codigo == "098" && l.referencia == "R") dentro = true;
            else if (l.codigo != "000") dentro = false;
            if (dentro) registros.push_back(l);
        }
        ASSERT_EQ(registros.size(), c.registros) << c.adicional;
        std::string unido;
        for (const auto& r : registros) unido += r.descripcion;
        // Nothing is lost: every character of the description is in the
        // records, in order (the blanks where the cuts fell aside).
        std::string sinBlancos, esperado;
        for (char ch : unido) if (ch != ' ') sinBlancos += ch;
        for (char ch : texto + c.adicional) if (ch != ' ') esperado += ch;
        EXPECT_EQ(sinBlancos, esperado);
        for (std::size_t i = 1; i < registros.size(); ++i) {
            EXPECT_EQ(registros[i].tipo, "-----");
            EXPECT_EQ(registros[i].correlativo, 1);
        }
    }
    // 2W characters without any blank: two records of W, nothing lost.
    EXPECT_EQ(gmi::ClsGestorErrores::trozosDescripcion(w + w, 80), (std::vector<std::string>{w, w}));
    EXPECT_TRUE(gmi::ClsGestorErrores::trozosDescripcion("", 80).empty());
}

} // namespace
} // namespace tormik::pruebas

namespace tormik::pruebas {
namespace {

using EEjecucion = EntornoEjecucion;

TEST(EjecucionBucle, LinesAreDecodedByTheirCodePageAndReducedToHostCharacters)
{
    for (bool oem : {false, true}) {
        EntornoEjecucion e;
        if (oem) e.parametros["TIPO_CARACTERES"] = " ascii ";
        e.EscribirDatos({EEjecucion::R01("303", "2010", "1T"), EEjecucion::Linea("niño*<é>")}, "\r\n", oem);
        EXPECT_EQ(e.Ejecutar(), SalidaCorrecta) << oem;
        ASSERT_EQ(e.guion->registros.size(), 1u);
        EXPECT_EQ(e.guion->registros[0][1], "ZZZNIÑO (E)") << oem;
    }
}

TEST(EjecucionBucle, TheThirdDeclarationFailingLeavesTwoProcessedAndTheFourthUntouched)
{
    EntornoEjecucion e;
    e.guion->alValidar = [&](DeclaracionGuionizada&, kovel::CollectionPtr&, std::int32_t numero) {
        if (numero == 3) e.guion->fallan.insert("booValidar");
    };
    e.EscribirDatos({EEjecucion::R01("303", "2010", "1T"), EEjecucion::R01("303", "2010", "2T"), EEjecucion::R01("303", "2010", "3T"),
                     EEjecucion::R01("303", "2010", "4T")});
    EXPECT_EQ(e.Ejecutar(), SalidaFallida);
    EXPECT_EQ(e.Codigos(), (std::vector<std::string>{"094", "098", "098", "099", "716"}));
    EXPECT_EQ(e.guion->registros.size(), 3u);
}

TEST(EjecucionBucle, ADataFileThatCannotBeOpenedStillGivesAnErrorFile)
{
    EntornoEjecucion e;
    e.parametros["FICHERODATOS"] = e.carpeta / "NOEXISTE.TXT";
    EXPECT_EQ(e.Ejecutar(), SalidaFallida);
    EXPECT_EQ(e.Codigos(), (std::vector<std::string>{"094", "716"}));
    EXPECT_EQ(e.cajas.titles(), (std::vector<std::string>{"Funciones generales de ficheros:booCopiarFichero",
                                                          "Leer Fichero de Datos"}));
}

TEST(EjecucionBucle, AnOldErrorFileIsGoneEvenWhenALaterLoadFails)
{
    EntornoEjecucion e;
    kovel::testing::writeFile(e.rutaErrores, "anterior\r\n");
    {
        auto bd = kovel::testing::openOrFail(e.rutaBD);
        kovel::testing::run(*bd, "INSERT INTO MI_MENSAJES VALUES ('094', 'MEN', 'a', 'b')");
        bd->close();
    }
    e.EscribirDatos({EEjecucion::R01("303", "2010", "1T")});
    EXPECT_EQ(e.Ejecutar(), SalidaNoInicializada);
    // The earlier entries are gone; the name is held by the run's own empty
    // file, taken where the old one went (an empty error file holds no
    // serious error, as the one the main program makes before the run).
    EXPECT_EQ(kovel::testing::readFile(e.rutaErrores), "");
    EXPECT_EQ(e.cajas.titles().back(), "Inicializar Objetos");
}

} // namespace
} // namespace tormik::pruebas

namespace tormik::pruebas {
namespace {

using EEjecucion = EntornoEjecucion;
using Codigos = std::vector<std::string>;

// An entry a model enters with a declaration number longer than the error
// record's seven-digit field cannot be written. The file must not then end "715": the closing
// entry is chosen after the run's entries are written, so it is "716" of
// type "GRV", which the main program's check finds, and the run exits 1.
TEST(EjecucionBucle, AnEntryThatCannotBeWrittenClosesTheFileWith716NotWith715)
{
    EntornoEjecucion e;
    e.guion->alValidar = [](DeclaracionGuionizada& d, kovel::CollectionPtr& errores, std::int32_t numero) {
        Principal::AlmacenarError(d.errores, d.mensajes, "098", "AVI", numero + 123456789, "R", errores, "");
    };
    e.EscribirDatos({EEjecucion::R01("303", "2010", "1T")});
    EXPECT_EQ(e.Ejecutar(), SalidaFallida);
    EXPECT_EQ(e.Codigos(), (Codigos{"094", "098", "716"}));
    EXPECT_EQ(e.Entradas().back().tipo, "GRV");
    EXPECT_TRUE(e.HayErrorGrave());
    EXPECT_FALSE(e.cajas.boxes().empty());
}

// Every text the progress window is given, in order.
std::vector<std::string> g_textosGenerales;
std::vector<std::string> g_textosEnCurso;
std::string g_textoCancelacion;
class ProgresoRegistrado : public ProgresoSinVentana {
public:
    void strProcesoGeneral(const std::string& p_str) override { g_textosGenerales.push_back(p_str); }
    void strProcesoEnCurso(const std::string& p_str) override { g_textosEnCurso.push_back(p_str); }
    void strMensajeCancelacion(const std::string& p_str) override { g_textoCancelacion = p_str; }
};

// The progress window's line for each declaration is "149" and its number;
// its cancel question is "229"; both in the run's language.
TEST(EjecucionBucle, TheProgressWindowNumbersEachDeclarationAndAsksItsCancelQuestionInTheRunsLanguage)
{
    struct Caso {
        const char* idioma;
        Codigos generales;
        const char* cancelacion;
    };
    const Caso casos[] = {
        {"C", {"Declaración nº1", "Declaración nº2", "Declaración nº3"}, "¿Desea cancelar el proceso?"},
        {"E", {"Aitorpena, zk.1", "Aitorpena, zk.2", "Aitorpena, zk.3"}, "Prozesua bertan behera utzi nahi duzu?"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        g_textosGenerales.clear();
        g_textoCancelacion.clear();
        EntornoEjecucion e;
        InstalarFabricaProgreso([]() -> std::shared_ptr<Progreso> { return std::make_shared<ProgresoRegistrado>(); });
        e.parametros["IDIOMA"] = c.idioma;
        e.EscribirDatos({EEjecucion::R01("303", "2010", "1T"), EEjecucion::R01("303", "2010", "2T"), EEjecucion::R01("322", "2010", "1T")});
        EXPECT_EQ(e.Ejecutar(), SalidaCorrecta);
        EXPECT_EQ(g_textosGenerales, c.generales);
        EXPECT_EQ(g_textoCancelacion, c.cancelacion);
    }
}

// F_INTERNET of blanks counts as an internet run for each declaration (its
// internet steps run and it is accumulated) but files nothing: no model
// check against an extension, no validation of the whole, no internet file,
// no sheet, and the run ends well.
TEST(EjecucionCadena, AnInternetFileOfBlanksPreparesAndAccumulatesButFilesNothing)
{
    g_textosEnCurso.clear();
    EntornoEjecucion e;
    InstalarFabricaProgreso([]() -> std::shared_ptr<Progreso> { return std::make_shared<ProgresoRegistrado>(); });
    // Quoted, as an INI file keeps blanks.
    e.parametros["FICHEROINTERNET"] = "\"   \"";
    e.EscribirDatos({EEjecucion::R01("303", "2010", "1T"), EEjecucion::R01("322", "2010", "1T")});
    EXPECT_EQ(e.Ejecutar(), SalidaCorrecta);
    EXPECT_FALSE(std::filesystem::exists("   "));
    EXPECT_FALSE(std::filesystem::exists(e.carpeta / "datos/ZEVNET.TXT"));
    EXPECT_EQ(e.Codigos(), (Codigos{"094", "098", "098", "715"}));
    for (const char* llamada : {"booValidarImpMaxIngresar:1", "booAcumularDeclaracionInternet:1",
                                "booValidarImpMaxIngresar:2", "booAcumularDeclaracionInternet:2"})
        EXPECT_TRUE(contiene(e.guion->llamadas, llamada)) << llamada;
    for (const char* paso : {"booValidarModeloEjercicioPeriodoXML", "booGenerarFicheroInternet",
                             "booImprimirHojaInternet"})
        for (const auto& llamada : e.guion->llamadas) EXPECT_EQ(llamada.rfind(paso, 0), std::string::npos) << llamada;
    EXPECT_FALSE(contiene(g_textosEnCurso, "Generando el fichero de presentación por Internet ..."));
    EXPECT_EQ(e.guion->temporalesVistos, -1);
    EXPECT_FALSE(e.HayErrorGrave());
    EXPECT_TRUE(e.cajas.boxes().empty());
}

} // namespace
} // namespace tormik::pruebas

namespace tormik::pruebas {
namespace {

// What the scripted generation writes: into the run's temporary when the
// generator is given one, as the real generation does, else at the path.
void generar(clsQORIKA& q, const std::string& p_strRuta, const std::string& p_strBytes)
{
    const int fd = q.objGestorXML ? q.objGestorXML->intFicheroDestino : -1;
    if (fd < 0) {
        kovel::testing::writeFile(p_strRuta, p_strBytes);
        return;
    }
    ASSERT_EQ(::ftruncate(fd, 0), 0);
    ASSERT_EQ(::pwrite(fd, p_strBytes.data(), p_strBytes.size(), 0), static_cast<ssize_t>(p_strBytes.size()));
}

// The internet file of a run: only a whole run's file takes the path, over
// the earlier one; a run that is cancelled or fails, anywhere, leaves the
// earlier file under its name as it was, and nothing of its own. An
// earlier build's set-aside copy ("<file>.anterior-<pid>") whose file is
// missing is put back; beside a file it is left alone. No file of the run
// is ever left beside it.
TEST(EjecucionCadena, OnlyAWholeRunsInternetFileTakesThePathAndAnyOtherEndLeavesTheEarlierOne)
{
    namespace t = kovel::testing;
    const struct {
        const char* caso;
        const char* anterior;   // what stood at the path before the run; none: nothing
        const char* apartado;   // an earlier build's "<file>.anterior-1" left beside it
        const char* cancelarEn; // the step the user cancels in; none: not cancelled
        const char* falla;      // a step that fails
        int salida;
        const char* queda;      // what is at the path afterwards; none: nothing
    } casos[] = {
        {"cancelled at the sheet", nullptr, nullptr, "booImprimirHojaInternet", nullptr, SalidaCancelada, nullptr},
        {"cancelled at the sheet, an earlier file", "antes", nullptr, "booImprimirHojaInternet", nullptr,
         SalidaCancelada, "antes"},
        {"cancelled before the generation, an earlier file", "antes", nullptr, "booAcumularDeclaracionInternet",
         nullptr, SalidaCancelada, "antes"},
        {"cancelled during the generation", nullptr, nullptr, "booGenerarFicheroInternet", nullptr, SalidaCancelada,
         nullptr},
        {"completed, an earlier file", "antes", nullptr, nullptr, nullptr, SalidaCorrecta, "generado"},
        {"completed, no earlier file", nullptr, nullptr, nullptr, nullptr, SalidaCorrecta, "generado"},
        {"the sheet failed, an earlier file", "antes", nullptr, nullptr, "booImprimirHojaInternet", SalidaFallida,
         "antes"},
        {"the generation failed, an earlier file", "antes", nullptr, nullptr, "booGenerarFicheroInternet",
         SalidaFallida, "antes"},
        {"the sheet failed, no earlier file", nullptr, nullptr, nullptr, "booImprimirHojaInternet", SalidaFallida,
         nullptr},
        {"an earlier build's set-aside file, the sheet failed", nullptr, "apartado", nullptr,
         "booImprimirHojaInternet", SalidaFallida, "apartado"},
        {"an earlier build's set-aside file, completed", nullptr, "apartado", nullptr, nullptr, SalidaCorrecta,
         "generado"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EntornoEjecucion e;
        PrepararInternet(e);
        const std::string internet = e.parametros["FICHEROINTERNET"];
        if (c.anterior) t::writeFile(internet, c.anterior);
        if (c.apartado) t::writeFile(internet + ".anterior-1", c.apartado);
        g_cancelar = false;
        InstalarFabricaProgreso([]() -> std::shared_ptr<Progreso> { return std::make_shared<ProgresoCancelado>(); });
        if (c.falla) e.guion->fallan = {c.falla};
        e.guion->alPaso = [&](const std::string& paso, clsQORIKA& q) {
            if (paso == "booGenerarFicheroInternet") {
                // The generation's file, and the path untouched meanwhile.
                generar(q, internet, "generado");
                EXPECT_EQ(t::readFile(internet), c.anterior ? c.anterior : c.apartado ? c.apartado : "");
            }
            if (c.cancelarEn && paso == c.cancelarEn) g_cancelar = true;
        };
        EXPECT_EQ(e.Ejecutar(), c.salida);
        EXPECT_EQ(e.Codigos().back(), c.salida == SalidaCorrecta ? "715" : "716");
        EXPECT_EQ(std::filesystem::exists(internet), c.queda != nullptr);
        if (c.queda) {
            EXPECT_EQ(t::readFile(internet), c.queda);
        }
        for (const std::string& f : t::folderContents(e.carpeta.path()))
            EXPECT_EQ(f.find("ENVIO.303."), std::string::npos) << f << ": left beside the internet file";
        EXPECT_TRUE(e.cajas.boxes().empty());
    }
    // Beside a file of its name an earlier build's copy is the user's now:
    // left as it is.
    EntornoEjecucion e;
    PrepararInternet(e);
    const std::string internet = e.parametros["FICHEROINTERNET"];
    t::writeFile(internet, "antes");
    t::writeFile(internet + ".anterior-1", "apartado");
    e.guion->alPaso = [&](const std::string& paso, clsQORIKA& q) {
        if (paso == "booGenerarFicheroInternet") generar(q, internet, "generado");
    };
    InstalarFabricaProgreso([]() -> std::shared_ptr<Progreso> { return std::make_shared<ProgresoCancelado>(); });
    g_cancelar = false;
    EXPECT_EQ(e.Ejecutar(), SalidaCorrecta);
    EXPECT_EQ(t::readFile(internet), "generado");
    EXPECT_EQ(t::readFile(internet + ".anterior-1"), "apartado");
}

// The internet file's folder swapped, right after the generation, for a
// link to another folder that holds a file of that name: the earlier file
// is put back, the run's own removed or the earlier one dropped, in the
// folder the file was generated in; the other folder is left as it was.
TEST(EjecucionCadena, TheInternetFilesRenamesStayInItsFolderWhereverItsPathLeadsLater)
{
    namespace t = kovel::testing;
    namespace fs = std::filesystem;
    const struct {
        const char* caso;
        const char* cancelarEn;
        int salida;
        const char* queda;
    } casos[] = {
        {"cancelled at the sheet", "booImprimirHojaInternet", SalidaCancelada, "antes"},
        {"completed", nullptr, SalidaCorrecta, "generado"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EntornoEjecucion e;
        PrepararInternet(e);
        const std::string zerbinet = e.carpeta / "Zerbinet";
        const std::string otra = e.carpeta / "otra";
        fs::create_directory(zerbinet);
        fs::create_directory(otra);
        const std::string internet = zerbinet + "/ENVIO.303";
        e.parametros["FICHEROINTERNET"] = internet;
        t::writeFile(internet, "antes");
        t::writeFile(otra + "/ENVIO.303", "de otro");
        g_cancelar = false;
        InstalarFabricaProgreso([]() -> std::shared_ptr<Progreso> { return std::make_shared<ProgresoCancelado>(); });
        e.guion->alPaso = [&](const std::string& paso, clsQORIKA& q) {
            if (paso == "booGenerarFicheroInternet") {
                generar(q, internet, "generado");
                fs::rename(zerbinet, zerbinet + ".real");
                fs::create_directory_symlink(otra, zerbinet);
            }
            if (c.cancelarEn && paso == c.cancelarEn) g_cancelar = true;
        };
        EXPECT_EQ(e.Ejecutar(), c.salida);
        EXPECT_EQ(t::folderContents(zerbinet + ".real"), std::vector<std::string>{"ENVIO.303"});
        EXPECT_EQ(t::readFile(zerbinet + ".real/ENVIO.303"), c.queda);
        EXPECT_EQ(t::folderContents(otra), std::vector<std::string>{"ENVIO.303"});
        EXPECT_EQ(t::readFile(otra + "/ENVIO.303"), "de otro");
        EXPECT_TRUE(e.cajas.boxes().empty());
    }
}

} // namespace
} // namespace tormik::pruebas
