// The four checks that relate two values of one object, or hold one value
// between limits.
#include "vat/validaciones_importes.h"

#include "vat/funciones_iva.h"
#include "vat/validaciones_comun.h"

#include "common/fcc.h"
#include "common/regional_settings.h"
#include "platform/runtime_error.h"

#include <cmath>
#include <cstdint>

using kovel::CollectionPtr;
using kovel::Currency;

namespace ValidacionesIVA {

namespace {

Currency exigir(std::optional<Currency> p_valor)
{
    if (!p_valor)
        throw kovel::RuntimeError(kovel::err::Overflow, "Overflow");
    return *p_valor;
}

// A value computed in double precision, held to four decimals; one beyond
// the currency's range stands at its end, so that a comparison with a rate
// window still gives the right answer.
Currency saturada(double p_dblValor)
{
    if (const auto c = Currency::fromDouble(p_dblValor)) return *c;
    return p_dblValor < 0 ? Currency::fromRaw(INT64_MIN + 1) : Currency::max();
}

// |100 × quota ÷ base|: the hundredfold quota in currency, the division in
// double precision, held to four decimals. Amounts so large that the
// hundredfold quota leaves the currency's range are taken whole in double
// precision: the amount limits report them, and the rate is still checked
// rather than stopping on an overflow the user could not read.
Currency tasaEfectiva(Currency p_curCuota, Currency p_curBase)
{
    const auto cien = p_curCuota.times(100);
    const double dividendo = cien ? cien->toDouble() : p_curCuota.toDouble() * 100.0;
    return saturada(std::fabs(dividendo / p_curBase.toDouble()));
}

int signo(Currency p_valor)
{
    return p_valor > Currency{} ? 1 : (p_valor < Currency{} ? -1 : 0);
}

} // namespace

std::string strVentana(Currency p_curInferior, Currency p_curSuperior)
{
    auto texto = [](Currency c) {
        std::string t = c.toString();
        const auto punto = t.find('.');
        if (punto != std::string::npos)
            t.replace(punto, 1, kovel::regionalSettings().decimalSeparator);
        return t;
    };
    return "(" + texto(p_curInferior) + " - " + texto(p_curSuperior) + ")";
}

bool booValidarBaseCuota(const std::string& p_strObjeto, const std::string& p_strBase, const std::string& p_strCuota,
                         const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                         bool p_booEspecial)
{
    Reglas r("Base Cuota", p_objListaErrores, false);
    Currency base, cuota;
    r.paso([&] { base = FuncionesIVA::curValor(p_strObjeto, p_colDatos, p_strBase); });
    r.paso([&] { cuota = FuncionesIVA::curValor(p_strObjeto, p_colDatos, p_strCuota); });
    const Currency cero;
    if (r.si([&] { return base == cero && cuota != cero; })) {
        if (p_booEspecial)
            r.informar<175>(p_strObjeto, p_strBase, p_strCuota);
        else
            r.informar<12>(p_strObjeto, p_strBase, p_strCuota);
    } else if (r.si([&] { return base != cero && cuota == cero; })) {
        if (p_booEspecial)
            r.informar<176>(p_strObjeto, p_strBase, p_strCuota);
        else
            r.informar<13>(p_strObjeto, p_strBase, p_strCuota);
    } else if (r.si([&] { return base != cero && signo(base) != signo(cuota); })) {
        if (p_booEspecial)
            r.informar<174>(p_strObjeto, p_strBase, p_strCuota);
        else
            r.informar<15>(p_strObjeto, p_strBase, p_strCuota);
    }
    return r.ok();
}

bool booValidarTipoImpositivo(const std::string& p_strObjeto, const std::string& p_strBase,
                              const std::string& p_strCuota, Currency p_curInferior, Currency p_curSuperior,
                              Currency p_curTipo, const CollectionPtr& p_colDatos,
                              const std::shared_ptr<clsListaErrores>& p_objListaErrores, bool p_booTextoVentana,
                              bool p_booTipoMixto)
{
    Reglas r("Tipo", p_objListaErrores, false);
    Currency base, cuota;
    r.paso([&] { base = FuncionesIVA::curValor(p_strObjeto, p_colDatos, p_strBase); });
    r.paso([&] { cuota = FuncionesIVA::curValor(p_strObjeto, p_colDatos, p_strCuota); });
    // A quota without a base is the business of booValidarBaseCuota.
    if (r.si([&] { return base == Currency{}; }))
        return true;

    Currency inferior = p_curInferior;
    Currency superior = p_curSuperior;
    if (r.si([&] { return p_curTipo > Currency{}; })) {
        // The quota the rate gives, rounded to the cent, is always admitted.
        Currency esperada;
        r.paso([&] {
            const auto producto = base.times(p_curTipo);
            const double exacto = producto ? producto->toDouble() : base.toDouble() * p_curTipo.toDouble();
            esperada = FCC::curRedondear(saturada(exacto / 100.0), 2);
        });
        Currency tasa;
        r.paso([&] { tasa = tasaEfectiva(esperada, base); });
        if (r.si([&] { return tasa > superior; }))
            superior = tasa;
        if (r.si([&] { return tasa < inferior; }))
            inferior = tasa;
    }

    // An overflow (a huge quota over a tiny base) leaves the rate at 0.
    Currency tasa;
    r.paso([&] { tasa = tasaEfectiva(cuota, base); });
    if (r.si([&] { return inferior <= tasa && tasa <= superior; }))
        return true;

    const std::string texto = p_booTextoVentana ? strVentana(inferior, superior) : std::string();
    if (p_booTipoMixto)
        r.informar<77>(p_strObjeto, p_strCuota, p_strCuota, true, texto);
    else
        r.informar<14>(p_strObjeto, p_strCuota, p_strCuota, true, texto);
    return false;
}

bool booValidarTributacion(const std::string& p_strObjeto, const std::string& p_strVolumen,
                           const std::string& p_strPorcentaje, const CollectionPtr& p_colDatos,
                           const std::shared_ptr<clsListaErrores>& p_objListaErrores, bool p_booTotal)
{
    Reglas r("Tributación", p_objListaErrores, false);
    Currency volumen, porcentaje;
    r.paso([&] { volumen = FuncionesIVA::curValor(p_strObjeto, p_colDatos, p_strVolumen); });
    r.paso([&] { porcentaje = FuncionesIVA::curValor(p_strObjeto, p_colDatos, p_strPorcentaje); });
    const Currency cero;
    if (r.si([&] { return p_booTotal && porcentaje == Currency::fromRaw(100 * Currency::kScale); }))
        return true;
    if (r.si([&] { return volumen == cero && porcentaje != cero; }))
        r.informar<91>(p_strObjeto, p_strVolumen, p_strPorcentaje);
    else if (r.si([&] { return volumen != cero && porcentaje == cero; }))
        r.informar<91>(p_strObjeto, p_strPorcentaje, p_strPorcentaje);
    return r.ok();
}

bool booValidarPorcentaje(const std::string& p_strObjeto, const std::string& p_strPorcentaje,
                          const CollectionPtr& p_colDatos, const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    Reglas r("Porcentaje", p_objListaErrores, false);
    Currency porcentaje;
    r.paso([&] { porcentaje = FuncionesIVA::curValor(p_strObjeto, p_colDatos, p_strPorcentaje); });
    if (r.si([&] { return porcentaje < Currency{} || porcentaje > Currency::fromRaw(100 * Currency::kScale); }))
        r.informar<25>(p_strObjeto, p_strPorcentaje);
    return r.ok();
}

} // namespace ValidacionesIVA
