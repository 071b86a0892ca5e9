// clsConexion: loading of a connection's tables and the forwarding of its
// statements, query, row copy and design entries to them.
#include "sql/conexion.h"

#include "objects/gestor_objetos.h"
#include "objects/objetos_comun.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"

using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;
using namespace objetos_detalle;

// Positions start at 1. The collection holds generic values, so the stored object is checked to be
// a table before it is handed out.
std::shared_ptr<clsConexionTabla> clsConexion::tabla(int p_intPosicion) const
{
    auto t = m_colTablasConexion->item(p_intPosicion).objectAs<clsConexionTabla>();
    if (!t)
        tipoIncompatible();
    return t;
}

// A connection without tables is turned away just like one with several. Callers have to test for
// null; both of them then leave their result at false.
std::shared_ptr<clsConexionTabla> clsConexion::tablaUnica(const char* p_strMensaje) const
{
    if (m_colTablasConexion->count() != 1) {
        kovel::showInformation("Desarrollo", p_strMensaje);
        return nullptr;
    }
    return tabla(1);
}

// Only the first table is searched, so a property bound solely in a later one gives "". A failure
// during the lookup also ends as "", with no box.
std::string clsConexion::strNombreCampoBas(const std::string& p_strObjeto, const std::string& p_strPropiedad) const
{
    try {
        if (m_colTablasConexion->count() > 0)
            return tabla(1)->strNombreCampoBas(p_strObjeto, p_strPropiedad);
    } catch (...) {
    }
    return {};
}

bool clsConexion::booCargarConexion(const std::string& p_strNombre, const CollectionPtr& p_colFilas)
{
    ErrorTrap trap;
    bool fallo = false;
    // Loading starts from nothing, so a second load replaces the first. After a failed load the
    // tables built before the failure stay in the collection, and only the result tells that the
    // set is incomplete.
    m_colTablasConexion->clear();
    m_strNombre = p_strNombre;
    trap.step("Carga de Conexion", [&] {
        while (!fallo && exigir(p_colFilas)->count() > 0) {
            // The rows of one table are contiguous: the first row of another
            // table ends the group.
            const std::string nombreTabla = kovel::text::ucaseTrim(p_colFilas->collection(1)->item(1).toText());
            // Rows for A, A, B give one table with two columns and then one with a single column.
            // Were they to come as A, B, A, the last row would open a second group for A, so the
            // caller has to deliver them sorted. Names are compared trimmed and in upper case, so
            // differences of case or blanks do not split a group.
            auto filasTabla = kovel::Collection::create();
            while (p_colFilas->count() > 0 &&
                   kovel::text::ucaseTrim(p_colFilas->collection(1)->item(1).toText()) == nombreTabla) {
                const CollectionPtr fila = p_colFilas->collection(1);
                // The table name is dropped from the row because the column loader expects CAMPO
                // as its first item. The row is held in fila, so it outlives its removal from
                // p_colFilas.
                fila->remove(1);
                filasTabla->add(fila);
                p_colFilas->remove(1);
            }
            auto t = std::make_shared<clsConexionTabla>();
            if (t->booCargarTabla(m_strNombre, nombreTabla, filasTabla))
                m_colTablasConexion->add(Value::object(t), t->strNombre());
            else
                fallo = true;
        }
    });
    // Two kinds of failure meet here: fallo for a table that returned false and the trap for an
    // error raised inside the step.
    return !fallo && trap.ok();
}

bool clsConexion::booGenerarSQL(const CollectionPtr& p_Datos, clsgestorObjetos& p_GestorObjetos,
                                const CollectionPtr& p_SQL, std::int16_t p_intTipoSQL)
{
    ErrorTrap trap;
    bool fallo = false;
    trap.step("Generar SQL", [&] {
        // The list is required before the loop, so a null one is a failure even for a connection
        // without tables.
        exigir(p_SQL);
        for (int i = 1; i <= m_colTablasConexion->count() && !fallo; ++i) {
            auto t = tabla(i);
            std::string sql;
            bool generado = false;
            switch (p_intTipoSQL) {
            case kINSERT: generado = t->booGenerarINSERT(p_Datos, p_GestorObjetos, sql); break;
            case kUPDATE: generado = t->booGenerarUPDATE(p_Datos, p_GestorObjetos, sql); break;
            case kDELETE: generado = t->booGenerarDELETE(p_Datos, p_GestorObjetos, sql); break;
            case kSELECT: generado = t->booGenerarSELECT(p_Datos, p_GestorObjetos, sql); break;
            default: throw kovel::RuntimeError(kovel::err::InvalidArgument, "Invalid procedure call or argument");
            }
            // Statements are appended to whatever the list already holds. If the second of three
            // tables fails, the statement of the first stays in it, so the list must not be run
            // when the result is false.
            if (generado)
                p_SQL->add(Value(sql));
            else
                fallo = true;
        }
    });
    return !fallo && trap.ok();
}

void clsConexion::DiseñoBaseDatos(const CollectionPtr& p_Lista, const CollectionPtr& p_colTablasExternas)
{
    ErrorTrap trap;
    trap.step("Diseño Base Datos", [&] {
        for (int i = 1; i <= m_colTablasConexion->count(); ++i) {
            auto t = tabla(i);
            bool externa = false;
            // A null list means that no table is external. Both sides are compared in bracketed
            // form: an external name " clientes " becomes [CLIENTES] and matches the table of that
            // name.
            if (p_colTablasExternas)
                for (int j = 1; j <= p_colTablasExternas->count() && !externa; ++j)
                    externa = t->strNombreSQL()
                           == "[" + kovel::text::ucaseTrim(p_colTablasExternas->item(j).toText()) + "]";
            if (!externa)
                t->DiseñoBaseDatos(p_Lista);
        }
    });
}

bool clsConexion::booGenerarCONSULTA(const CollectionPtr& p_Datos, const CollectionPtr& p_CamposOrden,
                                     const CollectionPtr& p_CamposWhere, clsgestorObjetos& p_GestorObjetos,
                                     std::string& p_strSQL)
{
    bool resultado = false;
    ErrorTrap trap;
    trap.step("Generar CONSULTA", [&] {
        // With any number of tables other than one, t is null, resultado stays false and p_strSQL
        // is not touched.
        auto t = tablaUnica("Solo pueden efectuarse consultas sobre conexiones con una sola tabla.");
        if (t)
            resultado = t->booGenerarCONSULTA(p_Datos, p_CamposOrden, p_CamposWhere, p_GestorObjetos, p_strSQL);
    });
    return resultado && trap.ok();
}

bool clsConexion::booBAS_MEM(const CollectionPtr& p_BAS, const CollectionPtr& p_Datos,
                             clsgestorObjetos& p_GestorObjetos)
{
    bool resultado = false;
    ErrorTrap trap;
    trap.step("BAS->MEM", [&] {
        auto t = tablaUnica("Solo pueden efectuarse recuperaciones de datos conexiones con una sola tabla.");
        // The row is matched to the table's columns by position, which is why one row can serve
        // only one table.
        if (t)
            resultado = t->booBAS_MEM(p_BAS, p_Datos, p_GestorObjetos);
    });
    return resultado && trap.ok();
}
