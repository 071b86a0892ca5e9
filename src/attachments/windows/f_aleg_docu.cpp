// The text window (see f_aleg_docu.h).
#include "attachments/windows/f_aleg_docu.h"

#include "ui_f_aleg_docu.h"

#include "attachments/principal.h"
#include "attachments/varglobal.h"
#include "attachments/windows/ventana_comun.h"

#include "common/widgets/controls.h"
#include "common/widgets/texto_limitado.h"
#include "messages/gestor_mensajes.h"
#include "platform/error_trap.h"

#include <QAbstractButton>
#include <QPlainTextEdit>

namespace adjuntos {

namespace {

QPlainTextEdit* memo(const QWidget* w)
{
    return qobject_cast<QPlainTextEdit*>(kovel::controls::find(w, "txtMemo", 0));
}

} // namespace

F_ALEG_DOCU::F_ALEG_DOCU(QWidget* parent) : QDialog(parent)
{
    Ui::F_ALEG_DOCU ui;
    ui.setupUi(this);
    setObjectName("F_ALEG_DOCU");
    PrepararVentana(this, false);
    for (int i : {0, 1})
        connect(boton(this, "cmd", i), &QAbstractButton::clicked, this, [this, i] { cmd_Click(i); });
}

F_ALEG_DOCU::~F_ALEG_DOCU() = default;

void F_ALEG_DOCU::showEvent(QShowEvent* event)
{
    if (!m_booCargado) {
        m_booCargado = true;
        kovel::ErrorTrap trap;
        auto mensaje = [&](int codigo) {
            return QString::fromStdString(objGestorMensajes->strMensaje("PAN", codigo, strIdioma));
        };
        trap.step("Form load", [&] { setWindowTitle(mensaje(booAlegacion ? 11 : 12)); });
        trap.step("Form load", [&] {
            boton(this, "cmd", 0)->setText(mensaje(13));
            boton(this, "cmd", 1)->setText(mensaje(14));
        });
        trap.step("Form load", [&] { memo(this)->setPlainText(QString::fromStdString(strTexto)); });
        // Typing or pasting stops at the longest text the document stores:
        // what does not fit at the cursor is left out, nothing already
        // written goes.
        kovel::controls::limitCharacters(memo(this), kMaximoCaracteres);
    }
    QDialog::showEvent(event);
}

void F_ALEG_DOCU::cmd_Click(int p_intIndice)
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("cmd_Click", [&] {
        if (p_intIndice == 0) {
            strTexto = memo(this)->toPlainText().replace(QChar('\''), QChar('"')).toStdString();
            booAceptar = true;
        } else {
            booAceptar = false;
        }
        close();
    });
}

void MostrarVentanaTexto(QWidget* p_frmPrincipal, bool p_booAlegacion, const std::string& p_strPropiedad,
                         const std::string& p_strConexion, const std::string& p_strObjeto,
                         clsDocumento& p_objDocumento, const std::string& p_strIdioma, bool& p_booAlta)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Mostrar texto";
    std::string texto;
    trap.step(titulo, [&] { RecuperarTexto(texto, p_strObjeto, p_strPropiedad, p_objDocumento, p_booAlta); });
    trap.step(titulo, [&] {
        F_ALEG_DOCU ventana(p_frmPrincipal);
        ventana.booAlegacion = p_booAlegacion;
        ventana.booDocumentacion = !p_booAlegacion;
        ventana.strIdioma = p_strIdioma;
        ventana.strTexto = texto;
        ventana.exec();
        if (ventana.booAceptar)
            GuardarTexto(ventana.strTexto, p_strConexion, p_strObjeto, p_strPropiedad, p_objDocumento, p_strIdioma,
                         p_booAlta);
    });
}

} // namespace adjuntos
