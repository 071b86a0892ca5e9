// The carry-over chain: which earlier return a new return takes its amount
// from, which later return a stored one is checked against, the months
// before and after a month, and the own amount to compensate.
#include "declaraciones_prueba.h"

#include "objects/gestor_objetos.h"

#include <gmock/gmock.h>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;
using namespace pruebas_declaraciones;

namespace {

// Fixture for the chain tests. `fila` writes stored returns straight into the tables and
// `registro` builds a record that holds nothing but its key, so a test decides exactly which
// neighbours exist without going through a save.
class Compensacion : public ConDeclaraciones {
protected:
    // A stored return (common row and model row) whose model row holds the
    // value in the column; with `columnaComun` the value goes to the common
    // row instead.
    void fila(const std::string& modelo, int ejercicio, const std::string& periodo, int secuencia,
              const std::string& columna, const std::string& valor, bool columnaComun = false)
    {
        // The values follow the order of `columnas` two lines down; the two lists must change
        // together. The sequence is the one key part written as a bare number.
        const std::string clave = "'" + std::string(kNif) + "', '" + modelo + "', '" + std::to_string(ejercicio) +
                                  "', '" + periodo + "', " + std::to_string(secuencia);
        const std::string columnas = "DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA";
        // Both rows are written every time and the column goes into just one of them. `valor` is
        // pasted as SQL text, so callers bring their own quotes: "'10'" for an amount, "NULL" for
        // none.
        ejecutar("INSERT INTO DECLARACIONES (" + columnas + (columnaComun ? ", " + columna : "") + ") VALUES (" +
                 clave + (columnaComun ? ", " + valor : "") + ")");
        ejecutar("INSERT INTO DEC_" + modelo + " (" + columnas + (columnaComun ? "" : ", " + columna) +
                 ") VALUES (" + clave + (columnaComun ? "" : ", " + valor) + ")");
    }
    // Only the key is set and nothing is stored or loaded. Whatever the chain functions answer for
    // this record therefore comes from the rows a test has inserted.
    clsDeclaracion registro(const std::string& modelo, int ejercicio, const std::string& periodo)
    {
        clsDeclaracion d;
        d.strModelo(modelo);
        d.lngEjercicio(ejercicio);
        d.strPeriodo(periodo);
        d.strNif(kNif);
        d.lngSecuencia(1);
        return d;
    }
};

// The column of the declaration list's COMPENSAR for each model.
std::string columnaCompensar(const std::string& modelo)
{
    // Model 391 has no line of its own and gets its column from the final return, as would a model
    // added to the tests without a line here.
    if (modelo == "303") return "COMPENSAR";
    if (modelo == "310") return "RES_COMPENSAR";
    if (modelo == "353") return "A_COMPENSAR";
    if (modelo == "390") return "A_COMP";
    return "A_COMPENSAR";
}

TEST_F(Compensacion, ANewReturnTakesTheAmountOfTheEarlierReturnOfItsChain)
{
    // Each case asks for a return of 2009. A 2008 in `ejercicioAnterior` means the chain crosses
    // into the year before: the first quarter or January of a 303 goes back to the 390 of 2008,
    // while January of a 353 goes to December of the same model. `objeto` and `propiedad` name the
    // place the amount is meant for.
    const struct {
        const char* modelo;
        const char* periodo;
        const char* modeloAnterior;
        int ejercicioAnterior;
        const char* periodoAnterior;
        const char* objeto;
        const char* propiedad;
        bool anual;
    } casos[] = {
        {"303", "1", "390", 2008, "0", "DECLARACION", "CUOTA_COMP", false},
        {"303", "3", "303", 2009, "2", "DECLARACION", "CUOTA_COMP", false},
        {"303", "E", "390", 2008, "0", "DECLARACION", "CUOTA_COMP", false},
        {"303", "Y", "303", 2009, "B", "DECLARACION", "CUOTA_COMP", false},
        {"303", "D", "303", 2009, "N", "DECLARACION", "CUOTA_COMP", false},
        {"353", "E", "353", 2008, "D", "DEC_353", "COMP_ANTERIOR", false},
        {"353", "S", "353", 2009, "G", "DEC_353", "COMP_ANTERIOR", false},
        {"310", "1", "391", 2008, "0", "DEC_310", "CUOTA_COMPENSAR", false},
        {"310", "3", "310", 2009, "2", "DEC_310", "CUOTA_COMPENSAR", false},
        {"390", "0", "390", 2008, "0", "DEC_390", "CTA_COMP", true},
        {"391", "0", "391", 2008, "0", "DEC_391", "CUOTA_COMP_EJ_AN_ANT", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + " " + c.periodo);
        // Cases share keys, for instance the first and third both store the 390 of 2008 with
        // sequence 1, so the rows of one case must be gone before the next.
        for (const char* t : {"DECLARACIONES", "DEC_303", "DEC_310", "DEC_353", "DEC_390", "DEC_391"})
            ejecutar(std::string("DELETE FROM ") + t);
        const std::string columna = columnaCompensar(c.modeloAnterior);
        fila(c.modeloAnterior, c.ejercicioAnterior, c.periodoAnterior, 1, columna, "'1234.56'");
        // Neighbours that must not be taken.
        fila(c.modeloAnterior, c.ejercicioAnterior - 1, c.periodoAnterior, 1, columna, "'9999'");
        // The return's own stored row is a decoy too. An amount of 8888 would mean that the lookup
        // read the asked period itself, and 9999 that it went one year too far back.
        fila(c.modelo, 2009, c.periodo, 1, columnaCompensar(c.modelo), "'8888'");

        clsDeclaracion decl = registro(c.modelo, 2009, c.periodo);
        auto datos = Collection::create();
        datos->add(declarante(), "DECLARANTE");
        std::string objeto, propiedad;
        Currency importe;
        bool anual = false;
        // All the answers come back through the arguments: the target object and property, the
        // amount, and whether the source is an annual carry-over, which is true just for the 390
        // and 391 cases.
        EXPECT_TRUE(decl.booCompensarDatosAnteriores(objeto, propiedad, datos, importe, anual));
        EXPECT_EQ(importe, Importe("1234.56"));
        EXPECT_EQ(objeto, c.objeto);
        EXPECT_EQ(propiedad, c.propiedad);
        EXPECT_EQ(anual, c.anual);
    }
    // Checked once after the loop, so a notice shown by one of the cases fails the test.
    EXPECT_THAT(cajas(), ::testing::IsEmpty());
}

TEST_F(Compensacion, TheEarlierReturnWithTheHighestSequenceDecides)
{
    // The sequences go in as 1, 3, 2, and sequence 3 has the smallest amount. Taking the first
    // row, the last inserted one, the largest amount or the sum would all give something other
    // than 30.5.
    fila("303", 2009, "1", 1, "COMPENSAR", "'100'");
    fila("303", 2009, "1", 3, "COMPENSAR", "'30.5'");
    fila("303", 2009, "1", 2, "COMPENSAR", "'200'");
    clsDeclaracion decl = registro("303", 2009, "2");
    auto datos = Collection::create();
    datos->add(declarante(), "DECLARANTE");
    std::string objeto, propiedad;
    Currency importe;
    bool anual = false;
    ASSERT_TRUE(decl.booCompensarDatosAnteriores(objeto, propiedad, datos, importe, anual));
    EXPECT_EQ(importe, Importe("30.5"));

    // A last return with nothing, zero or a negative amount gives nothing.
    for (const char* v : {"NULL", "''", "'0'", "'-5'"}) {
        // Sequences 1 and 2 still hold 100 and 200. A false result thus also shows that the lookup
        // does not fall back to a lower sequence when the highest one has nothing to give.
        ejecutar(std::string("UPDATE DEC_303 SET COMPENSAR = ") + v + " WHERE SECUENCIA = 3");
        // A marker value: when the call returns false, the caller's amount must stay as it was and
        // not be reset to 0.
        importe = Importe("7");
        EXPECT_FALSE(decl.booCompensarDatosAnteriores(objeto, propiedad, datos, importe, anual)) << v;
        EXPECT_EQ(importe, Importe("7")) << v;
    }
}

TEST_F(Compensacion, AGroupMemberLooksAtDecemberOfTheYearBeforeAndAnUnknownModelAtNothing)
{
    clsDeclaracion decl = registro("322", 2009, "E");
    auto datos = Collection::create();
    datos->add(declarante(), "DECLARANTE");
    std::string objeto, propiedad;
    Currency importe;
    bool anual = false;
    // A member's return holds no amount to compensate of its own.
    EXPECT_FALSE(decl.booCompensarDatosAnteriores(objeto, propiedad, datos, importe, anual));
    // The target is filled in even though the result is false, so a caller has to go by the result
    // and not by the names.
    EXPECT_EQ(objeto + "." + propiedad, "DECLARACION.CUOTA_COMP");
    EXPECT_THAT(cajas(), ::testing::IsEmpty());

    // The same variables are passed again. The list of notices was empty just before, so the one
    // expected below comes from this call.
    clsDeclaracion otro = registro("999", 2009, "E");
    EXPECT_FALSE(otro.booCompensarDatosAnteriores(objeto, propiedad, datos, importe, anual));
    EXPECT_THAT(cajas(), ::testing::ElementsAre("|Modelo no tratado:999"));
}

TEST_F(Compensacion, MonthsBeforeAndAfterSkipTheQuarters)
{
    // An empty text marks the end of the year: January has no month before it and December none
    // after it. The functions do not wrap round, so whoever needs the neighbouring year has to
    // handle those two months.
    const struct {
        const char* mes;
        const char* anterior;
        const char* posterior;
    } casos[] = {{"E", "", "F"}, {"F", "E", "M"}, {"M", "F", "B"}, {"B", "M", "Y"}, {"Y", "B", "J"},
                 {"J", "Y", "U"}, {"U", "J", "G"}, {"S", "G", "O"}, {"N", "O", "D"}, {"D", "N", ""}};
    // No key is set on this record; the month before depends only on the code passed in.
    clsDeclaracion decl;
    for (const auto& c : casos) {
        EXPECT_EQ(decl.strMesAnterior(c.mes), c.anterior) << c.mes;
        EXPECT_EQ(KOVEL_MAIN::strMesPosterior(c.mes), c.posterior) << c.mes;
    }
    // This check has to come before the unknown code. It separates the two meanings of an empty
    // answer: the ends of the year are silent, while a code outside the list leaves a notice.
    EXPECT_THAT(cajas(), ::testing::IsEmpty());
    // A code the period list lacks is reported and gives nothing.
    EXPECT_EQ(decl.strMesAnterior("Q"), "");
    EXPECT_EQ(KOVEL_MAIN::strMesPosterior("Q"), "");
    // One notice for each of the two calls, in the order of the calls.
    EXPECT_EQ(m_cajas.titles(), (std::vector<std::string>{"Mes anterior", "Mes posterior"}));
}

TEST_F(Compensacion, AReturnStopsCompensatingWhenItsOwnAmountIsNotAboveZero)
{
    // These are property names of the loaded objects, not table columns. They can differ: the own
    // amount of a 353 is the property COMPENSAR here, but the column A_COMPENSAR in the rows
    // written by `fila`.
    const struct {
        const char* modelo;
        const char* propiedad;
    } casos[] = {{"303", "COMPENSAR"},  {"310", "RES_COMPENSAR"}, {"353", "COMPENSAR"},
                 {"390", "A_COMP"},     {"391", "A_COMPENSAR"}};
    for (const auto& c : casos) {
        clsDeclaracion decl;
        // The amounts are only set in memory and nothing is saved, so the answer has to come from
        // the collection passed in.
        auto datos = nueva(decl, c.modelo, 2009, "1");
        auto modelo = datos->collection(std::string("DEC_") + c.modelo);
        // The limit lies exactly at zero: 0 already stops the compensation and a single cent,
        // 0.01, keeps it going.
        for (auto [importe, ya] : {std::pair{"0", true}, {"-3", true}, {"0.01", false}, {"1500", false}}) {
            modelo->item(c.propiedad) = Value(Importe(importe));
            EXPECT_EQ(KOVEL_MAIN::booYaNoCompensar(decl, datos), ya) << c.modelo << " " << importe;
        }
    }
    // A group member stops without any amount being set, in line with its having none of its own
    // to compensate.
    clsDeclaracion miembro;
    auto datos = nueva(miembro, "322", 2009, "E");
    EXPECT_TRUE(KOVEL_MAIN::booYaNoCompensar(miembro, datos));
    EXPECT_THAT(cajas(), ::testing::IsEmpty());
}

TEST_F(Compensacion, TheLaterReturnOfAChainOfQuartersAndTheirAnnualSummary)
{
    // 303 quarters of 2009: the second holds a carried amount, the third
    // none, and the annual summary a negative one.
    fila("303", 2009, "1", 1, "CUOTA_COM", "'10'", true);
    // For a 303 the carried amount is in the common row, hence the last argument; for a 390 it is
    // CTA_COMP in the model row.
    fila("303", 2009, "2", 1, "CUOTA_COM", "'20.5'", true);
    fila("303", 2009, "3", 1, "CUOTA_COM", "NULL", true);
    fila("303", 2009, "4", 1, "CUOTA_COM", "'0'", true);
    fila("390", 2009, "0", 1, "CTA_COMP", "'-5'");
    fila("390", 2010, "0", 1, "CTA_COMP", "'0'");
    // What counts is a carried amount other than zero, whatever its sign. The third quarter is
    // checked against the 390 with its -5 and gives true; had it looked at the fourth quarter, the
    // 0 there would give false. The 390 of 2009 finds a 0 in 2010 and gives false.
    const struct {
        const char* modelo;
        int ejercicio;
        const char* periodo;
        bool existe;
    } casos[] = {
        {"303", 2009, "1", true},   // the second quarter
        {"303", 2009, "2", false},  // the third quarter, nothing carried
        {"303", 2009, "3", true},   // the 390 of the same year, negative
        {"303", 2009, "4", false},  // no fifth quarter
        {"390", 2008, "0", true},   // the 390 of 2009
        {"390", 2009, "0", false},  // the 390 of 2010 holds 0
        {"303", 2008, "1", false},  // nothing stored in 2008
    };
    for (const auto& c : casos) {
        clsDeclaracion decl = registro(c.modelo, c.ejercicio, c.periodo);
        EXPECT_EQ(KOVEL_MAIN::booExistePosterior(decl), c.existe) << c.modelo << " " << c.ejercicio << " " << c.periodo;
    }
    EXPECT_THAT(cajas(), ::testing::IsEmpty());
}

TEST_F(Compensacion, TheLaterReturnOfMonthsGroupsAndTheSimplifiedRegime)
{
    fila("390", 2009, "0", 1, "CTA_COMP", "'1'");
    fila("303", 2009, "O", 1, "CUOTA_COM", "'2'", true);
    // A group's carried-in amount is COMP_ANTERIOR, stored in COMPENSAR.
    fila("353", 2010, "E", 1, "COMPENSAR", "'3'");
    // May stores only its own result and no carried-in amount. April, asked below, must therefore
    // find nothing, although a later return exists with 3 in a similarly named column.
    fila("353", 2009, "Y", 1, "A_COMPENSAR", "'3'");
    fila("391", 2009, "0", 1, "CUOTA_COMP", "'4'");
    fila("310", 2009, "2", 1, "COMP_ANT", "'5'");
    // All cases are of 2009. November behaves like the third quarter and is checked against the
    // annual summary instead of December, and December of a 353 goes on to January 2010.
    const struct {
        const char* modelo;
        const char* periodo;
        bool existe;
    } casos[] = {
        {"303", "N", true},   // the 390 of the same year
        {"303", "S", true},   // October
        {"303", "G", false},  // September holds nothing
        {"353", "D", true},   // January of the next year
        {"353", "B", false},  // May's own amount is not a carried one
        {"310", "3", true},   // the 391 of the same year
        {"310", "1", true},   // the second quarter
        {"310", "2", false},
    };
    for (const auto& c : casos) {
        clsDeclaracion decl = registro(c.modelo, 2009, c.periodo);
        EXPECT_EQ(KOVEL_MAIN::booExistePosterior(decl), c.existe) << c.modelo << " " << c.periodo;
    }
    EXPECT_THAT(cajas(), ::testing::IsEmpty());

    // Model 322 has no later return to check. The answer is false but comes with a notice, unlike
    // the lookup of the earlier return, which stays silent for this model.
    clsDeclaracion miembro = registro("322", 2009, "D");
    EXPECT_FALSE(KOVEL_MAIN::booExistePosterior(miembro));
    EXPECT_THAT(cajas(), ::testing::ElementsAre("|No se puede comprobar si existe cuota posterior en el modelo 322"));
}

TEST_F(Compensacion, TextsWithQuotesDoNotChangeTheQueries)
{
    // In SQL a doubled quote stands for one, so the stored NIF is the same text that is given to
    // the record below.
    ejecutar("INSERT INTO PERSONAS (NIF) VALUES ('X'' OR ''1''=''1')");
    fila("390", 2009, "0", 1, "CTA_COMP", "'1'");
    // The 390 of 2009 belongs to the usual taxpayer. If the NIF were pasted into the query as it
    // is, its OR part would be true for that row too, and its amount of 1 would turn the answer
    // into true.
    clsDeclaracion decl = registro("390", 2008, "0");
    decl.strNif("X' OR '1'='1");
    EXPECT_FALSE(KOVEL_MAIN::booExistePosterior(decl));
    auto datos = Collection::create();
    datos->add(declarante("X' OR '1'='1"), "DECLARANTE");
    std::string objeto, propiedad;
    Currency importe;
    bool anual = false;
    // This variable hides the helper `nueva` for the rest of the test.
    clsDeclaracion nueva = registro("390", 2010, "0");
    EXPECT_FALSE(nueva.booCompensarDatosAnteriores(objeto, propiedad, datos, importe, anual));
    EXPECT_THAT(cajas(), ::testing::IsEmpty());
}

} // namespace
