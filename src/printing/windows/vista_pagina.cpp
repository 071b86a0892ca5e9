// The page area, move pad and page bar of the page-viewing windows (see
// vista_pagina.h).
#include "printing/windows/vista_pagina.h"

#include "common/widgets/controls.h"
#include "platform/gui/focus_handlers.h"
#include "platform/text.h"
#include "platform/value.h"
#include "printing/windows/iconos_preview.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace controls = kovel::controls;
namespace text = kovel::text;

namespace impresion {

namespace {

// Integer division drops any part of a pixel: 11565 twips give 771 pixels, 8460 give 564, and 560
// give 37.
constexpr int pxVista(int p_lngTwips) { return p_lngTwips / kTwipsPixel; }
constexpr int kAnchoVista = pxVista(11565);
constexpr int kAltoVista = pxVista(8460);

void pintarGris(QWidget* w)
{
    // Without this flag a plain child widget would not paint the Window colour set below.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    w->setPalette(p);
}

// Shows the wait cursor for as long as the object lives, so each way out of the scope restores it.
// Qt stacks override cursors, which makes nested use work as long as every set has its restore.
struct EsperaPuntero {
    EsperaPuntero() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~EsperaPuntero() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// Find is on in every state. With a single page shown, print joins it and the four movement
// buttons stay off. On page 1 of 5, buttons 0 and 1 are off while 2, 3, 4 and 6 are on.
EstadoNavegacion estadoNavegacion(std::int32_t p_lngPagina, std::int32_t p_lngNumPaginas, bool p_booMostrada)
{
    EstadoNavegacion e;
    e.boton[6] = true;
    if (!p_booMostrada)
        return e;
    if (p_lngNumPaginas > 1) {
        const bool primera = p_lngPagina == 1, ultima = p_lngPagina == p_lngNumPaginas;
        e.boton[0] = e.boton[1] = !primera;
        e.boton[2] = e.boton[3] = !ultima;
    }
    e.boton[4] = true;
    return e;
}

std::int32_t lngPaginaDestino(int p_intBoton, std::int32_t p_lngActual, std::int32_t p_lngNumPaginas)
{
    // Worked out in 64 bits so that adding or subtracting 1 cannot overflow at the ends of the
    // 32-bit range.
    std::int64_t destino = 0;
    switch (p_intBoton) {
    case 0: destino = 1; break;
    case 1: destino = std::int64_t(p_lngActual) - 1; break;
    case 2: destino = std::int64_t(p_lngActual) + 1; break;
    case 3: destino = p_lngNumPaginas; break;
    default: return p_lngActual;
    }
    // The upper limit comes first and the lower one last, so a count of 0 yields page 1, not 0.
    // Next on page 5 of 5 gives 6, which is cut back to 5.
    if (destino > p_lngNumPaginas)
        destino = p_lngNumPaginas;
    if (destino < 1)
        destino = 1;
    return static_cast<std::int32_t>(destino);
}

std::optional<std::int32_t> lngPaginaTecleada(const std::string& p_strTexto, std::int32_t p_lngNumPaginas)
{
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4, while 0.5 becomes 0 and is
    // then refused. Writing the test below as !(v >= 1.0) refuses NaN too.
    const double v = std::nearbyint(kovel::leadingNumber(p_strTexto));
    // Compared as a double: a number past 32 bits is simply out of range.
    if (!(v >= 1.0) || v > double(p_lngNumPaginas))
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

std::int32_t lngIzquierdaCentrada(int p_intAnchoFondo, int p_intAnchoPagina)
{
    // For an area of 771 pixels and a page of 600 the difference is 171 pixels, or 2565 twips;
    // half of that is 1282.5, which rounds to the even 1282. A page wider than the area gives a
    // negative value, returned as 0 so that its left edge stays in view.
    const double mitad = (double(p_intAnchoFondo) - double(p_intAnchoPagina)) * kTwipsPixel / 2.0;
    const double entera = std::nearbyint(mitad);
    return entera < 0 ? 0 : static_cast<std::int32_t>(entera);
}

void MoverPorFlecha(const std::string& p_strTag, std::int32_t p_lngCentrada, std::int32_t& p_lngIzquierda,
                    std::int32_t& p_lngArriba)
{
    // Unbounded on purpose, but kept within 32 bits.
    auto paso = [](std::int32_t v, std::int32_t d) {
        // The sum is made in 64 bits and clamped afterwards, so repeated clicks stop at the 32-bit
        // limit instead of wrapping round to the opposite side.
        const std::int64_t r = std::int64_t(v) + d;
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(r, std::numeric_limits<std::int32_t>::min(),
                                                                 std::numeric_limits<std::int32_t>::max()));
    };
    // The tag names the side to look towards, and the picture moves the other way: "IZ" raises
    // Left, which shifts the page right and uncovers its left part.
    const std::string tag = text::ucaseTrim(p_strTag);
    if (tag == "IZ")
        p_lngIzquierda = paso(p_lngIzquierda, kPasoMover);
    else if (tag == "DE")
        p_lngIzquierda = paso(p_lngIzquierda, -kPasoMover);
    else if (tag == "AR")
        p_lngArriba = paso(p_lngArriba, kPasoMover);
    else if (tag == "AB")
        p_lngArriba = paso(p_lngArriba, -kPasoMover);
    else if (tag == "CE") {
        p_lngArriba = kArribaCentrada;
        p_lngIzquierda = p_lngCentrada;
    }
}

int VistaPagina::intAnchoDiseno() { return kAnchoVista; }
int VistaPagina::intAltoDiseno() { return kAltoVista; }

// The panels are children of the window, not of this object, and the inner controls are children
// of their panels. The callbacks are still empty here; the window sets them after construction.
VistaPagina::VistaPagina(QWidget* p_ventana) : QObject(p_ventana), m_ventana(p_ventana)
{
    picArriba = new QWidget(p_ventana);
    picArriba->setObjectName("picArriba");
    pintarGris(picArriba);
    lblNumHoja = new QLabel(picArriba);
    lblNumHoja->setObjectName("lblNumHoja");
    QFont negrita = lblNumHoja->font();
    negrita.setBold(true);
    lblNumHoja->setFont(negrita);
    lblDescripcionHoja = new QLabel(picArriba);
    lblDescripcionHoja->setObjectName("lblDescripcionHoja");
    for (int i = 0; i < 2; ++i) {
        cmd[i] = new QPushButton(picArriba);
        cmd[i]->setObjectName("cmd");
        controls::setIndex(cmd[i], i);
        cmd[i]->setFont(negrita);
        // The callback is looked up at the moment of the click, so it can be assigned or replaced
        // at any time, and a click before that does nothing.
        connect(cmd[i], &QPushButton::clicked, this, [this, i] {
            if (alPulsarCmd)
                alPulsarCmd(i);
        });
    }

    picFondo = new QWidget(p_ventana);
    picFondo->setObjectName("picFondo");
    pintarGris(picFondo);
    picPagina = new QLabel(picFondo);
    picPagina->setObjectName("picPagina");
    // The page picture takes the page area's colour.
    picPagina->setAutoFillBackground(true);
    picPagina->setPalette(picFondo->palette());

    fraBotones = new QFrame(p_ventana);
    fraBotones->setObjectName("fraBotones");
    fraBotones->setFrameShape(QFrame::StyledPanel);
    fraBotones->resize(pxVista(4695), pxVista(495));
    struct Boton {
        int indice, izquierda;
        const char* tooltip;
        QIcon (*icono)();
    };
    // Rows run in screen order from left to right, while the first number is the index in
    // cmdPaginacion and in EstadoNavegacion. Find, index 6, therefore stands before print, index
    // 4. There is no row for 5, so cmdPaginacion[5] stays null.
    const Boton botones[] = {{0, 30, "TTT:PRIMERA_PAGINA", iconos::primera},
                             {1, 450, "TTT:PAGINA_ANTERIOR", iconos::anterior},
                             {2, 2850, "TTT:PAGINA_SIGUIENTE", iconos::siguiente},
                             {3, 3270, "TTT:ULTIMA_PAGINA", iconos::ultima},
                             {6, 3780, "TTT:BUSCAR_PAGINA", iconos::lista},
                             {4, 4230, "TTT:IMPRESION_BORRADOR", iconos::imprimir}};
    for (const auto& b : botones) {
        auto* boton = new QPushButton(fraBotones);
        boton->setObjectName("cmdPaginacion");
        controls::setIndex(boton, b.indice);
        boton->setToolTip(b.tooltip);
        boton->setIcon(b.icono());
        boton->setIconSize(QSize(20, 20));
        boton->setGeometry(pxVista(b.izquierda), 2, pxVista(435), pxVista(435));
        const int i = b.indice;
        connect(boton, &QPushButton::clicked, this, [this, i] {
            if (alPulsarPaginacion)
                alPulsarPaginacion(i);
        });
        cmdPaginacion[b.indice] = boton;
    }
    txtPagina = new QLineEdit(fraBotones);
    txtPagina->setObjectName("txtPagina");
    txtPagina->setAlignment(Qt::AlignCenter);
    txtPagina->setText("0 ");
    txtPagina->setGeometry(pxVista(930), pxVista(60), pxVista(1875), pxVista(360));

    picMover = new QWidget(p_ventana);
    picMover->setObjectName("picMover");
    pintarGris(picMover);
    picMover->resize(pxVista(915), pxVista(915));
    const char* tags[5] = {"IZ", "AR", "DE", "AB", "CE"};
    // Places in twips for a cross around the centre arrow; after pxVista the columns and rows
    // start at 3, 20 and 37 pixels. The order must match that of tags.
    const int posiciones[5][2] = {{45, 300}, {300, 45}, {560, 300}, {300, 560}, {300, 300}};
    for (int i = 0; i < 5; ++i) {
        // Each arrow is a pair of labels at the same place. The blue one is created second, so it
        // lies above the normal one and receives the mouse once it is visible; eventFilter has to
        // recognise both.
        for (bool azul : {false, true}) {
            auto* img = new QLabel(picMover);
            img->setObjectName(azul ? "imgAzul" : "imgMover");
            controls::setIndex(img, i);
            controls::setTag(img, tags[i]);
            img->setToolTip(i == 4 ? "TTT:CENTRAR" : "TTT:MOVER");
            img->setPixmap(iconos::flecha(i, azul));
            img->setGeometry(pxVista(posiciones[i][0]), pxVista(posiciones[i][1]), 18, 18);
            // Without tracking, the label would get move events just while a button is held, and
            // hovering would rely on Enter alone.
            img->setMouseTracking(true);
            (azul ? imgAzul : imgMover)[i] = img;
            if (azul)
                img->hide();
        }
    }
    // Disponer places the pad inside the rectangle of picFondo, so it has to be stacked above it
    // to be seen and clicked.
    picMover->raise();
    // Key presses reach the window before its controls, and the mouse and
    // focus events of the page, the page box and the arrows come here too.
    qApp->installEventFilter(this);
}

VistaPagina::~VistaPagina()
{
    qApp->removeEventFilter(this);
}

void VistaPagina::Mover(std::int32_t p_lngIzquierda, std::int32_t p_lngArriba)
{
    // The place in twips is the real one and the pixel position is derived from it each time, so
    // rounding errors do not add up over many moves.
    m_lngIzquierda = p_lngIzquierda;
    m_lngArriba = p_lngArriba;
    Colocar();
}

void VistaPagina::Colocar()
{
    // Rounds to the nearest pixel rather than cutting: 1282 twips are 85.47 pixels and give 85,
    // and 1290 give exactly 86.
    picPagina->move(static_cast<int>(std::lround(m_lngIzquierda / double(kTwipsPixel))),
                    static_cast<int>(std::lround(m_lngArriba / double(kTwipsPixel))));
}

void VistaPagina::MostrarImagen(const QImage& p_imagen)
{
    picPagina->setPixmap(QPixmap::fromImage(p_imagen));
    // The label takes the size of the image, and centring reads that width. Call this before
    // Posicionar, or the page is centred by the width of the previous picture.
    picPagina->resize(p_imagen.size());
}

void VistaPagina::Posicionar()
{
    Mover(lngIzquierdaCentrada(picFondo->width(), picPagina->width()), kArribaInicial);
}

void VistaPagina::DeshabilitarNavegacion()
{
    // The two zeros have no effect, because the function returns before reading them when the page
    // is not shown.
    AplicarNavegacion(estadoNavegacion(0, 0, false));
}

void VistaPagina::AplicarNavegacion(const EstadoNavegacion& p_estado)
{
    for (int i = 0; i < 7; ++i)
        if (cmdPaginacion[i])
            cmdPaginacion[i]->setEnabled(p_estado.boton[i]);
}

void VistaPagina::imgMover_Click(int p_intIndex)
{
    if (p_intIndex < 0 || p_intIndex > 4)
        return;
    // Declared before the first processEvents so that the wait cursor lasts through the whole
    // move, and is restored on return.
    EsperaPuntero espera;
    QApplication::processEvents();
    // Read after processEvents, so a move made by a pending event is included. MoverPorFlecha
    // works on these copies and the picture is not touched yet.
    std::int32_t izquierda = m_lngIzquierda, arriba = m_lngArriba;
    MoverPorFlecha(controls::tagOf(imgMover[p_intIndex]), lngIzquierdaCentrada(picFondo->width(), picPagina->width()),
                   izquierda, arriba);
    // Left is applied first with the old Top, then both. This matters for "CE", the one tag that
    // can change both: the page slides sideways, is painted, and then moves vertically.
    Mover(izquierda, m_lngArriba);
    QApplication::processEvents();
    Mover(izquierda, arriba);
    QApplication::processEvents();
}

void VistaPagina::ResaltarFlecha(int p_intIndex)
{
    // Lighting one arrow puts out the others, so at most one is blue.
    for (int i = 0; i < 5; ++i)
        imgAzul[i]->setVisible(i == p_intIndex);
}

void VistaPagina::IniciarArrastre(Qt::MouseButtons p_botones, QPoint p_punto)
{
    // A press without the left button ends any drag instead of starting one.
    if (!(p_botones & Qt::LeftButton)) {
        m_booArrastrando = false;
        return;
    }
    // Pressing another button while the left one is held arrives here again; keeping the first
    // point stops the page from jumping.
    if (m_booArrastrando)
        return;
    m_booArrastrando = true;
    m_puntoInicio = p_punto * kTwipsPixel;
    picPagina->setCursor(iconos::arrastre());
}

void VistaPagina::MoverArrastre(Qt::MouseButtons p_botones, QPoint p_punto)
{
    // Also covers a release that was never seen: the first move without the left button ends the
    // drag.
    if (!(p_botones & Qt::LeftButton) || !m_booArrastrando) {
        m_booArrastrando = false;
        return;
    }
    // Moving the picture under the pointer can bring in another move event before this one is
    // finished; such a nested call is dropped.
    if (m_booMoviendo)
        return;
    m_booMoviendo = true;
    // The point is in the picture's own coordinates, which move with it.
    const QPoint punto = p_punto * kTwipsPixel;
    // Grabbed at x 10 pixels (150 twips) and now at 14 (210), Left grows by 60 twips, or 4 pixels.
    // The picture follows, the pointer is again at x 10 within it, and the next difference is 0.
    // This is why m_puntoInicio is not updated during the drag.
    const std::int32_t izquierda = m_lngIzquierda + (punto.x() - m_puntoInicio.x());
    const std::int32_t arriba = m_lngArriba + (punto.y() - m_puntoInicio.y());
    if (izquierda != m_lngIzquierda || arriba != m_lngArriba)
        Mover(izquierda, arriba);
    m_booMoviendo = false;
}

void VistaPagina::TerminarArrastre()
{
    picPagina->unsetCursor();
    m_booArrastrando = false;
}

// Positions are design values in twips turned into pixels, to which dx and dy are added in pixels.
// The strip and the page area stretch, while the pad and the page bar keep their size and just
// move.
void VistaPagina::Disponer(int p_intArriba, int p_intDx, int p_intDy)
{
    const int y0 = p_intArriba, dx = p_intDx, dy = p_intDy;
    picArriba->setGeometry(0, y0, pxVista(11565) + dx, pxVista(615));
    lblNumHoja->setGeometry(pxVista(60), pxVista(120), pxVista(1245), pxVista(315));
    lblDescripcionHoja->setGeometry(pxVista(1410), pxVista(150), pxVista(7005) + dx, pxVista(315));
    const int ancho1 = std::max(pxVista(1335), cmd[1]->sizeHint().width());
    const int ancho0 = std::max(pxVista(1545), cmd[0]->sizeHint().width());
    // The right edge of cmd[1] is fixed at 763 pixels plus dx and both buttons grow leftwards from
    // it. If its caption needs 100 pixels instead of the design 89, it starts at 663 and cmd[0]
    // ends there.
    const int derecha1 = pxVista(10110 + 1335) + dx;
    cmd[1]->setGeometry(derecha1 - ancho1, pxVista(60), ancho1, pxVista(435));
    cmd[0]->setGeometry(derecha1 - ancho1 - ancho0, pxVista(60), ancho0, pxVista(435));
    picFondo->setGeometry(0, y0 + pxVista(630), pxVista(11565) + dx, pxVista(7245) + dy);
    picMover->move(pxVista(10590) + dx, y0 + pxVista(6900) + dy);
    const int ancho = m_ventana->width();
    // Centred on the window's current width, so the window must already have its new size. The bar
    // is 313 pixels wide: a window of 771 puts it at 229, and one narrower than the bar puts it at
    // 0.
    fraBotones->move(std::max(0, static_cast<int>(std::nearbyint((ancho - fraBotones->width()) / 2.0))),
                     y0 + pxVista(7920) + dy);
}

bool VistaPagina::eventFilter(QObject* p_objeto, QEvent* p_evento)
{
    auto* w = qobject_cast<QWidget*>(p_objeto);
    // The filter sits on the application and sees the events of every object in it. Those outside
    // this window pass through untouched, which keeps two open page windows from answering each
    // other's keys.
    if (!w || !(w == m_ventana || m_ventana->isAncestorOf(w)))
        return QObject::eventFilter(p_objeto, p_evento);
    if (p_evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(p_evento);
        // The keypad modifier is left out of the test, so Page Up and Page Down on the numeric
        // keypad work too.
        const bool sinModificadores =
            (tecla->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
        if (sinModificadores && (tecla->key() == Qt::Key_PageUp || tecla->key() == Qt::Key_PageDown)) {
            const int indice = tecla->key() == Qt::Key_PageUp ? 1 : 2;
            // Takes the same path as a click on button 1 or 2. A disabled button blocks the key as
            // well, for instance Page Down on the last page.
            if (cmdPaginacion[indice]->isEnabled() && alPulsarPaginacion)
                alPulsarPaginacion(indice);
            return true;
        }
        if (w == txtPagina && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
            if (alIntroPagina)
                alIntroPagina();
            // Consumed, so neither the line edit nor a default button of the window acts on Enter.
            return true;
        }
    }
    if (w == txtPagina) {
        // The line edit handles the focus and the click that caused it after this filter, and that
        // click would clear a selection made now. The zero timer selects once they are done; with
        // txtPagina as its context it is dropped if the box is destroyed first.
        if (p_evento->type() == QEvent::FocusIn)
            QTimer::singleShot(0, txtPagina, [this] { txtPagina->selectAll(); });
        else if (p_evento->type() == QEvent::FocusOut && alSalirCajaPagina && kovel::focusHandlersMayRun(txtPagina))
            alSalirCajaPagina();
        return QObject::eventFilter(p_objeto, p_evento);
    }
    if (w == picPagina) {
        // Paint, polish and every other event pass here too: the type is
        // asked first, and only a mouse event is taken for one.
        const QEvent::Type tipo = p_evento->type();
        if (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseMove) {
            const auto* raton = static_cast<const QMouseEvent*>(p_evento);
            if (tipo == QEvent::MouseButtonPress)
                IniciarArrastre(raton->buttons(), raton->position().toPoint());
            else
                MoverArrastre(raton->buttons(), raton->position().toPoint());
        } else if (tipo == QEvent::MouseButtonRelease) {
            TerminarArrastre();
        }
        // The event is passed on rather than consumed, so the label still gets its normal
        // handling, painting included.
        return QObject::eventFilter(p_objeto, p_evento);
    }
    // FinArrastre just clears the flag, so it does no harm when TerminarArrastre has already dealt
    // with the same release.
    if (w == m_ventana && p_evento->type() == QEvent::MouseButtonRelease) {
        FinArrastre();
        return QObject::eventFilter(p_objeto, p_evento);
    }
    for (int i = 0; i < 5; ++i) {
        if (w == imgMover[i] || w == imgAzul[i]) {
            if (p_evento->type() == QEvent::MouseMove || p_evento->type() == QEvent::Enter) {
                // Only the normal arrow needs to light its partner; once the blue one is visible
                // it lies on top and there is nothing more to change.
                if (w == imgMover[i])
                    ResaltarFlecha(i);
            } else if (p_evento->type() == QEvent::MouseButtonPress) {
                if (w == imgMover[i]) {
                    imgAzul[i]->move(imgMover[i]->pos());
                    imgAzul[i]->hide();
                }
            } else if (p_evento->type() == QEvent::MouseButtonRelease) {
                // The pressed label keeps receiving the mouse until release, even outside its
                // bounds. Letting go away from the 18 by 18 arrow therefore cancels the click.
                if (w->rect().contains(static_cast<QMouseEvent*>(p_evento)->position().toPoint()))
                    imgMover_Click(i);
            }
            return QObject::eventFilter(p_objeto, p_evento);
        }
    }
    return QObject::eventFilter(p_objeto, p_evento);
}

} // namespace impresion
