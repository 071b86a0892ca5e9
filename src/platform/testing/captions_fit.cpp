// The caption-fit check of the window tests (see captions_fit.h).
#include "platform/testing/captions_fit.h"

#include "platform/gui/window_look.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTableWidget>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>

namespace kovel::testing {

namespace {

// The text as drawn: the mnemonic marks ("&Nuevo") take no room.
QString dibujado(QString texto)
{
    // The doubled mark is set aside as \x01 first, because removing every single & would also take
    // the ampersand that "&&" draws. "&Altas && bajas" becomes "Altas & bajas".
    texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texto.remove(QLatin1Char('&'));
    texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return texto;
}

// Gives the name a finding reports. An "Index" property is added in brackets only when the object
// name has no underscore: "Label" with Index 2 reads "Label(2)", while "Label_2" stays as it is.
// With neither name nor index, the class name stands in.
std::string nombre(const QWidget* w)
{
    const QVariant indice = w->property("Index");
    std::string n = w->objectName().toStdString();
    if (indice.isValid() && n.find('_') == std::string::npos) n += "(" + std::to_string(indice.toInt()) + ")";
    return n.empty() ? std::string(w->metaObject()->className()) : n;
}

// Records a width finding only when the need exceeds the room, so a text that fits exactly passes.
// Callers work out both widths, frames included.
void anotar(std::vector<std::string>& r, const QWidget* w, const QString& texto, int necesita, int tiene)
{
    if (necesita <= tiene) return;
    r.push_back(nombre(w) + ": " + texto.toStdString() + " (needs " + std::to_string(necesita) + " px, has " +
                std::to_string(tiene) + " px)");
}

void anotarAlto(std::vector<std::string>& r, const QWidget* w, const QString& texto, int necesita, int tiene)
{
    if (necesita <= tiene) return;
    r.push_back(nombre(w) + ": " + texto.toStdString() + " (needs " + std::to_string(necesita) + " px high, has " +
                std::to_string(tiene) + " px)");
}

// Each line of a text is measured on its own (labels break at "\n").
int anchoTexto(const QFontMetrics& fm, const QString& texto)
{
    int ancho = 0;
    // The marks are taken out before splitting, so the result is the widest line as drawn, not the
    // length of the whole text.
    for (const QString& linea : dibujado(texto).split(QLatin1Char('\n')))
        ancho = std::max(ancho, fm.horizontalAdvance(linea));
    return ancho;
}

// Compares each heading with its own section, in logical column order. Hidden or zero-width
// sections and empty headings are passed over, as is a header that is itself hidden.
void cabeceras(std::vector<std::string>& r, const QWidget* vista, QHeaderView* h, QAbstractItemModel* modelo)
{
    if (!h || !modelo || h->isHidden()) return;
    const QFontMetrics fm(h->font());
    // The style's margin is counted once for each side of the heading.
    const int margen = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) * 2;
    const int visible = h->viewport() ? h->viewport()->width() : h->width();
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i) || h->sectionSize(i) <= 0) continue;
        const QString texto = modelo->headerData(i, h->orientation()).toString();
        if (texto.isEmpty()) continue;
        const std::string columna = nombre(vista) + " column " + std::to_string(i);
        // A list that cannot scroll sideways must show every column.
        const auto* area = qobject_cast<const QAbstractScrollArea*>(vista);
        // Only a column that starts at or past the right edge is reported here; one that starts
        // inside the view goes on to the width check even when its end is beyond the edge. The
        // continue keeps a column from being reported twice.
        if (area && area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
            h->sectionViewportPosition(i) >= visible) {
            r.push_back(columna + ": " + texto.toStdString() + " (outside the view)");
            continue;
        }
        const int necesita = fm.horizontalAdvance(texto) + margen;
        if (necesita > h->sectionSize(i))
            r.push_back(columna + ": " + texto.toStdString() + " (needs " + std::to_string(necesita) + " px, has " +
                        std::to_string(h->sectionSize(i)) + " px)");
    }
}

// Where a one-line label draws its text, in its parent's coordinates.
QRect rectoTexto(const QLabel* l)
{
    const QRect dentro = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QSize texto(anchoTexto(l->fontMetrics(), l->text()), l->fontMetrics().height());
    // The text is placed by the label's alignment and then clipped to the label, so a text too
    // long for its own label does not count as running into a neighbour it never reaches.
    const QRect r = QStyle::alignedRect(l->layoutDirection(), l->alignment(), texto, dentro).intersected(dentro);
    return r.translated(l->pos());
}

// Tells which labels rectoTexto() can measure: plain text, no word wrap, no picture. Automatic
// format counts as rich when Qt would take the text for markup, since its tags would be measured
// as if drawn.
bool unaLinea(const QLabel* l)
{
    return !l->text().isEmpty() && !l->wordWrap() && l->pixmap().isNull() && l->textFormat() != Qt::RichText &&
           !(l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

// Two labels side by side whose texts run into one another.
void solapados(std::vector<std::string>& r, QWidget* window)
{
    std::vector<const QLabel*> vistos;
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (l->isVisibleTo(window) && unaLinea(l) && !l->isWindow()) vistos.push_back(l);
    // Starting j after i compares each pair once and never a label with itself.
    for (std::size_t i = 0; i < vistos.size(); ++i)
        for (std::size_t j = i + 1; j < vistos.size(); ++j) {
            const QLabel* a = vistos[i];
            const QLabel* b = vistos[j];
            // rectoTexto() answers in the parent's coordinates, so rectangles of labels with
            // different parents cannot be compared.
            if (a->parentWidget() != b->parentWidget()) continue;
            if (!rectoTexto(a).intersects(rectoTexto(b))) continue;
            // Puts the label further left first, so the finding reads from left to right whatever
            // order the children were found in.
            if (b->x() < a->x()) std::swap(a, b);
            r.push_back(nombre(a) + ": " + a->text().toStdString() + " (runs into " + nombre(b) + ": " +
                        b->text().toStdString() + ")");
        }
}

} // namespace

std::vector<std::string> captionsCut(QWidget* window)
{
    std::vector<std::string> r;
    if (!window) return r;
    solapados(r, window);
    // A window manager cuts a title wider than its window's bar.
    if (window->isWindow() && window->isVisible() && !window->windowTitle().isEmpty())
        anotar(r, window, QStringLiteral("title ") + window->windowTitle(), kovel::titleWidth(window->windowTitle()),
               window->width());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Visibility is asked relative to the window, so controls on a hidden page or panel are
        // skipped even when they are not hidden themselves.
        if (!w->isVisibleTo(window)) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty() || l->textFormat() == Qt::RichText ||
                (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
                continue;
            // A text that breaks into lines must have room for its last one,
            // inside its label and inside the frame that holds the label.
            if (l->wordWrap()) {
                // The room ends at whichever comes first, the label's bottom or its parent's. A
                // label 60 px high at y 80 in a frame 120 px high has min(60, 120 - 80) = 40 px.
                const QWidget* marco = l->parentWidget();
                const int alto = marco && !l->isWindow() ? std::min(l->height(), marco->height() - l->y()) : l->height();
                anotarAlto(r, l, l->text(), l->heightForWidth(l->width()), alto);
            } else {
                anotar(r, l, l->text(), anchoTexto(l->fontMetrics(), l->text()),
                       l->contentsRect().width() - 2 * l->margin());
            }
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // A button inside a combo box belongs to that control, whose text is checked in its
            // own branch.
            if (b->text().isEmpty() || qobject_cast<QComboBox*>(b->parentWidget())) continue;
            // The room the style leaves for the text: the button's width
            // less what the style draws around an empty caption.
            QStyleOptionButton opcion;
            // The option gets no text, so the size asked of the style for empty contents is only
            // what surrounds the caption.
            opcion.initFrom(b);
            opcion.iconSize = b->icon().isNull() ? QSize() : b->iconSize();
            opcion.icon = b->icon();
            QStyle::ContentsType tipo = QStyle::CT_PushButton;
            if (qobject_cast<QCheckBox*>(b)) tipo = QStyle::CT_CheckBox;
            else if (qobject_cast<QRadioButton*>(b)) tipo = QStyle::CT_RadioButton;
            else if (!qobject_cast<QPushButton*>(b)) continue;
            const int marco = b->style()->sizeFromContents(tipo, &opcion, QSize(0, 0), b).width();
            const int necesita = anchoTexto(b->fontMetrics(), b->text()) + marco;
            // A push button's own frame allowance is generous; its text needs
            // only to fit inside the button.
            const int tiene = tipo == QStyle::CT_PushButton ? b->width() + marco / 2 : b->width();
            anotar(r, b, b->text(), necesita, tiene);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // The item shown, with the room the frame and the arrow take.
            if (c->currentText().isEmpty() || c->isEditable()) continue;
            QStyleOptionComboBox opcion;
            opcion.initFrom(c);
            const int marco = c->style()->sizeFromContents(QStyle::CT_ComboBox, &opcion, QSize(0, 0), c).width();
            anotar(r, c, c->currentText(), c->fontMetrics().horizontalAdvance(c->currentText()) + marco, c->width());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty()) continue;
            anotar(r, g, g->title(), anchoTexto(g->fontMetrics(), g->title()) + 8, g->width());
        } else if (auto* t = qobject_cast<QTreeWidget*>(w)) {
            cabeceras(r, t, t->header(), t->model());
        } else if (auto* tabla = qobject_cast<QTableWidget*>(w)) {
            cabeceras(r, tabla, tabla->horizontalHeader(), tabla->model());
        }
    }
    return r;
}

std::vector<std::string> cellsCut(QAbstractItemView* view, int column)
{
    std::vector<std::string> r;
    if (!view || !view->model()) return r;
    // Stays -1 when the view is neither a tree nor a table, which ends the check with no findings.
    int tiene = -1;
    if (auto* arbol = qobject_cast<QTreeView*>(view)) tiene = arbol->columnWidth(column);
    else if (auto* tabla = qobject_cast<QTableView*>(view)) tiene = tabla->columnWidth(column);
    if (tiene < 0) return r;
    const QAbstractItemModel* modelo = view->model();
    // Only rows directly under the view's root are read; the children of a tree's items are not.
    for (int fila = 0; fila < modelo->rowCount(view->rootIndex()); ++fila) {
        const QModelIndex celda = modelo->index(fila, column, view->rootIndex());
        const QString texto = celda.data().toString();
        if (texto.isEmpty()) continue;
        // The size hint comes from the cell's delegate, so it covers the margins and any icon
        // beside the text.
        const int necesita = view->sizeHintForIndex(celda).width();
        if (necesita > tiene)
            r.push_back(nombre(view) + " row " + std::to_string(fila) + " column " + std::to_string(column) + ": " +
                        texto.toStdString() + " (needs " + std::to_string(necesita) + " px, has " +
                        std::to_string(tiene) + " px)");
    }
    return r;
}

int emptyStripOnTheRight(const QWidget* window)
{
    // Both edges start at the opposite extreme so that the first child replaces them. With no
    // child counted, right stays 0 and the result is 0.
    int left = window->width();
    int right = 0;
    for (QObject* o : window->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        // isHidden() looks at the child's own state, so the measure also works before the window
        // is shown. Child windows, such as dialogs, take no room in the contents.
        if (!child || child->isWindow() || child->isHidden()) continue;
        left = std::min(left, child->geometry().left());
        // QRect::right() is the last pixel inside the rectangle, so one is added to get the edge.
        right = std::max(right, child->geometry().right() + 1);
    }
    if (right <= 0) return 0;
    // In a window 500 px wide with contents from 10 to 390, the result is 110 - 10 = 100. Contents
    // that start left of the window count as having no left margin, and a wider left margin gives
    // a negative result.
    return (window->width() - right) - std::max(left, 0);
}

} // namespace kovel::testing
