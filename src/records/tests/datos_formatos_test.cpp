// The record-format tables of the generated read database keep every rule
// their readers rely on; the same rules hold on a populated set of clean
// rows, and each catches the fault it is there for.
#include "reglas_formatos.h"

#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kovel::registros {
namespace {

using reglas::Faltas;

// Rows of every kind the rules look at, all keeping them, in place of the
// shipped record formats.
const char* kFilasLimpias = R"SQL(
DELETE FROM MI_FORMATO_ENTRADA;
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, NUM, CONTADOR) VALUES
    ('DECLARACION', 901, 'PRUEBA_MODELO', 'STR', 'TEXTO', 3, 9001),
    ('ENTIDAD_353', 901, 'PRUEBA_NIF', 'STR', 'TEXTO', 9, 9501),
    ('FACTURAS', 901, 'EMI_SERIE_01', 'STR', 'TEXTO', 10, 0);
INSERT INTO MI_FORMATO_ENTRADA (TIPO_REG, ORDEN, NOMBRE, TIPO_DATO, VAL_DEF, CONTADOR, LONGITUD, DEFINE_REG,
                                OBLIGATORIO) VALUES
    ('R01', 1, 'TIPO_REG', 'TXT', 'R01', '0', 3, 'S', 'N'),
    ('R01', 2, 'MODELO', 'TXT', '', '9001', 3, 'N', 'N'),
    ('R04', 1, 'TIPO_REG', 'TXT', 'R04', '0', 3, 'S', 'N'),
    ('R04', 2, 'REFERENCIA', 'TXT', '', '0', 20, 'N', 'N'),
    ('R06', 1, 'TIPO_REG', 'TXT', 'R06', '0', 3, 'S', 'N'),
    ('R06', 2, 'ACT_EPI', 'TXT', '', '0', 6, 'N', 'N'),
    ('E01', 1, 'TIPO_REG', 'TXT', 'E01', '0', 3, 'S', 'N'),
    ('E01', 2, 'NIF', 'TXT', '', '9501', 9, 'N', 'N'),
    ('F01', 1, 'TIPO_REG', 'TXT', 'F01', '0', 3, 'S', 'N'),
    ('F01', 2, 'LIBRO', 'TXT', '', '0', 1, 'N', 'N'),
    ('F01', 3, 'SERIE', 'TXT', '', '0', 10, 'N', 'N'),
    ('F01', 4, 'INICIO', 'NUM', '', '0', 7, 'N', 'N'),
    ('F01', 5, 'FIN', 'NUM', '', '0', 7, 'N', 'N'),
    ('P00TX', 1, 'TIPO_REG', 'TXT', 'P00TX', '0', 5, 'S', 'N'),
    ('P00TX', 2, 'PARTIDA', 'NUM', '', '0', 5, 'N', 'N'),
    ('P00TX', 3, 'TEXTO', 'TXT', '', '0', 40, 'N', 'N'),
    ('P00MR', 1, 'TIPO_REG', 'TXT', 'P00MR', '0', 5, 'S', 'N'),
    ('P00MR', 2, 'PARTIDA', 'NUM', '', '0', 5, 'N', 'N'),
    ('P00MR', 3, 'MARCA', 'TXT', '', '0', 1, 'N', 'N');
)SQL";

// One fault for each rule, on top of the clean rows.
const char* kFallos = R"SQL(
INSERT INTO MI_FORMATO_PDF_303 (TIPO_REG, ORDEN, NOMBRE, TIPO_DATO, VAL_DEF, CONTADOR, LONGITUD, DEFINE_REG) VALUES
    ('P1', 1, 'T1', '2', '', 'TAB', 3, 'N'),
    ('P1', 2, 'UNO', 'NUM', '', '0', 3, 'N');
INSERT INTO MI_FORMATO_PDF_322 (TIPO_REG, ORDEN, NOMBRE, TIPO_DATO, VAL_DEF, CONTADOR, LONGITUD, DEFINE_REG) VALUES
    ('P2', 1, 'NOMBRE', 'TEXTO', '', '0', 3, 'N');
INSERT INTO MI_FORMATO_PDF_353 (TIPO_REG, ORDEN, NOMBRE, TIPO_DATO, VAL_DEF, CONTADOR, LONGITUD, DEFINE_REG) VALUES
    ('P3', 1, 'CANTIDAD', 'NUM', 'ABC', '0', 3, 'N');
INSERT INTO MI_FORMATO_PDF_390 (TIPO_REG, ORDEN, NOMBRE, TIPO_DATO, VAL_DEF, CONTADOR, LONGITUD, DEFINE_REG) VALUES
    ('A1', 1, 'X', 'TXT', '', '0', 2, 'N'),
    ('B1', 1, 'TIPO_REG', 'TXT', 'B1', '0', 2, 'S');
INSERT INTO MI_FORMATO_PDF_SIMPL (TIPO_REG, ORDEN, NOMBRE, TIPO_DATO, VAL_DEF, CONTADOR, LONGITUD, DEFINE_REG) VALUES
    ('S01', 1, 'PRIMERO', 'NUM', '', '7', 3, 'N'),
    ('S01', 2, 'SEGUNDO', 'NUM', '', '7', 3, 'N');
UPDATE MI_FORMATO_LOG SET LONGITUD = 3 WHERE NOMBRE = 'TIPO_ERROR';
UPDATE MI_FORMATO_ENTRADA SET LONGITUD = 30 WHERE TIPO_REG = 'R04' AND NOMBRE = 'REFERENCIA';
UPDATE MI_FORMATO_ENTRADA SET NOMBRE = 'ACTIVIDAD' WHERE TIPO_REG = 'R06' AND NOMBRE = 'ACT_EPI';
UPDATE MI_FORMATO_ENTRADA SET LONGITUD = 39 WHERE TIPO_REG = 'P00TX' AND NOMBRE = 'TEXTO';
INSERT INTO MI_FORMATO_ENTRADA (TIPO_REG, ORDEN, NOMBRE, TIPO_DATO, VAL_DEF, CONTADOR, LONGITUD, DEFINE_REG) VALUES
    ('R05', 1, 'TIPO', 'TXT', 'R05', '0', 3, 'S'),
    ('R01', 3, 'PERDIDO', 'TXT', '', '9999', 3, 'N'),
    ('E01', 3, 'MODELO', 'TXT', '', '9001', 3, 'N');
INSERT INTO OBJETOS (OBJETO, ORDEN, CAMPO, TIPO, TIPO_DATO, NUM, CONTADOR, PARTIDA) VALUES
    ('DEC_303', 901, 'PRUEBA_NOTA', 'STR', 'TEXTO', 41, 0, 7),
    ('DEC_303', 902, 'PRUEBA_MARCA', 'STR', 'MARCA', 2, 0, NULL),
    ('FACTURAS', 902, 'EMI_SERIE_02', 'STR', 'TEXTO', 12, 0, NULL);
INSERT INTO MODELO_PARTIDAS (MODELO, ORDEN, PARTIDA, TIPO, OBJETO, PROPIEDAD) VALUES
    ('303', 9999, '998', 'MARCA', 'DEC_303', 'PRUEBA_MARCA');
)SQL";

// Ties a rule to one fault planted for it. A rule that looks for several kinds of fault has one
// row for each, so the loops over the clean databases simply run it again.
struct Regla {
    const char* nombre;
    // A rule reads an open database and returns one text per fault found; an empty list means that
    // the tables keep it.
    Faltas (*regla)(const reglas::Base&);
    // Compared whole, so rewording a rule's message means changing it here as well.
    const char* falta;   // a text the planted fault must give
};

// Each text follows from a row in kFallos. For example, S01 gives counter 7 to two fields,
// REFERENCIA of R04 grows from 20 to 30 while the error record keeps 20, and TIPO_ERROR cut to 3
// yields three dashes in place of five. Counter 9001 is good for R01 in the clean rows but a fault
// in E01, because the map depends on the file a record belongs to. The width faults miss by
// little: 41 against 40, 2 against 1, 12 against the 10 of SERIE, and 39 against 40.
const Regla kReglas[] = {
    {"cargaLimpia", &reglas::cargaLimpia, "MI_FORMATO_PDF_303: No se cargó correctamente la tabla 'T1' del formato 'P1'."},
    {"tiposConocidos", &reglas::tiposConocidos, "MI_FORMATO_PDF_322 P2.NOMBRE: tipo 'TEXTO'"},
    {"defectosCodificables", &reglas::defectosCodificables,
     "MI_FORMATO_PDF_353 P3: Valor incorrecto 'ABC' para el campo numérico sin signo 'CANTIDAD'"},
    {"reconocimientoPorDefectos", &reglas::reconocimientoPorDefectos,
     "MI_FORMATO_PDF_390 B1: sus valores por defecto se leen como 'A1'"},
    {"contadoresUnicos", &reglas::contadoresUnicos, "MI_FORMATO_PDF_SIMPL S01: contador 7 en PRIMERO y SEGUNDO"},
    {"registrosError", &reglas::registrosError, "ERROR: TIPO_ERROR devuelve '---' y no '-----'"},
    {"anchoReferencia", &reglas::anchoReferencia, "ERROR.REFERENCIA: 20 es menos que los 30 de R04"},
    {"identificacionFichero", &reglas::identificacionFichero, "R05: sin TIPO_REG que lo identifique"},
    {"identificacionFichero", &reglas::identificacionFichero, "R06: sin ACT_EPI"},
    {"contadoresEnMapa", &reglas::contadoresEnMapa, "R01.PERDIDO: el contador 9999 no está en el mapa del fichero"},
    {"contadoresEnMapa", &reglas::contadoresEnMapa, "E01.MODELO: el contador 9001 no está en el mapa del fichero"},
    {"anchosCasillas", &reglas::anchosCasillas, "DEC_303.PRUEBA_NOTA: 41 no cabe en 40"},
    {"anchosCasillas", &reglas::anchosCasillas, "DEC_303.PRUEBA_MARCA: 2 no cabe en 1"},
    {"anchosCasillas", &reglas::anchosCasillas, "FACTURAS.EMI_SERIE_02: no cabe en la serie de F01"},
    {"anchosCasillas", &reglas::anchosCasillas, "P00TX: sus valores ocupan 39 y no 40"},
};

// Puts each fault on its own indented line under the rule's name in a failure message; with no
// faults it adds nothing.
std::string lista(const Faltas& faltas)
{
    std::string r;
    for (const auto& f : faltas)
        r += "\n  " + f;
    return r;
}

// Checks the generated database as it stands, with no test rows added. The two fixture tests below
// show that the rules accept good rows and notice bad ones, which a pass here cannot show by
// itself.
TEST(DatosFormatos, TheShippedTablesKeepEveryRule)
{
    const auto db = testing::openBuilt("KOVELR09.MDB");
    // Fatal, because the rules below cannot run without an open database.
    ASSERT_TRUE(db);
    // Non-fatal, so one broken rule does not hide the others. The second call to the rule sits in
    // the failure message and runs only when the comparison has failed.
    for (const Regla& r : kReglas)
        EXPECT_EQ(r.regla(db), Faltas{}) << r.nombre << lista(r.regla(db));
}

// Builds a clean and a faulty database once and shares them between the tests. Both last for the
// whole suite, so a test that wrote to one would change what the next test sees.
class DatosFormatosFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Created first, since both database paths lie inside it.
        carpeta = new testing::ScratchFolder();
        // The clean rows begin by emptying MI_FORMATO_ENTRADA, so the rules see only the rows
        // inserted there. What is kept is the path; each test opens the database for itself.
        limpia = testing::buildReadDatabase(*carpeta / "LIMPIA.MDB", {}, kFilasLimpias);
        // The clean rows must come first: several faults are UPDATEs of rows they insert, such as
        // TEXTO of P00TX going from 40 to 39. Without those rows an UPDATE would match nothing and
        // plant no fault. The std::string is needed because two character pointers cannot be
        // added.
        fallida = testing::buildReadDatabase(*carpeta / "FALLIDA.MDB", {}, std::string(kFilasLimpias) + kFallos);
    }
    // Runs after the last test of the suite, when the database handles held by the test bodies
    // have gone out of scope.
    static void TearDownTestSuite()
    {
        delete carpeta;
        carpeta = nullptr;
    }

    // A pointer, so that the folder is made and removed with the suite and not at program start
    // and exit.
    static testing::ScratchFolder* carpeta;
    static std::string limpia;
    static std::string fallida;
};

// Static members that are not inline need a definition outside the class.
testing::ScratchFolder* DatosFormatosFixture::carpeta = nullptr;
std::string DatosFormatosFixture::limpia;
std::string DatosFormatosFixture::fallida;

// Several clean rows sit exactly on a limit, such as EMI_SERIE_01 with 10 for a SERIE of 10 and
// REFERENCIA with 20, so this also shows that an equal width is accepted.
TEST_F(DatosFormatosFixture, PopulatedCleanRowsKeepEveryRule)
{
    const auto db = testing::openOrFail(limpia, false, true);
    for (const Regla& r : kReglas)
        EXPECT_EQ(r.regla(db), Faltas{}) << r.nombre << lista(r.regla(db));
}

// All faults lie in one database, so each rule must find its own among the others.
TEST_F(DatosFormatosFixture, EachRuleCatchesItsFault)
{
    const auto db = testing::openOrFail(fallida, false, true);
    for (const Regla& r : kReglas) {
        // Kept in a variable so that the search and the failure message use the same list.
        const Faltas faltas = r.regla(db);
        // Looks for one text and does not compare the whole list, because a rule may rightly
        // report more: anchosCasillas has four planted faults to find in the same run.
        EXPECT_NE(std::find(faltas.begin(), faltas.end(), r.falta), faltas.end())
            << r.nombre << " should find: " << r.falta << lista(faltas);
    }
}

} // namespace
} // namespace kovel::registros
