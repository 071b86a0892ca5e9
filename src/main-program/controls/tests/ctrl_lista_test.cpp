// The paged list driven for real on the offscreen platform, over a work
// database copy seeded with taxpayers: columns in the user's language,
// paging by the buttons and by a typed page number, the empty and
// single-page states with the host's dependent buttons, selection and its
// neighbours, marks set by the host, search in each mode, positioning by
// tax number, and the layout of the parts.
#include "lista_prueba.h"

#include "main-program/controls/ctrl_lista_definicion.h"
#include "platform/testing/values.h"
#include "platform/testing/window_picture.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using kovel::CollectionPtr;
using kovel::Value;
using namespace kovel::lista::prueba;

namespace {

template <class T>
T* parte(ctrlLista& l, const char* nombre, int indice = -1)
{
    return qobject_cast<T*>(kovel::controls::find(&l, nombre, indice));
}

std::vector<std::string> columna(ctrlLista& l, int c)
{
    std::vector<std::string> t;
    QTreeWidget* v = l.lsvLista();
    for (int i = 0; i < v->topLevelItemCount(); ++i)
        t.push_back(v->topLevelItem(i)->text(c).toStdString());
    return t;
}

std::string valorCtrlLista(const CollectionPtr& c, const char* clave)
{
    if (!c || !c->contains(clave))
        return "<nada>";
    return c->item(clave).toText();
}

void teclearCtrlLista(QWidget* w, int tecla, const QString& texto = {})
{
    QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &suelta);
}

} // namespace

TEST(CtrlListaDisposicion, PartsFollowTheControlAndTheTopRow)
{
    kovel::testing::RecordingMessageBoxes cajas;
    ctrlLista l;
    // The default list width (7000) moved the designed top buttons and their
    // slots right by 7000 - 5535.
    EXPECT_EQ(l.rectTwips("lsvLista").width, 7000);
    EXPECT_EQ(l.rectTwips("cmdBuscar").left, 4095 + 1465);
    EXPECT_EQ(l.lngHueco("IMPRIMIR"), 5115 + 1465);

    // A resize to 5610 x 2970: the list takes the control's width and the
    // height left by the bar, the top row and 30 twips.
    l.MoverTwips(0, 0, 5610, 2970);
    EXPECT_EQ(l.WidthLista(), 5610);
    EXPECT_EQ(l.rectTwips("cmdBuscar").left, 4095 + 75);
    EXPECT_EQ(l.HeightLista(), 2970 - 390 - 315 - 30);
    EXPECT_EQ(l.rectTwips("fraBotonera").top, 330 + 2235 + 30);
    EXPECT_EQ(l.rectTwips("fraBotonera").left, (30 + 5610) / 2 - 4110 / 2);
    // A resize that keeps the height leaves the list height alone.
    l.setHeightLista(1000);
    l.MoverTwips(0, 0, 6000, 2970);
    EXPECT_EQ(l.HeightLista(), 1000);
    l.MoverTwips(0, 0, 5610, 2970);

    // With sort hidden and print shown the search button takes the middle
    // slot; with both hidden, the right one.
    l.setVisibleOrdenar(false);
    EXPECT_EQ(l.rectTwips("cmdBuscar").left, l.lngHueco("ORDENAR"));
    EXPECT_EQ(l.rectTwips("cmdImprimirLista").left, l.lngHueco("IMPRIMIR"));
    l.setVisibleImprimir(false);
    EXPECT_EQ(l.rectTwips("cmdBuscar").left, l.lngHueco("IMPRIMIR"));

    // The whole top row gone: list and bar move up by 315, the control
    // shrinks by 315; back again, it grows by 415.
    const auto barra = l.rectTwips("fraBotonera").top;
    l.setVisibleBuscar(false);
    l.setVisibleNReg(false);
    EXPECT_EQ(l.rectTwips("lsvLista").top, 15);
    EXPECT_EQ(l.rectTwips("fraBotonera").top, barra - 315);
    EXPECT_EQ(l.lngAltoTwips(), 2970 - 315);
    l.setVisibleNReg(true);
    EXPECT_EQ(l.rectTwips("lsvLista").top, 330);
    EXPECT_EQ(l.rectTwips("fraBotonera").top, barra);
    EXPECT_EQ(l.lngAltoTwips(), 2970 - 315 + 415);

    // No top button but the count shown: no deduction for the top row.
    l.MoverTwips(0, 0, 5610, 3000);
    EXPECT_EQ(l.HeightLista(), 3000 - 390 - 30);
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(CtrlLista, ColumnsInTheUsersLanguageAndPagingByButtonsAndTypedNumber)
{
    kovel::testing::RecordingMessageBoxes cajas;
    Entorno e;
    Anfitrion h(e, 7, "E");
    h.form.show();
    ctrlLista& l = *h.lista;
    l.CargarDatos(true, true);

    // Basque captions, the hidden postcode not shown, the key column last.
    QTreeWidget* v = l.lsvLista();
    ASSERT_EQ(v->columnCount(), 4);
    EXPECT_EQ(v->headerItem()->text(1).toStdString(), "Izen osoa");
    EXPECT_EQ(v->headerItem()->text(3).toStdString(), "CLAVE");
    EXPECT_EQ(v->columnWidth(3), 0);
    EXPECT_EQ(parte<QLabel>(l, "lblNReg", 0)->text().toStdString(), "Erregistro kop.:");
    EXPECT_EQ(l.strSQLSelect(), "Select PERSONAS.NIF,PERSONAS.NOMBRE,PERSONAS.MUN_DES,PERSONAS.COD_POS from PERSONAS");

    // 20 records at 7 a page: 3 pages, the bar shown, sorted by name.
    EXPECT_EQ(l.lngNumRegistros(), 20);
    EXPECT_EQ(parte<QLabel>(l, "lblNReg", 1)->text().toStdString(), "20");
    EXPECT_EQ(l.lngNumeroPaginas(), 3);
    auto* txtPag = parte<QLineEdit>(l, "txtPag");
    EXPECT_EQ(txtPag->text().toStdString(), "1 / 3");
    EXPECT_TRUE(parte<QFrame>(l, "fraBotonera")->isVisible());
    EXPECT_EQ(columna(l, 1).front(), "Agirre Etxeberria, Jon");
    EXPECT_EQ(columna(l, 3), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"}));
    EXPECT_TRUE(h.cmd1->isEnabled());
    EXPECT_EQ(valorCtrlLista(l.colElementoSeleccionado(), "NIF"), nif(2));
    kovel::testing::saveWindowPicture(&h.form, "ctrl_lista_pagina_1");

    parte<QToolButton>(l, "cmdSiguiente")->click();
    EXPECT_EQ(txtPag->text().toStdString(), "2 / 3");
    EXPECT_EQ(columna(l, 3).front(), "8");
    parte<QToolButton>(l, "cmdUltimo")->click();
    EXPECT_EQ(columna(l, 3), (std::vector<std::string>{"15", "16", "17", "18", "19", "20"}));
    parte<QToolButton>(l, "cmdSiguiente")->click();   // at the end: the same page
    EXPECT_EQ(txtPag->text().toStdString(), "3 / 3");
    parte<QToolButton>(l, "cmdPrimero")->click();
    parte<QToolButton>(l, "cmdAnterior")->click();
    EXPECT_EQ(txtPag->text().toStdString(), "1 / 3");

    // A typed number: letters and a second "/" are not taken; Enter goes.
    txtPag->clear();
    txtPag->setFocus();
    teclearCtrlLista(txtPag, Qt::Key_2, "2");
    teclearCtrlLista(txtPag, Qt::Key_A, "a");
    teclearCtrlLista(txtPag, Qt::Key_Slash, "/");
    teclearCtrlLista(txtPag, Qt::Key_Slash, "/");
    EXPECT_EQ(txtPag->text().toStdString(), "2/");
    teclearCtrlLista(txtPag, Qt::Key_Return, "\r");
    EXPECT_EQ(txtPag->text().toStdString(), "2 / 3");
    EXPECT_EQ(columna(l, 3).front(), "8");
    txtPag->setText(QStringLiteral("40"));
    teclearCtrlLista(txtPag, Qt::Key_Return, "\r");
    EXPECT_EQ(txtPag->text().toStdString(), "3 / 3");
    txtPag->setText(QStringLiteral("0"));
    teclearCtrlLista(txtPag, Qt::Key_Return, "\r");
    EXPECT_EQ(columna(l, 3).front(), "15");
    kovel::testing::saveWindowPicture(&h.form, "ctrl_lista_pagina_3");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(CtrlLista, EmptyAndSinglePageStatesDriveTheDependentButtons)
{
    kovel::testing::RecordingMessageBoxes cajas;
    Entorno e;
    Anfitrion h(e, 7);
    h.form.show();
    ctrlLista& l = *h.lista;

    l.setStrSQLWhere("PERSONAS.NIF = 'nadie'");
    l.CargarDatos(true, true);
    EXPECT_EQ(l.lngNumRegistros(), 0);
    EXPECT_FALSE(l.lsvLista()->isEnabled());
    EXPECT_FALSE(h.cmd1->isEnabled());
    EXPECT_FALSE(h.cmd2->isEnabled());
    EXPECT_FALSE(parte<QToolButton>(l, "cmdBuscar")->isEnabled());
    EXPECT_FALSE(parte<QFrame>(l, "fraBotonera")->isVisible());
    EXPECT_FALSE(parte<QLabel>(l, "lblNReg", 0)->isVisible());
    kovel::testing::saveWindowPicture(&h.form, "ctrl_lista_vacia");

    // Nine records at 7 a page: one page of nine rows, no bar.
    l.setStrSQLWhere("PERSONAS.NIF <= '" + nif(9) + "'");
    l.CargarDatos(true, true);
    EXPECT_EQ(l.lsvLista()->topLevelItemCount(), 9);
    EXPECT_FALSE(parte<QFrame>(l, "fraBotonera")->isVisible());
    EXPECT_TRUE(h.cmd1->isEnabled());
    EXPECT_TRUE(h.cmd2->isEnabled());
    EXPECT_TRUE(l.lsvLista()->isEnabled());

    // Ten: two pages of 7 and 3, the bar shown at page 1 of 2.
    l.setStrSQLWhere("PERSONAS.NIF <= '" + nif(10) + "'");
    l.CargarDatos(true, true);
    EXPECT_EQ(l.lsvLista()->topLevelItemCount(), 7);
    EXPECT_TRUE(parte<QFrame>(l, "fraBotonera")->isVisible());
    EXPECT_EQ(parte<QLineEdit>(l, "txtPag")->text().toStdString(), "1 / 2");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(CtrlLista, SelectionKeepsTheRecordAndItsNeighbours)
{
    kovel::testing::RecordingMessageBoxes cajas;
    Entorno e;
    Anfitrion h(e, 7);
    h.form.show();
    ctrlLista& l = *h.lista;
    l.CargarDatos(true, true);

    // Record 14 stands on page 2, row 7; record 15 on page 3, row 1.
    l.SeleccionarFilaLista(l.lsvLista(), 14);
    EXPECT_EQ(l.lngPaginaActual(), 2);
    EXPECT_EQ(l.lsvLista()->currentItem()->text(3).toStdString(), "14");
    l.SeleccionarFilaLista(l.lsvLista(), 15);
    EXPECT_EQ(l.lngPaginaActual(), 3);
    EXPECT_EQ(l.lsvLista()->indexOfTopLevelItem(l.lsvLista()->currentItem()), 0);

    // A click rebuilds the three collections and tells the host.
    const int antes = h.cambios;
    l.lsvLista()->setCurrentItem(l.lsvLista()->topLevelItem(1));   // record 16
    EXPECT_EQ(h.cambios, antes + 1);
    EXPECT_EQ(l.lngRegistroSeleccionado(), 16);
    EXPECT_EQ(valorCtrlLista(l.colElementoSeleccionado(), "NOMBRE"), "Pérez Castro, Marta");
    EXPECT_EQ(valorCtrlLista(l.colElementoAnterior(), "NOMBRE"), "Olaizola Bilbao, Gorka");
    EXPECT_EQ(valorCtrlLista(l.colElementoSiguiente(), "NOMBRE"), "Quintana Rey, Luis");
    EXPECT_EQ(l.colElementoSeleccionado()->count(), 4);

    // The last record has no next one; the first no previous one.
    l.lsvLista()->setCurrentItem(l.lsvLista()->topLevelItem(5));   // record 20
    EXPECT_EQ(l.colElementoSiguiente(), nullptr);
    parte<QToolButton>(l, "cmdPrimero")->click();
    l.lsvLista()->setCurrentItem(l.lsvLista()->topLevelItem(0));
    EXPECT_EQ(l.colElementoAnterior(), nullptr);
    EXPECT_EQ(valorCtrlLista(l.colElementoSeleccionado(), "NIF"), nif(2));
    // Every field of the record, the hidden ones too.
    EXPECT_EQ(valorCtrlLista(l.colElementoSeleccionado(), "COD_POS"), "48102");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(CtrlLista, HostMarksAndHidesRowsBeforeTheyShow)
{
    kovel::testing::RecordingMessageBoxes cajas;
    Entorno e;
    Anfitrion h(e, 7);
    ctrlLista& l = *h.lista;
    QObject::connect(&l, &ctrlLista::BeforeShow, &l, [](CollectionPtr& fila, std::string& marca) {
        const std::string nombre = fila->item("NOMBRE").toText();
        if (nombre.rfind("Bengoetxea", 0) == 0)
            marca = "*";   // stays for the following rows
        if (nombre.rfind("Etxebarria", 0) == 0)
            fila->clear();   // not shown
        if (nombre.rfind("Fernández", 0) == 0)
            marca = "@";
    });
    h.form.show();
    l.CargarDatos(true, true);
    const auto nombres = columna(l, 1);
    EXPECT_EQ(l.lsvLista()->topLevelItemCount(), 6);
    EXPECT_EQ(std::count_if(nombres.begin(), nombres.end(), [](const std::string& n) { return n.rfind("Etxebarria", 0) == 0; }), 0);
    EXPECT_TRUE(l.lsvLista()->topLevelItem(0)->icon(0).isNull());
    EXPECT_FALSE(l.lsvLista()->topLevelItem(1)->icon(0).isNull());   // Bengoetxea
    EXPECT_FALSE(l.lsvLista()->topLevelItem(2)->icon(0).isNull());   // Fernández, the other mark
    kovel::testing::saveWindowPicture(&h.form, "ctrl_lista_marcas");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(CtrlLista, SearchesTheWholeResultInEachMode)
{
    kovel::testing::RecordingMessageBoxes cajas;
    Entorno e;
    Anfitrion h(e, 7);
    h.form.show();
    ctrlLista& l = *h.lista;
    l.CargarDatos(true, true);

    struct Caso {
        const char* texto;
        const char* campo;
        int modo;
        bool siguiente;
        std::int32_t registro;   // 0: not found, the selection stays
    };
    // Sorted by name: 1 Agirre, 3 Etxebarria, 11 López, 19 Sánchez, 20 Zubizarreta.
    const Caso casos[] = {
        {"garcía", "NOMBRE", 0, false, 11},   // anywhere in the value
        {"ZUBIZARRETA ARANA, MIREN", "NOMBRE", 1, false, 20},
        {"zubi", "NOMBRE", 1, false, 0},      // the whole value must match
        {"etx", "NOMBRE", 2, false, 3},       // the beginning
        {"etx", "NOMBRE", 0, false, 1},       // Agirre Etxeberria comes first
        {"etx", "NOMBRE", 0, true, 2},        // next: Bengoetxea
        {"etx", "NOMBRE", 0, true, 3},
        {"etx", "NOMBRE", 0, true, 0},        // past the last match: nothing moves
        {"getxo", "MUN_DES", 1, false, 2},    // Bengoetxea lives in Getxo
    };
    std::int32_t esperado = l.lngRegistroSeleccionado();
    for (const Caso& c : casos) {
        l.Buscar(c.texto, c.campo, c.modo, c.siguiente);
        if (c.registro)
            esperado = c.registro;
        EXPECT_EQ(l.lngRegistroSeleccionado(), esperado) << c.texto << " " << c.modo;
    }
    // The record found on another page is shown on its page and selected.
    l.Buscar("sánchez", "NOMBRE", 2, false);
    EXPECT_EQ(l.lngPaginaActual(), 3);
    EXPECT_EQ(l.lsvLista()->currentItem()->text(3).toStdString(), "19");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(CtrlLista, PositionsOnATaxNumberOnItsOwnPage)
{
    kovel::testing::RecordingMessageBoxes cajas;
    Entorno e;
    Anfitrion h(e, 7);
    h.form.show();
    ctrlLista& l = *h.lista;
    l.CargarDatos(true, true);

    // The host's way: a new collection with the key names, the NIF set.
    auto clave = kovel::Collection::create();
    l.InicializarColeccionSeleccion(clave);
    l.ModificarCampoElementoSel(clave, "NIF", nif(1));   // Zubizarreta, the last by name
    const int antes = h.cambios;
    l.Posicionar(clave);
    EXPECT_EQ(l.lngRegistroSeleccionado(), 20);
    EXPECT_EQ(l.lngPaginaActual(), 3);
    EXPECT_EQ(l.lsvLista()->currentItem()->text(0).toStdString(), nif(1));
    EXPECT_EQ(valorCtrlLista(l.colElementoSeleccionado(), "NIF"), nif(1));
    EXPECT_EQ(h.cambios, antes + 1);

    // Letter case does not matter; a value with a quote is only a value.
    l.ModificarCampoElementoSel(clave, "NIF", "00000003a");
    l.Posicionar(clave);
    EXPECT_EQ(valorCtrlLista(l.colElementoSeleccionado(), "NOMBRE"), "López García, Ana");
    l.ModificarCampoElementoSel(clave, "NIF", "x' OR '1'='1");
    l.Posicionar(clave);
    EXPECT_EQ(valorCtrlLista(l.colElementoSeleccionado(), "NOMBRE"), "López García, Ana");   // not found: stays
    EXPECT_EQ(h.cambios, antes + 3);

    // Every key null: nothing is found, the previous row is selected again.
    auto nula = kovel::testing::record({{"NIF", Value::null()}});
    l.Posicionar(nula);
    EXPECT_EQ(valorCtrlLista(l.colElementoSeleccionado(), "NOMBRE"), "López García, Ana");
    // An empty collection re-selects the selected element.
    l.Posicionar(kovel::Collection::create());
    EXPECT_EQ(valorCtrlLista(l.colElementoSeleccionado(), "NOMBRE"), "López García, Ana");
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(CtrlListaTipos, LiteralsOfEachClass)
{
    kovel::testing::RecordingMessageBoxes cajas;
    ctrlLista l;
    auto defs = kovel::Collection::create();
    for (const auto& [campo, tipo] : std::vector<std::pair<const char*, const char*>>{
             {"F", "FE"}, {"N", "NUM"}, {"I", "IM"}, {"P", "PR2"}, {"T", "TX"}, {"B", "BO"}}) {
        auto d = std::make_shared<clsControlLista>();
        d->strOrigenDato(campo);
        d->strTipoDato(tipo);
        defs->add(Value::object(d), campo);
    }
    l.setDefinicion(defs);
    struct Caso {
        const char* campo;
        std::int32_t clase;
        const char* literal;
    };
    const Caso casos[] = {{"F", 2, "#31/12/2009#"}, {"N", 1, "31/12/2009"}, {"I", 3, "31/12/2009"},
                          {"P", 4, ""},             {"T", 0, "'31/12/2009'"}, {"B", 0, "'31/12/2009'"},
                          {"Z", 0, "'31/12/2009'"}};
    for (const Caso& c : casos) {
        EXPECT_EQ(l.booTipo(c.campo), c.clase) << c.campo;
        EXPECT_EQ(l.ValidarTipo(c.campo, "31/12/2009"), c.literal) << c.campo;
    }
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(CtrlLista, AQueryThatCannotOpenKeepsThePreviousRows)
{
    kovel::testing::RecordingMessageBoxes cajas;
    Entorno e;
    Anfitrion h(e, 7);
    ctrlLista& l = *h.lista;
    l.CargarDatos(true, true);
    l.setStrSQLWhere("NO_EXISTE = 1");
    l.CargarDatos(true, true);
    EXPECT_EQ(l.lngNumRegistros(), 20);
    EXPECT_EQ(l.lsvLista()->topLevelItemCount(), 7);
    // The ordered query reports its failure; the load itself goes on.
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "Error");
    EXPECT_NE(cajas.boxes()[0].text.find("\r\nen ctrlLista.Ordenar.\r\n"), std::string::npos);
    cajas.clear();
    // The host's default order on a filter: "where" before "order by".
    l.setStrSQLWhere("PERSONAS.MUN_DES = 'Getxo'");
    l.CargarDatos(true, true);
    EXPECT_EQ(l.lngNumRegistros(), 7);
    EXPECT_EQ(l.lsvLista()->topLevelItem(0)->text(1).toStdString(), "Bengoetxea Uribe, Itziar");
    // The list name is only ever a value of the definition query.
    ctrlLista otra;
    otra.setBDRead(e.lectura);
    otra.ConfigurarLista("x' OR dgNombre LIKE '%");
    EXPECT_EQ(otra.Definicion()->count(), 0);
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(CtrlLista, DefinitionsAndLiteralsOfTheConfiguredList)
{
    kovel::testing::RecordingMessageBoxes cajas;
    Entorno e(0);
    Anfitrion h(e, 7);
    ctrlLista& l = *h.lista;
    EXPECT_EQ(kovel::testing::texts(l.colClaves()), (std::vector<std::string>{"NIF"}));
    EXPECT_EQ(l.lngAnchoTotalColumnas(), 1500 + 3300 + 1800);
    auto visibles = kovel::Collection::create();
    EXPECT_TRUE(l.booObtenerCamposVisibles(visibles));
    EXPECT_EQ(kovel::testing::texts(visibles), (std::vector<std::string>{"NIF", "Nombre completo", "Municipio"}));
    EXPECT_EQ(l.ValidarTipo("NOMBRE", "O'Neill"), "'O''Neill'");
    EXPECT_EQ(l.ValidarTipo("SIN_DEFINICION", "x"), "'x'");
    const auto d = kovel::lista::definicionEn(l.Definicion(), 4);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->intIndex(), 4);
    EXPECT_EQ(d->lngAncho(), 0);

    // No rows: the empty state from the first load on.
    l.CargarDatos(true, true);
    EXPECT_EQ(l.lngNumRegistros(), 0);
    EXPECT_FALSE(h.cmd1->isEnabled());

    // A list name without rows gives only the key column; two rows of one
    // field fail the configuration with its message.
    ctrlLista otra;
    otra.setBDRead(e.lectura);
    otra.ConfigurarLista("NO_EXISTE");
    EXPECT_EQ(otra.lsvLista()->columnCount(), 1);
    EXPECT_EQ(otra.lngAnchoTotalColumnas(), 0);
    ASSERT_TRUE(otra.Definicion());
    EXPECT_EQ(otra.Definicion()->count(), 0);
    EXPECT_TRUE(cajas.boxes().empty());

    {
        auto escritura = kovel::testing::openOrFail(e.lectura->path());
        kovel::testing::run(*escritura, "INSERT INTO DefGListas VALUES ('DOBLE', 1, 'I', 9, 1500, 'NIF', 'TX', "
                                        "'PERSONAS', 'X', 'NIF', 'IFZ'); INSERT INTO DefGListas VALUES ('DOBLE', 2, "
                                        "'I', 9, 1500, 'NIF', 'TX', 'PERSONAS', '', 'NIF', 'IFZ');");
    }
    ctrlLista doble;
    doble.setBDRead(e.lectura);
    doble.ConfigurarLista("DOBLE");
    ASSERT_EQ(cajas.boxes().size(), 2u);
    EXPECT_EQ(cajas.boxes()[1].text, "Error en la configuración de la lista: DOBLE");
    EXPECT_EQ(doble.Definicion(), nullptr);
}
