// clsConexionCampo: loading of a column from its definition row and the SQL
// literal of its property's value.
#include "sql/conexion_campo.h"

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

std::string clsConexionCampo::strNombreSQL() const
{
    return "[" + text::ucaseTrim(m_strNombre) + "]";
}

bool clsConexionCampo::booCargarPropiedades(const std::string& p_strConexion, const std::string& p_strTabla,
                                            const CollectionPtr& p_colFila)
{
    ErrorTrap trap;
    bool correcto = false;
    trap.step("Cargar Propiedades", [&] {
        exigir(p_colFila);
        m_strNombre = text::trim(p_colFila->item(1).toText());
        m_booClave = text::trim(p_colFila->item(2).toText()) == "S";
        m_strObjeto = text::trim(p_colFila->item(3).toText());
        m_strPropiedad = text::trim(p_colFila->item(4).toText());
        m_strTipo = text::trim(p_colFila->item(5).toText());
        if (m_strTipo != "TXT" && m_strTipo != "NUM" && m_strTipo != "FEC") {
            kovel::showInformation("Carga de Campo", "Tipo de campo de conexión incorrecto: " + p_strConexion + "," +
                                                         p_strTabla + "," + m_strNombre + " de tipo '" + m_strTipo +
                                                         "'");
            return;
        }
        // The column's name goes into every statement: one that could end
        // its brackets is never taken.
        if (!sqltext::bracketedName(text::ucaseTrim(m_strNombre))) {
            kovel::showInformation("Carga de Campo", "Nombre de campo de conexión incorrecto: " + p_strConexion +
                                                         "," + p_strTabla + ",'" + m_strNombre + "'");
            return;
        }
        correcto = true;
    });
    return correcto && trap.ok();
}

std::optional<std::string> clsConexionCampo::strValorBAS(const CollectionPtr& p_Datos,
                                                         clsgestorObjetos& p_GestorObjetos) const
{
    const char* const titulo = "strValorBAS";
    ErrorTrap trap;
    Value valor;
    // A property the data do not hold is refused, and so is every statement
    // that asks for it: in its place NULL would wipe the stored column of an
    // UPDATE, store an incomplete row, or drop a criterion and widen a
    // query, each after a box and still as a success.
    if (!trap.step(titulo, [&] { valor = exigir(p_Datos)->collection(m_strObjeto)->item(m_strPropiedad); }))
        return std::nullopt;
    const std::int32_t numero = p_GestorObjetos.lngNumero(m_strObjeto, m_strPropiedad);
    const std::string bas = text::trim(FCC::strVarMEM_BAS(valor, numero));
    if (bas.empty())
        return std::string(sqltext::kNull);

    std::optional<std::string> literal;
    if (m_strTipo == "NUM") {
        literal = valor.asCurrency() ? sqltext::amountLiteral(bas) : sqltext::numberLiteral(bas);
        if (!literal)
            kovel::showInformation(titulo, "El valor '" + bas + "' de la propiedad '" + m_strPropiedad +
                                               "' del objeto '" + m_strObjeto + "' no es un número y la columna '" +
                                               m_strNombre + "' es numérica.");
    } else if (m_strTipo == "FEC") {
        const std::string fecha = FCC::strFechaConGuiones(bas);
        if (fecha.empty())
            return std::string(sqltext::kNull);
        literal = sqltext::textLiteral(fecha);
    } else {
        literal = sqltext::textLiteral(bas);
        if (!literal)
            kovel::showInformation(titulo, "El valor de la propiedad '" + m_strPropiedad + "' del objeto '" +
                                               m_strObjeto + "' contiene caracteres no válidos.");
    }
    return literal;
}
