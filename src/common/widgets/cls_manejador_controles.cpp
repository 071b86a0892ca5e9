// clsManejadorControles (see cls_manejador_controles.h).
//
// Messages, all without buttons but OK:
//   normal bind of an MDI child ..... plain: "Lo formularios MDIChild deben ..."
//   MDI bind of a normal window ..... plain: "Lo formularios Normales ..."
//   register or Resize unbound ...... information "Desarrollo": "No ha inicializado todavía el control"
//   a failure while resizing ........ information "Resize Control": its description
//   a resize record's control gone .. information: "No se pudo recuperar el control '...'"
//   remembered values ............... information "Cargar Controles con Memoria" /
//                                     "Guardar Controles con Memoria": the description
//                                     (also for a value the INI file refused)
//   saved states .................... information "Guardar Estado Controles",
//                                     "Restaurar Control", "Recuperar estado controles"
//   duplicate tag ................... plain: "Hay valor de Tag duplicado: '...'."
//   tag not found ................... information: "No se pudo encontrar ningún control con el TAG: '...'"
#include "common/widgets/cls_manejador_controles.h"

#include "common/widgets/controls.h"
#include "platform/error_trap.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QObject>
#include <QWidget>

#include <cfenv>
#include <cmath>
#include <limits>

namespace text = kovel::text;
namespace controls = kovel::controls;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::RuntimeError;
using kovel::Value;

namespace {

// Names of the two record layouts that the constructor declares in objGesObj: kObj1 for controls
// that follow the window's size, kObj2 for controls whose value is kept in the INI file. A record
// must be read and written under the layout it was created with.
constexpr const char* kObj1 = "OBJ1";
constexpr const char* kObj2 = "OBJ2";
constexpr const char* kDesarrollo = "Desarrollo";
constexpr const char* kNoInicializado = "No ha inicializado todavía el control";

// Calls Resize on each resize event of the bound window.
class FiltroRedimension : public QObject {
public:
    explicit FiltroRedimension(clsManejadorControles* manejador) : m_manejador(manejador) {}
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Qt gives the widget its new geometry before it sends the resize event, so Resize can
        // read width() and height() from the window here.
        if (evento->type() == QEvent::Resize)
            if (auto* ventana = qobject_cast<QWidget*>(objeto))
                m_manejador->Resize(ventana);
        // False lets the event go on to the window, whose own resize handling still runs after the
        // filter.
        return false;
    }

private:
    // Not owned. The manager owns the filter through m_filtro, so this pointer stays good for the
    // life of the filter.
    clsManejadorControles* m_manejador;
};

// True for the subwindow itself and for the widget placed directly inside one, whose parent is the
// QMdiSubWindow. The argument must not be null, since parentWidget() is called on it; both
// Inicializar methods test that first.
bool esMdiChild(const QWidget* w)
{
    return qobject_cast<const QMdiSubWindow*>(w) || qobject_cast<const QMdiSubWindow*>(w->parentWidget());
}

// One dimension of a resize: the registered value less the window's change
// shared by the proportion, in double precision, rounded to a whole number
// with halves to the even neighbour.
std::int32_t nuevaMedida(std::int32_t registrada, std::int32_t diferencia, std::int32_t proporcion)
{
    // Tested by hand because a division in double raises no error: 0.0 / 0 gives NaN, which would
    // pass both range comparisons below and reach the cast.
    if (proporcion == 0)
        throw RuntimeError(kovel::err::DivisionByZero, "Division by zero");
    // The difference is initial size less current size, so growth is negative and adds. With a
    // registered width of 300, a window going from 800 to 1000 and proportion 2: 300 - (-200 / 2)
    // = 400. Proportion 1 would take the whole change and give 500.
    const double valor = static_cast<double>(registrada) - static_cast<double>(diferencia) / proporcion;
    // 100 - 5/2 = 97.5 gives 98, and 100 - 3/2 = 98.5 gives 98 too.
    const double redondeado = std::nearbyint(valor);   // the default mode rounds halves to even
    // This must come before the cast: converting a double outside the range of int32 is undefined
    // behaviour in C++.
    if (redondeado < std::numeric_limits<std::int32_t>::min() || redondeado > std::numeric_limits<std::int32_t>::max())
        throw RuntimeError(kovel::err::Overflow, "Overflow");
    return static_cast<std::int32_t>(redondeado);
}

} // namespace

// Sets up what the other methods rely on: four empty collections, the default INI path and the two
// record layouts. The layouts are declared here so that they exist before the first Asignar call
// asks booCrearObjeto for a record.
clsManejadorControles::clsManejadorControles(const std::string& p_strComponente)
    : colControlesAdaptables(kovel::Collection::create()),
      colControlesConMemoria(kovel::Collection::create()),
      colEstados(kovel::Collection::create()),
      colTags(kovel::Collection::create())
{
    std::string componente = p_strComponente;
    // The name is chosen in order: the argument, the application's name when there is an
    // application object, then a fixed word. It therefore never ends up empty, and the path below
    // always has a file name before ".INI".
    if (componente.empty() && QCoreApplication::instance())
        componente = QCoreApplication::applicationName().toStdString();
    if (componente.empty())
        componente = "kovel";
    // Beside the user's other settings: the program's folder may be read-only.
    strFicheroConfiguracion = kovel::paths::dataFolder() + "/" + componente + ".INI";

    clsMiniGesObj& g = objGesObj;
    const std::string str = g.strTipoString(), lng = g.strTipoLong(), boo = g.strTipoBoolean();
    // Defaults are handed over as text, so the boolean ones use the text that Value itself
    // produces for false.
    const std::string falso = Value(false).toText();
    const std::string sinDefinir = "SIN_DEFINIR";

    g.booAgregarObjeto(kObj1, "Control que cuando cambia de tamaño el fomulario se adapta al nuevo tamaño.", "");
    g.booAgregarPropiedad(kObj1, "strNombre", "Propiedad Name del control", str, true, "", "", sinDefinir);
    // A negative index means that the control has none; the readers of the record test for indice
    // >= 0 before they use it.
    g.booAgregarPropiedad(kObj1, "lngIndex", "Propiedad Index del control", lng, false, "-1", "", sinDefinir);
    g.booAgregarPropiedad(kObj1, "lngLeft", "Propiedad Left del control", lng, true, "0", "", sinDefinir);
    g.booAgregarPropiedad(kObj1, "lngTop", "Propiedad Top del control", lng, true, "0", "", sinDefinir);
    g.booAgregarPropiedad(kObj1, "lngWidth", "Propiedad Width del control", lng, true, "0", "", sinDefinir);
    g.booAgregarPropiedad(kObj1, "lngHeight", "Propiedad Height del control", lng, true, "0", "", sinDefinir);
    g.booAgregarPropiedad(kObj1, "booControlAncho", "Indica si vamos a controlar la anchura del control", boo, false,
                          falso, "", sinDefinir);
    g.booAgregarPropiedad(kObj1, "booControlAlto", "Indica si vamos a controlar la altura del control", boo, false,
                          falso, "", sinDefinir);
    g.booAgregarPropiedad(kObj1, "booControlHorizontal",
                          "Indica si vamos a controlar la posición horizontal del control", boo, false, falso, "",
                          sinDefinir);
    g.booAgregarPropiedad(kObj1, "booControlVertical", "Indica si vamos a controlar la posición vertical del control",
                          boo, false, falso, "", sinDefinir);
    // With the default of 1 a control takes the window's whole change. The value is a divisor in
    // nuevaMedida, so 0 is not usable.
    g.booAgregarPropiedad(kObj1, "lngProporcionAncho", "Indica la proporción del control de anchura.", lng, false, "1",
                          "", sinDefinir);
    g.booAgregarPropiedad(kObj1, "lngProporcionAlto", "Indica la proporción del control de altura.", lng, false, "1",
                          "", sinDefinir);

    g.booAgregarObjeto(kObj2, "Control cuyo valor se guarda/recupera automáticamente", "");
    g.booAgregarPropiedad(kObj2, "strNombre", "Propiedad Name del Control", str, true, "", "", sinDefinir);
    g.booAgregarPropiedad(kObj2, "lngIndex", "Propiedad Index del Control", lng, true, "0", "", sinDefinir);
    g.booAgregarPropiedad(kObj2, "strSECCION", "Nombre de la sección donde se guarda.", str, true, "", "", sinDefinir);
    g.booAgregarPropiedad(kObj2, "strVARIABLE", "Nombre de la variable donde se guarda.", str, true, "", "",
                          sinDefinir);
    g.booAgregarPropiedad(kObj2, "strVDEFECTO", "Valor por defecto para el control.", str, true, "", "", sinDefinir);
}

clsManejadorControles::~clsManejadorControles() = default;

// Negative measures stand for "not bound yet". A window bound with a size of 0 counts as
// initialised.
bool clsManejadorControles::booFormularioInicializado() const
{
    return m_lngAnchoInicial >= 0 && m_lngAltoInicial >= 0;
}

void clsManejadorControles::Vincular(QWidget* p_Form)
{
    // Binding the same window again keeps the filter already installed. The callers have by then
    // stored the new reference size, so a second call still serves to reset it.
    if (m_formulario == p_Form && m_filtro)
        return;
    // Replacing m_filtro destroys the former filter, and Qt detaches a destroyed filter from the
    // object it watched. One manager thus follows one window at a time.
    m_filtro = std::make_unique<FiltroRedimension>(this);
    m_formulario = p_Form;
    p_Form->installEventFilter(m_filtro.get());
}

// Binds a window that is not an MDI child and takes its present size as the reference for later
// resizes. A null form or a window of the wrong kind leaves the earlier binding and sizes as they
// were.
void clsManejadorControles::InicializarFormularioNormal(QWidget* p_Form)
{
    ErrorTrap::silent().step("", [&] {
        if (!p_Form)
            throw RuntimeError(91, "Object variable or With block variable not set");
        if (esMdiChild(p_Form)) {
            kovel::showPlain("", "Lo formularios MDIChild deben inicilizarse con la función InicializarFormularioMDIChild");
            return;
        }
        // Both sizes are stored before Vincular installs the filter, so that the first resize
        // event already finds the manager initialised.
        m_lngAnchoInicial = p_Form->width();
        m_lngAltoInicial = p_Form->height();
        Vincular(p_Form);
    });
}

// As InicializarFormularioNormal, but the reference size comes from the caller instead of being
// measured on the window.
void clsManejadorControles::InicializarFormularioMdiChild(QWidget* p_Form, std::int32_t p_lngWidth,
                                                          std::int32_t p_lngHeight)
{
    ErrorTrap::silent().step("", [&] {
        if (!p_Form)
            throw RuntimeError(91, "Object variable or With block variable not set");
        if (!esMdiChild(p_Form)) {
            kovel::showPlain("", "Lo formularios Normales (no MDIchild) deben inicilizarse con la función "
                                 "InicializarFormularioNormal");
            return;
        }
        // The values are not checked: a negative one leaves booFormularioInicializado false, and
        // registering controls is then refused with a message.
        m_lngAnchoInicial = p_lngWidth;
        m_lngAltoInicial = p_lngHeight;
        Vincular(p_Form);
    });
}

void clsManejadorControles::ObtenerNombreIndice(const QWidget* p_Control, std::string& p_strNombre,
                                                std::int32_t& p_lngIndex) const
{
    p_strNombre = controls::nameOf(p_Control);
    p_lngIndex = static_cast<std::int32_t>(controls::indexOf(p_Control));
}

// Shared start of both Asignar methods: creates a record of the given layout and stores the
// control's name and index in it. False means that there is no record to use. A null control
// throws instead, so the call belongs inside the caller's trap step.
bool clsManejadorControles::booRegistroDeControl(QWidget* p_Control, const char* p_strObjeto,
                                                 CollectionPtr& p_colRegistro)
{
    if (!booFormularioInicializado()) {
        kovel::showInformation(kDesarrollo, kNoInicializado);
        return false;
    }
    if (!p_Control)
        throw RuntimeError(91, "Object variable or With block variable not set");
    if (!objGesObj.booCrearObjeto(p_strObjeto, p_colRegistro))
        return false;
    std::string nombre;
    std::int32_t indice = -1;
    ObtenerNombreIndice(p_Control, nombre, indice);
    // With a fourth argument strValor, lngValor and booValor store a property; with three, as in
    // RedimensionarControl, they read it.
    objGesObj.strValor(p_colRegistro, p_strObjeto, "strNombre", nombre);
    objGesObj.lngValor(p_colRegistro, p_strObjeto, "lngIndex", indice);
    return true;
}

// Registers a control to be resized or moved along with the window. Its geometry is taken now and
// later combined with the window's change since binding, so the call belongs while the window
// still has its reference size. If the window had already grown from 800 to 1000, a control
// registered at width 500 with proportion 1 would be set to 700 at the next resize.
void clsManejadorControles::AsignarControlAdaptable(QWidget* p_Control, bool p_booControlarAncho,
                                                    bool p_booControlarAlto, bool p_booDesplazarHorizontal,
                                                    bool p_booDesplazarVertical,
                                                    const std::int32_t& p_lngProporcionAncho,
                                                    const std::int32_t& p_lngProporcionAlto)
{
    ErrorTrap trap;
    trap.step(kDesarrollo, [&] {
        CollectionPtr registro;
        // Leaves the lambda alone, with nothing added to the collection.
        if (!booRegistroDeControl(p_Control, kObj1, registro))
            return;
        clsMiniGesObj& g = objGesObj;
        g.lngValor(registro, kObj1, "lngHeight", p_Control->height());
        g.lngValor(registro, kObj1, "lngWidth", p_Control->width());
        g.lngValor(registro, kObj1, "lngLeft", p_Control->x());
        g.lngValor(registro, kObj1, "lngTop", p_Control->y());
        g.booValor(registro, kObj1, "booControlAncho", p_booControlarAncho);
        g.booValor(registro, kObj1, "booControlAlto", p_booControlarAlto);
        g.booValor(registro, kObj1, "booControlHorizontal", p_booDesplazarHorizontal);
        g.booValor(registro, kObj1, "booControlVertical", p_booDesplazarVertical);
        // Stored without a check. A proportion of 0 shows up later as "Division by zero" in
        // nuevaMedida, once a resize handles a measure that is switched on.
        g.lngValor(registro, kObj1, "lngProporcionAncho", p_lngProporcionAncho);
        g.lngValor(registro, kObj1, "lngProporcionAlto", p_lngProporcionAlto);
        // Added last, so that a failure while the record is being filled leaves no half-filled
        // entry for Resize to find.
        colControlesAdaptables->add(registro);
    });
}

// Registers a control whose value is loaded from and saved to one INI key. The section and key are
// trimmed, while the default is stored as given. The control's value is not touched here; that
// waits for CargarControlesConMemoria.
void clsManejadorControles::AsignarControlConMemoria(QWidget* p_Control, const std::string& p_strSeccion,
                                                     const std::string& p_strVariable,
                                                     const std::string& p_strVDefecto)
{
    ErrorTrap trap;
    trap.step(kDesarrollo, [&] {
        const std::string seccion = text::trim(p_strSeccion);
        const std::string variable = text::trim(p_strVariable);
        CollectionPtr registro;
        if (!booRegistroDeControl(p_Control, kObj2, registro))
            return;
        clsMiniGesObj& g = objGesObj;
        g.strValor(registro, kObj2, "strSECCION", seccion);
        g.strValor(registro, kObj2, "strVARIABLE", variable);
        g.strValor(registro, kObj2, "strVDEFECTO", p_strVDefecto);
        colControlesConMemoria->add(registro);
    });
}

std::string clsManejadorControles::strLeerINI(const std::string& p_strFichero, const std::string& p_strSeccion,
                                              const std::string& p_strClave, const std::string& p_strDefecto) const
{
    // Stays empty when the read fails with an error; the default is not put in its place in that
    // case.
    std::string resultado;
    ErrorTrap::silent().step("", [&] {
        // A 256-character buffer: at most 255 characters come back.
        const std::string valor =
            kovel::ini::readString(kovel::paths::nativePath(p_strFichero), p_strSeccion, p_strClave, p_strDefecto);
        // The cut comes before the trim, so a long value whose cut ends in blanks comes back
        // shorter than 255.
        resultado = text::trim(text::left(valor, 255));
    });
    return resultado;
}

void clsManejadorControles::EscribirINI(const std::string& p_strFichero,
                                        const std::vector<kovel::ini::Entry>& p_colValores) const
{
    // All in one change of the file. When that is refused (a value the
    // file cannot hold refuses them all), one by one: each value that
    // cannot be written is said, and the others are written.
    if (kovel::ini::writeEntries(kovel::paths::nativePath(p_strFichero), p_colValores,
                                 kovel::ini::NewFile::Private))
        return;
    // writeEntries was given no place for an error text, so the reason for a refusal is reported
    // from here, entry by entry, by the single-value overload.
    for (const kovel::ini::Entry& e : p_colValores) EscribirINI(p_strFichero, e.section, e.key, e.value);
}

void clsManejadorControles::EscribirINI(const std::string& p_strFichero, const std::string& p_strSeccion,
                                        const std::string& p_strClave, const std::string& p_strValor) const
{
    // A value that cannot be written is said, never dropped in silence; it
    // does not stop the values after it.
    std::string error;
    if (!kovel::ini::write(kovel::paths::nativePath(p_strFichero), p_strSeccion, p_strClave, p_strValor,
                           kovel::ini::NewFile::Private, &error))
        kovel::showInformation("Guardar Controles con Memoria", error);
}

// Common walk of loading and saving. For each registered control it reads the record, takes the
// value from the INI file, finds the control on the form and hands everything to aplicar. The
// value is passed by reference, so aplicar may replace it. As a template defined in this source
// file, it serves the two callers below.
template <class F>
void clsManejadorControles::RecorrerControlesConMemoria(QWidget* p_Form, const std::string& p_strFichero,
                                                        const char* p_strTitulo, F aplicar)
{
    // The error flag is cleared once per call: after a failure, nothing more
    // is applied in this call.
    ErrorTrap trap;
    clsMiniGesObj& g = objGesObj;
    // Collections count from 1, here and in the other loops over them.
    for (int i = 1; i <= colControlesConMemoria->count(); ++i) {
        CollectionPtr registro;
        std::string nombre, seccion, variable, defecto, valor;
        std::int32_t indice = -1;
        trap.step(p_strTitulo, [&] {
            registro = colControlesConMemoria->collection(i);
            nombre = g.strValor(registro, kObj2, "strNombre");
            indice = g.lngValor(registro, kObj2, "lngIndex");
            seccion = g.strValor(registro, kObj2, "strSECCION");
            variable = g.strValor(registro, kObj2, "strVARIABLE");
            defecto = g.strValor(registro, kObj2, "strVDEFECTO");
        });
        // Needs no step of the shared trap: strLeerINI catches its own errors and then returns an
        // empty text, so a failed read does not stop the walk.
        valor = strLeerINI(p_strFichero, seccion, variable, defecto);
        QWidget* control = nullptr;
        trap.step(p_strTitulo, [&] { control = controls::find(p_Form, nombre, indice >= 0 ? indice : -1); });
        // Keeps aplicar from running with the null control or the half-read record that a failed
        // step leaves behind.
        if (trap.ok())
            aplicar(trap, control, seccion, variable, valor);
    }
}

// Puts into each registered control the value in the file or, through strLeerINI, the default it
// was registered with. After a failure the controls that follow keep the values they have on
// screen.
void clsManejadorControles::CargarControlesConMemoria(QWidget* p_Form, const std::string& p_strFicheroConfiguracion)
{
    const char* titulo = "Cargar Controles con Memoria";
    RecorrerControlesConMemoria(p_Form, p_strFicheroConfiguracion, titulo,
                                [&](ErrorTrap& trap, QWidget* control, const std::string&, const std::string&,
                                    std::string& valor) {
                                    trap.step(titulo, [&] { controls::setValue(control, valor); });
                                });
}

void clsManejadorControles::GuardarControlesConMemoria(QWidget* p_Form, const std::string& p_strFicheroConfiguracion)
{
    const char* titulo = "Guardar Controles con Memoria";
    // Every control's value in one change of the file, and none when the
    // file holds them all already.
    std::vector<kovel::ini::Entry> valores;
    RecorrerControlesConMemoria(p_Form, p_strFicheroConfiguracion, titulo,
                                [&](ErrorTrap& trap, QWidget* control, const std::string& seccion,
                                    const std::string& variable, std::string& valor) {
                                    // When the control's value cannot be read, the value read
                                    // from the file goes back unchanged.
                                    trap.step(titulo, [&] { valor = controls::value(control); });
                                    // Outside the step on purpose: the control that fails still
                                    // adds its entry. The walk then calls aplicar for no later
                                    // control, so those add none and the file keeps what it has
                                    // for them.
                                    valores.push_back({seccion, variable, valor});
                                });
    EscribirINI(p_strFicheroConfiguracion, valores);
}

// Works on strFicheroConfiguracion, the path set up by the constructor, as does the matching save
// below.
void clsManejadorControles::CargarControlesConMemoria(QWidget* p_Form)
{
    CargarControlesConMemoria(p_Form, strFicheroConfiguracion);
}

void clsManejadorControles::GuardarControlesConMemoria(QWidget* p_Form)
{
    GuardarControlesConMemoria(p_Form, strFicheroConfiguracion);
}

// Adapts every registered control to the window's present size. The filter calls it on each resize
// event, and it may also be called directly.
void clsManejadorControles::Resize(QWidget* p_Form)
{
    // Tested before the initialisation, so that a manager with no adaptable controls gives no
    // message when it is resized unbound.
    if (colControlesAdaptables->empty())
        return;
    if (!booFormularioInicializado()) {
        kovel::showInformation(kDesarrollo, kNoInicializado);
        return;
    }
    // Without a form both differences stay 0, which makes nuevaMedida return the registered
    // measures unchanged.
    std::int32_t diferenciaAncho = 0, diferenciaAlto = 0;
    if (p_Form) {
        // Measured from the reference size, not from the previous resize. Rounding therefore does
        // not build up over many events, and a window that returns to its reference size yields
        // exactly the registered measures.
        diferenciaAncho = m_lngAnchoInicial - p_Form->width();
        diferenciaAlto = m_lngAltoInicial - p_Form->height();
    }
    for (int i = 1; i <= colControlesAdaptables->count(); ++i) {
        CollectionPtr registro;
        // Each record has its own trap, here and in RedimensionarControl, so that one that cannot
        // be fetched does not keep the rest from being adapted.
        if (ErrorTrap::silent().step("", [&] { registro = colControlesAdaptables->collection(i); }))
            RedimensionarControl(p_Form, registro, diferenciaAncho, diferenciaAlto);
    }
}

// Applies one record: finds its control by name and index, then handles height, top, width and
// left, each when its flag is set. Each measure has its own step, so a failed one does not undo
// those already applied.
void clsManejadorControles::RedimensionarControl(QWidget* p_Form, const CollectionPtr& p_colControl,
                                                 std::int32_t p_lngDiferenciaAncho, std::int32_t p_lngDiferenciaAlto)
{
    ErrorTrap trap;
    const char* titulo = "Resize Control";
    clsMiniGesObj& g = objGesObj;
    std::string nombre;
    std::int32_t indice = -1;
    QWidget* control = nullptr;
    const bool encontrado = trap.step(titulo, [&] {
        nombre = g.strValor(p_colControl, kObj1, "strNombre");
        indice = g.lngValor(p_colControl, kObj1, "lngIndex");
        control = controls::find(p_Form, nombre, indice >= 0 ? indice : -1);
    });
    if (!encontrado) {
        // The text uses what had been read before the failure; the index is mentioned when there
        // is one.
        std::string mensaje = "No se pudo recuperar el control '" + nombre + "'";
        if (indice >= 0)
            mensaje += " de índice '" + std::to_string(indice) + "'";
        kovel::showInformation("", mensaje + ".");
        return;
    }
    // Height and top share one proportion, width and left the other. Two controls side by side can
    // so split the growth: from 800 to 1000 with proportion 2, one at left 0 and width 400 becomes
    // 500 wide, and its neighbour at left 400 and width 400 moves to 500 and also becomes 500
    // wide, ending at 1000.
    const std::int32_t proporcionAlto = g.lngValor(p_colControl, kObj1, "lngProporcionAlto");
    const std::int32_t proporcionAncho = g.lngValor(p_colControl, kObj1, "lngProporcionAncho");

    if (g.booValor(p_colControl, kObj1, "booControlAlto"))
        trap.step(titulo, [&] {
            const std::int32_t alto = nuevaMedida(g.lngValor(p_colControl, kObj1, "lngHeight"), p_lngDiferenciaAlto,
                                                  proporcionAlto);
            // A result of 0 or less is not applied and the control keeps its last height. A height
            // of 40 with the window 50 lower and proportion 1 gives -10, so nothing changes.
            if (alto > 0)
                control->resize(control->width(), alto);
        });
    if (g.booValor(p_colControl, kObj1, "booControlVertical"))
        trap.step(titulo, [&] {
            // Top 550 with proportion 1 in a window that grows from 600 to 700 gives 650, which
            // keeps the distance to the lower edge.
            const std::int32_t arriba =
                nuevaMedida(g.lngValor(p_colControl, kObj1, "lngTop"), p_lngDiferenciaAlto, proporcionAlto);
            if (arriba > 0)
                control->move(control->x(), arriba);
        });
    if (g.booValor(p_colControl, kObj1, "booControlAncho"))
        trap.step(titulo, [&] {
            const std::int32_t ancho = nuevaMedida(g.lngValor(p_colControl, kObj1, "lngWidth"), p_lngDiferenciaAncho,
                                                   proporcionAncho);
            // The height is read from the control at this point, so the one set a few lines above
            // is preserved.
            if (ancho > 0)
                control->resize(ancho, control->height());
        });
    if (g.booValor(p_colControl, kObj1, "booControlHorizontal"))
        trap.step(titulo, [&] {
            const std::int32_t izquierda =
                nuevaMedida(g.lngValor(p_colControl, kObj1, "lngLeft"), p_lngDiferenciaAncho, proporcionAncho);
            if (izquierda > 0)
                control->move(izquierda, control->y());
        });
}

// Takes a snapshot of which controls are enabled, replacing the earlier one. It must run before
// DeshabilitarControles; run afterwards, it would record the disabled state.
void clsManejadorControles::GuardarEstadoControles(QWidget* p_frmForm)
{
    ErrorTrap trap;
    const char* titulo = "Guardar Estado Controles";
    // Removing the first entry moves the others down, so position 1 is right each time. The test
    // of trap.ok() ends the loop when a removal fails; the count would otherwise never reach 0.
    while (colEstados->count() > 0 && trap.ok())
        trap.step(titulo, [&] { colEstados->remove(1); });
    for (QWidget* control : controls::controlsOf(p_frmForm))
        GuardarEstadoControl(control);
}

// Stores name and index rather than a pointer, so that RecuperarEstadoControl looks the control up
// again on the form it is given.
void clsManejadorControles::GuardarEstadoControl(QWidget* p_Control)
{
    ErrorTrap trap;
    trap.step("Guardar Estado Controles", [&] {
        const long indice = controls::indexOf(p_Control);
        auto registro = kovel::Collection::create();
        // An empty text stands for "no index"; RecuperarEstadoControl relies on it to choose
        // between the two forms of the search.
        registro->add(Value(indice >= 0 ? std::to_string(indice) : std::string()), "INDEX");
        registro->add(Value(controls::nameOf(p_Control)), "NAME");
        registro->add(Value(controls::enabled(p_Control)), "ENABLED");
        colEstados->add(registro);
    });
}

// Puts back the snapshot of GuardarEstadoControles. The entries stay in colEstados, so it can be
// restored more than once; with no snapshot taken, nothing is changed. A record that fails is
// handled by its own trap and the next ones still run.
void clsManejadorControles::RecuperarEstadoControles(QWidget* p_frmForm)
{
    ErrorTrap trap;
    for (int i = 1; i <= colEstados->count(); ++i) {
        CollectionPtr registro;
        if (trap.step("Recuperar estado controles", [&] { registro = colEstados->collection(i); }))
            RecuperarEstadoControl(p_frmForm, registro);
    }
}

void clsManejadorControles::RecuperarEstadoControl(QWidget* p_frmForm, const CollectionPtr& p_colEstado)
{
    ErrorTrap trap;
    trap.step("Restaurar Control", [&] {
        const std::string indice = p_colEstado->item("INDEX").toText();
        const std::string nombre = p_colEstado->item("NAME").toText();
        QWidget* control = indice.empty()
                               ? controls::find(p_frmForm, nombre)
                               : controls::find(p_frmForm, nombre, static_cast<long>(kovel::leadingNumber(indice)));
        // A stored state that cannot be read as a boolean enables the control.
        controls::setEnabled(control, p_colEstado->item("ENABLED").toBool().value_or(true));
    });
}

// Saves nothing itself: the way back is a snapshot taken beforehand. A control that fails to be
// disabled is passed over and the others are still handled.
void clsManejadorControles::DeshabilitarControles(QWidget* p_frmForm)
{
    for (QWidget* control : controls::controlsOf(p_frmForm))
        ErrorTrap::silent().step("", [&] { controls::setEnabled(control, false); });
}

// Builds the index that both strValorControl methods search, so it has to run before them. Tags
// changed or controls added later are not seen until it runs again.
void clsManejadorControles::RecuperarTagControles(QWidget* p_Form)
{
    colTags = kovel::Collection::create();
    for (QWidget* control : controls::controlsOf(p_Form))
        RegistrarTagControl(control);
}

void clsManejadorControles::RegistrarTagControl(QWidget* p_Control)
{
    // Tags are compared without outer blanks and in capitals: " nombre " is stored as "NOMBRE".
    // The strValorControl methods bring their argument to the same form before searching.
    const std::string clave = text::ucase(text::trim(controls::tagOf(p_Control)));
    if (clave.empty())
        return;
    if (colTags->contains(clave)) {
        // The first control keeps the tag.
        kovel::showPlain("", "Hay valor de Tag duplicado: '" + clave + "'.");
        return;
    }
    // Held as a QPointer, which turns null when Qt destroys the widget, so that controlPorTag can
    // tell a deleted control from a live one.
    colTags->add(Value::object(std::make_shared<QPointer<QWidget>>(p_Control)), clave);
}

// Expects a key already trimmed and in capitals. An unknown tag gives a message and null; a known
// tag whose control has since been destroyed throws, which the callers' trap step catches.
QWidget* clsManejadorControles::controlPorTag(const std::string& p_strClave) const
{
    const Value* v = colTags->find(p_strClave);
    if (!v) {
        kovel::showInformation("", "No se pudo encontrar ningún control con el TAG: '" + p_strClave + "'");
        return nullptr;
    }
    const auto control = v->objectAs<QPointer<QWidget>>();
    if (!control || !*control)
        throw RuntimeError(91, "Object variable or With block variable not set");
    return *control;
}

// Writes to the control's text when it has one and to its caption otherwise. An empty tag is
// ignored without a message.
void clsManejadorControles::strValorControl(const std::string& p_strTag, const std::string& p_strValor)
{
    ErrorTrap trap;
    trap.step("", [&] {
        const std::string clave = text::ucase(text::trim(p_strTag));
        if (clave.empty())
            return;
        if (QWidget* control = controlPorTag(clave)) {
            if (controls::hasText(control))
                controls::setText(control, p_strValor);
            else
                controls::setCaption(control, p_strValor);
        }
    });
}

std::string clsManejadorControles::strValorControl(const std::string& p_strTag)
{
    ErrorTrap trap;
    std::string valor;
    trap.step("", [&] {
        // An empty tag goes on to the search here. RegistrarTagControl never stores an empty key,
        // so the result is the "not found" message and an empty value.
        const std::string clave = text::ucase(text::trim(p_strTag));
        if (QWidget* control = controlPorTag(clave))
            valor = text::trim(controls::hasText(control) ? controls::text(control) : controls::caption(control));
    });
    // Empty both for a control with no text and for one that was not found; the message is what
    // tells them apart.
    return valor;
}
