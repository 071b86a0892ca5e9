// The box table over rows given in memory: how each program's pair is chosen,
// the load's refusals, the lookups, the ordered box list and the box-value
// table of a return.
#include "fakes.h"

#include "periods/control_partidas.h"

#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

namespace kovel::periods {
namespace {

using prueba::fila;

FilaConsulta objeto(const char* obj, int orden, const char* campo)
{
    return fila({{"OBJETO", Value(obj)}, {"ORDEN", Value(orden)}, {"CAMPO", Value(campo)}, {"TIPO", Value("CUR")}});
}

FilaConsulta partida(const char* modelo, const char* numero, const char* obj, const char* prop, const char* miObj,
                     const char* miProp)
{
    auto texto = [](const char* s) { return s ? Value(s) : Value::null(); };
    return fila({{"MODELO", Value(modelo)},
                 {"PARTIDA", Value(numero)},
                 {"TIPO", Value("IMPORTE")},
                 {"OBJETO", texto(obj)},
                 {"PROPIEDAD", texto(prop)},
                 {"MI_OBJETO", texto(miObj)},
                 {"MI_PROPIEDAD", texto(miProp)}});
}

struct Base : prueba::ConsultaEnMemoria {
    Base()
    {
        tablas["OBJETOS"] = {objeto("DEC_310", 1, "BASE_IMP"), objeto("DEC_310", 2, "TIPO"),
                             objeto("DEC_310", 3, "CUOTA"), objeto("DEC_391", 1, "BASE")};
        tablas["MI_OBJETOS1"] = {objeto("MI_310", 1, "BI"), objeto("DEC_310", 2, "TIPO")};
        tablas["MODELO_PARTIDAS"] = {
            partida("310", "75", "DEC_310", "BASE_IMP", "MI_310", "BI"),
            partida("310", "76", "DEC_310", "TIPO", nullptr, nullptr),
            partida(" 391 ", "108", "DEC_391", "BASE", nullptr, nullptr),
            partida("310", "79", "DEC_310", "CUOTA", nullptr, nullptr),
        };
    }
};

TEST(BoxTable, MainProgramLoadAndLookups)
{
    testing::RecordingMessageBoxes boxes;
    Base bd;
    clsControlPartidas t;
    EXPECT_FALSE(t.booModeloTratable("310"));
    ASSERT_TRUE(t.booCargar(bd, "OBJETOS", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS"));
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(bd.sentencias, (std::vector<std::string>{
                                 "SELECT * FROM OBJETOS ORDER BY OBJETO,ORDEN",
                                 "SELECT MODELO,PARTIDA,TIPO,OBJETO,PROPIEDAD,MI_OBJETO,MI_PROPIEDAD FROM "
                                 "MODELO_PARTIDAS ORDER BY MODELO,ORDEN"}));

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
        std::string obj = "x", prop = "x";
        EXPECT_EQ(t.booObtenerObjetoPropiedad(k.modelo, k.partida, obj, prop), k.hay) << k.modelo << " " << k.partida;
        EXPECT_EQ(obj, k.obj);
        EXPECT_EQ(prop, k.prop);

        std::string miObj = "x", miProp = "x";
        EXPECT_EQ(t.booObtenerMIObjetoPropiedad(k.modelo, k.partida, miObj, miProp), k.hay);
        EXPECT_EQ(miObj, "");
        EXPECT_EQ(miProp, "");
    }
    EXPECT_TRUE(t.booModeloTratable("310"));
    EXPECT_TRUE(t.booModeloTratable(" 391 "));
    EXPECT_FALSE(t.booModeloTratable("303"));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(BoxTable, BoxRowsKeepTheChosenPairAndTheirMaster)
{
    Base bd;
    clsControlPartidas t;
    ASSERT_TRUE(t.booCargar(bd, "OBJETOS", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS"));
    CollectionPtr lista = Collection::create();
    lista->add(Value("de antes"));
    ASSERT_TRUE(t.booObtenerListaGeneracionPA("310", lista));
    ASSERT_EQ(lista->count(), 4);
    EXPECT_EQ(lista->item(1).toText(), "de antes");   // the list is appended to
    const CollectionPtr primera = lista->collection(2);
    EXPECT_EQ(prueba::claves(primera),
              (std::vector<std::string>{"MODELO", "PARTIDA", "TIPO", "OBJETO", "PROPIEDAD", "MAESTRO"}));
    EXPECT_EQ(primera->item("PARTIDA").toText(), "75");
    EXPECT_EQ(lista->collection(3)->item("PARTIDA").toText(), "76");
    EXPECT_EQ(lista->collection(4)->item("PARTIDA").toText(), "79");
    EXPECT_EQ(primera->collection("MAESTRO")->item("CAMPO").toText(), "BASE_IMP");

    // The rows handed out are the table's own.
    CollectionPtr otra = Collection::create();
    ASSERT_TRUE(t.booObtenerListaGeneracionPA("310", otra));
    EXPECT_EQ(otra->collection(1), primera);
}

TEST(BoxTable, PrintModuleLoadFallsBackOnTheMainPair)
{
    testing::RecordingMessageBoxes boxes;
    Base bd;
    bd.tablas["MODELO_PARTIDAS"] = {partida("310", "75", "DEC_310", "BASE_IMP", "MI_310", "BI"),
                                    partida("310", "76", "DEC_310", "TIPO", nullptr, nullptr)};
    clsControlPartidas t;
    ASSERT_TRUE(t.booCargar(bd, "MI_OBJETOS1", "MI_OBJETO", "MI_PROPIEDAD", "MODELO_PARTIDAS"));
    std::string obj, prop;
    ASSERT_TRUE(t.booObtenerObjetoPropiedad("310", 75, obj, prop));
    EXPECT_EQ(obj + "." + prop, "MI_310.BI");
    ASSERT_TRUE(t.booObtenerObjetoPropiedad("310", 76, obj, prop));
    EXPECT_EQ(obj + "." + prop, "DEC_310.TIPO");   // its master is found among MI_OBJETOS1
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(BoxTable, LoadRefusals)
{
    struct Caso {
        const char* nombre;
        std::vector<FilaConsulta> objetos;
        std::vector<FilaConsulta> partidas;
        const char* campoObjeto;
        const char* campoPropiedad;
        std::vector<std::string> textos;   // boxes shown
        std::vector<std::string> titulos;
    };
    const std::vector<FilaConsulta> objetos = {objeto("A", 1, "P"), objeto("A", 2, "Q"), objeto("MI", 1, "R")};
    const Caso casos[] = {
        {"half of the print pair",
         objetos,
         {partida("303", "12", "A", "P", "MI", nullptr)},
         "MI_OBJETO", "MI_PROPIEDAD",
         {"Los campos objeto y/o propiedad de la partida K_12 están mal definidos."},
         {""}},
        {"no pair at all",
         objetos,
         {partida("303", "7.6", nullptr, nullptr, nullptr, nullptr)},
         "OBJETO", "PROPIEDAD",
         {"Los campos objeto y/o propiedad de la partida K_8 están mal definidos."},
         {""}},
        {"no master row",
         objetos,
         {partida("303", "1", "A", "P", nullptr, nullptr), partida("303", "2", "a", " z ", nullptr, nullptr)},
         "OBJETO", "PROPIEDAD",
         {"No se encontró el registro en el maestro correspondiente a la clave: 'K_A_Z'."},
         {""}},
        {"two boxes under one number",
         objetos,
         {partida("303", "1", "A", "P", nullptr, nullptr), partida("303", "1", "A", "Q", nullptr, nullptr)},
         "OBJETO", "PROPIEDAD", {}, {}},
        {"one pair for two boxes",
         objetos,
         {partida("303", "1", "A", "P", nullptr, nullptr), partida("303", "2", "a", "p", nullptr, nullptr)},
         "OBJETO", "PROPIEDAD", {}, {}},
        {"a property defined twice",
         {objeto("A", 1, "P"), objeto("A", 2, "p"), objeto("A", 3, "Q"), objeto("A", 4, "Q")},
         {partida("303", "1", "A", "P", nullptr, nullptr)},
         "OBJETO", "PROPIEDAD",
         {"This key is already associated with an element of this collection",
          "This key is already associated with an element of this collection"},
         {"booCargar", "booCargar"}},
        {"a column the boxes table lacks",
         objetos,
         {partida("303", "1", "A", "P", nullptr, nullptr)},
         "OTRO_OBJETO", "PROPIEDAD",
         {"Invalid procedure call or argument"},
         {"booCargar"}},
    };
    for (const Caso& k : casos) {
        testing::RecordingMessageBoxes boxes;
        prueba::ConsultaEnMemoria bd;
        bd.tablas["OBJETOS"] = k.objetos;
        bd.tablas["MODELO_PARTIDAS"] = k.partidas;
        clsControlPartidas t;
        EXPECT_FALSE(t.booCargar(bd, "OBJETOS", k.campoObjeto, k.campoPropiedad, "MODELO_PARTIDAS")) << k.nombre;
        std::vector<std::string> textos, titulos;
        for (const MessageRequest& b : boxes.boxes()) {
            textos.push_back(b.text);
            titulos.push_back(b.title);
        }
        EXPECT_EQ(textos, k.textos) << k.nombre;
        EXPECT_EQ(titulos, k.titulos) << k.nombre;
    }
}

TEST(BoxTable, MessagesOfTheMasterAndOfABadPairAreShownAsTheyAre)
{
    testing::RecordingMessageBoxes boxes;
    prueba::ConsultaEnMemoria bd;
    bd.tablas["OBJETOS"] = {objeto("A", 1, "P")};
    bd.tablas["MODELO_PARTIDAS"] = {partida("303", "1", "A", "X", nullptr, nullptr)};
    clsControlPartidas t;
    EXPECT_FALSE(t.booCargar(bd, "OBJETOS", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::None);

    boxes.clear();
    bd.tablas["MODELO_PARTIDAS"] = {partida("303", "1", nullptr, "P", nullptr, nullptr)};
    EXPECT_FALSE(t.booCargar(bd, "OBJETOS", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::Information);
}

TEST(BoxTable, AFailedLoadKeepsTheBoxesAddedBeforeIt)
{
    testing::RecordingMessageBoxes boxes;
    prueba::ConsultaEnMemoria bd;
    bd.tablas["OBJETOS"] = {objeto("A", 1, "P"), objeto("B", 1, "P")};
    bd.tablas["MODELO_PARTIDAS"] = {partida("303", "1", "A", "P", nullptr, nullptr),
                                    partida("310", "1", "B", "P", nullptr, nullptr),
                                    partida("310", "2", "C", "P", nullptr, nullptr),
                                    partida("322", "1", "A", "P", nullptr, nullptr)};
    clsControlPartidas t;
    EXPECT_FALSE(t.booCargar(bd, "OBJETOS", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS"));
    EXPECT_TRUE(t.booModeloTratable("303"));
    EXPECT_TRUE(t.booModeloTratable("310"));
    EXPECT_FALSE(t.booModeloTratable("322"));   // the load stopped before it
}

TEST(BoxTable, EmptyAndFailedLoads)
{
    testing::RecordingMessageBoxes boxes;
    Base bd;
    clsControlPartidas t;
    ASSERT_TRUE(t.booCargar(bd, "OBJETOS", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS"));

    // An empty boxes table loads no model, and a new load starts from empty.
    bd.tablas["VACIA"] = {};
    EXPECT_TRUE(t.booCargar(bd, "OBJETOS", "OBJETO", "PROPIEDAD", "VACIA"));
    for (const char* m : {"303", "310", "322", "353", "390", "391"}) EXPECT_FALSE(t.booModeloTratable(m));
    EXPECT_TRUE(boxes.boxes().empty());

    // A failed query: the query service's own box, and False.
    EXPECT_FALSE(t.booCargar(bd, "OBJETOS", "OBJETO", "PROPIEDAD", "NO_EXISTE"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Consulta Base Datos");
    boxes.clear();
    EXPECT_FALSE(t.booCargar(bd, "NO_EXISTE", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS"));
    EXPECT_FALSE(t.booModeloTratable("310"));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Consulta Base Datos");

    // A table name that is not a plain name never reaches a statement.
    boxes.clear();
    const std::size_t antes = bd.sentencias.size();
    EXPECT_FALSE(t.booCargar(bd, "OBJETOS", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS; DROP TABLE OBJETOS"));
    EXPECT_EQ(bd.sentencias.size(), antes + 1);   // only the objects query ran
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "booCargar");
}

TEST(BoxTable, SecondHalfLoadReadsTheAuxiliaryTableWithThePrintModulesObjects)
{
    testing::RecordingMessageBoxes boxes;
    Base bd;
    bd.tablas["MODELO_PARTIDAS_AUX"] = {partida("310", "80", "DEC_310", "TIPO", nullptr, nullptr)};
    clsControlPartidas t;
    ASSERT_TRUE(t.booCargar2Semestre(bd));
    EXPECT_EQ(bd.sentencias[0], "SELECT * FROM MI_OBJETOS1 ORDER BY OBJETO,ORDEN");
    std::string obj, prop;
    EXPECT_TRUE(t.booObtenerObjetoPropiedad("310", 80, obj, prop));
    EXPECT_FALSE(t.booObtenerObjetoPropiedad("310", 75, obj, prop));
    EXPECT_FALSE(t.booModeloTratable("391"));
}

TEST(BoxTable, ListOfAModelNotLoaded)
{
    testing::RecordingMessageBoxes boxes;
    clsControlPartidas t;
    CollectionPtr lista = Collection::create();
    EXPECT_FALSE(t.booObtenerListaGeneracionPA(" 303", lista));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "El controlador de partidas no tiene registrado el modelo ' 303'");
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::Information);
    EXPECT_EQ(boxes.boxes()[0].title, "");
    EXPECT_TRUE(lista->empty());
}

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
    bd.tablas["MODELO_PARTIDAS"] = {partida("310", "75", "DEC_310", "BASE_IMP", nullptr, nullptr),
                                    partida("310", "76", "DEC_310", "TIPO", nullptr, nullptr),
                                    partida("310", "0", "DEC_310", "CUOTA", nullptr, nullptr)};
    clsControlPartidas t;
    ASSERT_TRUE(t.booCargar(bd, "OBJETOS", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS"));

    prueba::GestorObjetosPrueba gestor;
    gestor.definiciones["DEC_310"] = {{"BASE_IMP", "CUR"}, {"TIPO", "CUR"}, {"CUOTA", "CUR"}};
    CollectionPtr datos = Collection::create();
    datos->add(instancia({{"BASE_IMP", Value(Currency::fromRaw(1234500))},
                          {"TIPO", Value(Currency())},   // empty text: no item, no failure
                          {"CUOTA", Value(Currency::fromRaw(10000))}}),   // box 0: no item
               "DEC_310");
    CollectionPtr tabla = Collection::create();
    ASSERT_TRUE(t.booGenerarTablaPartidas("310", gestor, datos, tabla));
    ASSERT_EQ(tabla->count(), 1);
    EXPECT_EQ(tabla->keyAt(1), "K_75");
    EXPECT_EQ(tabla->collection(1)->item("PARTIDA").toText(), "75");
    EXPECT_EQ(tabla->collection(1)->item("VALOR").toText(), "123.45");
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(BoxTable, BoxValueTableStopsAtTheFirstRefusedBox)
{
    Base bd;
    clsControlPartidas t;
    ASSERT_TRUE(t.booCargar(bd, "OBJETOS", "OBJETO", "PROPIEDAD", "MODELO_PARTIDAS"));
    prueba::GestorObjetosPrueba gestor;
    gestor.definiciones["DEC_310"] = {{"BASE_IMP", "CUR"}, {"TIPO", "CUR"}, {"CUOTA", "CUR"}};
    const CollectionPtr dec310 = instancia({{"BASE_IMP", Value(Currency::fromRaw(10000))},
                                            {"TIPO", Value(Currency::fromRaw(160000))}});

    {   // The return lacks the object: the error box, then the refusal.
        testing::RecordingMessageBoxes boxes;
        CollectionPtr tabla = Collection::create();
        EXPECT_FALSE(t.booGenerarTablaPartidas("391", gestor, Collection::create(), tabla));
        ASSERT_EQ(boxes.boxes().size(), 2u);
        EXPECT_EQ(boxes.boxes()[0].title, "booGenerarTablaPartidas");
        EXPECT_EQ(boxes.boxes()[1].text, "Error al generar la partida 108,(DEC_391,BASE)");
        EXPECT_EQ(boxes.boxes()[1].icon, MsgIcon::None);
        EXPECT_EQ(boxes.boxes()[1].buttons, MsgButtons::OK);
    }
    {   // The manager has no definition of the object: its message first.
        testing::RecordingMessageBoxes boxes;
        CollectionPtr datos = Collection::create();
        datos->add(Collection::create(), "DEC_391");
        EXPECT_FALSE(t.booGenerarTablaPartidas("391", gestor, datos, Collection::create()));
        ASSERT_EQ(boxes.boxes().size(), 2u);
        EXPECT_EQ(boxes.boxes()[0].text, "No se encuentra el objeto 'DEC_391'.");
        EXPECT_EQ(boxes.boxes()[1].text, "Error al generar la partida 108,(DEC_391,BASE)");
    }
    {   // A box already in the table: the boxes before it stay, the rest are not handled.
        testing::RecordingMessageBoxes boxes;
        CollectionPtr datos = Collection::create();
        datos->add(dec310, "DEC_310");
        CollectionPtr tabla = Collection::create();
        tabla->add(Value("ya estaba"), "K_76");
        EXPECT_FALSE(t.booGenerarTablaPartidas("310", gestor, datos, tabla));
        EXPECT_EQ(prueba::claves(tabla), (std::vector<std::string>{"K_76", "K_75"}));
        ASSERT_EQ(boxes.boxes().size(), 2u);
        EXPECT_EQ(boxes.boxes()[1].text, "Error al generar la partida 76,(DEC_310,TIPO)");
    }
    {   // A model that is not loaded.
        testing::RecordingMessageBoxes boxes;
        EXPECT_FALSE(t.booGenerarTablaPartidas("303", gestor, Collection::create(), Collection::create()));
        ASSERT_EQ(boxes.boxes().size(), 1u);
        EXPECT_EQ(boxes.boxes()[0].title, "booGenerarTablaPartidas");
    }
}

} // namespace
} // namespace kovel::periods
