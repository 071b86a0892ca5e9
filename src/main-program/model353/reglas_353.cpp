/*
 * Decides what the group return's screens show, without touching a window: the result line, the
 * cells of an entity row, the administration choice and the state of the result screen's controls.
 * The functions keep no state and hand back plain values for the caller to apply. The
 * administration functions share one ordered table, whose index is the option number.
 */
#include "main-program/model353/reglas_353.h"

#include "common/zeg_for.h"
#include "main-program/declarations/window/formato_contenedor.h"
#include "platform/text.h"

namespace reglas353 {

// A result of 100 with a debt of 120 shows 120, message 101. A result of -50 with a debt of 20
// shows 20, also 101; with no debt it shows 50, and the type picks 102, 117 or 103. Zero leaves
// the line at its defaults.
LineaResultado ResultadoMostrado(const std::string& p_strTipoRes, kovel::Currency p_curResultado,
                                 kovel::Currency p_curTotalDeuda)
{
    const kovel::Currency cero;
    kovel::Currency r = p_curResultado;
    if (r > cero) r = p_curTotalDeuda;
    if (r < cero && p_curTotalDeuda > cero) r = p_curTotalDeuda;
    LineaResultado l;
    if (r > cero) {
        l.importe = r;
        l.lngMensaje = 101;
    } else if (r < cero) {
        l.importe = r.negated();
        l.lngMensaje = p_strTipoRes == "C" ? 102 : p_strTipoRes == "D" ? 117 : 103;
    }
    return l;
}

// The first cell is only the sort key: a dependent b12 becomes Zb12 in capitals, ZB12, while the
// second keeps the number as given. Empty texts and zero amounts become one space.
std::array<std::string, 5> CeldasEntidad(const std::string& p_strNif, bool p_booDominante,
                                         kovel::Currency p_curResultado, kovel::Currency p_curParticipacion,
                                         const std::string& p_strNumLiq)
{
    const kovel::Currency cero;
    auto oEspacio = [](const std::string& t) { return t.empty() ? std::string(" ") : t; };
    return {std::string(p_booDominante ? "A" : "Z") + kovel::text::ucaseTrim(p_strNif), oEspacio(p_strNif),
            p_curResultado == cero ? " " : oEspacio(ZEG_FOR::strCurrencyVAL_PAN(p_curResultado, "E")),
            p_curParticipacion == cero ? " " : formato_contenedor::strPorcentaje(p_curParticipacion) + "%",
            oEspacio(p_strNumLiq)};
}

// Keep the order: option numbers are positions in this table, so moving a name changes what an
// option selects.
const std::array<std::string, 5>& Administraciones()
{
    static const std::array<std::string, 5> a = {"NORVELA", "ZELTA", "KARDOBIA", "OSMUNDIA", "ESTADO"};
    return a;
}

int OpcionAdministracion(const std::string& p_strNumLiq)
{
    const std::string v = kovel::text::ucaseTrim(p_strNumLiq);
    const auto& a = Administraciones();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] == v) return static_cast<int>(i);
    // Unknown or empty text also gives 0, the same as the first name; booNombraAdministracion
    // tells the two apart.
    return 0;
}

bool booNombraAdministracion(const std::string& p_strNumLiq)
{
    const std::string v = kovel::text::ucaseTrim(p_strNumLiq);
    for (const auto& n : Administraciones())
        if (n == v) return true;
    return false;
}

EleccionAdministracion ElegirAdministracion(int p_intOpcion, const std::string& p_strNumLiqMostrado)
{
    EleccionAdministracion e;
    if (p_intOpcion <= 0 || p_intOpcion >= static_cast<int>(Administraciones().size())) {
        // Option 0 clears the text only if it names an administration: ESTADO is emptied, while
        // any other number stays as typed.
        if (booNombraAdministracion(p_strNumLiqMostrado)) e.strNumLiq = std::string();
        return e;
    }
    e.booAbrir = false;
    e.booVaciarResultado = true;
    e.strNumLiq = Administraciones()[static_cast<std::size_t>(p_intOpcion)];
    return e;
}

// A type not handled below returns the defaults. For type C, the list button opens only with
// p_strRDM S or period D; for type D it is always on, and the earlier refund box opens only with
// the complementary mark.
EstadoResultado ActualizarResultado(const std::string& p_strTipoRes, const std::string& p_strRDM,
                                    const std::string& p_strPeriodo, bool p_booComplementaria)
{
    EstadoResultado e;
    if (p_strTipoRes == "C" || p_strTipoRes == "D") {
        // The register or December opens the type list whatever the type;
        // elsewhere only a refund may still become a compensation.
        e.booBotonLista = p_strRDM == "S" || p_strPeriodo == "D" || p_strTipoRes == "D";
        e.booEnfocarAceptar = true;
        e.ingresadoAnterior = Accion::DeshabilitarVaciar;
        e.devueltoAnterior =
            p_strTipoRes == "D" && p_booComplementaria ? Accion::Habilitar : Accion::DeshabilitarVaciar;
        e.complementaria = Marca::Habilitar;
    } else if (p_strTipoRes == "I") {
        e.booBotonLista = false;
        e.ingresadoAnterior = e.devueltoAnterior = p_booComplementaria ? Accion::Habilitar : Accion::Deshabilitar;
        e.complementaria = Marca::Habilitar;
    } else if (p_strTipoRes == "S" || p_strTipoRes.empty()) {
        e.booBotonLista = p_strTipoRes.empty();
        e.complementaria = Marca::DesmarcarDeshabilitar;
    }
    return e;
}

} // namespace reglas353
