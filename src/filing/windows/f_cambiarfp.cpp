/*
 * Moves a payment method from the members to the controls and back, and stores it on Accept.
 * Cargar sets the radio button, lets Opt_Click open or lock the account fields and then fills them
 * through MEM_PAN. Accept runs PAN_MEM, the account check and the store in that order, and a
 * failure in the last two leaves the window open. The four account fields keep one index order
 * throughout: Entidad, Sucursal, DC, Cuenta. An event filter on those fields handles their keys
 * and their focus colours.
 */
#include "filing/windows/f_cambiarfp.h"

#include "common/widgets/controls.h"
#include "filing/forma_pago.h"
#include "filing/windows/ventana_comun.h"
#include "platform/error_trap.h"
#include "platform/text.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace gpre {

namespace {

// Labels and fields of the account, left to right, in twips: left and
// width; the labels stand on one row above the fields.
constexpr double kColumnasCuenta[4][2] = {{240, 690}, {1050, 690}, {1860, 450}, {2430, 1560}};

// White on blue with the focus, black on white without it. The field's own palette is the starting
// point, so its other colours are kept.
void pintarCampo(QLineEdit* p_Txt, bool p_booConFoco)
{
    QPalette paleta = p_Txt->palette();
    paleta.setColor(QPalette::Base, p_booConFoco ? QColor(0, 0, 255) : QColor(255, 255, 255));
    paleta.setColor(QPalette::Text, p_booConFoco ? QColor(255, 255, 255) : QColor(0, 0, 0));
    p_Txt->setPalette(paleta);
}

} // namespace

F_CAMBIARFP::F_CAMBIARFP(QWidget* parent) : QDialog(parent)
{
    setObjectName("F_CAMBIARFP");
    PonerLetraDiseno(this);
    // A fixed border without a control box: only the buttons close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setFixedSize(px(4200), px(2370));

    m_Fra = PanelGris(this, twips(60, 60, 4080, 1620));

    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = new QPushButton(this);
        m_cmd[i]->setObjectName("cmd");
        kovel::controls::setIndex(m_cmd[i], i);
        m_cmd[i]->setAutoDefault(false);
        // The pair is centred: the first button starts at 780 and the second ends at 2220 + 1200 =
        // 3420, which leaves 780 of the 4200.
        m_cmd[i]->setGeometry(twips(i == 0 ? 780 : 2220, 1800, 1200, 420));
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    for (int i = 0; i < 2; ++i) {
        // Both buttons share the parent m_Fra, which is what makes Qt treat them as exclusive.
        m_Opt[i] = new QRadioButton(m_Fra);
        m_Opt[i]->setObjectName("Opt");
        kovel::controls::setIndex(m_Opt[i], i);
        m_Opt[i]->setGeometry(twips(120, i == 0 ? 90 : 1230, 3840, 285));
        // The clicked signal does not fire on setChecked, so code that sets an option must call
        // Opt_Click itself, as Cargar does.
        connect(m_Opt[i], &QRadioButton::clicked, this, [this, i] { Opt_Click(i); });
    }
    for (int i = 0; i < 4; ++i) {
        m_Lbl[i] = new QLabel(m_Fra);
        m_Lbl[i]->setObjectName("Lbl");
        kovel::controls::setIndex(m_Lbl[i], i);
        m_Lbl[i]->setGeometry(twips(kColumnasCuenta[i][0], 450, kColumnasCuenta[i][1], 240));
    }
    for (int i = 0; i < 4; ++i) {
        m_Txt[i] = new QLineEdit(m_Fra);
        m_Txt[i]->setObjectName("Txt");
        kovel::controls::setIndex(m_Txt[i], i);
        m_Txt[i]->setFrame(false);
        m_Txt[i]->setMaxLength(textos_fp::kLongitudes[i]);
        // Digits only, typed or pasted.
        m_Txt[i]->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), m_Txt[i]));
        m_Txt[i]->setGeometry(twips(kColumnasCuenta[i][0], 720, kColumnasCuenta[i][1], 300));
        m_Txt[i]->installEventFilter(this);
        pintarCampo(m_Txt[i], false);
    }
    // setTabOrder links two widgets at a time, so the chain has to be built from front to back.
    QWidget* orden[] = {m_cmd[0], m_cmd[1], m_Opt[0], m_Opt[1], m_Txt[0], m_Txt[1], m_Txt[2], m_Txt[3]};
    for (std::size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
}

F_CAMBIARFP::~F_CAMBIARFP()
{
    m_objGesPresentacion = nullptr;
}

void F_CAMBIARFP::Cargar()
{
    kovel::ErrorTrap trap;
    const std::string idioma = strIdioma();
    trap.step("Form Load", [&] { setWindowTitle(QString::fromStdString(textos_fp::kTitulo.en(idioma))); });
    trap.step("Form Load", [&] { m_Opt[0]->setText(QString::fromStdString(textos_fp::kDomiciliacion.en(idioma))); });
    trap.step("Form Load", [&] { m_Opt[1]->setText(QString::fromStdString(textos_fp::kCartaPago.en(idioma))); });
    for (int i = 0; i < 4; ++i)
        trap.step("Form Load",
                  [&] { m_Lbl[i]->setText(QString::fromStdString(textos_fp::kEtiquetas[i].en(idioma))); });
    trap.step("Form Load", [&] { m_cmd[0]->setText(QString::fromStdString(textos_fp::kAceptar.en(idioma))); });
    trap.step("Form Load", [&] { m_cmd[1]->setText(QString::fromStdString(textos_fp::kCancelar.en(idioma))); });
    // This has to come before MEM_PAN: Opt_Click(1) empties the fields, and would wipe the texts
    // if they were already filled in.
    trap.step("Form Load", [&] {
        const int opcion = m_booDomiciliacion ? 0 : 1;
        m_Opt[opcion]->setChecked(true);
        Opt_Click(opcion);
    });
    // Disabling the frame disables the options and fields inside it. Cancel stays enabled, as it
    // is then the only button that can close the window.
    trap.step("Form Load", [&] {
        m_Fra->setEnabled(!m_BooDeshabilitado);
        m_cmd[0]->setEnabled(!m_BooDeshabilitado);
    });
    MEM_PAN();
}

void F_CAMBIARFP::Mostrar()
{
    // Each showing starts unanswered, as the notice's does.
    m_booAceptar = false;
    m_booCerrar = false;
    Cargar();
    Centrar(this);
    exec();
}

// A payment letter takes no account: its fields are emptied and locked.
// Direct debit unlocks them as they are.
void F_CAMBIARFP::Opt_Click(int p_intIndice)
{
    kovel::ErrorTrap::silent().step("", [&] {
        for (QLineEdit* t : m_Txt) {
            // The digits are not kept anywhere: choosing the letter and then direct debit again
            // gives open but empty fields.
            if (p_intIndice == 1)
                t->clear();
            t->setEnabled(p_intIndice == 0);
        }
    });
}

// Overwrites the members before anything has been checked, so after a refused account they hold
// the refused text. They count as a choice only when booAceptar says so.
void F_CAMBIARFP::PAN_MEM()
{
    kovel::ErrorTrap trap;
    const bool domiciliacion = m_Opt[0]->isChecked();
    auto texto = [&](int i) { return domiciliacion ? kovel::text::trim(m_Txt[i]->text().toStdString()) : std::string(); };
    trap.step("PAN_MEM", [&] { m_strCuenta = texto(3); });
    trap.step("PAN_MEM", [&] { m_strDC = texto(2); });
    trap.step("PAN_MEM", [&] { m_strSucursal = texto(1); });
    trap.step("PAN_MEM", [&] { m_strEntidad = texto(0); });
    m_booDomiciliacion = domiciliacion;
}

void F_CAMBIARFP::MEM_PAN()
{
    kovel::ErrorTrap trap;
    // The order must match the fields' indexes. The validator does not filter setText, so the
    // members' text is shown even if it is not all digits, cut at the field's maximum length.
    const std::string* valores[4] = {&m_strEntidad, &m_strSucursal, &m_strDC, &m_strCuenta};
    for (int i = 0; i < 4; ++i)
        trap.step("MEM_PAN", [&] { m_Txt[i]->setText(QString::fromStdString(*valores[i])); });
}

bool F_CAMBIARFP::booValidarDatosBancarios()
{
    // The qualifier is needed: inside the class the member of the same name hides the free
    // function. The parts are passed in another order than on the screen.
    return gpre::booValidarDatosBancarios(m_strCuenta, m_strDC, m_strSucursal, m_strEntidad, strIdioma());
}

void F_CAMBIARFP::cmd_Click(int p_intIndice)
{
    // Handles events still in the queue before the fields are read.
    QCoreApplication::processEvents();
    // Decides only whether the window stays open. It can become true only on the Accept path, so
    // Cancel always gets to the closing block.
    bool error = false;
    kovel::ErrorTrap trap;
    if (p_intIndice == 0) {
        m_booAceptar = true;
        PAN_MEM();
        // A payment letter skips the check, since PAN_MEM has just emptied its four parts.
        if (m_booDomiciliacion && !booValidarDatosBancarios())
            error = true;
        if (!error) {
            const bool grabado = trap.step("Clik Botón", [&] {
                componentes::GesPresentacion* gestor = m_objGesPresentacion;
                // Without a manager the bank object is null and the store is still called; its
                // answer decides. The shared_ptr keeps the object alive during the call.
                std::shared_ptr<componentes::GrabDatosBanco> banco = gestor ? gestor->objGrabDatosBanco() : nullptr;
                // The values are matched by position, and a swap of two strings would still
                // compile.
                if (!booGrabarDatosBanco(banco.get(), {m_strNif, m_strCuenta, m_strDC, m_strEntidad, m_strSucursal,
                                                       strIdioma()})) {
                    error = true;
                    m_booAceptar = false;
                }
            });
            // Nothing was stored: the window does not answer as accepted.
            if (!grabado) {
                error = true;
                m_booAceptar = false;
            }
        }
    } else {
        m_booAceptar = false;
    }
    if (!error) {
        m_booCerrar = true;
        done(m_booAceptar ? QDialog::Accepted : QDialog::Rejected);
    }
}

// Returning true ends an event here, before the field sees it.
bool F_CAMBIARFP::eventFilter(QObject* p_Objeto, QEvent* p_Evento)
{
    auto* campo = qobject_cast<QLineEdit*>(p_Objeto);
    if (!campo)
        return QDialog::eventFilter(p_Objeto, p_Evento);
    switch (p_Evento->type()) {
    case QEvent::KeyPress: {
        const auto* tecla = static_cast<QKeyEvent*>(p_Evento);
        // Enter and Escape go neither to the field nor on to the dialog.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter || tecla->key() == Qt::Key_Escape)
            return true;
        const QString texto = tecla->text();
        // Keys without text, such as the arrows, pass. Backspace and the Ctrl combinations carry a
        // control character as text, so booTeclaCuentaValida decides on them too.
        if (!texto.isEmpty() && !booTeclaCuentaValida(texto.at(0).unicode()))
            return true;
        break;
    }
    case QEvent::FocusIn:
        // The field's own handling first, which may place the caret; then
        // the whole text selected.
        pintarCampo(campo, true);
        // A direct call does not pass through event filters, whereas sendEvent would come back
        // into this one. The cast is there because event is public in QObject. Returning true
        // afterwards keeps the field from getting the event twice.
        static_cast<QObject*>(campo)->event(p_Evento);
        campo->selectAll();
        return true;
    case QEvent::FocusOut:
        pintarCampo(campo, false);
        campo->deselect();
        // Puts the caret at the start so that a text wider than its field shows its first digits.
        campo->setCursorPosition(0);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(p_Objeto, p_Evento);
}

void F_CAMBIARFP::closeEvent(QCloseEvent* p_Evento)
{
    if (m_booCerrar)
        QDialog::closeEvent(p_Evento);
    else
        p_Evento->ignore();
}

} // namespace gpre
