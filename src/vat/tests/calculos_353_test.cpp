// The group return 353: the entity list pass, the result in both layouts
// with the figures that tell their rules apart, the result type, the screen
// dispatch and the whole-return chain, and a recalculated return that a
// second recalculation leaves as it is.
#include "vat/calculos_iva.h"

#include "motor_prueba.h"
#include "objects/gestor_objetos.h"

namespace {

using namespace motor_prueba;

// Builds small 353 returns in memory, runs one calculation or the whole chain on them, and
// compares the boxes afterwards. The entities sit in a nested list, `LISTA_ENTIDADES`, whose
// results are added up into the boxes of `DEC_353`; `declaracion353` creates both, and `entidad`
// and `caja` read the entities back. Amounts read as text are turned into Currency again by this
// helper, so that formatting does not decide a comparison. Both result layouts run over one table
// of cases, each with its shared and its own expectations. Tests also check the message boxes:
// none on a normal run, and one titled with the calculation's name when the list is missing or an
// amount cannot be read.
Currency importe(const std::string& texto)
{
    return money(texto.c_str());
}

// One row of the entity list as text. `nif` is also the source of the collection key, so it is
// kept distinct within a return.
struct Entidad {
    std::string nif;
    std::string rdo;         // "" leaves RDO_322 Empty
    std::string dominante;
};

// A new 353 return whose entity list holds the entities, keyed as the
// declaration management keys them, and the boxes written.
CollectionPtr declaracion353(const std::vector<Entidad>& entidades, const Casillas& casillas = {})
{
    auto datos = nuevaDeclaracion("353");
    auto lista = Collection::create();
    for (const auto& e : entidades) {
        auto inst = Collection::create();
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(gestores().objetos->booCrearObjeto("ENTIDAD_353", inst));
        inst->item("NIF") = Value(e.nif);
        // Empty and zero are kept apart on purpose: "" leaves the box without an amount, while "0"
        // stores one, and the calculations are tested with both.
        inst->item("RDO_322") = e.rdo.empty() ? Value() : Value(importe(e.rdo));
        inst->item("DOMINANTE") = Value(e.dominante);
        // The key keeps the NIF given here even after the list pass has replaced the NIF box of a
        // dominant entity. This is why the tests look entities up by position.
        lista->add(inst, "ENTIDAD_" + e.nif);
    }
    datos->add(lista, "LISTA_ENTIDADES");
    // Written last, over the defaults of the new return.
    poner(datos, casillas);
    return datos;
}

// Positions count from 1: `entidad(datos, 3)` is the third entity given to `declaracion353`.
CollectionPtr entidad(const CollectionPtr& datos, int posicion)
{
    return datos->collection("LISTA_ENTIDADES")->collection(posicion);
}

// Text of a box, whichever type it holds: a Currency through its own `toString()`, anything else,
// Empty included, through `toText()`.
std::string caja(const CollectionPtr& inst, const char* propiedad)
{
    const Value& v = inst->item(propiedad);
    if (const auto* c = v.asCurrency())
        return c->toString();
    return v.toText();
}

// Every box of the return, the entities' included, as "OBJ.PROP=value".
std::vector<std::string> foto(const CollectionPtr& datos)
{
    // Walks the return in its own order, so two snapshots are equal only if the boxes, their order
    // and their texts all agree.
    std::vector<std::string> r;
    for (const auto& objeto : *datos) {
        auto inst = objeto.value.objectAs<Collection>();
        for (const auto& p : *inst) {
            // Only the entity list holds collections inside an object, and one extra level is
            // enough for it: the NIF of entity A gives `LISTA_ENTIDADES.ENTIDAD_A.NIF=A`.
            if (auto anidada = p.value.objectAs<Collection>()) {
                for (const auto& q : *anidada)
                    r.push_back(objeto.key + "." + p.key + "." + q.key + "=" + caja(anidada, q.key.c_str()));
            } else {
                r.push_back(objeto.key + "." + p.key + "=" + caja(inst, p.key.c_str()));
            }
        }
    }
    return r;
}

class Grupo353 : public Motor {};

// Covers the mark with blanks and in lower case (" x "), the plain "X", a letter that does not
// count ("S") and no mark. The sign follows the result alone: -200 gives "-", while 500, 0 and
// Empty give a blank.
TEST_F(Grupo353, EntityListPassGivesTheDominantsTheDeclarantAndSignsEveryResult)
{
    auto datos = declaracion353({{"A1", "500", " x "}, {"B2", "-200", "X"}, {"C3", "0", "S"}, {"D4", "", ""}},
                                {{"DECLARANTE", "NIF", "B12345678"}});
    // C3 is not dominant, so its share of 30 has to survive the pass; D4 shows that a share nobody
    // wrote stays at 0.
    entidad(datos, 3)->item("PARTICIP") = Value(money("30"));
    CalculosIVA::Calculos_M353_LISTA_ENTIDADES(datos);

    struct Esperado {
        const char* nif;
        const char* particip;
        const char* signo;
    };
    // Both "X" entities become dominant; "S" is no dominant mark; an Empty
    // result reads 0.
    const Esperado esperado[] = {
        {"B12345678", "100", " "}, {"B12345678", "100", "-"}, {"C3", "30", " "}, {"D4", "0", " "}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        auto e = entidad(datos, i + 1);
        EXPECT_EQ(caja(e, "NIF"), esperado[i].nif);
        EXPECT_EQ(importe(caja(e, "PARTICIP")), money(esperado[i].particip));
        EXPECT_EQ(caja(e, "SIGNO_RDO322"), esperado[i].signo);
    }
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(Grupo353, EntityListPassWithoutAListShowsItAndChangesNothing)
{
    // A plain new return has no `LISTA_ENTIDADES` at all, unlike `declaracion353({})`, which adds
    // an empty one.
    auto datos = nuevaDeclaracion("353");
    const auto antes = copia(datos);
    CalculosIVA::Calculos_M353_LISTA_ENTIDADES(datos);
    EXPECT_EQ(cambios(antes, datos), std::vector<std::string>{});
    // ASSERT, since the next line reads the first box and needs it to exist.
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Calculos_M353_LISTA_ENTIDADES");

    // An empty list is no failure.
    auto vacia = declaracion353({});
    // Drops the box shown by the first half, which would otherwise be counted against the empty
    // list.
    cajas.clear();
    CalculosIVA::Calculos_M353_LISTA_ENTIDADES(vacia);
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

// A return run through both result layouts: the boxes expected of each.
struct CasoResultado {
    // The expected boxes are split in three so that a rule shared by both layouts is written once;
    // only what differs goes into `anterior` or `nuevo`.
    const char* nombre;
    std::vector<Entidad> entidades;
    Casillas entrada;
    Casillas comunes;     // expected of both layouts
    Casillas anterior;    // Calculos_F353_RESUL only
    Casillas nuevo;       // Calculos_F353_RESULTADO only
};

// Shorthand for boxes of `DEC_353`: the pair {"RECARGO", "3"} becomes {"DEC_353", "RECARGO", "3"}.
// It serves for input and for expected values.
Casillas en353(std::initializer_list<std::pair<const char*, const char*>> cajas)
{
    Casillas c;
    for (const auto& [p, v] : cajas)
        c.push_back({"DEC_353", p, v});
    return c;
}

// The layouts part over the debt. With 1,000 to pay, interest 12 and surcharge 50, the older one
// gives 1000 + 12 + 50 = 1062 and the newer one 1000. In a supplementary payment the amount
// already paid is subtracted and the amount refunded is added first: 350, so 412 and 350.
TEST_F(Grupo353, ResultInBothLayouts)
{
    // In a supplementary refund the debt is the earlier refund less the new one: 500 - 300 = 200,
    // and 100 - 300 = -200. With nothing refunded before it is 0, not -300. A negative result is
    // carried forward unless the type is already "D". The mark " s " counts as set and keeps its
    // text, but becomes "N" when there is no activity.
    const std::vector<CasoResultado> casos{
        {"500, -200 and 0 less 100 carried: 300 and 200 to pay",
         {{"A", "500", ""}, {"B", "-200", ""}, {"C", "0", ""}},
         en353({{"COMP_ANTERIOR", "100"}}),
         en353({{"TOTAL_ENTIDADES", "300"}, {"RESULTADO", "200"}, {"SIN_ACT", ""}, {"TIPO_RES", "I"},
                {"INGRESAR", "200"}, {"DEVOLVER", "0"}, {"COMPENSAR", "0"}, {"TOTAL_DEUDA", "200"}}),
         en353({{"RDO_INGRESAR", "200"}}),
         {}},
        {"empty list: no activity, the supplementary mark forced to N",
         {},
         en353({{"COMP_ANTERIOR", "40"}, {"AUT_COMP", "S"}, {"INGRESADO_ANTERIOR", "9"}}),
         en353({{"TOTAL_ENTIDADES", "0"}, {"SIN_ACT", "X"}, {"AUT_COMP", "N"}, {"RESULTADO", "-40"},
                {"TIPO_RES", "C"}, {"COMPENSAR", "40"}, {"INGRESADO_ANTERIOR", "0"}, {"TOTAL_DEUDA", "0"}}),
         {},
         {}},
        {"carried forward -80: everything else cleared (interest only in the older layout)",
         {{"A", "20", ""}},
         en353({{"COMP_ANTERIOR", "100"}, {"INTERESES", "5"}, {"RECARGO", "3"}, {"INGRESADO_ANTERIOR", "9"},
                {"DEVUELTO_ANTERIOR", "7"}, {"AUT_COMP", "S"}}),
         en353({{"RESULTADO", "-80"}, {"TIPO_RES", "C"}, {"COMPENSAR", "80"}, {"DEVOLVER", "0"}, {"INGRESAR", "0"},
                {"INGRESADO_ANTERIOR", "0"}, {"DEVUELTO_ANTERIOR", "0"}, {"TOTAL_DEUDA", "0"}, {"AUT_COMP", "S"}}),
         en353({{"INTERESES", "0"}, {"RECARGO", "0"}, {"RDO_INGRESAR", "0"}}),
         en353({{"INTERESES", "5"}, {"RECARGO", "3"}})},
        {"to pay 1,000 with interest 12 and surcharge 50, not supplementary",
         {{"A", "1000", ""}},
         en353({{"INTERESES", "12"}, {"RECARGO", "50"}, {"INGRESADO_ANTERIOR", "30"}, {"DEVUELTO_ANTERIOR", "20"}}),
         en353({{"INGRESAR", "1000"}, {"INGRESADO_ANTERIOR", "0"}, {"DEVUELTO_ANTERIOR", "0"}, {"INTERESES", "12"},
                {"RECARGO", "50"}, {"AUT_COMP", "N"}}),
         en353({{"RDO_INGRESAR", "1000"}, {"TOTAL_DEUDA", "1062"}}),
         en353({{"TOTAL_DEUDA", "1000"}})},
        {"supplementary to pay: P = 1000 - 700 + 50 = 350",
         {{"A", "1000", ""}},
         en353({{"AUT_COMP", " s "}, {"INGRESADO_ANTERIOR", "700"}, {"DEVUELTO_ANTERIOR", "50"}, {"INTERESES", "12"},
                {"RECARGO", "50"}}),
         en353({{"INGRESADO_ANTERIOR", "700"}, {"DEVUELTO_ANTERIOR", "50"}, {"AUT_COMP", " s "}}),
         en353({{"RDO_INGRESAR", "350"}, {"TOTAL_DEUDA", "412"}}),
         en353({{"TOTAL_DEUDA", "350"}})},
        {"supplementary refund of 300 after 500 refunded: P = 200",
         {{"A", "-300", ""}},
         en353({{"TIPO_RES", "D"}, {"AUT_COMP", "X"}, {"DEVUELTO_ANTERIOR", "500"}, {"INGRESADO_ANTERIOR", "40"}}),
         en353({{"TIPO_RES", "D"}, {"DEVOLVER", "300"}, {"COMPENSAR", "0"}, {"INGRESADO_ANTERIOR", "0"},
                {"DEVUELTO_ANTERIOR", "500"}, {"TOTAL_DEUDA", "200"}}),
         en353({{"RDO_INGRESAR", "200"}}),
         {}},
        {"supplementary refund with nothing refunded before: P = 0",
         {{"A", "-300", ""}},
         en353({{"TIPO_RES", "D"}, {"AUT_COMP", "Y"}}),
         en353({{"DEVOLVER", "300"}, {"TOTAL_DEUDA", "0"}}),
         en353({{"RDO_INGRESAR", "0"}}),
         {}},
        {"a supplementary refund that grew gives a negative debt",
         {{"A", "-300", ""}},
         en353({{"TIPO_RES", "D"}, {"AUT_COMP", "S"}, {"DEVUELTO_ANTERIOR", "100"}}),
         en353({{"DEVOLVER", "300"}, {"TOTAL_DEUDA", "-200"}}),
         en353({{"RDO_INGRESAR", "-200"}}),
         {}},
        {"supplementary but every entity at 0: mark N, no adjustment, no activity",
         {{"A", "0", ""}, {"B", "", ""}},
         en353({{"AUT_COMP", "S"}, {"INGRESADO_ANTERIOR", "10"}, {"DEVUELTO_ANTERIOR", "10"}}),
         en353({{"SIN_ACT", "X"}, {"TIPO_RES", "S"}, {"AUT_COMP", "N"}, {"INGRESADO_ANTERIOR", "0"},
                {"DEVUELTO_ANTERIOR", "0"}, {"TOTAL_DEUDA", "0"}}),
         {},
         {}},
        {"a debt left from the last pass makes a zero result a payment",
         {{"A", "100", ""}},
         en353({{"COMP_ANTERIOR", "100"}, {"TOTAL_DEUDA", "5"}}),
         en353({{"RESULTADO", "0"}, {"TIPO_RES", "I"}, {"INGRESAR", "0"}, {"TOTAL_DEUDA", "0"}}),
         {},
         {}},
    };
    struct Diseno {
        const char* nombre;
        void (*calculo)(const CollectionPtr&);
        // Pointer to member that picks, from any case, the boxes expected of this layout only.
        Casillas CasoResultado::*propio;
    };
    const Diseno disenos[] = {{"F353_RESUL", CalculosIVA::Calculos_F353_RESUL, &CasoResultado::anterior},
                              {"F353_RESULTADO", CalculosIVA::Calculos_F353_RESULTADO, &CasoResultado::nuevo}};
    for (const auto& d : disenos) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(d.nombre) + ": " + c.nombre);
            // A fresh return for each case and layout: the calculations read boxes that they also
            // write, such as `TIPO_RES` and `TOTAL_DEUDA`, so a used one would change the outcome.
            auto datos = declaracion353(c.entidades, c.entrada);
            d.calculo(datos);
            Casillas esperado = c.comunes;
            // The layout's own boxes are added to the shared ones. Boxes that a case does not name
            // are not compared.
            esperado.insert(esperado.end(), (c.*d.propio).begin(), (c.*d.propio).end());
            EXPECT_EQ(diferencias(datos, esperado), std::vector<std::string>{});
        }
    }
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(Grupo353, TheNewerLayoutLeavesTheResultToPayAlone)
{
    // 77 is a value this calculation would not produce from a result of 1,000, so finding it
    // afterwards shows that the box was not written.
    auto datos = declaracion353({{"A", "1000", ""}}, en353({{"RDO_INGRESAR", "77"}}));
    CalculosIVA::Calculos_F353_RESULTADO(datos);
    EXPECT_EQ(leer(datos, "DEC_353", "RDO_INGRESAR"), money("77").toString());
}

TEST_F(Grupo353, AnUnreadableEntityResultIsShownAndAddsNothing)
{
    // The faulty entity stands in the middle, so the total also shows that the loop goes on after
    // it: 500 - 20 = 480, without the 1 that B held at first.
    auto datos = declaracion353({{"A", "500", ""}, {"B", "1", ""}, {"C", "-20", ""}});
    // Text in place of the amount makes reading this one result fail.
    entidad(datos, 2)->item("RDO_322") = Value(std::string("mucho"));
    CalculosIVA::Calculos_F353_RESUL(datos);
    EXPECT_EQ(diferencias(datos, en353({{"TOTAL_ENTIDADES", "480"}, {"RESULTADO", "480"}, {"TOTAL_DEUDA", "480"}})),
              std::vector<std::string>{});
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Calculos_F353_RESUL");
}

TEST_F(Grupo353, WithoutTheEntityListTheTotalIsZeroAndTheRestRuns)
{
    // Same figures as with an empty list, 0 - 25 = -25 and 25 to carry forward, but here the
    // missing list is also reported in a box.
    auto datos = nuevaDeclaracion("353");
    poner(datos, en353({{"COMP_ANTERIOR", "25"}}));
    CalculosIVA::Calculos_F353_RESULTADO(datos);
    EXPECT_EQ(diferencias(datos, en353({{"TOTAL_ENTIDADES", "0"}, {"SIN_ACT", "X"}, {"RESULTADO", "-25"},
                                        {"COMPENSAR", "25"}})),
              std::vector<std::string>{});
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Calculos_F353_RESULTADO");
}

TEST_F(Grupo353, ResultTypeOf353)
{
    probar(
        {
            {"negative, no refund: C", "353", en353({{"RESULTADO", "-10"}}), en353({{"TIPO_RES", "C"}})},
            {"negative with a refund: D",
             "353",
             en353({{"RESULTADO", "-10"}, {"DEVOLVER", "10"}}),
             en353({{"TIPO_RES", "D"}})},
            {"a recorded C stays", "353", en353({{"RESULTADO", "-10"}, {"DEVOLVER", "10"}, {"TIPO_RES", "C"}}),
             en353({{"TIPO_RES", "C"}})},
            {"zero result, debt 5: I", "353", en353({{"TOTAL_DEUDA", "5"}}), en353({{"TIPO_RES", "I"}})},
            {"SIN_ACT Y: S", "353", en353({{"SIN_ACT", "Y"}}), en353({{"TIPO_RES", "S"}})},
            {"SIN_ACT lower-case x is not marked", "353", en353({{"SIN_ACT", "x"}, {"TIPO_RES", "I"}}),
             en353({{"TIPO_RES", ""}})},
        },
        CalculosIVA::TipoResultado_353);

    // Through the published dispatch, by the configured object name only.
    auto datos = nuevaDeclaracion("353");
    poner(datos, en353({{"SIN_ACT", "S"}}));
    // A name that belongs to another model must leave the type untouched, so the box is still
    // blank before the second call sets it.
    motor->TipoResultado(datos, "DEC_303");
    EXPECT_EQ(leer(datos, "DEC_353", "TIPO_RES"), "");
    motor->TipoResultado(datos, "DEC_353");
    EXPECT_EQ(leer(datos, "DEC_353", "TIPO_RES"), "S");
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(Grupo353, ScreensReachTheirLayout)
{
    // The first name has blanks around it and is in lower case, to show that the dispatch accepts
    // both.
    for (const char* pantalla : {" f353_resul ", "F353_RESULTADO"}) {
        SCOPED_TRACE(pantalla);
        auto datos = declaracion353({{"A", "70", ""}}, en353({{"RECARGO", "3"}}));
        motor->Calculos(datos, pantalla);
        const bool anterior = std::string(pantalla) == " f353_resul ";
        // 70 plus the surcharge of 3 gives 73 in the older layout; the newer one leaves the
        // surcharge out of the debt.
        EXPECT_EQ(importe(leer(datos, "DEC_353", "TOTAL_DEUDA")), money(anterior ? "73" : "70"));
        EXPECT_EQ(importe(leer(datos, "DEC_353", "RDO_INGRESAR")), money(anterior ? "70" : "0"));
        // No screen runs the entity list pass.
        EXPECT_EQ(caja(entidad(datos, 1), "SIGNO_RDO322"), "");
    }
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(Grupo353, WholeReturnRunsTheListPassThenTheFlagsLayout)
{
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        // The results add up to -70 + 170 = 100. The surcharge of 3 makes the layouts differ, and
        // the first entity is dominant and negative, so the list pass leaves visible traces.
        auto datos = declaracion353({{"A", "-70", "X"}, {"B", "170", ""}},
                                    {{"DECLARANTE", "NIF", "A99999999"}, {"DEC_353", "RECARGO", "3"}});
        // The last argument picks the layout: false runs the older one (103), true the newer one
        // (100). No list is passed for findings.
        motor->ActualizarCalculos_MEM(datos, nullptr, "", nullptr, flag);
        EXPECT_EQ(caja(entidad(datos, 1), "NIF"), "A99999999");
        EXPECT_EQ(caja(entidad(datos, 1), "SIGNO_RDO322"), "-");
        EXPECT_EQ(caja(entidad(datos, 2), "SIGNO_RDO322"), " ");
        EXPECT_EQ(importe(leer(datos, "DEC_353", "TOTAL_DEUDA")), money(flag ? "100" : "103"));
    }
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(Grupo353, ARecalculatedReturnStaysAsItIs)
{
    // Seeded returns, each recalculated until the second-pass changes (the
    // type read from the last debt and refund, the forced "N") have settled:
    // a further pass then changes no box, the entities' included.
    const std::vector<std::pair<std::vector<Entidad>, Casillas>> semillas{
        {{{"A", "500", "X"}, {"B", "-200", ""}, {"C", "0", ""}}, en353({{"COMP_ANTERIOR", "100"}})},
        {{{"A", "-300", ""}}, en353({{"AUT_COMP", "S"}, {"DEVUELTO_ANTERIOR", "500"}, {"DEVOLVER", "1"}})},
        {{{"A", "1000", " x "}}, en353({{"AUT_COMP", "S"}, {"INGRESADO_ANTERIOR", "700"}, {"INTERESES", "12"}})},
        {{{"A", "0", ""}}, en353({{"AUT_COMP", "S"}, {"TOTAL_DEUDA", "5"}})},
        {{}, en353({{"COMP_ANTERIOR", "40"}})},
    };
    for (bool flag : {false, true}) {
        for (std::size_t i = 0; i < semillas.size(); ++i) {
            SCOPED_TRACE(std::to_string(i) + (flag ? " newer" : " older"));
            auto datos = declaracion353(semillas[i].first, semillas[i].second);
            poner(datos, {{"DECLARANTE", "NIF", "B12345678"}});
            motor->ActualizarCalculos_MEM(datos, nullptr, "", nullptr, flag);
            motor->ActualizarCalculos_MEM(datos, nullptr, "", nullptr, flag);
            // Taken with `foto` so that the entities' NIF, share and sign are compared as well as
            // the boxes of `DEC_353`.
            const auto antes = foto(datos);
            motor->ActualizarCalculos_MEM(datos, nullptr, "", nullptr, flag);
            EXPECT_EQ(foto(datos), antes);
        }
    }
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

} // namespace
