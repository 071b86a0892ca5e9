// Deductible VAT: the total to deduct from the typed deductible quotas and
// the difference between accrued and deductible VAT. The quotas themselves
// are the user's; the mid-2010 flag brings the prorrata regularisation into
// the total, and the group boxes join for models 322 and 390.
#include "vat/calculos_iva.h"

#include "vat/calculos_comun.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"

#include "platform/error_trap.h"

using kovel::CollectionPtr;
using kovel::Currency;
using kovel::ErrorTrap;
using kovel::Value;
using namespace calculos_detalle;

namespace CalculosIVA {

void Calculos_F_DEDU(const CollectionPtr& p_colDatos, bool p_boo2Semestre2010)
{
    const char* t = "Calculos_F_DEDU";
    const auto& e = estadoIVA();
    ErrorTrap trap;

    std::string modelo, grupo;
    trap.step(t, [&] { modelo = texto(p_colDatos, e.strComun, "MODELO"); });
    trap.step(t, [&] { grupo = texto(p_colDatos, e.strComun, "ST_GRUPO"); });
    const std::string objCasillas = modelo == "390" ? e.str390 : e.strComun;
    const bool miembroGrupo = grupo == "S";
    auto v = [&](const std::string& objeto, const char* p) { return FuncionesIVA::curValor(objeto, p_colDatos, p); };

    Currency total;
    trap.step(t, [&] {
        total = suma({v(objCasillas, "ID_OI"), v(objCasillas, "ID_IM"), v(objCasillas, "ID_AI"),
                      v(objCasillas, "ID_RE"), v(objCasillas, "ID_RI")});
    });
    if (p_boo2Semestre2010)
        trap.step(t, [&] { total = suma({total, v(objCasillas, "ID_REGUL_PRO")}); });
    if (modelo == "322") {
        bool especial = false;
        trap.step(t, [&] { especial = booRegimenEspecial(p_colDatos); });
        if (especial)
            trap.step(t, [&] { total = suma({total, v(e.str322, "ID_OGRP")}); });
        trap.step(t, [&] { total = suma({total, v(e.str322, "ID_REG_PROR")}); });
    } else if (modelo == "390" && miembroGrupo) {
        trap.step(t, [&] { total = suma({total, v(e.str390, "ID_OGRP")}); });
    }
    trap.step(t, [&] { asignar(p_colDatos, objCasillas, "ID_TOT", Value(total)); });
    trap.step(t, [&] {
        asignar(p_colDatos, objCasillas, "ID_DIF",
                Value(resta(v(objCasillas, "TOT_CT"), v(objCasillas, "ID_TOT"))));
    });
}

} // namespace CalculosIVA
