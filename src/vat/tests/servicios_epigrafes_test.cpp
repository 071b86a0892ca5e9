// Heading, module, season and prorrata lookups and the engine's services
// built on them, against a copy of the generated read database.
#include "vat/servicios_epigrafes.h"

#include "vat/estado_iva.h"

#include "simplificado_prueba.h"

#include "database/interfaz_almac_dao36.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"

#include <algorithm>

namespace {

using namespace simplificado_prueba;
using namespace CalculosIVA;

// Adds nothing to Simplificado, so motor, cajas and the other helpers the tests use come from
// outside this class. It gives the tests a suite name of their own.
class ServiciosEpigrafes : public Simplificado {};

// What one module lookup answered. The amounts are kept as text, so that an expectation pins the
// number of decimals too: "1.235" and "1.23" are different answers.
struct Modulo {
    bool encontrado = false;
    std::string importe, porcentaje, codigo;
    bool marca = false;
};

// Calls the lookup with every out parameter preset to a value the test can recognise, so that an
// answer of 0 and an out left alone can be told apart.
Modulo modulo(const std::string& epigrafe, std::int16_t n, const std::string& tabla, const std::string& periodo,
              const std::string& ejercicio = "2009")
{
    Modulo m;
    // -1 stands for "not written" and is not an amount these tests expect from a row.
    Currency importe = money("-1"), porcentaje = money("-1");
    m.codigo = "sin tocar";
    // m.marca goes in as false, so a false afterwards does not tell whether the lookup wrote it.
    // Only the true case proves a write.
    m.encontrado = booRecuperarModulo(epigrafe, n, importe, porcentaje, m.marca, tabla, ejercicio, periodo, m.codigo);
    m.importe = importe.toString();
    m.porcentaje = porcentaje.toString();
    // Only the amount is translated. A percentage left alone still reads "-1".
    if (m.importe == "-1")
        m.importe = "sin tocar";
    return m;
}

TEST_F(ServiciosEpigrafes, ModuleLookups)
{
    // The period's row before the "-" row.
    EXPECT_EQ(modulo("199005", 1, "EPIG_310", "2").importe, "2");
    // Period 3 falls back to the "-" row and gets 1, while period 2 above gets the 2 of its own
    // row.
    EXPECT_EQ(modulo("199005", 1, "EPIG_310", "3").importe, "1");
    // Module 1 keeps three decimals (half away from zero), the others two.
    EXPECT_EQ(modulo("199007", 1, "EPIG_310", "1").importe, "1.235");
    EXPECT_EQ(modulo("199007", 2, "EPIG_310", "1").importe, "1.23");
    // The third decimal of module 1 belongs to its amount. The percentage of that same module is
    // expected with two.
    EXPECT_EQ(modulo("199007", 1, "EPIG_310", "1").porcentaje, "1.23");
    // Null is 0 and still found; the mark only for an exact "X".
    const Modulo nulo = modulo("199008", 1, "EPIG_310", "1");
    // The return value tells whether a row exists, not whether it holds an amount. A caller that
    // needs a non-zero amount has to test the amount itself.
    EXPECT_TRUE(nulo.encontrado);
    EXPECT_EQ(nulo.importe, "0");
    EXPECT_FALSE(modulo("199006", 1, "EPIG_310", "1").marca);
    EXPECT_TRUE(modulo("199003", 1, "EPIG_310", "1").marca);
    // Not defined, another year, another table name: nothing found, outs untouched.
    for (const Modulo& m : {modulo("177777", 1, "EPIG_310", "1"), modulo("199001", 1, "EPIG_310", "1", "2008"),
                            modulo("199001", 1, "EPIG_999", "1"), modulo("199001", 1, "LISTA_EPIGRAFES", "1")}) {
        // A failed lookup leaves the caller's variables as they were. Code that ignores the result
        // goes on with the values of an earlier call.
        EXPECT_FALSE(m.encontrado);
        EXPECT_EQ(m.importe, "sin tocar");
        EXPECT_EQ(m.codigo, "sin tocar");
    }
    // A heading that would change the statement is only a value.
    EXPECT_FALSE(modulo("1' OR '1'='1", 1, "EPIG_310", "1").encontrado);
    // A heading that is not found is an ordinary answer, given by the return value alone and
    // without a message box.
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(ServiciosEpigrafes, CommissionLookup)
{
    // One heading with the expected return value, the commission as text and the two flags that
    // tell which module holds it.
    struct Fila {
        const char* epigrafe;
        bool resultado;
        const char* comision;
        bool modulo1, otro;
    };
    // 199008 has a commission of 0 and still answers true, so true means that the heading has a
    // commission, whatever its amount. The two headings without one keep the 9 they went in with.
    for (const Fila& f : {Fila{"199004", true, "0.05", false, true}, Fila{"199008", true, "0", true, false},
                          Fila{"199001", false, "9", false, false}, Fila{"177777", false, "9", false, false}}) {
        SCOPED_TRACE(f.epigrafe);
        // 9 differs from both commissions expected of a found heading, 0.05 and 0, so a commission
        // that was not written cannot pass for one that was.
        Currency comision = money("9");
        bool m1 = false, otro = false;
        EXPECT_EQ(booRecuperarEpiComisiones(f.epigrafe, comision, m1, otro, "1"), f.resultado);
        EXPECT_EQ(comision.toString(), f.comision);
        EXPECT_EQ(m1, f.modulo1);
        EXPECT_EQ(otro, f.otro);
    }
    // The flags are only ever set.
    Currency comision;
    // 199004 sets otro and not m1, as the first row of the table shows. Starting m1 at true
    // therefore reveals whether the call writes a false. It does not, so callers must clear both
    // flags before each lookup.
    bool m1 = true, otro = true;
    EXPECT_TRUE(booRecuperarEpiComisiones("199004", comision, m1, otro, "4"));
    EXPECT_TRUE(m1);
    // No year condition: the shipped 72200 finds module 3 whatever the year.
    bool boo75 = true;
    // Unlike the flags above, boo75 is written both ways: 172200 turns the initial true into false
    // and 169190 turns it back into true.
    EXPECT_TRUE(motor->booEpiEspecial75("172200", boo75, "1"));
    EXPECT_FALSE(boo75);
    EXPECT_TRUE(motor->booEpiEspecial75("169190", boo75, "2"));
    EXPECT_TRUE(boo75);
    // The return value alone is checked here. What boo75 holds after a false is left open, so no
    // caller should read it then.
    EXPECT_FALSE(motor->booEpiEspecial75("145300", boo75, "2"));
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(ServiciosEpigrafes, ModuleProperties)
{
    bool desHab = false, corr = false;
    std::string codigo;
    EXPECT_TRUE(motor->booPropiedadesModulo("199008", 1, desHab, corr, "EPIG_310", "2009", "1", codigo));
    EXPECT_TRUE(desHab);
    // Reset because the previous call left it true. Without this the false expected of 145300
    // would only be met if the service cleared the flag itself.
    desHab = false;
    EXPECT_TRUE(motor->booPropiedadesModulo("145300", 2, desHab, corr, "EPIG_391", "2010", "0", codigo));
    EXPECT_FALSE(desHab);
    EXPECT_TRUE(corr);
    EXPECT_EQ(codigo, "2");
    // Both flags start at true so that a false written for an unknown heading would show. As with
    // the amounts, a lookup that finds nothing writes nothing.
    desHab = corr = true;
    EXPECT_FALSE(motor->booPropiedadesModulo("177777", 1, desHab, corr, "EPIG_310", "2009", "1", codigo));
    EXPECT_TRUE(desHab);
    EXPECT_TRUE(corr);
    EXPECT_TRUE(motor->booIndiceCorrector("199003", "EPIG_310", "2009", "1"));
    // 199001 exists without the corrector mark and 177777 does not exist, and both answer false.
    // This service does not tell the two cases apart.
    EXPECT_FALSE(motor->booIndiceCorrector("199001", "EPIG_310", "2009", "1"));
    EXPECT_FALSE(motor->booIndiceCorrector("177777", "EPIG_310", "2009", "1"));
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(ServiciosEpigrafes, SeasonsAndSpecialActivities)
{
    // Starts at a value neither code returns. The second call then has to replace the 1.25 of the
    // first one, so a leftover would be seen.
    Currency indice = money("9");
    ObtenerIndiceTemporada(92, indice);
    EXPECT_EQ(indice, money("1.25"));
    ObtenerIndiceTemporada(93, indice);
    // Here an index that cannot be found resets the variable to the default amount, where the
    // module lookups leave theirs alone. Callers need not clear it between codes.
    EXPECT_EQ(indice, Currency());
    std::int32_t marca = 9;
    ObtenerMarcaPDFTemporada(91, marca, "LISTA_TEMPORADA_310");
    // Code 91 has a mark of its own in each list, 5 in the 310 list and 7 in the 391 one, so the
    // table name decides the answer.
    EXPECT_EQ(marca, 5);
    ObtenerMarcaPDFTemporada(91, marca, "LISTA_TEMPORADA_391");
    EXPECT_EQ(marca, 7);
    // Back to 9, so that the 0 below is known to be written by the call for a table that is no
    // season list, and not left from before.
    marca = 9;
    ObtenerMarcaPDFTemporada(91, marca, "EPIG_310");
    EXPECT_EQ(marca, 0);

    EXPECT_EQ(motor->strTemporada(91, "LISTA_TEMPORADA_391"), "Temporada 91");
    // The language is state of the engine and holds for the calls that follow. The same code 91
    // changes from the Castilian text to the Basque one.
    motor->PonerIdioma("E");
    EXPECT_EQ(motor->strTemporada(91, "LISTA_TEMPORADA_391"), "91 denboraldia");
    EXPECT_EQ(motor->strTemporada(93, "LISTA_TEMPORADA_391"), "");
    EXPECT_EQ(motor->strTemporada(91, "LISTA_EPIGRAFES"), "");

    EXPECT_EQ(motor->strDescripcionActividadEspecial("199101", "A", "E"), "A laborantza berezia");
    // The language argument decides here, not the engine, which is still set to "E". It is
    // compared with its case: "e" gets the Castilian text.
    EXPECT_EQ(motor->strDescripcionActividadEspecial("199101", "A", "e"), "Cultivo especial A");
    EXPECT_EQ(motor->strDescripcionActividadEspecial("199101", "B", "C"), "");
    EXPECT_EQ(ObtenerDescripcionActEspecial("1' OR 1=1 --", "", "C"), "");
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(ServiciosEpigrafes, ProrrataPercentage)
{
    // Amounts as text, turned into Currency in the loop. An empty resultado means that no
    // percentage is given, which is not the same as "0".
    struct Fila {
        const char* total;
        const char* deducible;
        const char* resultado;
    };
    // The percentage goes to two decimals and then up to the next whole number: 750.04 of 1000 is
    // 75.004, then 75.00, so 75, while 750.10 is 75.01, so 76. A positive deductible amount gives
    // at least 1, as 0.01 does. A zero total, a zero deductible amount or a result above 100
    // (1000.50 gives 100.05) leaves the text empty. Two negative amounts divide like positive
    // ones, but -0.04 of -1000 is 0.004, comes to 0 and stays empty.
    for (const Fila& f : {Fila{"1000", "755", "76"}, Fila{"1000", "750", "75"}, Fila{"1000", "750.04", "75"},
                          Fila{"1000", "750.10", "76"}, Fila{"1000", "0.01", "1"}, Fila{"1000", "0", ""},
                          Fila{"1000", "1000", "100"}, Fila{"1000", "1000.50", ""}, Fila{"0", "5", ""},
                          Fila{"-1000", "-500", "50"}, Fila{"-1000", "-5", "1"}, Fila{"-1000", "-0.04", ""}}) {
        SCOPED_TRACE(std::string(f.total) + " " + f.deducible);
        EXPECT_EQ(motor->strPorcentajeProrrataCalculado(money(f.total), money(f.deducible)), f.resultado);
    }
    // Checked before the overflowing case below, which does show a box.
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
    // Beyond the amount range: the box, then the percentage goes on as 0 (a
    // positive deductible amount then gives 1).
    EXPECT_EQ(strPorcentajeProrrata(money("0.0001"), money("900000000000")), "1");
    // ASSERT and not EXPECT, because the next line reads the first box and there must be one.
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Porcentaje Prorrata");
}

TEST_F(ServiciosEpigrafes, HeadingLists)
{
    // Set-up filled the four shared lists from their stored queries.
    CollectionPtr propia = Collection::create();
    // An entry of the caller's own, to show what the call does with a collection that already has
    // something in it.
    propia->add(Value(std::string("suya")));
    ASSERT_TRUE(motor->booListaEpigrafes("EPIG_SIMP_AGR", propia));
    // The caller's pointer now refers to the shared list itself and its former collection is let
    // go. Changing the list received this way would change it for every user of the shared state.
    EXPECT_EQ(propia, estadoIVA().colEpigSimpAgr);
    ASSERT_EQ(propia->count(), 5);   // four of section 0, the SAMPLE one of section 1
    // Entries are keyed by "K_" and the code, and the code stays text, so the leading zero of
    // 06910 survives.
    EXPECT_EQ(propia->collection("K_06910")->item("CODIGO").toText(), "06910");
    EXPECT_EQ(propia->collection("K_06950")->item("CODIGO").toText(), "06950");
    CollectionPtr comision;
    ASSERT_TRUE(motor->booListaEpigrafes("EPIG_SIMP_NO_AGR_310_COM", comision));
    EXPECT_EQ(comision->count(), 2);

    // A repeated code: one box, the first entry kept.
    auto lista = Collection::create();
    // The constant '1' gives both rows the same code, so the second collides with the key K_1 of
    // the first. ORDER BY fixes which one comes first and is kept: season 1, the summer one.
    CargarEPIG_SIMP("SELECT '1' AS C, TXT_CAS, TXT_EUS FROM LISTA_TEMPORADA_310 WHERE CODIGO IN (1, 2) "
                    "ORDER BY CODIGO",
                    lista);
    ASSERT_EQ(lista->count(), 1);
    EXPECT_EQ(lista->collection("K_1")->item("DES_CAS").toText(), "Temporada de verano (muestra)");
    EXPECT_EQ(cajas.boxes().size(), 1u);
    // Drops the expected box, so that the check at the end of the test covers just the calls from
    // here on.
    cajas.clear();

    // A section appends to the caller's collection, twice when asked twice.
    auto& e = estadoIVA();
    // A heading of section 2 put into the shared list by hand, with the three fields a heading
    // entry carries. The booValEpigrafe call further down finds it and returns its DES_CAS.
    e.colEpigrafes->add([] {
        auto x = Collection::create();
        x->add(Value(std::string("245300")), "CODIGO");
        x->add(Value(std::string("Sección 2")), "DES_CAS");
        x->add(Value(std::string("2. atala")), "DES_EUS");
        return x;
    }());
    CollectionPtr seccion;
    // A null pointer is accepted: the call creates the collection and leaves it in seccion.
    ASSERT_TRUE(motor->booListaEpigrafes("1", seccion, true, false));
    const int una = seccion->count();
    // The code comes without its section digit: 99101 here, where the module lookups take 199101.
    EXPECT_EQ(seccion->collection(1)->item("CODIGO").toText(), "99101");
    // The pointer is no longer null, so the entries are added behind the first ones. A caller that
    // wants a fresh list must pass a new or null collection each time.
    ASSERT_TRUE(motor->booListaEpigrafes("1", seccion, true, false));
    EXPECT_EQ(seccion->count(), 2 * una);

    std::string des = "sin tocar";
    EXPECT_TRUE(motor->booValEpigrafe("EG", "245300", des));
    EXPECT_EQ(des, "Sección 2");
    des = "sin tocar";
    // A section 1 heading asked for under section 2 is not found, and the description keeps what
    // it held.
    EXPECT_FALSE(motor->booValEpigrafe("2", "145300", des));
    EXPECT_EQ(des, "sin tocar");
    EXPECT_TRUE(motor->booValEpigrafe("EPIG_SIMP_AGR", "06920", des));
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

TEST_F(ServiciosEpigrafes, MainActivityIntoANewReturn)
{
    auto& e = estadoIVA();
    e.colEpigrafesSimp = Collection::create();
    // A return of modelo whose main activity is actividad, with the boxes expected afterwards. An
    // expected "" means that the box must have stayed empty.
    struct Fila {
        const char* modelo;
        const char* actividad;
        Casillas esperado;
    };
    // The shipped 69190 has its commission in module 1: the sixth row of a 310.
    for (const Fila& f : {Fila{"310", "69190", {{"DEC_310", "EPIGRAFE_6", "169190"}, {"DEC_310", "EPI_COD_6", "69190"},
                                                {"DEC_310", "EPI_SEC_6", "1"}, {"DEC_310", "EPIGRAFE_1", ""}}},
                          Fila{"391", "69190", {{"DEC_391", "EPIGRAFE_1", "169190"}, {"DEC_391", "EPI_COD_1", "69190"},
                                                {"DEC_391", "EPI_SEC_1", "1"}}},
                          Fila{"310", "45300", {{"DEC_310", "EPIGRAFE_1", "145300"}, {"DEC_310", "EPIGRAFE_6", ""}}},
                          Fila{"391", "06910", {{"DEC_391", "EPI_ACT_1", "06910"}, {"DEC_391", "EPIGRAFE_1", ""}}}}) {
        SCOPED_TRACE(std::string(f.modelo) + " " + f.actividad);
        auto datos = nueva(f.modelo);
        // rfind from position 0 is a test of the prefix: "06910" starts with "069" and goes to
        // section 0, "69190" does not and goes to section 1.
        const std::string seccion = std::string(f.actividad).rfind("069", 0) == 0 ? "0" : "1";
        poner(datos, {{"DECLARANTE", "ACT_CL", seccion}, {"DECLARANTE", "ACT_EPI", f.actividad}});
        EXPECT_TRUE(motor->booActPrincipalSimpl(datos));
        // Section 1 writes the section digit before the code, "1" and "69190" giving "169190", and
        // the two parts in boxes of their own. Section 0 writes the bare code, and in EPI_ACT
        // instead of EPIGRAFE.
        motor->ActividadPrincipal_a_Simplificada(datos, "DEC_" + std::string(f.modelo));
        EXPECT_EQ(diferencias(datos, f.esperado), std::vector<std::string>{});
        EXPECT_TRUE(motor->booEsActividadPpal(datos, seccion == "0", seccion == "1", f.actividad, ""));
        EXPECT_FALSE(motor->booEsActividadPpal(datos, seccion == "0", seccion == "1", "00000", ""));
        // The same code "00000" that was refused one line above is accepted with "S" as last
        // argument, so that argument decides without regard to the code.
        EXPECT_TRUE(motor->booEsActividadPpal(datos, seccion == "0", seccion == "1", "00000", "S"));
    }
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

// Everything the lookups answer for a heading in a period, as one text: its
// module row, commission, special descriptions and, for the season codes
// that follow the heading in the list, both seasons' marks and index.
std::string respuestas(const std::string& epigrafe, const std::string& tabla, const std::string& ejercicio,
                       const std::string& periodo)
{
    std::string r;
    // A null pointer means no row. Otherwise each column goes into the text with its name, in the
    // order of the collection, so a difference in content or in order shows in the comparison.
    if (const CollectionPtr fila = colFilaModulos(epigrafe, tabla, ejercicio, periodo))
        for (const auto& [clave, valor] : *fila)
            r += clave + "=" + valor.toText() + ";";
    else
        r += "no row;";
    // The -1 stays in the text when nothing is found, so an out parameter written by mistake in
    // one of the runs also makes the texts differ.
    Currency comision = money("-1");
    bool m1 = false, otro = false;
    r += booRecuperarEpiComisiones(epigrafe, comision, m1, otro, periodo) ? "commission " : "none ";
    r += comision.toString() + (m1 ? " m1" : "") + (otro ? " other" : "") + ";";
    for (const char* extension : {"", "A"})
        r += ObtenerDescripcionActEspecial(epigrafe, extension, "C") + "|" +
             ObtenerDescripcionActEspecial(epigrafe, extension, "E") + ";";
    return r;
}

// The answers for one season code as index/mark of 310/mark of 391. Code 92 gives "1.25/0/8".
std::string temporadas(std::int32_t codigo)
{
    Currency indice = money("-1");
    ObtenerIndiceTemporada(codigo, indice);
    std::int32_t m310 = -1, m391 = -1;
    ObtenerMarcaPDFTemporada(codigo, m310, "LISTA_TEMPORADA_310");
    ObtenerMarcaPDFTemporada(codigo, m391, "LISTA_TEMPORADA_391");
    return indice.toString() + "/" + std::to_string(m310) + "/" + std::to_string(m391);
}

// The answers kept of a read-only connection are those of the queries:
// every heading of both module tables (and a heading none has), asked for a
// period with rows of its own, one without and "-", and every season code, through the read-only connection
// twice (read, then kept) and through a writable one on the same file,
// which is asked every time.
TEST_F(ServiciosEpigrafes, KeptAnswersAreThoseOfTheQueries)
{
    auto& e = estadoIVA();
    // Held here because e.IDL is about to be replaced. It is put back before the second and third
    // runs.
    const auto leida = e.IDL;
    ASSERT_TRUE(leida && leida->Dtb->isReadOnly());
    auto escrita = std::make_shared<clsInterfazAlmacDAO36>();
    // Opens the same file through its path, with the last argument false for a writable
    // connection, so both connections read the same rows.
    ASSERT_TRUE(escrita->booConectar(leida->Dtb->path(), false, false));

    struct Pregunta {
        std::string epigrafe, tabla, ejercicio, periodo;
    };
    std::vector<Pregunta> preguntas;
    for (const char* tabla : {"EPIG_310", "EPIG_391"}) {
        auto filas = Collection::create();
        // The question list is read through the writable connection, which keeps nothing, so
        // building it does not touch the answers under test. The UNION adds 177777, the heading
        // without rows.
        ASSERT_TRUE(escrita->booRecuperarDatosSQL(
            std::string("SELECT DISTINCT EPIGRAFE, EJERCICIO FROM ") + tabla + " UNION SELECT '177777', '2009'",
            filas, false));
        for (const auto& f : *filas)
            for (const char* periodo : {"0", "2", "-"})
                preguntas.push_back({f.value.objectAs<Collection>()->item(1).toText(), tabla,
                                     f.value.objectAs<Collection>()->item(2).toText(), periodo});
    }
    // Guards against a test that passes because the tables are nearly empty. With three periods
    // for each pair of heading and year, more than 400 questions need at least 134 pairs.
    ASSERT_GT(preguntas.size(), 400u);
    const std::vector<std::int32_t> codigos = {0, 1, 2, 3, 91, 92, 999};

    // The lookups take their connection from e.IDL, so the same lambda serves the three runs. Each
    // line starts with its question, so a mismatch names the heading, year and period.
    auto todas = [&] {
        std::vector<std::string> r;
        for (const Pregunta& p : preguntas)
            r.push_back(p.tabla + " " + p.epigrafe + " " + p.ejercicio + " " + p.periodo + ": " +
                        respuestas(p.epigrafe, p.tabla, p.ejercicio, p.periodo));
        for (const std::int32_t c : codigos)
            r.push_back("season " + std::to_string(c) + ": " + temporadas(c));
        return r;
    };
    e.IDL = escrita;
    const std::vector<std::string> consultadas = todas();
    // The two runs that follow must not have a change of e.IDL between them: a change of
    // connection makes the lookups ask again, and the second run would no longer exercise kept
    // answers.
    e.IDL = leida;
    const std::vector<std::string> leidas = todas();
    const std::vector<std::string> guardadas = todas();
    EXPECT_EQ(leidas, consultadas);
    EXPECT_EQ(guardadas, consultadas);
    // The fixture's own rows are among them, with their values.
    EXPECT_NE(std::find(consultadas.begin(), consultadas.end(), "season 92: 1.25/0/8"), consultadas.end());
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

// What is kept belongs to one read-only connection: another connection
// (or the engine given one) is asked anew, a writable one every time, and
// what a caller does to the rows it is handed changes nothing kept.
TEST_F(ServiciosEpigrafes, KeptAnswersFollowTheConnection)
{
    kovel::testing::ScratchFolder carpeta;
    // A copy of its own, because this test updates rows that other tests expect as generated.
    const std::string ruta = kovel::testing::copyOfReadDatabase(carpeta);
    // Makes a new connection object on each call, so two read-only connections to the same file
    // still count as different ones.
    auto conectar = [&](bool soloLectura) {
        auto i = std::make_shared<clsInterfazAlmacDAO36>();
        EXPECT_TRUE(i->booConectar(ruta, false, soloLectura));
        return i;
    };
    auto& e = estadoIVA();
    const auto primera = conectar(true);
    const auto escrita = conectar(false);
    auto modulo1 = [] {
        const CollectionPtr fila = colFilaModulos("169190", "EPIG_391", "2010", "0");
        return fila ? fila->item("MOD1").toText() : std::string("no row");
    };
    // Runs the UPDATE straight on the writable database, so the lookups get no notice of it. It
    // has no year or period condition and changes each row of the heading in EPIG_391.
    auto cambiar = [&](const char* valor) {
        kovel::testing::run(*escrita->Dtb,
                            std::string("UPDATE EPIG_391 SET MOD1 = '") + valor + "' WHERE EPIGRAFE = '169190'");
    };
    e.IDL = primera;
    const std::string enviado = modulo1();
    // Without a row the later comparisons would set "no row" against "no row" and prove nothing.
    ASSERT_NE(enviado, "no row");
    // Overwrites a field in the row that was handed out. The next lookup must still give the value
    // of the table, so callers may change the rows they receive.
    colFilaModulos("169190", "EPIG_391", "2010", "0")->item("MOD1") = Value("handed out");
    EXPECT_EQ(modulo1(), enviado);

    e.IDL = escrita;
    // Two changes in a row through one writable connection, each seen by the next lookup. A kept
    // 7.5 would fail the second check.
    cambiar("7.5");
    EXPECT_EQ(modulo1(), "7.5");
    cambiar("8.25");
    EXPECT_EQ(modulo1(), "8.25");

    e.IDL = conectar(true);
    EXPECT_EQ(modulo1(), "8.25");
    cambiar("9");
    // Going back to the first connection does not bring back the answer it had at the start: the
    // lookup reads the 9 written meanwhile. Answers kept for a connection do not outlive the
    // switch to another.
    e.IDL = primera;
    EXPECT_EQ(modulo1(), "9");
    cambiar("10");
    // The connection stays the same here, so nothing else would make the lookup drop the 9 it has
    // just kept. Whoever changes the file under an open read-only connection has to make this
    // call.
    OlvidarRespuestasLectura();
    EXPECT_EQ(modulo1(), "10");
    EXPECT_EQ(cajasMostradas(), std::vector<std::string>{});
}

} // namespace
