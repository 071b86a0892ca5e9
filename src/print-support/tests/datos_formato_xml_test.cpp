// The rows of the element definition tables in the read database: every
// section is one run of consecutive rows in ORDEN order (a second run would
// be refused by the loader), no row lacks its section key, and the header
// section carries the three values the generation fills itself.
#include "print-support/cls_gestor_xml.h"

#include "common/zeg_bas.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <set>

using namespace kovel;
using namespace kovel::testing;

namespace {

// The broken rules of one table, as texts.
std::vector<std::string> reglasRotas(const std::shared_ptr<db::Database>& db, const std::string& tabla)
{
    std::vector<std::string> rotas;
    const auto filas = ZEG_BAS::colConsultaDAO(db, "SELECT * FROM [" + tabla + "] ORDER BY [ORDEN]", 0, "", true, false, false);
    if (!filas)
        return {"la tabla " + tabla + " no se puede leer"};
    std::set<std::string> cerradas;
    std::string actual;
    for (const auto& f : *filas) {
        const auto fila = f.value.objectAs<Collection>();
        const std::string clave = text::ucaseTrim(fila->item("TIPO_REG").toText());
        const std::string orden = fila->item("ORDEN").toText();
        if (clave.empty())
            rotas.push_back(tabla + " fila " + orden + ": sin TIPO_REG");
        if (clave != actual) {
            if (!clave.empty() && cerradas.count(clave))
                rotas.push_back(tabla + " fila " + orden + ": la sección " + clave + " no es consecutiva");
            cerradas.insert(actual);
            actual = clave;
        }
        if (text::ucaseTrim(fila->item("NOMBRE").toText()).empty())
            rotas.push_back(tabla + " fila " + orden + ": sin NOMBRE");
    }
    return rotas;
}

} // namespace

TEST(DatosFormatoXML, ReadDatabaseRowsKeepTheRules)
{
    const auto db = openBuilt("KOVELR09.MDB");
    for (const char* tabla : {"MI_FORMATO_XML", "MI_FORMATO_XML_AUX"}) {
        EXPECT_EQ(reglasRotas(db, tabla), std::vector<std::string>{}) << tabla;
        clsGestor_XML g;
        ASSERT_TRUE(g.booCargarFormato(db, tabla)) << tabla;
        const auto* rc = g.seccion("RC");
        ASSERT_NE(rc, nullptr) << tabla;
        std::set<std::string> nombres;
        for (const auto& c : *rc)
            nombres.insert(c.strNombre);
        for (const char* n : {"FCREAC", "HCREAC", "HASH"})
            EXPECT_TRUE(nombres.count(n)) << tabla << " " << n;
    }
}

TEST(DatosFormatoXML, TheRulesCatchRowsThatBreakThem)
{
    ScratchFolder dir;
    RecordingMessageBoxes boxes;
    auto db = makeDatabase(dir / "r.db", "CREATE TABLE T (ORDEN INTEGER PRIMARY KEY, TIPO_REG TEXT, NOMBRE TEXT);");
    run(*db, "INSERT INTO T VALUES (1, 'RC', 'HASH'), (2, 'RI', 'A'), (3, '', 'B'), (4, 'RI', 'C'), (5, 'R0', '');");
    const auto rotas = reglasRotas(db, "T");
    EXPECT_EQ(rotas, (std::vector<std::string>{"T fila 3: sin TIPO_REG", "T fila 4: la sección RI no es consecutiva",
                                               "T fila 5: sin NOMBRE"}));
}
