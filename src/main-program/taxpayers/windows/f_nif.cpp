// The tax-number window (see f_nif.h).
#include "main-program/taxpayers/windows/f_nif.h"

#include "ui_f_nif.h"

#include "main-program/controls/ctl_text_box.h"
#include "main-program/shell/matrices.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/pantallas.h"
#include "main-program/taxpayers/cambio_nif.h"
#include "main-program/taxpayers/reglas_declarantes.h"

#include "common/widgets/controls.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "screens/cls_gestor_pantallas.h"
#include "validation/tax_number_validator.h"

#include <QApplication>
#include <QPushButton>

using namespace KOVEL_MAIN;

F_NIF::F_NIF(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::F_NIF>())
{
    // setupUi creates the child controls, so it comes before the lookups and connections below.
    ui->setupUi(this);
    shell::NombrarMatrices(this);
    setObjectName("F_NIF");
    // The title bar carries no close button, which leaves the two buttons and Escape as ways out.
    // Escape ends in reject() without passing through cmd_Click, and strNif is already empty by
    // then.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(size());
    // Leaving the box only rewrites the number in the validator's format, and only if that differs
    // from the text. Whether the number is valid is decided later, in cmd_Click.
    connect(txt(), &ctlTextBox::LostFocus, this, [this] {
        auto trap = kovel::ErrorTrap::silent();
        trap.step("", [&] {
            const std::string nif = reglas_declarantes::strFormatearNif(txt()->Text().toStdString());
            clsValNIF val;
            val.booAutoFormato(true);
            val.strValor(txt()->Text().toStdString());
            if (txt()->Text().toStdString() != val.strValor()) txt()->setText(QString::fromStdString(val.strValor()));
        });
    });
    for (int i : {0, 1}) {
        auto* b = qobject_cast<QPushButton*>(kovel::controls::find(this, "cmd", i));
        // Push buttons in a QDialog are auto-default, so without this Enter in the text box could
        // press one.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
}

F_NIF::~F_NIF() = default;

ctlTextBox* F_NIF::txt() const { return qobject_cast<ctlTextBox*>(kovel::controls::find(this, "txt", 0)); }

void F_NIF::showEvent(QShowEvent* event)
{
    // A show event can come more than once, but the load runs only on the first. The opener must
    // therefore set strNif, strIdioma and booSimplificado before showing the window.
    if (!booCargado) {
        booCargado = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

void F_NIF::Cargar()
{
    kovel::ErrorTrap trap;
    const char* titulo = "Form load";
    booModificado = false;
    // strNif is both input and output. The current number moves to m_strNifAnterior and strNif is
    // emptied, so any exit without a change hands back an empty string.
    m_strNifAnterior = strNif;
    strNif.clear();
    trap.step(titulo, [&] { pantallas::AplicarDefinicion(this, strNombre, strIdioma, false); });
    trap.step(titulo, [&] { objGestorPantallas->InicializarInterfaz(this, *objGestorObjetos, strNombre, strIdioma); });
    trap.step(titulo, [&] { txt()->setText(QString::fromStdString(m_strNifAnterior)); });
}

// The result turns true only at the end of the step, so every earlier exit refuses the number.
// Message 7 goes to an incorrect number. Message 18 goes to a correct one when booSimplificado is
// set and the number is of none of the three accepted kinds.
bool F_NIF::booValidarNif(const std::string& p_strNif)
{
    bool valido = false;
    kovel::ErrorTrap trap;
    trap.step("Validar Nif", [&] {
        clsValNIF val;
        val.strValor(p_strNif);
        int mensaje = 0;
        if (!val.booVal_Correcto())
            mensaje = 7;
        else if (booSimplificado && !(val.booPF() || val.booPJComunidadDeBienes() || val.booPJAsociacion()))
            mensaje = 18;
        if (mensaje != 0) {
            kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, windowTitle().toStdString(),
                               strObtenerMensaje("VAL", mensaje, strIdioma));
            return;
        }
        valido = true;
    });
    return valido;
}

void F_NIF::cmd_Click(int p_intIndice)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Cmd Click";
    // Pending events run before the text is read, so an edit still in the queue is taken into
    // account.
    QApplication::processEvents();
    booModificado = false;
    strNif.clear();
    std::string nuevo;
    trap.step(titulo, [&] { nuevo = kovel::text::trim(txt()->Text().toStdString()); });
    if (p_intIndice != 0) {
        reject();
        return;
    }
    if (!trap.ok() || !booValidarNif(nuevo)) return;
    // Starts as taken, so a query that leaves the variable untouched blocks the change.
    bool ocupado = true;
    cambio_nif::booNifOcupado(m_strNifAnterior, nuevo, ocupado);
    if (ocupado) {
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, windowTitle().toStdString(),
                           strObtenerMensaje("CLS", 4, strIdioma));
        return;
    }
    if (!cambio_nif::booCambiarNif(m_strNifAnterior, nuevo)) return;
    // The results are filled only after the change has succeeded, and before accept() returns
    // control to the opener. A refusal or failure above leaves the window open with strNif empty
    // and booModificado false.
    strNif = nuevo;
    booModificado = true;
    accept();
}
