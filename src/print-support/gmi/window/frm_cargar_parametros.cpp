#include "print-support/gmi/window/frm_cargar_parametros.h"

#include "common/widgets/controls.h"
#include "platform/error_trap.h"
#include "platform/gui/file_windows.h"
#include "platform/files.h"
#include "platform/gui/printer_list.h"
#include "platform/text.h"
#include "validation/general.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace gmi {

using namespace kovel;

namespace {

constexpr int kAncho = 11085;
constexpr int kAlto = 2325;
constexpr int kAltoFila = 325;

int px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }
QRect enTwips(double l, double t, double w, double h) { return QRect(px(l), px(t), px(w), px(h)); }

std::string campo(const CollectionPtr& fila, const char* nombre)
{
    const Value* v = fila ? fila->find(nombre) : nullptr;
    return v ? v->toText() : std::string();
}

std::string lineaPuntos()
{
    std::string s;
    for (int i = 0; i < 44; ++i)
        s += " .";
    return s + " ";
}

} // namespace

frmCargarParametros::frmCargarParametros()
{
    setObjectName("frmCargarParametros");
    setWindowTitle("Cargar Parámetros");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setAutoFillBackground(true);
    QPalette gris = palette();
    gris.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(gris);
    m_strFicheroINI = strRutaFicPar();

    m_cmdAceptar = new QPushButton("Aceptar", this);
    m_cmdAceptar->setObjectName("cmdAceptar");
    m_cmdAceptar->setDefault(true);
    m_cmdCancelar = new QPushButton("Cancelar", this);
    m_cmdCancelar->setObjectName("cmdCancelar");
    connect(m_cmdAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cmdCancelar, &QPushButton::clicked, this, [this] {
        m_booAceptar = false;
        hide();
        done(QDialog::Rejected);
    });
    m_cmdAceptar->setGeometry(enTwips(9210, 1350, 1485, 435));
    m_cmdCancelar->setGeometry(enTwips(9210, 1770, 1485, 435));
    setFixedSize(px(kAncho), px(kAlto));
}

bool frmCargarParametros::booCrearControles()
{
    ErrorTrap trap;
    int filas = 0;
    trap.step("booCrearControles", [&] {
        if (!m_colPlantillaForm)
            throw RuntimeError(91, "Object variable or With block variable not set");
        int arriba = 200;
        int indice = 1;
        QWidget* anterior = nullptr;
        for (const auto& e : *m_colPlantillaForm) {
            CollectionPtr fila = e.value.objectAs<Collection>();
            const std::string tipo = campo(fila, "TIPO_CONTROL_PANTALLA");
            auto* etiqueta = new QLabel(QString::fromStdString(campo(fila, "ENTRADA_INI") + lineaPuntos()), this);
            etiqueta->setObjectName("lblEntradaTexto");
            controls::setIndex(etiqueta, indice);
            etiqueta->setGeometry(enTwips(180, arriba + 10, 3075, 255));

            QWidget* entrada = nullptr;
            std::string valor = FuncionesBasicas::INI_strLeerString(m_strFicheroINI, campo(fila, "SECCION_INI"),
                                                                    campo(fila, "ENTRADA_INI"), "");
            if (m_booValdef && text::trim(valor).empty())
                valor = campo(fila, "VALOR_DEFECTO");
            if (tipo == "PRI") {
                auto* lista = new QComboBox(this);
                lista->setObjectName("cboLista");
                for (const auto& nombre : printers::names())
                    lista->addItem(QString::fromStdString(nombre));
                lista->setCurrentIndex(-1);
                for (int i = 0; i < lista->count(); ++i)
                    if (text::ucaseTrim(lista->itemText(i).toStdString()) == text::ucaseTrim(valor)) {
                        lista->setCurrentIndex(i);
                        break;
                    }
                if (lista->currentIndex() < 0 && lista->count() > 0)
                    lista->setCurrentIndex(0);
                entrada = lista;
            } else {
                // A plain text box also for a kind this window does not know.
                auto* caja = new QLineEdit(QString::fromStdString(valor), this);
                caja->setObjectName("txtEntradaParametro");
                entrada = caja;
            }
            controls::setIndex(entrada, indice);
            controls::setTag(entrada, e.key);
            entrada->setGeometry(enTwips(3360, arriba, 4515, 315));
            if (anterior)
                setTabOrder(anterior, entrada);
            anterior = entrada;

            auto* boton = new QPushButton("...", this);
            boton->setObjectName("cmdEscogerFichero");
            controls::setIndex(boton, indice);
            boton->setGeometry(enTwips(7980, arriba, 435, 315));
            boton->setVisible(tipo == "SFC");
            if (tipo == "SFC") {
                setTabOrder(entrada, boton);
                anterior = boton;
                auto* caja = static_cast<QLineEdit*>(entrada);
                connect(boton, &QPushButton::clicked, this, [this, caja] {
                    std::string elegido = m_dialogo ? m_dialogo()
                                                    : kovel::file_windows::openFileName(this, "Seleccione un Archivo", {}, "*.*")
                                                          .toStdString();
                    if (!elegido.empty())
                        caja->setText(QString::fromStdString(elegido));
                });
            }
            m_entradas.push_back(entrada);
            ++indice;
            arriba += kAltoFila;
            ++filas;
        }
    });
    if (!trap.ok())
        return false;
    // With one or two rows the designed height keeps the buttons in sight.
    m_altoTwips = std::max(filas, 5) * kAltoFila + 700;
    setFixedSize(px(kAncho), px(m_altoTwips));
    m_cmdAceptar->move(px(9210), px(m_altoTwips - 1450));
    m_cmdCancelar->move(px(9210), px(m_altoTwips - 1000));
    if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect zona = pantalla->geometry();
        move(zona.x() + (zona.width() - width()) / 2, zona.y() + (zona.height() - height()) / 2);
    }
    return true;
}

void frmCargarParametros::Aceptar()
{
    ErrorTrap trap;
    m_booAceptar = true;
    m_colValores = Collection::create();
    trap.step("cmdAceptar", [&] {
        // The file may hold the paths of a taxpayer's files: private to the user.
        if (!files::exists(m_strFicheroINI))
            files::createPrivateFile(m_strFicheroINI);
        for (QWidget* entrada : m_entradas) {
            std::string texto;
            if (auto* caja = qobject_cast<QLineEdit*>(entrada))
                texto = caja->text().toStdString();
            else if (auto* lista = qobject_cast<QComboBox*>(entrada))
                texto = lista->currentIndex() >= 0 ? lista->currentText().toStdString() : std::string();
            const std::string nombre = controls::tagOf(entrada);
            m_colValores->add(Value(texto), nombre);
            CollectionPtr fila = m_colPlantillaForm->collection(nombre);
            FuncionesBasicas::INI_intEscribirString(m_strFicheroINI, campo(fila, "SECCION_INI"),
                                                   campo(fila, "ENTRADA_INI"), texto);
        }
    });
    if (!trap.ok()) {
        m_booAceptar = false;
        return;
    }
    hide();
    done(QDialog::Accepted);
}

void frmCargarParametros::closeEvent(QCloseEvent* e)
{
    if (isVisible() && result() != QDialog::Accepted)
        m_booAceptar = false;
    QDialog::closeEvent(e);
}

namespace {

class ServiciosQt : public ServiciosVentanas {
public:
    std::unique_ptr<VentanaParametros> crearVentanaParametros() override
    {
        return std::make_unique<frmCargarParametros>();
    }
    std::string strImpresoraPredeterminada() override
    {
        return QPrinterInfo::defaultPrinterName().toStdString();
    }
};

} // namespace

void instalarVentanasParametros() { instalarServiciosVentanas(std::make_shared<ServiciosQt>()); }

} // namespace gmi
