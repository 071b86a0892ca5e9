// The rows the library reads, held to the code: every connection, screen,
// message and list the library names has its rows; each section's
// connection addresses the document's row by its number and maps only that
// section's properties; the header choices of the read database name known
// models and period types.
#include "attachments/documento.h"

#include "platform/database.h"
#include "platform/testing/databases.h"
#include "platform/value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace adjuntos::pruebas {
namespace {

using kovel::testing::scalar;

// Opens the built program database anew for each test that calls it; the queries run on it here
// are plain SELECTs, so no test depends on rows another one left.
std::shared_ptr<kovel::db::Database> ze09() { return kovel::testing::openBuilt("_DA/ZE09.MDB"); }

// Falls back to -1 when the value does not convert to a whole number, so a check that expects 0
// rows does not pass on a result that is no count.
long cuenta(kovel::db::Database& bd, const std::string& sql) { return scalar(bd, sql).toLong().value_or(-1); }

// Adds the quotes and nothing else: an apostrophe inside the text is not doubled, so arguments
// have to be plain names, codes or digits, as they are in these tests.
std::string q(const std::string& s) { return "'" + s + "'"; }

// Walks the connections by position, since the rule depends on it: the last two of a document are
// held to the persons' table and the ones before them to the document's own table.
TEST(DatosAdjuntos, EveryConnectionOfEveryDocumentFollowsTheSectionRule)
{
    auto bd = ze09();
    for (const TipoDocumento* t : {&kRequerimiento, &kRectificacion, &kRecurso}) {
        // Kept signed so that n - 2 below stays an ordinary number; with an unsigned size, a list
        // of fewer than two connections would wrap round to a huge value.
        const int n = static_cast<int>(t->colConexiones.size());
        for (int i = 0; i < n; ++i) {
            const std::string con = t->colConexiones[i];
            SCOPED_TRACE(con);
            // At least two rows: one for the key and one for a mapped property. This is an ASSERT
            // because the zero counts further down would pass for a connection that has no rows at
            // all.
            ASSERT_GT(cuenta(*bd, "SELECT COUNT(*) FROM INTERFACES_BAS WHERE CONEXION = " + q(con)), 1);
            // With five connections, for instance, positions 3 and 4 take this branch and 0 to 2
            // go on to the section checks.
            if (i >= n - 2) {
                // The <> between the two comparisons works as an exclusive or: a row is counted
                // when it is a key without being NIF, or NIF without being a key. A row with CLAVE
                // 'S' and CAMPO 'NOMBRE' gives 1 <> 0 and is counted as wrong.
                EXPECT_EQ(cuenta(*bd, "SELECT COUNT(*) FROM INTERFACES_BAS WHERE CONEXION = " + q(con) +
                                          " AND (TABLA <> 'PERSONAS' OR (CLAVE = 'S') <> (CAMPO = 'NIF'))"),
                          0);
                // The remaining checks ask for a SECUENCIA key in the document's table, which a
                // person's connection does not have.
                continue;
            }
            EXPECT_EQ(cuenta(*bd, "SELECT COUNT(*) FROM INTERFACES_BAS WHERE CONEXION = " + q(con) +
                                      " AND TABLA <> " + q(t->strTabla)),
                      0);
            // One key row, bound to the property made of the document's prefix and the column
            // name: a prefix CONT_ gives CONT_SECUENCIA.
            EXPECT_EQ(cuenta(*bd, "SELECT COUNT(*) FROM INTERFACES_BAS WHERE CONEXION = " + q(con) +
                                      " AND CLAVE = 'S' AND CAMPO = 'SECUENCIA' AND PROPIEDAD = " +
                                      q(std::string(t->strPrefijo) + "SECUENCIA")),
                      1);
            // Together with the count above, this makes SECUENCIA the whole key. A second key
            // column would tie the section's row to more than the document's number.
            EXPECT_EQ(cuenta(*bd, "SELECT COUNT(*) FROM INTERFACES_BAS WHERE CONEXION = " + q(con) +
                                      " AND CLAVE = 'S' AND CAMPO <> 'SECUENCIA'"),
                      0);
            // One section: its properties are edited by one window.
            EXPECT_LE(cuenta(*bd, "SELECT COUNT(DISTINCT COALESCE(o.TAG, '')) FROM INTERFACES_BAS b JOIN OBJETOS o "
                                  "ON o.OBJETO = b.OBJETO AND o.CAMPO = b.PROPIEDAD WHERE b.CONEXION = " +
                                      q(con) + " AND b.CAMPO <> 'SECUENCIA'"),
                      1);
        }
        // Every mapped property is a property of the object.
        EXPECT_EQ(cuenta(*bd, "SELECT COUNT(*) FROM INTERFACES_BAS b WHERE b.OBJETO = " + q(t->strObjeto) +
                                  " AND NOT EXISTS (SELECT 1 FROM OBJETOS o WHERE o.OBJETO = b.OBJETO AND "
                                  "o.CAMPO = b.PROPIEDAD)"),
                  0);
        // The limit of the two long texts. A save that exceeds it is refused with a message
        // quoting 65000, so changing the number here also changes what documentos_test.cpp
        // expects.
        for (const char* p : {t->strPropAlegacion, t->strPropDocumentacion})
            EXPECT_EQ(cuenta(*bd, "SELECT NUM FROM OBJETOS WHERE CAMPO = " + q(p)), 65000);
    }
}

TEST(DatosAdjuntos, ScreensMessagesAndListsHaveTheirRows)
{
    auto bd = ze09();
    // The comparison with '' also rejects a NULL caption, because NULL <> '' is not true in SQL; a
    // form row counts only when both languages are filled in.
    for (const char* p : {"F_REQUER", "F_RECTIF", "F_CAB_REQ", "F_CAB_REC", "F_REQ_PERSONAS", "F_REC_PERSONAS",
                          "F_RECU_PERSONAS", "F_LISTA", "F_RECURSO", "F_IDENTIFICACION", "F_SOL_SUSPENSION"})
        EXPECT_GT(cuenta(*bd, "SELECT COUNT(*) FROM DEFINICIONES_PAN WHERE PANTALLA = " + q(p) +
                                  " AND TIPOCONTROL = 'FORM' AND DES_CAS <> '' AND DES_EUS <> ''"),
                  0)
            << p;
    // One owner code of the messages table with the numbers that must exist under it.
    struct Mensajes {
        const char* objeto;
        std::vector<int> codigos;
    };
    // The count must be exactly 1, so a repeated code fails just as a missing one does, and so
    // does a message with one language blank. The PAN numbers are not continuous: after 14 the
    // next one required is 25.
    for (const auto& m : std::vector<Mensajes>{{"CLS", {1, 2, 3, 4}},
                                               {"GRV", {1, 2, 3, 4, 5, 6}},
                                               {"AVI", {1}},
                                               {"PAN", {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 25}}})
        for (int c : m.codigos)
            EXPECT_EQ(cuenta(*bd, "SELECT COUNT(*) FROM MENSAJES WHERE OBJETO = " + q(m.objeto) +
                                      " AND CODIGO = " + std::to_string(c) + " AND TXT_CAS <> '' AND TXT_EUS <> ''"),
                      1)
                << m.objeto << " " << c;
    for (const char* lista : {"LST_REQ", "LST_RECT", "LST_RECU"}) {
        // The list's seventh column has to be the document number; a column inserted before it
        // would move SECUENCIA to ORDEN 8 and fail here.
        EXPECT_EQ(scalar(*bd, "SELECT CAMPO FROM OBJETOS WHERE OBJETO = " + q(lista) + " AND ORDEN = 7").toText(),
                  "SECUENCIA");
        // Eight screen rows for each list, the same number that is required below of the
        // connection that feeds it, so a column added to one side has to be added to the other.
        EXPECT_EQ(cuenta(*bd, "SELECT COUNT(*) FROM INTERFACES_PAN WHERE PANTALLA = " + q(lista)), 8);
    }
    for (const char* con : {"LISTA_REQUERIMIENTO", "LISTA_RECTIFICACION", "LISTA_RECURSO"})
        EXPECT_EQ(cuenta(*bd, "SELECT COUNT(*) FROM INTERFACES_BAS WHERE CONEXION = " + q(con)), 8) << con;
    // Documents, period numbers unique over every period.
    EXPECT_EQ(cuenta(*bd, "SELECT COUNT(DISTINCT ORDEN) - COUNT(*) FROM LISTA_PERIODOS"), 0);
    // These are document codes; REC, for example, is the one documentos_test.cpp passes at
    // start-up for clsRectificacion.
    for (const char* d : {"REQ", "REC", "REP"})
        EXPECT_EQ(cuenta(*bd, "SELECT COUNT(*) FROM MI_DEFIMP_DOCUMENTOS WHERE ID_DOCUMENTO = " + q(d)), 1);
}

// The appeal's screens: every caption in both languages; the marks bound as
// check boxes (stored "S" ticked, "N" cleared, "N" by default) in the
// order of their boxes; the number and the amounts bound to their boxes;
// and each screen's bindings are properties its own connection stores.
TEST(DatosAdjuntos, TheAppealsScreensBindTheirMarksNumberAndAmounts)
{
    auto bd = ze09();
    // Here every row of the screen is checked, not just its FORM row, and COALESCE makes a NULL
    // caption count as a blank one.
    for (const char* p : {"F_RECURSO", "F_IDENTIFICACION", "F_SOL_SUSPENSION"})
        EXPECT_EQ(cuenta(*bd, "SELECT COUNT(*) FROM DEFINICIONES_PAN WHERE PANTALLA = " + q(p) +
                                  " AND (COALESCE(DES_CAS, '') = '' OR COALESCE(DES_EUS, '') = '')"),
                  0)
            << p;
    // One expected binding. Control name and index together pick out the box, since several boxes
    // share the names chk and txt; an empty formato means that the row has no format.
    struct Enlace {
        const char* pantalla;
        const char* control;
        int indice;
        const char* propiedad;
        const char* tipo;
        const char* formato;
    };
    // This table has to stay complete, because the last loop compares its row count for each
    // screen with the database: ten for F_IDENTIFICACION and five for F_SOL_SUSPENSION. A box
    // bound in the database needs its row here too.
    const std::vector<Enlace> enlaces = {
        {"F_IDENTIFICACION", "chk", 0, "RECU_LIQ_ING_DEV", "CHECK", ""},
        {"F_IDENTIFICACION", "chk", 1, "RECU_PROV_APRE", "CHECK", ""},
        {"F_IDENTIFICACION", "chk", 2, "RECU_EMBARGOS", "CHECK", ""},
        {"F_IDENTIFICACION", "chk", 3, "RECU_VALORACION", "CHECK", ""},
        {"F_IDENTIFICACION", "chk", 4, "RECU_COMPENSA", "CHECK", ""},
        {"F_IDENTIFICACION", "chk", 5, "RECU_SANCION", "CHECK", ""},
        {"F_IDENTIFICACION", "chk", 6, "RECU_OTROS", "CHECK", ""},
        {"F_IDENTIFICACION", "txt", 0, "RECU_ORGANO", "CUSTOM_TEXTBOX", "TEXTO"},
        {"F_IDENTIFICACION", "txt", 1, "RECU_NUM_LIQ", "CUSTOM_TEXTBOX", "TEXTO"},
        {"F_IDENTIFICACION", "txt", 4, "RECU_IMPORTE", "CUSTOM_TEXTBOX", "IMPORTE"},
        {"F_SOL_SUSPENSION", "chk", 0, "RECU_DEPOSITO", "CHECK", ""},
        {"F_SOL_SUSPENSION", "chk", 1, "RECU_AVAL", "CHECK", ""},
        {"F_SOL_SUSPENSION", "chk", 2, "RECU_FIANZA", "CHECK", ""},
        {"F_SOL_SUSPENSION", "chk", 3, "RECU_SEGURO", "CHECK", ""},
        {"F_SOL_SUSPENSION", "txt", 0, "RECU_IMP_GARAN", "CUSTOM_TEXTBOX", "IMPORTE"},
    };
    for (const auto& e : enlaces) {
        SCOPED_TRACE(std::string(e.pantalla) + " " + e.control + std::to_string(e.indice));
        // COALESCE lets a NULL format match the empty formato of the check boxes; without it the
        // comparison would be NULL and the row would not be counted.
        EXPECT_EQ(cuenta(*bd, "SELECT COUNT(*) FROM INTERFACES_PAN WHERE PANTALLA = " + q(e.pantalla) +
                                  " AND OBJETO = 'RECURSO' AND CONTROL = " + q(e.control) +
                                  " AND INDICE = " + std::to_string(e.indice) + " AND PROPIEDAD = " + q(e.propiedad) +
                                  " AND TIPOCONTROL = " + q(e.tipo) + " AND COALESCE(FORMATO, '') = " + q(e.formato)),
                  1);
        // TAG holds the screen that edits the property, the same column the section rule above
        // uses to demand one window per connection.
        EXPECT_EQ(scalar(*bd, "SELECT TAG FROM OBJETOS WHERE OBJETO = 'RECURSO' AND CAMPO = " + q(e.propiedad)).toText(),
                  e.pantalla);
        // Three columns compared in one go: type STR, default N and NUM 1 join up as "STRN1".
        if (std::string(e.tipo) == "CHECK")
            EXPECT_EQ(scalar(*bd, "SELECT TIPO || VAL_DEF || NUM FROM OBJETOS WHERE CAMPO = " + q(e.propiedad)).toText(),
                      "STRN1");
        if (std::string(e.formato) == "IMPORTE")
            EXPECT_EQ(scalar(*bd, "SELECT TIPO FROM OBJETOS WHERE CAMPO = " + q(e.propiedad)).toText(), "CUR");
        // Whatever is not F_IDENTIFICACION is looked up in RECURSO_SOLICITUD, so a third screen in
        // the table would need its own connection here.
        const char* conexion = std::string(e.pantalla) == "F_IDENTIFICACION" ? "RECURSO_IDENTIFICACION"
                                                                             : "RECURSO_SOLICITUD";
        EXPECT_EQ(cuenta(*bd, "SELECT COUNT(*) FROM INTERFACES_BAS WHERE CONEXION = " + q(conexion) +
                                  " AND PROPIEDAD = " + q(e.propiedad)),
                  1);
    }
    // The reverse of the loop above: that one shows that each listed binding exists, this one that
    // the screen has no binding outside the list.
    for (const char* p : {"F_IDENTIFICACION", "F_SOL_SUSPENSION"})
        EXPECT_EQ(cuenta(*bd, "SELECT COUNT(*) FROM INTERFACES_PAN WHERE PANTALLA = " + q(p)),
                  static_cast<long>(std::count_if(enlaces.begin(), enlaces.end(),
                                                  [&](const Enlace& e) { return std::string(e.pantalla) == p; })))
            << p;
}

// Compares two tables with each other: the concept captions, from which the model number is
// extracted, and the table of models, years and periods.
TEST(DatosAdjuntos, HeaderChoicesOfTheReadDatabase)
{
    auto bd = kovel::testing::openBuilt("KOVELR09.MDB");
    EXPECT_EQ(cuenta(*bd, "SELECT COUNT(*) FROM DA_MOD_EJ_PER WHERE TIPO_PERIODO NOT IN ('A', 'T', 'M')"), 0);
    EXPECT_EQ(cuenta(*bd, "SELECT COUNT(*) FROM DA_ORGANO"), 1);
    kovel::db::DbError err;
    auto rst = bd->openRecordset("SELECT CONC_CAS, CONC_EUS FROM DA_CONCEPTOS", kovel::db::RecordsetType::Snapshot, err);
    // The loop below uses the recordset at once, so a failed query has to end the test here.
    ASSERT_TRUE(rst);
    std::set<std::string> modelos;
    for (; !rst->eof(); rst->moveNext()) {
        // Joins all the digits of a caption, so "Modelo 303" and "303 eredua" both give 303
        // wherever the number stands. It needs captions without other digits: a year after the
        // model would be joined to it. The range comparison also copes with the negative char
        // values that accented bytes can have.
        auto digitos = [](const std::string& s) {
            std::string d;
            for (char c : s)
                if (c >= '0' && c <= '9') d += c;
            return d;
        };
        const std::string cas = digitos(rst->field(0).toText());
        // Both captions of a row must speak of the same model, whatever the wording.
        EXPECT_EQ(cas, digitos(rst->field(1).toText()));
        EXPECT_EQ(cuenta(*bd, "SELECT COUNT(*) FROM DA_MOD_EJ_PER WHERE MODELO = " + q(cas)) > 0, true) << cas;
        // insert reports false in second when the model was already there, so two concepts for one
        // model fail here.
        EXPECT_TRUE(modelos.insert(cas).second) << cas;
    }
    // The models collected are distinct and each was found in DA_MOD_EJ_PER, so equal totals mean
    // that the two tables cover exactly the same models.
    EXPECT_EQ(static_cast<long>(modelos.size()), cuenta(*bd, "SELECT COUNT(DISTINCT MODELO) FROM DA_MOD_EJ_PER"));
}

// Checks the SQL function through queries, the way the rows of LISTA_PERIODOS are filtered with
// it.
TEST(DatosAdjuntos, IsNumericReadsAsJetDoes)
{
    auto bd = ze09();
    // The first member is SQL pasted as it stands: the inner quotes make a text, while NULL and 7
    // are a null and a number. Spaces round the digits, a sign and an exponent are accepted; a
    // text with no digit, such as 'E' or '.', is not.
    const std::vector<std::pair<std::string, bool>> casos = {
        {"'0'", true}, {"' 12 '", true}, {"'-3.5'", true}, {"'1E5'", true}, {"'E'", false}, {"''", false},
        {"'12a'", false}, {"'.'", false}, {"NULL", false}, {"7", true}};
    // NULL has to give a plain 0 and not a NULL result, so that NOT ISNUMERIC(...) also picks up
    // rows without a value.
    for (const auto& [texto, numerico] : casos)
        EXPECT_EQ(cuenta(*bd, "SELECT ISNUMERIC(" + texto + ")"), numerico ? 1 : 0) << texto;
    EXPECT_EQ(cuenta(*bd, "SELECT COUNT(*) FROM LISTA_PERIODOS WHERE NOT ISNUMERIC(VALOR)"), 12);
    // VAL reads the number a text starts with and gives 0 when there is none. The two counts need
    // not add up to the whole table: a value '0' would be in neither.
    EXPECT_EQ(cuenta(*bd, "SELECT COUNT(*) FROM LISTA_PERIODOS WHERE VAL(VALOR) > 0"), 4);
}

} // namespace
} // namespace adjuntos::pruebas
