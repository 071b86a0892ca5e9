// The persons window (see f_personas.h).
#include "attachments/windows/f_personas.h"

#include "ui_f_personas.h"

#include "attachments/documento.h"
#include "attachments/principal.h"
#include "attachments/varglobal.h"
#include "attachments/windows/ventana_comun.h"

#include "common/widgets/controls.h"
#include "database/interfaz_almac_dao36.h"
#include "main-program/controls/ctl_text_box.h"
#include "objects/gestor_objetos.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/recordset.h"
#include "platform/text.h"
#include "platform/value.h"
#include "screens/cls_gestor_pantallas.h"
#include "screens/cls_interfaz_pantalla.h"
#include "validation/general.h"
#include "validation/tax_number_validator.h"

#include <QAbstractButton>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;

namespace adjuntos {

namespace {

// How much shorter the window is without the bank row.
constexpr int kAlturaBanco = 30;

} // namespace

// Builds the window and connects it, leaving the data for Cargar. Every text box reports its loss
// of focus with its control index, and txt_LostFocus picks out the four indexes it formats.
F_PERSONAS::F_PERSONAS(QWidget* parent) : QDialog(parent)
{
    Ui::F_PERSONAS ui;
    ui.setupUi(this);
    setObjectName("F_PERSONAS");
    PrepararVentana(this, true);
    // Removes the size limits because Cargar may shorten the window before fixing its size.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    for (int i : {0, 1})
        connect(boton(this, "cmd", i), &QAbstractButton::clicked, this, [this, i] { cmd_Click(i); });
    for (auto* t : findChildren<ctlTextBox*>()) {
        const int i = static_cast<int>(kovel::controls::indexOf(t));
        connect(t, &ctlTextBox::LostFocus, this, [this, i] { txt_LostFocus(i); });
    }
}

F_PERSONAS::~F_PERSONAS()
{
    // The dialog hides itself once this part is gone: a box losing the
    // focus then must not reach it.
    for (auto* t : findChildren<ctlTextBox*>()) t->disconnect(this);
}

// Call it before the first show, since Cargar reads these values only once. The document is held
// by plain pointer and used again on accepting, so it must outlive the window's use.
void F_PERSONAS::Inicializar(clsDocumento* a, const std::string& b, const std::string& c, bool d, const std::string& e,
                             const std::string& f, const std::string& g, const std::string& h, const std::string& i,
                             const std::string& j, bool k, const CollectionPtr& l, const CollectionPtr& m)
{
    p_objClase = a;
    p_strObjeto = b;
    p_strIdioma = c;
    p_booAlta = d;
    p_strConPer = e;
    p_strConRep = f;
    p_strConMod = g;
    p_strNombre = h;
    p_strCabPer = i;
    p_strCabRep = j;
    p_booDatosBancarios = k;
    p_colRecurrente = l;
    p_colRepresentante = m;
}

void F_PERSONAS::showEvent(QShowEvent* event)
{
    if (!m_booCargado) {
        // Marked before the work so that hiding and showing the window again neither reloads the
        // data over what was typed nor shortens the window twice.
        m_booCargado = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

// The order matters: the definition and the screen interface are set up under p_strNombre first,
// then the layout, and MEM_PAN fills the boxes last.
void F_PERSONAS::Cargar()
{
    ErrorTrap trap;
    const char* titulo = "Form Load";
    trap.step(titulo, [&] { AplicarDefinicion(this, p_strNombre, p_strIdioma, false); });
    trap.step(titulo, [&] { objGestorPantallas->InicializarInterfaz(this, *objGestorObjetos, p_strNombre, p_strIdioma); });
    trap.step(titulo, [&] {
        // Without bank data, frame 1 loses the height of the bank row, and frame 2, both buttons
        // and the window's lower edge move up by the same 30 pixels. A frame 200 high ends at 170,
        // with no gap left below it.
        if (!p_booDatosBancarios) {
            QWidget* persona = kovel::controls::find(this, "fra", 1);
            persona->resize(persona->width(), persona->height() - kAlturaBanco);
            for (QWidget* w : {kovel::controls::find(this, "fra", 2), static_cast<QWidget*>(boton(this, "cmd", 0)),
                               static_cast<QWidget*>(boton(this, "cmd", 1))})
                w->move(w->x(), w->y() - kAlturaBanco);
            setFixedSize(width(), height() - kAlturaBanco);
        } else {
            setFixedSize(size());
        }
    });
    // Label 20 and boxes 0 to 3 make up the bank row; they are set in both cases, not only when
    // hidden.
    trap.step(titulo, [&] {
        kovel::controls::find(this, "lbl", 20)->setVisible(p_booDatosBancarios);
        for (int i = 0; i <= 3; ++i) cajaTexto(this, i)->setVisible(p_booDatosBancarios);
    });
    trap.step(titulo, [&] { MEM_PAN(); });
}

// Fills the window from one of two sources: the collections given to Inicializar the first time a
// document is handled, or the data booBAS_MEM reads for it after that.
void F_PERSONAS::MEM_PAN()
{
    ErrorTrap trap;
    const char* titulo = "MEM->PAN";
    trap.step(titulo, [&] {
        // Box 4 holds the person's NIF. When the person is supplied from outside it cannot be
        // edited, whichever source fills the window; a null or empty collection leaves it open for
        // typing.
        if (p_colRecurrente && p_colRecurrente->count() > 0) cajaTexto(this, 4)->setEnabled(false);
    });
    bool primera = true;
    trap.step(titulo, [&] { primera = p_objClase->booPrimeraVez; });
    if (primera) {
        trap.step(titulo, [&] {
            // Each collection may be null or empty, and then that person's boxes are left as they
            // are.
            if (p_colRecurrente && p_colRecurrente->count() > 0) CargarDatosPersona(false);
            if (p_colRepresentante && p_colRepresentante->count() > 0) CargarDatosPersona(true);
        });
        return;
    }
    trap.step(titulo, [&] {
        auto datos = Collection::create();
        p_objClase->booBAS_MEM(datos);
        interfaz(p_strNombre)->booMEM_PAN(this, datos, *objGestorObjetos, p_strIdioma);
    });
}

// Both persons use the same keys, and the prefix tells their boxes apart. MEM_PAN calls this only
// for a collection with items, so the pointer is not checked here.
void F_PERSONAS::CargarDatosPersona(bool p_booRepresentante)
{
    ErrorTrap trap;
    trap.step("Cargar datos persona", [&] {
        const CollectionPtr& persona = p_booRepresentante ? p_colRepresentante : p_colRecurrente;
        const std::string& prefijo = p_booRepresentante ? p_strCabRep : p_strCabPer;
        for (const char* clave : kClavesPersona)
            MostrarValor(this, prefijo + clave, persona->item(clave).toText(), p_strNombre, p_strObjeto, true, false);
    });
}

// Tidies two kinds of box as the user leaves them: 4 and 14 hold a NIF, 9 and 19 a postal code.
// Other indexes pass through untouched.
void F_PERSONAS::txt_LostFocus(int p_intIndice)
{
    ErrorTrap trap;
    trap.step("txt lost focus", [&] {
        ctlTextBox* caja = cajaTexto(this, p_intIndice);
        const std::string texto = caja->Text().toStdString();
        if (p_intIndice == 4 || p_intIndice == 14) {
            clsValNIF nif;
            // Formatting is switched on before the text goes in, and the box then shows the value
            // as the validator hands it back.
            nif.booAutoFormato(true);
            nif.strValor(texto);
            caja->setText(QString::fromStdString(nif.strValor()));
        } else if (p_intIndice == 9 || p_intIndice == 19) {
            // A code whose number is zero, such as "000", is cleared instead of being filled with
            // more zeros. Texts of five characters or more are left as typed.
            if (kovel::leadingNumber(texto) == 0)
                caja->setText(QString());
            else if (texto.size() < 5)
                caja->setText(QString::fromStdString(General::strAlinCadenaDer(texto, 5, "0")));
        }
    });
}

// Completes a postal code to five characters for storing, adding zeros on the right: "48" becomes
// "48000" and "48001" stays. A number below 10 first gets a leading zero, so "8" becomes "08" and
// then "08000". An empty code stays empty.
std::string F_PERSONAS::strFormatearCodigoPostal(const std::string& p_strValor)
{
    std::string valor = p_strValor;
    if (valor.empty()) return valor;
    const double numero = kovel::leadingNumber(valor);
    if (numero < 10) valor = "0" + std::to_string(static_cast<long long>(numero));
    // Must come before the padding: 5 minus a longer size would wrap round in unsigned arithmetic
    // and ask for an enormous string.
    if (valor.size() > 5) throw kovel::RuntimeError(5, "El código postal '" + valor + "' tiene más de 5 caracteres.");
    return valor + std::string(5 - valor.size(), '0');
}

// Reads the property, completes it and writes it back. A code that is too long throws before
// AsignarValor, so the stored value is not replaced.
void F_PERSONAS::FormatearCodigoPostal(const std::string& p_strPropiedad, const CollectionPtr& p_objDocumento)
{
    ErrorTrap trap;
    trap.step("Formatear código postal", [&] {
        std::string valor;
        objGestorObjetos->RecuperarValor(p_strObjeto, p_strPropiedad, valor, p_objDocumento);
        objGestorObjetos->AsignarValor(p_strObjeto, p_strPropiedad, Value(strFormatearCodigoPostal(valor)),
                                       p_objDocumento);
    });
}

// Copies the window into p_colDatos, which the caller must have created. The new object is added
// under p_strObjeto first, the screen's values come next, and the postal codes are completed last
// because they need those values.
void F_PERSONAS::PAN_MEM(const CollectionPtr& p_colDatos)
{
    ErrorTrap trap;
    const char* titulo = "PAN->MEM";
    auto objeto = Collection::create();
    trap.step(titulo, [&] {
        p_objClase->booNuevo(objeto);
        p_colDatos->add(objeto, p_strObjeto);
    });
    trap.step(titulo, [&] { interfaz(p_strNombre)->booPAN_MEM(this, p_colDatos, *objGestorObjetos, p_strIdioma); });
    FormatearCodigoPostal(p_strCabPer + "CPO", objeto);
    FormatearCodigoPostal(p_strCabRep + "CPO", objeto);
}

// True only when the query opened and found a row. booGuardarPersona passes the opposite to
// booMEM_BAS, in the place where its last call passes p_booAlta.
bool F_PERSONAS::booExistePersona(const std::string& p_strNif)
{
    bool existe = false;
    ErrorTrap trap;
    trap.step("Existe persona", [&] {
        kovel::db::DbError err;
        auto rst = objBD->Dtb->openRecordset("SELECT NOMBRE FROM PERSONAS WHERE NIF = ?",
                                             kovel::db::RecordsetType::ForwardOnly, err, std::vector<Value>{Value(p_strNif)});
        existe = rst && !rst->eof();
    });
    return existe;
}

// Saves the person, then the representative, then the document's own data, each through its own
// connection name. The first call that fails ends the work with false, and the later ones are not
// tried.
bool F_PERSONAS::booGuardarPersona(const CollectionPtr& p_colDatos)
{
    ErrorTrap trap;
    bool bien = false;
    trap.step("Guardar persona", [&] {
        std::string nifPersona, nifRepresentante;
        auto objeto = p_colDatos->collection(p_strObjeto);
        trap.step("Recuperar NIFs", [&] {
            objGestorObjetos->RecuperarValor(p_strObjeto, p_strCabPer + "NIF", nifPersona, objeto);
            objGestorObjetos->RecuperarValor(p_strObjeto, p_strCabRep + "NIF", nifRepresentante, objeto);
        });
        // A NIF of spaces counts as no representative, and that save is skipped.
        const bool representante = !kovel::text::trim(nifRepresentante).empty();
        if (!p_objClase->booMEM_BAS(p_colDatos, p_strIdioma, p_strConPer, !booExistePersona(nifPersona), true)) return;
        if (representante &&
            !p_objClase->booMEM_BAS(p_colDatos, p_strIdioma, p_strConRep, !booExistePersona(nifRepresentante), true))
            return;
        if (!p_objClase->booMEM_BAS(p_colDatos, p_strIdioma, p_strConMod, p_booAlta, false)) return;
        // Reached only after all the saves have succeeded, so a cancelled or failed attempt does
        // not set it.
        booAceptar = true;
        bien = true;
    });
    return bien;
}

// Button 1 closes without saving. Button 0 closes only if validation and saving both succeed;
// otherwise the window stays open with what was typed.
void F_PERSONAS::cmd_Click(int p_intIndice)
{
    ErrorTrap trap;
    trap.step("cmd_Click", [&] {
        if (p_intIndice == 1) {
            close();
            return;
        }
        // A new collection for each attempt, because PAN_MEM adds its object under the same key
        // every time.
        auto datos = Collection::create();
        PAN_MEM(datos);
        // The && keeps the order: nothing is saved unless the screen has passed validation.
        if (booValidarPantalla(this, *p_objClase, datos, p_strObjeto, p_strNombre, p_strIdioma) &&
            booGuardarPersona(datos))
            close();
    });
}

} // namespace adjuntos
