// The accrued-VAT checks of a 303, 322 or 390 return: every base of the
// accrued section against its quota (both zero or both not, no opposite
// signs, the quota smaller than the base in absolute value), then the total
// accrued quota against the quota families. The two variants differ only in
// the general-regime and intra-group rates (4, 7, 16 in the first half of
// 2010 and before; 4, 8, 18 after).
//
// Each pass keeps one label for both its messages: the label of the last
// pair that failed in the pass, whatever its kind, names the serious error
// and the warning alike.
#include "print-module/comun/cls_comun.h"
#include "print-module/comun/lectura_comprobaciones.h"

#include "print-support/gmi/gestor_mensajes.h"
#include "print-module/core/principal.h"

#include <functional>
#include <vector>

using kovel::CollectionPtr;
using kovel::Currency;
using kovel::ErrorTrap;
using tormik::comprobaciones::Anotar;
using tormik::comprobaciones::Lector;

namespace tormik {

namespace {

// A base and its quota, and how a failure of the pair is named.
struct Pareja {
    std::string base, cuota;
    bool intragrupo;        // read from the intra-group object (322, 390)
    bool tipo;              // a rate pair: its sign and size failures are serious
    const char* etiqueta;   // fixed label, or empty
    const char* mensaje;    // code of the "MEN" message that labels it, or empty
    const char* sufijo;     // after the message text (intra-group rates)
    int familia;            // quota family for the total check
    Currency valorBase, valorCuota;
};

std::vector<Pareja> parejas(bool p_booSegundoSemestre)
{
    const char* medio = p_booSegundoSemestre ? "8" : "7";
    const char* alto = p_booSegundoSemestre ? "18" : "16";
    const std::string m = medio, a = alto;
    return {
        {"RG_BI4", "RG_CT4", false, true, "4", "", "", 0, {}, {}},
        {"RG_BI" + m, "RG_CT" + m, false, true, medio, "", "", 0, {}, {}},
        {"RG_BI" + a, "RG_CT" + a, false, true, alto, "", "", 0, {}, {}},
        {"RE_BI05", "RE_CT05", false, true, "0,5", "", "", 1, {}, {}},
        {"RE_BI1", "RE_CT1", false, true, "1", "", "", 1, {}, {}},
        {"RE_BI4", "RE_CT4", false, true, "4", "", "", 1, {}, {}},
        {"RE_BI175", "RE_CT175", false, true, "1,75", "", "", 1, {}, {}},
        {"AI_BI", "AI_CT", false, false, "", "222", "", 2, {}, {}},
        {"ISP_BI", "ISP_CT", false, false, "", "223", "", 3, {}, {}},
        {"MBC_BI", "MBC_CT", false, false, "", "224", "", 4, {}, {}},
        {"OI_BI4", "OI_CT4", true, true, "", "234", " 4", 5, {}, {}},
        {"OI_BI" + m, "OI_CT" + m, true, true, "", "234", p_booSegundoSemestre ? " 8" : " 7", 5, {}, {}},
        {"OI_BI" + a, "OI_CT" + a, true, true, "", "234", p_booSegundoSemestre ? " 18" : " 16", 5, {}, {}},
    };
}

constexpr int kFamilias = 6;

} // namespace

bool clsComun::booValidarIVADevengado(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores,
                                      std::int32_t p_lngNumeroDeclaracion)
{
    return booValidarIVADevengadoVariante(p_colDeclaracion, p_colErrores, p_lngNumeroDeclaracion, false);
}

bool clsComun::booValidarIVADevengado2Semestre(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores,
                                               std::int32_t p_lngNumeroDeclaracion)
{
    return booValidarIVADevengadoVariante(p_colDeclaracion, p_colErrores, p_lngNumeroDeclaracion, true);
}

bool clsComun::booValidarIVADevengadoVariante(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores,
                                              std::int32_t p_lngNumeroDeclaracion, bool p_booSegundoSemestre)
{
    const char* titulo = p_booSegundoSemestre ? "booValidarIVADevengado2Semestre" : "booValidarIVADevengado";
    ErrorTrap trap;
    Lector leer(*objGestorObjetos, p_colDeclaracion, trap, titulo);
    bool grave = false;

    std::string modelo;
    trap.step(titulo, [&] { modelo = strRecuperarModelo(p_colDeclaracion); });
    const std::string principal = modelo == "390" ? "DEC_390" : "DECLARACION";
    const bool conIntragrupo = modelo == "322" || modelo == "390";
    const std::string intragrupo = modelo == "390" ? "DEC_390" : "DEC_322";

    std::vector<Pareja> lista = parejas(p_booSegundoSemestre);
    if (!conIntragrupo)
        std::erase_if(lista, [](const Pareja& p) { return p.intragrupo; });
    auto leerParejas = [&](bool delGrupo) {
        for (Pareja& p : lista) {
            if (p.intragrupo != delGrupo)
                continue;
            p.valorBase = leer.cur(delGrupo ? intragrupo : principal, p.base);
            p.valorCuota = leer.cur(delGrupo ? intragrupo : principal, p.cuota);
        }
    };
    leerParejas(false);
    const Currency totalCuotas = leer.cur(principal, "TOT_CT");
    leerParejas(true);

    auto etiqueta = [&](const Pareja& p) {
        if (!*p.mensaje)
            return std::string(p.etiqueta);
        return objGestorMensajes->strMensaje(p.mensaje, "MEN", Principal::strIdioma) + p.sufijo;
    };
    auto anotar = [&](const char* codigo, const char* tipo, const std::string& texto) {
        if (std::string(tipo) == "GRV")
            grave = true;
        trap.step(titulo, [&] {
            Anotar(*this, p_colDeclaracion, p_colErrores, p_lngNumeroDeclaracion, codigo, tipo, texto);
        });
    };

    // One pass: `falla` tells a failing pair; the serious message covers
    // rate pairs, the warning the others (pass 1 has a single warning).
    auto pasada = [&](const std::function<bool(const Pareja&)>& falla, const char* codigoTipo,
                      const char* tipoTipo, const char* codigoOtro, const char* tipoOtro) {
        bool marcaTipo = false, marcaOtro = false;
        std::string texto;
        for (const Pareja& p : lista) {
            trap.step(titulo, [&] {
                if (!falla(p))
                    return;
                (p.tipo ? marcaTipo : marcaOtro) = true;
                texto = etiqueta(p);
            });
        }
        if (!codigoOtro) {
            if (marcaTipo || marcaOtro)
                anotar(codigoTipo, tipoTipo, texto);
            return;
        }
        if (marcaTipo)
            anotar(codigoTipo, tipoTipo, texto);
        if (marcaOtro)
            anotar(codigoOtro, tipoOtro, texto);
    };

    pasada([](const Pareja& p) { return !Principal::booAmbosCeroONoCero(p.valorBase, p.valorCuota); },
           "220", "AVI", nullptr, nullptr);
    pasada([](const Pareja& p) { return !Principal::booMismoSignoOCero(p.valorBase, p.valorCuota); },
           "221", "GRV", "215", "AVI");
    pasada([](const Pareja& p) { return Principal::booImporteNoSuperior(p.valorBase, p.valorCuota); },
           "218", "GRV", "216", "AVI");

    // The total against the families of quotas: a family is present when its
    // quotas do not add up to zero.
    trap.step(titulo, [&] {
        Currency familias[kFamilias];
        for (const Pareja& p : lista)
            familias[p.familia] = comprobaciones::sumar(familias[p.familia], p.valorCuota);
        bool alguna = false;
        for (const Currency& f : familias)
            alguna = alguna || f != Currency();
        const bool total = totalCuotas != Currency();
        if (total != alguna)
            anotar("225", "AVI", {});
    });

    return trap.ok() && !grave;
}

} // namespace tormik
