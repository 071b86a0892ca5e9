// The period catalogue and the box tables as the build generates them in the
// read database, and the tax situation of a return stored in a work
// database, read through the platform database layer.
#include "periodos_fixture.h"

#include "periods/control_partidas.h"
#include "periods/exercise.h"

#include "platform/database.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kovel::periods {
namespace {

using prueba::baseLectura;

// The rows LISTA_PERIODOS must hold, in catalogue order (TIPO_PERIODO, then
// ORDEN), each column as the catalogue gives it.
struct Periodo { const char* tipo; const char* orden; const char* valor; const char* ini; const char* fin;
                 const char* dias; const char* cas; const char* eus; };
// Array position is part of the expectation, because the test compares entry i of the loaded
// catalogue with element i - 1 here; a new row has to stand where type and ORDEN place it. ORDEN
// counts as a number, so October's 10 follows September's 9, which text order would not give. The
// figures are written as text because they are compared with what toText() returns.
const Periodo kPeriodos[] = {
    {"A", "1", "0", "1", "12", "31", "Anual", "Urtekoa"},
    {"M", "1", "E", "1", "1", "31", "Enero", "Urtarrila"},
    {"M", "2", "F", "2", "2", "28", "Febrero", "Otsaila"},
    {"M", "3", "M", "3", "3", "31", "Marzo", "Martxoa"},
    {"M", "4", "B", "4", "4", "30", "Abril", "Apirila"},
    {"M", "5", "Y", "5", "5", "31", "Mayo", "Maiatza"},
    {"M", "6", "J", "6", "6", "30", "Junio", "Ekaina"},
    {"M", "7", "U", "7", "7", "31", "Julio", "Uztaila"},
    {"M", "8", "G", "8", "8", "31", "Agosto", "Abuztua"},
    {"M", "9", "S", "9", "9", "30", "Septiembre", "Iraila"},
    {"M", "10", "O", "10", "10", "31", "Octubre", "Urria"},
    {"M", "11", "N", "11", "11", "30", "Noviembre", "Azaroa"},
    {"M", "12", "D", "12", "12", "31", "Diciembre", "Abendua"},
    {"T", "1", "1", "1", "3", "31", "Primer trimestre", "Lehen hiruhilekoa"},
    {"T", "2", "2", "4", "6", "30", "Segundo trimestre", "Bigarren hiruhilekoa"},
    {"T", "3", "3", "7", "9", "30", "Tercer trimestre", "Hirugarren hiruhilekoa"},
    {"T", "4", "4", "10", "12", "31", "Cuarto trimestre", "Laugarren hiruhilekoa"},
};

// Checks the catalogue twice: first the rows as loaded, column by column, then the answers the
// period class derives from them. A wrong row therefore shows in the first loop, and a wrong
// lookup or date in the second alone.
TEST(ReferenceData, PeriodCatalogueHoldsEveryPeriodCode)
{
    // Set up before Inicializar, so that the checks for an empty box list cover the load as well
    // as the later queries.
    testing::RecordingMessageBoxes boxes;
    ASSERT_NE(baseLectura(), nullptr);
    clsControlPeriodo c;
    c.Inicializar(kEjercicioVigente, true, baseLectura(), "", true);
    ASSERT_NE(c.colDefinicionPeriodos(), nullptr);
    EXPECT_TRUE(boxes.boxes().empty());

    const CollectionPtr cat = c.colDefinicionPeriodos();
    // An assertion rather than an expectation, because the loop below indexes kPeriodos by the
    // collection's count: with 18 entries it would read past the 17 rows of the array.
    ASSERT_EQ(cat->count(), static_cast<int>(std::size(kPeriodos)));
    for (int i = 1; i <= cat->count(); ++i) {
        // Collection positions start at 1 and array positions at 0, so entry 1 is the annual row,
        // element 0.
        const CollectionPtr entrada = cat->collection(i);
        const Periodo& p = kPeriodos[i - 1];
        // The key is the period code, not the position: entry 14, the first quarter, has the key
        // "1". Codes that look like numbers must therefore be looked up as strings.
        EXPECT_EQ(cat->keyAt(i), p.valor);
        // The names are compared in order too, because the values below are matched to their
        // columns by position alone.
        EXPECT_EQ(prueba::claves(entrada), (std::vector<std::string>{"TIPO_PERIODO", "ORDEN", "VALOR", "MESINI",
                                                                     "MESFIN", "DIAS", "TXTCAS", "TXTEUS"}));
        EXPECT_EQ(prueba::textos(entrada),
                  (std::vector<std::string>{p.tipo, p.orden, p.valor, p.ini, p.fin, p.dias, p.cas, p.eus}))
            << i;
    }

    // Each code's type, descriptions in both languages and dates.
    for (const Periodo& p : kPeriodos) {
        EXPECT_EQ(c.strCalcularTipoPeriodo(p.valor), p.tipo) << p.valor;
        EXPECT_EQ(c.strDescripcionPeriodo(p.valor, "C"), p.cas) << p.valor;
        EXPECT_EQ(c.strDescripcionPeriodo(p.valor, "E"), p.eus) << p.valor;
        // A leap year and a common one: the end of February must be 29/2/2008 and 28/2/2010, while
        // the other periods end on the same day in both years.
        for (const std::int32_t anyo : {2008, 2010}) {
            // Declared anew on each pass, so that dates left from the period before cannot satisfy
            // the comparison.
            std::string ini, fin;
            c.ObtenerFechaIniFin(p.valor, anyo, ini, fin);
            const std::string a = std::to_string(anyo);
            // The catalogue stores 28 days for February, so the 29 has to come from the year
            // passed to ObtenerFechaIniFin.
            const std::string dia = std::string(p.valor) == "F" && anyo == 2008 ? "29" : p.dias;
            // Days and months carry no leading zero: code "2" in 2010 runs from 1/4/2010 to
            // 30/6/2010.
            EXPECT_EQ(ini, std::string("1/") + p.ini + "/" + a) << p.valor;
            EXPECT_EQ(fin, dia + "/" + p.fin + "/" + a) << p.valor;
        }
    }
    // The stored code is "U"; finding July by "u" shows that the lookup ignores case.
    EXPECT_EQ(c.strDescripcionPeriodo("u", "E"), "Uztaila");
    EXPECT_TRUE(boxes.boxes().empty());
}

// One expected box: its number on the form, the object and property that supply its value, and the
// data type its definition must have.
struct Caja { std::int32_t partida; const char* objeto; const char* propiedad; const char* tipoDato; };

// The boxes are found by number; the generation list is exactly those boxes
// in form order, or (parte) holds them in that order among the model's other
// boxes.
void comprobarCajas(const clsControlPartidas& t, const char* modelo, const std::vector<Caja>& cajas,
                    bool parte = false)
{
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's next
    // checks still run.
    ASSERT_TRUE(t.booModeloTratable(modelo)) << modelo;
    for (const Caja& k : cajas) {
        std::string obj, prop;
        EXPECT_TRUE(t.booObtenerObjetoPropiedad(modelo, k.partida, obj, prop)) << modelo << " " << k.partida;
        EXPECT_EQ(obj, k.objeto) << modelo << " " << k.partida;
        EXPECT_EQ(prop, k.propiedad) << modelo << " " << k.partida;
    }
    // The generation list: the same boxes, in form order, with their master.
    CollectionPtr lista = Collection::create();
    ASSERT_TRUE(t.booObtenerListaGeneracionPA(modelo, lista));
    // With parte the model must have strictly more boxes than the list given; without it the
    // counts must match exactly, which makes an unexpected box fail before the rows are compared.
    if (parte)
        ASSERT_GT(lista->count(), static_cast<int>(cajas.size()));
    else
        ASSERT_EQ(lista->count(), static_cast<int>(cajas.size()));
    // siguiente is the index of the next expected box and moves only when a row is compared with
    // it; anterior starts at 0, so the first box number must be at least 1.
    std::size_t siguiente = 0;
    long anterior = 0;
    for (int i = 1; i <= lista->count(); ++i) {
        const CollectionPtr fila = lista->collection(i);
        const long numero = std::atol(fila->item("PARTIDA").toText().c_str());
        // Strictly greater, so a box listed twice fails as well as one out of order.
        EXPECT_GT(numero, anterior) << modelo << ": boxes in form order";
        anterior = numero;
        // For the 310 with parte, box 2 is passed over while 75 is awaited, 75 to 79 are compared,
        // and box 80 gets only the order check because every expected box has been used. Without
        // parte no row is skipped while boxes are awaited, so a wrong number fails in the
        // comparison below.
        if (siguiente == cajas.size() || (parte && numero != cajas[siguiente].partida)) continue;
        const Caja& k = cajas[siguiente++];
        EXPECT_EQ(fila->item("PARTIDA").toText(), std::to_string(k.partida));
        // MAESTRO is a collection nested in the row, holding the definition of the property that
        // fills the box.
        const CollectionPtr maestro = fila->collection("MAESTRO");
        EXPECT_EQ(maestro->item("OBJETO").toText(), k.objeto);
        EXPECT_EQ(maestro->item("CAMPO").toText(), k.propiedad);
        EXPECT_EQ(maestro->item("TIPO_DATO").toText(), k.tipoDato);
        EXPECT_EQ(maestro->item("DECIMALES").toText(), "2");
    }
    // Catches an expected box that the list lacks: without 76, siguiente would stay at 1, the
    // later rows would be skipped, and the count would be 1 instead of 5.
    EXPECT_EQ(siguiente, cajas.size()) << modelo;
}

const std::vector<Caja> k310 = {{75, "DEC_310", "BASE_IMP", "IMPORTE"},
                                {76, "DEC_310", "TIPO", "PORCENTAJE"},
                                {77, "DEC_310", "CUOTA_IVA_DEV", "IMPORTE"},
                                {78, "DEC_310", "CUOTA_IVA_DEDU", "IMPORTE"},
                                {79, "DEC_310", "CUOTA_RES_REG_GEN", "IMPORTE"}};
const std::vector<Caja> k391 = {{108, "DEC_391", "BASE_IVA_DEVENGADO", "IMPORTE"},
                                {109, "DEC_391", "TIPO_IVA_DEVENGADO", "PORCENTAJE"},
                                {110, "DEC_391", "CUOTA_IVA_DEVENGADO", "IMPORTE"},
                                {111, "DEC_391", "IVA_DED_OPER_INT", "IMPORTE"},
                                {112, "DEC_391", "IVA_DED_IMPORT", "IMPORTE"},
                                {113, "DEC_391", "IVA_DED_ADQ_INTR", "IMPORTE"},
                                {114, "DEC_391", "REGUL_BIENES_INV", "IMPORTE"},
                                {115, "DEC_391", "RESULTADO_REG_GEN", "IMPORTE"}};
// From box 76 on, the same numbers mean other properties than in k310: 76 is TIPO there and
// CUOTA_IVA_DEV here. Loading the wrong box table therefore fails on the property name, not only
// on a missing box.
const std::vector<Caja> k310Aux = {{75, "DEC_310", "BASE_IMP", "IMPORTE"},
                                   {76, "DEC_310", "CUOTA_IVA_DEV", "IMPORTE"},
                                   {77, "DEC_310", "CUOTA_IVA_DEDU", "IMPORTE"},
                                   {78, "DEC_310", "CUOTA_RES_REG_GEN", "IMPORTE"}};

TEST(ReferenceData, BoxTablesLoadForTheMainProgram)
{
    testing::RecordingMessageBoxes boxes;
    const auto& bd = baseLectura();
    ASSERT_NE(bd, nullptr);

    clsControlPartidas t;
    ASSERT_TRUE(t.booCargar(bd, "OBJETOS", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS"));
    comprobarCajas(t, "310", k310, true);
    comprobarCajas(t, "391", k391, true);
    std::string obj, prop;
    // The older 310 form ends at box 90, and a heading's box (box 2) carries
    // the whole heading, not the code the screen shows in it.
    EXPECT_TRUE(t.booObtenerObjetoPropiedad("310", 80, obj, prop));
    EXPECT_EQ(prop, "ENTREGAS_INTRA");
    EXPECT_FALSE(t.booObtenerObjetoPropiedad("310", 91, obj, prop));
    EXPECT_TRUE(t.booObtenerObjetoPropiedad("310", 2, obj, prop));
    EXPECT_EQ(prop, "EPIGRAFE_1");
    // The 391 form numbers no box 122.
    EXPECT_FALSE(t.booObtenerObjetoPropiedad("391", 122, obj, prop));

    // The newer forms of the second half of 2010 number the boxes otherwise.
    clsControlPartidas aux;
    ASSERT_TRUE(aux.booCargar(bd, "OBJETOS", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS_AUX"));
    comprobarCajas(aux, "310", k310Aux, true);
    // This box table has no 391 at all, so the model itself is refused, not just its boxes.
    EXPECT_FALSE(aux.booModeloTratable("391"));
    // The newer 310 form has no rate box and ends at box 86.
    EXPECT_TRUE(aux.booObtenerObjetoPropiedad("310", 79, obj, prop));
    EXPECT_EQ(prop, "ENTREGAS_INTRA");
    EXPECT_FALSE(aux.booObtenerObjetoPropiedad("310", 87, obj, prop));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(ReferenceData, BoxTablesLoadForThePrintModule)
{
    testing::RecordingMessageBoxes boxes;
    const auto& bd = baseLectura();
    ASSERT_NE(bd, nullptr);

    clsControlPartidas t;
    // The same box table as the main program's, joined to another objects table through other
    // column names; the expected boxes are the same.
    ASSERT_TRUE(t.booCargar(bd, "MI_OBJETOS1", "MI_OBJETO", "MI_PROPIEDAD", "MODELO_PARTIDAS"));
    comprobarCajas(t, "310", k310, true);
    comprobarCajas(t, "391", k391, true);

    // Loads into the object that already holds the first tables, and must replace them, not add to
    // them: the 391 was accepted just above and has to be refused afterwards.
    ASSERT_TRUE(t.booCargar2Semestre(bd));
    comprobarCajas(t, "310", k310Aux, true);
    EXPECT_FALSE(t.booModeloTratable("391"));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(ReferenceData, BoxValueTableOfA391Return)
{
    testing::RecordingMessageBoxes boxes;
    const auto& bd = baseLectura();
    ASSERT_NE(bd, nullptr);
    clsControlPartidas t;
    ASSERT_TRUE(t.booCargar(bd, "MI_OBJETOS1", "MI_OBJETO", "MI_PROPIEDAD", "MODELO_PARTIDAS"));

    // The print module's manager, loaded from the same definitions.
    const auto gestor = prueba::gestorDe(bd, "MI_OBJETOS1");
    CollectionPtr dec391 = Collection::create();
    ASSERT_TRUE(gestor->booCrearObjeto("DEC_391", dec391));
    // The raw figure counts ten-thousandths: 10000000 is 1000.00, 160000 is 16.00 and 1600000 is
    // 160.00, which is 16 per cent of the base.
    gestor->AsignarValor("DEC_391", "BASE_IVA_DEVENGADO", Value(Currency::fromRaw(10000000)), dec391);
    gestor->AsignarValor("DEC_391", "TIPO_IVA_DEVENGADO", Value(Currency::fromRaw(160000)), dec391);
    gestor->AsignarValor("DEC_391", "CUOTA_IVA_DEVENGADO", Value(Currency::fromRaw(1600000)), dec391);
    gestor->AsignarValor("DEC_391", "RESULTADO_REG_GEN", Value(Currency::fromRaw(1600000)), dec391);
    CollectionPtr datos = Collection::create();
    // The key must be the object name that the box table gives for these boxes, since the values
    // are reached through it.
    datos->add(dec391, "DEC_391");
    CollectionPtr tabla = Collection::create();
    ASSERT_TRUE(t.booGenerarTablaPartidas("391", *gestor, datos, tabla));
    // Boxes 111 to 114 were given no value and so get no row; 115 follows 110 directly.
    EXPECT_EQ(prueba::claves(tabla), (std::vector<std::string>{"K_108", "K_109", "K_110", "K_115"}));
    // VALOR has no decimal separator: 1000.00 with two decimals becomes 100000.
    EXPECT_EQ(prueba::textos(tabla->collection("K_108")), (std::vector<std::string>{"108", "100000"}));
    EXPECT_EQ(tabla->collection("K_109")->item("VALOR").toText(), "1600");   // the rate with its two decimals
    EXPECT_EQ(tabla->collection("K_110")->item("VALOR").toText(), "16000");
    EXPECT_TRUE(boxes.boxes().empty());
}

// Both objects tables load into the object-definition manager without a
// box, and every box property has the same definition in both.
TEST(ReferenceData, BothObjectsTablesLoadIntoTheManager)
{
    testing::RecordingMessageBoxes boxes;
    ASSERT_NE(baseLectura(), nullptr);
    const auto principal = prueba::gestorDe(baseLectura(), "OBJETOS");
    const auto impresion = prueba::gestorDe(baseLectura(), "MI_OBJETOS1");
    // Checked here as well as at the end, so that a box shown by a load is told apart from one
    // shown by the queries.
    EXPECT_TRUE(boxes.boxes().empty());

    // Only object and property matter here, not the box number, so the pairs of k310Aux repeat
    // some of k310.
    for (const std::vector<Caja>* cajas : {&k310, &k391, &k310Aux}) {
        for (const Caja& k : *cajas) {
            const std::string quien = std::string(k.objeto) + "." + k.propiedad;
            EXPECT_EQ(impresion->strTipoMemoria(k.objeto, k.propiedad), "CUR") << quien;
            EXPECT_EQ(impresion->strTipoDato(k.objeto, k.propiedad), k.tipoDato) << quien;
            EXPECT_EQ(impresion->intDecimales(k.objeto, k.propiedad), 2) << quien;
            // No figure is written down for this one; the two tables only have to agree with each
            // other.
            EXPECT_EQ(impresion->lngNumero(k.objeto, k.propiedad), principal->lngNumero(k.objeto, k.propiedad))
                << quien;
            // Lengths and counters a row leaves out are 0.
            EXPECT_EQ(impresion->lngLongitudExterna(k.objeto, k.propiedad), 0) << quien;
            EXPECT_EQ(impresion->lngLongitudSalida(k.objeto, k.propiedad), 0) << quien;
            EXPECT_EQ(impresion->lngContador(k.objeto, k.propiedad), 0) << quien;
            EXPECT_EQ(impresion->lngContadorAlternativo(k.objeto, k.propiedad), 0) << quien;
            EXPECT_EQ(principal->strTipoDato(k.objeto, k.propiedad), k.tipoDato) << quien;
        }
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

// A private copy of the empty work database, with some stored returns.
class WorkDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rows below go into a copy in this test's own folder, so no other test sees them.
        dtb = testing::openOrFail(testing::copyOfWorkDatabase(carpeta));
        ASSERT_NE(dtb, nullptr);
        db::DbError error;
        // A return belongs to a stored taxpayer.
        ASSERT_TRUE(dtb->execute("INSERT INTO PERSONAS (NIF) VALUES ('11111111H')", error)) << error.description;
        const char* insertar = "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, ST_GE, "
                               "ST_RES, ST_SIMP, ST_GRUPO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";
        // The last four values of each row are the flags ST_GE, ST_RES, ST_SIMP and ST_GRUPO.
        // Between them the rows cover set, unset, empty and Null flags, and one in lower case with
        // spaces around it.
        const std::vector<std::vector<Value>> filas = {
            {Value("11111111H"), Value("303"), Value("2010"), Value("3"), Value(std::int32_t{1}), Value("S"),
             Value("S"), Value("N"), Value("N")},
            {Value("11111111H"), Value("310"), Value("2010"), Value("2"), Value(std::int32_t{1}), Value(""),
             Value(""), Value(" s "), Value("")},
            {Value("11111111H"), Value("322"), Value("2009"), Value("D"), Value(std::int32_t{2}), Value::null(),
             Value::null(), Value::null(), Value("S")},
            {Value("11111111H"), Value("303"), Value("2009"), Value("4"), Value(std::int32_t{1}), Value("N"),
             Value("S"), Value("N"), Value("N")},
            {Value("11111111H"), Value("390"), Value("2009"), Value("0"), Value(std::int32_t{1}), Value("N"),
             Value("N"), Value("N"), Value("N")},
            // A stored value holding a quote is found by that very value.
            {Value("11111111H"), Value("353"), Value("2010"), Value("O'D"), Value(std::int32_t{1}), Value("N"),
             Value("N"), Value("N"), Value("S")},
        };
        for (const std::vector<Value>& f : filas) ASSERT_TRUE(dtb->execute(insertar, error, f)) << error.description;
    }
    void TearDown() override
    {
        // Runs even when SetUp stopped early, hence the null check. Closing here releases the file
        // before the folder is removed.
        if (dtb) dtb->close();
    }

    // Declared before dtb, so it is destroyed after it.
    testing::ScratchFolder carpeta;
    std::shared_ptr<db::Database> dtb;
};

TEST_F(WorkDatabase, TaxSituationOfAStoredReturn)
{
    testing::RecordingMessageBoxes boxes;
    // Left without Inicializar: the situation is read from the database passed in the call and
    // needs no period catalogue.
    clsControlPeriodo c;
    struct Caso { const char* modelo; const char* ejercicio; const char* periodo; std::int32_t secuencia; const char* sit; };
    // ST_GE and ST_RES both "S" give GRA, ST_RES alone gives GEN, " s " in ST_SIMP gives SIM, and
    // ST_GRUPO gives GRP even when the other flags are Null. An empty result stands both for a
    // return that is not stored and for a stored one with no flag set, such as the 390.
    const Caso casos[] = {
        {"303", "2010", "3", 1, "GRA"},
        {"310", "2010", "2", 1, "SIM"},
        {"322", "2009", "D", 2, "GRP"},
        {"303", "2009", "4", 1, "GEN"},
        {"390", "2009", "0", 1, ""},
        {"322", "2009", "D", 1, ""},      // another sequence
        {"303", "2011", "3", 1, ""},
        {"303", "2010", "3' OR '1'='1", 1, ""},   // values never become statement text
        {"303", "2010' OR '1'='1", "3", 1, ""},
        {"303' OR '1'='1' --", "2010", "3", 1, ""},
        {"353", "2010", "O'D", 1, "GRP"},
        {"353", "2010", "O", 1, ""},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(c.strObtenerSituacionTributaria(k.modelo, k.ejercicio, k.periodo, k.secuencia, dtb, "11111111H"), k.sit)
            << k.modelo << " " << k.ejercicio << " " << k.periodo << " " << k.secuencia;
    // A return that is not found is an ordinary answer and shows no box.
    EXPECT_TRUE(boxes.boxes().empty());
}

} // namespace
} // namespace kovel::periods
