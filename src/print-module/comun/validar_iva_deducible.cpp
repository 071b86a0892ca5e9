// The deductible-VAT checks of a 303, 322 or 390 return: the prorrata
// regularisation of a 322 only in December, the total to deduct and its
// components zero or not zero together, the total equal to the sum of its
// components (exactly), and the difference box filled when the accrued and
// deductible totals differ. The second-half variant adds the 303's prorrata
// regularisation to the components and names the mismatch with its own code.
#include "print-module/comun/cls_comun.h"
#include "print-module/comun/lectura_comprobaciones.h"

#include "print-module/core/principal.h"

using kovel::CollectionPtr;
using kovel::Currency;
using kovel::ErrorTrap;
using tormik::comprobaciones::Anotar;
using tormik::comprobaciones::Lector;
using tormik::comprobaciones::sumar;

namespace tormik {

bool clsComun::booValidarIVADeducible(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores,
                                      std::int32_t p_lngNumeroDeclaracion)
{
    return booValidarIVADeducibleVariante(p_colDeclaracion, p_colErrores, p_lngNumeroDeclaracion, false);
}

bool clsComun::booValidarIVADeducible2Semestre(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores,
                                               std::int32_t p_lngNumeroDeclaracion)
{
    return booValidarIVADeducibleVariante(p_colDeclaracion, p_colErrores, p_lngNumeroDeclaracion, true);
}

bool clsComun::booValidarIVADeducibleVariante(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores,
                                              std::int32_t p_lngNumeroDeclaracion, bool p_booSegundoSemestre)
{
    const char* titulo = p_booSegundoSemestre ? "booValidarIVADeducible2Semestre" : "booValidarIVADeducible";
    ErrorTrap trap;
    Lector leer(*objGestorObjetos, p_colDeclaracion, trap, titulo);
    bool grave = false;
    auto anotar = [&](const char* codigo, const char* tipo) {
        if (std::string(tipo) == "GRV")
            grave = true;
        trap.step(titulo, [&] { Anotar(*this, p_colDeclaracion, p_colErrores, p_lngNumeroDeclaracion, codigo, tipo); });
    };

    std::string modelo;
    trap.step(titulo, [&] { modelo = strRecuperarModelo(p_colDeclaracion); });
    const std::string principal = modelo == "390" ? "DEC_390" : "DECLARACION";

    const std::string periodo = leer.str("DECLARACION", "PERIODO");
    const Currency totalDevengado = leer.cur(principal, "TOT_CT");
    const Currency componentes[] = {leer.cur(principal, "ID_OI"), leer.cur(principal, "ID_IM"),
                                    leer.cur(principal, "ID_AI"), leer.cur(principal, "ID_RE"),
                                    leer.cur(principal, "ID_RI")};
    const Currency total = leer.cur(principal, "ID_TOT");
    const Currency diferencia = leer.cur(principal, "ID_DIF");
    Currency intragrupo, regularizacion, regularizacion303;
    if (modelo == "322") {
        intragrupo = leer.cur("DEC_322", "ID_OGRP");
        regularizacion = leer.cur("DEC_322", "ID_REG_PROR");
    } else if (modelo == "390") {
        intragrupo = leer.cur("DEC_390", "ID_OGRP");
    } else if (modelo == "303" && p_booSegundoSemestre) {
        regularizacion303 = leer.cur("DECLARACION", "ID_REGUL_PRO");
    }

    Currency suma;
    trap.step(titulo, [&] {
        for (const Currency& c : componentes)
            suma = sumar(suma, c);
        suma = sumar(sumar(sumar(suma, intragrupo), regularizacion), regularizacion303);
    });

    // The regularisation stands in December only; the sum above counts it in
    // every period all the same.
    if (modelo == "322" && periodo != "D" && regularizacion != Currency())
        anotar("446", "GRV");
    if ((total == Currency()) != (suma == Currency()))
        anotar("226", "AVI");
    if (!Principal::booImportesIguales(suma, total, false)) {
        if (modelo == "322")
            anotar("422", "GRV");
        else if (modelo == "390")
            anotar("232", "GRV");
        else
            anotar(p_booSegundoSemestre ? "236" : "230", "GRV");
    }
    trap.step(titulo, [&] {
        if (comprobaciones::restar(totalDevengado, total) != Currency() && diferencia == Currency())
            anotar("227", "AVI");
    });

    return trap.ok() && !grave;
}

} // namespace tormik
