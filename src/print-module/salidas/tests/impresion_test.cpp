// The printed copies of a declaration on a recording print engine.
#include "build_paths.h"
#include "dobles_impresion.h"
#include "entorno_salidas.h"
#include "common/zeg_fic.h"
#include "platform/database.h"
#include "platform/testing/databases.h"
#include "print-module/salidas/impresion_declaracion.h"
#include "printing/procesador_impresion.h"
#include "printing/salidas_impresion.h"
#include "external/cls_pdf.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "print-module/salidas/fichero_pdf.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

using kovel::CollectionPtr;
using kovel::Value;
using salidas_prueba::Entorno;
using salidas_prueba::leerFichero;

namespace {

// A model whose print map shows the copy text and the first barcode image.
class ModeloImpresion : public salidas::ModeloSalidas {
public:
    // The model keeps a reference, not a copy, so the environment must outlive it; the fixture
    // declares it after the environment for that reason.
    explicit ModeloImpresion(Entorno& e) : m_e(e) {}
    // The barcode's file map: the declarant's tax number.
    bool booObtenerMAC_FIC(const CollectionPtr&, const CollectionPtr& mapa) override
    {
        // Cleared first, so the map holds this one entry whatever the caller passed in. The
        // lower-case value matters: the data file test expects it back as A1234567B.
        mapa->clear();
        mapa->add(Value("a1234567b"), "K_1");
        return true;
    }
    // Reads the environment's texts at each call instead of keeping them, so the values follow
    // what the print sets between copies: the copy text changes, and the barcode path becomes
    // empty for the interested copy. The keys end in 9001 and 9002, the numbers the seeded fields
    // carry.
    bool booObtenerMAC_IMP(const CollectionPtr&, const CollectionPtr& mapa) override
    {
        mapa->clear();
        mapa->add(Value(m_e.texto("OTROS", "EJEMPLAR")), "K_9001");
        mapa->add(Value("BMP=" + m_e.texto("OTROS", "PDF_BMP_01")), "K_9002");
        // The map is filled even when the answer is false, so a refusal is told by the return
        // value alone, not by an empty map.
        return imprimible;
    }
    // Notes the page before answering, so a refused load is listed too. The tests see it asked for
    // the group page, once per copy.
    bool booCargar_Listado_Entidades(const CollectionPtr&, const std::string& pagina) override
    {
        listas.push_back(pagina);
        return listaCargada;
    }
    bool imprimible = true;
    bool listaCargada = true;
    std::vector<std::string> listas;

private:
    // Not owned.
    Entorno& m_e;
};

// A barcode generator in place of the real one: it answers as the test says
// and lists the images the test gives it (a failed generation may leave the
// images it wrote listed).
class GeneradorDoble : public clsPDF {
public:
    // The out flag is set to true even when the answer is false, so a failed generation shows in
    // the return value only.
    bool booGenerar(bool& p_booGenerarRC) override
    {
        ++llamadas;
        p_booGenerarRC = true;
        return respuesta;
    }
    std::int16_t intNum_Bloques() const override { return static_cast<std::int16_t>(imagenes.size()); }
    kovel::Value strNF_Bloque(std::int16_t i) const override
    {
        // Blocks are numbered from 1 while the vector starts at 0. With one image, block 1 gives
        // imagenes[0], and blocks 0 and 2 give an empty Value.
        if (i < 1 || i > intNum_Bloques())
            return kovel::Value();
        return kovel::Value(imagenes[static_cast<std::size_t>(i - 1)]);
    }
    bool respuesta = false;
    std::vector<std::string> imagenes;
    int llamadas = 0;
};

// Each test starts from a fresh environment, with one 303 form seeded in the database and a model
// and print engine that only record. A test changes the parameters or switches it needs, prints
// through imprimir and compares the recorded lines.
class Impresion : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The path is built by joining adjacent string literals, so KOVEL_SOURCE_DIR has to be a
        // literal, not a variable.
        const std::string referencia = KOVEL_SOURCE_DIR "/data/reference/";
        for (const char* f : {"mi_defimp.sql", "mi_mensajes_proimp.sql", "mi_mensajes_proimp_impresion.sql",
                              "mi_mensajes_proimp_ventanas.sql"})
            for (const std::string& s : kovel::db::splitStatements(leerFichero(referencia + f)))
                kovel::testing::run(*e.db, s);
        // Pages P2N and P2A are two editions of sheet 2, told apart by their TAG, and a run prints
        // one of them. PG is the group page and PI the internet one. Field 9001, the copy text, is
        // on all five pages; field 9002, the barcode, is on P1 alone, so a copy records one BMP
        // line.
        kovel::testing::run(
            *e.db,
            "INSERT INTO MI_DEFIMP_DOCUMENTOS VALUES ('303', 'Modelo 303', '303 eredua', 'NET,GRP');"
            "INSERT INTO MI_DEFIMP_PAGINAS (ID_DOCUMENTO, ID_PAGINA, ORDEN, DES_CAS, DES_EUS, FIC_CAS, FIC_EUS, "
            "NUM_HOJA, ORIENTACION, ANEXO, ESPECIAL, VITAL, TAG, MARCAS) VALUES "
            "('303', 'P1', 1, 'Hoja', 'Orria', 'p1.svg', 'p1.svg', '1', 'V', '', 'N', 'S', '', 'NET=S,GRP=N'),"
            "('303', 'P2N', 2, 'Nueva', 'Berria', 'p2.svg', 'p2.svg', '2', 'V', '', 'N', 'S', 'Nuevo', 'NET=S,GRP=N'),"
            "('303', 'P2A', 3, 'Anterior', 'Aurrekoa', 'p2.svg', 'p2.svg', '2', 'V', '', 'N', 'S', 'ANTERIOR', "
            "'NET=N,GRP=N'),"
            "('303', 'PG', 4, 'Grupo', 'Taldea', 'pg.svg', 'pg.svg', '3', 'V', '', 'N', 'S', '', 'NET=N,GRP=S'),"
            "('303', 'PI', 5, 'Internet', 'Internet', 'pi.svg', 'pi.svg', 'I', 'V', '', 'I', 'S', '', 'NET=S,GRP=N');"
            "INSERT INTO MI_DEFIMP_CAMPOS (ID_DOCUMENTO, ID_PAGINA, PX, PY, NUM, CONTADORPARTIDA, TIPO, ALINEACION, "
            "VITAL, TABLA, TAG, LST_ID, LST_TIPO, LST_FTO_COMUN, LST_VITAL) VALUES "
            "('303', 'P1', 1000, 1000, 40, 9001, 'T', 'I', 'S', '', '', '', '', '', ''),"
            "('303', 'P1', 1000, 2000, 60, 9002, 'T', 'I', 'N', '', '', '', '', '', ''),"
            "('303', 'P2N', 1000, 1000, 40, 9001, 'T', 'I', 'S', '', '', '', '', '', ''),"
            "('303', 'P2A', 1000, 1000, 40, 9001, 'T', 'I', 'S', '', '', '', '', '', ''),"
            "('303', 'PG', 1000, 1000, 40, 9001, 'T', 'I', 'S', '', '', '', '', '', ''),"
            "('303', 'PI', 1000, 1000, 40, 9001, 'T', 'I', 'S', '', '', '', '', '', '');"
            "INSERT INTO [PARTIDAS MAESTRO] VALUES (9001, 1, 'TX'), (9002, 2, 'TX');");
        // The context gets a bare pointer to a fixture member, so it is valid only as long as the
        // fixture lives.
        e.ctx.objDeclaracion = &modelo;
        e.ctx.strCarpetaFondos = e.carpeta.path();
        std::filesystem::create_directory(e.carpeta / "_WMF");
        // The defaults are one copy of each kind with no preview. The printer's name comes back in
        // the recorded lines, as in "Enviar|PDF|DOC A".
        e.parametro("IMPRESORA", "PDF");
        e.parametro("PREVISUALIZAR", "");
        e.parametro("COP_ADM", "1");
        e.parametro("COP_INT", "1");
        // The fixture makes no file at this path; the tests check only that the text reaches the
        // recorded values.
        e.poner("OTROS", "PDF_BMP_01", Value("/tmp/bloque1.bmp"));
    }
    void TearDown() override
    {
        // The check covers a test that ends with no processor in the context.
        if (e.ctx.objProcesadorImpresion)
            e.ctx.objProcesadorImpresion->DestruirCarpetasTemporales();
    }

    // By default a paper run with no target file. The model "303" must match the ID_DOCUMENTO
    // seeded above, and the reference is the one a preview line shows.
    bool imprimir(bool internet = false, const std::string& destino = "")
    {
        return salidas::booImprimirDeclaracion(e.ctx, e.colValores, "REF0000001", internet, destino, "303");
    }
    // Recorded lines have the form kind|detail, so a prefix ending in the bar, such as "Pagina|",
    // picks one kind.
    std::vector<std::string> con(const std::string& prefijo) const { return grabacion->con(prefijo); }

    // The order of these members matters: they are initialised from top to bottom, grabacion is
    // taken from dobles, and modelo binds to e.
    Entorno e;
    salidas_prueba::ImpresionGrabada dobles;
    // Shares the recording with the doubles, so clearing its lines or setting its answers here
    // acts on the engine in use.
    std::shared_ptr<salidas_prueba::Grabacion> grabacion = dobles.grabacion;
    ModeloImpresion modelo{e};
};

TEST_F(Impresion, BothCopiesWithTheirTextsPagesByEditionAndNoBarcodeOnTheInterestedCopy)
{
    // Chooses the new edition of sheet 2, so P2N is expected and P2A is not. Tests that leave the
    // flag alone get P2A.
    e.ctx.booNuevosPorcentajes = true;
    ASSERT_TRUE(imprimir());
    EXPECT_TRUE(e.cajas.boxes().empty());
    const std::vector<std::string> esperado = {
        "Copia|A", "Pagina|P1", "Valor|Ejemplar para la Administración", "Valor|BMP=/tmp/bloque1.bmp",
        "Pagina|P2N", "Valor|Ejemplar para la Administración", "Pagina|PG", "Valor|Ejemplar para la Administración",
        "Fin", "Enviar|PDF|DOC A",
        "Copia|I", "Pagina|P1", "Valor|Ejemplar para el interesado", "Valor|BMP=",
        "Pagina|P2N", "Valor|Ejemplar para el interesado", "Pagina|PG", "Valor|Ejemplar para el interesado",
        "Fin", "Enviar|PDF|DOC I"};
    EXPECT_EQ(grabacion->lineas, esperado);
    EXPECT_EQ(modelo.listas, (std::vector<std::string>{"PG", "PG"}));
    // The path set in SetUp is emptied by the print and not put back, so a later print has no
    // image until a new one is generated.
    EXPECT_EQ(e.texto("OTROS", "PDF_BMP_01"), "");
    EXPECT_FALSE(e.ctx.booImpresionDeclinada);
}

TEST_F(Impresion, EachCopyIsPrintedUnderItsOwnTitle)
{
    // The default title is global to the process: it is given a known value here to check that the
    // print restores it, and emptied at the end for the tests that follow.
    kovel::setDefaultMessageTitle("Kovel");
    e.ctx.booNuevosPorcentajes = true;
    ASSERT_TRUE(imprimir());
    // The ordinary pages carry their copy's title; the group page goes through
    // the page-and-annexes print, which takes none.
    std::vector<std::string> ordinarias;
    // rfind with position 0 matches only at the start of the text, so this leaves out the titles
    // recorded as "PG|...".
    for (const auto& t : grabacion->titulos)
        if (t.rfind("PG|", 0) != 0)
            ordinarias.push_back(t);
    EXPECT_EQ(ordinarias, (std::vector<std::string>{"P1|Mod.303 Administración", "P2N|Mod.303 Administración",
                                                    "P1|Mod.303 Interesado", "P2N|Mod.303 Interesado"}));
    // The title outside the print is put back.
    EXPECT_EQ(kovel::defaultMessageTitle(), "Kovel");

    // The model's name as the data file writes it, blanks around.
    grabacion->titulos.clear();
    // Without the interested copy, the first title recorded belongs to the administration copy.
    // The padded " 303 " must still find the form and give the same "Mod.303" title, with no
    // blanks in it.
    e.parametro("COP_INT", "0");
    ASSERT_TRUE(salidas::booImprimirDeclaracion(e.ctx, e.colValores, "REF0000001", false, "", " 303 "));
    EXPECT_EQ(grabacion->titulos.front(), "P1|Mod.303 Administración");
    kovel::setDefaultMessageTitle("");
}

TEST_F(Impresion, AFailedBarcodeGenerationStillPrintsTheFormWithoutImages)
{
    // Two fields make up the record: a fixed text, "PDFIVA", 6 wide, and the tax number, 9 wide,
    // which the model gives under K_1. Together they make the 15 characters expected below,
    // "PDFIVAA1234567B".
    kovel::testing::run(*e.db,
                        "CREATE TABLE MI_FORMATO_PDF_303 (TIPO_REG TEXT, ORDEN INTEGER, NOMBRE TEXT, TIPO_DATO "
                        "TEXT, VAL_DEF TEXT, DESCRIPCION TEXT, OBJETO TEXT, PROPIEDAD TEXT, TIPO_VISOR TEXT, "
                        "CONTADOR TEXT, LONGITUD INTEGER, DEFINE_REG TEXT, OBLIGATORIO TEXT);"
                        "INSERT INTO MI_FORMATO_PDF_303 VALUES "
                        "('PDFIVA', 1, 'TIPO', 'TXT', 'PDFIVA', '', '', '', '', '0', 6, 'S', 'N'),"
                        "('PDFIVA', 2, 'NIF', 'TXT', '', '', '', '', '', '1', 9, 'N', 'N');");
    // A new declaration: no images yet.
    e.poner("OTROS", "PDF_BMP_01", Value(""));
    e.ctx.booNuevosPorcentajes = true;

    // The generator fails, leaving a half-made image listed: the step still
    // succeeds, the data file is written and no image reaches the values.
    GeneradorDoble fallido;
    fallido.imagenes = {"/tmp/a-medias.bmp"};
    CollectionPtr registros = kovel::Collection::create();
    ASSERT_TRUE(salidas::booObtenerFicheroPDF(e.ctx, e.colValores, false, fallido, registros, "303"));
    EXPECT_EQ(fallido.llamadas, 1);
    ASSERT_TRUE(salidas::booGuardarCopiaZEVPDF());
    EXPECT_EQ(leerFichero(salidas::strRutaZEVPDF(e.ctx)), "PDFIVAA1234567B");
    EXPECT_EQ(e.texto("OTROS", "PDF_BMP_01"), "");
    EXPECT_EQ(e.texto("OTROS", "PDF_BMP_02"), "");

    // The form is printed all the same, both copies, with no image.
    ASSERT_TRUE(imprimir());
    const std::vector<std::string> esperado = {
        "Copia|A", "Pagina|P1", "Valor|Ejemplar para la Administración", "Valor|BMP=",
        "Pagina|P2N", "Valor|Ejemplar para la Administración", "Pagina|PG", "Valor|Ejemplar para la Administración",
        "Fin", "Enviar|PDF|DOC A",
        "Copia|I", "Pagina|P1", "Valor|Ejemplar para el interesado", "Valor|BMP=",
        "Pagina|P2N", "Valor|Ejemplar para el interesado", "Pagina|PG", "Valor|Ejemplar para el interesado",
        "Fin", "Enviar|PDF|DOC I"};
    EXPECT_EQ(grabacion->lineas, esperado);

    // The same generator answering yes puts its image on the administration copy.
    grabacion->lineas.clear();
    GeneradorDoble logrado;
    logrado.respuesta = true;
    logrado.imagenes = {"/tmp/nuevo.bmp"};
    CollectionPtr otros = kovel::Collection::create();
    ASSERT_TRUE(salidas::booObtenerFicheroPDF(e.ctx, e.colValores, false, logrado, otros, "303"));
    EXPECT_EQ(e.texto("OTROS", "PDF_BMP_01"), "/tmp/nuevo.bmp");
    ASSERT_TRUE(imprimir());
    // One line per copy, in print order: the administration copy takes the new image and the
    // interested copy gets an empty path.
    EXPECT_EQ(con("Valor|BMP="), (std::vector<std::string>{"Valor|BMP=/tmp/nuevo.bmp", "Valor|BMP="}));
}

// The edition flag is not set, so P2A stands where the other tests expect P2N. With no interested
// copies, each page is recorded once.
TEST_F(Impresion, AFirstHalfReturnPrintsTheEarlierPages)
{
    e.parametro("COP_INT", "0");
    ASSERT_TRUE(imprimir());
    EXPECT_EQ(con("Pagina|"), (std::vector<std::string>{"Pagina|P1", "Pagina|P2A", "Pagina|PG"}));
}

TEST_F(Impresion, CopyCountsAndRefusals)
{
    // Two administration copies, the printer refuses the first: nothing more.
    e.parametro("COP_ADM", "2");
    // Answers are given to the sends in order. The first is a refusal, so one send is recorded,
    // the second answer is not reached and the interested copy is not begun.
    grabacion->respuestasEnvio = {false, true};
    EXPECT_FALSE(imprimir());
    EXPECT_EQ(con("Enviar|").size(), 1u);
    EXPECT_TRUE(con("Copia|I").empty());

    // Three copies, the second refused: the third is not sent.
    grabacion->lineas.clear();
    e.parametro("COP_ADM", "3");
    grabacion->respuestasEnvio = {true, false, true};
    EXPECT_FALSE(imprimir());
    EXPECT_EQ(con("Enviar|").size(), 2u);
    EXPECT_TRUE(con("Copia|I").empty());

    // A word, an empty text, a number too large and a fraction are each refused with one box
    // before any copy starts. 40000 is a whole number, so being numeric is not enough.
    for (const char* malo : {"x", "", "40000", "1.5"}) {
        grabacion->lineas.clear();
        // The list of titles is compared whole, so boxes from the previous value have to be
        // dropped first.
        e.cajas.clear();
        e.parametro("COP_ADM", malo);
        EXPECT_FALSE(imprimir()) << malo;
        EXPECT_TRUE(con("Copia|").empty()) << malo;
        EXPECT_EQ(e.cajas.titles(), std::vector<std::string>{"Imprimir Declaración"}) << malo;
    }
    // Zero is a valid count, unlike the values above: the administration copy is skipped without
    // failing the print. No preview appears although one is asked for, and the interested copy is
    // sent twice.
    grabacion->lineas.clear();
    e.parametro("COP_ADM", "0");
    e.parametro("COP_INT", "2");
    e.parametro("PREVISUALIZAR", "X");
    EXPECT_TRUE(imprimir());
    EXPECT_TRUE(con("Preview|").empty());
    EXPECT_EQ(con("Enviar|"), (std::vector<std::string>{"Enviar|PDF|DOC I", "Enviar|PDF|DOC I"}));
}

TEST_F(Impresion, PreviewOfARunOfOne)
{
    e.parametro("PREVISUALIZAR", "X");
    ASSERT_TRUE(imprimir());
    EXPECT_EQ(con("Preview|"), std::vector<std::string>{"Preview|REF0000001"});
    EXPECT_EQ(con("Enviar|").size(), 2u);

    // Closed without printing: nothing goes to paper and the declaration is
    // marked as not printed.
    grabacion->lineas.clear();
    // Declining is not a failure: the print still returns true, and only the context's flag tells
    // it from a printed one.
    grabacion->imprimirEnPreview = false;
    EXPECT_TRUE(imprimir());
    EXPECT_TRUE(con("Enviar|").empty());
    EXPECT_TRUE(con("Copia|I").empty());
    EXPECT_TRUE(e.ctx.booImpresionDeclinada);

    // A run of several never previews.
    grabacion->lineas.clear();
    // The preview parameter is still "X" and the double would still decline, so the two sends show
    // that no preview was consulted. The declined flag left by the print before must also be false
    // again.
    e.ctx.booColectiva = true;
    EXPECT_TRUE(imprimir());
    EXPECT_TRUE(con("Preview|").empty());
    EXPECT_EQ(con("Enviar|").size(), 2u);
    EXPECT_FALSE(e.ctx.booImpresionDeclinada);
}

TEST_F(Impresion, InternetRunMakesOneInterestedCopyOntoTheTargetFile)
{
    // An internet run ignores this count: it records one interested copy and no administration
    // copy.
    e.parametro("COP_ADM", "3");
    const std::string destino = e.carpeta / "ACUMULADO.TXT";
    ASSERT_TRUE(imprimir(true, destino));
    EXPECT_EQ(con("Copia|"), std::vector<std::string>{"Copia|I"});
    // P2A and PG are marked NET=N and do not appear. P2N is marked NET=S but belongs to the
    // edition not chosen here.
    EXPECT_EQ(con("Pagina|"), (std::vector<std::string>{"Pagina|P1", "Pagina|PI"}));
    EXPECT_TRUE(con("Enviar|").empty());
    EXPECT_EQ(leerFichero(destino), "DOC I\n");
    // The processor is kept for the whole internet run.
    const auto procesador = e.ctx.objProcesadorImpresion;
    ASSERT_TRUE(imprimir(true, destino));
    EXPECT_EQ(e.ctx.objProcesadorImpresion, procesador);
    // Going back to paper replaces the processor the internet prints shared.
    ASSERT_TRUE(imprimir(false));
    EXPECT_NE(e.ctx.objProcesadorImpresion, procesador);
}

// With the cancel answering true from the start, both copies are still composed and the print
// returns true; only the sends are missing.
TEST_F(Impresion, ACancelSuppressesPaperOnly)
{
    e.ctx.fnCancelado = [] { return true; };
    ASSERT_TRUE(imprimir());
    EXPECT_TRUE(con("Enviar|").empty());
    EXPECT_EQ(con("Copia|").size(), 2u);
}

TEST_F(Impresion, FailuresOfTheModel)
{
    // A list that fails to load does not undo the pages already recorded, but it makes the print
    // fail and keeps the interested copy from starting.
    modelo.listaCargada = false;
    EXPECT_FALSE(imprimir());
    EXPECT_EQ(con("Pagina|"), (std::vector<std::string>{"Pagina|P1", "Pagina|P2A"}));   // the group page is skipped
    EXPECT_TRUE(con("Copia|I").empty());

    grabacion->lineas.clear();
    // The list loads again, so the second failure can come only from the print map; that one stops
    // the print before its first page.
    modelo.listaCargada = true;
    modelo.imprimible = false;
    EXPECT_FALSE(imprimir());
    EXPECT_TRUE(con("Pagina|").empty());
}

} // namespace
