// The taxpayer-record validation over the generated read database, case by
// case from a valid record: the result and every entry of the error list.
// Each case also holds the invariant of every screen validation: without a
// trapped failure, the result is False exactly when a GRAVE entry was
// recorded.
#include "validacion_prueba.h"

#include "vat/validaciones_declarante.h"

using namespace validacion_prueba;
using namespace ValidacionesIVA;

namespace {

// Starting point of every case. The number is a natural person's, so the name has three words, and
// heading 45300 belongs to section 1. The contact, account and group fields are not filled here,
// so those rules stay quiet until a case fills one of them.
const Casillas kDeclaranteValido{
    {"DECLARANTE", "NIF", "12345678Z"},   {"DECLARANTE", "NOMBRE", "GARCIA LOPEZ ANA"},
    {"DECLARANTE", "ACT_CL", "1"},         {"DECLARANTE", "ACT_EPI", "45300"},
    {"DECLARANTE", "PROVINCIA", "NORVELA"},
};

Casilla d(const char* propiedad, const char* valor)
{
    return {"DECLARANTE", propiedad, valor};
}

class ValidarDeclarante : public Validacion {
protected:
    // Builds a fresh return and list for each case, so nothing carries over from one to the next.
    void probar(const std::vector<CasoValidacion>& casos)
    {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nombre);
            nuevaLista();
            auto datos = nueva("303");
            motor_prueba::poner(datos, kDeclaranteValido);
            // Put in after the valid record, so the values of the case replace the valid ones and
            // the rest stays valid.
            motor_prueba::poner(datos, c.entrada);
            const bool resultado = Validar_F_DECLARANTE(datos, lista);
            EXPECT_EQ(resultado, c.resultado);
            EXPECT_EQ(errores(), c.errores);
            comprobarInvariante(resultado);
            ASSERT_EQ(tomarCajas(), std::vector<std::string>{});
        }
    }
};

// The kind of tax number decides which name rule applies and whether the simplified regime is open
// to the taxpayer.
TEST_F(ValidarDeclarante, TaxNumberNameAndKind)
{
    // An invalid number gives only error 2 although "ANA" has too few words, because the name rule
    // depends on the kind of number. "12345678Z" asks for three words and "X1234567L" for two;
    // blanks at the ends or repeated between words do not add to the count. Under the simplified
    // regime kind B is refused with 47, while E, G and J pass.
    probar({
        {"valid record", {}, true, {}},
        {"empty tax number: mandatory and invalid", {d("NIF", "")}, false,
         {"1 DECLARANTE.NIF/NIF", "2 DECLARANTE.NIF"}},
        {"invalid number stops the name rule", {d("NIF", "12345678A"), d("NOMBRE", "ANA")}, false,
         {"2 DECLARANTE.NIF"}},
        {"ordinary natural person needs three words", {d("NOMBRE", "GARCIA ANA")}, false,
         {"10 DECLARANTE.NOMBRE"}},
        {"runs of spaces are one separator", {d("NOMBRE", "  GARCIA   LOPEZ  ANA ")}, true, {}},
        {"tax number in lower case with blanks", {d("NIF", " 12345678z ")}, true, {}},
        {"foreigner's number needs two words", {d("NIF", "X1234567L"), d("NOMBRE", "SMITH JOHN")}, true, {}},
        {"foreigner's number with one word", {d("NIF", "X1234567L"), d("NOMBRE", "SMITH")}, false,
         {"10 DECLARANTE.NOMBRE"}},
        {"legal entity of kind B under the simplified regime",
         {d("NIF", "B12345674"), d("NOMBRE", "TALLERES"), d("SIT_TRIB_SIMP", "S")}, false, {"47 DECLARANTE.NIF"}},
        {"legal entity of kind B outside it", {d("NIF", "B12345674"), d("NOMBRE", "TALLERES")}, true, {}},
        {"kind E under the simplified regime", {d("NIF", "E12345674"), d("SIT_TRIB_SIMP", "S")}, true, {}},
        {"kind G under the simplified regime", {d("NIF", "G12345674"), d("SIT_TRIB_SIMP", "S")}, true, {}},
        {"kind J under the simplified regime", {d("NIF", "J12345674"), d("SIT_TRIB_SIMP", "S")}, true, {}},
    });
}

// Name and telephone go together: 135 falls on whichever of the two is empty.
TEST_F(ValidarDeclarante, ContactPerson)
{
    // A missing telephone does not end the check, so "ANA" alone gives 135 and also 132 for having
    // one word. The telephone must be nine digits: "94412 456" has nine characters, but one is a
    // space, and gives 133.
    probar({
        {"name without telephone", {d("CON_NOMBRE", "ANA GARCIA")}, false, {"135 DECLARANTE.CON_TELEFONO"}},
        {"one-word name without telephone", {d("CON_NOMBRE", "ANA")}, false,
         {"135 DECLARANTE.CON_TELEFONO", "132 DECLARANTE.CON_NOMBRE"}},
        {"telephone without name", {d("CON_TELEFONO", "944123456")}, false, {"135 DECLARANTE.CON_NOMBRE"}},
        {"both, well formed", {d("CON_NOMBRE", "ANA GARCIA"), d("CON_TELEFONO", "944123456")}, true, {}},
        {"nine characters with a space", {d("CON_NOMBRE", "ANA GARCIA"), d("CON_TELEFONO", "94412 456")}, false,
         {"133 DECLARANTE.CON_TELEFONO"}},
        {"eight digits", {d("CON_NOMBRE", "ANA GARCIA"), d("CON_TELEFONO", "94412345")}, false,
         {"133 DECLARANTE.CON_TELEFONO"}},
        {"a letter among nine characters",
         {d("CON_NOMBRE", "ANA GARCIA"), d("CON_TELEFONO", "94412345Ñ")}, false, {"133 DECLARANTE.CON_TELEFONO"}},
    });
}

TEST_F(ValidarDeclarante, BankAccount)
{
    // Parameters in the order in which the account is written: entity, branch, check digits,
    // number.
    auto cuenta = [](const char* e, const char* s, const char* dc, const char* n) {
        return Casillas{d("CODENT", e), d("CODSUC", s), d("DIGCON", dc), d("NUMCTA", n)};
    };
    auto con = [](Casillas a, const Casillas& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // In the valid account, 0020850001 under the weights 1, 2, 4, 8, 5, 10, 9, 7, 3, 6 adds up to
    // 104, remainder 5 by 11, so the first digit is 11 - 5 = 6; 1234567890 adds up to 280,
    // remainder 5, and gives 6 again: hence 66. With entity 0000 the first sum is 6 and the digit
    // would be 5, so 66 no longer matches. That entity also counts as missing for the refund
    // register, which is why the row expects 74 and 5. An empty part is reported on its own field.
    probar({
        {"valid account", cuenta("2085", "0001", "66", "1234567890"), true, {}},
        {"check digits do not match", cuenta("2085", "0001", "00", "1234567890"), false, {"5 DECLARANTE.DIGCON"}},
        {"empty branch", cuenta("2085", "", "00", "1234567890"), false, {"5 DECLARANTE.CODSUC"}},
        {"letter in the account number", cuenta("2085", "0001", "66", "12345678A0"), false,
         {"5 DECLARANTE.NUMCTA"}},
        {"only the account number", cuenta("", "", "", "1234567890"), false, {"5 DECLARANTE.CODENT"}},
        {"monthly refund register without entity", {d("RDM", "S")}, false, {"74 DECLARANTE.CODENT"}},
        {"monthly refund register with an all-zero entity",
         con({d("RDM", "S")}, cuenta("0000", "0001", "66", "1234567890")), false,
         {"74 DECLARANTE.CODENT", "5 DECLARANTE.DIGCON"}},
        {"monthly refund register with an account",
         con({d("RDM", "S")}, cuenta("2085", "0001", "66", "1234567890")), true, {}},
    });
}

// The section decides whether the heading is looked up, and the simplified regime adds its own
// conditions on province and heading.
TEST_F(ValidarDeclarante, SectionHeadingAndSimplifiedRegime)
{
    // Heading 99999 gives 7 in section 1 but passes in section 0, where it is not looked up.
    // Sections and headings are compared as text, so "01" and "45300 " are not found. A wrong
    // section gives only 6. Under the simplified regime, section 0 accepts headings 00000 and
    // 06910 and refuses 12345 with 64.
    probar({
        {"section 0 skips the heading", {d("ACT_CL", "0"), d("ACT_EPI", "99999")}, true, {}},
        {"section missing from the list", {d("ACT_CL", "7")}, false, {"6 DECLARANTE.ACT_CL"}},
        {"section with a leading zero", {d("ACT_CL", "01")}, false, {"6 DECLARANTE.ACT_CL"}},
        {"empty section", {d("ACT_CL", "")}, false, {"6 DECLARANTE.ACT_CL"}},
        {"heading missing from its section", {d("ACT_EPI", "99999")}, false, {"7 DECLARANTE.ACT_EPI"}},
        {"heading with a blank after it", {d("ACT_EPI", "45300 ")}, false, {"7 DECLARANTE.ACT_EPI"}},
        {"simplified regime in the served territory", {d("SIT_TRIB_SIMP", "S"), d("PROVINCIA", " norvelia ")},
         true, {}},
        {"simplified regime elsewhere", {d("SIT_TRIB_SIMP", "S"), d("PROVINCIA", "Madrid")}, false,
         {"49 DECLARANTE.SIT_TRIB_SIMP"}},
        {"simplified regime elsewhere and no simplified main activity",
         {d("SIT_TRIB_SIMP", "S"), d("PROVINCIA", "Madrid"), d("ACT_CL", "0"), d("ACT_EPI", "12345")}, false,
         {"49 DECLARANTE.SIT_TRIB_SIMP", "64 DECLARANTE.ACT_EPI"}},
        {"no main activity under the simplified regime",
         {d("SIT_TRIB_SIMP", "S"), d("ACT_CL", "0"), d("ACT_EPI", "00000")}, true, {}},
        {"agricultural main activity", {d("SIT_TRIB_SIMP", "S"), d("ACT_CL", "0"), d("ACT_EPI", "06910")}, true,
         {}},
    });
}

TEST_F(ValidarDeclarante, GroupOfEntities)
{
    // A member with a valid group number but no role yet, so a case must add MR_DOMINANTE or
    // MR_DEPENDIENTE to be valid; without one, 127 appears.
    const Casillas grupo{d("NIF", "A12345674"), d("NOMBRE", "GRUPO"), d("SIT_TRIB_GRUPO", "S"),
                         d("NUM_GRP", "GR-2009")};
    // Copies the base before adding to it, so the cases do not affect one another. The values
    // added come later and replace those of the base.
    auto con = [&](const Casillas& b) {
        Casillas a = grupo;
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The number of the dominant entity is compared without case or blanks, so "a12345674 " is the
    // entity itself and gives 129. With both roles marked the entity is treated as dominant and
    // NIF_DOM is not asked for. The length of the group number is checked even without the group
    // mark: 5 and 11 characters give 146, 6 and 7 pass. Its characters are judged only with the
    // mark, so "AB 123" gives 134 in one case and nothing in the other.
    probar({
        {"member without a role and without a number", con({d("NUM_GRP", "")}), false,
         {"127 DECLARANTE.MR_DOMINANTE", "131 DECLARANTE.NUM_GRP"}},
        {"dominant entity", con({d("MR_DOMINANTE", "S")}), true, {}},
        {"dependent entity", con({d("MR_DEPENDIENTE", " x "), d("NIF_DOM", "B12345674")}), true, {}},
        {"dependent without the dominant's number", con({d("MR_DEPENDIENTE", "S")}), false,
         {"128 DECLARANTE.NIF_DOM"}},
        {"dependent naming itself", con({d("MR_DEPENDIENTE", "S"), d("NIF_DOM", "a12345674 ")}), false,
         {"129 DECLARANTE.NIF_DOM"}},
        {"dependent naming an invalid number", con({d("MR_DEPENDIENTE", "S"), d("NIF_DOM", "A1234567X")}), false,
         {"130 DECLARANTE.NIF_DOM"}},
        {"the dominant mark wins", con({d("MR_DOMINANTE", "X"), d("MR_DEPENDIENTE", "S")}), true, {}},
        {"dominant with its own number invalid", con({d("MR_DOMINANTE", "S"), d("NIF", "A1234567X")}), false,
         {"2 DECLARANTE.NIF", "130 DECLARANTE.NIF"}},
        {"group number of five characters", con({d("MR_DOMINANTE", "S"), d("NUM_GRP", "AB-12")}), false,
         {"146 DECLARANTE.NUM_GRP"}},
        {"group number with a space", con({d("MR_DOMINANTE", "S"), d("NUM_GRP", "AB 123")}), false,
         {"134 DECLARANTE.NUM_GRP"}},
        {"group number in lower case with Ñ and a slash", con({d("MR_DOMINANTE", "S"), d("NUM_GRP", "ñab/12")}),
         true, {}},
        {"group number with an accented letter", con({d("MR_DOMINANTE", "S"), d("NUM_GRP", "ÁBC123")}), false,
         {"134 DECLARANTE.NUM_GRP"}},
        {"long group number without the group mark", {d("NUM_GRP", "ABCDEFGHIJK")}, false,
         {"146 DECLARANTE.NUM_GRP"}},
        {"group number without the group mark is not judged by its characters", {d("NUM_GRP", "AB 123")}, true,
         {}},
    });
}

// Plain TEST: these helpers take a text and return a bool, so they need neither the database nor
// an error list.
TEST(ChequeosDeclarante, NamesAndCharactersCountCharacters)
{
    // True only for exactly nine digits: ten digits, a leading blank or an empty text are refused.
    EXPECT_TRUE(booSoloDigitos("944123456"));
    EXPECT_FALSE(booSoloDigitos(" 944123456"));
    EXPECT_FALSE(booSoloDigitos("9441234567"));
    EXPECT_FALSE(booSoloDigitos(""));
    // An empty text has no wrong character; its absence is reported by another rule, 131 in the
    // group cases above.
    EXPECT_TRUE(booCaracteresValidos(""));
    EXPECT_TRUE(booCaracteresValidos("ÑAÑO/2009-X"));
    // Lower case is refused here although the record accepts "ñab/12" as a group number, so the
    // text has to be in capitals before it reaches this check.
    EXPECT_FALSE(booCaracteresValidos("ñ"));
    EXPECT_FALSE(booCaracteresValidos("É"));
    EXPECT_FALSE(booCaracteresValidos("A.B"));
    // Blanks at the ends and case are ignored, and both spellings are accepted.
    EXPECT_TRUE(booProvinciaNorvela(" norvela"));
    EXPECT_TRUE(booProvinciaNorvela("Norvelia "));
    // The name is expected, not a list code, and it must match whole: one letter more is already
    // another province.
    EXPECT_FALSE(booProvinciaNorvela("1"));
    EXPECT_FALSE(booProvinciaNorvela("NORVELAS"));
}

} // namespace
