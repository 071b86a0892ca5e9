// The XRP field-list reader: the scanner's states, the exact inner markers,
// attribute splitting, value clean-up, duplicates and the files it cannot
// read.
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "printing/parser_xrp.h"
#include "printing/traza.h"

#include <gtest/gtest.h>

#include <chrono>

class PruebasParserXML {
public:
    static bool terminaEn(const std::string& t, const std::string& tag) { return clsParserXML::booTerminaEn(t, tag); }
};

namespace {

struct CampoEsperadoXRP {
    std::string nombre, valor;
};

std::vector<CampoEsperadoXRP> camposDe(const kovel::CollectionPtr& col)
{
    std::vector<CampoEsperadoXRP> r;
    for (const auto& e : *col) {
        const auto c = e.value.objectAs<kovel::Collection>();
        r.push_back({c->item("NOMBRE").toText(), c->item("VALOR").toText()});
    }
    return r;
}

std::string lineasXRP(const kovel::CollectionPtr& col)
{
    std::string r;
    if (col)
        for (const auto& e : *col)
            r += e.value.toText() + "\n";
    return r;
}

class ParserXRPPrueba : public ::testing::Test {
protected:
    kovel::testing::ScratchFolder carpeta;
    kovel::testing::RecordingMessageBoxes cajas;
    kovel::CollectionPtr errores;
    void SetUp() override { B_FUN_IMAGEN::booLogActivo(true); }
    void TearDown() override { B_FUN_IMAGEN::booLogActivo(false); }

    kovel::CollectionPtr leer(const std::string& contenido)
    {
        errores.reset();
        return clsParserXML().colObtenerDatosXRP(carpeta.write("f.xrp", contenido), errores);
    }
};

TEST_F(ParserXRPPrueba, FieldsAreReadAsTheScannerAndTheExactMarkersDecide)
{
    struct Caso {
        const char* nombre;
        std::string xrp;
        std::vector<CampoEsperadoXRP> campos;
    };
    const std::vector<Caso> casos = {
        {"two fields",
         "<?xml?><FORM><FIELDS>\r\n\t<FIELD NAME=\"c01\" TYPE=\"T\">\r\n\t\t<VALUE>Uno</VALUE>\r\n\t</FIELD>"
         "<FIELD NAME=\"C02\"><VALUE> dos </VALUE></FIELD></FIELDS></FORM>",
         {{"C01", "Uno"}, {"C02", " dos "}}},
        {"a name with a blank is cut", "<FIELDS><FIELD NAME=\"A B\"><VALUE>1</VALUE></FIELD></FIELDS>", {{"A", "1"}}},
        {"a name in apostrophes keeps them", "<FIELDS><FIELD NAME='x'><VALUE>1</VALUE></FIELD></FIELDS>",
         {{"'X'", "1"}}},
        {"a lower-case field element is dropped",
         "<FIELDS><field name=\"X\"><value>1</value></field><FIELD NAME=\"Y\"><VALUE>2</VALUE></FIELD></FIELDS>",
         {{"Y", "2"}}},
        {"lower-case section tags open and close it",
         "<fields><FIELD NAME=\"Y\"><VALUE>2</VALUE></FIELD></fields><FIELD NAME=\"Z\"><VALUE>3</VALUE></FIELD>",
         {{"Y", "2"}}},
        {"tabs and line breaks go, quotes become #",
         "<FIELDS><FIELD NAME=\"V\"><VALUE>a\tb\r\nc \"d\" 'e'</VALUE></FIELD></FIELDS>", {{"V", "abc #d# #e#"}}},
        {"text after the section is ignored",
         "<FIELDS><FIELD NAME=\"A\"><VALUE>1</VALUE></FIELD></FIELDS><FIELD NAME=\"B\"><VALUE>2</VALUE></FIELD>",
         {{"A", "1"}}},
        {"no name, no field", "<FIELDS><FIELD TYPE=\"T\"><VALUE>1</VALUE></FIELD><FIELD NAME=\"\"><VALUE>2</VALUE></FIELD></FIELDS>",
         {}},
        {"no value element gives an empty value", "<FIELDS><FIELD NAME=\"A\"></FIELD></FIELDS>", {{"A", ""}}},
        {"pieces with two = are ignored", "<FIELDS><FIELD X=1=2 NAME=\"A\"><VALUE>v</VALUE></FIELD></FIELDS>",
         {{"A", "v"}}},
        {"Windows-1252 bytes", "<FIELDS><FIELD NAME=\"N\"><VALUE>Mu\xF1oz \x80</VALUE></FIELD></FIELDS>",
         {{"N", "Muñoz €"}}},
        {"NUL bytes are dropped", std::string("<FIE\0LDS><FIELD NAME=\"A\"><VALUE>x\0y</VALUE></FIELD></FIELDS>", 57),
         {{"A", "xy"}}},
        {"no section", "<FIELD NAME=\"A\"><VALUE>1</VALUE></FIELD>", {}},
        {"an empty file", "", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto col = leer(c.xrp);
        ASSERT_NE(col, nullptr);
        const auto leidos = camposDe(col);
        ASSERT_EQ(leidos.size(), c.campos.size());
        for (std::size_t i = 0; i < leidos.size(); ++i) {
            EXPECT_EQ(leidos[i].nombre, c.campos[i].nombre);
            EXPECT_EQ(leidos[i].valor, c.campos[i].valor);
        }
    }
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(ParserXRPPrueba, AttributesAreKeptUpperCasedInFileOrder)
{
    const auto col = leer("<FIELDS><FIELD  name=\"c1\"   tipo = \"num\" ><VALUE>7</VALUE></FIELD></FIELDS>");
    ASSERT_EQ(col->count(), 1);
    const auto campo = col->collection("C1");
    const auto propiedades = campo->collection("PROPIEDADES");
    ASSERT_EQ(propiedades->count(), 1);   // "tipo = "num"" is three pieces without one "="
    EXPECT_EQ(propiedades->collection(1)->item("NOMBRE").toText(), "NAME");
    EXPECT_EQ(propiedades->collection("NAME")->item("VALOR").toText(), "C1");

    const auto dos = leer("<FIELDS><FIELD NAME=\"c1\" TIPO=\"num\"><VALUE>7</VALUE></FIELD></FIELDS>");
    const auto p2 = dos->collection("C1")->collection("PROPIEDADES");
    ASSERT_EQ(p2->count(), 2);
    EXPECT_EQ(p2->keyAt(2), "TIPO");
    EXPECT_EQ(p2->collection("TIPO")->item("VALOR").toText(), "NUM");
}

TEST_F(ParserXRPPrueba, DuplicatesKeepTheFirstAndAreReported)
{
    const auto col = leer("<FIELDS><FIELD NAME=\"a\"><VALUE>1</VALUE></FIELD><FIELD NAME=\"A\"><VALUE>2</VALUE></FIELD>"
                          "<FIELD NAME=\"B\" NAME=\"C\"><VALUE>3</VALUE></FIELD></FIELDS>");
    const auto leidos = camposDe(col);
    ASSERT_EQ(leidos.size(), 1u);
    EXPECT_EQ(leidos[0].valor, "1");
    const std::string lineas = lineasXRP(errores);
    EXPECT_NE(lineas.find("[ERR]:[AgregarCampoXRP]:Campo duplicado en el XML: 'A' (se ignora)."), std::string::npos)
        << lineas;
    EXPECT_NE(lineas.find("[ERR]:[AgregarCampoXRP]:[EJEC]:"), std::string::npos);
}

TEST_F(ParserXRPPrueba, AnUnreadableFileGivesNothing)
{
    errores.reset();
    EXPECT_EQ(clsParserXML().colObtenerDatosXRP(carpeta / "no-existe.xrp", errores), nullptr);
    EXPECT_NE(lineasXRP(errores).find("[ERR]:[colObtenerDatosXRP]:[EJEC]:"), std::string::npos);
    errores.reset();
    EXPECT_EQ(clsParserXML().colObtenerDatosXRP(carpeta.path(), errores), nullptr);
}

TEST_F(ParserXRPPrueba, TagsAcrossBlockBoundariesAndHugeValuesReadInLinearTime)
{
    // A field whose end tag straddles the first 1000-byte block.
    std::string xrp = "<FIELDS><FIELD NAME=\"A\"><VALUE>";
    xrp += std::string(1000 - xrp.size() - 12, 'x');
    xrp += "</VALUE></FIELD></FIELDS>";
    auto col = leer(xrp);
    ASSERT_EQ(col->count(), 1);
    EXPECT_EQ(col->collection("A")->item("VALOR").toText().size(), 1000u - 31 - 12);

    const auto inicio = std::chrono::steady_clock::now();
    col = leer("<FIELDS><FIELD NAME=\"G\"><VALUE>" + std::string(10 * 1024 * 1024, 'g') + "</VALUE></FIELD></FIELDS>");
    EXPECT_EQ(col->collection("G")->item("VALOR").toText().size(), 10u * 1024 * 1024);
    col = leer("<FIELDS><FIELD NAME=\"G\"><VALUE>" + std::string(10 * 1024 * 1024, 'g'));
    EXPECT_EQ(col->count(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(10));
}

TEST(ParserXRPTerminaEn, EndsWithTheTagAndHoldsItNowhereEarlier)
{
    struct Caso {
        std::string texto, tag;
        bool esperado;
    };
    const std::vector<Caso> casos = {{"abc</FIELD>", "</FIELD>", true}, {"abc</field>", "</FIELD>", true},
                                     {"</FIELD>x</FIELD>", "</FIELD>", false}, {"</FIELD", "</FIELD>", false},
                                     {"", "</FIELD>", false}, {"<FIELDS>", "<FIELDS>", true}};
    for (const auto& c : casos)
        EXPECT_EQ(PruebasParserXML::terminaEn(c.texto, c.tag), c.esperado) << c.texto;
}

} // namespace
