// The 310 calculations (see calculos_310.h).
#include "vat/calculos_310.h"

#include "vat/calculos_comun.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"
#include "vat/headings/control_epigrafes.h"
#include "vat/servicios_epigrafes.h"
#include "vat/sin_actividad.h"
#include "vat/validaciones_epigrafes.h"

#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"

#include <cstdint>
#include <string>

using kovel::CollectionPtr;
using kovel::Currency;
using kovel::ErrorTrap;
using kovel::Value;
using namespace calculos_detalle;

namespace {

// Default-constructed, so it is the zero amount; it serves both to clear fields and to compare
// against.
const Currency kCero;

std::string n(int i)
{
    return std::to_string(i);
}

// The general-regime quota of the 310 screens: the rate times the base
// divided by 100, in that double order.
Currency cuota310(Currency base, double tasa)
{
    // With base 1234.56 and rate 16: 12.3456 × 16 = 197.5296, kept at four decimals, then 197.53.
    // Regrouping the double operations could move a result that lies on a rounding edge.
    return redondear2(cuatroDecimales(tasa * (base.toDouble() / 100.0)));
}

// The share of a module's amount at its percentage: (amount × percentage)
// to four decimals, then ÷ 100 in double.
Currency parteModulo(Currency importe, Currency porcentaje)
{
    return redondear2(cuatroDecimales(producto(importe, porcentaje).toDouble() / 100.0));
}

} // namespace

namespace CalculosIVA {

// Rows 1 to 5 are module rows and row 6 is the commission row, which has no modules, index or
// season. The INGR_EPI_n amounts stored here are what Calculos_F310_OTROS_DATOS later adds up, so
// this has to run before it.
void Calculos_F310_ACT_RS(const CollectionPtr& p_colDatos)
{
    const char* t = "Calculos_F310_ACT_RS";
    const std::string& o = estadoIVA().str310;
    ErrorTrap trap;
    auto v = [&](const std::string& p) { return FuncionesIVA::curValor(o, p_colDatos, p); };
    auto s = [&](const std::string& p) { return FuncionesIVA::strValor(o, p_colDatos, p); };
    // Each write is a trap step of its own, so one property that fails does not keep the rest of
    // the row from being written.
    auto poner = [&](const std::string& p, const Value& valor) {
        trap.step(t, [&] { asignar(p_colDatos, o, p, valor); });
    };
    const std::string ejercicio = n(FuncionesIVA::lngEjercicio(p_colDatos));
    const std::string periodo = n(FuncionesIVA::strPeriodo(p_colDatos));

    for (int i = 1; i <= 6; ++i) {
        // Declared inside the loop so that no sum, percentage or mark of one row reaches the next.
        Currency suma_, anterior;
        bool marcaCorr = false, mixto = false, encontrado = false;
        std::string epigrafe;
        // If this read fails, epigrafe stays empty and the row is cleared like a blank one.
        trap.step(t, [&] { epigrafe = s("EPIGRAFE_" + n(i)); });

        if (epigrafe.empty()) {
            for (const char* p : {"EPIGRAFE_", "EPI_SEC_", "EPI_COD_", "EPIG_EXT_"})
                poner(p + n(i), Value(std::string()));
            // The fields cleared differ by row: the season and calculated amounts and the module
            // units belong to rows 1 to 5, the commission percentage and base to row 6.
            if (i <= 5) {
                poner("INGR_CAL_" + n(i), Value(kCero));
                poner("ACT_TEMP_" + n(i), Value(std::string()));
                poner("IMP_TEMP_" + n(i), Value(kCero));
            }
            poner("INGR_EPI_" + n(i), Value(kCero));
            if (i == 6) {
                poner("PORCEN_EPI_6", Value(kCero));
                poner("IMP_TRIM_COM", Value(kCero));
            } else {
                for (int j = 1; j <= 6; ++j)
                    poner("MODULO_" + n(j) + "_" + n(i), Value(kCero));
                poner("IND_CORR_" + n(i), Value(kCero));
            }
            continue;
        }

        // The first character is skipped and the next five are the code; a seventh or later
        // character makes the last one the extension. "165420B" gives "65420" and "B", while
        // "165420" gives "65420" and an empty extension. The empty case has already left the loop,
        // so substr(1, 5) cannot start past the end.
        poner("EPI_COD_" + n(i), Value(epigrafe.substr(1, 5)));
        poner("EPIG_EXT_" + n(i), Value(epigrafe.size() > 6 ? epigrafe.substr(epigrafe.size() - 1) : std::string()));
        poner("EPI_SEC_" + n(i), Value(std::string("1")));

        if (i == 6) {
            Currency comision;
            bool modulo1 = false, otro = false;
            // The recovered commission multiplies the quarter's amount directly, with no division
            // by 100: 0.02 on 1500.00 gives 30.00. When nothing is recovered, both PORCEN_EPI_6
            // and INGR_EPI_6 keep their stored values.
            if (booRecuperarEpiComisiones(epigrafe, comision, modulo1, otro, periodo)) {
                poner("PORCEN_EPI_6", Value(comision));
                trap.step(t, [&] {
                    asignar(p_colDatos, o, "INGR_EPI_6", Value(redondear2(producto(comision, v("IMP_TRIM_COM")))));
                });
            }
            continue;
        }

        // One row holds every module of the heading: it is read once.
        const CollectionPtr fila = colFilaModulos(epigrafe, "EPIG_310", ejercicio, periodo);
        // Done before the loop below, which reads the units back from the return: the modules
        // listed here then count as zero units.
        for (const std::int16_t j : ModulosCerrados(fila, 6))
            poner("MODULO_" + n(j) + "_" + n(i), Value(kCero));
        for (std::int16_t j = 1; j <= 6; ++j) {
            Currency importe, porcentaje;
            std::string codigo;
            if (!booLeerModulo(fila, j, importe, porcentaje, marcaCorr, codigo))
                continue;
            // Reading the units, adding and marking the module as found form one step: if the
            // units cannot be read, the module adds nothing to suma_ and does not set encontrado.
            trap.step(t, [&] {
                if (j > 1 && porcentaje != anterior)
                    mixto = true;
                // The units' amount is brought to cents before the percentage is applied: 1000.33
                // × 1.25 = 1250.4125 becomes 1250.41, and at 2 % that adds 25.01 to the row.
                const Currency unidades = redondear2(producto(importe, v("MODULO_" + n(j) + "_" + n(i))));
                suma_ = suma({suma_, parteModulo(unidades, porcentaje)});
                anterior = porcentaje;
                encontrado = true;
            });
        }

        std::string temporada;
        bool deTemporada = false;
        // A row is seasonal when ACT_TEMP_n begins with a number other than 0. An empty text
        // counts as 0, and a failed read also leaves the row non-seasonal.
        trap.step(t, [&] {
            temporada = s("ACT_TEMP_" + n(i));
            deTemporada = kovel::leadingNumber(temporada) != 0.0;
        });

        // Stays 0 when no module was found, which makes the calculated amount 0 as well.
        Currency indice;
        if (encontrado) {
            // A seasonal row, or one without the correction mark, gets index 1 (kScale is the raw
            // form of one unit), overwriting what was stored. Otherwise the index held in the
            // return is used.
            if (deTemporada || !marcaCorr) {
                indice = Currency::fromRaw(Currency::kScale);
                poner("IND_CORR_" + n(i), Value(indice));
            } else {
                trap.step(t, [&] { indice = v("IND_CORR_" + n(i)); });
            }
        }

        Currency calculado, pago;
        trap.step(t, [&] { calculado = redondear2(producto(suma_, indice)); });
        poner("INGR_CAL_" + n(i), Value(calculado));
        pago = calculado;

        std::int32_t marca = 0;
        // A non-zero typed amount replaces the payment, but INGR_CAL_n keeps the calculated one; a
        // typed 0 means that the calculated amount stands. Outside a season the typed amount is
        // cleared and the mark is written as 0.
        if (deTemporada) {
            trap.step(t, [&] {
                const Currency tecleado = v("IMP_TEMP_" + n(i));
                if (tecleado != kCero)
                    pago = tecleado;
            });
            trap.step(t, [&] { ObtenerMarcaPDFTemporada(lngCodigoTemporada(temporada), marca, "LISTA_TEMPORADA_310"); });
        } else {
            poner("IMP_TEMP_" + n(i), Value(kCero));
        }
        poner("TEMP_EP" + n(i), Value(marca));
        poner("INGR_EPI_" + n(i), Value(pago));
        // One percentage can be shown only if the modules share it: 2, 2 and 2 store 2, whereas 2,
        // 2 and 4 store 0. The payment is unaffected, as each module was already taken at its own
        // percentage.
        poner("PORCEN_EPI_" + n(i), Value(mixto ? kCero : anterior));
    }
}

// Handles three rows, each ending in INGR_ACT_n, which Calculos_F310_OTROS_DATOS adds to the
// module payments; run it before that one.
void Calculos_F310_ACT_AG(const CollectionPtr& p_colDatos)
{
    const char* t = "Calculos_F310_ACT_AG";
    const auto& e = estadoIVA();
    const std::string& o = e.str310;
    ErrorTrap trap;
    auto v = [&](const std::string& p) { return FuncionesIVA::curValor(o, p_colDatos, p); };
    auto poner = [&](const std::string& objeto, const std::string& p, const Value& valor) {
        trap.step(t, [&] { asignar(p_colDatos, objeto, p, valor); });
    };
    const std::int32_t ejercicio = FuncionesIVA::lngEjercicio(p_colDatos);
    const std::string periodo = n(FuncionesIVA::strPeriodo(p_colDatos));

    for (int i = 1; i <= 3; ++i) {
        std::string codigo, extension;
        trap.step(t, [&] { codigo = FuncionesIVA::strValor(o, p_colDatos, "EPI_ACT_" + n(i)); });
        trap.step(t, [&] { extension = FuncionesIVA::strValor(o, p_colDatos, "ACT_EXT_" + n(i)); });

        if (codigo.empty()) {
            poner(e.strComun, "ACTIVIDAD_" + n(i), Value(std::string()));
            for (const char* p : {"INGR_TRIM_", "IND_CUOTA_", "PORCEN_ACT_", "INGR_ACT_"})
                poner(o, p + n(i), Value(kCero));
        } else {
            std::string clave;
            // The catalogue's six-character key is preferred. Without a definition the section
            // digit is put in front of the code: "06910" becomes "006910", and a code outside the
            // four listed becomes "1" plus the code.
            trap.step(t, [&] {
                CollectionPtr definicion;
                if (e.objControlEpigrafes)
                    definicion = e.objControlEpigrafes->colDefinicionEP5_310(codigo, ejercicio, periodo);
                if (definicion) {
                    clave = definicion->item("EPI6").toText();
                } else {
                    const bool seccion0 =
                        codigo == "06910" || codigo == "06920" || codigo == "06930" || codigo == "06940";
                    clave = (seccion0 ? "0" : "1") + codigo;
                }
            });
            const bool conExtension = !kovel::text::trim(extension).empty();
            std::string descripcion;
            bool enLista = false;
            // The lookup uses the key without its extension, so it must come before the extension
            // is appended below for the module lookup. A heading that is not found leaves the
            // stored description as it was.
            trap.step(t, [&] { enLista = ValidacionesIVA::booValidarEpigrafe(e.colEpigrafes, clave, descripcion); });
            if (enLista) {
                if (conExtension)
                    descripcion = ObtenerDescripcionActEspecial(clave, extension, e.strIdioma);
                poner(e.strComun, "ACTIVIDAD_" + n(i), Value(descripcion));
            }
            if (conExtension)
                clave += extension;
            Currency indice, porcentaje;
            bool marca = false;
            std::string codModulo;
            // Module 1 of the agricultural heading supplies both the index and the percentage. If
            // it is not recovered, the stored pair stays and is used in the payment below.
            if (booRecuperarModulo(clave, 1, indice, porcentaje, marca, "EPIG_310", n(ejercicio), periodo,
                                   codModulo)) {
                poner(o, "IND_CUOTA_" + n(i), Value(indice));
                poner(o, "PORCEN_ACT_" + n(i), Value(porcentaje));
            }
        }

        // Runs for blank rows too, where the zeros just written give 0. Income 10000.00 at index
        // 0.13 is 1300.00, and 2 % of that is a payment of 26.00.
        trap.step(t, [&] {
            const Currency base = redondear2(producto(v("INGR_TRIM_" + n(i)), v("IND_CUOTA_" + n(i))));
            const double porcentaje = v("PORCEN_ACT_" + n(i)).toDouble();
            asignar(p_colDatos, o, "INGR_ACT_" + n(i),
                    Value(redondear2(cuatroDecimales(porcentaje * (base.toDouble() / 100.0)))));
        });
    }
}

void Calculos_F310_ACT_RG(const CollectionPtr& p_colDatos)
{
    const char* t = "Calculos_F310_ACT_RG";
    const std::string& o = estadoIVA().str310;
    ErrorTrap trap;
    auto v = [&](const char* p) { return FuncionesIVA::curValor(o, p_colDatos, p); };
    std::string manual;
    trap.step(t, [&] { manual = texto(p_colDatos, o, "ACT_RG_MANUAL"); });
    // With any other mark, or when the mark cannot be read, the stored quota stands; the
    // difference below is worked out in either case.
    if (manual == "N")
        trap.step(t, [&] {
            asignar(p_colDatos, o, "CUOTA_IVA_DEV", Value(cuota310(v("BASE_IMP"), v("TIPO").toDouble())));
        });
    trap.step(t, [&] {
        asignar(p_colDatos, o, "CUOTA_RES_REG_GEN", Value(resta(v("CUOTA_IVA_DEV"), v("CUOTA_IVA_DEDU"))));
    });
}

// Here TIPO is a result, the average rate over the five bases, whereas Calculos_F310_ACT_RG takes
// it as input. Both store CUOTA_RES_REG_GEN for Calculos_F310_RESUL.
void Calculos_F310_ACT_RGENERAL(const CollectionPtr& p_colDatos)
{
    const char* t = "Calculos_F310_ACT_RGENERAL";
    const std::string& o = estadoIVA().str310;
    ErrorTrap trap;
    auto v = [&](const std::string& p) { return FuncionesIVA::curValor(o, p_colDatos, p); };
    // Position k - 1 goes with BASE_IMP_0k and CUOTA_IVA_DEV_0k, so the order of the rates must
    // match the rows.
    static constexpr double kTasas[] = {4, 7, 8, 16, 18};

    std::string manual;
    trap.step(t, [&] { manual = texto(p_colDatos, o, "ACT_RG_MANUAL"); });
    if (manual == "N")
        for (int k = 1; k <= 5; ++k)
            trap.step(t, [&] {
                // Each rate row is brought to cents before the rows are
                // summed, so the printed rows add up to the printed total.
                const Currency fila = cuota310(v("BASE_IMP_0" + n(k)), kTasas[k - 1]);
                asignar(p_colDatos, o, "CUOTA_IVA_DEV_0" + n(k), Value(fila));
            });

    trap.step(t, [&] {
        asignar(p_colDatos, o, "BASE_IMP",
                Value(suma({v("BASE_IMP_01"), v("BASE_IMP_02"), v("BASE_IMP_03"), v("BASE_IMP_04"), v("BASE_IMP_05")})));
    });
    trap.step(t, [&] {
        const Currency total = suma({v("CUOTA_IVA_DEV_01"), v("CUOTA_IVA_DEV_02"), v("CUOTA_IVA_DEV_03"),
                                     v("CUOTA_IVA_DEV_04"), v("CUOTA_IVA_DEV_05")});
        asignar(p_colDatos, o, "CUOTA_IVA_DEV", Value(redondear2(total)));
    });

    Currency base, cuota, tipo;
    trap.step(t, [&] { base = v("BASE_IMP"); });
    trap.step(t, [&] { cuota = v("CUOTA_IVA_DEV"); });
    // A quota over a zero base has no rate: the failure is shown and the
    // rate is written as 0.
    trap.step(t, [&] {
        // Tested before the base, so a return with neither quota nor base gets rate 0 without an
        // error being shown.
        if (cuota == kCero)
            return;
        if (base == kCero)
            throw kovel::RuntimeError(kovel::err::DivisionByZero, "Division by zero");
        // Bases of 1000.00 at 7 and 1000.00 at 16 give a quota of 230.00 over 2000.00, hence a
        // rate of 11.50.
        tipo = redondear2(cuatroDecimales(producto(cuota, Currency::fromRaw(100 * Currency::kScale)).toDouble()
                                          / base.toDouble()));
    });
    trap.step(t, [&] { asignar(p_colDatos, o, "TIPO", Value(tipo)); });
    trap.step(t, [&] { asignar(p_colDatos, o, "CUOTA_RES_REG_GEN", Value(resta(cuota, v("CUOTA_IVA_DEDU")))); });
}

// Three chained totals, each read back from the return after the step before has stored it, so
// their order matters. RES_REG_SIMPL then feeds Calculos_F310_RESUL.
void Calculos_F310_OTROS_DATOS(const CollectionPtr& p_colDatos)
{
    const char* t = "Calculos_F310_OTROS_DATOS";
    const std::string& o = estadoIVA().str310;
    ErrorTrap trap;
    auto v = [&](const char* p) { return FuncionesIVA::curValor(o, p_colDatos, p); };
    trap.step(t, [&] {
        asignar(p_colDatos, o, "TOT_INGR_CTA",
                Value(suma({v("INGR_EPI_1"), v("INGR_EPI_2"), v("INGR_EPI_3"), v("INGR_EPI_4"), v("INGR_EPI_5"),
                            v("INGR_EPI_6"), v("INGR_ACT_1"), v("INGR_ACT_2"), v("INGR_ACT_3")})));
    });
    trap.step(t, [&] {
        asignar(p_colDatos, o, "TOT_IVA_DEV_SIMP",
                Value(suma({v("TOT_INGR_CTA"), v("ADQ_INTR_BIENES"), v("TRANS_ACT_FIJOS"), v("IVA_DEV_SUJ_PAS")})));
    });
    trap.step(t, [&] {
        asignar(p_colDatos, o, "RES_REG_SIMPL", Value(resta(v("TOT_IVA_DEV_SIMP"), v("IVA_DEDUCIBLE"))));
    });
}

void Calculos_F310_RESUL(const CollectionPtr& p_colDatos, bool p_boo2Semestre2010)
{
    const char* t = "Calculos_F310_RESUL";
    const std::string& o = estadoIVA().str310;
    ErrorTrap trap;
    auto v = [&](const char* p) { return FuncionesIVA::curValor(o, p_colDatos, p); };
    auto poner = [&](const char* p, Currency valor) { trap.step(t, [&] { asignar(p_colDatos, o, p, Value(valor)); }); };

    Currency r, a;
    // The regimes' two results must already be stored. With 300.00 and 50.00 less 400.00 to
    // offset, r is -50.00: 50.00 goes to RES_COMPENSAR and 0 to RES_INGRESAR.
    trap.step(t, [&] { r = resta(suma({v("RES_REG_SIMPL"), v("CUOTA_RES_REG_GEN")}), v("CUOTA_COMPENSAR")); });
    poner("RESULTADO", r);
    if (r < kCero) {
        Currency compensar;
        trap.step(t, [&] { compensar = absoluto(r); });
        poner("RES_COMPENSAR", compensar);
        poner("RES_INGRESAR", kCero);
        // Cleared because the older layout adds both to the debt further down, and with nothing to
        // pay they must not create one.
        if (!p_boo2Semestre2010) {
            poner("INT_DEMORA_1", kCero);
            poner("RECARGO", kCero);
        }
    } else {
        poner("RES_INGRESAR", r);
        poner("RES_COMPENSAR", kCero);
    }

    std::string autComp;
    trap.step(t, [&] { autComp = FuncionesIVA::strValor(o, p_colDatos, "AUT_COMP"); });
    // Just the exact text "S" makes the return supplementary; a failed read leaves it an ordinary
    // one.
    const bool complementaria = autComp == "S";
    if (!p_boo2Semestre2010) {
        trap.step(t, [&] {
            // From here a is the earlier payment that still counts. It drops to 0 when the return
            // is not supplementary or has nothing to pay, and AC_ING_ANT is then cleared in the
            // return.
            a = v("AC_ING_ANT");
            const Currency ingresar = v("RES_INGRESAR");
            if (complementaria) {
                if (ingresar > kCero) {
                    r = resta(ingresar, v("AC_ING_ANT"));
                } else {
                    r = kCero;
                    a = kCero;
                }
            } else {
                r = ingresar;
                a = kCero;
            }
        });
        if (a == kCero)
            poner("AC_ING_ANT", kCero);
        poner("AC_RES_ING", r);
        // Reads AC_RES_ING back, so it must follow the write above. A supplementary return with
        // 500.00 to pay, 200.00 paid before, 5.00 interest and 10.00 surcharge stores 300.00 and
        // owes 315.00.
        trap.step(t, [&] {
            r = suma({v(complementaria ? "AC_RES_ING" : "RES_INGRESAR"), v("INT_DEMORA_1"), v("RECARGO")});
        });
    } else {
        trap.step(t, [&] { r = complementaria ? resta(v("RES_INGRESAR"), v("AC_ING_ANT")) : v("RES_INGRESAR"); });
    }
    // An earlier payment above the new amount gives no negative debt: 100.00 less 200.00 stores 0.
    // In the older layout AC_RES_ING still keeps its -100.00.
    if (r < kCero)
        r = kCero;
    poner("TOTAL_DEUDA", r);

    bool sinActividad = false;
    // A failure here leaves the flag False, so SIN_ACT is written empty, not "X".
    trap.step(t, [&] { sinActividad = ValidacionesIVA::booSinActividadSimplificada(p_colDatos); });
    trap.step(t, [&] { asignar(p_colDatos, o, "SIN_ACT", Value(std::string(sinActividad ? "X" : ""))); });
}

} // namespace CalculosIVA
