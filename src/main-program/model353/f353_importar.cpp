/*
 * Lists the members of a group with the result stored for each, and writes the ticked results into
 * the entity records of the group return. The first show event builds the columns and labels, then
 * fills the list from a query on the write database. Each row is kept twice, as a list item and as
 * a NIF and RDO pair in m_colFilas, and the two are joined by a key made from the NIF. Accepting
 * collects the ticked pairs, checks them all, generates one INSERT or UPDATE for each and runs the
 * statements in one transaction. m_booCambios becomes true only after the commit.
 */
#include "main-program/model353/pantallas_353.h"

#include "ui_f353_importar.h"

#include "common/widgets/cls_list_view.h"
#include "common/widgets/controls.h"
#include "common/zeg_bas.h"
#include "common/zeg_col.h"
#include "common/zeg_for.h"
#include "database/interfaz_almac_dao36.h"
#include "main-program/declarations/declaraciones.h"
#include "main-program/declarations/window/estado_errores.h"
#include "main-program/model353/importacion_353.h"
#include "main-program/shell/matrices.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/programa.h"
#include "objects/gestor_objetos.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "main-program/model353/requerido.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "screens/cls_definicion_pantalla.h"
#include "screens/cls_gestor_pantallas.h"
#include "sql/gestor_conex_sql.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace {

namespace ctl = kovel::controls;

// Reads one property of a named object of the return as text. Its calls are made inside trap
// steps, so a lookup that throws ends that step alone; a new call needs the same cover.
std::string valorImportar(const kovel::CollectionPtr& p_colDatos, const char* p_strObjeto, const char* p_strPropiedad)
{
    return model353::requerido(p_colDatos).collection(p_strObjeto)->item(p_strPropiedad).toText();
}

} // namespace

// Builds the widgets only; the return is not read until the dialog is first shown. m_colFilas
// starts as an empty collection, so Cmd_Click can query it even if loading the list failed.
F353_IMPORTAR::F353_IMPORTAR(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::F353_IMPORTAR>())
    , m_colFilas(kovel::Collection::create())
{
    ui->setupUi(this);
    setObjectName("F353_IMPORTAR");
    shell::NombrarMatrices(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // Index 0 accepts and index 1 closes. The index is captured by value, because the loop
    // variable is gone when the click arrives. Push buttons in a QDialog are auto-default, so
    // without setAutoDefault(false) pressing Enter in the list could start an import.
    for (std::int16_t i = 0; i < 2; ++i) {
        auto* boton = qobject_cast<QPushButton*>(ctl::find(this, "Cmd", i));
        boton->setAutoDefault(false);
        connect(boton, &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    imagenes_estado::AsignarImagenesEntidades(ui->lvLista);
}

F353_IMPORTAR::~F353_IMPORTAR() = default;

// Qt sends this event each time the dialog is shown, hence the two flags. Form_Load sets
// m_booPrimeraActivacion, so the list is filled in the same event that loaded the form; later
// shows skip both blocks and keep the ticks as they were.
void F353_IMPORTAR::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_booCargado) {
        // Set before the call, so a further show event raised while Form_Load runs does not load
        // the form twice.
        m_booCargado = true;
        Form_Load();
    }
    // The list is read at the first activation only.
    if (m_booPrimeraActivacion) {
        m_booPrimeraActivacion = false;
        CargarListaEntidadesGrupo();
    }
}

// Every step is trapped separately: if the screen definition fails, the columns and labels are
// still attempted.
void F353_IMPORTAR::Form_Load()
{
    kovel::ErrorTrap trap;
    const char* titulo = "Form_Load";
    m_booCambios = false;
    trap.step(titulo, [&] {
        auto& gestor = model353::requerido(KOVEL_MAIN::objGestorPantallas);
        model353::requerido(gestor.Definiciones()->item("F353_IMPORTAR").objectAs<clsDefinicionPantalla>())
            .booInicializarPantalla(this, strIdioma, true);
    });
    trap.step(titulo, [&] {
        m_objListView = std::make_unique<clsListView>();
        m_objListView->Conectar(ui->lvLista, true, false, true);
        // Widths in twips, as the list was designed; the sort key is never shown.
        auto px = [](std::int32_t twips) { return (twips + 7) / 15; };
        // Twips become pixels at 15 to one, the added 7 rounding to the nearest: 1800 gives 120,
        // 2500 gives 167 and 3400 gives 227. The column order is a contract with
        // CargarListaEntidadesGrupo, which adds its values as NIF, sort key, result and status.
        m_objListView->booAgregarColumna(KOVEL_MAIN::strObtenerMensaje("PAN", 113, strIdioma), px(1800), -1, true, 0, "");
        m_objListView->booAgregarColumna("-", 0, -1, true, 0, "");
        m_objListView->booAgregarColumna(KOVEL_MAIN::strObtenerMensaje("PAN", 114, strIdioma), px(2500), 1, true, 0, "");
        m_objListView->booAgregarColumna("", px(3400), -1, true, 0, "");
        ui->lvLista->header()->setMinimumSectionSize(0);
        ui->lvLista->setColumnWidth(1, 0);
        ui->lvLista->setProperty("Checkboxes", true);
    });
    // The text starts empty and is filled under a silent trap, so a value that cannot be read
    // blanks its label without a message to the user.
    auto etiqueta = [&](long p_lngIndice, const std::function<std::string()>& p_fnValor) {
        std::string valor;
        auto silencio = kovel::ErrorTrap::silent();
        silencio.step(titulo, [&] { valor = p_fnValor(); });
        ctl::setCaption(ctl::find(this, "lblDat", p_lngIndice), valor);
    };
    etiqueta(0, [&] {
        return std::to_string(model353::requerido(colDatos).collection("DECLARACION")->item("EJERCICIO").toLong().value_or(0));
    });
    etiqueta(1, [&] { return valorImportar(colDatos, "DECLARACION", "PER_DES"); });
    etiqueta(2, [&] { return valorImportar(colDatos, "DECLARANTE", "NUM_GRP"); });
    // Arms the list load that showEvent tests as soon as this method returns.
    m_booPrimeraActivacion = true;
}

// Queries the members for the group number, year and period of the return, and adds one row for
// each NIF. If the query gives no collection the list stays empty, and accepting then ends in the
// message for an empty selection.
void F353_IMPORTAR::CargarListaEntidadesGrupo()
{
    kovel::ErrorTrap trap;
    const char* titulo = "CargarListaEntidadesGrupo";
    m_colFilas = kovel::Collection::create();
    ctl::find(this, "Cmd", 0)->setEnabled(true);
    trap.step(titulo, [&] {
        // Normalised here, as each member's NIF is below, so that case and outer spaces do not
        // hide the declarant's own row.
        const std::string declarante = kovel::text::ucaseTrim(valorImportar(colDatos, "DECLARANTE", "NIF"));
        const std::string grupo = valorImportar(colDatos, "DECLARANTE", "NUM_GRP");
        const auto declaracion = model353::requerido(colDatos).collection("DECLARACION");
        const std::int32_t ejercicio = declaracion->item("EJERCICIO").toLong().value_or(0);
        const std::string periodo = declaracion->item("PERIODO").toText();
        const auto sentencia = importacion353::SentenciaMiembros(grupo, ejercicio, periodo);
        // No statement could be built from these values; the throw ends the step before any query
        // is made.
        if (!sentencia) throw kovel::RuntimeError(5, "Invalid procedure call or argument");
        auto miembros = ZEG_BAS::colConsultaDAO(model353::requerido(KOVEL_MAIN::objBDEscritura).Dtb, *sentencia, 0, "",
                                                true, false, false);
        if (!miembros) return;
        kovel::CollectionPtr entidades;
        // A return may have no entity list. The pointer then stays null and goes to EstadoFila
        // like that.
        if (colDatos->contains("LISTA_ENTIDADES")) entidades = colDatos->collection("LISTA_ENTIDADES");
        for (int i = 1; i <= miembros->count(); ++i) {
            auto fila = miembros->collection(i);
            const std::string nif = fila->item("NIF").toText();
            const std::string resultado = fila->item("RDO").toText();
            auto miembro = kovel::Collection::create();
            miembro->add(kovel::Value(nif), "NIF");
            miembro->add(kovel::Value(resultado), "RDO");
            // This key joins m_colFilas, the list item and the selection: NIF "b1" gives
            // "ENTIDAD_B1". Change it in one place and Cmd_Click no longer finds the ticked rows.
            const std::string clave = kovel::text::ucaseTrim("ENTIDAD_" + nif);
            // The row read last for a member, that of its highest
            // sequence, is the one listed.
            if (m_colFilas->contains(clave)) {
                // Both copies of the earlier row must go. Deleting a QTreeWidgetItem also takes it
                // out of its tree, so a member read with 100 and then with 250 ends as one row
                // showing 250.
                m_colFilas->remove(clave);
                if (QTreeWidgetItem* anterior = m_objListView->FilaPorKey(clave)) delete anterior;
            }
            m_colFilas->add(miembro, clave);
            const int estado = importacion353::EstadoFila(entidades, clave, resultado);
            const bool propia = kovel::text::ucaseTrim(nif) == declarante;
            auto valores = kovel::Collection::create();
            valores->add(kovel::Value(nif));
            // The prefix puts the declarant first and the others after it by NIF: declarant B9
            // gets "A_B9", which sorts ahead of "Z_A1".
            valores->add(kovel::Value(std::string(propia ? "A_" : "Z_") + nif));
            valores->add(kovel::Value(ZEG_FOR::strCurrencyBAS_PAN(resultado, "E")));
            valores->add(kovel::Value(KOVEL_MAIN::strObtenerMensaje("PAN", importacion353::MensajeEstado(estado), strIdioma)));
            m_objListView->booAgregarFila(valores, clave, propia ? "DOMINANTE" : "DEPENDIENTE", propia,
                                          std::to_string(estado), false, -1);
            // State 0 starts unticked and any other state ticked; the user can change either
            // before accepting.
            if (QTreeWidgetItem* item = m_objListView->FilaPorKey(clave))
                item->setCheckState(0, estado == 0 ? Qt::Unchecked : Qt::Checked);
        }
        // Sorted once after all rows are in, on the hidden key column.
        ui->lvLista->sortItems(1, Qt::AscendingOrder);
    });
}

void F353_IMPORTAR::Cmd_Click(std::int16_t p_intIndice)
{
    kovel::ErrorTrap trap;
    trap.step("Cmd_Click", [&] {
        if (p_intIndice == 1) {
            close();
            return;
        }
        if (p_intIndice != 0) return;
        auto seleccion = kovel::Collection::create();
        // Ticks exist only in the widget, so they are read from it now. The pair comes from
        // m_colFilas, which holds the result as the query returned it, not the formatted text of
        // the column.
        for (int j = 0; j < ui->lvLista->topLevelItemCount(); ++j) {
            QTreeWidgetItem* item = ui->lvLista->topLevelItem(j);
            const std::string clave = clsListView::strKeyFila(item);
            if (item->checkState(0) == Qt::Checked && m_colFilas->contains(clave))
                seleccion->add(m_colFilas->collection(clave), clave);
        }
        const std::string titulo = windowTitle().toStdString();
        if (seleccion->empty()) {
            kovel::showInformation(titulo, KOVEL_MAIN::strObtenerMensaje("PAN", 111, strIdioma));
            return;
        }
        // The dialog closes only after a successful import; otherwise it stays open with its ticks
        // for another try.
        if (booImportarResultados(seleccion)) {
            kovel::showInformation(titulo, KOVEL_MAIN::strObtenerMensaje("PAN", 112, strIdioma));
            close();
        }
    });
}

// Works in three phases: check every member, generate every statement, then execute. Nothing is
// written before the third, so any return from the first two leaves the database as it was. True
// means that all statements ran and the commit succeeded.
bool F353_IMPORTAR::booImportarResultados(const kovel::CollectionPtr& p_colSeleccion)
{
    kovel::ErrorTrap trap;
    const char* titulo = "booImportarResultados";
    bool bien = true;
    auto sentencias = kovel::Collection::create();
    trap.step(titulo, [&] {
        // A member whose stored result is no amount stops the import before
        // anything is written, named in the message.
        for (int i = 1; i <= p_colSeleccion->count(); ++i) {
            auto miembro = p_colSeleccion->collection(i);
            if (!importacion353::booResultadoImportable(miembro->item("RDO").toText())) {
                kovel::showInformation(windowTitle().toStdString(),
                                       KOVEL_MAIN::strObtenerMensaje("PAN", 110, strIdioma) + ": " +
                                           miembro->item("NIF").toText());
                bien = false;
                return;
            }
        }
        const std::string declarante = valorImportar(colDatos, "DECLARANTE", "NIF");
        const auto declaracion = model353::requerido(colDatos).collection("DECLARACION");
        const auto sentencia = importacion353::SentenciaEntidades(
            declarante, declaracion->item("EJERCICIO").toLong().value_or(0), declaracion->item("PERIODO").toText(),
            declaracion->item("SECUENCIA").toLong().value_or(0));
        if (!sentencia) throw kovel::RuntimeError(5, "Invalid procedure call or argument");
        auto existentes = ZEG_BAS::colConsultaDAO(model353::requerido(KOVEL_MAIN::objBDEscritura).Dtb, *sentencia, 0,
                                                  "NIF", true, false, false);
        // Without the recorded rows there is no way to choose between INSERT and UPDATE, so the
        // import stops.
        if (!existentes) {
            bien = false;
            return;
        }
        auto& objetos = model353::requerido(KOVEL_MAIN::objGestorObjetos);
        auto& sql = model353::requerido(KOVEL_MAIN::objGestorConexSQL);
        for (int i = 1; i <= p_colSeleccion->count() && bien; ++i) {
            auto miembro = p_colSeleccion->collection(i);
            const std::string nif = miembro->item("NIF").toText();
            // The first loop has already accepted this text as an amount; keep that check ahead of
            // the conversion.
            const kovel::Currency resultado = ZEG_FOR::curBAS_VAL(miembro->item("RDO").toText(), "E");
            const bool registrada = ZEG_COL::booExisteObjeto(existentes, kovel::text::ucaseTrim(nif));
            auto entidad = kovel::Collection::create();
            objetos.booCrearObjeto("ENTIDAD_353", entidad);
            // The NIF is set before the stored record is fetched, since it is what tells this
            // entity from the others of the return.
            objetos.AsignarValor("ENTIDAD_353", "NIF", kovel::Value(nif), entidad);
            auto datos = kovel::Collection::create();
            datos->add(colDatos->collection("DECLARANTE"), "DECLARANTE");
            datos->add(declaracion, "DECLARACION");
            datos->add(entidad, "ENTIDAD_353");
            // A recorded entity keeps every other stored value.
            if (registrada && !KOVEL_MAIN::booRecuperarDatosConexion("DATOS_ENTIDAD_353", datos)) {
                bien = false;
                break;
            }
            // Assigned after the fetch, so that the stored amount cannot replace the imported one.
            objetos.AsignarValor("ENTIDAD_353", "RDO_322", kovel::Value(resultado), entidad);
            bien = registrada ? sql.booGenerarUPDATE("DATOS_ENTIDAD_353", datos, objetos, sentencias)
                              : sql.booGenerarINSERT("DATOS_ENTIDAD_353", datos, objetos, sentencias);
        }
    });
    if (!bien || !trap.ok()) return false;
    // Each member must have produced exactly one statement. Three members and two statements would
    // leave one out unnoticed, so the whole import is refused.
    if (sentencias->count() != p_colSeleccion->count()) {
        kovel::showInformation(programa::kTituloPrograma, "No se generaron correctamente las sentencias de actualización.");
        return false;
    }
    // The statements run as one: a failing one leaves none written, never
    // a group half imported.
    trap.step(titulo, [&] {
        auto& bd = model353::requerido(KOVEL_MAIN::objBDEscritura);
        kovel::db::DbError error;
        kovel::db::Transaction transaccion(bd.Dtb, error);
        if (!transaccion.active()) throw kovel::RuntimeError(error.number, error.description);
        // Takes statements from the front, position 1, until none is left or one fails. The text
        // is copied out before its entry is removed.
        while (bien && !sentencias->empty()) {
            const std::string sentencia = sentencias->item(1).toText();
            sentencias->remove(1);
            bien = bd.booEjecutarSQL(sentencia, true, true);
        }
        // Leaves without a commit, so the transaction goes out of scope unconfirmed.
        if (!bien) return;
        if (!transaccion.commit(error)) throw kovel::RuntimeError(error.number, error.description);
        m_booCambios = true;
    });
    return bien && trap.ok();
}
