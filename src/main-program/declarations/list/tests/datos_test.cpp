// The reference rows these windows read, held to the code: every message
// they ask for in both languages, the period filter entries numbered as
// the months they name, the row interface of the grid in the object's
// property order, and every screen row naming a control of its window.
#include "lista_prueba.h"

#include "main-program/declarations/list/f_copia.h"
#include "main-program/declarations/list/f_declaracion_lista.h"
#include "main-program/declarations/list/f_periodo.h"
#include "main-program/startup/kovel_main.h"

#include "common/widgets/controls.h"
#include "common/zeg_bas.h"
#include "database/interfaz_almac_dao36.h"

namespace pruebas_lista {
namespace {

using kovel::CollectionPtr;

// Compares the reference tables with what the windows' code expects, so that an edit to the data
// that would break a window fails here. The fixture starts the program for each test, and filas
// runs a query on its read connection and returns the rows as a collection. The tests send only
// SELECT statements and hold the rows against constants, against each other or against real window
// controls. Rows and columns count from 1, in the order of the SELECT list.
class Datos : public ConPrograma {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests may use the
    // program's globals without checking them.
    void SetUp() override { ASSERT_TRUE(arrancar()) << ::testing::PrintToString(cajas()); }
    CollectionPtr filas(const std::string& sql)
    {
        // A failed query is recorded with its SQL, yet an empty collection is returned, so callers
        // can ask for count() without a null test. A fatal assertion is not possible in a function
        // that returns a value.
        auto r = ZEG_BAS::colConsultaDAO(KOVEL_MAIN::objBDLectura->Dtb, sql, 0, "", true, false, false);
        EXPECT_NE(r, nullptr) << sql;
        return r ? r : kovel::Collection::create();
    }
};

TEST_F(Datos, MessagesInBothLanguages)
{
    // A code added to one of these windows has to be added here too. The F_COPIA codes have a gap:
    // 7 is not in the list.
    const std::pair<const char*, std::vector<int>> mensajes[] = {
        {"PAN", {1, 39, 52, 53, 54, 57, 68, 69, 70, 71, 72, 73, 75, 76, 77, 79, 92, 93, 94, 120}},
        {"F_PERIODO", {1}},
        {"F_COPIA", {1, 2, 3, 4, 5, 6, 8}},
    };
    for (const auto& [objeto, codigos] : mensajes)
        for (int codigo : codigos) {
            SCOPED_TRACE(std::string(objeto) + " " + std::to_string(codigo));
            const auto f = filas("SELECT TXT_CAS, TXT_EUS FROM MENSAJES WHERE OBJETO = '" + std::string(objeto) +
                                 "' AND CODIGO = " + std::to_string(codigo));
            // Zero rows means a missing message and two a duplicate. The check is fatal because
            // collection(1) follows, so the first bad code ends the whole test; the trace names
            // it, for instance "PAN 120".
            ASSERT_EQ(f->count(), 1);
            EXPECT_FALSE(f->collection(1)->item(1).toText().empty());
            EXPECT_FALSE(f->collection(1)->item(2).toText().empty());
            // Equal texts fail as well, which catches a message whose second language was merely
            // copied from the first.
            EXPECT_NE(f->collection(1)->item(1).toText(), f->collection(1)->item(2).toText());
        }
}

TEST_F(Datos, PeriodEntriesAreNumberedByTheirMonth)
{
    for (const char* tipo : {"PER_CAS", "PER_EUS"}) {
        // The left join keeps an entry whose text matches no month: it still counts as a row and
        // then fails the comparison by name, where an inner join would only lower the count. Each
        // type joins on the text column of its own language.
        const auto f = filas(std::string("SELECT C.VALOR, C.ORDEN, P.MESINI, P.MESFIN FROM DECLARACION_COMBOS C "
                                         "LEFT JOIN LISTA_PERIODOS P ON P.TIPO_PERIODO = 'M' AND C.VALOR = P.") +
                             (std::string(tipo) == "PER_CAS" ? "TXTCAS" : "TXTEUS") + " WHERE C.TIPO = '" + tipo + "'");
        ASSERT_EQ(f->count(), 12) << tipo;
        for (int i = 1; i <= f->count(); ++i) {
            const auto r = f->collection(i);
            // ORDEN must equal both the first and the last month, so an entry numbered 2 needs a
            // period running from 2 to 2. The values are compared as text.
            EXPECT_EQ(r->item(2).toText(), r->item(3).toText()) << r->item(1).toText();
            EXPECT_EQ(r->item(2).toText(), r->item(4).toText()) << r->item(1).toText();
        }
    }
    // Every result type offered has its description in the code list.
    const auto tipos = filas("SELECT VALOR FROM DECLARACION_COMBOS WHERE TIPO = 'TIPO_RDO'");
    // Without this an empty result would skip the loop and the test would pass having checked
    // nothing.
    ASSERT_GT(tipos->count(), 0);
    for (int i = 1; i <= tipos->count(); ++i)
        EXPECT_TRUE(KOVEL_MAIN::colListas->collection("RES_DEC")->contains("K_" + tipos->collection(i)->item(1).toText()));
}

TEST_F(Datos, TheGridRowFollowsTheObject)
{
    const auto propiedades = filas("SELECT CAMPO FROM OBJETOS WHERE OBJETO = 'CABECERA' ORDER BY ORDEN");
    // The two lists are paired by position. Sorting controls by name gives numeric order only
    // because the numbers have two digits: COL02 comes before COL10.
    const auto controles = filas("SELECT CONTROL, PROPIEDAD FROM INTERFACES_PAN WHERE PANTALLA = 'CABECERA' ORDER BY CONTROL");
    // Both counts are fatal, since the loop below reads rows 1 to 22 of each list.
    ASSERT_EQ(propiedades->count(), 22);
    ASSERT_EQ(controles->count(), 22);
    for (int i = 1; i <= 22; ++i) {
        char nombre[8];
        std::snprintf(nombre, sizeof nombre, "COL%02d", i);
        EXPECT_EQ(controles->collection(i)->item(1).toText(), nombre);
        EXPECT_EQ(controles->collection(i)->item(2).toText(), propiedades->collection(i)->item(1).toText());
    }
    // The key the list selects by sits where it looks for it.
    const std::pair<int, const char*> clave[] = {{3, "NIF"}, {7, "EJERCICIO"}, {9, "MODELO"}, {15, "PERIODO"}, {18, "SECUENCIA"}};
    // The loop has tied column n to property n, so checking the properties is enough: NIF in place
    // 3 means COL03. A property inserted earlier in the order would shift these places.
    for (auto [n, campo] : clave) EXPECT_EQ(propiedades->collection(n)->item(1).toText(), campo);
}

TEST_F(Datos, EveryScreenRowNamesAControlOfItsWindow)
{
    // The windows are built but not shown, so each control named in the tables must already exist
    // after construction.
    F_DECLARACION_LISTA lista;
    F_PERIODO periodo;
    F_COPIA copia;
    const std::pair<const char*, QWidget*> ventanas[] = {
        {"F_DECLARACION_LISTA", &lista}, {"F_PERIODO", &periodo}, {"F_COPIA", &copia}};
    for (auto [pantalla, ventana] : ventanas) {
        for (const char* tabla : {"INTERFACES_PAN", "DEFINICIONES_PAN"}) {
            const auto f = filas(std::string("SELECT CONTROL, INDICE FROM ") + tabla + " WHERE PANTALLA = '" + pantalla + "'");
            // The copy window binds nothing: it reads the header itself.
            if (std::string(tabla) == "DEFINICIONES_PAN" || std::string(pantalla) != "F_COPIA")
                EXPECT_GT(f->count(), 0) << pantalla << " " << tabla;
            for (int i = 1; i <= f->count(); ++i) {
                const std::string control = f->collection(i)->item(1).toText();
                // An index that does not read as a number becomes -1 and is passed on to the
                // search as such.
                const long indice = f->collection(i)->item(2).toLong().value_or(-1);
                if (control == pantalla) continue;   // the window's own caption
                // Not fatal, so one run lists every row whose control is missing.
                EXPECT_NE(kovel::controls::tryFind(ventana, control, indice), nullptr)
                    << pantalla << " " << control << "(" << indice << ")";
            }
        }
    }
}

} // namespace
} // namespace pruebas_lista
