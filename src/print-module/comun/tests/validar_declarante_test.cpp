// The declarant checks: mandatory data first, the tax number and the kind
// of taxpayer, the name, the territory of the simplified regime, the group
// data of the 322 and 353 returns, and the main activity.
#include "comprobaciones_prueba.h"

#include "validation/tax_number_validator.h"

#include <gmock/gmock.h>

using kovel::Value;

namespace tormik::pruebas {
namespace {

using FilasDeclarante = std::vector<std::vector<std::string>>;

// The rows pass through booValidarDeclarante, which joins several checks. Missing mandatory data
// end it at once; otherwise the number, the name, the territory, the group data and the main
// activity follow, and their entries pile up in that order. A row therefore has to fill all that
// the earlier steps ask for, or it would get entries it does not expect.
class ValidarDeclarante : public ComprobacionesPrueba {};

// One row of the table. The simplified regime is an argument of the check, while the model and the
// internet mark are set on the return beforehand. An expected row holds the code, the severity
// and, where the entry has one, the added text.
struct Caso {
    const char* nombre;
    const char* modelo;
    bool simplificado;
    bool internet;
    std::vector<Dato> datos;
    FilasDeclarante esperado;
};

// Tax numbers of each kind the checks tell apart.
constexpr const char* kPersona = "12345678Z";         // natural person, ordinary kind
constexpr const char* kExtranjero = "X1234567L";      // natural person with a foreigner's number
constexpr const char* kSociedadAnonima = "A58818501";
// This number and the next two share the digits 12345674 and differ only in the first letter, so a
// different outcome can only come from the kind of entity.
constexpr const char* kAsociacion = "G12345674";
constexpr const char* kComunidadBienes = "E12345674";
constexpr const char* kSociedadCivil = "J12345674";
// The digits of kPersona with the wrong letter: 12345678 leaves remainder 14 by 23, which gives Z,
// not A.
constexpr const char* kNoValido = "12345678A";

// Checks the constants themselves. If the validator classed one differently, the table below would
// fail in ways hard to trace; this test points at the number instead.
TEST(NumerosDeLasPruebas, AreOfTheKindsTheRowsNeed)
{
    // The flags come in a fixed order: valid, natural person, ordinary natural person, legal
    // person, community of property, association, civil society. The expected lists below must
    // keep it.
    auto clase = [](const char* nif) {
        clsValNIF v;
        v.strValor(nif);
        return std::vector<bool>{v.booVal_Correcto(), v.booPF(), v.booPFNormal(), v.booPJ(),
                                 v.booPJComunidadDeBienes(), v.booPJAsociacion(), v.booPJSociedadCivil()};
    };
    using V = std::vector<bool>;
    EXPECT_EQ(clase(kPersona), (V{true, true, true, false, false, false, false}));
    EXPECT_EQ(clase(kExtranjero), (V{true, true, false, false, false, false, false}));
    EXPECT_EQ(clase(kSociedadAnonima), (V{true, false, false, true, false, false, false}));
    EXPECT_EQ(clase(kComunidadBienes), (V{true, false, false, true, true, false, false}));
    EXPECT_EQ(clase(kAsociacion), (V{true, false, false, true, false, true, false}));
    EXPECT_EQ(clase(kSociedadCivil), (V{true, false, false, true, false, false, true}));
    // Only validity is looked at for this number; the kind reported for an invalid one is left
    // open.
    EXPECT_FALSE(clase(kNoValido)[0]);
}

// Group data in the table: a 322 needs a role, and with both marked it counts as a dependent, so
// the empty number of the dominant gives 418. A dominant has its own number checked again, hence
// 010 and 419 for the same value. A 353 needs no role, and its internet row expects no 424
// although it has no contact. A 322 filed by internet with a contact person but no telephone does
// get 424.
TEST_F(ValidarDeclarante, TaxNumberNameTerritoryAndGroup)
{
    const Value si(true);
    auto d = [](const char* p, Value v) { return Dato{"DECLARANTE", p, std::move(v)}; };
    // The first row would also lack a role, a group number and a contact, yet expects 095 alone.
    // An ordinary person needs three words in the name and another person two; a comma separates
    // words, so "GARCIA,LOPEZ ANA" has three. An invalid number in the form of a person's is still
    // judged by that rule: "EMPRESA" gives 012 beside 010. The territory is compared without outer
    // blanks or case, and its code "01" is refused only in the simplified regime.
    const std::vector<Caso> casos = {
        {"mandatory data stop the rest", "322", false, true, {d("NIF", ""), d("NOMBRE", "A")},
         {{"095", "GRV", s_objetos->strDescripcion("DECLARANTE", "NIF", "C")}}},
        {"any valid number outside the simplified regime", "303", false, false,
         {d("NIF", kSociedadAnonima), d("NOMBRE", "EMPRESA"), d("PROVINCIA", "01")}, {}},
        {"invalid number of a person's form, named as one", "303", false, false,
         {d("NIF", kNoValido), d("NOMBRE", "EMPRESA")}, {{"010", "GRV", kNoValido}, {"012", "GRV"}}},
        {"simplified regime refuses a company", "310", true, false,
         {d("NIF", kSociedadAnonima), d("NOMBRE", "EMPRESA"), d("PROVINCIA", "NORVELA"), d("ACT_EPI", "145300")},
         {{"010", "GRV", kSociedadAnonima}}},
        {"simplified regime takes an association", "391", true, false,
         {d("NIF", kAsociacion), d("NOMBRE", "ASOCIACION"), d("PROVINCIA", "NORVELA"), d("ACT_EPI", "145300")}, {}},
        {"simplified regime takes a community of property", "310", true, false,
         {d("NIF", kComunidadBienes), d("NOMBRE", "CB"), d("PROVINCIA", " norvelia "), d("ACT_EPI", "145300")}, {}},
        {"simplified regime takes a civil society", "310", true, false,
         {d("NIF", kSociedadCivil), d("NOMBRE", "SC"), d("PROVINCIA", "Norvela"), d("ACT_EPI", "145300")}, {}},
        {"territory by its code", "310", true, false,
         {d("NIF", kPersona), d("NOMBRE", "GARCIA LOPEZ ANA"), d("PROVINCIA", "01"), d("ACT_EPI", "145300")},
         {{"164", "GRV"}}},
        {"territory empty", "391", true, false,
         {d("NIF", kPersona), d("NOMBRE", "GARCIA LOPEZ ANA"), d("ACT_EPI", "000000")}, {{"164", "GRV"}}},
        {"ordinary person with two words", "303", false, false, {d("NIF", kPersona), d("NOMBRE", "GARCIA ANA")},
         {{"012", "GRV"}}},
        {"words separated by a comma", "303", false, false,
         {d("NIF", kPersona), d("NOMBRE", "GARCIA,LOPEZ ANA")}, {}},
        {"other person with one word", "303", false, false, {d("NIF", kExtranjero), d("NOMBRE", "SMITH")},
         {{"013", "GRV"}}},
        {"other person with two words", "303", false, false, {d("NIF", kExtranjero), d("NOMBRE", "SMITH, JOHN")},
         {}},
        {"322 without a role", "322", false, false,
         {d("NIF", kSociedadAnonima), d("NOMBRE", "E"), d("NUM_GRP", "0123/2010")}, {{"415", "GRV"}}},
        {"322 both roles is a dependent", "322", false, false,
         {d("NIF", kSociedadAnonima), d("NOMBRE", "E"), d("NUM_GRP", "0123/2010"), d("MR_DOMINANTE", si),
          d("MR_DEPENDIENTE", si)},
         {{"418", "GRV"}}},
        {"322 dependent with an invalid dominant number", "322", false, false,
         {d("NIF", kSociedadAnonima), d("NOMBRE", "E"), d("NUM_GRP", "0123/2010"), d("MR_DEPENDIENTE", si),
          d("NIF_DOM", kNoValido)},
         {{"419", "GRV", kNoValido}}},
        {"322 dominant with an invalid own number", "322", false, false,
         {d("NIF", kNoValido), d("NOMBRE", "GARCIA LOPEZ ANA"), d("NUM_GRP", "0123/2010"), d("MR_DOMINANTE", si)},
         {{"010", "GRV", kNoValido}, {"419", "GRV", kNoValido}}},
        {"322 empty group number", "322", false, false,
         {d("NIF", kSociedadAnonima), d("NOMBRE", "E"), d("MR_DOMINANTE", si)}, {{"416", "GRV"}}},
        {"322 group number with a lower-case letter", "322", false, false,
         {d("NIF", kSociedadAnonima), d("NOMBRE", "E"), d("NUM_GRP", "0123/20a0"), d("MR_DOMINANTE", si)},
         {{"417", "GRV", "0123/20a0"}}},
        {"322 internet filing without contact", "322", false, true,
         {d("NIF", kSociedadAnonima), d("NOMBRE", "E"), d("NUM_GRP", "0123/2010"), d("MR_DOMINANTE", si),
          d("PER_CONT", "ANA")},
         {{"424", "GRV"}}},
        {"322 internet filing with contact", "322", false, true,
         {d("NIF", kSociedadAnonima), d("NOMBRE", "E"), d("NUM_GRP", "0123/2010"), d("MR_DOMINANTE", si),
          d("PER_CONT", "ANA"), d("TEL_CONT", "945000000")},
         {}},
        {"353 group number and own number only", "353", false, true,
         {d("NIF", kSociedadAnonima), d("NOMBRE", "E")}, {{"416", "GRV"}}},
        {"353 invalid own number", "353", false, false,
         {d("NIF", kNoValido), d("NOMBRE", "GARCIA LOPEZ ANA"), d("NUM_GRP", "A12345")},
         {{"010", "GRV", kNoValido}, {"419", "GRV", kNoValido}}},
        {"main activity checked last", "310", true, false,
         {d("NIF", kPersona), d("NOMBRE", "GARCIA LOPEZ ANA"), d("PROVINCIA", "NORVELA"), d("ACT_EPI", "6594")},
         {{"132", "GRV", "6"}, {"027", "GRV", "659400"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        nueva();
        modelo(c.modelo);
        internet(c.internet);
        poner(c.datos);
        const bool resultado = m_comun.booValidarDeclarante(m_declaracion, m_errores, kNumero, c.simplificado);
        EXPECT_EQ(entradas(), esperadas(c.esperado));
        // The entries expected in this table are all of type GRV, so any entry means a failed
        // result.
        EXPECT_EQ(resultado, c.esperado.empty());
    }
}

TEST_F(ValidarDeclarante, RunTimeFailureGivesFalseAndTheTitle)
{
    m_declaracion->remove("DECLARANTE");
    EXPECT_FALSE(m_comun.booValidarDeclarante(m_declaracion, m_errores, kNumero, false));
    // Looks for the title among the boxes instead of comparing the whole list, so other boxes may
    // be shown with it.
    EXPECT_THAT(cajas(), ::testing::Contains(std::string("Validar Declarante")));
    EXPECT_TRUE(entradas().empty());
    olvidarCajas();
}

} // namespace
} // namespace tormik::pruebas
