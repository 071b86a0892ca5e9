// Loading the configuration: the three tables, the initial sort order, the
// work database, and what a failure leaves; Cerrar.
#include "gestor_prueba.h"

#include "common/widgets/cls_ges_msg.h"
#include "common/zeg_fini.h"
#include "platform/testing/values.h"
#include "platform/value.h"

namespace {

using namespace prueba_gestor;
using Strings = std::vector<std::string>;

// Loads configurations, whole and damaged, and checks what the manager holds afterwards. Loading
// takes the messages first, then the columns, the filters and the initial sort order, and a
// failure keeps the later steps from running while what was already loaded stays. The work
// database is opened even when the configuration tables fail, though an exclusive open can itself
// be refused. Cerrar then saves the settings, drops the collections and closes the database, but
// saves nothing if the configuration did not load. The helper gestor returns a manager already
// loaded and reports the result through its second argument.
TEST_F(GestorPrueba, LoadsColumnsFiltersMessagesAndOpensTheWorkDatabase)
{
    bool cargada = false;
    auto g = gestor(lecturaNormal(), &cargada);
    EXPECT_TRUE(cargada);
    EXPECT_EQ(nombres(g->colCampos()), (Strings{"NIF", "NOMBRE", "EJERCICIO", "MODELO", "PER", "IMPORTE", "SECUENCIA"}));
    EXPECT_EQ(nombres(g->colOrden()), (Strings{"MODELO", "EJERCICIO"}));
    ASSERT_EQ(g->colCombos()->count(), 2);
    EXPECT_EQ(g->combo(1)->strNombre, "MODELO");
    EXPECT_EQ(g->combo(1)->lngAnchura, 1200);
    EXPECT_EQ(g->combo(2)->objCampoCodigo, g->campo("EJERCICIO"));
    // The combos are filled from the work database: "all" first, then the
    // distinct values in order.
    EXPECT_EQ(g->combo(1)->colValores->count(), 3);
    // Positions count from 1 and the all entry is the first, so the second is the lowest stored
    // model.
    EXPECT_EQ(g->combo(1)->colValores->collection(2)->item("MODELO").toText(), "303");
    // Message codes are found without regard to case, and the C before the colon shows which
    // language's text was taken.
    EXPECT_EQ(g->objGestorMensajes()->strMensaje("m_salir"), "C:M_SALIR");
    EXPECT_EQ(g->strMensajePregunta(), "C:M_ZERBINET_PREGUNTA");
    EXPECT_TRUE(g->dtbW());
}

TEST_F(GestorPrueba, TextsFollowTheLanguageOfTheLoading)
{
    // The language is given before loading, because titles, descriptions and messages are chosen
    // from their Spanish or Basque cells as the rows are read.
    auto g = gestor(lecturaNormal(), nullptr, "E");
    EXPECT_EQ(g->campo("NOMBRE")->strTitulo, "Izena");
    EXPECT_EQ(g->campo("PER")->strCampoTabla(), "PER_EUS");
    EXPECT_EQ(g->combo(1)->strDescripcion, "Eredua");
    EXPECT_EQ(g->strMensajeAviso(), "E:M_ZERBINET_AVISO");
}

// The counts show the order of the steps: without messages no columns are read even though their
// table exists, and without filters the seven columns stay but no sort order is built.
TEST_F(GestorPrueba, AMissingTableStopsTheLoadingWhereItStands)
{
    struct Caso {
        const char* nombre;
        bool campos, combos, mensajes;
        std::size_t columnas, filtros, orden;
    } casos[] = {
        {"sin mensajes", true, true, false, 0, 0, 0},
        {"sin columnas", false, true, true, 0, 0, 0},
        {"sin filtros", true, false, true, 7, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Starts as true, so the false expected below has to come from the loading.
        bool cargada = true;
        auto g = gestor(lectura(c.campos ? camposSQL("PRESENTACION", kCamposNormales) : "",
                                c.combos ? combosSQL("PRESENTACION", kCombosNormales) : "",
                                c.mensajes ? mensajesSQL("PRESENTACION") : ""),
                        &cargada);
        EXPECT_FALSE(cargada);
        Strings esperadas{"Consulta Base Datos"};
        // Without messages the online-office texts are asked of an empty table.
        if (!c.mensajes) esperadas.insert(esperadas.end(), 3, "");
        EXPECT_EQ(cajasVistas(), esperadas);
        EXPECT_EQ(static_cast<std::size_t>(g->colCampos()->count()), c.columnas);
        EXPECT_EQ(static_cast<std::size_t>(g->colCombos()->count()), c.filtros);
        EXPECT_EQ(static_cast<std::size_t>(g->colOrden()->count()), c.orden);
        EXPECT_TRUE(g->dtbW()) << "the work database is opened all the same";
    }
}

TEST_F(GestorPrueba, AnUnreadableReadDatabaseStillOpensTheWorkDatabase)
{
    bool cargada = true;
    auto g = gestor(carpeta / "NO_EXISTE.MDB", &cargada);
    EXPECT_FALSE(cargada);
    // The first box reports the read database. The three with an empty title follow because no
    // messages were loaded, just as when the message table is missing.
    EXPECT_EQ(cajasVistas(), (Strings{"Cargar Configuracion Gestor de Presentacion", "", "", ""}));
    EXPECT_TRUE(g->colCampos()->empty());
    EXPECT_TRUE(g->dtbW());
}

TEST_F(GestorPrueba, BadRowsAreLeftOutAndFailTheConfiguration)
{
    // In the first case ' nif ' is trimmed and upper-cased to NIF, which the list already has. A
    // bad column also keeps the filters from loading, so their count is 0 although both filter
    // rows are good. In the last case the columns are complete and the first filter stays; the
    // second is dropped because NO_HAY is no column.
    struct Caso {
        const char* nombre;
        std::vector<std::string> campos;
        std::vector<std::string> combos;
        Strings cajas;
        Strings columnas;
        int filtros;
    } casos[] = {
        {"CAMPO repetido",
         {kCamposNormales[0], kCamposNormales[1], "3, ' nif ', 'STR', '9', 'I', 'x', 'x', 'S', 'S', '0', '', '', 'x', 'x', ''"},
         kCombosNormales,
         {"Cargar Campos"},
         {"NIF", "NOMBRE"},
         0},
        {"CAMPO vacío",
         {kCamposNormales[0], "2, '', 'STR', '9', 'I', 'x', 'x', 'S', 'S', '0', '', '', 'x', 'x', ''"},
         kCombosNormales,
         {"Cargar Campos"},
         {"NIF"},
         0},
        {"filtro de columna desconocida",
         kCamposNormales,
         {kCombosNormales[0], "2, 'OTRO', 'Otro', 'Beste', 'NO_HAY', 'MODELO', 'S', '0'"},
         {"Cargar Valores de Combo"},
         {"NIF", "NOMBRE", "EJERCICIO", "MODELO", "PER", "IMPORTE", "SECUENCIA"},
         1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        bool cargada = true;
        auto g = gestor(lectura(camposSQL("PRESENTACION", c.campos), combosSQL("PRESENTACION", c.combos),
                                mensajesSQL("PRESENTACION")),
                        &cargada);
        EXPECT_FALSE(cargada);
        EXPECT_EQ(cajasVistas(), c.cajas);
        EXPECT_EQ(nombres(g->colCampos()), c.columnas);
        EXPECT_EQ(g->colCombos()->count(), c.filtros);
        EXPECT_TRUE(g->colOrden()->empty()) << "no sort order after a failure";
    }
}

TEST_F(GestorPrueba, ARowWithoutAColumnIsLeftOut)
{
    // The table has 3 of the 15 columns a row should have. Ten boxes are expected, not twelve,
    // because description and title are read in one language only, so DES_EUS and TIT_EUS are not
    // asked for.
    const std::string sql = "CREATE TABLE PRESENTACION_CAMPOS (ORDEN INTEGER, CAMPO TEXT, TIPO TEXT);"
                            "INSERT INTO PRESENTACION_CAMPOS VALUES (1, 'NIF', 'STR');";
    bool cargada = true;
    auto g = gestor(lectura(sql, combosSQL("PRESENTACION", {}), mensajesSQL("PRESENTACION")), &cargada);
    EXPECT_FALSE(cargada);
    // One box per missing column of the row.
    EXPECT_EQ(cajasVistas(), Strings(10, "Cargar Valores de Campo"));
    // NIF itself was readable, but a column that failed in part does not enter the list.
    EXPECT_TRUE(g->colCampos()->empty());
}

TEST_F(GestorPrueba, InitialSortOrderTakesEachPositionOnce)
{
    // Gives the values of a row in the order of the table's columns; position, name and initial
    // order vary and the rest is filler.
    const auto fila = [](int orden, const char* campo, const char* inicial) {
        return std::to_string(orden) + ", '" + campo + "', 'STR', '5', 'I', '" + campo + "', '" + campo +
               "', 'S', 'S', '" + inicial + "', '', '', 't', 't', ''";
    };
    // Positions run from 1 to the number of columns, so 5 among three columns is ignored, as are 0
    // and -1. When two columns claim position 1, the earlier row wins. In the third case 2.5
    // rounds to 2 and nobody has position 1, yet the gap does no harm: NOMBRE comes at 2 and NIF
    // at 3. None of this makes the load fail.
    struct Caso {
        std::vector<std::string> campos;
        Strings orden;
    } casos[] = {
        {{fila(1, "NIF", "1"), fila(2, "NOMBRE", "5"), fila(3, "MODELO", "0")}, {"NIF"}},
        {{fila(1, "NIF", "1"), fila(2, "NOMBRE", "1"), fila(3, "MODELO", "2")}, {"NIF", "MODELO"}},
        {{fila(1, "NIF", "3"), fila(2, "NOMBRE", "2.5"), fila(3, "MODELO", "-1")}, {"NOMBRE", "NIF"}},
        {{fila(1, "NIF", "0"), fila(2, "NOMBRE", "0")}, {}},
        {{}, {}},
    };
    int n = 0;
    for (const auto& c : casos) {
        ini = carpeta / ("ORDEN" + std::to_string(++n) + ".INI");   // nothing saved by the case before
        bool cargada = false;
        auto g = gestor(lectura(camposSQL("PRESENTACION", c.campos), combosSQL("PRESENTACION", {}),
                                mensajesSQL("PRESENTACION")),
                        &cargada);
        EXPECT_TRUE(cargada);
        EXPECT_EQ(nombres(g->colOrden()), c.orden);
    }
}

TEST_F(GestorPrueba, AnExclusiveOpenRefusedByAnotherUserFails)
{
    // Holds the work database open from another process for the whole test, and the assertion
    // makes sure that it really does.
    kovel::testing::OtherProcess otro(trabajo, false, false);
    ASSERT_TRUE(otro.opened());
    auto g = std::make_unique<gpre::clsGesPresentacion>();
    g->strBD(trabajo);
    g->strConsulta("LISTA");
    g->strFicConfiguracion(ini);
    // Has to be set before loading, since loading is what opens the work database.
    g->booExclusivo(true);
    EXPECT_FALSE(g->booCargarConfiguracion(lecturaNormal()));
    const Strings vistas = cajasVistas();
    // Just the first box is compared; others may follow it.
    EXPECT_EQ(vistas.front(), "Cargar Configuracion Gestor de Presentacion");
    EXPECT_FALSE(g->dtbW());
}

TEST_F(GestorPrueba, CerrarSavesOnceAndOnlyAfterAConfigurationThatLoaded)
{
    {
        auto g = gestor(lecturaNormal());
        g->campo("MODELO")->strValorSeleccion = "390";
        g->Cerrar();
        // After closing, the column collection itself is gone, not merely empty, so columns must
        // not be asked for any more.
        EXPECT_FALSE(g->colCampos());
        EXPECT_FALSE(g->dtbW());
        kovel::testing::ScratchFolder otra;
        // Points the settings elsewhere, so that a second save on release would not go unnoticed
        // in the first file by landing there again.
        g->strFicConfiguracion(otra / "OTRO.INI");
    }   // release: Cerrar again, nothing saved there
    EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "Gestion de Presentaciones - PRESENTACION", "Numero Campos", ""), "7");
    auto copia = kovel::testing::readFile(ini);
    // A configuration that failed does not overwrite the saved settings.
    {
        // The filter table is missing, so loading fails with one column already in the list.
        // Saving at this point would replace the stored count of 7 with 1.
        auto g = gestor(lectura(camposSQL("PRESENTACION", {kCamposNormales[0]}), "", mensajesSQL("PRESENTACION")));
        // Reading the boxes also empties the record, which discards the expected one.
        cajasVistas();
        g->Cerrar();
    }
    EXPECT_EQ(kovel::testing::readFile(ini), copia);
    auto g = gestor(lecturaNormal());
    EXPECT_EQ(g->campo("MODELO")->strValorSeleccion, "390");
}

} // namespace
