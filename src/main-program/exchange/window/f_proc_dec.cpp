// The import and export window (see f_proc_dec.h).
#include "main-program/exchange/window/f_proc_dec.h"

#include "ui_f_proc_dec.h"

#include "common/widgets/ancho_columnas.h"
#include "common/widgets/cls_list_view.h"
#include "common/widgets/cls_manejador_controles.h"
#include "common/widgets/controls.h"
#include "common/zeg_fic.h"
#include "main-program/shell/matrices.h"
#include "main-program/startup/kovel_main.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/gui/file_windows.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/recordset.h"
#include "platform/text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
namespace ctl = kovel::controls;
namespace text = kovel::text;

namespace {

// fromStdString reads the bytes as UTF-8, so texts and paths handed in here have to be in that
// encoding; toStdString gives the same encoding back.
QString q(const std::string& s) { return QString::fromStdString(s); }

// Section of IE.INI holding "Fichero", the last file imported, and "SaveAs", the last export
// target. Reads and writes share it, so renaming it would lose the paths users have kept.
constexpr const char* kSeccion = "Opciones";

} // namespace

// The caller builds the window, calls one of the two Iniciar methods to set mode, language and
// databases, then MostrarModal. The first show runs Form_Load, and Form_Activate follows from the
// event loop to read the returns into m_importador. The list is filled from that object, and
// Accion writes the ticks back into its entries before transferring or exporting them.
F_PROC_DEC::F_PROC_DEC(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::F_PROC_DEC>())
    , m_colPeriodos(Collection::create())
    , m_lista(std::make_unique<clsListView>())
    , m_controles(std::make_unique<clsManejadorControles>())
{
    ui->setupUi(this);
    // setupUi has to come first, as it creates the widgets; the lookups through cmd and ctl::find
    // come after both calls.
    shell::NombrarMatrices(this);
    setModal(true);
    ui->img->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(40, 40));
    ui->Image1->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(16, 16));
    // The index is captured by value, so each button keeps its own number for cmd_Click after the
    // loop has ended.
    for (int i : {0, 1, 2, 10, 11})
        connect(cmd(i), &QPushButton::clicked, this, [this, i] { cmd_Click(static_cast<std::int16_t>(i)); });
    connect(lvDeclaraciones()->header(), &QHeaderView::sectionClicked, this, [this](int c) { m_lista->ColumnClick(c); });

    // Both file dialogs sit behind replaceable function members. An empty string stands for
    // "nothing chosen", and cmd_Click and Accion also treat an unset function that way.
    fnElegirFichero = [this](const std::string& carpeta) {
        const QString r = kovel::file_windows::openFileName(
            this, QString(), q(carpeta), q(strMensaje(1) + " (*.QMX *.qmx);;" + strMensaje(2) + " (*)"));
        return r.toStdString();
    };
    fnGuardarFichero = [this](const std::string& carpeta, const std::string& nombre) {
        const QString r = kovel::file_windows::saveFileName(this, q(strMensaje(9)), q(carpeta + "/" + nombre),
                                                            q(strMensaje(1) + " (*.QMX *.qmx)"));
        return r.toStdString();
    };
}

F_PROC_DEC::~F_PROC_DEC() = default;

QTreeWidget* F_PROC_DEC::lvDeclaraciones() const { return ui->lvDeclaraciones; }
// Gives null when no push button answers to the index. Callers use the result unchecked, so the
// form must keep buttons 0, 1, 2, 10 and 11.
QPushButton* F_PROC_DEC::cmd(int p_intIndice) const
{
    return qobject_cast<QPushButton*>(ctl::find(this, "cmd", p_intIndice));
}
QLabel* F_PROC_DEC::lblProgreso() const { return ui->lblProgreso; }

// Mode 0 works on open databases: the returns are read from p_dtbW, while p_dtbR supplies the
// period texts. It must run before the window is shown, because Form_Load picks its texts and
// layout by the mode.
void F_PROC_DEC::IniciarModoExportacion(const std::string& p_strIdioma, std::shared_ptr<kovel::db::Database> p_dtbR,
                                        std::shared_ptr<kovel::db::Database> p_dtbW)
{
    m_intModo = 0;
    // Whatever is not exactly "E" becomes "C", so the rest of the class has just two languages to
    // tell apart.
    m_strIdioma = p_strIdioma == "E" ? "E" : "C";
    m_dtbR = std::move(p_dtbR);
    m_dtbW = std::move(p_dtbW);
}

// Mode 1 receives the target database as a path and not as an open object; the path goes on to the
// importer together with the chosen file. Like its counterpart, it must precede the first show.
void F_PROC_DEC::IniciarModoImportacion(const std::string& p_strIdioma, std::shared_ptr<kovel::db::Database> p_dtbR,
                                        const std::string& p_strBDW)
{
    m_intModo = 1;
    m_strIdioma = p_strIdioma == "E" ? "E" : "C";
    m_dtbR = std::move(p_dtbR);
    m_strBDW = p_strBDW;
}

void F_PROC_DEC::MostrarModal() { exec(); }

// A failed lookup gives an empty text instead of an exception, so a missing message costs a
// caption or a line in a dialog but does not stop the work under way.
std::string F_PROC_DEC::strMensaje(std::int32_t p_lngCodigo)
{
    try {
        return KOVEL_MAIN::strObtenerMensaje("IE", p_lngCodigo, m_strIdioma);
    } catch (...) {
        return {};
    }
}

// Also called with an empty text to blank the line. The panel is shown on demand here and hidden
// again by ActualizarEstadoBotones once the work is over.
void F_PROC_DEC::MensajeProgreso(const std::string& p_strMensaje)
{
    if (!ui->fraProgreso->isVisible()) ui->fraProgreso->setVisible(true);
    ui->lblProgreso->setText(q(p_strMensaje));
    // The line is told once per return of a list of thousands: painting it
    // at once every tenth of a second keeps it moving without a paint per
    // return (the last text is painted with the window's next paint).
    if (m_relojProgreso.isValid() && m_relojProgreso.elapsed() < 100) return;
    ui->lblProgreso->repaint();
    // Restarted only after a paint, so the interval runs from the last text painted. With texts at
    // 0, 60 and 120 ms, the first and third are painted at once and the second only sets the
    // label. The first text of all finds the clock invalid and is not held back.
    m_relojProgreso.start();
}

void F_PROC_DEC::showEvent(QShowEvent* event)
{
    // Show events can come more than once in a window's life; the flag keeps loading to the first.
    // It is set before Form_Load, so a show event raised during loading would not start it again.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
        // The first activation reads the returns once the window is seen.
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
    }
    QDialog::showEvent(event);
}

void F_PROC_DEC::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Sizes set before loading are left alone, since m_controles learns which controls adapt, and
    // how, in Form_Load.
    if (m_booCargado) m_controles->Resize(this);
}

void F_PROC_DEC::closeEvent(QCloseEvent* event)
{
    // While a load or transfer runs the window refuses to close, as closing would destroy
    // m_importador in the middle of its own call.
    if (m_booOcupado) {
        event->ignore();
        return;
    }
    kovel::ErrorTrap trap = kovel::ErrorTrap::silent();
    // Only importing has a file box; in export it is hidden, and writing it would replace the
    // remembered import file. Form_Activate reads this value back at the next opening.
    if (m_intModo == 1)
        trap.step("Form_Unload", [&] {
            kovel::ini::write(m_strFicheroINI, kSeccion, "Fichero", ui->txt_0->text().toStdString());
        });
    trap.step("Form_Unload", [&] {
        // A copy is passed, so the call cannot alter the member path.
        std::string fichero = m_strFicheroINI;
        m_lista->GuardarConfiguracion(fichero);
    });
    m_importador.reset();
    QDialog::closeEvent(event);
}

void F_PROC_DEC::Form_Load()
{
    // The work is split into separate trapped steps, in order: the INI path first, because the
    // list settings need it, then the periods, captions, resizing rules and columns.
    kovel::ErrorTrap trap;
    const char* titulo = "Form_Load";
    trap.step(titulo, [&] {
        m_strFicheroINI = kovel::paths::dataFolder() + "/IE.INI";
        clsImpDeclaraciones version;
        // The version comes from the path in import mode and from the open database in export
        // mode; the argument that does not apply is an empty path or a null pointer.
        m_lngVersionBD = version.lngObtenerVersionBD(m_strBDW, m_intModo == 0 ? m_dtbW : nullptr);
    });
    trap.step(titulo, [&] { CargarPeriodos(); });
    trap.step(titulo, [&] {
        setWindowTitle(q("Z.E.V. - BD " + std::to_string(m_lngVersionBD) + ".0"));
        ui->lblDescFichero->setText(q(strMensaje(44)));
        ctl::find(this, "lbl", 0)->setProperty("text", q(strMensaje(45)));
        ctl::find(this, "lbl", 1)->setProperty("text", q(strMensaje(46)));
        cmd(11)->setText(q(strMensaje(47)));
        const bool exportar = m_intModo == 0;
        ui->lblTitulo->setText(q(strMensaje(exportar ? 13 : 16)));
        ui->lblDescripcion->setText(q(strMensaje(exportar ? 14 : 17)));
        cmd(10)->setText(q("&" + strMensaje(exportar ? 15 : 18)));
        if (exportar) {
            // Without the file row the list takes its place.
            const int arriba = ui->lvDeclaraciones->y() - ui->lblDescFichero->y();
            for (QWidget* w : {static_cast<QWidget*>(ui->txt_0), static_cast<QWidget*>(ui->lblDescFichero),
                               static_cast<QWidget*>(cmd(0))})
                w->setVisible(false);
            ui->lvDeclaraciones->setGeometry(ui->lvDeclaraciones->x(), ui->lvDeclaraciones->y() - arriba,
                                             ui->lvDeclaraciones->width(), ui->lvDeclaraciones->height() + arriba);
        }
    });
    trap.step(titulo, [&] {
        // Runs after the captions step, so the export layout is already in place when the controls
        // are handed over for resizing.
        m_controles->InicializarFormularioNormal(this);
        const std::int32_t uno = 1;
        // The four flags say, in order, whether a control follows the window in width, in height,
        // to the right and downwards. The list takes the first two, the action and cancel buttons
        // the last two.
        auto adaptar = [&](QWidget* w, bool ancho, bool alto, bool derecha, bool abajo) {
            m_controles->AsignarControlAdaptable(w, ancho, alto, derecha, abajo, uno, uno);
        };
        adaptar(ctl::find(this, "fra", 0), true, false, false, false);
        adaptar(ctl::find(this, "fra", 1), true, true, false, false);
        adaptar(cmd(0), false, false, true, false);
        for (QWidget* w : {static_cast<QWidget*>(cmd(1)), static_cast<QWidget*>(cmd(2)), ctl::find(this, "lbl", 0),
                           ctl::find(this, "lbl", 1)})
            adaptar(w, false, false, false, true);
        for (QWidget* w : {static_cast<QWidget*>(cmd(10)), static_cast<QWidget*>(cmd(11)),
                           static_cast<QWidget*>(ui->lblNumero)})
            adaptar(w, false, false, true, true);
        adaptar(ui->lvDeclaraciones, true, true, false, false);
        adaptar(ui->txt_0, true, false, false, false);
        adaptar(ui->lblProgreso, true, false, false, false);
        adaptar(ui->fraProgreso, true, false, false, true);
    });
    trap.step(titulo, [&] {
        m_lista->strNombre = "Importacion";
        m_lista->strFicheroConfiguracion = m_strFicheroINI;
        m_lista->Conectar(ui->lvDeclaraciones, true, true, false);
        // Wide enough for a name and a period's text; the user's own widths,
        // once kept, replace these.
        const std::int32_t anchos[] = {85, 200, 65, 55, 140, 70};
        // Headings are messages 19 to 24. The column order must match the six cells
        // CargarListaDeclaraciones adds to each row: tax number, name, year, model, period and
        // sequence.
        for (int c = 0; c < 6; ++c)
            m_lista->booAgregarColumna(strMensaje(19 + c), anchos[c], c < 2 ? -1 : 2, true, 0, "");
        // Sorted by the tax number from the first opening on: the header
        // says so before any layout is kept, as it does once one is.
        m_lista->OrdenarPorColumna(1, false);
        std::string fichero = m_strFicheroINI;
        // Loaded last, so that a kept layout overrides the default widths and sort order set
        // above.
        m_lista->CargarConfiguracion(fichero);
    });
}

// The table is optional: with no database, or after a read error, the collection holds whatever
// was read so far, and strTextoPeriodo falls back to the bare code.
void F_PROC_DEC::CargarPeriodos()
{
    m_colPeriodos = Collection::create();
    try {
        if (!m_dtbR) return;
        kovel::db::DbError err;
        auto rst = m_dtbR->openRecordset("SELECT VALOR,TXTCAS,TXTEUS FROM LISTA_PERIODOS",
                                         kovel::db::RecordsetType::ForwardOnly, err);
        for (; rst && !rst->eof(); rst->moveNext()) {
            auto p = Collection::create();
            for (const char* c : {"VALOR", "TXTCAS", "TXTEUS"}) p->add(Value(rst->field(c).toText()), c);
            // The key is built exactly as in strTextoPeriodo; change one and the other finds
            // nothing. The prefix keeps it a textual key even when the code is all digits.
            const std::string clave = "K_" + text::ucaseTrim(p->item("VALOR").toText());
            // Of two rows whose codes differ just in case or outer spaces, the first is kept.
            if (!m_colPeriodos->contains(clave)) m_colPeriodos->add(p, clave);
        }
    } catch (...) {
    }
}

// Gives the period's text in the window's language, or the code itself when the period is not
// listed or its text is empty, so the cell is not left blank for a known code.
std::string F_PROC_DEC::strTextoPeriodo(const std::string& p_strPeriodo) const
{
    const std::string clave = "K_" + text::ucaseTrim(p_strPeriodo);
    if (!m_colPeriodos->contains(clave)) return p_strPeriodo;
    const std::string t = m_colPeriodos->item(clave).objectAs<Collection>()->item(m_strIdioma == "E" ? "TXTEUS" : "TXTCAS").toText();
    return t.empty() ? p_strPeriodo : t;
}

// Calls must come in pairs and not nested: the cursor override is a stack, so each true needs one
// false. The state is saved before the controls are disabled, as it is what the closing call puts
// back.
void F_PROC_DEC::Ocupado(bool p_booOcupado)
{
    m_booOcupado = p_booOcupado;
    if (p_booOcupado) {
        m_controles->GuardarEstadoControles(this);
        m_controles->DeshabilitarControles(this);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
        m_controles->RecuperarEstadoControles(this);
    }
}

void F_PROC_DEC::Form_Activate()
{
    // Reading the returns belongs to the first activation; later calls leave the list and its
    // ticks as they are.
    if (!m_booPrimeraActivacion) return;
    m_booPrimeraActivacion = false;
    MensajeProgreso("");
    ui->lblNumero->clear();
    RefrescarControles();
    if (m_intModo == 0) {
        m_importador = std::make_unique<clsImpDeclaraciones>();
        Ocupado(true);
        // A failed read drops the importer. A null m_importador then means "no data" everywhere:
        // the list stays empty and the action button disabled.
        if (!m_importador->booCargarDatosExportacion(m_dtbW, this)) m_importador.reset();
        Ocupado(false);
        CargarListaDeclaraciones();
    } else {
        const std::string fichero =
            kovel::paths::absolutePath(kovel::ini::readString(m_strFicheroINI, kSeccion, "Fichero", ""));
        // The remembered file may have been moved or deleted since, so it is checked before being
        // opened; otherwise the window simply starts with an empty list.
        if (!fichero.empty() && kovel::files::exists(fichero) && !kovel::files::isFolder(fichero))
            CargarFichero(fichero);
    }
    ActualizarEstadoBotones();
}

void F_PROC_DEC::CargarFichero(const std::string& p_strRuta)
{
    kovel::ErrorTrap trap;
    trap.step("CargarFichero", [&] {
        ui->txt_0->setText(q(p_strRuta));
        // Reset first, because assigning alone would build the new importer while the old one
        // still held its data.
        m_importador.reset();
        m_importador = std::make_unique<clsImpDeclaraciones>();
        Ocupado(true);
        // Ocupado has just disabled the controls; the list is enabled again during the read, and
        // Ocupado(false) later restores the saved state.
        ui->lvDeclaraciones->setEnabled(true);
        RefrescarControles();
        if (!m_importador->booCargarDatosImportacion(p_strRuta, m_strBDW, this)) m_importador.reset();
        Ocupado(false);
    });
    // If an exception cuts the step short, its own Ocupado(false) is skipped. This releases the
    // cursor and controls before the list, which goes busy itself, is filled.
    if (m_booOcupado) Ocupado(false);
    CargarListaDeclaraciones();
}

// Rebuilds the list from m_importador, so ticks made before are lost. A null importer leaves it
// empty with a count of 0.
void F_PROC_DEC::CargarListaDeclaraciones()
{
    kovel::ErrorTrap trap;
    trap.step("CargarFichero", [&] {
        m_lista->Clear();
        Ocupado(true);
        ui->lvDeclaraciones->setEnabled(true);
        RefrescarControles();
        if (m_importador) {
            auto entradas = m_importador->colDeclaraciones();
            const int total = entradas->count();
            const std::string prefijo = strMensaje(50) + " ";
            const QIcon existe = style()->standardIcon(QStyle::SP_DialogApplyButton);
            const QString aviso = q(strMensaje(25));
            // Collection positions start at 1, hence the inclusive upper bound.
            for (int i = 1; i <= total; ++i) {
                MensajeProgreso(prefijo + std::to_string(i) + "/" + std::to_string(total));
                auto e = entradas->item(i).objectAs<Collection>();
                auto fila = Collection::create();
                fila->add(Value(e->item("DEC_NIF").toText()));
                fila->add(Value(e->item("NOMBRE").toText()));
                fila->add(Value(e->item("EJERCICIO").toText()));
                fila->add(Value(e->item("MODELO").toText()));
                fila->add(Value(strTextoPeriodo(e->item("PERIODO").toText())));
                fila->add(Value(e->item("SECUENCIA").toText()));
                // This key ties the row to its entry: Accion reads it back from the row to find
                // the entry again.
                const std::string clave = e->item("$KEY$").toText();
                m_lista->booAgregarFila(fila, clave, "", false, "", false, -1);
                // Each row is marked as soon as it stands in the list (where a
                // remembered sort put it, found through its key): the list
                // finds a row it has just placed at once, while one marked
                // later is sought from the end of the list.
                if (QTreeWidgetItem* item = m_lista->FilaPorKey(clave)) {
                    item->setCheckState(0, Qt::Unchecked);
                    item->setToolTip(2, aviso);
                    // A missing or unreadable flag counts as "does not exist", and the row gets no
                    // icon.
                    if (e->item("EXISTE").toBool().value_or(false)) item->setIcon(2, existe);
                }
            }
            // The tax number shows whole beside its tick box, and the
            // period's text whole ("Hirugarren hiruhilekoa"), whatever width
            // was designed or kept; the name, the one column whose texts
            // run long anyway, gives up the room, so the columns still fit
            // the list.
            QTreeWidget* lista = ui->lvDeclaraciones;
            int ganado = 0;
            for (const int columna : {0, 4}) ganado += ctl::widenColumnToTexts(lista, lista->header(), columna);
            // The name column never gives up more than half its width. From 200, a gain of 30
            // leaves 170, while a gain of 150 leaves 100 and not 50.
            if (ganado > 0 && lista->columnCount() > 1)
                lista->setColumnWidth(1, std::max(lista->columnWidth(1) - ganado, lista->columnWidth(1) / 2));
        }
        // The rows actually in the list are counted, not the entries, and shown with Spanish digit
        // grouping, as in 12.345.
        ui->lblNumero->setText(QLocale(QLocale::Spanish).toString(ui->lvDeclaraciones->topLevelItemCount()));
        Ocupado(false);
    });
    if (m_booOcupado) Ocupado(false);
    ActualizarEstadoBotones();
}

void F_PROC_DEC::ActualizarEstadoBotones()
{
    // The action button needs an importer with at least one entry; ticks are not looked at here,
    // as Accion checks them when pressed.
    cmd(10)->setEnabled(m_importador && m_importador->colDeclaraciones()->count() >= 1);
    ui->fraProgreso->setVisible(false);
    RefrescarControles();
}

void F_PROC_DEC::RefrescarControles()
{
    // update() merely schedules a paint, which happens when control returns to the event loop;
    // this is why MensajeProgreso calls repaint() instead.
    for (QWidget* w : findChildren<QWidget*>()) w->update();
    update();
}

void F_PROC_DEC::cmd_Click(std::int16_t p_intIndex)
{
    kovel::ErrorTrap trap;
    switch (p_intIndex) {
    case 0:
        trap.step("", [&] {
            // The dialog opens in the current file's folder, or else in the home folder, or else
            // in the data folder, taking the first that exists.
            std::string carpeta = ZEG_FIC::strExtraerRuta(ui->txt_0->text().toStdString(), false);
            if (carpeta.empty() || !kovel::files::isFolder(carpeta)) {
                // The system's root folder of a user is his home folder.
                const char* casa = std::getenv("HOME");
                const std::string raiz = casa ? casa : "";
                carpeta = !raiz.empty() && kovel::files::isFolder(raiz) ? raiz : kovel::paths::dataFolder();
            }
            const std::string elegido = fnElegirFichero ? fnElegirFichero(carpeta) : std::string();
            if (!elegido.empty()) CargarFichero(elegido);
        });
        break;
    case 1:
    case 2:
        // Ticks live in the list alone until Accion copies them to the entries, so ticking or
        // clearing all rows changes nothing in the importer.
        for (int r = 0; r < ui->lvDeclaraciones->topLevelItemCount(); ++r)
            ui->lvDeclaraciones->topLevelItem(r)->setCheckState(0, p_intIndex == 1 ? Qt::Checked : Qt::Unchecked);
        break;
    case 10:
        Accion();
        break;
    case 11:
        // Goes through closeEvent, so the settings are saved and a busy window stays open.
        close();
        break;
    default:
        break;
    }
}

// Runs in order: count the ticks, ask, copy the ticks to the entries, then import, or pick a
// target file and export. Leaving at the count or the question changes nothing.
void F_PROC_DEC::Accion()
{
    kovel::ErrorTrap trap;
    int marcadas = 0;
    for (int r = 0; r < ui->lvDeclaraciones->topLevelItemCount(); ++r)
        if (ui->lvDeclaraciones->topLevelItem(r)->checkState(0) == Qt::Checked) ++marcadas;
    if (marcadas == 0) {
        kovel::showInformation("", strMensaje(3));
        return;
    }
    const bool exportar = m_intModo == 0;
    if (kovel::showMessage(kovel::MsgIcon::Question, kovel::MsgButtons::YesNo, "",
                           strMensaje(exportar ? 5 : 4) + " (" + std::to_string(marcadas) + ") " + strMensaje(6)) !=
        kovel::MsgAnswer::Yes)
        return;
    trap.step("", [&] {
        if (!m_importador) return;
        auto entradas = m_importador->colDeclaraciones();
        for (int r = 0; r < ui->lvDeclaraciones->topLevelItemCount(); ++r) {
            QTreeWidgetItem* item = ui->lvDeclaraciones->topLevelItem(r);
            const std::string clave = clsListView::strKeyFila(item);
            // A row whose key has no entry is skipped, as there is nothing to mark.
            if (!entradas->contains(clave)) continue;
            auto e = entradas->item(clave).objectAs<Collection>();
            // The flag may remain from an earlier press of the button, so it is removed before the
            // key is added anew. Unticked rows get an explicit false, which clears an earlier
            // choice.
            if (e->contains("IMPORTAR")) e->remove("IMPORTAR");
            e->add(Value(item->checkState(0) == Qt::Checked), "IMPORTAR");
        }
    });
    if (!exportar) {
        Ocupado(true);
        // The progress label was disabled with the rest by Ocupado; enabling it keeps its text
        // from being drawn greyed while the transfer reports.
        ui->lblProgreso->setEnabled(true);
        bool bien = false;
        trap.step("", [&] { bien = m_importador && m_importador->booTransferirDeclaraciones(this); });
        // The figure shown is the number of rows ticked at the start, not a count returned by the
        // importer. The window is still busy here, so it cannot be closed behind the message.
        if (bien)
            kovel::showInformation("", strMensaje(7) + "\r\n\r\n" + strMensaje(8) + ": " + std::to_string(marcadas));
        Ocupado(false);
        ActualizarEstadoBotones();
        return;
    }
    // Stays empty when the dialog is cancelled; that, or a failed step, ends the export before
    // anything is written.
    std::string destino;
    const bool elegido = trap.step("", [&] {
        const std::string ultimo = kovel::ini::readString(m_strFicheroINI, kSeccion, "SaveAs", "");
        std::string carpeta = ZEG_FIC::strExtraerRuta(ultimo, false);
        if (carpeta.empty() || !kovel::files::isFolder(carpeta)) carpeta = kovel::paths::dataFolder();
        const std::string nombre = ZEG_FIC::strExtraerNombreFichero(ultimo);
        const std::string r = fnGuardarFichero ? fnGuardarFichero(carpeta, nombre) : std::string();
        if (r.empty()) return;
        // The extension is changed before the existence check below, so the overwrite question
        // concerns the file that will really be written and not the name as typed.
        destino = ZEG_FIC::strCambiarExtension(r, "QMX");
    });
    if (!elegido || destino.empty()) {
        ActualizarEstadoBotones();
        return;
    }
    if (kovel::files::exists(destino) &&
        kovel::showMessage(kovel::MsgIcon::Question, kovel::MsgButtons::YesNo, "Z.E.V.",
                           strMensaje(10) + "\r\n\r\n" + destino) != kovel::MsgAnswer::Yes) {
        ActualizarEstadoBotones();
        return;
    }
    // Kept before exporting, so the next dialog proposes this target even if the export does not
    // succeed.
    trap.step("", [&] { kovel::ini::write(m_strFicheroINI, kSeccion, "SaveAs", destino); });
    Ocupado(true);
    ui->lblProgreso->setEnabled(true);
    bool bien = false;
    // Without an importer the result is false and no success message appears; the busy state is
    // still released below.
    trap.step("", [&] { bien = m_importador && m_importador->booExportarDeclaraciones(m_dtbW, destino, this); });
    if (bien)
        kovel::showInformation("Z.E.V.", strMensaje(11) + "\r\n\r\n" + strMensaje(8) + ": " + std::to_string(marcadas) +
                                             "\r\n\r\n" + strMensaje(12) + ": " + destino);
    Ocupado(false);
    ActualizarEstadoBotones();
}

namespace intercambio {

void Registrar()
{
    // Hands over a factory rather than a window, so each call of it builds a fresh F_PROC_DEC with
    // its own first load and activation.
    componentes::RegistrarProcDec([] { return std::make_unique<F_PROC_DEC>(); });
}

} // namespace intercambio
