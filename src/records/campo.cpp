// ClsCampo as a member of its format: the columns of its definitions row,
// its position and width, and its display attributes.
#include "records/campo.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <cmath>
#include <limits>

namespace kovel::registros {

namespace {

[[noreturn]] void desbordamiento()
{
    throw RuntimeError(err::Overflow, "Overflow");
}

// Callers do their sums in 64 bits and narrow here, so a position out of range raises Overflow and
// does not wrap.
std::int32_t a32(std::int64_t v)
{
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        desbordamiento();
    return static_cast<std::int32_t>(v);
}

bool esDigito(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::shared_ptr<ElementoFormato> elemento(const Value& p_item)
{
    auto e = p_item.objectAs<ElementoFormato>();
    if (!e)
        throw RuntimeError(err::TypeMismatch, "Type mismatch");
    return e;
}

// Gives a plain reference without sharing ownership, so it is valid only while something else
// keeps the object alive. The stored type must be exactly ElementoFormato, because the cast from
// the untyped pointer relies on it.
const ElementoFormato& elementoEn(const Value& p_item)
{
    const ObjectRef* r = p_item.objectRef();
    if (!r || !r->ptr || r->type != std::type_index(typeid(ElementoFormato)))
        throw RuntimeError(err::TypeMismatch, "Type mismatch");
    return *static_cast<const ElementoFormato*>(r->ptr.get());
}

// The static cast relies on booEsCampo: a class that answers true there must derive from ClsCampo.
// comoCampo makes the same test with a dynamic cast and shares ownership.
const ClsCampo& campoEn(const Value& p_item)
{
    const ElementoFormato& e = elementoEn(p_item);
    if (!e.booEsCampo())
        throw RuntimeError(err::TypeMismatch, "Type mismatch");
    return static_cast<const ClsCampo&>(e);
}

std::shared_ptr<ClsCampo> comoCampo(const Value& p_item)
{
    auto c = std::dynamic_pointer_cast<ClsCampo>(elemento(p_item));
    if (!c)
        throw RuntimeError(err::TypeMismatch, "Type mismatch");
    return c;
}

// Accepts outer blanks, one sign, digits and one point, with at least one digit: "-5", "5." and
// ".5" pass, while "", "-", "1,5" and "1e3" do not.
bool esNumeroDefinicion(const std::string& p_strTexto)
{
    const std::string t = text::trim(p_strTexto);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    bool digitos = false;
    while (i < t.size() && esDigito(t[i])) {
        ++i;
        digitos = true;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && esDigito(t[i])) {
            ++i;
            digitos = true;
        }
    }
    return digitos && i == t.size();
}

std::int64_t enteroRedondeado(double p_dblValor, std::int64_t p_lngMinimo, std::int64_t p_lngMaximo)
{
    const double r = std::nearbyint(p_dblValor);   // the default rounding: a half to the even neighbour
    // The range is tested after rounding: against a maximum of 32767, 32767.4 passes and 32767.5
    // becomes 32768 and overflows. Written as a negated test so that NaN, which fails every
    // comparison, is refused too.
    if (!(r >= static_cast<double>(p_lngMinimo) && r <= static_cast<double>(p_lngMaximo)))
        desbordamiento();
    return static_cast<std::int64_t>(r);
}

// A null row and a missing column are treated alike: a message and the empty text, with no
// exception, so the step that reads the column carries on.
std::string ClsCampo::strLeerColumnaDefinicion(const CollectionPtr& p_colFila, const std::string& p_strColumna,
                                               const std::string& p_strFormato, const std::string& p_strTablaBD) const
{
    const Value* v = p_colFila ? p_colFila->find(text::ucaseTrim(p_strColumna)) : nullptr;
    if (!v) {
        showInformation("", "No se pudo recuperar la propiedad '" + p_strColumna + "' del formato '" + p_strFormato
                                + "' de la tabla '" + p_strTablaBD + "'.");
        return {};
    }
    return v->toText();
}

// The row is read in separate steps under one trap, and the result covers them all. Numbers and
// flags are reset before their column is read, so a failed read leaves 0 or false and not the
// value of an earlier row.
bool ClsCampo::booAsignarPropiedades(const CollectionPtr& p_colFila, const std::string& p_strFormato,
                                     const std::string& p_strTablaBD)
{
    ErrorTrap trap;
    const char* titulo = "Asignar Propiedades";
    auto leer = [&](const char* columna) { return strLeerColumnaDefinicion(p_colFila, columna, p_strFormato, p_strTablaBD); };
    trap.step(titulo, [&] { m_strNombreCampo = text::ucaseTrim(leer("NOMBRE")); });
    trap.step(titulo, [&] {
        m_strTipoCampo = text::ucaseTrim(leer("TIPO_DATO"));
        m_tipo = buscarTipo(m_strTipoCampo);
    });
    trap.step(titulo, [&] { m_strCampoCiego = text::ucaseTrim(leer("VAL_DEF")); });
    trap.step(titulo, [&] { m_strCampoDescripcion = leer("DESCRIPCION"); });
    trap.step(titulo, [&] {
        m_strObjeto = text::ucaseTrim(leer("OBJETO"));
        m_strPropiedad = text::ucaseTrim(leer("PROPIEDAD"));
        m_strTipoVisor = text::ucaseTrim(leer("TIPO_VISOR"));
    });
    trap.step(titulo, [&] { PrepararTerna(); });
    trap.step(titulo, [&] {
        m_lngContador = 0;
        const std::string t = leer("CONTADOR");
        // Text that is not a number leaves 0 without an error.
        if (esNumeroDefinicion(t))
            m_lngContador = static_cast<std::int32_t>(enteroRedondeado(
                leadingNumber(t), std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
        // The key comes from the converted number, not from the column's text: " 007 " gives
        // "K_7".
        m_strClaveContador = "K_" + std::to_string(m_lngContador);
    });
    trap.step(titulo, [&] {
        m_intLongCampo = 0;
        const std::string t = leer("LONGITUD");
        // The width is held in 16 bits, so "40000" raises Overflow and the width stays 0.
        if (esNumeroDefinicion(t))
            m_intLongCampo = static_cast<std::int16_t>(enteroRedondeado(
                leadingNumber(t), std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
    });
    trap.step(titulo, [&] {
        m_booDefineTipo = false;
        m_booDefineTipo = text::ucaseTrim(leer("DEFINE_REG")) == "S";
    });
    trap.step(titulo, [&] {
        m_booObligatorio = false;
        m_booObligatorio = text::ucaseTrim(leer("OBLIGATORIO")) == "S";
    });
    return trap.ok();
}

// The width on the line includes the type's marks: width 10 with a prefix and a suffix of one
// character each takes 12. Without a type it is the plain width.
std::int32_t ClsCampo::lngLongRealCampo() const
{
    // The marks are ASCII: their bytes are their characters.
    if (!m_tipo)
        return m_intLongCampo;
    return m_intLongCampo + static_cast<std::int32_t>(m_tipo->prefijo.size() + m_tipo->sufijo.size());
}

// p_lngPosicion is a running position, so fields must be passed in line order: a field of real
// width 10 starting at 5 leaves 15 for the next. A table field with row length 0 is reported and
// returns false, but the position still advances.
bool ClsCampo::booAgregar_LngIni_Campos(bool p_booEnTabla, std::int32_t& p_lngPosicion, std::int32_t p_lngLongFila)
{
    bool correcto = true;
    ErrorTrap trap;
    trap.step("lngPosicionInicial", [&] {
        m_booEnTabla = p_booEnTabla;
        m_lngPosicionInicial = p_lngPosicion;
        m_lngLongFila = p_booEnTabla ? p_lngLongFila : 0;
        if (p_booEnTabla && p_lngLongFila == 0) {
            showInformation("Establecer posiciones iniciales",
                            "La longitud de la fila no puede ser 0 en un campo de una tabla.");
            correcto = false;
        }
        p_lngPosicion = a32(static_cast<std::int64_t>(p_lngPosicion) + lngLongRealCampo());
    });
    return correcto;
}

// Outside a table the row number is ignored. In a table rows count from 1: row 3 with row length
// 20 and first position 5 gives 2 * 20 + 5 = 45. A row of 0 or less gives a message and 0.
std::int32_t ClsCampo::lngPosicionInicial(std::int32_t p_lngFila) const
{
    std::int32_t posicion = 0;
    ErrorTrap trap;
    trap.step("lngPosicionInicial", [&] {
        if (!m_booEnTabla) {
            posicion = m_lngPosicionInicial;
            return;
        }
        if (p_lngFila <= 0) {
            showInformation("Posición Inicial", "Debe especificar el número de la fila del campo que desea recuperar.");
            return;
        }
        posicion = a32((static_cast<std::int64_t>(p_lngFila) - 1) * m_lngLongFila + m_lngPosicionInicial);
    });
    return posicion;
}

// Start plus real width, which is the position just after the field: start 45 and width 10 give
// 55.
std::int32_t ClsCampo::lngPosicionFinal(std::int32_t p_lngFila) const
{
    std::int32_t posicion = 0;
    ErrorTrap trap;
    trap.step("lngPosicionFinal", [&] {
        // Tested here as well, because lngPosicionInicial would return 0 for such a row and the
        // width would then be added to it.
        if (m_booEnTabla && p_lngFila <= 0) {
            showInformation("Posición Inicial", "Debe especificar el número de la fila del campo que desea recuperar.");
            return;
        }
        posicion = a32(static_cast<std::int64_t>(lngPosicionInicial(p_lngFila)) + lngLongRealCampo());
    });
    return posicion;
}

// Only the empty text counts as missing; a value of blanks passes.
bool ClsCampo::booCumpleObligatorio(const std::string& p_strValor) const
{
    return !m_booObligatorio || !p_strValor.empty();
}

// An attribute counts only when a comma closes it: "FILLER,OCULTO," adds both, and text after the
// last comma is not added.
void ClsCampo::ObtenerAtributosTipoVisor(const CollectionPtr& p_colAtributos) const
{
    std::string resto = text::ucaseTrim(m_strTipoVisor);
    for (long coma = text::instr(resto, ","); coma > 0; coma = text::instr(resto, ",")) {
        const std::string atributo = text::trim(text::left(resto, coma - 1));
        resto = text::trim(text::mid(resto, coma + 1));
        if (atributo.empty())
            continue;
        // Caught for each attribute, so one that cannot be added is reported and the loop goes on
        // with the next.
        try {
            if (!p_colAtributos)
                throw RuntimeError(err::ObjectRequired, "Object required");
            p_colAtributos->add(Value(atributo), atributo);
        } catch (const std::exception& e) {
            showInformation("Obtener Atributos Tipo Visor", std::string(e.what()) + "\r\n" + m_strNombreCampo + "("
                                                                + m_strTipoVisor + "|" + atributo + ")");
        }
    }
}

bool ClsCampo::booTieneAtributo(const CollectionPtr& p_colAtributos, const std::string& p_strNombre)
{
    return p_colAtributos && p_colAtributos->contains(p_strNombre);
}

// One of the three attributes is enough to exclude the field, and a failure while reading them
// also gives false.
bool ClsCampo::booImportable() const
{
    bool importable = false;
    ErrorTrap trap;
    trap.step("booImportable", [&] {
        auto atributos = Collection::create();
        ObtenerAtributosTipoVisor(atributos);
        importable = !booTieneAtributo(atributos, "FILLER") && !booTieneAtributo(atributos, "OCULTO")
                     && !booTieneAtributo(atributos, "IMPORTACION_OCULTO");
    });
    return importable && trap.ok();
}

} // namespace kovel::registros
