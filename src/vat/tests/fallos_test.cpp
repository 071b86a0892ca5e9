// Failures inside a calculation: each is shown in a box titled after the
// procedure (or after the accessor that met it) and the later statements
// still run, a value that could not be computed keeping what it held.
#include "vat/calculos_iva.h"

#include "motor_prueba.h"

#include <set>

namespace {

using namespace motor_prueba;

class Fallos : public Motor {};

TEST_F(Fallos, AnOverflowingSumIsShownAndTheDifferenceStillWritten)
{
    auto datos = nuevaDeclaracion("303");
    poner(datos, {{"DECLARACION", "DEVEN_MANUAL", "S"}, {"DECLARACION", "AI_CT", "900000000000000"},
                  {"DECLARACION", "ISP_CT", "900000000000000"}, {"DECLARACION", "TOT_CT", "7"},
                  {"DECLARACION", "ID_TOT", "2"}});
    CalculosIVA::Calculos_F_DEVEN(datos);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{"Calculos_F_DEVEN: Overflow"});
    // The total keeps the value being computed (zero at the start); the
    // difference is worked from what is stored.
    EXPECT_EQ(diferencias(datos, {{"DECLARACION", "TOT_CT", "0"}, {"DECLARACION", "ID_DIF", "-2"}}),
              std::vector<std::string>{});
}

TEST_F(Fallos, AShareBeyondTheAmountRangeIsShownAndZeroWritten)
{
    auto datos = nuevaDeclaracion("390");
    poner(datos, {{"DEC_390", "POR_NORV", "200"}, {"DEC_390", "CTA_COMP", "5"}, {"DEC_390", "CTA_NORV", "9"}});
    datos->collection("DEC_390")->item("ID_DIF") = Value(Currency::max());
    CalculosIVA::Calculos_F390_OTROS_DATOS(datos);
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Calculos_F390_OTROS_DATOS"});
    EXPECT_EQ(diferencias(datos, {{"DEC_390", "CTA_NORV", "0"}, {"DEC_390", "CTA_DIF", "-5"},
                                  {"DEC_390", "POR_TOT", "200"}}),
              std::vector<std::string>{});
}

TEST_F(Fallos, AnObjectMissingFromTheReturnIsShownAndNothingElseBreaks)
{
    // A 303 return handed to the 390 calculations: every read of the 390
    // object shows the accessor's box, every write the procedure's.
    auto datos = nuevaDeclaracion("303");
    auto antes = copia(datos);
    CalculosIVA::Calculos_F390_RESUL(datos);
    CalculosIVA::Calculos_F390_OTROS_DATOS(datos);
    EXPECT_EQ(cambios(antes, datos), std::vector<std::string>{});
    std::set<std::string> titulos;
    for (const auto& t : cajas.titles())
        titulos.insert(t);
    EXPECT_EQ(titulos, (std::set<std::string>{"curValor", "strValor", "Calculos_F390_RESUL",
                                              "Calculos_F390_OTROS_DATOS", "TipoResultado_390",
                                              "Sin actividad 390"}));
}

} // namespace
