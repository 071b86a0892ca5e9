// The print options window (see f_impresora.h).
#include "attachments/windows/f_impresora.h"

#include "ui_f_impresora.h"

#include "attachments/varglobal.h"
#include "attachments/windows/ventana_comun.h"

#include "common/b_utilidades_comun.h"
#include "common/widgets/controls.h"
#include "messages/gestor_mensajes.h"
#include "platform/gui/focus_handlers.h"
#include "platform/error_trap.h"
#include "platform/gui/printer_list.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "platform/value.h"
#include "validation/date_validator.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using kovel::Collection;
using kovel::ErrorTrap;
using kovel::Value;

namespace adjuntos {

namespace {

constexpr const char* kClavesParametro[] = {"LOC", "FEC", "IMP", "INT", "ADM"};

QLineEdit* campoImpresora(const QWidget* w, int i)
{
    return qobject_cast<QLineEdit*>(kovel::controls::find(w, "txt", i));
}

QLabel* rotuloImpresora(const QWidget* w, int i)
{
    return qobject_cast<QLabel*>(kovel::controls::find(w, "lbl", i));
}

QComboBox* listaImpresoras(const QWidget* w)
{
    return w->findChild<QComboBox*>("cboImpresoras");
}

// The copies as the window hands them back: the leading number, 0 without.
std::string copiasComoNumero(const std::string& p_strTexto)
{
    return std::to_string(static_cast<long long>(kovel::leadingNumber(p_strTexto)));
}

} // namespace

F_IMPRESORA::F_IMPRESORA(QWidget* parent)
    : QDialog(parent), colParametros(Collection::create()), colMensajes(Collection::create())
{
    Ui::F_IMPRESORA ui;
    ui.setupUi(this);
    setObjectName("F_IMPRESORA");
    PrepararVentana(this, true);
    for (const char* clave : kClavesParametro) colParametros->add(Value(std::string()), clave);
    strValorParametro("INT", "1");
    strValorParametro("ADM", "1");
    if (auto* aceptar = qobject_cast<QPushButton*>(boton(this, "cmd", 0))) aceptar->setDefault(true);
    for (int i : {0, 1})
        connect(boton(this, "cmd", i), &QAbstractButton::clicked, this, [this, i] { cmd_Click(i); });
    for (int i = 0; i <= 3; ++i) {
        QLineEdit* t = campoImpresora(this, i);
        t->installEventFilter(this);
        // Whatever is typed shows in upper case.
        connect(t, &QLineEdit::textEdited, this, [t, this, i] {
            const int posicion = t->cursorPosition();
            const QString mayusculas = t->text().toUpper();
            if (mayusculas != t->text()) {
                t->setText(mayusculas);
                t->setCursorPosition(posicion);
            }
            if (i == 3) TeclearFecha();
        });
    }
    setTabOrder(campoImpresora(this, 3), campoImpresora(this, 0));
    setTabOrder(campoImpresora(this, 0), campoImpresora(this, 1));
    setTabOrder(campoImpresora(this, 1), campoImpresora(this, 2));
    setTabOrder(campoImpresora(this, 2), listaImpresoras(this));
    setTabOrder(listaImpresoras(this), boton(this, "cmd", 0));
    setTabOrder(boton(this, "cmd", 0), boton(this, "cmd", 1));
}

F_IMPRESORA::~F_IMPRESORA() = default;

std::string F_IMPRESORA::strValorParametro(const std::string& p_strParametro) const
{
    if (!colParametros->contains(p_strParametro)) {
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "Get Parametros",
                           "No existe la clave: " + p_strParametro);
        return {};
    }
    return colParametros->item(p_strParametro).toText();
}

void F_IMPRESORA::strValorParametro(const std::string& p_strParametro, const std::string& p_strValor)
{
    if (!colParametros->contains(p_strParametro)) {
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "Let Parametro",
                           "Intentaba insertar una Clave " + p_strParametro + " incorrecta");
        return;
    }
    colParametros->item(p_strParametro) = Value(p_strValor);
}

void F_IMPRESORA::showEvent(QShowEvent* event)
{
    if (!m_booCargado) {
        m_booCargado = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

void F_IMPRESORA::Cargar()
{
    ErrorTrap trap;
    const char* titulo = "Form_Load";
    auto mensaje = [&](int codigo) {
        return QString::fromStdString(objGestorMensajes->strMensaje("PAN", codigo, strIdioma));
    };
    trap.step(titulo, [&] {
        boton(this, "cmd", 0)->setText(mensaje(13));
        boton(this, "cmd", 1)->setText(mensaje(14));
        rotuloImpresora(this, 0)->setText(mensaje(15));
        rotuloImpresora(this, 1)->setText(mensaje(booAdministracion ? 16 : 17));
        rotuloImpresora(this, 2)->setText(mensaje(18));
        rotuloImpresora(this, 3)->setText(mensaje(19));
        rotuloImpresora(this, 4)->setText(mensaje(20));
        rotuloImpresora(this, 2)->setVisible(booAdministracion);
        campoImpresora(this, 2)->setVisible(booAdministracion);
        if (!booAdministracion) {
            // The rows below the hidden one move up into its place.
            const int alto = campoImpresora(this, 1)->y() - campoImpresora(this, 0)->y();
            for (QWidget* w : {static_cast<QWidget*>(rotuloImpresora(this, 4)),
                               static_cast<QWidget*>(listaImpresoras(this)), kovel::controls::find(this, "cmd", 0),
                               kovel::controls::find(this, "cmd", 1)})
                w->move(w->x(), w->y() - alto);
            if (auto* marco = findChild<QWidget*>("fra")) marco->resize(marco->width(), marco->height() - alto);
            setFixedSize(width(), height() - alto);
        }
        colMensajes->clear();
        for (int codigo : {21, 22, 23}) colMensajes->add(Value(mensaje(codigo).toStdString()));
        setWindowTitle(mensaje(24));
    });
    trap.step(titulo, [&] {
        campoImpresora(this, 0)->setMaxLength(20);
        campoImpresora(this, 1)->setMaxLength(2);
        campoImpresora(this, 2)->setMaxLength(2);
        campoImpresora(this, 3)->setMaxLength(10);
    });
    trap.step(titulo, [&] {
        QComboBox* lista = listaImpresoras(this);
        lista->clear();
        const std::string actual = kovel::printers::defaultName();
        for (const std::string& nombre : kovel::printers::names()) {
            lista->addItem(QString::fromStdString(nombre));
            if (nombre == actual) lista->setCurrentIndex(lista->count() - 1);
        }
        if (lista->count() == 0) boton(this, "cmd", 0)->setEnabled(false);
    });
    trap.step(titulo, [&] {
        const QDate hoy = QDate::currentDate();
        strValorParametro("FEC", hoy.toString(strIdioma == "E" ? "yyyy/MM/dd" : "dd/MM/yyyy").toStdString());
    });
    trap.step(titulo, [&] { CargarOpcionesImpresion(); });
    trap.step(titulo, [&] { MostrarParametros(); });
}

void F_IMPRESORA::CargarOpcionesImpresion()
{
    // A value that cannot be read keeps the window's own.
    const std::pair<const char*, const char*> claves[] = {
        {"LOC", "Localidad"}, {"INT", "Interesado"}, {"ADM", "Administracion"}, {"IMP", "Impresora"}};
    for (const auto& [clave, ini] : claves) {
        auto trap = ErrorTrap::silent();
        trap.step("CargarOpcionesImpresion", [&] {
            const std::string defecto = std::string(clave) == "INT" || std::string(clave) == "ADM" ? "1" : "";
            strValorParametro(clave, B_Utilidades_Comun::strLeerINI("($WINDIR)", kFicheroINI, kSeccionINI, ini,
                                                                    defecto));
        });
    }
}

void F_IMPRESORA::GuardarOpcionesImpresion()
{
    const std::pair<const char*, const char*> claves[] = {
        {"LOC", "Localidad"}, {"INT", "Interesado"}, {"ADM", "Administracion"}, {"IMP", "Impresora"}};
    for (const auto& [clave, ini] : claves) {
        auto trap = ErrorTrap::silent();
        trap.step("GuardarOpcionesImpresion", [&] {
            B_Utilidades_Comun::booEscribirINI("($WINDIR)", kFicheroINI, kSeccionINI, ini, strValorParametro(clave));
        });
    }
}

void F_IMPRESORA::MostrarParametros()
{
    auto paso = [&](auto&& f) {
        auto trap = ErrorTrap::silent();
        trap.step("MostrarParametros", f);
    };
    paso([&] { campoImpresora(this, 0)->setText(QString::fromStdString(strValorParametro("LOC"))); });
    paso([&] {
        const std::string copias = strValorParametro("INT");
        campoImpresora(this, 1)->setText(
            QString::fromStdString(kovel::leadingNumber(copias) > 0 ? copias : std::string("1")));
    });
    paso([&] { campoImpresora(this, 2)->setText(QString::fromStdString(strValorParametro("ADM"))); });
    paso([&] { campoImpresora(this, 3)->setText(QString::fromStdString(strValorParametro("FEC"))); });
    paso([&] {
        QComboBox* lista = listaImpresoras(this);
        const int i = lista->findText(QString::fromStdString(strValorParametro("IMP")), Qt::MatchFixedString);
        if (i >= 0) lista->setCurrentIndex(i);
    });
}

void F_IMPRESORA::RecogerParametros()
{
    auto paso = [&](auto&& f) {
        auto trap = ErrorTrap::silent();
        trap.step("RecogerParametros", f);
    };
    auto texto = [&](int i) { return campoImpresora(this, i)->text().toStdString(); };
    paso([&] { strValorParametro("LOC", kovel::text::ucaseTrim(texto(0))); });
    paso([&] { strValorParametro("INT", copiasComoNumero(texto(1))); });
    paso([&] { strValorParametro("ADM", copiasComoNumero(texto(2))); });
    paso([&] { strValorParametro("FEC", kovel::text::trim(texto(3))); });
    paso([&] { strValorParametro("IMP", listaImpresoras(this)->currentText().toStdString()); });
}

bool F_IMPRESORA::eventFilter(QObject* p_objeto, QEvent* p_evento)
{
    auto* campo = qobject_cast<QLineEdit*>(p_objeto);
    if (!campo) return QDialog::eventFilter(p_objeto, p_evento);
    switch (p_evento->type()) {
    case QEvent::FocusIn:
        // Entering a field selects all its text.
        QTimer::singleShot(0, campo, [campo] { campo->selectAll(); });
        break;
    case QEvent::FocusOut:
        // Not when the window goes or the program is asked to end.
        if (isVisible() && kovel::focusHandlersMayRun(campo)) {
            RecogerParametros();
            MostrarParametros();
        }
        break;
    case QEvent::KeyPress:
        if (campo == campoImpresora(this, 3)) {
            const auto* tecla = static_cast<QKeyEvent*>(p_evento);
            if (tecla->key() == Qt::Key_Backspace || tecla->key() == Qt::Key_Delete) {
                campo->clear();
                return true;
            }
            const QString t = tecla->text();
            // Only digits are typed into the date; moving keys pass.
            if (!t.isEmpty() && t.at(0).isPrint() && !(t.size() == 1 && t.at(0) >= '0' && t.at(0) <= '9'))
                return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(p_objeto, p_evento);
}

void F_IMPRESORA::TeclearFecha()
{
    // The separator follows the day and the month (Basque: the year and the
    // month) as soon as they are typed.
    QLineEdit* campo = campoImpresora(this, 3);
    const int largo = static_cast<int>(campo->text().size());
    const bool anoPrimero = strIdioma == "E";
    if ((anoPrimero && (largo == 4 || largo == 7)) || (!anoPrimero && (largo == 2 || largo == 5))) {
        campo->setText(campo->text() + "/");
    }
    campo->setCursorPosition(static_cast<int>(campo->text().size()));
}

bool F_IMPRESORA::booDatoObligatorio(const std::string& p_strClave, QLineEdit* p_txt)
{
    ErrorTrap trap;
    bool bien = true;
    trap.step("Dato Obligatorio", [&] {
        if (!kovel::text::trim(strValorParametro(p_strClave)).empty()) return;
        bien = false;
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, windowTitle().toStdString(),
                           objGestorMensajes->strMensaje("PAN", 26, strIdioma));
        p_txt->setFocus();
    });
    return bien;
}

std::string F_IMPRESORA::strTextoMensaje(int p_intPosicion) const
{
    if (p_intPosicion < 1 || p_intPosicion > colMensajes->count()) return {};
    return colMensajes->item(p_intPosicion).toText();
}

bool F_IMPRESORA::booValidarDatos()
{
    if (!booDatoObligatorio("LOC", campoImpresora(this, 0))) return false;
    if (!booDatoObligatorio("FEC", campoImpresora(this, 3))) return false;
    const std::string titulo = windowTitle().toStdString();
    clsValFecha fecha;
    fecha.Formato(strIdioma == "E" ? tipffaaaammdd : tipffDDMMAAAA);
    fecha.strValor(kovel::text::trim(campoImpresora(this, 3)->text().toStdString()));
    if (!fecha.booVal_Correcto()) {
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, titulo, strTextoMensaje(1));
        campoImpresora(this, 3)->setFocus();
        return false;
    }
    strValorParametro("FEC", kovel::text::trim(campoImpresora(this, 3)->text().toStdString()));
    if (kovel::leadingNumber(strValorParametro("ADM")) + kovel::leadingNumber(strValorParametro("INT")) == 0) {
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, titulo, strTextoMensaje(3));
        campoImpresora(this, 1)->setFocus();
        return false;
    }
    return true;
}

void F_IMPRESORA::cmd_Click(int p_intIndice)
{
    ErrorTrap trap;
    trap.step("Cmd_click", [&] {
        if (p_intIndice == 0) {
            m_booAceptarPulsado = false;
            RecogerParametros();
            if (!booValidarDatos()) return;
            GuardarOpcionesImpresion();
            m_booAceptarPulsado = true;
            accept();
        } else {
            m_booAceptarPulsado = false;
            reject();
        }
    });
}

} // namespace adjuntos
