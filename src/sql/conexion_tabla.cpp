// clsConexionTabla: statements, query and row copy of one connection table.
#include "sql/conexion_tabla.h"

#include "common/fcc.h"
#include "database/sql_literal.h"
#include "objects/gestor_objetos.h"
#include "objects/objetos_comun.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"

using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;
namespace text = kovel::text;
namespace sqltext = kovel::sqltext;
using namespace objetos_detalle;

namespace {

// An UPDATE or DELETE whose key is empty would compare with NULL, match no
// row and still report success: it is refused.
void avisarClaveVacia(const char* p_strTitulo, const std::string& p_strTabla, const std::string& p_strColumna)
{
    // This only shows the box; the caller has to mark the failure itself.
    kovel::showInformation(p_strTitulo, "La clave '" + p_strColumna + "' de la tabla '" + p_strTabla +
                                            "' está vacía: la sentencia no se genera.");
}

} // namespace

// clsConexion::DiseñoBaseDatos compares external table names with this exact form, so a change
// here has to be made there too.
std::string clsConexionTabla::strNombreSQL() const
{
    return "[" + text::ucaseTrim(m_strNombre) + "]";
}

// Positions start at 1 and follow the order in which the definition rows were loaded. That order
// is shared by the column lists of the statements and by the row copy in booBAS_MEM.
std::shared_ptr<clsConexionCampo> clsConexionTabla::campo(int p_intPosicion) const
{
    auto c = m_colCamposTabla->item(p_intPosicion).objectAs<clsConexionCampo>();
    if (!c)
        tipoIncompatible();
    return c;
}

// The key is the column name as loaded. A name that is not in the table raises an error, and
// booGenerarCONSULTA relies on this to refuse unknown columns.
std::shared_ptr<clsConexionCampo> clsConexionTabla::campo(const std::string& p_strNombre) const
{
    auto c = m_colCamposTabla->item(p_strNombre).objectAs<clsConexionCampo>();
    if (!c)
        tipoIncompatible();
    return c;
}

// Object and property must match exactly, letter case included. If several columns are bound to
// the same property, the first in column order is returned; no match, or an error on the way,
// gives "".
std::string clsConexionTabla::strNombreCampoBas(const std::string& p_strObjeto, const std::string& p_strPropiedad) const
{
    try {
        for (int i = 1; i <= m_colCamposTabla->count(); ++i) {
            auto c = campo(i);
            if (c->strObjeto() == p_strObjeto && c->strPropiedad() == p_strPropiedad)
                return c->strNombre();
        }
    } catch (...) {
    }
    return {};
}

// Joins one item to a separated list without leaving a separator at either end: "" and "[A]" give
// "[A]", and then "[B]" with ", " gives "[A], [B]". An empty item leaves the list as it is, apart
// from trimming.
std::string clsConexionTabla::strAgregarALista(const std::string& p_strLista, const std::string& p_strItem,
                                               const std::string& p_strSeparador)
{
    const std::string lista = text::trim(p_strLista);
    const std::string item = text::trim(p_strItem);
    if (item.empty())
        return lista;
    if (lista.empty())
        return item;
    return lista + p_strSeparador + item;
}

bool clsConexionTabla::booCargarTabla(const std::string& p_strConexion, const std::string& p_strTabla,
                                      const CollectionPtr& p_colFilas)
{
    ErrorTrap trap;
    bool fallo = false;
    // The earlier columns go first, so a table object can be loaded again.
    m_colCamposTabla->clear();
    m_strNombreConexion = p_strConexion;
    m_strNombre = p_strTabla;
    trap.step("Cargar Tabla", [&] {
        // The table's name goes into every statement, as a name only.
        if (!sqltext::bracketedName(text::ucaseTrim(m_strNombre))) {
            kovel::showInformation("Cargar Tabla", "Nombre de tabla de conexión incorrecto: " + p_strConexion +
                                                       ",'" + m_strNombre + "'");
            fallo = true;
            return;
        }
        // Loading stops at the first bad row. That row is still removed from p_colFilas, while the
        // ones after it stay there.
        while (!fallo && exigir(p_colFilas)->count() > 0) {
            auto c = std::make_shared<clsConexionCampo>();
            const CollectionPtr fila = p_colFilas->collection(1);
            if (c->booCargarPropiedades(p_strConexion, m_strNombre, fila)) {
                // The insertion has a step of its own, so an error in it sets fallo and control
                // still reaches the removal of the row below. The column name becomes the key by
                // which campo finds it.
                if (!trap.step("Cargar Tabla", [&] { m_colCamposTabla->add(Value::object(c), c->strNombre()); }))
                    fallo = true;
            } else {
                fallo = true;
            }
            p_colFilas->remove(1);
        }
    });
    return !fallo && trap.ok();
}

bool clsConexionTabla::booGenerarINSERT(const CollectionPtr& p_Datos, clsgestorObjetos& p_GestorObjetos,
                                        std::string& p_strSQL)
{
    // The output is emptied first and filled only at the end, so a false result never leaves an
    // earlier or partial statement in it.
    p_strSQL.clear();
    ErrorTrap trap;
    bool fallo = false;
    std::string columnas;
    std::string valores;
    trap.step("Generar Insert", [&] {
        for (int i = 1; i <= m_colCamposTabla->count(); ++i) {
            auto c = campo(i);
            columnas = strAgregarALista(columnas, c->strNombreSQL(), ", ");
            // Names and values are two parallel lists. An empty value arrives as the word NULL,
            // not as an empty text that strAgregarALista would drop, so both lists stay the same
            // length. After a refused value they no longer match, but then no statement is built;
            // the loop goes on so that the remaining columns can report their own problems.
            auto literal = c->strValorBAS(p_Datos, p_GestorObjetos);
            if (!literal)
                fallo = true;
            else
                valores = strAgregarALista(valores, *literal, ", ");
        }
    });
    if (fallo || !trap.ok())
        return false;
    // With columns A and B and the literals 7 and NULL, table T gives INSERT INTO [T] ([A], [B])
    // VALUES (7, NULL).
    p_strSQL = "INSERT INTO " + strNombreSQL() + " (" + columnas + ") VALUES (" + valores + ")";
    return true;
}

// Sorts the columns into the two halves of a statement: key columns into a condition joined by
// AND, the others into assignments joined by commas. Both outputs are added to and not cleared, so
// callers pass empty strings, and they may use them only when the result is true.
bool clsConexionTabla::booPartesClave(const char* p_strTitulo, const CollectionPtr& p_Datos,
                                      clsgestorObjetos& p_GestorObjetos, std::string& p_strAsignaciones,
                                      std::string& p_strCondicion)
{
    ErrorTrap trap;
    bool fallo = false;
    trap.step(p_strTitulo, [&] {
        // Every bound property is looked up, key or not, so a data
        // collection that lacks one is noticed in the DELETE too.
        for (int i = 1; i <= m_colCamposTabla->count(); ++i) {
            auto c = campo(i);
            auto literal = c->strValorBAS(p_Datos, p_GestorObjetos);
            if (!literal) {
                fallo = true;
                // Going on with the next column lets one call report every column that has a
                // problem.
                continue;
            }
            const std::string par = c->strNombreSQL() + "=" + *literal;
            if (c->booClave()) {
                // NULL is refused only in a key column. In any other column it is a normal value,
                // and an UPDATE stores it.
                if (*literal == sqltext::kNull) {
                    avisarClaveVacia(p_strTitulo, m_strNombre, c->strNombre());
                    fallo = true;
                }
                p_strCondicion = strAgregarALista(p_strCondicion, par, " AND ");
            } else {
                p_strAsignaciones = strAgregarALista(p_strAsignaciones, par, ", ");
            }
        }
    });
    return !fallo && trap.ok();
}

// With key A at 7 and column B empty, table T gives UPDATE [T] SET [B]=NULL WHERE [A]=7.
bool clsConexionTabla::booGenerarUPDATE(const CollectionPtr& p_Datos, clsgestorObjetos& p_GestorObjetos,
                                        std::string& p_strSQL)
{
    p_strSQL.clear();
    std::string asignaciones;
    std::string condicion;
    if (!booPartesClave("Generar Update", p_Datos, p_GestorObjetos, asignaciones, condicion))
        return false;
    p_strSQL = "UPDATE " + strNombreSQL() + " SET " + asignaciones + " WHERE " + condicion;
    return true;
}

bool clsConexionTabla::booGenerarSELECT(const CollectionPtr& p_Datos, clsgestorObjetos& p_GestorObjetos,
                                        std::string& p_strSQL)
{
    p_strSQL.clear();
    ErrorTrap trap;
    bool fallo = false;
    std::string columnas;
    std::string condicion;
    trap.step("Generar Select", [&] {
        for (int i = 1; i <= m_colCamposTabla->count(); ++i) {
            auto c = campo(i);
            columnas = strAgregarALista(columnas, c->strNombreSQL(), ", ");
            // Every column is listed, but only the key columns need a value, so the data may lack
            // the other properties here, unlike in the UPDATE and the DELETE.
            if (!c->booClave())
                continue;
            auto literal = c->strValorBAS(p_Datos, p_GestorObjetos);
            if (!literal)
                fallo = true;
            else
                condicion = strAgregarALista(condicion, c->strNombreSQL() + "=" + *literal, " AND ");
        }
    });
    if (fallo || !trap.ok())
        return false;
    p_strSQL = "SELECT " + columnas + " FROM " + strNombreSQL() + " WHERE " + condicion;
    return true;
}

bool clsConexionTabla::booGenerarDELETE(const CollectionPtr& p_Datos, clsgestorObjetos& p_GestorObjetos,
                                        std::string& p_strSQL)
{
    p_strSQL.clear();
    // The assignments are collected only because booPartesClave produces both halves; the DELETE
    // does not use them.
    std::string asignaciones;
    std::string condicion;
    if (!booPartesClave("Generar Delete", p_Datos, p_GestorObjetos, asignaciones, condicion))
        return false;
    p_strSQL = "DELETE FROM " + strNombreSQL() + " WHERE " + condicion;
    return true;
}

// Builds the query in three separate steps: columns, criteria and order. An error in one step does
// not keep the next from running, so one call can show the problems of all three, and the check
// after them decides whether a statement comes out.
bool clsConexionTabla::booGenerarCONSULTA(const CollectionPtr& p_Datos, const CollectionPtr& p_CamposOrden,
                                          const CollectionPtr& p_CamposWhere, clsgestorObjetos& p_GestorObjetos,
                                          std::string& p_strSQL)
{
    const char* const titulo = "Generar CONSULTA";
    p_strSQL.clear();
    ErrorTrap trap;
    bool fallo = false;
    std::string columnas;
    std::string condicion;
    std::string orden;

    trap.step(titulo, [&] {
        for (int i = 1; i <= m_colCamposTabla->count(); ++i)
            columnas = strAgregarALista(columnas, campo(i)->strNombreSQL(), ", ");
    });

    trap.step(titulo, [&] {
        // Without a list of criteria the query covers the whole table.
        if (!p_CamposWhere)
            return;
        for (int i = 1; i <= p_CamposWhere->count(); ++i) {
            const CollectionPtr criterio = p_CamposWhere->collection(i);
            const std::string nombre = criterio->item("CAMPO").toText();
            const std::string operador = criterio->item("OPERADOR").toText();
            // The column must be one of the table's: a name from the
            // definitions, whatever letter case the caller wrote.
            auto c = campo(nombre);
            // A criterion carries only a column and an operator; the value compared is the current
            // one of the bound property in p_Datos. With CAMPO IMPORTE, OPERADOR >= and a literal
            // of 100, the condition gains IMPORTE >= 100.
            auto literal = c->strValorBAS(p_Datos, p_GestorObjetos);
            if (!literal) {
                fallo = true;
                continue;
            }
            // An empty value means that the user of the query sets no limit on that column, so the
            // criterion is left out. A missing property is different: it gives no literal and
            // makes the whole query fail.
            if (*literal == sqltext::kNull)
                continue;
            // The operator goes in as the caller wrote it, once it is known
            // to be one of the comparison operators (blanks around it are
            // only blanks in the statement).
            if (!sqltext::comparisonOperator(operador)) {
                kovel::showInformation(titulo, "Operador de comparación no válido: '" + operador + "'");
                fallo = true;
                continue;
            }
            condicion = strAgregarALista(condicion, nombre + " " + operador + " " + *literal, " AND ");
        }
    });

    trap.step(titulo, [&] {
        if (!p_CamposOrden || p_CamposOrden->count() == 0)
            return;
        // The first item decides how the whole list is read: either plain column names, which sort
        // ascending, or entries with CAMPO and TIPO_ORDEN. A list that mixes the two forms is not
        // supported.
        const bool conTipo = p_CamposOrden->item(1).isObject();
        for (int i = 1; i <= p_CamposOrden->count(); ++i) {
            std::string nombre;
            std::string tipo = "ASC";
            if (conTipo) {
                const CollectionPtr entrada = p_CamposOrden->collection(i);
                nombre = entrada->item("CAMPO").toText();
                tipo = entrada->item("TIPO_ORDEN").toText();
            } else {
                nombre = p_CamposOrden->item(i).toText();
            }
            campo(nombre);   // a column of the table, or the failure of a missing one
            // The direction goes in as the caller wrote it when it is ASC or
            // DESC in any letter case (or nothing, which sorts ascending).
            const std::string direccion = text::ucaseTrim(tipo);
            if (!direccion.empty() && direccion != "ASC" && direccion != "DESC") {
                kovel::showInformation(titulo, "Tipo de orden no válido: '" + tipo + "'");
                fallo = true;
                continue;
            }
            // NOMBRE with ASC and then FECHA with desc give "NOMBRE ASC, FECHA desc". An empty
            // direction leaves a blank at the end, which the next call of strAgregarALista or the
            // final trim removes.
            orden = strAgregarALista(orden, nombre, ", ") + " " + tipo;
        }
    });

    if (fallo || !trap.ok())
        return false;
    // DISTINCT makes rows that agree in every listed column come out once. The two optional
    // clauses are added only when they have content, since their keywords cannot stand alone.
    std::string sql = "SELECT DISTINCT " + columnas + " FROM " + strNombreSQL();
    if (!condicion.empty())
        sql += " WHERE " + condicion;
    if (!orden.empty())
        sql += " ORDER BY " + orden;
    p_strSQL = text::trim(sql);
    return true;
}

// Copies one fetched row into the object instances. Values are taken by position, so p_BAS must
// hold them in the table's column order, the order in which booGenerarSELECT and
// booGenerarCONSULTA list them.
bool clsConexionTabla::booBAS_MEM(const CollectionPtr& p_BAS, const CollectionPtr& p_Datos,
                                  clsgestorObjetos& p_GestorObjetos)
{
    ErrorTrap trap;
    for (int i = 1; i <= m_colCamposTabla->count(); ++i) {
        // A column that fails is reported; the others are still copied.
        trap.step("BAS->MEM", [&] {
            auto c = campo(i);
            const std::string texto = exigir(p_BAS)->item(i).toText();
            const std::string& objeto = c->strObjeto();
            const std::string& propiedad = c->strPropiedad();
            // The property's type in memory, and not the column's database form, chooses the
            // conversion. The database form matters only for texts, where it is passed on so that
            // the conversion can take it into account.
            const std::string tipo = p_GestorObjetos.strTipoMemoria(objeto, propiedad);
            const std::int32_t numero = p_GestorObjetos.lngNumero(objeto, propiedad);
            Value valor;
            if (tipo == "CUR")
                valor = FCC::curBAS_MEM(texto, numero);
            else if (tipo == "LNG")
                valor = FCC::lngBAS_MEM(texto, numero);
            else if (tipo == "BOO")
                valor = FCC::booBAS_MEM(texto);
            else if (tipo == "STR")
                valor = FCC::strBAS_MEM(texto, numero, c->strTipo());
            else {
                kovel::showInformation("Gestor de Conexiones SQL", "Error en el tipo de la propiedad '" + propiedad +
                                                                       "' del objeto '" + objeto + "', el tipo '" +
                                                                       tipo + "' no es tratable.");
                valor = std::string();
            }
            // The target instance is looked up by object name for each column, because the columns
            // of one table may belong to different objects. A missing instance therefore fails
            // only the columns bound to it.
            p_GestorObjetos.AsignarValor(objeto, propiedad, valor, exigir(p_Datos)->collection(objeto));
        });
    }
    // False means that at least one column raised an error; the others may already have been
    // written, so the instances can be partly updated.
    return trap.ok();
}

// Adds one entry for the table: its bracketed name under TABLA and its bracketed column names, in
// column order, under CAMPOS.
void clsConexionTabla::DiseñoBaseDatos(const CollectionPtr& p_Lista)
{
    ErrorTrap trap;
    trap.step("Diseño Base Datos", [&] {
        auto campos = kovel::Collection::create();
        for (int i = 1; i <= m_colCamposTabla->count(); ++i)
            campos->add(Value(campo(i)->strNombreSQL()));
        auto entrada = kovel::Collection::create();
        entrada->add(Value(strNombreSQL()), "TABLA");
        entrada->add(campos, "CAMPOS");
        // The entry joins the list only once it is complete, so an error while it is being built
        // leaves no half-filled entry behind.
        exigir(p_Lista)->add(entrada);
    });
}
