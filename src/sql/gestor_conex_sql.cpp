// clsGestorConexSQL: loading of the connection definitions and the
// forwarding of each request to the connection of its name.
#include "sql/gestor_conex_sql.h"

#include "database/interfaz_almac_dao36.h"
#include "objects/gestor_objetos.h"
#include "objects/objetos_comun.h"
#include "platform/error_trap.h"
#include "platform/text.h"

using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;
using namespace objetos_detalle;

namespace {

// Keeps the texts in argument order and adds them without keys, so the result is read by position,
// counted from 1.
CollectionPtr lista(std::initializer_list<const char*> p_textos)
{
    auto col = kovel::Collection::create();
    for (const char* t : p_textos)
        col->add(Value(t));
    return col;
}

// The failure of a late-bound call on an object that lacks the operation.
constexpr long kOperacionNoAdmitida = 438;

} // namespace

// CONEXION has to stay first in both the field list and the sort list. The load groups rows by
// their first field and relies on equal names lying next to each other. TABLA and CAMPO follow, so
// that a row stripped of its connection starts with its table. The criteria start empty.
clsGestorConexSQL::clsGestorConexSQL()
    : m_colTablasExternas(kovel::Collection::create()),
      m_CARGA_Conexiones_Campos(lista({"CONEXION", "TABLA", "CAMPO", "CLAVE", "OBJETO", "PROPIEDAD", "TIPO_BAS"})),
      m_CARGA_Conexiones_Tablas(lista({"INTERFACES_BAS"})),
      m_CARGA_Conexiones_Campos_Orden(lista({"CONEXION", "TABLA", "CAMPO"})),
      m_CARGA_Conexiones_Opciones(kovel::Collection::create()),
      m_colConexiones(kovel::Collection::create())
{
}

// Looks the name up exactly as given, without trimming or changing case. Failures leave as
// exceptions, so each caller wraps the call in a trap step or a try block.
std::shared_ptr<clsConexion> clsGestorConexSQL::conexion(const std::string& p_strNombre) const
{
    auto c = exigir(m_colConexiones)->item(p_strNombre).objectAs<clsConexion>();
    if (!c)
        tipoIncompatible();
    return c;
}

// A null pointer becomes an empty Value, so this overload shares the checks and the error
// reporting of the other one.
bool clsGestorConexSQL::booCargarConexiones(const std::shared_ptr<clsInterfazAlmacDAO36>& p_InterfazAlmacenamiento)
{
    return booCargarConexiones(p_InterfazAlmacenamiento ? Value::object(p_InterfazAlmacenamiento) : Value());
}

bool clsGestorConexSQL::booCargarConexiones(const Value& p_InterfazAlmacenamiento)
{
    const char* const titulo = "Cargar Conexiones";
    ErrorTrap trap;
    bool fallo = false;
    // Cleared before anything is read: a load that fails early leaves no connections, and one that
    // fails midway keeps those added so far.
    m_colConexiones->clear();

    auto filas = kovel::Collection::create();
    bool leido = false;
    if (!trap.step(titulo, [&] {
            auto interfaz = p_InterfazAlmacenamiento.objectAs<clsInterfazAlmacDAO36>();
            // Thrown inside the step, so a wrong object ends as a trapped error and a false
            // result, not as an exception to the caller.
            if (!interfaz)
                throw kovel::RuntimeError(kOperacionNoAdmitida, "Object doesn't support this property or method");
            // The call works on local handles, stored back only once it returns. If it throws, the
            // members still point to their previous collections; if it returns false, the handles
            // are stored all the same.
            CollectionPtr campos = m_CARGA_Conexiones_Campos;
            CollectionPtr tablas = m_CARGA_Conexiones_Tablas;
            CollectionPtr opciones = m_CARGA_Conexiones_Opciones;
            CollectionPtr orden = m_CARGA_Conexiones_Campos_Orden;
            leido = interfaz->booRecuperarDatos(campos, tablas, opciones, orden, filas);
            m_CARGA_Conexiones_Campos = campos;
            m_CARGA_Conexiones_Tablas = tablas;
            m_CARGA_Conexiones_Opciones = opciones;
            m_CARGA_Conexiones_Campos_Orden = orden;
        }))
        return false;
    if (!leido)
        return false;   // the storage interface has told why

    // The rows are walked in place (the list is this procedure's own):
    // taking each from the front would move all the others every time.
    int siguiente = 1;
    // Each pass consumes one connection's block of rows. With the names "a", "A ", "B", the first
    // pass takes rows 1 and 2 as "A" and leaves the index at 3; the second takes row 3 and leaves
    // it at 4, past the count of 3, which ends the loop.
    while (!fallo && siguiente <= filas->count()) {
        std::string nombre;
        auto filasConexion = kovel::Collection::create();
        if (!trap.step(titulo, [&] {
                // The rows arrive sorted, so one connection's rows are
                // contiguous; names differing only in case or blanks are one.
                nombre = kovel::text::ucaseTrim(filas->collection(siguiente)->item(1).toText());
                // The bound is tested first because the index may already be past the last row.
                // The first test of a block always matches, since the name came from that same
                // row, so every pass advances.
                while (siguiente <= filas->count() &&
                       kovel::text::ucaseTrim(filas->collection(siguiente)->item(1).toText()) == nombre) {
                    const CollectionPtr fila = filas->collection(siguiente);
                    // Drops CONEXION from the row itself, which the full list also holds. The name
                    // must therefore be compared before this, and a row already passed can't be
                    // grouped again.
                    fila->remove(1);
                    filasConexion->add(fila);
                    ++siguiente;
                }
            }))
            break;
        auto c = std::make_shared<clsConexion>();
        // A refusal comes back as false and not as an exception, so the trap knows nothing of it
        // and the flag has to carry it.
        if (!c->booCargarConexion(nombre, filasConexion)) {
            fallo = true;
            break;
        }
        // A name that comes back after another connection's rows is refused.
        if (!trap.step(titulo, [&] { m_colConexiones->add(Value::object(c), c->strNombre()); }))
            fallo = true;
    }
    // The flag covers refusals and the trap covers exceptions; the load succeeds only when neither
    // occurred.
    return !fallo && trap.ok();
}

bool clsGestorConexSQL::booGenerarSentencias(const std::string& p_strConexion, const CollectionPtr& p_Datos,
                                             clsgestorObjetos& p_GestorObjetos, const CollectionPtr& p_SQL,
                                             std::int16_t p_intTipoSQL)
{
    bool resultado = false;
    ErrorTrap trap;
    std::shared_ptr<clsConexion> c;
    // A separate step, so that an unknown connection returns before the pointer is used.
    if (!trap.step("Generar SQL", [&] { c = conexion(p_strConexion); }))
        return false;
    trap.step("Generar SQL", [&] { resultado = c->booGenerarSQL(p_Datos, p_GestorObjetos, p_SQL, p_intTipoSQL); });
    return resultado && trap.ok();
}

// Shared body of the four statement methods, which differ only in title and statement type. Errors
// trapped further down arrive here as a plain false; the title given here serves for what still
// escapes as an exception.
bool clsGestorConexSQL::booGenerar(const char* p_strTitulo, const std::string& p_strConexion,
                                   const CollectionPtr& p_Datos, clsgestorObjetos& p_GestorObjetos,
                                   const CollectionPtr& p_SQL, std::int16_t p_intTipoSQL)
{
    bool resultado = false;
    ErrorTrap trap;
    trap.step(p_strTitulo, [&] {
        resultado = booGenerarSentencias(p_strConexion, p_Datos, p_GestorObjetos, p_SQL, p_intTipoSQL);
    });
    return resultado && trap.ok();
}

bool clsGestorConexSQL::booGenerarINSERT(const std::string& p_strConexion, const CollectionPtr& p_Datos,
                                         clsgestorObjetos& p_GestorObjetos, const CollectionPtr& p_SQL)
{
    return booGenerar("Generar INSERT", p_strConexion, p_Datos, p_GestorObjetos, p_SQL, clsConexion::kINSERT);
}

bool clsGestorConexSQL::booGenerarSELECT(const std::string& p_strConexion, const CollectionPtr& p_Datos,
                                         clsgestorObjetos& p_GestorObjetos, const CollectionPtr& p_SQL)
{
    return booGenerar("Generar SELECT", p_strConexion, p_Datos, p_GestorObjetos, p_SQL, clsConexion::kSELECT);
}

bool clsGestorConexSQL::booGenerarUPDATE(const std::string& p_strConexion, const CollectionPtr& p_Datos,
                                         clsgestorObjetos& p_GestorObjetos, const CollectionPtr& p_SQL)
{
    return booGenerar("Generar UPDATE", p_strConexion, p_Datos, p_GestorObjetos, p_SQL, clsConexion::kUPDATE);
}

bool clsGestorConexSQL::booGenerarDELETE(const std::string& p_strConexion, const CollectionPtr& p_Datos,
                                         clsgestorObjetos& p_GestorObjetos, const CollectionPtr& p_SQL)
{
    return booGenerar("Generar DELETE", p_strConexion, p_Datos, p_GestorObjetos, p_SQL, clsConexion::kDELETE);
}

bool clsGestorConexSQL::booGenerarCONSULTA(const std::string& p_strConexion, const CollectionPtr& p_Valores,
                                           const CollectionPtr& p_CamposOrden, const CollectionPtr& p_CamposWhere,
                                           clsgestorObjetos& p_GestorObjetos, std::string& p_strSQL)
{
    bool resultado = false;
    ErrorTrap trap;
    trap.step("Generar CONSULTA", [&] {
        // Lookup and generation share one step: if either throws, the result keeps its initial
        // false.
        resultado = conexion(p_strConexion)
                        ->booGenerarCONSULTA(p_Valores, p_CamposOrden, p_CamposWhere, p_GestorObjetos, p_strSQL);
    });
    return resultado && trap.ok();
}

void clsGestorConexSQL::DiseñoBaseDatos(const CollectionPtr& p_Lista)
{
    ErrorTrap trap;
    trap.step("Diseño Base Datos", [&] {
        exigir(p_Lista)->clear();
        // The same list passes through every connection, each adding its own entries. An exception
        // stops the loop and leaves the entries added before it.
        for (int i = 1; i <= m_colConexiones->count(); ++i) {
            auto c = m_colConexiones->item(i).objectAs<clsConexion>();
            if (!c)
                tipoIncompatible();
            c->DiseñoBaseDatos(p_Lista, m_colTablasExternas);
        }
    });
}

bool clsGestorConexSQL::booBAS_MEM(const std::string& p_strConexion, const CollectionPtr& p_BAS,
                                   const CollectionPtr& p_MEM, clsgestorObjetos& p_GestorObjetos)
{
    bool resultado = false;
    ErrorTrap trap;
    std::shared_ptr<clsConexion> c;
    // Connections were loaded under trimmed, upper-case names, so " ventas " finds "VENTAS" here,
    // while the statement methods need the exact key.
    trap.step("BAS->MEM", [&] { c = conexion(kovel::text::ucaseTrim(p_strConexion)); });
    // The pointer is still null when the lookup failed, hence the check before it is used.
    trap.step("BAS->MEM", [&] {
        if (!c)
            faltaObjeto();
        resultado = c->booBAS_MEM(p_BAS, p_MEM, p_GestorObjetos);
    });
    return resultado && trap.ok();
}

std::string clsGestorConexSQL::strNombreCampoBas(const std::string& p_strConexion, const std::string& p_strObjeto,
                                                 const std::string& p_strPropiedad)
{
    // No error trap here: any failure, such as an unknown connection, gives the same empty text as
    // a property with no column, and the caller can't tell the two apart.
    try {
        return conexion(p_strConexion)->strNombreCampoBas(p_strObjeto, p_strPropiedad);
    } catch (...) {
        return {};
    }
}
