/*
 * Asks for the options of a paper run or of an Internet file, m_booImpresion choosing between the
 * two layouts of one window. The options live in m_colParametrosImpresion under short keys;
 * MEM_PAN copies them to the controls and PAN_MEM reads them back. Cargar rebuilds the window for
 * a showing: design positions, captions, rows, printers, then the options remembered in the INI
 * file. Aceptar reads the controls, validates, saves the options and only then sets
 * m_booAceptarPulsado, which the other ways out leave false.
 */
#include "filing/windows/f_impresora.h"

#include "common/b_utilidades_comun.h"
#include "common/widgets/b_utilidades_comun_ventanas.h"
#include "common/widgets/controls.h"
#include "common/zeg_fic.h"
#include "filing/windows/ventana_comun.h"
#include "platform/codepage.h"
#include "platform/gui/focus_handlers.h"
#include "platform/gui/pasted_text.h"
#include "platform/gui/window_look.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "platform/value.h"
#include "validation/date_validator.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace gpre {

using namespace kovel;

namespace {

// Reading and writing share these three names, so what EscribirOpcionesINI saves is found again by
// LeerOpcionesINI.
constexpr const char* kCarpetaINI = "($WINDIR)";
constexpr const char* kFicheroINI = "ZEV.INI";
constexpr const char* kSeccionINI = "OPCIONES IMPRESION";

// The base area, the preview row's height and the optional rows, in twips.
constexpr double kAnchoBase = 4650;
constexpr double kAltoBase = 2445;
constexpr double kAltoPrevisualizacion = 420;
// Lower than kAltoBase (2445), so an optional row lies outside the window until Cargar makes the
// window taller.
constexpr double kArribaOpcionales = 2490;
constexpr double kAltoOpcional = 390;

// The number a copies text begins with, as decimal text; "0" when none.
std::string strNumero(const std::string& p_strTexto)
{
    double v = 0;
    try {
        v = kovel::leadingNumber(p_strTexto);
    } catch (...) {
        v = 0;
    }
    // The round trip through a number also normalises the text: "07" becomes "7" and an empty
    // field becomes "0".
    return std::to_string(static_cast<long long>(std::trunc(v)));
}

// Whether the data file, whose text is Windows-1252, holds a piece of the
// place of signature as the run writes it (in capitals): a character it
// cannot hold, or a control character that would break its record, would
// refuse every paper run of the return.
bool booCabeEnFichero(const QString& p_strTexto)
{
    // For QChar the halves of a surrogate pair are not printable, so a character beyond the basic
    // plane, such as an emoji, is refused already here.
    for (const QChar c : p_strTexto)
        if (!c.isPrint()) return false;
    // The converted bytes are thrown away; only whether the conversion succeeds matters.
    std::string bytes;
    return kovel::codepage::fromUtf8(text::ucase(p_strTexto.toStdString()), kovel::codepage::CodePage::Windows1252,
                                     bytes);
}

// One text in its two languages, as UTF-8. Cargar picks one of them by booCastellano.
struct Textos {
    const char* cas;
    const char* eus;
};

} // namespace

// Creates the controls once, without captions and mostly without positions: Disenar and Cargar set
// those again for each showing. The indexes given here are the ones the rest of the class and its
// accessors use.
F_IMPRESORA::F_IMPRESORA(QWidget* parent) : QDialog(parent)
{
    setObjectName("F_IMPRESORA");
    PonerLetraDiseno(this);
    // This window does have a close button; closeEvent and reject make it count as Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    m_colMensajes = Collection::create();
    m_colParametrosImpresion = Collection::create();
    // The full set of keys. The setter refuses a key that is not in the collection, so a new
    // option has to be added here first. The blanks and "N" stand for boxes that are not ticked,
    // as in PAN_MEM.
    const std::pair<const char*, const char*> parametros[] = {
        {"LOC", ""}, {"FEC", ""}, {"IMP", ""}, {"INT", "1"}, {"ADM", "1"}, {"FIN", ""},
        {"APL", "N"}, {"DEU", "N"}, {"SUS", " "}, {"COM", " "}, {"PREV", " "}, {"HJS", " "}};
    for (const auto& [clave, valor] : parametros)
        m_colParametrosImpresion->add(Value(std::string(valor)), clave);

    QPalette gris = palette();
    gris.setColor(QPalette::Window, QColor(224, 224, 224));
    // Frames that are not asked to be grey keep the dialog's own background. No frame is made for
    // index 4, which is why Disenar tests the pointers.
    auto marco = [&](int i, bool grisClaro) {
        m_Fra[i] = new QFrame(this);
        m_Fra[i]->setObjectName("Fra");
        controls::setIndex(m_Fra[i], i);
        m_Fra[i]->setFrameShape(QFrame::NoFrame);
        if (grisClaro) {
            m_Fra[i]->setAutoFillBackground(true);
            m_Fra[i]->setPalette(gris);
        }
    };
    auto etiqueta = [&](QWidget* padre, int i) {
        m_Lbl[i] = new QLabel(padre);
        m_Lbl[i]->setObjectName("Lbl");
        controls::setIndex(m_Lbl[i], i);
    };
    auto texto = [&](QWidget* padre, int i, int largo) {
        m_Txt[i] = new QLineEdit(padre);
        m_Txt[i]->setObjectName("Txt");
        controls::setIndex(m_Txt[i], i);
        m_Txt[i]->setMaxLength(largo);
        // The filter capitalises what is typed and tidies the values when a field is left.
        m_Txt[i]->installEventFilter(this);
    };
    auto casilla = [&](QWidget* padre, int i) {
        m_chk[i] = new QCheckBox(padre);
        m_chk[i]->setObjectName("chk");
        controls::setIndex(m_chk[i], i);
        // Connected to clicked, which setChecked does not fire: when chk_Click or Cargar unticks
        // boxes, chk_Click is not started again.
        connect(m_chk[i], &QCheckBox::clicked, this, [this, i] { chk_Click(i); });
    };

    marco(0, true);
    etiqueta(m_Fra[0], 3);
    texto(m_Fra[0], 3, 10);
    etiqueta(m_Fra[0], 0);
    texto(m_Fra[0], 0, 20);
    etiqueta(m_Fra[0], 1);
    texto(m_Fra[0], 1, 2);
    etiqueta(m_Fra[0], 2);
    texto(m_Fra[0], 2, 2);
    // The place goes into the data file: a paste types it character by
    // character, in capitals, leaving out what the file cannot hold.
    routePastes(m_Txt[0], [campo = m_Txt[0]](const QString& p_strPegado) {
        const QString texto = pastedText(p_strPegado);
        for (qsizetype i = 0; i < texto.size(); ++i) {
            // A surrogate pair is taken as one character of two units. With a pair at 0, i goes to
            // 1 here and to 2 by the loop, so its second half is not seen alone.
            const qsizetype largo = texto[i].isHighSurrogate() && i + 1 < texto.size() ? 2 : 1;
            const QString caracter = texto.mid(i, largo);
            i += largo - 1;
            // The first insert replaces any selected text, as a normal paste would, and the
            // field's maximum length still applies.
            if (booCabeEnFichero(caracter)) campo->insert(caracter.toUpper());
        }
    });
    // Copies are whole counts: digits only, typed or pasted.
    for (int i : {1, 2}) {
        m_Txt[i]->setAlignment(Qt::AlignCenter);
        // The pattern also accepts an empty field, which PAN_MEM then reads as 0.
        m_Txt[i]->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), m_Txt[i]));
    }

    marco(1, true);
    etiqueta(m_Fra[1], 5);
    m_txtFichero = new QLineEdit(m_Fra[1]);
    m_txtFichero->setObjectName("txtFichero");
    // The user cannot type here: the name comes from the FIN option through MEM_PAN, so it has to
    // be set before the window is loaded.
    m_txtFichero->setReadOnly(true);
    QPalette amarillo = m_txtFichero->palette();
    amarillo.setColor(QPalette::Base, QColor(255, 255, 192));
    m_txtFichero->setPalette(amarillo);
    m_txtFichero->installEventFilter(this);
    m_LblInternet = new QLabel(m_Fra[1]);
    m_LblInternet->setObjectName("LblInternet");
    m_LblInternet->setWordWrap(true);

    marco(5, false);
    m_ChkPreVi = new QCheckBox(m_Fra[5]);
    m_ChkPreVi->setObjectName("ChkPreVi");
    controls::setIndex(m_ChkPreVi, 0);
    // Its print-mode caption is the dialog's longest; a point smaller, it
    // fits the row.
    QFont pequena = font();
    pequena.setPointSizeF(7);
    m_ChkPreVi->setFont(pequena);

    m_cboImpresoras = new QComboBox(this);
    m_cboImpresoras->setObjectName("cboImpresoras");
    m_cboImpresoras->setEditable(false);

    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = new QPushButton(this);
        m_cmd[i]->setObjectName("cmd");
        controls::setIndex(m_cmd[i], i);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { i == 0 ? Aceptar() : Cancelar(); });
    }
    m_cmd[0]->setDefault(true);
    // Keeps Cancel from becoming the default button when it gets the focus, so OK remains the one
    // for Enter.
    m_cmd[1]->setAutoDefault(false);

    marco(2, false);
    casilla(m_Fra[2], 0);
    casilla(m_Fra[2], 1);
    marco(3, false);
    // Box 3 stands to the left of box 2. Disenar and ColocarCasillasOpcionales rely on the same
    // pairing.
    casilla(m_Fra[3], 3);
    casilla(m_Fra[3], 2);
    marco(6, false);
    casilla(m_Fra[6], 4);

    // Focus order as designed.
    QWidget* orden[] = {m_Txt[3], m_Txt[0], m_Txt[1], m_Txt[2], m_txtFichero, m_cboImpresoras, m_cmd[0], m_cmd[1],
                        m_chk[0], m_chk[1], m_chk[2], m_chk[3], m_chk[4], m_ChkPreVi};
    for (std::size_t i = 0; i + 1 < std::size(orden); ++i)
        setTabOrder(orden[i], orden[i + 1]);
}

F_IMPRESORA::~F_IMPRESORA() = default;

// There is no label with index 4. The other indexes have to be those created in the constructor.
QLabel* F_IMPRESORA::Lbl(int p_intIndice) const { return p_intIndice == 4 ? nullptr : m_Lbl[p_intIndice]; }
QFrame* F_IMPRESORA::Fra(int p_intIndice) const { return m_Fra[p_intIndice]; }

// Any language code other than "C" selects the eus texts.
bool F_IMPRESORA::booCastellano() const { return m_strIdioma == "C"; }

// An unknown key is reported to the user and read as empty text, so a caller cannot tell it from
// an empty option by the result.
std::string F_IMPRESORA::strValorParametro(const std::string& p_strParametro) const
{
    if (const Value* v = m_colParametrosImpresion->find(p_strParametro))
        return v->toText();
    showMessage(MsgIcon::Information, MsgButtons::OK, "Get Parametros", "No existe la clave: " + p_strParametro);
    return std::string();
}

// Only changes options that exist: a misspelt key brings a message and leaves the collection as it
// was.
void F_IMPRESORA::strValorParametro(const std::string& p_strParametro, const std::string& p_strValor)
{
    if (!m_colParametrosImpresion->contains(p_strParametro)) {
        showMessage(MsgIcon::Information, MsgButtons::OK, "Let Parametro",
                    "Intentaba insertar una Clave " + p_strParametro + " incorrecta");
        return;
    }
    m_colParametrosImpresion->item(p_strParametro) = Value(p_strValor);
}

// The window as designed: every showing starts from here.
void F_IMPRESORA::Disenar()
{
    // Also takes back the width that ColocarCasillasOpcionales may have added in an earlier
    // showing.
    setFixedSize(px(kAnchoBase), px(kAltoBase));
    m_Fra[0]->setGeometry(twips(0, 0, kAnchoBase, 1545));
    m_Lbl[3]->setGeometry(twips(120, 105, 1215, 255));
    m_Txt[3]->setGeometry(twips(120, 360, 1215, 330));
    // The date box as designed is a few pixels short of a whole date in the
    // windows' font: it takes what the date needs, short of the place box.
    {
        const int marco = m_Txt[3]->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_Txt[3]);
        const int fecha = m_Txt[3]->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000"));
        const int ancho = fecha + 2 * marco + 2 * 2 + 1;   // frame, the box's own text margins, the caret
        // The box only grows, never shrinks. The limit stops it two pixels short of the place box:
        // at 15 twips to the pixel, 1350 twips are 90 pixels, so it may reach 88.
        if (m_Txt[3]->width() < ancho) m_Txt[3]->resize(std::min(ancho, px(1470 - 120) - 2), m_Txt[3]->height());
    }
    m_Lbl[0]->setGeometry(twips(1470, 105, 3060, 255));
    m_Txt[0]->setGeometry(twips(1470, 360, 3060, 330));
    m_Lbl[1]->setGeometry(twips(1470, 810, 2460, 255));
    m_Txt[1]->setGeometry(twips(3960, 780, 570, 330));
    m_Lbl[2]->setGeometry(twips(1470, 1200, 2460, 255));
    m_Txt[2]->setGeometry(twips(3960, 1170, 570, 330));

    // Designed below the print frame; Cargar moves it onto that frame's place, as only one of the
    // two is shown.
    m_Fra[1]->setGeometry(twips(0, 1650, kAnchoBase, 1545));
    m_Lbl[5]->setGeometry(twips(120, 105, 4410, 255));
    m_txtFichero->setGeometry(twips(120, 360, 4410, 330));
    m_LblInternet->setGeometry(twips(120, 810, 4410, 600));

    m_Fra[5]->setGeometry(twips(0, 1560, kAnchoBase, kAltoPrevisualizacion));
    m_ChkPreVi->setGeometry(twips(120, 45, 4470, 330));
    m_cboImpresoras->setGeometry(twips(120, 2085, 2475, 315));
    m_cmd[0]->setGeometry(twips(2700, 2025, 900, 375));
    m_cmd[1]->setGeometry(twips(3660, 2025, 900, 375));

    // The three rows share one position here; Cargar moves apart those that are shown together.
    for (int i : {2, 3, 6})
        m_Fra[i]->setGeometry(twips(0, kArribaOpcionales, kAnchoBase, kAltoOpcional));
    m_chk[0]->setGeometry(twips(90, 45, 2190, 300));
    m_chk[1]->setGeometry(twips(2310, 45, 2310, 300));
    m_chk[3]->setGeometry(twips(90, 45, 2190, 300));
    m_chk[2]->setGeometry(twips(2310, 45, 2310, 300));
    m_chk[4]->setGeometry(twips(120, 45, 4440, 300));
    // Undoes the hiding of an earlier load; Cargar then hides what the current mode does not use.
    for (QFrame* f : m_Fra)
        if (f)
            f->setVisible(true);
    m_Lbl[2]->setVisible(true);
    m_Txt[2]->setVisible(true);
    // The previous load may have disabled OK for lack of printers.
    m_cmd[0]->setEnabled(true);
}

// The two check boxes of an optional row side by side, the second a gap
// after the first's caption ("Solicitud de Aplazamiento" ran into the next
// box): where a shown row needs more than the window's width, the window
// widens and its contents spread, centred as they were. Rows that fit keep
// their design (90 and 2310 twips in).
void F_IMPRESORA::ColocarCasillasOpcionales()
{
    constexpr int kHueco = 10;
    const int izquierda = px(90);
    const int segundaDisenada = px(2310);
    // What the design leaves to the right of the second box: 4650 - 4620 = 30 twips.
    const int derecha = px(kAnchoBase) - px(2310 + 2310);
    const std::pair<QCheckBox*, QCheckBox*> filas[] = {{m_chk[0], m_chk[1]}, {m_chk[3], m_chk[2]}};
    // The second box starts at its design position unless the first caption needs more. At 15
    // twips to the pixel the design gives 154; a first box 160 wide needs 6 + 160 + 10 = 176, so
    // 176 is used.
    auto inicioSegunda = [&](QCheckBox* primera) {
        return std::max(segundaDisenada, izquierda + primera->sizeHint().width() + kHueco);
    };
    // Only rows on show can widen the window. The test below is isVisibleTo because the dialog
    // itself is not on screen yet while it loads, when isVisible would be false for all of them.
    int ancho = width();
    for (const auto& [primera, segunda] : filas)
        if (primera->parentWidget()->isVisibleTo(this))
            ancho = std::max(ancho, inicioSegunda(primera) + segunda->sizeHint().width() + derecha);
    if (ancho > width()) {
        // The old width has to be kept before the resize, as spreadContents is given both it and
        // the growth.
        const int antes = width();
        setFixedWidth(ancho);
        kovel::spreadContents(this, antes, ancho - antes);
    }
    // Runs after the widening, because the second box is measured from its row's current width.
    // The first box ends two pixels before the second.
    for (const auto& [primera, segunda] : filas) {
        const int x = inicioSegunda(primera);
        primera->setGeometry(izquierda, primera->y(), x - izquierda - 2, primera->height());
        segunda->setGeometry(x, segunda->y(), primera->parentWidget()->width() - derecha - x, segunda->height());
    }
}

// The order of the steps matters. Disenar comes first because later steps move controls relative
// to the design, and the options are read before MEM_PAN shows them. FIN is not touched, so a file
// name set beforehand survives.
void F_IMPRESORA::Cargar()
{
    // While this is true, a field that loses the focus does not run PAN_MEM, which would read
    // controls that are only half loaded.
    m_booCargando = true;
    m_booAceptarPulsado = false;
    Disenar();
    const bool cas = booCastellano();
    auto t = [cas](const Textos& x) { return QString::fromUtf8(cas ? x.cas : x.eus); };

    // 1. Captions.
    m_cmd[0]->setText(t({"&Aceptar", "&Onartu"}));
    m_cmd[1]->setText(t({"&Cancelar", "&Utzi"}));
    // With two counts on show the captions must tell them apart; with one, a general caption does.
    m_Lbl[0]->setText(t({"Localidad", "Herria"}));
    m_Lbl[1]->setText(m_booAdministracion ? t({"Copias Interesado", "Interesatuaren Kopiak"})
                                          : t({"Número de copias", "Aldakien Kopurua"}));
    m_Lbl[2]->setText(t({"Copias Administración", "Administrazioaren Kopiak"}));
    m_Lbl[3]->setText(t({"Fecha", "Data"}));
    m_Lbl[5]->setText(t({"Fichero Internet", "Interneteko Fitxategia"}));
    m_LblInternet->setText(t({"Impresión de la Hoja Informativa de las presentaciones telemáticas",
                              "Aurkezpen telematikoen informazio orriaren inprimaketa"}));
    m_chk[0]->setText(t({"Solicitud de Aplazamiento", "Gerorapen eskabidea"}));
    m_chk[1]->setText(t({"Reconocimiento de Deuda", "Zorraren aintzatespena"}));
    m_chk[2]->setText(t({"Sustitutiva", "Ordezkoa"}));
    m_chk[3]->setText(t({"Complementaria", "Osagarria"}));
    m_chk[4]->setText(t({"Imprimir Hojas Internas", "Inprimatu barne orriak"}));
    m_ChkPreVi->setText(m_booImpresion
                            ? t({"Previsualizar antes de imprimir (sólo ejemplar de Administración)",
                                 "Inprimatu aurretik aurreikusia (Bakarrik Administrazio Alea)"})
                            : t({"Previsualizar antes de imprimir", "Inprimatu aurretik aurreikusia"}));
    m_Lbl[2]->setVisible(m_booAdministracion);
    m_Txt[2]->setVisible(m_booAdministracion);

    // 2. The messages of the language.
    m_colMensajes = Collection::create();
    m_colMensajes->add(Value(t({"Fecha incorrecta", "Data oker dago"}).toStdString()));
    m_colMensajes->add(Value(t({"El Fichero ya existe ¿Desea sobreescribirlo?",
                                "Izen bereko fitxategia dago. Haren gainean idatzi nahi duzu?"})
                                 .toStdString()));
    m_colMensajes->add(
        Value(t({"El número de copias no puede ser 0", "0 aldaki inprimatzeko eskatu duzu"}).toStdString()));

    // 3-5. Lengths, the internet frame in place of the print frame, boxes cleared.
    m_Txt[0]->setMaxLength(20);
    m_Txt[1]->setMaxLength(2);
    m_Txt[2]->setMaxLength(2);
    m_Txt[3]->setMaxLength(10);
    m_Fra[1]->move(m_Fra[0]->pos());
    for (QCheckBox* c : m_chk)
        c->setChecked(false);
    m_ChkPreVi->setChecked(false);

    // 6-7. The preview row, or everything below it moved up in its place.
    m_Fra[5]->setVisible(m_booHabilPrevisualizacion);
    int alto = px(kAltoBase);
    // The window shrinks by what the controls move up: 2445 - 420 = 2025 twips high, the buttons
    // go from 2025 to 1605 and the optional rows from 2490 to 2070.
    if (!m_booHabilPrevisualizacion) {
        const int h = px(std::round(kAltoPrevisualizacion));
        for (QWidget* w : std::initializer_list<QWidget*>{m_Fra[2], m_Fra[3], m_Fra[6], m_cmd[0], m_cmd[1],
                                                          m_cboImpresoras})
            w->move(w->x(), w->y() - h);
        alto -= h;
    }

    // 8-9. The mode. In print mode the window grows by each enabled optional
    // row; the rows stack in this order when more than one is enabled.
    if (m_booImpresion) {
        m_Fra[0]->setVisible(true);
        m_Fra[1]->setVisible(false);
        m_Fra[2]->setVisible(m_booHabilDeudaAplaza);
        m_Fra[6]->setVisible(m_booHabilImpHojasInternas);
        m_Fra[3]->setVisible(m_booHabilCompleSustit);
        // How far the next row must go down. With frames 3 and 2 on show, frame 3 stays put and
        // frame 2 moves 390 + 50 = 440 twips down; the window grows by 880 in all.
        int abajo = 0;
        for (QFrame* fila : {m_Fra[3], m_Fra[2], m_Fra[6]}) {
            if (!fila->isVisibleTo(this))
                continue;
            fila->move(fila->x(), fila->y() + abajo);
            const int crece = fila->height() + px(50);
            alto += crece;
            abajo += crece;
        }
        setWindowTitle(t({"Opciones de Impresión", "Inprimatzeko aukerak"}));
    } else {
        // The window does not grow in this mode: no optional row is shown,
        // and a row left below its edge would still be a Tab stop.
        m_Fra[0]->setVisible(false);
        m_Fra[2]->setVisible(false);
        m_Fra[3]->setVisible(false);
        m_Fra[6]->setVisible(false);
        m_Fra[1]->setVisible(true);
        setWindowTitle(t({"Obtener fichero para presentar por Internet",
                          "Eskuratu Interneten bidez aurkezteko Fitxategia"}));
    }
    // Needs the rows' visibility settled above, and may change the width that the next line fixes.
    ColocarCasillasOpcionales();
    setFixedSize(width(), alto);

    // 10-11. The printers, the default one selected; none: OK cannot be pressed.
    const ListaImpresoras impresoras = ImpresorasInstaladas();
    m_cboImpresoras->clear();
    for (const std::string& nombre : impresoras.nombres) {
        m_cboImpresoras->addItem(QString::fromStdString(nombre));
        if (text::equalsNoCase(text::trim(nombre), text::trim(impresoras.porDefecto)))
            m_cboImpresoras->setCurrentIndex(m_cboImpresoras->count() - 1);
    }
    // Holds in both modes, so without a printer the file option cannot be accepted either.
    if (m_cboImpresoras->count() == 0)
        m_cmd[0]->setEnabled(false);

    // 12-14. Today's date, the remembered options, the controls.
    strValorParametro("FEC", QDate::currentDate().toString("dd/MM/yyyy").toStdString());
    LeerOpcionesINI();
    MEM_PAN();
    m_booCargando = false;
}

void F_IMPRESORA::Mostrar()
{
    Cargar();
    QWidget* primero = m_booImpresion ? static_cast<QWidget*>(m_Txt[3]) : static_cast<QWidget*>(m_txtFichero);
    // A zero timer fires once exec runs its event loop, so the focus is set and alMostrar is
    // called with the window already up. The first field depends on the mode because the other
    // frame is hidden.
    QTimer::singleShot(0, this, [this, primero] {
        primero->setFocus(Qt::OtherFocusReason);
        if (alMostrar)
            alMostrar(*this);
    });
    exec();
}

// The second value is the default for an option not yet saved: one copy of each kind, and no place
// or printer.
void F_IMPRESORA::LeerOpcionesINI()
{
    auto leer = [](const char* clave, const char* defecto) {
        return B_Utilidades_Comun::strLeerINI(kCarpetaINI, kFicheroINI, kSeccionINI, clave, defecto);
    };
    strValorParametro("LOC", leer("Localidad", ""));
    strValorParametro("INT", leer("Interesado", "1"));
    strValorParametro("ADM", leer("Administracion", "1"));
    strValorParametro("IMP", leer("Impresora", ""));
}

// The names must match those in LeerOpcionesINI. Aceptar calls this after validation, so cancelled
// or refused options are not remembered.
void F_IMPRESORA::EscribirOpcionesINI()
{
    // The four options in one change of the file.
    B_Utilidades_Comun::booEscribirINI(kCarpetaINI, kFicheroINI, kSeccionINI,
                                       {{"Localidad", strValorParametro("LOC")},
                                        {"Interesado", strValorParametro("INT")},
                                        {"Administracion", strValorParametro("ADM")},
                                        {"Impresora", strValorParametro("IMP")}});
}

// The check boxes are not written here, so the refresh made when a field is left does not disturb
// them.
void F_IMPRESORA::MEM_PAN()
{
    m_Txt[0]->setText(QString::fromStdString(strValorParametro("LOC")));
    m_Txt[1]->setText(QString::fromStdString(strValorParametro("INT")));
    m_Txt[2]->setText(QString::fromStdString(strValorParametro("ADM")));
    m_Txt[3]->setText(QString::fromStdString(strValorParametro("FEC")));
    m_txtFichero->setText(QString::fromStdString(strValorParametro("FIN")));
    const std::string impresora = text::trim(strValorParametro("IMP"));
    // Without a remembered printer, or with one that is no longer in the list, the selection made
    // by Cargar stands.
    if (impresora.empty())
        return;
    for (int i = 0; i < m_cboImpresoras->count(); ++i) {
        if (text::equalsNoCase(text::trim(m_cboImpresoras->itemText(i).toStdString()), impresora)) {
            m_cboImpresoras->setCurrentIndex(i);
            break;
        }
    }
}

// Reads all the controls, hidden ones included, so ADM keeps its saved count when its field is not
// shown. The values are normalised on the way: the place is trimmed and put in capitals, and the
// counts become plain numbers.
void F_IMPRESORA::PAN_MEM()
{
    auto s = [](const QString& q) { return q.toStdString(); };
    strValorParametro("LOC", text::ucase(text::trim(s(m_Txt[0]->text()))));
    strValorParametro("FEC", text::trim(s(m_Txt[3]->text())));
    strValorParametro("IMP", s(m_cboImpresoras->currentText()));
    strValorParametro("INT", strNumero(s(m_Txt[1]->text())));
    strValorParametro("ADM", strNumero(s(m_Txt[2]->text())));
    strValorParametro("FIN", text::trim(s(m_txtFichero->text())));
    strValorParametro("APL", m_chk[0]->isChecked() ? "S" : "N");
    strValorParametro("DEU", m_chk[1]->isChecked() ? "S" : "N");
    // An unticked box gives a blank here, not an empty text; the ticked marks differ, "S" for box
    // 2 and "C" for box 3.
    strValorParametro("SUS", m_chk[2]->isChecked() ? "S" : " ");
    strValorParametro("COM", m_chk[3]->isChecked() ? "C" : " ");
    strValorParametro("PREV", m_ChkPreVi->isChecked() ? "X" : " ");
    strValorParametro("HJS", m_chk[4]->isChecked() ? "X" : " ");
}

// Positions start at 1. One out of range gives an empty text.
std::string F_IMPRESORA::strTextoMensaje(int p_intPosicion) const
{
    if (m_colMensajes && p_intPosicion >= 1 && p_intPosicion <= m_colMensajes->count())
        return m_colMensajes->item(p_intPosicion).toText();
    return std::string();
}

void F_IMPRESORA::Informar(const std::string& p_strTexto)
{
    showMessage(MsgIcon::Information, MsgButtons::OK, windowTitle().toStdString(), p_strTexto);
}

// Looks at the stored option, not at the control, so PAN_MEM must have run first. On a missing
// value the focus goes to the control to be filled in.
bool F_IMPRESORA::booDatoObligatorio(const std::string& p_strClave, QWidget* p_Control)
{
    if (!strValorParametro(p_strClave).empty())
        return true;
    Informar(booCastellano() ? "Falta dato obligatorio" : "Nahitezko datuak falta dira");
    p_Control->setFocus(Qt::OtherFocusReason);
    return false;
}

// Stops at the first problem, with one message at a time, and leaves the focus on the field
// concerned. It works on what PAN_MEM has just stored, so it belongs after it.
bool F_IMPRESORA::booValidarOpciones()
{
    if (m_booImpresion) {
        // The place is asked for before the date; with both missing only the place is reported.
        if (!booDatoObligatorio("LOC", m_Txt[0]) || !booDatoObligatorio("FEC", m_Txt[3]))
            return false;
        clsValFecha fecha(clsValFecha::CenturyPivot::FilingManager);
        fecha.strValor(text::trim(m_Txt[3]->text().toStdString()));
        if (!fecha.booVal_Correcto()) {
            Informar(strTextoMensaje(1));
            m_Txt[3]->setFocus(Qt::OtherFocusReason);
            return false;
        }
        strValorParametro("FEC", text::trim(m_Txt[3]->text().toStdString()));
        // The administration's copies count even when their field is hidden.
        if (leadingNumber(strValorParametro("INT")) + leadingNumber(strValorParametro("ADM")) == 0) {
            Informar(strTextoMensaje(3));
            m_Txt[1]->setFocus(Qt::OtherFocusReason);
            return false;
        }
        return true;
    }
    if (!booDatoObligatorio("FIN", m_txtFichero))
        return false;
    // An existing file needs an explicit Yes. Any other answer returns to the open window without
    // accepting.
    if (ZEG_FIC::booExisteFichero(text::trim(m_txtFichero->text().toStdString()))) {
        const MsgAnswer r =
            showMessage(MsgIcon::Information, MsgButtons::YesNo, windowTitle().toStdString(), strTextoMensaje(2));
        if (r != MsgAnswer::Yes)
            return false;
    }
    return true;
}

// When validation refuses, the window stays open and the options already hold what was typed. The
// flag is raised only after the saving, just before the window closes.
void F_IMPRESORA::Aceptar()
{
    m_booAceptarPulsado = false;
    PAN_MEM();
    if (!booValidarOpciones())
        return;
    EscribirOpcionesINI();
    m_booAceptarPulsado = true;
    accept();
}

// The options are not put back to their earlier values: leaving a field may already have changed
// them, so they count only when the window was accepted.
void F_IMPRESORA::Cancelar()
{
    m_booAceptarPulsado = false;
    done(QDialog::Rejected);
}

// Escape arrives here, and so does QDialog's own handling of a close event, so both end as Cancel
// does.
void F_IMPRESORA::reject() { Cancelar(); }

void F_IMPRESORA::closeEvent(QCloseEvent* e)
{
    m_booAceptarPulsado = false;
    QDialog::closeEvent(e);
}

// Keeps at most one of the five boxes ticked, across all the rows: ticking box 4 clears boxes 0 to
// 3. Unticking a box changes no other, so none need be ticked. The preview box is not part of the
// group.
void F_IMPRESORA::chk_Click(int p_intIndice)
{
    if (!m_chk[p_intIndice]->isChecked())
        return;
    for (int i = 0; i < 5; ++i)
        if (i != p_intIndice)
            m_chk[i]->setChecked(false);
}

void F_IMPRESORA::keyPressEvent(QKeyEvent* e)
{
    // With OK disabled no default button takes Enter: it moves to the next
    // field, as Tab would.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !m_cmd[0]->isEnabled()) {
        std::int16_t tecla = 13;
        B_Utilidades_Comun::EnviarTecla_Tab(tecla);
        // Marks the key as used so that it is not passed on.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool F_IMPRESORA::eventFilter(QObject* o, QEvent* e)
{
    auto* campo = qobject_cast<QLineEdit*>(o);
    if (!campo)
        return QDialog::eventFilter(o, e);
    // The file name box shares only the selection on focus; it is read-only and needs neither
    // capitals nor tidying.
    const bool esTxt = campo != m_txtFichero;
    switch (e->type()) {
    case QEvent::FocusIn:
        // Put off until the current event is over, since a mouse click that gives the focus then
        // places the caret and would undo the selection. With the field as context, the call is
        // dropped if the field is destroyed first.
        QTimer::singleShot(0, campo, [campo] { campo->selectAll(); });
        break;
    case QEvent::FocusOut:
        // Not when the window goes or the program is asked to end.
        if (esTxt && !m_booCargando && kovel::focusHandlersMayRun(campo)) {
            // Storing and showing again displays the normalised values at once: a count typed as
            // "07" turns into "7" when its field is left.
            PAN_MEM();
            MEM_PAN();
        }
        break;
    case QEvent::KeyPress:
        if (esTxt) {
            auto* k = static_cast<QKeyEvent*>(e);
            const QString texto = k->text();
            // A character of the place that the data file cannot hold is
            // refused as it is typed (the keys that edit pass on).
            if (campo == m_Txt[0] && !texto.isEmpty() && !texto.at(0).isNull() && texto.at(0).unicode() >= 32 &&
                texto.at(0).unicode() != 127 && !booCabeEnFichero(texto))
                return true;
            // Swaps a small letter for its capital: for "a" a new key press with "A" is sent and
            // the first one is dropped. The new event comes through this filter too, but its text
            // already equals its capitals, so it passes and there is no loop.
            if (!texto.isEmpty() && k->key() != Qt::Key_Backspace && texto.at(0).isPrint() &&
                texto != texto.toUpper()) {
                QKeyEvent mayusculas(QEvent::KeyPress, k->key(), k->modifiers(), texto.toUpper(), k->isAutoRepeat(),
                                     static_cast<ushort>(k->count()));
                QApplication::sendEvent(campo, &mayusculas);
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace gpre
