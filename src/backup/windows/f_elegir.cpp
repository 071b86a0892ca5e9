// F_ELEGIR (see f_elegir.h).
#include "backup/windows/f_elegir.h"

#include "backup/gestor_copia_seguridad.h"
#include "backup/windows/unidades_carpetas.h"
#include "platform/error_trap.h"
#include "platform/gui/key_gestures.h"
#include "platform/message_box.h"
#include "platform/text.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

namespace ventanas = kovel::backup::ventanas;

namespace {

// The file list: the file a keyboard user reaches is the one selected.
// Reached with Tab (or Shift+Tab, or its letter), its current file, the
// first when none was, is selected as a click selects it; the arrows
// select as they move. Reached by a click, the click says which.
class ListaFicheros : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        QListWidget::focusInEvent(e);
        if (e->reason() == Qt::MouseFocusReason) return;
        if (!currentItem() && count() > 0) setCurrentRow(0);
        if (QListWidgetItem* actual = currentItem(); actual && !actual->isSelected()) actual->setSelected(true);
    }
};

} // namespace

F_ELEGIR::F_ELEGIR(QWidget* parent) : QDialog(parent)
{
    setObjectName("F_ELEGIR");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ventanas::FondoGris(this);
    Unidad = new QComboBox(this);
    Unidad->setObjectName("Unidad");
    Carpeta = new ventanas::ListaCarpetas(this);
    Carpeta->setObjectName("Carpeta");
    // The restore's own work folder (in a network installation one a user
    // account, "<ACCOUNT>_TMPCS") is emptied by the restore: no backup is
    // picked from there.
    Carpeta->OcultarCarpetasTerminadasEn(clsGestorCopiaSeguridad::kCarpetaTemporal);
    Archivo = new ListaFicheros(this);
    Archivo->setObjectName("Archivo");
    cboExtension = new QComboBox(this);
    cboExtension->setObjectName("cboExtension");
    cmdAceptar = ventanas::BotonCmd(this, 0);
    cmdCancelar = ventanas::BotonCmd(this, 1);

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(Unidad, 0, 0);
    rejilla->addWidget(Carpeta, 1, 0);
    rejilla->addWidget(Archivo, 0, 1, 2, 2);
    rejilla->addWidget(cboExtension, 2, 0);
    rejilla->addWidget(cmdAceptar, 2, 1);
    rejilla->addWidget(cmdCancelar, 2, 2);
    rejilla->setColumnStretch(0, 3);
    rejilla->setColumnStretch(1, 2);
    rejilla->setColumnStretch(2, 2);
    // 7635 x 3795 twips.
    resize(509, 253);

    connect(cmdAceptar, &QPushButton::clicked, this, &F_ELEGIR::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &F_ELEGIR::Cancelar);
    connect(Unidad, &QComboBox::activated, this, &F_ELEGIR::UnidadChange);
    connect(cboExtension, &QComboBox::currentIndexChanged, this, &F_ELEGIR::AplicarFiltro);
    // A folder opens on its click, and on Return on the highlighted one,
    // which goes no further than the list (never to Accept).
    connect(Carpeta, &QListWidget::itemClicked, this, &F_ELEGIR::AbrirCarpeta);
    kovel::openRowOnReturn(Carpeta, [this](const QModelIndex&) { AbrirCarpeta(Carpeta->currentItem()); });
    connect(Carpeta, &ventanas::ListaCarpetas::Change, this, [this](const QString&) { AplicarFiltro(); });
    // A file selected, by a click, the arrows, Space or the list reached
    // with Tab, enables Accept; Return then accepts it. Accept follows the
    // list: a folder listed anew (without backups, or whose files are not
    // chosen yet) leaves nothing to accept.
    connect(Archivo, &QListWidget::itemSelectionChanged, this, &F_ELEGIR::SeguirEleccion);
}

void F_ELEGIR::AbrirCarpeta(QListWidgetItem* p_item)
{
    if (!p_item) return;
    kovel::ErrorTrap trap;
    trap.step("Dir List Box", [&] {
        Carpeta->Abrir(ventanas::ListaCarpetas::Destino(p_item));
        const int unidad = ventanas::UnidadDe(Unidad, Carpeta->strPath());
        if (unidad >= 0 && unidad != Unidad->currentIndex()) Unidad->setCurrentIndex(unidad);
    });
}

void F_ELEGIR::AddExtension(const std::string& p_strWildCard, const std::string& p_strDes_Cas,
                            const std::string& p_StrDes_Eus)
{
    kovel::ErrorTrap trap;
    trap.step("AddExtension", [&] { m_colExtensiones.push_back({p_strWildCard, p_strDes_Cas, p_StrDes_Eus}); });
}

void F_ELEGIR::showEvent(QShowEvent* e)
{
    if (!m_cargado) Cargar();
    QDialog::showEvent(e);
}

void F_ELEGIR::Cargar()
{
    m_cargado = true;
    kovel::ErrorTrap trap;
    trap.step("Form Load", [&] {
        AddExtension("*.*", "Todos los archivos", "Artxibo Guztiak");
        const bool eus = strIdioma == "E";
        cboExtension->blockSignals(true);
        for (const auto& e : m_colExtensiones)
            cboExtension->addItem(QString::fromStdString((eus ? e.EUS : e.CAS) + " (" + e.EXT + ")"));
        cboExtension->blockSignals(false);
        ventanas::AbrirCarpetaInicial(Unidad, Carpeta, strPathDefecto);
        if (cboExtension->count() > 0) cboExtension->setCurrentIndex(0);
        AplicarFiltro();
        cmdAceptar->setEnabled(false);
        setWindowTitle(eus ? "Hautatu berreskuratu beharreko segurtasun kopia dagoen fitxategia"
                           : "Seleccionar el fichero de copia de seguridad para restaurar");
        ventanas::TextosBotones(cmdAceptar, cmdCancelar, eus);
    });
    ventanas::RehacerDisposicion(this);
}

void F_ELEGIR::AplicarFiltro()
{
    const int i = cboExtension->currentIndex();
    if (i < 0 || i >= static_cast<int>(m_colExtensiones.size())) return;
    ventanas::LlenarFicheros(Archivo, Carpeta->strPath(), QString::fromStdString(m_colExtensiones[i].EXT));
    SeguirEleccion();
}

void F_ELEGIR::SeguirEleccion()
{
    cmdAceptar->setEnabled(!Archivo->selectedItems().isEmpty());
}

void F_ELEGIR::UnidadChange()
{
    kovel::ErrorTrap trap;
    trap.step("Unidad Change", [&] {
        const bool cas = kovel::text::ucaseTrim(strIdioma) == "C";
        for (;;) {
            const QString raiz = Unidad->currentData().toString();
            if (ventanas::UnidadDe(Unidad, Carpeta->strPath()) == Unidad->currentIndex()) return;
            // A drive that does not answer is unavailable too (its entry
            // says so).
            if (ventanas::UnidadPreparada(Unidad, Unidad->currentIndex(), !cas) && Carpeta->Abrir(raiz)) return;
            QApplication::restoreOverrideCursor();
            const auto respuesta = kovel::showMessage(
                kovel::MsgIcon::Critical, kovel::MsgButtons::RetryCancel, "Unidad Change",
                std::string(cas ? "Unidad no preparada" : "Unitatea ez dago prest.") + ": " +
                    Unidad->currentText().toStdString());
            if (respuesta != kovel::MsgAnswer::Retry) {
                Unidad->setCurrentIndex(ventanas::UnidadDe(Unidad, Carpeta->strPath()));
                return;
            }
        }
    });
}

void F_ELEGIR::Aceptar()
{
    kovel::ErrorTrap trap;
    trap.step("Cmd_Click", [&] {
        const auto* item = Archivo->currentItem();
        m_strNombreEscogido = item ? item->text().toStdString() : std::string();
        m_strCarpetaEscogida = Carpeta->strPath().toStdString();
    });
    booAceptar = true;
    close();
}

void F_ELEGIR::Cancelar()
{
    m_strNombreEscogido.clear();
    m_strCarpetaEscogida.clear();
    booAceptar = false;
    close();
}

std::string F_ELEGIR::strArchivoEscogido() const
{
    if (!booAceptar) return "";
    namespace text = kovel::text;
    std::string carpeta = text::trim(m_strCarpetaEscogida);
    if (!carpeta.empty() && carpeta.back() != '/') carpeta += '/';
    return text::trim(carpeta + text::trim(m_strNombreEscogido));
}
