// The group returns: the 353 result screen (earlier amounts, refunds,
// surcharge and interest by presentation type and flag, the supplementary
// checks), one entity of the group (tax number, participation, settlement
// number or administration, result) on its screen and in the chain, and the
// joint checks of whole 322 and 353 returns.
#include "pantallas_prueba.h"

#include "errors/reg_error.h"
#include "objects/gestor_objetos.h"
#include "vat/validaciones_grupo.h"

using namespace pantallas_prueba;
using namespace ValidacionesIVA;

namespace {

// Spares the rows below the group name, so a row names just the property and its value as text.
Casilla d353(const char* propiedad, const char* valor)
{
    return {"DEC_353", propiedad, valor};
}

// Takes the first list by value, so a base list such as miembro stays unchanged and can be reused
// by several rows. The extra boxes go after the base ones.
Casillas con(Casillas a, const Casillas& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One entity as plain text. Rows fill it by position, so the member order matters: tax number,
// participation, settlement number (or the name of another administration), result.
// instanciaEntidad turns the two amounts into money.
struct EntidadGrupo {
    std::string nif;
    std::string particip;
    std::string numLiq;
    std::string rdo;
};

// Valid tax numbers of entities.
const char* const kNifA = "A58818501";
// The numbers differ because grupo() builds an entity's key in the list from its tax number.
const char* const kNifB = "B12345674";
const char* const kNifC = "A28000032";

class ValidarGrupo : public Pantalla {
protected:
    // Runs the cases against booValidar_F353_RESUL. The defaults, an empty presentation type and
    // no flag, are what most tests use; "I" and "P" stand for internet and paper in the rows
    // below. The lambda captures by reference, so it is only valid during this call to probar.
    void r353(const std::vector<CasoValidacion>& casos, const std::string& tipo = "", bool flag = false)
    {
        probar("353", casos, [&](const CollectionPtr& d) { return booValidar_F353_RESUL(d, lista, tipo, flag); });
    }

    // Creates an ENTIDAD_353 object through the object manager and overwrites its four fields. The
    // creation is checked with EXPECT_TRUE because ASSERT macros cannot be used in a function that
    // returns a value; after a failed creation the filling still goes on.
    CollectionPtr instanciaEntidad(const EntidadGrupo& e)
    {
        auto inst = Collection::create();
        EXPECT_TRUE(base().objetos->booCrearObjeto("ENTIDAD_353", inst));
        inst->item("NIF") = kovel::Value(e.nif);
        inst->item("NUM_LIQ") = kovel::Value(e.numLiq);
        // Participation and result enter as money while the two numbers stay text, so "49.99"
        // reaches the check as an amount that can be compared with the limits.
        inst->item("PARTICIP") = kovel::Value(motor_prueba::money(e.particip.c_str()));
        inst->item("RDO_322") = kovel::Value(motor_prueba::money(e.rdo.c_str()));
        return inst;
    }

    // A 353 return of a dominant group member with its entities.
    CollectionPtr grupo(const std::vector<EntidadGrupo>& entidades)
    {
        // The test's own boxes are put in later, on top of what is set here, which is how a test
        // overrides the two marks below.
        auto datos = declaracion("353");
        auto listaEntidades = Collection::create();
        for (const auto& e : entidades)
            listaEntidades->add(instanciaEntidad(e), "ENTIDAD_" + e.nif);
        // The joint check and the chain look for the entities under this key. The test of a return
        // without its list leaves out just this step.
        datos->add(listaEntidades, "LISTA_ENTIDADES");
        // With S and X the return counts as member and dominant, so errors 137 and 148 stay away
        // unless a test replaces these marks.
        motor_prueba::poner(datos, {dt("SIT_TRIB_GRUPO", "S"), dt("MR_DOMINANTE", "X")});
        return datos;
    }

    // Collects the object position of every error, in list order, so it can be read side by side
    // with errores() and textos(). Entities in the chain count from 1; errors of the result, of
    // the joint check and of a single entity screen carry 0.
    std::vector<std::int32_t> indices() const
    {
        std::vector<std::int32_t> r;
        for (const auto& e : *lista->colErrores())
            r.push_back(e.value.objectAs<clsRegError>()->lngObjetoNdx());
        return r;
    }
};

// Separates blocking errors from warnings by adding an amount to pay. With 50 to pay, interest of
// 3 leaves only 156 and the result is true, so in the surcharge row it is 141 that makes the
// result false.
TEST_F(ValidarGrupo, NothingToPayAllowsNoEarlierPaymentSurchargeOrInterest)
{
    // An earlier payment of 20 with nothing to pay breaks three rules at once: 141 for nothing to
    // pay, 79 for not being supplementary, and 143 because 20 is above the 0 to pay. An earlier
    // refund of 20 breaks only 79.
    r353({
        {"nothing", {}, true, {}},
        {"a surcharge of 10 with nothing to pay", {d353("RECARGO", "10")}, false,
         {"141 DEC_353.RECARGO", "156 DEC_353.RECARGO"}},
        {"interest with something to pay: a warning only", {d353("INGRESAR", "50"), d353("INTERESES", "3")}, true,
         {"156 DEC_353.INTERESES"}},
        {"paid earlier outside a supplementary return", {d353("INGRESADO_ANTERIOR", "20")}, false,
         {"141 DEC_353.INGRESADO_ANTERIOR", "79 DEC_353.INGRESADO_ANTERIOR", "143 DEC_353.INGRESADO_ANTERIOR"}},
        {"refunded earlier outside a supplementary return", {d353("DEVUELTO_ANTERIOR", "20")}, false,
         {"79 DEC_353.DEVUELTO_ANTERIOR"}},
    });
}

TEST_F(ValidarGrupo, SurchargeStopsAnInternetFilingOnly)
{
    // The surcharge has nothing to pay against it, so 141 makes the result false for both
    // presentation types. What tells them apart is the second entry of the list: 157 for "I", 156
    // for "P".
    r353({{"internet", {d353("RECARGO", "10")}, false, {"141 DEC_353.RECARGO", "157 DEC_353.RECARGO"}}}, "I");
    r353({{"paper", {d353("RECARGO", "10")}, false, {"141 DEC_353.RECARGO", "156 DEC_353.RECARGO"}}}, "P");
    // After the mid-2010 change neither box is looked at.
    r353({{"flag set", {d353("RECARGO", "10"), d353("INTERESES", "4")}, true, {}}}, "I", true);
}

// The supplementary mark is accepted as S or as x in lower case between blanks. It lifts error 79,
// and an earlier payment is then measured against the amount to pay.
TEST_F(ValidarGrupo, SupplementaryAndNoActivityMarksOfTheGroup)
{
    // Rows with an amount to pay repeat it in RDO_INGRESAR and TOTAL_DEUDA. The last row leaves
    // them out and gets 183, an error that would otherwise mix with the rule under test. The
    // earlier payment may equal the amount to pay (600 and 600) but not exceed it (600 against 500
    // gives 143). The refund row fills RDM and CODENT so that errors 76 and 67 do not join the two
    // notices.
    r353({
        {"lower-case x between blanks is supplementary; with Y no activity",
         {d353("AUT_COMP", " x "), d353("SIN_ACT", "Y")}, false, {"155 DEC_353.AUT_COMP"}},
        {"supplementary to pay without an earlier payment: a notice",
         {d353("AUT_COMP", "S"), d353("INGRESAR", "500"), d353("RDO_INGRESAR", "500"), d353("TOTAL_DEUDA", "500")},
         true, {"145 DEC_353.INGRESADO_ANTERIOR"}},
        {"paid earlier above the amount to pay",
         {d353("AUT_COMP", "S"), d353("INGRESAR", "500"), d353("INGRESADO_ANTERIOR", "600"),
          d353("RDO_INGRESAR", "500"), d353("TOTAL_DEUDA", "500")},
         false, {"143 DEC_353.INGRESADO_ANTERIOR"}},
        {"paid earlier equal to it",
         {d353("AUT_COMP", "S"), d353("INGRESAR", "600"), d353("INGRESADO_ANTERIOR", "600"),
          d353("RDO_INGRESAR", "600"), d353("TOTAL_DEUDA", "600")},
         true, {}},
        {"a refund with nothing refunded before: 111 twice and the result to pay",
         {d353("AUT_COMP", "S"), dc("RDM", "S"), dt("CODENT", "2095"), d353("DEVOLVER", "40")}, true,
         {"111 DEC_353.$AVISO", "111 DEC_353.$AVISO"}},
        {"to pay with nothing due", {d353("AUT_COMP", "S"), d353("INGRESAR", "5"), d353("INGRESADO_ANTERIOR", "5")},
         false, {"183 DEC_353.RDO_INGRESAR"}},
    });
    // Same boxes as the last row above. With the flag set, the amount that must be due is read
    // from TOTAL_DEUDA, so the error changes from 183 on RDO_INGRESAR to 182 on TOTAL_DEUDA. The
    // earlier payment of 5 equals the 5 to pay, which keeps 143 out.
    r353({{"flag set: the total debt", {d353("AUT_COMP", "S"), d353("INGRESAR", "5"), d353("INGRESADO_ANTERIOR", "5")},
           false, {"182 DEC_353.TOTAL_DEUDA"}}},
         "", true);
}

// The right to a refund and the bank entity that receives it are separate rules, so each row
// satisfies one of them while it tests the other.
TEST_F(ValidarGrupo, ARefundNeedsTheRegisterOrTheLastMonth)
{
    // A refund of 100 in 3T without the register gives 76; period D or the RDM mark lifts it.
    // CODENT is filled in the first two rows because its absence adds 67, as the third row shows.
    // Compensating -5 inside the register gives only the notice 158, so the result stays true.
    r353({
        {"outside the register", {d353("DEVOLVER", "100"), dt("CODENT", "2095"), dc("PERIODO", "3T")}, false,
         {"76 DEC_353.DEVOLVER"}},
        {"period D without the register", {d353("DEVOLVER", "100"), dt("CODENT", "2095"), dc("PERIODO", "D")}, true,
         {}},
        {"without a bank entity", {d353("DEVOLVER", "100"), dc("RDM", "S")}, false, {"67 DECLARANTE.CODENT"}},
        {"compensated inside the register: a notice",
         {d353("RESULTADO", "-5"), d353("TIPO_RES", "C"), dc("RDM", "S")}, true, {"158 DEC_353.RESULTADO"}},
        {"over the limit", {d353("COMPENSAR", "1000000000")}, false, {"83 DEC_353.COMPENSAR"}},
    });
}

// Calls the entity validation directly with position 0, as the entity screen does, and checks that
// neither a position nor a tax number is attached to the errors.
TEST_F(ValidarGrupo, OneEntityOnItsScreen)
{
    // The input is an entity and not a list of boxes, hence a row type of its own.
    struct Fila {
        const char* nombre;
        EntidadGrupo entidad;
        bool resultado;
        std::vector<std::string> errores;
    };
    // Participation passes at 50 and at 100, and fails at 49.99 and 100.01. A settlement number is
    // a capital W and eight digits, taken literally: " W1234567" has nine characters too and still
    // gives 150. Names of other administrations are read more loosely, since " zelta " and
    // "Estado" pass, but such an entity must have a zero result: 10 gives 151. An empty number
    // only warns with 153, even with a result of 10.
    const std::vector<Fila> filas{
        {"W and eight digits", {kNifA, "50", "W12345678", "10"}, true, {}},
        {"participation 100", {kNifA, "100", "W12345678", "0"}, true, {}},
        {"participation 49.99", {kNifA, "49.99", "W12345678", "0"}, false, {"152 ENTIDAD_353.PARTICIP"}},
        {"above 100", {kNifA, "100.01", "W12345678", "0"}, false, {"152 ENTIDAD_353.PARTICIP"}},
        {"a bad tax number", {"A58818502", "60", "W12345678", "0"}, false, {"149 ENTIDAD_353.NIF"}},
        {"lower-case w", {kNifA, "60", "w12345678", "0"}, false, {"150 ENTIDAD_353.NUM_LIQ"}},
        {"seven digits", {kNifA, "60", "W1234567", "0"}, false, {"150 ENTIDAD_353.NUM_LIQ"}},
        {"a letter among the digits", {kNifA, "60", "W1234A678", "0"}, false, {"150 ENTIDAD_353.NUM_LIQ"}},
        {"a leading blank", {kNifA, "60", " W1234567", "0"}, false, {"150 ENTIDAD_353.NUM_LIQ"}},
        {"another administration with no result", {kNifA, "60", " zelta ", "0"}, true, {}},
        {"another administration with a result", {kNifA, "60", " zelta ", "10"}, false, {"151 ENTIDAD_353.RDO_322"}},
        {"ESTADO", {kNifA, "60", "Estado", "0"}, true, {}},
        {"an empty number: a warning", {kNifA, "60", "", "10"}, true, {"153 ENTIDAD_353.NUM_LIQ"}},
        {"a result over the limit", {kNifA, "60", "W12345678", "1000000000"}, false, {"83 ENTIDAD_353.RDO_322"}},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(f.nombre);
        // The list accumulates errors, so a row that reused it would also see those of the rows
        // before.
        nuevaLista();
        auto sola = Collection::create();
        // The validation finds the entity under the key ENTIDAD_353, the same one it writes into
        // its errors.
        sola->add(instanciaEntidad(f.entidad), "ENTIDAD_353");
        const bool resultado = booValidar_F353_ENTIDAD(sola, 0, lista);
        EXPECT_EQ(resultado, f.resultado);
        EXPECT_EQ(errores(), f.errores);
        // The texts stay empty at position 0. In the chain they carry the tax number in brackets,
        // because several entities can fail there.
        for (const auto& t : textos())
            EXPECT_EQ(t, "");
        for (auto i : indices())
            EXPECT_EQ(i, 0);
        comprobarInvariante(resultado);
        // A box would mean a failure trapped inside the validation, and then the result and the
        // error list could not be relied on. ASSERT leaves the test at the first row that shows
        // one.
        ASSERT_EQ(tomarCajas(), std::vector<std::string>{});
    }
}

// The errors expected here other than 137 leave the result true: 138, 139 and 140 are recorded but
// do not stop the return.
TEST_F(ValidarGrupo, JointCheckOf322ByPresentationTypeAndFlag)
{
    // Presentation type and flag change from row to row, so they are part of the row and not
    // arguments of a shared helper.
    struct Fila {
        const char* nombre;
        Casillas entrada;
        std::string tipo;
        bool flag;
        bool resultado;
        std::vector<std::string> errores;
    };
    // A member with a contact gets no errors, so in the rows built on it only the special-regime
    // rule can speak. The blanks and lower case of " s " also show that the mark is read loosely.
    const Casillas miembro{dt("SIT_TRIB_GRUPO", " s "), dt("CON_NOMBRE", "ANE"), dt("CON_TELEFONO", "944000000")};
    const Casillas sinContacto{dt("SIT_TRIB_GRUPO", "S")};
    // The same missing contact gives 138 with an empty type, 139 with "I" and nothing with "P". A
    // name and telephone of one blank count as filled, so the contact is not trimmed. For the
    // special regime an amount in ID_OGRP alone is enough to avoid 140. With the flag set, the
    // boxes at 7 % do not count: 100 in OI_BI7 still gives 140, while 100 in OI_BI18 does not.
    const std::vector<Fila> filas{
        {"a member with a contact", miembro, "", false, true, {}},
        {"not a member", {dt("CON_NOMBRE", "ANE"), dt("CON_TELEFONO", "1")}, "", false, false,
         {"137 DECLARANTE.SIT_TRIB_GRUPO"}},
        {"no contact when saving", sinContacto, "", false, true, {"138 DECLARANTE.CON_NOMBRE"}},
        {"no contact for an internet filing", sinContacto, "I", false, true, {"139 DECLARANTE.CON_NOMBRE"}},
        {"no contact for a paper filing", sinContacto, "P", false, true, {}},
        {"blanks count as a contact", {dt("SIT_TRIB_GRUPO", "S"), dt("CON_NOMBRE", " "), dt("CON_TELEFONO", " ")}, "",
         false, true, {}},
        {"special regime without intra-group amounts", con(miembro, {dt("REG_ESPECIAL", "X")}), "", false, true,
         {"140 DECLARANTE.REG_ESPECIAL"}},
        {"special regime with only ID_OGRP", con(miembro, {dt("REG_ESPECIAL", "X"), d322("ID_OGRP", "5")}), "", false,
         true, {}},
        {"second half with amounts at 7 % only", con(miembro, {dt("REG_ESPECIAL", "X"), d322("OI_BI7", "100"),
                                                               d322("OI_CT7", "7")}),
         "", true, true, {"140 DECLARANTE.REG_ESPECIAL"}},
        {"second half at 18 %", con(miembro, {dt("REG_ESPECIAL", "X"), d322("OI_BI18", "100")}), "", true, true, {}},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(f.nombre);
        nuevaLista();
        auto datos = declaracion("322");
        // Only the boxes of the row are put in; whatever else the joint check reads comes from the
        // new 322 return.
        motor_prueba::poner(datos, f.entrada);
        const bool resultado = booValidacionConjunto_Modelo322(datos, lista, f.tipo, f.flag);
        EXPECT_EQ(resultado, f.resultado);
        EXPECT_EQ(errores(), f.errores);
        comprobarInvariante(resultado);
        ASSERT_EQ(tomarCajas(), std::vector<std::string>{});
    }
}

// Covers the number of entities and the two group marks. Both mark errors are recorded in one
// pass: a return that is neither member nor dominant gets 137 and then 148.
TEST_F(ValidarGrupo, JointCheckOf353)
{
    // Both entities are valid and differ only in their tax number, so the count is what decides:
    // two pass, one gives 154.
    const EntidadGrupo a{kNifA, "60", "W12345678", "0"};
    const EntidadGrupo b{kNifB, "60", "W12345678", "0"};
    struct Fila {
        const char* nombre;
        std::vector<EntidadGrupo> entidades;
        Casillas entrada;
        bool resultado;
        std::vector<std::string> errores;
    };
    const std::vector<Fila> filas{
        {"two entities", {a, b}, {}, true, {}},
        {"one entity", {a}, {}, false, {"154 DECLARANTE.$GENERAL"}},
        {"si followed by a blank is dominant", {a, b}, {dt("MR_DOMINANTE", "si ")}, true, {}},
        {"not dominant nor member", {a, b}, {dt("MR_DOMINANTE", "N"), dt("SIT_TRIB_GRUPO", "N")}, false,
         {"137 DECLARANTE.SIT_TRIB_GRUPO", "148 DECLARANTE.MR_DOMINANTE"}},
    };
    for (const auto& f : filas) {
        SCOPED_TRACE(f.nombre);
        nuevaLista();
        auto datos = grupo(f.entidades);
        // Must come after grupo(), which has already set the marks to S and X; in this order the
        // marks of the row win.
        motor_prueba::poner(datos, f.entrada);
        const bool resultado = booValidacionConjunto_Modelo353(datos, lista, "I");
        EXPECT_EQ(resultado, f.resultado);
        EXPECT_EQ(errores(), f.errores);
        comprobarInvariante(resultado);
        ASSERT_EQ(tomarCajas(), std::vector<std::string>{});
    }
}

// The missing list is trapped and reported in a box, and the check then goes on as if there were
// no entities: it still returns false with 154 and does not stop halfway.
TEST_F(ValidarGrupo, AReturnWithoutItsEntityListEndsInTheMissingEntities)
{
    auto datos = declaracion("353");
    // The same marks as grupo() sets, so that the absent list is the only difference from a good
    // return.
    motor_prueba::poner(datos, {dt("SIT_TRIB_GRUPO", "S"), dt("MR_DOMINANTE", "X")});
    EXPECT_FALSE(booValidacionConjunto_Modelo353(datos, lista, ""));
    EXPECT_EQ(errores(), std::vector<std::string>{"154 DECLARANTE.$GENERAL"});
    const auto shown = tomarCajas();
    // Must be an ASSERT, since shown[0] is read next.
    ASSERT_EQ(shown.size(), 1u);
    // rfind with position 0 only matches at the start of the text, so this asks whether the box
    // begins with the name of the function that trapped the failure.
    EXPECT_EQ(shown[0].rfind("booValidacionConjunto_Modelo353", 0), 0u) << shown[0];
}

// Each stage gets one mistake, so the order of the error list shows the order of the chain:
// entities first, then the result, then the joint check.
TEST_F(ValidarGrupo, TheChainValidatesEachEntityWithItsPositionThenTheResultAndTheJointCheck)
{
    // The first entity fails by participation (40 is under 50, error 152), the second by number
    // ("w1", 150) and the third by having a result of 7 in another administration (151).
    auto datos = grupo({{kNifA, "40", "W12345678", "0"}, {kNifB, "60", "w1", "0"}, {kNifC, "60", "kardobia", "7"}});
    // MR_DOMINANTE replaces the X set by grupo() and brings 148 from the joint check. The
    // surcharge of 10 gives 156 because the presentation type passed below is empty. 141, the
    // error for a surcharge with nothing to pay, is not expected; the third entity's 7 is the only
    // result entered.
    motor_prueba::poner(datos, {dc("EJERCICIO", "2009"), dc("PERIODO", "3T"), d353("RECARGO", "10"), dt("MR_DOMINANTE", "N")});
    motor->ActualizarCalculos_MEM(datos, lista, "", nullptr, false);
    EXPECT_EQ(errores(), (std::vector<std::string>{"152 ENTIDAD_353.PARTICIP", "150 ENTIDAD_353.NUM_LIQ",
                                                   "151 ENTIDAD_353.RDO_322",
                                                   "156 DEC_353.RECARGO", "148 DECLARANTE.MR_DOMINANTE"}));
    // Positions 1, 2 and 3 belong to the entities in the order they were added; the result and the
    // joint check use 0.
    EXPECT_EQ(indices(), (std::vector<std::int32_t>{1, 2, 3, 0, 0}));
    // The same split appears in the texts: an entity's error names its tax number, as in
    // "(A58818501)", and the last two are empty.
    EXPECT_EQ(textos(), (std::vector<std::string>{std::string("(") + kNifA + ")", std::string("(") + kNifB + ")",
                                                  std::string("(") + kNifC + ")", "", ""}));
    EXPECT_EQ(tomarCajas(), std::vector<std::string>{});
}

// Enters through the screen names, so it checks the dispatch to the validations; their rules have
// tests of their own above.
TEST_F(ValidarGrupo, TheScreensReachTheirValidations)
{
    // The result screens pass an empty presentation type: a surcharge warns.
    for (const char* pantalla : {"F353_RESUL", "F353_RESULTADO"}) {
        SCOPED_TRACE(pantalla);
        nuevaLista();
        auto datos = declaracion("353");
        // 10 to pay keeps 141 away, which leaves 156 alone and a true result. If the screen passed
        // "I" the error would be 157.
        motor_prueba::poner(datos, {d353("INGRESAR", "10"), d353("RECARGO", "10")});
        EXPECT_TRUE(motor->booValidarPantalla(datos, lista, pantalla, false));
        EXPECT_EQ(errores(), std::vector<std::string>{"156 DEC_353.RECARGO"});
    }
    // The entity screen validates its own collection at position 0.
    nuevaLista();
    auto sola = Collection::create();
    // "W1" is too short for a settlement number, so 150 is the only error. It shows that the
    // screen name led to the entity validation.
    sola->add(instanciaEntidad({kNifA, "60", "W1", "0"}), "ENTIDAD_353");
    EXPECT_FALSE(motor->booValidarPantalla(sola, lista, "F_ENTIDAD_GRUPO", false));
    EXPECT_EQ(errores(), std::vector<std::string>{"150 ENTIDAD_353.NUM_LIQ"});
    EXPECT_EQ(indices(), std::vector<std::int32_t>{0});
    EXPECT_EQ(textos(), std::vector<std::string>{""});
    EXPECT_EQ(tomarCajas(), std::vector<std::string>{});
}

// Counterpart of the chain test with an empty type: the same surcharge of 10 now gives 157 in
// place of 156, which shows that the type reaches the result validation.
TEST_F(ValidarGrupo, TheChainHandsItsPresentationTypeToTheResult)
{
    // Both entities are valid and grupo() marks the return as dominant and member, so entities and
    // joint check add nothing. The result of 7 belongs to the first entity, and 141 is again not
    // expected.
    auto datos = grupo({{kNifA, "60", "W12345678", "7"}, {kNifB, "60", "W12345678", "0"}});
    motor_prueba::poner(datos, {dc("EJERCICIO", "2009"), dc("PERIODO", "3T"), d353("RECARGO", "10")});
    motor->ActualizarCalculos_MEM(datos, lista, "I", nullptr, false);
    EXPECT_EQ(errores(), std::vector<std::string>{"157 DEC_353.RECARGO"});
    EXPECT_EQ(tomarCajas(), std::vector<std::string>{});
}

} // namespace
