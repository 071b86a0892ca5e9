/*
 * Builds the payment notice in code and keeps its labels in step with the payment members. Mostrar
 * clears the last answer, has Cargar set the captions, centres the window and blocks in exec until
 * a button ends it. Cargar finishes in MEM_PAN, which paints the members; cmd_Click calls MEM_PAN
 * again after an accepted change, so the members decide what is shown. m_booCerrar links the
 * buttons to closeEvent, which refuses close events until Accept or Cancel has set it.
 */
#include "filing/windows/f_avisoformapago.h"

#include "common/widgets/controls.h"
#include "filing/forma_pago.h"
#include "filing/windows/f_cambiarfp.h"
#include "filing/windows/ventana_comun.h"
#include "platform/error_trap.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace gpre {

F_AVISOFORMAPAGO::F_AVISOFORMAPAGO(QWidget* parent) : QDialog(parent)
{
    setObjectName("F_AVISOFORMAPAGO");
    PonerLetraDiseno(this);
    // CustomizeWindowHint with only the title hint leaves the caption bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    // Sizes are in twips: the panel below starts at 60 and is 5700 wide, so 5820 leaves the same
    // 60 on its right.
    setFixedSize(px(5820), px(2550));

    m_Fra = PanelGris(this, twips(60, 60, 5700, 1800));

    QFont negrita = font();
    negrita.setBold(true);
    // The labels are children of m_Fra, so their positions count from the panel's corner and the
    // panel deletes them.
    auto etiqueta = [&](const char* nombre, QRect sitio, bool enNegrita) {
        auto* l = new QLabel(m_Fra);
        l->setObjectName(nombre);
        l->setGeometry(sitio);
        if (enNegrita)
            l->setFont(negrita);
        return l;
    };
    m_lblCabecera = etiqueta("lblCabecera", twips(120, 120, 5460, 285), false);
    m_imgInformacion = etiqueta("imgInformacion", twips(120, 540, 480, 480), false);
    m_imgInformacion->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(px(480), px(480)));
    m_lblMetodo = etiqueta("lblMetodo", twips(720, 630, 2100, 285), true);
    m_lblCuenta = etiqueta("lblCuenta", twips(2880, 630, 2700, 285), true);
    m_lblNota = etiqueta("lblNota", twips(720, 1020, 4860, 660), false);
    m_lblNota->setWordWrap(true);
    m_lblNota->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Left and width of each button. The gaps are equal: 240 + 1500 = 1740 and the next starts at
    // 1920, 180 further on; the last ends at 5580, 240 short of the window's edge.
    const double botones[3][2] = {{240, 1500}, {1920, 2160}, {4260, 1320}};
    for (int i = 0; i < 3; ++i) {
        m_cmd[i] = new QPushButton(this);
        m_cmd[i]->setObjectName("cmd");
        kovel::controls::setIndex(m_cmd[i], i);
        // Otherwise QDialog would make a focused button its default and Enter would press it.
        m_cmd[i]->setAutoDefault(false);
        m_cmd[i]->setGeometry(twips(botones[i][0], 1980, botones[i][1], 420));
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    setTabOrder(m_cmd[0], m_cmd[1]);
    setTabOrder(m_cmd[1], m_cmd[2]);
}

F_AVISOFORMAPAGO::~F_AVISOFORMAPAGO()
{
    m_objGesPresentacion = nullptr;
}

void F_AVISOFORMAPAGO::Cargar()
{
    kovel::ErrorTrap trap;
    const std::string idioma = strIdioma();
    auto q = [](const std::string& s) { return QString::fromStdString(s); };
    trap.step("Form Load", [&] { setWindowTitle(q(textos_fp::kTitulo.en(idioma))); });
    trap.step("Form Load", [&] { m_lblCabecera->setText(q(textos_fp::kCabecera.en(idioma))); });
    trap.step("Form Load", [&] { m_cmd[0]->setText(q(textos_fp::kAceptar.en(idioma))); });
    trap.step("Form Load", [&] { m_cmd[1]->setText(q(textos_fp::kCambiar.en(idioma))); });
    trap.step("Form Load", [&] { m_cmd[2]->setText(q(textos_fp::kCancelar.en(idioma))); });
    // Read only here, so booNoCambiarFP has to be set before the window is loaded.
    trap.step("Form Load", [&] { m_cmd[1]->setEnabled(!m_booNoCambiarFP); });
    MEM_PAN();
}

void F_AVISOFORMAPAGO::Mostrar()
{
    // The run shows the same notice for each of its returns: each showing
    // starts unanswered, so one left without a button (the program asked
    // to end) is never taken for the previous one's acceptance.
    m_booAceptar = false;
    // A button of the previous showing left this true; closeEvent must refuse again.
    m_booCerrar = false;
    Cargar();
    Centrar(this);
    exec();
}

// Both branches set the visibility of both labels, because a change can switch the method while
// the notice is open; setting just one would leave the other method's label on show.
void F_AVISOFORMAPAGO::MEM_PAN()
{
    kovel::ErrorTrap trap;
    const std::string idioma = strIdioma();
    auto q = [](const std::string& s) { return QString::fromStdString(s); };
    if (m_booDomiciliacion) {
        trap.step("MEM_PAN", [&] { m_lblMetodo->setText(q(textos_fp::kMetodoDomiciliacion.en(idioma))); });
        trap.step("MEM_PAN",
                  [&] { m_lblCuenta->setText(q(strCuentaUnida(m_strEntidad, m_strSucursal, m_strDC, m_strCuenta))); });
        trap.step("MEM_PAN", [&] { m_lblNota->setVisible(false); });
        trap.step("MEM_PAN", [&] { m_lblCuenta->setVisible(true); });
    } else {
        trap.step("MEM_PAN", [&] { m_lblMetodo->setText(q(textos_fp::kMetodoCartaPago.en(idioma))); });
        trap.step("MEM_PAN", [&] { m_lblNota->setText(q(textos_fp::kNota.en(idioma))); });
        trap.step("MEM_PAN", [&] { m_lblCuenta->setVisible(false); });
        trap.step("MEM_PAN", [&] { m_lblNota->setVisible(true); });
    }
}

// A click first withdraws any acceptance and only index 0 grants it again, so after index 1 the
// notice still waits for its answer.
void F_AVISOFORMAPAGO::cmd_Click(int p_intIndice)
{
    kovel::ErrorTrap trap;
    m_booAceptar = false;
    switch (p_intIndice) {
    case 0:
        m_booAceptar = true;
        m_booCerrar = true;
        done(QDialog::Accepted);
        break;
    case 2:
        m_booCerrar = true;
        done(QDialog::Rejected);
        break;
    case 1: {
        // A fresh change window for this one change; the notice stays open.
        F_CAMBIARFP cambio(this);
        trap.step("cmd_Click", [&] {
            cambio.booDomiciliacion(m_booDomiciliacion);
            cambio.strCuenta(m_strCuenta);
            cambio.strEntidad(m_strEntidad);
            cambio.strDC(m_strDC);
            cambio.strSucursal(m_strSucursal);
            cambio.strNif(m_strNif);
            cambio.objGesPresentacion(m_objGesPresentacion);
        });
        // Calling an empty std::function would throw, hence the test.
        if (alCambiar)
            alCambiar(cambio);
        trap.step("cmd_Click", [&] { cambio.Mostrar(); });
        // The window object outlives its own modal loop, so its values can still be read here.
        // After a cancelled change the members, and so the notice, stay as they were.
        if (cambio.booAceptar())
            trap.step("cmd_Click", [&] {
                m_booModificado = true;
                m_strCuenta = cambio.strCuenta();
                m_strEntidad = cambio.strEntidad();
                m_strSucursal = cambio.strSucursal();
                m_strDC = cambio.strDC();
                m_booDomiciliacion = cambio.booDomiciliacion();
                MEM_PAN();
            });
        break;
    }
    default:
        break;
    }
}

// Alt+F4 can send a close event even without a close button. Escape takes another way, through
// reject, which the class overrides to do nothing.
void F_AVISOFORMAPAGO::closeEvent(QCloseEvent* p_Evento)
{
    if (m_booCerrar)
        QDialog::closeEvent(p_Evento);
    else
        p_Evento->ignore();
}

} // namespace gpre
