// The declaration list's five filters on stored returns, by table: each
// entry's rows, two filters together, "(Todos)" taking a condition away,
// and the Basque lists.
#include "lista_prueba.h"

#include "main-program/declarations/list/f_declaracion_lista.h"

#include "common/widgets/controls.h"
#include "common/widgets/flex_grid.h"
#include "platform/testing/window_picture.h"
#include "screens/cls_controlador_grid.h"

#include <QComboBox>

namespace pruebas_lista {
namespace {

// Reads the controller's data rather than the painted cells, counting from 1 as the collection
// does. The sequence is left out of the text, so two sequences of one return would look alike; the
// fixture stores sequence 1 throughout.
std::vector<std::string> claves(F_DECLARACION_LISTA* l)
{
    std::vector<std::string> r;
    const auto datos = l->controlador().Datos();
    for (int i = 1; i <= datos->count(); ++i) {
        const auto f = datos->collection(i);
        r.push_back(f->item("EJERCICIO").toText() + " " + f->item("MODELO").toText() + " " + f->item("PERIODO").toText());
    }
    return r;
}

class Filtros : public ConPrograma {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(arrancar()) << ::testing::PrintToString(cajas());
        declarante(kNif, "Zubiaurre Torres, Ane");
        declarante("22222222J", "Otra, S.A.");
        // Six returns belong to kNif and the seventh to the other taxpayer. The count of six
        // checked in the test therefore also shows that the list keeps other taxpayers' returns
        // out.
        const std::tuple<const char*, const char*, const char*, const char*, const char*> filas[] = {
            {kNif, "303", "2009", "1", "I"}, {kNif, "303", "2009", "2", "C"}, {kNif, "303", "2009", "3", "D"},
            {kNif, "303", "2009", "4", "I"}, {kNif, "303", "2010", "1", "I"}, {kNif, "390", "2009", "0", "C"},
            {"22222222J", "303", "2009", "1", "C"},
        };
        for (const auto& [nif, modelo, ejercicio, periodo, tipo] : filas) {
            const std::string clave = std::string("'") + nif + "', '" + modelo + "', '" + ejercicio + "', '" + periodo + "', 1";
            ejecutar("INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES (" + clave + ")");
            // The model becomes part of the table name, DEC_303 or DEC_390, so a model added to
            // the table above needs a DEC_ table with these same key columns and TIPO_RES.
            ejecutar(std::string("INSERT INTO DEC_") + modelo + " (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, TIPO_RES) VALUES (" +
                     clave + ", '" + tipo + "')");
        }
    }
};

TEST_F(Filtros, EachListNarrowsTheRows)
{
    F_DECLARACION_LISTA* l = abrirLista();
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(claves(l).size(), 6u);
    struct Caso {
        int lista;
        const char* entrada;
        std::vector<std::string> filas;
    };
    // Combo 2 is the lower bound of the period and combo 4 the upper. "Abril" keeps quarters 2, 3
    // and 4 of 2009; "Junio" keeps quarters 1 and 2 of 2009 and quarter 1 of 2010. Both drop the
    // annual 390, whose period is 0.
    const Caso casos[] = {
        {0, "2009", {"2009 303 1", "2009 390 0", "2009 303 2", "2009 303 3", "2009 303 4"}},
        {1, "390", {"2009 390 0"}},
        {2, "Abril", {"2009 303 2", "2009 303 3", "2009 303 4"}},
        {4, "Junio", {"2009 303 1", "2009 303 2", "2010 303 1"}},
        {3, "A compensar", {"2009 390 0", "2009 303 2"}},
        {3, "A devolver", {"2009 303 3"}},
        {0, "2008", {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.entrada);
        QComboBox* c = l->combo(k.lista);
        ASSERT_GE(c->findText(k.entrada), 1);
        c->setCurrentIndex(c->findText(k.entrada));
        auto esperadas = k.filas;
        auto obtenidas = claves(l);
        // Both sides are sorted, so a case checks which rows are left and not their order.
        std::sort(esperadas.begin(), esperadas.end());
        std::sort(obtenidas.begin(), obtenidas.end());
        EXPECT_EQ(obtenidas, esperadas);
        // No rows: the buttons that need one are off.
        EXPECT_EQ(kovel::controls::find(l, "cmd", 1)->isEnabled(), !k.filas.empty());
        // Without this reset the conditions would pile up: "390" would be applied on top of "2009"
        // instead of to all six rows.
        c->setCurrentIndex(0);
        EXPECT_EQ(claves(l).size(), 6u);
    }
    // Two filters together: from April to June.
    l->combo(2)->setCurrentIndex(l->combo(2)->findText("Abril"));
    // April alone leaves 2009's quarters 2, 3 and 4, June alone leaves 2009's 1 and 2 and 2010's
    // 1; the second quarter of 2009 is the one row in both.
    l->combo(4)->setCurrentIndex(l->combo(4)->findText("Junio"));
    EXPECT_EQ(claves(l), (std::vector<std::string>{"2009 303 2"}));
    // A period from after the period to: nothing.
    l->combo(2)->setCurrentIndex(l->combo(2)->findText("Julio"));
    EXPECT_TRUE(claves(l).empty());
    EXPECT_TRUE(m_cajas.boxes().empty()) << ::testing::PrintToString(cajas());
}

TEST_F(Filtros, InBasque)
{
    F_DECLARACION_LISTA* l = abrirLista(kNif, "E");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->combo(0)->itemText(0).toStdString(), "(Denak)");
    EXPECT_EQ(l->combo(2)->itemText(1).toStdString(), "Urtarrila");
    EXPECT_EQ(l->combo(3)->itemText(1).toStdString(), "Ordaintzeko");
    // The two period columns swap: the Spanish one gets width 0 and the Basque one is shown.
    EXPECT_EQ(l->grid()->ColWidth(3), 0);
    EXPECT_GT(l->grid()->ColWidth(4), 0);
    l->combo(2)->setCurrentIndex(l->combo(2)->findText("Apirila"));
    // The same three rows that "Abril" gives in Spanish.
    EXPECT_EQ(claves(l).size(), 3u);
    kovel::testing::saveWindowPicture(l, "F_DECLARACION_LISTA_euskera");
}

} // namespace
} // namespace pruebas_lista
