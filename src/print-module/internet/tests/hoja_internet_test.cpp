// The filing sheet on the shipped print documents, through a recording print
// engine: the page of one declaration and of several, the listing's rows,
// the forms appended for the annual and group models, the preview, a
// cancel, and the sheet values of the first declaration only.
#include "entorno_internet.h"

#include "common/fcc.h"
#include "common/zeg_fic.h"
#include "platform/paths.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/scratch_folder.h"
#include "platform/text.h"
#include "print-module/core/principal.h"
#include "print-module/core/progreso.h"
#include "print-module/internet/operaciones_internet.h"
#include "print-support/gmi/gestor_parametros.h"
#include "printing/procesador_impresion.h"
#include "printing/salidas_impresion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using internet_prueba::Entorno;
namespace Q = tormik::QORIKA;

namespace {

// The one record that the page generator, the preview and the print services write to, in the
// order of the calls. Each line starts with its kind and a bar, as in "Pagina|M303_NETI|I", and
// the tests pick lines by that start. It is held by shared pointer, so it outlives the generators
// and previews the factories make.
struct Grabacion {
    std::vector<std::string> lineas;
    bool imprimirEnPreview = true;
};

class Generador : public impresion::GeneradorPaginas {
public:
    explicit Generador(std::shared_ptr<Grabacion> g) : m_g(std::move(g)) {}
    bool booModoGeneracionFicXML() const override { return false; }
    std::string strFicheroDOC() const override { return m_fichero; }
    bool booIniciarDOC(const std::string& carpeta, const std::string& tipo, const std::string& referencia,
                       std::int32_t, ClsProcesadorImpresion*, const std::string&, const CollectionPtr&) override
    {
        // A real file is written, so the path that strFicheroDOC returns leads to something on
        // disk.
        m_fichero = ZEG_FIC::strComponerRuta(carpeta, "DOC.TXT");
        std::ofstream(kovel::paths::nativePath(m_fichero)) << "DOC\n";
        m_g->lineas.push_back("Documento|" + tipo + "|" + referencia);
        return true;
    }
    void NuevaPagina() override {}
    void FinDocumento() override { m_g->lineas.push_back("Fin"); }
    bool booCargarPreimpreso(const std::string&, const std::string&, const std::string&, const std::string&,
                             const std::string& especial, const std::string& codigo, const std::string&) override
    {
        m_g->lineas.push_back("Pagina|" + codigo + "|" + especial);
        return true;
    }
    bool booImprimirValor(std::int32_t, std::int32_t y, const std::string& valor, const std::string&,
                          const std::string&, std::int32_t, bool, std::int32_t, const std::string&, const std::string&,
                          const std::string& lista, const std::string&, const std::string&, bool) override
    {
        // Blank values are dropped, so the tests see just what would show on paper. A value
        // outside a list becomes "Valor|NIF1"; one in a list carries its height too, so at y 120
        // it is "Fila|120|NIF1".
        if (!kovel::text::trim(valor).empty())
            m_g->lineas.push_back((lista.empty() ? "Valor|" : "Fila|" + std::to_string(y) + "|")
                                  + kovel::text::trim(valor));
        return true;
    }
    void Cerrar() override {}

private:
    std::shared_ptr<Grabacion> m_g;
    std::string m_fichero;
};

// A preview that nobody has to close: Mostrar returns at once, booActivo says the window is gone,
// and booImprimir gives the answer the test left in the recording. That answer is read when asked
// for, so a test may change it after SetUp.
class Preview : public impresion::VentanaPreview {
public:
    explicit Preview(std::shared_ptr<Grabacion> g) : m_g(std::move(g)) {}
    void Configurar(const std::string&, const std::string& referencia, bool, ClsProcesadorImpresion*,
                    const std::string&, std::int32_t) override
    {
        m_g->lineas.push_back("Preview|" + referencia);
    }
    void Mostrar() override {}
    bool booActivo() const override { return false; }
    bool booImprimir() const override { return m_g->imprimirEnPreview; }

private:
    std::shared_ptr<Grabacion> m_g;
};

// Reports a cancel from the first time it is asked, so the run meets it at its earliest check.
class ProgresoCancelado : public tormik::ProgresoSinVentana {
public:
    bool booCancelado() const override { return true; }
};

class Hoja : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each install call returns what was installed before, kept for TearDown to put back. The
        // lambdas hold their own copy of the pointer to the recording and do not depend on the
        // fixture.
        m_fabrica = impresion::installFabricaGeneradorPaginas([g = grabacion] { return std::make_unique<Generador>(g); });
        m_preview = impresion::installFabricaVentanaPreview([g = grabacion] { return std::make_unique<Preview>(g); });
        impresion::ServiciosFicheroImpresion s;
        // Printing and appending are recorded and answered with success; nothing reaches a
        // printer. Of an appended file just the name is kept, because the scratch folder's path is
        // not fixed.
        s.booImprimirDocumentoFichero = [g = grabacion](ClsProcesadorImpresion&, const std::string&,
                                                        const std::string& impresora, bool) {
            g->lineas.push_back("Imprimir|" + impresora);
            return true;
        };
        s.booAgregarFicImpresion = [g = grabacion](const std::string&, const std::string& origen) {
            g->lineas.push_back("Anexar|" + std::filesystem::path(origen).filename().string());
            return true;
        };
        m_servicios = impresion::installServiciosFicheroImpresion(s);
        // The name alone has 68 characters, more than the 60 the sheet test allows, so the path
        // has to be shortened whatever the folder.
        ruta = carpeta / "PRESENTACION_DEL_PRIMER_TRIMESTRE_DE_LAS_DECLARACIONES_DEL_GRUPO.303";
        // A size of seven digits, so the sheet must show two thousands separators: 1.234.567.
        std::ofstream(ruta, std::ios::binary) << std::string(1234567, 'x');
        e.q.objGestorParametros->strParametro("F_INTERNET", ruta);
        e.q.objGestorParametros->strParametro("IMPRESORA", "PDF");
        e.q.objGestorParametros->strParametro("PREVISUALIZAR", "");
    }
    void TearDown() override
    {
        // Null when the test stopped before declaraciones made a processor.
        if (e.q.objProcesadorImpresion)
            e.q.objProcesadorImpresion->DestruirCarpetasTemporales();
        impresion::installFabricaGeneradorPaginas(m_fabrica);
        impresion::installFabricaVentanaPreview(m_preview);
        impresion::installServiciosFicheroImpresion(m_servicios);
        // objProgreso is static: a cancelled progress left in it would cancel the tests that
        // follow.
        tormik::Principal::objProgreso.reset();
    }
    // n declarations of the model on the model's shipped document.
    void declaraciones(const std::string& modelo, int n)
    {
        e.q.objProcesadorImpresion = std::make_shared<ClsProcesadorImpresion>();
        ASSERT_TRUE(e.q.objProcesadorImpresion->booIniciar(e.db, "C", modelo, carpeta.path(), "TORMIK09", 1, 6, 0));
        for (int i = 1; i <= n; ++i) {
            CollectionPtr v = e.nueva();
            // Every text carries the number of its declaration: the second has NIF2, 200,00 and
            // G2, so a row out of place shows at once.
            const std::string s = std::to_string(i);
            e.poner(v, "INTERNET", "XML_MODELO", Value(modelo));
            e.poner(v, "INTERNET", "XML_NIF", Value("NIF" + s));
            e.poner(v, "INTERNET", "XML_NOMBRE", Value("NOMBRE " + s));
            e.poner(v, "INTERNET", "FORMA_PAGO", Value("PAGO " + s));
            e.poner(v, "INTERNET", "RESULTADO", Value(s + "00,00"));
            e.poner(v, "INTERNET", "TIPO_RESULTADO", Value("I"));
            e.poner(v, "INTERNET", "NUM_GRUPO", Value("G" + s));
            // This text and the 99 in NUM_DECL are marks: where they survive, the sheet step has
            // not written to that declaration.
            e.poner(v, "INTERNET", "RUTA_INT", Value("antes " + s));
            e.poner(v, "INTERNET", "NUM_DECL", Value(std::int32_t{99}));
            // Each declaration has a form file on disk, listed in the order of the declarations,
            // for every model. Whether the forms get appended is left to the step under test.
            std::ofstream(carpeta / ("FORMS" + s)) << "DOC\n";
            ficheros->add(Value(carpeta / ("FORMS" + s)));
        }
    }
    bool imprimir(const std::string& modelo)
    {
        return Q::booImprimirHojaInternet(e.q, e.modelo.get(), e.declaraciones, "----------", ficheros, modelo);
    }
    std::vector<std::string> con(const std::string& prefijo) const
    {
        std::vector<std::string> r;
        for (const auto& l : grabacion->lineas)
            if (l.rfind(prefijo, 0) == 0)
                r.push_back(l);
        return r;
    }
    bool contiene(const std::string& linea) const
    {
        return std::find(grabacion->lineas.begin(), grabacion->lineas.end(), linea) != grabacion->lineas.end();
    }

    kovel::testing::ScratchFolder carpeta;
    Entorno e;
    std::shared_ptr<Grabacion> grabacion = std::make_shared<Grabacion>();
    CollectionPtr ficheros = Collection::create();
    std::string ruta;

private:
    impresion::FabricaGeneradorPaginas m_fabrica;
    impresion::FabricaVentanaPreview m_preview;
    impresion::ServiciosFicheroImpresion m_servicios;
};

TEST_F(Hoja, UnaDeclaracionLaHojaIndividualConLosValoresDelFichero)
{
    declaraciones("303", 1);
    ASSERT_TRUE(imprimir("303"));
    // One declaration gets the individual page, type I; two or more get the collective page C and
    // the listing L, as the next tests show.
    EXPECT_EQ(con("Pagina|"), std::vector<std::string>{"Pagina|M303_NETI|I"});
    EXPECT_EQ(con("Documento|"), std::vector<std::string>{"Documento|I|----------"});
    const std::string abreviada = FCC::strAbreviarRuta(ruta, 60);
    EXPECT_LE(abreviada.size(), 60u);
    EXPECT_TRUE(contiene("Valor|" + abreviada));
    EXPECT_TRUE(contiene("Valor|1.234.567"));
    EXPECT_TRUE(contiene("Valor|NIF1"));
    EXPECT_TRUE(contiene("Valor|1"));
    CollectionPtr v = e.declaraciones->collection(1);
    // The sheet prints the shortened path, but the declaration keeps the whole one.
    EXPECT_EQ(e.texto(v, "INTERNET", "RUTA_INT"), ruta);
    EXPECT_EQ(e.texto(v, "INTERNET", "TAMANO_INT"), "1.234.567");
    // The date itself varies with the day, so the test fixes its length and requires the same text
    // on the sheet.
    EXPECT_EQ(e.texto(v, "INTERNET", "FECHA_INT").size(), 10u);
    EXPECT_TRUE(contiene("Valor|" + e.texto(v, "INTERNET", "FECHA_INT")));
    // 303: the sheet alone, straight to the printer.
    EXPECT_TRUE(con("Anexar|").empty());
    EXPECT_EQ(con("Imprimir|"), std::vector<std::string>{"Imprimir|PDF"});
    EXPECT_TRUE(e.cajas.titles().empty());
}

TEST_F(Hoja, Tres322HojaColectivaListadoYFormularios)
{
    declaraciones("322", 3);
    ASSERT_TRUE(imprimir("322"));
    EXPECT_EQ(con("Pagina|"), (std::vector<std::string>{"Pagina|M322_NETC|C", "Pagina|M322_NETL|L"}));
    // The rows in order, each with its number, NIF, name, payment, result,
    // type, group and the entity count's default.
    const auto filas = con("Fila|");
    std::vector<std::string> textos;
    // Takes what follows the last bar, so "Fila|120|NIF1" gives "NIF1" and the heights do not
    // matter.
    for (const auto& f : filas)
        textos.push_back(f.substr(f.rfind('|') + 1));
    const std::vector<std::string> esperados = {"1", "NIF1", "NOMBRE 1", "PAGO 1", "I", "100,00", "G1", "0",
                                                "2", "NIF2", "NOMBRE 2", "PAGO 2", "I", "200,00", "G2", "0",
                                                "3", "NIF3", "NOMBRE 3", "PAGO 3", "I", "300,00", "G3", "0"};
    EXPECT_EQ(textos, esperados);
    EXPECT_EQ(con("Anexar|"), (std::vector<std::string>{"Anexar|FORMS1", "Anexar|FORMS2", "Anexar|FORMS3"}));
    EXPECT_TRUE(contiene("Valor|3"));
    // Sheet values on the first declaration only.
    EXPECT_EQ(e.texto(e.declaraciones->collection(1), "INTERNET", "RUTA_INT"), ruta);
    // The real number of declarations has replaced the 99 here; the loop below finds it untouched
    // in the other two.
    EXPECT_EQ(e.valor(e.declaraciones->collection(1), "INTERNET", "NUM_DECL").toLong(), 3);
    for (int i = 2; i <= 3; ++i) {
        EXPECT_EQ(e.texto(e.declaraciones->collection(i), "INTERNET", "RUTA_INT"), "antes " + std::to_string(i));
        EXPECT_EQ(e.valor(e.declaraciones->collection(i), "INTERNET", "NUM_DECL").toLong(), 99);
        EXPECT_EQ(e.texto(e.declaraciones->collection(i), "INTERNET", "TAMANO_INT"), "");
    }
    EXPECT_EQ(e.modelo->mapasPedidos, 3);
    EXPECT_TRUE(e.cajas.titles().empty());
}

TEST_F(Hoja, Dos303SinFormulariosYElListadoSinColumnasDeGrupo)
{
    declaraciones("303", 2);
    ASSERT_TRUE(imprimir("303"));
    EXPECT_EQ(con("Pagina|"), (std::vector<std::string>{"Pagina|M303_NETC|C", "Pagina|M303_NETL|L"}));
    // Two rows of six cells; the 322 listing above has eight to a row.
    EXPECT_EQ(con("Fila|").size(), 12u);
    // The two form files were handed over, but model 303 does not append them.
    EXPECT_TRUE(con("Anexar|").empty());
}

TEST_F(Hoja, ListadoCeldasPorContador)
{
    declaraciones("353", 2);
    CollectionPtr listado = Collection::create();
    ASSERT_TRUE(Q::booCargarColeccionListado(e.q, e.declaraciones, listado, "353"));
    const CollectionPtr lista = listado->collection("COLINTERNET");
    // The list carries its totals entry even with nothing in it, so it can be looked up without a
    // check.
    EXPECT_TRUE(lista->collection("TOTALES")->empty());
    const CollectionPtr filas = lista->collection("DATOS");
    ASSERT_EQ(filas->count(), 2);
    const CollectionPtr segunda = filas->collection(2);
    EXPECT_EQ(segunda->count(), 8);
    // Cells are keyed by the counter of their INTERNET property, and NUM_LIST is the row's place
    // in the list, starting at 1.
    EXPECT_EQ(segunda->item(e.clave("NUM_LIST")).toLong(), 2);
    EXPECT_EQ(segunda->item(e.clave("XML_NIF")).toText(), "NIF2");
    EXPECT_EQ(segunda->item(e.clave("NUM_GRUPO")).toText(), "G2");
    EXPECT_EQ(segunda->item(e.clave("NUM_ENTIDADES")).toText(), "0");
    CollectionPtr otro = Collection::create();
    ASSERT_TRUE(Q::booCargarColeccionListado(e.q, e.declaraciones, otro, "390"));
    // The declarations are the same ones, made as 353, and now give six cells: the model passed in
    // decides the columns, not the XML_MODELO they hold.
    EXPECT_EQ(otro->collection("COLINTERNET")->collection("DATOS")->collection(1)->count(), 6);
}

TEST_F(Hoja, PrevisualizacionRechazadaNoImprimeNiFalla)
{
    e.q.objGestorParametros->strParametro("PREVISUALIZAR", "X");
    declaraciones("390", 1);
    grabacion->imprimirEnPreview = false;
    // Declining in the preview is a normal end: the step returns true and shows no message box.
    EXPECT_TRUE(imprimir("390"));
    EXPECT_EQ(con("Preview|"), std::vector<std::string>{"Preview|----------"});
    // The form is appended even so; the refusal holds back just the printing.
    EXPECT_EQ(con("Anexar|"), std::vector<std::string>{"Anexar|FORMS1"});
    EXPECT_TRUE(con("Imprimir|").empty());
    EXPECT_TRUE(e.cajas.titles().empty());
}

TEST_F(Hoja, PrevisualizacionAceptadaImprime)
{
    e.q.objGestorParametros->strParametro("PREVISUALIZAR", "X");
    declaraciones("391", 1);
    // The recording's default answer is to print, so this is the refused case with only the answer
    // and the model changed.
    EXPECT_TRUE(imprimir("391"));
    EXPECT_EQ(con("Imprimir|"), std::vector<std::string>{"Imprimir|PDF"});
}

TEST_F(Hoja, UnaCancelacionNoImprimeNiFalla)
{
    tormik::Principal::objProgreso = std::make_shared<ProgresoCancelado>();
    declaraciones("303", 1);
    // Like a declined preview, a cancel is not a failure: the result is true and nothing is
    // printed.
    EXPECT_TRUE(imprimir("303"));
    EXPECT_TRUE(con("Imprimir|").empty());
}

TEST_F(Hoja, UnMapaFallidoNoImprimeNada)
{
    declaraciones("303", 2);
    e.modelo->mapaCorrecto = false;
    EXPECT_FALSE(imprimir("303"));
    // Not even a first page is begun, so a failed map cannot leave a sheet half made.
    EXPECT_TRUE(con("Pagina|").empty());
    EXPECT_TRUE(con("Imprimir|").empty());
}

TEST(TamanoFichero, FormaEspanola)
{
    // 999 is the last size without a dot and 1000 the first with one; 1.234.567 and 2.000.000 need
    // two, the latter with its zeros kept in each group.
    const std::pair<std::int64_t, const char*> casos[] = {
        {0, "0"}, {999, "999"}, {1000, "1.000"}, {1234567, "1.234.567"}, {2000000, "2.000.000"}};
    for (const auto& [n, texto] : casos)
        EXPECT_EQ(Q::strTamanoFichero(n), texto);
}

} // namespace
