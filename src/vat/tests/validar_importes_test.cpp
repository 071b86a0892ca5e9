// The checks that relate a base and its quota, a quota and its rate, a
// volume and its share, and a percentage and its limits, on the boxes of a
// real return: the worked examples of rounding to the cent, the ends of
// each window, and the window text in the user's decimal separator.
#include "pantallas_prueba.h"

#include "vat/validaciones_importes.h"

#include "common/regional_settings.h"
#include "platform/testing/comma_locale.h"

using namespace pantallas_prueba;
using namespace ValidacionesIVA;
using kovel::Currency;

namespace {

// Fills boxes of a return, calls one amount check at a time and compares its Boolean result with
// the findings it leaves. Rates go through pc as raw ten-thousandths of a percentage point, so
// 70000 is 7 %. Each row starts with nuevaLista and a new declaracion, then poner fills the boxes,
// the check runs and errores or textos is read; without that order the findings of one row would
// be counted in the next. The test of the window text also changes the regional settings, which
// outlive a single call, and puts them back at the end.
Currency pc(std::int64_t diezmilesimas)
{
    return Currency::fromRaw(diezmilesimas);
}

class ChecksOfAmounts : public Pantalla {};

// One rate window on a pair of boxes of DECLARACION.
struct Ventana {
    const char* base;
    const char* cuota;
    // The bounds are the window before it is widened; tipo is the rate from which the rounded
    // quota is worked out.
    Currency inferior, superior, tipo;
    // Fills the last two parameters of booValidarTipoImpositivo alike; with it a rate outside the
    // window is reported as 77 instead of 14.
    bool mixto;
};
const Ventana kSiete{"RG_BI7", "RG_CT7", pc(69000), pc(71000), pc(70000), false};
const Ventana kDieciseis{"RG_BI16", "RG_CT16", pc(159000), pc(161000), pc(160000), false};
// This window reaches only 0.009 to each side of 1 %, against 0.1 for the 7 % and 16 % boxes. On a
// base of 1000, 10.05 is 1.005 % and inside, while 10.10 is 1.01 % and outside.
const Ventana kRecargo1{"RE_BI1", "RE_CT1", pc(9910), pc(10090), pc(10000), false};
// A mixed box covers 3.9 % to 20.1 % and has no single rate, so tipo is given as -1.
const Ventana kMixta{"AI_BI", "AI_CT", pc(39000), pc(201000), pc(-10000), true};

TEST_F(ChecksOfAmounts, TheQuotaOfABaseLiesInItsRateWindowWidenedToTheRoundedQuota)
{
    struct Fila {
        const char* nombre;
        Ventana v;
        const char* base;
        const char* cuota;
        std::vector<std::string> errores;
    };
    // On 0.33, 7 % is 0.0231, rounded to 0.02, which is 6.06 % of the base and passes only because
    // the lower bound of 6.9 % is widened to it. On 200, 32.20 is exactly 16.1 % and still inside,
    // so the bounds belong to the window; 32.21 is 16.105 % and fails.
    const std::vector<Fila> filas{
        {"0.33 at 7 %: 0.02 is the rounded quota", kSiete, "0.33", "0.02", {}},
        {"0.33 at 7 %: 0.03 is 9.09 %", kSiete, "0.33", "0.03", {"14 DECLARACION.RG_CT7/RG_CT7"}},
        {"200 at 16 %: 32.20 is on the upper bound", kDieciseis, "200", "32.20", {}},
        {"200 at 16 %: 32.21 is above it", kDieciseis, "200", "32.21", {"14 DECLARACION.RG_CT16/RG_CT16"}},
        {"1000 at 16 %: 160", kDieciseis, "1000", "160", {}},
        {"1000 at 16 %: 162", kDieciseis, "1000", "162", {"14 DECLARACION.RG_CT16/RG_CT16"}},
        {"a base without quota is at 0 %", kDieciseis, "100", "0", {"14 DECLARACION.RG_CT16/RG_CT16"}},
        {"negative base and quota compare in size", kDieciseis, "-100", "-16", {}},
        {"a sign mismatch is not this check's business", kDieciseis, "100", "-16", {}},
        {"a quota without a base passes", kDieciseis, "0", "5", {}},
        {"the narrow 1 % surcharge: 10.05", kRecargo1, "1000", "10.05", {}},
        {"the narrow 1 % surcharge: 10.10", kRecargo1, "1000", "10.10", {"14 DECLARACION.RE_CT1/RE_CT1"}},
        {"a mixed box at 25 %", kMixta, "1000", "250", {"77 DECLARACION.AI_CT/AI_CT"}},
        {"a mixed box at 20 %", kMixta, "1000", "200", {}},
    };
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.nombre);
        nuevaLista();
        auto datos = declaracion("303");
        motor_prueba::poner(datos, {dc(f.v.base, f.base), dc(f.v.cuota, f.cuota)});
        const bool r = booValidarTipoImpositivo("DECLARACION", f.v.base, f.v.cuota, f.v.inferior, f.v.superior,
                                                f.v.tipo, datos, lista, f.v.mixto, f.v.mixto);
        // The check returns false for a 77 as well, although the accrued VAT screen lets such a
        // box pass with a warning. A caller has to decide for itself what a false on a mixed box
        // means.
        EXPECT_EQ(r, f.errores.empty());
        EXPECT_EQ(errores(), f.errores);
    }
}

TEST_F(ChecksOfAmounts, TheWindowTextTakesTheRegionalSeparatorNeverTheProcessLocale)
{
    // Kept so that the last step can restore it; the checks below go on after a failed
    // expectation, so the restoring line is still reached.
    const kovel::RegionalSettings antes = kovel::regionalSettings();
    // This local lambda hides the probar of the fixture inside this test. Its 250 on 1000 is 25 %,
    // outside the window, so each call produces a text to compare.
    auto probar = [&](const char* esperado) {
        nuevaLista();
        auto datos = declaracion("303");
        motor_prueba::poner(datos, {dc("AI_BI", "1000"), dc("AI_CT", "250")});
        EXPECT_FALSE(booValidarTipoImpositivo("DECLARACION", "AI_BI", "AI_CT", pc(39000), pc(201000), pc(-10000),
                                              datos, lista, true, true));
        EXPECT_EQ(textos(), std::vector<std::string>{esperado});
    };
    // Relies on a decimal comma being in force when the test starts.
    probar("(3,9 - 20,1)");
    {
        // The block bounds the life of the comma locale. With a comma in the process locale and a
        // point in the regional settings, the expected 3.9 can come only from the latter.
        kovel::testing::CommaLocale coma;
        kovel::setRegionalSettings({".", ","});
        probar("(3.9 - 20.1)");
        kovel::setRegionalSettings({",", "."});
        probar("(3,9 - 20,1)");
    }
    kovel::setRegionalSettings(antes);
    // The widened bound is written as it stands.
    EXPECT_EQ(strVentana(pc(60606), pc(71000)), "(6,0606 - 7,1)");
}

// Amounts whose products leave the currency's range are still checked, and
// no box with the platform's "Overflow" comes up: the rate is judged in
// double precision.
TEST_F(ChecksOfAmounts, AmountsBeyondTheCurrencysRangeAreCheckedWithoutAnOverflowBox)
{
    struct Fila {
        const char* base;
        const char* cuota;
        std::vector<std::string> errores;
    };
    // The first quota times 100 is 10^15, beyond the roughly 9.2 x 10^14 that a signed 64-bit
    // count of ten-thousandths can hold. For the largest base, 16 % rounds to 16,000,000,000,000,
    // while 15,000,000,000,000 is 15 % and below the window.
    const Fila filas[] = {
        {"1", "10000000000000", {"14 DECLARACION.RG_CT16/RG_CT16"}},
        {"99999999999999.99", "16000000000000", {}},
        {"99999999999999.99", "15000000000000", {"14 DECLARACION.RG_CT16/RG_CT16"}},
    };
    for (const Fila& f : filas) {
        nuevaLista();
        auto datos = declaracion("303");
        motor_prueba::poner(datos, {dc("RG_BI16", f.base), dc("RG_CT16", f.cuota)});
        EXPECT_EQ(booValidarTipoImpositivo("DECLARACION", "RG_BI16", "RG_CT16", pc(159000), pc(161000), pc(160000),
                                           datos, lista, false, false),
                  f.errores.empty())
            << f.base << " " << f.cuota;
        EXPECT_EQ(errores(), f.errores) << f.base << " " << f.cuota;
        EXPECT_EQ(cajas.titles(), std::vector<std::string>{}) << f.base << " " << f.cuota;
    }
}

TEST_F(ChecksOfAmounts, ABaseAndItsQuotaArePresentTogetherWithOneSign)
{
    struct Fila {
        const char* base;
        const char* cuota;
        const char* normal;
        const char* especial;
    };
    // Zero counts as absent. The special flag changes only the code, never the verdict: 12 becomes
    // 175, 13 becomes 176 and 15 becomes 174. Two negative amounts agree in sign and pass.
    for (const Fila& f : std::vector<Fila>{{"0", "0", "", ""},
                                           {"0", "5", "12", "175"},
                                           {"100", "0", "13", "176"},
                                           {"100", "-16", "15", "174"},
                                           {"-100", "-16", "", ""},
                                           {"100", "16", "", ""}}) {
        for (bool especial : {false, true}) {
            SCOPED_TRACE(std::string(f.base) + "/" + f.cuota + (especial ? " special" : ""));
            nuevaLista();
            auto datos = declaracion("303");
            motor_prueba::poner(datos, {dc("ISP_BI", f.base), dc("ISP_CT", f.cuota)});
            const std::string codigo = especial ? f.especial : f.normal;
            // An empty code in the table stands for a pair that passes; otherwise the finding
            // names base and quota in that order, whichever of them is missing.
            EXPECT_EQ(booValidarBaseCuota("DECLARACION", "ISP_BI", "ISP_CT", datos, lista, especial), codigo.empty());
            EXPECT_EQ(errores(), codigo.empty() ? std::vector<std::string>{}
                                                : std::vector<std::string>{codigo + " DECLARACION.ISP_BI/ISP_CT"});
        }
    }
}

TEST_F(ChecksOfAmounts, AVolumeExactlyWhereThereIsAShare)
{
    struct Fila {
        const char* volumen;
        const char* porcentaje;
        bool total;
        std::vector<std::string> errores;
    };
    // total excuses a missing volume only at exactly 100 %: 0 with 100 passes with it and fails
    // without it, and 0 with 40 fails even with it. The name in front of the slash is the box that
    // is zero, while the one behind it stays POR_NORV. Two zeros pass.
    for (const Fila& f : std::vector<Fila>{
             {"0", "100", true, {}},
             {"0", "100", false, {"91 DEC_390.VOL_OPER_NV/POR_NORV"}},
             {"0", "40", true, {"91 DEC_390.VOL_OPER_NV/POR_NORV"}},
             {"500", "0", false, {"91 DEC_390.POR_NORV/POR_NORV"}},
             {"500", "40", false, {}},
             {"0", "0", false, {}},
         }) {
        SCOPED_TRACE(std::string(f.volumen) + "/" + f.porcentaje);
        nuevaLista();
        auto datos = declaracion("390");
        motor_prueba::poner(datos, {d390("VOL_OPER_NV", f.volumen), d390("POR_NORV", f.porcentaje)});
        EXPECT_EQ(booValidarTributacion("DEC_390", "VOL_OPER_NV", "POR_NORV", datos, lista, f.total),
                  f.errores.empty());
        EXPECT_EQ(errores(), f.errores);
    }
}

TEST_F(ChecksOfAmounts, APercentageLiesBetweenZeroAndAHundred)
{
    // Both ends belong to the range, so the failing values lie just one hundredth beyond them.
    for (const auto& [valor, bien] : std::vector<std::pair<const char*, bool>>{
             {"0", true}, {"100", true}, {"55.5", true}, {"-0.01", false}, {"100.01", false}}) {
        SCOPED_TRACE(valor);
        nuevaLista();
        auto datos = declaracion("303");
        motor_prueba::poner(datos, {dc("POR_NRV", valor)});
        EXPECT_EQ(booValidarPorcentaje("DECLARACION", "POR_NRV", datos, lista), bien);
        EXPECT_EQ(errores(), bien ? std::vector<std::string>{} : std::vector<std::string>{"25 DECLARACION.POR_NRV"});
    }
}

} // namespace
