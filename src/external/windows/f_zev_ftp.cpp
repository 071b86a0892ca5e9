// The update wizard's window.
#include "external/windows/f_zev_ftp.h"

#include "common/widgets/controls.h"
#include "common/zeg_fic.h"
#include "external/b_api_externo.h"
#include "external/windows/ventanas_mensajes.h"
#include "external/windows/zeg_win.h"
#include "platform/error_trap.h"
#include "platform/value.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Builds and drives a three-step wizard window over a process object that does the work and that
// the window does not own. The constructor creates the controls of all the steps and registers the
// window as the process's view; the first show runs the load step, which fills in the captions.
// Clicks are passed on to the process, which answers through the view methods. The current step is
// kept in the process, so EstablecerEstado reads it again each time and sets the panels and
// buttons from it. MostrarEstado pumps the event loop, so other handlers of this window can run
// while a caller is still waiting for it to return.
QLabel* etiqueta(QWidget* padre, QLayout* layout, const char* nombre, const char* tag, const char* texto)
{
    auto* l = new QLabel(QString::fromUtf8(texto), padre);
    l->setObjectName(nombre);
    l->setWordWrap(true);
    // The tag is what CargarMensajesFormulario later looks for to replace the text; with a null
    // tag the label is left untagged.
    if (tag)
        kovel::controls::setTag(l, tag);
    if (layout)
        layout->addWidget(l);
    return l;
}

void negrita(QWidget* w)
{
    // QWidget::font() gives a read-only font, so a copy is changed and then set back on the
    // widget.
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

} // namespace

// All three panels are built at once and stay alive for the whole life of the window; moving
// between steps only changes which one is visible. The Spanish texts given here are defaults that
// Cargar replaces when there is a message table.
F_ZEV_FTP::F_ZEV_FTP(ProcesoZevFtp& proceso, QWidget* parent) : QDialog(parent), m_proceso(proceso)
{
    setObjectName("F_ZEV_FTP");
    setWindowTitle(QString::fromUtf8("Gestión de actualizaciones"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);

    // Header: title, explanation, step counter and pictures.
    auto* cabecera = new QHBoxLayout;
    auto* imagen = new QLabel(this);
    imagen->setObjectName("imgCabecera");
    imagen->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(40, 40));
    cabecera->addWidget(imagen, 0, Qt::AlignTop);
    auto* textos = new QVBoxLayout;
    auto* lbl = etiqueta(this, textos, "lbl", "M1", "Proceso de actualización de la aplicación");
    negrita(lbl);
    etiqueta(this, textos, "lblExplicacion", "M2",
             "Este proceso le permite tener actualizada su aplicación con la última versión disponible, de manera "
             "automática.");
    cabecera->addLayout(textos, 1);
    m_lblPaso = new QLabel("1/3", this);
    m_lblPaso->setObjectName("lblPaso");
    negrita(m_lblPaso);
    cabecera->addWidget(m_lblPaso, 0, Qt::AlignTop);
    raiz->addLayout(cabecera);

    auto* linea = new QFrame(this);
    linea->setFrameShape(QFrame::HLine);
    raiz->addWidget(linea);

    for (int i = 0; i < 3; ++i) {
        // The array counts from 0 and the steps from 1: m_frmPaso[0] is the panel of step 1 and
        // gets control index 1.
        m_frmPaso[i] = new QFrame(this);
        m_frmPaso[i]->setObjectName("frmPaso");
        kovel::controls::setIndex(m_frmPaso[i], i + 1);
        raiz->addWidget(m_frmPaso[i], 1);
    }
    // Panel 1: backup advice, the three steps, internet and network rules.
    {
        auto* l = new QVBoxLayout(m_frmPaso[0]);
        auto* copia = etiqueta(m_frmPaso[0], l, "lblCopia", "M3",
                               "Realice una copia de seguridad de los datos de la aplicación antes de actualizarla, "
                               "para evitar pérdidas de información importante en caso de interrupción o fallo del "
                               "proceso.");
        copia->setStyleSheet("color: #c00000;");
        negrita(copia);
        auto* fila = new QHBoxLayout;
        // The backup button is slot 2 of m_cmd but lives inside panel 1, so it appears and
        // disappears with that panel. It is created before slots 0 and 1, which belong to the
        // window's bottom row.
        m_cmd[2] = new QPushButton(QString::fromUtf8("Hacer copia de seguridad . . ."), m_frmPaso[0]);
        m_cmd[2]->setObjectName("cmd");
        kovel::controls::setIndex(m_cmd[2], 2);
        fila->addWidget(m_cmd[2]);
        fila->addStretch(1);
        l->addLayout(fila);
        etiqueta(m_frmPaso[0], l, "lblVolver", "M4",
                 "Para volver al proceso de actualización, acceda al menú Ayuda / Buscar actualizaciones");
        etiqueta(m_frmPaso[0], l, "lblPasos", "M5", "El proceso de actualización consta de 3 pasos");
        etiqueta(m_frmPaso[0], l, "lblPaso1", "M6", "1.- Búsqueda de actualizaciones")->setIndent(20);
        etiqueta(m_frmPaso[0], l, "lblPaso2", "M7", "2.- Descarga de actualizaciones")->setIndent(20);
        etiqueta(m_frmPaso[0], l, "lblPaso3", "M8", "3.- Instalación de actualizaciones")->setIndent(20);
        etiqueta(m_frmPaso[0], l, "lblInternet", "M9",
                 "Para realizar este proceso es necesario disponer de conexión a Internet");
        negrita(etiqueta(m_frmPaso[0], l, "lblRed", "M10", "En el caso de instalaciones en red"));
        etiqueta(m_frmPaso[0], l, "lblRed1", "M11",
                 "Los equipos deberán actualizarse uno por uno, estando el resto de los equipos fuera de la "
                 "aplicación.")->setIndent(20);
        etiqueta(m_frmPaso[0], l, "lblRed2", "M12",
                 "El primer equipo que vaya a actualizar deberá disponer de conexión a Internet obligatoriamente, "
                 "el resto de equipos, no es necesario que dispongan de ella.")->setIndent(20);
        l->addStretch(1);
    }
    // Panel 2: release notes.
    {
        auto* l = new QVBoxLayout(m_frmPaso[1]);
        etiqueta(m_frmPaso[1], l, "lblNueva", "M13",
                 "Tiene disponible una nueva versión de la aplicación con las modificaciones incluidas en el "
                 "informe. Pulse SIGUIENTE para obtenerla.");
        m_txtVersion = new QPlainTextEdit(m_frmPaso[1]);
        m_txtVersion->setObjectName("txtVersion");
        m_txtVersion->setReadOnly(true);
        m_txtVersion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        l->addWidget(m_txtVersion, 1);
    }
    // Panel 3: installer details.
    {
        auto* l = new QVBoxLayout(m_frmPaso[2]);
        etiqueta(m_frmPaso[2], l, "lblDisponible", "M14", "Ya tiene disponible el archivo de actualización.");
        etiqueta(m_frmPaso[2], l, "lblEnRed", "M15",
                 "Si trabaja en Red, asegúrese de que ningún otro usuario esté utilizando la aplicación.");
        etiqueta(m_frmPaso[2], l, "lblPulse", "M16",
                 "Pulse el botón ACTUALIZAR para iniciar el proceso de actualización.");
        m_lvDetalles = new QTreeWidget(m_frmPaso[2]);
        m_lvDetalles->setObjectName("lvDetalles");
        l->addWidget(m_lvDetalles, 1);
    }

    // Status line and buttons.
    auto* estado = new QHBoxLayout;
    m_imgNet = new QLabel(this);
    m_imgNet->setObjectName("imgNet");
    m_imgNet->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(20, 20));
    m_imgNet->setFixedSize(22, 22);
    // The icon and the status text start hidden; MostrarEstado shows them when there is something
    // to report.
    m_imgNet->hide();
    m_lblStatus = new QLabel(this);
    m_lblStatus->setObjectName("lblStatus");
    m_lblStatus->hide();
    estado->addWidget(m_imgNet);
    estado->addWidget(m_lblStatus, 1);
    raiz->addLayout(estado);

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    const char* inicial[2] = {"&Anterior", "Si&guiente"};
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = new QPushButton(QString::fromUtf8(inicial[i]), this);
        m_cmd[i]->setObjectName("cmd");
        kovel::controls::setIndex(m_cmd[i], i);
        botones->addWidget(m_cmd[i]);
    }
    m_cmdSalir = new QPushButton(QString::fromUtf8("&Salir"), this);
    m_cmdSalir->setObjectName("cmdSalir");
    botones->addWidget(m_cmdSalir);
    raiz->addLayout(botones);
    // Runs after both places that fill m_cmd, because all three pointers must be set before they
    // are connected. The index is captured by value, so each button keeps its own number for
    // cmd_Click.
    for (int i = 0; i < 3; ++i)
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    connect(m_cmdSalir, &QPushButton::clicked, this, [this] { m_proceso.Salir(); });
    connect(m_lvDetalles, &QTreeWidget::itemDoubleClicked, this, [this] { lvDetalles_DblClick(); });

    m_timEjecucion = new QTimer(this);
    m_timEjecucion->setObjectName("timEjecucion");
    // Every half second the network icon changes between shown and hidden, so a full blink takes
    // one second. The timer only runs between the start and stop calls in MostrarEstado.
    m_timEjecucion->setInterval(500);
    connect(m_timEjecucion, &QTimer::timeout, this, [this] {
        m_imgNet->setVisible(!m_imgNet->isVisible());
        m_imgNet->repaint();
        QApplication::processEvents();
    });

    setFixedSize(640, 560);
    // Registered last, when every control exists: the view methods use the control pointers
    // without testing them.
    m_proceso.vista = this;
}

F_ZEV_FTP::~F_ZEV_FTP()
{
    // The process outlives the window, so its pointer must not be left behind. It is cleared only
    // if it still points here, as another window may have registered itself in the meantime.
    if (m_proceso.vista == this)
        m_proceso.vista = nullptr;
}

void F_ZEV_FTP::Cargar()
{
    if (m_cargado)
        return;
    // Set before the work starts: EstablecerEstado pumps events, and a show handled during that
    // time would otherwise load the window a second time.
    m_cargado = true;
    kovel::ErrorTrap trap;
    trap.step("Form_Load", [&] {
        m_objLista.strNombre = "DetallesFTP";
        m_objLista.Conectar(m_lvDetalles, true, false, false);
        // The width in twips, as the column widths below are given. A list 600 pixels wide gives
        // 9000, and the third column gets 9000 - 2800 = 6200; a list of 200 pixels gives 3000,
        // where the remaining 200 is raised to the minimum of 600.
        const int ancho = m_lvDetalles->width() * 15;
        m_objLista.booAgregarColumna("C1", 500, 0, true, 0, "");
        m_objLista.booAgregarColumna("C2", 1500, 0, true, 0, "");
        m_objLista.booAgregarColumna("C3", std::max(600, ancho - 500 - 2300), 0, true, 0, "");
        m_lvDetalles->setHeaderHidden(true);
        // Twips to pixels at the window's 15 twips a pixel; the value
        // column takes the rest of the list.
        m_lvDetalles->header()->setStretchLastSection(true);
        // Whole-number division: 500 / 15 gives 33 pixels and 1500 / 15 gives 100.
        m_lvDetalles->setColumnWidth(0, 500 / 15);
        m_lvDetalles->setColumnWidth(1, 1500 / 15);
    });
    trap.step("Form_Load", [&] { EstablecerEstado(); });
    trap.step("Form_Load", [&] { m_proceso.EscribirCabeceraLog(); });
    trap.step("Form_Load", [&] {
        // The title and the backup button are set by hand from numbered texts, because the
        // constructor gives them no tag for the caption walk to find.
        setWindowTitle(QString::fromStdString(m_proceso.strTexto(56, "Gestión de actualizaciones")));
        if (m_proceso.objGesMsg)
            CargarMensajesFormulario(*m_proceso.objGesMsg, this);
        m_cmd[2]->setText(QString::fromStdString(m_proceso.strTexto(57, "Hacer copia de seguridad ...")));
    });
    // The step's own texts after the captions: the buttons follow the step.
    EstablecerEstado();
    // The list's frame is drawn once here: Qt keeps it, so no repaint needs
    // to redraw it again.
    ZEG_WIN::QuitarBordes(this);
}

void F_ZEV_FTP::showEvent(QShowEvent* e)
{
    // Called on every show, but m_cargado lets only the first one do the work. It comes before the
    // base handler so that the captions are in place when the dialog is shown.
    Cargar();
    QDialog::showEvent(e);
}

// Brings the whole window in line with the process's current step. It can be called again at any
// time, and it is also what gives the buttons back after MostrarEstado has disabled them.
void F_ZEV_FTP::EstablecerEstado()
{
    kovel::ErrorTrap trap;
    trap.step("EstablecerEstado", [&] {
        const int paso = m_proceso.lngPaso();
        m_lblPaso->setText(QString::number(paso) + "/3");
        // For a step from 1 to 3 exactly one panel is visible: step 2 shows m_frmPaso[1] and hides
        // the other two.
        for (int i = 0; i < 3; ++i)
            m_frmPaso[i]->setVisible(i + 1 == paso);
        m_cmdSalir->setEnabled(true);
        m_cmdSalir->setText(QString::fromStdString(m_proceso.strTexto(53, "Sali&r")));
        m_cmd[0]->setText(QString::fromStdString(m_proceso.strTexto(31, "&Anterior")));
        m_cmd[0]->setEnabled(paso != 1);
        // Only the caption changes on the last step; the click still goes to Siguiente(), and the
        // process decides what that means there.
        m_cmd[1]->setText(QString::fromStdString(paso == 3 ? m_proceso.strTexto(33, "Actuali&zar")
                                                           : m_proceso.strTexto(32, "S&iguiente")));
        m_cmd[1]->setEnabled(true);
        // Outside step 1 the backup button is hidden with its panel, so its enabled state is left
        // alone.
        if (paso == 1)
            m_cmd[2]->setEnabled(true);
        if (paso == 3) {
            // Emptied first, because this method can run several times on step 3 and would
            // otherwise repeat the rows.
            m_objLista.Clear();
            for (const auto& d : m_proceso.Detalles()) {
                auto fila = kovel::Collection::create();
                // One value for each of the three columns: the narrow first one stays blank, then
                // come the caption and the value. The tag handed over with the row is what
                // lvDetalles_DblClick reads back.
                fila->add(kovel::Value(std::string()));
                fila->add(kovel::Value(d.strCaption));
                fila->add(kovel::Value(d.strValor));
                m_objLista.booAgregarFila(fila, "", "", d.booNegrita, d.strTag, false, -1);
            }
        }
    });
    // Clears the status line and stops the blinking, so a step starts without the report of the
    // work before it.
    MostrarEstado("", false, true);
}

// With limpiar the text and animar are ignored and the line is emptied. Otherwise the text is
// shown, and animar decides whether the network icon blinks beside it.
void F_ZEV_FTP::MostrarEstado(const std::string& texto, bool animar, bool limpiar)
{
    if (limpiar) {
        m_lblStatus->clear();
        m_lblStatus->hide();
    } else {
        m_lblStatus->setText(QString::fromStdString(texto));
        m_lblStatus->show();
        // Back, next and backup are blocked while a status is shown. The exit button is not in
        // m_cmd and is left as it is, which is how the user can still cancel. Clearing the status
        // does not enable them again; EstablecerEstado does.
        for (auto* b : m_cmd)
            b->setEnabled(false);
    }
    if (limpiar || !animar) {
        m_timEjecucion->stop();
        m_imgNet->hide();
    } else {
        // The caption stays on cancel after the blinking stops, until EstablecerEstado writes the
        // exit text again.
        m_cmdSalir->setText(QString::fromStdString(m_proceso.strTexto(40, "&Cancelar")));
        // Starting a running QTimer begins its interval anew; with reports arriving faster than
        // every 500 ms the icon would then never blink.
        if (!m_timEjecucion->isActive()) {
            m_imgNet->show();
            m_timEjecucion->start();
        }
    }
    // No pause before yielding: the display keeps up by itself, and a pause
    // per report would make a long digest check seconds slower.
    m_lblStatus->repaint();
    // Lets the blink timer and a click on the exit button through while the process is busy. That
    // click can therefore run Salir() inside this call, before the reporting code goes on.
    QApplication::processEvents();
}

void F_ZEV_FTP::MostrarNotas(const std::string& texto)
{
    m_txtVersion->setPlainText(QString::fromStdString(texto));
}

void F_ZEV_FTP::HabilitarSalir(bool habilitado)
{
    m_cmdSalir->setEnabled(habilitado);
}

void F_ZEV_FTP::Cerrar()
{
    m_cerrando = true;
    // Goes through closeEvent like a close by the user, so it has no effect while booPuedeCerrar()
    // says no.
    close();
    m_cerrando = false;
}

void F_ZEV_FTP::closeEvent(QCloseEvent* e)
{
    if (!m_proceso.booPuedeCerrar()) {
        e->ignore();
        return;
    }
    // Released only once the close has been allowed; a refused close must leave the process as it
    // was.
    m_proceso.objGesActualiz = nullptr;
    // For a visible dialog Qt's handler calls reject(), so booPuedeCerrar() is asked a second time
    // on this path.
    QDialog::closeEvent(e);
}

void F_ZEV_FTP::reject()
{
    // Escape closes as the close box does.
    if (m_proceso.booPuedeCerrar())
        QDialog::reject();
}

// The index is the button's place in m_cmd: 0 goes back, 1 goes on and 2 makes the backup. The
// trap keeps an error of the process from travelling up into Qt's event loop.
void F_ZEV_FTP::cmd_Click(int indice)
{
    kovel::ErrorTrap trap;
    trap.step("cmd_Click", [&] {
        switch (indice) {
        case 0: m_proceso.Anterior(); break;
        case 1: m_proceso.Siguiente(); break;
        case 2: m_proceso.CopiaSeguridad(); break;
        default: break;
        }
    });
}

void F_ZEV_FTP::lvDetalles_DblClick()
{
    // Null when the list has no current row, for instance while it is empty.
    auto* fila = m_lvDetalles->currentItem();
    if (!fila)
        return;
    // The row's tag (the list helper keeps it as the row's data).
    const std::string carpeta = fila->data(0, Qt::UserRole + 2).toString().toStdString();
    // Only a row whose tag names an existing folder reacts; on the others the double click does
    // nothing.
    if (!carpeta.empty() && ZEG_FIC::booEsCarpeta(carpeta))
        B_API::ExplorarCarpeta(static_cast<std::int32_t>(winId()), carpeta);
}
