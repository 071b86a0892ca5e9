/*
 * Shows one row per run parameter and writes the user's answers back to the INI file. The template
 * collection and the choice about defaults have to be set before booCrearControles, which reads
 * the file and builds a label, an entry and a button for each row; only when it returns true is
 * there a window to show. Accepting goes through the entries, finds each one's definition by the
 * key stored in its tag, and writes its text to that section and entry. The accept flag then tells
 * the caller how the window ended.
 */
#include "print-support/gmi/window/frm_cargar_parametros.h"

#include "common/widgets/controls.h"
#include "platform/error_trap.h"
#include "platform/gui/file_windows.h"
#include "platform/files.h"
#include "platform/gui/printer_list.h"
#include "platform/message_box.h"
#include "print-support/gmi/gestor_parametros.h"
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

// The measures are in twips and become pixels only in px.
constexpr int kAncho = 11085;
constexpr int kAlto = 2325;
constexpr int kAltoFila = 325;

// At 15 twips to the pixel the width 11085 gives 739; a row of 325 is 21.67 and rounds to 22.
int px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }
QRect enTwips(double l, double t, double w, double h) { return QRect(px(l), px(t), px(w), px(h)); }

// A null row or a missing column reads as the empty string, so callers need no check of their own.
std::string campo(const CollectionPtr& fila, const char* nombre)
{
    const Value* v = fila ? fila->find(nombre) : nullptr;
    return v ? v->toText() : std::string();
}

// A dotted leader of 89 characters, longer than the label is wide; the label's fixed width clips
// the rest.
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
    // CustomizeWindowHint turns off the default title bar buttons, so only those listed here
    // appear.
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
    // Cancelling writes nothing, so the file keeps what it held before the window opened.
    connect(m_cmdCancelar, &QPushButton::clicked, this, [this] {
        m_booAceptar = false;
        hide();
        done(QDialog::Rejected);
    });
    m_cmdAceptar->setGeometry(enTwips(9210, 1350, 1485, 435));
    m_cmdCancelar->setGeometry(enTwips(9210, 1770, 1485, 435));
    setFixedSize(px(kAncho), px(kAlto));
}

// The run's language as the file gives it (its IDIOMA row, or that row's
// default), for a box shown before the run knows it.
std::string frmCargarParametros::strIdiomaFichero() const
{
    if (!m_colPlantillaForm) return "C";
    const Value* v = m_colPlantillaForm->find("IDIOMA");
    CollectionPtr fila = v ? v->objectAs<Collection>() : nullptr;
    if (!fila) return "C";
    std::string idioma = FuncionesBasicas::INI_strLeerString(m_strFicheroINI, campo(fila, "SECCION_INI"),
                                                             campo(fila, "ENTRADA_INI"), "");
    // A blank entry counts as missing.
    if (text::trim(idioma).empty()) idioma = campo(fila, "VALOR_DEFECTO");
    // Only E, in either case and with blanks around it, gives E; another value gives C.
    return text::ucaseTrim(idioma) == "E" ? "E" : "C";
}

bool frmCargarParametros::booCrearControles()
{
    ErrorTrap trap;
    int filas = 0;
    if (m_colPlantillaForm) {
        // A file's name is read whole, as the run reads it; one the file
        // cannot give whole is refused before the window shows, so that it
        // is never shown cut and written back cut, another file's name.
        for (const auto& e : *m_colPlantillaForm) {
            CollectionPtr fila = e.value.objectAs<Collection>();
            if (text::ucaseTrim(campo(fila, "TIPO_CONTROL_PANTALLA")) != "SFC") continue;
            const std::string valor = FuncionesBasicas::INI_strLeerStringEntero(
                m_strFicheroINI, campo(fila, "SECCION_INI"), campo(fila, "ENTRADA_INI"), "");
            const long largo = text::len(valor);
            // A name of exactly the limit passes.
            if (largo <= clsGestorParametros::kLargoMaximoValor) continue;
            // The box speaks the run's language, its buttons too.
            const std::string idioma = strIdiomaFichero();
            // Has to come before the box, whose button captions depend on it.
            setMessageLanguage(idioma);
            showMessage(MsgIcon::Exclamation, MsgButtons::OK, "Fichero INI",
                        strFicheroDemasiadoLargo(campo(fila, "SECCION_INI"), campo(fila, "ENTRADA_INI"), largo,
                                                 idioma));
            // Leaves before a single control has been made.
            return false;
        }
    }
    // An error inside the loop, such as the missing template, is held by the trap and comes out
    // below as a false result instead of an exception.
    trap.step("booCrearControles", [&] {
        if (!m_colPlantillaForm)
            throw RuntimeError(91, "Object variable or With block variable not set");
        int arriba = 200;
        // The label, entry and button of a row share one index, counted from 1.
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
            // Read whole first so that a cut can be noticed: if the shortened text differs from
            // the whole, the box shows only part of the value. File names over the limit were
            // already refused above, so this concerns the other text entries.
            const std::string entero = FuncionesBasicas::INI_strLeerStringEntero(
                m_strFicheroINI, campo(fila, "SECCION_INI"), campo(fila, "ENTRADA_INI"), "");
            std::string valor = text::left(entero, clsGestorParametros::kLargoMaximoValor);
            const bool cortado = valor != entero;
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
                // A printer that is not in the list falls to the first one, and accepting then
                // writes that name to the file. With no printers at all the index stays at -1 and
                // the entry is written empty.
                if (lista->currentIndex() < 0 && lista->count() > 0)
                    lista->setCurrentIndex(0);
                entrada = lista;
            } else {
                // A plain text box also for a kind this window does not know.
                auto* caja = new QLineEdit(QString::fromStdString(valor), this);
                caja->setObjectName("txtEntradaParametro");
                // A value the box shows cut is written back only when the
                // user changes it.
                if (cortado)
                    m_cortados[caja] = caja->text();
                entrada = caja;
            }
            controls::setIndex(entrada, indice);
            // The tag carries the parameter's key; Aceptar uses it to get back from the control to
            // its definition.
            controls::setTag(entrada, e.key);
            entrada->setGeometry(enTwips(3360, arriba, 4515, 315));
            if (anterior)
                setTabOrder(anterior, entrada);
            // The tab order is chained from row to row. In a file row the button takes over as the
            // last link, so Tab goes from box to button to the next row.
            anterior = entrada;

            auto* boton = new QPushButton("...", this);
            boton->setObjectName("cmdEscogerFichero");
            controls::setIndex(boton, indice);
            boton->setGeometry(enTwips(7980, arriba, 435, 315));
            boton->setVisible(tipo == "SFC");
            if (tipo == "SFC") {
                setTabOrder(entrada, boton);
                anterior = boton;
                // Only a PRI row has a combo box, so the entry of an SFC row is a line edit and
                // the cast holds.
                auto* caja = static_cast<QLineEdit*>(entrada);
                connect(boton, &QPushButton::clicked, this, [this, caja] {
                    // When m_dialogo is set it replaces the system's file window. An empty answer,
                    // as when the user cancels, leaves the box as it was.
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
    // Up to five rows give 5 * 325 + 700 = 2325 twips, the designed height, or 155 pixels; eight
    // rows give 3300, or 220.
    setFixedSize(px(kAncho), px(m_altoTwips));
    // Both buttons are placed from the bottom edge, so they move down as rows are added.
    m_cmdAceptar->move(px(9210), px(m_altoTwips - 1450));
    m_cmdCancelar->move(px(9210), px(m_altoTwips - 1000));
    if (QScreen* pantalla = QGuiApplication::primaryScreen()) {
        const QRect zona = pantalla->geometry();
        // The screen's own origin is added because the primary screen need not start at 0, 0.
        move(zona.x() + (zona.width() - width()) / 2, zona.y() + (zona.height() - height()) / 2);
    }
    return true;
}

void frmCargarParametros::Aceptar()
{
    ErrorTrap trap;
    m_booAceptar = true;
    // Made anew at each press, so a second try after a failure does not meet the values of the
    // first.
    m_colValores = Collection::create();
    trap.step("cmdAceptar", [&] {
        // The file may hold the paths of a taxpayer's files: private to the user.
        if (!files::exists(m_strFicheroINI))
            files::createPrivateFile(m_strFicheroINI);
        for (QWidget* entrada : m_entradas) {
            std::string texto;
            bool intacto = false;
            if (auto* caja = qobject_cast<QLineEdit*>(entrada)) {
                texto = caja->text().toStdString();
                const auto cortado = m_cortados.find(caja);
                // The comparison is with the text as it was first shown, so typing and then
                // restoring it still counts as untouched.
                intacto = cortado != m_cortados.end() && cortado->second == caja->text();
            } else if (auto* lista = qobject_cast<QComboBox*>(entrada))
                texto = lista->currentIndex() >= 0 ? lista->currentText().toStdString() : std::string();
            const std::string nombre = controls::tagOf(entrada);
            // The collected value is the box's text even when that was shown cut; only the write
            // to the file is skipped for it.
            m_colValores->add(Value(texto), nombre);
            CollectionPtr fila = m_colPlantillaForm->collection(nombre);
            if (intacto)
                continue;   // the file keeps its value whole
            FuncionesBasicas::INI_intEscribirString(m_strFicheroINI, campo(fila, "SECCION_INI"),
                                                   campo(fila, "ENTRADA_INI"), texto);
        }
    });
    // After an error the flag is taken back and the window stays open, so the user can try again
    // or cancel.
    if (!trap.ok()) {
        m_booAceptar = false;
        return;
    }
    hide();
    done(QDialog::Accepted);
}

void frmCargarParametros::closeEvent(QCloseEvent* e)
{
    // Closing from the title bar counts as cancelling. The check on the result keeps a close that
    // follows an accept from clearing the flag.
    if (isVisible() && result() != QDialog::Accepted)
        m_booAceptar = false;
    QDialog::closeEvent(e);
}

namespace {

// Gives a new window at each request, owned by the caller, so no entries remain from an earlier
// one.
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

// Must run before the parameter manager needs a window; without it a load with no file given fails
// with a box. It replaces the services installed before and does not keep them.
void instalarVentanasParametros() { instalarServiciosVentanas(std::make_shared<ServiciosQt>()); }

} // namespace gmi
