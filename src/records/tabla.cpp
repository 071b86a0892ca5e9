// clsTabla: building a repeated group from its rows, its widths and
// positions, and the check of its fields in every row.
#include "records/tabla.h"

#include "records/campo.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <limits>

namespace kovel::registros {

namespace {

// Widths and positions are added and multiplied in 64 bits and narrowed here, so a total beyond 32
// bits raises an error and never wraps into a plausible position.
std::int32_t a32Tabla(std::int64_t v)
{
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw RuntimeError(err::Overflow, "Overflow");
    return static_cast<std::int32_t>(v);
}

} // namespace

// The static cast rests on booEsCampo: clsTabla passes false to its base's constructor, and an
// element that is not a field is taken to be a table. The reference does not keep the table alive;
// comoTabla does.
const clsTabla& tablaEn(const Value& p_item)
{
    const ElementoFormato& e = elementoEn(p_item);
    if (e.booEsCampo())
        throw RuntimeError(err::TypeMismatch, "Type mismatch");
    return static_cast<const clsTabla&>(e);
}

std::shared_ptr<clsTabla> comoTabla(const Value& p_item)
{
    // The cast gives null for a field and for a missing element alike, so both end in the same
    // type error.
    auto t = std::dynamic_pointer_cast<clsTabla>(elemento(p_item));
    if (!t)
        throw RuntimeError(err::TypeMismatch, "Type mismatch");
    return t;
}

void clsTabla::strNombre(const std::string& p_strNombre)
{
    // The name serves as a key, both in the format's elements and in the data given for a record,
    // so it is brought to one spelling: " t " becomes "T".
    m_strNombre = text::ucaseTrim(p_strNombre);
}

std::int16_t clsTabla::intCampos() const
{
    const std::int32_t n = lngCampos();
    // A count that does not fit 16 bits is given as 0, not cut: 40000 fields give 0 here while
    // lngCampos still gives 40000.
    return n > std::numeric_limits<std::int16_t>::max() ? 0 : static_cast<std::int16_t>(n);
}

std::int32_t clsTabla::lngLongitudFila() const
{
    std::int32_t longitud = 0;
    ErrorTrap::silent().step("", [&] {
        std::int64_t suma = 0;
        // The width a field takes in the record is added, not its declared length. With B as NUM 4
        // and C as NE+ 5, which takes 9 places, the row is 13 wide.
        for (const auto& e : *m_colCampos)
            suma += comoCampo(e.value)->lngLongRealCampo();
        longitud = a32Tabla(suma);
    });
    return longitud;
}

std::int32_t clsTabla::lngLongRealTabla() const
{
    std::int32_t longitud = 0;
    ErrorTrap::silent().step("", [&] {
        // One factor is widened before the multiplication, which therefore cannot overflow by
        // itself; 13 places times 3 rows give 39.
        longitud = a32Tabla(static_cast<std::int64_t>(lngLongitudFila()) * m_lngFilas);
    });
    return longitud;
}

std::int32_t clsTabla::lngLongitudCampo(const std::string& p_strCampo) const
{
    std::int32_t longitud = 0;
    ErrorTrap trap;
    trap.step("Longitud Campo", [&] { longitud = comoCampo(m_colCampos->item(p_strCampo))->intLongCampo(); });
    return longitud;
}

void clsTabla::AsignarPropiedades(const CollectionPtr& p_colFila)
{
    ErrorTrap trap;
    trap.step("Asignar Propiedades", [&] {
        if (!p_colFila)
            throw RuntimeError(err::ObjectRequired, "Object required");
        // Set first, so a TIPO_DATO that is not a number leaves a table of no rows and not the
        // count of an earlier call. The columns are read in turn: a failure at one leaves the
        // values taken from those after it unchanged.
        m_lngFilas = 0;
        const std::string filas = p_colFila->item("TIPO_DATO").toText();
        if (esNumeroDefinicion(filas))
            m_lngFilas = static_cast<std::int32_t>(enteroRedondeado(leadingNumber(filas),
                                                                    std::numeric_limits<std::int32_t>::min(),
                                                                    std::numeric_limits<std::int32_t>::max()));
        m_strNombre = text::ucaseTrim(p_colFila->item("NOMBRE").toText());
        m_intCamposEsperados = static_cast<std::int32_t>(enteroRedondeado(
            leadingNumber(p_colFila->item("LONGITUD").toText()), std::numeric_limits<std::int32_t>::min(),
            std::numeric_limits<std::int32_t>::max()));
    });
}

void clsTabla::AgregarCampo(const CollectionPtr& p_colFila, const std::string& p_strFormato,
                            const std::string& p_strTablaBD)
{
    // A table that has had its number of rows refuses further ones with a message and leaves the
    // count alone, so it does not go below zero here.
    if (m_intCamposEsperados <= 0) {
        showInformation("Gestor Ficheros", "La tabla '" + m_strNombre + "' ya tiene los campos que necesita.");
        return;
    }
    ErrorTrap trap;
    trap.step("Agregar Campo", [&] {
        auto campo = std::make_shared<ClsCampo>();
        // The return leaves only the lambda; the row is still counted below.
        if (!campo->booAsignarPropiedades(p_colFila, p_strFormato, p_strTablaBD))
            return;
        if (text::trim(campo->strNombreCampo()).empty())
            throw RuntimeError(err::InvalidArgument, "Falta el nombre de un campo de la tabla '" + m_strNombre
                                                         + "' del formato '" + p_strFormato + "'.");
        // Stored under its name, so a second field with the same name fails the step and the first
        // one stays.
        m_colCampos->add(Value::object<ElementoFormato>(campo), campo->strNombreCampo());
    });
    // Kept outside the step so that a refused row is counted too. With two fields expected and B
    // given twice, both rows are used up and the following D goes to the format; otherwise the
    // table would still be waiting and take D.
    --m_intCamposEsperados;
}

// On entry the position is where the table starts; after success it is the first place behind its
// last row. When a field or the final sum fails, the value is not moved past the table, and the
// caller must go by the false result.
bool clsTabla::booAgregar_LngIni_Campos(std::int32_t& p_lngPosicion)
{
    bool correcto = true;
    bool sinCampos = false;
    ErrorTrap trap;
    trap.step("Longitud Inicial Campo", [&] {
        if (m_colCampos->empty()) {
            // A table whose fields were all refused takes no room.
            sinCampos = true;
            // Raising the error shows the message, while sinCampos still turns the result into
            // true: the position is unchanged and the elements that follow can be placed.
            throw RuntimeError(err::SubscriptOutOfRange, "Subscript out of range");
        }
        // Measured before any field is placed, because each field needs the width of the whole row
        // to reckon its start in the later rows.
        const std::int32_t longitudFila = lngLongitudFila();
        const auto primero = comoCampo(m_colCampos->item(1));
        for (const auto& e : *m_colCampos) {
            if (!comoCampo(e.value)->booAgregar_LngIni_Campos(true, p_lngPosicion, longitudFila)) {
                correcto = false;
                return;
            }
        }
        // The loop deals with the first row only, so the end is reckoned from the first field: a
        // start at 3 with 3 rows of 13 gives 3 + 39 = 42.
        p_lngPosicion = a32Tabla(static_cast<std::int64_t>(primero->lngPosicionInicial(1))
                            + static_cast<std::int64_t>(longitudFila) * m_lngFilas);
    });
    return correcto && (trap.ok() || sinCampos);
}

bool clsTabla::booVerificarRegistro(const std::string& p_strRegistro, std::int32_t /*p_intFila*/,
                                    const CollectionPtr& p_Errores, clsInformeErrores* p_objInforme,
                                    bool p_booValidarNum) const
{
    bool correcto = true;
    ErrorTrap trap;
    trap.step("Verificar Registro", [&] {
        // The rows form the outer loop, so the problems are listed in record order: B and C of row
        // 1, then B and C of row 2.
        for (std::int32_t fila = 1; fila <= m_lngFilas; ++fila)
            for (const auto& e : *m_colCampos)
                if (!comoCampo(e.value)->booVerificarRegistro(p_strRegistro, fila, p_Errores, p_objInforme,
                                                              p_booValidarNum))
                    correcto = false;
    });
    // An error thrown by a field ends the loops without touching correcto, so the trap has to be
    // asked as well.
    return correcto && trap.ok();
}

} // namespace kovel::registros
