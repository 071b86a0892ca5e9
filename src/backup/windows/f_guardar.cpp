// F_GUARDAR (see f_guardar.h).
#include "backup/windows/f_guardar.h"

#include "backup/windows/unidades_carpetas.h"
#include "platform/error_trap.h"
#include "platform/gui/key_gestures.h"
#include "platform/text.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ventanas = kovel::backup::ventanas;

// Lets the user pick a drive, a folder and a name, and joins them into the path a backup is
// written to. Cargar fills the window before its first showing from the language, folder and name
// the caller has set, so those must be set by then. Accept copies the name box and the open folder
// into members and closes; strArchivoEscogido later joins those copies by the rule below. The
// folder list is the reference for the current place: the drive box only moves it when the new
// drive can be opened.
std::string strNombreFicheroGuardar(const std::string& p_strCarpeta, const std::string& p_strNombre)
{
    std::string carpeta = p_strCarpeta;
    if (!carpeta.empty() && carpeta.back() != '/') carpeta += '/';
    std::string nombre = p_strNombre;
    if (!nombre.empty()) {
        // The cut is at the first point, not the last: "copia.2024.bak" and "copia" both become
        // "copia.ZEV". An empty name skips this, so the result is then the folder alone.
        const auto punto = nombre.find('.');
        nombre = (punto == std::string::npos ? nombre : nombre.substr(0, punto)) + ".ZEV";
    }
    return carpeta + nombre;
}

F_GUARDAR::F_GUARDAR(QWidget* parent) : QDialog(parent)
{
    setObjectName("F_GUARDAR");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* frame = new QFrame(this);
    frame->setObjectName("Frame1");
    ventanas::FondoGris(frame);
    Unidad = new QComboBox(frame);
    Unidad->setObjectName("Unidad");
    Carpeta = new ventanas::ListaCarpetas(frame);
    Carpeta->setObjectName("Carpeta");
    txtArchivo = new QLineEdit(frame);
    txtArchivo->setObjectName("txtArchivo");
    auto* izquierda = new QVBoxLayout(frame);
    izquierda->addWidget(Unidad);
    izquierda->addWidget(Carpeta, 1);
    izquierda->addWidget(txtArchivo);

    cmdAceptar = ventanas::BotonCmd(this, 0);
    cmdCancelar = ventanas::BotonCmd(this, 1);
    auto* botones = new QVBoxLayout;
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    botones->addStretch(1);
    auto* todo = new QGridLayout(this);
    todo->setContentsMargins(0, 0, 8, 0);
    todo->addWidget(frame, 0, 0);
    todo->addLayout(botones, 0, 1);
    todo->setColumnStretch(0, 1);
    // 5565 x 3720 twips.
    resize(371, 248);

    connect(cmdAceptar, &QPushButton::clicked, this, &F_GUARDAR::Aceptar);
    connect(cmdCancelar, &QPushButton::clicked, this, &F_GUARDAR::Cancelar);
    // The activated signal comes from the user's choice only, so an index set by code does not run
    // UnidadChange; it also comes when the drive already shown is picked again.
    connect(Unidad, &QComboBox::activated, this, &F_GUARDAR::UnidadChange);
    // A folder opens on a double click, and on Return on the highlighted
    // one, which the list keeps: Accept saves into the open folder only,
    // from its button or from Return in the name box.
    connect(Carpeta, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { Carpeta->Abrir(ventanas::ListaCarpetas::Destino(item)); });
    kovel::openRowOnReturn(Carpeta, [this](const QModelIndex&) {
        Carpeta->Abrir(ventanas::ListaCarpetas::Destino(Carpeta->currentItem()));
    });
    // A name of blanks only counts as no name and disables Accept.
    connect(txtArchivo, &QLineEdit::textChanged, this,
            [this](const QString& t) { cmdAceptar->setEnabled(!t.trimmed().isEmpty()); });
}

void F_GUARDAR::showEvent(QShowEvent* e)
{
    // If the caller has already run Cargar, or the window is shown a second time, the folder and
    // the name the user left are kept.
    if (!m_cargado) Cargar();
    QDialog::showEvent(e);
}

void F_GUARDAR::Cargar()
{
    m_cargado = true;
    kovel::ErrorTrap trap;
    trap.step("Form Load", [&] {
        ventanas::AbrirCarpetaInicial(Unidad, Carpeta, strPathDefecto);
        // Putting the proposed name in the box raises textChanged, which sets the state of Accept
        // as typing would.
        if (!strArchivoDefecto.empty()) txtArchivo->setText(QString::fromStdString(strArchivoDefecto));
        const bool eus = strIdioma == "E";
        setWindowTitle(eus ? "Adierazi segurtasun kopia gordeko den fitxategiaren izena"
                           : "Indicar el nombre del fichero donde crear la copia de seguridad");
        ventanas::TextosBotones(cmdAceptar, cmdCancelar, eus);
    });
    ventanas::RehacerDisposicion(this);
}

void F_GUARDAR::UnidadChange()
{
    // A drive that cannot be opened, or does not answer (its entry then
    // says so), leaves the folder list where it was.
    const QString raiz = Unidad->currentData().toString();
    // Picking again the drive of the open folder changes nothing, so the user is not thrown back
    // from a subfolder to the root.
    if (ventanas::UnidadDe(Unidad, Carpeta->strPath()) != Unidad->currentIndex() &&
        ventanas::UnidadPreparada(Unidad, Unidad->currentIndex(), strIdioma == "E"))
        Carpeta->Abrir(raiz);
}

void F_GUARDAR::Aceptar()
{
    kovel::ErrorTrap trap;
    // The choice is copied here so that strArchivoEscogido does not depend on the widgets after
    // the window closes.
    trap.step("cmd_click", [&] {
        m_strNombreEscogido = kovel::text::trim(txtArchivo->text().toStdString());
        m_strCarpetaEscogida = Carpeta->strPath().toStdString();
    });
    booAceptar = true;
    close();
}

void F_GUARDAR::Cancelar()
{
    m_strNombreEscogido.clear();
    m_strCarpetaEscogida.clear();
    booAceptar = false;
    close();
}

std::string F_GUARDAR::strArchivoEscogido() const
{
    // Closing from the title bar runs neither Aceptar nor Cancelar; booAceptar then keeps its
    // initial false and the answer is empty, as for a cancel.
    if (!booAceptar) return "";
    return strNombreFicheroGuardar(m_strCarpetaEscogida, m_strNombreEscogido);
}
