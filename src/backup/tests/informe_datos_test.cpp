// The report's rows against its columns: the read database's column
// definitions and the work database's summary view agree one to one, in
// order; and the heap sort of the report, ascending, descending, by amount
// or by text.
#include "backup/llamar_informe.h"
#include "backup/ordenacion.h"
#include "backup/ventanas_copia.h"
#include "platform/testing/recording_message_boxes.h"

#include "platform/recordset.h"
#include "platform/testing/databases.h"
#include "platform/testing/values.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

using namespace kovel::testing;
namespace db = kovel::db;

TEST(DatosInformeCopia, SummaryViewHoldsOneFieldPerColumnDefinitionInOrder)
{
    auto lectura = openBuilt("KOVELR09.MDB");
    auto trabajo = openBuilt("DEDIVE09VB.MDB");
    db::DbError err;
    auto campos = lectura->openRecordset("SELECT CAMPO, TIPO, TIT_CAS, TIT_EUS, LONGITUD FROM COPIASEGURIDAD_CAMPOS "
                                         "ORDER BY ORDEN",
                                         db::RecordsetType::Snapshot, err);
    ASSERT_TRUE(campos);
    std::vector<std::string> definidos;
    for (; !campos->eof(); campos->moveNext()) {
        definidos.push_back(kovel::text::ucaseTrim(campos->field(0).toText()));
        EXPECT_FALSE(kovel::text::trim(campos->field(2).toText()).empty());
        EXPECT_FALSE(kovel::text::trim(campos->field(3).toText()).empty());
        EXPECT_GT(campos->field(4).toText().size(), 0u);
    }
    auto vista = trabajo->openRecordset("SELECT * FROM RESUMEN_DECLARANTES", db::RecordsetType::Snapshot, err);
    ASSERT_TRUE(vista);
    std::vector<std::string> leidos;
    for (int i = 0; i < vista->fieldCount(); ++i) leidos.push_back(kovel::text::ucaseTrim(vista->fieldName(i)));
    EXPECT_EQ(leidos, definidos);
    EXPECT_EQ(definidos, (std::vector<std::string>{"NIF", "NOMBRE", "DECLARACIONES"}));
}

kovel::CollectionPtr filasDe(std::initializer_list<std::pair<const char*, const char*>> filas)
{
    auto col = kovel::Collection::create();
    for (const auto& [a, b] : filas) col->add(listOf({kovel::Value(std::string(a)), kovel::Value(std::string(b))}));
    return col;
}

std::vector<std::string> primeros(const kovel::CollectionPtr& col, int columna)
{
    std::vector<std::string> r;
    for (const auto& e : *col) r.push_back(e.value.objectAs<kovel::Collection>()->item(columna).toText());
    return r;
}

TEST(OrdenacionInforme, SortsByTextCodeOrAmountValueBothWays)
{
    const struct {
        const char* tipo;
        int columna;
        bool descendente;
        std::vector<std::string> esperado;
    } casos[] = {
        // Upper case before lower case, texts code by code.
        {"STR", 1, false, {"B", "a", "b", "ñ"}},
        {"STR", 1, true, {"ñ", "b", "a", "B"}},
        // Amounts by value: 1000 after 999; a comma is the decimal point.
        {"IMP", 2, false, {"-5", "2,5", "999", "1000"}},
        {"IMP", 2, true, {"1000", "999", "2,5", "-5"}},
        // As texts the same values sort otherwise.
        {"NUM", 2, false, {"-5", "1000", "2,5", "999"}},
    };
    for (const auto& c : casos) {
        auto col = filasDe({{"b", "999"}, {"B", "1000"}, {"ñ", "2,5"}, {"a", "-5"}});
        clsOrdenacion().Ordenar(col, c.tipo, c.columna, c.descendente);
        EXPECT_EQ(primeros(col, c.columna), c.esperado) << c.tipo << c.columna << c.descendente;
        for (const auto& e : *col) EXPECT_TRUE(e.key.empty());
    }
}

TEST(OrdenacionInforme, EmptyAndSingleRowsStayAsTheyAre)
{
    auto vacia = kovel::Collection::create();
    clsOrdenacion().Ordenar(vacia, "STR", 1, false);
    EXPECT_EQ(vacia->count(), 0);
    auto una = filasDe({{"x", "1"}});
    clsOrdenacion().Ordenar(una, "IM", 2, true);
    EXPECT_EQ(primeros(una, 1), std::vector<std::string>{"x"});
}

TEST(LlamarInformeCopia, ARepeatedQueryNameIsRefusedAndNoWindowIsAFailureShown)
{
    RecordingMessageBoxes cajas;
    ClsLLamarInforme informe;
    EXPECT_TRUE(informe.booAgregarConsultas("RESUMEN_DECLARANTES"));
    EXPECT_FALSE(informe.booAgregarConsultas("resumen_declarantes"));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Agregar Consultas");
    const auto antes = kovel::backup::Ventanas();
    kovel::backup::Ventanas() = {};
    informe.booAceptar = true;
    informe.MostrarFormularioInforme();
    kovel::backup::Ventanas() = antes;
    EXPECT_TRUE(informe.booAceptar);
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[1].title, "Mostrar Formulario Imforme");
}

} // namespace
