// The start-up notice window and its emblem.
#include "main-program/shell/f_escudo.h"
#include "main-program/shell/matrices.h"

#include "common/widgets/controls.h"
#include "platform/error_trap.h"

#include "ui_f_escudo.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The emblem: a shield quartered in the territory's green and white with a
// red saltire, drawn here so that it scales and needs no image file.
QPixmap emblema(int ancho, int alto)
{
    QPixmap p(ancho, alto);
    // A new pixmap has undefined contents; the transparent fill lets the window's background show
    // around the shield.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The shield is centred with a margin on each side: for 298 by 186, w is 178.8 and h 171.12,
    // so x is 59.6 and y 7.44.
    const qreal w = ancho * 0.6, h = alto * 0.92;
    const qreal x = (ancho - w) / 2, y = (alto - h) / 2;
    QPainterPath escudo;
    escudo.moveTo(x, y);
    escudo.lineTo(x + w, y);
    escudo.lineTo(x + w, y + h * 0.55);
    // The sides run straight down to 55% of the height, then two mirrored curves meet at the
    // bottom centre.
    escudo.quadTo(x + w, y + h * 0.9, x + w / 2, y + h);
    escudo.quadTo(x, y + h * 0.9, x, y + h * 0.55);
    escudo.closeSubpath();
    // The quarters and the saltire are drawn as plain rectangles and corner-to-corner lines; the
    // clip cuts them to the shield's shape.
    g.setClipPath(escudo);
    g.fillRect(QRectF(x, y, w / 2, h / 2), QColor(0x1E, 0x7B, 0x3A));
    g.fillRect(QRectF(x + w / 2, y, w / 2, h / 2), Qt::white);
    g.fillRect(QRectF(x, y + h / 2, w / 2, h / 2), Qt::white);
    g.fillRect(QRectF(x + w / 2, y + h / 2, w / 2, h / 2), QColor(0x1E, 0x7B, 0x3A));
    g.setPen(QPen(QColor(0xC8, 0x10, 0x2E), w * 0.09));
    g.drawLine(QPointF(x, y), QPointF(x + w, y + h));
    g.drawLine(QPointF(x + w, y), QPointF(x, y + h));
    // The clip ends before the outline is drawn, or the outer half of its 3-wide stroke would be
    // lost.
    g.setClipping(false);
    g.setPen(QPen(QColor(0x40, 0x40, 0x40), 3));
    g.drawPath(escudo);
    return p;
}

} // namespace

F_ESCUDO::F_ESCUDO(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::F_ESCUDO>())
{
    ui->setupUi(this);
    shell::NombrarMatrices(this);
    // A fixed dialog border without title bar buttons or window menu.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size().expandedTo(sizeHint()));
    ui->Picture2->setPixmap(emblema(298, 186));
    connect(ui->cmd, &QPushButton::clicked, this, &QDialog::accept);
}

F_ESCUDO::~F_ESCUDO() = default;

void F_ESCUDO::showEvent(QShowEvent* event)
{
    // The texts are copied only at the first showing; changing the members later does not alter
    // the labels.
    if (!m_booCargado) {
        m_booCargado = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

void F_ESCUDO::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject the dialog on Escape, so the key stops here. Other keys, Enter
    // included, go on to the base class.
    if (event->key() == Qt::Key_Escape) {
        event->accept();   // the notice has no cancel: only its button closes it
        return;
    }
    QDialog::keyPressEvent(event);
}

void F_ESCUDO::Cargar()
{
    const std::pair<long, const std::string*> titulos[] = {{0, &strTituloEus}, {1, &strTituloCas}};
    // The label indices do not follow the text order: Basque uses 0, 1 and 4, Spanish 2, 3 and 5.
    // Each pair must keep its own index.
    const std::pair<long, const std::string*> mensajes[] = {{0, &strMsgEus1}, {1, &strMsgEus2}, {4, &strMsgEus3},
                                                            {2, &strMsgCas1}, {3, &strMsgCas2}, {5, &strMsgCas3}};
    for (const auto& [indice, texto] : titulos) {
        auto trap = kovel::ErrorTrap::silent();
        trap.step("F_ESCUDO", [&] { kovel::controls::setCaption(kovel::controls::find(this, "lblTitulo", indice), *texto); });
    }
    for (const auto& [indice, texto] : mensajes) {
        auto trap = kovel::ErrorTrap::silent();
        trap.step("F_ESCUDO", [&] { kovel::controls::setCaption(kovel::controls::find(this, "lblMsg", indice), *texto); });
    }
}
