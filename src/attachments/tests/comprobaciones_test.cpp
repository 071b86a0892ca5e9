// The document checks one by one, the period service and the postal-code
// filling, each as a table of cases.
#include "entorno_adjuntos.h"

#include "attachments/gestor_periodos.h"
#include "attachments/validaciones.h"
#include "attachments/varglobal.h"
#include "attachments/windows/f_personas.h"

#include "common/widgets/controls.h"
#include "database/interfaz_almac_dao36.h"
#include "objects/gestor_objetos.h"
#include "platform/currency.h"
#include "platform/testing/values.h"
#include "platform/value.h"
#include "validation/bank_account_validator.h"

#include <QComboBox>
#include <QWidget>

#include <gmock/gmock.h>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using ::testing::ElementsAre;

namespace adjuntos::pruebas {
namespace {

// Fixture for the checks that clsValidaciones makes on an appeal. Each test gets its own recurso
// and val, so nothing set by one test reaches the next.
class ComprobacionesAdjuntos : public EntornoAdjuntos {
protected:
    // A fatal failure in SetUp keeps the test body from running, so a failed start shows up once
    // and not as a row of failed checks.
    void SetUp() override { ASSERT_TRUE(arrancar(recurso)); }
    // Builds the collection a check reads from the property values given. Tests that need more
    // than this start from con({}) and add values with asignar, which takes the same recurso.
    CollectionPtr con(std::initializer_list<std::pair<std::string, Value>> v) { return nuevo(recurso, v); }
    clsRecurso recurso;
    clsValidaciones val;
};

// The two check digits of bank 2095, branch 0001, account 1234567890.
std::string cuentaValida()
{
    // Weighted sum of ten digits modulo 11, taken from 11. That gives 1 to 11, and the two values
    // that don't fit one digit are mapped: 10 to 1 and 11 to 0. For "0020950001" the sum is 8 + 45
    // + 50 + 6 = 109, the remainder is 10 and the digit is 1.
    auto digito = [](const std::string& diez) {
        const int pesos[10] = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
        int suma = 0;
        for (int i = 0; i < 10; ++i) suma += (diez[i] - '0') * pesos[i];
        const int d = 11 - suma % 11;
        return static_cast<char>('0' + (d == 11 ? 0 : d == 10 ? 1 : d));
    };
    // The first digit covers bank and branch, filled with two leading zeros to reach ten digits;
    // the second covers the account. 1234567890 adds up to 280, remainder 5, digit 6, so the
    // result is "16".
    return std::string{digito("0020950001"), digito("1234567890")};
}

TEST_F(ComprobacionesAdjuntos, OneActAppealedAgainst)
{
    struct Caso {
        std::vector<std::pair<std::string, std::string>> marcas;
        bool pasa;
    };
    // S and X both count as a mark, but lower-case s does not. Two equal marks fail, while one S
    // beside one X passes, so the rule is not simply one mark in total.
    const std::vector<Caso> casos = {
        {{{"RECU_SANCION", "S"}}, true},
        {{{"RECU_SANCION", "X"}}, true},
        {{{"RECU_SANCION", "S"}, {"RECU_OTROS", "X"}}, true},
        {{{"RECU_SANCION", "S"}, {"RECU_OTROS", "S"}}, false},
        {{{"RECU_SANCION", "X"}, {"RECU_OTROS", "X"}}, false},
        {{}, false},
        {{{"RECU_SANCION", "s"}}, false},
    };
    for (const auto& c : casos) {
        auto obj = con({});
        // All seven marks are set to blank text first, so that only those listed in the case
        // differ from it.
        for (const char* p : {"RECU_LIQ_ING_DEV", "RECU_PROV_APRE", "RECU_EMBARGOS", "RECU_VALORACION",
                              "RECU_COMPENSA", "RECU_SANCION", "RECU_OTROS"})
            asignar(recurso, obj, p, Value(""));
        for (const auto& [p, v] : c.marcas) asignar(recurso, obj, p, Value(v));
        auto errores = Collection::create();
        std::string prop;
        EXPECT_EQ(val.booActoRecurrido(prop, obj, errores), c.pasa) << c.marcas.size();
        EXPECT_EQ(errores->count(), c.pasa ? 0 : 1);
        // Failure gives a single error with code 4, and prop names the first of the seven marks
        // whichever ones were set. Collections count from 1.
        if (!c.pasa) {
            EXPECT_EQ(errores->collection(1)->item("COD").toText(), "4");
            EXPECT_EQ(prop, "RECU_LIQ_ING_DEV");
        }
    }
}

TEST_F(ComprobacionesAdjuntos, AMarkedGuaranteeNeedsAnAmount)
{
    struct Caso {
        const char* marca;
        const char* importe;
        bool pasa;
    };
    // The rule works one way: S or X needs an amount above zero, but an amount without a mark (N
    // with 1500.00) is accepted.
    for (const auto& c : std::vector<Caso>{{"N", "0", true}, {"S", "0", false}, {"X", "0", false},
                                           {"S", "1500.00", true}, {"N", "1500.00", true}}) {
        SCOPED_TRACE(std::string(c.marca) + " " + c.importe);
        auto obj = con({{"RECU_FIANZA", Value(c.marca)},
                        {"RECU_IMP_GARAN", Value(kovel::testing::money(c.importe))}});
        auto errores = Collection::create();
        std::string prop;
        EXPECT_EQ(val.booGarantia(prop, obj, errores), c.pasa);
        if (!c.pasa) EXPECT_EQ(prop, "RECU_IMP_GARAN");
    }
}

TEST_F(ComprobacionesAdjuntos, BankAccountOnlyWhenGiven)
{
    const std::string dc = cuentaValida();
    struct Caso {
        std::string ent, suc, dc, cta;
        bool pasa;
    };
    // Blank fields and fields of zeros both count as no account and pass. A single digit in the
    // account number is enough to make it given, and then the whole must be right. The fourth case
    // picks check digits sure to differ from the computed ones: dc is "16", so it uses "00".
    for (const auto& c : std::vector<Caso>{{"", "", "", "", true},
                                           {"0000", "0000", "00", "0000000000", true},
                                           {"2095", "0001", dc, "1234567890", true},
                                           {"2095", "0001", dc == "00" ? "11" : "00", "1234567890", false},
                                           {"", "", "", "1", false}}) {
        SCOPED_TRACE(c.ent + c.suc + c.dc + c.cta);
        auto obj = con({{"RECU_REC_CODENT", Value(c.ent)}, {"RECU_REC_CODSUC", Value(c.suc)},
                        {"RECU_REC_DIGCON", Value(c.dc)}, {"RECU_REC_NUMCTA", Value(c.cta)}});
        auto errores = Collection::create();
        std::string prop;
        EXPECT_EQ(val.booDatosBancarios_Correctos("RECURSO", prop, obj, errores), c.pasa);
        if (!c.pasa) EXPECT_EQ(prop, "RECU_REC_NUMCTA");
    }
}

TEST_F(ComprobacionesAdjuntos, RepresentativeTaxNumbersAndData)
{
    struct Caso {
        const char* nombre;
        std::vector<std::pair<std::string, std::string>> valores;
        bool pasa;
        int cod;
        const char* prop;
    };
    // Any real value makes the representative given, and then the missing data are reported one at
    // a time: a lone telephone asks for the tax number, and number plus name ask for the street,
    // though postal code and town are missing too. A postal code of zeros counts as blank, and the
    // telephone is not required. The comparison with the appellant ignores case and outer blanks,
    // so "12345678z " equals "12345678Z" and gives code 6.
    const std::vector<Caso> casos = {
        {"no representative", {}, true, 0, ""},
        {"only a telephone", {{"RECU_REP_TEL", "944000000"}}, false, 1, "RECU_REP_NIF"},
        {"postal code of zeros only", {{"RECU_REP_CPO", "00000"}}, true, 0, ""},
        {"same as the appellant", {{"RECU_REC_NIF", "12345678Z"}, {"RECU_REP_NIF", "12345678z "}}, false, 6,
         "RECU_REP_NIF"},
        {"no street", {{"RECU_REP_NIF", "87654321X"}, {"RECU_REP_NOM", "A"}}, false, 1, "RECU_REP_VIA"},
        {"complete",
         {{"RECU_REP_NIF", "87654321X"}, {"RECU_REP_NOM", "A"}, {"RECU_REP_VIA", "B"}, {"RECU_REP_CPO", "48001"},
          {"RECU_REP_MUN", "C"}, {"RECU_REP_PRO", "D"}},
         true, 0, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto obj = con({});
        for (const auto& [p, v] : c.valores) asignar(recurso, obj, p, Value(v));
        auto errores = Collection::create();
        std::string prop;
        EXPECT_EQ(val.booDatosRepresentanteCorrectos("RECURSO", prop, obj, errores), c.pasa);
        EXPECT_EQ(errores->count(), c.pasa ? 0 : 1);
        EXPECT_EQ(prop, c.prop);
        if (!c.pasa) EXPECT_EQ(errores->collection(1)->item("COD").toText(), std::to_string(c.cod));
    }
}

TEST_F(ComprobacionesAdjuntos, TaxNumbersMandatoryFieldsAndTexts)
{
    // The checks add to the collection they receive, so a fresh one is made before each test that
    // reads collection(1); otherwise it would show an earlier error.
    auto errores = Collection::create();
    std::string prop;
    // A blank taxpayer's number is checked, a blank representative's is not.
    EXPECT_FALSE(val.booNIF_Correcto("RECURSO", prop, con({}), errores, true));
    EXPECT_EQ(prop, "RECU_REC_NIF");
    // Emptied because prop is shared by the calls and still holds the field named by the last
    // failure.
    prop.clear();
    EXPECT_TRUE(val.booNIF_Correcto("RECURSO", prop, con({}), errores, false));
    EXPECT_TRUE(val.booNIF_Correcto("RECURSO", prop, con({{"RECU_REC_NIF", Value("12345678Z")}}), errores, true));
    // Mandatory fields of one window, compared without case or blanks.
    errores = Collection::create();
    EXPECT_FALSE(val.booCamposObligatorios("RECURSO", prop, "  f_recu_personas ", con({}), errores));
    EXPECT_EQ(prop, "RECU_REC_NIF");
    EXPECT_THAT(kovel::testing::texts(errores->collection(1)), ElementsAre("1", "RECURSO", "RECU_REC_NIF", "", "GRV"));
    errores = Collection::create();
    // Another window name gives another first mandatory field, with the same empty data.
    EXPECT_FALSE(val.booCamposObligatorios("RECURSO", prop, "F_IDENTIFICACION", con({}), errores));
    EXPECT_EQ(prop, "RECU_CONC_IMP");
    // Allegations or documentation: a warning without a field.
    errores = Collection::create();
    EXPECT_FALSE(val.booAlegDocRellenas("RECURSO", prop, con({{"RECU_DOC", Value("  ")}}), errores));
    EXPECT_EQ(errores->collection(1)->item("TIP").toText(), "AVI");
    EXPECT_EQ(errores->collection(1)->item("CMP1").toText(), "");
    // Documentation alone is enough; the allegations stay blank. The two blanks used above counted
    // as nothing.
    EXPECT_TRUE(val.booAlegDocRellenas("RECURSO", prop, con({{"RECU_DOC", Value("Factura 1")}}), errores));
}

TEST(CodigoPostalAdjuntos, FilledToFiveAsStored)
{
    // Shorter codes are filled with zeros on the right, after a single digit has got its leading
    // zero: 7 becomes 07 and then 07000. Five characters stay as they are, except when their value
    // is a single digit: 00007 is treated like 7, while 00048 is kept.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"48", "48000"}, {"7", "07000"}, {"0", "00000"}, {"4801", "48010"}, {"48001", "48001"},
        {"00048", "00048"}, {"00007", "07000"}, {"", ""}};
    for (const auto& [dado, guardado] : casos) EXPECT_EQ(F_PERSONAS::strFormatearCodigoPostal(dado), guardado) << dado;
}

// Fixture for the period service of a clsRequerimiento, with a bare window that stands for the one
// whose lists the service fills.
class PeriodosAdjuntos : public EntornoAdjuntos {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(arrancar(doc));
        doc.booVariosModelos = true;
        // The three lists share the name "cbo" and differ only by index: 0 for concepts, 1 for
        // years and 2 for periods. The window is their parent and deletes them.
        for (int i = 0; i < 3; ++i) {
            auto* c = new QComboBox(&ventana);
            c->setObjectName("cbo");
            kovel::controls::setIndex(c, i);
        }
    }
    // The result is used without a null check, so i must be 0, 1 or 2.
    QComboBox* cbo(int i) { return qobject_cast<QComboBox*>(kovel::controls::find(&ventana, "cbo", i)); }
    clsRequerimiento doc;
    QWidget ventana;
};

TEST_F(PeriodosAdjuntos, YearsFollowTheConceptsModelAndToday)
{
    auto& p = *doc.objPeriodo;
    const std::string c303 = "IVA - Autoliquidación mensual o trimestral - Modelo 303";
    const std::string c391 = "IVA - Régimen simplificado, resumen anual - Modelo 391";
    struct Caso {
        std::string concepto;
        std::int32_t hoy;
        std::string dado;
        std::string elegido;
    };
    // The model passed is "303" in every case, yet the concept's own model decides. For 391 the
    // choice stops at 2009 even when today is 2012, a year given (2007) wins over today's, and a
    // concept without a model leaves no year.
    for (const auto& c : std::vector<Caso>{{c303, 2010, "", "2010"},
                                           {c303, 2009, "", "2009"},
                                           {c391, 2012, "", "2009"},
                                           {c391, 2006, "", "2006"},
                                           {c391, 2009, "2007", "2007"},
                                           {"Sin modelo", 2009, "", ""}}) {
        SCOPED_TRACE(c.concepto + " " + std::to_string(c.hoy));
        // Replaces the clock of the service. The lambda refers to c, so it is set again in each
        // round.
        p.fnAnioActual = [&] { return c.hoy; };
        p.CargarListaEjercicios(doc, &ventana, c.dado, c.concepto, "303");
        EXPECT_EQ(cbo(1)->currentText().toStdString(), c.elegido);
    }
    // Periods: quarters and months of 303 in 2009, in the language read.
    p.CargarListaPeriodos(doc, &ventana, "", c303, "303", "2009");
    // Twelve months and four quarters.
    EXPECT_EQ(cbo(2)->count(), 16);
    // Months first: the period types come in the order the table gives them.
    EXPECT_EQ(cbo(2)->currentText().toStdString(), "Enero");
    // The "9" is the value stored for a period, not the month's number, as it selects April.
    p.CargarListaPeriodos(doc, &ventana, "9", c303, "303", "2009");
    EXPECT_EQ(cbo(2)->currentText().toStdString(), "Abril");
    p.CargarListaPeriodos(doc, &ventana, "1", c391, "303", "2008");
    EXPECT_EQ(cbo(2)->count(), 1);
    EXPECT_EQ(cbo(2)->currentText().toStdString(), "Anual");
}

TEST_F(PeriodosAdjuntos, ConceptsMatchAcrossLanguagesByModel)
{
    auto& p = *doc.objPeriodo;
    // The Basque and Spanish texts share no wording; only the model number 390 links them.
    const std::string eus = "BEZ - Urteko laburpena - 390 eredua";
    p.CargarListaConceptos(doc, &ventana, eus, "C");
    EXPECT_EQ(cbo(0)->currentText().toStdString(), "IVA - Resumen anual - Modelo 390");
    EXPECT_EQ(p.strDescripcionConcepto(eus, "C"), "IVA - Resumen anual - Modelo 390");
    // A lower-case "e" gives the Spanish text, and a text already in Spanish is returned
    // unchanged.
    EXPECT_EQ(p.strDescripcionConcepto("IVA - Resumen anual - Modelo 390", "e"), "IVA - Resumen anual - Modelo 390");
    EXPECT_EQ(p.strDescripcionConcepto("nada", "E"), "");
    EXPECT_EQ(p.strObtenerModelo(" Modelo 3-0-3 "), "303");
    // A first-item match is selected too.
    cbo(0)->setCurrentIndex(3);
    // The list was moved to index 3 just before, so index 0 afterwards proves that the call
    // selected it.
    p.MostrarValoresCombo(doc, &ventana, "IVA - Autoliquidación mensual o trimestral - Modelo 303", "", "");
    EXPECT_EQ(cbo(0)->currentIndex(), 0);
}

TEST_F(PeriodosAdjuntos, TheOfficeOnlyFromASingleRowAndPeriodsInBasque)
{
    // Declared first and so destroyed last, after the connection to the copy that lies in it.
    kovel::testing::ScratchFolder carpeta;
    const std::string copia = kovel::testing::copyOfReadDatabase(carpeta);
    clsGestorPeriodos vasco;
    {
        // This connection ends with the block, before the row is added below. The checks on vasco
        // come after it, so the service must answer from what Inicializar loaded.
        clsInterfazAlmacDAO36 bd;
        ASSERT_TRUE(bd.booConectar(copia, false, true));
        vasco.Inicializar(bd, "E");
    }
    EXPECT_EQ(vasco.strDescripcionOrgano("E"), "Norvelako Foru Aldundia - Ogasun Saila");
    // The period names are keys, in the language given to Inicializar, whereas the office's name
    // takes its language on each call.
    EXPECT_EQ(vasco.colPeriodos()->collection("3032010")->keyAt(1), "Urtarrila");
    kovel::testing::run(*kovel::testing::openOrFail(copia),
                        "INSERT INTO DA_ORGANO ([INDEX], ORG_CAS, ORG_EUS) VALUES (2, 'Otra', 'Beste')");
    // A new service is needed because vasco read the table while it had one row. With two rows no
    // office can be chosen, and both languages give blank text.
    clsGestorPeriodos dos;
    clsInterfazAlmacDAO36 bd;
    ASSERT_TRUE(bd.booConectar(copia, false, true));
    dos.Inicializar(bd, "C");
    EXPECT_EQ(dos.strDescripcionOrgano("C"), "");
    EXPECT_EQ(dos.strDescripcionOrgano("E"), "");
}

} // namespace
} // namespace adjuntos::pruebas
