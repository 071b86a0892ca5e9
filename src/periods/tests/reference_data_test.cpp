// The period catalogue and the box tables as the build generates them in the
// read database, and the tax situation of a return stored in a work
// database, read through the platform database layer.
#include "fakes.h"

#include "periods/control_partidas.h"
#include "periods/database_consulta.h"
#include "periods/exercise.h"

#include "platform/database.h"
#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace kovel::periods {
namespace {

namespace fs = std::filesystem;

std::shared_ptr<db::Database> abrirLectura()
{
    db::DbError error;
    auto dtb = db::Database::open(std::string(KOVEL_BUILD_DATA_DIR) + "/KOVELR09.MDB", false, true, error);
    EXPECT_NE(dtb, nullptr) << error.number << " " << error.description;
    return dtb;
}

TEST(ReferenceData, PeriodCatalogueHoldsEveryPeriodCode)
{
    testing::RecordingMessageBoxes boxes;
    auto dtb = abrirLectura();
    ASSERT_NE(dtb, nullptr);
    ConsultaSobreBaseDatos bd(dtb);
    clsControlPeriodo c;
    c.Inicializar(kEjercicioVigente, true, bd, "", true);
    ASSERT_NE(c.colDefinicionPeriodos(), nullptr);
    EXPECT_TRUE(boxes.boxes().empty());

    // The same rows, in the same order, as the catalogue the other tests use.
    const std::vector<FilaConsulta> esperadas = prueba::filasListaPeriodos();
    const CollectionPtr cat = c.colDefinicionPeriodos();
    ASSERT_EQ(cat->count(), static_cast<int>(esperadas.size()));
    for (int i = 1; i <= cat->count(); ++i) {
        const CollectionPtr entrada = cat->collection(i);
        const FilaConsulta& f = esperadas[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(cat->keyAt(i), f[2].valor.toText());
        EXPECT_EQ(entrada->count(), static_cast<int>(f.size()));
        for (const CampoFila& campo : f)
            EXPECT_EQ(entrada->item(campo.nombre).toText(), campo.valor.toText()) << i << " " << campo.nombre;
    }

    std::string ini, fin;
    c.ObtenerFechaIniFin("F", 2008, ini, fin);
    EXPECT_EQ(fin, "29/2/2008");
    EXPECT_EQ(c.strDescripcionPeriodo("u", "E"), "Uztaila");
    EXPECT_EQ(c.strCalcularTipoPeriodo("4"), "T");
}

struct Caja { std::int32_t partida; const char* objeto; const char* propiedad; const char* tipoDato; };

void comprobarCajas(const clsControlPartidas& t, const char* modelo, const std::vector<Caja>& cajas)
{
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
    ASSERT_EQ(lista->count(), static_cast<int>(cajas.size()));
    for (int i = 1; i <= lista->count(); ++i) {
        const CollectionPtr fila = lista->collection(i);
        const Caja& k = cajas[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(fila->item("PARTIDA").toText(), std::to_string(k.partida));
        const CollectionPtr maestro = fila->collection("MAESTRO");
        EXPECT_EQ(maestro->item("OBJETO").toText(), k.objeto);
        EXPECT_EQ(maestro->item("CAMPO").toText(), k.propiedad);
        EXPECT_EQ(maestro->item("TIPO_DATO").toText(), k.tipoDato);
        EXPECT_EQ(maestro->item("DECIMALES").toText(), "2");
    }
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
const std::vector<Caja> k310Aux = {{75, "DEC_310", "BASE_IMP", "IMPORTE"},
                                   {76, "DEC_310", "CUOTA_IVA_DEV", "IMPORTE"},
                                   {77, "DEC_310", "CUOTA_IVA_DEDU", "IMPORTE"},
                                   {78, "DEC_310", "CUOTA_RES_REG_GEN", "IMPORTE"}};

TEST(ReferenceData, BoxTablesLoadForTheMainProgram)
{
    testing::RecordingMessageBoxes boxes;
    auto dtb = abrirLectura();
    ASSERT_NE(dtb, nullptr);
    ConsultaSobreBaseDatos bd(dtb);

    clsControlPartidas t;
    ASSERT_TRUE(t.booCargar(bd, "OBJETOS", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS"));
    comprobarCajas(t, "310", k310);
    comprobarCajas(t, "391", k391);
    std::string obj, prop;
    EXPECT_FALSE(t.booObtenerObjetoPropiedad("310", 80, obj, prop));
    EXPECT_FALSE(t.booObtenerObjetoPropiedad("391", 75, obj, prop));

    // The newer forms of the second half of 2010 number the boxes otherwise.
    clsControlPartidas aux;
    ASSERT_TRUE(aux.booCargar(bd, "OBJETOS", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS_AUX"));
    comprobarCajas(aux, "310", k310Aux);
    EXPECT_FALSE(aux.booModeloTratable("391"));
    EXPECT_FALSE(aux.booObtenerObjetoPropiedad("310", 79, obj, prop));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(ReferenceData, BoxTablesLoadForThePrintModule)
{
    testing::RecordingMessageBoxes boxes;
    auto dtb = abrirLectura();
    ASSERT_NE(dtb, nullptr);
    ConsultaSobreBaseDatos bd(dtb);

    clsControlPartidas t;
    ASSERT_TRUE(t.booCargar(bd, "MI_OBJETOS1", "MI_OBJETO", "MI_PROPIEDAD", "MODELO_PARTIDAS"));
    comprobarCajas(t, "310", k310);
    comprobarCajas(t, "391", k391);

    ASSERT_TRUE(t.booCargar2Semestre(bd));
    comprobarCajas(t, "310", k310Aux);
    EXPECT_FALSE(t.booModeloTratable("391"));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(ReferenceData, BoxValueTableOfA391Return)
{
    testing::RecordingMessageBoxes boxes;
    auto dtb = abrirLectura();
    ASSERT_NE(dtb, nullptr);
    ConsultaSobreBaseDatos bd(dtb);
    clsControlPartidas t;
    ASSERT_TRUE(t.booCargar(bd, "MI_OBJETOS1", "MI_OBJETO", "MI_PROPIEDAD", "MODELO_PARTIDAS"));

    prueba::GestorObjetosPrueba gestor;
    CollectionPtr dec391 = Collection::create();
    for (const Caja& k : k391) gestor.definiciones["DEC_391"][k.propiedad] = "CUR";
    dec391->add(Value(Currency::fromRaw(10000000)), "BASE_IVA_DEVENGADO");
    dec391->add(Value(Currency::fromRaw(160000)), "TIPO_IVA_DEVENGADO");
    dec391->add(Value(Currency::fromRaw(1600000)), "CUOTA_IVA_DEVENGADO");
    dec391->add(Value(Currency::fromRaw(1600000)), "RESULTADO_REG_GEN");
    CollectionPtr datos = Collection::create();
    datos->add(dec391, "DEC_391");
    CollectionPtr tabla = Collection::create();
    ASSERT_TRUE(t.booGenerarTablaPartidas("391", gestor, datos, tabla));
    EXPECT_EQ(prueba::claves(tabla), (std::vector<std::string>{"K_108", "K_109", "K_110", "K_115"}));
    EXPECT_EQ(tabla->collection("K_110")->item("VALOR").toText(), "160.00");
    EXPECT_TRUE(boxes.boxes().empty());
}

// A private copy of the empty work database, with some stored returns.
class WorkDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* artefactos = std::getenv("KOVEL_TEST_ARTIFACTS");
        // One folder per test and process: CTest runs the tests side by side.
        carpeta = fs::path(artefactos ? artefactos : fs::temp_directory_path().string()) /
                  ("periods-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                   std::to_string(::getpid()));
        fs::remove_all(carpeta);
        fs::create_directories(carpeta);
        const fs::path copia = carpeta / "DEDIVE09.MDB";
        fs::copy_file(fs::path(KOVEL_BUILD_DATA_DIR) / "DEDIVE09VB.MDB", copia);
        db::DbError error;
        dtb = db::Database::open(copia.string(), false, false, error);
        ASSERT_NE(dtb, nullptr) << error.description;
        const char* insertar = "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, ST_GE, "
                               "ST_RES, ST_SIMP, ST_GRUPO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";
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
        };
        for (const std::vector<Value>& f : filas) ASSERT_TRUE(dtb->execute(insertar, error, f)) << error.description;
    }
    void TearDown() override
    {
        if (dtb) dtb->close();
        fs::remove_all(carpeta);
    }

    fs::path carpeta;
    std::shared_ptr<db::Database> dtb;
};

TEST_F(WorkDatabase, TaxSituationOfAStoredReturn)
{
    testing::RecordingMessageBoxes boxes;
    ConsultaSobreBaseDatos bd(dtb);
    clsControlPeriodo c;
    struct Caso { const char* modelo; const char* ejercicio; const char* periodo; std::int32_t secuencia; const char* sit; };
    const Caso casos[] = {
        {"303", "2010", "3", 1, "GRA"},
        {"310", "2010", "2", 1, "SIM"},
        {"322", "2009", "D", 2, "GRP"},
        {"303", "2009", "4", 1, "GEN"},
        {"390", "2009", "0", 1, ""},
        {"322", "2009", "D", 1, ""},      // another sequence
        {"303", "2011", "3", 1, ""},
        {"303", "2010", "3' OR '1'='1", 1, ""},   // values never become statement text
    };
    for (const Caso& k : casos)
        EXPECT_EQ(c.strObtenerSituacionTributaria(k.modelo, k.ejercicio, k.periodo, k.secuencia, bd), k.sit)
            << k.modelo << " " << k.ejercicio << " " << k.periodo << " " << k.secuencia;
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(WorkDatabase, AQueryThatFailsIsReportedAndGivesNothing)
{
    testing::RecordingMessageBoxes boxes;
    ConsultaSobreBaseDatos bd(dtb);
    EXPECT_EQ(bd.colConsultaDAO("SELECT NO_HAY FROM DECLARACIONES", 0, ""), nullptr);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Consulta Base Datos");

    // Rows keyed by a column, with a row limit.
    boxes.clear();
    const CollectionPtr filas = bd.colConsultaDAO(
        "SELECT MODELO, PERIODO, ST_GRUPO FROM DECLARACIONES WHERE EJERCICIO = ? ORDER BY MODELO", 2, "modelo, periodo",
        {Value("2009")});
    ASSERT_NE(filas, nullptr);
    EXPECT_EQ(prueba::claves(filas), (std::vector<std::string>{"303_4", "322_D"}));
    EXPECT_EQ(prueba::claves(filas->collection(1)), (std::vector<std::string>{"MODELO", "PERIODO", "ST_GRUPO"}));
    EXPECT_EQ(filas->collection(2)->item("ST_GRUPO").toText(), "S");

    // A repeated row key is a failure of the shaping.
    EXPECT_EQ(bd.colConsultaDAO("SELECT DEC_NIF FROM DECLARACIONES", 0, "DEC_NIF"), nullptr);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "colConsultaDAO");
}

} // namespace
} // namespace kovel::periods
