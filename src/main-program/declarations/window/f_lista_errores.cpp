/*
 * Builds the list window in stages: the constructor makes the icons and connects the row handling,
 * the first show event runs Form_Load for texts, columns and resizing, and CargarErrores then adds
 * the rows. The opener's language, error list and picture are read in the later stages, so they
 * must be set before the first show. Each row carries its complete message as a hidden tag, which
 * lvLista_DblClick reads back for both mouse and keyboard. The loading work is cut into trapped
 * steps, so a failed step still lets the following ones run.
 */
#include "main-program/declarations/window/f_lista_errores.h"

#include "ui_f_lista_errores.h"

#include "common/widgets/cls_list_view.h"
#include "common/widgets/cls_manejador_controles.h"
#include "common/widgets/controls.h"
#include "errors/gestor_errores.h"
#include "errors/lista_errores.h"
#include "main-program/shell/matrices.h"
#include "main-program/startup/kovel_main.h"
#include "platform/error_trap.h"
#include "platform/gui/key_gestures.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"

#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

namespace {
namespace ctl = kovel::controls;
// Adding 7 before the integer division rounds to the nearest pixel: 2500 twips give 2507 / 15 =
// 167, 2000 give 133 and 330 give 22.
constexpr int twipsListaErrores(int t) { return (t + 7) / 15; }
} // namespace

F_LISTA_ERRORES::F_LISTA_ERRORES(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::F_LISTA_ERRORES>())
{
    ui->setupUi(this);
    shell::NombrarMatrices(this);
    QStyle* estilo = style();
    // Default picture, in place until Form_Load finds one supplied by the opener in objListImage.
    ui->img->setPixmap(estilo->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    ctl::ImageList iconos;
    // The keys are matched against an entry's TIPO text in CargarErrores, so a new type of message
    // needs an image added here under the same text.
    iconos.images.emplace_back("GRAVE", estilo->standardIcon(QStyle::SP_MessageBoxCritical));
    iconos.images.emplace_back("AVISO", estilo->standardIcon(QStyle::SP_MessageBoxWarning));
    iconos.images.emplace_back("MENSAJE2", estilo->standardIcon(QStyle::SP_MessageBoxInformation));
    iconos.images.emplace_back("MENSAJE", estilo->standardIcon(QStyle::SP_MessageBoxInformation));
    iconos.images.emplace_back("lt", estilo->standardIcon(QStyle::SP_FileIcon));
    // CargarErrores looks the row icons up through this property of the window, so its name has to
    // stay the same in both places.
    setProperty("ImageList1", QVariant::fromValue(iconos));
    ui->lvLista->setProperty("ImageList", QVariant::fromValue(iconos));
    ui->lvLista->setIconSize(QSize(16, 16));
    connect(ui->lvLista, &QTreeWidget::itemDoubleClicked, this, [this] { lvLista_DblClick(); });
    // Return and the menu key on the current message show it whole, as the
    // double click does; the list takes Return, the window never sees it.
    kovel::openRowOnReturn(
        ui->lvLista,
        [this](const QModelIndex&) {
            // lvLista_DblClick ignores a current row that is not selected, which can happen when
            // the keyboard moves the current row alone; selecting it first makes the key work
            // there too.
            if (QTreeWidgetItem* fila = ui->lvLista->currentItem()) fila->setSelected(true);
            lvLista_DblClick();
        },
        true);
}

F_LISTA_ERRORES::~F_LISTA_ERRORES()
{
    // Both helpers were given widgets of this window, so they are released while those widgets
    // still exist; Qt deletes the child widgets later, in the base class destructor.
    m_objManejador.reset();
    m_objListView.reset();
}

void F_LISTA_ERRORES::showEvent(QShowEvent* event)
{
    // Set before Form_Load runs, so hiding the window and showing it again does not add the
    // columns a second time.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
    // First activation: the entries, once.
    if (m_booCargaPendiente) {
        // Form_Load raises this flag and the first show lowers it, so a later show leaves the rows
        // as they are. The rows come after the base class has handled the show event.
        m_booCargaPendiente = false;
        CargarErrores();
    }
}

void F_LISTA_ERRORES::Form_Load()
{
    kovel::ErrorTrap trap;
    const char* titulo = "Form_Load";
    trap.step(titulo, [&] { setWindowTitle(QString::fromStdString(KOVEL_MAIN::strObtenerMensaje("PAN", 84, strIdioma))); });
    trap.step(titulo, [&] {
        if (!objListImage.isNull()) ui->img->setPixmap(objListImage.pixmap(32, 32));
    });
    trap.step(titulo, [&] {
        // Until this step has run the pointer is null, and resizeEvent skips the adaptable
        // controls.
        m_objManejador = std::make_unique<clsManejadorControles>();
        m_objManejador->InicializarFormularioNormal(this);
        m_objManejador->AsignarControlAdaptable(ui->lvLista, true, true, false, false, 1, 1);
        m_objManejador->AsignarControlAdaptable(ui->fraSuperior, true, false, false, false, 1, 1);
    });
    trap.step(titulo, [&] {
        ctl::setCaption(ctl::find(this, "lbl", 0), KOVEL_MAIN::strObtenerMensaje("PAN", 83, strIdioma));
    });
    trap.step(titulo, [&] {
        m_objListView = std::make_unique<clsListView>();
        m_objListView->Conectar(ui->lvLista, true, false, true);
        m_objListView->strNombre = "ListadoErrores";
        // The list control's widths are pixels: the design's twips divided by 15.
        const bool eus = strIdioma == "E";
        // Starting widths: a list 600 pixels wide gives the description 600 - 167 = 433 and the
        // field 133. The order of the two columns must match the order in which CargarErrores adds
        // the cells.
        m_objListView->booAgregarColumna(eus ? "Deskribapena" : "Descripción", ui->lvLista->width() - twipsListaErrores(2500), -1,
                                         true, 0, "");
        m_objListView->booAgregarColumna(eus ? "Eremua" : "Campo", twipsListaErrores(2000), -1, true, 0, "");
        // The description takes whatever room the field leaves in the list,
        // at any size of the window and beside a scroll bar too: the user
        // reads there why a return is wrong.
        ui->lvLista->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    });
    // Stands outside the trapped steps, so the rows are still attempted when a caption or a column
    // has failed.
    m_booCargaPendiente = true;
}

void F_LISTA_ERRORES::CargarErrores()
{
    kovel::ErrorTrap trap;
    const char* titulo = "CargarErrores";
    std::int32_t total = 0;
    trap.step(titulo, [&] {
        // Emptying the list first keeps a repeated call from doubling the rows. A missing list
        // view is raised as an error here so that the trap can catch it.
        if (!m_objListView) throw kovel::RuntimeError(91, "Object variable not set");
        m_objListView->Clear();
    });
    kovel::CollectionPtr entradas;
    trap.step(titulo, [&] {
        if (!objListaErrores) throw kovel::RuntimeError(91, "Object variable not set");
        entradas = objListaErrores->colListadoGenerico(KOVEL_MAIN::objGestorErrores, strIdioma);
    });
    if (entradas) {
        // The collection counts from 1. Each entry is read in a step of its own, so one that
        // cannot be read is skipped and the rest still appear.
        for (int i = 1; i <= entradas->count(); ++i) {
            kovel::CollectionPtr entrada;
            trap.step(titulo, [&] { entrada = entradas->collection(i); });
            if (!entrada) continue;
            // Stays false when adding the row fails; without it the next step would put this
            // entry's icon and tips on the row before.
            bool anadida = false;
            trap.step(titulo, [&] {
                auto fila = kovel::Collection::create();
                fila->add(entrada->item("DES_ERROR"));
                fila->add(entrada->item("DES_CAMPO"));
                anadida = m_objListView->booAgregarFila(fila, "", "", false, entrada->item("MENSAJE_COMPLETO").toText(),
                                                        false, -1);
            });
            trap.step(titulo, [&] {
                if (!anadida) return;
                // The row just added is taken to be the last top-level one, so this depends on
                // rows being appended at the end.
                QTreeWidgetItem* ultima = ui->lvLista->topLevelItem(ui->lvLista->topLevelItemCount() - 1);
                const std::string tipo = entrada->item("TIPO").toText();
                // An entry without a type keeps its row, with no icon.
                if (!tipo.empty()) ultima->setIcon(0, ctl::imageListOf(this, "ImageList1").byKey(tipo));
                // A description longer than its column is cut with "…" there:
                // the cell's tip shows it whole.
                for (int c = 0; c < ultima->columnCount(); ++c)
                    if (const QString celda = ultima->text(c).trimmed(); !celda.isEmpty()) ultima->setToolTip(c, celda);
            });
        }
    }
    trap.step(titulo, [&] {
        // The count comes from the error list, not from the rows shown; without a list the status
        // bar reads 0.
        if (objListaErrores) total = objListaErrores->lngNumElementosRegistrados();
        ui->stb->showMessage(QString::fromStdString("     " + KOVEL_MAIN::strObtenerMensaje("PAN", 85, strIdioma) + ": " +
                                                    std::to_string(total)));
    });
}

void F_LISTA_ERRORES::lvLista_DblClick()
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("lvLista_DblClick", [&] {
        QTreeWidgetItem* fila = ui->lvLista->currentItem();
        // With an empty list, or after the selection has been cleared, there is no message to
        // show.
        if (!fila || !fila->isSelected()) return;
        // The row's tag holds the complete message.
        const QVariant tag = fila->data(0, Qt::UserRole + 2);
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, windowTitle().toStdString(),
                           tag.toString().toStdString());
    });
}

void F_LISTA_ERRORES::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    auto trap = kovel::ErrorTrap::silent();
    trap.step("Form_Resize", [&] {
        // A resize can arrive before Form_Load has created the manager, hence the test.
        if (m_objManejador) m_objManejador->Resize(this);
        // The status bar is placed by hand along the bottom edge, 22 pixels high: in a window 400
        // pixels high it starts at 378.
        ui->stb->setGeometry(0, height() - twipsListaErrores(330), width(), twipsListaErrores(330));
    });
}
