// The XML form of document files (ZEX): a RIM XML file as the conversion
// writes it, packed as a document file and loaded; the reader's sections,
// REG and SUBREG lines and element text, case by case.
#include "contenedor_zev_prueba.h"
#include "pruebas_ges_doc_zev.h"

#include "printing/cls_ftp.h"
#include "printing/conversor_formatos.h"
#include "printing/fun_imagen.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace contenedor_prueba;
namespace fs = std::filesystem;

// Prepares the manager so that loading needs no network: it has an FTP job, without which a load
// ends in False, and the library already holds the one background the test pages use.
class DocumentoZEX : public EntornoZEV {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, as the following lines work on its manager and its
        // library.
        EntornoZEV::SetUp();
        gestor.objFTP = std::make_shared<clsFTP>();
        gestor.objFTP->strURL = "127.0.0.1:1";   // never reached: backgrounds present
        gestor.objFTP->intSegundosEspera = 1;
        fondo("P1.WMF", "fondo");
    }

    // Reads a document back as lines by having it write its line file, splitting that and deleting
    // it. The deletion matters to callers that afterwards expect no temporary files.
    std::vector<std::string> lineasDe(const clsDocZEV& d)
    {
        std::string rim;
        kovel::CollectionPtr informe;
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value. The const_cast is needed because generating the file is not a const method.
        EXPECT_TRUE(const_cast<clsDocZEV&>(d).booGenerarFicheroRIM(rim, informe));
        std::vector<std::string> r;
        std::string texto = kovel::testing::readFile(rim);
        fs::remove(rim);
        // Steps over both bytes of each line end with f + 2. For A and B, each followed by CR LF,
        // p goes 0, 3, 6 and two lines result; text after the last line end would be dropped.
        for (std::size_t p = 0, f; (f = texto.find("\r\n", p)) != std::string::npos; p = f + 2)
            r.push_back(texto.substr(p, f - p));
        return r;
    }
};

// Runs the chain from the conversion to the loaded document, so a change in the XML that one side
// writes and the other reads shows up here.
TEST_F(DocumentoZEX, TheConversionsRimXmlLoadsAsADocumentFileInAnyCase)
{
    const std::string defs = carpeta / "defs";
    fs::create_directories(defs);
    // The definition files join by their codes: M303 points to RP303, the TIPO_REG in FXML.TXT,
    // and CONTADORPARTIDA 1 in CPOS.TXT equals the CONTADOR there that carries NOMBRE, the field
    // in the input. Changing one code means changing its partner.
    kovel::testing::writeFile(defs + "/DOCS.TXT", "ID_DOCUMENTO;RP_ASOCIADO\r\nM303;RP303\r\n");
    kovel::testing::writeFile(defs + "/PAGS.TXT",
                              "ID_DOCUMENTO;ID_PAGINA;FIC_CAS;FIC_EUS;DES_CAS;DES_EUS;NUM_HOJA;ORIENTACION\r\n"
                              "M303;P1;P1.WMF;P1.WMF;Uno;Bat;1;V\r\n");
    kovel::testing::writeFile(defs + "/CPOS.TXT",
                              "ID_DOCUMENTO;ID_PAGINA;PX;PY;TIPO;CONTADORPARTIDA;NUM\r\nM303;P1;10;20;T;1;12\r\n");
    kovel::testing::writeFile(defs + "/FXML.TXT", "TIPO_REG;CONTADOR;NOMBRE_ZERBINET;BILING\r\nRP303;1;NOMBRE;N\r\n");
    const std::string xrp =
        carpeta.write("f.xrp", "<FIELDS><FIELD NAME=\"NOMBRE\"><VALUE>Ane &amp; Jon</VALUE></FIELD></FIELDS>");
    clsConversorFormatos conversor;
    kovel::CollectionPtr informe;
    bool falta = false;
    const std::string xml = carpeta / "rim.xml";
    ASSERT_TRUE(conversor.booGenerarXML_RIM(xrp, defs, xml, "AB", "R2", "M303", "C", informe, falta));

    for (const std::string nombre : {"documento.ZEX", "documento.zex", "documento.Zex"}) {
        SCOPED_TRACE(nombre);
        const std::string zex = carpeta / nombre;
        // The same XML is packed each time, so the spelling of the extension is the only
        // difference between the rounds.
        empaquetarZEV(kovel::testing::readFile(xml), zex);
        std::vector<std::shared_ptr<clsDocZEV>> docs;
        ASSERT_TRUE(gestor.booCargar(zex, docs)) << trazaGuardada("ZEV-LOAD");
        ASSERT_EQ(docs.size(), 1u);
        const auto lineas = lineasDe(*docs[0]);
        // One document, one page and one field were defined, which makes three lines.
        ASSERT_EQ(lineas.size(), 3u);   // DOC, PAG, CAM
        EXPECT_EQ(lineas[0].rfind("DOC:", 0), 0u);
        EXPECT_EQ(docs[0]->strCodigoDocumento(), "AB");
        // The XML form brings no variables: the collection exists but is empty, and VERSION falls
        // back to V0100.
        EXPECT_EQ(docs[0]->colVariablesInternet->count(), 0);
        EXPECT_EQ(docs[0]->strVariableInternet("VERSION"), "V0100");
        ASSERT_EQ(docs[0]->colPaginas.size(), 1u);
        EXPECT_NE(trazaGuardada("ZEV-LOAD").find("[INF]:[booCargar]:Carga ZEX"), std::string::npos);
        EXPECT_TRUE(temporales().empty());
    }
    // The same text under another extension is taken for a container.
    const std::string zev = carpeta / "documento.zev";
    empaquetarZEV(kovel::testing::readFile(xml), zev);
    std::vector<std::shared_ptr<clsDocZEV>> docs;
    // The content loaded a moment ago now fails, so the extension alone decides which reader is
    // used.
    EXPECT_FALSE(gestor.booCargar(zev, docs));
    EXPECT_NE(trazaGuardada("ZEV-LOAD").find("[INF]:[booCargar]:Carga ZEV"), std::string::npos);
}

TEST_F(DocumentoZEX, SectionsAndElementTextAreReadByHowALineBegins)
{
    // A section is recognised by the beginning of the line, after leading blanks and in any case.
    // The closing bracket is not needed, so <impresosX counts as IMPRESOS, while a closing tag or
    // a name without its bracket gives no section.
    const std::vector<std::pair<std::string, std::string>> secciones = {
        {"<R0>", "R0"},         {"  <r0 x='1'>", "R0"}, {"<IMPRESOS>", "IMPRESOS"}, {" <impresosX", "IMPRESOS"},
        {"</IMPRESOS>", ""},    {"<REG>", ""},          {"R0", ""},                 {"", ""},
    };
    for (const auto& [linea, seccion] : secciones)
        EXPECT_EQ(PruebasGesDocZEV::seccion(gestor, linea), seccion) << linea;
    EXPECT_EQ(PruebasGesDocZEV::secciones(gestor), (std::vector<std::string>{"R0", "IMPRESOS"}));

    // The results fit the text between the first > and the last <. In the nested case that keeps
    // a<b>c whole; without a closing tag the last < comes before the >, and nothing is left;
    // without any > the text starts at the beginning. Entities stay as written.
    const std::vector<std::pair<std::string, std::string>> campos = {
        {"<SUBREG ORDEN='1'>DOC: A='1'</SUBREG>", "DOC: A='1'"},
        {"  <SUBREG>x</SUBREG>  ", "x"},
        {"<SUBREG>a<b>c</SUBREG>", "a<b>c"},
        {"<SUBREG>a &amp; b</SUBREG>", "a &amp; b"},
        {"<SUBREG>sin cierre", ""},
        {"sin mayor < x", "sin mayor "},
        {"<SUBREG></SUBREG>", ""},
        {"", ""},
    };
    for (const auto& [linea, valor] : campos)
        EXPECT_EQ(PruebasGesDocZEV::campoHTML(linea), valor) << linea;
}

// A line counts only once IMPRESOS has begun and a REG has followed it. The text places the same
// DOC line before, inside and after those points to show which ones make a document.
TEST_F(DocumentoZEX, TheReaderTakesDocumentsOnlyInsideImpresos)
{
    const std::string doc = lineaDOC("AB", "R2");
    const std::string pag = lineaPAG("P1", "P1.WMF");
    // Wraps a record line as the element the reader expects, without escaping it.
    auto sub = [](const std::string& l) { return "<SUBREG ORDEN='1'>" + l + "</SUBREG>"; };
    const std::string texto = "<REG NAME='0'>\r\n" + sub(doc) + "\r\n"        // before any section
                              "<R0>\r\n<REG>\r\n" + sub(doc) + "\r\n"          // inside R0
                              "<IMPRESOS>\r\n" + sub(doc) + "\r\n"             // before any REG
                              "<REG NAME='1'>\r\n   " + sub(doc) + "\r\n" +    // indented
                              sub(pag) + "\r\n" + sub("sin tipo") + "\r\n" +   // refused silently
                              sub(lineaCAM("1", "2", "a &amp; b")) + "\r\n</REG>\r\n</IMPRESOS>\r\n"
                              "<REG NAME='2'>\r\n" + sub(doc) + "\r\n"         // </IMPRESOS> closed nothing
                              "<R0>\r\n" + sub(pag) + "\r\n";                  // R0 again: ignored
    const std::string fichero = carpeta.write("documento.txt", texto);
    PruebasGesDocZEV::Documentos docs;
    kovel::CollectionPtr traza;
    ASSERT_TRUE(PruebasGesDocZEV::cargarXML(gestor, fichero, docs, traza));
    // Five DOC lines went in and two documents came out: the one in REG 1, and the one in REG 2,
    // which still counts because only the start of another section ends IMPRESOS.
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(lineasDe(*docs[0]), (std::vector<std::string>{doc, pag, lineaCAM("1", "2", "a &amp; b")}));
    // The PAG line after the second R0 would have been a second line here if the reader had still
    // been inside IMPRESOS.
    EXPECT_EQ(lineasDe(*docs[1]), std::vector<std::string>{doc});
    EXPECT_TRUE(cajas.boxes().empty());

    // No section at all: no document, and True.
    docs.clear();
    ASSERT_TRUE(PruebasGesDocZEV::cargarXML(gestor, carpeta.write("nada.txt", "<REG>\r\n" + sub(doc) + "\r\n"), docs,
                                            traza));
    EXPECT_TRUE(docs.empty());
    // A missing file: a box, False, nothing added.
    EXPECT_FALSE(PruebasGesDocZEV::cargarXML(gestor, carpeta / "falta.txt", docs, traza));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "No se encuentra el archivo '" + carpeta / "falta.txt" + "'.");
    // Without an FTP job the backgrounds cannot be made sure of: False, the
    // documents stay.
    gestor.objFTP = nullptr;
    EXPECT_FALSE(PruebasGesDocZEV::cargarXML(gestor, fichero, docs, traza));
    // The list was empty before this call, so both documents come from it: they are added before
    // the backgrounds are checked, and a caller that gets False may still find documents in the
    // list.
    EXPECT_EQ(docs.size(), 2u);
}

} // namespace
