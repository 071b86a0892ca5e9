// Results of the general-regime returns: the 390 annual summary, the 303
// periodic return in its two layouts (up to the mid-2010 change, with
// interest and surcharge; after it, with the annual regularisation) and the
// 322 return of a group member. The result type decides the split into the
// amounts to pay, to refund and to compensate; a complementary return
// (AUT_COMP) brings in what the earlier return paid or had refunded.
#include "vat/calculos_iva.h"

#include "vat/calculos_comun.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"
#include "vat/sin_actividad.h"

#include "platform/error_trap.h"
#include "platform/text.h"

using kovel::CollectionPtr;
using kovel::Currency;
using kovel::ErrorTrap;
using kovel::Value;
using namespace calculos_detalle;

namespace {

// The names of the amounts to pay, refund and compensate of a model.
struct Reparto {
    const char* strIngresar;
    const char* strDevolver;
    const char* strCompensar;
};

constexpr Reparto kReparto390{"A_ING", "A_DEV", "A_COMP"};
constexpr Reparto kReparto303{"INGRESAR", "DEVOLVER", "COMPENSAR"};

// Splits the result by its type (exact text): "I" pays the result, "D"
// refunds and "C" compensates its absolute value, anything else none. With
// `intereses`, interest and surcharge are kept only for "I".
void Repartir(ErrorTrap& trap, const char* t, const CollectionPtr& colDatos, const std::string& o,
              const Reparto& r, Currency resultado, const std::string& tipo, bool intereses)
{
    Currency ingresar, devolver, compensar;
    trap.step(t, [&] {
        if (tipo == "I")
            ingresar = resultado;
        else if (tipo == "D")
            devolver = absoluto(resultado);
        else if (tipo == "C")
            compensar = absoluto(resultado);
    });
    trap.step(t, [&] { asignar(colDatos, o, r.strIngresar, Value(ingresar)); });
    trap.step(t, [&] { asignar(colDatos, o, r.strDevolver, Value(devolver)); });
    trap.step(t, [&] { asignar(colDatos, o, r.strCompensar, Value(compensar)); });
    if (intereses && tipo != "I") {
        trap.step(t, [&] { asignar(colDatos, o, "INT_DEM", Value(Currency())); });
        trap.step(t, [&] { asignar(colDatos, o, "RECARGO", Value(Currency())); });
    }
}

// The complementary return of the 390 and the first 303 layout: the result
// to pay after what the earlier return paid (AC_ING_ANT) or had refunded
// (AC_DEV_ANT). Earlier amounts that do not apply are set to 0; a kept one is
// not written back.
void Complementaria(ErrorTrap& trap, const char* t, const CollectionPtr& colDatos, const std::string& o,
                    const Reparto& r, bool complementaria)
{
    auto v = [&](const char* p) { return FuncionesIVA::curValor(o, colDatos, p); };
    Currency ingAnt, devAnt, resultado;
    trap.step(t, [&] { ingAnt = v("AC_ING_ANT"); });
    trap.step(t, [&] { devAnt = v("AC_DEV_ANT"); });
    trap.step(t, [&] {
        const Currency ingresar = v(r.strIngresar);
        const Currency devolver = v(r.strDevolver);
        if (complementaria) {
            if (ingresar > Currency()) {
                resultado = suma({resta(ingresar, v("AC_ING_ANT")), v("AC_DEV_ANT")});
            } else if (devolver > Currency()) {
                ingAnt = Currency();
                resultado = devAnt != Currency() ? resta(devAnt, devolver) : Currency();
            } else {
                resultado = Currency();
                ingAnt = Currency();
                devAnt = Currency();
            }
        } else {
            resultado = ingresar;
            ingAnt = Currency();
            devAnt = Currency();
        }
    });
    if (ingAnt == Currency())
        trap.step(t, [&] { asignar(colDatos, o, "AC_ING_ANT", Value(Currency())); });
    if (devAnt == Currency())
        trap.step(t, [&] { asignar(colDatos, o, "AC_DEV_ANT", Value(Currency())); });
    trap.step(t, [&] { asignar(colDatos, o, "AC_RES_ING", Value(resultado)); });
}

void MarcarSinActividad(ErrorTrap& trap, const char* t, const CollectionPtr& colDatos, const std::string& o,
                        bool (*sinActividad)(const CollectionPtr&))
{
    bool sin = false;
    trap.step(t, [&] { sin = sinActividad(colDatos); });
    const std::string marca(sin ? 1 : 0, 'X');
    trap.step(t, [&] { asignar(colDatos, o, "SIN_ACT", Value(marca)); });
}

bool sinActividad303(const CollectionPtr& d) { return ValidacionesIVA::booSinActividad303(d); }
bool sinActividad322(const CollectionPtr& d) { return ValidacionesIVA::booSinActividad322(d); }
bool sinActividad390(const CollectionPtr& d) { return ValidacionesIVA::booSinActividad390(d); }

} // namespace

namespace CalculosIVA {

void Calculos_F390_RESUL(const CollectionPtr& p_colDatos)
{
    const char* t = "Calculos_F390_RESUL";
    const std::string& o = estadoIVA().str390;
    ErrorTrap trap;
    auto v = [&](const char* p) { return FuncionesIVA::curValor(o, p_colDatos, p); };

    Currency resultado;
    trap.step(t, [&] { resultado = suma({resta(v("CTA_DIF"), v("ING_ZRV")), v("DEV_ZRV")}); });
    trap.step(t, [&] { asignar(p_colDatos, o, "RES", Value(resultado)); });
    trap.step(t, [&] { TipoResultado_390(p_colDatos); });

    Currency guardado;
    std::string tipo;
    trap.step(t, [&] { guardado = v("RES"); });
    trap.step(t, [&] { tipo = FuncionesIVA::strValor(o, p_colDatos, "TIPO_RES"); });
    Repartir(trap, t, p_colDatos, o, kReparto390, guardado, tipo, false);

    std::string autComp;
    trap.step(t, [&] { autComp = FuncionesIVA::strValor(o, p_colDatos, "AUT_COMP"); });
    Complementaria(trap, t, p_colDatos, o, kReparto390, autComp == "S");
    trap.step(t, [&] { asignar(p_colDatos, o, "TOT_DT", Value(v(autComp == "S" ? "AC_RES_ING" : "A_ING"))); });
    MarcarSinActividad(trap, t, p_colDatos, o, sinActividad390);
}

void Calculos_F303_RESUL(const CollectionPtr& p_colDatos)
{
    const char* t = "Calculs_F_RESUL2";
    const auto& e = estadoIVA();
    const std::string& o = e.str303;
    ErrorTrap trap;
    auto v = [&](const char* p) { return FuncionesIVA::curValor(o, p_colDatos, p); };
    auto comun = [&](const char* p) { return FuncionesIVA::curValor(e.strComun, p_colDatos, p); };

    Currency resultado;
    trap.step(t, [&] { resultado = resta(comun("CUOTA_NRV"), comun("CUOTA_COMP")); });
    trap.step(t, [&] { asignar(p_colDatos, o, "RESULTADO", Value(resultado)); });
    trap.step(t, [&] { TipoResultado_303(p_colDatos); });

    std::string tipo;
    trap.step(t, [&] { tipo = FuncionesIVA::strValor(o, p_colDatos, "TIPO_RES"); });
    Repartir(trap, t, p_colDatos, o, kReparto303, resultado, tipo, true);

    std::string autComp;
    trap.step(t, [&] { autComp = FuncionesIVA::strValor(o, p_colDatos, "AUT_COMP"); });
    Complementaria(trap, t, p_colDatos, o, kReparto303, autComp == "S");
    trap.step(t, [&] {
        asignar(p_colDatos, o, "TOTAL",
                Value(suma({v(autComp == "S" ? "AC_RES_ING" : "INGRESAR"), v("INT_DEM"), v("RECARGO")})));
    });
    MarcarSinActividad(trap, t, p_colDatos, o, sinActividad303);
}

void Calculos_F303_RESULTADO(const CollectionPtr& p_colDatos)
{
    const char* t = "Calculos_F303_RESULTADO";
    const auto& e = estadoIVA();
    const std::string& o = e.str303;
    ErrorTrap trap;
    auto v = [&](const char* p) { return FuncionesIVA::curValor(o, p_colDatos, p); };
    auto comun = [&](const char* p) { return FuncionesIVA::curValor(e.strComun, p_colDatos, p); };

    Currency resultado;
    trap.step(t, [&] { resultado = suma({resta(comun("CUOTA_NRV"), comun("CUOTA_COMP")), v("RSDO_REGUL")}); });
    trap.step(t, [&] { asignar(p_colDatos, o, "RESULTADO", Value(resultado)); });
    trap.step(t, [&] { TipoResultado_303(p_colDatos); });

    std::string tipo;
    trap.step(t, [&] { tipo = FuncionesIVA::strValor(o, p_colDatos, "TIPO_RES"); });
    Repartir(trap, t, p_colDatos, o, kReparto303, resultado, tipo, false);

    // "N" and "S" are tested separately: an empty mark is neither, so it
    // takes the result as base and neither zero rule applies.
    std::string autComp;
    trap.step(t, [&] { autComp = FuncionesIVA::strValor(o, p_colDatos, "AUT_COMP"); });
    Currency total;
    trap.step(t, [&] {
        const Currency base = autComp == "N" ? v("INGRESAR") : resultado;
        total = suma({resta(base, v("AC_ING_ANT")), v("AC_DEV_ANT")});
    });
    trap.step(t, [&] {
        const bool compensa = v("COMPENSAR") != Currency();
        const bool devuelve = v("DEVOLVER") != Currency();
        if (compensa || (devuelve && autComp == "N"))
            total = Currency();
        if ((compensa || devuelve) && autComp == "S" && v("AC_ING_ANT") == Currency()
            && v("AC_DEV_ANT") == Currency())
            total = Currency();
    });
    trap.step(t, [&] { asignar(p_colDatos, o, "TOTAL", Value(total)); });
    MarcarSinActividad(trap, t, p_colDatos, o, sinActividad303);
}

void Calculos_F322_RESUL(const CollectionPtr& p_colDatos)
{
    const char* t = "Calculs_F_RESUL2";
    const std::string& o = estadoIVA().str322;
    ErrorTrap trap;
    auto v = [&](const char* p) { return FuncionesIVA::curValor(o, p_colDatos, p); };

    Currency inicial, anteriores;
    trap.step(t, [&] { inicial = v("RDO_INICIAL"); });
    trap.step(t, [&] { anteriores = v("RDOS_ANT"); });
    std::string marca;
    trap.step(t, [&] { marca = kovel::text::ucaseTrim(FuncionesIVA::strValor(o, p_colDatos, "AUT_COMP")); });
    if (marca != "S" && marca != "X") {
        anteriores = Currency();
        trap.step(t, [&] { asignar(p_colDatos, o, "RDOS_ANT", Value(Currency())); });
    }
    trap.step(t, [&] { asignar(p_colDatos, o, "RDO_AUTOLIQ", Value(resta(inicial, anteriores))); });
    MarcarSinActividad(trap, t, p_colDatos, o, sinActividad322);
    // A return without activity and without result is no complementary one.
    trap.step(t, [&] {
        if (FuncionesIVA::strValor(o, p_colDatos, "SIN_ACT") == "X" && v("RDO_AUTOLIQ") == Currency())
            asignar(p_colDatos, o, "AUT_COMP", Value(std::string()));
    });
}

} // namespace CalculosIVA
