/*
 * Edits one entity of a 353 group return on a copy, so the stored entity stays as it was until the
 * declaration form accepts the changes. Opening fills colDatos with that copy and with the
 * return's own data, sets which boxes are open, and only then shows the values. Every button but
 * cancel goes through the same save: screen to memory, validation, then the declaration form's
 * update, and a failure at any point leaves the screen open. After a save the window either closes
 * or loads the neighbouring entity and starts again, so the set-up code must also undo the state
 * left by the entity before.
 */
#include "main-program/model353/pantallas_353.h"

#include "ui_f353_entidad.h"

#include "common/widgets/cls_list_view.h"
#include "common/widgets/controls.h"
#include "main-program/declarations/declaraciones.h"
#include "main-program/model353/f_dec_353.h"
#include "main-program/model353/reglas_353.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "main-program/model353/requerido.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "validation/tax_number_validator.h"

#include <QApplication>

#include <algorithm>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>

namespace {

namespace ctl = kovel::controls;

// The 1-based position of the list row under the key, 0 when there is none.
int posicionFilaEntidad(QTreeWidget* p_lista, const std::string& p_strClave)
{
    for (int i = 0; i < p_lista->topLevelItemCount(); ++i)
        if (clsListView::strKeyFila(p_lista->topLevelItem(i)) == p_strClave) return i + 1;
    return 0;
}

} // namespace

// A null p_colEntidad means a new entity; otherwise the collection is the stored one being edited.
F353_ENTIDAD::F353_ENTIDAD(F_DEC_353* p_frmDeclaracion, kovel::CollectionPtr p_colEntidad,
                           const std::string& p_strIdioma)
    : FrmPantallaModelo("F353_ENTIDAD", p_frmDeclaracion)
    , ui(std::make_unique<Ui::F353_ENTIDAD>())
    , m_frmDeclaracion(p_frmDeclaracion)
    , m_colEntidad(std::move(p_colEntidad))
{
    ui->setupUi(this);
    setObjectName("F353_ENTIDAD");
    strIdioma = p_strIdioma;
    objDeclaracion = p_frmDeclaracion->objDeclaracion();
    colDatos = kovel::Collection::create();
    // This must be read before the empty entity is created below, because from then on the pointer
    // is no longer null.
    m_booNueva = !m_colEntidad;
    if (m_booNueva) {
        kovel::ErrorTrap trap;
        trap.step(windowTitle().toStdString(), [&] {
            m_colEntidad = kovel::Collection::create();
            model353::requerido(KOVEL_MAIN::objGestorObjetos).booCrearObjeto("ENTIDAD_353", m_colEntidad);
        });
    }
    const char* etiquetas[] = {"NORVELA", "ZELTA", "KARDOBIA", "OSMUNDIA", "ESTADO"};
    for (int i = 0; i < 5; ++i) {
        QRadioButton* opcion = opcionAdministracion(i);
        opcion->setProperty("Tag", etiquetas[i]);
        // The toggled signal also fires when code selects the option, which lets MEM_PAN run the
        // same rule as a click. The option losing its mark fires too and is ignored, so the rule
        // runs once per change.
        connect(opcion, &QRadioButton::toggled, this, [this, i](bool marcada) {
            if (marcada) optAdmon_Click(i);
        });
        connect(opcion, &QRadioButton::clicked, this, [this] { booCambios(true); });
    }
    // These two options only show whether the entity is the dominant one. PrepararCasillas sets
    // them from the stored data, and the user cannot change them.
    ui->Opt_0->setEnabled(false);
    ui->Opt_1->setEnabled(false);
    ui->cmd_3->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    ui->cmd_2->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    ui->Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(18, 18));
}

F353_ENTIDAD::~F353_ENTIDAD() = default;

QRadioButton* F353_ENTIDAD::opcionAdministracion(int p_intIndice) const
{
    QRadioButton* opciones[] = {ui->optAdmon_0, ui->optAdmon_1, ui->optAdmon_2, ui->optAdmon_3, ui->optAdmon_4};
    // An index outside the range falls on the nearest end: -1 gives the first option and 7 the
    // last.
    return opciones[std::clamp(p_intIndice, 0, 4)];
}

// The model is ignored: this screen has one key and one data object in all cases. The key differs
// from the form's own name, and the box lookups depend on it.
void F353_ENTIDAD::ClavePorModelo(const std::string&, std::string& p_strPantalla, std::string& p_strObjetoCasillas)
{
    p_strPantalla = "F_ENTIDAD_GRUPO";
    p_strObjetoCasillas = "ENTIDAD_353";
}

void F353_ENTIDAD::PrepararCasillas()
{
    kovel::ErrorTrap trap;
    const char* titulo = "InicializacionMantenimiento";
    const bool dominante = KOVEL_MAIN::booEntidadDominante(m_colEntidad);
    trap.step(titulo, [&] {
        ui->Opt_0->setChecked(dominante);
        ui->Opt_1->setChecked(!dominante);
    });
    // The tax number can be typed only for a new entity; for a stored one it is closed and its row
    // is selected in the declaration's list.
    if (!m_booNueva) {
        trap.step(titulo, [&] { DesHabilitar("ENTIDAD_353", "NIF"); });
        trap.step(titulo, [&] { m_frmDeclaracion->SeleccionarEntidad(m_colEntidad); });
    }
    trap.step(titulo, [&] {
        ui->cmd_2->setVisible(!m_booNueva);
        ui->cmd_3->setVisible(!m_booNueva);
    });
    trap.step(titulo, [&] {
        auto datos = kovel::Collection::create();
        auto& contenedor = model353::requerido(m_frmDeclaracion->colDatos());
        datos->add(contenedor.collection("DECLARACION"), "DECLARACION");
        datos->add(contenedor.collection("DECLARANTE"), "DECLARANTE");
        // The screen works on this copy. m_colEntidad keeps the stored values, which Guardar later
        // passes along with the copy so that the declaration form knows which entity is being
        // changed.
        auto copia = kovel::Collection::create();
        model353::requerido(KOVEL_MAIN::objGestorObjetos).booCopiarObjeto("ENTIDAD_353", m_colEntidad, copia);
        datos->add(copia, "ENTIDAD_353");
        colDatos = datos;
    });
    trap.step(titulo, [&] {
        // Both arrows start closed and stay so for a new entity, which has no row yet. With three
        // rows, position 1 opens only next, 2 opens both and 3 only previous; a key not found
        // gives 0 and opens neither.
        ui->cmd_2->setEnabled(false);
        ui->cmd_3->setEnabled(false);
        if (m_booNueva) return;
        m_strClave = KOVEL_MAIN::strClaveEntidad(m_colEntidad);
        QTreeWidget* lista = m_frmDeclaracion->lvEntidades();
        const int posicion = posicionFilaEntidad(lista, m_strClave);
        ui->cmd_2->setEnabled(posicion > 0 && posicion < lista->topLevelItemCount());
        ui->cmd_3->setEnabled(posicion > 1);
    });
    // The opening branch is needed as well, since the same window moves from entity to entity:
    // after the dominant one, the next would otherwise keep its share closed.
    trap.step(titulo, [&] {
        // The dominant entity's share is not edited here.
        if (KOVEL_MAIN::booEntidadDominante(colDatos->collection("ENTIDAD_353")))
            DesHabilitar("ENTIDAD_353", "PARTICIP");
        else
            Habilitar("ENTIDAD_353", "PARTICIP");
    });
}

void F353_ENTIDAD::InicializacionMantenimiento()
{
    // The order matters: PrepararCasillas builds the colDatos that MEM_PAN then reads.
    PrepararCasillas();
    MEM_PAN();
}

void F353_ENTIDAD::PAN_MEM()
{
    // The base class transfers the boxes first, and the dominant mark is written afterwards so
    // that it has the last word.
    FrmPantallaModelo::PAN_MEM();
    kovel::ErrorTrap trap;
    // The dominant mark comes from the stored entity, never from the screen.
    trap.step("PAN->MEM", [&] {
        const std::string marca = KOVEL_MAIN::booEntidadDominante(m_colEntidad) ? "X" : "";
        model353::requerido(KOVEL_MAIN::objGestorObjetos)
            .AsignarValor("ENTIDAD_353", "DOMINANTE", kovel::Value(marca), colDatos->collection("ENTIDAD_353"));
    });
}

void F353_ENTIDAD::MEM_PAN()
{
    FrmPantallaModelo::MEM_PAN();
    kovel::ErrorTrap trap;
    trap.step("MEM->PAN", [&] {
        const std::string numLiq = colDatos->collection("ENTIDAD_353")->item("NUM_LIQ").toText();
        const int indice = reglas353::OpcionAdministracion(numLiq);
        QRadioButton* opcion = opcionAdministracion(indice);
        // Choosing an option not chosen yet runs its rule, so a stored
        // administration closes its boxes again.
        if (!opcion->isChecked()) opcion->setChecked(true);
    });
}

void F353_ENTIDAD::optAdmon_Click(int p_intIndice)
{
    auto trap = kovel::ErrorTrap::silent();
    booCambios(true);
    QWidget* numLiq = nullptr;
    QWidget* resultado = nullptr;
    trap.step("optAdmon_Click", [&] { numLiq = Control("ENTIDAD_353", "NUM_LIQ"); });
    trap.step("optAdmon_Click", [&] { resultado = Control("ENTIDAD_353", "RDO_322"); });
    // The current number is part of the decision, and an absent box counts as an empty number. The
    // rule returns a new number only when it has one to set; otherwise the box keeps its text.
    const reglas353::EleccionAdministracion e =
        reglas353::ElegirAdministracion(p_intIndice, numLiq ? ctl::text(numLiq) : std::string());
    if (e.booAbrir) {
        if (e.strNumLiq && numLiq) trap.step("optAdmon_Click", [&] { ctl::setText(numLiq, *e.strNumLiq); });
        trap.step("optAdmon_Click", [&] { Habilitar("ENTIDAD_353", "RDO_322"); });
        trap.step("optAdmon_Click", [&] { Habilitar("ENTIDAD_353", "NUM_LIQ"); });
        return;
    }
    // A choice that does not open the boxes closes both and empties the result, so no amount stays
    // behind in a box the user can no longer reach.
    trap.step("optAdmon_Click", [&] { DesHabilitar("ENTIDAD_353", "NUM_LIQ"); });
    trap.step("optAdmon_Click", [&] { DesHabilitar("ENTIDAD_353", "RDO_322"); });
    if (resultado) trap.step("optAdmon_Click", [&] { ctl::setText(resultado, ""); });
    if (numLiq && e.strNumLiq) trap.step("optAdmon_Click", [&] { ctl::setText(numLiq, *e.strNumLiq); });
}

bool F353_ENTIDAD::booTratarCasilla(std::int16_t p_intIndice)
{
    // Index 1 is the tax number box. The other boxes need no treatment here and are accepted at
    // once.
    if (p_intIndice != 1) return true;
    kovel::ErrorTrap trap;
    trap.step("txt_LostFocus", [&] {
        auto* caja = Caja(1);
        const std::string nif = kovel::text::ucaseTrim(ctl::text(caja));
        // A tax number of nine characters is left as typed.
        if (nif.size() == 9) return;
        // Formatting is switched on before the value goes in, and the text is read back from the
        // validator, so the box shows the form it produced.
        clsValNIF validador;
        validador.booAutoFormato(true);
        validador.strValor(nif);
        ctl::setText(caja, validador.strValor());
    });
    return true;
}

bool F353_ENTIDAD::eventFilter(QObject* watched, QEvent* event)
{
    // Letters are typed in capitals.
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        const QString texto = tecla->text();
        if (!texto.isEmpty() && texto != texto.toUpper()) {
            QKeyEvent mayuscula(QEvent::KeyPress, tecla->key(), tecla->modifiers(), texto.toUpper(),
                                tecla->isAutoRepeat(), static_cast<ushort>(tecla->count()));
            // The resent key passes through this same filter again. Its text is already in
            // capitals, so the second pass goes on to the base class and the recursion stops
            // there. Returning true drops the original, so typing "a" enters a single "A".
            QApplication::sendEvent(watched, &mayuscula);
            return true;
        }
    }
    return FrmPantallaModelo::eventFilter(watched, event);
}

void F353_ENTIDAD::BotonPropio(std::int16_t p_intIndice)
{
    // Button 1 leaves without saving. The others all save, and the index tells Guardar where to go
    // next.
    if (p_intIndice == 1) {
        reject();
        return;
    }
    Guardar(p_intIndice);
}

void F353_ENTIDAD::Guardar(std::int16_t p_intIndice)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Cmd_Click";
    // The neighbour's key is taken before saving and looked up again afterwards, so the move does
    // not depend on the rows keeping their places during the update. From position 2, button 2
    // gives destination 3, which is item 2 in the zero-based list. At either end the key stays
    // empty.
    std::string objetivo;
    trap.step(titulo, [&] {
        if (m_booNueva || p_intIndice == 0) return;
        QTreeWidget* lista = m_frmDeclaracion->lvEntidades();
        const int posicion = posicionFilaEntidad(lista, m_strClave);
        const int destino = p_intIndice == 2 ? posicion + 1 : posicion - 1;
        if (posicion > 0 && destino >= 1 && destino <= lista->topLevelItemCount())
            objetivo = clsListView::strKeyFila(lista->topLevelItem(destino - 1));
    });
    bool valido = false;
    // A finding that stops keeps the screen open on the same values.
    if (!trap.step(titulo, [&] {
            // The typed values must be in colDatos before the validation, and the copy handed over
            // below is taken from there too.
            PAN_MEM();
            valido = booValidar();
        }) ||
        !valido)
        return;
    m_booDatosModificados = true;
    auto copia = colDatos->collection("ENTIDAD_353");
    bool guardada = false;
    if (!trap.step(titulo, [&] {
            // A null first argument announces a new entity; otherwise the stored one goes along
            // with the copy that carries its new values.
            guardada = m_frmDeclaracion->booActualizarEntidad(m_booNueva ? nullptr : m_colEntidad, copia);
        }) ||
        !guardada)
        return;
    // An empty key means the plain save button, a new entity or no neighbour on that side. In
    // those cases the window selects the saved entity in the list and closes.
    if (!objetivo.empty()) {
        trap.step(titulo, [&] {
            auto siguiente = m_frmDeclaracion->colEntidadPorKey(objetivo);
            if (!siguiente) throw kovel::RuntimeError(91, "Object variable not set");
            m_colEntidad = siguiente;
        });
        m_booNueva = false;
        InicializacionMantenimiento();
        return;
    }
    trap.step(titulo, [&] { m_frmDeclaracion->SeleccionarEntidad(copia); });
    accept();
}
