// ctrlLista (see ctrl_lista.h): creation, stored properties, the parts and
// their layout in twips, the forwarding of the list view's events and the
// end of the control. Loading and paging are in ctrl_lista_carga.cpp,
// search, order and printing in ctrl_lista_busqueda.cpp.
#include "main-program/controls/ctrl_lista.h"

#include "main-program/controls/ctrl_lista_interno.h"
#include "main-program/controls/ctrl_lista_reglas.h"
#include "main-program/controls/ctrl_lista_textos.h"
#include "main-program/controls/frm_lista_buscar.h"
#include "platform/text.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QTreeWidget>

using kovel::CollectionPtr;
using kovel::Value;
namespace interno = kovel::lista::interno;

namespace {

// The height of the top buttons: what the list moves by when the whole top
// row comes and goes.
constexpr std::int32_t kT = 315;

// The top bit picks the branch: 0x8000000F yields the palette colour of the role the caller
// passes, and the low part of such a value is not looked at. Without that bit the value is
// 0x00BBGGRR, so 0x00C0FFFF gives red 255, green 255, blue 192.
QColor colorSistema(int valor, QPalette::ColorRole papel, const QPalette& paleta)
{
    // Values with the top bit set are negative as int; the unsigned copy keeps the mask and the
    // shifts free of sign extension.
    const auto v = static_cast<std::uint32_t>(valor);
    if (v & 0x80000000u)
        return paleta.color(papel);
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// The palette entry alone would not show on a child widget, which lets its parent's background
// through until autoFillBackground is on.
void fondo(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QToolButton* botonImagen(QWidget* padre, const char* nombre, const char* imagen)
{
    auto* b = new QToolButton(padre);
    b->setObjectName(QLatin1String(nombre));
    b->setIcon(interno::icono(imagen));
    b->setAutoRaise(false);
    // Tab reaches the button but a click does not move the focus to it, so paging with the mouse
    // leaves the focus where it was.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// Builds a bit mask, so buttons held together add up: left and right give 3. Buttons other than
// these three add nothing, and a move with no button held gives 0.
short botonVB(Qt::MouseButtons b)
{
    short r = 0;
    if (b & Qt::LeftButton) r |= 1;
    if (b & Qt::RightButton) r |= 2;
    if (b & Qt::MiddleButton) r |= 4;
    return r;
}

// Same scheme as botonVB: Shift with Ctrl gives 3, all three keys give 7.
short mayusculasVB(Qt::KeyboardModifiers m)
{
    short r = 0;
    if (m & Qt::ShiftModifier) r |= 1;
    if (m & Qt::ControlModifier) r |= 2;
    if (m & Qt::AltModifier) r |= 4;
    return r;
}

// The key code of the window system for the keys a host may look at.
short codigoTecla(int k)
{
    // Qt numbers the capital letters and the digits by their ASCII codes, which are the key codes
    // wanted here too, so they pass unchanged.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return static_cast<short>(k);
    // The function keys are consecutive in both numberings: F1 gives 112 and F5 gives 112 + 4 =
    // 116.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return static_cast<short>(112 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    // Zero means "no code for this key". eventFilter depends on it to tell such a key from one
    // whose code became 0 during a signal.
    default: return 0;
    }
}

} // namespace

// The order of construction matters: the geometry table comes first, then the widgets, then
// aplicar for each part, and the properties last, because their setters write to the widgets, the
// geometry and the button slots.
ctrlLista::ctrlLista(QWidget* parent) : QWidget(parent)
{
    interno::paso("ctrlLista.UserControl_Initialize", [&] {
        fondo(this, QColor(224, 224, 224));
        // Design positions in twips, 15 to the pixel, each relative to the part's own parent: the
        // labels to franumreg, the paging buttons and txtPag to fraBotonera, the rest to the
        // control. This table is the reference for the layout; code that moves a part changes its
        // entry and then calls aplicar.
        m_geo = {
            {"franumreg", {45, 15, 4005, 285}},
            {"lblNReg0", {45, 45, 1425, 210}},
            {"lblNReg1", {1665, 45, 1005, 195}},
            {"cmdBuscar", {4095, 15, 405, 315}},
            {"cmdOrden", {4605, 15, 405, 315}},
            {"cmdImprimirLista", {5115, 15, 405, 315}},
            {"lsvLista", {30, 330, 5535, 2235}},
            {"fraBotonera", {720, 2565, 4110, 390}},
            {"cmdPrimero", {75, 45, 540, 285}},
            {"cmdAnterior", {742, 45, 540, 285}},
            {"txtPag", {1424, 45, 1260, 285}},
            {"cmdSiguiente", {2826, 45, 540, 285}},
            {"cmdUltimo", {3510, 45, 540, 285}},
        };

        m_franumreg = new QFrame(this);
        m_franumreg->setObjectName(QStringLiteral("franumreg"));
        m_franumreg->setFrameShape(QFrame::NoFrame);
        QFont negrita = font();
        negrita.setBold(true);
        // Both labels carry the object name lblNReg and are told apart by their index, 0 or 1. In
        // the geometry table they have separate keys, lblNReg0 and lblNReg1.
        m_lblNReg0 = new QLabel(m_franumreg);
        m_lblNReg0->setObjectName(QStringLiteral("lblNReg"));
        kovel::controls::setIndex(m_lblNReg0, 0);
        m_lblNReg0->setFont(negrita);
        m_lblNReg1 = new QLabel(m_franumreg);
        m_lblNReg1->setObjectName(QStringLiteral("lblNReg"));
        kovel::controls::setIndex(m_lblNReg1, 1);
        m_lblNReg1->setFont(negrita);
        m_lblNReg1->setAlignment(Qt::AlignCenter);

        m_cmdBuscar = botonImagen(this, "cmdBuscar", "BUSCAR");
        m_cmdOrden = botonImagen(this, "cmdOrden", "ORDENAR");
        m_cmdImprimirLista = botonImagen(this, "cmdImprimirLista", "IMPRIMIR");

        m_lsvLista = new QTreeWidget(this);
        m_lsvLista->setObjectName(QStringLiteral("lsvLista"));
        m_lsvLista->setColumnCount(1);
        m_lsvLista->headerItem()->setText(0, QStringLiteral("1"));
        m_lsvLista->setProperty("ImageList", QVariant::fromValue(iml()));
        // Two filters are needed because a scroll area receives the mouse on its viewport, while
        // keys go to the view that holds the focus. eventFilter uses the watched object to tell
        // the two apart.
        m_lsvLista->viewport()->installEventFilter(this);
        m_lsvLista->installEventFilter(this);

        m_fraBotonera = new QFrame(this);
        m_fraBotonera->setObjectName(QStringLiteral("fraBotonera"));
        m_fraBotonera->setFrameShape(QFrame::NoFrame);
        m_cmdPrimero = botonImagen(m_fraBotonera, "cmdPrimero", "PRIMERO");
        m_cmdAnterior = botonImagen(m_fraBotonera, "cmdAnterior", "ANTERIOR");
        m_txtPag = new QLineEdit(m_fraBotonera);
        m_txtPag->setObjectName(QStringLiteral("txtPag"));
        m_txtPag->setAlignment(Qt::AlignCenter);
        m_txtPag->installEventFilter(this);
        m_cmdSiguiente = botonImagen(m_fraBotonera, "cmdSiguiente", "SIGUIENTE");
        m_cmdUltimo = botonImagen(m_fraBotonera, "cmdUltimo", "ULTIMO");

        // aplicar looks the part up in the same table this loop walks. The key is there already,
        // so the lookup inserts nothing during the walk.
        for (const auto& [parte, r] : m_geo)
            aplicar(parte);
        aplicarControl();

        connect(m_cmdPrimero, &QToolButton::clicked, this,
                [this] { interno::paso("ctrlLista.cmdPrimero_Click", [&] { PaginaPedida(1); }); });
        // The lambda reads the current page when the button is clicked, not when it is connected,
        // so the request is relative to the page held at that moment.
        connect(m_cmdAnterior, &QToolButton::clicked, this, [this] {
            interno::paso("ctrlLista.cmdAnterior_Click", [&] { PaginaPedida(m_lngPaginaActual - 1); });
        });
        connect(m_cmdSiguiente, &QToolButton::clicked, this, [this] {
            interno::paso("ctrlLista.cmdSiguiente_Click", [&] { PaginaPedida(m_lngPaginaActual + 1); });
        });
        connect(m_cmdUltimo, &QToolButton::clicked, this,
                [this] { interno::paso("ctrlLista.cmdUltimo_Click", [&] { PaginaPedida(m_lngPaginas); }); });
        connect(m_cmdBuscar, &QToolButton::clicked, this, [this] { cmdBuscar_Click(); });
        connect(m_cmdOrden, &QToolButton::clicked, this, [this] { cmdOrden_Click(); });
        connect(m_cmdImprimirLista, &QToolButton::clicked, this, [this] { cmdImprimirLista_Click(); });
        // itemSelectionChanged also fires for changes made by code and by the keyboard. While
        // m_booRellenando is set the change is not treated as a click on an item.
        connect(m_lsvLista, &QTreeWidget::itemSelectionChanged, this, [this] {
            if (!m_booRellenando)
                interno::paso("ctrlLista.lsvLista_ItemClick", [&] { lsvLista_ItemClick(); });
        });

        m_colClaves = kovel::Collection::create();
        m_colElementoAnterior = kovel::Collection::create();
        m_colElementoSeleccionado = kovel::Collection::create();
        m_colElementoSiguiente = kovel::Collection::create();
        m_colDependientes = kovel::Collection::create();
        m_colFilas = kovel::Collection::create();
        // Records the design slots 4095, 4605 and 5115 before any property is applied.
        // setWidthLista shifts these slots and ColocarBotones reads them, so without this step the
        // buttons would be placed from slots that start at 0.
        GuardarPosicionesBotones(true, 0);
        m_objListView = std::make_unique<clsListView>();
        m_lblNReg0->setText(QString::fromStdString(kovel::lista::strTexto(101)));
        setStrNumRegistros(kovel::lista::strTexto(101));
        // An empty map makes each property take its default. The call stands last because the
        // setters use the parts and slots prepared above.
        UserControl_ReadProperties({});
    });
}

ctrlLista::~ctrlLista()
{
    // Terminar may have run before the object is destroyed; m_booTerminado keeps the shutdown from
    // being done twice.
    interno::paso("ctrlLista.UserControl_Terminate", [&] {
        if (!m_booTerminado)
            Terminar();
    });
}

kovel::controls::ImageList ctrlLista::iml()
{
    kovel::controls::ImageList l;
    l.images.emplace_back("MARCA_ERR", interno::icono("MARCA_ERR"));
    l.images.emplace_back("MARCA_NIF", interno::icono("MARCA_NIF"));
    return l;
}

// Applies the stored properties through their setters, with a default for a missing name. Width
// and height come before the visibility flags, so the buttons are placed from slots already moved
// to the final width.
void ctrlLista::UserControl_ReadProperties(const QVariantMap& p)
{
    auto valor = [&](const char* nombre, const QVariant& defecto) { return p.value(QLatin1String(nombre), defecto); };
    interno::silencioso([&] { setMousePointer(valor("MousePointer", 0).toInt()); });
    interno::silencioso([&] { setIndex(valor("index", 0).toInt()); });
    // 0x80000008 does not fit a positive int, so the value is read as 64 bits and then narrowed,
    // which keeps the top bit that colorSistema tests.
    interno::silencioso([&] { setForeColor(static_cast<int>(valor("ForeColor", 0x80000008u).toLongLong())); });
    interno::silencioso([&] { setEnabledLista(valor("Enabled", true).toBool()); });
    interno::silencioso([&] { setWidthLista(valor("WidthLista", 7000).toInt()); });
    interno::silencioso([&] { setHeightLista(valor("HeightLista", 1700).toInt()); });
    interno::silencioso([&] { setFilasPagina(valor("FilasPagina", 0).toInt()); });
    // Must follow setHeightLista, since it copies the list height that call has just stored.
    m_lngAlturaDiseno = m_lngHeightLista;
    interno::silencioso([&] { setBackColor(static_cast<int>(valor("BackColor", 0x8000000Fu).toLongLong())); });
    interno::silencioso([&] { setStrSQLSelect(valor("strSQLSelect", QString()).toString().toStdString()); });
    interno::silencioso([&] { setVisibleBuscar(valor("VisibleBuscar", true).toBool()); });
    interno::silencioso([&] { setVisibleOrdenar(valor("VisibleOrdenar", true).toBool()); });
    interno::silencioso([&] { setVisibleImprimir(valor("VisibleImprimir", true).toBool()); });
    interno::silencioso([&] { setVisibleNReg(valor("VisibleNReg", true).toBool()); });
    interno::silencioso([&] { EncuadrarControlLista(); });
}

// --- Plain properties -------------------------------------------------------

void ctrlLista::setMousePointer(int New_MousePointer)
{
    m_intMousePointer = New_MousePointer;
    // Value 11 shows the wait cursor. Any other value drops the control's own cursor, so it shows
    // the one inherited from its parent.
    if (New_MousePointer == 11)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
    avisar("MousePointer");
}

void ctrlLista::setIndex(int New_index)
{
    m_intIndex = New_index;
    avisar("index");
}

void ctrlLista::setForeColor(int New_ForeColor)
{
    m_lngForeColor = New_ForeColor;
    QPalette p = m_lsvLista->palette();
    // System colours are looked up in the application's palette, not in the list's, because the
    // list's Text entry may already hold a colour from an earlier call. setColor without a group
    // writes all groups, so a disabled list shows this colour as well.
    p.setColor(QPalette::Text, colorSistema(New_ForeColor, QPalette::Text, QApplication::palette()));
    m_lsvLista->setPalette(p);
    avisar("ForeColor");
}

void ctrlLista::setEnabledLista(bool New_Enabled)
{
    // Acts on the whole control, so the list, the page box and the buttons are enabled or disabled
    // together with it.
    setEnabled(New_Enabled);
    avisar("Enabled");
}

// Colours the two frames; the control's own background keeps the grey set in the constructor. A
// system value of any number gives the application's Button colour.
void ctrlLista::setBackColor(int New_BackColor)
{
    m_lngBackColor = New_BackColor;
    const QColor c = colorSistema(New_BackColor, QPalette::Button, QApplication::palette());
    fondo(m_franumreg, c);
    fondo(m_fraBotonera, c);
    avisar("BackColor");
}

void ctrlLista::setDefinicion(CollectionPtr New_Definicion)
{
    m_colDefinicion = std::move(New_Definicion);
    avisar("Definicion");
}

void ctrlLista::setBDRead(std::shared_ptr<kovel::db::Database> New_BDRead)
{
    m_BDRead = std::move(New_BDRead);
    avisar("BDRead");
}

void ctrlLista::setBDWrite(std::shared_ptr<kovel::db::Database> New_BDWrite)
{
    m_BDWrite = std::move(New_BDWrite);
    avisar("BDWrite");
}

void ctrlLista::setStrSQLSelect(const std::string& New_strSQLSelect)
{
    m_strSQLSelect = New_strSQLSelect;
    avisar("strSQLSelect");
}

void ctrlLista::setStrSQLWhere(const std::string& New_strSQLWhere)
{
    m_strSQLWhere = New_strSQLWhere;
    avisar("strSQLWhere");
}

void ctrlLista::setFilasPagina(int p_lngFilasPagina)
{
    m_lngFilasPagina = p_lngFilasPagina;
    avisar("FilasPagina");
}

// The language is an offset into the text numbers: E or EUS adds 100, so the caption is text 201,
// and C or CAS adds 0, giving text 101. Case does not matter. An unrecognised value is stored in
// m_strIdioma but leaves the previous offset and language code in force.
void ctrlLista::setIdioma(const std::string& p_strIdioma)
{
    interno::silencioso([&] {
        m_strIdioma = p_strIdioma;
        const std::string v = kovel::text::ucase(p_strIdioma);
        if (v == "E" || v == "EUS") {
            m_intIdioma = 100;
            m_strCodigoIdioma = "EUS";
        } else if (v == "C" || v == "CAS") {
            m_intIdioma = 0;
            m_strCodigoIdioma = "CAS";
        }
        setStrNumRegistros(kovel::lista::strTexto(101 + m_intIdioma));
    });
}

// --- Layout -----------------------------------------------------------------

ctrlLista::Rect ctrlLista::rectTwips(const std::string& p_strParte) const
{
    // find is used rather than operator[], so asking for an unknown part returns an empty Rect and
    // adds no entry.
    const auto it = m_geo.find(p_strParte);
    return it == m_geo.end() ? Rect{} : it->second;
}

// The keys are the slot names BUSCAR, ORDENAR and IMPRIMIR, not the widget names. An unknown key
// gives 0, and so does each key once Terminar has cleared the slots.
std::int32_t ctrlLista::lngHueco(const std::string& p_strClave) const
{
    const auto it = m_huecos.find(p_strClave);
    return it == m_huecos.end() ? 0 : it->second;
}

// Carries one entry of the geometry table to its widget, in pixels. A name that is not listed, or
// a part not yet created, is ignored; the early return also keeps an unknown name from being
// inserted into the table below.
void ctrlLista::aplicar(const std::string& p_strParte)
{
    QWidget* w = nullptr;
    if (p_strParte == "franumreg") w = m_franumreg;
    else if (p_strParte == "lblNReg0") w = m_lblNReg0;
    else if (p_strParte == "lblNReg1") w = m_lblNReg1;
    else if (p_strParte == "cmdBuscar") w = m_cmdBuscar;
    else if (p_strParte == "cmdOrden") w = m_cmdOrden;
    else if (p_strParte == "cmdImprimirLista") w = m_cmdImprimirLista;
    else if (p_strParte == "lsvLista") w = m_lsvLista;
    else if (p_strParte == "fraBotonera") w = m_fraBotonera;
    else if (p_strParte == "cmdPrimero") w = m_cmdPrimero;
    else if (p_strParte == "cmdAnterior") w = m_cmdAnterior;
    else if (p_strParte == "txtPag") w = m_txtPag;
    else if (p_strParte == "cmdSiguiente") w = m_cmdSiguiente;
    else if (p_strParte == "cmdUltimo") w = m_cmdUltimo;
    if (!w)
        return;
    const Rect& r = m_geo[p_strParte];
    w->setGeometry(interno::px(r.left), interno::px(r.top), interno::px(r.width), interno::px(r.height));
}

// Nearby twip sizes can round to the same pixel size. Then nothing is resized and no resize event
// follows, so a caller that needs the parts laid out again must call RedimensionarControl itself.
void ctrlLista::aplicarControl()
{
    const QSize tamano(interno::px(m_lngAncho), interno::px(m_lngAlto));
    if (size() != tamano)
        resize(tamano);
}

void ctrlLista::MoverTwips(std::int32_t p_lngLeft, std::int32_t p_lngTop, std::int32_t p_lngWidth,
                           std::int32_t p_lngHeight)
{
    // The twips are stored before the widget is resized, so that resizeEvent finds the pixel size
    // it expects and does not replace them with rounded values.
    m_lngLeft = p_lngLeft;
    m_lngTop = p_lngTop;
    m_lngAncho = p_lngWidth;
    m_lngAlto = p_lngHeight;
    move(interno::px(p_lngLeft), interno::px(p_lngTop));
    aplicarControl();
    // Covers the case where aplicarControl caused no resize event. After an event the repeat is
    // harmless: the width change is then 0 and the height is already in m_lngUltimaAltura.
    RedimensionarControl();
}

// Each axis is compared on its own, so an outside change of the height does not round the exact
// twips of the width. A height of 200 pixels given from outside becomes 3000 twips.
void ctrlLista::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A size given from outside (a layout, the host) is taken in twips; one
    // the control gave itself keeps its exact twips.
    if (width() != interno::px(m_lngAncho))
        m_lngAncho = width() * 15;
    if (height() != interno::px(m_lngAlto))
        m_lngAlto = height() * 15;
    interno::paso("ctrlLista.UserControl_Resize", [&] { RedimensionarControl(); });
}

// Keeps the three places of the top row apart from the buttons standing in them. With true it
// records where the buttons are now, which is right only while each stands in its own place: after
// ColocarBotones has closed a gap, the search button may be in the ORDENAR slot. With false it
// shifts the slots by the given distance.
void ctrlLista::GuardarPosicionesBotones(bool p_booGuardar, std::int32_t p_lngDesplazamiento)
{
    interno::silencioso([&] {
        if (p_booGuardar) {
            m_huecos["BUSCAR"] = m_geo["cmdBuscar"].left;
            m_huecos["ORDENAR"] = m_geo["cmdOrden"].left;
            m_huecos["IMPRIMIR"] = m_geo["cmdImprimirLista"].left;
            return;
        }
        for (const char* clave : {"BUSCAR", "ORDENAR", "IMPRIMIR"})
            m_huecos[clave] += p_lngDesplazamiento;
    });
}

void ctrlLista::setWidthLista(int New_WidthLista)
{
    m_lngWidthLista = New_WidthLista;
    interno::silencioso([&] {
        // The difference must be taken before the stored width is overwritten. Going from the
        // design width 5535 to 7000 gives 1465, so the buttons move from 4095, 4605 and 5115 to
        // 5560, 6070 and 6580 and keep their distance to the list's right edge.
        const std::int32_t cambio = New_WidthLista - m_geo["lsvLista"].width;
        for (const char* boton : {"cmdOrden", "cmdImprimirLista", "cmdBuscar"}) {
            m_geo[boton].left += cambio;
            aplicar(boton);
        }
        // The slots move by the same amount as the buttons; otherwise the next ColocarBotones
        // would put the buttons back where they stood at the old width.
        GuardarPosicionesBotones(false, cambio);
        m_geo["lsvLista"].width = New_WidthLista;
        aplicar("lsvLista");
    });
    avisar("WidthLista");
}

void ctrlLista::setHeightLista(int New_HeightLista)
{
    m_lngHeightLista = New_HeightLista;
    interno::silencioso([&] {
        m_geo["lsvLista"].height = New_HeightLista;
        aplicar("lsvLista");
        // The paging bar hangs 30 twips below the list: with the list's top at 330 and a height of
        // 1700 it goes to 2060.
        m_geo["fraBotonera"].top = m_geo["lsvLista"].top + New_HeightLista + 30;
        aplicar("fraBotonera");
    });
    avisar("HeightLista");
}

// Packs the shown buttons against the right end of the row, so a hidden one leaves no gap. With
// the slots at 5560, 6070 and 6580 and printing hidden, search goes to 6070 and order to 6580. The
// visibility of the search button is not consulted: it is the leftmost, so hiding it opens no gap
// between the others.
void ctrlLista::ColocarBotones()
{
    auto colocar = [&](const char* boton, const char* hueco) {
        m_geo[boton].left = m_huecos[hueco];
        aplicar(boton);
    };
    if (m_booVisibleOrdenar && m_booVisibleImprimir) {
        colocar("cmdBuscar", "BUSCAR");
        colocar("cmdOrden", "ORDENAR");
        colocar("cmdImprimirLista", "IMPRIMIR");
    } else if (m_booVisibleOrdenar) {
        colocar("cmdBuscar", "ORDENAR");
        colocar("cmdOrden", "IMPRIMIR");
    } else if (m_booVisibleImprimir) {
        colocar("cmdBuscar", "ORDENAR");
        colocar("cmdImprimirLista", "IMPRIMIR");
    } else {
        colocar("cmdBuscar", "IMPRIMIR");
    }
}

void ctrlLista::setVisibleBuscar(bool p_booVisibleBuscar)
{
    interno::silencioso([&] {
        m_booVisibleBuscar = p_booVisibleBuscar;
        m_cmdBuscar->setVisible(p_booVisibleBuscar);
    });
    avisar("VisibleBuscar");
    // Hiding or showing a button can empty or refill the top row, and this call then moves the
    // list and the paging bar.
    interno::silencioso([&] { EncuadrarControlLista(); });
}

void ctrlLista::setVisibleOrdenar(bool p_booVisibleOrdenar)
{
    interno::silencioso([&] {
        m_booVisibleOrdenar = p_booVisibleOrdenar;
        m_cmdOrden->setVisible(p_booVisibleOrdenar);
        ColocarBotones();
    });
    avisar("VisibleOrdenar");
    interno::silencioso([&] { EncuadrarControlLista(); });
}

void ctrlLista::setVisibleImprimir(bool p_booVisibleImprimir)
{
    interno::silencioso([&] {
        m_booVisibleImprimir = p_booVisibleImprimir;
        m_cmdImprimirLista->setVisible(p_booVisibleImprimir);
        ColocarBotones();
    });
    avisar("VisibleImprimir");
    interno::silencioso([&] { EncuadrarControlLista(); });
}

void ctrlLista::setVisibleNReg(bool p_booVisibleNReg)
{
    interno::silencioso([&] {
        m_booVisibleNReg = p_booVisibleNReg;
        m_franumreg->setVisible(p_booVisibleNReg);
        m_lblNReg0->setVisible(p_booVisibleNReg);
        m_lblNReg1->setVisible(p_booVisibleNReg);
        EncuadrarControlLista();
    });
    avisar("VisibleNReg");
}

// Returns the caption in front of the count, not the number of records; the label itself is the
// storage.
std::string ctrlLista::strNumRegistros() const
{
    return m_lblNReg0->text().toStdString();
}

void ctrlLista::setStrNumRegistros(const std::string& p_strNumRegistros)
{
    interno::silencioso([&] {
        m_lblNReg0->setText(QString::fromStdString(p_strNumRegistros));
        // The caption sizes itself; the count stands 50 twips after it.
        m_geo["lblNReg0"].width = m_lblNReg0->sizeHint().width() * 15;
        aplicar("lblNReg0");
        // Follows the caption's new width: a caption 90 pixels wide takes 1350 twips, so the count
        // starts at 45 + 1350 + 50 = 1445.
        m_geo["lblNReg1"].left = m_geo["lblNReg0"].left + m_geo["lblNReg0"].width + 50;
        aplicar("lblNReg1");
    });
}

// Gives the height of the top row to the list's position, or takes it back, when the last of the
// four parts is hidden or the first is shown again. m_booFilaSuperiorOculta remembers which state
// the layout is in, so a call without a change of state moves nothing and the setters can call it
// freely.
void ctrlLista::EncuadrarControlLista()
{
    m_booSeguirAncho = false;
    interno::paso("ctrlLista.EncuadrarControlLista", [&] {
        const bool alguno = m_booVisibleBuscar || m_booVisibleOrdenar || m_booVisibleImprimir || m_booVisibleNReg;
        if (alguno) {
            if (m_booFilaSuperiorOculta) {
                m_geo["lsvLista"].top += kT;
                aplicar("lsvLista");
                m_geo["fraBotonera"].top += kT;
                aplicar("fraBotonera");
                // Forgetting the last height makes the next RedimensionarControl work the list
                // height out again, even if the control's height is the same as before.
                m_lngUltimaAltura = 0;
                // aplicarControl can raise a resize event at once. With both follow flags off,
                // RedimensionarControl leaves the list's size alone during that event.
                m_booSeguirAlto = false;
                m_lngAlto += kT + 100;
                aplicarControl();
                m_booSeguirAlto = true;
                m_booFilaSuperiorOculta = false;
            }
        } else if (!m_booFilaSuperiorOculta) {
            m_booFilaSuperiorOculta = true;
            m_geo["lsvLista"].top -= kT;
            aplicar("lsvLista");
            m_geo["fraBotonera"].top -= kT;
            aplicar("fraBotonera");
            m_lngUltimaAltura = 0;
            m_booSeguirAlto = false;
            // The control shrinks only if some height would remain; at 315 twips or less it keeps
            // its height, though the list and the bar have moved up.
            if (m_lngAlto - kT > 0) {
                m_lngAlto -= kT;
                aplicarControl();
            }
            m_booSeguirAlto = true;
        }
    });
    // The width flag was cleared before the branches, so it has to be restored even when neither
    // branch ran. Left off, later resizes would no longer reach the list.
    m_booSeguirAlto = true;
    m_booSeguirAncho = true;
}

// Fits the list and the paging bar to the control's size in twips. The follow flags let
// EncuadrarControlLista suspend either axis while it changes the size itself.
void ctrlLista::RedimensionarControl()
{
    if (m_booSeguirAncho) {
        interno::silencioso([&] {
            setWidthLista(m_lngAncho);
            // Read after setWidthLista, so the bar is centred on the new width: with left 30 and
            // width 7000 the middle is 3515, and the bar, 4110 wide, starts at 3515 - 2055 = 1460.
            const Rect& l = m_geo["lsvLista"];
            m_geo["fraBotonera"].left = (l.left + l.width) / 2 - m_geo["fraBotonera"].width / 2;
            aplicar("fraBotonera");
        });
    }
    // An unchanged height is skipped, so a list height set on its own through setHeightLista
    // survives a resize that alters just the width.
    if (m_lngAlto != m_lngUltimaAltura && m_booSeguirAlto) {
        interno::silencioso([&] {
            m_lngUltimaAltura = m_lngAlto;
            std::int32_t extra = m_geo["fraBotonera"].height;
            if (m_booVisibleBuscar || m_booVisibleOrdenar || m_booVisibleImprimir)
                extra += kT;
            // With a button shown, a control 3000 twips high leaves 3000 - (390 + 315) - 30 = 2265
            // for the list.
            setHeightLista(m_lngAlto - extra - 30);
        });
    }
}

// --- Events of the list view --------------------------------------------------

bool ctrlLista::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_txtPag && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            interno::silencioso([&] { txtPag_Intro(); });
            // The key is not consumed: after txtPag_Intro the line edit still receives the Enter.
            return false;
        }
        if (k->key() == Qt::Key_Backspace)
            return false;
        // Keys without printable text, such as the arrows, Tab or control characters, are left to
        // the line edit and not judged as page digits.
        const QString t = k->text();
        if (t.isEmpty() || !t.at(0).isPrint())
            return false;
        // The rule receives the new character and the text as it stands before the key. The result
        // is inverted because returning true from an event filter swallows the key.
        return !kovel::lista::booTeclaPaginaAdmitida(t.at(0).unicode(), m_txtPag->text().toStdString());
    }
    if (o == m_lsvLista->viewport()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            // In a move event Qt reports no single button, so the held buttons are taken; a press
            // or a release reports the one button that changed.
            short boton = botonVB(e->type() == QEvent::MouseMove ? m->buttons() : m->button());
            short mayus = mayusculasVB(m->modifiers());
            // The position is relative to the viewport and goes out in twips: 10 pixels become
            // 150.
            float x = static_cast<float>(m->position().x() * 15), y = static_cast<float>(m->position().y() * 15);
            if (e->type() == QEvent::MouseButtonPress)
                interno::paso("ctrlLista.lsvLista_MouseDown", [&] { emit MouseDown(boton, mayus, x, y); });
            else if (e->type() == QEvent::MouseMove)
                interno::paso("ctrlLista.lsvLista_MouseMove", [&] { emit MouseMove(boton, mayus, x, y); });
            else {
                interno::paso("ctrlLista.lsvLista_MouseUp", [&] { emit MouseUp(boton, mayus, x, y); });
                // Click follows MouseUp on each release, whichever button it was, so a host sees
                // MouseDown, MouseUp and Click in that order.
                interno::paso("ctrlLista.lsvLista_Click", [&] { emit Click(); });
            }
            // The tree still handles the mouse itself; consuming the event here would stop it from
            // selecting rows.
            return false;
        }
        // Qt delivers the second press of a double click as this event instead of a press, so the
        // host gets DblClick with no second MouseDown, and the release after it brings MouseUp and
        // Click again.
        case QEvent::MouseButtonDblClick:
            interno::paso("ctrlLista.lsvLista_DblClick", [&] { emit DblClick(); });
            return false;
        default:
            return false;
        }
    }
    if (o == m_lsvLista && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        auto* k = static_cast<QKeyEvent*>(e);
        // A plain variable, since its value is tested again after the signal: a code that had a
        // value and is 0 afterwards means the key was taken.
        short codigo = codigoTecla(k->key());
        short mayus = mayusculasVB(k->modifiers());
        if (e->type() == QEvent::KeyRelease) {
            interno::paso("ctrlLista.lsvLista_KeyUp", [&] { emit KeyUp(codigo, mayus); });
            // The code is worked out afresh to tell a key that was taken from one that has no
            // code, such as F13, which must still reach the list.
            return codigo == 0 && codigoTecla(k->key()) != 0;
        }
        interno::paso("ctrlLista.lsvLista_KeyDown", [&] { emit KeyDown(codigo, mayus); });
        if (codigo == 0 && codigoTecla(k->key()) != 0)
            return true;   // the host took the key
        const QString t = k->text();
        // KeyPress comes after KeyDown, and not at all if KeyDown took the key. Characters from
        // 256 upwards are not announced and go straight to the list; an ascii of 0 after the
        // signal swallows the key.
        if (!t.isEmpty() && t.at(0).unicode() < 256) {
            short ascii = static_cast<short>(t.at(0).unicode());
            interno::paso("ctrlLista.lsvLista_KeyPress", [&] { emit KeyPress(ascii); });
            if (ascii == 0)
                return true;
        }
        return false;
    }
    return QWidget::eventFilter(o, e);
}

// --- End ----------------------------------------------------------------------

void ctrlLista::Terminar()
{
    // The configuration is saved first, while m_objListView is still the wrapper in use; further
    // down it is replaced by a new one. A copy of the file name is passed, so the member stays as
    // it is.
    interno::silencioso([&] {
        std::string fichero = m_strFicheroINI;
        m_objListView->GuardarConfiguracion(fichero);
    });
    interno::silencioso([&] {
        if (m_frmBuscar)
            m_frmBuscar->setEstado(6);
    });
    // Set before the collections are released, so the destructor does not start the shutdown
    // again.
    m_booTerminado = true;
    m_colClaves = nullptr;
    m_colElementoAnterior = nullptr;
    m_colElementoSeleccionado = nullptr;
    m_colElementoSiguiente = nullptr;
    interno::silencioso([&] { setObjFormulario(nullptr); });
    m_colDependientes = nullptr;
    m_huecos.clear();
    // A fresh, unconnected wrapper: every later call on it does nothing.
    m_objListView = std::make_unique<clsListView>();
    // There may be no record set if nothing was loaded. An existing one is closed explicitly
    // before the pointer to it is dropped.
    interno::silencioso([&] {
        if (m_rs)
            m_rs->close();
        m_rs.reset();
    });
}
