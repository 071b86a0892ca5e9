// The internet filing's rows in the read database hold to the code: the
// INTERNET properties it reads and writes, the file format's sections and
// their keys, the sheet's pages in the six documents with their
// backgrounds, and the messages of the file check and the generation.
#include "build_paths.h"
#include "common/zeg_bas.h"
#include "platform/collection.h"
#include "platform/testing/databases.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

using kovel::Collection;
using kovel::CollectionPtr;

namespace {

// Runs a query and returns its rows as maps from upper-cased column name to text. The tests can
// thus look columns up in capitals whatever case the database gives, and every value, numbers
// included, is compared as text.
std::vector<std::map<std::string, std::string>> filas(const std::string& sql)
{
    // Static, so the database is opened at the first query and shared by all the tests.
    static auto db = kovel::testing::openOrFail(kovel::testing::builtDatabase("KOVELR09.MDB"), false, true);
    std::vector<std::map<std::string, std::string>> r;
    const CollectionPtr c = ZEG_BAS::colConsultaDAO(db, sql, 0, "", true, false, false);
    // Reports the failing SQL but lets the test go on with an empty result. Tests that index a row
    // must therefore check the size first.
    EXPECT_TRUE(c) << sql;
    if (!c)
        return r;
    for (const auto& f : *c) {
        const auto fila = f.value.objectAs<Collection>();
        std::map<std::string, std::string> m;
        // Collections count from 1, hence the inclusive upper bound.
        for (int i = 1; i <= fila->count(); ++i)
            m[kovel::text::ucase(fila->keyAt(i))] = fila->item(i).toText();
        r.push_back(m);
    }
    return r;
}

// Compares the table with the types the code reads and writes. Further INTERNET properties in the
// database are allowed; a listed one that is missing or has another type fails.
TEST(DatosInternet, PropiedadesDeInternetConSuTipo)
{
    const std::map<std::string, std::string> tipos = {
        {"XML_MODELO", "STR"},    {"XML_EJERCICIO", "LNG"},  {"XML_ORIGEN", "STR"},       {"XML_PERIODO", "STR"},
        {"XML_NIF", "STR"},       {"XML_NOMBRE", "STR"},     {"XML_COD_PERIODO", "STR"},  {"XML_VERSION", "STR"},
        {"XML_SELLO", "STR"},     {"XML_ELEM", "STR"},       {"FORMA_PAGO", "STR"},       {"NUM_GRUPO", "STR"},
        {"PRES_DEC", "BOO"},      {"PRES_IND", "BOO"},       {"NOMPC", "STR"},            {"TELEFONO", "STR"},
        {"NUM_ENTIDADES", "STR"}, {"XML_FP_XML", "LNG"},     {"XML_RDO_XML", "LNG"},      {"TIPO_RESULTADO", "STR"},
        {"RESULTADO", "STR"},     {"XML_IMP_TOT", "STR"},    {"RUTA_INT", "STR"},         {"XML_NOM_FIC_AJUSTADO", "STR"},
        {"FECHA_INT", "STR"},     {"TAMANO_INT", "STR"},     {"NUM_DECL", "LNG"},         {"NUM_LIST", "LNG"}};
    std::map<std::string, std::map<std::string, std::string>> internet;
    std::set<std::string> contadores;
    for (auto& f : filas("SELECT CAMPO, TIPO, CONTADOR, NUM, VAR_XML FROM MI_OBJETOS WHERE OBJETO = 'INTERNET'")) {
        internet[kovel::text::ucase(f["CAMPO"])] = f;
        // Counters must be unique within INTERNET, because the code stores values under "K_" plus
        // the counter. Two properties with the same one would claim the same key.
        EXPECT_TRUE(contadores.insert(f["CONTADOR"]).second) << f["CAMPO"];
        // A placeholder is a text.
        if (!kovel::text::trim(f["VAR_XML"]).empty())
            EXPECT_EQ(f["TIPO"], "STR") << f["CAMPO"];
    }
    for (const auto& [campo, tipo] : tipos) {
        // An assertion, not an expectation: the lookups below use operator[], which would silently
        // insert an empty row for a missing property.
        ASSERT_TRUE(internet.count(campo)) << campo;
        EXPECT_EQ(kovel::text::ucase(internet[campo]["TIPO"]), tipo) << campo;
        EXPECT_NE(internet[campo]["CONTADOR"], "0") << campo;
    }
    // The sheet's shortened path needs room for "\..." and a name.
    EXPECT_GE(std::stoi(internet["XML_NOM_FIC_AJUSTADO"]["NUM"]), 20);
}

// Checks both format tables for the same sections and for keys that agree with MI_OBJETOS. The
// left join keeps format rows without a matching property, and these show up as an empty DEFINIDO.
TEST(DatosInternet, SeccionesDelFicheroYSusClaves)
{
    for (const char* tabla : {"MI_FORMATO_XML", "MI_FORMATO_XML_AUX"}) {
        SCOPED_TRACE(tabla);
        std::set<std::string> secciones;
        std::string anterior;
        for (auto& f : filas(std::string("SELECT F.TIPO_REG, F.NOMBRE, F.CONTADOR, O.CONTADOR AS DEFINIDO, O.OBJETO "
                                         "FROM ") + tabla + " F LEFT JOIN MI_OBJETOS O ON O.OBJETO = F.OBJETO AND "
                                                            "O.CAMPO = F.PROPIEDAD ORDER BY F.ORDEN")) {
            const std::string seccion = kovel::text::ucase(f["TIPO_REG"]);
            // Rows of a section are consecutive.
            if (seccion != anterior)
                EXPECT_TRUE(secciones.insert(seccion).second) << seccion;
            anterior = seccion;
            // RC rows are counted as a section but are exempt from the property checks.
            if (seccion == "RC")
                continue;
            // Every key names the counter of the property the row names.
            EXPECT_FALSE(f["DEFINIDO"].empty()) << seccion << " " << f["NOMBRE"];
            EXPECT_EQ(f["CONTADOR"], f["DEFINIDO"]) << seccion << " " << f["NOMBRE"];
            EXPECT_NE(f["CONTADOR"], "0") << seccion << " " << f["NOMBRE"];
            // The header and declaration sections may draw only on INTERNET; the RP sections may
            // use other objects.
            if (seccion == "R0" || seccion == "RI")
                EXPECT_EQ(f["OBJETO"], "INTERNET") << seccion << " " << f["NOMBRE"];
        }
        // Equality works both ways, so an unexpected section fails as a missing one does. The RP
        // names must match "RP" plus the model, as booAcumularDeclaracionInternet builds them.
        EXPECT_EQ(secciones, (std::set<std::string>{"RC", "R0", "RI", "RP303", "RP310", "RP322", "RP353", "RP390",
                                                    "RP391"}));
    }
    // The header holds the four values the run's header map carries.
    std::set<std::string> cabecera;
    for (auto& f : filas("SELECT PROPIEDAD FROM MI_FORMATO_XML WHERE TIPO_REG = 'R0'"))
        cabecera.insert(f["PROPIEDAD"]);
    // These are the four properties booValidarModeloEjercicioPeriodoXML copies, so a change on
    // either side has to be made on the other.
    EXPECT_EQ(cabecera, (std::set<std::string>{"XML_MODELO", "XML_EJERCICIO", "XML_COD_PERIODO", "XML_ORIGEN"}));
    // The group return's entity table.
    EXPECT_FALSE(filas("SELECT 1 FROM MI_FORMATO_XML WHERE TIPO_REG = 'RP353' AND TABLA = 'ENTIDAD'").empty());
}

// Each model's document needs one page for each of the marks I, C and L, with both backgrounds
// present, and the listing attached to the L page.
TEST(DatosInternet, PaginasDeLaHojaEnLosSeisDocumentos)
{
    for (const char* documento : {"303", "310", "322", "353", "390", "391"}) {
        SCOPED_TRACE(documento);
        std::map<std::string, std::string> marcas;
        for (auto& f : filas(std::string("SELECT ID_PAGINA, ESPECIAL, FIC_CAS, FIC_EUS, MARCAS FROM MI_DEFIMP_PAGINAS "
                                         "WHERE ID_DOCUMENTO = '") + documento + "' AND ESPECIAL IN ('I', 'C', 'L')")) {
            // A repeated mark fails here. The printing code would accept it and use the later
            // page, so the mistake would otherwise go unnoticed.
            EXPECT_TRUE(marcas.emplace(f["ESPECIAL"], f["ID_PAGINA"]).second) << f["ESPECIAL"];
            EXPECT_NE(f["MARCAS"].find("NET=N"), std::string::npos);
            // The two columns hold file names relative to data/wmf in the source tree, so the test
            // needs that tree at run time.
            for (const char* c : {"FIC_CAS", "FIC_EUS"})
                EXPECT_TRUE(std::filesystem::exists(std::string(KOVEL_SOURCE_DIR "/data/wmf/") + f[c])) << f[c];
        }
        EXPECT_EQ(marcas.size(), 3u);
        const auto lista = filas(std::string("SELECT ID_PAGINA FROM MI_DEFIMP_LISTAS WHERE ID_DOCUMENTO = '") + documento
                                 + "' AND ID_LISTA = 'COLINTERNET'");
        // Must stop the test if it fails, as the next line reads the first row.
        ASSERT_EQ(lista.size(), 1u);
        // The printing code passes the COLINTERNET data together with the page marked L, so the
        // list has to be defined on that very page.
        EXPECT_EQ(lista[0].at("ID_PAGINA"), marcas["L"]);
        // Every field of the sheet has its box-master row.
        EXPECT_TRUE(filas(std::string("SELECT C.CONTADORPARTIDA FROM MI_DEFIMP_CAMPOS C LEFT JOIN [PARTIDAS MAESTRO] M "
                                      "ON M.CONTADOR = C.CONTADORPARTIDA WHERE C.ID_DOCUMENTO = '") + documento
                          + "' AND C.ID_PAGINA LIKE 'M___!_NET_' ESCAPE '!' AND M.CONTADOR IS NULL")
                        .empty());
    }
}

// Every code must have exactly one row. Among them are the ones the file check stores (005, 108,
// 109, 110) and those the generation chooses from (105, 106, 107, 112).
TEST(DatosInternet, MensajesEnLosDosIdiomas)
{
    for (const char* codigo : {"005", "105", "106", "107", "108", "109", "110", "112", "184", "378"}) {
        const auto f = filas(std::string("SELECT DES_CAS, DES_EUS FROM MI_MENSAJES WHERE TIPO = 'GRV' AND CODIGO = '")
                             + codigo + "'");
        // Asserted, because the next two lines index the first row.
        ASSERT_EQ(f.size(), 1u) << codigo;
        EXPECT_FALSE(kovel::text::trim(f[0].at("DES_CAS")).empty()) << codigo;
        EXPECT_FALSE(kovel::text::trim(f[0].at("DES_EUS")).empty()) << codigo;
    }
    // For these two only the existence of a single row is checked, not its texts.
    for (const char* codigo : {"113", "156"})
        EXPECT_EQ(filas(std::string("SELECT 1 FROM MI_MENSAJES WHERE TIPO = 'MEN' AND CODIGO = '") + codigo + "'").size(),
                  1u)
            << codigo;
}

} // namespace
