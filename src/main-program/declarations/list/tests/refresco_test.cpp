// The returns list open under the main window after a command changed the
// work database behind it (a restore, an import, a filing run): the main
// window's reload shows the returns as the database now holds them, the
// return shown selected still selected.
#include "lista_prueba.h"

#include "main-program/declarations/list/f_declaracion_lista.h"

#include "common/widgets/flex_grid.h"
#include "main-program/shell/comandos_principal.h"
#include "main-program/shell/mdi.h"
#include "main-program/taxpayers/declarante.h"
#include "platform/testing/window_picture.h"
#include "screens/cls_controlador_grid.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace pruebas_lista {
namespace {

class Refresco : public ConPrograma {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(arrancar()) << ::testing::PrintToString(cajas());
        declarante(kNif, "Zubiaurre Torres, Ane");
        insertar("2009", "1", "I");
    }
    void insertar(const char* ejercicio, const char* periodo, const char* tipo)
    {
        const std::string clave = std::string("'") + kNif + "', '303', '" + ejercicio + "', '" + periodo + "', 1";
        ejecutar("INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES (" + clave + ")");
        ejecutar("INSERT INTO DEC_303 (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA, TIPO_RES) VALUES (" + clave +
                 ", '" + tipo + "')");
    }
    static std::vector<std::string> filas(F_DECLARACION_LISTA* l)
    {
        std::vector<std::string> r;
        const auto datos = l->controlador().Datos();
        for (int i = 1; i <= datos->count(); ++i) {
            const auto f = datos->collection(i);
            r.push_back(f->item("EJERCICIO").toText() + " " + f->item("PERIODO").toText());
        }
        return r;
    }
};

TEST_F(Refresco, TheMainWindowsReloadShowsTheReturnsTheDatabaseNowHolds)
{
    F_DECLARACION_LISTA* l = abrirLista();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(filas(l), (std::vector<std::string>{"2009 1"}));

    // The database changed behind the open list, as a restore changes it.
    insertar("2009", "2", "C");
    EXPECT_EQ(filas(l), (std::vector<std::string>{"2009 1"})) << "an open list reads nothing by itself";
    shell::VentanaMdi(*Mdi::principal()).RefrescarListas();
    EXPECT_EQ(filas(l), (std::vector<std::string>{"2009 1", "2009 2"}));
    EXPECT_EQ(l->grid()->Rows(), 3) << "the heading and the two returns";
    EXPECT_TRUE(kovel::testing::saveWindowPicture(l, "F_DECLARACION_LISTA_refrescada"));
    EXPECT_TRUE(m_cajas.boxes().empty()) << ::testing::PrintToString(cajas());
}

// A returns list the main window holds but has not shown yet (its own load,
// which sets its grid up, runs when it is first shown) is reloaded with the
// others: it waits for that load, with no box, and then shows the returns.
TEST_F(Refresco, AListNotShownYetWaitsForItsOwnLoad)
{
    Mdi* mdi = Mdi::principal();
    ASSERT_NE(mdi, nullptr);
    auto declarante = kovel::Collection::create();
    ASSERT_TRUE(clsDeclarante().booBAS_MEM(declarante, kNif));
    auto* lista = new F_DECLARACION_LISTA;
    lista->setAttribute(Qt::WA_DeleteOnClose);
    lista->colDatos->add(declarante, "DECLARANTE");
    QMdiSubWindow* marco = mdi->mdiArea()->addSubWindow(lista);
    marco->setAttribute(Qt::WA_DeleteOnClose);
    ASSERT_FALSE(lista->isVisible());

    shell::VentanaMdi(*mdi).RefrescarListas();
    EXPECT_TRUE(m_cajas.boxes().empty()) << ::testing::PrintToString(cajas());
    EXPECT_EQ(lista->controlador().lngFilas(), 0) << "nothing is read before the list is set up";

    marco->showMaximized();
    ASSERT_TRUE(pruebas_lista::esperar([&] { return lista->isVisible(); }));
    EXPECT_EQ(filas(lista), (std::vector<std::string>{"2009 1"}));
    EXPECT_EQ(lista->grid()->Rows(), 2) << "the heading and the return";
    EXPECT_TRUE(m_cajas.boxes().empty()) << ::testing::PrintToString(cajas());
}

} // namespace
} // namespace pruebas_lista
