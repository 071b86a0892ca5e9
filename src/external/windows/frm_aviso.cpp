// The notice of an automatic update search that did not come back.
#include "external/windows/frm_aviso.h"

#include "common/widgets/controls.h"
#include "external/windows/ventanas_mensajes.h"
#include "platform/message_box.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <functional>

namespace {
// Shows a warning with two radio buttons and keeps the choice as a number that the caller reads
// after the window has closed. The constructor builds the controls with Spanish texts and message
// tags, and the first show replaces those texts from objGesMsg, so the table has to be assigned
// before the window is shown. Accepting records the choice and closes; closing lets go of the
// table, while the choice stays readable for as long as the object lives.
QLabel* etiqueta(QWidget* padre, const char* nombre, const char* tag, const char* texto)
{
    auto* l = new QLabel(QString::fromUtf8(texto), padre);
    l->setObjectName(nombre);
    l->setWordWrap(true);
    kovel::controls::setTag(l, tag);
    return l;
}
} // namespace

frmAviso::frmAviso(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmAviso");
    setWindowTitle(QString::fromUtf8("Gestión de actualizaciones"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* raiz = new QVBoxLayout(this);

    auto* cabecera = new QHBoxLayout;
    auto* imagen = new QLabel(this);
    imagen->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    auto* titulo = etiqueta(this, "lblTitulo", "M1", "Proceso de actualización de la aplicación");
    QFont negrita = titulo->font();
    negrita.setBold(true);
    // Relative to the font the label already has: 10 points become 12.
    negrita.setPointSizeF(negrita.pointSizeF() * 1.2);
    titulo->setFont(negrita);
    cabecera->addWidget(imagen);
    cabecera->addWidget(titulo, 1);
    raiz->addLayout(cabecera);

    auto* explicacion = etiqueta(this, "lblExplicacion", "M65",
                                 "El proceso de búsqueda de actualización automática no se ha completado "
                                 "correctamente. El fallo ha podido deberse al antivirus o al firewall del equipo. "
                                 "Revise las configuraciones.");
    explicacion->setStyleSheet("color: #c00000;");
    raiz->addWidget(explicacion);
    auto* peticion = etiqueta(this, "lblPeticion", "M66", "Elija la opción que desea hacer a continuación");
    QFont b = peticion->font();
    b.setBold(true);
    peticion->setFont(b);
    raiz->addWidget(peticion);

    auto* grupo = new QButtonGroup(this);
    const char* textos[2] = {"Reintentar la búsqueda.", "Desactivar la opción de búsqueda automática"};
    const char* tags[2] = {"M67", "M68"};
    // The position is at once the control index, the id in the button group and the value handed
    // back: 0 tries again, 1 switches the automatic search off. Neither button is checked at the
    // start.
    for (int i = 0; i < 2; ++i) {
        m_opt[i] = new QRadioButton(QString::fromUtf8(textos[i]), this);
        m_opt[i]->setObjectName("opt");
        kovel::controls::setIndex(m_opt[i], i);
        kovel::controls::setTag(m_opt[i], tags[i]);
        grupo->addButton(m_opt[i], i);
        raiz->addWidget(m_opt[i]);
    }
    raiz->addWidget(etiqueta(this, "lblAviso", "M69",
                             "Si desactiva la búsqueda automática deberá buscar posibles actualizaciones de la "
                             "aplicación pulsando el botón habilitado para ello."));
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    auto* aceptar = new QPushButton(QString::fromUtf8("&Aceptar"), this);
    aceptar->setObjectName("cmdAceptar");
    kovel::controls::setTag(aceptar, "M70");
    // Makes the Enter key accept the dialog.
    aceptar->setDefault(true);
    pie->addWidget(aceptar);
    raiz->addLayout(pie);
    connect(aceptar, &QPushButton::clicked, this, &frmAviso::cmdAceptar_Click);
    // Only the width is fixed; the height follows from how the wrapped texts break at 520 pixels.
    setFixedWidth(520);
}

void frmAviso::Cargar()
{
    if (m_cargado)
        return;
    // Set before the steps run, so that a show during an error box does not load the window again.
    m_cargado = true;
    // A failure is shown as "<description>", "en frmAviso.Form_Load." on its
    // own line, titled "Error", and the loading goes on.
    const auto paso = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "Error",
                               std::string(e.what()) + "\r\nen frmAviso.Form_Load.\r\n");
        }
    };
    // The title and the captions are separate steps, so a failure in the first does not keep the
    // second from running.
    paso([&] {
        setWindowTitle(QString::fromStdString(objGesMsg ? objGesMsg->strMensaje(56, "Gestión de actualizaciones")
                                                        : "$Gestión de actualizaciones"));
    });
    paso([&] {
        if (objGesMsg)
            CargarMensajesFormulario(*objGesMsg, this);
    });
    // Must come after the captions, as the length of the translated texts decides the height.
    adjustSize();
}

void frmAviso::showEvent(QShowEvent* e)
{
    Cargar();
    QDialog::showEvent(e);
}

void frmAviso::cmdAceptar_Click()
{
    // The one place where the choice is written. Closing the window by its close box, or accepting
    // with nothing selected, leaves 0, the same value as trying again.
    if (m_opt[1]->isChecked())
        m_intOpcion = 1;
    close();
}

void frmAviso::closeEvent(QCloseEvent* e)
{
    // Drops only this window's share of the table; other owners keep theirs. The captions have
    // already been copied into the controls.
    objGesMsg.reset();
    QDialog::closeEvent(e);
}
