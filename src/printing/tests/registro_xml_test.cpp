// The XML box records of printed pages, through a recording XML box-file
// writer: the value conversions, the lines of a page, gathered lists and
// their bookmarks, annex pages, the common numbering, and the writer's part
// in writing a page and in a file-mode document.
#include "fichero_cajas_prueba.h"
#include "impresion_prueba.h"

#include "printing/fun_imagen.h"
#include "printing/procesador_doc.h"
#include "printing/registro_xml.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <tuple>

using namespace impresion_prueba;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
namespace fi = B_FUN_IMAGEN;

namespace {

// Records what the engine asks of the writer, its list registry and its
// common-format generator.
class EscritorGrabador : public impresion::clsFicFC_XML,
                         public impresion::clsInfoListasXML,
                         public cajas_prueba::FtoComunEnBlanco {
public:
    bool booCrear(const std::string& ruta, const kovel::CollectionPtr&) override
    {
        llamadas.push_back("Crear|" + ruta);
        return crear;
    }
    bool booEscribirColeccion(const std::vector<std::string>& registros) override
    {
        llamadas.push_back("Escribir|" + std::to_string(registros.size()));
        escritas.insert(escritas.end(), registros.begin(), registros.end());
        return true;
    }
    bool booCerrar() override
    {
        llamadas.push_back("Cerrar");
        return true;
    }
    bool booEscribirRegistro(const std::string& r) override { return booEscribirColeccion({r}); }
    bool booCopiar(const std::string&) override { return false; }
    impresion::clsInfoListasXML& objInfoListasXML() override { return *this; }
    void objInfoListasXML(std::shared_ptr<impresion::clsInfoListasXML>) override {}
    impresion::clsGeneradorFtoComun& objGeneradorFtoComun() override { return *this; }
    void objGeneradorFtoComun(std::shared_ptr<impresion::clsGeneradorFtoComun>) override {}

    bool booListaRegistrada(const std::string& id) override { return listas.count(id) != 0; }
    bool booAgregarDatosLista(const std::string& id, const impresion::BloquePartidaXML& bloque) override
    {
        for (const auto& l : bloque.lineas)
            listas[id].push_back(l.first.empty() ? l.second : l.first + "=" + l.second);
        return true;
    }
    bool booGenerarDatosListas(const std::string&) override { return true; }
    // (box, sequence) -> (common box, common sequence, type, replacement); a
    // sequence of -1 stands for any sequence.
    std::map<std::pair<int, int>, std::tuple<int, int, std::string, std::string>> tabla;
    void ConversionNorvela_Comun(std::int32_t p, std::int32_t s, std::int32_t& pc, std::int32_t& sc, std::string& tc,
                                 std::string& vc) override
    {
        conversiones.push_back(std::to_string(p) + "/" + std::to_string(s));
        pc = p;
        sc = s;
        auto it = tabla.find({p, s});
        if (it != tabla.end()) {
            std::tie(pc, sc, tc, vc) = it->second;
        } else if ((it = tabla.find({p, -1})) != tabla.end()) {
            pc = std::get<0>(it->second);
            tc = std::get<2>(it->second);
            vc = std::get<3>(it->second);
        }
    }

    kovel::CollectionPtr colValoresObjetoPropiedad() const override { return {}; }
    void colValoresObjetoPropiedad(const kovel::CollectionPtr&) override {}
    bool booGenerarFichero(const std::string&) override { return true; }

    bool crear = true;
    std::vector<std::string> llamadas, escritas, conversiones;
    std::map<std::string, std::vector<std::string>> listas;
};

struct Campo {
    std::string numero, tipo, valor, secuencia = "1", marca, lista, indicadores, px = "100", py = "200";
};

fi::ListaPropiedadesPtr campo(const Campo& c)
{
    auto r = fi::colDefinicionRegistroCAM();
    fi::strPropiedadObjeto(r.get(), "PX", c.px);
    fi::strPropiedadObjeto(r.get(), "PY", c.py);
    fi::strPropiedadObjeto(r.get(), "VALOR", c.valor);
    fi::strPropiedadObjeto(r.get(), "PARTIDA_NUMERO", c.numero);
    fi::strPropiedadObjeto(r.get(), "PARTIDA_SECUENCIA", c.secuencia);
    fi::strPropiedadObjeto(r.get(), "PARTIDA_TIPO", c.tipo);
    fi::strPropiedadObjeto(r.get(), "LISTA_MARCA", c.marca);
    fi::strPropiedadObjeto(r.get(), "LISTA_ID", c.lista);
    fi::strPropiedadObjeto(r.get(), "LISTA_FTO_COMUN", c.indicadores);
    return r;
}

fi::PaginaRegistroPtr pagina(const std::string& codigo, const std::vector<Campo>& campos, const std::string& id = "P1")
{
    auto p = fi::colNuevaPagina();
    fi::strPropiedadPagina(p.get(), "IDENTIFICATIVO", codigo);
    fi::strPropiedadPagina(p.get(), "ID_PAG_FTO_COMUN", id);
    for (const auto& c : campos)
        p->CAMPOS.push_back(campo(c));
    return p;
}

std::vector<std::string> bloque(const std::string& codigo, const std::string& secuencia, const std::string& valor,
                                const std::string& tipo, const std::string& px = "100", const std::string& py = "200")
{
    return cajas_prueba::lineasPartida(codigo, secuencia, valor, tipo, px, py);
}

class RegistroXML : public Impresion {
protected:
    void SetUp() override
    {
        Impresion::SetUp();
        ASSERT_TRUE(iniciar(padre));
        cajas.clear();
    }

    // The lines the page's records give, and whether they all succeeded.
    bool lineas(const fi::PaginaRegistro& p, std::vector<std::string>& r)
    {
        const auto* props = p.PROPIEDADES.get();
        bool bien = fi::booGenerarRegistroXML(&padre, "PAG", r, props, nullptr, false, escritor);
        for (const auto& c : p.CAMPOS)
            bien = bien && fi::booGenerarRegistroXML(&padre, "CAM", r, props, c.get(), false, escritor);
        return bien && fi::booGenerarRegistroXML(&padre, "PAG", r, props, nullptr, true, escritor);
    }

    EscritorGrabador escritor;
};

struct Conversion {
    const char* tipo;
    const char* valor;
    const char* tipoValor;
    const char* escrito;
};

TEST_F(RegistroXML, ValuesTakeTheFormOfTheirBoxType)
{
    const Conversion casos[] = {
        {"MR", " X ", "MAR", "X"},
        {" ep ", " A 1 b ", "TXT", "A1b"},
        {"TX", " a  b ", "TXT", "a  b"},
        {"N0", "1.234,0", "ENT", "12340"},
        {"IM", "1.234,56", "IMP", "123456"},
        {"IM", "-12,00", "IMP", "-1200"},
        {"N3", "12,5", "DEC", "12.5"},
        {"N3", "1.250,75", "DEC", "1250.75"},
        {"PR", "16,00", "PCT", "16.00"},
        {"FE", "31122009", "FEC", "20091231"},
        {"FE", " 01/02/2008 ", "FEC", "20080201"},
        {"FE", "", "FEC", ""},
    };
    for (const auto& c : casos) {
        std::string tipo = "x", valor = "x";
        EXPECT_TRUE(fi::booConversionValorTipoXML(c.tipo, c.valor, tipo, valor)) << c.tipo << " " << c.valor;
        EXPECT_EQ(tipo, c.tipoValor) << c.tipo << " " << c.valor;
        EXPECT_EQ(valor, c.escrito) << c.tipo << " " << c.valor;
    }
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(RegistroXML, AnUnknownTypeOrAWrongDateIsShownAndFails)
{
    std::string tipo, valor;
    EXPECT_FALSE(fi::booConversionValorTipoXML(" zz ", " 12 ", tipo, valor));
    EXPECT_EQ(tipo, "");
    EXPECT_EQ(valor, "");
    EXPECT_FALSE(fi::booConversionValorTipoXML("fe", " 1/02/2008 ", tipo, valor));
    EXPECT_EQ(tipo, "FEC");
    EXPECT_EQ(valor, "1/02/2008");
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].icon, kovel::MsgIcon::Information);
    EXPECT_EQ(cajas.boxes()[0].title, "");
    EXPECT_EQ(cajas.boxes()[0].text,
              "Error al generar partida XML: Tipo de partida desconocido.\r\n\r\nValor:  12 \r\n\r\nTipo:  ZZ");
    EXPECT_EQ(cajas.boxes()[1].text, "Error al generar partida XML: Valor incorrecto en partida tipo fecha.\r\n\r\n"
                                     "Valor:  1/02/2008 \r\n\r\nTipo:  FE");
}

TEST_F(RegistroXML, APageWritesItsBoxesBetweenItsOpeningAndClosing)
{
    auto p = pagina("PRU1", {{"12", "IM", "1.000,00", "2", "", "", "", "10", "20"},
                             {"0", "TX", "sin casilla"},
                             {"13", "TX", "a<b & c>d"}},
                    "A'1");
    std::vector<std::string> r;
    ASSERT_TRUE(lineas(*p, r));
    std::vector<std::string> esperadas = {"   <PAGINA NUM='A'1'>"};
    for (const auto& l : bloque("12", "2", "100000", "IMP", "10", "20"))
        esperadas.push_back(l);
    for (const auto& l : bloque("13", "1", "a&lt;b &amp; c&gt;d", "TXT"))
        esperadas.push_back(l);
    esperadas.push_back("   </PAGINA>");
    EXPECT_THAT(r, ElementsAreArray(esperadas));
    EXPECT_THAT(escritor.conversiones, ElementsAre("12/2", "13/1"));
}

TEST_F(RegistroXML, TheCommonNumberingRenumbersRetypesOrDropsABox)
{
    escritor.tabla[{20, 1}] = {120, 5, "ENT", "0"};
    escritor.tabla[{21, -1}] = {121, 0, "ENT", "9"};
    escritor.tabla[{22, -1}] = {-1, 0, "", ""};
    auto p = pagina("PRU1", {{"20", "TX", "12A"}, {"21", "TX", "", "3"}, {"22", "TX", "fuera"}});
    std::vector<std::string> r;
    ASSERT_TRUE(lineas(*p, r));
    std::vector<std::string> esperadas = {"   <PAGINA NUM='P1'>"};
    for (const auto& l : bloque("120", "5", "0", "ENT"))
        esperadas.push_back(l);
    for (const auto& l : bloque("121", "3", "", "ENT"))
        esperadas.push_back(l);
    esperadas.push_back("   </PAGINA>");
    EXPECT_THAT(r, ElementsAreArray(esperadas));
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST_F(RegistroXML, GatheredListsPlaceOneBookmarkWhereTheyFirstOccur)
{
    // Two lists gathered, one with sequence zero, two sharing the TFI list, one not gathered.
    auto p1 = pagina("PRU1", {{"30", "TX", "a", "1", "S", "la", ""},
                              {"31", "TX", "b", "2", "S", "LA", " poner_secuencia_cero "},
                              {"32", "TX", "c", "1", "S", "T1", "TFI"},
                              {"33", "TX", "d", "1", "S", "T2", "x TFI"},
                              {"34", "TX", "e", "4", "S", "LN", "NO_AGRUPAR"},
                              {"35", "TX", "f", "1", "", "LB", ""}});
    std::vector<std::string> r;
    ASSERT_TRUE(lineas(*p1, r));
    std::vector<std::string> esperadas = {"   <PAGINA NUM='P1'>", ">>>LIST-BOOKMARK<<<LA", ">>>LIST-BOOKMARK<<<TFI"};
    for (const auto& l : bloque("34", "4", "e", "TXT"))
        esperadas.push_back(l);
    esperadas.push_back("   </PAGINA>");
    EXPECT_THAT(r, ElementsAreArray(esperadas));
    EXPECT_THAT(escritor.conversiones, ElementsAre("30/1", "31/0", "32/1", "33/1", "34/4", "35/1"));
    EXPECT_EQ(escritor.listas.size(), 2u);
    ASSERT_EQ(escritor.listas["LA"].size(), 16u);
    EXPECT_EQ(escritor.listas["LA"][2], "SECUENCIA=      <SECUENCIA>1</SECUENCIA>");
    EXPECT_EQ(escritor.listas["LA"][10], "SECUENCIA=      <SECUENCIA>0</SECUENCIA>");
    EXPECT_EQ(escritor.listas["TFI"].size(), 16u);

    // An annex page writes nothing of its own; its gathered boxes join the
    // lists already registered, without a new bookmark.
    auto anexo = pagina("pru3a ", {{"30", "TX", "g", "3", "S", "LA", ""}, {"36", "TX", "h"}});
    r.clear();
    ASSERT_TRUE(lineas(*anexo, r));
    EXPECT_TRUE(r.empty());
    EXPECT_EQ(escritor.listas["LA"].size(), 24u);
    EXPECT_EQ(escritor.listas["LA"][19], "VALOR=      <VALOR>g</VALOR>");
}

TEST_F(RegistroXML, AWrittenPageNeedsMoreThanTwoLinesAndNoFailedRecord)
{
    const std::string ruta = carpeta / "PAGINAS.TXT";
    impresion::FicheroTexto f;
    f.abrir(ruta, impresion::FicheroTexto::Modo::Salida);
    auto vacia = pagina("PRU1", {{"0", "TX", "sin casilla"}});
    EXPECT_TRUE(fi::booAgregarPagina(f, *vacia, &escritor, &padre));
    EXPECT_TRUE(escritor.llamadas.empty());

    auto llena = pagina("PRU1", {{"40", "TX", "v"}});
    EXPECT_TRUE(fi::booAgregarPagina(f, *llena, &escritor, &padre));
    EXPECT_THAT(escritor.llamadas, ElementsAre("Escribir|10"));

    // A bad date fails the page: none of its lines reaches the writer, and
    // the fields after it are not looked at.
    auto mala = pagina("PRU1", {{"41", "TX", "v"}, {"42", "FE", "123456789"}, {"43", "TX", "w"}});
    EXPECT_FALSE(fi::booAgregarPagina(f, *mala, &escritor, &padre));
    EXPECT_THAT(escritor.llamadas, ElementsAre("Escribir|10"));
    EXPECT_THAT(escritor.conversiones, ElementsAre("40/1", "41/1"));
    EXPECT_EQ(cajas.boxes().size(), 1u);
    f.cerrar();
}

TEST_F(RegistroXML, AFileModeDocumentCreatesAndClosesItsWriter)
{
    auto anterior = impresion::installFabricaFicFC_XML({});
    impresion::F_PROCESADOR_DOC sin;
    const std::string xml = carpeta / "CAJAS.XML";
    EXPECT_FALSE(sin.booIniciarDOC(carpeta.path(), "E", "R", 2, &padre, xml, nullptr));
    EXPECT_FALSE(sin.booModoGeneracionFicXML());
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "IniciarDOC");
    EXPECT_THAT(cajas.boxes()[0].text, ::testing::HasSubstr("no tiene generador de ficheros XML"));
    sin.FinDocumento();

    auto grabador = std::make_shared<std::vector<std::string>>();
    impresion::installFabricaFicFC_XML([grabador] {
        struct Escritor : EscritorGrabador {
            std::shared_ptr<std::vector<std::string>> g;
            ~Escritor() override { *g = llamadas; }
        };
        auto e = std::make_unique<Escritor>();
        e->g = grabador;
        return e;
    });
    {
        impresion::F_PROCESADOR_DOC con;
        ASSERT_TRUE(con.booIniciarDOC(carpeta.path(), "E", "R", 2, &padre, xml, nullptr));
        EXPECT_TRUE(con.booModoGeneracionFicXML());
        con.FinDocumento();
    }
    EXPECT_THAT(*grabador, ElementsAre("Crear|" + xml, "Cerrar"));
    impresion::installFabricaFicFC_XML(anterior);
}

} // namespace
