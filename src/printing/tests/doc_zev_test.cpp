// A container document on its own: page-record lines taken in, pages and
// fields, the not-valid-copy marks, its variables, its line file and the
// backgrounds it needs from the library.
#include "contenedor_zev_prueba.h"

#include "platform/testing/scratch_folder.h"
#include "printing/cls_doc_zev.h"
#include "printing/fun_imagen.h"

#include <gtest/gtest.h>

#include <filesystem>

// Gives the tests a way to two clsDocZEV members: the not-valid-copy text and the check for a key
// in a collection.
class PruebasDocZEV {
public:
    static std::string borrador(const clsDocZEV& d) { return d.strTextoBorrador(); }
    static bool existe(const kovel::CollectionPtr& c, const std::string& k) { return clsDocZEV::booExisteElemento(c, k); }
};

namespace {

using namespace contenedor_prueba;
namespace fi = B_FUN_IMAGEN;

// A missing list yields a marker text instead of a null dereference, so a comparison fails with a
// readable message and is not mistaken for an empty property.
std::string valorDocZEV(const fi::ListaPropiedadesPtr& l, const std::string& nombre)
{
    return l ? fi::strPropiedadObjeto(l.get(), nombre) : std::string("<sin lista>");
}

class DocumentoZEV : public EntornoZEV {};

// All lines go into one document, so each case depends on those before it. Reordering the table
// changes which page receives a field and which DOC line is the last.
TEST_F(DocumentoZEV, LinesBecomePagesAndFieldsAsTheyArrive)
{
    struct CasoLinea {
        const char* nombre;
        std::string linea;
        bool aceptada;
    };
    // Eight of the eleven lines are accepted. A line needs a type before its colon, but the type
    // need not be a known one: XYZ is counted and kept, though it makes no page or field.
    const std::vector<CasoLinea> casos = {
        {"CAM before any page: counted, on no page", lineaCAM("1", "2", "huérfano"), true},
        {"no colon", "PAG COD_PAGINA='X'", false},
        {"colon first", ":PAG COD_PAGINA='X'", false},
        {"empty", "", false},
        {"first DOC", lineaDOC("ab", "r1"), true},
        {"page with a full path", lineaPAG("P1", "C:\\FONDOS\\ab/p1.wmf"), true},
        {"its field", lineaCAM("100", "200", "12345678Z"), true},
        {"another type", "XYZ: A='1'", true},
        {"later DOC wins", lineaDOC(" ab ", "R2"), true},
        {"page without properties", "PAG:", true},
        {"field of that page", lineaCAM("5", "6", "sin hoja"), true},
    };
    auto d = documento({});
    int aceptadas = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(d->booAgregarRegistroImpresion(c.linea), c.aceptada);
        aceptadas += c.aceptada ? 1 : 0;
        // The count follows accepted lines only, so a refused line leaves it as it was.
        EXPECT_EQ(d->lngNumRegsRIM(), aceptadas);
    }
    ASSERT_EQ(d->colPaginas.size(), 2u);
    EXPECT_EQ(valorDocZEV(d->colPaginas[0]->PROPIEDADES, "PREIMPRESO_WMF"), "p1.wmf");   // "/" separates too
    // One field, not two: the CAM line that came before any page is not attached to the first page
    // later.
    ASSERT_EQ(d->colPaginas[0]->CAMPOS.size(), 1u);
    EXPECT_EQ(valorDocZEV(d->colPaginas[0]->CAMPOS[0], "VALOR"), "12345678Z");
    // A PAG line without properties still makes a page, whose list is empty rather than null, and
    // the field after it lands there.
    ASSERT_NE(d->colPaginas[1]->PROPIEDADES, nullptr);
    EXPECT_EQ(d->colPaginas[1]->PROPIEDADES->count(), 0);
    EXPECT_EQ(d->colPaginas[1]->CAMPOS.size(), 1u);
    // The later DOC line carried \" ab \" and replaced the earlier one; the code comes out trimmed
    // and in upper case, with the version R2 instead of r1.
    EXPECT_EQ(d->strCodigoDocumento(), "AB");
    EXPECT_EQ(d->strVersionDocumento(), "R2");
    EXPECT_TRUE(cajas.boxes().empty());

    // The line file holds every accepted line in arrival order.
    std::string rim;
    kovel::CollectionPtr informe;
    ASSERT_TRUE(d->booGenerarFicheroRIM(rim, informe));
    // rfind with position 0 matches only at the start, so this checks that the path begins with
    // the ZEV prefix in the temporary folder.
    EXPECT_EQ(rim.rfind(tmp + "/ZEV", 0), 0u) << rim;
    std::string esperado;
    for (const auto& c : casos)
        if (c.aceptada)
            esperado += c.linea + "\r\n";
    // Windows-1252 on disk.
    EXPECT_EQ(kovel::testing::readFile(rim), [&] {
        std::string s = esperado;
        const std::string utf8 = "huérfano";
        // The source text is UTF-8, where é takes two bytes; on disk it is the single byte E9. The
        // rest of the expected text is plain ASCII and needs no change.
        s.replace(s.find(utf8), utf8.size(), "hu\xE9rfano");
        return s;
    }());
    std::filesystem::remove(rim);
}

// The value is accepted when the line arrives and refused only when the line file is generated,
// because the conversion to Windows-1252 happens there.
TEST_F(DocumentoZEV, AValueWindows1252CannotHoldIsRefusedNamingItAndNothingIsWritten)
{
    auto d = documento({});
    ASSERT_TRUE(d->booAgregarRegistroImpresion(lineaDOC("ab", "r1")));
    ASSERT_TRUE(d->booAgregarRegistroImpresion(lineaPAG("P1", "p1.wmf")));
    // This value has accents too, but Windows-1252 holds them all, so it must not be the one the
    // message names.
    ASSERT_TRUE(d->booAgregarRegistroImpresion(lineaCAM("1", "2", "Señora Äbi")));
    ASSERT_TRUE(d->booAgregarRegistroImpresion(lineaCAM("3", "4", "Łódź Ωmega 中")));
    std::string rim;
    kovel::CollectionPtr informe;
    EXPECT_FALSE(d->booGenerarFicheroRIM(rim, informe));
    ASSERT_TRUE(informe);
    bool nombrado = false;
    // One matching entry anywhere in the report is enough; its other entries are not checked.
    for (const auto& l : *informe)
        nombrado = nombrado || l.value.toText().find("[ERR]:[booGenerarFicheroRIM]:El valor 'Łódź Ωmega 中' tiene "
                                                     "caracteres que Windows-1252 no puede guardar.") != std::string::npos;
    EXPECT_TRUE(nombrado);
    // Refused before any file was named or written.
    EXPECT_EQ(rim, "");
}

// Two outcomes are checked separately, since they can differ: the marks added to every page, and
// the text strTextoBorrador returns.
TEST_F(DocumentoZEV, DraftMarksFollowBorradorAndIdioma)
{
    struct CasoBorrador {
        std::vector<std::pair<std::string, std::string>> variables;
        std::string texto;   // of the marks; "" when none is added
        std::string borrador;   // the not-valid-copy text
    };
    // Only IDIOMA equal to E gives the Basque text. It is compared untrimmed, so \" E\" falls back
    // to Spanish, just as a missing IDIOMA does.
    const std::vector<CasoBorrador> casos = {
        {{{"BORRADOR", "S"}, {"IDIOMA", "E"}}, "Paperan Aurkezteko Kopia Baliogaea", "Paperan Aurkezteko Kopia Baliogaea"},
        {{{"BORRADOR", "S"}, {"IDIOMA", "C"}}, "Copia no válida para presentación en papel",
         "Copia no válida para presentación en papel"},
        {{{"BORRADOR", "S"}, {"IDIOMA", " E"}}, "Copia no válida para presentación en papel",
         "Copia no válida para presentación en papel"},
        {{{"BORRADOR", "S"}}, "Copia no válida para presentación en papel", "Copia no válida para presentación en papel"},
        // A lower-case s adds no mark, though the text itself reads it.
        {{{"BORRADOR", " s"}, {"IDIOMA", "E"}}, "", "Paperan Aurkezteko Kopia Baliogaea"},
        {{{"BORRADOR", "N"}}, "", ""},
        {{}, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto + " / " + std::to_string(c.variables.size()));
        auto d = documento({lineaDOC("AB", "R2"), lineaPAG("P1", "P1.WMF"), lineaCAM("1", "2", "v"),
                            lineaPAG("P2", "P2.WMF")},
                           c.variables);
        ASSERT_EQ(d->colPaginas.size(), 2u);
        for (const auto& p : d->colPaginas) {
            // Only P1 has a field of its own. With marks, P1 therefore holds three fields and P2
            // two.
            const std::size_t propios = p == d->colPaginas[0] ? 1 : 0;
            if (c.texto.empty()) {
                EXPECT_EQ(p->CAMPOS.size(), propios);
                // Goes on to the next page only; the check of the text after this loop still runs
                // for cases without marks.
                continue;
            }
            ASSERT_EQ(p->CAMPOS.size(), propios + 2);
            const std::vector<std::vector<std::string>> marcas = {{"TXT", "10", "10"}, {"MBO", "3000", "14400"}};
            // The marks stand at positions 0 and 1 even on P1, so they go in front of the page's
            // own field and push it to position 2.
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(valorDocZEV(p->CAMPOS[i], "TIPO"), marcas[i][0]);
                EXPECT_EQ(valorDocZEV(p->CAMPOS[i], "PX"), marcas[i][1]);
                EXPECT_EQ(valorDocZEV(p->CAMPOS[i], "PY"), marcas[i][2]);
                EXPECT_EQ(valorDocZEV(p->CAMPOS[i], "VALOR"), c.texto);
                // A mark has as many properties as the CAM record definition, so code that reads a
                // field finds the same set in a mark.
                EXPECT_EQ(p->CAMPOS[i]->count(), fi::colDefinicionRegistroCAM()->count());
            }
        }
        EXPECT_EQ(PruebasDocZEV::borrador(*d), c.borrador);
    }
}

// VERSION is the one name here with a fallback: V0100 comes back whether the collection is null,
// the variable is absent or its value is empty. Other names without a value give an empty string.
TEST_F(DocumentoZEV, VariablesAreReadByTrimmedUpperCaseName)
{
    auto sin = documento({});
    // Drops the collection altogether, which is a different case from an empty one.
    sin->colVariablesInternet = nullptr;
    auto con = documento({}, {{"URL", "ftp.ejemplo.invalid"}, {"VERSION", ""}});
    const std::vector<std::tuple<const clsDocZEV*, std::string, std::string>> casos = {
        {sin.get(), " version ", "V0100"}, {sin.get(), "URL", ""},          {con.get(), "url", "ftp.ejemplo.invalid"},
        {con.get(), "VERSION", "V0100"},   {con.get(), "NADA", ""},         {documento({}).get(), "Version", "V0100"},
    };
    for (const auto& [d, nombre, valor] : casos)
        EXPECT_EQ(d->strVariableInternet(nombre), valor) << nombre;
    EXPECT_TRUE(PruebasDocZEV::existe(con->colVariablesInternet, " url "));
    EXPECT_FALSE(PruebasDocZEV::existe(con->colVariablesInternet, "USUARIO"));
    EXPECT_FALSE(PruebasDocZEV::existe(nullptr, "URL"));
    // Without a DOC line the document has no code, and asking for it gives an empty string.
    EXPECT_EQ(sin->strCodigoDocumento(), "");
}

// The result is all or nothing: a collection with an entry for each page code, or null as soon as
// one background cannot be found.
TEST_F(DocumentoZEV, BackgroundsAreOneEntryPerPageCodeOrNothingWhenOneIsMissing)
{
    auto d = documentoHabitual();
    auto wmf = d->colPreimpresosWMF(biblioteca);
    ASSERT_NE(wmf, nullptr);
    ASSERT_EQ(wmf->count(), 2);
    EXPECT_EQ(wmf->keyAt(1), "P1");
    EXPECT_EQ(wmf->collection("P1")->item("CODIGO").toText(), "P1");
    // The library path is built from document code, version and page file. Comparing as paths and
    // not as text makes a repeated separator irrelevant.
    EXPECT_EQ(std::filesystem::path(wmf->collection("P1")->item("FICHERO").toText()),
              std::filesystem::path(biblioteca + "/AB/R2/P1.WMF"));
    EXPECT_TRUE(cajas.boxes().empty());

    std::filesystem::remove(biblioteca + "/AB/R2/P2.WMF");
    // P1 is still present, yet no partial collection comes back; the box names P2 as the page at
    // fault.
    EXPECT_EQ(d->colPreimpresosWMF(biblioteca), nullptr);
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].text, "No se pudo recuperar el preimpreso de la página 'P2'.");

    // Saving fails before the chosen file is touched.
    const std::string zev = carpeta.write("anterior.zev", "anterior");
    // The target already holds a file, which must survive the failed save with its content, and no
    // temporary files may stay behind.
    EXPECT_FALSE(d->booGuardar(zev, gestor));
    EXPECT_EQ(kovel::testing::readFile(zev), "anterior");
    EXPECT_NE(trazaGuardada("ZEV-SAVE").find("[ERR]:[booGuardar]:Error al obtener los preimpresos"), std::string::npos);
    EXPECT_TRUE(temporales().empty());
}

} // namespace
