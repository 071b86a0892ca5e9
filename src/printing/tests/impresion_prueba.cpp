// Support of the print engine tests (see impresion_prueba.h).
#include "build_paths.h"
#include "impresion_prueba.h"

#include "common/zeg_fic.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/testing/databases.h"
#include "printing/procesador_doc.h"

#include <filesystem>
#include <fstream>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
namespace testing_ = kovel::testing;

namespace impresion_prueba {

namespace {

// Joins the parts with bars and keeps empty parts in their place, so {"a", "", "b"} gives "a||b".
// The tests compare whole lines and pick out fields by position, so a part must not be dropped for
// being empty.
std::string unir(const std::vector<std::string>& partes)
{
    std::string s;
    for (std::size_t i = 0; i < partes.size(); ++i)
        s += (i ? "|" : "") + partes[i];
    return s;
}

} // namespace

const std::string& baseDocumentoPrueba()
{
    // Both statics are set on the first call, in this order, because the path is built inside the
    // folder. The folder then lasts until the program ends, which keeps the file there for all
    // later tests.
    static testing_::ScratchFolder carpeta;
    static const std::string ruta = testing_::buildReadDatabase(
        carpeta / "PRUEBA.MDB", {std::string(KOVEL_SOURCE_DIR) + "/src/printing/tests/documento_prueba.sql"});
    return ruta;
}

std::shared_ptr<kovel::db::Database> abrirDocumentoPrueba()
{
    return testing_::openOrFail(baseDocumentoPrueba(), false, true);
}

std::shared_ptr<kovel::db::Database> copiaDocumentoPrueba(const testing_::ScratchFolder& folder)
{
    const std::string destino = folder / "COPIA.MDB";
    // Overwriting lets a test ask twice with the same folder; the second copy starts again from
    // the shared database, without the changes made to the first. A failed copy throws.
    std::filesystem::copy_file(baseDocumentoPrueba(), destino, std::filesystem::copy_options::overwrite_existing);
    return testing_::openOrFail(destino);
}

// The test is "starts with", in recorded order, and an empty prefix returns all lines. A prefix
// may end inside a field: "Valor|500|2" finds values at x 500 whose y is 2000 or 2200.
std::vector<std::string> Registro::con(const std::string& prefijo) const
{
    std::vector<std::string> r;
    for (const auto& l : lineas)
        if (l.rfind(prefijo, 0) == 0)
            r.push_back(l);
    return r;
}

bool GeneradorGrabador::booIniciarDOC(const std::string& p_strCarpeta, const std::string& p_strTipoEjemplar,
                                      const std::string& p_strReferencia, std::int32_t p_lngModo,
                                      ClsProcesadorImpresion*, const std::string&, const CollectionPtr&)
{
    m_fichero = ZEG_FIC::strComponerRuta(p_strCarpeta, "PRUEBA.TXT");
    // A real file is written so that the name strFicheroDOC returns stands for something on disk.
    // The stream is a temporary, so the file is already closed when the next statement runs.
    std::ofstream(kovel::paths::nativePath(m_fichero)) << "DOC\n";
    // The processor, the string after it and the collection are accepted but not recorded.
    m_r->lineas.push_back(unir({"Inicio", p_strCarpeta, p_strTipoEjemplar, p_strReferencia, std::to_string(p_lngModo)}));
    return true;
}

bool GeneradorGrabador::booCargarPreimpreso(const std::string& p_strRuta, const std::string& p_strNumHoja,
                                            const std::string& p_strDescripcion, const std::string& p_strOrientacion,
                                            const std::string& p_strEspecial, const std::string& p_strCodigo,
                                            const std::string& p_strIdPagFtoComun)
{
    // The title is read during the call, because the processor puts the former one back when the
    // print ends and a test could not see it later.
    m_r->titulos.push_back(kovel::defaultMessageTitle());
    m_r->lineas.push_back(unir({"Preimpreso", p_strRuta, p_strNumHoja, p_strDescripcion, p_strOrientacion,
                                p_strEspecial, p_strCodigo, p_strIdPagFtoComun}));
    return true;
}

bool GeneradorGrabador::booImprimirValor(std::int32_t p_lngX, std::int32_t p_lngY, const std::string& p_strValor,
                                         const std::string& p_strTipo, const std::string& p_strContador,
                                         std::int32_t p_lngSecuencia, bool, std::int32_t p_lngPartidaNumero,
                                         const std::string& p_strPartidaTipo, const std::string& p_strListaMarca,
                                         const std::string& p_strListaId, const std::string& p_strListaTipo,
                                         const std::string& p_strListaFtoComun, bool)
{
    // Twelve fields follow the word "Valor", and the two flags are left out. A list row reads
    // "Valor|500|3000|A         |TXT|2001|1|21|TX||LS|DETALLE|FCLS": position, text, type,
    // counter, sequence, item number and type, then the four list fields, of which the mark is
    // empty here.
    m_r->lineas.push_back(unir({"Valor", std::to_string(p_lngX), std::to_string(p_lngY), p_strValor, p_strTipo,
                                p_strContador, std::to_string(p_lngSecuencia), std::to_string(p_lngPartidaNumero),
                                p_strPartidaTipo, p_strListaMarca, p_strListaId, p_strListaTipo, p_strListaFtoComun}));
    return true;
}

bool ImpresoraGrabadora::booSeleccionarImpresora(const std::string& p)
{
    // The request is recorded before the answer, so a test that sets booHayImpresora to false
    // still sees that the printer was asked for.
    m_r->lineas.push_back("Seleccionar|" + p);
    return booHayImpresora;
}

bool ImpresoraGrabadora::booInicializarImpresora(const std::string& p, std::int32_t o)
{
    m_r->lineas.push_back("Inicializar|" + p + "|" + std::to_string(o));
    return booHayImpresora;
}

void ImpresoraGrabadora::EstablecerOrientacion(std::int32_t o)
{
    m_r->lineas.push_back("Orientacion|" + std::to_string(o));
}

void ImpresoraGrabadora::Impresora_ImprimirPreimpreso(const std::string& p)
{
    m_r->lineas.push_back("Impresora_Preimpreso|" + p);
}

void ImpresoraGrabadora::Impresora_ImprimirPictureConTransparencia(const impresion::Imagen& pic, std::int32_t x,
                                                                  std::int32_t y)
{
    m_r->lineas.push_back(unir({"Picture", pic.strNombre, std::to_string(x), std::to_string(y)}));
}

void ImpresoraGrabadora::Impresora_ImprimirValor(ClsProcesadorImpresion&, std::int32_t x, std::int32_t y,
                                                 const std::string& t, const std::string& v)
{
    // The type comes before the value here, the other way round from the generator's "Valor"
    // lines.
    m_r->lineas.push_back(unir({"Impresora_Valor", std::to_string(x), std::to_string(y), t, v}));
}

void Impresion::SetUp()
{
    base = abrirDocumentoPrueba();   // built outside the test's temporary folder
    // Set only now, after the shared database exists: that file must outlast this test, while the
    // folder named here belongs to the test alone. The optional lets the change start at this
    // point instead of at construction.
    m_tmp.emplace("TMPDIR", carpeta.path());
    auto reg = registro;
    // The factory holds its own share of the record, but reads `xml` through the fixture each time
    // a generator is made. A test can therefore choose the mode after SetUp, as copiaFichero does.
    m_fabricaAnterior = impresion::installFabricaGeneradorPaginas(
        [reg, this] { return std::make_unique<GeneradorGrabador>(reg, xml); });
    impresora = std::make_shared<ImpresoraGrabadora>(registro);
    m_salidaAnterior = impresion::installSalidaImpresora(impresora);
    // Also read through the fixture on each call, so a change to `aleatorio` takes effect at once.
    m_fuenteAnterior = impresion::installFuenteAleatoria([this] { return aleatorio; });
    std::filesystem::create_directories(carpeta / "WMF");
}

// The installed factory and random source point into this fixture, so they must be replaced before
// it is destroyed; the next test would otherwise call into a dead object.
void Impresion::TearDown()
{
    impresion::installFabricaGeneradorPaginas(std::move(m_fabricaAnterior));
    impresion::installSalidaImpresora(std::move(m_salidaAnterior));
    impresion::installFuenteAleatoria(std::move(m_fuenteAnterior));
}

void ImpresionConFichero::SetUp()
{
    // The base goes first, so the factory saved below is the recording one. TearDown runs the
    // other way: it puts the recording factory back, and then the base restores what was there
    // before the test.
    Impresion::SetUp();
    // Read before file-mode printing is installed, as this is the state TearDown has to return to.
    m_serviciosFichero = impresion::serviciosFicheroImpresion();
    m_fabricaFichero = impresion::installFabricaGeneradorPaginas({});
    impresion::instalarImpresionFichero();
}

void ImpresionConFichero::TearDown()
{
    impresion::installServiciosFicheroImpresion(m_serviciosFichero);
    impresion::installFabricaGeneradorPaginas(m_fabricaFichero);
    Impresion::TearDown();
}

bool Impresion::iniciar(ClsProcesadorImpresion& pi, const std::string& documento, const std::string& idioma,
                        const std::vector<std::string>& tablas, std::int32_t revision)
{
    std::vector<std::string> t = {"MI_DEFIMP_DOCUMENTOS", "MI_DEFIMP_PAGINAS", "MI_DEFIMP_CAMPOS", "MI_DEFIMP_LISTAS",
                                  "MI_MENSAJES_PROIMP"};
    // Names are replaced by position, and an empty or absent entry keeps the default. With {"",
    // "OTRA"} only the pages table changes; entries after the fifth are ignored.
    for (std::size_t i = 0; i < tablas.size() && i < t.size(); ++i)
        if (!tablas[i].empty())
            t[i] = tablas[i];
    return pi.booIniciar(base, idioma, documento, carpeta / "WMF", "tormik09", 1, 3, revision, t[0], t[1], t[2], t[3],
                         t[4]);
}

std::shared_ptr<ClsProcesadorImpresion> Impresion::copiaFichero(bool enXml)
{
    // Must be set before the copy is asked for, since the factory looks at it when the generator
    // is made.
    xml = enXml;
    EXPECT_TRUE(iniciar(padre));
    auto copia = padre.objProcesadorImpresion_ModoFichero("A", "REF", true, "", nullptr);
    // EXPECT, as ASSERT cannot be used in a function that returns a value. After a failure the
    // test goes on and may receive a null copy.
    EXPECT_NE(copia, nullptr);
    // Drops the lines of the start, such as "Inicio", so tests can compare the whole record. The
    // titles are not cleared.
    registro->lineas.clear();
    cajas.clear();
    return copia;
}

std::shared_ptr<ClsProcesadorImpresion> Impresion::copiaImpresora()
{
    EXPECT_TRUE(iniciar(padre));
    auto copia = padre.objProcesadorImpresion_ModoImpresion("PDF");
    EXPECT_NE(copia, nullptr);
    registro->lineas.clear();
    cajas.clear();
    return copia;
}

std::vector<std::string> Impresion::textosCajas() const
{
    std::vector<std::string> r;
    for (const auto& b : cajas.boxes())
        r.push_back(b.text);
    return r;
}

CollectionPtr valoresDe(std::initializer_list<std::pair<const char*, const char*>> pares)
{
    auto c = Collection::create();
    // The pair is key then value, but add takes the value first.
    for (const auto& [k, v] : pares)
        c->add(Value(v), k);
    return c;
}

CollectionPtr listaSimple(std::int32_t contador, const std::vector<std::string>& filas, CollectionPtr totales)
{
    auto datos = Collection::create();
    for (const auto& f : filas) {
        auto fila = Collection::create();
        // Each text becomes a row of its own with a single value, all under the same key: counter
        // 2001 with {"A", "B"} gives two rows, each holding "K_2001".
        fila->add(Value(f), "K_" + std::to_string(contador));
        datos->add(fila);
    }
    auto lista = Collection::create();
    lista->add(datos, "DATOS");
    // Null totals become an empty collection, not a missing one: the engine shows a box and leaves
    // out a list that has no TOTALES.
    lista->add(totales ? totales : Collection::create(), "TOTALES");
    return lista;
}

CollectionPtr elemento(std::int32_t contador, const std::vector<std::string>& filas, CollectionPtr totales)
{
    return listaSimple(contador, filas, std::move(totales));
}

} // namespace impresion_prueba
