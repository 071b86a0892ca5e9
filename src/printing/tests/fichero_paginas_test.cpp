// The page-record file: building lines, splitting and parsing them, the
// page index, loading pages, appending files, and the code page of the file.
#include "platform/runtime_error.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "printing/fun_imagen.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using kovel::testing::RecordingMessageBoxes;
using kovel::testing::ScratchFolder;
using ::testing::ElementsAre;
namespace fi = B_FUN_IMAGEN;

namespace {

// Gives the body texts of the recorded boxes in the order they were shown; titles are compared
// apart, through cajas.titles().
std::vector<std::string> textos(const RecordingMessageBoxes& cajas)
{
    std::vector<std::string> r;
    for (const auto& b : cajas.boxes())
        r.push_back(b.text);
    return r;
}

// name=value pairs of a parsed record, in order.
std::vector<std::string> pares(const fi::ListaPropiedades& l)
{
    std::vector<std::string> r;
    for (const auto& i : l.items())
        r.push_back(i.PROPIEDAD + "=" + i.VALOR);
    return r;
}

// Starts from the full PAG definition, so the line carries every property of it. The field count
// is written as given and not worked out, which lets a test announce 3 fields and then supply only
// 2.
std::string lineaPag(const std::string& especial, int campos = 0, const std::string& codigo = "P1")
{
    auto p = fi::colDefinicionRegistroPAG();
    fi::strPropiedadObjeto(p.get(), "COD_PAGINA", codigo);
    fi::strPropiedadObjeto(p.get(), "ESPECIAL", especial);
    fi::strPropiedadObjeto(p.get(), "NUM_CAMPOS", std::to_string(campos));
    return fi::strLineaRegistro("PAG", *p);
}

// The field goes through a throwaway page because AgregarCampo is what builds the CAM property
// list; the line is then made from that page's single field.
std::string lineaCam(int x, const std::string& valor)
{
    fi::PaginaRegistro pagina;
    fi::AgregarCampo(pagina, x, 100, valor, "TXT", "1", "1", 0, "", "", "", "", "");
    return fi::strLineaRegistro("CAM", *pagina.CAMPOS.front());
}

TEST(LineaRegistro, WritesEveryPropertyInOrderWithQuotesAndLineBreaksBlanked)
{
    RecordingMessageBoxes cajas;
    fi::PaginaRegistro pagina;
    fi::AgregarCampo(pagina, 1000, -40, "L'Hospitalet\r\nde \"Llobregat\" a=b: c", "", "1001", "7", 3, "im",
                     " lst ", "Ld", " detalle", "");
    // Each apostrophe, CR and LF becomes one blank, so CR LF leaves two, while double quotes, "="
    // and ":" stay. PARTIDA_TIPO keeps its "im", but the LISTA values are trimmed and put in
    // capitals: " lst " gives LST.
    EXPECT_EQ(fi::strLineaRegistro("CAM", *pagina.CAMPOS.front()),
              "CAM: PX='1000' PY='-40' VALOR='L Hospitalet  de \"Llobregat\" a=b: c' TIPO='' PARTIDA_CONTADOR='1001'"
              " PARTIDA_NUMERO='7' PARTIDA_SECUENCIA='3' PARTIDA_TIPO='im' LISTA_MARCA='LST' LISTA_ID='LD'"
              " LISTA_TIPO='DETALLE' LISTA_FTO_COMUN=''");
    auto doc = fi::colDefinicionRegistroDOC();
    EXPECT_EQ(fi::strLineaRegistro("DOC", *doc),
              "DOC: CODIGO_APLICACION='' VERSION_APLICACION='' VERSION_LIBRERIA='' TIPO_EJEMPLAR='' REFERENCIA=''"
              " FECHA='' HORA=''");
    EXPECT_EQ(doc->items()[3].DESCRIPCION_PROPIEDAD, "Tipo ejemplar: (I)nt,(A)dmón,(B)orr");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(LineaRegistro, PropertiesAreFoundWithoutCaseOrBlanksAndAMissingOneIsTold)
{
    RecordingMessageBoxes cajas;
    auto pag = fi::colDefinicionRegistroPAG();
    fi::strPropiedadObjeto(pag.get(), " num_campos ", "9");
    EXPECT_EQ(fi::strPropiedadObjeto(pag.get(), "NUM_CAMPOS"), "9");
    // A property that isn't there reads as an empty string and shows a box, which quotes the name
    // as it was asked for, trailing blank included.
    EXPECT_EQ(fi::strPropiedadObjeto(pag.get(), "Nada "), "");
    fi::strPropiedadObjeto(pag.get(), "otra", "x");
    EXPECT_THAT(textos(cajas), ElementsAre("No se encontró la propiedad 'Nada '.", "No se encontró la propiedad 'otra'."));
    // The name clashes with GRUPO whatever its case, so the call only shows a box and the record
    // stays at 11 properties.
    fi::AgregarPropiedad(*pag, "grupo", "", "y");
    EXPECT_EQ(cajas.titles().back(), "AgregarPropiedad");
    EXPECT_EQ(pag->count(), 11);

    // A page built directly has no property list, unlike one from colNuevaPagina. That case has
    // its own message, different from the one for a missing property.
    fi::PaginaRegistro sinPropiedades;
    cajas.clear();
    EXPECT_EQ(fi::strPropiedadPagina(&sinPropiedades, "GRUPO"), "");
    EXPECT_THAT(textos(cajas), ElementsAre("No se encontró la lista de propiedades de la página."));
}

TEST(LineaRegistro, APageIsWrittenWithItsRealFieldCount)
{
    RecordingMessageBoxes cajas;
    ScratchFolder carpeta;
    impresion::FicheroTexto f;
    auto doc = fi::colDefinicionRegistroDOC();
    ASSERT_TRUE(fi::booIniciarFicheroDOC(f, carpeta / "A.TXT", *doc));
    auto vacia = fi::colNuevaPagina();
    // A stale count on an empty page: the writer must replace the 5 with the number of fields the
    // page really holds, here 0.
    fi::strPropiedadPagina(vacia.get(), "NUM_CAMPOS", "5");
    ASSERT_TRUE(fi::booAgregarPagina(f, *vacia));
    auto llena = fi::colNuevaPagina();
    fi::AgregarCampo(*llena, 1, 2, "v", "TXT", "", "0", 0, "", "", "", "", "");
    ASSERT_TRUE(fi::booAgregarPagina(f, *llena));
    // Closed before the bytes are read, so that nothing written is still held back in a buffer.
    f.cerrar();
    const std::string bytes = kovel::testing::readFile(carpeta / "A.TXT");
    // One line for the DOC, two for the pages and one for the single field make four, each ended
    // by CR LF.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 4);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 4);
    EXPECT_NE(bytes.find("PAG: COD_PAGINA='' PREIMPRESO_WMF='' NUM_CAMPOS='0' NUM_HOJA=''"), std::string::npos);
    EXPECT_NE(bytes.find("NUM_CAMPOS='1'"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // Only the owner may read and write the file.
    EXPECT_EQ(kovel::testing::fileMode(carpeta / "A.TXT"), 0600u);
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(LineaRegistro, TheFileIsWindows1252AndReadsBackTheSame)
{
    RecordingMessageBoxes cajas;
    ScratchFolder carpeta;
    impresion::FicheroTexto f;
    f.abrir(carpeta / "B.TXT", impresion::FicheroTexto::Modo::Salida);
    f.escribirLinea("Versión € ñ Ł");
    f.cerrar();
    // In this code page ó is F3, € is 80 and ñ is F1. Ł has no place in it and is written as a
    // question mark, so that letter is lost for good and reads back as "?". The escapes end
    // correctly because neither "n" nor a blank is a hexadecimal digit.
    EXPECT_EQ(kovel::testing::readFile(carpeta / "B.TXT"), "Versi\xF3n \x80 \xF1 ?\r\n");
    f.abrir(carpeta / "B.TXT", impresion::FicheroTexto::Modo::Lectura);
    std::string linea;
    ASSERT_TRUE(f.leerLinea(linea));
    EXPECT_EQ(linea, "Versión € ñ ?");
    EXPECT_FALSE(f.leerLinea(linea));
}

// One line to split and what must come out; when ok is false both outputs are expected empty.
struct CasoDivision {
    const char* linea;
    bool ok;
    const char* tipo;
    const char* datos;
};

TEST(LecturaRegistro, SplitsAtTheFirstColon)
{
    // The type is trimmed and put in capitals, but the data is kept exactly, leading blank
    // included. Only the first colon splits, so '1:2' survives whole. Empty data is accepted; an
    // empty type or a line without a colon is not.
    const CasoDivision casos[] = {
        {"PAG: A='1'", true, "PAG", " A='1'"},
        {" pag :A='1:2'", true, "PAG", "A='1:2'"},
        {"PAG:", true, "PAG", ""},
        {":A='1'", false, "", ""},
        {"sin dos puntos", false, "", ""},
        {"", false, "", ""},
    };
    for (const auto& c : casos) {
        // Both start with text in them, so a failed split passes only if it clears them.
        std::string tipo = "x";
        std::string datos = "y";
        EXPECT_EQ(fi::booDescomponerRegistroImpresion(c.linea, tipo, datos), c.ok) << c.linea;
        EXPECT_EQ(tipo, c.tipo) << c.linea;
        EXPECT_EQ(datos, c.datos) << c.linea;
    }
}

struct CasoAnalisis {
    const char* datos;
    std::vector<std::string> pares;
};

TEST(LecturaRegistro, ParsesPairsWithValuesEndingAtTheirOwnQuote)
{
    RecordingMessageBoxes cajas;
    // A value runs to the same kind of quote that opened it, so "it's" in double quotes keeps its
    // apostrophe. Names come out in capitals. A pair whose quote never closes, or a name without a
    // value, is dropped silently and the pairs before it are kept.
    const CasoAnalisis casos[] = {
        {" PX='10' PY='20'", {"PX=10", "PY=20"}},
        {"PX='10'PY='20'", {"PX=10", "PY=20"}},
        {" valor='a = b: c  '", {"VALOR=a = b: c  "}},
        {" V='di \"hola\" y'", {"V=di \"hola\" y"}},
        {" V=\"it's\"", {"V=it's"}},
        {" v = '1' ", {"V =1"}},   // the blank after "=" stays in the name, which lookups trim
        {"", {}},
        {" A='1' B='sin cerrar", {"A=1"}},
        {" A='1' NOMBRE", {"A=1"}},
    };
    for (const auto& c : casos) {
        auto l = fi::colObtenerValoresRegistro(c.datos);
        // Even empty data gives a list, with no items, and not a null pointer.
        ASSERT_NE(l, nullptr) << c.datos;
        EXPECT_EQ(pares(*l), c.pares) << c.datos;
    }
    EXPECT_TRUE(cajas.boxes().empty());
    // A name twice keeps its first value, after AgregarPropiedad's box.
    auto l = fi::colObtenerValoresRegistro(" A='1' a='2'");
    EXPECT_THAT(pares(*l), ElementsAre("A=1"));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"AgregarPropiedad"});
}

TEST(LecturaRegistro, WrittenRecordsReadBackWhole)
{
    auto pag = fi::colDefinicionRegistroPAG();
    // The value holds the signs the parser itself looks for, plus a double blank. It has no
    // apostrophe or line break, since the writer blanks those and they could not come back.
    fi::strPropiedadObjeto(pag.get(), "DESCRIPCION", "Hoja = 1: \"IVA\"  final");
    std::string tipo;
    std::string datos;
    ASSERT_TRUE(fi::booDescomponerRegistroImpresion(fi::strLineaRegistro("PAG", *pag), tipo, datos));
    auto leido = fi::colObtenerValoresRegistro(datos);
    ASSERT_NE(leido, nullptr);
    ASSERT_EQ(leido->count(), pag->count());
    for (int i = 0; i < pag->count(); ++i) {
        EXPECT_EQ(leido->items()[i].PROPIEDAD, pag->items()[i].PROPIEDAD);
        EXPECT_EQ(leido->items()[i].VALOR, pag->items()[i].VALOR);
        // The text of a record carries no descriptions, so the parser puts the property's name
        // there.
        EXPECT_EQ(leido->items()[i].DESCRIPCION_PROPIEDAD, pag->items()[i].PROPIEDAD);
    }
}

class Indice : public ::testing::Test {
protected:
    // Ends each line with CR LF, so a line takes its length plus 2 bytes in the positions the
    // index gives. A test that needs several files at once passes a name for the others.
    std::string escribir(const std::vector<std::string>& lineas, const char* nombre = "F.TXT")
    {
        std::string s;
        for (const auto& l : lineas)
            s += l + "\r\n";
        return carpeta.write(nombre, s);
    }
    ScratchFolder carpeta;
    RecordingMessageBoxes cajas;
};

TEST_F(Indice, KeepsPrintablePagesWithTheBytePositionOfTheirLine)
{
    const std::string doc = "DOC: CODIGO_APLICACION='A'";
    // The ESPECIAL mark is compared exactly: P2 is left out, but P3 with its leading blank and P4
    // in small letters stay. The stray line is passed over.
    const std::string ruta = escribir({doc, lineaPag("", 1, "P1"), lineaCam(1, "x"), "basura sin tipo",
                                       lineaPag("NOIMPRIMIBLE", 0, "P2"), lineaPag(" NOIMPRIMIBLE", 0, "P3"),
                                       lineaPag("noimprimible", 0, "P4"), "DOC: CODIGO_APLICACION='B'"});
    fi::ListaPropiedadesPtr leido;
    auto indice = fi::colCargarIndicePaginas(ruta, leido);
    ASSERT_TRUE(indice.has_value());
    ASSERT_EQ(indice->size(), 3u);
    // SEEK counts bytes from 1: the DOC line has 26 characters, its CR LF adds 2, and the page
    // starts at the next byte, 29.
    EXPECT_EQ(fi::strPropiedadObjeto(indice->at(0).get(), "SEEK"), std::to_string(doc.size() + 2 + 1));
    EXPECT_EQ(indice->at(0)->items().back().PROPIEDAD, "SEEK");
    EXPECT_EQ(fi::strPropiedadObjeto(indice->at(1).get(), "COD_PAGINA"), "P3");
    EXPECT_EQ(fi::strPropiedadObjeto(indice->at(2).get(), "COD_PAGINA"), "P4");
    ASSERT_NE(leido, nullptr);
    EXPECT_EQ(fi::strPropiedadObjeto(leido.get(), "CODIGO_APLICACION"), "B");   // the last DOC wins
    EXPECT_TRUE(cajas.boxes().empty());

    // Every page a page of its own, loaded straight from its position.
    auto p3 = fi::colCargarPagina_PorIndice(ruta, *indice->at(1));
    ASSERT_NE(p3, nullptr);
    EXPECT_EQ(fi::strPropiedadPagina(p3.get(), "COD_PAGINA"), "P3");
    EXPECT_TRUE(p3->CAMPOS.empty());
    auto p1 = fi::colCargarPagina_PorIndice(ruta, *indice->at(0));
    ASSERT_NE(p1, nullptr);
    ASSERT_EQ(p1->CAMPOS.size(), 1u);
    EXPECT_EQ(fi::strPropiedadObjeto(p1->CAMPOS[0].get(), "VALOR"), "x");
}

TEST_F(Indice, AFileWithoutPagesOrDocGivesWhatItHas)
{
    fi::ListaPropiedadesPtr doc;
    // The only page is not printable, so the index exists but is empty, and without a DOC line the
    // document stays null. A file that can't be opened gives no index at all.
    auto indice = fi::colCargarIndicePaginas(escribir({lineaPag("NOIMPRIMIBLE")}), doc);
    ASSERT_TRUE(indice.has_value());
    EXPECT_TRUE(indice->empty());
    EXPECT_EQ(doc, nullptr);
    EXPECT_FALSE(fi::colCargarIndicePaginas(carpeta / "NO.TXT", doc).has_value());
    // A PAG record without ESPECIAL fails the index, once per record.
    cajas.clear();
    EXPECT_FALSE(fi::colCargarIndicePaginas(escribir({"PAG: NUM_CAMPOS='0'", "PAG: NUM_CAMPOS='0'"}, "G.TXT"), doc)
                     .has_value());
    EXPECT_EQ(cajas.titles(), (std::vector<std::string>{"colCargarIndicePaginas", "colCargarIndicePaginas"}));
}

TEST_F(Indice, APageWhoseCountDiffersFromItsFieldsFailsToLoad)
{
    // The first page announces three fields but the next PAG line comes after two.
    const std::string ruta = escribir({lineaPag("", 3), lineaCam(1, "a"), lineaCam(2, "b"), lineaPag("", 0, "P2")});
    impresion::FicheroTexto f;
    f.abrir(ruta, impresion::FicheroTexto::Modo::Lectura);
    EXPECT_EQ(fi::colCargarPagina(f), nullptr);
    EXPECT_THAT(textos(cajas), ElementsAre("Error al cargar la página, se esperaba cargar 3, pero se cargaron 2."));
    // Left at the next page, which loads as the last one.
    auto p2 = fi::colCargarPagina(f);
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(fi::strPropiedadPagina(p2.get(), "COD_PAGINA"), "P2");
    // The PAG line that ended the failed page was not lost, and loading the last page runs to the
    // end of the file.
    EXPECT_TRUE(f.eof());
}

TEST_F(Indice, PositionsAndCountsOutsideTheFileOrBeyond32BitsGiveNoPage)
{
    const std::string ruta = escribir({lineaPag("", 1), lineaCam(1, "a")});
    // Past the end, below the first position 1, not a number, and too big for any file position.
    // The last is ten times 2^64, which would wrap to 0 in 64 bits.
    const char* posiciones[] = {"99999", "0", "-5", "abc", "1e300", "184467440737095516160"};
    for (const char* p : posiciones) {
        fi::ListaPropiedades entrada;
        entrada.agregar({"SEEK", "", p, "SEEK"});
        EXPECT_EQ(fi::colCargarPagina_PorIndice(ruta, entrada), nullptr) << p;
    }
    fi::ListaPropiedades sinSeek;
    EXPECT_EQ(fi::colCargarPagina_PorIndice(ruta, sinSeek), nullptr);
    // The boxes of the failed positions are dropped, so that the titles compared below come from
    // the field count alone.
    cajas.clear();
    // The count is 2^32 + 1, which cut to 32 bits would pass for 1; it must be refused instead.
    const std::string grande = escribir({"PAG: ESPECIAL='' NUM_CAMPOS='4294967297'"}, "H.TXT");
    impresion::FicheroTexto f;
    f.abrir(grande, impresion::FicheroTexto::Modo::Lectura);
    EXPECT_EQ(fi::colCargarPagina(f), nullptr);
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"colCargarPagina"});
    // One above the largest signed 32-bit number throws, while the largest itself is accepted.
    EXPECT_THROW(fi::lngCoordenada("2147483648"), kovel::RuntimeError);
    EXPECT_EQ(fi::lngCoordenada("2147483647"), 2147483647);
    // Halves round to the even neighbour: 12.5 goes down to 12 and 13.5 goes up to 14.
    EXPECT_EQ(fi::lngCoordenada("12.5"), 12);
    EXPECT_EQ(fi::lngCoordenada("13.5"), 14);
}

TEST_F(Indice, AppendingAddsPagesAndFieldsButNoDoc)
{
    const std::string destino = escribir({"DOC: A='1'", lineaPag("", 0, "P1")}, "D.TXT");
    // Only the PAG and CAM lines are to be copied; the DOC line and the stray last line stay
    // behind.
    const std::string origen = escribir({"DOC: A='2'", lineaPag("", 1, "P2"), lineaCam(5, "z"), "ruido"}, "O.TXT");
    const std::string soloDoc = escribir({"DOC: A='3'"}, "S.TXT");
    ASSERT_TRUE(fi::booAgregarFicImpresion(origen, destino));
    // A source without pages adds nothing and still counts as a success.
    ASSERT_TRUE(fi::booAgregarFicImpresion(soloDoc, destino));
    EXPECT_EQ(kovel::testing::readFile(destino),
              "DOC: A='1'\r\n" + lineaPag("", 0, "P1") + "\r\n" + lineaPag("", 1, "P2") + "\r\n" + lineaCam(5, "z") +
                  "\r\n");
    EXPECT_FALSE(fi::booAgregarFicImpresion(carpeta / "NO.TXT", destino));
    // This is the only box of the whole test, so the two successful calls showed none.
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"booAgregarFicImpresion"});
}

} // namespace
