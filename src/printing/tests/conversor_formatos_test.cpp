// A filled-in form's field list turned into page records with its four
// definition files, into a collection, a page-record file and the RIM XML
// file.
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "printing/conversor_formatos.h"
#include "printing/fichero_texto.h"
#include "printing/fun_imagen.h"
#include "printing/traza.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

// Passes straight on to booGenerarFicRIM_XML, so that a test can have hand-made records written
// without converting a form first.
class PruebasConversorFormatos {
public:
    static bool ficRIM_XML(clsConversorFormatos& c, const std::string& f, const kovel::CollectionPtr& r,
                           kovel::CollectionPtr& e)
    {
        return c.booGenerarFicRIM_XML(f, r, e);
    }
};

namespace {

using kovel::CollectionPtr;

// A null collection gives an empty list, because the error collection may not have been created
// when nothing went wrong. The order of the entries is kept, and tests rely on it for record
// positions.
std::vector<std::string> lineasConversion(const CollectionPtr& col)
{
    std::vector<std::string> r;
    if (col)
        for (const auto& e : *col)
            r.push_back(e.value.toText());
    return r;
}

// One text with a line per entry, for searching a message anywhere in the collection and for
// showing it when a test fails.
std::string textoConversion(const CollectionPtr& col)
{
    std::string r;
    for (const auto& l : lineasConversion(col))
        r += l + "\n";
    return r;
}

// Holds a small form and the four definition files for it, written anew for each test. The files
// also contain a second document, M390, whose rows must not reach the result for M303.
class ConversorFormatosPrueba : public ::testing::Test {
protected:
    kovel::testing::ScratchFolder carpeta;
    kovel::testing::RecordingMessageBoxes cajas;
    CollectionPtr errores;
    clsConversorFormatos conversor;
    std::string xrp, docs, pags, cpos, fxml;

    void SetUp() override
    {
        // The log switch belongs to the namespace and not to the converter, so TearDown has to
        // turn it off again or it would stay on for later tests.
        B_FUN_IMAGEN::booLogActivo(true);
        // 2026-03-04 05:06:07 local time.
        std::tm t{};
        // tm counts years from 1900 and months from 0, so 126 and 2 mean March 2026. With tm_isdst
        // at -1, mktime decides about summer time itself, and the hour reads 05 in the machine's
        // own zone.
        t.tm_year = 126, t.tm_mon = 2, t.tm_mday = 4, t.tm_hour = 5, t.tm_min = 6, t.tm_sec = 7, t.tm_isdst = -1;
        const std::time_t fijo = std::mktime(&t);
        // The fixed clock makes FECHA and HORA in the DOC record predictable, so the tests can
        // compare them as text.
        conversor.objReloj = [fijo] { return fijo; };
        // " rp303 " has spaces and small letters while the format file says RP303; the two have to
        // match for the form to convert. The blank line in between must be skipped.
        docs = carpeta.write("DOCS.TXT", "ID_DOCUMENTO;RP_ASOCIADO;DESCRIPCION\r\nM303; rp303 ;Modelo\r\n\r\nM390;RP390;Otro\r\n");
        // The M390 row stands between the two pages of M303, so a document's pages need not be
        // next to each other. The first background carries a Windows path, of which the records
        // keep only P303_1C.WMF.
        pags = carpeta.write("PAGS.TXT",
                             "ID_DOCUMENTO;ID_PAGINA;FIC_CAS;FIC_EUS;DES_CAS;DES_EUS;NUM_HOJA;ORIENTACION\r\n"
                             "M303;P1;C:\\FONDOS\\P303_1C.WMF;P303_1E.WMF;Hoja uno;Lehen orria;1;V\r\n"
                             "M390;X1;X.WMF;X.WMF;x;x;1;V\r\n"
                             "M303;P2;P303_2C.WMF;P303_2E.WMF;Hoja dos;Bigarren orria;2;H\r\n");
        // CONTADORPARTIDA ties a box to the row with the same CONTADOR in the format file: P1 has
        // boxes 1 to 3 and P2 has box 4. NUM is the width the value is filled to.
        cpos = carpeta.write("CPOS.TXT",
                             "ID_DOCUMENTO;ID_PAGINA;PX;PY;TIPO;CONTADORPARTIDA;NUM;ALINEACION\r\n"
                             "M303;P1;100;200;T;1;10;I\r\n"
                             "M303;P1;100;300;T;2;6;I\r\n"
                             "M303;P1;100;400;T;3;10;I\r\n"
                             "M303;P2;100;200;T;4;10;I\r\n");
        // A row with BILING S is looked up in the form under its name plus a language suffix:
        // TEXTO becomes TEXTO_C or TEXTO_E. The others are looked up as they stand.
        fxml = carpeta.write("FXML.TXT",
                             "TIPO_REG;CONTADOR;NOMBRE_ZERBINET;BILING\r\n"
                             "RP303;1;NOMBRE;N\r\nRP303;2;IMPORTE;N\r\nRP303;3;TEXTO;S\r\nRP303;4;VACIO;N\r\n"
                             "RP390;1;OTRO;N\r\n");
        // VACIO is present but empty, which is different from a field that is absent: it writes no
        // record and is not reported as missing.
        xrp = carpeta.write("f.xrp", "<FIELDS><FIELD NAME=\"NOMBRE\"><VALUE>Ana</VALUE></FIELD>"
                                     "<FIELD NAME=\"IMPORTE\"><VALUE>1234</VALUE></FIELD>"
                                     "<FIELD NAME=\"TEXTO_C\"><VALUE>hola</VALUE></FIELD>"
                                     "<FIELD NAME=\"TEXTO_E\"><VALUE>kaixo</VALUE></FIELD>"
                                     "<FIELD NAME=\"VACIO\"><VALUE></VALUE></FIELD></FIELDS>");
    }
    void TearDown() override { B_FUN_IMAGEN::booLogActivo(false); }

    // Runs one conversion with the fixture's files. Records go into registros when it holds a
    // collection; when it is null they go to a file, whose name comes back through fichero. The
    // errors of an earlier call are dropped first, and the missing-value flag is left in
    // ultimaFalta.
    bool convertir(CollectionPtr& registros, const std::string& idioma = "C", bool online = true,
                   std::string* fichero = nullptr)
    {
        bool falta = false;
        std::string rim;
        errores.reset();
        const bool r = conversor.booXRP_to_RIM(xrp, docs, pags, cpos, fxml, fichero ? *fichero : rim, "AB", "R2",
                                               "M303", idioma, online, registros, errores, falta);
        ultimaFalta = falta;
        return r;
    }
    bool ultimaFalta = false;
};

// Six records come out: DOC, the first page, its three boxes, and the second page. The second
// page's one box is the empty VACIO, so it counts 0 fields and adds no line.
TEST_F(ConversorFormatosPrueba, ATwoPageFormGivesItsRecordsInOrder)
{
    auto registros = kovel::Collection::create();
    ASSERT_TRUE(convertir(registros)) << textoConversion(errores);
    const auto l = lineasConversion(registros);
    ASSERT_EQ(l.size(), 6u);
    // rfind with position 0 tests for a beginning. The text stops before the library version so
    // that this check does not depend on its value.
    EXPECT_EQ(l[0].rfind("DOC: CODIGO_APLICACION='AB' VERSION_APLICACION='R2' VERSION_LIBRERIA='", 0), 0u);
    EXPECT_NE(l[0].find("FECHA='2026/03/04' HORA='05:06:07'"), std::string::npos);
    EXPECT_EQ(l[1].rfind("PAG: COD_PAGINA='P303_1C' PREIMPRESO_WMF='P303_1C.WMF' NUM_CAMPOS='3' NUM_HOJA='1' "
                         "DESCRIPCION='Hoja uno'", 0),
              0u);
    EXPECT_NE(l[2].find("PX='100' PY='200' VALOR='Ana"), std::string::npos);
    EXPECT_NE(l[4].find("VALOR='hola"), std::string::npos);
    EXPECT_EQ(l[5].rfind("PAG: COD_PAGINA='P303_2C' PREIMPRESO_WMF='P303_2C.WMF' NUM_CAMPOS='0'", 0), 0u);
    EXPECT_FALSE(ultimaFalta);
    EXPECT_TRUE(cajas.boxes().empty());
}

// Each case changes the row for counter 3, the language or the online flag. A value that cannot be
// found does not fail the conversion: the box is left out, the flag is set, and a message box
// appears unless it is suppressed.
TEST_F(ConversorFormatosPrueba, LanguageOfflineAndMissingValuesDecideWhatIsWritten)
{
    struct Caso {
        const char* nombre;
        std::string idioma;
        bool online;
        std::string fxmlTexto;   // the FXML row of counter 3
        bool omitir;
        std::vector<std::string> contiene;
        std::size_t lineas;
        bool falta;
        std::size_t cajas;
    };
    // The line counts follow from the full six. Offline leaves out the second page, 6 - 1 = 5; a
    // missing value leaves out one box, also 5, and NUM_CAMPOS drops from 3 to 2. In the last case
    // the row has counter 30, so box 3 finds none.
    const std::vector<Caso> casos = {
        {"offline converts page 1 only", "C", false, "RP303;3;TEXTO;S", false, {"VALOR='hola"}, 5, false, 0},
        {"Basque columns and suffix", "E", true, "RP303;3;TEXTO;S", false,
         {"COD_PAGINA='P303_1E'", "DESCRIPCION='Lehen orria'", "VALOR='kaixo"}, 6, false, 0},
        {"an empty language reads the Spanish suffix", "", true, "RP303;3;TEXTO;S", false, {"VALOR='hola"}, 6, false, 0},
        {"a missing value with its box", "C", true, "RP303;3;NOHAY;N", false, {"NUM_CAMPOS='2'"}, 5, true, 1},
        {"a missing value without its box", "C", true, "RP303;3;NOHAY;N", true, {"NUM_CAMPOS='2'"}, 5, true, 0},
        {"a counter without a row", "C", true, "RP303;30;TEXTO;S", true, {"NUM_CAMPOS='2'"}, 5, true, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        kovel::testing::writeFile(fxml, "TIPO_REG;CONTADOR;NOMBRE_ZERBINET;BILING\r\nRP303;1;NOMBRE;N\r\n"
                                        "RP303;2;IMPORTE;N\r\n" + c.fxmlTexto + "\r\nRP303;4;VACIO;N\r\n");
        conversor.booOmitirMsgCampoNoEncontrado = c.omitir;
        // The boxes are cleared so that the count below is for this case alone.
        cajas.clear();
        auto registros = kovel::Collection::create();
        EXPECT_TRUE(convertir(registros, c.idioma, c.online)) << textoConversion(errores);
        const std::string todo = textoConversion(registros);
        for (const auto& t : c.contiene)
            EXPECT_NE(todo.find(t), std::string::npos) << t << "\n" << todo;
        EXPECT_EQ(registros->count(), static_cast<int>(c.lineas));
        EXPECT_EQ(ultimaFalta, c.falta);
        EXPECT_EQ(cajas.boxes().size(), c.cajas);
        // The message gives the number of the box, 3, both when the row is absent and when the row
        // names a field the form does not have.
        if (c.falta)
            EXPECT_NE(textoConversion(errores).find("Campo de impresión no encontrado. Código Númerico del campo: 3"),
                      std::string::npos);
    }
}

// Unlike a missing value, a definition file that does not fit makes the conversion return false,
// with the reason in the error collection.
TEST_F(ConversorFormatosPrueba, DefinitionFilesThatDoNotFitFailTheConversion)
{
    // fichero points to the fixture's member that holds the path, so a case can name the file it
    // spoils.
    struct Caso {
        const char* nombre;
        std::string* fichero;
        std::string contenido;
        std::string mensaje;
    };
    // "M303" and "m303" count as the same document, hence two loaded. The boxes of a page must
    // stand together: P1, P2, P1 is refused, although pages of one document may be apart. A page
    // listed without any box is refused as well.
    const std::vector<Caso> casos = {
        {"two documents", &docs, "ID_DOCUMENTO;RP_ASOCIADO\r\nM303;RP303\r\nm303;RP303\r\n",
         "Error en la carga del fichero de documentos: Se cargaron 2 documentos."},
        {"no format group", &fxml, "TIPO_REG;CONTADOR;NOMBRE_ZERBINET;BILING\r\nRP390;1;OTRO;N\r\n",
         "Error en la carga del fichero de formato XML: Se cargaron 0 formatos XML."},
        {"a page's rows apart", &cpos,
         "ID_DOCUMENTO;ID_PAGINA;PX;PY;TIPO;CONTADORPARTIDA\r\nM303;P1;1;1;T;1\r\nM303;P2;1;1;T;4\r\n"
         "M303;P1;1;2;T;2\r\n",
         "Error al cargar "},
        {"a page without boxes", &cpos, "ID_DOCUMENTO;ID_PAGINA;PX;PY;TIPO;CONTADORPARTIDA\r\nM303;P1;1;1;T;1\r\n",
         "No se pudo recuperar los campos de la página 'P2'."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The good content is put back after the case, so that every case fails because of its own
        // file.
        const std::string antes = kovel::testing::readFile(*c.fichero);
        kovel::testing::writeFile(*c.fichero, c.contenido);
        auto registros = kovel::Collection::create();
        EXPECT_FALSE(convertir(registros));
        EXPECT_NE(textoConversion(errores).find(c.mensaje), std::string::npos) << textoConversion(errores);
        kovel::testing::writeFile(*c.fichero, antes);
    }
}

TEST_F(ConversorFormatosPrueba, ToAFileTheRecordsAreWindows1252LinesOfATemporary)
{
    // The temporary file is sent to the scratch folder, where it goes with the rest if the test
    // stops early.
    kovel::testing::ScopedEnv tmp("TMPDIR", carpeta.path());
    // The null collection is what selects the file output.
    CollectionPtr sinColeccion;
    std::string fichero;
    ASSERT_TRUE(convertir(sinColeccion, "C", true, &fichero));
    ASSERT_FALSE(fichero.empty());
    const std::string bytes = kovel::testing::readFile(fichero);
    // One line per record, the same six as in the collection. "Ana" is filled with seven spaces to
    // the width of 10 given in NUM, and lines end in CR LF.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 6);
    EXPECT_NE(bytes.find("VALOR='Ana       '\x20TIPO"), std::string::npos);
    EXPECT_NE(bytes.find("'\r\nPAG:"), std::string::npos);
    // The converter hands the file over, so the caller has to delete it.
    std::filesystem::remove(fichero);
}

TEST_F(ConversorFormatosPrueba, TheRimXmlFileIsWrittenWholeOrLeavesTheEarlierOne)
{
    const std::string golden =
        "<IMPRESOS>\r\n<REG NAME='1'>\r\n"
        "<SUBREG ORDEN='1'>DOC: CODIGO_APLICACION='AB' VERSION_APLICACION='R2' VERSION_LIBRERIA='1.0.0' "
        "TIPO_EJEMPLAR='' REFERENCIA='' FECHA='2026/03/04' HORA='05:06:07'</SUBREG>\r\n";
    // The definition folder may be given with or without a backslash at its end; both must find
    // the same four files.
    for (const std::string carpetaDef : {carpeta.path(), carpeta.path() + "\\"}) {
        SCOPED_TRACE(carpetaDef);
        const std::string salida = carpeta / "rim.xml";
        // Starts as true, so the check below proves that the method clears the flag and does not
        // merely leave it alone.
        bool falta = true;
        errores.reset();
        ASSERT_TRUE(conversor.booGenerarXML_RIM(xrp, carpetaDef, salida, "AB", "R2", "M303", "C", errores, falta));
        EXPECT_FALSE(falta);
        const std::string bytes = kovel::testing::readFile(salida);
        EXPECT_EQ(bytes.substr(0, golden.size()), golden);
        EXPECT_NE(bytes.find("<SUBREG ORDEN='6'>PAG: COD_PAGINA='P303_2C'"), std::string::npos);
        // The last 21 bytes are "</REG>" with its line break, 8, and "</IMPRESOS>" with its own,
        // 13. Comparing the very end shows that the file was closed and nothing follows.
        EXPECT_EQ(bytes.substr(bytes.size() - 21), "</REG>\r\n</IMPRESOS>\r\n");
    }

    // Two inputs missing: both named, nothing converted or written.
    std::filesystem::remove(carpeta / "rim.xml");
    std::filesystem::rename(pags, carpeta / "PAGS.OLD");
    errores.reset();
    bool falta = false;
    EXPECT_FALSE(conversor.booGenerarXML_RIM(carpeta / "no.xrp", carpeta.path(), carpeta / "rim.xml", "AB", "R2",
                                             "M303", "C", errores, falta));
    // Exactly these two messages, the form first: the check goes on after the first missing file,
    // so one attempt tells about all of them.
    EXPECT_EQ(lineasConversion(errores),
              (std::vector<std::string>{"No se encuentra: " + carpeta / "no.xrp",
                                        "No se encuentra: " + carpeta.path() + "\\PAGS.TXT"}));
    EXPECT_FALSE(std::filesystem::exists(carpeta / "rim.xml"));
    std::filesystem::rename(carpeta / "PAGS.OLD", pags);

    // Values are copied unescaped; a write that fails keeps the earlier file.
    auto registros = kovel::Collection::create();
    registros->add(kovel::Value("CAM: VALOR='a & b < c'"));
    kovel::testing::writeFile(carpeta / "rim.xml", "anterior");
    errores.reset();
    ASSERT_TRUE(PruebasConversorFormatos::ficRIM_XML(conversor, carpeta / "rim.xml", registros, errores));
    EXPECT_NE(kovel::testing::readFile(carpeta / "rim.xml").find("<SUBREG ORDEN='1'>CAM: VALOR='a & b < c'</SUBREG>"),
              std::string::npos);
    kovel::testing::writeFile(carpeta / "rim.xml", "anterior");
    // The setting is static and affects later writes too, so it is undone with -1 right after the
    // call. The call in between uses EXPECT, because an ASSERT that failed would leave the test
    // before the reset.
    impresion::FicheroTexto::simularDiscoLleno(20);
    EXPECT_FALSE(PruebasConversorFormatos::ficRIM_XML(conversor, carpeta / "rim.xml", registros, errores));
    impresion::FicheroTexto::simularDiscoLleno(-1);
    EXPECT_EQ(kovel::testing::readFile(carpeta / "rim.xml"), "anterior");
    EXPECT_NE(textoConversion(errores).find("Error de ejecución: booGenerarFicRIM_XML: "), std::string::npos);
    // Neither the good write nor the failed one may leave a .TMP file beside the result.
    for (const auto& e : std::filesystem::directory_iterator(carpeta.path()))
        EXPECT_NE(e.path().extension(), ".TMP") << e.path();
}

} // namespace
