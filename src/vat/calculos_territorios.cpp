// Territory shares: the part of the VAT quota attributable to Norvela, the
// served territory, from its percentage of the taxpayer's volume of
// operations. The 390 also totals the five percentages (Norvela 100 when
// all are zero) and the volumes; the 303 and 322 default their Norvela
// percentage to 100, and a 322 gets its initial result.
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

void Calculos_F390_OTROS_DATOS(const CollectionPtr& p_colDatos)
{
    const char* t = "Calculos_F390_OTROS_DATOS";
    const std::string& o = estadoIVA().str390;
    ErrorTrap trap;
    auto v = [&](const char* p) { return FuncionesIVA::curValor(o, p_colDatos, p); };

    Currency cuotaNorvela;
    trap.step(t, [&] { cuotaNorvela = cuota(v("ID_DIF"), v("POR_NORV").toDouble()); });
    trap.step(t, [&] { asignar(p_colDatos, o, "CTA_NORV", Value(cuotaNorvela)); });
    trap.step(t, [&] { asignar(p_colDatos, o, "CTA_DIF", Value(resta(v("CTA_NORV"), v("CTA_COMP")))); });

    // The default comes after the quota on purpose: a pass that finds every
    // percentage at zero computes its quota with zero, the next one with 100.
    Currency porcentajes;
    trap.step(t, [&] {
        porcentajes = suma({v("POR_ZELT"), v("POR_KRD"), v("POR_NORV"), v("POR_RES"), v("POR_OSM")});
    });
    if (porcentajes == Currency()) {
        const Value cien(*Currency::fromUnits(100));
        trap.step(t, [&] { asignar(p_colDatos, o, "POR_NORV", cien); });
        trap.step(t, [&] { asignar(p_colDatos, o, "POR_TOT", cien); });
    } else {
        trap.step(t, [&] { asignar(p_colDatos, o, "POR_TOT", Value(porcentajes)); });
    }
    trap.step(t, [&] {
        asignar(p_colDatos, o, "VOL_OPER_TT",
                Value(suma({v("VOL_OPER_TC"), v("VOL_OPER_ZE"), v("VOL_OPER_NV"), v("VOL_OPER_KA"),
                            v("VOL_OPER_OS")})));
    });
}

void Calculos_F303_OTROS_DATOS(const CollectionPtr& p_colDatos)
{
    const char* t = "Calculos_F303_OTROS_DATOS";
    const auto& e = estadoIVA();
    ErrorTrap trap;
    auto v = [&](const std::string& o, const char* p) { return FuncionesIVA::curValor(o, p_colDatos, p); };

    std::string modelo;
    trap.step(t, [&] { modelo = FuncionesIVA::strValor(e.strComun, p_colDatos, "MODELO"); });
    bool sinPorcentaje = false;
    trap.step(t, [&] { sinPorcentaje = v(e.strComun, "POR_NRV") == Currency(); });
    if (sinPorcentaje)
        trap.step(t, [&] { asignar(p_colDatos, e.strComun, "POR_NRV", Value(*Currency::fromUnits(100))); });

    Currency cuotaNorvela;
    trap.step(t, [&] { cuotaNorvela = cuota(v(e.strComun, "ID_DIF"), v(e.strComun, "POR_NRV").toDouble()); });
    trap.step(t, [&] { asignar(p_colDatos, e.strComun, "CUOTA_NRV", Value(cuotaNorvela)); });
    if (modelo == "322")
        trap.step(t, [&] {
            asignar(p_colDatos, e.str322, "RDO_INICIAL",
                    Value(suma({resta(cuotaNorvela, v(e.strComun, "CUOTA_COMP")), v(e.str322, "RES_REG_AN")})));
        });
}

} // namespace CalculosIVA
