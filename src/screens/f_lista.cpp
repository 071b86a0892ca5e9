// The code pick list window (see f_lista.h).
#include "screens/f_lista.h"

#include "common/widgets/cls_manejador_controles.h"
#include "common/widgets/controls.h"
#include "common/widgets/flex_grid.h"
#include "platform/error_trap.h"
#include "platform/text.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace text = kovel::text;
using kovel::ErrorTrap;

namespace {

constexpr int kTwips = 15;   // twips in a pixel
// In twips like the designed sizes: the description column is never narrower than 3500, about 233
// pixels, however short the texts are.
constexpr int kAnchoMinimoDescripcion = 3500;
constexpr int kAlinearCentroArriba = 3;
constexpr int kAlinearIzquierdaArriba = 0;

// Rounds to the nearest pixel instead of cutting off, so 3500 twips (233.33) give 233 and 3510
// (234) stay exact.
int px(int twips) { return static_cast<int>(std::lround(twips / double(kTwips))); }
QRect enTwips(int x, int y, int w, int h) { return QRect(px(x), px(y), px(w), px(h)); }

// A child widget normally lets its parent show through, so the palette colour alone would not be
// painted; autoFillBackground makes the widget fill itself with it.
void fondoGris(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The first member is not a caption but the key under which an entry holds its description in that
// language; the other four are the UTF-8 captions of the buttons and options.
struct Textos {
    const char* descripcion;
    const char* aceptar;
    const char* cancelar;
    const char* porCodigo;
    const char* porDescripcion;
};

const Textos kCastellano{"DES_CAS", "&Aceptar", "&Cancelar", "Ordenar por código", "Ordenar por descripción"};
const Textos kEuskera{"DES_EUS", "&Onartu", "&Utzi", "Ordenatu kodearen arabera", "Ordenatu deskripzioaren arabera"};

} // namespace

// Builds the controls at their designed places only. Captions, rows and the final size depend on
// members the caller sets after construction, so they wait for Cargar at the first show.
F_LISTA::F_LISTA(QWidget* parent) : QDialog(parent), m_Manejador(std::make_unique<clsManejadorControles>())
{
    setObjectName(QStringLiteral("F_LISTA"));
    setWindowTitle(QStringLiteral("Lista"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    fondoGris(this);
    resize(px(kAnchoDisenado), px(kAltoDisenado));

    grdLista = new FlexGrid(this);
    grdLista->setObjectName(QStringLiteral("grdLista"));
    grdLista->setGeometry(enTwips(105, 90, 5265, 2805));
    grdLista->Cols(2);
    grdLista->FixedRows(0);
    // This single empty row stays in the grid until Cargar has put the entries above it.
    grdLista->Rows(1);
    grdLista->setWordWrap(true);

    QFont letraOpciones(QStringLiteral("Small Fonts"));
    letraOpciones.setPointSizeF(6.75);
    for (int i = 0; i < 2; ++i) {
        opt[i] = new QRadioButton(this);
        opt[i]->setObjectName(QStringLiteral("opt"));
        // Both options share one object name, as both buttons do, and the index is what tells them
        // apart.
        kovel::controls::setIndex(opt[i], i);
        opt[i]->setGeometry(enTwips(120, i == 0 ? 2910 : 3180, 2490, 300));
        opt[i]->setFont(letraOpciones);
        fondoGris(opt[i]);
        // Qt emits clicked for the user's action but not for setChecked, so preselecting an option
        // here or in Cargar does not sort the list: it keeps the caller's order until the user
        // picks an option.
        connect(opt[i], &QRadioButton::clicked, this, [this, i] { optClick(i); });

        cmd[i] = new QPushButton(this);
        cmd[i]->setObjectName(QStringLiteral("cmd"));
        kovel::controls::setIndex(cmd[i], i);
        cmd[i]->setGeometry(enTwips(i == 0 ? 2970 : 4185, 3000, 1155, 435));
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmdClick(i); });
    }
    opt[0]->setChecked(true);
    cmd[0]->setDefault(true);

    connect(grdLista, &FlexGrid::DblClick, this, [this] { cmdClick(0); });
    connect(grdLista, &FlexGrid::SelChange, this, [this] { grdListaSelChange(); });
}

// Defined here, where clsManejadorControles is a complete type; the header only declares it, and
// the unique_ptr needs the full type to delete it.
F_LISTA::~F_LISTA() = default;

// Only the first show loads the list. Without the flag, hiding and showing the window again would
// add every entry a second time.
void F_LISTA::showEvent(QShowEvent* event)
{
    if (!m_booCargado) {
        m_booCargado = true;
        Cargar();
        // Centred on the screen, at its final size.
        if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
            // Cargar must have run by now, since it may resize the window. At the designed width
            // of 364 pixels, on an area 1920 wide starting at 0, the left edge lands at (1920 -
            // 364) / 2 = 778.
            const QRect area = pantalla->availableGeometry();
            move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
        }
        grdLista->setFocus();
    }
    QDialog::showEvent(event);
}

void F_LISTA::Cargar()
{
    ErrorTrap trap;
    const char* const t = "Load";

    // The title as given: a leading blank would show as a gap before it.
    trap.step(t, [&] { setWindowTitle(QString::fromStdString(strTitulo)); });

    // Only an exact "E" selects the Basque texts; any other value, a lower-case "e" or an empty
    // one included, gives the Spanish ones.
    const Textos& textos = strIdioma == "E" ? kEuskera : kCastellano;
    trap.step(t, [&] {
        cmd[0]->setText(QString::fromUtf8(textos.aceptar));
        cmd[1]->setText(QString::fromUtf8(textos.cancelar));
        // A caption of blanks alone counts as not given, but one that is given is shown untrimmed.
        const std::string uno = text::trim(strDescripcionOption1).empty() ? textos.porCodigo : strDescripcionOption1;
        const std::string dos =
            text::trim(strDescripcionOption2).empty() ? textos.porDescripcion : strDescripcionOption2;
        opt[0]->setText(QString::fromStdString(uno));
        opt[1]->setText(QString::fromStdString(dos));
        // An option's caption runs as far as the buttons, not into the
        // edge of its designed width ("Ordenatu deskripzioaren arabera").
        for (QRadioButton* o : opt) {
            // With the designed places the room is 198 - 8 - 4 = 186 pixels and the width 166: a
            // caption needing 180 gets 180, one needing 300 stops at 186, one needing 100 keeps
            // 166. The inner max keeps the upper bound from falling below the lower one, which
            // std::clamp requires.
            const int hueco = cmd[0]->x() - o->x() - 4;
            o->resize(std::clamp(o->sizeHint().width(), o->width(), std::max(o->width(), hueco)), o->height());
        }
    });

    // The description column is as wide as its widest text in capitals.
    const int entradas = Lista ? Lista->count() : 0;
    int anchoDescripcion = kAnchoMinimoDescripcion;
    const QFontMetrics medida(grdLista->font());
    for (int i = 1; i <= entradas; ++i) {
        trap.step(t, [&] {
            const std::string d = text::ucase(text::trim(Lista->collection(i)->item(textos.descripcion).toText()));
            // Measured in pixels and turned back into twips for ColWidth: 250 pixels become 3750
            // and widen the column, 200 become 3000 and leave the minimum of 3500.
            const int ancho = medida.horizontalAdvance(QString::fromStdString(d)) * kTwips;
            anchoDescripcion = std::max(anchoDescripcion, ancho);
        });
    }
    trap.step(t, [&] {
        grdLista->ColWidth(0, 1000);
        grdLista->ColAlignment(0, kAlinearCentroArriba);
        grdLista->ColWidth(1, anchoDescripcion);
        grdLista->ColAlignment(1, kAlinearIzquierdaArriba);
    });

    // One row per entry in the list's order; the designed empty row, last,
    // goes once there is one.
    grdLista->Redraw(false);
    for (int i = 1; i <= entradas; ++i) {
        // Declared inside the loop so that each row starts with empty texts and cannot inherit
        // those of the row before.
        std::string codigo, descripcion;
        trap.step(t, [&] { codigo = Lista->collection(i)->item("CODIGO").toText(); });
        trap.step(t, [&] { descripcion = Lista->collection(i)->item(textos.descripcion).toText(); });
        // The list counts from 1 and the grid from 0, and the tab separates the two columns. Each
        // insertion pushes the empty row down: after three entries they fill rows 0 to 2 and the
        // empty row is 3, which is the number RemoveItem gets below.
        trap.step(t, [&] { grdLista->AddItem(codigo + "\t" + descripcion, i - 1); });
    }
    trap.step(t, [&] {
        if (entradas > 0) {
            grdLista->RemoveItem(entradas);
        } else {
            cmd[0]->setEnabled(false);
            grdLista->setEnabled(false);
        }
    });
    trap.step(t, [&] {
        grdLista->Col(0);
        grdLista->Row(0);
        grdLista->ColSel(grdLista->Cols() - 1);
        grdLista->RowSel(0);
    });
    grdLista->Redraw(true);

    trap.step(t, [&] {
        opt[0]->setVisible(booOrdenable);
        opt[1]->setVisible(booOrdenable);
        opt[0]->setChecked(true);
    });

    // The grid grows with the window; options and buttons follow its edges.
    trap.step(t, [&] {
        // The grid's two flags make it grow in both directions; of the last two, the third ties a
        // control to the right edge and the fourth to the bottom.
        const std::int32_t uno = 1;
        m_Manejador->InicializarFormularioNormal(this);
        m_Manejador->AsignarControlAdaptable(grdLista, true, true, false, false, uno, uno);
        for (int i = 0; i < 2; ++i)
            m_Manejador->AsignarControlAdaptable(opt[i], false, false, false, true, uno, uno);
        for (int i = 0; i < 2; ++i)
            m_Manejador->AsignarControlAdaptable(cmd[i], false, false, true, true, uno, uno);
    });
    // Comes after the controls are registered at their designed places, so that they follow this
    // change of size too. Each side is independent: 7500 by 0 gives 500 pixels wide and keeps the
    // height.
    trap.step(t, [&] {
        if (lngAncho != 0 || lngAlto != 0)
            resize(lngAncho != 0 ? px(lngAncho) : width(), lngAlto != 0 ? px(lngAlto) : height());
    });
}

// Clears the previous result first, so Cancel needs nothing more than that. On Accept the texts
// come from the grid and not from Lista, because sorting moves the grid's rows and a row number no
// longer matches an entry's position.
void F_LISTA::cmdClick(int p_intIndex)
{
    booAceptar = false;
    strCodigo.clear();
    strDescripcion.clear();
    if (p_intIndex == 0) {
        ErrorTrap::silent().step("", [&] {
            const std::int32_t fila = grdLista->RowSel();
            if (fila >= 0) {
                strCodigo = grdLista->TextMatrix(fila, 0);
                strDescripcion = grdLista->TextMatrix(fila, 1);
            }
        });
        booAceptar = true;
    }
    done(p_intIndex == 0 ? QDialog::Accepted : QDialog::Rejected);
}

// Does not call QDialog::reject: cmdClick clears the result members and then ends in done with
// Rejected.
void F_LISTA::reject()
{
    // Esc and the close box cancel as the Cancel button does.
    cmdClick(1);
}

// Accept and Cancel both end here, so the controls' remembered state is saved once per closing,
// before the dialog hides.
void F_LISTA::done(int resultado)
{
    ErrorTrap::silent().step("", [&] { m_Manejador->GuardarControlesConMemoria(this); });
    QDialog::done(resultado);
}

void F_LISTA::grdListaSelChange()
{
    // The selected row is always shown whole.
    ErrorTrap::silent().step("", [&] {
        // The row is read before the current cell moves. A selection dragged from row 2 to row 5
        // ends as row 5 alone, across both columns.
        const std::int32_t fila = grdLista->RowSel();
        grdLista->Col(0);
        grdLista->Row(fila);
        grdLista->ColSel(grdLista->Cols() - 1);
        grdLista->RowSel(fila);
    });
}

void F_LISTA::optClick(int p_intIndex)
{
    ErrorTrap::silent().step("", [&] {
        // The option's index is also the column to sort by: 0 the code, 1 the description.
        // Afterwards the first row is selected and scrolled to the top, so the row highlighted
        // before the sort is not kept.
        grdLista->Col(p_intIndex);
        grdLista->Sort(FlexGrid::kOrdenGenericoAscendente);
        grdLista->Col(0);
        grdLista->Row(0);
        grdLista->ColSel(grdLista->Cols() - 1);
        grdLista->RowSel(0);
        grdLista->TopRow(0);
        grdLista->Redraw(true);
    });
}
