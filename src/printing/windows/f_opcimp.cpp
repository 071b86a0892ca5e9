// The draft print options (see f_opcimp.h).
#include "printing/windows/f_opcimp.h"

#include "common/widgets/cls_ges_msg.h"
#include "common/widgets/controls.h"
#include "common/zeg_str.h"
#include "platform/collection.h"
#include "platform/error_trap.h"
#include "platform/gui/printer_list.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "platform/value.h"
#include "printing/windows/f_lista_paginas.h"
#include "printing/windows/iconos_preview.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <climits>
#include <cmath>
#include <regex>

namespace controls = kovel::controls;
namespace text = kovel::text;
using kovel::ErrorTrap;

namespace impresion {

namespace {

// Integer division drops the fraction: 435 gives 29, but 2470 gives 164. The pixel corrections in
// the constructor (- 2, + 4) are therefore added after the conversion.
constexpr int pxOpcimp(int p_lngTwips) { return p_lngTwips / 15; }

// A page number as typed: a whole plain number (sign, digits, a point, an
// exponent) between the bounds, rounded halves to even.
bool booObtenerPagina(const std::string& p_strTexto, std::int32_t p_lngMin, std::int32_t p_lngMax,
                      std::int32_t& p_lngPagina)
{
    // Cleared first, so a refused text leaves 0 and not the value of an earlier call.
    p_lngPagina = 0;
    // The pattern has to cover the whole text: "5a" and an empty text fail here, though a leading
    // number could be read from the first. Being static, it is compiled once.
    static const std::regex numero(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)");
    if (!std::regex_match(p_strTexto, numero))
        return false;
    // The bounds apply to the rounded value, so with a minimum of 1 the text "0.6" counts as page
    // 1. The check is made on the double, which keeps a huge number from reaching the cast below.
    const double v = std::nearbyint(kovel::leadingNumber(p_strTexto));
    if (v < p_lngMin || v > p_lngMax)
        return false;
    p_lngPagina = static_cast<std::int32_t>(v);
    return true;
}

// Appends the pages of a range in rising order. Pages outside the bounds are skipped without an
// error, a reversed range adds nothing, and pages already in the list are added again.
void AgregarRangoPaginas(std::int32_t p_lngDesde, std::int32_t p_lngHasta, std::int32_t p_lngMin,
                         std::int32_t p_lngMax, std::vector<std::int32_t>& p_colPaginas)
{
    // The 64-bit counter lets the loop end when the last page is the largest 32-bit value; a
    // 32-bit one would overflow on the final increment.
    for (std::int64_t n = p_lngDesde; n <= p_lngHasta; ++n)
        if (n >= p_lngMin && n <= p_lngMax)
            p_colPaginas.push_back(static_cast<std::int32_t>(n));
}

std::vector<std::string> partes(const std::string& p_strTexto, const char* p_strSeparador)
{
    auto col = kovel::Collection::create();
    ZEG_STR::DescomponerCadena(p_strTexto, p_strSeparador, col, 0, true, false);
    std::vector<std::string> r;
    // The collection counts from 1, so the loop runs up to and including count().
    for (int i = 1; i <= col->count(); ++i)
        r.push_back(col->item(i).toText());
    return r;
}

} // namespace

// Splits at the commas, then reads each item as a range or a single page until one fails. With
// bounds 1 to 10, "1, 5, 4-8" gives 1, 5, 4, 5, 6, 7, 8: the typed order is kept and so is the
// repeated 5. After a failure the list may still hold the pages read before it ("3, x" leaves 3),
// so callers must go by the result.
bool F_OPCIMP::booLeerIntervalo(const std::string& p_strTexto, std::int32_t p_lngMin, std::int32_t p_lngMax,
                                std::vector<std::int32_t>& p_colPaginas)
{
    p_colPaginas.clear();
    bool fallo = false;
    ErrorTrap trap;
    trap.step("booAgregarIntervalo", [&] {
        for (const std::string& item : partes(p_strTexto, ",")) {
            if (fallo)
                break;
            std::int32_t desde = 0, hasta = 0;
            // A hyphen anywhere makes the item a range, so a number with a minus sign never
            // reaches the single-page branch. Both ends must lie within the bounds: with a maximum
            // of 6, "4-8" is refused, not cut to 4-6. "4-4" is valid and gives one page.
            if (item.find('-') != std::string::npos) {
                const auto extremos = partes(item, "-");
                if (extremos.size() != 2 || !booObtenerPagina(extremos[0], p_lngMin, p_lngMax, desde) ||
                    !booObtenerPagina(extremos[1], p_lngMin, p_lngMax, hasta) || hasta < desde)
                    fallo = true;
                else
                    AgregarRangoPaginas(desde, hasta, p_lngMin, p_lngMax, p_colPaginas);
            } else if (booObtenerPagina(item, p_lngMin, p_lngMax, desde)) {
                AgregarRangoPaginas(desde, desde, p_lngMin, p_lngMax, p_colPaginas);
            } else {
                fallo = true;
            }
        }
    });
    // An error thrown while splitting, a bad item and a text that yields no page all count as
    // failure.
    return trap.ok() && !fallo && !p_colPaginas.empty();
}

std::int32_t F_OPCIMP::lngLeerCopias(const std::string& p_strTexto)
{
    const double v = std::nearbyint(kovel::leadingNumber(p_strTexto));
    // Written as a negated test so that a value that is not a number fails too. The exception is
    // caught by the trap in cmd_Click, which leaves the dialog open.
    if (!(v >= INT32_MIN && v <= INT32_MAX))
        throw kovel::RuntimeError(kovel::err::Overflow, "Overflow");
    return static_cast<std::int32_t>(v);
}

// The first match wins when names repeat. With the names "A" and "B", a proposal of " b " gives 2
// and an unknown name gives 1. Callers subtract 1 to get the combo box index.
int F_OPCIMP::intPosicionImpresora(const std::vector<std::string>& p_colNombres, const std::string& p_strPropuesta)
{
    int posicion = 0;
    for (std::size_t i = 0; i < p_colNombres.size(); ++i)
        if (posicion == 0 && text::ucaseTrim(p_colNombres[i]) == text::ucaseTrim(p_strPropuesta))
            posicion = static_cast<int>(i) + 1;
    if (posicion == 0 && !p_colNombres.empty())
        posicion = 1;
    return posicion;
}

// Builds the controls by hand, with positions in twips passed through pxOpcimp. The Spanish
// captions given here stay in place if no message manager is set, because Form_Load then loads no
// texts.
F_OPCIMP::F_OPCIMP(QWidget* p_padre) : QDialog(p_padre)
{
    setObjectName("F_OPCIMP");
    setWindowTitle(QString::fromUtf8("Opciones de impresión de BORRADORES _"));
    // Wider than its first design, so the texts of both languages fit.
    constexpr int ancho = 8100;
    setFixedSize(pxOpcimp(ancho), pxOpcimp(4080));
    auto* fra = new QFrame(this);
    fra->setObjectName("fra");
    fra->setFrameShape(QFrame::Box);
    fra->setGeometry(0, 0, pxOpcimp(ancho), pxOpcimp(3345));
    // Both labels share the object name "lbl"; the index tells them apart.
    auto etiqueta = [&](int i, const char* texto, const char* tag, int x, int y, int w) {
        auto* l = new QLabel(QString::fromUtf8(texto), fra);
        l->setObjectName("lbl");
        controls::setIndex(l, i);
        controls::setTag(l, tag);
        l->setGeometry(pxOpcimp(x), pxOpcimp(y) - 2, pxOpcimp(w), pxOpcimp(300));
        l->setWordWrap(false);
    };
    etiqueta(0, "Número de copias _", "MSG:NUM_COPIAS", 450, 540, 2250);
    m_txtCopias = new QLineEdit("1", fra);
    m_txtCopias->setObjectName("txtCopias");
    m_txtCopias->setGeometry(pxOpcimp(2850), pxOpcimp(480), pxOpcimp(1125), pxOpcimp(315) + 2);
    etiqueta(1, "Impresora _", "MSG:IMPRESORA", 450, 990, 2250);
    m_cboImpresoras = new QComboBox(fra);
    m_cboImpresoras->setObjectName("cboImpresoras");
    m_cboImpresoras->setGeometry(pxOpcimp(2850), pxOpcimp(930), pxOpcimp(3075), pxOpcimp(315) + 4);
    const char* opciones[3][2] = {{"Imprimir BORRADOR de  la página actual _", "MSG:BORRADOR_PAGINA"},
                                  {"Imprimir BORRADORES de todas las páginas _", "MSG:BORRADOR_TODAS"},
                                  {"Imprimir BORRADORES de las páginas seleccionadas. _", "MSG:BORRADOR_SELECCION"}};
    const int yOpcion[3] = {1530, 1860, 2190};
    for (int i = 0; i < 3; ++i) {
        m_opt[i] = new QRadioButton(QString::fromUtf8(opciones[i][0]), fra);
        m_opt[i]->setObjectName("optOpciones");
        controls::setIndex(m_opt[i], i);
        controls::setTag(m_opt[i], opciones[i][1]);
        m_opt[i]->setGeometry(pxOpcimp(300), pxOpcimp(yOpcion[i]), pxOpcimp(ancho - 600), pxOpcimp(285));
    }
    // Checked before the toggled signals are connected, so this causes no call to ActualizarRango;
    // the constructor makes that first call itself. The three buttons exclude each other because
    // they share the frame as parent.
    m_opt[0]->setChecked(true);
    m_lblRango = new QLabel(QString::fromUtf8("Indique las páginas y los rangos separados por comas  p.e: 1, 5, 4-8 _"),
                            fra);
    m_lblRango->setObjectName("lblRango");
    controls::setTag(m_lblRango, "MSG:RANGO");
    m_lblRango->setGeometry(pxOpcimp(1230), pxOpcimp(2470), pxOpcimp(ancho - 1330), pxOpcimp(260));
    m_cmdRango = new QPushButton(fra);
    m_cmdRango->setObjectName("cmdRango");
    m_cmdRango->setIcon(iconos::lista());
    m_cmdRango->setToolTip("TTT:SELECCION_LISTA");
    m_cmdRango->setGeometry(pxOpcimp(600), pxOpcimp(2580), pxOpcimp(435), pxOpcimp(435));
    connect(m_cmdRango, &QPushButton::clicked, this, [this] { cmdRango_Click(); });
    m_txtRango = new QLineEdit(fra);
    m_txtRango->setObjectName("txtRango");
    m_txtRango->setGeometry(pxOpcimp(1200), pxOpcimp(2740), pxOpcimp(ancho - 1500), pxOpcimp(345));
    const char* botones[2][2] = {{"&Aceptar _", "MSG:ACEPTAR_BOTON"}, {"&Cancelar _", "MSG:CANCELAR_BOTON"}};
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = new QPushButton(QString::fromUtf8(botones[i][0]), this);
        m_cmd[i]->setObjectName("cmd");
        controls::setIndex(m_cmd[i], i);
        controls::setTag(m_cmd[i], botones[i][1]);
        // The left edges fall at pixels 343 and 439: (8100 - 2955) / 15 and (8100 - 2955 + 1440) /
        // 15.
        m_cmd[i]->setGeometry(pxOpcimp(ancho - 2955 + 1440 * i), pxOpcimp(3510), pxOpcimp(1455), pxOpcimp(465));
        // The index is captured by value, since the loop variable no longer exists when the button
        // is clicked.
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    // Moving from one option to another emits toggled for both buttons. ActualizarRango reads the
    // current state of the third option and not the sender, so the number of calls does not
    // matter.
    for (QRadioButton* opcion : m_opt)
        connect(opcion, &QRadioButton::toggled, this, [this] { ActualizarRango(); });
    ActualizarRango();
    // The whole text is selected when a box takes the focus.
    for (QLineEdit* caja : {m_txtCopias, m_txtRango})
        caja->installEventFilter(this);
}

F_OPCIMP::~F_OPCIMP() = default;

std::string F_OPCIMP::strMensaje(const std::string& p_strCodigo)
{
    // Without a message manager the code itself serves as the text.
    return objGestorMensajes ? objGestorMensajes->strMensaje(p_strCodigo) : p_strCodigo;
}

void F_OPCIMP::showEvent(QShowEvent* p_evento)
{
    QDialog::showEvent(p_evento);
    // Qt sends a show event each time the dialog appears, but loading happens only at the first.
    // The properties must therefore be set before exec(); changing them later does not repeat the
    // checks.
    if (m_booCargada)
        return;
    m_booCargada = true;
    Form_Load();
}

void F_OPCIMP::Form_Load()
{
    ErrorTrap trap;
    colPaginas.clear();
    m_booImpresora = false;
    m_booLimites = false;
    // Accept stays off until the printer and the page bounds have both been checked at the end of
    // this method.
    m_cmd[0]->setEnabled(false);
    trap.step("Form_Load", [&] {
        if (objGestorMensajes)
            objGestorMensajes->CargarMensajes(this, "TITULO_OPCIONES_IMPRESION", true);
    });
    CargarImpresoras();
    // The default bounds 0 and 0 fail this test, while 1 and 1 pass as a document of one page.
    m_booLimites = lngPaginaMin > 0 && lngPaginaMax >= lngPaginaMin;
    m_cmd[0]->setEnabled(m_booImpresora && m_booLimites);
}

// Errors are trapped silently here. A failure before the selection, or an empty list, leaves
// m_booImpresora false, and that keeps Accept disabled in Form_Load.
void F_OPCIMP::CargarImpresoras()
{
    auto trap = ErrorTrap::silent();
    m_booImpresora = false;
    trap.step("CargarImpresoras", [&] {
        const auto nombres = kovel::printers::names();
        if (nombres.empty())
            return;
        // The system default is asked for only when the caller proposed no printer. A proposed
        // name that is not in the list falls to the first entry instead.
        if (strImpresora.empty())
            strImpresora = kovel::printers::defaultName();
        m_cboImpresoras->clear();
        for (const auto& n : nombres)
            m_cboImpresoras->addItem(QString::fromStdString(n));
        const int posicion = intPosicionImpresora(nombres, strImpresora);
        if (posicion >= 1 && posicion <= m_cboImpresoras->count()) {
            m_cboImpresoras->setCurrentIndex(posicion - 1);
            m_booImpresora = true;
        }
    });
}

void F_OPCIMP::ActualizarRango()
{
    const bool rango = m_opt[2]->isChecked();
    m_txtRango->setEnabled(rango);
    m_lblRango->setEnabled(rango);
    m_cmdRango->setEnabled(rango);
}

// Returns 1 to 3 for the checked option, one more than its index. With 0, cmd_Click collects no
// pages.
int F_OPCIMP::intOpcionImpresion() const
{
    for (int i = 0; i < 3; ++i)
        if (m_opt[i]->isChecked())
            return i + 1;
    return 0;
}

// Accepting the picker replaces the whole range text; cancelling leaves it as it was. Picked pages
// 2 and 5 become "2, 5", a form that booLeerIntervalo reads back when the dialog is accepted.
void F_OPCIMP::cmdRango_Click()
{
    ErrorTrap trap;
    trap.step("", [&] {
        F_LISTA_PAGINAS lista(this);
        lista.objGesMensajes = objGestorMensajes;
        lista.colPaginas = colPaginasDocumento;
        lista.booModoSeleccion = true;
        lista.exec();
        if (lista.booAceptar) {
            std::vector<std::string> numeros;
            for (std::int32_t p : lista.colPaginasSeleccionadas)
                numeros.push_back(std::to_string(p));
            m_txtRango->setText(QString::fromStdString(text::join(numeros, ", ")));
        }
    });
}

void F_OPCIMP::cmd_Click(int p_intIndex)
{
    // The result is reset on every click, so neither a cancel nor a refused attempt leaves pages
    // or an acceptance from before.
    colPaginas.clear();
    booAceptar = false;
    if (p_intIndex == 1) {
        reject();
        return;
    }
    ErrorTrap trap;
    bool error = false;
    trap.step("cmd_Click", [&] {
        switch (intOpcionImpresion()) {
        case 1:
            // The shown page is passed as both ends of a range, so the same bounds check applies
            // to it.
            AgregarRangoPaginas(lngPaginaActual, lngPaginaActual, lngPaginaMin, lngPaginaMax, colPaginas);
            break;
        case 2:
            AgregarRangoPaginas(lngPaginaMin, lngPaginaMax, lngPaginaMin, lngPaginaMax, colPaginas);
            break;
        case 3:
            if (!booLeerIntervalo(m_txtRango->text().toStdString(), lngPaginaMin, lngPaginaMax, colPaginas)) {
                kovel::showInformation("", strMensaje("ERROR_RANGO_IMPRESION"));
                // A return in here would leave only the lambda, so the flag carries the failure
                // out to the method.
                error = true;
            }
            break;
        default:
            break;
        }
    });
    // Leaving without accept() keeps the dialog open, and the user can correct the range.
    if (!trap.ok() || error)
        return;
    // The copies are read after the pages have passed. An overflow in the number lands in this
    // trap, and the dialog stays open with booAceptar still false.
    if (!trap.step("cmd_Click", [&] {
            strImpresora = m_cboImpresoras->currentText().toStdString();
            lngCopias = lngLeerCopias(m_txtCopias->text().toStdString());
        }))
        return;
    // Set only once every value has been read, because callers look at this flag and not at the
    // result of exec().
    booAceptar = true;
    accept();
}

bool F_OPCIMP::eventFilter(QObject* p_objeto, QEvent* p_evento)
{
    if (p_evento->type() == QEvent::FocusIn)
        if (auto* caja = qobject_cast<QLineEdit*>(p_objeto))
            QTimer::singleShot(0, caja, [caja] { caja->selectAll(); });
    return QDialog::eventFilter(p_objeto, p_evento);
}

} // namespace impresion
