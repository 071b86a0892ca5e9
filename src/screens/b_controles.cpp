// Control access by type word (see b_controles.h).
#include "screens/b_controles.h"

#include "common/widgets/controls.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <cmath>
#include <optional>

namespace B_Controles {

namespace text = kovel::text;
namespace controls = kovel::controls;
using kovel::RuntimeError;

namespace {

// Common exit for a control that does not fit its type word. The callers below run inside a trap
// step, so the throw ends that step only and the procedure goes on after it.
[[noreturn]] void sinPropiedad()
{
    throw RuntimeError(438, "Object doesn't support this property or method");
}

// A null control ends here too: qobject_cast gives null for null, so the callers need no check of
// their own.
QWidget* comoWidget(QObject* c)
{
    auto* w = qobject_cast<QWidget*>(c);
    if (!w)
        sinPropiedad();
    return w;
}

// The same check as comoWidget for one concrete class. T must be a QObject class, and the pointer
// returned is never null.
template <class T>
T* como(QObject* c)
{
    auto* t = qobject_cast<T*>(c);
    if (!t)
        sinPropiedad();
    return t;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

// Null gives an empty name, so the message about an unknown type word can be built even without a
// control.
std::string nombreDe(QObject* c) { return c ? c->objectName().toStdString() : std::string(); }

// Caption of a menu entry, a window or a control with a caption.
void ponerCaption(QObject* c, const std::string& tipo, const std::string& texto)
{
    // A QAction is not a QWidget, so it has to be tried before comoWidget, which would throw for a
    // menu entry.
    if (auto* a = qobject_cast<QAction*>(c))
        return a->setText(q(texto));
    QWidget* w = comoWidget(c);
    if (tipo == "FORM")
        return w->setWindowTitle(q(texto));
    controls::setCaption(w, texto);
}

// The item number a combo box is asked to select, as a 16-bit integer;
// nullopt when the value is empty or not a number.
std::optional<int> numeroDeElemento(const std::string& valor)
{
    const std::string v = text::trim(valor);
    if (v.empty())
        return std::nullopt;
    const auto d = kovel::Value(v).toDouble();
    if (!d)
        return std::nullopt;
    // In the default rounding mode halves go to the even neighbour: "2.5" selects item 2 and "3.5"
    // item 4.
    const double n = std::nearbyint(*d);
    // The range is tested after rounding: 32767.4 becomes 32767 and passes, 32767.5 becomes 32768
    // and overflows. Testing first also keeps the cast to int within range.
    if (n < INT16_MIN || n > INT16_MAX)
        throw RuntimeError(kovel::err::Overflow, "Overflow");
    return static_cast<int>(n);
}

} // namespace

// Looks the control up into a local and hands it over only when the step succeeded. The searches
// go from the quiet ones, which give null, to the one that throws, so a missing control ends as a
// trapped error and a false result.
bool objAsignarControl(QWidget* p_Form, const std::string& p_strControl, std::int32_t p_lngIndice,
                       const std::string& p_strTipo, QObject*& p_Control, const controls::ControlTable* p_Tabla)
{
    kovel::ErrorTrap trap;
    QObject* encontrado = nullptr;
    trap.step("Asignar control", [&] {
        if (!p_Form)
            throw RuntimeError(91, "Object variable or With block variable not set");
        // For the window itself the name and index are ignored, and no search is made.
        if (p_strTipo == "FORM") {
            encontrado = p_Form;
            return;
        }
        encontrado = p_Tabla ? p_Tabla->tryFind(p_strControl, p_lngIndice)
                             : controls::tryFind(p_Form, p_strControl, p_lngIndice);
        // Menu entries are actions, not widgets, so they need a search of their own once the
        // widget search has come back empty.
        if (!encontrado)
            encontrado = controls::tryFindAction(p_Form, p_strControl, p_lngIndice);
        if (!encontrado)
            encontrado = controls::find(p_Form, p_strControl, p_lngIndice);   // throws the right error
    });
    if (trap.ok())
        p_Control = encontrado;
    return trap.ok();
}

// Types that carry no caption are accepted and left alone; only a word in neither list brings up
// the message. The normalised word is what goes on to ponerCaption, so " form " still reaches its
// window title branch.
void AsignarDescripcion(QObject* p_Control, const std::string& p_strTipo, const std::string& p_strDescripcion)
{
    kovel::ErrorTrap trap;
    trap.step("Control: Asignar Descripción", [&] {
        const std::string tipo = text::ucaseTrim(p_strTipo);
        if (tipo == "LABEL" || tipo == "CHECK" || tipo == "OPTION" || tipo == "FORM" || tipo == "BOTON"
            || tipo == "FRAME" || tipo == "MENU")
            ponerCaption(p_Control, tipo, p_strDescripcion);
        else if (tipo == "TEXTBOX" || tipo == "CUSTOM_TEXTBOX" || tipo == "CUSTOM_SINO" || tipo == "COMBO")
            return;
        else
            kovel::showInformation("Asignar Descripcion", "No se encuentra el tipo de control '" + p_strTipo
                                                              + "' del control '" + nombreDe(p_Control) + "'");
    });
}

// The result lives outside the step, so a failure returns what was set before it: "N" for check
// boxes and option buttons, the empty text for the others.
std::string varRecuperarValor(QObject* p_Control, const std::string& p_strTipo)
{
    kovel::ErrorTrap trap;
    std::string valor;
    const std::string tipo = text::ucaseTrim(p_strTipo);
    trap.step("Control: Recuperar valor", [&] {
        if (tipo == "TEXTBOX" || tipo == "CUSTOM_TEXTBOX" || tipo == "CUSTOM_SINO") {
            valor = text::trim(controls::text(comoWidget(p_Control)));
        } else if (tipo == "COMBO") {
            auto* combo = como<QComboBox>(p_Control);
            // Without a selection the result stays empty. Otherwise it is the item's number, not
            // its visible text or position: an item holding 12 reads "12", the form AsignarValor
            // takes back.
            if (combo->currentIndex() > -1)
                valor = std::to_string(combo->itemData(combo->currentIndex()).toInt());
        } else if (tipo == "LABEL") {
            valor = text::trim(controls::caption(comoWidget(p_Control)));
        } else if (tipo == "CHECK" || tipo == "OPTION") {
            // Unreadable boxes read "N", never a false yes.
            valor = "N";
            // A partially checked box reads "N", since only the full check counts.
            if (tipo == "CHECK")
                valor = como<QCheckBox>(p_Control)->checkState() == Qt::Checked ? "S" : "N";
            else
                valor = como<QAbstractButton>(p_Control)->isChecked() ? "S" : "N";
        } else {
            kovel::showInformation("Recuperar Valor", "Tipo de control no tratable: '" + p_strTipo + "'");
        }
    });
    return valor;
}

void AsignarValor(QObject* p_Control, const std::string& p_strTipo, const std::string& p_strValor)
{
    kovel::ErrorTrap trap;
    trap.step("Control: Asignar Valor", [&] {
        const std::string tipo = text::ucaseTrim(p_strTipo);
        if (tipo == "COMBO") {
            auto* combo = como<QComboBox>(p_Control);
            const auto numero = numeroDeElemento(p_strValor);   // out of range: the selection stays
            // An empty or non-numeric value also leaves the selection as it is.
            if (!numero)
                return;
            // The first item with the number wins; when none has it, the current selection stays.
            for (int i = 0; i < combo->count(); ++i) {
                if (combo->itemData(i).toInt() == *numero) {
                    combo->setCurrentIndex(i);
                    return;
                }
            }
        } else if (tipo == "TEXTBOX" || tipo == "CUSTOM_TEXTBOX" || tipo == "CUSTOM_SINO") {
            controls::setText(comoWidget(p_Control), p_strValor);
        } else if (tipo == "CHECK") {
            // Only "S" ticks a check box; an empty or unknown value clears it.
            como<QCheckBox>(p_Control)->setCheckState(text::ucaseTrim(p_strValor) == "S" ? Qt::Checked
                                                                                         : Qt::Unchecked);
        } else if (tipo == "OPTION") {
            auto* boton = como<QAbstractButton>(p_Control);
            // The test is the reverse of the check box's: only "N" clears an option button, so an
            // empty value marks it.
            const bool marcar = text::ucaseTrim(p_strValor) != "N";
            // An exclusive group never lets its checked button go by itself.
            const bool exclusivo = boton->autoExclusive();
            // Exclusivity is lifted only to clear. While marking it must stay on, because it is
            // what unchecks the other buttons of the group.
            if (!marcar)
                boton->setAutoExclusive(false);
            boton->setChecked(marcar);
            // Put back only after the change, so the button rejoins its group with its new state.
            boton->setAutoExclusive(exclusivo);
        } else if (tipo == "LABEL") {
            controls::setCaption(comoWidget(p_Control), p_strValor);
        } else {
            kovel::showInformation("Asignar Valor", "Tipo de control no tratable: '" + p_strTipo + "'");
        }
    });
}

// Each type takes only part of the arguments. A plain TEXTBOX uses length, tool tip and alignment;
// CUSTOM_SINO only the tool tip; CUSTOM_TEXTBOX all of them. Any other word, "custom_textbox" in
// lower case included, gets just the widget tool tip.
void InicializarControl(QObject* p_Control, const std::string& p_strTipo, const std::string& p_strAlineacion,
                        const std::string& p_strFormato, bool p_booSigno, bool p_booMayusculas,
                        std::int32_t p_lngLongitud, const std::string& p_strToolTipText, std::int32_t p_lngDecimales,
                        std::int32_t p_lngNumeroMaximoDigitos, bool p_booCualquierCaracter, bool p_booAlfabeticos,
                        bool p_booDigitos, bool p_booEspacios, const std::string& p_strOtrosCaracteres,
                        const std::string& p_strProhibidos)
{
    kovel::ErrorTrap trap;
    const char* t = "Inicializar Control";
    const bool textbox = p_strTipo == "TEXTBOX";
    const bool propio = p_strTipo == "CUSTOM_TEXTBOX";
    const bool sino = p_strTipo == "CUSTOM_SINO";
    // Each property is set in a step of its own, so a failure on one does not keep the following
    // ones from being set.
    auto poner = [&](const char* nombre, const QVariant& valor) {
        trap.step(t, [&] { controls::setProperty(p_Control, nombre, valor); });
    };

    // A length of zero or less means no limit of its own: 32767 is QLineEdit's default maximum,
    // while a maximum of 0 would let nothing be typed. The formatted box below receives the length
    // unchanged.
    if (textbox)
        trap.step(t, [&] { como<QLineEdit>(p_Control)->setMaxLength(p_lngLongitud > 0 ? p_lngLongitud : 32767); });
    else if (propio)
        poner("lngMaxLength", p_lngLongitud);

    const std::string alineacion = text::ucaseTrim(p_strAlineacion);
    // " der " gives 1, "CEN" gives 2, and everything else, the empty text included, gives 0 for
    // left. The formatted box takes this code as it is; the plain one has it turned into Qt flags
    // further down.
    const int codigo = alineacion == "DER" ? 1 : alineacion == "CEN" ? 2 : 0;

    if (propio) {
        poner("strFormato", q(p_strFormato));
        poner("booSigno", p_booSigno);
        poner("booMayusculas", p_booMayusculas);
        poner("lngDecimales", p_lngDecimales);
        poner("lngNumeroMaximoDigitos", p_lngNumeroMaximoDigitos);
    }

    if (propio || sino) {
        poner("strToolTipText", q(p_strToolTipText));
    } else {
        trap.step(t, [&] {
            QWidget* w = comoWidget(p_Control);
            // The throw leaves the step before setToolTip, so a window's tool tip is not touched.
            if (w->isWindow())
                sinPropiedad();   // a window has no tool tip of its own
            w->setToolTip(q(p_strToolTipText));
        });
    }

    if (propio) {
        poner("intAlineacion", codigo);
    } else if (textbox) {
        trap.step(t, [&] {
            // setAlignment replaces both directions at once, so the vertical centring has to be
            // given again with the horizontal flag.
            const Qt::Alignment h = codigo == 1 ? Qt::AlignRight : codigo == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
            como<QLineEdit>(p_Control)->setAlignment(h | Qt::AlignVCenter);
        });
    }

    if (propio) {
        poner("booCualquierCaracter", p_booCualquierCaracter);
        poner("booAlfabeticos", p_booAlfabeticos);
        poner("booDigitos", p_booDigitos);
        poner("booEspacios", p_booEspacios);
        poner("strOtrosCaracteres", q(p_strOtrosCaracteres));
        poner("strProhibidos", q(p_strProhibidos));
    }
}

} // namespace B_Controles
