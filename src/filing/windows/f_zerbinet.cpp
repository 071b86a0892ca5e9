/*
 * Asks whether to open the online page, opens it on Yes, and remembers whether to ask again.
 * booConectarZerbinet reads the settings, fills and shows the window, then waits in a local event
 * loop that polls booActivo. A button goes through Pulsar, which opens the address, records the
 * answer and writes the setting; the close button and Esc only lower booActivo. Since that flag is
 * what ends the wait, the answer has to be stored before it falls. It is not raised again, so each
 * offer needs a new window.
 */
#include "filing/windows/f_zerbinet.h"

#include "common/zeg_fic.h"
#include "common/zeg_fini.h"
#include "filing/windows/ventana_comun.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/text.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace gpre {

using namespace kovel;

namespace {

constexpr const char* kSeccion = "Zerbinet";

// Pauses without freezing the program: events are still handled while the timer runs, so other
// handlers can run during the pause.
void Esperar(int p_intMilisegundos)
{
    QEventLoop bucle;
    QTimer::singleShot(p_intMilisegundos, &bucle, &QEventLoop::quit);
    bucle.exec();
}

} // namespace

bool booAbrirDireccion(const std::string& p_strDireccion, const std::string& p_strIdioma)
{
    const std::string direccion = text::trim(p_strDireccion);
    // The lower-case copy serves only the prefix test, so capitals in the scheme are accepted
    // while the address is opened as written, apart from the outer blanks.
    const std::string minusculas = text::lcase(direccion);
    if (minusculas.rfind("http://", 0) != 0 && minusculas.rfind("https://", 0) != 0)
        return false;
    if (process::shellOpen(direccion))
        return true;
    showMessage(MsgIcon::Information, MsgButtons::OK, "Abrir con programa asociado",
                (p_strIdioma == "E" ? "Ezin izan da helbide hau ireki: " : "No se pudo abrir la dirección ") +
                    direccion);
    return false;
}

F_ZERBINET::F_ZERBINET(QWidget* parent) : QDialog(parent)
{
    setObjectName("F_ZERBINET");
    PonerLetraDiseno(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    // Not modal: booConectarZerbinet does the waiting itself, and the other windows stay usable.
    setModal(false);
    setWindowTitle(QStringLiteral("Zerbinet"));
    setFixedSize(px(6900), px(2685));
    // The default file; booConectarZerbinet replaces it when it is given another.
    m_strFichero = ZEG_FIC::strComponerRuta(paths::dataFolder(), "ZERBINET.INI");

    m_Img = new QLabel(this);
    m_Img->setObjectName("Img");
    m_Img->setGeometry(twips(180, 240, 720, 720));
    m_Img->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(px(720), px(720)));

    m_lblPregunta = new QLabel(this);
    m_lblPregunta->setObjectName("lblPregunta");
    m_lblPregunta->setGeometry(twips(1080, 180, 5640, 660));
    m_lblPregunta->setWordWrap(true);
    QFont negrita = m_lblPregunta->font();
    negrita.setBold(true);
    m_lblPregunta->setFont(negrita);

    m_lblAviso = new QLabel(this);
    m_lblAviso->setObjectName("lblAviso");
    m_lblAviso->setGeometry(twips(1080, 900, 5640, 540));
    m_lblAviso->setWordWrap(true);

    m_cmdSi = new QPushButton(this);
    m_cmdSi->setObjectName("cmd");
    m_cmdSi->setProperty("Index", 0);
    m_cmdSi->setGeometry(twips(2160, 1560, 1215, 405));
    m_cmdNo = new QPushButton(this);
    m_cmdNo->setObjectName("cmd");
    m_cmdNo->setProperty("Index", 1);
    m_cmdNo->setGeometry(twips(3600, 1560, 1215, 405));
    connect(m_cmdSi, &QPushButton::clicked, this, [this] { Pulsar(0); });
    connect(m_cmdNo, &QPushButton::clicked, this, [this] { Pulsar(1); });

    m_chk = new QCheckBox(this);
    m_chk->setObjectName("chk");
    m_chk->setGeometry(twips(180, 2205, 255, 255));
    m_lblCheck = new QLabel(this);
    m_lblCheck->setObjectName("lblCheck");
    m_lblCheck->setGeometry(twips(480, 2190, 6240, 285));
    // A plain label does not pass clicks to the box beside it, so eventFilter does.
    m_lblCheck->installEventFilter(this);
}

F_ZERBINET::~F_ZERBINET() = default;

bool F_ZERBINET::booConectarZerbinet(const std::string& p_strIdioma, const std::string& p_strMensajePregunta,
                                     const std::string& p_strMensajeCheck, const std::string& p_strMensajeAviso,
                                     const std::string& p_strFicheroConfiguracion)
{
    if (!p_strFicheroConfiguracion.empty())
        m_strFichero = p_strFicheroConfiguracion;
    // Only "E", in either case and with blanks around it, means Basque; any other text, even an
    // empty one, becomes "C".
    m_strIdioma = text::ucaseTrim(p_strIdioma) == "E" ? "E" : "C";
    if (!p_strMensajePregunta.empty())
        m_strPregunta = p_strMensajePregunta;
    if (!p_strMensajeCheck.empty())
        m_strCheck = p_strMensajeCheck;
    if (!p_strMensajeAviso.empty())
        m_strAviso = p_strMensajeAviso;

    // A missing key counts as "S", so the offer and its box appear until a setting says otherwise.
    m_booMostrarCheck = text::ucase(ZEG_FINI::strLeerINI(m_strFichero, kSeccion, "MostrarCheck", "S")) == "S";
    const bool mostrar = text::ucase(ZEG_FINI::strLeerINI(m_strFichero, kSeccion, "Mostrar", "S")) == "S";
    m_strWWWCas = ZEG_FINI::strLeerINI(m_strFichero, kSeccion, "WWWCas", m_strWWWCas);
    m_strWWWEus = ZEG_FINI::strLeerINI(m_strFichero, kSeccion, "WWWEus", m_strWWWEus);

    bool resultado = false;
    booSiPulsado = false;
    if (mostrar) {
        Cargar();
        show();
        if (alMostrar)
            alMostrar(*this);
        // Waits here, the program's other windows still answering, until
        // the window unloads.
        QEventLoop espera;
        // Polling covers each way of ending the window, as Pulsar, closeEvent and reject all just
        // lower booActivo. The wait ends up to about 50 ms after that.
        QTimer sondeo;
        connect(&sondeo, &QTimer::timeout, &espera, [this, &espera] {
            if (!booActivo)
                espera.quit();
        });
        sondeo.start(50);
        // alMostrar may already have answered, in which case there is nothing to wait for.
        if (booActivo)
            espera.exec();
        resultado = booSiPulsado;
    }
    return resultado;
}

void F_ZERBINET::Cargar()
{
    m_lblPregunta->setText(QString::fromStdString(m_strPregunta));
    m_lblCheck->setText(QString::fromStdString(m_strCheck));
    const bool cas = m_strIdioma == "C";
    m_cmdSi->setText(cas ? QStringLiteral("&Sí") : QStringLiteral("&Bai"));
    m_cmdNo->setText(cas ? QStringLiteral("&No") : QStringLiteral("&Ez"));
    m_chk->setVisible(m_booMostrarCheck);
    m_lblCheck->setVisible(m_booMostrarCheck);
    // Starts unticked, so when the box is hidden Pulsar writes "S".
    m_chk->setChecked(false);
    m_lblAviso->setText(QString::fromStdString(m_strAviso));
}

std::string F_ZERBINET::strDireccion() const { return m_strIdioma == "E" ? m_strWWWEus : m_strWWWCas; }

void F_ZERBINET::Pulsar(int p_intIndice)
{
    if (p_intIndice == 0) {
        // Hidden first, because this window stays on top and would cover the page. booActivo is
        // still True during the pause, so the waiting caller cannot return before booSiPulsado is
        // set.
        hide();
        booAbrirDireccion(strDireccion(), m_strIdioma);
        Esperar(100);
        booSiPulsado = true;
    }
    // Written for Yes and No alike: a ticked box stores "N", which keeps the next offer from
    // showing.
    ZEG_FINI::booEscribirINI(m_strFichero, kSeccion, "Mostrar", m_chk->isChecked() ? "N" : "S");
    Descargar();
}

void F_ZERBINET::Descargar()
{
    booActivo = false;
    hide();
}

// Leaves booSiPulsado False and the INI file untouched, so closing is not a No that gets
// remembered.
void F_ZERBINET::closeEvent(QCloseEvent* e)
{
    booActivo = false;
    e->accept();
}

void F_ZERBINET::reject()
{
    // Esc closes the window like its close button: no answer, nothing written.
    booActivo = false;
    hide();
}

bool F_ZERBINET::eventFilter(QObject* o, QEvent* e)
{
    // A click on the text toggles the box; returning True ends the event here.
    if (o == m_lblCheck && e->type() == QEvent::MouseButtonRelease) {
        m_chk->setChecked(!m_chk->isChecked());
        return true;
    }
    return QDialog::eventFilter(o, e);
}

} // namespace gpre
