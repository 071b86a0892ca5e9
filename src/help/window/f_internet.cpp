// F_INTERNET: controls, load, the browser's events, the toolbar, the two
// histories and the fixed-layout resizing. Handlers trap their own failures:
// load reports them titled "Form_Load", InicializarBotonera, Resize and
// strFormatearURL titled "Error" with the procedure's name, every other one
// ignores them and goes on.
#include "help/window/f_internet.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointF>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <exception>
#include <vector>

namespace {

// Design layout in twips (client area 7755 x 6285).
constexpr int kAnchoCliente = 7755;
constexpr int kAltoCliente = 6285;
constexpr int kAltoBotonera = 630;
constexpr int kTopExplorador = 645;
constexpr int kAnchoExplorador = 7695;
constexpr int kAltoExplorador = 5310;
// 645 + 5310: the status bar starts where the browser ends, and 5955 + 330 gives the client
// height. Resize moves both by the same amount to keep them touching.
constexpr int kTopBarra = 5955;
constexpr int kAltoBarra = 330;
constexpr int kAnchoPanel1 = 7000;
// 7000 + 1500: panel 1 takes the room of both panels while panel 2 is hidden.
constexpr int kAnchoPanel1Solo = 8500;
constexpr int kAnchoPanel2 = 1500;
constexpr int kLeftProgreso = 7050;
constexpr int kAnchoProgreso = 1440;
constexpr int kAltoProgreso = 255;
constexpr int kBajadaProgreso = 50;

// Limit of each history; AgregarHistorial drops the oldest entry to make room for a new one.
constexpr int kMaxHistorial = 9;

// Runs a step and ignores its failure.
template <class F>
void ignorarErrores(F&& f)
{
    // Each call traps one step, so a failure there does not skip the steps after it. For the same
    // reason a return inside the lambda leaves the step and not the handler.
    kovel::ErrorTrap::silent().step("", std::forward<F>(f));
}

// Runs a step and reports its failure as the procedures that name
// themselves do: title "Error", the description and the procedure's name.
template <class F>
void pasoConAviso(const char* procedimiento, F&& f)
{
    // The message is the exception's text followed by a line such as "en F_INTERNET.Resize."; the
    // procedure's name is passed by hand and must follow any renaming.
    try {
        f();
    } catch (const std::exception& e) {
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "Error",
                           std::string(e.what()) + "\nen F_INTERNET." + procedimiento + ".\n");
    }
}

// The five pictures of the toolbar, drawn here (16 x 16).
enum class Imagen { Atras, Adelante, Imprimir, Actualizar, Salir };

QIcon dibujarImagen(Imagen imagen)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tinta(0, 64, 128);
    p.setPen(QPen(tinta, 1.5));
    switch (imagen) {
    case Imagen::Atras:
    case Imagen::Adelante: {
        // The arrow that points left; the one that points right is its mirror.
        const QPointF puntos[] = {{2, 8}, {8, 2}, {8, 5}, {14, 5}, {14, 11}, {8, 11}, {8, 14}};
        QPainterPath flecha;
        for (const QPointF& punto : puntos) {
            // Mirrors across the 16-pixel width: the tip at (2, 8) becomes (14, 8), so both arrows
            // share one list of points.
            const QPointF q = imagen == Imagen::Atras ? punto : QPointF(16 - punto.x(), punto.y());
            if (flecha.elementCount() == 0)
                flecha.moveTo(q);
            else
                flecha.lineTo(q);
        }
        flecha.closeSubpath();
        p.setBrush(QColor(0, 128, 0));
        p.drawPath(flecha);
        break;
    }
    case Imagen::Imprimir:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(QRectF(1.5, 6.5, 13, 6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
        break;
    // A house, because this button goes to the first page and does not reload the one shown.
    case Imagen::Actualizar: {
        QPainterPath casa;
        casa.moveTo(8, 1.5); casa.lineTo(14.5, 7.5); casa.lineTo(12.5, 7.5); casa.lineTo(12.5, 14.5);
        casa.lineTo(3.5, 14.5); casa.lineTo(3.5, 7.5); casa.lineTo(1.5, 7.5);
        casa.closeSubpath();
        p.setBrush(QColor(255, 224, 160));
        p.drawPath(casa);
        break;
    }
    case Imagen::Salir:
        p.setBrush(QColor(160, 96, 48));
        p.drawRect(QRectF(3.5, 1.5, 9, 13));
        p.setPen(QPen(Qt::yellow, 2));
        p.drawPoint(QPointF(10, 8));
        break;
    }
    return QIcon(pixmap);
}

// The key is stored as the object name. The constructor reads it back from there and passes it to
// tlbBotonera_ButtonClick, so it must match the strings compared in that method. The text is left
// for Form_Load, which knows the language.
QToolButton* crearBoton(QToolBar* barra, const char* clave, Imagen imagen)
{
    auto* boton = new QToolButton(barra);
    boton->setObjectName(QString::fromLatin1(clave));
    boton->setIcon(dibujarImagen(imagen));
    boton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    barra->addWidget(boton);
    return boton;
}

} // namespace

// Builds every control at its design position, without a layout: resizeEvent and Resize do the
// later placing. No page is opened and no button text is set here, so the owner can still give the
// language and the address before the window is shown.
F_INTERNET::F_INTERNET(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_INTERNET"));
    setWindowTitle(QStringLiteral("Conexión a Internet +"));
    setSizeGripEnabled(false);

    tlbBotonera = new QToolBar(this);
    tlbBotonera->setObjectName(QStringLiteral("tlbBotonera"));
    tlbBotonera->setMovable(false);
    tlbBotonera->setIconSize(QSize(16, 16));
    cmdAtras = crearBoton(tlbBotonera, "ATRAS", Imagen::Atras);
    cmdAdelante = crearBoton(tlbBotonera, "ADELANTE", Imagen::Adelante);
    tlbBotonera->addSeparator();
    cmdImprimir = crearBoton(tlbBotonera, "IMPRIMIR", Imagen::Imprimir);
    tlbBotonera->addSeparator();
    cmdActualizar = crearBoton(tlbBotonera, "ACTUALIZAR", Imagen::Actualizar);
    // Seven separators' worth of room keep Exit apart from the other
    // buttons; drawn as lines they would read as a glitch, so they are one
    // blank space of the same width.
    auto* hueco = new QWidget(tlbBotonera);
    hueco->setObjectName(QStringLiteral("Separadores"));
    hueco->setFixedWidth(7 * 8);
    tlbBotonera->addWidget(hueco);
    cmdSalir = crearBoton(tlbBotonera, "SALIR", Imagen::Salir);

    mnuAtras = new QMenu(cmdAtras);
    mnuAtras->setObjectName(QStringLiteral("mnuAtras"));
    cmdAtras->setMenu(mnuAtras);
    // Splits the button in two: the button itself goes one page, the arrow beside it opens the
    // menu to jump several.
    cmdAtras->setPopupMode(QToolButton::MenuButtonPopup);
    mnuAdelante = new QMenu(cmdAdelante);
    mnuAdelante->setObjectName(QStringLiteral("mnuAdelante"));
    cmdAdelante->setMenu(mnuAdelante);
    cmdAdelante->setPopupMode(QToolButton::MenuButtonPopup);

    for (QToolButton* boton : {cmdAtras, cmdAdelante, cmdImprimir, cmdActualizar, cmdSalir}) {
        const QString clave = boton->objectName();
        connect(boton, &QToolButton::clicked, this, [this, clave] { tlbBotonera_ButtonClick(clave); });
    }
    connect(mnuAtras, &QMenu::triggered, this, [this](QAction* a) {
        // Menu positions count from 1 and match the order of the history, because RellenarMenu
        // creates one action for each entry from front to back.
        tlbBotonera_ButtonMenuClick(QStringLiteral("ATRAS"), int(mnuAtras->actions().indexOf(a)) + 1);
    });
    connect(mnuAdelante, &QMenu::triggered, this, [this](QAction* a) {
        tlbBotonera_ButtonMenuClick(QStringLiteral("ADELANTE"), int(mnuAdelante->actions().indexOf(a)) + 1);
    });

    Explorador = new QTextBrowser(this);
    Explorador->setObjectName(QStringLiteral("Explorador"));
    // Links are followed here, so that each one is seen before it is opened.
    Explorador->setOpenLinks(false);
    Explorador->setOpenExternalLinks(false);
    // The mouse press reaches the viewport and not the browser widget, so the filter that notes
    // its position has to sit there.
    Explorador->viewport()->installEventFilter(this);
    connect(Explorador, &QTextBrowser::anchorClicked, this, &F_INTERNET::Explorador_AnchorClicked);
    // The signal arrives while setSource is still running, so Explorador_NavigateComplete2
    // finishes before the code after setSource in Navegar or Explorador_AnchorClicked.
    connect(Explorador, &QTextBrowser::sourceChanged, this, [this] { Explorador_NavigateComplete2(); });
    // The address is empty when the pointer leaves a link, which clears the panel.
    connect(Explorador, qOverload<const QUrl&>(&QTextBrowser::highlighted), this,
            [this](const QUrl& url) { Explorador_StatusTextChange(url.toString()); });

    stbBarra = new QStatusBar(this);
    stbBarra->setObjectName(QStringLiteral("stbBarra"));
    stbBarra->setSizeGripEnabled(false);
    lblPanel1 = new QLabel(stbBarra);
    lblPanel1->setObjectName(QStringLiteral("Panel1"));
    lblPanel2 = new QLabel(stbBarra);
    lblPanel2->setObjectName(QStringLiteral("Panel2"));
    stbBarra->addWidget(lblPanel1);
    stbBarra->addWidget(lblPanel2);

    // The progress bar lies over panel 2 of the status bar.
    pgb = new QProgressBar(this);
    pgb->setObjectName(QStringLiteral("pgb"));
    pgb->setTextVisible(false);
    pgb->setRange(0, 100);

    resize(twipsX(kAnchoCliente), twipsY(kAltoCliente));
    tlbBotonera->setGeometry(0, 0, twipsX(kAnchoCliente), twipsY(kAltoBotonera));
    Explorador->setGeometry(0, twipsY(kTopExplorador), twipsX(kAnchoExplorador), twipsY(kAltoExplorador));
    stbBarra->setGeometry(0, twipsY(kTopBarra), twipsX(kAnchoCliente), twipsY(kAltoBarra));
    lblPanel1->setFixedWidth(twipsX(kAnchoPanel1));
    lblPanel2->setFixedWidth(twipsX(kAnchoPanel2));
    pgb->setGeometry(twipsX(kLeftProgreso), twipsY(kTopBarra + kBajadaProgreso), twipsX(kAnchoProgreso),
                     twipsY(kAltoProgreso));
    pgb->raise();

    // Default way to choose the printer: the dialog writes the choices into the printer it is
    // given, and false means that the user cancelled. It is a replaceable member, so printing can
    // run without a dialog.
    fnElegirImpresora = [](QPrinter& printer, QWidget* owner) {
        QPrintDialog dialogo(&printer, owner);
        return dialogo.exec() == QDialog::Accepted;
    };
}

F_INTERNET::~F_INTERNET() = default;

// A twip is 1/1440 of an inch. At 96 dpi the client width of 7755 twips gives 7755 * 96 / 1440 =
// 517 pixels.
int F_INTERNET::twipsX(int twips) const
{
    return qRound(twips * logicalDpiX() / 1440.0);
}

int F_INTERNET::twipsY(int twips) const
{
    return qRound(twips * logicalDpiY() / 1440.0);
}

// ---------------------------------------------------------------- window

void F_INTERNET::showEvent(QShowEvent* event)
{
    // Loads at the first showing and not when the window is shown again. The flag also lets Resize
    // start working, which needs the sizes that Form_Load notes.
    if (!booCargado) {
        booCargado = true;
        Form_Load();
        // The first page opens at the first activation. A window that the
        // system never activates (no window manager) opens it just after
        // being shown.
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
    }
    QDialog::showEvent(event);
}

bool F_INTERNET::event(QEvent* event)
{
    // This event comes each time the window gains focus; Form_Activate itself lets just the first
    // one through, whether it came from here or from the timer.
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(event);
}

// The three traps are separate so that a failure in one is reported and the others still run. That
// also makes sure the wait cursor is taken off again at the end.
void F_INTERNET::Form_Load()
{
    kovel::ErrorTrap trap;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    trap.step("Form_Load", [&] {
        // Reference sizes for Resize, which works out each new position from these and not from
        // the previous one, so rounding and skipped steps do not add up.
        lngAnchoFormulario = width();
        lngAltoFormulario = height();
        lngAnchoExplorador = Explorador->width();
        lngAltoExplorador = Explorador->height();
        lngTopBarra = stbBarra->y();
    });
    trap.step("Form_Load", [&] {
        cmdAtras->setEnabled(false);
        cmdAdelante->setEnabled(false);
    });
    trap.step("Form_Load", [&] {
        // Just the first letter counts, and in upper case: "E" gives Basque, while "C", "e" or an
        // empty code give Spanish.
        const bool euskera = !strIdioma.empty() && strIdioma.front() == 'E';
        cmdAtras->setText(euskera ? QStringLiteral("Aurrekoa") : QStringLiteral("Atrás"));
        cmdAdelante->setText(euskera ? QStringLiteral("Hurrengoa") : QStringLiteral("Adelante"));
        cmdImprimir->setText(euskera ? QStringLiteral("Inprimatu") : QStringLiteral("Imprimir"));
        cmdActualizar->setText(euskera ? QStringLiteral("Oraingotu") : QStringLiteral("Actualizar"));
        cmdSalir->setText(euskera ? QStringLiteral("Irten") : QStringLiteral("Salir"));
    });
    QApplication::restoreOverrideCursor();
    // Set last, so that the first page opens after the window has been measured and labelled.
    booPrimeraActivacion = true;
}

void F_INTERNET::Form_Activate()
{
    if (!booPrimeraActivacion) return;
    // Cleared before navigating, so that an activation arriving meanwhile, or the pending timer,
    // does not open the page twice. Opening the first page this way adds nothing to the histories.
    booPrimeraActivacion = false;
    ignorarErrores([&] { Navegar(QString::fromStdString(strURL), QString()); });
}

void F_INTERNET::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The toolbar and the status bar are aligned to the top and the bottom
    // edge: they always span the window.
    tlbBotonera->resize(width(), tlbBotonera->height());
    stbBarra->resize(width(), stbBarra->height());
    ignorarErrores([&] { Resize(); });
}

// Places the browser and the status bar from the sizes noted by Form_Load. The differences are
// negative when the window has grown: at 96 dpi, a window loaded 517 pixels wide and stretched to
// 617 gives dW = -100, and the browser goes from 513 to 613.
void F_INTERNET::Resize()
{
    if (!booCargado) return;
    pasoConAviso("Resize", [&] {
        const int dW = lngAnchoFormulario - width();
        const int dH = lngAltoFormulario - height();
        // A size that would be zero or negative is not applied; the browser keeps the last one
        // that fitted. Width and height are tested apart, so one can follow the window while the
        // other stays.
        if (lngAltoExplorador - dH > 0) Explorador->resize(Explorador->width(), lngAltoExplorador - dH);
        if (lngAnchoExplorador - dW > 0) Explorador->resize(lngAnchoExplorador - dW, Explorador->height());
        if (lngTopBarra - dH > 0) {
            stbBarra->move(stbBarra->x(), lngTopBarra - dH);
            // The progress bar is a child of the window and not of the status bar, so it has to be
            // moved along by hand.
            pgb->move(pgb->x(), stbBarra->y() + twipsY(kBajadaProgreso));
        }
    });
}

// --------------------------------------------------------------- browser

QUrl F_INTERNET::urlDeDireccion(const QString& strDireccion) const
{
    // A web address keeps its scheme; anything else is a file path, maybe
    // followed by "#" and a bookmark. The bookmark is what follows the last
    // "#": a folder may hold one in its name ("/home/ana/C#/_HTML").
    QUrl url(strDireccion);
    // A scheme of one letter is taken for a drive: "C:/h/IVA_C.HTML" parses with scheme "c" and
    // goes on as a file path.
    if (url.isValid() && url.scheme().size() >= 2) return url;
    // clsGestorAyuda::Ayuda adds "#" even without a bookmark, so the last one in its addresses is
    // the separator, whatever the folder names hold.
    const qsizetype almohadilla = strDireccion.lastIndexOf(QLatin1Char('#'));
    const QString ruta = almohadilla < 0 ? strDireccion : strDireccion.left(almohadilla);
    QUrl fichero = QUrl::fromLocalFile(QFileInfo(ruta).absoluteFilePath());
    if (almohadilla >= 0) fichero.setFragment(strDireccion.mid(almohadilla + 1));
    return fichero;
}

QString F_INTERNET::strDireccionUbicacion() const
{
    return Explorador->source().toString();
}

QString F_INTERNET::strNombreUbicacionActual() const
{
    // As a browser names a location: its title, else its address.
    const QString titulo = Explorador->documentTitle().trimmed();
    return titulo.isEmpty() ? strDireccionUbicacion() : titulo;
}

// Common way to open a page for the first activation, the toolbar and the history menus. It leaves
// the histories and the strURLActual group alone: callers that need them changed do it themselves.
void F_INTERNET::Navegar(const QString& strDireccion, const QString& strMarco)
{
    // Pages have no frames here: a target frame name changes nothing.
    Q_UNUSED(strMarco);
    QUrl url;
    ignorarErrores([&] { url = urlDeDireccion(strDireccion); });
    // A local page loads at once: the download begins and ends inside
    // setSource, and the progress is reported done.
    ignorarErrores([&] {
        booDescargando = true;
        Explorador->setSource(url);
        booDescargando = false;
        ProgressChange(0, 0);
    });
    // The page opens at its top, unless a bookmark was asked for: then it
    // stays where the bookmark is.
    ignorarErrores([&] {
        // An address ending in a bare "#" has an empty fragment and opens at the top as well.
        if (url.fragment().isEmpty()) Explorador->verticalScrollBar()->setValue(0);
    });
    ignorarErrores([&] { ActualizarTitulo(); });
}

// Runs inside setSource, when the new page is already in place. It ends the internal navigation
// begun by a toolbar handler, and notes the location's name, which booNavegacionDeUsuario compares
// at the next link.
void F_INTERNET::Explorador_NavigateComplete2()
{
    ignorarErrores([&] { ActualizarTitulo(); });
    booNavegacionInterna = false;
    booDescargando = false;
    ignorarErrores([&] { strNombreUbicacion = strNombreUbicacionActual(); });
}

void F_INTERNET::Explorador_StatusTextChange(const QString& strTexto)
{
    ignorarErrores([&] { lblPanel1->setText(strTexto); });
}

void F_INTERNET::ProgressChange(int lngProgreso, int lngMaximo)
{
    // A maximum the bar cannot take leaves the previous one.
    ignorarErrores([&] {
        // With (0, 0), the call made after each page, the test fails and the maximum stays as it
        // was. The maximum goes before the value because QProgressBar ignores a value outside its
        // range.
        if (lngMaximo > pgb->minimum()) pgb->setMaximum(lngMaximo);
    });
    ignorarErrores([&] { pgb->setValue(lngProgreso); });
    ignorarErrores([&] { pgb->update(); });
    // A positive maximum shows the bar and panel 2 and narrows panel 1; zero hides both and widens
    // panel 1 over their room.
    if (lngMaximo > 0) {
        ignorarErrores([&] { pgb->setVisible(true); });
        ignorarErrores([&] { lblPanel2->setVisible(true); });
        ignorarErrores([&] { lblPanel1->setFixedWidth(twipsX(kAnchoPanel1)); });
        ignorarErrores([&] { lblPanel2->setFixedWidth(twipsX(kAnchoPanel2)); });
    } else {
        ignorarErrores([&] { pgb->setVisible(false); });
        ignorarErrores([&] { lblPanel2->setVisible(false); });
        ignorarErrores([&] { lblPanel1->setFixedWidth(twipsX(kAnchoPanel1Solo)); });
    }
}

void F_INTERNET::ActualizarTitulo()
{
    ignorarErrores([&] {
        const QString titulo = Explorador->documentTitle().trimmed();
        setWindowTitle(titulo.isEmpty() ? QStringLiteral("Ayuda") : titulo);
    });
}

bool F_INTERNET::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Explorador->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* raton = static_cast<QMouseEvent*>(event);
        // Position in the document's text, which LeerElementoActivo compares with the range of
        // each link. The event is not consumed: the browser still has to handle the press.
        lngPosicionPulsada = Explorador->cursorForPosition(raton->position().toPoint()).position();
    }
    return QDialog::eventFilter(watched, event);
}

// The order matters. Explorador_BeforeNavigate2 reads the title, address and link text of the page
// being left, so it must run before setSource replaces the document, and strHrefActivo must be set
// before it. On page IVA_C.HTML, a link "#ACT3" resolves to the page's own address with that
// fragment.
void F_INTERNET::Explorador_AnchorClicked(const QUrl& url)
{
    // A link the user activated: first seen as a navigation about to start,
    // then opened. Relative addresses are taken from the page shown.
    strHrefActivo = url.toString();
    const QUrl destino = Explorador->source().resolved(url);
    ignorarErrores([&] { Explorador_BeforeNavigate2(destino.toString(), QString()); });
    ignorarErrores([&] {
        // Raised after Explorador_BeforeNavigate2 has run, since that method records nothing while
        // a download is marked as under way.
        booDescargando = true;
        Explorador->setSource(destino);
        booDescargando = false;
        ProgressChange(0, 0);
    });
    strHrefActivo.clear();
    // Forgets the press, so that a link activated later from the keyboard is not looked up at an
    // old mouse position.
    lngPosicionPulsada = -1;
}

// Works in two passes: first it gathers every run of the page that leads to the address, then it
// chooses one by position. Both results are empty if no run does.
void F_INTERNET::LeerElementoActivo(const QString& strHref, QString& strTexto, QString& strImagen) const
{
    // The active element is the link just activated: the run of text (or
    // the image) that carries its address. Of the runs that do, the one
    // where the mouse pressed, or the one the keyboard selected, else the
    // first of the page.
    struct Tramo {
        int inicio = 0;
        int fin = 0;
        QString texto;
        QString imagen;
    };
    std::vector<Tramo> tramos;
    const QTextDocument* documento = Explorador->document();
    // Links are compared as the addresses they lead to: the browser reports
    // them resolved against the page.
    const QUrl base = Explorador->source();
    const QUrl objetivo = base.resolved(QUrl(strHref));
    for (QTextBlock bloque = documento->begin(); bloque.isValid(); bloque = bloque.next()) {
        bool abierto = false;
        Tramo actual;
        for (QTextBlock::iterator it = bloque.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat formato = f.charFormat();
            // A link with mixed formatting, say one word in bold, is stored as several fragments;
            // neighbouring ones with the same target are joined into one run.
            if (formato.isAnchor() && base.resolved(QUrl(formato.anchorHref())) == objetivo) {
                if (!abierto) {
                    actual = Tramo();
                    actual.inicio = f.position();
                    abierto = true;
                }
                actual.texto += f.text();
                if (formato.isImageFormat() && actual.imagen.isEmpty())
                    actual.imagen = formato.toImageFormat().name();
                actual.fin = f.position() + f.length();
            } else if (abierto) {
                tramos.push_back(actual);
                abierto = false;
            }
        }
        // Closes a link that reaches the end of its block, where no later fragment would do it.
        if (abierto) tramos.push_back(actual);
    }

    int posicion = lngPosicionPulsada;
    const QTextCursor cursor = Explorador->textCursor();
    // A negative position means that no mouse press was noted, so the selection left by the
    // keyboard is used.
    if (posicion < 0 && cursor.hasSelection()) posicion = cursor.selectionStart();
    const Tramo* elegido = nullptr;
    for (const Tramo& t : tramos) {
        // The end is included because a press on the right half of the last letter gives the
        // position after it. A position of -1 matches no run and falls through to the first one.
        if (posicion >= t.inicio && posicion <= t.fin) {
            elegido = &t;
            break;
        }
    }
    if (!elegido && !tramos.empty()) elegido = &tramos.front();
    if (!elegido) {
        strTexto.clear();
        strImagen.clear();
        return;
    }
    strTexto = elegido->texto;
    // An image stands in the text as one replacement character. Without removing it, a link made
    // of an image alone would seem to have text, and the image's name would not be used as its
    // title.
    strTexto.remove(QChar::ObjectReplacementCharacter);
    strTexto = strTexto.simplified();
    strImagen = elegido->imagen;
}

bool F_INTERNET::booElementoActivoConContenido()
{
    bool resultado = false;
    ignorarErrores([&] {
        if (strHrefActivo.isEmpty()) return;
        QString texto;
        QString imagen;
        LeerElementoActivo(strHrefActivo, texto, imagen);
        resultado = !texto.isEmpty() || !imagen.isEmpty();
    });
    return resultado;
}

// True when three things hold: the page shown still carries the name noted at the last navigation
// (an empty note sets no condition), it has an address, and the activated link has text or an
// image.
bool F_INTERNET::booNavegacionDeUsuario()
{
    bool resultado = false;
    ignorarErrores([&] {
        resultado = (strNombreUbicacion.isEmpty() || strNombreUbicacionActual().contains(strNombreUbicacion)) &&
                    !strDireccionUbicacion().trimmed().isEmpty() && booElementoActivoConContenido();
    });
    return resultado;
}

// Records the page being left, then notes the destination as the current one. Starting on page P,
// a link "Uno" to A puts P in the back history under its document title and makes A current,
// titled "Uno"; a link from A to B then records A as "Uno".
void F_INTERNET::Explorador_BeforeNavigate2(const QString& strDireccion, const QString& strMarco)
{
    bool booRegistrar = false;
    // Evaluated before anything is changed, because the checks read the same members that the
    // steps below overwrite.
    ignorarErrores([&] { booRegistrar = !booNavegacionInterna && !booDescargando && booNavegacionDeUsuario(); });
    if (booRegistrar) {
        QString strDireccionRegistro;
        ignorarErrores([&] { cmdAtras->setEnabled(true); });
        ignorarErrores([&] {
            if (strTituloActual.isEmpty()) {
                // The document's title serves the first page alone; later pages are titled by the
                // link that led to them.
                strTituloActual = Explorador->documentTitle();
                strTituloInicio = strTituloActual;
            }
        });
        ignorarErrores([&] {
            if (strURLActual.trimmed().isEmpty()) {
                // The first recorded navigation: the page shown is the first
                // page, to which the first-page button returns.
                strURLInicio = strDireccionUbicacion();
                strNombreInicio = strNombreUbicacionActual();
                strMarcoInicio = strMarco;
                strDireccionRegistro = strDireccionUbicacion();
            } else {
                strDireccionRegistro = strURLActual;
            }
        });
        // Must come before strURLActual and strTituloActual are replaced, as it stores the page
        // being left.
        ignorarErrores([&] { AgregarHistorialAtras(strDireccionRegistro, strTituloActual, strMarcoActual); });
        ignorarErrores([&] {
            strURLActual = strDireccion;
            strMarcoActual = strMarco;
        });
        ignorarErrores([&] {
            QString texto;
            QString imagen;
            LeerElementoActivo(strHrefActivo, texto, imagen);
            strTituloActual = texto.isEmpty() ? imagen : texto;
        });
    }
    // Done for unrecorded navigations too, so that the next check compares with the page shown
    // now.
    ignorarErrores([&] { strNombreUbicacion = strNombreUbicacionActual(); });
}

// --------------------------------------------------------------- toolbar

void F_INTERNET::tlbBotonera_ButtonClick(const QString& strClave)
{
    if (strClave == QLatin1String("ATRAS")) {
        booNavegacionInterna = true;
        ignorarErrores([&] { cmdAdelante->setEnabled(true); });
        // The page shown is saved to the other history before its address is overwritten below.
        // Showing C with A and B behind it, this button leaves B shown, C in the forward history
        // and A in the back one.
        ignorarErrores([&] { AgregarHistorialAdelante(strURLActual, strTituloActual, strMarcoActual); });
        if (colAtras.empty()) return;
        // Copied and not referenced, since the entry is used until just before it is removed from
        // the list.
        const EntradaHistorial primera = colAtras.front();
        ignorarErrores([&] { Navegar(strFormatearURL(primera.strTag), primera.strFrame); });
        ignorarErrores([&] {
            strURLActual = primera.strTag;
            strTituloActual = primera.strTitulo;
            strMarcoActual = primera.strFrame;
            strNombreUbicacion = strNombreUbicacionActual();
        });
        ignorarErrores([&] {
            colAtras.pop_front();
            // The menu is rebuilt with each change of the list: AgregarHistorial reads the most
            // recent address from it, and the menu handler trusts its positions.
            RellenarMenu(mnuAtras, colAtras);
        });
        ignorarErrores([&] {
            if (colAtras.empty()) cmdAtras->setEnabled(false);
        });
    } else if (strClave == QLatin1String("ADELANTE")) {
        booNavegacionInterna = true;
        ignorarErrores([&] { cmdAtras->setEnabled(true); });
        // Mirror of the back button: the page shown goes to the back history, and the first
        // forward entry is opened and removed.
        ignorarErrores(
            [&] { AgregarHistorialAtras(strFormatearURL(strURLActual), strTituloActual, strMarcoActual); });
        if (colAdelante.empty()) return;
        const EntradaHistorial primera = colAdelante.front();
        ignorarErrores([&] { Navegar(primera.strTag, primera.strFrame); });
        ignorarErrores([&] {
            strURLActual = primera.strTag;
            strTituloActual = primera.strTitulo;
            strMarcoActual = primera.strFrame;
        });
        ignorarErrores([&] {
            colAdelante.pop_front();
            RellenarMenu(mnuAdelante, colAdelante);
        });
        ignorarErrores([&] {
            if (colAdelante.empty()) cmdAdelante->setEnabled(false);
        });
    } else if (strClave == QLatin1String("IMPRIMIR")) {
        ignorarErrores([&] {
            QPrinter printer(QPrinter::HighResolution);
            // Cancelling the dialog, or having no function set, prints nothing.
            if (fnElegirImpresora && fnElegirImpresora(printer, this)) ImprimirEn(printer);
        });
    } else if (strClave == QLatin1String("ACTUALIZAR")) {
        booNavegacionInterna = true;
        ignorarErrores([&] {
            // Leaves this step and not the handler: on the first page, or before any link has been
            // recorded, the button just scrolls to the top.
            if (strURLActual.trimmed().isEmpty() || strURLActual == strURLInicio) return;
            // Without a frame name the page being left joins the back history; with one, both
            // histories are emptied instead.
            if (strMarcoActual.isEmpty())
                AgregarHistorialAtras(strURLActual, strTituloActual, strMarcoActual);
            else
                InicializarBotonera();
            strTituloActual = strTituloInicio;
            strURLActual = strURLInicio;
            strNombreUbicacion = strNombreInicio;
            strMarcoActual = strMarcoInicio;
            Navegar(strFormatearURL(strURLActual), strMarcoActual);
        });
        ignorarErrores([&] { Explorador->verticalScrollBar()->setValue(0); });
        // Needed because the step above may return without navigating, and then
        // Explorador_NavigateComplete2 does not clear the flag. Left set, it would keep the next
        // link out of the history.
        booNavegacionInterna = false;
    } else if (strClave == QLatin1String("SALIR")) {
        ignorarErrores([&] { close(); });
    }
}

// Jumps n entries at once and leaves both lists as n single steps would. Showing D with C, B and A
// behind it, n = 2 opens B, leaves A in the back history and puts C, then D, in the forward one.
void F_INTERNET::tlbBotonera_ButtonMenuClick(const QString& strClave, int n)
{
    const bool booAtras = strClave == QLatin1String("ATRAS");
    if (!booAtras && strClave != QLatin1String("ADELANTE")) return;
    Historial& historial = booAtras ? colAtras : colAdelante;
    // Also stops an action not found in the menu, whose index of -1 arrives here as 0.
    if (n < 1 || n > int(historial.size())) return;
    // Entries 1 to n leave this list; all but the chosen one, and the page
    // shown, go to the front of the other list.
    const Historial copia = historial;
    auto agregarAlOtro = [&](const QString& direccion, const QString& titulo, const QString& marco) {
        if (booAtras)
            AgregarHistorialAdelante(direccion, titulo, marco);
        else
            AgregarHistorialAtras(direccion, titulo, marco);
    };

    booNavegacionInterna = true;
    ignorarErrores([&] { Navegar(copia[n - 1].strTag, copia[n - 1].strFrame); });
    // strURLActual still names the page being left, even though the new one is already open; the
    // last turn of the loop replaces it. Adding this page first puts it deepest in the other list.
    ignorarErrores([&] { agregarAlOtro(strURLActual, strTituloActual, strMarcoActual); });
    for (int i = 1; i <= n; ++i) {
        const EntradaHistorial& entrada = copia[i - 1];
        ignorarErrores([&] {
            if (i < n) {
                agregarAlOtro(entrada.strTag, entrada.strTitulo, entrada.strFrame);
            } else {
                strURLActual = entrada.strTag;
                strTituloActual = entrada.strTitulo;
                strMarcoActual = entrada.strFrame;
            }
        });
    }
    ignorarErrores([&] {
        // The entries are removed after all of them have been passed on, and the menu is refilled
        // just once.
        for (int i = 0; i < n && !historial.empty(); ++i) historial.pop_front();
        RellenarMenu(booAtras ? mnuAtras : mnuAdelante, historial);
    });
    ignorarErrores([&] {
        if (historial.empty()) (booAtras ? cmdAtras : cmdAdelante)->setEnabled(false);
    });
}

void F_INTERNET::AgregarHistorialAtras(const QString& strDireccion, const QString& strTitulo, const QString& strMarco)
{
    AgregarHistorial(colAtras, cmdAtras, mnuAtras, strDireccion, strTitulo, strMarco);
}

void F_INTERNET::AgregarHistorialAdelante(const QString& strDireccion, const QString& strTitulo,
                                          const QString& strMarco)
{
    AgregarHistorial(colAdelante, cmdAdelante, mnuAdelante, strDireccion, strTitulo, strMarco);
}

// Shared by both histories; the front of the list is the most recent page. The button is enabled
// first, even if the page turns out to be there already.
void F_INTERNET::AgregarHistorial(Historial& historial, QToolButton* boton, QMenu* menu, const QString& strDireccion,
                                  const QString& strTitulo, const QString& strMarco)
{
    ignorarErrores([&] { boton->setEnabled(true); });
    QString strPrimera;
    ignorarErrores([&] {
        // Each action carries its entry's address as data, so the first action tells the most
        // recent address. With an empty menu strPrimera stays empty; an empty strDireccion counts
        // as contained and is not added.
        if (!menu->actions().isEmpty()) strPrimera = menu->actions().front()->data().toString();
    });
    // The page is already the most recent entry (its address occurs in the
    // most recent entry's address).
    if (strPrimera.contains(strDireccion)) return;
    // Makes room before inserting: a full list of 9 drops its oldest entry to 8 and is back at 9
    // after the insertion.
    ignorarErrores([&] {
        while (int(historial.size()) >= kMaxHistorial) historial.pop_back();
    });
    ignorarErrores([&] { historial.push_front(EntradaHistorial{strTitulo, strDireccion, strMarco}); });
    ignorarErrores([&] { RellenarMenu(menu, historial); });
}

void F_INTERNET::RellenarMenu(QMenu* menu, const Historial& historial)
{
    menu->clear();
    for (const EntradaHistorial& entrada : historial) {
        QString texto = entrada.strTitulo;
        // A single "&" in an action's text marks a shortcut letter and would not be shown;
        // doubled, it appears as one.
        texto.replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* accion = menu->addAction(texto);
        accion->setData(entrada.strTag);
    }
}

// Lists, menus and buttons are reset together, since a menu must mirror its list and a button is
// enabled only while there is somewhere to go.
void F_INTERNET::InicializarBotonera()
{
    pasoConAviso("InicializarBotonera", [&] {
        colAtras.clear();
        colAdelante.clear();
        RellenarMenu(mnuAtras, colAtras);
        RellenarMenu(mnuAdelante, colAdelante);
        cmdAtras->setEnabled(false);
        cmdAdelante->setEnabled(false);
    });
}

QString F_INTERNET::strFormatearURL(const QString& strDireccion)
{
    QString resultado = strDireccion;
    pasoConAviso("strFormatearURL", [&] {
        // Drops one final "#", as in "IVA_C.HTML#"; an address with a bookmark, such as
        // "IVA_C.HTML#ACT3", comes back unchanged.
        if (resultado.endsWith(QLatin1Char('#'))) resultado.chop(1);
    });
    return resultado;
}

// Kept apart from the choice of printer, so a page can be printed on a printer prepared by the
// caller.
void F_INTERNET::ImprimirEn(QPrinter& printer)
{
    Explorador->print(&printer);
}
