/*
 * Drives a model screen from its first show to the stored return. Form_Load prepares the controls
 * and fills them; after that a changed box, once left, sends the whole screen to colDatos
 * (PAN_MEM), recalculates and writes the results back (MEM_PAN). The buttons that store go through
 * booGuardadoCorrectamente: transfer, validation, then the write to the database, which sets
 * booAceptar for the opener. objDeclaracion, colDatos, booALTA and strIdioma must be set before
 * the window is shown. Between these stages it calls hooks such as PrepararCasillas,
 * AntesDeSalirCasilla and DespuesDeTransferir, where a screen's own behaviour fits in.
 */
#include "main-program/declarations/window/pantalla_modelo.h"
#include "main-program/declarations/window/cabecera_modelo.h"

#include "common/widgets/b_utilidades_comun_ventanas.h"
#include "common/widgets/controls.h"
#include "common/widgets/rotulos_en_linea.h"
#include "errors/gestor_errores.h"
#include "errors/lista_errores.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/declaraciones.h"
#include "main-program/shell/matrices.h"
#include "main-program/shell/mdi.h"
#include "main-program/startup/kovel_main.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "screens/cls_definicion_pantalla.h"
#include "screens/cls_gestor_pantallas.h"
#include "screens/cls_interfaz_pantalla.h"
#include "vat/gestor_iva.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

namespace ctl = kovel::controls;

// The managers are program-wide pointers; a null one is turned into error 91, which a trapped step
// can catch.
clsGestorPantallas& gestorPantallasPantallaModelo()
{
    if (!KOVEL_MAIN::objGestorPantallas) throw kovel::RuntimeError(91, "Object variable not set");
    return *KOVEL_MAIN::objGestorPantallas;
}
clsgestorObjetos& gestorObjetos()
{
    if (!KOVEL_MAIN::objGestorObjetos) throw kovel::RuntimeError(91, "Object variable not set");
    return *KOVEL_MAIN::objGestorObjetos;
}
clsGestorIVA& gestorIVAPantallaModelo()
{
    if (!KOVEL_MAIN::objGestorIVA) throw kovel::RuntimeError(91, "Object variable not set");
    return *KOVEL_MAIN::objGestorIVA;
}
// Finds the screen's interface by its key; an entry of another type becomes error 13, so callers
// can use the result without a null test.
std::shared_ptr<clsInterfazPantalla> interfaz(const std::string& p_strPantalla)
{
    auto i = gestorPantallasPantallaModelo().Interfaces()->item(p_strPantalla).objectAs<clsInterfazPantalla>();
    if (!i) throw kovel::RuntimeError(13, "Type mismatch");
    return i;
}

// A widget without the property gives -1, so it cannot be mistaken for element 0 of a control
// array.
int indiceDe(const QObject* o)
{
    const QVariant v = o->property("Index");
    return v.isValid() ? v.toInt() : -1;
}

} // namespace

FrmPantallaModelo::FrmPantallaModelo(const std::string& p_strFormulario, QWidget* parent)
    : QDialog(parent)
    , colDatosGuardados(kovel::Collection::create())
    , m_strPantalla(p_strFormulario)
{
    // The opener uses this name in the title of its error messages.
    setObjectName(QString::fromStdString(p_strFormulario));
    // A fixed dialog: no minimise or maximise button, not in the task bar.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
}

FrmPantallaModelo::~FrmPantallaModelo()
{
    // The boxes are deleted by the base class, after this class's members are gone. A box losing
    // the focus at that moment would still call txt_LostFocus, so the connections are cut first.
    for (ctlTextBox* caja : findChildren<ctlTextBox*>()) caja->disconnect(this);
}

void FrmPantallaModelo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_booCargado) {
        // Set before loading, so the window is prepared once even if it is hidden and shown again.
        m_booCargado = true;
        Form_Load();
    }
}

void FrmPantallaModelo::ConectarControles()
{
    shell::NombrarMatrices(this);
    // Key preview: every widget, the unnamed editors inside boxes too.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    for (QWidget* w : ctl::controlsOf(this)) {
        const std::string nombre = ctl::nameOf(w);
        const long indice = ctl::indexOf(w);
        if (auto* boton = qobject_cast<QPushButton*>(w); boton && nombre == "cmd") {
            // A dialog would otherwise let Enter press one of its buttons, while here Enter moves
            // to the next control.
            boton->setAutoDefault(false);
            boton->setDefault(false);
            // The index is captured by value, because the loop variable is gone by the time the
            // button is pressed.
            connect(boton, &QPushButton::clicked, this,
                    [this, indice] { cmd_Click(static_cast<std::int16_t>(indice)); });
        } else if (auto* caja = qobject_cast<ctlTextBox*>(w); caja && nombre == "txt") {
            // Change marks the screen as modified and LostFocus acts on that mark, so a box needs
            // both connections to trigger a recalculation.
            connect(caja, &ctlTextBox::Change, this, [this, indice] { txt_Change(static_cast<std::int16_t>(indice)); });
            connect(caja, &ctlTextBox::LostFocus, this,
                    [this, indice] { txt_LostFocus(static_cast<std::int16_t>(indice)); });
        }
    }
}

void FrmPantallaModelo::Form_Load()
{
    kovel::ErrorTrap trap;
    const std::string titulo = windowTitle().toStdString();
    trap.step(titulo, [&] { ConectarControles(); });
    const std::string modelo = objDeclaracion ? objDeclaracion->strModelo() : std::string();
    // Must come before the first lookup by m_strPantalla: the definition, the interface, the
    // calculations and the validation all use that key.
    trap.step(titulo, [&] { ClavePorModelo(modelo, m_strPantalla, m_strObjetoCasillas); });
    trap.step(titulo, [&] {
        auto definicion = gestorPantallasPantallaModelo().Definiciones()->item(m_strPantalla).objectAs<clsDefinicionPantalla>();
        if (!definicion) throw kovel::RuntimeError(13, "Type mismatch");
        definicion->booInicializarPantalla(this, strIdioma, true);
    });
    // Read again once the definition has initialised the window, so that the later steps report
    // under the title as it then stands.
    const std::string caption = windowTitle().toStdString();
    trap.step(caption, [&] { gestorPantallasPantallaModelo().InicializarInterfaz(this, gestorObjetos(), m_strPantalla, strIdioma); });
    trap.step(caption, [&] { PrepararCasillas(); });
    trap.step(caption, [&] { MEM_PAN(); });
    if (booRecalcularAlAbrir()) {
        // txt_LostFocus returns at once without this mark. Raising it makes the call act as if box
        // 1 had been edited and left, which recalculates the screen before the user types.
        m_booCambios = true;
        trap.step(caption, [&] { txt_LostFocus(1); });
    }
    trap.step(caption, [&] {
        // Looked up with tryFind so that a screen without this label loads all the same.
        if (QWidget* l = ctl::tryFind(this, "lblDat", 3))
            ctl::setCaption(l, KOVEL_MAIN::strSituacionTributaria(colDatos, strIdioma));
    });
    trap.step(caption, [&] { LlenarCabecera(modelo); });
    trap.step(caption, [&] { CompletarCarga(); });
    // The header's captions and values take the room their texts need in
    // the screen's language ("Hirugarren hiruhilekoa").
    trap.step(caption, [&] { ctl::fitLabelLines(findChild<QWidget*>(QStringLiteral("pnlRetenedor"))); });
}

// Fills or hides the header fields that depend on the model and on membership of a group. Labels
// are looked up with tryFind, so a header that lacks one is left as it is.
void FrmPantallaModelo::LlenarCabecera(const std::string& p_strModelo)
{
    const auto c = pantallas_modelo::CabeceraPorModelo(p_strModelo, KOVEL_MAIN::booPerteneceGrupo(colDatos));
    QWidget* devolucion = ctl::tryFind(this, "lblDat", 7);
    if (c.booDevolucionMensual && devolucion) ctl::setCaption(devolucion, KOVEL_MAIN::strSINO_RDM(colDatos, strIdioma));
    // Tested after the caption is set, so hiding wins when both switches are on.
    if (c.booOcultarDevolucion) {
        if (devolucion) devolucion->setVisible(false);
        if (QWidget* rotulo = ctl::tryFind(this, "lblCab", 7)) rotulo->setVisible(false);
    }
    if (c.booGrupo) {
        if (QWidget* tipo = ctl::tryFind(this, "lblDat", 11))
            ctl::setCaption(tipo, KOVEL_MAIN::strSituacionGrupo(colDatos, strIdioma));
        // Leaving here keeps the three group labels visible; the loop below is for returns outside
        // a group.
        return;
    }
    // Tells where this screen keeps the three group captions: a start of 20 means lbl 20, 21 and
    // 22, a negative one means lblCab 10, 11 and 12. The values are lblDat 10 to 12 in both cases.
    const int primero = intRotulosGrupo();
    for (int i = 0; i < 3; ++i) {
        QWidget* rotulo = primero >= 0 ? ctl::tryFind(this, "lbl", primero + i) : ctl::tryFind(this, "lblCab", 10 + i);
        if (rotulo) rotulo->setVisible(false);
        if (QWidget* valor = ctl::tryFind(this, "lblDat", 10 + i)) valor->setVisible(false);
    }
}

bool FrmPantallaModelo::eventFilter(QObject* watched, QEvent* event)
{
    // Key preview: Enter in any control moves on as Tab does.
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            std::int16_t codigo = 13;
            auto trap = kovel::ErrorTrap::silent();
            trap.step("Form_KeyPress", [&] { B_Utilidades_Comun::EnviarTecla_Tab(codigo); });
            // Swallows the key, so neither the control nor the dialog acts on Enter after the
            // focus has moved.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmPantallaModelo::txt_Change(std::int16_t p_intIndex)
{
    // Marked before the hook runs, so an error in the hook does not lose the change.
    m_booCambios = true;
    auto trap = kovel::ErrorTrap::silent();
    trap.step("txt_Change", [&] { CasillaCambiada(p_intIndex); });
}

// Recalculates the screen after a box has been edited: boxes to colDatos, calculations, colDatos
// to boxes. Leaving a box with no change pending costs nothing.
void FrmPantallaModelo::txt_LostFocus(std::int16_t p_intIndex)
{
    kovel::ErrorTrap trap;
    // A box or list opened while a box is left takes the focus from it
    // once more: that second leave is the same one.
    if (!m_booCambios || m_booSaliendo) return;
    // The destructor lowers the flag on every way out; if it stayed up, no later box would be
    // recalculated.
    struct Saliendo {
        bool& b;
        explicit Saliendo(bool& p) : b(p) { b = true; }
        ~Saliendo() { b = false; }
    } saliendo(m_booSaliendo);
    trap.step("txt_LostFocus", [&] { AntesDeSalirCasilla(); });
    // Starts as true, so the transfer still takes place when booTratarCasilla fails; it is skipped
    // when that method returns false.
    bool transferir = true;
    trap.step("txt_LostFocus", [&] { transferir = booTratarCasilla(p_intIndex); });
    if (transferir) {
        trap.step("txt_LostFocus", [&] { PAN_MEM(); });
        trap.step("txt_LostFocus", [&] { MEM_PAN(); });
    }
    trap.step("txt_LostFocus", [&] { DespuesDeSalirCasilla(p_intIndex); });
    // Cleared at the very end: a Change raised while the boxes are rewritten sets the mark again,
    // and the next box left would recalculate with nothing typed.
    m_booCambios = false;
}

// Serves the calculations in PAN_MEM. booValidar reads the program-wide flag itself, so a
// different answer here does not reach the validation.
bool FrmPantallaModelo::booSemestreCalculos() const { return KOVEL_MAIN::boo2Semestre2010; }

void FrmPantallaModelo::PAN_MEM()
{
    kovel::ErrorTrap trap;
    trap.step("PAN->MEM", [&] { interfaz(m_strPantalla)->booPAN_MEM(this, colDatos, gestorObjetos(), strIdioma); });
    // Runs between transfer and calculation, so whatever it changes in colDatos is already counted
    // in the results.
    trap.step("PAN->MEM", [&] { DespuesDeTransferir(); });
    if (!booCalcula()) return;
    // Read once, so this screen's calculations and those of the other screens use the same half.
    const bool semestre = booSemestreCalculos();
    trap.step("PAN->MEM", [&] { gestorIVAPantallaModelo().Calculos(colDatos, m_strPantalla, semestre); });
    // The other screens come after this one because they work on the same collection and may need
    // the figures just calculated.
    for (const std::string& otra : PantallasRecalculadas())
        trap.step("PAN->MEM", [&] { gestorIVAPantallaModelo().Calculos(colDatos, otra, semestre); });
}

void FrmPantallaModelo::MEM_PAN()
{
    kovel::ErrorTrap trap;
    trap.step("MEM->PAN", [&] { interfaz(m_strPantalla)->booMEM_PAN(this, colDatos, gestorObjetos(), strIdioma); });
    // Follows the transfer so that it finds the boxes already holding the current values.
    trap.step("MEM->PAN", [&] { ActualizarPantalla(); });
}

// Validates colDatos, not the boxes, so PAN_MEM has to run first. Returns true when the messages
// could be handled, none is serious and the user has not chosen to stay.
bool FrmPantallaModelo::booValidar()
{
    kovel::ErrorTrap trap;
    const char* titulo = "VAL_MEM";
    std::shared_ptr<clsListaErrores> lista;
    trap.step(titulo, [&] {
        if (!KOVEL_MAIN::objGestorErrores) throw kovel::RuntimeError(91, "Object variable not set");
        // Each validation starts with a new list, so messages from an earlier attempt do not come
        // back.
        lista = KOVEL_MAIN::objGestorErrores->objCrearListaErrores();
    });
    trap.step(titulo, [&] {
        gestorIVAPantallaModelo().booValidarPantalla(colDatos, lista, m_strPantalla, KOVEL_MAIN::boo2Semestre2010, nullptr, "");
    });
    bool booGrave = false, booContinuar = true, booEnfocar = false;
    std::string objeto, propiedad;
    const bool mostrado = trap.step(titulo, [&] {
        if (!lista) throw kovel::RuntimeError(91, "Object variable not set");
        // The last arguments before the symbol flag bring the answers back: whether there is a
        // serious error, whether to go on, and which object and property should get the focus.
        lista->GestionMensaje(strIdioma, windowTitle().toStdString(), booGrave, booContinuar, booEnfocar, objeto,
                              propiedad, booSimboloError());
    });
    // Without a validation the return is not known to be sound: it stays.
    if (!mostrado) return false;
    // A serious error blocks even if booContinuar is still true; with warnings alone, booContinuar
    // decides.
    if (booGrave || !booContinuar) {
        trap.step(titulo, [&] {
            // A local copy is handed over, so the call cannot change this screen's own key. The
            // focus moves only if the field has a control in the interface.
            std::string interfazPantalla = m_strPantalla;
            if (booEnfocar && KOVEL_MAIN::booExisteControlInterfaz(objeto, propiedad, interfazPantalla))
                gestorPantallasPantallaModelo().Enfocar(objeto, propiedad, this, m_strPantalla);
        });
        return false;
    }
    return true;
}

void FrmPantallaModelo::VAL_MEM(bool& booErrores)
{
    if (!booValidar()) {
        booErrores = true;
        return;
    }
    kovel::ErrorTrap trap;
    trap.step("VAL_MEM", [&] {
        // The opener takes this collection only when booAceptar is set, so assigning it before the
        // write does not by itself change the container.
        colDatosGuardados = colDatos;
        if (!objDeclaracion) throw kovel::RuntimeError(91, "Object variable not set");
        bool copia = false;
        if (objDeclaracion->booMEM_BAS(colDatos, booALTA, strIdioma, copia))
            booAceptar = true;
    });
}

bool FrmPantallaModelo::booGuardadoCorrectamente()
{
    bool booErrores = false;
    kovel::ErrorTrap trap;
    trap.step("booGuardadoCorrectamente", [&] {
        // Transfers the boxes first, so text still being edited is validated and stored even when
        // its box has not been left.
        PAN_MEM();
        VAL_MEM(booErrores);
    });
    return !booErrores;
}

void FrmPantallaModelo::cmd_Click(std::int16_t p_intIndex)
{
    kovel::ErrorTrap trap;
    trap.step("Cmd_Click", [&] {
        // Asked before the switch, so a screen can take over one of the standard indexes 0 to 4 as
        // well as add its own.
        if (booBotonPropio(p_intIndex)) {
            BotonPropio(p_intIndex);
            return;
        }
        switch (p_intIndex) {
        case 0:
            // The window stays open when validation fails. The opener looks at booAceptar, not at
            // the dialog's result, to learn whether the return was stored.
            if (booGuardadoCorrectamente()) accept();
            break;
        case 1:
            // Closes without transferring or storing; what was typed stays in the working copy and
            // goes with it.
            reject();
            break;
        case 2:
            if (booGuardadoCorrectamente()) {
                // Set before accept(), because the opener reads it as soon as exec() returns; a
                // failed validation leaves it untouched.
                booAnterior = true;
                accept();
            }
            break;
        case 3:
            if (booGuardadoCorrectamente()) {
                booSiguiente = true;
                accept();
            }
            break;
        case 4:
            MostrarAyuda();
            break;
        default:
            BotonPropio(p_intIndex);
        }
    });
}

void FrmPantallaModelo::MostrarAyuda()
{
    // Called by name, so MostrarAyuda must stay invokable with two QString arguments: a mismatch
    // shows at run time, not when compiling. Without a main window the button does nothing.
    if (Mdi* principal = Mdi::principal())
        QMetaObject::invokeMethod(principal, "MostrarAyuda", Q_ARG(QString, "IVA"),
                                  Q_ARG(QString, QString::fromStdString(strMarcadorAyuda())));
}

// The field is named by object and property and the screen manager finds its control. Errors are
// not trapped here but reach the caller, as Aplicar expects.
void FrmPantallaModelo::Habilitar(const std::string& p_strObjeto, const std::string& p_strPropiedad)
{
    gestorPantallasPantallaModelo().Habilitar(p_strObjeto, p_strPropiedad, this, m_strPantalla);
}

void FrmPantallaModelo::DesHabilitar(const std::string& p_strObjeto, const std::string& p_strPropiedad)
{
    gestorPantallasPantallaModelo().DesHabilitar(p_strObjeto, p_strPropiedad, this, m_strPantalla);
}

void FrmPantallaModelo::Vaciar(const std::string& p_strObjeto, const std::string& p_strPropiedad)
{
    gestorPantallasPantallaModelo().Vaciar(p_strObjeto, p_strPropiedad, this, m_strPantalla);
}

void FrmPantallaModelo::Aplicar(kovel::ErrorTrap& p_trap, const std::string& p_strTitulo,
                                const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                pantallas_modelo::Accion p_Accion)
{
    using pantallas_modelo::Accion;
    // Carries out one action on one field; a value other than the three tested here leaves the
    // field alone.
    if (p_Accion == Accion::Habilitar)
        p_trap.step(p_strTitulo, [&] { Habilitar(p_strObjeto, p_strPropiedad); });
    if (p_Accion == Accion::Deshabilitar || p_Accion == Accion::DeshabilitarVaciar)
        p_trap.step(p_strTitulo, [&] { DesHabilitar(p_strObjeto, p_strPropiedad); });
    // A step separate from the disabling one, so the field is still emptied if disabling it fails.
    if (p_Accion == Accion::DeshabilitarVaciar)
        p_trap.step(p_strTitulo, [&] { Vaciar(p_strObjeto, p_strPropiedad); });
}

// Gives null both when the field has no control on this screen and when the control is not a
// widget, so callers must test the result.
QWidget* FrmPantallaModelo::Control(const std::string& p_strObjeto, const std::string& p_strPropiedad)
{
    QObject* control = nullptr;
    if (!gestorPantallasPantallaModelo().booObtenerReferenciaControl(this, m_strPantalla, p_strObjeto, p_strPropiedad, control))
        return nullptr;
    return qobject_cast<QWidget*>(control);
}

// Reads the value from colDatos, not from the box: text just typed is not seen until PAN_MEM has
// transferred it. Throws without a collection, so call it inside a trapped step.
std::string FrmPantallaModelo::Texto(const std::string& p_strObjeto, const std::string& p_strPropiedad)
{
    std::string valor;
    if (!colDatos) throw kovel::RuntimeError(91, "Object variable not set");
    gestorObjetos().RecuperarValor(p_strObjeto, p_strPropiedad, valor, colDatos->collection(p_strObjeto));
    return valor;
}

// Same reading as Texto, with the value delivered as an amount; it stays at the type's initial
// value if the manager leaves it unset.
kovel::Currency FrmPantallaModelo::Importe(const std::string& p_strObjeto, const std::string& p_strPropiedad)
{
    kovel::Currency valor;
    if (!colDatos) throw kovel::RuntimeError(91, "Object variable not set");
    gestorObjetos().RecuperarValor(p_strObjeto, p_strPropiedad, valor, colDatos->collection(p_strObjeto));
    return valor;
}

ctlTextBox* FrmPantallaModelo::Caja(int p_intIndice) const
{
    for (ctlTextBox* caja : findChildren<ctlTextBox*>()) {
        const QString nombre = caja->objectName();
        // Accepts a box named "txt" as well as one with a suffix, such as "txt_3"; the number
        // compared is the Index property, not the suffix.
        if ((nombre == "txt" || nombre.startsWith("txt_")) && indiceDe(caja) == p_intIndice) return caja;
    }
    return nullptr;
}

void FrmPantallaModelo::AlEntrarCaja(std::function<void(int)> p_fn)
{
    // Connects every box in the window whatever its name, so p_fn can receive -1 for one without
    // an index. Each call adds a further connection, so a handler registered twice runs twice.
    for (ctlTextBox* caja : findChildren<ctlTextBox*>()) {
        const int indice = indiceDe(caja);
        connect(caja, &ctlTextBox::GotFocus, this, [p_fn, indice] { p_fn(indice); });
    }
}

void FrmPantallaModelo::AlSalirCaja(std::function<void(int)> p_fn)
{
    for (ctlTextBox* caja : findChildren<ctlTextBox*>()) {
        const int indice = indiceDe(caja);
        // Qt calls handlers in the order they were connected: registered after ConectarControles,
        // p_fn runs once txt_LostFocus has finished and sees the recalculated data.
        connect(caja, &ctlTextBox::LostFocus, this, [p_fn, indice] { p_fn(indice); });
    }
}

void FrmPantallaModelo::RecalcularDesde(int p_intIndice)
{
    ctlTextBox* caja = Caja(p_intIndice);
    if (!caja) throw kovel::RuntimeError(340, "Control array element does not exist");
    // The order counts: Change sets the mark that txt_LostFocus tests, so the other way round
    // nothing would be recalculated. During another box's leave the second signal is ignored by
    // txt_LostFocus.
    emit caja->Change();
    emit caja->LostFocus();
}

QLabel* FrmPantallaModelo::Linea() const
{
    // The prefix is compared without regard to case, and the label must have an explicit index 0;
    // the first match is used.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->objectName().startsWith("LblInformativa", Qt::CaseInsensitive) && indiceDe(l) == 0) return l;
    return nullptr;
}

void FrmPantallaModelo::LineaInformativa(const std::string& p_strTexto)
{
    // A screen without an information line ignores the text.
    if (QLabel* l = Linea()) l->setText(QString::fromStdString(p_strTexto));
}

std::string FrmPantallaModelo::strAyudaInteractiva() const
{
    // Not trapped here: without the message manager the error goes up to the caller.
    if (!KOVEL_MAIN::objGestorMensajes) throw kovel::RuntimeError(91, "Object variable not set");
    return KOVEL_MAIN::objGestorMensajes->strMensaje("INF", 0, strIdioma);
}
