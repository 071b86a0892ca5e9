// The box table over small tables written into a database file for each
// case: how each program's pair is chosen, the load's refusals, the lookups,
// the ordered box list and the box-value table of a return, built by the
// object-definition manager loaded from the same objects table.
#include "periodos_fixture.h"

#include "periods/control_partidas.h"

#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

namespace kovel::periods {
namespace {

using prueba::propiedad;

// A box row: MODELO, ORDEN, PARTIDA, TIPO and the two pairs (nullptr for a
// Null column).
std::vector<Value> partida(const char* modelo, std::int32_t orden, const char* numero, const char* obj,
                           const char* prop, const char* miObj, const char* miProp)
{
    // A null pointer becomes a Null column instead of reaching the text constructor, so a case can
    // describe a box that has no pair, or only half of one.
    auto texto = [](const char* s) { return s ? Value(s) : Value::null(); };
    // The values are positional and must stay in the order of the column list in tablaPartidas.
    // Each box gets the same TIPO, since no case depends on it, and the box number goes in as text
    // so that a case can write "7.6".
    return {Value(modelo), Value(orden), Value(numero), Value("IMPORTE"), texto(obj), texto(prop), texto(miObj),
            texto(miProp)};
}

// Tests call this again under a name that Base has already written and then expect only the new
// rows to count, so a second call replaces the table's contents instead of adding to them.
void tablaPartidas(prueba::BasePrueba& bd, const std::string& nombre, const std::vector<std::vector<Value>>& filas)
{
    // MODELO and the four pair columns compare without regard to ASCII case. PARTIDA is plain
    // text, so a number is stored as written and it is the load that turns it into a box number.
    bd.tabla(nombre,
             "MODELO TEXT COLLATE NOCASE, ORDEN INTEGER, PARTIDA TEXT, TIPO TEXT, OBJETO TEXT COLLATE NOCASE, "
             "PROPIEDAD TEXT COLLATE NOCASE, MI_OBJETO TEXT COLLATE NOCASE, MI_PROPIEDAD TEXT COLLATE NOCASE",
             filas);
}

// The main program's objects, the print module's, and the boxes of two
// models written out of form order.
struct Base : prueba::BasePrueba {
    Base()
    {
        // CUOTA, BASE_IMP and DEC_391 are defined only here. A load that takes its masters from
        // the print module's table cannot resolve boxes that point at them.
        prueba::tablaObjetos(*this, "OBJETOS",
                             {propiedad("DEC_310", 1, "BASE_IMP"), propiedad("DEC_310", 2, "TIPO", "CUR", "IMPORTE",
                                                                             "Tipo del programa principal"),
                              propiedad("DEC_310", 3, "CUOTA"), propiedad("DEC_391", 1, "BASE")});
        // DEC_310.TIPO is in both objects tables with different descriptions, so a test can read
        // DES_CAS of a box's master and tell which table it came from.
        prueba::tablaObjetos(*this, "MI_OBJETOS1",
                             {propiedad("MI_310", 1, "BI"),
                              propiedad("DEC_310", 2, "TIPO", "CUR", "IMPORTE", "Tipo del módulo de impresión")});
        // ORDEN puts the 310 boxes as 75, 76, 79 while they are written as 79, 75, 76, so a load
        // that kept the written order would be noticed. The 391 code carries blanks on both sides
        // to make the load trim it, and only box 75 has a second pair.
        tablaPartidas(*this, "MODELO_PARTIDAS",
                      {partida("310", 3, "79", "DEC_310", "CUOTA", nullptr, nullptr),
                       partida("310", 1, "75", "DEC_310", "BASE_IMP", "MI_310", "BI"),
                       partida(" 391 ", 1, "108", "DEC_391", "BASE", nullptr, nullptr),
                       partida("310", 2, "76", "DEC_310", "TIPO", nullptr, nullptr)});
    }
};

TEST(BoxTable, MainProgramLoadAndLookups)
{
    testing::RecordingMessageBoxes boxes;
    Base bd;
    clsControlPartidas t;
    // Before any load the table knows no model, and asking about one gives False instead of
    // raising an error.
    EXPECT_FALSE(t.booModeloTratable("310"));
    // The third and fourth arguments are column names of the boxes table: they choose which of a
    // row's two pairs the load keeps. The second is the objects table where each chosen pair must
    // have its master row.
    ASSERT_TRUE(t.booCargar(bd.Dtb(), "OBJETOS", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS"));
    EXPECT_TRUE(boxes.boxes().empty());

    struct Caso { const char* modelo; std::int32_t partida; bool hay; const char* obj; const char* prop; };
    const Caso casos[] = {
        {"310", 75, true, "DEC_310", "BASE_IMP"},
        {"310", 76, true, "DEC_310", "TIPO"},
        {"310", 79, true, "DEC_310", "CUOTA"},
        {"310", 77, false, "", ""},
        {"391", 108, true, "DEC_391", "BASE"},   // the model code is trimmed
        {" 391", 108, true, "DEC_391", "BASE"},
        {"391", 75, false, "", ""},
        {"303", 75, false, "", ""},
    };
    for (const Caso& k : casos) {
        // The outputs start as "x" to show that the lookup writes them on a miss too: for 310 box
        // 77 the caller does not keep what the variables held before.
        std::string obj = "x", prop = "x";
        EXPECT_EQ(t.booObtenerObjetoPropiedad(k.modelo, k.partida, obj, prop), k.hay) << k.modelo << " " << k.partida;
        EXPECT_EQ(obj, k.obj);
        EXPECT_EQ(prop, k.prop);

        // This lookup hits and misses on the same boxes as the other one, but after a load with
        // the main columns it gives the same texts for each case, even for 310 box 75, whose row
        // holds MI_310.BI.
        std::string miObj = "x", miProp = "x";
        EXPECT_EQ(t.booObtenerMIObjetoPropiedad(k.modelo, k.partida, miObj, miProp), k.hay);
        EXPECT_EQ(miObj, "");
        EXPECT_EQ(miProp, "");
    }
    EXPECT_TRUE(t.booModeloTratable("310"));
    // The code asked for is trimmed as well as the stored one, so blanks on either side do not
    // matter.
    EXPECT_TRUE(t.booModeloTratable(" 391 "));
    EXPECT_FALSE(t.booModeloTratable("303"));
    // A lookup that finds nothing is a normal answer, not an error: none of the misses above
    // showed a box.
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(BoxTable, BoxRowsKeepTheChosenPairAndTheirMasterInFormOrder)
{
    Base bd;
    clsControlPartidas t;
    ASSERT_TRUE(t.booCargar(bd.Dtb(), "OBJETOS", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS"));
    CollectionPtr lista = Collection::create();
    // An item already in the list shows whether the call clears it. One old item plus the three
    // boxes of 310 gives a count of 4, and the first box is then item 2, as positions count from
    // 1.
    lista->add(Value("de antes"));
    ASSERT_TRUE(t.booObtenerListaGeneracionPA("310", lista));
    ASSERT_EQ(lista->count(), 4);
    EXPECT_EQ(lista->item(1).toText(), "de antes");   // the list is appended to
    const CollectionPtr primera = lista->collection(2);
    // The exact field list matters: the row holds one pair under OBJETO and PROPIEDAD whichever
    // columns were chosen, the MI columns are not carried over, and the master row hangs from it
    // as a nested collection.
    EXPECT_EQ(prueba::claves(primera),
              (std::vector<std::string>{"MODELO", "PARTIDA", "TIPO", "OBJETO", "PROPIEDAD", "MAESTRO"}));
    // In the boxes table's ORDEN, not in the order the rows were written.
    EXPECT_EQ(primera->item("PARTIDA").toText(), "75");
    EXPECT_EQ(lista->collection(3)->item("PARTIDA").toText(), "76");
    EXPECT_EQ(lista->collection(4)->item("PARTIDA").toText(), "79");
    EXPECT_EQ(primera->collection("MAESTRO")->item("CAMPO").toText(), "BASE_IMP");
    EXPECT_EQ(lista->collection(3)->collection("MAESTRO")->item("DES_CAS").toText(), "Tipo del programa principal");

    // The rows handed out are the table's own.
    CollectionPtr otra = Collection::create();
    ASSERT_TRUE(t.booObtenerListaGeneracionPA("310", otra));
    // This compares the pointers, not the contents. A caller that changes a row it was given
    // changes it for each other list taken from the same load.
    EXPECT_EQ(otra->collection(1), primera);
}

TEST(BoxTable, PrintModuleLoadFallsBackOnTheMainPair)
{
    testing::RecordingMessageBoxes boxes;
    Base bd;
    // Base's own boxes would not load here, because DEC_310.CUOTA and DEC_391.BASE have no master
    // in MI_OBJETOS1. The two boxes written instead cover both ways: 75 has an MI pair and 76 has
    // none.
    tablaPartidas(bd, "MODELO_PARTIDAS",
                  {partida("310", 1, "75", "DEC_310", "BASE_IMP", "MI_310", "BI"),
                   partida("310", 2, "76", "DEC_310", "TIPO", nullptr, nullptr)});
    clsControlPartidas t;
    // The fallback is decided box by box. Box 75 keeps MI_310.BI, while box 76, with both MI
    // columns Null, takes DEC_310.TIPO from the main pair.
    ASSERT_TRUE(t.booCargar(bd.Dtb(), "MI_OBJETOS1", "MI_OBJETO", "MI_PROPIEDAD", "MODELO_PARTIDAS"));
    std::string obj, prop;
    ASSERT_TRUE(t.booObtenerObjetoPropiedad("310", 75, obj, prop));
    EXPECT_EQ(obj + "." + prop, "MI_310.BI");
    ASSERT_TRUE(t.booObtenerObjetoPropiedad("310", 76, obj, prop));
    EXPECT_EQ(obj + "." + prop, "DEC_310.TIPO");   // its master is found among MI_OBJETOS1
    CollectionPtr lista = Collection::create();
    ASSERT_TRUE(t.booObtenerListaGeneracionPA("310", lista));
    EXPECT_EQ(lista->collection(2)->collection("MAESTRO")->item("DES_CAS").toText(), "Tipo del módulo de impresión");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(BoxTable, LoadRefusals)
{
    struct Caso {
        const char* nombre;
        std::vector<prueba::Propiedad> objetos;
        std::vector<std::vector<Value>> partidas;
        const char* campoObjeto;
        const char* campoPropiedad;
        // An empty list means that the load is refused silently. That is the outcome for a
        // repeated box number and for a pair used by two boxes, where False is the only sign the
        // caller gets.
        std::vector<std::string> textos;   // boxes shown
        std::vector<std::string> titulos;
    };
    const std::vector<prueba::Propiedad> objetos = {propiedad("A", 1, "P"), propiedad("A", 2, "Q"),
                                                    propiedad("MI", 1, "R")};
    // Half an MI pair is refused even though the main pair A.P is complete, as the fallback needs
    // both columns Null. Box "7.6" is reported as K_8, so the number is rounded, not cut. The pair
    // "a" and " z " is looked up as K_A_Z, trimmed and upper-cased. In the case of repeated
    // definitions, P with p and Q with Q each show a box, so reading the masters goes on after the
    // first repeat.
    const Caso casos[] = {
        {"half of the print pair",
         objetos,
         {partida("303", 1, "12", "A", "P", "MI", nullptr)},
         "MI_OBJETO", "MI_PROPIEDAD",
         {"Los campos objeto y/o propiedad de la partida K_12 están mal definidos."},
         {""}},
        {"no pair at all",
         objetos,
         {partida("303", 1, "7.6", nullptr, nullptr, nullptr, nullptr)},
         "OBJETO", "PROPIEDAD",
         {"Los campos objeto y/o propiedad de la partida K_8 están mal definidos."},
         {""}},
        {"no master row",
         objetos,
         {partida("303", 1, "1", "A", "P", nullptr, nullptr), partida("303", 2, "2", "a", " z ", nullptr, nullptr)},
         "OBJETO", "PROPIEDAD",
         {"No se encontró el registro en el maestro correspondiente a la clave: 'K_A_Z'."},
         {""}},
        {"two boxes under one number",
         objetos,
         {partida("303", 1, "1", "A", "P", nullptr, nullptr), partida("303", 2, "1", "A", "Q", nullptr, nullptr)},
         "OBJETO", "PROPIEDAD", {}, {}},
        {"one pair for two boxes",
         objetos,
         {partida("303", 1, "1", "A", "P", nullptr, nullptr), partida("303", 2, "2", "a", "p", nullptr, nullptr)},
         "OBJETO", "PROPIEDAD", {}, {}},
        {"a property defined twice",
         {propiedad("A", 1, "P"), propiedad("A", 2, "p"), propiedad("A", 3, "Q"), propiedad("A", 4, "Q")},
         {partida("303", 1, "1", "A", "P", nullptr, nullptr)},
         "OBJETO", "PROPIEDAD",
         {"This key is already associated with an element of this collection",
          "This key is already associated with an element of this collection"},
         {"booCargar", "booCargar"}},
        {"a column the boxes table lacks",
         objetos,
         {partida("303", 1, "1", "A", "P", nullptr, nullptr)},
         "OTRO_OBJETO", "PROPIEDAD",
         {"Invalid procedure call or argument"},
         {"booCargar"}},
    };
    for (const Caso& k : casos) {
        // Each case gets its own database, so no table from one case can affect the next.
        prueba::BasePrueba bd;
        prueba::tablaObjetos(bd, "OBJETOS", k.objetos);
        tablaPartidas(bd, "MODELO_PARTIDAS", k.partidas);
        // The recorder is created after the tables are written, so it holds only what the load
        // shows.
        testing::RecordingMessageBoxes boxes;
        clsControlPartidas t;
        EXPECT_FALSE(t.booCargar(bd.Dtb(), "OBJETOS", k.campoObjeto, k.campoPropiedad, "MODELO_PARTIDAS")) << k.nombre;
        std::vector<std::string> textos, titulos;
        for (const MessageRequest& b : boxes.boxes()) {
            textos.push_back(b.text);
            titulos.push_back(b.title);
        }
        // Comparing whole lists checks the number and the order of the boxes as well as their
        // texts, so an extra message fails the case too.
        EXPECT_EQ(textos, k.textos) << k.nombre;
        EXPECT_EQ(titulos, k.titulos) << k.nombre;
    }
}

// The two refusals differ in their icon: a pair without a master row shows a plain box, a pair
// with one half Null shows an information box.
TEST(BoxTable, MessagesOfTheMasterAndOfABadPairAreShownAsTheyAre)
{
    testing::RecordingMessageBoxes boxes;
    prueba::BasePrueba bd;
    prueba::tablaObjetos(bd, "OBJETOS", {propiedad("A", 1, "P")});
    tablaPartidas(bd, "MODELO_PARTIDAS", {partida("303", 1, "1", "A", "X", nullptr, nullptr)});
    clsControlPartidas t;
    EXPECT_FALSE(t.booCargar(bd.Dtb(), "OBJETOS", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::None);

    // Without this the box of the first load would still be counted and the size check below would
    // see two.
    boxes.clear();
    tablaPartidas(bd, "MODELO_PARTIDAS", {partida("303", 1, "1", nullptr, "P", nullptr, nullptr)});
    EXPECT_FALSE(t.booCargar(bd.Dtb(), "OBJETOS", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::Information);
}

// The rows load in the order 303, 310 box 1, 310 box 2, 322, and object C of the third has no
// master. Model 310 still answers True because its first box was already in, so after a failed
// load booModeloTratable does not prove that a model is complete.
TEST(BoxTable, AFailedLoadKeepsTheBoxesAddedBeforeIt)
{
    testing::RecordingMessageBoxes boxes;
    prueba::BasePrueba bd;
    prueba::tablaObjetos(bd, "OBJETOS", {propiedad("A", 1, "P"), propiedad("B", 1, "P")});
    tablaPartidas(bd, "MODELO_PARTIDAS",
                  {partida("303", 1, "1", "A", "P", nullptr, nullptr),
                   partida("310", 1, "1", "B", "P", nullptr, nullptr),
                   partida("310", 2, "2", "C", "P", nullptr, nullptr),
                   partida("322", 1, "1", "A", "P", nullptr, nullptr)});
    clsControlPartidas t;
    EXPECT_FALSE(t.booCargar(bd.Dtb(), "OBJETOS", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS"));
    EXPECT_TRUE(t.booModeloTratable("303"));
    EXPECT_TRUE(t.booModeloTratable("310"));
    // The 322 box points at A.P, which does have a master, so it is missing only because of its
    // place after the failing row.
    EXPECT_FALSE(t.booModeloTratable("322"));   // the load stopped before it
}

TEST(BoxTable, EmptyAndFailedLoads)
{
    testing::RecordingMessageBoxes boxes;
    Base bd;
    clsControlPartidas t;
    // This first load fills the table so that the next one can show that old boxes are dropped.
    ASSERT_TRUE(t.booCargar(bd.Dtb(), "OBJETOS", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS"));

    // An empty boxes table loads no model, and a new load starts from empty.
    tablaPartidas(bd, "VACIA", {});
    // A boxes table without rows counts as a successful load, so True does not mean that some
    // model can be handled.
    EXPECT_TRUE(t.booCargar(bd.Dtb(), "OBJETOS", "OBJETO", "PROPIEDAD", "VACIA"));
    for (const char* m : {"303", "310", "322", "353", "390", "391"}) EXPECT_FALSE(t.booModeloTratable(m));
    EXPECT_TRUE(boxes.boxes().empty());

    // A failed query: the query service's own box, and False.
    EXPECT_FALSE(t.booCargar(bd.Dtb(), "OBJETOS", "OBJETO", "PROPIEDAD", "NO_EXISTE"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Consulta Base Datos");
    boxes.clear();
    // Here the boxes table exists and the objects table does not. Either query failing is enough
    // to refuse the load, with a single box, and no model is left usable.
    EXPECT_FALSE(t.booCargar(bd.Dtb(), "NO_EXISTE", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS"));
    EXPECT_FALSE(t.booModeloTratable("310"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Consulta Base Datos");
    boxes.clear();
    // With no database both queries fail, and the second is still tried after the first, hence two
    // boxes where a single missing table shows one.
    EXPECT_FALSE(t.booCargar(nullptr, "OBJETOS", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS"));
    EXPECT_EQ(boxes.boxes().size(), 2u);   // one per query

    // A table name is only ever a name: a statement written into one is
    // looked up as a (missing) table, and a name that could end the name is
    // refused before it reaches a statement.
    struct Caso { const char* objetos; const char* partidas; const char* titulo; };
    // The title tells how far a name got. With "; DROP TABLE" alone the whole text is taken as one
    // table name and the query fails, while a name holding "]", which would close a bracketed
    // name, is stopped inside booCargar.
    const Caso casos[] = {
        {"OBJETOS", "MODELO_PARTIDAS; DROP TABLE OBJETOS", "Consulta Base Datos"},
        {"OBJETOS; DROP TABLE OBJETOS", "MODELO_PARTIDAS", "Consulta Base Datos"},
        {"OBJETOS", "MODELO_PARTIDAS]; DROP TABLE [OBJETOS", "booCargar"},
        {"OBJETOS]; DROP TABLE [MODELO_PARTIDAS", "MODELO_PARTIDAS", "booCargar"},
        {"OBJETOS", "", "booCargar"},
    };
    for (const Caso& k : casos) {
        boxes.clear();
        EXPECT_FALSE(t.booCargar(bd.Dtb(), k.objetos, "OBJETO", "PROPIEDAD", k.partidas)) << k.objetos << k.partidas;
        EXPECT_FALSE(t.booModeloTratable("310"));
        ASSERT_EQ(boxes.boxes().size(), 1u) << k.objetos << k.partidas;
        EXPECT_EQ(boxes.boxes()[0].title, k.titulo) << k.objetos << k.partidas;
        // Both tables must still exist after each case, which shows that the text placed in the
        // name did not run as a statement.
        EXPECT_TRUE(bd.Dtb()->hasTable("OBJETOS"));
        EXPECT_TRUE(bd.Dtb()->hasTable("MODELO_PARTIDAS"));
    }
}

TEST(BoxTable, SecondHalfLoadReadsTheAuxiliaryTableWithThePrintModulesObjects)
{
    testing::RecordingMessageBoxes boxes;
    Base bd;
    // Box 80 exists only in this table and box 75 only in MODELO_PARTIDAS, so the two lookups
    // below show which one was read.
    tablaPartidas(bd, "MODELO_PARTIDAS_AUX", {partida("310", 1, "80", "DEC_310", "TIPO", nullptr, nullptr)});
    clsControlPartidas t;
    // This load takes only the database: the table names and the pair columns are fixed inside it.
    // Box 80 has no MI pair and still loads, so the fallback on the main pair applies here as
    // well.
    ASSERT_TRUE(t.booCargar2Semestre(bd.Dtb()));
    std::string obj, prop;
    EXPECT_TRUE(t.booObtenerObjetoPropiedad("310", 80, obj, prop));
    EXPECT_FALSE(t.booObtenerObjetoPropiedad("310", 75, obj, prop));
    EXPECT_FALSE(t.booModeloTratable("391"));
    CollectionPtr lista = Collection::create();
    ASSERT_TRUE(t.booObtenerListaGeneracionPA("310", lista));
    // The description is the one stored in MI_OBJETOS1, so the master did not come from OBJETOS,
    // which defines the same pair.
    EXPECT_EQ(lista->collection(1)->collection("MAESTRO")->item("DES_CAS").toText(), "Tipo del módulo de impresión");

    // A box whose master only the main program's objects hold.
    tablaPartidas(bd, "MODELO_PARTIDAS_AUX", {partida("310", 1, "80", "DEC_310", "CUOTA", nullptr, nullptr)});
    EXPECT_FALSE(t.booCargar2Semestre(bd.Dtb()));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text,
              "No se encontró el registro en el maestro correspondiente a la clave: 'K_DEC_310_CUOTA'.");
}

TEST(BoxTable, ListOfAModelNotLoaded)
{
    testing::RecordingMessageBoxes boxes;
    clsControlPartidas t;
    CollectionPtr lista = Collection::create();
    // The message quotes the code exactly as it was passed, with its leading blank, although
    // lookups trim it.
    EXPECT_FALSE(t.booObtenerListaGeneracionPA(" 303", lista));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "El controlador de partidas no tiene registrado el modelo ' 303'");
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::Information);
    EXPECT_EQ(boxes.boxes()[0].title, "");
    // A refused call leaves the caller's list as it was.
    EXPECT_TRUE(lista->empty());
}

// Builds the instance of one object from pairs of property name and value. The collection takes
// the value first and the key second, so each pair is turned round, and the names within one call
// must differ because they are the keys.
CollectionPtr instancia(std::initializer_list<std::pair<const char*, Value>> valores)
{
    CollectionPtr c = Collection::create();
    for (const auto& [p, v] : valores) c->add(v, p);
    return c;
}

TEST(BoxTable, BoxValueTableOfAReturn)
{
    testing::RecordingMessageBoxes boxes;
    Base bd;
    tablaPartidas(bd, "MODELO_PARTIDAS",
                  {partida("310", 1, "75", "DEC_310", "BASE_IMP", nullptr, nullptr),
                   partida("310", 2, "76", "DEC_310", "TIPO", nullptr, nullptr),
                   partida("310", 3, "0", "DEC_310", "CUOTA", nullptr, nullptr)});
    clsControlPartidas t;
    ASSERT_TRUE(t.booCargar(bd.Dtb(), "OBJETOS", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS"));

    // The manager is loaded from the same objects table as the boxes, so each pair a box names has
    // its definition there.
    const auto gestor = prueba::gestorDe(bd.Dtb(), "OBJETOS");
    // A return is a collection of instances keyed by object name. The box's OBJETO picks the
    // instance and its PROPIEDAD picks the value inside it.
    CollectionPtr datos = Collection::create();
    datos->add(instancia({{"BASE_IMP", Value(Currency::fromRaw(1234500))},
                          {"TIPO", Value(Currency())},   // empty text: no item, no failure
                          {"CUOTA", Value(Currency::fromRaw(10000))}}),   // box 0: no item
               "DEC_310");
    CollectionPtr tabla = Collection::create();
    // True means that no box was refused, not that each one produced an item: of the three boxes
    // only 75 ends up in the table.
    ASSERT_TRUE(t.booGenerarTablaPartidas("310", *gestor, datos, tabla));
    ASSERT_EQ(tabla->count(), 1);
    EXPECT_EQ(tabla->keyAt(1), "K_75");
    EXPECT_EQ(tabla->collection(1)->item("PARTIDA").toText(), "75");
    // The raw amount 1234500 comes out as "12345": the last two raw digits are gone and there is
    // no decimal separator.
    EXPECT_EQ(tabla->collection(1)->item("VALOR").toText(), "12345");   // the amount's box text
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(BoxTable, BoxValueTableStopsAtTheFirstRefusedBox)
{
    Base bd;
    clsControlPartidas t;
    ASSERT_TRUE(t.booCargar(bd.Dtb(), "OBJETOS", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS"));
    const auto gestor = prueba::gestorDe(bd.Dtb(), "OBJETOS");
    // CUOTA is left out on purpose. Box 79 would need it, but the case that uses this instance
    // stops at box 76, before 79 is reached.
    const CollectionPtr dec310 = instancia({{"BASE_IMP", Value(Currency::fromRaw(10000))},
                                            {"TIPO", Value(Currency::fromRaw(160000))}});

    {   // The return lacks the object: the error box, then the refusal.
        testing::RecordingMessageBoxes boxes;
        CollectionPtr tabla = Collection::create();
        EXPECT_FALSE(t.booGenerarTablaPartidas("391", *gestor, Collection::create(), tabla));
        ASSERT_EQ(boxes.boxes().size(), 2u);
        EXPECT_EQ(boxes.boxes()[0].title, "booGenerarTablaPartidas");
        // The refusal names the box number and its pair, so the failing row can be found in the
        // boxes table.
        EXPECT_EQ(boxes.boxes()[1].text, "Error al generar la partida 108,(DEC_391,BASE)");
        EXPECT_EQ(boxes.boxes()[1].icon, MsgIcon::None);
        EXPECT_EQ(boxes.boxes()[1].buttons, MsgButtons::OK);
        EXPECT_TRUE(tabla->empty());
    }
    {   // The manager has no definition of the object (the print module's
        // objects lack it): its message first.
        const auto impresion = prueba::gestorDe(bd.Dtb(), "MI_OBJETOS1");
        testing::RecordingMessageBoxes boxes;
        CollectionPtr datos = Collection::create();
        datos->add(Collection::create(), "DEC_391");
        EXPECT_FALSE(t.booGenerarTablaPartidas("391", *impresion, datos, Collection::create()));
        // The number of boxes the manager shows is left open. Only the order at the end is
        // checked: its message about the object, then the refusal from the box table.
        ASSERT_GE(boxes.boxes().size(), 2u);
        const std::size_t n = boxes.boxes().size();
        EXPECT_EQ(boxes.boxes()[n - 2].text, "No se encuentra el objeto 'DEC_391'.");
        EXPECT_EQ(boxes.boxes()[n - 1].text, "Error al generar la partida 108,(DEC_391,BASE)");
    }
    {   // A box already in the table: the boxes before it stay, the rest are not handled.
        testing::RecordingMessageBoxes boxes;
        CollectionPtr datos = Collection::create();
        datos->add(dec310, "DEC_310");
        CollectionPtr tabla = Collection::create();
        // The key of box 76 is taken beforehand. Box 75 is added after it, 76 is refused as a
        // repeated key and 79 is not tried, so the keys end as K_76, K_75.
        tabla->add(Value("ya estaba"), "K_76");
        EXPECT_FALSE(t.booGenerarTablaPartidas("310", *gestor, datos, tabla));
        EXPECT_EQ(prueba::claves(tabla), (std::vector<std::string>{"K_76", "K_75"}));
        ASSERT_EQ(boxes.boxes().size(), 2u);
        EXPECT_EQ(boxes.boxes()[0].title, "booAgregarItemTablaPartidas");
        EXPECT_EQ(boxes.boxes()[1].text, "Error al generar la partida 76,(DEC_310,TIPO)");
    }
    {   // A model that is not loaded.
        testing::RecordingMessageBoxes boxes;
        // Only one box appears, because the call fails before any box is tried and so there is no
        // box number to report in a second message.
        EXPECT_FALSE(t.booGenerarTablaPartidas("303", *gestor, Collection::create(), Collection::create()));
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].title, "booGenerarTablaPartidas");
    }
}

} // namespace
} // namespace kovel::periods
