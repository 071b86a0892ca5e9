// The additional-information checks of a 303, 322 or 390 return: the block
// filled when deductible VAT is declared, its total deductible quota against
// the deductible-VAT boxes, a marked prorrata with a usable whole percentage
// (and, for the 390, prorrata rows), and consistent signs in each base and
// quota pair of the block. The rate slots follow the flag the caller passes
// (4, 7, 16, or 4, 8, 18 with the mid-2010 flag).
#include "print-module/comun/cls_comun.h"
#include "print-module/comun/lectura_comprobaciones.h"

#include "print-module/core/principal.h"
#include "print-support/gmi/gestor_mensajes.h"
#include "platform/text.h"

#include <string>
#include <vector>

using kovel::CollectionPtr;
using kovel::Currency;
using kovel::ErrorTrap;
using tormik::comprobaciones::Anotar;
using tormik::comprobaciones::Lector;
using tormik::comprobaciones::sumar;

namespace tormik {

namespace {

const Currency kCero;
const Currency kCien = Currency::fromRaw(100 * Currency::kScale);

// Whether a percentage carries decimals: written with three decimals,
// rounded half away from zero, the digits after the point are not all zero.
bool booConDecimales(Currency p_curPorcentaje)
{
    const std::string texto = p_curPorcentaje.toFixed(3);
    const auto punto = texto.find('.');
    if (punto == std::string::npos)
        return false;
    return texto.find_first_not_of('0', punto + 1) != std::string::npos;
}

} // namespace

bool clsComun::booValidarInformacionAdicional(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores,
                                              std::int32_t p_lngNumeroDeclaracion, bool& p_booNuevosPorcentajes,
                                              bool& p_booExistenProrratas)
{
    constexpr const char* titulo = "Validar datos Información Adicional";
    ErrorTrap trap;
    Lector leer(*objGestorObjetos, p_colDeclaracion, trap, titulo);
    bool grave = false;
    auto anotar = [&](const char* codigo, const char* tipo, const std::string& texto = {}) {
        if (std::string(tipo) == "GRV")
            grave = true;
        trap.step(titulo, [&] {
            Anotar(*this, p_colDeclaracion, p_colErrores, p_lngNumeroDeclaracion, codigo, tipo, texto);
        });
    };

    // 1-2: the deductible-VAT boxes.
    std::string modelo;
    trap.step(titulo, [&] { modelo = strRecuperarModelo(p_colDeclaracion); });
    const std::string deducible = modelo == "390" ? "DEC_390" : "DECLARACION";
    const std::string objeto = "DEC_" + modelo;
    const Currency oi = leer.cur(deducible, "ID_OI");
    const Currency im = leer.cur(deducible, "ID_IM");
    const Currency ai = leer.cur(deducible, "ID_AI");
    const Currency re = leer.cur(deducible, "ID_RE");
    const Currency tot = leer.cur(deducible, "ID_TOT");
    const Currency ogrp = modelo == "390" || modelo == "322" ? leer.cur(objeto, "ID_OGRP") : kCero;
    const Currency exisIni = modelo == "390" ? leer.cur("DEC_390", "IA_EXIS_INI") : kCero;
    const Currency exisFin = modelo == "390" ? leer.cur("DEC_390", "IA_EXIS_FIN") : kCero;

    // 3: the thirteen pairs of the block, its totals and the prorrata.
    struct Pareja { const char* grupo; const char* mensaje; std::string tasa; Currency base, cuota; };
    const bool nuevos = p_booNuevosPorcentajes;
    const std::string medio = nuevos ? "8" : "7", alto = nuevos ? "18" : "16";
    std::vector<Pareja> parejas;
    auto grupo = [&](const char* prefijo, const char* mensaje, bool con45) {
        for (const std::string& tasa : {std::string("4"), medio, alto})
            parejas.push_back({prefijo, mensaje, tasa, {}, {}});
        if (con45)
            parejas.push_back({prefijo, mensaje, "45", {}, {}});
        parejas.push_back({prefijo, mensaje, "", {}, {}});
    };
    grupo("IA_BC_", "300", true);
    grupo("IA_GS_", "301", false);
    grupo("IA_BI_", "302", false);
    for (Pareja& p : parejas) {
        p.base = leer.cur(objeto, std::string(p.grupo) + "BI" + p.tasa);
        p.cuota = leer.cur(objeto, std::string(p.grupo) + "CS" + p.tasa);
    }
    const Currency bcTotal = leer.cur(objeto, "IA_BC_CD_TOT");
    const Currency gsTotal = leer.cur(objeto, "IA_GS_CD_TOT");
    const Currency biTotal = leer.cur(objeto, "IA_BI_CD_TOT");
    const Currency totalDeducible = leer.cur(objeto, "IA_TOT_CD");
    const bool general = leer.boo(objeto, "PR_GNAL");
    const bool especial = leer.boo(objeto, "PR_ESP");
    const Currency porcentaje = leer.cur(objeto, "POR_PRORR");

    // 4: deductible VAT declared and the block left empty.
    if (tot != kCero && (oi != kCero || im != kCero || ai != kCero || re != kCero || ogrp != kCero) &&
        bcTotal == kCero && gsTotal == kCero && biTotal == kCero && exisIni == kCero && exisFin == kCero)
        anotar("171", "GRV");

    // 5: the block's total deductible quota against the boxes, exactly.
    trap.step(titulo, [&] {
        const Currency suma = sumar(sumar(sumar(sumar(oi, im), ai), re), ogrp);
        if (!Principal::booImportesIguales(suma, totalDeducible, false))
            anotar(modelo == "390" ? "172" : modelo == "303" ? "177" : "173", "AVI");
    });

    // 6: a marked prorrata needs a percentage, and a 390 its rows.
    if (general || especial) {
        if (porcentaje == kCero)
            anotar(modelo == "390" ? "401" : modelo == "303" ? "178" : "452", "GRV");
        if (modelo == "390") {
            p_booExistenProrratas = booExistenProrratas(p_colDeclaracion, p_colErrores);
            if (!p_booExistenProrratas)
                anotar("402", "GRV");
        }
    }

    // 7-8: a whole percentage from 0 to 100.
    if (porcentaje < kCero || porcentaje > kCien)
        anotar("152", "GRV");
    else if (porcentaje > kCero) {
        bool decimales = false;
        trap.step(titulo, [&] { decimales = booConDecimales(porcentaje); });
        if (decimales)
            anotar("456", "GRV");
    }

    // 9: signs of each pair, named by its group and rate.
    for (const Pareja& p : parejas) {
        if (Principal::booMismoSignoOCero(p.base, p.cuota))
            continue;
        std::string texto;
        trap.step(titulo, [&] {
            texto = objGestorMensajes->strMensaje(p.mensaje, "MEN", Principal::strIdioma);
            if (!p.tasa.empty() && p.tasa != "45")
                texto += " " + p.tasa + "%";
        });
        anotar("235", "AVI", texto);
    }

    return trap.ok() && !grave;
}

bool clsComun::booExistenProrratas(CollectionPtr& p_colDeclaracion, CollectionPtr& /*p_colErrores*/)
{
    constexpr const char* titulo = "booExistenProrratas";
    ErrorTrap trap;
    Lector leer(*objGestorObjetos, p_colDeclaracion, trap, titulo);
    const std::string observaciones = leer.str("PRORRATA", "PR_OBS_01");
    const std::string actividad = leer.str("PRORRATA", "PR_CNAE_01");
    const Currency operaciones = leer.cur("PRORRATA", "PR_IM_OP_01");
    const Currency deducible = leer.cur("PRORRATA", "PR_IM_DED_01");
    const std::string tipo = leer.str("PRORRATA", "PR_TIPO_01");
    const std::int32_t porcentaje = leer.lng("PRORRATA", "PR_POR_01");
    // A failure in the final test counts as data present.
    bool existen = true;
    trap.step(titulo, [&] {
        using kovel::text::trim;
        existen = !trim(observaciones).empty() || !trim(actividad).empty() || !trim(tipo).empty() ||
                  operaciones != kCero || deducible != kCero || porcentaje != 0;
    });
    return existen;
}

} // namespace tormik
