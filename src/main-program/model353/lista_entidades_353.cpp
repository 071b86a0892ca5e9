// The group window's entity list: its rows, its four buttons and the
// entity operations the entity screen calls back.
#include "main-program/model353/f_dec_353.h"
#include "main-program/model353/pantallas_353.h"
#include "main-program/model353/reglas_353.h"

#include "ui_f_dec_353.h"

#include "common/widgets/cls_list_view.h"
#include "common/widgets/controls.h"
#include "database/interfaz_almac_dao36.h"
#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/declaraciones.h"
#include "main-program/startup/kovel_main.h"
#include "platform/database.h"
#include "platform/end_request.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "main-program/model353/requerido.h"
#include "platform/runtime_error.h"

#include <QTreeWidget>

namespace {
namespace ctl = kovel::controls;
} // namespace

// Hands out the collection inside m_colDatos itself, so an add or remove through this pointer
// changes the return. ImportarResultados replaces m_colDatos, so fetch the list again after it
// instead of keeping an old pointer.
kovel::CollectionPtr F_DEC_353::colListaEntidades() const
{
    if (!m_colDatos || !m_colDatos->contains("LISTA_ENTIDADES")) return nullptr;
    return m_colDatos->collection("LISTA_ENTIDADES");
}

// An empty or unknown key gives nullptr instead of an error; callers use that as the sign that
// nothing is selected.
kovel::CollectionPtr F_DEC_353::colEntidadPorKey(const std::string& p_strClave) const
{
    auto lista = colListaEntidades();
    if (!lista || p_strClave.empty() || !lista->contains(p_strClave)) return nullptr;
    return lista->collection(p_strClave);
}

// The row leads to the entity through its key, not its position, because the sorted list need not
// follow the collection's order. With three rows, 1 reads item 0 and 3 reads item 2, while 0 and 4
// give nullptr.
kovel::CollectionPtr F_DEC_353::colRecuperarEntidad(std::int16_t p_intFila) const
{
    kovel::ErrorTrap trap;
    kovel::CollectionPtr entidad;
    trap.step("colRecuperarEntidad", [&] {
        if (p_intFila < 1 || p_intFila > ui->lvEntidades->topLevelItemCount()) return;
        entidad = colEntidadPorKey(clsListView::strKeyFila(ui->lvEntidades->topLevelItem(p_intFila - 1)));
    });
    return entidad;
}

// A null entity or one without a row leaves the selection as it is, which BorrarEntidad relies on
// when no row follows the deleted one.
void F_DEC_353::SeleccionarEntidad(const kovel::CollectionPtr& p_colEntidad)
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("SeleccionarEntidad", [&] {
        if (!p_colEntidad) return;
        const std::string clave = KOVEL_MAIN::strClaveEntidad(p_colEntidad);
        QTreeWidgetItem* fila = model353::requerido(m_objListView).FilaPorKey(clave);
        if (!fila) return;
        ui->lvEntidades->setCurrentItem(fila);
        ui->lvEntidades->scrollToItem(fila);
    });
}

void F_DEC_353::AgregarEntidadEnListView(const kovel::CollectionPtr& p_colEntidad)
{
    AgregarFilaEntidad(p_colEntidad);
    // Every added row is sorted into place at once.
    OrdenarEntidades();
}

// The row is added blank, found again by its key and only then filled, so the key must already be
// unique in the list.
void F_DEC_353::AgregarFilaEntidad(const kovel::CollectionPtr& p_colEntidad)
{
    kovel::ErrorTrap trap;
    trap.step("AgregarEntidad", [&] {
        const bool dominante = KOVEL_MAIN::booEntidadDominante(p_colEntidad);
        const std::string clave = KOVEL_MAIN::strClaveEntidad(p_colEntidad);
        auto valores = kovel::Collection::create();
        // One empty text for each of the five cells that CargarDatosEntidad fills below.
        for (int i = 0; i < 5; ++i) valores->add(kovel::Value(std::string()));
        model353::requerido(m_objListView).booAgregarFila(valores, clave, "", dominante, "", false, -1);
        QTreeWidgetItem* fila = model353::requerido(m_objListView).FilaPorKey(clave);
        // Without its row there is nothing to fill; the throw ends the step before the null
        // pointer is used.
        if (!fila) throw kovel::RuntimeError(35601, "Element not found");
        // The picture goes in column 1, with the tax number, since column 0 holds the sort key.
        if (dominante)
            fila->setIcon(1, ctl::imageListOf(ui->lvEntidades, "ImageList").byKey("DOMINANTE"));
        CargarDatosEntidad(fila, p_colEntidad);
    });
}

// Column 0 starts with A for the dominant entity and Z for the others, so ascending order puts the
// dominant one first: AB2 comes before ZA1, although A1 alone would precede B2. Setting Sorted
// here also undoes the false that CargarListaEntidades sets.
void F_DEC_353::OrdenarEntidades()
{
    kovel::ErrorTrap trap;
    trap.step("AgregarEntidad", [&] {
        ui->lvEntidades->setProperty("SortOrder", 0);
        ui->lvEntidades->setProperty("SortKey", 0);
        ui->lvEntidades->setProperty("Sorted", true);
        ui->lvEntidades->sortItems(0, Qt::AscendingOrder);
    });
}

// Rewrites all five cells, including the share in column 3, so a mark set there by
// MarcarPrimeraFila is lost and must be set again. An amount that cannot be read counts as zero
// and shows as blank.
void F_DEC_353::CargarDatosEntidad(QTreeWidgetItem* p_fila, const kovel::CollectionPtr& p_colEntidad)
{
    kovel::ErrorTrap trap;
    trap.step("CargarDatosEntidad", [&] {
        const auto& entidad = model353::requerido(p_colEntidad);
        const auto celdas = reglas353::CeldasEntidad(
            entidad.item("NIF").toText(), KOVEL_MAIN::booEntidadDominante(p_colEntidad),
            entidad.item("RDO_322").toCurrency().value_or(kovel::Currency{}),
            entidad.item("PARTICIP").toCurrency().value_or(kovel::Currency{}), entidad.item("NUM_LIQ").toText());
        for (int i = 0; i < 5; ++i) p_fila->setText(i, QString::fromStdString(celdas[static_cast<std::size_t>(i)]));
    });
}

void F_DEC_353::CargarListaEntidades()
{
    kovel::ErrorTrap trap;
    trap.step("CargarListaEntidades", [&] {
        // Cleared before the list is looked at, so a return without entities leaves no old rows on
        // show.
        model353::requerido(m_objListView).Clear();
        auto lista = colListaEntidades();
        if (!lista || lista->count() == 0) return;
        // The rows join unsorted and are sorted once: a group of thousands
        // of entities would otherwise sort the whole list per row.
        ui->lvEntidades->setProperty("Sorted", false);
        for (int i = 1; i <= lista->count(); ++i) AgregarFilaEntidad(lista->collection(i));
        OrdenarEntidades();
    });
}

// Replaces the first row's share with the dominant mark. It trusts the sort to have put the
// dominant entity in row one, so it must run after the rows are filled and sorted; an empty list
// is left alone.
void F_DEC_353::MarcarPrimeraFila()
{
    if (QTreeWidgetItem* primera = ui->lvEntidades->topLevelItem(0)) primera->setText(3, reglas353::kMarcaDominante);
}

// The return's own header data are paired with whichever entity is passed, so a modification can
// delete the old entity and insert the new one under the same return.
kovel::CollectionPtr F_DEC_353::colSentenciaEntidad(const kovel::CollectionPtr& p_colEntidad) const
{
    auto& datos = model353::requerido(m_colDatos);
    auto sentencia = kovel::Collection::create();
    sentencia->add(datos.collection("DECLARANTE"), "DECLARANTE");
    sentencia->add(datos.collection("DECLARACION"), "DECLARACION");
    sentencia->add(p_colEntidad, "ENTIDAD_353");
    return sentencia;
}

void F_DEC_353::lvEntidades_DblClick()
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("lvEntidades_DblClick", [&] { cmd353_Click(1); });
}

// Runs in three stages: find the selected entity, do the button's work, then refresh and save.
// Modify or delete with no entity selected skips only the middle stage. Each stage has its own
// trap step, apart from MEM_PAN.
void F_DEC_353::cmd353_Click(std::int16_t p_intIndex)
{
    kovel::ErrorTrap trap;
    const char* titulo = "cmd353_Click";
    FijarSemestre();
    kovel::CollectionPtr entidad;
    std::string siguiente;
    bool seguir = true;
    // BorrarEntidad, booActualizarEntidad and ImportarResultados raise this flag; without the
    // reset, an earlier click's value would decide the end request test below.
    m_booGuardadoEnClic = false;
    if (p_intIndex == 1 || p_intIndex == 2) {
        trap.step(titulo, [&] {
            const std::string clave = model353::requerido(m_objListView).strKeyElementoSeleccionado();
            entidad = colEntidadPorKey(clave);
            // The row to select after a deletion, worked out before it.
            if (entidad) siguiente = m_objListView->strSigKey_AlBorrar();
        });
        // Also false when the step above failed before the entity was found.
        seguir = entidad != nullptr;
    }
    if (seguir) {
        trap.step(titulo, [&] {
            switch (p_intIndex) {
            case 0:
            // Adding shares this path: entidad is still null for index 0, which makes the screen
            // start a new entity.
            case 1: {
                F353_ENTIDAD pantalla(this, entidad, m_strIdioma);
                // While exec runs, the screen calls booActualizarEntidad, possibly several times
                // through next and previous, so entities may be stored before it returns.
                pantalla.exec();
                (void)pantalla.booDatosModificados();
                // An edited dominant entity got a new row with its plain share, so the mark is
                // written again.
                MarcarPrimeraFila();
                break;
            }
            case 2:
                BorrarEntidad(entidad, siguiente);
                break;
            case 3:
                ImportarResultados();
                break;
            default:
                break;
            }
        });
    }
    // Whatever happened: the window shows the return afresh and saves it.
    // An end request is no outcome of the click: asked to end before the
    // click stored anything, the program leaves the stored return as it
    // was; once an entity or an import is stored, the save still follows,
    // so that the return's totals agree with its entities.
    if (kovel::ending::endRequested() != 0 && !m_booGuardadoEnClic) return;
    MEM_PAN();
    trap.step(titulo, [&] {
        bool copia = false;
        m_objDeclaracion->booMEM_BAS(m_colDatos, false, m_strIdioma, copia);
    });
}

void F_DEC_353::BorrarEntidad(const kovel::CollectionPtr& p_colEntidad, const std::string& p_strSiguiente)
{
    const std::string titulo = windowTitle().toStdString();
    const std::string nif = p_colEntidad->item("NIF").toText();
    // The dominant entity is refused before any question is asked, so its row and mark outlast
    // every deletion.
    if (KOVEL_MAIN::booEntidadDominante(p_colEntidad)) {
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, titulo,
                           KOVEL_MAIN::strObtenerMensaje("PAN", 106, m_strIdioma));
        return;
    }
    const std::string pregunta = KOVEL_MAIN::strObtenerMensaje("PAN", 104, m_strIdioma) + "\n\n" +
                                 KOVEL_MAIN::strObtenerMensaje("PAN", 105, m_strIdioma) + ": " + nif;
    if (kovel::showMessage(kovel::MsgIcon::Question, kovel::MsgButtons::YesNo, titulo, pregunta) !=
        kovel::MsgAnswer::Yes)
        return;
    // The database goes first: if it refuses, the collection and the list still agree with the
    // stored return.
    if (!m_objDeclaracion->booBajaEntidad353(colSentenciaEntidad(p_colEntidad))) return;
    m_booGuardadoEnClic = true;
    const std::string clave = KOVEL_MAIN::strClaveEntidad(p_colEntidad);
    colListaEntidades()->remove(clave);
    // Deleting a tree item also takes it out of its tree, so no separate removal is needed.
    delete model353::requerido(m_objListView).FilaPorKey(clave);
    SeleccionarEntidad(colEntidadPorKey(p_strSiguiente));
}

// Works in two steps: the database write, then the collection and the list, which are touched only
// if the write stood. The screen calls this during cmd353_Click, whose refresh and save follow
// later.
bool F_DEC_353::booActualizarEntidad(const kovel::CollectionPtr& p_colAnterior, const kovel::CollectionPtr& p_colNueva)
{
    kovel::ErrorTrap trap;
    const char* titulo = "ActualizarEntidad";
    const bool nueva = !p_colAnterior;
    bool escrita = false;
    std::string claveNueva, claveAnterior;
    kovel::CollectionPtr lista;
    trap.step(titulo, [&] {
        claveNueva = KOVEL_MAIN::strClaveEntidad(p_colNueva);
        if (!nueva) claveAnterior = KOVEL_MAIN::strClaveEntidad(p_colAnterior);
        lista = colListaEntidades();
        if (!lista) throw kovel::RuntimeError(91, "Object variable not set");
        if (nueva) {
            // A new entity whose key is already listed gets message 115 and is not written, so the
            // result stays false.
            if (lista->contains(claveNueva)) {
                kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, windowTitle().toStdString(),
                                   KOVEL_MAIN::strObtenerMensaje("PAN", 115, m_strIdioma));
                return;
            }
            escrita = m_objDeclaracion->booAltaEntidad353(colSentenciaEntidad(p_colNueva));
            return;
        }
        // A modified entity is deleted and inserted as one: a failed insert
        // leaves its stored row as it was.
        kovel::db::DbError error;
        kovel::db::Transaction transaccion(model353::requerido(KOVEL_MAIN::objBDEscritura).Dtb, error);
        if (!transaccion.active()) throw kovel::RuntimeError(error.number, error.description);
        // Either early return leaves before the commit with escrita still false, so memory and
        // list are not touched.
        if (!m_objDeclaracion->booBajaEntidad353(colSentenciaEntidad(p_colAnterior))) return;
        if (!m_objDeclaracion->booAltaEntidad353(colSentenciaEntidad(p_colNueva))) return;
        if (!transaccion.commit(error)) throw kovel::RuntimeError(error.number, error.description);
        escrita = true;
    });
    // Set as soon as the write stands, so the closing save does not depend on how the next step
    // ends.
    if (escrita) m_booGuardadoEnClic = true;
    if (!escrita || !trap.ok()) return false;
    return trap.step(titulo, [&] {
        // Old before new, in the collection and in the list: when only the result changes, both
        // keys are equal, and a later removal by key could hit the new entry.
        if (!nueva) lista->remove(claveAnterior);
        lista->add(p_colNueva, claveNueva);
        if (!nueva) delete model353::requerido(m_objListView).FilaPorKey(claveAnterior);
        AgregarEntidadEnListView(p_colNueva);
    });
}

// The import screen writes to the database, not to this collection, so the return is read again
// afterwards. Language and data must be set before exec.
void F_DEC_353::ImportarResultados()
{
    F353_IMPORTAR importacion(this);
    importacion.strIdioma = m_strIdioma;
    importacion.colDatos = m_colDatos;
    importacion.exec();
    if (!importacion.booCambios()) return;
    // Raised before the reload, so the save still follows if reading the return fails.
    m_booGuardadoEnClic = true;
    auto& datos = model353::requerido(m_colDatos);
    auto recargada = kovel::Collection::create();
    if (!m_objDeclaracion->booBAS_MEM(recargada, datos.collection("DECLARANTE"), datos.collection("DECLARACION")))
        return;
    // Swapped in only after a full read; the rows are then rebuilt from the new collection, which
    // also wipes the dominant mark.
    m_colDatos = recargada;
    CargarListaEntidades();
    MarcarPrimeraFila();
}
