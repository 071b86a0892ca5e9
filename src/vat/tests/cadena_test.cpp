// The whole-return chain as a whole: recalculating a recalculated return
// changes nothing but what the second pass is meant to settle; the chain
// gives the same boxes as the screens' own calculations run in its order;
// and a filled 390 recalculates on the shipped reference data without a
// single box.
#include "vat/calculos_iva.h"

#include "motor_prueba.h"

#include <algorithm>
#include <array>
#include <random>
#include <set>

namespace {

using namespace motor_prueba;

// Fills the amounts of the return's objects at random, sparsely or densely
// (a return may have no activity at all; stale results count too), leaves
// the territory percentages all at zero for about half the returns, and
// picks each switch and mark from the values that tell the rules apart.
void rellenarAlAzar(const CollectionPtr& datos, std::mt19937& azar)
{
    std::uniform_int_distribution<int> dado(0, 9);
    std::uniform_int_distribution<std::int64_t> centimos(-2000000, 20000000);
    const int densidad = std::array<int, 4>{0, 1, 5, 9}[dado(azar) % 4];
    const bool sinPorcentajes = dado(azar) < 5;
    for (const auto& objeto : *datos) {
        auto inst = objeto.value.objectAs<Collection>();
        for (const auto& p : *inst) {
            if (!p.value.asCurrency())
                continue;
            Currency importe;
            if (p.key.rfind("POR_", 0) == 0) {
                if (!sinPorcentajes)
                    importe = *Currency::fromUnits(dado(azar) * 10);
            } else if (dado(azar) < densidad) {
                importe = Currency::fromRaw(centimos(azar) * 100);
            }
            inst->item(p.key) = Value(importe);
        }
    }
    auto elegir = [&](std::initializer_list<const char*> valores) {
        auto it = valores.begin();
        std::advance(it, std::uniform_int_distribution<std::size_t>(0, valores.size() - 1)(azar));
        return std::string(*it);
    };
    const std::string modelo = leer(datos, "DECLARACION", "MODELO");
    const std::string o = "DEC_" + modelo;
    poner(datos, {{"DECLARACION", "DEVEN_MANUAL", elegir({"N", "N", "S", ""})},
                  {"DECLARACION", "ST_GRUPO", elegir({"S", "N"})},
                  {"DECLARACION", "PERIODO", elegir({"0", "1", "2", "3", "4", "E"})},
                  {"DECLARACION", "ST_SIMP", elegir({"S", "N"})},
                  {"DECLARACION", "ST_RES", elegir({"S", "N"})},
                  {"DECLARANTE", "REG_ESPECIAL", elegir({"S", "N"})},
                  {"DECLARANTE", "SIT_TRIB_GE", elegir({"S", "N"})},
                  {"DECLARANTE", "MR_DOMINANTE", elegir({"X", "N"})},
                  {"DECLARANTE", "NIF", "B12345678"},
                  {o, "INFA_MANUAL", elegir({"N", "", "S"})},
                  {o, "AUT_COMP", elegir({"S", "N", "", " x"})}});
    if (modelo != "322")
        poner(datos, {{o, "TIPO_RES", elegir({"", "D", "C", "I", "S"})}});
    if (modelo == "390")
        poner(datos, {{"FACTURAS", "EMI_FIN_01", elegir({"0", "12"})}, {"FACTURAS", "REC_FIN_01", elegir({"0", "3"})}});
}

// What a second pass may still change: the result type reads the total and
// refund of the previous calculation, 390 percentages that were all zero get
// their default after the quota, a 322 whose mark was emptied drops the
// earlier results, and the 390 no-activity mark reads the special-operation
// total, which its chain recalculates after the result.
std::set<std::string> segundaPasada(const std::string& modelo)
{
    if (modelo == "303")
        return {"TIPO_RES", "INGRESAR", "DEVOLVER", "COMPENSAR", "INT_DEM", "RECARGO", "AC_ING_ANT", "AC_DEV_ANT",
                "AC_RES_ING", "TOTAL"};
    if (modelo == "322")
        return {"RDOS_ANT", "RDO_AUTOLIQ"};
    return {"CTA_NORV", "CTA_DIF", "RES",        "TIPO_RES", "A_ING",  "A_DEV",  "A_COMP",
            "AC_ING_ANT", "AC_DEV_ANT", "AC_RES_ING", "TOT_DT", "SIN_ACT"};
}

// The boxes a pass changed, by property name.
std::set<std::string> propiedadesCambiadas(const CollectionPtr& antes, const CollectionPtr& despues)
{
    std::set<std::string> r;
    for (const auto& c : cambios(antes, despues))
        r.insert(c.substr(c.find('.') + 1, c.find(':') - c.find('.') - 1));
    return r;
}

class Cadena : public Motor {
protected:
    // Runs the chain until it settles; fails when the second pass changes a
    // box outside its list or a third pass changes anything. Gives the
    // boxes the second pass changed.
    std::set<std::string> hastaAsentarse(const CollectionPtr& datos, bool flag)
    {
        const std::string modelo = leer(datos, "DECLARACION", "MODELO");
        motor->ActualizarCalculos_MEM(datos, nullptr, "", nullptr, flag);
        auto primera = copia(datos);
        motor->ActualizarCalculos_MEM(datos, nullptr, "", nullptr, flag);
        auto segunda = copia(datos);
        const auto cambiadas = propiedadesCambiadas(primera, segunda);
        const auto permitidas = segundaPasada(modelo);
        for (const auto& p : cambiadas)
            EXPECT_TRUE(permitidas.count(p)) << modelo << " second pass changed " << p << ": "
                                             << ::testing::PrintToString(cambios(primera, segunda));
        motor->ActualizarCalculos_MEM(datos, nullptr, "", nullptr, flag);
        EXPECT_EQ(cambios(segunda, datos), std::vector<std::string>{}) << modelo;
        return cambiadas;
    }
};

TEST_F(Cadena, RandomReturnsSettleAfterTheSecondPass)
{
    std::mt19937 azar(20101231);
    struct Tipo {
        const char* modelo;
        bool flag;
    };
    for (const Tipo t : {Tipo{"303", false}, Tipo{"303", true}, Tipo{"322", false}, Tipo{"322", true},
                         Tipo{"390", false}}) {
        for (int i = 0; i < 40; ++i) {
            SCOPED_TRACE(std::string(t.modelo) + (t.flag ? " second half #" : " first half #") + std::to_string(i));
            auto datos = nuevaDeclaracion(t.modelo);
            rellenarAlAzar(datos, azar);
            hastaAsentarse(datos, t.flag);
        }
    }
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(Cadena, HandMadeReturnsSettleAsListed)
{
    struct CasoAsiento {
        const char* nombre;
        std::string modelo;
        bool flag;
        Casillas entrada;
        std::set<std::string> segunda;
    };
    const CasoAsiento casos[] = {
        {"390 with every percentage at zero: the quota follows the default",
         "390",
         false,
         {{"DECLARACION", "DEVEN_MANUAL", "N"}, {"DEC_390", "RG_BI16", "1000"}},
         {"CTA_NORV", "CTA_DIF", "RES", "TIPO_RES", "A_ING", "AC_RES_ING", "TOT_DT"}},
        {"390 with its percentages: settled at once",
         "390",
         false,
         {{"DECLARACION", "DEVEN_MANUAL", "N"}, {"DEC_390", "RG_BI16", "1000"}, {"DEC_390", "POR_NORV", "100"}},
         {}},
        {"390 whose special operations were typed but not yet totalled",
         "390",
         false,
         {{"DEC_390", "OE_EN_INT", "700"}, {"DEC_390", "POR_NORV", "100"}},
         {"TIPO_RES", "SIN_ACT"}},
        {"303 whose stale total made it I: it settles on S",
         "303",
         false,
         {{"DEC_303", "TOTAL", "5"}},
         {"TIPO_RES"}},
        {"303 second half, to pay: settled at once",
         "303",
         true,
         {{"DECLARACION", "DEVEN_MANUAL", "N"}, {"DECLARACION", "RG_BI18", "1000"}, {"DEC_303", "AUT_COMP", "N"}},
         {}},
        {"322 without activity whose complementary mark is emptied",
         "322",
         false,
         {{"DECLARACION", "CUOTA_COMP", "100"}, {"DEC_322", "RDOS_ANT", "-100"}, {"DEC_322", "AUT_COMP", "S"}},
         {"RDOS_ANT", "RDO_AUTOLIQ"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto datos = nuevaDeclaracion(c.modelo);
        poner(datos, c.entrada);
        EXPECT_EQ(hastaAsentarse(datos, c.flag), c.segunda);
    }
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

// The screens of each chain in its order. The deductible screen of 322 and
// 390 runs with False, as the chain runs it, and the invoice books have no
// screen calculation: the chain alone runs them.
TEST_F(Cadena, TheScreensInChainOrderGiveTheChainsBoxes)
{
    struct CasoPantallas {
        const char* modelo;
        bool flag;
        std::vector<const char*> pantallas;
    };
    const CasoPantallas casos[] = {
        {"303", false, {"F_DEDU", "F_DEVEN", "F303_OTROS_DATOS", "F303_RESUL", "F303_INFA"}},
        {"303", true, {"F_DEDU", "F303_DEVEN", "F303_OTROS_DATOS", "F303_RESULTADO", "F303_INF_ADIC"}},
        {"322", false, {"F322_DEDU", "F322_DEVEN", "F322_OTROS_DATOS", "F322_RESUL", "F322_INFA"}},
        {"322", true, {"F322_DEDU", "F322_DEVENGADO", "F322_OTROS_DATOS", "F322_RESUL", "F322_INF_ADIC"}},
        {"390", true,
         {"F390_DEDU", "F390_DEVEN", "F390_OTROS_DATOS", "F390_RESUL", "F390_INFA", "F390_OPER_ESP"}},
    };
    std::mt19937 azar(390303322);
    for (const auto& c : casos) {
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(std::string(c.modelo) + (c.flag ? " second half #" : " first half #") + std::to_string(i));
            auto cadena = nuevaDeclaracion(c.modelo);
            rellenarAlAzar(cadena, azar);
            auto pantallas = copia(cadena);

            motor->ActualizarCalculos_MEM(cadena, nullptr, "", nullptr, c.flag);

            const bool flagDeducible = c.flag && std::string(c.modelo) == "303";
            motor->Calculos(pantallas, "F_DECLARANTE");
            motor->Calculos(pantallas, "F_PERIODO");
            for (const char* p : c.pantallas)
                motor->Calculos(pantallas, p, std::string(p).find("DEDU") != std::string::npos ? flagDeducible : c.flag);
            if (std::string(c.modelo) == "390")
                CalculosIVA::Calculos_F_FACTURAS(pantallas);

            EXPECT_EQ(cambios(cadena, pantallas), std::vector<std::string>{});
        }
    }
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(Cadena, AFilled390RecalculatesOnTheShippedDataWithoutABox)
{
    auto datos = nuevaDeclaracion("390");
    poner(datos, {{"DECLARANTE", "NIF", "B12345678"}, {"DECLARANTE", "SIT_TRIB_RES", "S"},
                  {"DECLARACION", "EJERCICIO", "2010"}, {"DECLARACION", "PERIODO", "0"},
                  {"DECLARACION", "ST_RES", "S"},
                  {"DEC_390", "RG_BI4", "1000"}, {"DEC_390", "RG_BI7", "2000"}, {"DEC_390", "RG_BI16", "10000"},
                  {"DEC_390", "RE_BI1", "500"}, {"DEC_390", "AI_CT", "30"}, {"DEC_390", "ID_OI", "900"},
                  {"DEC_390", "ID_IM", "100"}, {"DEC_390", "POR_NORV", "80"}, {"DEC_390", "POR_RES", "20"},
                  {"DEC_390", "VOL_OPER_NV", "12000"}, {"DEC_390", "VOL_OPER_TC", "3000"},
                  {"DEC_390", "ING_ZRV", "500"}, {"DEC_390", "IA_BC_BI16", "5000"}, {"DEC_390", "IA_GS_BI7", "100"},
                  {"DEC_390", "OE_EN_INT", "700"}, {"DEC_390", "OE_SB_EX", "50"},
                  {"FACTURAS", "EMI_FIN_01", "120"}});
    motor->ActualizarCalculos_MEM(datos, nullptr, "", nullptr, false);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
    // 40 + 140 + 1600 + 5 + 30 accrued, 1000 deductible; 80 % of 815.
    EXPECT_EQ(diferencias(datos, {{"DEC_390", "TOT_CT", "1815"},
                                  {"DEC_390", "ID_TOT", "1000"},
                                  {"DEC_390", "ID_DIF", "815"},
                                  {"DEC_390", "CTA_NORV", "652"},
                                  {"DEC_390", "POR_TOT", "100"},
                                  {"DEC_390", "VOL_OPER_TT", "15000"},
                                  {"DEC_390", "RES", "152"},
                                  {"DEC_390", "TIPO_RES", "I"},
                                  {"DEC_390", "A_ING", "152"},
                                  {"DEC_390", "TOT_DT", "152"},
                                  {"DEC_390", "SIN_ACT", ""},
                                  {"DEC_390", "IA_TOT_CD", "807"},
                                  {"DEC_390", "OE_TOT", "700"},
                                  {"DEC_390", "OE_TOT_SUB", "50"},
                                  {"DECLARACION", "VOL_OPER_PAN", "700"},
                                  {"DECLARACION", "EX_SUB_PAN", "Se han declarado subvenciones."},
                                  {"DECLARACION", "PER_DES", "Anual"},
                                  {"DECLARACION", "SIT_TRIB_CAS", "Régimen general"},
                                  {"DECLARANTE", "SIT_TRIB_EUS", "Araubide orokorra"},
                                  {"FACTURAS", "EX_EM", "X"},
                                  {"FACTURAS", "EX_REC", ""}}),
              std::vector<std::string>{});
}

} // namespace
