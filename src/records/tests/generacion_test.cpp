// Building records from values: the four modes on one format with a table,
// the boxes of missing values and refused values in order, the list of
// those boxes that a caller filing the record receives, one value put into
// a record and the fields of a record listed.
#include "registros_fixture.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <functional>

namespace kovel::registros {
namespace {

using prueba::ProcesadorG01;
using testing::listOf;
using testing::record;
using testing::RecordingMessageBoxes;

// Gathers rows into a collection without keys, so that a row is known by its place alone.
CollectionPtr filas(std::initializer_list<CollectionPtr> lista)
{
    auto c = Collection::create();
    for (const auto& f : lista)
        c->add(f);
    return c;
}

// The two rows that fill the table LINEAS exactly. They are built anew on each call, so no two
// cases share them.
CollectionPtr lineas()
{
    return filas({record({{"CODIGO", "ab"}, {"CANT", "5"}}), record({{"CODIGO", "cd"}, {"CANT", "6"}})});
}

// Values keyed "K_" plus the field's counter, with the table under its own name. Passing nullptr
// leaves the table out altogether, which differs from passing one with too few rows.
CollectionPtr porContador(std::initializer_list<std::pair<const char*, Value>> valores, CollectionPtr tabla = lineas())
{
    auto c = record(valores);
    if (tabla)
        c->add(tabla, "LINEAS");
    return c;
}

// Title and text of one message box. The defaulted comparison lets whole lists of boxes be
// compared at once, order included.
struct Caja {
    std::string titulo;
    std::string texto;
    bool operator==(const Caja&) const = default;
};

// GoogleTest finds this by its name and the argument's namespace, and uses it to print the boxes
// when a comparison fails.
void PrintTo(const Caja& c, std::ostream* os)
{
    *os << "[" << c.titulo << "] " << c.texto;
}

// One call that builds a record, with the record and the boxes it must give. Since the call is
// held as a function, all the modes run through the same test body.
struct CasoGeneracion {
    const char* nombre;
    std::function<std::string(const clsProcesadorFicheros&, const CollectionPtr&)> construir;
    std::string registro;
    std::vector<Caja> cajas;
};

// Without this, GoogleTest would print the parameter as raw bytes. The name tells which case
// failed.
void PrintTo(const CasoGeneracion& c, std::ostream* os)
{
    *os << c.nombre;
}

// The two rows of lineas() as they stand in a record: CODIGO in 2 characters, then CANT filled
// with zeros to 3 digits, so "ab" and "5" give "ab005".
const std::string kLineas = "ab005cd006";
const char* const kNoContador3 = "No se encuentra el contador '3' en el objeto 'PERSONA'.";
const char* const kFaltaNumero = "El campo NUMEROes obligatorio. No tiene valor";

// The G01 record has 30 characters: type in 1 to 3, NUMERO in 4 to 7, NOMBRE in 8 to 13, IMPORTE
// as a sign and five digits in 14 to 19, two table rows of five in 20 to 29, and MARCA in 30. No
// case by counter supplies MARCA, so the closing X there is the format's own default.
std::vector<CasoGeneracion> casos()
{
    // The inner function captures by value because it runs after casos() has returned, when
    // references to these parameters would no longer be valid.
    auto mac = [](CollectionPtr datos, std::string tipo = "G01") {
        return [datos, tipo](const clsProcesadorFicheros& p, const CollectionPtr& avisos) {
            return p.strMAC_FTO(tipo, datos, avisos);
        };
    };
    auto col = [](CollectionPtr datos) {
        return [datos](const clsProcesadorFicheros& p, const CollectionPtr& avisos) {
            return p.strCOL_FTO("G01", datos, avisos);
        };
    };
    auto mao = [](CollectionPtr datos) {
        return [datos](const clsProcesadorFicheros& p, const CollectionPtr& avisos) {
            return p.strMAO_FTO("G01", datos, avisos);
        };
    };
    // The amount is written in hundredths without a decimal point: "-12.5" becomes "-01250".
    auto completo = [] {
        return porContador({{"K_1", "G01"}, {"K_2", "7"}, {"K_3", "Ana"}, {"K_4", "-12.5"}});
    };
    // By position: the table's own place (5) holds its rows under its name.
    auto lista = [](std::initializer_list<Value> antes, std::initializer_list<Value> despues) {
        // The table takes one place however many rows it has. With four values before it, it is
        // item 5, and the "Z" after it is item 6 and goes to MARCA. Splitting a record by position
        // differs: there each row is an item of its own.
        auto c = listOf(antes);
        c->add(lineas(), "LINEAS");
        for (const Value& v : despues)
            c->add(v);
        return c;
    };
    // Values grouped by object and then by property, with the table beside the objects at the top
    // level.
    auto datosMAO = [](CollectionPtr persona) {
        auto c = Collection::create();
        c->add(record({{"TIPO", "G01"}, {"NUMERO", "9"}, {"IMPORTE", "1"}}), "DOC");
        c->add(persona, "PERSONA");
        c->add(lineas(), "LINEAS");
        return c;
    };
    // A plain field that is missing or refused does not stop the record: it gives its box and is
    // filled with blanks or zeros, so the fields after it keep their positions. Without K_3 the
    // name is six blanks, and "12345" for the four digits of NUMERO gives "0000". A table that is
    // missing, an unknown type or an empty collection does stop it, and the result is empty.
    // Missing rows are filled as "  000" and rows beyond the second are ignored.
    return {
        {"MAC completo", mac(completo()), "G010007Ana   -01250" + kLineas + "X", {}},
        {"MAC con el tipo en minúsculas y blancos", mac(completo(), " g01 "), "G010007Ana   -01250" + kLineas + "X", {}},
        {"MAC sin un contador", mac(porContador({{"K_1", "G01"}, {"K_2", "7"}, {"K_4", "1"}})),
         "G010007      +00100" + kLineas + "X", {{"Valor Fichero", kNoContador3}}},
        {"MAC con un obligatorio vacío",
         mac(porContador({{"K_1", "G01"}, {"K_2", ""}, {"K_3", "Ana"}, {"K_4", "1"}})),
         "G010000Ana   +00100" + kLineas + "X",
         {{"Carga Maestro", kFaltaNumero},
          {"Valor Fichero", "No se encuentra el contador '2' en el objeto 'DOC'."}}},
        {"MAC con un importe que el campo rechaza",
         mac(porContador({{"K_1", "G01"}, {"K_2", "7"}, {"K_3", "Ana"}, {"K_4", "1234.567"}})),
         "G010007Ana   +00000" + kLineas + "X",
         {{"Formatear Valor Fichero", "Valor incorrecto '1234.567' para campo en centieuros con signo 'IMPORTE'"}}},
        {"MAC con un número que no cabe",
         mac(porContador({{"K_1", "G01"}, {"K_2", "12345"}, {"K_3", "Ana"}, {"K_4", "1"}})),
         "G010000Ana   +00100" + kLineas + "X",
         {{"Formatear Valor Fichero", "Valor incorrecto '12345' para el campo numérico sin signo 'NUMERO'"}}},
        {"MAC sin datos", mac(Collection::create()), "",
         {{"Generar Registro", "Intenta generar un registro del tipo 'G01' sin datos."}}},
        {"MAC de un tipo desconocido", mac(completo(), "zz9"), "",
         {{"MAC_FTO", "Invalid procedure call or argument"},
          {"Generar registro", "No se encuentra el formato 'ZZ9'."}}},
        {"MAC sin la tabla", mac(porContador({{"K_1", "G01"}, {"K_2", "7"}, {"K_3", "Ana"}, {"K_4", "1"}}, nullptr)),
         "",
         {{"Fichero Datos", "Invalid procedure call or argument"},
          {"Valor Fichero", "No se encuentra la Tabla 'LINEAS' en el objeto 'LINEAS'."}}},
        {"MAC con filas de menos",
         mac(porContador({{"K_1", "G01"}, {"K_2", "7"}, {"K_3", "Ana"}, {"K_4", "1"}},
                         filas({record({{"CODIGO", "ab"}, {"CANT", "5"}})}))),
         "G010007Ana   +00100ab005  000X", {}},
        {"MAC con filas de más",
         mac(porContador({{"K_1", "G01"}, {"K_2", "7"}, {"K_3", "Ana"}, {"K_4", "1"}},
                         filas({record({{"CODIGO", "ab"}, {"CANT", "5"}}), record({{"CODIGO", "cd"}, {"CANT", "6"}}),
                                record({{"CODIGO", "ef"}, {"CANT", "7"}})}))),
         "G010007Ana   +00100" + kLineas + "X", {}},
        {"MAC con una fila sin un campo",
         mac(porContador({{"K_1", "G01"}, {"K_2", "7"}, {"K_3", "Ana"}, {"K_4", "1"}},
                         filas({record({{"CODIGO", "ab"}}), record({{"CODIGO", "cd"}, {"CANT", "6"}})}))),
         "G010007Ana   +00100ab000cd006X",
         {{"Valor Fichero", "Invalid procedure call or argument"},
          {"Valor Fichero", "No se encuentra el Campo 'CANT' en el objeto 'LIN'."}}},
        {"COL completo: el sitio de la tabla no se lee", col(lista({"G01", "12", "Bea", "3"}, {"Z"})),
         "G010012Bea   +00300" + kLineas + "Z", {}},
        // A number field always has a default ("0"), so no mandatory box.
        {"COL con valores de menos", col(listOf({"G01"})), "",
         {{"Fichero Datos", "Invalid procedure call or argument"},
          {"Valor Fichero", "No se encuentra la Tabla 'LINEAS' en el objeto 'LINEAS'."}}},
        {"MAO completo con acentos", mao(datosMAO(record({{"NOMBRE", "Iñaki"}}))),
         "G010009Iñaki +00100" + kLineas + "X", {}},
        {"MAO sin una propiedad", mao(datosMAO(record({{"OTRA", "x"}}))), "G010009      +00100" + kLineas + "X",
         {{"Valor Fichero", "Invalid procedure call or argument"},
          {"Valor Fichero", "No se encuentra la propiedad 'NOMBRE' en el objeto 'PERSONA'."}}},
        {"VAC con la tabla de valores por defecto",
         [](const clsProcesadorFicheros& p, const CollectionPtr& avisos) { return p.strMAVAC_FTO("G01", avisos); },
         "G010000      +00000  000  000X", {}},
        {"VAC por su otro nombre",
         [](const clsProcesadorFicheros& p, const CollectionPtr& avisos) {
             // The type is accepted in lower case, and the record is the same as that of
             // strMAVAC_FTO.
             return p.strGenerarRegistroValDefecto("g01", avisos);
         },
         "G010000      +00000  000  000X", {}},
        {"Generar registro es MAC",
         [=](const clsProcesadorFicheros& p, const CollectionPtr& avisos) {
             // The same values as the case without counter 3, so both the record and the box must
             // match that case.
             return p.strGenerarRegistro("G01", porContador({{"K_1", "G01"}, {"K_2", "7"}, {"K_4", "1"}}), avisos);
         },
         "G010007      +00100" + kLineas + "X", {{"Valor Fichero", kNoContador3}}},
    };
}

// Holds no state of its own; it only ties the tests to their parameter type.
class Generacion : public ::testing::TestWithParam<CasoGeneracion> {};

TEST_P(Generacion, BuildsTheRecordShowsItsBoxesInOrderAndListsEveryOne)
{
    const CasoGeneracion& c = GetParam();
    ProcesadorG01 g;
    RecordingMessageBoxes cajas;
    // A new list for each case, so that it holds the texts of this one call only.
    const auto avisos = Collection::create();
    const std::string registro = c.construir(g.p, avisos);
    EXPECT_EQ(registro, c.registro);
    // The length is counted in characters, not bytes: "Iñaki" takes one byte more in UTF-8 and its
    // record still counts 30. An empty result is the other permitted outcome.
    EXPECT_TRUE(registro.empty() || text::len(registro) == 30);
    std::vector<Caja> vistas;
    for (const auto& b : cajas.boxes())
        vistas.push_back({b.title, b.text});
    EXPECT_EQ(vistas, c.cajas);
    // The caller's list holds the text of every box, in order.
    std::vector<std::string> textos;
    // The list carries texts without titles, so the expected titles are dropped before comparing.
    for (const auto& b : c.cajas)
        textos.push_back(b.texto);
    EXPECT_EQ(testing::texts(avisos), textos);
}

// Each case becomes a test under "CuatroModos/Generacion". That prefix keeps them apart from the
// plain tests of the suite Generacion below, which use another fixture.
INSTANTIATE_TEST_SUITE_P(CuatroModos, Generacion, ::testing::ValuesIn(casos()));

TEST(Generacion, WithoutAListTheBoxesAreStillShownAndNothingElseChanges)
{
    ProcesadorG01 g;
    RecordingMessageBoxes cajas;
    // The list argument is left out. Record and box are those of the case without counter 3.
    EXPECT_EQ(g.p.strMAC_FTO("G01", porContador({{"K_1", "G01"}, {"K_2", "7"}, {"K_4", "1"}})),
              "G010007      +00100" + kLineas + "X");
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Valor Fichero"});
}

TEST(AsignarValorRegistro, ChangesOnlyItsFieldOrItsRowOfATable)
{
    ProcesadorG01 g;
    RecordingMessageBoxes cajas;
    std::string registro = "G010007Ana   -01250" + kLineas + "X";
    // The field name is matched in any case, and "Jon" is filled with blanks to the six characters
    // of NOMBRE, so what follows does not move.
    EXPECT_TRUE(g.p.booFTO_AsignarValor(registro, "Jon", "nombre", "", 0));
    EXPECT_EQ(registro, "G010007Jon   -01250" + kLineas + "X");
    // Rows count from 1. The table begins at position 20 with rows of 5, so row 2 begins at 25 and
    // its CANT, after two characters of CODIGO, takes 27 to 29.
    EXPECT_TRUE(g.p.booFTO_AsignarValor(registro, "9", "CANT", "LINEAS", 2, "G01"));
    EXPECT_EQ(registro, "G010007Jon   -01250ab005cd009X");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(AsignarValorRegistro, ARefusedValueIsPlacedAsZerosAndItsMessageHandedBack)
{
    ProcesadorG01 g;
    RecordingMessageBoxes cajas;
    std::string registro = "G010007Ana   -01250" + kLineas + "X";
    std::string mensaje;
    const auto avisos = Collection::create();
    // Here False means that no box is shown: the message comes back through mensaje and is also
    // added to the list. The answer is still True, as the field was written, with zeros. A caller
    // has to look at the message to learn that the value was refused.
    EXPECT_TRUE(g.p.booFTO_AsignarValor(registro, "-3", "NUMERO", "", 0, "", false, mensaje, avisos));
    EXPECT_EQ(registro, "G010000Ana   -01250" + kLineas + "X");
    EXPECT_EQ(mensaje, "Valor incorrecto '-3' para el campo numérico sin signo 'NUMERO'");
    EXPECT_TRUE(cajas.boxes().empty());
    EXPECT_EQ(testing::texts(avisos), std::vector<std::string>{mensaje});
}

TEST(AsignarValorRegistro, RefusalsLeaveTheRecordUnchanged)
{
    ProcesadorG01 g;
    RecordingMessageBoxes cajas;
    const std::string original = "G010007Ana   -01250" + kLineas + "X";
    // Without a format name the record must be recognised from its own text, and "ZZZ" matches no
    // format.
    std::string registro = "ZZZ" + original.substr(3);
    EXPECT_FALSE(g.p.booFTO_AsignarValor(registro, "1", "NUMERO", "", 0));
    EXPECT_TRUE(cajas.boxes().empty()) << "an unrecognised record is silent";
    // The four calls that follow share this one record, so the single comparison after them covers
    // them all.
    registro = original;
    EXPECT_FALSE(g.p.booFTO_AsignarValor(registro, "1", "NINGUNO", "", 0));
    EXPECT_FALSE(g.p.booFTO_AsignarValor(registro, "1", "", "", 0));
    // Row 0 is refused, since the rows of a table count from 1.
    EXPECT_FALSE(g.p.booFTO_AsignarValor(registro, "1", "CANT", "LINEAS", 0));
    // An unknown format name is refused with a box, unlike an unrecognised record, which gives
    // none.
    EXPECT_FALSE(g.p.booFTO_AsignarValor(registro, "1", "NUMERO", "", 0, "NOHAY"));
    EXPECT_EQ(registro, original);
    // Four refusals give five boxes, so a single refusal can show more than one. The first two
    // come from the unknown name and the empty name.
    EXPECT_EQ(cajas.titles(), (std::vector<std::string>{"Identificar Campo", "Asignar Valor", "Posición Inicial",
                                                         "Asignar Valor", "FTO_AsignarValor"}));
    EXPECT_EQ(cajas.boxes()[0].text, "El Nombre del Campo NINGUNO no existe en el Formato G01");
    EXPECT_EQ(cajas.boxes()[1].text, "Nombre de Campo vacío");
}

TEST(CamposValores, ListsEveryFieldWithItsRawTextAndRowNumber)
{
    ProcesadorG01 g;
    RecordingMessageBoxes cajas;
    const auto lista = Collection::create();
    // The texts are cut out as they stand, with their blanks and leading zeros.
    EXPECT_TRUE(g.p.booFTO_CamposValoresCOL("G010007Ana   -01250" + kLineas + "X", lista));
    std::vector<std::string> campos;
    std::vector<std::string> valores;
    for (const auto& e : *lista) {
        campos.push_back(e.value.objectAs<Collection>()->item("CAMPO").toText());
        valores.push_back(e.value.objectAs<Collection>()->item("VALOR").toText());
    }
    // A cell of the table is listed under its name followed by the row number, so CANT of row 2 is
    // CANT2.
    EXPECT_EQ(campos, (std::vector<std::string>{"TIPO_REG", "NUMERO", "NOMBRE", "IMPORTE", "CODIGO1", "CANT1",
                                                 "CODIGO2", "CANT2", "MARCA"}));
    EXPECT_EQ(valores, (std::vector<std::string>{"G01", "0007", "Ana   ", "-01250", "ab", "005", "cd", "006", "X"}));
    // A record that ends before its mandatory field: its box, no entry, False.
    EXPECT_FALSE(g.p.booFTO_CamposValoresCOL("G01", lista, "G01"));
    EXPECT_EQ(cajas.titles(), std::vector<std::string>{"Carga Maestro Campos Valores"});
    // The list is not emptied first: the 8 new entries follow the 9 of the first call.
    EXPECT_EQ(lista->count(), 9 + 8);
}

} // namespace
} // namespace kovel::registros
