// clsgestorObjetos: loading of the definitions and the box index, the
// attribute queries by object and property name, and the property list.
// Instances are in gestor_objetos_instancias.cpp, output forms in
// gestor_objetos_salida.cpp.
#include "objects/gestor_objetos.h"

#include "common/zeg_bas.h"
#include "database/sql_literal.h"
#include "objects/objetos_comun.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/paths.h"


using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;
using namespace objetos_detalle;

// Loads object definitions from a database table and answers questions about their properties.
// booCargarGestorObjetos queries the object names, then the rows of one name at a time;
// booCrearDefinicionObjeto turns those rows into a definition, and booAgregarIndicePartida enters
// their box numbers in m_colIndicePartidas along the way. The typed getters then pass through
// consulta, which finds the definition with definicion and turns a failure into the empty value.
// Both collections start empty, so definitions must be loaded, or handed in through Objetos,
// before a query can succeed.
clsgestorObjetos::clsgestorObjetos()
    : m_colObjetos(kovel::Collection::create()), m_colIndicePartidas(kovel::Collection::create())
{
}

std::shared_ptr<clsDefinicionObjeto> clsgestorObjetos::definicion(const std::string& p_strObjeto) const
{
    const kovel::Collection& objetos = *exigir(m_colObjetos);
    // Every query names its object, and a run asks of a few objects over and
    // over: the places where names were found are tried first. Keys are
    // unique, so the item whose key is the name is the one a lookup finds.
    const Value* item = nullptr;
    // Unused slots hold an empty name and place 0, so an empty p_strObjeto would match one of
    // them; it goes straight to the lookup instead.
    if (!p_strObjeto.empty()) {
        for (const LugarDefinicion& visto : m_colLugares) {
            if (visto.nombre != p_strObjeto)
                continue;
            // A remembered place may be out of date, because neither loading nor the Objetos
            // setter resets the slots. Without a matching key there, item stays null and the full
            // lookup below runs. Places count from 1 and iterators from 0, so place 3 is begin() +
            // 2.
            if (objetos.keyIs(visto.lugar, p_strObjeto))
                item = &(objetos.begin() + (visto.lugar - 1))->value;
            break;
        }
    }
    if (!item) {
        const auto lugar = objetos.indexOf(p_strObjeto);
        if (!lugar)
            item = &objetos.item(p_strObjeto);   // throws 5, as the lookup always did
        else
            item = &(objetos.begin() + (*lugar - 1))->value;
        if (lugar && !p_strObjeto.empty()) {
            // The slots are overwritten in rotation: after index 7, (7 + 1) % 8 leads back to 0,
            // and the entry written longest ago is replaced.
            m_colLugares[m_lngSiguienteLugar] = LugarDefinicion{p_strObjeto, *lugar};
            m_lngSiguienteLugar = (m_lngSiguienteLugar + 1) % m_colLugares.size();
        }
    }
    auto def = item->objectAs<clsDefinicionObjeto>();
    if (!def)
        tipoIncompatible();
    return def;
}

template <class R, class F>
R clsgestorObjetos::consulta(const std::string& p_strObjeto, const char* p_strTitulo, R p_vacio, F&& p_consulta)
{
    R resultado = p_vacio;
    ErrorTrap trap;
    // The assignment happens only once the query has returned, so an exception from definicion or
    // from the query leaves p_vacio in place. The temporary shared_ptr lives until the end of the
    // statement and keeps the definition alive while the query runs.
    trap.step(p_strTitulo, [&] { resultado = p_consulta(*definicion(p_strObjeto)); });
    return resultado;
}

std::string clsgestorObjetos::strTipoMemoria(const std::string& o, const std::string& p)
{
    // R is deduced from the third argument, so that argument must have the return type itself: a
    // bare "" would make R a const char*, to which the std::string result could not be assigned.
    return consulta(o, "Tipo", std::string(), [&](clsDefinicionObjeto& d) { return d.strTipoMemoria(p); });
}

std::string clsgestorObjetos::strTipoDato(const std::string& o, const std::string& p)
{
    return consulta(o, "Partida", std::string(), [&](clsDefinicionObjeto& d) { return d.strTipoDato(p); });
}

std::string clsgestorObjetos::strTipoExterno(const std::string& o, const std::string& p)
{
    return consulta(o, "Tipo externo", std::string(), [&](clsDefinicionObjeto& d) { return d.strTipoExterno(p); });
}

std::string clsgestorObjetos::strTipoSalida(const std::string& o, const std::string& p)
{
    return consulta(o, "Tipo salida", std::string(), [&](clsDefinicionObjeto& d) { return d.strTipoSalida(p); });
}

std::string clsgestorObjetos::strModalidad(const std::string& o, const std::string& p)
{
    return consulta(o, "Modalidad", std::string(), [&](clsDefinicionObjeto& d) { return d.strModalidad(p); });
}

std::string clsgestorObjetos::strTag(const std::string& o, const std::string& p)
{
    return consulta(o, "TAG", std::string(), [&](clsDefinicionObjeto& d) { return d.strTag(p); });
}

std::int32_t clsgestorObjetos::lngNumero(const std::string& o, const std::string& p)
{
    return consulta(o, "Numero", std::int32_t(0), [&](clsDefinicionObjeto& d) { return d.lngNumero(p); });
}

std::int32_t clsgestorObjetos::lngLongitudExterna(const std::string& o, const std::string& p)
{
    return consulta(o, "Longitud externa", std::int32_t(0),
                    [&](clsDefinicionObjeto& d) { return d.lngLongitudExterna(p); });
}

std::int32_t clsgestorObjetos::lngLongitudSalida(const std::string& o, const std::string& p)
{
    return consulta(o, "Longitud salida", std::int32_t(0),
                    [&](clsDefinicionObjeto& d) { return d.lngLongitudSalida(p); });
}

std::int32_t clsgestorObjetos::lngContador(const std::string& o, const std::string& p)
{
    return consulta(o, "Contador", std::int32_t(0), [&](clsDefinicionObjeto& d) { return d.lngContador(p); });
}

std::int32_t clsgestorObjetos::lngContadorAlternativo(const std::string& o, const std::string& p)
{
    return consulta(o, "Comprobar Admite Negativos", std::int32_t(0),
                    [&](clsDefinicionObjeto& d) { return d.lngContadorAlternativo(p); });
}

std::int32_t clsgestorObjetos::lngPartida(const std::string& o, const std::string& p)
{
    return consulta(o, "Partida", std::int32_t(0), [&](clsDefinicionObjeto& d) { return d.lngPartida(p); });
}

std::int32_t clsgestorObjetos::intDecimales(const std::string& o, const std::string& p)
{
    return consulta(o, "Partida", std::int32_t(0),
                    [&](clsDefinicionObjeto& d) { return static_cast<std::int32_t>(d.intDecimales(p)); });
}

bool clsgestorObjetos::booAdmiteNegativo(const std::string& o, const std::string& p)
{
    return consulta(o, "Comprobar Admite Negativos", false,
                    [&](clsDefinicionObjeto& d) { return d.booAdmiteNegativo(p); });
}

bool clsgestorObjetos::booSubPartida(const std::string& o, const std::string& p)
{
    return consulta(o, "SubPartida", false, [&](clsDefinicionObjeto& d) { return d.booSubPartida(p); });
}

std::string clsgestorObjetos::strDescripcion(const std::string& o, const std::string& p, const std::string& idioma)
{
    return consulta(o, "Obtener Descripción", std::string(),
                    [&](clsDefinicionObjeto& d) { return d.strDescripcion(p, idioma); });
}

bool clsgestorObjetos::booContador(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                   const CollectionPtr& /*p_Objeto: not read*/, std::string& p_strClave)
{
    bool resultado = false;
    ErrorTrap trap;
    trap.step("Campo con contador", [&] {
        const std::int32_t contador = definicion(p_strObjeto)->lngContador(p_strPropiedad);
        // A counter of 0 means no key: the result is false and p_strClave keeps what the caller
        // had in it. A failed lookup leaves it alone too. Counter 25 gives "K_25" and true.
        if (contador != 0) {
            p_strClave = clave(contador);
            resultado = true;
        }
    });
    return resultado && trap.ok();
}

void clsgestorObjetos::ObtenerListaPropiedades(const std::string& p_strObjeto, const CollectionPtr& p_Lista)
{
    ErrorTrap trap;
    trap.step("Obtener Lista Propiedades", [&] { definicion(p_strObjeto)->ObtenerListaPropiedades(exigir(p_Lista)); });
}

std::string clsgestorObjetos::VersionPath() const
{
    // The library is linked into the program, so it was loaded from the
    // program's own folder.
    return kovel::paths::programFolder();
}

// ---------------------------------------------------------------------------
// Loading

bool clsgestorObjetos::booAgregarIndicePartida(std::int32_t p_lngPartida, const std::string& p_strObjeto,
                                               const std::string& p_strPropiedad)
{
    // Number 0 stands for a property without a box: it is not indexed and counts as success,
    // however many properties carry it.
    if (p_lngPartida == 0)
        return true;
    try {
        const std::string key = clave(p_lngPartida);
        // Testing first keeps the entry of the property that came earlier and lets the box name
        // the number. When two rows claim box 12, the second gets false and the first stays
        // indexed.
        if (m_colIndicePartidas->contains(key)) {
            kovel::showInformation("Agregar Indice", "Hay dos propiedades con el mismo número de partida '" +
                                                         std::to_string(p_lngPartida) + "'");
            return false;
        }
        auto entrada = kovel::Collection::create();
        entrada->add(Value(p_strObjeto), "OBJETO");
        entrada->add(Value(p_strPropiedad), "PROPIEDAD");
        entrada->add(Value(p_lngPartida), "PARTIDA");
        m_colIndicePartidas->add(entrada, key);
        return true;
    } catch (...) {
        return false;   // this step shows no other box
    }
}

bool clsgestorObjetos::booCrearDefinicionObjeto(const std::string& p_strObjeto, const CollectionPtr& p_colFilas)
{
    ErrorTrap trap;
    // Failure is recorded in two ways: trap notes what was thrown, fallo what was reported by a
    // false return. The definition counts as loaded only when both are clear.
    bool fallo = false;
    auto def = std::make_shared<clsDefinicionObjeto>();
    def->strNombre = p_strObjeto;
    trap.step("Crear Definicion Objeto", [&] {
        for (int i = 1; i <= exigir(p_colFilas)->count(); ++i) {
            const CollectionPtr row = p_colFilas->collection(i);
            // A refused row ends the loop and the rows after it are not read, whereas a repeated
            // box number below only sets fallo and lets the loop go on.
            if (!def->booCargarPropiedad(row)) {
                fallo = true;
                break;
            }
            // The row just added is the one its field's name finds (a
            // repeated name fails above): its own PARTIDA is read, which
            // leaves the definition's converted cells to be made when a
            // window first asks for them.
            const std::string campo = celda(row, "CAMPO");
            std::int32_t partida = 0;
            // With a trap of its own, a PARTIDA that cannot be read does not end the loop: partida
            // stays 0, and the index step passes over 0.
            ErrorTrap trapPartida;
            trapPartida.step("Partida", [&] { partida = clsDefinicionObjeto::partidaDeFila(row); });
            if (!booAgregarIndicePartida(partida, p_strObjeto, campo))
                fallo = true;
        }
    });
    // Added also after a failure, holding the rows taken before it.
    trap.step("Crear Definicion Objeto", [&] { m_colObjetos->add(Value::object(def), p_strObjeto); });
    return !fallo && trap.ok();
}

bool clsgestorObjetos::booCargarGestorObjetos(const std::shared_ptr<kovel::db::Database>& p_Dtb,
                                              const std::string& p_strTabla)
{
    const char* const titulo = "Cargar Gestor Objetos";
    ErrorTrap trap;
    bool fallo = false;
    // New collections are made instead of clearing the old ones, so a caller still holding the
    // pointer from Objetos() keeps its contents. This comes before the name check, so a refused
    // table name leaves the manager empty.
    m_colIndicePartidas = kovel::Collection::create();
    m_colObjetos = kovel::Collection::create();

    // The table name is a parameter: it is written only as a name, never as
    // a piece of statement.
    const auto tabla = kovel::sqltext::bracketedName(p_strTabla);
    if (!tabla) {
        trap.fail(titulo, 0, "Nombre de tabla no válido: '" + p_strTabla + "'");
        return false;
    }

    CollectionPtr objetos =
        ZEG_BAS::colConsultaDAO(p_Dtb, "SELECT DISTINCT [OBJETO] FROM " + *tabla + " ORDER BY [OBJETO]", 0, "", true,
                                false, false);
    // Null is treated as a failure, while an empty list skips the loop and the load returns true.
    if (!objetos)
        return false;   // the query has shown why

    while (objetos->count() > 0) {
        std::string nombre;
        // The list is used up from the front: remove(1) brings the next name to place 1. If either
        // call fails the loop must stop, since the same entry could otherwise be met again without
        // end; trap.ok() then makes the load return false.
        if (!trap.step(titulo, [&] {
                nombre = celda(objetos->collection(1), "OBJETO");
                objetos->remove(1);
            }))
            break;
        const auto literal = kovel::sqltext::textLiteral(nombre);
        CollectionPtr filas;
        // Without a literal no query is built and filas stays null, so the name is reported like a
        // failed query. ORDER BY [ORDEN] fixes the order in which rows reach the definition.
        if (literal)
            filas = ZEG_BAS::colConsultaDAO(p_Dtb,
                                            "SELECT * FROM " + *tabla + " WHERE [OBJETO]=" + *literal +
                                                " ORDER BY [ORDEN]",
                                            0, "", true, false, false);
        if (!filas) {
            kovel::showInformation("", "Error al recuperar las propiedades del objeto '" + nombre + "'.");
            fallo = true;
        } else if (!booCrearDefinicionObjeto(nombre, filas)) {
            kovel::showPlain("", "Error al cargar el objeto '" + nombre + "'.");
            fallo = true;
        }
    }
    // A failed object does not stop the ones after it: with three names and the second failing,
    // the third is still tried, and the result is false.
    return !fallo && trap.ok();
}
