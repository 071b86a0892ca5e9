// Accrued VAT by rate: the quotas of the general regime, the equivalence
// surcharge and the intragroup operations from their bases, the total
// accrued quota and the difference from deductible VAT. One procedure in two
// twins that differ only in the reduced and general rates (7 and 16 % before
// the mid-2010 change, 8 and 18 % after it) and in the title of their box.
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

namespace {

// The two rate sets: the reduced and the general rate with their property
// suffixes.
struct TiposDevengo {
    const char* strTitulo;
    double dblReducido;
    const char* strReducido;
    double dblGeneral;
    const char* strGeneral;
};

constexpr TiposDevengo kAntes2010{"Calculos_F_DEVEN", 7, "7", 16, "16"};
constexpr TiposDevengo kDespues2010{"Calculos_F_DEVENGADO", 8, "8", 18, "18"};

void CalculosDevengo(const CollectionPtr& colDatos, const TiposDevengo& tipos)
{
    const char* t = tipos.strTitulo;
    const std::string reducido = tipos.strReducido;
    const std::string general = tipos.strGeneral;
    const auto& e = estadoIVA();
    ErrorTrap trap;

    // Control values: unreadable ones are empty, so an unreadable switch
    // means the manual mode.
    std::string manual, modelo, grupo;
    trap.step(t, [&] { manual = texto(colDatos, e.strComun, "DEVEN_MANUAL"); });
    trap.step(t, [&] { modelo = texto(colDatos, e.strComun, "MODELO"); });
    trap.step(t, [&] { grupo = texto(colDatos, e.strComun, "ST_GRUPO"); });

    const bool miembroGrupo = grupo == "S";
    const std::string objCasillas = modelo == "390" ? e.str390 : e.strComun;
    bool intragrupoCalculado = false;
    trap.step(t, [&] { intragrupoCalculado = CalculosIVA::booRegimenEspecial(colDatos); });
    if (modelo == "390" && miembroGrupo)
        intragrupoCalculado = true;
    // These two names are fixed: the intragroup boxes live in the 322 or 390
    // object whatever names the engine was given.
    const std::string objIntragrupo = modelo == "322" ? "DEC_322" : "DEC_390";
    const bool conIntragrupo = (modelo == "390" && miembroGrupo) || modelo == "322";

    auto escribirCuota = [&](const std::string& objeto, const std::string& base, const std::string& cuotaProp,
                             double tasa, bool calcular) {
        trap.step(t, [&] {
            Currency c;
            if (calcular)
                c = cuota(FuncionesIVA::curValor(objeto, colDatos, base), tasa);
            asignar(colDatos, objeto, cuotaProp, Value(c));
        });
    };

    // Only exactly "N" computes; any other value keeps the typed quotas.
    if (manual == "N") {
        if (conIntragrupo) {
            escribirCuota(objIntragrupo, "OI_BI4", "OI_CT4", 4, intragrupoCalculado);
            escribirCuota(objIntragrupo, "OI_BI" + reducido, "OI_CT" + reducido, tipos.dblReducido,
                          intragrupoCalculado);
            escribirCuota(objIntragrupo, "OI_BI" + general, "OI_CT" + general, tipos.dblGeneral,
                          intragrupoCalculado);
        }
        escribirCuota(objCasillas, "RG_BI4", "RG_CT4", 4, true);
        escribirCuota(objCasillas, "RG_BI" + reducido, "RG_CT" + reducido, tipos.dblReducido, true);
        escribirCuota(objCasillas, "RG_BI" + general, "RG_CT" + general, tipos.dblGeneral, true);
        escribirCuota(objCasillas, "RE_BI05", "RE_CT05", 0.5, true);
        escribirCuota(objCasillas, "RE_BI1", "RE_CT1", 1, true);
        escribirCuota(objCasillas, "RE_BI4", "RE_CT4", 4, true);
        escribirCuota(objCasillas, "RE_BI175", "RE_CT175", 1.75, true);
    }

    Currency total;
    trap.step(t, [&] {
        auto v = [&](const std::string& p) { return FuncionesIVA::curValor(objCasillas, colDatos, p); };
        total = suma({v("RG_CT4"), v("RG_CT" + reducido), v("RG_CT" + general), v("RE_CT05"), v("RE_CT1"),
                      v("RE_CT4"), v("RE_CT175"), v("AI_CT"), v("ISP_CT"), v("MBC_CT")});
        if (conIntragrupo) {
            auto oi = [&](const std::string& p) { return FuncionesIVA::curValor(objIntragrupo, colDatos, p); };
            total = suma({total, oi("OI_CT" + general), oi("OI_CT" + reducido), oi("OI_CT4")});
        }
    });
    trap.step(t, [&] { asignar(colDatos, objCasillas, "TOT_CT", Value(total)); });
    trap.step(t, [&] {
        const Currency diferencia = resta(FuncionesIVA::curValor(objCasillas, colDatos, "TOT_CT"),
                                          FuncionesIVA::curValor(objCasillas, colDatos, "ID_TOT"));
        asignar(colDatos, objCasillas, "ID_DIF", Value(diferencia));
    });
}

} // namespace

namespace CalculosIVA {

void Calculos_F_DEVEN(const CollectionPtr& p_colDatos)
{
    CalculosDevengo(p_colDatos, kAntes2010);
}

void Calculos_F_DEVENGADO(const CollectionPtr& p_colDatos)
{
    CalculosDevengo(p_colDatos, kDespues2010);
}

} // namespace CalculosIVA
