// The common transmission format generator: the envelope line for line, the
// values escaped and read back by an XML reader, the failure boxes (each
// leaving the data file as it was and no temporary behind), and wrapping
// twice.
#include "cabecera_fto_comun_prueba.h"

#include "platform/codepage.h"
#include "platform/collection.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "printing/fichero_texto.h"
#include "printing/generador_fto_comun.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <tuple>
#include <unistd.h>

using impresion::GeneradorFtoComun;
using kovel::testing::readFile;
using kovel::testing::RecordingMessageBoxes;
using kovel::testing::ScopedEnv;
using kovel::testing::ScratchFolder;

namespace {

using ValoresFtoComun = std::map<std::string, std::map<std::string, std::string>>;

// Every property the header reads, each with a text of its own.
ValoresFtoComun valoresCompletosFtoComun()
{
    // Each property gets "v_" plus its own name, so NIF_ENT holds "v_NIF_ENT" and a value written
    // under the wrong element shows up in the comparison.
    ValoresFtoComun v;
    for (const char* p : impresion_prueba::kPropiedadesCabeceraFtoComun)
        v["CABECERA"][p] = std::string("v_") + p;
    // Differs from the "2008" that strEjercicio() holds by default, so the expected file proves
    // that the year written comes from the collection.
    v["CABECERA"]["EJERCICIO"] = "2009";
    // This text and EMAIL hold the characters XML must escape, and the é also tests the code page.
    // envolturaEsperadaFtoComun() spells both out by hand, so a change here has to be repeated
    // there.
    v["CABECERA"]["NOMBRE_ENT"] = "Pérez & Hijos <Sociedad> S.L.";
    v["CABECERA"]["EMAIL"] = "a&b<c>@correo.example";
    // Present but empty, which is not a failure: it gives <NOMRL2/>. A property that is absent
    // makes the whole generation fail.
    v["CABECERA"]["NOMBRE_REP_2"] = "";
    v["XML"]["RDO"] = "I";
    v["XML"]["IMPORTETOTAL"] = "1234,56";
    v["XML"]["FP"] = "D";
    return v;
}

// Builds the two-level collection the generator reads: object name, then property name, then
// value. An empty map gives an empty collection, not a null one; the null case is passed
// separately in the failures test.
kovel::CollectionPtr coleccionFtoComun(const ValoresFtoComun& p_valores)
{
    auto col = kovel::Collection::create();
    for (const auto& [objeto, propiedades] : p_valores) {
        auto props = kovel::Collection::create();
        for (const auto& [nombre, valor] : propiedades)
            props->add(kovel::Value(valor), nombre);
        col->add(props, objeto);
    }
    return col;
}

// Five lines, each ending in CRLF and already indented. The &amp; is escaped beforehand and must
// come through as it stands, since the data is wrapped and not escaped a second time.
const char* const kDatosFtoComun = "   <PAGINA NUM='01'>\r\n   <PARTIDA>\r\n      <VALOR>A &amp; B</VALOR>\r\n"
                                   "   </PARTIDA>\r\n   </PAGINA>\r\n";

// Gives each test a private folder, a fixed clock, a full set of values and a data file ready to
// wrap. Member order matters: carpeta is built before the two environment variables that use its
// path, and all the members exist before the constructor body writes anything.
class GeneradorFtoComunTest : public ::testing::Test {
protected:
    GeneradorFtoComunTest()
    {
        kovel::files::createFolder(carpeta / "tmp");
        kovel::files::createFolder(carpeta / "datos");
        // The seconds of the day are 9 * 3600 + 5 * 60 + 4 = 32704, that is 09:05:04. With the
        // date they give the FCREAC 20090307 and HCREAC 090504 of the expected file; the real
        // clock would make that comparison fail.
        generador.reloj = [] { return kovel::Date::fromSerialDay(kovel::Date::fromYmd(2009, 3, 7)->serialDay(), 9 * 3600 + 5 * 60 + 4); };
        generador.colValoresObjetoPropiedad(coleccionFtoComun(valoresCompletosFtoComun()));
        datos = carpeta.write("datos/ZAZ1.TMP", kDatosFtoComun);
    }

    // Temporaries the generator left in its temporary folder.
    std::vector<std::string> temporales() const
    {
        // The folder name carries the user id. If it cannot be listed, the result holds one
        // made-up name, so a check that nothing was left behind fails instead of passing for lack
        // of a listing.
        return kovel::files::listFolder(carpeta / ("tmp/kovel-" + std::to_string(::getuid())), "*", 2)
            .value_or(std::vector<std::string>{"(unreadable)"});
    }

    ScratchFolder carpeta;
    ScopedEnv tmpdir{"TMPDIR", carpeta / "tmp"};
    ScopedEnv xdg{"XDG_DATA_HOME", carpeta / "datos"};
    RecordingMessageBoxes cajas;
    GeneradorFtoComun generador;
    std::string datos;
};

// The file the values above give, line for line.
std::string envolturaEsperadaFtoComun()
{
    // Reads the same values the fixture hands to the generator, so the property texts stay in
    // step. The element names, their order, the indentation and the fixed texts are written out
    // here independently of the generator.
    const auto v = valoresCompletosFtoComun();
    // An empty value becomes a self-closing element: "NOMRL2" with "" gives <NOMRL2/>, not an
    // opening and closing pair. The value is used as it comes, so escaping has to be done before
    // the call.
    auto campo = [](const std::string& sangria, const std::string& n, const std::string& valor) {
        return sangria + (valor.empty() ? "<" + n + "/>" : "<" + n + ">" + valor + "</" + n + ">") + "\r\n";
    };
    const std::string s6(6, ' '), s12(12, ' ');
    std::string f = "<ENVIO>\r\n\r\n   <E_CABECERA>\r\n";
    f += campo(s6, "ADMON", impresion::kAdministracionFtoComun);
    // MODELO and PERIODO are fixed texts. PERIODO is "0" even though strPeriodo() holds "Anual",
    // because that property never reaches the file.
    f += campo(s6, "EJERCICIO", "2009") + campo(s6, "MODELO", "200") + campo(s6, "PERIODO", "0");
    f += campo(s6, "FCREAC", "20090307") + campo(s6, "HCREAC", "090504");
    f += campo(s6, "VERSION_PROGRAMA", "V0100") + campo(s6, "VERSION_IMPRESO", "V0100") +
         campo(s6, "CONTROL", "NO_HASH");
    f += "   </E_CABECERA>\r\n\r\n   <E_PRIVADO>\r\n   </E_PRIVADO>\r\n\r\n      <DECLAR NAME='1'>\r\n\r\n"
         "         <D_CABECERA>\r\n";
    // Element name first, then the CABECERA property that fills it. The order is the order in the
    // file, so moving a pair changes the expected text.
    const std::pair<const char*, const char*> cabecera[] = {
        {"NIFD", "NIF_ENT"}, {"NOMD", "NOMBRE_ENT"}, {"NIFR", "NIF_CON"}, {"NOMR", "NOMBRE_CON"},
        {"TELEFONOR", "TELEFONO_CON"}, {"EMAIL", "EMAIL"}, {"FECHADESDE", "FECHA_INI"}, {"FECHAHASTA", "FECHA_FIN"},
        {"IDIOMAD", "IDIOMA"}, {"COMPLEMENTARIA", "DEC_COMP"}, {"MARCAPOSITIVA", "RES_POS"},
        {"MARCADEVOLVER", "RES_DEV"}, {"MARCANEGATIVA", "RES_NEG"}, {"MARCARENUNCIA", "RENUNCIA_DEV"},
        {"IMPORTEPOSITIVA", "IMPORTE_RES_POS"}, {"IMPORTEDEVOLVER", "IMPORTE_RES_DEV"}};
    // The two values holding &, < and > as the file spells them.
    auto escapado = [](const std::string& t) {
        // Only two of the values contain an ampersand, and their first letter tells them apart:
        // 'P' is the company name, otherwise it is the e-mail address. A third value with an
        // ampersand would wrongly get the address.
        if (t.find('&') == std::string::npos)
            return t;
        return t[0] == 'P' ? std::string("Pérez &amp; Hijos &lt;Sociedad&gt; S.L.")
                           : std::string("a&amp;b&lt;c&gt;@correo.example");
    };
    for (auto [n, p] : cabecera)
        f += campo(s12, n, escapado(v.at("CABECERA").at(p)));
    // These three come from the XML object, not from CABECERA: RDO, IMPORTETOTAL and FP. The
    // amount keeps its decimal comma.
    f += campo(s12, "RESULTADO", "I") + campo(s12, "IMPORTETOTAL", "1234,56") + campo(s12, "FORMA_PAGO", "D");
    const std::pair<const char*, const char*> banco[] = {
        {"CODENTIDAD", "BANCO"}, {"SUCURSAL", "SUCURSAL"}, {"DC", "DIG_CONT"}, {"CUENTA", "NUM_CTA"}};
    for (auto [n, p] : banco)
        f += campo(s12, n, v.at("CABECERA").at(p));
    // Three representatives are filled from numbered properties; with r = 2 the empty NOMBRE_REP_2
    // gives <NOMRL2/> while its other three elements carry text.
    for (int r = 1; r <= 3; ++r) {
        const std::string k = std::to_string(r);
        f += campo(s12, "NOMRL" + k, v.at("CABECERA").at("NOMBRE_REP_" + k));
        f += campo(s12, "NIFRL" + k, v.at("CABECERA").at("NIF_REP_" + k));
        f += campo(s12, "FECHARL" + k, v.at("CABECERA").at("FECHA_REP_" + k));
        f += campo(s12, "NOTARIARL" + k, v.at("CABECERA").at("NOTARIA_REP_" + k));
    }
    // The fourth representative has no properties behind it and always comes out as four empty
    // elements.
    f += s12 + "<NOMRL4/>\r\n" + s12 + "<NIFRL4/>\r\n" + s12 + "<FECHARL4/>\r\n" + s12 + "<NOTARIARL4/>\r\n";
    f += "         </D_CABECERA>\r\n\r\n         <D_PRIVADO>\r\n         </D_PRIVADO>\r\n\r\n         <D_DATOS>\r\n";
    // Each data line gets 12 spaces in front of its own indentation, so <PAGINA, which had 3, ends
    // up after 15.
    f += s12 + "   <PAGINA NUM='01'>\r\n" + s12 + "   <PARTIDA>\r\n" + s12 + "      <VALOR>A &amp; B</VALOR>\r\n" +
         s12 + "   </PARTIDA>\r\n" + s12 + "   </PAGINA>\r\n";
    f += "\r\n         </D_DATOS>\r\n\r\n      </DECLAR>\r\n\r\n</ENVIO>\r\n";
    // Converted last, because the comparison is byte for byte with a file in Windows-1252, where é
    // takes one byte instead of the two it has in this source text.
    return kovel::codepage::fromUtf8Lossy(f, kovel::codepage::CodePage::Windows1252);
}

} // namespace

// Success replaces the data file under its own name: the path passed in afterwards holds the whole
// envelope, is readable and writable by its owner only, and no temporary remains.
TEST_F(GeneradorFtoComunTest, WrapsTheDataLineForLineInItsPlace)
{
    ASSERT_TRUE(generador.booGenerarFichero(datos));
    EXPECT_TRUE(cajas.boxes().empty());
    const std::string escrito = readFile(datos);
    EXPECT_EQ(escrito, envolturaEsperadaFtoComun());
    EXPECT_EQ(kovel::testing::fileMode(datos), 0600u);
    EXPECT_TRUE(temporales().empty());
}

TEST_F(GeneradorFtoComunTest, ItsFileIsXmlAndGivesBackEveryValueAsGiven)
{
    // The envelope has no XML declaration, so a reader takes it as UTF-8. The text is therefore
    // converted before xmllint and the Qt reader see it; the raw Windows-1252 é would be an
    // encoding error.
    ASSERT_TRUE(generador.booGenerarFichero(datos));
    const std::string utf8 =
        kovel::codepage::toUtf8Lossy(readFile(datos), kovel::codepage::CodePage::Windows1252);
    const std::string comprobado = carpeta.write("utf8.xml", utf8);
    // If xmllint gives no exit code, the result counts as -1 and the test fails instead of
    // skipping the check.
    EXPECT_EQ(kovel::process::run({"xmllint", "--noout", comprobado}).value_or(-1), 0);

    std::map<std::string, std::string> leidos;
    QXmlStreamReader xml(QByteArray::fromStdString(utf8));
    std::string actual;
    while (!xml.atEnd()) {
        xml.readNext();
        // The bare leidos[actual] creates the entry as soon as the element opens. Without it an
        // empty element such as NOMRL2 would have no entry and at() would throw.
        if (xml.isStartElement())
            actual = xml.name().toString().toStdString(), leidos[actual];
        else if (xml.isCharacters() && !xml.isWhitespace())
            leidos[actual] += xml.text().toString().toStdString();
    }
    // atEnd() is also true after a parse error, so the loop can end early; the values are compared
    // only once this has been ruled out.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    const auto v = valoresCompletosFtoComun();
    EXPECT_EQ(leidos.at("NOMD"), "Pérez & Hijos <Sociedad> S.L.");
    EXPECT_EQ(leidos.at("EMAIL"), "a&b<c>@correo.example");
    EXPECT_EQ(leidos.at("NOMRL2"), "");
    EXPECT_EQ(leidos.at("NIFD"), v.at("CABECERA").at("NIF_ENT"));
    EXPECT_EQ(leidos.at("NOTARIARL3"), v.at("CABECERA").at("NOTARIA_REP_3"));
    EXPECT_EQ(leidos.at("IMPORTETOTAL"), "1234,56");
    EXPECT_EQ(leidos.at("VALOR"), "A & B");
    EXPECT_EQ(leidos.at("ADMON"), impresion::kAdministracionFtoComun);
}

TEST_F(GeneradorFtoComunTest, TheFourStoredPropertiesChangeNothingWritten)
{
    // The defaults already disagree with the file: "2008" against 2009, "Anual" against 0, "TEST"
    // against NO_HASH. Changing all four must still give the same bytes.
    EXPECT_EQ(generador.strEjercicio(), "2008");
    EXPECT_EQ(generador.strPeriodo(), "Anual");
    EXPECT_EQ(generador.strIdioma(), "C");
    EXPECT_EQ(generador.strHash(), "TEST");
    generador.strEjercicio("1999");
    generador.strPeriodo("1T");
    generador.strIdioma("E");
    generador.strHash("ABCDEF");
    EXPECT_EQ(generador.strHash(), "ABCDEF");
    ASSERT_TRUE(generador.booGenerarFichero(datos));
    EXPECT_EQ(readFile(datos), envolturaEsperadaFtoComun());
}

TEST_F(GeneradorFtoComunTest, AnEmptyDataFileStillGivesTheWholeEnvelope)
{
    kovel::testing::writeFile(datos, "");
    ASSERT_TRUE(generador.booGenerarFichero(datos));
    // With no data lines, the opening of D_DATOS is followed directly by the blank line that
    // otherwise separates the data from its closing element.
    EXPECT_NE(readFile(datos).find("         <D_DATOS>\r\n\r\n         </D_DATOS>\r\n\r\n      </DECLAR>\r\n\r\n</ENVIO>\r\n"),
              std::string::npos);
}

// The generator does not recognise its own output: a second run treats the envelope as data.
// <ENVIO> then appears again 12 spaces in, and <PAGINA stands after 12 + 12 + 3 = 27 spaces.
TEST_F(GeneradorFtoComunTest, GeneratingTwiceWrapsTheWrappedFileAgain)
{
    ASSERT_TRUE(generador.booGenerarFichero(datos));
    const std::string una = kovel::codepage::toUtf8Lossy(readFile(datos), kovel::codepage::CodePage::Windows1252);
    ASSERT_TRUE(generador.booGenerarFichero(datos));
    const std::string dos = kovel::codepage::toUtf8Lossy(readFile(datos), kovel::codepage::CodePage::Windows1252);
    EXPECT_EQ(dos.rfind("<ENVIO>\r\n", 0), 0u);
    EXPECT_NE(dos.find("\r\n            <ENVIO>\r\n"), std::string::npos);
    EXPECT_NE(dos.find(std::string(27, ' ') + "<PAGINA NUM='01'>\r\n"), std::string::npos);
    // The second file holds the first one whole plus another envelope. The bound is twice the
    // first size less the original data, and the indentation added to the many envelope lines
    // takes the result past it.
    EXPECT_GT(dos.size(), 2 * una.size() - std::strlen(kDatosFtoComun));
}

// Each failure: its box, False, the data file as it was, no temporary left.
TEST_F(GeneradorFtoComunTest, FailuresShowTheirBoxAndLeaveTheDataFileAsItWas)
{
    // Gives the full values less one property, or less the whole object when propiedad is null. It
    // works on a fresh copy, so the cases do not affect each other.
    auto sin = [](const char* objeto, const char* propiedad) {
        auto v = valoresCompletosFtoComun();
        if (propiedad)
            v[objeto].erase(propiedad);
        else
            v.erase(objeto);
        return coleccionFtoComun(v);
    };
    struct {
        const char* nombre;
        kovel::CollectionPtr valores;
        kovel::MsgIcon icono;
        std::string titulo, texto;
    } casos[] = {
        {"values never set", nullptr, kovel::MsgIcon::Information, "",
         "No se encuentra el objeto 'CABECERA' en la colección Objeto/Propiedad."},
        {"no XML object", sin("XML", nullptr), kovel::MsgIcon::Information, "",
         "No se encuentra el objeto 'XML' en la colección Objeto/Propiedad."},
        {"no year", sin("CABECERA", "EJERCICIO"), kovel::MsgIcon::Information, "",
         "No se encuentra la propiedad 'EJERCICIO' del objeto 'CABECERA' en la colección Objeto/Propiedad."},
        {"no third notary", sin("CABECERA", "NOTARIA_REP_3"), kovel::MsgIcon::Information, "",
         "No se encuentra la propiedad 'NOTARIA_REP_3' del objeto 'CABECERA' en la colección Objeto/Propiedad."},
        {"no payment form", sin("XML", "FP"), kovel::MsgIcon::Information, "",
         "No se encuentra la propiedad 'FP' del objeto 'XML' en la colección Objeto/Propiedad."},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        // One generator and one data file serve all the cases, so the boxes are cleared each time.
        // A case that did wrap the file would also spoil the ones after it.
        cajas.clear();
        generador.colValoresObjetoPropiedad(k.valores);
        EXPECT_FALSE(generador.booGenerarFichero(datos));
        ASSERT_EQ(cajas.boxes().size(), 1u);
        EXPECT_EQ(cajas.boxes()[0].icon, k.icono);
        EXPECT_EQ(cajas.boxes()[0].title, k.titulo);
        EXPECT_EQ(cajas.boxes()[0].text, k.texto);
        EXPECT_EQ(readFile(datos), kDatosFtoComun);
        EXPECT_TRUE(temporales().empty());
    }
}

// NIF_CON is told because it is written before EMAIL and before the XML values. By name EMAIL
// would come first, so this also shows that the check follows the order of the file.
TEST_F(GeneradorFtoComunTest, WithSeveralValuesMissingOnlyTheFirstIsTold)
{
    auto v = valoresCompletosFtoComun();
    v["CABECERA"].erase("NIF_CON");
    v["CABECERA"].erase("EMAIL");
    v.erase("XML");
    generador.colValoresObjetoPropiedad(coleccionFtoComun(v));
    EXPECT_FALSE(generador.booGenerarFichero(datos));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_NE(cajas.boxes()[0].text.find("'NIF_CON'"), std::string::npos);
}

TEST_F(GeneradorFtoComunTest, AMissingDataFileFailsAndIsNotMade)
{
    // The box title names the step that reads the data in, and the failed attempt must not leave
    // an empty file under the missing name.
    const std::string falta = carpeta / "datos/NO_ESTA.TMP";
    EXPECT_FALSE(generador.booGenerarFichero(falta));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "booIncorporarFichero");
    EXPECT_FALSE(kovel::files::exists(falta));
    EXPECT_TRUE(temporales().empty());
}

TEST_F(GeneradorFtoComunTest, WithoutATemporaryFileNothingIsWritten)
{
    // Neither temporary folder can be made: each name is a plain file.
    kovel::files::removeFolder(carpeta / "tmp", true);
    // The first plain file blocks the folder under TMPDIR, the second the one under XDG_DATA_HOME.
    // Both are needed, and temporales() is not asked here because there is no folder left to list.
    carpeta.write("tmp", "");
    carpeta.write("datos/kovel", "");
    EXPECT_FALSE(generador.booGenerarFichero(datos));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "booGenerarFichero");
    EXPECT_EQ(cajas.boxes()[0].icon, kovel::MsgIcon::Information);
    EXPECT_EQ(readFile(datos), kDatosFtoComun);
}

TEST_F(GeneradorFtoComunTest, ALineThatCannotBeWrittenNamesTheFile)
{
    // The limit is static and outlives the generator, so the result is kept in a variable and the
    // limit lifted with -1 before any check can end the test.
    impresion::FicheroTexto::simularDiscoLleno(200);
    const bool hecho = generador.booGenerarFichero(datos);
    impresion::FicheroTexto::simularDiscoLleno(-1);
    EXPECT_FALSE(hecho);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Escribir Registro");
    const std::string& texto = cajas.boxes()[0].text;
    // The text is a reason, a blank line and then the path. The file named after the cut is the
    // temporary, whose name starts with ZEV, not the data file, which is still whole.
    const std::size_t corte = texto.find("\r\n\r\n");
    ASSERT_NE(corte, std::string::npos);
    EXPECT_GT(corte, 0u);
    EXPECT_NE(texto.find("/ZEV", corte), std::string::npos) << texto;
    EXPECT_EQ(readFile(datos), kDatosFtoComun);
    EXPECT_TRUE(temporales().empty());
}

TEST_F(GeneradorFtoComunTest, ASectionNameAlreadyDefinedIsRefused)
{
    // Section names are compared without outer spaces and without regard to case, so this one
    // collides with E_CABECERA, which is defined before anything has been generated.
    EXPECT_FALSE(generador.booAgregarSeccion(" e_cabecera ", "otra"));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "");
    EXPECT_TRUE(generador.booAgregarSeccion("Z_NUEVA", "nueva"));
    // A section added by a caller is defined, never written.
    ASSERT_TRUE(generador.booGenerarFichero(datos));
    EXPECT_EQ(readFile(datos), envolturaEsperadaFtoComun());
}

TEST_F(GeneradorFtoComunTest, ConversionsGoThroughTheConverter)
{
    std::int32_t n = 0, s = 0;
    std::string tipo = "TX", vec;
    // The last four arguments are results: tipo goes in as "TX" and comes back as "ENT", which
    // shows that the old content is replaced.
    generador.ConversionNorvela_Comun(3576, 2, n, s, tipo, vec);
    EXPECT_EQ(std::tie(n, s, tipo, vec), std::make_tuple(3576, 2, std::string("ENT"), std::string("99")));
    tipo = "";
    // The way back can change both numbers: 2324 with 10 becomes 2369 with 0, while 1817 with 0
    // keeps its number and gets 1.
    generador.ConversionComun_Norvela(2324, 10, n, s, tipo);
    EXPECT_EQ(std::make_pair(n, s), std::make_pair(2369, 0));
    generador.ConversionComun_Norvela(1817, 0, n, s, tipo);
    EXPECT_EQ(std::make_pair(n, s), std::make_pair(1817, 1));
}
