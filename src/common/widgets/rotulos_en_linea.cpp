#include "common/widgets/rotulos_en_linea.h"

#include <QLabel>

#include <algorithm>
#include <vector>

namespace kovel::controls {

namespace {

// Labels whose tops differ by at most this make one line.
constexpr int kMismaLinea = 3;

struct Rotulo {
    QLabel* label;
    QRect diseno;
    int necesita;    // the label's width its text needs
    int separacion;  // the room kept after its text: two blanks
};

bool deUnaLinea(const QLabel* l)
{
    return !l->isHidden() && !l->wordWrap() && !l->text().isEmpty() && l->pixmap().isNull() &&
           l->textFormat() != Qt::RichText && !(l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

int anchoNecesario(const QLabel* l)
{
    const int bordes = l->width() - l->contentsRect().width() + 2 * l->margin();
    return l->fontMetrics().horizontalAdvance(l->text()) + bordes;
}

// The lefts of a line's labels placed in one way; returns where its texts
// end. With `diseno`, each label keeps the room up to the next one's
// designed place; else the labels before `seguidos` stand at their designed
// places or just after the text before them, and those from `seguidos` on
// just after the text before them.
int colocar(const std::vector<Rotulo>& linea, bool diseno, std::size_t seguidos, std::vector<int>& x)
{
    x.assign(linea.size(), 0);
    int fin = 0;
    for (std::size_t i = 0; i < linea.size(); ++i) {
        const Rotulo& d = linea[i];
        x[i] = d.diseno.x();
        if (i > 0) {
            const Rotulo& a = linea[i - 1];
            int ocupa = a.necesita + a.separacion;
            if (diseno) ocupa = std::max(ocupa, d.diseno.x() - a.diseno.x());
            x[i] = !diseno && i >= seguidos ? x[i - 1] + ocupa : std::max(d.diseno.x(), x[i - 1] + ocupa);
        }
        fin = std::max(fin, x[i] + d.necesita);
    }
    return fin;
}

void colocarLinea(std::vector<Rotulo>& linea, int limite)
{
    std::sort(linea.begin(), linea.end(), [](const Rotulo& a, const Rotulo& b) { return a.diseno.x() < b.diseno.x(); });
    std::vector<int> x;
    if (colocar(linea, true, 0, x) > limite)
        for (std::size_t seguidos = linea.size(); seguidos >= 1; --seguidos)
            if (colocar(linea, false, seguidos, x) <= limite) break;
    for (std::size_t i = 0; i < linea.size(); ++i) {
        const Rotulo& d = linea[i];
        // A label is as wide as designed or as its text, within the panel:
        // a line too long even closed up is cut at the edge.
        int ancho = std::max(d.diseno.width(), d.necesita);
        if (x[i] + d.necesita > limite) ancho = std::max(0, limite - x[i]);
        const QRect r(x[i], d.diseno.y(), ancho, d.diseno.height());
        if (d.label->geometry() != r) d.label->setGeometry(r);
    }
}

} // namespace

void fitLabelLines(QWidget* panel)
{
    if (!panel) return;
    std::vector<Rotulo> rotulos;
    for (QLabel* l : panel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (deUnaLinea(l))
            rotulos.push_back({l, l->geometry(), anchoNecesario(l), 2 * l->fontMetrics().horizontalAdvance(QLatin1Char(' '))});
    std::sort(rotulos.begin(), rotulos.end(), [](const Rotulo& a, const Rotulo& b) {
        return a.diseno.y() != b.diseno.y() ? a.diseno.y() < b.diseno.y() : a.diseno.x() < b.diseno.x();
    });
    const int limite = panel->contentsRect().right() + 1;
    for (std::size_t i = 0; i < rotulos.size();) {
        std::size_t fin = i + 1;
        while (fin < rotulos.size() && rotulos[fin].diseno.y() - rotulos[i].diseno.y() <= kMismaLinea) ++fin;
        std::vector<Rotulo> linea(rotulos.begin() + static_cast<long>(i), rotulos.begin() + static_cast<long>(fin));
        colocarLinea(linea, limite);
        i = fin;
    }
}

} // namespace kovel::controls
