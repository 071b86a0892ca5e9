// The data file of a return: which records, in which order, with what; the
// bank account only where it goes on the form; the activity of R06; and
// every failure that leaves no line of its return while the returns
// written before it stay.
#include "presentacion_prueba.h"

#include "database/interfaz_almac_dao36.h"
#include "main-program/startup/kovel_main.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/currency.h"
#include "platform/testing/databases.h"
#include "platform/text.h"
#include "records/procesador_ficheros.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sys/stat.h>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;
using namespace pruebas_presentacion;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// This test uses no fixture, so it also shows that the object can be created and asked before any
// database is connected. The same method name reads the value without an argument and sets it with
// one.
TEST(Presentacion, NewObjectSpeaksSpanishAndHasNoRunYet)
{
    PresentacionPrueba p;
    EXPECT_EQ(p.strIdioma(), "C");
    EXPECT_FALSE(p.booZerbinetMostrado());
    EXPECT_EQ(p.strModeloEjecucion(), "");
    p.strIdioma("E");
    p.booZerbinetMostrado(true);
    EXPECT_EQ(p.strIdioma(), "E");
    EXPECT_TRUE(p.booZerbinetMostrado());
}

// The fixture adds a complete bank account to a return and a search for its number in the written
// file, so a test can tell whether the account was filed.
class FicheroDatos : public ConPresentacion {
protected:
    // The four parts go into the return in memory only: entity, branch, control digits and number.
    // They come out joined as 2095-0001-12-0000123456 in the page footer.
    void cuenta(const CollectionPtr& datos)
    {
        poner(datos, "DECLARANTE", "CODENT", Value("2095"));
        poner(datos, "DECLARANTE", "CODSUC", Value("0001"));
        poner(datos, "DECLARANTE", "DIGCON", Value("12"));
        poner(datos, "DECLARANTE", "NUMCTA", Value("0000123456"));
    }
    // Whether any line of the file carries the account number.
    bool cuentaEnFichero()
    {
        // The raw lines are searched and not one field, so the number is found in whatever record
        // it turns up, the footer in R04 as well as R03.
        for (const auto& l : lineas())
            if (l.find("0000123456") != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(FicheroDatos, RecordsOfEachModelInTheirOrder)
{
    // R03 is in none of these lists because the returns are built without a bank account.
    const struct {
        const char* modelo;
        std::vector<std::string> tipos;
    } casos[] = {
        {"303", {"R01", "R02", "R04", "R05", "R06"}},
        {"310", {"R01", "R02", "R04", "R05", "R06"}},
        {"322", {"R01", "R02", "R04", "R05", "R06"}},
        {"391", {"R01", "R02", "R04", "R05", "R06"}},
        {"390", {"R01", "R02", "R04", "R05", "R06"}},
    };
    for (const auto& c : casos) {
        // Writing adds to an existing file, as the joint file test relies on, so the file is
        // removed to see each model alone.
        std::remove(m_fichero.c_str());
        auto datos = declaracion(c.modelo);
        ASSERT_TRUE(escribir(datos)) << c.modelo << ::testing::PrintToString(cajas());
        // The declaration records, then the box records (marks with their
        // defaults among them).
        std::vector<std::string> declaracion;
        // When a P00 record comes up, all the declaration records must already have been
        // collected. A declaration record placed after a box record makes the size differ at the
        // first P00 line, and so breaks the check.
        for (const auto& t : tipos())
            if (t.rfind("P00", 0) == 0)
                EXPECT_EQ(declaracion.size(), c.tipos.size()) << c.modelo;
            else
                declaracion.push_back(t);
        EXPECT_EQ(declaracion, c.tipos) << c.modelo;
        const auto r01 = deTipo("R01");
        ASSERT_EQ(r01.size(), 1u);
        EXPECT_EQ(campo(r01[0], "MODELO"), c.modelo);
        EXPECT_EQ(campo(r01[0], "EJERCICIO"), "2009");
    }
    // The file may be read and written by its owner only. The mask 0777 drops the file type bits
    // that stat also returns in st_mode.
    struct stat st {};
    ASSERT_EQ(::stat(m_fichero.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600);
    EXPECT_THAT(cajas(), IsEmpty());
}

TEST_F(FicheroDatos, JointFileHoldsEachReturnFromItsR01InSelectionOrder)
{
    // The three returns are written one after the other without removing the file, each call
    // adding its own records after those of the one before.
    auto a = declaracion("303", 2009, "1");
    ASSERT_TRUE(escribir(a));
    auto b = declaracion("322", 2009, "E");
    ASSERT_TRUE(escribir(b));
    auto c = declaracion("303", 2009, "2");
    ASSERT_TRUE(escribir(c));
    std::vector<std::string> periodos;
    // Each R01 opens one return, so the list of their models and periods is the order of the
    // returns: 303/1, 322/E, 303/2.
    for (const auto& r : deTipo("R01"))
        periodos.push_back(campo(r, "MODELO") + "/" + campo(r, "PERIODO"));
    EXPECT_THAT(periodos, ElementsAre("303/1", "322/E", "303/2"));
    EXPECT_EQ(tipos().front(), "R01");
}

TEST_F(FicheroDatos, R02WithNothingButItsTypeIsLeftOut)
{
    auto datos = declaracion("303");
    // With NIF and name blank, R02 would carry nothing but its record type. The return is still
    // written, without that record.
    for (const char* p : {"NIF", "NOMBRE"})
        poner(datos, "DECLARANTE", p, Value(""));
    ASSERT_TRUE(escribir(datos));
    const auto t = tipos();
    // Box records follow the declaration records, so only the first four types are compared. The
    // count after it makes sure R02 does not turn up further down.
    EXPECT_THAT(std::vector<std::string>(t.begin(), t.begin() + 4), ElementsAre("R01", "R04", "R05", "R06"));
    EXPECT_EQ(std::count(t.begin(), t.end(), "R02"), 0);
}

TEST_F(FicheroDatos, BankAccountOnlyWhereItGoesOnTheForm)
{
    // conCuenta tells whether the return has an account, r03 whether the record is expected. Both
    // an amount to pay or refund and an account are needed: 150.25 without an account gives no
    // R03, and neither does an account with a total of 0.
    const struct {
        const char* caso;
        const char* modelo;
        const char* objeto;
        const char* propiedad;
        const char* importe;
        bool conCuenta;
        bool r03;
    } casos[] = {
        {"303 to pay, account", "303", "DEC_303", "TOTAL", "150.25", true, true},
        {"303 to refund, account", "303", "DEC_303", "DEVOLVER", "10", true, true},
        {"303 nothing to pay", "303", "DEC_303", "TOTAL", "0", true, false},
        {"303 to pay, no account", "303", "DEC_303", "TOTAL", "150.25", false, false},
        {"390 to pay", "390", "DEC_390", "TOT_DT", "1", true, true},
        {"322 never", "322", "DEC_322", "", "", true, false},
    };
    for (const auto& c : casos) {
        std::remove(m_fichero.c_str());
        auto datos = declaracion(c.modelo);
        if (c.conCuenta)
            cuenta(datos);
        // The 322 row names no property, so its return keeps the amounts it was built with and
        // only gets the account.
        if (*c.propiedad)
            poner(datos, c.objeto, c.propiedad, dinero(c.importe));
        // A missing account is no failure: the return is written, just without R03.
        ASSERT_TRUE(escribir(datos)) << c.caso;
        const auto r03 = deTipo("R03");
        EXPECT_EQ(r03.size(), c.r03 ? 1u : 0u) << c.caso;
        // The same flag is used on purpose: where no R03 is due, the account number may not appear
        // in any other line either.
        EXPECT_EQ(cuentaEnFichero(), c.r03) << c.caso;
        if (c.r03) {
            EXPECT_EQ(campo(r03[0], "CODENT"), "2095");
            EXPECT_EQ(campo(r03[0], "NUMCTA"), "0000123456");
            // The footer is composed before the map, so R04 carries it.
            EXPECT_THAT(campo(deTipo("R04")[0], "PIE_PAG"), HasSubstr("2095-0001-12-0000123456")) << c.caso;
        }
    }
    EXPECT_THAT(cajas(), IsEmpty());
}

TEST_F(FicheroDatos, R06CarriesClassAndHeadingTogether)
{
    // The class goes in front of the heading in one field: "1" and "123456" give "1123456". An
    // empty class adds nothing, neither a blank nor a zero, so "72200" stays as it is.
    const struct {
        const char* clase;
        const char* epigrafe;
        const char* esperado;
    } casos[] = {
        {"1", "123456", "1123456"},
        {"", "72200", "72200"},
        {"", "", ""},
    };
    for (const auto& c : casos) {
        std::remove(m_fichero.c_str());
        auto datos = declaracion("303");
        poner(datos, "DECLARANTE", "ACT_CL", Value(c.clase));
        poner(datos, "DECLARANTE", "ACT_EPI", Value(c.epigrafe));
        ASSERT_TRUE(escribir(datos));
        EXPECT_EQ(campo(deTipo("R06")[0], "ACT_EPI"), c.esperado);
    }
}

TEST_F(FicheroDatos, R05CarriesWhatTheRunSetsForThePrintModule)
{
    auto datos = declaracion("390");
    // The R05 fields have the same names as the properties of DECLARACION, so one list serves both
    // to set the values and to read them back.
    const std::pair<const char*, const char*> valores[] = {
        {"IDIOMA", "E"},     {"MARCA_FACT", "P"},       {"FIRMA_LOC", "VITORIA-GASTEIZ"}, {"FIRMA_DIA", "07"},
        {"FIRMA_MES", "Septiembre"}, {"FIRMA_ANO", "2010"}, {"REC_DEUDA", "X"},         {"SOL_APLAZ", "S"},
    };
    for (const auto& [p, v] : valores)
        poner(datos, "DECLARACION", p, Value(v));
    ASSERT_TRUE(escribir(datos));
    // If no R05 was written, at(0) throws and the test fails there, where an index would read past
    // the end.
    const std::string r05 = deTipo("R05").at(0);
    for (const auto& [p, v] : valores)
        EXPECT_EQ(campo(r05, p), v) << p;
}

// ---------------------------------------------------------------------------
// Failures: nothing of the failing return, earlier returns stay.

class ReturnNotWritten : public FicheroDatos {
protected:
    // A clean return first, then the failing one: the file holds exactly
    // the first return's lines, and the failure said so.
    void comprobar(const CollectionPtr& mala, const char* caso, const std::string& texto = "no se ha escrito")
    {
        // Every check starts from an empty place, so what the file holds afterwards comes from
        // this good return alone.
        std::remove(m_fichero.c_str());
        // The good return is a 303 while the failing one may be a 390 or a 353. The run's model is
        // kept here and put back before the failing return is written, which must run under its
        // own model.
        const std::string modelo = m_presentacion.strModeloEjecucion();
        auto buena = declaracion("303");
        ASSERT_TRUE(escribir(buena)) << caso;
        const auto antes = lineas();
        m_presentacion.strModeloEjecucion(modelo);
        // Boxes shown so far are forgotten, so the text looked for below can only come from the
        // failing return.
        m_cajas.clear();
        EXPECT_FALSE(escribir(mala)) << caso;
        // Comparing all lines, not just their number, shows both that nothing was added and that
        // the earlier return was not rewritten.
        EXPECT_EQ(lineas(), antes) << caso;
        bool dicho = false;
        // The text may be in any of the boxes, because a failure can show more than one.
        for (const auto& c : cajas())
            dicho = dicho || c.find(texto) != std::string::npos;
        EXPECT_TRUE(dicho) << caso << ::testing::PrintToString(cajas());
    }
};

TEST_F(ReturnNotWritten, CharacterTheCodePageLacksNamesRecordAndField)
{
    auto datos = declaracion("303");
    poner(datos, "DECLARANTE", "NOMBRE", Value("Łukasz Żółw"));
    comprobar(datos, "Polish name", "R02, NOMBRE");
    // A text imported or restored can still hold what no box lets be typed:
    // one box says so, naming the record, the field, the character (by its
    // code where it cannot be seen alone) and its place in the value; the
    // records were all formed, so no second box says one was not.
    const struct {
        const char* caso;
        const char* nombre;
        // The place counts characters from 1 and not bytes: in "IBÁÑEZ ŻUK" the Ż is the eighth
        // character, although Á and Ñ take two bytes each in UTF-8. A combining accent counts as a
        // character of its own, so the one after JOSE is the fifth.
        const char* detalle;
    } casos[] = {
        {"emoji", "ANA 😀 LOPEZ", "R02, NOMBRE, \"😀\" (U+1F600), 5"},
        {"Greek", "ΑΝΝΑ LOPEZ", "R02, NOMBRE, \"Α\" (U+0391), 1"},
        {"Polish", "ANA ŁOPEZ", "R02, NOMBRE, \"Ł\" (U+0141), 5"},
        {"combining accent", "JOSE\u0301 PEREZ", "R02, NOMBRE, U+0301, 5"},
        {"right-to-left mark", "ANA\u200F LOPEZ", "R02, NOMBRE, U+200F, 4"},
        {"accented letters before", "IBÁÑEZ ŻUK", "R02, NOMBRE, \"Ż\" (U+017B), 8"},
    };
    for (const auto& c : casos) {
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(c.caso) + " " + idioma);
            m_presentacion.strIdioma(idioma);
            auto mala = declaracion("303");
            poner(mala, "DECLARANTE", "NOMBRE", Value(c.nombre));
            m_cajas.clear();
            EXPECT_FALSE(escribir(mala));
            // Exactly one box is expected, so a general message shown on top of the detailed one
            // would fail the test.
            ASSERT_EQ(cajas().size(), 1u) << ::testing::PrintToString(cajas());
            // The expected box is its title, a bar, message 1 of group FIC in the language of the
            // object, a blank and the detail. The detail is the same in both languages.
            EXPECT_EQ(cajas()[0], "Guardar Registros|" + KOVEL_MAIN::objGestorMensajes->strMensaje("FIC", 1, idioma) +
                                      " " + c.detalle);
        }
    }
    m_presentacion.strIdioma("C");
    // Spanish and Basque letters and the euro sign are Windows-1252.
    std::remove(m_fichero.c_str());
    // The same field takes a name with ñ, accents, € and Ü, and it reads back equal to the text
    // put in, so the conversion to the code page loses nothing.
    auto bien = declaracion("303");
    poner(bien, "DECLARANTE", "NOMBRE", Value("Ibáñez Etxeberria, Peña € Ü"));
    EXPECT_TRUE(escribir(bien));
    EXPECT_EQ(campo(deTipo("R02")[0], "NOMBRE"), "Ibáñez Etxeberria, Peña € Ü");
}

TEST_F(ReturnNotWritten, TheBoxSpeaksTheObjectsLanguage)
{
    // The language is set on the filing object before the return is written, and the failure text
    // must follow it. comprobar does not change it back, so both returns are written in Basque.
    m_presentacion.strIdioma("E");
    auto datos = declaracion("303");
    poner(datos, "DECLARANTE", "NOMBRE", Value("Łukasz"));
    comprobar(datos, "Basque", "Aitorpena ez da datu-fitxategian idatzi");
}

TEST_F(ReturnNotWritten, ValueItsFieldRefusesFailsTheReturn)
{
    // A negative number in an unsigned field: the processor warns and puts
    // zeros in its place, and a warned record is not filed.
    auto datos = declaracion("303");
    // SECUENCIA goes into R01, so the record that the box has to name is the first of the return.
    poner(datos, "DECLARACION", "SECUENCIA", Value(std::int32_t(-1)));
    comprobar(datos, "negative sequence", "R01");
}

TEST_F(ReturnNotWritten, FileMapThatCannotBeBuilt)
{
    // The model object the run names is not in the return.
    auto datos = declaracion("303");
    // The run's model is still 303, but the object holding that model's data is gone, so the map
    // has nothing to read its values from.
    datos->remove("DEC_303");
    comprobar(datos, "no model object");
    // Without bank data the account's entries are blanked: one the map
    // lacks is a run-time error.
    auto dos = declaracion("303");
    // The return has no account, which is the path that blanks the bank entries. CODENT is removed
    // to make that step meet a missing key.
    dos->collection("DECLARANTE")->remove("CODENT");
    comprobar(dos, "bank key missing");
}

TEST_F(ReturnNotWritten, BoxRecordsThatFail)
{
    // A box whose value cannot be read as its kind.
    auto datos = declaracion("303");
    // The text is assigned straight to the item of the collection, so it is still there when the
    // box records are formed and must be refused at that moment.
    datos->collection("DECLARACION")->item("RG_BI4") = Value("no es un importe");
    comprobar(datos, "unreadable box");
}

// A read database whose rows a statement changed, in place of the program's
// for the rest of the test.
class OtraLectura {
public:
    // The initialisers keep the current connection and record processor before the body replaces
    // the connection, so the destructor has the right ones to put back. The statement runs on a
    // copy, and the program's own read database keeps its rows.
    OtraLectura(const kovel::testing::ScratchFolder& carpeta, const std::string& sql)
        : m_anterior(KOVEL_MAIN::objBDLectura), m_procesador(KOVEL_MAIN::objProcesadorFicheros)
    {
        const std::string ruta = kovel::testing::copyOfReadDatabase(carpeta);
        kovel::testing::run(*kovel::testing::openOrFail(ruta), sql);
        KOVEL_MAIN::objBDLectura = std::make_shared<clsInterfazAlmacDAO36>();
        EXPECT_TRUE(KOVEL_MAIN::objBDLectura->booConectar(ruta, false, true));
    }
    // The data file's formats of this database.
    void formatos()
    {
        // The processor holds the formats it loaded earlier. A statement that changes
        // MI_FORMATO_ENTRADA takes effect only when a new processor loads them from the changed
        // copy.
        KOVEL_MAIN::objProcesadorFicheros = std::make_shared<kovel::registros::clsProcesadorFicheros>();
        EXPECT_TRUE(KOVEL_MAIN::objProcesadorFicheros->booFormatos_Cargar(KOVEL_MAIN::objBDLectura->Dtb,
                                                                           "MI_FORMATO_ENTRADA"));
    }
    // An ASSERT that leaves the test early still runs this destructor, so the changed database
    // does not reach the tests that follow.
    ~OtraLectura()
    {
        KOVEL_MAIN::objBDLectura = m_anterior;
        KOVEL_MAIN::objProcesadorFicheros = m_procesador;
    }

private:
    std::shared_ptr<clsInterfazAlmacDAO36> m_anterior;
    std::shared_ptr<kovel::registros::clsProcesadorFicheros> m_procesador;
};

TEST_F(ReturnNotWritten, BoxListThatCannotBeBuiltOrActivityThatCannotBeSet)
{
    // formatos tells whether the statement touches the data file's formats. Dropping
    // MODELO_PARTIDAS needs only the other connection, while deleting the ACT_EPI row also needs
    // the formats loaded again.
    const struct {
        const char* caso;
        const char* sql;
        bool formatos;
    } casos[] = {
        {"no box table", "DROP TABLE MODELO_PARTIDAS", false},
        {"R06 without ACT_EPI", "DELETE FROM MI_FORMATO_ENTRADA WHERE TIPO_REG = 'R06' AND NOMBRE = 'ACT_EPI'", true},
    };
    for (const auto& c : casos) {
        std::remove(m_fichero.c_str());
        auto buena = declaracion("303");
        ASSERT_TRUE(escribir(buena)) << c.caso;
        const auto antes = lineas();
        // The database is swapped only after the good return is written, which is why comprobar
        // cannot be used here. The object ends with each pass, so the next good return is written
        // with the program's own database.
        OtraLectura otra(m_carpeta, c.sql);
        if (c.formatos)
            otra.formatos();
        m_cajas.clear();
        auto mala = declaracion("303");
        EXPECT_FALSE(escribir(mala)) << c.caso;
        EXPECT_EQ(lineas(), antes) << c.caso;
        // Other boxes may come first; the last one must say that the return was not written.
        EXPECT_THAT(cajas().back(), HasSubstr("no se ha escrito")) << c.caso;
    }
}

TEST_F(ReturnNotWritten, InvoiceRowThatCannotBeRead)
{
    auto datos = declaracion("390");
    poner(datos, "FACTURAS", "EMI_SERIE_02", Value("A"));
    // The start of the invoice range in row 02 is a word where a number belongs, so the row cannot
    // be read and the whole return fails, not just that row.
    datos->collection("FACTURAS")->item("EMI_INICIO_02") = Value("uno");
    comprobar(datos, "invoice row");
}

TEST_F(ReturnNotWritten, ProrrataRowThatCannotBeReadOrQueried)
{
    auto datos = declaracion("390");
    // This row goes into the work database and not into the return, with a total that is no
    // number. The writer reads the prorrata rows from the table while it forms the file, so the
    // same return fails again once the table is gone.
    ejecutar(std::string("INSERT INTO PRORRATA (DEC_NIF, EJERCICIO, SECUENCIA, ORDEN, CNAE, IMP_TOT, IMP_DED, TIPO, "
                         "PORC, OBS) VALUES ('") +
             pruebas_declaraciones::kNif + "', '2009', 1, 1, '0111', 'mucho', '1', 'G', 10, '')");
    comprobar(datos, "prorrata row");
    ejecutar("DROP TABLE PRORRATA");
    // comprobar still writes its good 303 after the table is dropped, so this model does not
    // depend on PRORRATA.
    comprobar(datos, "no prorrata table");
}

TEST_F(ReturnNotWritten, GroupWithoutDominantOrWithOneNifTwice)
{
    auto sinDominante = declaracion("353");
    // Adds one group member to the return. The object manager creates the entity with its
    // properties, and "X" in DOMINANTE marks the dominant one while an empty text leaves it
    // unmarked.
    auto entidad = [&](const CollectionPtr& datos, const char* nif, const char* dominante) {
        auto e = Collection::create();
        KOVEL_MAIN::objGestorObjetos->booCrearObjeto("ENTIDAD_353", e);
        KOVEL_MAIN::objGestorObjetos->AsignarValor("ENTIDAD_353", "NIF", Value(nif), e);
        KOVEL_MAIN::objGestorObjetos->AsignarValor("ENTIDAD_353", "DOMINANTE", Value(dominante), e);
        datos->collection("LISTA_ENTIDADES")->add(e);
    };
    entidad(sinDominante, "B11111111", "");
    comprobar(sinDominante, "no dominant", "No se encontró la entidad dominante.");
    // This group does have a dominant entity, so the failure can only come from B22222222 being
    // there twice.
    auto repetida = declaracion("353");
    entidad(repetida, "A11111111", "X");
    entidad(repetida, "B22222222", "");
    entidad(repetida, "B22222222", "");
    comprobar(repetida, "NIF twice");
    // A list without any entity has its own message and is not reported as a missing dominant.
    auto vacia = declaracion("353");
    comprobar(vacia, "no entity", "La declaración no contiene entidades registradas.");
}

TEST_F(ReturnNotWritten, FourthDecimalOfAPercentage)
{
    auto datos = declaracion("303");
    // The record has room for three decimals. 33.3331 would lose its last digit, so the return is
    // refused and the box shows the value; it is neither rounded nor cut to 33.333.
    poner(datos, "DECLARACION", "POR_NRV", dinero("33.3331"));
    comprobar(datos, "33.3331", "33.3331");
}

TEST_F(FicheroDatos, PercentageWithFourDecimalsGoesWithThreeWhenTheFourthIsZero)
{
    // The percentage is split into two fields of three digits, the whole part filled with zeros on
    // the left and the decimals on the right: 12.5 gives 012 and 500, 0.001 gives 000 and 001.
    const struct {
        const char* valor;
        const char* entero;
        const char* decimal;
    } casos[] = {
        {"33.333", "033", "333"},
        {"100", "100", "000"},
        {"12.5", "012", "500"},
        {"0.001", "000", "001"},
    };
    for (const auto& c : casos) {
        std::remove(m_fichero.c_str());
        auto datos = declaracion("303");
        poner(datos, "DECLARACION", "POR_NRV", dinero(c.valor));
        ASSERT_TRUE(escribir(datos)) << c.valor << ::testing::PrintToString(cajas());
        const auto p3 = deTipo("P00P3");
        ASSERT_EQ(p3.size(), 1u) << c.valor;
        EXPECT_EQ(campo(p3[0], "ENTERO"), c.entero) << c.valor;
        EXPECT_EQ(campo(p3[0], "DECIMAL"), c.decimal) << c.valor;
    }
}

TEST_F(FicheroDatos, WriteThatFailsLeavesTheFileAsItWas)
{
    auto datos = declaracion("303");
    ASSERT_TRUE(escribir(datos));
    const auto antes = lineas();
    // A folder where the file should be.
    const std::string carpeta = m_carpeta.path() + "/carpeta";
    ASSERT_EQ(::mkdir(carpeta.c_str(), 0700), 0);
    // booCrearFichero is called directly to give it another path. A folder cannot be opened for
    // writing, so the call answers False, and the file of the earlier return must keep its lines.
    EXPECT_FALSE(m_presentacion.booCrearFichero(datos, carpeta, "P"));
    EXPECT_EQ(lineas(), antes);
}

} // namespace
