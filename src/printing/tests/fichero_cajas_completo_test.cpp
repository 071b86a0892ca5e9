// A document printed by the real engine in file mode to an XML box file:
// converted and reinvestment boxes, an ordinary list continued on a repeat
// of its page, the TFI list on page 25 (which repeats), and the header
// values of the transmission file. The finished file is held to a reviewed
// copy byte for byte, is well-formed XML once read as Windows-1252, and
// read back gives every value printed or given, "&" and "<" among them.
#include "build_paths.h"
#include "fichero_cajas_prueba.h"
#include "impresion_prueba.h"

#include "platform/codepage.h"
#include "printing/fic_fc_xml.h"
#include "printing/generador_fto_comun.h"
#include "printing/procesador_doc.h"

#include <QString>
#include <QXmlStreamReader>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

using namespace impresion_prueba;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using ::testing::ElementsAreArray;

namespace {

// The two parts are joined as adjacent literals, which needs KOVEL_SOURCE_DIR to be a string
// literal itself.
const char* const kFicheroCajasEsperado = KOVEL_SOURCE_DIR "/src/printing/tests/fichero_cajas_esperado.xml";

// The declaration's values: the header's objects and their properties.
const std::vector<std::tuple<const char*, const char*, const char*>> kCabeceraCajas = {
    {"CABECERA", "EJERCICIO", "2008"},
    {"CABECERA", "NIF_ENT", "B12345678"},
    {"CABECERA", "NOMBRE_ENT", "Hijos & Nietos <Ibarra> S.A."},
    {"CABECERA", "NIF_CON", "12345678Z"},
    {"CABECERA", "NOMBRE_CON", "Muñoz Etxeberria, Iñaki"},
    {"CABECERA", "TELEFONO_CON", "943000000"},
    {"CABECERA", "EMAIL", "a&b<c>@ejemplo.es"},
    {"CABECERA", "FECHA_INI", "20080101"},
    {"CABECERA", "FECHA_FIN", "20081231"},
    {"CABECERA", "IDIOMA", "C"},
    {"CABECERA", "DEC_COMP", ""},
    {"CABECERA", "RES_POS", "X"},
    {"CABECERA", "RES_DEV", ""},
    {"CABECERA", "RES_NEG", ""},
    {"CABECERA", "RENUNCIA_DEV", ""},
    {"CABECERA", "IMPORTE_RES_POS", "150000"},
    {"CABECERA", "IMPORTE_RES_DEV", ""},
    {"CABECERA", "BANCO", "2095"},
    {"CABECERA", "SUCURSAL", "0001"},
    {"CABECERA", "DIG_CONT", "11"},
    {"CABECERA", "NUM_CTA", "1234567890"},
    {"CABECERA", "NOMBRE_REP_1", "Ana <Rep> & Cía"},
    {"CABECERA", "NIF_REP_1", "11111111H"},
    {"CABECERA", "FECHA_REP_1", "20070115"},
    {"CABECERA", "NOTARIA_REP_1", "Notaría 1"},
    {"CABECERA", "NOMBRE_REP_2", ""},
    {"CABECERA", "NIF_REP_2", ""},
    {"CABECERA", "FECHA_REP_2", ""},
    {"CABECERA", "NOTARIA_REP_2", ""},
    {"CABECERA", "NOMBRE_REP_3", ""},
    {"CABECERA", "NIF_REP_3", ""},
    {"CABECERA", "FECHA_REP_3", ""},
    {"CABECERA", "NOTARIA_REP_3", ""},
    {"XML", "RDO", "I"},
    {"XML", "IMPORTETOTAL", "150000"},
    {"XML", "FP", "D"},
};

// The header fields and the property each is read from; the rest are the
// format's constants.
const std::map<std::string, std::string> kCamposCabecera = {
    {"EJERCICIO", "EJERCICIO"}, {"NIFD", "NIF_ENT"}, {"NOMD", "NOMBRE_ENT"}, {"NIFR", "NIF_CON"},
    {"NOMR", "NOMBRE_CON"}, {"TELEFONOR", "TELEFONO_CON"}, {"EMAIL", "EMAIL"}, {"FECHADESDE", "FECHA_INI"},
    {"FECHAHASTA", "FECHA_FIN"}, {"IDIOMAD", "IDIOMA"}, {"COMPLEMENTARIA", "DEC_COMP"}, {"MARCAPOSITIVA", "RES_POS"},
    {"MARCADEVOLVER", "RES_DEV"}, {"MARCANEGATIVA", "RES_NEG"}, {"MARCARENUNCIA", "RENUNCIA_DEV"},
    {"IMPORTEPOSITIVA", "IMPORTE_RES_POS"}, {"IMPORTEDEVOLVER", "IMPORTE_RES_DEV"}, {"RESULTADO", "RDO"},
    {"IMPORTETOTAL", "IMPORTETOTAL"}, {"FORMA_PAGO", "FP"}, {"CODENTIDAD", "BANCO"}, {"SUCURSAL", "SUCURSAL"},
    {"DC", "DIG_CONT"}, {"CUENTA", "NUM_CTA"}, {"NOMRL1", "NOMBRE_REP_1"}, {"NIFRL1", "NIF_REP_1"},
    {"FECHARL1", "FECHA_REP_1"}, {"NOTARIARL1", "NOTARIA_REP_1"}, {"NOMRL2", "NOMBRE_REP_2"},
    {"NIFRL2", "NIF_REP_2"}, {"FECHARL2", "FECHA_REP_2"}, {"NOTARIARL2", "NOTARIA_REP_2"},
    {"NOMRL3", "NOMBRE_REP_3"}, {"NIFRL3", "NIF_REP_3"}, {"FECHARL3", "FECHA_REP_3"},
    {"NOTARIARL3", "NOTARIA_REP_3"}};

// Groups the flat table into one collection per object, "CABECERA" and "XML", as the printing
// engine receives them. Empty values are added as empty text and not skipped.
CollectionPtr valoresCabeceraCajas()
{
    auto r = Collection::create();
    for (const auto& [objeto, propiedad, valor] : kCabeceraCajas) {
        // The object's collection is created on its first row, and later rows add to it.
        if (!r->contains(objeto))
            r->add(Collection::create(), objeto);
        r->collection(objeto)->add(Value(valor), propiedad);
    }
    return r;
}

// Looks a property up by name without its object, which works because no name occurs under both
// "CABECERA" and "XML". A new row must keep that true, or the first match wins.
std::string valorCabeceraCajas(const std::string& propiedad)
{
    for (const auto& [objeto, p, valor] : kCabeceraCajas)
        if (p == propiedad)
            return valor;
    // An unknown property fails the test but still returns a text, so the remaining fields are
    // compared too.
    ADD_FAILURE() << propiedad;
    return {};
}

// One row of a list: its values by box counter.
CollectionPtr filaCajas(std::initializer_list<std::pair<int, const char*>> valores)
{
    // Counter 990007 becomes key "K_990007", the same form as the keys of the ordinary page
    // values.
    auto f = Collection::create();
    for (const auto& [contador, valor] : valores)
        f->add(Value(valor), "K_" + std::to_string(contador));
    return f;
}

// Builds a list as the printing call takes it: its rows under "DATOS" and an empty "TOTALES". The
// rows are added without a key, so their position is their order.
CollectionPtr listaCajas(std::initializer_list<CollectionPtr> filas)
{
    auto datos = Collection::create();
    for (const auto& f : filas)
        datos->add(f);
    auto lista = Collection::create();
    lista->add(datos, "DATOS");
    lista->add(Collection::create(), "TOTALES");
    return lista;
}

// What the transmission file holds, read back with an XML reader.
struct LeidoCajas {
    // Both header sections share one map. A field name present in both would be stored once, and
    // the count checked by the test would come out lower.
    std::map<std::string, std::string> cabecera;   // E_CABECERA and D_CABECERA fields
    std::vector<std::string> partidas;             // page|CODIGO|SECUENCIA|VALOR|TIPO
    std::string error;
};

// Walks the file with a stack of open elements, so that a field is recognised by its parent. The
// page number is remembered from the last PAGINA and put in front of each box, giving entries such
// as "1|1821|0|150000|IMP".
LeidoCajas leerTransmision(const std::string& utf8)
{
    LeidoCajas r;
    QXmlStreamReader x(QString::fromStdString(utf8));
    std::vector<std::string> abiertos;
    std::string pagina;
    std::map<std::string, std::string> partida;
    // The reader also reports its end after an error, so malformed XML leaves the loop. What was
    // read until then is kept and the error is noted below.
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            const std::string nombre = x.name().toString().toStdString();
            // The parent has to be read before the new element is pushed, otherwise each element
            // would be its own parent.
            const std::string padre = abiertos.empty() ? "" : abiertos.back();
            // Reading an element's text also consumes its end tag, so the loop gets no end event
            // for that field. The branches that read text therefore pop the name themselves;
            // without that, the next field would take this one for its parent.
            abiertos.push_back(nombre);
            if (nombre == "PAGINA")
                pagina = x.attributes().value("NUM").toString().toStdString();
            else if (padre == "E_CABECERA" || padre == "D_CABECERA")
                r.cabecera[nombre] = x.readElementText().toStdString(), abiertos.pop_back();
            else if (padre == "PARTIDA")
                partida[nombre] = x.readElementText().toStdString(), abiertos.pop_back();
        } else if (x.isEndElement()) {
            // At an end tag the top of the stack is the element being closed, so a box is stored
            // once its fields have been read, whatever their order in the file.
            if (abiertos.back() == "PARTIDA") {
                // Asking the map for a field that was not read gives an empty text, so a missing
                // one shows up as an empty place between the bars.
                r.partidas.push_back(pagina + "|" + partida["CODIGO"] + "|" + partida["SECUENCIA"] + "|" +
                                     partida["VALOR"] + "|" + partida["TIPO"]);
                // Cleared so that a field missing from the next box does not inherit this one's
                // value.
                partida.clear();
            }
            abiertos.pop_back();
        }
    }
    if (x.hasError())
        r.error = x.errorString().toStdString();
    return r;
}

// Prints through the real engine, writer and generator, with the generator's clock as the one
// thing replaced. The header values and lists are built above, and the tests look at the resulting
// file.
class FicheroCajasCompleto : public ImpresionConFichero {
protected:
    void SetUp() override
    {
        // The base goes first, so that the factory installed next is the one in force when a test
        // prints. TearDown undoes the two in the opposite order.
        ImpresionConFichero::SetUp();
        // The engine's own writer, with the generator's clock fixed.
        m_fabricaXML = impresion::installFabricaFicFC_XML([] {
            auto e = std::make_unique<impresion::EscritorFicFC_XML>();
            auto g = std::make_shared<impresion::GeneradorFtoComun>();
            // The creation date and time are written into the file. Fixed, they always give
            // 20090130 and 090507, without which a byte for byte comparison would fail from one
            // run to the next.
            g->reloj = [] { return *kovel::Date::parseIso("2009-01-30 09:05:07"); };
            e->objGeneradorFtoComun(g);
            return e;
        });
    }
    void TearDown() override
    {
        impresion::installFabricaFicFC_XML(m_fabricaXML);
        ImpresionConFichero::TearDown();
    }

    // Prints the document to the XML box file and gives the file's bytes.
    std::string imprimir()
    {
        const std::string xml = carpeta / "CAJAS.XML";
        EXPECT_TRUE(iniciar(padre, "CAJ", "C", {"CAJAS_DOCUMENTOS", "CAJAS_PAGINAS", "CAJAS_CAMPOS", "CAJAS_LISTAS"}));
        auto pi = padre.objProcesadorImpresion_ModoFichero("A", "REF", true, xml, valoresCabeceraCajas());
        // EXPECT and a separate return are used because ASSERT can only leave a function that
        // returns void.
        EXPECT_NE(pi, nullptr);
        if (!pi)
            return {};
        // The values exercise the conversions: "1.234" comes out as 1234, "12A", which is no
        // number, as 0000, and the amount "1.500,00" as 150000, without separators. The first one
        // carries "&" and "<", which have to be escaped in the file.
        EXPECT_TRUE(pi->booImprimirPagina_y_Anexos("CAJ1",
                                                   valoresDe({{"K_990001", "Año & <Cía>"},
                                                              {"K_990002", "1.234"},
                                                              {"K_990003", "12A"},
                                                              {"K_990004", "1.500,00"},
                                                              {"K_990005", "2.000,00"}}),
                                                   Collection::create(), false));
        // Three rows are enough for this list to run on to a repeat of its page, which is why the
        // header box 300 appears twice in the result.
        auto lo = Collection::create();
        lo->add(listaCajas({filaCajas({{990007, "uno & dos"}, {990008, "10,00"}}),
                            filaCajas({{990007, "<tres>"}, {990008, "20,00"}}),
                            filaCajas({{990007, "cuatro"}, {990008, "30,00"}})}),
                "LO");
        EXPECT_TRUE(pi->booImprimirPagina_y_Anexos("CAJ2", valoresDe({{"K_990006", "Cabecera"}}), lo, false));
        // A row with a tax number opens an entity, and the rows that have just the third value
        // belong to the entity above them. B11111111 comes up twice, so "Admin 4" must join its
        // first two administrators as 1.3 instead of starting a third entity.
        auto tf = Collection::create();
        tf->add(listaCajas({filaCajas({{990010, "B11111111"}, {990011, "Uno & Cía"}, {990012, ""}}),
                            filaCajas({{990010, ""}, {990011, ""}, {990012, "Admin <1>"}}),
                            filaCajas({{990010, ""}, {990011, ""}, {990012, "Admin 2"}}),
                            filaCajas({{990010, "B22222222"}, {990011, "Dos"}, {990012, ""}}),
                            filaCajas({{990010, ""}, {990011, ""}, {990012, "Admin 3"}}),
                            filaCajas({{990010, "B11111111"}, {990011, "Uno & Cía"}, {990012, ""}}),
                            filaCajas({{990010, ""}, {990011, ""}, {990012, "Admin 4"}})}),
                "TF");
        EXPECT_TRUE(pi->booImprimirPagina_y_Anexos("CAJ25", valoresDe({{"K_990009", "Entidades & <más>"}}), tf, false));
        // The document is ended and the processor released before reading, so the bytes returned
        // are those of the finished file.
        pi->FinalizarDocumento();
        pi.reset();
        return kovel::testing::readFile(xml);
    }

private:
    // The factory found in SetUp, kept so that TearDown can put it back.
    impresion::FabricaFicFC_XML m_fabricaXML;
};

TEST_F(FicheroCajasCompleto, ThePrintedDocumentGivesTheReviewedTransmissionFile)
{
    const std::string bytes = imprimir();
    // The text after the check is evaluated only if the check fails, when there is at least one
    // box, so front() is not called on an empty list.
    EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().title << ": " << cajas.boxes().front().text;
    // To review a change of the file: set this and compare the two by eye.
    if (const char* destino = std::getenv("KOVEL_FICHERO_CAJAS_OBTENIDO"))
        kovel::testing::writeFile(destino, bytes);
    EXPECT_EQ(bytes, kovel::testing::readFile(kFicheroCajasEsperado));
    // The finished file must still be restricted to its owner after the closing passes have worked
    // on it.
    EXPECT_EQ(kovel::testing::fileMode(carpeta / "CAJAS.XML"), 0600u);
    // Equality alone would also hold between two empty texts. This requires a document of real
    // size, with its lines ended by CRLF.
    EXPECT_TRUE(cajas_prueba::lineasCRLF(bytes).size() > 50);
}

TEST_F(FicheroCajasCompleto, TheFileIsWellFormedAndReadsBackToWhatWasPrintedAndGiven)
{
    std::string utf8;
    // The reader takes UTF-8, so the bytes are converted first. The conversion succeeding also
    // shows that they can be read as Windows-1252.
    ASSERT_TRUE(kovel::codepage::toUtf8(imprimir(), kovel::codepage::CodePage::Windows1252, utf8));
    const std::string ruta = carpeta / "UTF8.XML";
    kovel::testing::writeFile(ruta, utf8);
    // A second opinion from another parser. xmllint has to be installed and on the path, because a
    // command that is not found also gives a non-zero status.
    EXPECT_EQ(std::system(("xmllint --noout '" + ruta + "'").c_str()), 0);

    const LeidoCajas leido = leerTransmision(utf8);
    EXPECT_EQ(leido.error, "");
    // at() throws for a missing field, so a field left out of the file fails the test even when
    // its expected value is empty.
    for (const auto& [campo, propiedad] : kCamposCabecera)
        EXPECT_EQ(leido.cabecera.at(campo), valorCabeceraCajas(propiedad)) << campo;
    EXPECT_EQ(leido.cabecera.at("FCREAC"), "20090130");
    EXPECT_EQ(leido.cabecera.at("HCREAC"), "090507");
    EXPECT_EQ(leido.cabecera.at("ADMON"), impresion::kAdministracionFtoComun);
    EXPECT_EQ(leido.cabecera.at("NOMRL4"), "");
    // Of these 48 fields, 36 are read from properties and compared in the loop, and four more are
    // checked by name above. The count catches a field that is added or lost among the rest.
    EXPECT_EQ(leido.cabecera.size(), 9u + 39u);

    // The order matters as well as the content. In the TFI list a sequence such as 1.2 means the
    // second administrator of the first entity, and "Admin 3" is 2.1 because the numbering starts
    // again with each entity.
    EXPECT_THAT(leido.partidas, ElementsAreArray(std::vector<std::string>{
                                    // Renumbered, retyped, and a reinvestment row's label and coefficient.
                                    "1|1700|1|Año & <Cía>|TXT",
                                    "1|2320|2|1234|ENT",
                                    "1|6000|0|0000|ENT",
                                    "1|1821|0|150000|IMP",
                                    "1|1820|0|1984|TXT",
                                    "1|1823|0|2.027|PCT",
                                    "1|1825|0|200000|IMP",
                                    // The ordinary list where it began, numbered on over the page's repeat.
                                    "2|300|0|Cabecera|TXT",
                                    "2|310|1|uno & dos|TXT",
                                    "2|311|1|1000|IMP",
                                    "2|310|2|<tres>|TXT",
                                    "2|311|2|2000|IMP",
                                    "2|310|3|cuatro|TXT",
                                    "2|311|3|3000|IMP",
                                    "2|300|0|Cabecera|TXT",
                                    // The TFI list by entity, once; the page's repeat is gone.
                                    "25|4000|0|Entidades & <más>|TXT",
                                    "25|4170|1|B11111111|TXT",
                                    "25|4171|1|Uno & Cía|TXT",
                                    "25|4174|1.1|Admin <1>|TXT",
                                    "25|4174|1.2|Admin 2|TXT",
                                    "25|4174|1.3|Admin 4|TXT",
                                    "25|4170|2|B22222222|TXT",
                                    "25|4171|2|Dos|TXT",
                                    "25|4174|2.1|Admin 3|TXT",
                                }));
}

// FinalizarDocumento is not called here. Releasing the processor and closing the document on its
// parent must be enough to complete the file.
TEST_F(FicheroCajasCompleto, AProcessorDroppedBeforeTheDocumentEndsStillLeavesAFinishedFile)
{
    const std::string xml = carpeta / "CAJAS.XML";
    ASSERT_TRUE(iniciar(padre, "CAJ", "C", {"CAJAS_DOCUMENTOS", "CAJAS_PAGINAS", "CAJAS_CAMPOS", "CAJAS_LISTAS"}));
    auto pi = padre.objProcesadorImpresion_ModoFichero("A", "REF", true, xml, valoresCabeceraCajas());
    ASSERT_NE(pi, nullptr);
    // The same page is printed twice with the other values empty, so there is content waiting when
    // the processor is dropped.
    for (const char* valor : {"uno", "dos"})
        EXPECT_TRUE(pi->booImprimirPagina_y_Anexos("CAJ1",
                                                   valoresDe({{"K_990001", valor},
                                                              {"K_990002", ""},
                                                              {"K_990003", ""},
                                                              {"K_990004", ""},
                                                              {"K_990005", ""}}),
                                                   Collection::create(), false));
    // The processor goes first and the parent closes the document afterwards. The file is read
    // after both steps.
    pi.reset();
    padre.Cerrar_DOC();
    const auto lineas = cajas_prueba::lineasCRLF(kovel::testing::readFile(xml));
    // Must stop the test on failure, since front() and back() need at least one line.
    ASSERT_FALSE(lineas.empty());
    EXPECT_EQ(lineas.front(), "<ENVIO>");
    // The closing tag shows that the final conversion ran to its end and that the file was not
    // just left as the pages were written.
    EXPECT_EQ(lineas.back(), "</ENVIO>");
    // The whole line is compared, so the indentation is part of what is expected.
    EXPECT_THAT(lineas, ::testing::Contains("                  <VALOR>uno</VALOR>"));
    EXPECT_TRUE(cajas.boxes().empty()) << cajas.boxes().front().title << ": " << cajas.boxes().front().text;
}

} // namespace
