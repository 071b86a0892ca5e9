// The informative window (see frm_msg_informativo.h).
#include "main-program/declarations/list/frm_msg_informativo.h"

#include "ui_frm_msg_informativo.h"

#include "common/widgets/cls_manejador_controles.h"
#include "common/zeg_fini.h"
#include "main-program/startup/programa.h"
#include "platform/error_trap.h"
#include "platform/gui/printer_list.h"

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QStyle>

#include <array>

namespace {

// One row per message. The title depends on the language, while the INI key does not, so hiding a
// message in one language hides it in the other too.
struct Aviso {
    const char* tituloCas;
    const char* tituloEus;
    const char* pagina;   // without the language suffix
    const char* clave;
};

// The order matters: a message number minus 1 is the index here, so new rows go at the end and the
// upper limit in Inicializar grows with them.
constexpr std::array<Aviso, 4> kAvisos{{
    {"Modelo 322 - Diciembre", "322 Eredua - Abendua", "Info322Dic", "Info322"},
    {"Modelos 322/390 - Grupo de entidades", "322/390 Ereduak - Erakunde taldea", "Info390Grp", "Info390"},
    {"Modelo 353 - Régimen especial", "353 Eredua - Araubide berezia", "Info353Esp", "Info353"},
    {"Modelo 303 - Diciembre", "303 Eredua - Abendua", "Info303Dic", "Info303"},
}};

constexpr const char* kSeccion = "Ventanas Informativas";

// The function-local static is built on first use and shared by every window, so one call to
// CarpetaPaginas redirects them all. Empty means the default folder.
std::string& carpetaPaginas()
{
    static std::string carpeta;
    return carpeta;
}

} // namespace

void frmMsgInformativo::CarpetaPaginas(const std::string& p_strCarpeta) { carpetaPaginas() = p_strCarpeta; }

frmMsgInformativo::frmMsgInformativo(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::frmMsgInformativo>())
    , m_objManejador(std::make_unique<clsManejadorControles>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    ui->cmdImprimir->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui->cmdImprimir->setToolTip(QStringLiteral("Imprimir"));
    connect(ui->cmd, &QPushButton::clicked, this, [this] { cmd_Click(); });
    connect(ui->cmdImprimir, &QPushButton::clicked, this, [this] { cmdImprimir_Click(); });
}

// Defined here because unique_ptr needs the complete Ui type to destroy it, and that type is
// included in this file.
frmMsgInformativo::~frmMsgInformativo() = default;

// Set strIdioma before calling this: the title and page are fixed here, whereas the button
// captions read the language later, at loading. For example, message 2 in "E" takes row 1, giving
// page Info390Grp_E.html and key Info390.
void frmMsgInformativo::Inicializar(bool p_booMostrarChek, std::int16_t& p_intMsg)
{
    m_booMostrarChek = p_booMostrarChek;
    // Outside 1 to 4 only the checkbox flag changes; title, page and key keep their previous
    // values.
    if (p_intMsg < 1 || p_intMsg > 4) return;
    const Aviso& aviso = kAvisos[static_cast<std::size_t>(p_intMsg - 1)];
    const bool euskera = strIdioma == "E";
    m_strTituloVentana = euskera ? aviso.tituloEus : aviso.tituloCas;
    const std::string carpeta =
        carpetaPaginas().empty() ? programa::strRuta(programa::strCarpetaPrograma(), "_HTML") : carpetaPaginas();
    m_strFicheroPagina = programa::strRuta(carpeta, std::string(aviso.pagina) + (euskera ? "_E.html" : "_C.html"));
    m_strClaveINI = aviso.clave;
}

// Without a checkbox or a key the window cannot be silenced. Otherwise only an exact "N" hides it;
// an entry that was never stored reads as "" and shows it.
bool frmMsgInformativo::booSeMostrara() const
{
    if (!m_booMostrarChek || m_strClaveINI.empty()) return true;
    std::string valor;
    auto trap = kovel::ErrorTrap::silent();
    trap.step("", [&] { valor = ZEG_FINI::strLeerINI(strFichINI, kSeccion, m_strClaveINI, ""); });
    return valor != "N";
}

void frmMsgInformativo::Mostrar()
{
    if (!booSeMostrara()) return;
    exec();
}

void frmMsgInformativo::showEvent(QShowEvent* event)
{
    // A dialog can be shown more than once; the flag keeps the controls from being registered and
    // the height from being divided again.
    if (!m_booCargado) {
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

void frmMsgInformativo::Form_Load()
{
    auto trap = kovel::ErrorTrap::silent();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    trap.step("", [&] {
        m_objManejador->InicializarFormularioNormal(this);
        m_objManejador->AsignarControlAdaptable(ui->rtb, true, true, false, false, 1, 1);
        m_objManejador->AsignarControlAdaptable(ui->cmd, false, false, true, true, 1, 1);
        m_objManejador->AsignarControlAdaptable(ui->chk, false, false, false, true, 1, 1);
        m_objManejador->AsignarControlAdaptable(ui->cmdImprimir, false, false, false, true, 1, 1);
    });
    const bool euskera = strIdioma == "E";
    ui->cmd->setText(euskera ? QStringLiteral("&Onartu") : QStringLiteral("&Aceptar"));
    ui->chk->setText(euskera ? QStringLiteral("Ez erakutsi gehiago mezu hau")
                             : QStringLiteral("No volver a mostrar este mensaje"));
    ui->chk->setVisible(m_booMostrarChek);
    // A missing page leaves the text empty; the window still opens.
    trap.step("", [&] {
        QFile pagina(QString::fromStdString(m_strFicheroPagina));
        if (pagina.open(QIODevice::ReadOnly)) ui->rtb->setHtml(QString::fromUtf8(pagina.readAll()));
    });
    setWindowTitle(QString::fromStdString(m_strTituloVentana));
    // The key also selects the height, so renaming a key in the table changes the layout as well.
    // A window 600 high becomes 300 for Info390 and 200 for Info353.
    if (m_strClaveINI == "Info390") resize(width(), height() / 2);
    else if (m_strClaveINI == "Info353") resize(width(), height() / 3);
    QApplication::restoreOverrideCursor();
}

void frmMsgInformativo::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    auto trap = kovel::ErrorTrap::silent();
    trap.step("", [&] { m_objManejador->Resize(this); });
}

void frmMsgInformativo::cmd_Click()
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("", [&] {
        // isVisible is true only while the dialog itself is on screen, so this test has to run
        // before accept() hides it.
        if (ui->chk->isVisible() && ui->chk->isChecked() && !m_strClaveINI.empty())
            ZEG_FINI::booEscribirINI(strFichINI, kSeccion, m_strClaveINI, "N");
    });
    QDialog::accept();
}

void frmMsgInformativo::cmdImprimir_Click()
{
    auto trap = kovel::ErrorTrap::silent();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    trap.step("", [&] {
        std::unique_ptr<QPrinter> impresora = kovel::printers::make(kovel::printers::defaultName());
        // This return leaves only the lambda, so the wait cursor is still restored below.
        if (!impresora) return;
        impresora->setDocName(QString::fromStdString(m_strTituloVentana));
        // With text selected, only that part is printed; otherwise the whole page is.
        if (ui->rtb->textCursor().hasSelection()) impresora->setPrintRange(QPrinter::Selection);
        ui->rtb->print(impresora.get());
    });
    QApplication::restoreOverrideCursor();
}
