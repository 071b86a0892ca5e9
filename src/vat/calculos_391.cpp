// The 391 calculations (see calculos_391.h).
#include "vat/calculos_391.h"

#include "vat/calculos_comun.h"
#include "vat/calculos_iva.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"
#include "vat/servicios_epigrafes.h"
#include "vat/sin_actividad.h"
#include "vat/validaciones_epigrafes.h"

#include "platform/error_trap.h"
#include "platform/text.h"
#include "platform/value.h"

#include <cstdint>
#include <functional>
#include <string>

using kovel::CollectionPtr;
using kovel::Currency;
using kovel::ErrorTrap;
using kovel::Value;
using namespace calculos_detalle;

namespace {

// Works out the amounts of a 391 return, keeping no state of its own: the functions of CalculosIVA
// read and write properties of one object in the data collection and do not call one another.
// Calculos_F391_ACT_RS and Calculos_F391_ACT_AG leave the activity quotas that
// Calculos_F391_RES_RS adds up, and Calculos_F391_ACT_RG leaves the general-regime result.
// Calculos_F391_OTROS_DATOS joins both results, and Calculos_F391_RESUL turns the difference into
// amounts to pay, refund or carry. A function run before the ones it depends on works with the
// figures of an earlier pass.
const Currency kCero391;
// Built from the raw scale, so it is exactly 1.0000; it serves as the neutral correction index.
const Currency kUno = Currency::fromRaw(Currency::kScale);

std::string n391(int i)
{
    return std::to_string(i);
}

// 1 % of an accrued quota, the product taken in double.
Currency unoPorCiento(Currency importe)
{
    // The step to four decimals absorbs binary noise before the cents are rounded: 1,234.50 gives
    // 12.345 and then 12.35.
    return redondear2(cuatroDecimales(importe.toDouble() * 0.01));
}

// The quota kept once: with no calculated part stored before and a quota
// stored, the taxpayer's part is derived from the stored quota (never below
// 0) and the quota stays; otherwise the quota is the taxpayer's part plus the
// calculated one. `calculadoAntes` is the calculated part before this pass.
void CuotaConParteUsuario(ErrorTrap& trap, const char* t, const CollectionPtr& datos, const std::string& o,
                          Currency calculadoAntes, Currency calculado, const std::string& propCuota,
                          const std::string& propUsuario)
{
    auto v = [&](const std::string& p) { return FuncionesIVA::curValor(o, datos, p); };
    Currency guardada;
    trap.step(t, [&] { guardada = v(propCuota); });
    // Only a quota stored without a calculated part takes this branch. With 100 stored and 12
    // calculated, the taxpayer's part becomes 88 and the quota stays 100; the next pass finds 12
    // as the earlier calculated part and rebuilds the quota as 88 plus the new figure.
    if (calculadoAntes == kCero391 && guardada != kCero391) {
        trap.step(t, [&] {
            Currency usuario = resta(guardada, calculado);
            // A stored quota of 10 against 12 calculated gives a taxpayer's part of 0, not -2.
            if (usuario < kCero391)
                usuario = kCero391;
            asignar(datos, o, propUsuario, Value(usuario));
        });
    } else {
        trap.step(t, [&] { asignar(datos, o, propCuota, Value(suma({v(propUsuario), calculado}))); });
    }
}

} // namespace

namespace CalculosIVA {

void Calculos_F391_ACT_RS(const CollectionPtr& p_colDatos)
{
    const char* t = "Calculos_F391_ACT_RS";
    const std::string& o = estadoIVA().str391;
    ErrorTrap trap;
    auto v = [&](const std::string& p) { return FuncionesIVA::curValor(o, p_colDatos, p); };
    auto poner = [&](const std::string& p, const Value& valor) {
        trap.step(t, [&] { asignar(p_colDatos, o, p, valor); });
    };
    const std::string ejercicio = n391(FuncionesIVA::lngEjercicio(p_colDatos));
    const std::string periodo = n391(FuncionesIVA::strPeriodo(p_colDatos));

    for (int a = 1; a <= 5; ++a) {
        const std::string k = n391(a);
        // Declared inside the loop so that the sums and flags of one activity do not carry over to
        // the next.
        Currency devengo, minimo, importe, porcentaje, anterior;
        bool marcaCorr = false, difieren = false;
        std::string epigrafe;
        trap.step(t, [&] { epigrafe = FuncionesIVA::strValor(o, p_colDatos, "EPIGRAFE_" + k); });

        // An activity without a heading is emptied and skipped, so quotas left from a heading
        // since removed do not remain in the return.
        if (epigrafe.empty()) {
            for (const char* p : {"EPIGRAFE_", "EPI_SEC_", "EPI_COD_", "EPIG_EXT_"})
                poner(p + k, Value(std::string()));
            for (int m = 1; m <= 7; ++m)
                poner("MODULO_" + n391(m) + "_" + k, Value(kCero391));
            // CUOTA_DERIV_REG_SIMP_ has to be zeroed because Calculos_F391_RES_RS adds all five
            // slots, used or not. Zeroing the CAL_ properties also makes CuotaConParteUsuario
            // treat a heading entered later as having no earlier calculated part.
            for (const char* p : {"IND_CORR_", "CUOTA_SOPORT_RS_", "CAL_CTA_SOP_RS_", "USU_CTA_SOP_RS_",
                                  "CUOTA_DEVENG_RS_", "RESULTADO_", "PORCENT_CUOTA_MIN_", "CUOTA_MINIMA_",
                                  "CAL_CTA_MIN_RS_", "USU_CTA_MIN_RS_", "CUOTA_DERIV_REG_SIMP_", "CUOTA_CAL_",
                                  "IND_TEMP_", "IMP_TEMP_"})
                poner(p + k, Value(kCero391));
            poner("ACT_TEMP_" + k, Value(std::string()));
            continue;
        }

        // The first character is dropped and up to five are kept. The heading is known not to be
        // empty here, so position 1 is a valid start and a one-character heading yields empty
        // text.
        poner("EPI_COD_" + k, Value(epigrafe.substr(1, 5)));
        // Only a heading longer than six characters has an extension, which is its last character:
        // "1ABCDEF" gives code "ABCDE" and extension "F".
        poner("EPIG_EXT_" + k, Value(epigrafe.size() > 6 ? epigrafe.substr(epigrafe.size() - 1) : std::string()));
        poner("EPI_SEC_" + k, Value(std::string("1")));

        // One row holds every module of the heading: it is read once.
        const CollectionPtr fila = colFilaModulos(epigrafe, "EPIG_391", ejercicio, periodo);
        // These modules are zeroed before the loop below reads MODULO_, so they add nothing to the
        // quota.
        for (const std::int16_t m : ModulosCerrados(fila, 7))
            poner("MODULO_" + n391(m) + "_" + k, Value(kCero391));
        // The reads fill importe, porcentaje and marcaCorr, which are declared outside this loop
        // because the correction index and PORCENT_CUOTA_MIN_ still need the last two after it.
        for (std::int16_t m = 1; m <= 7; ++m) {
            std::string codigo;
            if (!booLeerModulo(fila, m, importe, porcentaje, marcaCorr, codigo))
                continue;
            trap.step(t, [&] {
                // Module 1 has no predecessor, so it is not compared with the initial zero. Once
                // set, the flag stays set for the activity.
                if (m >= 2 && porcentaje != anterior)
                    difieren = true;
                // Each module is rounded to cents before it is added, so the total is a sum of
                // rounded quotas: 2.50 units at 10.33 make 25.825, which counts as 25.83.
                const Currency cuota = redondear2(producto(v("MODULO_" + n391(m) + "_" + k), importe));
                devengo = suma({devengo, cuota});
                // The minimum share starts from the rounded quota: 20 % of 25.83 is 516.60 ÷ 100 =
                // 5.166, added as 5.17.
                minimo = suma({minimo, redondear2(cuatroDecimales(producto(cuota, porcentaje).toDouble() / 100.0))});
                anterior = porcentaje;
            });
        }

        std::string temporada;
        bool deTemporada = false;
        // Text whose leading number is zero counts as not seasonal. The text itself is kept for
        // the season code looked up further down.
        trap.step(t, [&] {
            temporada = FuncionesIVA::strValor(o, p_colDatos, "ACT_TEMP_" + k);
            deTemporada = kovel::leadingNumber(temporada) != 0.0;
        });
        Currency indice = kUno;
        // The taxpayer's correction index is used only when the activity is not seasonal and the
        // module data carries the mark; otherwise the stored index is overwritten with 1. The
        // minimum is scaled here and the accrued quota just after the branch, both by the same
        // index.
        if (!deTemporada && marcaCorr) {
            trap.step(t, [&] {
                indice = v("IND_CORR_" + k);
                minimo = redondear2(producto(minimo, indice));
            });
        } else {
            poner("IND_CORR_" + k, Value(kUno));
        }
        // With the neutral index this leaves the amount as it was, since the module quotas are
        // already in cents.
        trap.step(t, [&] { devengo = redondear2(producto(devengo, indice)); });
        poner("CUOTA_DEVENG_RS_" + k, Value(devengo));

        Currency soportadoAntes, soportado;
        // The calculated part of the previous pass must be read before the new one replaces it;
        // CuotaConParteUsuario needs the old value to tell a first pass from a later one.
        trap.step(t, [&] { soportadoAntes = v("CAL_CTA_SOP_RS_" + k); });
        trap.step(t, [&] { soportado = unoPorCiento(devengo); });
        poner("CAL_CTA_SOP_RS_" + k, Value(soportado));
        CuotaConParteUsuario(trap, t, p_colDatos, o, soportadoAntes, soportado, "CUOTA_SOPORT_RS_" + k,
                             "USU_CTA_SOP_RS_" + k);
        trap.step(t, [&] {
            // Uses the quota just stored, which includes the taxpayer's part, and may go below
            // zero.
            asignar(p_colDatos, o, "RESULTADO_" + k, Value(resta(devengo, v("CUOTA_SOPORT_RS_" + k))));
        });
        // When the modules carry different percentages no single one describes the activity, so 0
        // is stored; the minimum itself was already added up module by module.
        poner("PORCENT_CUOTA_MIN_" + k, Value(difieren ? kCero391 : porcentaje));

        Currency minimoAntes;
        // As with the supported quota, the old calculated part is read before it is overwritten.
        trap.step(t, [&] { minimoAntes = v("CAL_CTA_MIN_RS_" + k); });
        poner("CAL_CTA_MIN_RS_" + k, Value(minimo));
        CuotaConParteUsuario(trap, t, p_colDatos, o, minimoAntes, minimo, "CUOTA_MINIMA_" + k, "USU_CTA_MIN_RS_" + k);

        Currency calculada;
        trap.step(t, [&] {
            // The larger of the minimum and the result is taken: a result of 800 with a minimum of
            // 1,000 gives 1,000. The minimum is read back because CuotaConParteUsuario may have
            // stored something other than the calculated figure.
            calculada = v("CUOTA_MINIMA_" + k);
            const Currency resultado = v("RESULTADO_" + k);
            if (resultado > calculada)
                calculada = resultado;
        });
        poner("CUOTA_CAL_" + k, Value(calculada));

        std::int32_t codigo = 0;
        trap.step(t, [&] { codigo = lngCodigoTemporada(temporada); });
        Currency indTemporada;
        trap.step(t, [&] { ObtenerIndiceTemporada(codigo, indTemporada); });
        poner("IND_TEMP_" + k, Value(indTemporada));
        Currency derivada = calculada, deTemp;
        // A zero season index means no seasonal adjustment: the derived quota equals the
        // calculated one and IMP_TEMP_ stays 0. Otherwise the product is not rounded to cents:
        // 1,000.55 × 1.35 is stored as 1,350.7425.
        if (indTemporada != kCero391)
            trap.step(t, [&] {
                derivada = producto(calculada, indTemporada);
                deTemp = derivada;
            });
        poner("IMP_TEMP_" + k, Value(deTemp));
        poner("CUOTA_DERIV_REG_SIMP_" + k, Value(derivada));
        std::int32_t marca = 0;
        trap.step(t, [&] { ObtenerMarcaPDFTemporada(codigo, marca, "LISTA_TEMPORADA_391"); });
        // This property name has no underscore before the activity number, unlike the others.
        poner("TEMP_EP" + k, Value(marca));
    }
}

void Calculos_F391_ACT_AG(const CollectionPtr& p_colDatos)
{
    const char* t = "Calculos_F391_ACT_AG";
    const auto& e = estadoIVA();
    const std::string& o = e.str391;
    ErrorTrap trap;
    auto v = [&](const std::string& p) { return FuncionesIVA::curValor(o, p_colDatos, p); };
    auto poner = [&](const std::string& objeto, const std::string& p, const Value& valor) {
        trap.step(t, [&] { asignar(p_colDatos, objeto, p, valor); });
    };
    const std::string ejercicio = n391(FuncionesIVA::lngEjercicio(p_colDatos));
    const std::string periodo = n391(FuncionesIVA::strPeriodo(p_colDatos));

    for (int a = 1; a <= 3; ++a) {
        const std::string k = n391(a);
        std::string codigo, extension;
        trap.step(t, [&] { codigo = FuncionesIVA::strValor(o, p_colDatos, "EPI_ACT_" + k); });
        trap.step(t, [&] { extension = FuncionesIVA::strValor(o, p_colDatos, "EPI_EXT_" + k); });

        // Unlike in Calculos_F391_ACT_RS, an empty slot is zeroed but not skipped; the steps after
        // the branch run on the zeros.
        if (codigo.empty()) {
            poner(e.strComun, "ACTIVIDAD_" + k, Value(std::string()));
            for (const char* p : {"VOL_INGR_ACT_", "IND_CUOTA_", "CUOTA_DEVENG_AG_", "CUOTA_SOPORT_AG_",
                                  "CAL_CTA_SOP_AG_", "USU_CTA_SOP_AG_", "CUOTA_AGF_REG_SIMPL_"})
                poner(o, p + k, Value(kCero391));
        } else {
            // The module key is the heading of section 1; the agricultural
            // headings of section 0 are not found under it.
            std::string clave = "1" + codigo;
            std::string descripcion;
            bool enLista = false;
            trap.step(t, [&] { enLista = ValidacionesIVA::booValidarEpigrafe(e.colEpigrafes, clave, descripcion); });
            if (!enLista) {
                poner(o, "EPI_ACT_" + k, Value(std::string()));
            } else {
                const bool conExtension = !kovel::text::trim(extension).empty();
                // The special description is looked up with the key before the extension is
                // appended to it; the module lookup below needs the extended key, so the order
                // matters.
                if (conExtension)
                    descripcion = ObtenerDescripcionActEspecial(clave, extension, e.strIdioma);
                poner(e.strComun, "ACTIVIDAD_" + k, Value(descripcion));
                if (conExtension)
                    clave += extension;
                Currency indice, porcentaje;
                bool marca = false;
                std::string codModulo;
                // Only module 1 is read, and only its amount is used, as the quota index. If the
                // lookup fails, the stored index stays and the quota below is worked out with it.
                if (booRecuperarModulo(clave, 1, indice, porcentaje, marca, "EPIG_391", ejercicio, periodo,
                                       codModulo))
                    poner(o, "IND_CUOTA_" + k, Value(indice));
            }
        }

        trap.step(t, [&] {
            // The product goes to four decimals and then to cents: 1,250.50 × 0.037 = 46.2685,
            // stored as 46.27.
            asignar(p_colDatos, o, "CUOTA_DEVENG_AG_" + k,
                    Value(redondear2(producto(v("VOL_INGR_ACT_" + k), v("IND_CUOTA_" + k)))));
        });
        Currency calculado, calculadoAntes;
        trap.step(t, [&] { calculado = unoPorCiento(v("CUOTA_DEVENG_AG_" + k)); });
        // Read before the next line replaces it, for the same first-pass test as in the module
        // activities.
        trap.step(t, [&] { calculadoAntes = v("CAL_CTA_SOP_AG_" + k); });
        poner(o, "CAL_CTA_SOP_AG_" + k, Value(calculado));
        CuotaConParteUsuario(trap, t, p_colDatos, o, calculadoAntes, calculado, "CUOTA_SOPORT_AG_" + k,
                             "USU_CTA_SOP_AG_" + k);
        trap.step(t, [&] {
            asignar(p_colDatos, o, "CUOTA_AGF_REG_SIMPL_" + k,
                    Value(resta(v("CUOTA_DEVENG_AG_" + k), v("CUOTA_SOPORT_AG_" + k))));
        });
    }
}

void Calculos_F391_ACT_RG(const CollectionPtr& p_colDatos)
{
    const char* t = "Calculos_F391_ACT_RG";
    const std::string& o = estadoIVA().str391;
    ErrorTrap trap;
    auto v = [&](const char* p) { return FuncionesIVA::curValor(o, p_colDatos, p); };
    std::string manual;
    trap.step(t, [&] { manual = texto(p_colDatos, o, "ACT_RG_MANUAL"); });
    // Only an exact "N" recalculates the quota; with other text, or none, the stored quota is kept
    // and enters the result below.
    if (manual == "N")
        trap.step(t, [&] {
            // The rate is divided first, unlike in calculos_detalle::cuota, which divides the
            // amount, so the two are not interchangeable. For example, 1,234.50 at 21 gives
            // 259.245 and is stored as 259.25.
            const double base = v("BASE_IVA_DEVENGADO").toDouble();
            const double tasa = v("TIPO_IVA_DEVENGADO").toDouble();
            asignar(p_colDatos, o, "CUOTA_IVA_DEVENGADO", Value(redondear2(cuatroDecimales(base * (tasa / 100.0)))));
        });
    trap.step(t, [&] {
        // The regularisation is subtracted like the deductions, so a negative one raises the
        // result.
        Currency r = resta(v("CUOTA_IVA_DEVENGADO"), v("IVA_DED_OPER_INT"));
        r = resta(r, v("IVA_DED_IMPORT"));
        r = resta(r, v("IVA_DED_ADQ_INTR"));
        r = resta(r, v("REGUL_BIENES_INV"));
        asignar(p_colDatos, o, "RESULTADO_REG_GEN", Value(r));
    });
}

void Calculos_F391_RES_RS(const CollectionPtr& p_colDatos)
{
    const char* t = "Calculos_F391_RES_RS";
    const std::string& o = estadoIVA().str391;
    ErrorTrap trap;
    auto v = [&](const char* p) { return FuncionesIVA::curValor(o, p_colDatos, p); };
    // The four steps must keep this order, because the total reads back both partial sums and the
    // result reads back the total.
    trap.step(t, [&] {
        asignar(p_colDatos, o, "SUM_REG_SIMPL_NO_AGR",
                Value(suma({v("CUOTA_DERIV_REG_SIMP_1"), v("CUOTA_DERIV_REG_SIMP_2"), v("CUOTA_DERIV_REG_SIMP_3"),
                            v("CUOTA_DERIV_REG_SIMP_4"), v("CUOTA_DERIV_REG_SIMP_5")})));
    });
    trap.step(t, [&] {
        asignar(p_colDatos, o, "SUM_REG_SIMPL_AGRIC",
                Value(suma({v("CUOTA_AGF_REG_SIMPL_1"), v("CUOTA_AGF_REG_SIMPL_2"), v("CUOTA_AGF_REG_SIMPL_3")})));
    });
    trap.step(t, [&] {
        asignar(p_colDatos, o, "TOTAL_CUOTA_DEVENGADA",
                Value(suma({v("SUM_REG_SIMPL_NO_AGR"), v("SUM_REG_SIMPL_AGRIC"), v("ADQ_INTRAC_BIENES"),
                            v("ENTREGAS_ACT_FIJOS"), v("OPER_SUJ_PAS_DEST")})));
    });
    trap.step(t, [&] {
        asignar(p_colDatos, o, "RESULTADO_REG_SIMPL",
                Value(resta(resta(v("TOTAL_CUOTA_DEVENGADA"), v("ADQ_IMP_ACT_FIJOS")), v("REG_BIENES_INV"))));
    });
}

void Calculos_F391_OTROS_DATOS(const CollectionPtr& p_colDatos)
{
    const char* t = "Calculos_F391_OTROS_DATOS";
    const std::string& o = estadoIVA().str391;
    ErrorTrap trap;
    auto v = [&](const char* p) { return FuncionesIVA::curValor(o, p_colDatos, p); };
    trap.step(t, [&] {
        asignar(p_colDatos, o, "TOTAL", Value(suma({v("RESULTADO_REG_SIMPL"), v("RESULTADO_REG_GEN")})));
    });
    // Reads the TOTAL stored by the step above, so it must come second.
    trap.step(t, [&] { asignar(p_colDatos, o, "DIFERENCIA", Value(resta(v("TOTAL"), v("CUOTA_COMP_EJ_AN_ANT")))); });
}

void Calculos_F391_RESUL(const CollectionPtr& p_colDatos)
{
    const char* t = "Calculos_F391_RESUL";
    const std::string& o = estadoIVA().str391;
    ErrorTrap trap;
    auto v = [&](const char* p) { return FuncionesIVA::curValor(o, p_colDatos, p); };
    auto poner = [&](const char* p, Currency valor) { trap.step(t, [&] { asignar(p_colDatos, o, p, Value(valor)); }); };

    trap.step(t, [&] {
        asignar(p_colDatos, o, "RESULTADO",
                Value(suma({resta(v("DIFERENCIA"), v("INGRESOS_EN_ZEV")), v("DEVOLUCIONES_DE_ZEV")})));
    });
    // Needs the RESULTADO just written. It also reads TOTAL_DEUDA_TRIBUTARIA and A_DEVOLVER, which
    // are rewritten only further down, so it sees their values from before this pass.
    trap.step(t, [&] { TipoResultado_391(p_colDatos); });

    Currency r;
    std::string tipo;
    trap.step(t, [&] { r = v("RESULTADO"); });
    trap.step(t, [&] { tipo = FuncionesIVA::strValor(o, p_colDatos, "TIPO_RES"); });
    Currency compensar, devolver, ingresar;
    // At most one of the three amounts is set. Types "C" and "D" come from a negative result,
    // hence the absolute value; other types leave all three at zero.
    trap.step(t, [&] {
        if (tipo == "C")
            compensar = absoluto(r);
        else if (tipo == "D")
            devolver = absoluto(r);
        else if (tipo == "I")
            ingresar = r;
    });
    // All three are written, zeros included, so that a change of type leaves no amount from the
    // earlier one.
    poner("A_COMPENSAR", compensar);
    poner("A_DEVOLVER", devolver);
    poner("A_INGRESAR", ingresar);
    // Late-payment interest is kept only with a result to pay; it would otherwise enter the total
    // debt below.
    if (tipo != "I") {
        poner("INTERESES_DEMORA_1", kCero391);
        poner("INTERESES_DEMORA_2", kCero391);
    }

    // ia and da decide whether the earlier payment and refund survive: a zero at the end clears
    // the stored property, and another value leaves it untouched.
    Currency ia, da, p;
    trap.step(t, [&] { ia = v("AC_ING_ANT"); });
    trap.step(t, [&] { da = v("AC_DEV_ANT"); });
    std::string autComp;
    trap.step(t, [&] { autComp = FuncionesIVA::strValor(o, p_colDatos, "AUT_COMP"); });
    const bool complementaria = autComp == "S";
    trap.step(t, [&] {
        const Currency aIngresar = v("A_INGRESAR");
        const Currency aDevolver = v("A_DEVOLVER");
        if (complementaria) {
            if (aIngresar > kCero391) {
                // With 500 to pay now, 300 paid before and 100 refunded before, 500 - 300 + 100 =
                // 300 remains to pay.
                p = suma({resta(aIngresar, v("AC_ING_ANT")), v("AC_DEV_ANT")});
            } else if (aDevolver > kCero391) {
                const Currency devAnt = v("AC_DEV_ANT");
                if (devAnt != kCero391) {
                    // If 400 was refunded before and 250 is due now, 150 has to be returned; a
                    // larger refund now gives a negative amount.
                    p = resta(devAnt, aDevolver);
                } else {
                    p = kCero391;
                    da = kCero391;
                }
                ia = kCero391;
            } else {
                p = kCero391;
                ia = kCero391;
                da = kCero391;
            }
        } else {
            // A return that is not complementary ignores earlier payments and refunds, and both
            // are cleared.
            p = aIngresar;
            ia = kCero391;
            da = kCero391;
        }
    });
    if (ia == kCero391)
        poner("AC_ING_ANT", kCero391);
    if (da == kCero391)
        poner("AC_DEV_ANT", kCero391);
    poner("AC_RES_ING", p);
    trap.step(t, [&] {
        // The complementary return starts from the net amount, the ordinary one from the full
        // amount to pay. TipoResultado_391 reads this total on the next pass.
        asignar(p_colDatos, o, "TOTAL_DEUDA_TRIBUTARIA",
                Value(suma({v(complementaria ? "AC_RES_ING" : "A_INGRESAR"), v("INTERESES_DEMORA_1"),
                            v("INTERESES_DEMORA_2")})));
    });

    bool sinActividad = false;
    // Tested separately from TIPO_RES, so the mark does not depend on the type chosen above.
    trap.step(t, [&] { sinActividad = ValidacionesIVA::booSinActividadSimplificada(p_colDatos); });
    trap.step(t, [&] { asignar(p_colDatos, o, "SIN_ACT", Value(std::string(sinActividad ? "X" : ""))); });
}

} // namespace CalculosIVA
