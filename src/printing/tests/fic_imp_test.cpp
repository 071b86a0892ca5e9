// The IMP container's header layout: the shipped FORMATO_ZEV rows loaded,
// every record built, identified and split back, and the loads that fail.
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/text.h"
#include "printing/fic_imp.h"
#include "printing/tests/pruebas_fic_imp.h"
#include "printing/traza.h"
#include "printing/zeg_for_fic.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using kovel::CollectionPtr;

// Returns the record names in the order the layout's collection gives them. The tests compare
// whole vectors, so the order counts as well as the names.
std::vector<std::string> nombresRegistrosIMP(const CollectionPtr& formato)
{
    std::vector<std::string> r;
    for (const auto& e : *ZEG_FOR_FIC::colRegistrosFormato(formato))
        r.push_back(e.key);
    return r;
}

// Reaches the definition of one field through its record. The record must exist in the layout, as
// the result of looking it up is used directly.
CollectionPtr campoIMP(const CollectionPtr& formato, const std::string& registro, const std::string& campo)
{
    return ZEG_FOR_FIC::colCamposRegistro(ZEG_FOR_FIC::colRecuperarRegistro(formato, registro))->collection(campo);
}

TEST(FormatoContenedorIMP, TheShippedLayoutBuildsIdentifiesAndSplitsEveryRecord)
{
    kovel::testing::RecordingMessageBoxes cajas;
    auto db = kovel::testing::openBuilt("KOVELR09.MDB");
    clsFicIMP fic;
    CollectionPtr informe;
    ASSERT_TRUE(fic.booCargarFormato(db, informe, "FORMATO_ZEV"));
    const auto formato = PruebasFicIMP::formato(fic);
    // The list is exact: a record added to the shipped table needs its name here and a set of
    // values below.
    EXPECT_EQ(nombresRegistrosIMP(formato), (std::vector<std::string>{"CAW", "CF1", "CF2", "DEF", "VR:"}));

    // The values the writer and reader need, at their largest.
    const std::map<std::string, std::map<std::string, std::string>> valores = {
        {"DEF", {{"TIPO", "IMP"}, {"SUBTIPO", "WMF+RIM"}}},
        {"CF1", {{"NUM_WMF", "999999"}, {"LONG_RIM", "9999999999"}, {"NUM_RIM", "999999"}, {"NUM_VARS", "999999"}}},
        {"CF2", {{"LON_XML", "9999999999"}, {"NUM_VARS", "000012"}}},
        {"CAW", {{"COD_WMF", "PAG_303_2010_01"}, {"LON_WMF", "9999999999"}}},
        {"VR:", {{"VARIABLE", "URL=ftp.ejemplo.invalid/carpeta con blancos"}}},
    };
    // Each record makes the round trip: values to line, line to record name, line back to values.
    // Values are compared as text so that "000012" must keep its zeros. One more field comes back
    // than was given, namely the record's own constant, so DEF returns three for its two values.
    for (const auto& [registro, campos] : valores) {
        SCOPED_TRACE(registro);
        const auto reg = ZEG_FOR_FIC::colRecuperarRegistro(formato, registro);
        ASSERT_NE(reg, nullptr);
        auto v = kovel::Collection::create();
        for (const auto& [campo, valor] : campos)
            v->add(kovel::Value(valor), campo);
        const std::string linea = ZEG_FOR_FIC::strGenerarRegistro(reg, v);
        // The name is recovered from the line alone, which works because the record's constant is
        // part of the text built.
        std::string identificado;
        ASSERT_TRUE(ZEG_FOR_FIC::booIdentificarRegistro(formato, linea, identificado)) << linea;
        EXPECT_EQ(identificado, registro);
        const auto leidos = ZEG_FOR_FIC::colValoresRegistro(linea, reg);
        for (const auto& [campo, valor] : campos)
            EXPECT_EQ(leidos->item(campo).toText(), valor) << campo;
        // The writer has a value for every ordinary field.
        EXPECT_EQ(leidos->count(), static_cast<int>(campos.size()) + 1);
        // Every constant fits its field, no width is negative.
        for (const auto& c : *ZEG_FOR_FIC::colCamposRegistro(reg)) {
            const auto campo = c.value.objectAs<kovel::Collection>();
            // A missing width turns into -1 and fails the next check, instead of passing for a
            // valid 0.
            const auto ancho = campo->item("CPO_LON").toLong().value_or(-1);
            EXPECT_GE(ancho, 0);
            // The field that defines the type must hold the record's own name, "CAW" for instance,
            // and fit in its width. Cut short, it could no longer identify the line.
            if (campo->item("CPO_DEFINE_TIPO").toBool().value_or(false)) {
                EXPECT_EQ(campo->item("CPO_VAL").toText(), registro);
                EXPECT_LE(kovel::text::len(campo->item("CPO_VAL").toText()), ancho);
            }
        }
    }
    // The second form's values fit too.
    EXPECT_GE(campoIMP(formato, "DEF", "SUBTIPO")->item("CPO_LON").toLong().value_or(0), 7);
    // A width of 0 marks a field without a fixed length: the long URL value above came back whole,
    // spaces included. The -1 keeps a missing width from passing for 0.
    EXPECT_EQ(campoIMP(formato, "VR:", "VARIABLE")->item("CPO_LON").toLong().value_or(-1), 0);
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(FormatoContenedorIMP, LoadsThatFailAndLoadsThatGoOn)
{
    kovel::testing::ScratchFolder carpeta;
    kovel::testing::RecordingMessageBoxes cajas;
    // Logging is a program-wide switch, so it is turned off again at the end of the test.
    B_FUN_IMAGEN::booLogActivo(true);
    const std::string esquema =
        "CREATE TABLE F (REGISTRO TEXT, ORDEN INTEGER, CAMPO TEXT, TIPO TEXT, LONGITUD TEXT, VAL_DEFECTO TEXT, "
        "DEFINE_REG TEXT);";
    struct Caso {
        const char* nombre;
        std::string filas, tabla;
        bool resultado;
        std::vector<std::string> registros;
    };
    // "CAW" and "caw" count as the same record, and the one loaded before the failure stays in the
    // layout. "REG" and "reg" are likewise one field, but there the repeat is left out and the
    // load succeeds. A "]" inside the table name would end the bracketed name early, so that name
    // is refused.
    const std::vector<Caso> casos = {
        {"an empty table", "", "F", true, {}},
        {"a repeated record", "('CAW',1,'REG','TXT','3','CAW','S'),('caw',1,'REG','TXT','3','CAW','S')", "F", false,
         {"CAW"}},
        {"a repeated field is left out", "('CAW',1,'REG','TXT','3','CAW',' s '),('CAW',2,'reg','NUM','2.5','','N')",
         "F", true, {"CAW"}},
        {"a field without a record", "('',1,'REG','TXT','3','X','S')", "F", false, {}},
        {"a table name that cannot be bracketed", "", "F] ; DROP TABLE [F", false, {}},
        {"a missing table", "", "NO_HAY", false, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The index comes from the distance between the element and the start of the vector,
        // giving f0.db, f1.db and so on. It depends on c being a reference into casos, not a copy.
        const std::string ruta = carpeta / (std::string("f") + std::to_string(&c - casos.data()) + ".db");
        auto db = kovel::testing::makeDatabase(ruta, esquema);
        // INSERT with an empty VALUES list is not valid SQL, so the empty table is simply left as
        // created.
        if (!c.filas.empty())
            kovel::testing::run(*db, "INSERT INTO F VALUES " + c.filas);
        clsFicIMP fic;
        CollectionPtr informe;
        EXPECT_EQ(fic.booCargarFormato(db, informe, c.tabla), c.resultado);
        EXPECT_EQ(nombresRegistrosIMP(PruebasFicIMP::formato(fic)), c.registros);
        // The report and the result must agree: a load that succeeds leaves the report null or
        // empty, and one that fails puts something in it.
        EXPECT_EQ(c.resultado, !informe || informe->empty());
        // Counting the rows needs the table, so this checks that F is still there after the load,
        // including the one whose name contains DROP TABLE.
        EXPECT_EQ(kovel::testing::countRows(*db, "F") >= 0, true);
    }
    B_FUN_IMAGEN::booLogActivo(false);
}

TEST(FormatoContenedorIMP, TheMetafileCopiesGoWithTheObject)
{
    // The folder outlives the inner block, so when the files are checked its own removal cannot be
    // the reason they are gone.
    kovel::testing::ScratchFolder carpeta;
    std::vector<std::string> copias = {carpeta.write("a.wmf", "a"), carpeta.write("b.wmf", "b")};
    {
        clsFicIMP fic;
        fic.colArchivosWMF = kovel::Collection::create();
        for (const auto& c : copias) {
            auto entrada = kovel::Collection::create();
            // The object finds each copy through its entry's "ARCHIVO" value. Releasing the object
            // deletes the files listed there.
            entrada->add(kovel::Value(c), "ARCHIVO");
            fic.colArchivosWMF->add(entrada, c);
        }
    }
    for (const auto& c : copias)
        EXPECT_FALSE(std::filesystem::exists(c));
}

} // namespace
