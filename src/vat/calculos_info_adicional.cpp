// Additional information by rate: the VAT borne on purchases of current
// goods (BC), expenses (GS) and investment goods (BI), row by row. In
// calculated mode the borne quotas come from their bases and every
// deductible quota equals its borne quota; in both modes the totals are
// recomputed and the two grand totals copied into the common declaration
// object. Two twins: rates 4, 7, 16 % and 4, 8, 18 %.
#include "vat/calculos_iva.h"

#include "vat/calculos_comun.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"

#include "platform/error_trap.h"

#include <array>
#include <vector>
#include <string>

using kovel::CollectionPtr;
using kovel::Currency;
using kovel::ErrorTrap;
using kovel::Value;
using namespace calculos_detalle;

namespace {

struct TiposInfoAdicional {
    const char* strTitulo;
    double dblReducido;
    const char* strReducido;
    double dblGeneral;
    const char* strGeneral;
};

constexpr TiposInfoAdicional kAntes2010InfoAdicional{"Calculos_F_INFA", 7, "7", 16, "16"};
constexpr TiposInfoAdicional kDespues2010InfoAdicional{"Calculos_F_INF_ADIC", 8, "8", 18, "18"};

void CalculosInfoAdicional(const CollectionPtr& colDatos, const std::string& modelo, const TiposInfoAdicional& tipos)
{
    const char* t = tipos.strTitulo;
    const auto& e = estadoIVA();
    ErrorTrap trap;
    const std::string reducido = tipos.strReducido;
    const std::string general = tipos.strGeneral;
    auto v = [&](const std::string& p) { return FuncionesIVA::curValor(modelo, colDatos, p); };

    // Rows of each kind, by suffix: the three rates, then (current goods
    // only) the 45 row, then the row without a rate.
    const std::array<std::string, 3> tasas{"4", reducido, general};
    const std::array<double, 3> valores{4, tipos.dblReducido, tipos.dblGeneral};
    struct Clase {
        const char* strClase;
        std::vector<std::string> filas;
    };
    const std::array<Clase, 3> clases{Clase{"BC", {"4", reducido, general, "45", ""}},
                                      Clase{"GS", {"4", reducido, general, ""}},
                                      Clase{"BI", {"4", reducido, general, ""}}};

    std::string manual;
    trap.step(t, [&] { manual = texto(colDatos, modelo, "INFA_MANUAL"); });
    if (manual == "N" || manual.empty()) {
        for (const auto& c : clases)
            for (std::size_t i = 0; i < tasas.size(); ++i) {
                const std::string prefijo = std::string("IA_") + c.strClase + "_";
                trap.step(t, [&] {
                    asignar(colDatos, modelo, prefijo + "CS" + tasas[i],
                            Value(cuota(v(prefijo + "BI" + tasas[i]), valores[i])));
                });
            }
        for (const auto& c : clases)
            for (const auto& fila : c.filas) {
                const std::string prefijo = std::string("IA_") + c.strClase + "_";
                trap.step(t, [&] { asignar(colDatos, modelo, prefijo + "CD" + fila, Value(v(prefijo + "CS" + fila))); });
            }
    }

    for (const auto& c : clases)
        for (const char* columna : {"BI", "CS", "CD"}) {
            const std::string prefijo = std::string("IA_") + c.strClase + "_" + columna;
            trap.step(t, [&] {
                Currency total;
                for (const auto& fila : c.filas)
                    total = suma({total, v(prefijo + fila)});
                asignar(colDatos, modelo, prefijo + "_TOT", Value(total));
            });
        }
    for (const char* columna : {"BI", "CS", "CD"}) {
        const std::string sufijo = std::string("_") + columna + "_TOT";
        trap.step(t, [&] {
            asignar(colDatos, modelo, std::string("IA_TOT_") + columna,
                    Value(suma({v("IA_BC" + sufijo), v("IA_GS" + sufijo), v("IA_BI" + sufijo)})));
        });
    }
    trap.step(t, [&] { asignar(colDatos, e.strComun, "IA_TBI_PAN", Value(v("IA_TOT_BI"))); });
    trap.step(t, [&] { asignar(colDatos, e.strComun, "IA_TCT_PAN", Value(v("IA_TOT_CD"))); });
}

} // namespace

namespace CalculosIVA {

void Calculos_F_INFA(const CollectionPtr& p_colDatos, const std::string& p_strObjetoModelo)
{
    CalculosInfoAdicional(p_colDatos, p_strObjetoModelo, kAntes2010InfoAdicional);
}

void Calculos_F_INF_ADIC(const CollectionPtr& p_colDatos, const std::string& p_strObjetoModelo)
{
    CalculosInfoAdicional(p_colDatos, p_strObjetoModelo, kDespues2010InfoAdicional);
}

} // namespace CalculosIVA
