// The prorrata entry window (see f_prorrata.h).
#include "main-program/taxpayers/windows/f_prorrata.h"

#include "ui_f_prorrata.h"

#include "main-program/controls/ctl_text_box.h"
#include "main-program/declarations/declaracion.h"
#include "main-program/shell/matrices.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/pantallas.h"
#include "main-program/taxpayers/prorrata.h"
#include "main-program/taxpayers/reglas_declarantes.h"
#include "main-program/taxpayers/servicios_motor.h"

#include "common/fcc.h"
#include "common/widgets/controls.h"
#include "errors/gestor_errores.h"
#include "errors/lista_errores.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "screens/cls_gestor_pantallas.h"
#include "screens/cls_interfaz_pantalla.h"
#include "vat/gestor_iva.h"

#include <QCheckBox>
#include <QPushButton>

using kovel::Collection;
using kovel::Value;
using namespace KOVEL_MAIN;

namespace {
constexpr const char* kPantallaProrrata = "F_PRORRATA";
constexpr const char* kObjetoProrrata = "PRORRATA";
// These values are the indexes of the txt controls. The constructor's loop from 0 to 5 covers the
// same range, so a new field needs both extended.
enum CampoProrrata { kCnae = 0, kTotal = 1, kDeducible = 2, kTipo = 3, kPorcentaje = 4, kActividad = 5 };
} // namespace

F_PRORRATA::F_PRORRATA(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::F_PRORRATA>()), objProrrata(std::make_unique<clsProrrata>())
{
    ui->setupUi(this);
    shell::NombrarMatrices(this);
    setObjectName(kPantallaProrrata);
    for (int i = 0; i <= 5; ++i) {
        // Two flags record pending work. booCambio makes the next loss of focus do its checks, and
        // booCambioImporte, set only by the two amounts, makes it recalculate the percentage as
        // well.
        connect(txt(i), &ctlTextBox::Change, this, [this, i] {
            booCambio = true;
            if (i == kTotal || i == kDeducible) booCambioImporte = true;
        });
        connect(txt(i), &ctlTextBox::LostFocus, this, [this, i] { txt_LostFocus(i); });
    }
    connect(chk(), &QCheckBox::clicked, this, [this] { chk_Click(); });
    for (int i : {0, 1})
        connect(qobject_cast<QPushButton*>(kovel::controls::find(this, "cmdL", i)), &QPushButton::clicked, this,
                [this, i] { cmdL_Click(i); });
    for (int i : {0, 1}) {
        auto* b = qobject_cast<QPushButton*>(kovel::controls::find(this, "cmd", i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
}

// Defined here because the unique_ptr members need the complete types to destroy them.
F_PRORRATA::~F_PRORRATA() = default;

ctlTextBox* F_PRORRATA::txt(int p_intIndice) const
{
    return qobject_cast<ctlTextBox*>(kovel::controls::find(this, "txt", p_intIndice));
}

QCheckBox* F_PRORRATA::chk() const { return qobject_cast<QCheckBox*>(kovel::controls::find(this, "chk", 0)); }

void F_PRORRATA::showEvent(QShowEvent* event)
{
    // Loads on the first show only, so the opener must have set the language, the lists and
    // colDatos by then.
    if (!booCargado) {
        booCargado = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

void F_PRORRATA::Cargar()
{
    booCargando = true;
    kovel::ErrorTrap trap;
    const std::string titulo = windowTitle().toStdString();
    trap.step(titulo, [&] { pantallas::AplicarDefinicion(this, kPantallaProrrata, strIdioma, true); });
    trap.step(titulo, [&] { objGestorPantallas->InicializarInterfaz(this, *objGestorObjetos, kPantallaProrrata, strIdioma); });
    trap.step(titulo, [&] { objGestorPantallas->DesHabilitar(kObjetoProrrata, "PR_POR", this, kPantallaProrrata); });
    trap.step(titulo, [&] {
        // An empty colDatos means a new row: one is created, stored under the key that cmd_Click
        // reads back, and marked with booAlta. A collection that already has content is edited as
        // it stands.
        if (colDatos->empty()) {
            auto nueva = Collection::create();
            objProrrata->booNuevo(nueva);
            colDatos->add(nueva, kObjetoProrrata);
            booAlta = true;
        }
    });
    kovel::ErrorTrap mem;
    // Comes after the new row exists, so new and edited rows reach the controls by the same route.
    mem.step("MEM_PAN", [&] {
        objGestorPantallas->Interfaces()->item(kPantallaProrrata).objectAs<clsInterfazPantalla>()->booMEM_PAN(
            this, colDatos, *objGestorObjetos, strIdioma);
    });
    booCargando = false;
}

// With the box checked the percentage is blank. Otherwise it is worked out from the texts of both
// amounts, so these must be in their final form before the call.
void F_PRORRATA::CalcularPorcentaje()
{
    kovel::ErrorTrap trap;
    trap.step("strPorcentaje", [&] {
        std::string porcentaje;
        if (!chk()->isChecked())
            porcentaje = servicios_motor::strPorcentajeProrrataCalculado(
                FCC::curPAN_MEM(txt(kTotal)->Text().toStdString(), 2),
                FCC::curPAN_MEM(txt(kDeducible)->Text().toStdString(), 2));
        txt(kPorcentaje)->setText(QString::fromStdString(porcentaje));
    });
}

// Does nothing unless a text has changed since the last pass. The two code fields are checked
// against their lists and the two amounts are reformatted; the percentage and activity fields only
// have the flag cleared.
void F_PRORRATA::txt_LostFocus(int p_intIndice)
{
    if (!booCambio) return;
    kovel::ErrorTrap trap;
    trap.step("txt_lost_focus", [&] {
        ctlTextBox* t = txt(p_intIndice);
        auto lista = objGestorErrores->objCrearListaErrores();
        if (p_intIndice == kCnae || p_intIndice == kTipo) {
            const char* clave = p_intIndice == kCnae ? "CNAE" : "TIPO_PRORRATA";
            // A refused code brings no message: the box is emptied and its list opens at once,
            // list 0 for kCnae and list 1 for kTipo. Cancelling the list leaves the box empty.
            if (!objGestorIVA->booValidarDato(kovel::text::trim(t->Text().toStdString()), lista, clave)) {
                t->setText(QString());
                cmdL_Click(p_intIndice == kCnae ? 0 : 1);
            }
        } else if (p_intIndice == kTotal || p_intIndice == kDeducible) {
            std::string texto;
            // While the box is checked texto stays empty, so the amount being left is erased.
            if (!chk()->isChecked()) {
                kovel::ErrorTrap formato;
                formato.step("Formatear importe",
                             [&] { texto = reglas_declarantes::strNormalizarImporte(t->Text().toStdString()); });
                texto = FCC::strMEM_PAN(FCC::curPAN_MEM(texto, 2), true, 2, false);
            }
            if (t->Text().toStdString() != texto) t->setText(QString::fromStdString(texto));
            // Runs after the text is written back because CalcularPorcentaje reads the controls,
            // not texto.
            if (booCambioImporte) {
                CalcularPorcentaje();
                booCambioImporte = false;
            }
        }
    });
    // Cleared last, so texts this method has written itself do not count as user changes at the
    // next loss of focus.
    booCambio = false;
}

void F_PRORRATA::cmdL_Click(int p_intIndice)
{
    kovel::ErrorTrap trap;
    trap.step("cmdL_click", [&] {
        const bool cnae = p_intIndice == 0;
        ctlTextBox* campo = txt(cnae ? kCnae : kTipo);
        const std::string anterior = campo->Text().toStdString();
        const std::string titulo = cnae ? (strIdioma == "E" ? "EJSN" : "CNAE") : (strIdioma == "E" ? "MOTA" : "TIPO");
        std::string codigo, descripcion;
        // Cancelling the list leaves the code and the activity as they were.
        if (!objGestorPantallas->booDesplegarListaDescripciones(colListas->collection(cnae ? "CNAE" : "TIPO_PRORRATA"),
                                                                strIdioma, codigo, descripcion, titulo, 0, 0, true))
            return;
        campo->setText(QString::fromStdString(codigo));
        campo->setFocus();
        // The activity text follows the code only when the code changes, so picking the same code
        // again keeps wording the user has edited. After a refused code the box was emptied first,
        // so anterior is empty and any code chosen brings its description.
        if (cnae && codigo != anterior) txt(kActividad)->setText(QString::fromStdString(descripcion));
    });
}

// Takes the path of a loss of focus on the deductible amount. booCambio has to be set first, or
// txt_LostFocus would return at once. Clicks during loading are ignored.
void F_PRORRATA::chk_Click()
{
    if (booCargando) return;
    booCambio = true;
    txt_LostFocus(kDeducible);
}

void F_PRORRATA::cmd_Click(int p_intIndice)
{
    // Any button but 0 cancels before the controls are copied into colDatos.
    if (p_intIndice != 0) {
        reject();
        return;
    }
    kovel::ErrorTrap trap;
    bool seguir = true;
    auto prorrata = colDatos->collection(kObjetoProrrata);
    trap.step("PAN_MEM", [&] {
        objGestorPantallas->Interfaces()->item(kPantallaProrrata).objectAs<clsInterfazPantalla>()->booPAN_MEM(
            this, colDatos, *objGestorObjetos, strIdioma);
        // Only a new row receives the declaration's key and an order number; an edited row keeps
        // its own. This is done before validation so that the repeated-row check and the save see
        // the full key. If validation refuses the row, booAlta stays set and the next attempt asks
        // for the order number again.
        if (booAlta) {
            auto poner = [&](const char* p, Value v) { objGestorObjetos->AsignarValor(kObjetoProrrata, p, v, prorrata); };
            poner("NIF", Value(objDeclaracion->strNif()));
            poner("EJERCICIO", Value(objDeclaracion->lngEjercicio()));
            poner("SECUENCIA", Value(objDeclaracion->lngSecuencia()));
            poner("PR_ORDEN", Value(prorratas::lngSiguienteOrden(objDeclaracion->strNif(), objDeclaracion->lngEjercicio(),
                                                                 objDeclaracion->lngSecuencia())));
        }
    });
    // If the screen could not be read into memory, there is nothing sound to validate, so the
    // window stays open.
    if (!trap.ok()) return;
    trap.step("VAL_MEM", [&] {
        auto lista = objGestorErrores->objCrearListaErrores();
        objGestorIVA->booValidarPantalla(colDatos, lista, kPantallaProrrata, false, nullptr, "");
        // A repeated row joins the same list as the field errors, under "$GENERAL" instead of a
        // single field, so GestionMensaje deals with them together.
        if (prorratas::booFilaRepetida(prorrata)) {
            std::string objeto = kObjetoProrrata, campo = "$GENERAL", vacio;
            std::string a, b, c;
            lista->booAgregarError(112, objeto, 0, campo, vacio, 0, 0, a, b, c);
        }
        bool grave = false, continuar = true, enfocar = false;
        std::string objeto, propiedad;
        lista->GestionMensaje(strIdioma, windowTitle().toStdString(), grave, continuar, enfocar, objeto, propiedad,
                              false);
        // With grave false and continuar true the row goes on to be saved. Either grave true or
        // continuar false keeps the window open. The return below leaves only this step, so seguir
        // carries the refusal to the last line.
        if (grave || !continuar) {
            seguir = false;
            std::string interfaz = kPantallaProrrata;
            // An error need not belong to a control, so focus moves only when the list names an
            // object and a property that this screen has.
            if (!objeto.empty() && !propiedad.empty() && booExisteControlInterfaz(objeto, propiedad, interfaz))
                objGestorPantallas->Enfocar(objeto, propiedad, this, kPantallaProrrata);
            return;
        }
        // booAlta goes along so that the save can tell a new row from an edited one.
        objProrrata->booMEM_BAS(colDatos, booAlta, strIdioma);
    });
    if (trap.ok() && seguir) accept();
}
