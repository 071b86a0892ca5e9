// The tests' run (see entorno.h).
#include "entorno.h"

#include "platform/testing/databases.h"
#include "print-module/core/principal.h"

#include <gtest/gtest.h>

namespace tormik::pruebas {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

// Sets up what the loading tests need, and puts back the shared state when they end. The
// constructor copies the read database, applies a test's own statements, loads the managers from
// the copy and gives the same managers to the loading services and to clsComun. It also replaces
// two static members of Principal, which the destructor restores. The helpers then build records,
// load them into one declaration and read back its values and error entries.
bool DeclaracionDoble::booAddEntidad(std::shared_ptr<clsEntidad>& p_objEntidad)
{
    if (!m_booConEntidades)
        return clsDeclaracionModelo::booAddEntidad(p_objEntidad);
    entidades.push_back(p_objEntidad);
    return true;
}

Entorno::Entorno(const std::string& p_strSql, const std::string& p_strIdioma, bool p_booNuevo)
{
    const std::string ruta = kovel::testing::copyOfReadDatabase(carpeta);
    if (!p_strSql.empty()) {
        // The writing connection lives only in this block, so it is released before the copy is
        // opened again below, and the managers load the changed rows.
        auto escritura = kovel::testing::openOrFail(ruta);
        kovel::testing::run(*escritura, p_strSql);
    }
    base = kovel::testing::openOrFail(ruta, false, true);

    s.objProcesadorFicheros = std::make_shared<kovel::registros::clsProcesadorFicheros>();
    EXPECT_TRUE(s.objProcesadorFicheros->booFormatos_Cargar(base, "MI_FORMATO_ENTRADA"));
    s.objGestorObjetos = std::make_shared<clsgestorObjetos>();
    EXPECT_TRUE(s.objGestorObjetos->booCargarGestorObjetos(base, "MI_OBJETOS"));
    s.objGestorMensajes = std::make_shared<gmi::clsGestorMensajes>();
    EXPECT_TRUE(s.objGestorMensajes->booCargarMensajes(base, "MI_MENSAJES"));
    s.objGestorErrores = std::make_shared<gmi::ClsGestorErrores>();
    s.objControlPartidas = std::make_shared<kovel::periods::clsControlPartidas>();
    EXPECT_TRUE(s.objControlPartidas->booCargar(base, "MI_OBJETOS1", "MI_OBJETO", "MI_PROPIEDAD", "MODELO_PARTIDAS"));
    s.lngNumeroDeclaracionProceso = 1;
    // The same object is kept under its own type and given to the services, so a test can look at
    // the entities that the loading handed over.
    declaracion = std::make_shared<DeclaracionDoble>();
    s.objDeclaracion = declaracion;
    parametros = std::make_shared<gmi::clsGestorParametros>();

    // These statics outlive the test, so the old values are saved before they are replaced.
    m_strIdiomaAnterior = Principal::strIdioma;
    Principal::strIdioma = p_strIdioma;
    m_objPartidasAnteriores = Principal::objControlPartidas;
    Principal::objControlPartidas = s.objControlPartidas;

    comun.objGestorErrores = s.objGestorErrores;
    comun.objGestorMensajes = s.objGestorMensajes;
    comun.objGestorParametros = parametros;
    comun.objGestorObjetos = s.objGestorObjetos;
    valores = Collection::create();
    errores = Collection::create();
    // Without this step valores stays an empty collection, with none of the objects of a new
    // declaration.
    if (p_booNuevo)
        EXPECT_TRUE(comun.booNuevo(valores, ""));
    // A box shown during the set-up fails the test with its text, and tests can later count on
    // starting with no boxes.
    EXPECT_TRUE(cajas.boxes().empty()) << (cajas.boxes().empty() ? "" : cajas.boxes().front().text);
}

Entorno::~Entorno()
{
    // Environments alive at the same time must end in reverse order of creation, as local
    // variables do; otherwise one would restore values that belong to another.
    Principal::strIdioma = m_strIdiomaAnterior;
    Principal::objControlPartidas = m_objPartidasAnteriores;
}

std::string Entorno::registro(const std::string& p_strTipo, std::initializer_list<std::string> p_valores) const
{
    auto lista = Collection::create();
    // The record type is itself the first field, so the caller's values start at the second.
    lista->add(Value(p_strTipo));
    for (const auto& v : p_valores)
        lista->add(Value(v));
    auto avisos = Collection::create();
    const std::string r = s.objProcesadorFicheros->strCOL_FTO(p_strTipo, lista, avisos);
    // An empty record or any warning from the processor fails the test, so a value that doesn't
    // fit isn't passed over. EXPECT is used because the ASSERT macros need a function that returns
    // void.
    EXPECT_FALSE(r.empty()) << p_strTipo;
    EXPECT_EQ(avisos->count(), 0) << p_strTipo << ": " << (avisos->empty() ? "" : avisos->item(1).toText());
    return r;
}

CollectionPtr Entorno::grupo(std::initializer_list<std::string> p_registros) const
{
    auto g = Collection::create();
    for (const auto& r : p_registros)
        g->add(Value(r));
    return g;
}

std::vector<std::string> Entorno::codigos() const
{
    std::vector<std::string> r;
    // Each error entry is itself a collection, with its code and description under fixed keys.
    for (const auto& e : *errores)
        r.push_back(e.value.objectAs<Collection>()->item("CODIGO").toText());
    return r;
}

std::vector<std::string> Entorno::descripciones() const
{
    std::vector<std::string> r;
    for (const auto& e : *errores)
        r.push_back(e.value.objectAs<Collection>()->item("DESCRIPCION").toText());
    return r;
}

Value Entorno::valor(const std::string& p_strObjeto, const std::string& p_strPropiedad) const
{
    return valores->collection(p_strObjeto)->item(p_strPropiedad);
}

bool Entorno::cargar(CollectionPtr p_colRegistros, const std::string& p_strModelo)
{
    // Values and errors go into the members of this environment, so a second call works on what
    // the first one left.
    return QORIKA::booCargarDeclaracion(s, p_colRegistros, valores, referencia, errores, p_strModelo);
}

} // namespace tormik::pruebas
