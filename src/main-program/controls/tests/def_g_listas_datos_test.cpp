// The list definition rows of the read database held to what the paged
// list relies on: known type codes, no negative width (the values after
// such a column would no longer line up), every row naming a table and a
// field of the work database, no field twice in a list, at least one key
// column, and captions in both languages or in neither.
#include "lista_prueba.h"

#include "platform/recordset.h"
#include "platform/testing/databases.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

bool tipoConocido(const std::string& t)
{
    static const std::set<std::string> codigos = {"STR", "TXT", "TX", "NE",  "NUM", "LNG", "CUR",
                                                  "ND",  "NB",  "IMP", "IM", "FE",  "BO"};
    if (codigos.count(t))
        return true;
    return t.size() == 3 && t.compare(0, 2, "PR") == 0 && t[2] >= '0' && t[2] <= '9';
}

// One line per fault found in the rows of DefGListas.
std::vector<std::string> problemas(kovel::db::Database& lectura, kovel::db::Database& trabajo)
{
    namespace text = kovel::text;
    std::vector<std::string> r;
    kovel::db::DbError err;
    auto rs = lectura.openRecordset("SELECT dgNombre, dgPosicion, dgAncho, dgOrigenDato, dgTipoDato, dgTabla, dgClave, "
                                    "dgTextoCAS, dgTextoEUS FROM DefGListas ORDER BY dgNombre, dgPosicion",
                                    kovel::db::RecordsetType::Snapshot, err);
    if (!rs)
        return {"DefGListas: " + err.description};
    std::map<std::string, std::set<std::string>> camposPorLista;
    std::map<std::string, bool> conClave;
    while (!rs->eof()) {
        const std::string lista = rs->field("dgNombre").toText();
        const std::string campo = rs->field("dgOrigenDato").toText();
        const std::string tabla = rs->field("dgTabla").toText();
        const std::string donde = lista + "." + campo + ": ";
        if (!tipoConocido(rs->field("dgTipoDato").toText()))
            r.push_back(donde + "type code " + rs->field("dgTipoDato").toText());
        if (rs->field("dgAncho").toLong().value_or(-1) < 0)
            r.push_back(donde + "negative width");
        std::vector<kovel::db::FieldDef> campos;
        kovel::db::DbError e;
        bool existe = false;
        // A list reads a table or a stored query (a view) of the work database.
        if (trabajo.tableFields(tabla, campos, e) || trabajo.queryFields(tabla, campos, e))
            for (const auto& f : campos)
                existe = existe || text::equalsNoCase(f.name, campo);
        if (!existe)
            r.push_back(donde + "no such table and field in the work database");
        if (!camposPorLista[lista].insert(text::ucase(campo)).second)
            r.push_back(donde + "field twice in the list");
        conClave[lista] = conClave[lista] || text::ucase(rs->field("dgClave").toText()) == "X";
        const bool cas = !text::trim(rs->field("dgTextoCAS").toText()).empty();
        const bool eus = !text::trim(rs->field("dgTextoEUS").toText()).empty();
        if (cas != eus)
            r.push_back(donde + "caption in one language only");
        rs->moveNext();
    }
    for (const auto& [lista, clave] : conClave)
        if (!clave)
            r.push_back(lista + ": no key column");
    return r;
}

} // namespace

TEST(DefGListasDatos, EveryListOfTheReadDatabaseIsUsable)
{
    auto lectura = kovel::testing::openBuilt("KOVELR09.MDB");
    auto trabajo = kovel::testing::openBuilt("DEDIVE09VB.MDB");
    EXPECT_EQ(problemas(*lectura, *trabajo), std::vector<std::string>{});
}

TEST(DefGListasDatos, EachFaultOfARowIsFound)
{
    kovel::lista::prueba::Entorno e(0);
    EXPECT_EQ(problemas(*e.lectura, *e.trabajo), std::vector<std::string>{});   // the test list is sound
    {
        auto escritura = kovel::testing::openOrFail(e.lectura->path());
        kovel::testing::run(*escritura, R"(
INSERT INTO DefGListas VALUES ('MALA', 1, 'I', 9, 1500, 'NIF', 'XX', 'PERSONAS', '', 'NIF', 'IFZ');
INSERT INTO DefGListas VALUES ('MALA', 2, 'I', 9, -1, 'NOMBRE', 'TX', 'PERSONAS', '', 'Nombre', 'Izena');
INSERT INTO DefGListas VALUES ('MALA', 3, 'I', 9, 100, 'NO_HAY', 'TX', 'PERSONAS', '', 'A', 'B');
INSERT INTO DefGListas VALUES ('MALA', 4, 'I', 9, 100, 'nif', 'TX', 'PERSONAS', '', 'NIF', '');
)");
    }
    EXPECT_EQ(problemas(*e.lectura, *e.trabajo), (std::vector<std::string>{
                                                     "MALA.NIF: type code XX",
                                                     "MALA.NOMBRE: negative width",
                                                     "MALA.NO_HAY: no such table and field in the work database",
                                                     "MALA.nif: field twice in the list",
                                                     "MALA.nif: caption in one language only",
                                                     "MALA: no key column",
                                                 }));
}
