// The search and sort dialogs of the paged list driven for real: the search
// protocol with its remembered settings, the sort dialog's arrows, menu,
// double click and drags, an order of two columns saved in the INI file and
// found again by a new list, and the saved-order rules of the INI file.
#include "lista_prueba.h"

#include "main-program/controls/ctrl_lista_definicion.h"
#include "main-program/controls/ctrl_lista_reglas.h"
#include "main-program/controls/frm_lista_buscar.h"
#include "main-program/controls/frm_lista_ordenar.h"
#include "platform/ini_file.h"
#include "platform/testing/values.h"
#include "platform/testing/window_picture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <filesystem>

#include <gtest/gtest.h>

using kovel::CollectionPtr;
using kovel::Value;
using namespace kovel::lista::prueba;

namespace {

std::string valor(const CollectionPtr& c, const char* clave)
{
    if (!c || !c->contains(clave))
        return "<nada>";
    return c->item(clave).toText();
}

QToolButton* boton(ctrlLista& l, const char* nombre)
{
    return qobject_cast<QToolButton*>(kovel::controls::find(&l, nombre));
}

std::vector<std::string> textos(QTreeWidget* t)
{
    std::vector<std::string> r;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        r.push_back(t->topLevelItem(i)->text(0).toStdString());
    return r;
}

std::vector<int> marcas(QTreeWidget* t)
{
    std::vector<int> r;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        r.push_back(frmListaOrdenar::intImagen(t->topLevelItem(i)));
    return r;
}

QTreeWidgetItem* fila(QTreeWidget* t, const char* texto)
{
    const auto encontrados = t->findItems(QString::fromUtf8(texto), Qt::MatchExactly);
    return encontrados.isEmpty() ? nullptr : encontrados.first();
}

void seleccionar(QTreeWidget* t, const char* texto)
{
    t->clearSelection();
    if (QTreeWidgetItem* i = fila(t, texto))
        i->setSelected(true);
}

// Picks a direction in the menu that the next arrow click shows (1
// ascending, 2 descending, 0 closes it without a choice).
void elegirDireccion(frmListaOrdenar* d, int direccion)
{
    cuando([d] { return d->mnuOrden()->isVisible(); },
           [d, direccion] {
               QMenu* m = d->mnuOrden();
               if (direccion == 1)
                   m->actions().at(0)->trigger();
               else if (direccion == 2)
                   m->actions().at(2)->trigger();
               m->close();
           });
}

void soltar(QTreeWidget* destino, const char* texto, QPoint punto)
{
    QMimeData datos;
    datos.setText(QString::fromUtf8(texto));
    // The drop goes where the drag entered, as the window system delivers it.
    QDragEnterEvent entra(punto, Qt::MoveAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(destino->viewport(), &entra);
    QDropEvent ev(QPointF(punto), Qt::MoveAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(destino->viewport(), &ev);
}

QPoint centro(QTreeWidget* t, int fila)
{
    return t->visualItemRect(t->topLevelItem(fila)).center();
}

CollectionPtr definiciones(std::initializer_list<std::pair<const char*, const char*>> columnas)
{
    auto col = kovel::Collection::create();
    for (const auto& [campo, etiqueta] : columnas) {
        auto d = std::make_shared<clsControlLista>();
        d->strOrigenDato(campo);
        d->strEtiqueta(etiqueta);
        d->lngAncho(1000);
        col->add(Value::object(d), campo);
    }
    return col;
}

} // namespace

TEST(FrmListaBuscar, SearchesFirstAndNextAndRemembersItsSettings)
{
    kovel::testing::RecordingMessageBoxes cajas;
    Entorno e;
    Anfitrion h(e, 7);
    h.form.show();
    ctrlLista& l = *h.lista;
    l.CargarDatos(true, true);
    auto dlg = [&] { return l.ventanaBuscar(); };
    auto esperando = [&](std::int32_t registro) {
        return [&, registro] { return dlg() && dlg()->Estado() == 4 && l.lngRegistroSeleccionado() == registro; };
    };

    cuando([&] { return dlg() && dlg()->Estado() == 4; }, [&] {
        frmListaBuscar* d = dlg();
        // A first opening: no text, both search buttons off; the visible
        // columns and the three match modes offered.
        EXPECT_FALSE(d->cmdBuscar(0)->isEnabled());
        EXPECT_FALSE(d->cmdBuscar(1)->isEnabled());
        ASSERT_EQ(d->cboBuscar(0)->count(), 3);
        EXPECT_EQ(d->cboBuscar(1)->itemText(0).toStdString(), "Cualquier parte del campo");
        EXPECT_EQ(d->cboBuscar(1)->itemText(2).toStdString(), "Comienzo del campo");
        d->txtBuscar()->setText(QStringLiteral("   "));
        EXPECT_FALSE(d->cmdBuscar(0)->isEnabled());
        d->txtBuscar()->setText(QStringLiteral("garcía"));
        d->cboBuscar(0)->setCurrentIndex(1);
        kovel::testing::saveWindowPicture(d, "frm_lista_buscar");
        d->cmdBuscar(0)->click();
        cuando(esperando(11), [&] {
            // A next search after the last match finds nothing and stays.
            dlg()->txtBuscar()->setText(QStringLiteral("etx"));
            dlg()->cmdBuscar(1)->click();
            cuando([&] { return dlg()->Estado() == 4; }, [&] {
                EXPECT_EQ(l.lngRegistroSeleccionado(), 11);
                dlg()->cmdBuscar(0)->click();
                cuando(esperando(1), [&] {
                    dlg()->cmdBuscar(1)->click();
                    cuando(esperando(2), [&] { dlg()->cmdBuscar(2)->click(); });
                });
            });
        });
    });
    boton(l, "cmdBuscar")->click();   // back when the dialog has closed
    EXPECT_EQ(dlg(), nullptr);
    EXPECT_EQ(l.lngRegistroSeleccionado(), 2);
    EXPECT_EQ(valor(l.colElementoSeleccionado(), "NIF"), nif(4));   // the row found is the selection

    // Reopened, it shows the last text, column and mode; ending the list
    // closes it.
    cuando([&] { return dlg() && dlg()->Estado() == 4; }, [&] {
        EXPECT_EQ(dlg()->txtBuscar()->text().toStdString(), "etx");
        EXPECT_EQ(dlg()->cboBuscar(0)->currentText().toStdString(), "Nombre completo");
        EXPECT_TRUE(dlg()->cmdBuscar(0)->isEnabled());
        l.Terminar();
    });
    boton(l, "cmdBuscar")->click();
    EXPECT_EQ(dlg(), nullptr);
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(FrmListaOrdenar, TwoColumnsChosenInTheDialogAreSavedAndFoundByANewList)
{
    kovel::testing::RecordingMessageBoxes cajas;
    Entorno e;
    {
        Anfitrion h(e, 7);
        h.form.show();
        ctrlLista& l = *h.lista;
        l.CargarDatos(true, true);
        auto clave = kovel::Collection::create();
        l.InicializarColeccionSeleccion(clave);
        l.ModificarCampoElementoSel(clave, "NIF", nif(5));
        l.Posicionar(clave);

        cuando([] { return qobject_cast<frmListaOrdenar*>(QApplication::activeModalWidget()) != nullptr; }, [&] {
            auto* d = qobject_cast<frmListaOrdenar*>(QApplication::activeModalWidget());
            // The host's default order (by name) is the list's order.
            EXPECT_EQ(textos(d->lvCampos()), (std::vector<std::string>{"Municipio", "NIF"}));
            EXPECT_EQ(textos(d->lvOrden()), (std::vector<std::string>{"Nombre completo"}));
            EXPECT_EQ(marcas(d->lvOrden()), (std::vector<int>{1}));
            kovel::testing::saveWindowPicture(d, "frm_lista_ordenar");

            d->cmdOrden(3)->click();   // all back
            EXPECT_EQ(textos(d->lvCampos()), (std::vector<std::string>{"Municipio", "NIF", "Nombre completo"}));
            seleccionar(d->lvCampos(), "Municipio");
            elegirDireccion(d, 0);   // no choice: nothing moves
            d->cmdOrden(1)->click();
            EXPECT_TRUE(textos(d->lvOrden()).empty());
            seleccionar(d->lvCampos(), "Municipio");
            elegirDireccion(d, 2);
            d->cmdOrden(1)->click();
            seleccionar(d->lvCampos(), "Nombre completo");
            elegirDireccion(d, 1);
            d->cmdOrden(1)->click();
            // A drag from the available fields appends with the ascending
            // mark; within the order list it moves the row.
            soltar(d->lvOrden(), "NIF", centro(d->lvOrden(), 0));
            EXPECT_EQ(textos(d->lvOrden()), (std::vector<std::string>{"Municipio", "Nombre completo", "NIF"}));
            soltar(d->lvOrden(), "NIF", centro(d->lvOrden(), 0));
            EXPECT_EQ(textos(d->lvOrden()), (std::vector<std::string>{"NIF", "Municipio", "Nombre completo"}));
            soltar(d->lvCampos(), "NIF", QPoint(5, 5));   // back to the available fields
            EXPECT_EQ(textos(d->lvOrden()), (std::vector<std::string>{"Municipio", "Nombre completo"}));
            EXPECT_EQ(marcas(d->lvOrden()), (std::vector<int>{2, 1}));
            // A double click flips the direction of the selected rows.
            seleccionar(d->lvOrden(), "Nombre completo");
            emit d->lvOrden()->itemDoubleClicked(fila(d->lvOrden(), "Nombre completo"), 0);
            emit d->lvOrden()->itemDoubleClicked(fila(d->lvOrden(), "Nombre completo"), 0);
            EXPECT_EQ(marcas(d->lvOrden()), (std::vector<int>{2, 1}));
            kovel::testing::saveWindowPicture(d, "frm_lista_ordenar_elegido");
            d->cmdOrdenar(0)->click();
        });
        boton(l, "cmdOrden")->click();

        const std::string seccion = std::string("CONF_") + kLista;
        auto leer = [&](const char* clave) { return kovel::ini::readString(e.ini, seccion, clave, "?"); };
        EXPECT_EQ(leer("NUMEROCAMPOS"), "2");
        EXPECT_EQ(leer("CAMPO_1"), "MUN_DES");
        EXPECT_EQ(leer("ORDEN_1"), "DESC");
        EXPECT_EQ(leer("CAMPO_2"), "NOMBRE");
        EXPECT_EQ(leer("ORDEN_2"), "ASC");
        // Reloaded in the new order with the selected taxpayer still
        // selected, on its page (Barakaldo comes last).
        EXPECT_EQ(valor(l.colElementoSeleccionado(), "NIF"), nif(5));
        EXPECT_EQ(l.lsvLista()->currentItem()->text(0).toStdString(), nif(5));
        EXPECT_EQ(l.lngPaginaActual(), 3);
        kovel::testing::saveWindowPicture(&h.form, "ctrl_lista_ordenada");
        // Getxo first, names ascending.
        boton(l, "cmdPrimero")->click();
        EXPECT_EQ(l.lsvLista()->topLevelItem(0)->text(1).toStdString(), "Bengoetxea Uribe, Itziar");
    }
    // A new list finds the saved order, over the host's default.
    Anfitrion otra(e, 7);
    otra.lista->CargarDatos(true, true);
    EXPECT_EQ(otra.lista->lsvLista()->topLevelItem(0)->text(1).toStdString(), "Bengoetxea Uribe, Itziar");
    EXPECT_EQ(kovel::lista::strListaOrden(otra.lista->Orden()), "MUN_DES DESC,NOMBRE ASC");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(FrmListaOrdenar, CancellingChangesNothing)
{
    kovel::testing::RecordingMessageBoxes cajas;
    Entorno e;
    Anfitrion h(e, 7);
    h.lista->CargarDatos(true, true);
    cuando([] { return qobject_cast<frmListaOrdenar*>(QApplication::activeModalWidget()) != nullptr; }, [&] {
        auto* d = qobject_cast<frmListaOrdenar*>(QApplication::activeModalWidget());
        d->cmdOrden(3)->click();
        d->cmdOrdenar(1)->click();
    });
    boton(*h.lista, "cmdOrden")->click();
    EXPECT_FALSE(std::filesystem::exists(e.ini));
    EXPECT_EQ(kovel::lista::strListaOrden(h.lista->Orden()), "NOMBRE ASC");
    EXPECT_TRUE(h.lista->booGuardarOrden());   // from now on orders are saved
}

TEST(FrmListaOrdenar, PrefixLookupAndReorderingRows)
{
    kovel::testing::RecordingMessageBoxes cajas;
    frmListaOrdenar d;
    d.colDefinicion = definiciones({{"NOMBRE", "Nombre"}, {"NOMBRE_COMPLETO", "Nombre completo"}, {"NIF", "NIF"}});
    for (const char* e : {"Nombre", "Nombre completo", "NIF"})
        d.CamposOrdenables->add(Value(e));
    clsControlLista::booEstablecerOrden("NOMBRE_COMPLETO", d.Orden, "DESC");
    clsControlLista::booEstablecerOrden("NO_ES_COLUMNA", d.Orden, "ASC");
    d.booOrdenEstablecido = true;
    d.Form_Load();
    // "Nombre" finds "Nombre completo" by its beginning, so it is in
    // neither list; the entry that names no column is not shown.
    EXPECT_EQ(textos(d.lvOrden()), (std::vector<std::string>{"Nombre completo"}));
    EXPECT_EQ(textos(d.lvCampos()), (std::vector<std::string>{"NIF"}));
    EXPECT_EQ(marcas(d.lvOrden()), (std::vector<int>{2}));

    QTreeWidget* o = d.lvOrden();
    o->clear();
    for (const char* t : {"A", "B", "C", "D"})
        new QTreeWidgetItem(o, QStringList{QString::fromLatin1(t)});
    d.ReordenarLista(1, 3, o);
    EXPECT_EQ(textos(o), (std::vector<std::string>{"B", "C", "A", "D"}));
    d.ReordenarLista(4, 2, o);
    EXPECT_EQ(textos(o), (std::vector<std::string>{"B", "D", "C", "A"}));
    d.show();
    const QRect ultima = o->visualItemRect(o->topLevelItem(3));
    ASSERT_LT(ultima.bottom() + 10, o->viewport()->height());
    soltar(o, "B", QPoint(5, ultima.bottom() + 10));   // below the last row: nothing
    EXPECT_EQ(textos(o), (std::vector<std::string>{"B", "D", "C", "A"}));
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(OrdenLista, SavedOrdersOfTheIniFile)
{
    kovel::testing::RecordingMessageBoxes cajas;
    Entorno e(0);
    Anfitrion h(e, 7);
    ctrlLista& l = *h.lista;
    const std::string seccion = std::string("CONF_") + kLista;
    auto escribir = [&](const char* clave, const std::string& v) { kovel::ini::write(e.ini, seccion, clave, v); };

    // A fresh file: the host's default lives in memory only.
    EXPECT_EQ(kovel::lista::strListaOrden(l.Orden()), "NOMBRE ASC");
    EXPECT_FALSE(std::filesystem::exists(e.ini));
    l.booEstablecerOrden("NIF", nullptr, "DESC");   // a null order: replaced
    EXPECT_EQ(kovel::lista::strListaOrden(l.Orden()), "NIF DESC");
    l.booEstablecerOrden("NOMBRE", l.Orden(), "ASC");   // an order: appended
    EXPECT_EQ(kovel::lista::strListaOrden(l.Orden()), "NIF DESC,NOMBRE ASC");

    // CONFIGURACIONLISTAS: blanks still let the default apply; a text stops it.
    kovel::ini::write(e.ini, "CONFIGURACIONLISTAS", kLista, "   ");
    EXPECT_TRUE(l.booEstablecerOrden("MUN_DES", nullptr, "ASC"));
    kovel::ini::write(e.ini, "CONFIGURACIONLISTAS", kLista, "S");
    EXPECT_FALSE(l.booEstablecerOrden("NIF", nullptr, "ASC"));
    EXPECT_EQ(kovel::lista::strListaOrden(l.Orden()), "MUN_DES ASC");

    // Saved entries are read back keeping only a column and ASC or DESC.
    struct Caso {
        std::vector<std::pair<const char*, const char*>> claves;
        const char* orden;
    };
    const Caso casos[] = {
        {{{"NUMEROCAMPOS", "2"}, {"CAMPO_1", "NOMBRE"}, {"ORDEN_1", ""}, {"CAMPO_2", ""}}, "NOMBRE ASC"},
        {{{"NUMEROCAMPOS", "3"}, {"CAMPO_1", "NIF"}, {"ORDEN_1", "DESC"}, {"CAMPO_2", "NOMBRE; DROP TABLE PERSONAS"},
          {"ORDEN_2", "ASC"}, {"CAMPO_3", "MUN_DES"}, {"ORDEN_3", "desc"}},
         "NIF DESC"},
        {{{"NUMEROCAMPOS", "1"}, {"CAMPO_1", "NOMBRE"}, {"ORDEN_1", "ASC, NIF"}}, ""},
        {{{"NUMEROCAMPOS", "x"}}, ""},
    };
    for (const Caso& c : casos) {
        kovel::ini::removeSection(e.ini, seccion);
        for (const auto& [k, v] : c.claves)
            escribir(k, v);
        const CollectionPtr orden = l.Orden();
        ASSERT_TRUE(orden);
        EXPECT_EQ(kovel::lista::strListaOrden(orden), c.orden) << c.claves.front().second;
        EXPECT_NE(orden, l.Orden());   // a new collection on every read
    }
    // A missing direction key reads "0" and leaves its entry out.
    kovel::ini::removeSection(e.ini, seccion);
    escribir("NUMEROCAMPOS", "1");
    escribir("CAMPO_1", "NOMBRE");
    EXPECT_EQ(kovel::lista::strListaOrden(l.Orden()), "");

    // Values are read as the system's INI reader gives them: 254 characters.
    escribir("LARGO", std::string(300, 'x'));
    EXPECT_EQ(l.INI_strLeerString(e.ini, seccion, "LARGO", "").size(), 254u);
    EXPECT_TRUE(cajas.boxes().empty());

    // Without an INI file the order is refused with its message.
    ctrlLista sin;
    EXPECT_EQ(sin.Orden(), nullptr);
    EXPECT_FALSE(sin.booEstablecerOrden("NIF", nullptr, "ASC"));
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[0].title, "CtrlLista");
    EXPECT_EQ(cajas.boxes()[0].text, "Debe indicar primero el Fichero INI del programa.");
    EXPECT_EQ(cajas.boxes()[0].icon, kovel::MsgIcon::Exclamation);
}

TEST(OrdenLista, StoringAfterTheDialogWasOpenedWritesTheFile)
{
    kovel::testing::RecordingMessageBoxes cajas;
    Entorno e(3);
    Anfitrion h(e, 7);
    ctrlLista& l = *h.lista;
    l.CargarDatos(true, true);
    cuando([] { return qobject_cast<frmListaOrdenar*>(QApplication::activeModalWidget()) != nullptr; },
           [] { qobject_cast<frmListaOrdenar*>(QApplication::activeModalWidget())->cmdOrdenar(1)->click(); });
    boton(l, "cmdOrden")->click();
    const std::string seccion = std::string("CONF_") + kLista;
    auto leer = [&](const char* clave) { return kovel::ini::readString(e.ini, seccion, clave, "?"); };

    auto tres = kovel::Collection::create();
    for (const char* campo : {"NIF", "NOMBRE", "MUN_DES"})
        clsControlLista::booEstablecerOrden(campo, tres, "ASC");
    l.setOrden(tres);
    EXPECT_EQ(leer("NUMEROCAMPOS"), "3");
    auto una = kovel::Collection::create();
    clsControlLista::booEstablecerOrden("NOMBRE", una, "DESC");
    l.setOrden(una);
    EXPECT_EQ(leer("NUMEROCAMPOS"), "1");
    EXPECT_EQ(leer("CAMPO_3"), "MUN_DES");   // left in the file, never read
    EXPECT_EQ(kovel::lista::strListaOrden(l.Orden()), "NOMBRE DESC");

    // An empty order is written as "0"; reading then gives the in-memory
    // empty order, and the list loads unordered.
    auto vacia = kovel::Collection::create();
    l.setOrden(vacia);
    EXPECT_EQ(leer("NUMEROCAMPOS"), "0");
    EXPECT_EQ(l.Orden(), vacia);
    l.CargarDatos(true, true);
    EXPECT_EQ(l.lngNumRegistros(), 3);
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(FrmListaDialogos, BasqueTexts)
{
    kovel::testing::RecordingMessageBoxes cajas;
    frmListaBuscar b;
    b.intIdioma = 100;
    b.colCampos = definiciones({{"NIF", "IFZ"}, {"NOMBRE", "Izen osoa"}});
    b.Form_Load();
    b.cboBuscar(1)->setCurrentIndex(1);
    b.show();
    EXPECT_EQ(b.windowTitle().toStdString(), "Bilatu");
    EXPECT_EQ(b.cmdBuscar(0)->text().toStdString(), "Bilatu &Lehenengoa");
    EXPECT_EQ(b.cboBuscar(1)->currentText().toStdString(), "Eremu guztia berdina izan behar da");
    kovel::testing::saveWindowPicture(&b, "frm_lista_buscar_eus");

    frmListaOrdenar o;
    o.intIdioma = 100;
    o.colDefinicion = definiciones({{"NIF", "IFZ"}, {"NOMBRE", "Izen osoa"}});
    o.CamposOrdenables->add(Value("IFZ"));
    o.CamposOrdenables->add(Value("Izen osoa"));
    o.Form_Load();
    o.show();
    EXPECT_EQ(o.windowTitle().toStdString(), "Ordenatu honela ...");
    EXPECT_EQ(o.cmdOrdenar(1)->text().toStdString(), "&Utzi");
    EXPECT_EQ(o.mnuOrden()->actions().at(2)->text().toStdString(), "Goitik behera");
    kovel::testing::saveWindowPicture(&o, "frm_lista_ordenar_eus");
    EXPECT_TRUE(cajas.boxes().empty());
}
