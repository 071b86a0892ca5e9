// The taxpayer window (see f_declarante.h).
#include "main-program/taxpayers/windows/f_declarante.h"

#include "ui_f_declarante.h"

#include "main-program/controls/ctl_text_box.h"
#include "main-program/declarations/declaraciones.h"
#include "main-program/shell/matrices.h"
#include "main-program/shell/mdi.h"
#include "main-program/startup/b_degub.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/pantallas.h"
#include "main-program/taxpayers/declarante.h"
#include "main-program/taxpayers/reglas_declarantes.h"
#include "main-program/taxpayers/servicios_motor.h"

#include "common/widgets/controls.h"
#include "database/interfaz_almac_dao36.h"
#include "errors/gestor_errores.h"
#include "errors/lista_errores.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/recordset.h"
#include "platform/text.h"
#include "screens/cls_gestor_pantallas.h"
#include "screens/cls_interfaz_pantalla.h"
#include "vat/gestor_iva.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using namespace KOVEL_MAIN;

namespace {

// Edits one taxpayer held in colDatos, with the screen manager copying values between the controls
// and that collection. Loading waits for the first show, then decides between a new and a stored
// taxpayer and fills the screen. Leaving a changed field runs PAN_MEM and then MEM_PAN, so what
// the VAT manager calculates in memory comes back to the controls. Section, heading and tax
// situation have rules of their own that enable fields, open lists or empty data. Accepting copies
// the screen to memory, validates, saves, and closes the dialog only if the save succeeded.
constexpr const char* kPantalla = "F_DECLARANTE";
constexpr const char* kObjeto = "DECLARANTE";
// Positions in the txt array with special handling on leaving; the other boxes up to 14 get just
// the general transfer.
enum Campo { kNif = 0, kSeccion = 6, kEpigrafe = 7, kDescripcion = 8, kNifDom = 9 };

clsGestorPantallas& gestor() { return *objGestorPantallas; }

// Cargar initialises the interface of this screen before the first transfer asks for it here; keep
// that order.
std::shared_ptr<clsInterfazPantalla> interfaz()
{
    return gestor().Interfaces()->item(kPantalla).objectAs<clsInterfazPantalla>();
}

std::string mensaje(std::int32_t codigo, const std::string& idioma)
{
    return objGestorMensajes->strMensaje("PAN", codigo, idioma);
}

} // namespace

// Just wires the controls. The opener sets strIdioma and colDatos after construction, so nothing
// that depends on them may run here; that work is in Cargar.
F_DECLARANTE::F_DECLARANTE(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::F_DECLARANTE>()), objDeclarante(std::make_unique<clsDeclarante>())
{
    ui->setupUi(this);
    shell::NombrarMatrices(this);
    setObjectName(kPantalla);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    for (int i = 0; i <= 14; ++i) {
        ctlTextBox* t = txt(i);
        connect(t, &ctlTextBox::Change, this, [this] { booCambio = true; });
        connect(t, &ctlTextBox::LostFocus, this, [this, i] { txt_LostFocus(i); });
    }
    for (int i : {0, 1, 2}) connect(boton("cmd", i), &QAbstractButton::clicked, this, [this, i] { cmd_Click(i); });
    for (int i : {2, 3}) connect(boton("cmdL", i), &QAbstractButton::clicked, this, [this, i] { cmdL_Click(i); });
    // clicked is not emitted by setChecked, so code that checks an option must call opt_Click or
    // optTipo_Click itself when it wants the effects.
    for (int i : {0, 2, 3, 4}) connect(boton("opt", i), &QAbstractButton::clicked, this, [this, i] { opt_Click(i); });
    for (int i : {0, 1})
        connect(boton("optTipo", i), &QAbstractButton::clicked, this, [this] { optTipo_Click(); });
    // toggled, unlike clicked, also fires when code changes the box, so a transfer that alters it
    // empties or restores the tax situation too.
    connect(qobject_cast<QCheckBox*>(boton("chk", 2)), &QCheckBox::toggled, this,
            [this](bool marcada) { VaciarSituacionTributaria(marcada); });
    // In a QDialog an auto-default button would be pressed by Enter, which here moves to the next
    // field.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    // Reaches the children that exist now; a control created later would need the filter installed
    // on its own.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

F_DECLARANTE::~F_DECLARANTE() = default;

// Null if the control is not a ctlTextBox. Callers use the result unchecked, so pass an index the
// form has.
ctlTextBox* F_DECLARANTE::txt(int p_intIndice) const
{
    return qobject_cast<ctlTextBox*>(kovel::controls::find(this, "txt", p_intIndice));
}

// Index -1 is for a control outside an array, such as chkRDM. Callers use the result unchecked.
QAbstractButton* F_DECLARANTE::boton(const char* p_strNombre, int p_intIndice) const
{
    return qobject_cast<QAbstractButton*>(kovel::controls::find(this, p_strNombre, p_intIndice));
}

// Needs the DECLARANTE entry in colDatos: the opener puts it there, or Cargar adds it for a new
// taxpayer.
CollectionPtr F_DECLARANTE::declarante() const { return colDatos->collection(kObjeto); }

void F_DECLARANTE::showEvent(QShowEvent* event)
{
    // The flag is set before loading, so a further show event, even one during the load, does not
    // load twice.
    if (!booCargado) {
        booCargado = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

bool F_DECLARANTE::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // Enter acts like Tab. Consuming the key means it does not press a focused button either;
        // moving the focus sets off the leave-field handling of the box left behind.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void F_DECLARANTE::Cargar()
{
    booCargando = true;
    kovel::ErrorTrap trap;
    const char* titulo = "Carga de Pantalla";
    trap.step(titulo, [&] { pantallas::AplicarDefinicion(this, kPantalla, strIdioma, true); });
    trap.step(titulo, [&] { gestor().InicializarInterfaz(this, *objGestorObjetos, kPantalla, strIdioma); });
    // The activity description starts closed; ReglaSeccion, ReglaEpigrafe and cmdL_Click open it
    // for section 0.
    trap.step(titulo, [&] { gestor().DesHabilitar(kObjeto, "ACT_DES", this, kPantalla); });
    trap.step(titulo, [&] {
        // The hidden check box leaves its row to the main activity.
        boton("chk", 2)->setVisible(false);
        QWidget* actividad = kovel::controls::find(this, "fra", 2);
        actividad->move(actividad->x(), actividad->y() - 14);
    });
    trap.step(titulo, [&] {
        const QColor fondo = palette().color(QPalette::Window);
        for (int i : {3, 4}) {
            QWidget* marco = kovel::controls::find(this, "fra", i);
            QPalette p = marco->palette();
            p.setColor(QPalette::Window, fondo);
            marco->setPalette(p);
        }
        // The group frame starts disabled; choosing option 4 enables it through opt_Click.
        kovel::controls::find(this, "fra", 4)->setEnabled(false);
    });
    trap.step(titulo, [&] {
        // An empty colDatos means a new taxpayer. This must come before MEM_PAN, which reads the
        // DECLARANTE entry and booNuevo. For a stored taxpayer the tax number is locked.
        if (!colDatos->empty()) {
            gestor().DesHabilitar(kObjeto, "NIF", this, kPantalla);
        } else {
            auto nuevo = Collection::create();
            objDeclarante->booNuevo(nuevo);
            colDatos->add(nuevo, kObjeto);
            booNuevo = true;
        }
    });
    MEM_PAN();
    trap.step(titulo, [&] {
        // Comes after MEM_PAN, so the transfer cannot overwrite the default option. opt_Click is
        // called by hand because setChecked emits no click.
        if (booNuevo && !boton("opt", 2)->isChecked()) {
            boton("opt", 2)->setChecked(true);
            opt_Click(2);
        }
    });
    trap.step(titulo, [&] { ReglaEpigrafe(); });
    booCargando = false;
}

void F_DECLARANTE::PAN_MEM()
{
    kovel::ErrorTrap trap;
    const char* titulo = "PAN->MEM";
    trap.step(titulo, [&] { interfaz()->booPAN_MEM(this, colDatos, *objGestorObjetos, strIdioma); });
    trap.step(titulo, [&] {
        // The province has its own step after the general transfer: the check box is stored as the
        // text NORVELA or as empty text.
        const bool norvela = qobject_cast<QCheckBox*>(boton("chk", 0))->isChecked();
        objGestorObjetos->AsignarValor(kObjeto, "PROVINCIA", Value(std::string(norvela ? "NORVELA" : "")),
                                       declarante());
    });
    // Must come last, since the calculation works on the values the two steps above have just put
    // in memory.
    trap.step(titulo, [&] { objGestorIVA->Calculos(colDatos, kPantalla, false); });
}

void F_DECLARANTE::MEM_PAN()
{
    // A transfer already running is not started again from within itself; optTipo_Click tests the
    // same flag.
    if (booOcupado) return;
    booOcupado = true;
    kovel::ErrorTrap trap;
    const char* titulo = "MEM->PAN";
    trap.step(titulo, [&] { interfaz()->booMEM_PAN(this, colDatos, *objGestorObjetos, strIdioma); });
    trap.step(titulo, [&] {
        qobject_cast<QCheckBox*>(boton("chk", 0))
            ->setChecked(booNuevo || KOVEL_MAIN::booDomicilioFiscalNorvela(declarante()));
    });
    trap.step(titulo, [&] {
        // The dominant entity of a group does not type the dominant's tax number, so the field is
        // closed for it and open for the other role.
        if (boton("optTipo", 0)->isChecked())
            gestor().DesHabilitar(kObjeto, "NIF_DOM", this, kPantalla);
        else
            gestor().Habilitar(kObjeto, "NIF_DOM", this, kPantalla);
    });
    // Cleared after the controls are filled, because filling the text boxes marks them as changed.
    booCambio = false;
    booOcupado = false;
}

// Looks for the number in PERSONAS through a bound parameter, so the typed text never becomes part
// of the SQL. A failed query also gives false, without a message: false means that no row was
// seen.
bool F_DECLARANTE::booNifDuplicado(const std::string& p_strNif)
{
    bool duplicado = false;
    auto trap = kovel::ErrorTrap::silent();
    trap.step("", [&] {
        kovel::db::DbError err;
        auto filas = objBDEscritura->Dtb->openRecordset("SELECT NOMBRE FROM PERSONAS WHERE NIF = ?1",
                                                        kovel::db::RecordsetType::ForwardOnly, err,
                                                        std::vector<Value>{Value(p_strNif)});
        duplicado = filas && !filas->eof();
    });
    return duplicado;
}

void F_DECLARANTE::txt_LostFocus(int p_intIndice)
{
    // Before the load there is no interface or taxpayer to transfer to.
    if (!booCargado) return;
    auto trap = kovel::ErrorTrap::silent();
    ctlTextBox* t = txt(p_intIndice);
    if (p_intIndice == kNif || p_intIndice == kNifDom) {
        trap.step("", [&] {
            // "1234567z" becomes "01234567Z". The box is written only if the text differs, so a
            // number already complete is not marked as changed.
            const std::string nif = reglas_declarantes::strFormatearNif(t->Text().toStdString());
            if (t->Text().toStdString() != nif) t->setText(QString::fromStdString(nif));
        });
    }
    if (p_intIndice == kNif) {
        // Just a new taxpayer can clash with a stored one here, as the number of a stored taxpayer
        // is locked at load.
        if (booNuevo) {
            trap.step("", [&] {
                const std::string nif = kovel::text::trim(t->Text().toStdString());
                if (nif.empty() || !booNifDuplicado(nif)) return;
                kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK,
                                   windowTitle().toStdString(), strObtenerMensaje("CLS", 4, strIdioma));
                t->setText(QString());
                t->setFocus();
            });
        }
        // Leaving the tax number makes no transfer. booCambio stays set, so the number reaches
        // memory on leaving the next field that transfers, or on accepting.
        return;
    }
    // The rules run before the transfer, so memory receives the text they completed or replaced.
    if (p_intIndice == kSeccion) trap.step("", [&] { ReglaSeccion(); });
    if (p_intIndice == kEpigrafe) trap.step("", [&] { ReglaEpigrafe(); });
    if (booCambio) {
        PAN_MEM();
        MEM_PAN();
    }
}

void F_DECLARANTE::ReglaSeccion()
{
    ctlTextBox* seccion = txt(kSeccion);
    const std::string valor = kovel::text::trim(seccion->Text().toStdString());
    // The error list is created for this call and dropped: a wrong section shows no message but is
    // emptied, and the list of sections opens.
    if (!objGestorIVA->booValidarDato(valor, objGestorErrores->objCrearListaErrores(), "SECCION")) {
        seccion->setText(QString());
        cmdL_Click(2);
    }
    // Read again, not taken from valor, because the list opened above may have put another section
    // in the box.
    if (kovel::text::trim(seccion->Text().toStdString()) == "0") {
        gestor().Habilitar(kObjeto, "ACT_DES", this, kPantalla);
        txt(kEpigrafe)->setText(QStringLiteral("000000"));
    } else {
        gestor().DesHabilitar(kObjeto, "ACT_DES", this, kPantalla);
    }
}

void F_DECLARANTE::ReglaEpigrafe()
{
    ctlTextBox* epigrafe = txt(kEpigrafe);
    // "453" becomes "45300", and an empty heading becomes "00000".
    const std::string completo = reglas_declarantes::strCompletarEpigrafe(epigrafe->Text().toStdString());
    if (epigrafe->Text().toStdString() != completo) epigrafe->setText(QString::fromStdString(completo));
    const std::string seccion = kovel::text::trim(txt(kSeccion)->Text().toStdString());
    // Section 0 has no look-up of headings: the user writes the description, so the focus goes
    // there.
    if (seccion == "0") {
        gestor().Habilitar(kObjeto, "ACT_DES", this, kPantalla);
        txt(kDescripcion)->setFocus();
        return;
    }
    std::string descripcion;
    // The look-up key is the section followed by the completed heading: section 1 with "453" is
    // sought as "145300".
    if (servicios_motor::booValEpigrafe(seccion, seccion + completo, descripcion, strIdioma)) {
        txt(kDescripcion)->setText(QString::fromStdString(descripcion));
    } else {
        epigrafe->setText(QString());
        txt(kDescripcion)->setText(QString());
        // At load the rule only completes and describes: a new taxpayer has
        // no heading yet, and no list opens before the window shows.
        if (!booCargando) cmdL_Click(3);
    }
}

// Index 2 chooses the section, any other index the heading. Cancelling a list leaves the fields as
// they were.
void F_DECLARANTE::cmdL_Click(int p_intIndice)
{
    kovel::ErrorTrap trap;
    const char* titulo = "cmdL_Click";
    trap.step(titulo, [&] {
        // Read from the option each time, so the flag follows the screen and not an earlier click.
        booSimplificado = boton("opt", 3)->isChecked();
        std::string codigo, descripcion;
        if (p_intIndice == 2) {
            // The simplified regime takes section 1 without asking.
            if (booSimplificado) {
                codigo = "1";
            } else if (!gestor().booDesplegarListaDescripciones(colListas->collection("SECCIONES"), strIdioma, codigo,
                                                                descripcion, mensaje(64, strIdioma), 0, 0, true)) {
                return;
            }
            txt(kSeccion)->setText(QString::fromStdString(codigo));
            txt(kSeccion)->setFocus();
            // A heading belongs to its section, so a newly chosen section empties heading and
            // description.
            if (!kovel::text::trim(codigo).empty()) {
                txt(kEpigrafe)->setText(QString());
                txt(kDescripcion)->setText(QString());
            }
            if (kovel::text::trim(codigo) == "0") {
                txt(kEpigrafe)->setText(QStringLiteral("000000"));
                gestor().Habilitar(kObjeto, "ACT_DES", this, kPantalla);
            } else {
                gestor().DesHabilitar(kObjeto, "ACT_DES", this, kPantalla);
            }
            // With the section settled by the regime, the list of headings follows at once.
            if (booSimplificado) cmdL_Click(3);
            return;
        }
        // The user may have typed another section; simplified headings are listed under section 1.
        if (booSimplificado && kovel::text::trim(txt(kSeccion)->Text().toStdString()) != "1")
            txt(kSeccion)->setText(QStringLiteral("1"));
        const std::string seccion = kovel::text::trim(txt(kSeccion)->Text().toStdString());
        CollectionPtr epigrafes;
        servicios_motor::booListaEpigrafes(seccion, epigrafes, true, booSimplificado);
        const std::string tituloLista =
            booSimplificado ? mensaje(63, strIdioma) : seccion + " " + mensaje(62, strIdioma);
        if (!gestor().booDesplegarListaDescripciones(epigrafes, strIdioma, codigo, descripcion, tituloLista, 0, 0,
                                                     true))
            return;
        txt(kEpigrafe)->setText(QString::fromStdString(codigo));
        // Focusing the heading and then the description makes the heading box lose the focus,
        // which sets off its leave-field handling with the chosen code.
        txt(kEpigrafe)->setFocus();
        txt(kDescripcion)->setText(QString::fromStdString(descripcion));
        txt(kDescripcion)->setFocus();
    });
}

void F_DECLARANTE::opt_Click(int p_intIndice)
{
    kovel::ErrorTrap trap;
    const char* titulo = "opt_Click";
    QAbstractButton* rdm = boton("chkRDM", -1);
    // Enabled again for whichever option is chosen; option 3 alone disables it further down.
    trap.step(titulo, [&] { rdm->setEnabled(true); });
    switch (p_intIndice) {
    case 3:
        trap.step(titulo, [&] {
            // Asks only if a heading is present and is not a simplified one. Answering No keeps
            // the heading and the option.
            if (!kovel::text::trim(txt(kEpigrafe)->Text().toStdString()).empty() &&
                !servicios_motor::booActPrincipalSimpl(colDatos)) {
                if (kovel::showMessage(kovel::MsgIcon::Question, kovel::MsgButtons::YesNo,
                                       windowTitle().toStdString(), mensaje(59, strIdioma)) == kovel::MsgAnswer::Yes) {
                    booSimplificado = true;
                    cmdL_Click(2);
                }
            }
        });
        VaciarDatosGrupo();
        trap.step(titulo, [&] {
            rdm->setChecked(false);
            rdm->setEnabled(false);
        });
        break;
    case 4:
        trap.step(titulo, [&] { kovel::controls::find(this, "fra", 4)->setEnabled(true); });
        // A group entity is dominant unless the user says otherwise; a role
        // already chosen (a stored taxpayer's) stays.
        trap.step(titulo, [&] {
            if (boton("optTipo", 0)->isChecked() || boton("optTipo", 1)->isChecked()) return;
            boton("optTipo", 0)->setChecked(true);
            // Called by hand because setChecked emits no click; the transfer it makes sets the
            // state of the dominant's number.
            optTipo_Click();
        });
        break;
    default:
        VaciarDatosGrupo();
    }
}

// Group data belongs to option 4; opt_Click calls this for the other options, so no group number
// or role data is left behind on the screen.
void F_DECLARANTE::VaciarDatosGrupo()
{
    kovel::ErrorTrap trap;
    trap.step("Vaciar datos grupo", [&] {
        gestor().Vaciar(kObjeto, "NUM_GRP", this, kPantalla);
        gestor().Vaciar(kObjeto, "NIF_DOM", this, kPantalla);
        qobject_cast<QCheckBox*>(boton("chk", 1))->setChecked(false);
        kovel::controls::find(this, "fra", 4)->setEnabled(false);
    });
}

void F_DECLARANTE::VaciarSituacionTributaria(bool p_booVaciar)
{
    kovel::ErrorTrap trap;
    trap.step("Vaciar situación tributaria", [&] {
        QWidget* marco = kovel::controls::find(this, "fra", 3);
        if (p_booVaciar) {
            for (int i : {0, 2, 3, 4}) {
                auto* o = qobject_cast<QRadioButton*>(boton("opt", i));
                // Qt does not let the checked button of an auto-exclusive group be unchecked, so
                // exclusivity is lifted while all four are cleared.
                o->setAutoExclusive(false);
                o->setChecked(false);
                o->setAutoExclusive(true);
            }
            qobject_cast<QCheckBox*>(boton("chkRDM", -1))->setChecked(false);
            marco->setEnabled(false);
        } else {
            marco->setEnabled(true);
            boton("opt", 2)->setChecked(true);
        }
    });
}

// Transfers at once, without waiting for a field to be left, because the calculation and the state
// of the dominant's number depend on the role.
void F_DECLARANTE::optTipo_Click()
{
    if (booOcupado) return;
    PAN_MEM();
    MEM_PAN();
}

// Validates and saves what is in memory, so the caller must run PAN_MEM first. Returns false if
// validation stops it, if a step fails or if the save reports false.
bool F_DECLARANTE::booVAL_MEM()
{
    kovel::ErrorTrap trap;
    const char* titulo = "VAL_MEM";
    bool guardado = false;
    trap.step(titulo, [&] {
        auto lista = objGestorErrores->objCrearListaErrores();
        objGestorIVA->booValidarPantalla(colDatos, lista, kPantalla, false, nullptr, "");
        bool grave = false, continuar = true, enfocar = false;
        std::string objeto, propiedad;
        lista->GestionMensaje(strIdioma, windowTitle().toStdString(), grave, continuar, enfocar, objeto, propiedad,
                              false);
        // A serious error, or a warning after which the user does not go on, ends here without
        // saving. The focus goes to the offending field if this screen has a control for it.
        if (grave || !continuar) {
            std::string interfazPantalla = kPantalla;
            if (!objeto.empty() && !propiedad.empty() &&
                KOVEL_MAIN::booExisteControlInterfaz(objeto, propiedad, interfazPantalla))
                gestor().Enfocar(objeto, propiedad, this, kPantalla);
            return;
        }
        // booNuevo, fixed at load, tells the save whether the row is new.
        guardado = objDeclarante->booMEM_BAS(colDatos, booNuevo, strIdioma);
    });
    return guardado;
}

void F_DECLARANTE::cmd_Click(int p_intIndice)
{
    kovel::ErrorTrap trap;
    switch (p_intIndice) {
    case 0: {
        // Done whatever booCambio says: the tax number, for one, makes no transfer when it is
        // left.
        PAN_MEM();
        trap.step("Acción", [&] {
            B_Degub::DepurarObjeto("Datos del Declarante", kObjeto, declarante(), strIdioma, objGestorObjetos);
        });
        // After a failed validation or save the dialog stays open with the data still in it.
        if (booVAL_MEM()) accept();
        break;
    }
    case 1:
        reject();
        break;
    case 2:
        trap.step("Acción", [&] {
            // Called by name, so MostrarAyuda must remain invokable with two QString arguments;
            // without a main window nothing happens.
            if (Mdi* mdi = Mdi::principal())
                QMetaObject::invokeMethod(mdi, "MostrarAyuda", Q_ARG(QString, QStringLiteral("IVA")),
                                          Q_ARG(QString, QStringLiteral("DATDEC")));
        });
        break;
    default:
        break;
    }
}
