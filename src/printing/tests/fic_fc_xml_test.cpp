// The writer of the XML box file: its states and messages, the lines as it
// writes them, its temporary file, the order of its finishing passes and a
// failing pass stopping the later ones, and the TFI clean-up with its
// reinvestment boxes.
#include "fichero_cajas_prueba.h"

#include "printing/fic_fc_xml.h"
#include "platform/runtime_error.h"
#include "printing/fichero_texto.h"
#include "printing/generador_fto_comun.h"
#include "printing/info_listas_xml.h"
#include "printing/procesador_doc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <tuple>

using namespace cajas_prueba;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using impresion::EscritorFicFC_XML;

namespace {

// A list collector that records its expansion and can fail it or remove
// the file it is given.
class ListasGrabadas : public impresion::clsInfoListasXML {
public:
    // Shares the vector with the recording generator, so the calls of both companions land in one
    // sequence and their relative order can be compared.
    explicit ListasGrabadas(std::shared_ptr<std::vector<std::string>> r) : m_r(std::move(r)) {}
    bool booListaRegistrada(const std::string&) override { return false; }
    bool booAgregarDatosLista(const std::string&, const impresion::BloquePartidaXML&) override { return true; }
    bool booGenerarDatosListas(const std::string& ruta) override
    {
        // Recorded before the outcome is decided, so an expansion that is told to fail still
        // appears in the sequence as having been reached.
        m_r->push_back("Listas");
        // Removing the file while still reporting success lets the closing get past this step. The
        // failure then falls on the next pass, the first one to need the file.
        if (borrar)
            std::remove(ruta.c_str());
        return resultado;
    }
    // By default the pass succeeds and leaves the file alone. Tests set these fields directly
    // before handing the collector to the writer.
    bool resultado = true;
    bool borrar = false;

private:
    std::shared_ptr<std::vector<std::string>> m_r;
};

// Fixture around one writer whose generator is replaced by a recording one. The shared log gets
// "Valores" when a file is created and "Generar|" plus the file's text when it is converted, so a
// test can check which steps ran, in what order and on what content.
class EscritorXML : public FicheroCajasPrueba {
protected:
    void SetUp() override
    {
        // The generator must be in place before a test creates a file, since a successful creation
        // already calls on it.
        generador = std::make_shared<FtoComunGrabado>(registro);
        escritor.objGeneradorFtoComun(generador);
    }
    // The simulated full disk is set through a static function and does not belong to the fixture.
    // Switching it off here, with -1, also covers a test that returns early on a failed ASSERT, so
    // later tests write normally.
    void TearDown() override { impresion::FicheroTexto::simularDiscoLleno(-1); }

    std::shared_ptr<std::vector<std::string>> registro = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<FtoComunGrabado> generador;
    // Declared last so that it is destroyed first. A writer released while open still finishes its
    // file, and for that it needs the generator and the log to be alive.
    EscritorFicFC_XML escritor;
};

// One step of a writer's life: the call, its result, and the message it
// shows (none when empty).
struct PasoEscritor {
    const char* paso;
    // The second argument is the step's own name, which the calls in the table ignore. What a call
    // needs is captured when the table is built.
    std::function<bool(EscritorFicFC_XML&, const std::string&)> llamada;
    bool resultado;
    std::string mensaje;
};

// One writer goes through the whole table, so the rows depend on their order: each starts in the
// state the row before it left. A row moved or added in the middle changes what the later rows
// should expect.
TEST_F(EscritorXML, StatesAllowEachOperationOnlyWhereItBelongs)
{
    const std::string a = carpeta / "A.XML", b = carpeta / "B.XML", copia = carpeta / "COPIA.XML";
    auto crear = [](const std::string& r) {
        return [r](EscritorFicFC_XML& e, const std::string&) { return e.booCrear(r, nullptr); };
    };
    // The text is captured by value because the string made from a literal such as "x" is gone
    // long before the loop runs the call.
    auto escribir = [](const std::string& l) {
        return [l](EscritorFicFC_XML& e, const std::string&) { return e.booEscribirRegistro(l); };
    };
    auto copiar = [](const std::string& r) {
        return [r](EscritorFicFC_XML& e, const std::string&) { return e.booCopiar(r); };
    };
    auto cerrar = [](EscritorFicFC_XML& e, const std::string&) { return e.booCerrar(); };
    // Refused calls must leave the state as it was. "create again" names B while A is open, and
    // the writes that follow still go to A. Closing counts as success both on a new writer and on
    // one already closed, without a message.
    const PasoEscritor pasos[] = {
        {"write while new", escribir("x"), false, "No se puede escribir en el archivo ya que no está abierto."},
        {"close while new", cerrar, true, ""},
        {"copy with no file", copiar(copia), false, "No se encuentra el archivo ''"},
        {"create", crear(a), true, ""},
        {"create again", crear(b), false, "No puede utilizar este objeto sin cerrar previamente."},
        {"write", escribir("   <PAGINA NUM='1'>"), true, ""},
        {"write a collection",
         [](EscritorFicFC_XML& e, const std::string&) { return e.booEscribirColeccion({"   </PAGINA>"}); }, true, ""},
        {"write nothing", [](EscritorFicFC_XML& e, const std::string&) { return e.booEscribirColeccion({}); }, true,
         ""},
        {"copy while open", copiar(copia), false,
         "No se puede copiar el archivo ya que se encuentra abierto.\r\n\r\nFichero: '" + a + "'."},
        {"close", cerrar, true, ""},
        {"close again", cerrar, true, ""},
        {"write after close", escribir("x"), false, "No se puede escribir en el archivo ya que no está abierto."},
        {"copy", copiar(copia), true, ""},
        {"create anew", crear(b), true, ""},
    };
    for (const auto& p : pasos) {
        // Messages pile up in the fixture, so they are cleared to let each step answer for its
        // own.
        cajas.clear();
        EXPECT_EQ(p.llamada(escritor, p.paso), p.resultado) << p.paso;
        // A step without a message must show no box at all. A step with one must show exactly one,
        // with an empty title and the full text.
        if (p.mensaje.empty()) {
            EXPECT_TRUE(cajas.boxes().empty()) << p.paso;
        } else {
            ASSERT_EQ(cajas.boxes().size(), 1u) << p.paso;
            EXPECT_EQ(cajas.boxes()[0].title, "") << p.paso;
            EXPECT_EQ(cajas.boxes()[0].text, p.mensaje) << p.paso;
        }
    }
    // The refused "x" lines are absent. The text logged at the conversion has no "<ENVIO>", so
    // that line is added while closing and not by the writes.
    EXPECT_EQ(kovel::testing::readFile(a), "<ENVIO>\r\n   <PAGINA NUM='1'>\r\n   </PAGINA>\r\n");
    EXPECT_EQ(kovel::testing::readFile(copia), kovel::testing::readFile(a));
    // 0600 means that the owner alone can read and write. The copy must be as restricted as the
    // file it came from.
    EXPECT_EQ(kovel::testing::fileMode(a), 0600u);
    EXPECT_EQ(kovel::testing::fileMode(copia), 0600u);
    EXPECT_EQ(escritor.strFichero(), b);
    EXPECT_TRUE(escritor.booAbierto());
    // Each successful creation logs one "Valores", and the refused second creation logs none.
    // Three closings give a single "Generar", because closing a new or an already closed writer
    // converts nothing.
    EXPECT_THAT(*registro, ElementsAre("Valores", "Generar|   <PAGINA NUM='1'>\r\n   </PAGINA>\r\n", "Valores"));
    EXPECT_TRUE(temporales().empty());
}

TEST_F(EscritorXML, LinesAreWrittenAsGivenInWindows1252WithCRLF)
{
    // The file exists beforehand with content and a wider mode, so the test shows that creating it
    // empties it and narrows 0644 to 0600 instead of keeping what was there.
    const std::string ruta = carpeta.write("CAJAS.XML", "lo que hubiera antes");
    ::chmod(ruta.c_str(), 0644);
    auto valores = kovel::Collection::create();
    ASSERT_TRUE(escritor.booCrear(ruta, valores));
    // The collection given on creation must reach the generator, which needs it later when the
    // file is closed.
    EXPECT_EQ(generador->colValoresObjetoPropiedad(), valores);
    EXPECT_EQ(kovel::testing::readFile(ruta), "");
    EXPECT_EQ(kovel::testing::fileMode(ruta), 0600u);
    ASSERT_TRUE(escritor.booEscribirColeccion(
        {"   <PAGINA NUM='1'>", "      <VALOR>Año &amp; &lt;Ω&gt; €</VALOR>", "   </PAGINA>"}));
    // With the conversion failing, the file keeps the lines as the writer left them, which makes
    // the exact bytes visible without "<ENVIO>". The closing returns false but shows no box of its
    // own.
    generador->generar = false;
    EXPECT_FALSE(escritor.booCerrar());
    // The ñ becomes byte F1 and the € byte 80, while Ω has no place in Windows-1252 and becomes
    // "?". The entities pass through untouched, so escaping is up to the caller. In the literal,
    // \xF1 ends at the "o" because that is not a hexadecimal digit; a letter from a to f there
    // would be taken into the escape.
    EXPECT_EQ(kovel::testing::readFile(ruta),
              "   <PAGINA NUM='1'>\r\n      <VALOR>A\xF1o &amp; &lt;?&gt; \x80</VALOR>\r\n   </PAGINA>\r\n");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(EscritorXML, AFailedWriteIsShownWithTheFileTheErrorAndTheLine)
{
    const std::string ruta = carpeta / "CAJAS.XML";
    ASSERT_TRUE(escritor.booCrear(ruta, nullptr));
    // "corta" takes 7 bytes with its CRLF and fits in 10. "una línea larga" needs 17 more, so the
    // second line is the one that fails.
    impresion::FicheroTexto::simularDiscoLleno(10);
    EXPECT_FALSE(escritor.booEscribirColeccion({"corta", "una línea larga", "otra"}));
    impresion::FicheroTexto::simularDiscoLleno(-1);
    // A single box for three lines: the collection stops at the first line that fails, and "otra"
    // is not tried.
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "");
    EXPECT_EQ(cajas.boxes()[0].text, "Error de escritura en fichero.\r\n\r\nFichero: '" + ruta +
                                         "'.\r\n\r\nError:   'Disk full'.\r\n\r\nRegistro: 'una línea larga'.");
    // A failed write does not close the writer. Once there is room again, the next line is
    // accepted.
    EXPECT_TRUE(escritor.booAbierto());
    EXPECT_TRUE(escritor.booEscribirRegistro("sigue"));
}

TEST_F(EscritorXML, AFileThatCannotBeCreatedIsShownAndTheWriterStaysClosed)
{
    // The parent folders do not exist, so the file cannot be opened.
    EXPECT_FALSE(escritor.booCrear(carpeta / "NO/EXISTE/CAJAS.XML", nullptr));
    // The title is the method's name, unlike the refusals for a wrong state, whose boxes have an
    // empty title.
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"booCrear"});
    EXPECT_FALSE(escritor.booAbierto());
    EXPECT_TRUE(escritor.booCerrar());
    // Not even "Valores" is logged, so the generator is given its values only after the file has
    // been opened.
    EXPECT_THAT(*registro, ElementsAre());
}

TEST_F(EscritorXML, AWriterGivenNoNameWritesAZAZTemporaryAndRemovesItOnRelease)
{
    // Kept outside the block so that the paths can still be checked once the writer has been
    // released.
    std::string primero, segundo;
    {
        EscritorFicFC_XML propio;
        propio.objGeneradorFtoComun(std::make_shared<FtoComunGrabado>(registro));
        ASSERT_TRUE(propio.booCrear("", nullptr));
        // The name is saved now because the next creation gives the writer a different file.
        primero = propio.strFichero();
        EXPECT_EQ(std::filesystem::path(primero).parent_path(), std::filesystem::path(kovel::paths::tempFolder()));
        EXPECT_THAT(std::filesystem::path(primero).filename().string(), ::testing::MatchesRegex("ZAZ[0-9A-F]{4}\\.TMP"));
        EXPECT_EQ(kovel::testing::fileMode(primero), 0600u);
        ASSERT_TRUE(propio.booEscribirRegistro("   <PAGINA NUM='1'>"));
        ASSERT_TRUE(propio.booCerrar());
        // A new file: the earlier temporary is done with.
        ASSERT_TRUE(propio.booCrear("", nullptr));
        segundo = propio.strFichero();
        EXPECT_FALSE(std::filesystem::exists(primero));
        ASSERT_TRUE(propio.booEscribirRegistro("   <PAGINA NUM='2'>"));
    }
    // Released open: finished first, then removed.
    EXPECT_THAT(*registro, ElementsAre("Valores", "Generar|   <PAGINA NUM='1'>\r\n", "Valores",
                                       "Generar|   <PAGINA NUM='2'>\r\n"));
    // A temporary is removed although its conversion has just been logged: for a writer without a
    // given name, finishing the file does not mean keeping it.
    EXPECT_FALSE(std::filesystem::exists(segundo));
    EXPECT_TRUE(temporales().empty());
}

TEST_F(EscritorXML, ReleasingAnOpenWriterFinishesTheFileAsClosingWould)
{
    const std::string ruta = carpeta / "CAJAS.XML";
    {
        EscritorFicFC_XML propio;
        propio.objGeneradorFtoComun(std::make_shared<FtoComunGrabado>(registro));
        ASSERT_TRUE(propio.booCrear(ruta, nullptr));
        // The writer's own list collector is used here. The list is registered as "la" while the
        // marker line says "LA", so the two are matched without regard to case.
        propio.objInfoListasXML().booAgregarDatosLista("la", bloquePartida("31", "9", "a"));
        ASSERT_TRUE(propio.booEscribirColeccion({"   <PAGINA NUM='1'>", ">>>LIST-BOOKMARK<<<LA", "   </PAGINA>"}));
    }
    std::vector<std::string> esperadas = {"<ENVIO>", "   <PAGINA NUM='1'>"};
    // The marker line is replaced by the list's block in the same place. The block was given with
    // sequence "9" and comes out with "1", as it is numbered anew when expanded.
    agregar(esperadas, lineasPartida("31", "1", "a"));
    esperadas.push_back("   </PAGINA>");
    EXPECT_THAT(leer(ruta), ElementsAreArray(esperadas));
    EXPECT_TRUE(temporales().empty());
}

struct CasoCierre {
    const char* nombre;
    bool listas;          // the list expansion succeeds
    bool borrarFichero;   // the list expansion removes the file (the TFI pass then fails)
    bool generar;         // the conversion succeeds
    bool resultado;
    std::vector<std::string> llamadas;
    std::vector<std::string> titulos;
};

TEST_F(EscritorXML, ClosingRunsListsThenTFIThenConversionAndAFailureStopsTheRest)
{
    // Two equal pages 25 are written but a single one is expected here, since the conversion must
    // see the file after the TFI pass has dropped the second. This is what proves that pass ran
    // between the other two.
    const std::string pagina = "   <PAGINA NUM='25'>\r\n   </PAGINA>\r\n";
    // The stub collector and the recording generator fail silently, so their rows expect no title.
    // The TFI pass is real and shows a box titled with its own name.
    const CasoCierre casos[] = {
        {"all succeed", true, false, true, true, {"Valores", "Listas", "Generar|" + pagina}, {}},
        {"lists fail", false, false, true, false, {"Valores", "Listas"}, {}},
        {"TFI pass fails", true, true, true, false, {"Valores", "Listas"}, {"booEliminarSegundasPaginasTFI"}},
        {"conversion fails", true, false, false, false, {"Valores", "Listas", "Generar|" + pagina}, {}},
    };
    for (const auto& c : casos) {
        registro->clear();
        cajas.clear();
        // Each case gets a fresh collector on the same log, with the outcome the row asks for.
        auto listas = std::make_shared<ListasGrabadas>(registro);
        listas->resultado = c.listas;
        listas->borrar = c.borrarFichero;
        generador->generar = c.generar;
        escritor.objInfoListasXML(listas);
        ASSERT_TRUE(escritor.booCrear(carpeta / "CAJAS.XML", nullptr));
        ASSERT_TRUE(escritor.booEscribirColeccion({"   <PAGINA NUM='25'>", "   </PAGINA>", "   <PAGINA NUM='25'>",
                                                   "   </PAGINA>"}));
        EXPECT_EQ(escritor.booCerrar(), c.resultado) << c.nombre;
        // A failed closing must leave the writer closed too. The next case creates a file with
        // this same writer, which would be refused if it were still open.
        EXPECT_FALSE(escritor.booAbierto()) << c.nombre;
        EXPECT_THAT(*registro, ElementsAreArray(c.llamadas)) << c.nombre;
        EXPECT_EQ(cajas.titles(), c.titulos) << c.nombre;
        EXPECT_TRUE(temporales().empty()) << c.nombre;
    }
}

TEST_F(EscritorXML, ACompanionSetToNothingFailsWhereItIsNeeded)
{
    escritor.objGeneradorFtoComun(nullptr);
    EXPECT_FALSE(escritor.booCrear(carpeta / "CAJAS.XML", nullptr));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"booCrear"});
    // Closing fails here, whereas a writer whose file could not be opened closes with success: the
    // missing generator is what makes the difference.
    EXPECT_FALSE(escritor.booCerrar());
    escritor.objInfoListasXML(nullptr);
    // The getter returns a reference and so cannot hand back a null collector. It throws instead.
    EXPECT_THROW(escritor.objInfoListasXML(), kovel::RuntimeError);
}

TEST(InstalacionEscritorXML, TheProgramInstallsTheWriterWithItsOwnCompanions)
{
    // Installing an empty factory returns the one in place. Emptying both first ensures that the
    // writer obtained below comes from what instalarImpresionFichero sets up, and not from an
    // earlier test.
    auto fabricaAnterior = impresion::installFabricaFicFC_XML({});
    auto paginasAnterior = impresion::installFabricaGeneradorPaginas({});
    auto serviciosAnteriores = impresion::serviciosFicheroImpresion();
    impresion::instalarImpresionFichero();
    auto escritor = impresion::nuevoFicFC_XML();
    // Casting a pointer gives null for another type, which the check can report, while casting a
    // reference would throw. The companions come as references, hence the address taken in the
    // next two checks.
    ASSERT_NE(dynamic_cast<EscritorFicFC_XML*>(escritor.get()), nullptr);
    EXPECT_NE(dynamic_cast<impresion::InfoListasXML*>(&escritor->objInfoListasXML()), nullptr);
    EXPECT_NE(dynamic_cast<impresion::GeneradorFtoComun*>(&escritor->objGeneradorFtoComun()), nullptr);
    // The services and factories belong to the whole program, so they are put back for the tests
    // that run afterwards.
    impresion::installServiciosFicheroImpresion(serviciosAnteriores);
    impresion::installFabricaGeneradorPaginas(paginasAnterior);
    impresion::installFabricaFicFC_XML(fabricaAnterior);
}

class PasadaTFI : public FicheroCajasPrueba {
protected:
    // Builds a page whose boxes carry "v" plus their own code as value, such as "v1821" for 1821,
    // so a box that is moved or lost can be recognised in the result.
    static std::vector<std::string> pagina(const std::string& num, const std::vector<std::string>& codigos)
    {
        std::vector<std::string> l = {"   <PAGINA NUM='" + num + "'>"};
        for (const auto& c : codigos)
            agregar(l, lineasPartida(c, "0", "v" + c));
        l.push_back("   </PAGINA>");
        return l;
    }
    // Gives the pair of boxes the pass adds for one reinvestment row: the year as text at the
    // label's code and the coefficient as a percentage three codes further on. With 1820 these are
    // boxes 1820 and 1823.
    static std::vector<std::string> generadas(int etiqueta, const std::string& anio, const std::string& coeficiente)
    {
        auto l = lineasPartida(std::to_string(etiqueta), "0", anio, "TXT", "0", "0");
        agregar(l, lineasPartida(std::to_string(etiqueta + 3), "0", coeficiente, "PCT", "0", "0"));
        return l;
    }
};

TEST_F(PasadaTFI, KeepsTheFirstPage25DropsTheOthersAndAddsReinvestmentBoxes)
{
    // Page id, its boxes, whether it is kept.
    const std::vector<std::tuple<std::string, std::vector<std::string>, bool>> paginas = {
        {"1", {"10", "1821", "11", "1825"}, true},
        {"25", {"1", "2"}, true},
        {"2", {"1821"}, true},
        {"25", {"3"}, false},
        {"250", {"4"}, false},
        {"26", {"1827", "1845"}, true},
        {"025", {"5"}, true},
        {"25", {"1815"}, false},
    };
    std::vector<std::string> entrada;
    for (const auto& [num, codigos, guardada] : paginas)
        agregar(entrada, pagina(num, codigos));
    // The reinvestment boxes follow the box that triggered them, once a page.
    std::vector<std::string> esperada = {"   <PAGINA NUM='1'>"};
    agregar(esperada, lineasPartida("10", "0", "v10"));
    agregar(esperada, lineasPartida("1821", "0", "v1821"));
    // Box 1821 brings in 1820 and 1823 straight after it. The later 1825 on this page brings in
    // nothing.
    agregar(esperada, generadas(1820, "1984", "2.027"));
    agregar(esperada, lineasPartida("11", "0", "v11"));
    agregar(esperada, lineasPartida("1825", "0", "v1825"));
    esperada.push_back("   </PAGINA>");
    agregar(esperada, pagina("25", {"1", "2"}));
    esperada.push_back("   <PAGINA NUM='2'>");
    agregar(esperada, lineasPartida("1821", "0", "v1821"));
    // The same pair appears again on page 2, so what was already added is forgotten when a new
    // page begins.
    agregar(esperada, generadas(1820, "1984", "2.027"));
    esperada.push_back("   </PAGINA>");
    esperada.push_back("   <PAGINA NUM='26'>");
    agregar(esperada, lineasPartida("1827", "0", "v1827"));
    // Two different rows on one page each get their own pair: 1827 gives 1826 and 1829, and 1845
    // gives 1844 and 1847.
    agregar(esperada, generadas(1826, "1985", "1.871"));
    agregar(esperada, lineasPartida("1845", "0", "v1845"));
    agregar(esperada, generadas(1844, "1988", "1.603"));
    esperada.push_back("   </PAGINA>");
    agregar(esperada, pagina("025", {"5"}));

    const std::string ruta = escribir("CAJAS.XML", entrada);
    ASSERT_TRUE(EscritorFicFC_XML::booEliminarSegundasPaginasTFI(ruta, 25));
    EXPECT_THAT(leer(ruta), ElementsAreArray(esperada));
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_TRUE(temporales().empty());
}

TEST_F(PasadaTFI, APageNumberUnderTenIsAlsoFoundWithTwoDigits)
{
    std::vector<std::string> entrada;
    // For page 5, "05" and "5x" count as repeats of "5" and are dropped, while "6" is left alone.
    // The two-digit form is accepted just for numbers under ten, which is why "025" survives when
    // looking for 25.
    for (const char* num : {"5", "05", "5x", "6"})
        agregar(entrada, pagina(num, {"1"}));
    const std::string ruta = escribir("CAJAS.XML", entrada);
    ASSERT_TRUE(EscritorFicFC_XML::booEliminarSegundasPaginasTFI(ruta, 5));
    std::vector<std::string> esperada = pagina("5", {"1"});
    agregar(esperada, pagina("6", {"1"}));
    EXPECT_THAT(leer(ruta), ElementsAreArray(esperada));
}

TEST_F(PasadaTFI, AMissingFileFailsWithItsMessageAndNoTemporaryLeft)
{
    EXPECT_FALSE(EscritorFicFC_XML::booEliminarSegundasPaginasTFI(carpeta / "NO.XML", 25));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"booEliminarSegundasPaginasTFI"});
    EXPECT_TRUE(temporales().empty());
}

} // namespace
