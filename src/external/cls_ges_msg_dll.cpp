// The library's message table and the procedure that fills it.
#include "external/cls_ges_msg_dll.h"

#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"

#include <cmath>

namespace kovel::externo {

// The number is split into its floor and the rest above it, and only the rest decides the
// rounding: "2.5" gives floor 2, already even, so 2; "3.5" gives floor 3, odd, so 4. Negative
// numbers take the same path: "-2.5" has floor -3 and rest 0.5, and -3 is odd, so the result is
// -2.
std::int32_t lngNumeroInicial(const std::string& texto)
{
    const double v = kovel::leadingNumber(texto);
    if (!std::isfinite(v))
        throw RuntimeError(err::Overflow, "Overflow");
    double entero = std::floor(v);
    const double resto = v - entero;
    if (resto > 0.5 || (resto == 0.5 && std::fmod(entero, 2.0) != 0))
        entero += 1;
    // The range is tested while the number is still a double, because converting a double that
    // does not fit into an integer is undefined in C++.
    if (entero < INT32_MIN || entero > INT32_MAX)
        throw RuntimeError(err::Overflow, "Overflow");
    return static_cast<std::int32_t>(entero);
}

} // namespace kovel::externo

std::string clsGesMsgDll::strClave(std::int32_t p_lngCodigo)
{
    return "M" + std::to_string(p_lngCodigo);
}

void clsGesMsgDll::CargarMensaje(const std::string& p_strMensaje, const std::string& p_strCodigo)
{
    kovel::ErrorTrap trap;
    trap.step("CargarMensaje", [&] {
        if (!m_colMensajes)
            m_colMensajes = kovel::Collection::create();
    });
    std::int32_t numero = 0;
    trap.step("CargarMensaje", [&] { numero = kovel::externo::lngNumeroInicial(p_strCodigo); });
    trap.step("CargarMensaje", [&] {
        if (m_colMensajes)
            m_colMensajes->add(kovel::Value(p_strMensaje), strClave(numero));
    });
}

std::string clsGesMsgDll::strMensaje(std::int32_t p_lngCodigo, const std::string& p_strMensajeDefecto) const
{
    // The collection is created by the first CargarMensaje, so a table that was never filled has
    // no collection and gives every caller its default.
    if (m_colMensajes) {
        if (const kovel::Value* v = m_colMensajes->find(strClave(p_lngCodigo)))
            return v->toText();
    }
    return "$" + p_strMensajeDefecto;
}

void clsGesMsgDll::CargarMensajesFormulario(std::vector<ControlRotulado>& p_controles) const
{
    for (auto& control : p_controles) {
        // The try lies inside the loop, so a tag whose number overflows costs only its own control
        // its text.
        try {
            const std::string tag = kovel::text::ucase(kovel::text::trim(control.strTag));
            // The tag was trimmed and upper-cased first, so " m12 " counts as "M12" and asks for
            // text 12, while a lone "M" is too short and is skipped.
            if (tag.size() <= 1 || control.strCaption.empty() || tag[0] != 'M')
                continue;
            const std::int32_t numero = kovel::externo::lngNumeroInicial(tag.substr(1));
            const std::string texto = strMensaje(numero, control.strCaption);
            control.strCaption = texto;
            if (control.fijar)
                control.fijar(texto);
        } catch (...) {
            // A control that cannot be captioned keeps its caption.
        }
    }
}

namespace B_MAIN {

void CargarMensaje(clsGesMsgDll& p_objMensajes, const std::string& /*p_strTabla*/, const std::string& p_strCodigo,
                   const std::string& p_strCastellano, const std::string& p_strEuskera)
{
    const bool euskera = p_objMensajes.strIdioma == "E";
    p_objMensajes.CargarMensaje(euskera ? p_strEuskera : p_strCastellano, p_strCodigo);
}

} // namespace B_MAIN
