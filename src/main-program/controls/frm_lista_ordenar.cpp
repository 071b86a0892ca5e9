// frmListaOrdenar (see frm_lista_ordenar.h).
#include "main-program/controls/frm_lista_ordenar.h"

#include "common/widgets/controls.h"
#include "main-program/controls/ctrl_lista_definicion.h"
#include "main-program/controls/ctrl_lista_interno.h"
#include "main-program/controls/ctrl_lista_reglas.h"
#include "main-program/controls/ctrl_lista_textos.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

using kovel::CollectionPtr;
using kovel::Value;
namespace interno = kovel::lista::interno;
using kovel::lista::interno::px;

namespace {

// The mark is kept as a number under this item role beside the icon, because a QIcon cannot be
// read back as a direction. PonerImagen writes it and intImagen reads it.
constexpr int kRolImagen = Qt::UserRole + 10;

// Each call makes a trap of its own, so a failure recorded in one step does not carry over to the
// next. Aceptar works the other way: it shares one trap over its steps and asks for the joint
// result at the end.
template <class F>
void pasoTitulado(const char* titulo, F&& f)
{
    kovel::ErrorTrap trap;
    trap.step(titulo, std::forward<F>(f));
}

} // namespace

// --- The lists --------------------------------------------------------------------

QStringList ListaOrdenar::mimeTypes() const
{
    // Plain text is the one format offered, since a dragged row is known to the dialog by its text
    // alone.
    return {QStringLiteral("text/plain")};
}

// The payload is the text of the first item, even when several selected rows are dragged. With no
// items the data stays without text, so the hasText() tests below turn it away. The caller takes
// ownership of the returned object.
QMimeData* ListaOrdenar::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    auto* datos = new QMimeData;
    if (!items.isEmpty())
        datos->setText(items.first()->text(0));
    return datos;
}

// The base version is not called, so acceptance depends on the presence of text and not on the
// item under the pointer. Which row the text stands for is settled later, in Soltar.
void ListaOrdenar::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
}

// Move events need their own acceptance; accepting the enter event alone would leave the decision
// to the view's item rules.
void ListaOrdenar::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
}

void ListaOrdenar::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()->hasText())
        return;
    // The dialog moves the rows itself; the view's own move would copy them.
    e->setDropAction(Qt::IgnoreAction);
    // Plain accept() keeps the action set just above; acceptProposedAction() would put the
    // proposed move back.
    e->accept();
    // The point is in viewport coordinates, which is what itemAt expects when Soltar looks for the
    // row under it.
    emit Soltado(e->mimeData()->text(), e->position().toPoint());
}

// --- The dialog -------------------------------------------------------------------

frmListaOrdenar::frmListaOrdenar(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmListaOrdenar"));
    setModal(true);
    setFixedSize(px(7575), px(3630));
    // The collections start empty, so a caller that sets no order or no sortable columns still
    // leaves something to walk through. m_colCampos is the dialog's own and is filled in
    // Form_Load.
    Orden = kovel::Collection::create();
    CamposOrdenables = kovel::Collection::create();
    m_colCampos = kovel::Collection::create();

    m_fra = new QFrame(this);
    m_fra->setObjectName(QStringLiteral("fra"));
    kovel::controls::setIndex(m_fra, 0);
    m_fra->setGeometry(px(-15), px(-15), px(6240), px(3630));
    QPalette p = m_fra->palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    m_fra->setPalette(p);
    // Without this flag the Window colour of the palette would not be painted on a child widget.
    m_fra->setAutoFillBackground(true);

    // Lefts and widths repeat those of the two lists below, so each caption lies exactly over its
    // list: 150 and 2685 for m_lvCampos, 3390 and 2730 for m_lvOrden. Change them together.
    const int izquierdas[2] = {150, 3390};
    const int anchos[2] = {2685, 2730};
    for (int i = 0; i < 2; ++i) {
        m_lblOrdenar[i] = new QLabel(m_fra);
        m_lblOrdenar[i]->setObjectName(QStringLiteral("lblOrdenar"));
        kovel::controls::setIndex(m_lblOrdenar[i], i);
        m_lblOrdenar[i]->setGeometry(px(izquierdas[i]), px(165), px(anchos[i]), px(435));
        m_lblOrdenar[i]->setAlignment(Qt::AlignCenter);
        m_lblOrdenar[i]->setWordWrap(true);
        QFont f = m_lblOrdenar[i]->font();
        f.setBold(true);
        m_lblOrdenar[i]->setFont(f);
        QPalette lp = m_lblOrdenar[i]->palette();
        lp.setColor(QPalette::Window, QColor(0, 0, 128));
        lp.setColor(QPalette::WindowText, QColor(192, 255, 255));
        m_lblOrdenar[i]->setPalette(lp);
        m_lblOrdenar[i]->setAutoFillBackground(true);
    }
    m_lvCampos = new ListaOrdenar(m_fra);
    m_lvCampos->setObjectName(QStringLiteral("lvCampos"));
    m_lvCampos->setGeometry(px(150), px(615), px(2685), px(2880));
    m_lvOrden = new ListaOrdenar(m_fra);
    m_lvOrden->setObjectName(QStringLiteral("lvOrden"));
    m_lvOrden->setGeometry(px(3390), px(615), px(2730), px(2880));
    for (ListaOrdenar* l : {m_lvCampos, m_lvOrden}) {
        l->setRootIsDecorated(false);
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setDragEnabled(true);
        l->setAcceptDrops(true);
        // The drag events of an item view arrive through its viewport, so that widget has to take
        // drops as well.
        l->viewport()->setAcceptDrops(true);
        l->setDropIndicatorShown(false);
        l->setDragDropMode(QAbstractItemView::DragDrop);
        l->setDefaultDropAction(Qt::MoveAction);
        // Row texts must not be edited: Aceptar uses them as the key that leads back to the
        // database field.
        l->setEditTriggers(QAbstractItemView::NoEditTriggers);
        l->setFrameShape(QFrame::Box);
        // The list is captured by value, so the one handler knows which of the two received the
        // drop. The source list is not passed; Soltar works it out from where the text is found.
        connect(l, &ListaOrdenar::Soltado, this,
                [this, l](const QString& t, const QPoint& p) { interno::silencioso([&] { Soltar(l, t, p); }); });
    }
    // The images travel as a widget property and are fetched with imageListOf under the same name,
    // so the names here must match those used in Form_Load, PonerImagen and the header handler.
    m_lvCampos->setProperty("ColumnHeaderIcons", QVariant::fromValue(ImgLst()));
    m_lvOrden->setProperty("ImageList", QVariant::fromValue(ImgLst()));
    // The position in this array is the index handed to cmdOrden_Click, so the sequence must match
    // its cases 0 to 3. The tops are 405 apart, which with a height of 330 leaves a gap of 75.
    const char* imagenes[4] = {"TODOS_DERECHA", "UNO_DERECHA", "UNO_IZQUIERDA", "TODOS_IZQUIERDA"};
    const int tops[4] = {1245, 1650, 2055, 2460};
    for (int i = 0; i < 4; ++i) {
        m_cmdOrden[i] = new QToolButton(m_fra);
        m_cmdOrden[i]->setObjectName(QStringLiteral("cmdOrden"));
        kovel::controls::setIndex(m_cmdOrden[i], i);
        m_cmdOrden[i]->setIcon(interno::icono(imagenes[i]));
        m_cmdOrden[i]->setGeometry(px(2910), px(tops[i]), px(405), px(330));
        connect(m_cmdOrden[i], &QToolButton::clicked, this, [this, i] { interno::silencioso([&] { cmdOrden_Click(i); }); });
    }
    for (int i = 0; i < 2; ++i) {
        m_cmdOrdenar[i] = new QPushButton(this);
        m_cmdOrdenar[i]->setObjectName(QStringLiteral("cmdOrdenar"));
        kovel::controls::setIndex(m_cmdOrdenar[i], i);
        m_cmdOrdenar[i]->setGeometry(px(6360), px(i == 0 ? 120 : 555), px(1155), px(375));
        // Push buttons in a dialog are auto-default unless told otherwise; switched off, neither
        // is pressed by Enter while the focus is in a list.
        m_cmdOrdenar[i]->setAutoDefault(false);
    }
    connect(m_cmdOrdenar[0], &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cmdOrdenar[1], &QPushButton::clicked, this, [this] { Cancelar(); });

    m_mnuOrden = new QMenu(this);
    m_mnuOrden->setObjectName(QStringLiteral("mnuOrden"));
    // The texts are empty until Form_Load fills them by position: the separator counts as action
    // 1, so the two directions are actions 0 and 2.
    QAction* asc = m_mnuOrden->addAction(QString());
    asc->setObjectName(QStringLiteral("mnuAscDesc0"));
    m_mnuOrden->addSeparator()->setObjectName(QStringLiteral("mnuAscDesc1"));
    QAction* desc = m_mnuOrden->addAction(QString());
    desc->setObjectName(QStringLiteral("mnuAscDesc2"));
    // The values are the same numbers as the row marks, so the menu's answer can go to PonerImagen
    // or AgregarOrden unchanged.
    connect(asc, &QAction::triggered, this, [this] { m_intMenu = 1; });
    connect(desc, &QAction::triggered, this, [this] { m_intMenu = 2; });

    // A selection lies in one list only.
    connect(m_lvCampos, &QTreeWidget::itemSelectionChanged, this, [this] {
        // Clearing the other list makes it emit this same signal. The flag, shared by both
        // handlers, turns that nested call away before it looks at the selections again.
        if (!m_booSincronizando && HaySeleccion(m_lvCampos) && HaySeleccion(m_lvOrden)) {
            m_booSincronizando = true;
            EliminarSeleccion(m_lvOrden);
            m_booSincronizando = false;
        }
    });
    connect(m_lvOrden, &QTreeWidget::itemSelectionChanged, this, [this] {
        // The mirror of the handler above: here the order list keeps its selection and the
        // available list loses its own.
        if (!m_booSincronizando && HaySeleccion(m_lvOrden) && HaySeleccion(m_lvCampos)) {
            m_booSincronizando = true;
            EliminarSeleccion(m_lvCampos);
            m_booSincronizando = false;
        }
    });
    connect(m_lvCampos->header(), &QHeaderView::sectionClicked, this, [this] {
        interno::silencioso([&] {
            // The flag is flipped first because the sort and the icon both read it. From the false
            // left by Form_Load, one run gives true: descending order and header image 3.
            // AgregarCampo reads it too when it places new rows.
            m_booOrdenDescendente = !m_booOrdenDescendente;
            m_lvCampos->sortItems(0, m_booOrdenDescendente ? Qt::DescendingOrder : Qt::AscendingOrder);
            m_lvCampos->headerItem()->setIcon(
                0, kovel::controls::imageListOf(m_lvCampos, "ColumnHeaderIcons").byIndex(m_booOrdenDescendente ? 3 : 4));
        });
    });
    connect(m_lvOrden, &QTreeWidget::itemDoubleClicked, this, [this] {
        interno::silencioso([&] {
            for (QTreeWidgetItem* item : m_lvOrden->selectedItems()) {
                // The flip reaches the whole selection, swapping 1 and 2 row by row. A row with
                // mark 0 has no direction to turn round and stays as it is.
                const int imagen = intImagen(item);
                if (imagen == 1 || imagen == 2)
                    PonerImagen(item, imagen == 1 ? 2 : 1);
            }
        });
    });
    m_lvOrden->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_lvOrden, &QWidget::customContextMenuRequested, this, [this] {
        interno::silencioso([&] {
            // The menu is not opened when there is no row to apply it to.
            if (!HaySeleccion(m_lvOrden))
                return;
            // One answer serves the whole selection; 0 means the menu was dismissed, and the marks
            // stay as they were.
            const int direccion = MostrarMenuOrden();
            if (direccion == 0)
                return;
            for (QTreeWidgetItem* item : m_lvOrden->selectedItems())
                PonerImagen(item, direccion);
        });
    });
}

kovel::controls::ImageList frmListaOrdenar::ImgLst()
{
    kovel::controls::ImageList l;
    // The sequence is a contract with the byIndex calls, which count from 1: the row marks ask for
    // 1 and 2, the header for 3 and 4.
    for (const char* nombre : {"ASC", "DESC", "CABECERA_DESC", "CABECERA_ASC"})
        l.images.emplace_back("", interno::icono(nombre));
    return l;
}

// A null item and an item that never got a mark both read as 0, because an unset QVariant converts
// to 0.
int frmListaOrdenar::intImagen(const QTreeWidgetItem* p_Item)
{
    return p_Item ? p_Item->data(0, kRolImagen).toInt() : 0;
}

// Number and icon are written together so that what the user sees and what Aceptar reads cannot
// drift apart. The images come from m_lvOrden, whichever list the item belongs to, and the item
// must not be null.
void frmListaOrdenar::PonerImagen(QTreeWidgetItem* p_Item, int p_intImagen)
{
    p_Item->setData(0, kRolImagen, p_intImagen);
    if (p_intImagen == 1 || p_intImagen == 2)
        p_Item->setIcon(0, kovel::controls::imageListOf(m_lvOrden, "ImageList").byIndex(p_intImagen));
    else
        p_Item->setIcon(0, QIcon());
}

// The constructor does not call this: the caller sets the public properties first and then runs
// it, once per dialog, as rows and m_colCampos entries are added without emptying what is there.
void frmListaOrdenar::Form_Load()
{
    // The language works as an offset on the text number: with intIdioma at 0 the title is text
    // 110, with 1000 it would be text 1110.
    auto t = [&](int n) { return QString::fromStdString(kovel::lista::strTexto(n + intIdioma)); };
    auto paso = [&](auto&& f) { pasoTitulado("Carga de Pantalla", f); };
    paso([&] {
        if (QScreen* pantalla = QApplication::primaryScreen()) {
            // Half the spare width and height centres the dialog, and px(150) then lowers it a
            // little. With no screen the position is left alone.
            const QRect r = pantalla->availableGeometry();
            move((r.width() - width()) / 2, (r.height() - height()) / 2 + px(150));
        }
    });
    paso([&] {
        setWindowTitle(t(110));
        m_cmdOrdenar[0]->setText(t(108));
        m_cmdOrdenar[1]->setText(t(109));
        m_lblOrdenar[0]->setText(t(111));
        m_lblOrdenar[1]->setText(t(112));
        m_mnuOrden->actions().at(0)->setText(t(114));
        m_mnuOrden->actions().at(2)->setText(t(115));
        for (QWidget* w : {static_cast<QWidget*>(m_lblOrdenar[0]), static_cast<QWidget*>(m_lblOrdenar[1]),
                           static_cast<QWidget*>(m_cmdOrdenar[0]), static_cast<QWidget*>(m_cmdOrdenar[1])})
            interno::encajarTexto(w);
    });
    paso([&] {
        for (QTreeWidget* l : {static_cast<QTreeWidget*>(m_lvCampos), static_cast<QTreeWidget*>(m_lvOrden)}) {
            l->setColumnCount(1);
            l->headerItem()->setText(0, t(113));
            l->setColumnWidth(0, px(4080));
        }
        // Automatic sorting stays off; order comes from explicit sortItems calls, so rows do not
        // move by themselves while the buttons walk through them by index.
        m_lvCampos->setSortingEnabled(false);
        m_booOrdenDescendente = false;
        m_lvCampos->sortItems(0, Qt::AscendingOrder);
        // Image 4 is the ascending header mark and goes with the false flag set above; the two
        // have to agree from the start.
        m_lvCampos->headerItem()->setIcon(0, kovel::controls::imageListOf(m_lvCampos, "ColumnHeaderIcons").byIndex(4));
    });
    // A null definition counts as no columns, so both lists stay empty. Positions in these
    // collections start at 1.
    const int n = colDefinicion ? colDefinicion->count() : 0;
    for (int i = 1; i <= n; ++i) {
        paso([&] {
            const clsControlListaPtr d = kovel::lista::definicionEn(colDefinicion, i);
            if (!d)
                return;
            const std::string etiqueta = d->strEtiqueta();
            if (!CampoOrdenable(etiqueta))
                return;
            // With no order given, the column can go straight to the available list. Otherwise it
            // waits until the order list is filled, since it may belong there.
            if (!booOrdenEstablecido && !etiqueta.empty())
                AgregarCampo(QString::fromStdString(etiqueta));
            // The record ties the label the user sees to the database field. Loading an order goes
            // from field to label, and Aceptar goes back from label to field. A column without a
            // label is recorded but gets no row.
            auto registro = kovel::Collection::create();
            registro->add(Value(etiqueta), "DESCRIPCION");
            registro->add(Value(d->strOrigenDato()), "CAMPO_BD");
            m_colCampos->add(registro, etiqueta);
        });
    }
    if (!booOrdenEstablecido)
        return;
    const int entradas = Orden ? Orden->count() : 0;
    // Rows are appended in the sequence of Orden, so the first entry, the most significant one,
    // ends at the top.
    for (int i = 1; i <= entradas; ++i) {
        paso([&] {
            const CollectionPtr entrada = Orden->collection(i);
            const std::string campo = entrada->item("CAMPO").toText();
            for (int j = 1; j <= m_colCampos->count(); ++j) {
                const CollectionPtr r = m_colCampos->collection(j);
                // Order entries name the field and not the label, hence the search. An entry whose
                // field is not among the recorded columns gets no row.
                if (r->item("CAMPO_BD").toText() != campo)
                    continue;
                const std::string descripcion = r->item("DESCRIPCION").toText();
                if (!descripcion.empty()) {
                    const std::string sentido = entrada->item("TIPO_ORDEN").toText();
                    // "ASC" becomes mark 1 and "DESC" mark 2. Another value gives 0, a row without
                    // an icon whose direction Aceptar takes from the rows above it.
                    AgregarOrden(QString::fromStdString(descripcion), sentido == "ASC" ? 1 : sentido == "DESC" ? 2 : 0);
                }
                // This leaves the lambda for the present entry, not Form_Load: the first matching
                // column settles the entry and the loop goes on with the next.
                return;
            }
        });
    }
    // The leftover columns can be told only now, because the test compares against the finished
    // order list.
    for (int j = 1; j <= m_colCampos->count(); ++j) {
        paso([&] {
            const std::string descripcion = m_colCampos->collection(j)->item("DESCRIPCION").toText();
            if (!descripcion.empty() && !Buscar(m_lvOrden, QString::fromStdString(descripcion)))
                AgregarCampo(QString::fromStdString(descripcion));
        });
    }
}

// The comparison is exact, capitals included, and the search stops at the first match. The answer
// is false for a null collection, and stays false if the step fails before a match.
bool frmListaOrdenar::CampoOrdenable(const std::string& p_strEtiqueta)
{
    bool ordenable = false;
    pasoTitulado("Campo Ordenable", [&] {
        for (int i = 1; CamposOrdenables && i <= CamposOrdenables->count() && !ordenable; ++i)
            ordenable = CamposOrdenables->item(i).toText() == p_strEtiqueta;
    });
    return ordenable;
}

bool frmListaOrdenar::HaySeleccion(QTreeWidget* p_Lista)
{
    // The result lives outside the step, so a failure inside it reads as no selection.
    bool hay = false;
    pasoTitulado("Hay Seleccion", [&] { hay = !p_Lista->selectedItems().isEmpty(); });
    return hay;
}

void frmListaOrdenar::EliminarSeleccion(QTreeWidget* p_Lista)
{
    pasoTitulado("Eliminar Seleccion", [&] { p_Lista->clearSelection(); });
}

// Both positions count from 1. ReordenarPosiciones answers with old positions in their new
// sequence: if it gives 2, 3, 1, the rows A, B, C become B, C, A.
void frmListaOrdenar::ReordenarLista(int p_intOrigen, int p_intDestino, QTreeWidget* p_Lista)
{
    pasoTitulado("Reordenar Lista", [&] {
        const int filas = p_Lista->topLevelItemCount();
        // The pointers are noted before anything is taken out, because afterwards the old
        // positions no longer exist in the list.
        QList<QTreeWidgetItem*> antes;
        for (int i = 0; i < filas; ++i)
            antes.append(p_Lista->topLevelItem(i));
        // Taking from the end keeps the remaining indexes valid. The items are detached, not
        // deleted, so their marks and icons survive the move.
        for (int i = filas - 1; i >= 0; --i)
            p_Lista->takeTopLevelItem(i);
        // The range test protects the access to antes, which counts from 0 while the positions
        // count from 1.
        for (int viejo : kovel::lista::ReordenarPosiciones(p_intOrigen, p_intDestino, filas))
            if (viejo >= 1 && viejo <= filas)
                p_Lista->addTopLevelItem(antes[viejo - 1]);
        p_Lista->clearSelection();
    });
}

// Capitals are ignored and rows are tried from the top. The result is null when nothing matches,
// which the callers must test before using it.
QTreeWidgetItem* frmListaOrdenar::Buscar(QTreeWidget* p_Lista, const QString& p_strTexto) const
{
    // The find of a list view with partial matching: the first row whose
    // text begins with the text looked up.
    for (int i = 0; i < p_Lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = p_Lista->topLevelItem(i);
        if (item->text(0).startsWith(p_strTexto, Qt::CaseInsensitive))
            return item;
    }
    return nullptr;
}

QTreeWidgetItem* frmListaOrdenar::AgregarOrden(const QString& p_strTexto, int p_intImagen)
{
    // Building the item with its list as parent appends it, so a newly added column is the least
    // significant one.
    auto* item = new QTreeWidgetItem(m_lvOrden, QStringList{p_strTexto});
    PonerImagen(item, p_intImagen);
    return item;
}

void frmListaOrdenar::AgregarCampo(const QString& p_strTexto)
{
    // The list owns the new item through the parent argument, so no pointer is kept. The sort that
    // follows puts it in place in the direction currently in force.
    new QTreeWidgetItem(m_lvCampos, QStringList{p_strTexto});
    m_lvCampos->sortItems(0, m_booOrdenDescendente ? Qt::DescendingOrder : Qt::AscendingOrder);
}

int frmListaOrdenar::MostrarMenuOrden()
{
    // Resetting first is what makes a dismissed menu return 0; otherwise the previous choice would
    // be returned again. exec blocks, and the handler of the chosen action has run by the time it
    // returns.
    m_intMenu = 0;
    m_mnuOrden->exec(QCursor::pos());
    return m_intMenu;
}

void frmListaOrdenar::cmdOrden_Click(int p_intIndex)
{
    // The cases follow the button images: 0 moves the whole list right, 1 the selected rows right,
    // 2 the selected rows left, 3 the whole list left. Moves to the right ask for a direction
    // first, because rows of the order list carry a mark.
    switch (p_intIndex) {
    case 0:
        if (m_lvCampos->topLevelItemCount() > 0) {
            const int direccion = MostrarMenuOrden();
            if (direccion != 0) {
                while (m_lvCampos->topLevelItemCount() > 0) {
                    // Taking row 0 until none is left keeps the visible sequence: A, B, C arrive
                    // as A, B, C. The taken item belongs to this code, so it is deleted once its
                    // text has been used.
                    QTreeWidgetItem* item = m_lvCampos->takeTopLevelItem(0);
                    AgregarOrden(item->text(0), direccion);
                    delete item;
                }
            }
        }
        break;
    case 1:
        if (m_lvCampos->topLevelItemCount() > 0 && HaySeleccion(m_lvCampos)) {
            const int direccion = MostrarMenuOrden();
            if (direccion != 0) {
                // The index advances only past rows that stay. With A, B, C and the last two
                // selected, A moves i to 1, B is taken out there, and C slides into 1 for the next
                // round.
                for (int i = 0; i < m_lvCampos->topLevelItemCount();) {
                    QTreeWidgetItem* item = m_lvCampos->topLevelItem(i);
                    if (!item->isSelected()) {
                        ++i;
                        continue;
                    }
                    // The text is copied to the new row before the old item, which holds it, is
                    // deleted.
                    AgregarOrden(item->text(0), direccion);
                    delete m_lvCampos->takeTopLevelItem(i);
                }
            }
        }
        break;
    case 2:
        if (m_lvOrden->topLevelItemCount() > 0 && HaySeleccion(m_lvOrden)) {
            for (int i = 0; i < m_lvOrden->topLevelItemCount();) {
                QTreeWidgetItem* item = m_lvOrden->topLevelItem(i);
                if (!item->isSelected()) {
                    ++i;
                    continue;
                }
                // The text alone goes back, so the direction is lost; the column gets a new one if
                // it is moved right again.
                AgregarCampo(item->text(0));
                delete m_lvOrden->takeTopLevelItem(i);
            }
        }
        break;
    case 3:
        while (m_lvOrden->topLevelItemCount() > 0) {
            QTreeWidgetItem* item = m_lvOrden->takeTopLevelItem(0);
            AgregarCampo(item->text(0));
            delete item;
        }
        break;
    default:
        break;
    }
    // Both selections are dropped whatever happened above, also when the menu was dismissed and no
    // row moved.
    EliminarSeleccion(m_lvCampos);
    EliminarSeleccion(m_lvOrden);
}

void frmListaOrdenar::Soltar(QTreeWidget* p_Destino, const QString& p_strTexto, const QPoint& p_Punto)
{
    if (p_Destino == m_lvCampos) {
        // The text being in the order list shows that the row came from there. A row dropped back
        // on its own list of available columns is not found and nothing changes.
        if (QTreeWidgetItem* item = Buscar(m_lvOrden, p_strTexto)) {
            AgregarCampo(p_strTexto);
            delete item;
        }
        return;
    }
    QTreeWidgetItem* enOrden = Buscar(m_lvOrden, p_strTexto);
    if (!enOrden) {
        if (QTreeWidgetItem* enCampos = Buscar(m_lvCampos, p_strTexto)) {
            // A column dragged across is marked ascending without asking, and goes to the end of
            // the order wherever it was dropped.
            AgregarOrden(p_strTexto, 1);
            // Deleting a tree item also takes it out of its list.
            delete enCampos;
        }
        return;
    }
    QTreeWidgetItem* bajo = m_lvOrden->itemAt(p_Punto);
    // A drop on the blank area below the rows names no target, so the order stays as it is.
    if (!bajo)
        return;
    // Tree indexes count from 0 and ReordenarLista from 1: dragging the first row onto the third
    // passes 1 and 3.
    ReordenarLista(m_lvOrden->indexOfTopLevelItem(enOrden) + 1, m_lvOrden->indexOfTopLevelItem(bajo) + 1, m_lvOrden);
}

void frmListaOrdenar::Aceptar()
{
    QCoreApplication::processEvents();
    // Cleared before the work, so an attempt that fails leaves the dialog marked as not accepted.
    booAceptar = false;
    kovel::ErrorTrap trap;
    trap.step("Acción", [&] {
        // An order that came with the dialog is emptied first, so that the rows of the list
        // replace its entries instead of following them.
        if (booOrdenEstablecido)
            Orden->clear();
    });
    // Declared outside the steps because the direction has to pass from one row to the next.
    std::string anterior;
    for (int i = 0; i < m_lvOrden->topLevelItemCount(); ++i) {
        trap.step("Acción", [&] {
            QTreeWidgetItem* item = m_lvOrden->topLevelItem(i);
            const int imagen = intImagen(item);
            // A row without a mark takes the direction of the nearest
            // marked row above it.
            const std::string sentido = imagen == 1 ? "ASC" : imagen == 2 ? "DESC" : anterior;
            // The resolved direction is kept, so it runs through several unmarked rows: marks 2,
            // 0, 0, 1 give DESC, DESC, DESC, ASC. An unmarked first row has nothing above it and
            // gets an empty string.
            anterior = sentido;
            const std::string texto = item->text(0).toStdString();
            for (int j = 1; j <= m_colCampos->count(); ++j) {
                const CollectionPtr r = m_colCampos->collection(j);
                // The label leads back to the record with the database field; the order is built
                // from fields, since labels are for display.
                if (r->item("DESCRIPCION").toText() == texto) {
                    if (!clsControlLista::booEstablecerOrden(r->item("CAMPO_BD").toText(), Orden, sentido))
                        trap.markFailed();   // already shown
                    break;
                }
            }
        });
    }
    // Closing depends on the whole run: one failed row keeps the dialog open with booAceptar
    // false, so the user can correct the order or cancel.
    if (trap.ok()) {
        booAceptar = true;
        accept();
    }
}

void frmListaOrdenar::Cancelar()
{
    QCoreApplication::processEvents();
    // The caller judges by this flag; Orden is not touched here.
    booAceptar = false;
    reject();
}
