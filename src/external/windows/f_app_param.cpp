// The application settings dialog.
#include "external/windows/f_app_param.h"

#include "common/widgets/controls.h"
#include "common/zeg_fic.h"
#include "external/windows/f_esc_carpeta.h"
#include "external/windows/ventanas_mensajes.h"
#include "platform/error_trap.h"
#include "platform/gui/focus_handlers.h"
#include "platform/gui/key_gestures.h"
#include "platform/message_box.h"
#include "platform/process.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Builds the settings dialog, fills it from the INI file and writes the choices back on Accept.
// The constructor creates the widgets; the caller then sets the public fields, and the first
// showEvent runs Cargar, which needs them for the captions, the program description and the stored
// values. Mouse events on the option labels arrive through eventFilter and end in
// SeleccionarOpcion, which shows one page and hides the other three. Accept goes through
// booAceptar, which collects the controls with Valores, validates them and saves; the dialog
// closes as accepted if that returns true.
template <class W>
W* nombrado(W* w, const char* nombre, int indice = -1, const char* tag = nullptr)
{
    w->setObjectName(nombre);
    if (indice >= 0)
        kovel::controls::setIndex(w, indice);
    if (tag)
        kovel::controls::setTag(w, tag);
    return w;
}

} // namespace

// Lays out a grid of two columns: picture and options on the left, description and pages on the
// right, buttons across the bottom. The captions given here are Spanish because objGesMsg is
// assigned after construction; Cargar goes over them again once the table is there, and they stay
// as they are if there is none.
F_APP_PARAM::F_APP_PARAM(QWidget* parent) : QDialog(parent)
{
    setObjectName("F_APP_PARAM");
    setWindowTitle(QString::fromUtf8("Configuración de la aplicación"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* rejilla = new QGridLayout(this);
    rejilla->setSpacing(0);
    rejilla->setContentsMargins(0, 0, 0, 8);

    // Top left: the program's picture and description.
    auto* programa = nombrado(new QFrame(this), "fraPrograma");
    programa->setStyleSheet("QFrame#fraPrograma { background: #6e6e6e; } QLabel { color: white; }");
    auto* lp = new QHBoxLayout(programa);
    auto* imagen = new QLabel(programa);
    imagen->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    lp->addWidget(imagen);
    m_lblPrograma = nombrado(new QLabel(programa), "lblPrograma");
    lp->addWidget(m_lblPrograma, 1);
    rejilla->addWidget(programa, 0, 0);

    // Top right: the selected option's description.
    auto* cabecera = nombrado(new QFrame(this), "fraDescripcion");
    cabecera->setStyleSheet("QFrame#fraDescripcion { background: white; }");
    auto* lc = new QVBoxLayout(cabecera);
    m_lblDescripcion = nombrado(new QLabel(cabecera), "lblDescripcion");
    m_lblDescripcion->setWordWrap(true);
    m_lblDescripcion->setStyleSheet("color: #000080; font-weight: bold;");
    lc->addWidget(m_lblDescripcion);
    rejilla->addWidget(cabecera, 0, 1);

    // Left: the four options.
    auto* opciones = nombrado(new QFrame(this), "fraOpciones");
    opciones->setStyleSheet("QFrame#fraOpciones { background: white; }");
    // The frame is watched so that entering its empty area, after leaving a label, clears the
    // underline in eventFilter.
    opciones->installEventFilter(this);
    auto* lo = new QVBoxLayout(opciones);
    const char* textos[4] = {"Actualizaciones automáticas", "Tipo de instalación de la aplicación",
                             "Copia de seguridad automática", "Archivo de configuración"};
    const char* tags[4] = {"M2", "M3", "M4", "M5"};
    const QStyle::StandardPixmap iconos[4] = {QStyle::SP_BrowserReload, QStyle::SP_DriveNetIcon,
                                              QStyle::SP_DialogSaveButton, QStyle::SP_FileDialogDetailedView};
    for (int i = 0; i < 4; ++i) {
        auto* fila = new QHBoxLayout;
        m_imgOpcion[i] = nombrado(new QLabel(opciones), "imgOpcion", i);
        m_imgOpcion[i]->setPixmap(style()->standardIcon(iconos[i]).pixmap(32, 32));
        m_lblOpcion[i] = nombrado(new QLabel(QString::fromUtf8(textos[i]), opciones), "lblOpcion", i, tags[i]);
        m_lblOpcion[i]->setWordWrap(true);
        // Picture and label both feed eventFilter, which maps either of them to the same option
        // number.
        for (QLabel* w : {m_imgOpcion[i], m_lblOpcion[i]}) {
            w->setCursor(Qt::PointingHandCursor);
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
        // The option's label is its Tab stop: Space or Return shows its
        // page, as a click does (a disabled option stays out of the round).
        kovel::pressableByKeys(m_lblOpcion[i], [this, i] { SeleccionarOpcion(i); });
        fila->addWidget(m_imgOpcion[i]);
        fila->addWidget(m_lblOpcion[i], 1);
        lo->addLayout(fila);
    }
    lo->addStretch(1);
    rejilla->addWidget(opciones, 1, 0);
    // The left column keeps one width (3120 twips) whichever page is shown:
    // left to the layout, it took what the shown page left over.
    for (QFrame* izquierda : {programa, opciones})
        izquierda->setFixedWidth(208);

    // Right: one page per option, in one place.
    auto* paginas = new QWidget(this);
    auto* lpag = new QVBoxLayout(paginas);
    lpag->setContentsMargins(0, 0, 0, 0);
    // The four pages share one layout, and a hidden widget takes no room in it, so the page that
    // SeleccionarOpcion leaves visible fills the whole area. Until Cargar makes its first
    // selection, none of them is hidden.
    for (int i = 0; i < 4; ++i) {
        m_fraOpcion[i] = nombrado(new QFrame(paginas), "fraOpcion", i);
        m_fraOpcion[i]->setAutoFillBackground(true);
        m_fraOpcion[i]->installEventFilter(this);
        lpag->addWidget(m_fraOpcion[i]);
    }
    rejilla->addWidget(paginas, 1, 1);
    {
        auto* l = new QGridLayout(m_fraOpcion[0]);
        const char* t[3] = {"Comprobar siempre", "Comprobar cada cierto número de días", "No comprobar nunca"};
        const char* g[3] = {"M10", "M11", "M12"};
        for (int i = 0; i < 3; ++i) {
            // Radio buttons with the same parent exclude one another, so giving each group its own
            // page as parent keeps the update choice independent of the installation type.
            m_optComprobar[i] = nombrado(new QRadioButton(QString::fromUtf8(t[i]), m_fraOpcion[0]), "optComprobar", i, g[i]);
            l->addWidget(m_optComprobar[i], i, 0);
            // The signal is toggled and not clicked, so the interval box also follows changes made
            // with setChecked. It fires for the button that goes off and for the one that goes on;
            // running the update twice does no harm.
            connect(m_optComprobar[i], &QRadioButton::toggled, this, [this] { ActualizarDependientes(); });
        }
        m_txtIntervalo = nombrado(new QLineEdit(m_fraOpcion[0]), "txtIntervalo");
        m_txtIntervalo->setAlignment(Qt::AlignRight);
        // At most three characters fit, so 365 can be entered and 1000 cannot. The limit also cuts
        // text put in by setText.
        m_txtIntervalo->setMaxLength(3);
        m_txtIntervalo->setFixedWidth(50);
        l->addWidget(m_txtIntervalo, 1, 1);
        // The box also finishes when the window goes or the program is asked
        // to end: it is left as it is then.
        connect(m_txtIntervalo, &QLineEdit::editingFinished, this, [caja = m_txtIntervalo] {
            if (!kovel::focusHandlersMayRun(caja)) return;
            // The text is normalised when editing ends, not at each key, so a half-typed number is
            // left alone. setText does not emit editingFinished, so this handler does not call
            // itself again.
            caja->setText(QString::fromStdString(kovel::externo::strIntervaloNormalizado(caja->text().toStdString())));
        });
        l->setColumnStretch(2, 1);
        l->setRowStretch(3, 1);
    }
    {
        auto* l = new QGridLayout(m_fraOpcion[1]);
        const char* t[2] = {"Instalación local", "Instalación en red"};
        const char* g[2] = {"M6", "M7"};
        for (int i = 0; i < 2; ++i) {
            m_optTipoInstalacion[i] =
                nombrado(new QRadioButton(QString::fromUtf8(t[i]), m_fraOpcion[1]), "optTipoInstalacion", i, g[i]);
            l->addWidget(m_optTipoInstalacion[i], i, 0, 1, 2);
            // clicked is emitted for the user's action and not for setChecked, which is why Cargar
            // calls ActualizarDependientes itself after loading the values.
            connect(m_optTipoInstalacion[i], &QRadioButton::clicked, this, [this] { ActualizarDependientes(); });
        }
        m_txtCarpetaRed = nombrado(new QLineEdit(m_fraOpcion[1]), "txtCarpetaRed");
        m_cmdCarpetaRed = nombrado(new QPushButton("...", m_fraOpcion[1]), "cmdCarpetaRed");
        m_cmdCarpetaRed->setFixedWidth(32);
        m_cmdCarpetaRed->setEnabled(false);
        l->addWidget(m_txtCarpetaRed, 2, 0);
        l->addWidget(m_cmdCarpetaRed, 2, 1);
        l->setRowStretch(3, 1);
        connect(m_cmdCarpetaRed, &QPushButton::clicked, this, &F_APP_PARAM::cmdCarpetaRed_Click);
    }
    {
        auto* l = new QGridLayout(m_fraOpcion[2]);
        m_chkCSA = nombrado(new QCheckBox(QString::fromUtf8("Activar copia de seguridad automática"), m_fraOpcion[2]),
                            "chkCSA", -1, "M13");
        l->addWidget(m_chkCSA, 0, 0, 1, 2);
        m_cmdCSA = nombrado(new QPushButton(m_fraOpcion[2]), "cmdCSA");
        m_cmdCSA->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
        m_cmdCSA->setFixedSize(36, 36);
        l->addWidget(m_cmdCSA, 1, 0);
        auto* texto = nombrado(new QLabel(QString::fromUtf8("Eliminar el archivo donde se almacenan las copias de "
                                                            "seguridad automáticas"),
                                          m_fraOpcion[2]),
                               "lblCSA", -1, "M14");
        texto->setWordWrap(true);
        l->addWidget(texto, 1, 1);
        l->setColumnStretch(1, 1);
        l->setRowStretch(2, 1);
        // This acts at the moment of the click and does not wait for Accept, so Cancel does not
        // take it back. Without a message table the button does nothing.
        connect(m_cmdCSA, &QPushButton::clicked, this, [this] {
            if (objGesMsg)
                kovel::externo::BorrarArchivoCopiaAutomatica(strIni, *objGesMsg, windowTitle().toStdString());
        });
    }
    {
        auto* l = new QGridLayout(m_fraOpcion[3]);
        m_cmdArchivoConfiguracion = nombrado(new QPushButton(m_fraOpcion[3]), "cmdArchivoConfiguracion");
        m_cmdArchivoConfiguracion->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        m_cmdArchivoConfiguracion->setFixedSize(36, 36);
        l->addWidget(m_cmdArchivoConfiguracion, 0, 0);
        m_lblArchivoConfiguracion = nombrado(new QLabel(m_fraOpcion[3]), "lblArchivoConfiguracion");
        m_lblArchivoConfiguracion->setWordWrap(true);
        // Lets the user select the path with the mouse and copy it.
        m_lblArchivoConfiguracion->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->addWidget(m_lblArchivoConfiguracion, 0, 1);
        l->setColumnStretch(1, 1);
        l->setRowStretch(1, 1);
        connect(m_cmdArchivoConfiguracion, &QPushButton::clicked, this, [this] {
            try {
                kovel::process::shellOpen(strIni);
            } catch (...) {
                // Nothing is reported when the file cannot be opened.
            }
        });
    }

    auto* botones = new QHBoxLayout;
    botones->setContentsMargins(8, 8, 8, 0);
    botones->addStretch(1);
    const char* tb[2] = {"&Aceptar", "&Cancelar"};
    const char* gb[2] = {"M8", "M9"};
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = nombrado(new QPushButton(QString::fromUtf8(tb[i]), this), "cmd", i, gb[i]);
        botones->addWidget(m_cmd[i]);
    }
    // Return presses Accept when no other button takes the key.
    m_cmd[0]->setDefault(true);
    // When booAceptar returns false the dialog stays open with the user's entries intact, so they
    // can be corrected and tried again.
    connect(m_cmd[0], &QPushButton::clicked, this, [this] {
        if (booAceptar())
            accept();
    });
    // Cancel leaves the INI file alone, since the controls are read and saved only in booAceptar.
    connect(m_cmd[1], &QPushButton::clicked, this, &QDialog::reject);
    rejilla->addLayout(botones, 2, 0, 1, 2);
    rejilla->setColumnStretch(1, 1);
    rejilla->setRowStretch(1, 1);
    // 10650 x 4335 twips, the dialog's proportions.
    setFixedSize(710, 330);
    // The dialog filters its own events too, so entering its bare background also clears the
    // underline.
    installEventFilter(this);
}

// Looks a text up in the message table, handing over the Spanish default. With no table it returns
// the default behind a dollar sign: strTexto(1, "Configuración de la aplicación") gives
// "$Configuración de la aplicación", which makes the absent table visible on screen.
std::string F_APP_PARAM::strTexto(std::int32_t codigo, const char* defecto) const
{
    return objGesMsg ? objGesMsg->strMensaje(codigo, defecto) : std::string("$") + defecto;
}

// Depends on the public fields, strIni above all, being set beforehand. The preparation is split
// into separate trapped steps; the first selection and the reading of the INI values come after
// them, outside the trap.
void F_APP_PARAM::Cargar()
{
    if (m_cargado)
        return;
    // Set before the work starts, so a second show, or a direct call followed by a show, does not
    // overwrite what the user has entered with the INI values.
    m_cargado = true;
    kovel::ErrorTrap trap;
    trap.step("Form_Load", [&] {
        // Gives the other three pages the palette of the first, so they share one look.
        const QPalette paleta = m_fraOpcion[0]->palette();
        for (int i = 1; i < 4; ++i)
            m_fraOpcion[i]->setPalette(paleta);
    });
    trap.step("Form_Load", [&] {
        const char* d[4] = {"Permite configurar el programa para que busque actualizaciones de manera automática "
                            "siempre que inicie la aplicación o cada cierto número de días",
                            "Permite modificar el tipo de instalación del programa",
                            "Permite configurar la copia de seguridad que el programa hace de forma automática",
                            "Archivo de configuración de la aplicación"};
        // The descriptions are consecutive rows of the table: option 0 uses code 15 and option 3
        // uses code 18. They must be loaded before SeleccionarOpcion(0) below, which copies one of
        // them into the header.
        for (int i = 0; i < 4; ++i)
            m_descripciones[i] = strTexto(15 + i, d[i]);
    });
    trap.step("Form_Load", [&] {
        setWindowTitle(QString::fromStdString(strTexto(1, "Configuración de la aplicación")));
        if (objGesMsg)
            CargarMensajesFormulario(*objGesMsg, this);
    });
    trap.step("Form_Load", [&] {
        m_lblPrograma->setText(QString::fromStdString(
            kovel::externo::strDescripcionPrograma(strArchivoExe, lngAppMajor, lngAppMinor, lngAppRevision)));
    });
    trap.step("Form_Load", [&] {
        // Disabling the widgets greys the backup option out; SeleccionarOpcion checks the same
        // flag, so calls that do not come from the mouse are turned away as well.
        m_lblOpcion[2]->setEnabled(booHabilitarCSA);
        m_imgOpcion[2]->setEnabled(booHabilitarCSA);
    });
    SeleccionarOpcion(0);
    const auto p = kovel::externo::CargarParametrosAplicacion(strIni);
    // The stored value is used directly as an array index, so it has to be 0, 1 or 2; the
    // installation type below has to be 0 or 1. Valores produces the same numbers on the way back.
    m_optComprobar[p.intComprobar]->setChecked(true);
    m_txtIntervalo->setText(QString::fromStdString(p.strIntervalo));
    m_optTipoInstalacion[p.intTipoInstalacion]->setChecked(true);
    m_txtCarpetaRed->setText(QString::fromStdString(p.strCarpetaRed));
    m_chkCSA->setChecked(p.booCSA);
    m_lblArchivoConfiguracion->setText(QString::fromStdString(strIni));
    // Needed after the values are in: setChecked on the installation type emits no clicked signal,
    // so the folder box and its button would otherwise keep their earlier state.
    ActualizarDependientes();
}

// Qt sends this on each show; Cargar returns at once after the first. Loading before the base
// class call means the window appears with its values already in place.
void F_APP_PARAM::showEvent(QShowEvent* e)
{
    Cargar();
    QDialog::showEvent(e);
}

// Enables the interval box for the middle update choice, and the folder box with its button for a
// network installation. Text in a disabled box is kept, so switching back and forth loses nothing.
void F_APP_PARAM::ActualizarDependientes()
{
    m_txtIntervalo->setEnabled(m_optComprobar[1]->isChecked());
    const bool red = m_optTipoInstalacion[1]->isChecked();
    m_txtCarpetaRed->setEnabled(red);
    m_cmdCarpetaRed->setEnabled(red);
}

// Shows one page, its description and its label in bold. A number outside 0 to 3, or option 2
// while the backup is disabled, is ignored and the current page stays.
void F_APP_PARAM::SeleccionarOpcion(int p_intOpcion)
{
    if (p_intOpcion < 0 || p_intOpcion > 3)
        return;
    if (p_intOpcion == 2 && !booHabilitarCSA)
        return;
    m_intOpcion = p_intOpcion;
    m_lblDescripcion->setText(QString::fromStdString(m_descripciones[p_intOpcion]));
    for (int i = 0; i < 4; ++i) {
        m_fraOpcion[i]->setVisible(i == p_intOpcion);
        QFont f = m_lblOpcion[i]->font();
        f.setBold(i == p_intOpcion);
        m_lblOpcion[i]->setFont(f);
    }
}

// Underlines the label under the mouse. Passing -1 matches no label and so removes the underline
// from all four.
void F_APP_PARAM::ResaltarOpcion(int p_intOpcion)
{
    for (int i = 0; i < 4; ++i) {
        QFont f = m_lblOpcion[i]->font();
        f.setUnderline(i == p_intOpcion);
        m_lblOpcion[i]->setFont(f);
    }
}

// Handles the mouse for the labels, their pictures and the watched areas around them. Events are
// observed and not consumed, as the base class gets the last word.
bool F_APP_PARAM::eventFilter(QObject* objeto, QEvent* evento)
{
    int opcion = -1;
    for (int i = 0; i < 4; ++i)
        if (objeto == m_lblOpcion[i] || objeto == m_imgOpcion[i])
            opcion = i;
    if (opcion >= 0) {
        // A filter sees the press before the widget does, even when the widget is disabled, so the
        // enabled state has to be checked here.
        if (evento->type() == QEvent::MouseButtonPress && static_cast<QWidget*>(objeto)->isEnabled())
            SeleccionarOpcion(opcion);
        else if (evento->type() == QEvent::Enter)
            ResaltarOpcion(opcion);
    } else if (evento->type() == QEvent::Enter) {
        // No Leave event is handled for the labels; the underline goes when the mouse enters one
        // of the other watched widgets.
        ResaltarOpcion(-1);
    }
    return QDialog::eventFilter(objeto, evento);
}

// Reads the controls as they stand, without checking them. The interval and the folder are
// returned even when their boxes are disabled.
kovel::externo::ParametrosAplicacion F_APP_PARAM::Valores() const
{
    kovel::externo::ParametrosAplicacion p;
    // With the second button checked this gives 1, with the third 2, and in any other case 0,
    // including when none is checked.
    p.intComprobar = m_optComprobar[1]->isChecked() ? 1 : m_optComprobar[2]->isChecked() ? 2 : 0;
    p.strIntervalo = m_txtIntervalo->text().toStdString();
    p.intTipoInstalacion = m_optTipoInstalacion[1]->isChecked() ? 1 : 0;
    p.strCarpetaRed = m_txtCarpetaRed->text().toStdString();
    p.booCSA = m_chkCSA->isChecked();
    return p;
}

bool F_APP_PARAM::booAceptar()
{
    kovel::ErrorTrap trap;
    bool guardado = false;
    trap.step("cmd_Click", [&] {
        auto p = Valores();
        std::string texto;
        int opcion = 0;
        // The validator needs a table object to refer to, so an empty one is passed when the
        // dialog has none.
        const clsGesMsgDll vacia;
        if (!kovel::externo::booValidarParametrosAplicacion(p, objGesMsg ? *objGesMsg : vacia, strBaseDatosRed,
                                                            strBaseDatosEscritura, texto, opcion)) {
            // The validator reports which option holds the wrong value; its page is brought up
            // before the message so the user sees what to correct.
            SeleccionarOpcion(opcion);
            kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, windowTitle().toStdString(), texto);
            return;
        }
        // A failed save leaves guardado false, so the dialog stays open, and the restart notice is
        // not shown.
        if (!kovel::externo::GuardarParametrosAplicacion(strIni, p)) return;
        kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, windowTitle().toStdString(),
                           strTexto(25, "Para que tengan efecto los cambios, debe reiniciar la aplicación"));
        guardado = true;
    });
    // Both parts are needed: guardado is false after a refused value or a failed save, and
    // trap.ok() covers an error raised inside the step.
    return guardado && trap.ok();
}

// Starts the chooser at the folder in the box, or at the INI file's folder when the box is empty.
// The answer goes into the box alone and reaches the INI file with Accept.
void F_APP_PARAM::cmdCarpetaRed_Click()
{
    try {
        F_ESC_CARPETA selector(this);
        selector.strIdioma = objGesMsg ? objGesMsg->strIdioma : "C";
        selector.strCarpeta = m_txtCarpetaRed->text().toStdString();
        if (selector.strCarpeta.empty())
            selector.strCarpeta = ZEG_FIC::strExtraerRuta(strIni, false);
        selector.exec();
        if (selector.booAceptar)
            m_txtCarpetaRed->setText(QString::fromStdString(selector.strCarpeta));
    } catch (...) {
        // The chooser's failures are ignored.
    }
}
