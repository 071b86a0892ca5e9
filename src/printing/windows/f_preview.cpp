// The preview window (see f_preview.h).
#include "printing/windows/f_preview.h"

#include "common/widgets/cls_ges_msg.h"
#include "common/widgets/controls.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "platform/value.h"
#include "printing/b_impresion.h"
#include "printing/gui/imagen_pagina.h"
#include "printing/procesador_impresion.h"
#include "printing/windows/f_lista_paginas.h"
#include "printing/windows/f_opcimp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

#include <cmath>

namespace text = kovel::text;
namespace fi = B_FUN_IMAGEN;
using kovel::ErrorTrap;

namespace impresion {

namespace {

// The design client area, in pixels.
const int kAnchoDiseno = VistaPagina::intAnchoDiseno();
const int kAltoDiseno = VistaPagina::intAltoDiseno();

// Ties the wait cursor to a scope, so it is restored on every way out, including a break or an
// exception. Qt stacks override cursors, so each restore must match one set.
struct CursorEspera {
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

} // namespace

F_PREVIEW::F_PREVIEW(QWidget* p_padre) : QWidget(p_padre, Qt::Window)
{
    setObjectName("F_PREVIEW");
    // Closing must not delete the window: VentanaPreviewQt owns it through a unique_ptr and still
    // reads booImprimir afterwards.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(kAnchoDiseno, kAltoDiseno);
    m_vista = new VistaPagina(this);
    m_vista->alPulsarCmd = [this](int i) { cmd_Click(i); };
    m_vista->alPulsarPaginacion = [this](int i) { cmdPaginacion_Click(i); };
    m_vista->alIntroPagina = [this] { txtPagina_Enter(); };
    // Leaving the page box rewrites it with the current page and total, which discards a number
    // typed but not confirmed with Enter.
    m_vista->alSalirCajaPagina = [this] { ActualizarNumeroPagina(); };
}

F_PREVIEW::~F_PREVIEW() = default;

std::int32_t F_PREVIEW::lngIzquierdaPagina() const { return m_vista->lngIzquierda(); }
std::int32_t F_PREVIEW::lngArribaPagina() const { return m_vista->lngArriba(); }

std::string F_PREVIEW::strMensaje(const std::string& p_strCodigo)
{
    // Falls back to the code itself when there is no processor or it has no messages. Descargar
    // clears objPI, so this also holds after unloading.
    auto mensajes = objPI ? objPI->objGesMensajes() : nullptr;
    return mensajes ? mensajes->strMensaje(p_strCodigo) : p_strCodigo;
}

void F_PREVIEW::showEvent(QShowEvent* p_evento)
{
    QWidget::showEvent(p_evento);
    // Only the first show loads the file, so the public properties have to be set before it.
    // Form_Load runs first because it sets the state and the buttons for the mode.
    if (m_booCargado)
        return;
    m_booCargado = true;
    Form_Load();
    Form_Activate();
}

void F_PREVIEW::Form_Load()
{
    ErrorTrap trap;
    // Mostrar looks at this flag straight after showing the window to decide whether to wait.
    booActivo = true;
    booImprimir = false;
    m_lngPaginaActual = 0;
    trap.step("Form_Load", [&] {
        switch (lngTipoPreview) {
        case 0:
            m_vista->cmd[0]->setText(QString::fromStdString(strMensaje("IMPRIMIR")));
            m_vista->cmd[1]->setText(QString::fromStdString(strMensaje("CERRAR")));
            break;
        case 1:
            m_vista->cmd[0]->hide();
            m_vista->cmd[1]->setText(QString::fromStdString(strMensaje("CERRAR")));
            break;
        case 2:
            m_vista->cmd[0]->setText(QString::fromStdString(strMensaje("OBTENER_DECLARACION")));
            m_vista->cmd[1]->setText(QString::fromStdString(strMensaje("CANCELAR")));
            // Button 4 is the one that cmdPaginacion_Click sends to ImprimirBorrador.
            m_vista->cmdPaginacion[4]->hide();
            break;
        default:
            break;
        }
    });
}

void F_PREVIEW::Form_Activate()
{
    ErrorTrap trap;
    trap.step("Form_Activate", [&] {
        if (auto mensajes = objPI ? objPI->objGesMensajes() : nullptr)
            mensajes->CargarMensajes(this, "PREVISUALIZACION", true);
    });
    // A separate step, so a failure to load the texts does not keep the page index from being
    // read. If the read throws, m_colIndice stays without a value and the paging methods do
    // nothing.
    trap.step("Form_Activate", [&] {
        fi::ListaPropiedadesPtr doc;
        m_colIndice = fi::colCargarIndicePaginas(strFichero, doc);
        m_colDOC = doc;
    });
    // Captions are known now: lay the top buttons out for them.
    QResizeEvent evento(size(), size());
    // Called directly because the size has not changed, so Qt would send no event of its own.
    resizeEvent(&evento);
    CargarPagina(1, true);
}

// Reads a page by its 1-based position, draws it and updates the labels and the navigation. Errors
// are trapped step by step, so the code that enables the buttons again at the end runs after a
// failure too.
void F_PREVIEW::CargarPagina(std::int32_t p_lngPagina, bool p_booCentrar)
{
    // A call that arrives while a page is loading is dropped, not queued. closeEvent tests the
    // same flag and refuses to close meanwhile.
    if (m_booOcupado)
        return;
    m_booOcupado = true;
    ErrorTrap trap;
    const char* titulo = "CargarPagina";
    trap.step(titulo, [&] { m_vista->DeshabilitarNavegacion(); });
    // Released before the new read, so a failed load leaves no page held and ImprimirBorrador then
    // returns at once.
    m_colPagina.reset();
    m_vista->cmd[0]->setEnabled(false);
    m_vista->cmd[1]->setEnabled(false);
    m_vista->txtPagina->setEnabled(false);
    if (m_colIndice) {
        const auto n = lngNumeroPaginas();
        // An index without entries gives n = 0, so even page 1 ends in the message.
        if (p_lngPagina < 1 || p_lngPagina > n) {
            kovel::showInformation("", "No se puede cargar la página " + std::to_string(p_lngPagina) + ".");
            m_vista->txtPagina->setEnabled(true);
        } else {
            // Set before the read: a page that cannot be read still becomes the current one, and
            // the next and previous buttons count from it.
            m_lngPaginaActual = p_lngPagina;
            ActualizarNumeroPagina();
            fi::PaginaRegistroPtr pagina;
            // Positions start at 1 and the index at 0, so page 3 is element 2. The check above
            // keeps the subscript in range.
            trap.step(titulo, [&] { pagina = fi::colCargarPagina_PorIndice(strFichero, *(*m_colIndice)[p_lngPagina - 1]); });
            if (pagina) {
                std::string fondo;
                trap.step(titulo, [&] {
                    const auto* props = pagina->PROPIEDADES.get();
                    fondo = fi::strPropiedadObjeto(props, "PREIMPRESO_WMF");
                    m_vista->lblNumHoja->setText(QString::fromStdString(fi::strPropiedadObjeto(props, "NUM_HOJA")));
                    m_vista->lblDescripcionHoja->setText(
                        QString::fromStdString(fi::strPropiedadObjeto(props, "DESCRIPCION")));
                });
                bool dibujada = false;
                trap.step(titulo, [&] {
                    CursorEspera espera;
                    QImage imagen;
                    dibujada = fi::booCargarImpresoEnPictureBox(imagen, m_colDOC.get(), fondo, pagina.get(), "", "",
                                                                 false);
                    m_vista->MostrarImagen(imagen);
                });
                // The page is kept only if it was drawn and no error was trapped; booPaginaCargada
                // and the draft print depend on this.
                if (dibujada && trap.ok())
                    m_colPagina = pagina;
            }
            // Done even when the page failed, so that the user can move on to another one.
            trap.step(titulo, [&] { m_vista->AplicarNavegacion(estadoNavegacion(p_lngPagina, n, true)); });
            m_vista->txtPagina->setEnabled(true);
        }
    }
    if (p_booCentrar)
        m_vista->Posicionar();
    m_vista->picPagina->show();
    m_vista->cmd[0]->setEnabled(true);
    m_vista->cmd[1]->setEnabled(true);
    m_booOcupado = false;
}

void F_PREVIEW::ActualizarNumeroPagina()
{
    m_vista->txtPagina->setText(QString::number(m_lngPaginaActual) + " / " + QString::number(lngNumeroPaginas()));
}

// Button 6 opens the picker and 4 prints drafts; 0 to 3 move through the pages, and other numbers
// are ignored. Moving does not centre the page again, so its position on screen is kept.
void F_PREVIEW::cmdPaginacion_Click(int p_intIndex)
{
    if (p_intIndex == 6) {
        BuscarPagina();
        return;
    }
    if (p_intIndex == 4) {
        ImprimirBorrador();
        return;
    }
    if (!m_colIndice)
        return;
    if (p_intIndex < 0 || p_intIndex > 3)
        return;
    CargarPagina(lngPaginaDestino(p_intIndex, m_lngPaginaActual, lngNumeroPaginas()), false);
}

void F_PREVIEW::BuscarPagina()
{
    ErrorTrap trap;
    trap.step("", [&] {
        F_LISTA_PAGINAS lista(this);
        lista.objGesMensajes = objPI ? objPI->objGesMensajes() : nullptr;
        // The field works both ways: it hands the picker the current page and brings back the
        // chosen one, which is read only after an accept.
        lista.lngPaginaSeleccionada = m_lngPaginaActual;
        lista.colPaginas = m_colIndice;
        lista.exec();
        if (lista.booAceptar)
            CargarPagina(lista.lngPaginaSeleccionada, false);
    });
}

// Asks for the options, then prints each chosen page from a fresh read of the file. It needs a
// page that loaded properly, a filled index and a print processor; otherwise it does nothing.
void F_PREVIEW::ImprimirBorrador()
{
    if (!m_colPagina || !m_colIndice || m_colIndice->empty() || !objPI)
        return;
    ErrorTrap trap;
    F_OPCIMP opciones(this);
    opciones.objGestorMensajes = objPI->objGesMensajes();
    // Bounds of 1 to the page count keep every chosen number valid for the numero - 1 lookup
    // below.
    opciones.lngPaginaMin = 1;
    opciones.lngPaginaMax = lngNumeroPaginas();
    opciones.lngPaginaActual = m_lngPaginaActual;
    opciones.strImpresora = strImpresora;
    opciones.colPaginasDocumento = *m_colIndice;
    opciones.exec();
    if (!opciones.booAceptar)
        return;
    CursorEspera espera;
    // The state of each child is noted before all are disabled, so controls that were already off
    // do not come back enabled.
    std::vector<std::pair<QWidget*, bool>> estados;
    for (QWidget* w : findChildren<QWidget*>())
        estados.emplace_back(w, w->isEnabled());
    for (auto& e : estados)
        e.first->setEnabled(false);
    bool seguir = true;
    // Copies form the outer loop, so the sets come out collated: pages 2 and 3 in two copies print
    // as 2, 3, 2, 3. A count of 0 or less prints nothing.
    for (std::int32_t copia = 1; seguir && copia <= opciones.lngCopias; ++copia) {
        for (std::int32_t numero : opciones.colPaginas) {
            fi::PaginaRegistroPtr pagina;
            // Read again for every copy, because MarcarReferenciaBorrador changes the fields of
            // the record it is given.
            trap.step("", [&] { pagina = fi::colCargarPagina_PorIndice(strFichero, *m_colIndice->at(numero - 1)); });
            if (!pagina || !trap.ok()) {
                // The break leaves only the page loop; the flag stops the copies as well. Control
                // still reaches the loop that restores the controls.
                seguir = false;
                break;
            }
            MarcarReferenciaBorrador(pagina->CAMPOS);
            if (!trap.step("", [&] {
                    B_Impresion::ImprimirPaginaMemorizadaSuelta(*objPI, m_colDOC.get(), *pagina, opciones.strImpresora,
                                                   booMostrarEjemplarNoValido, "");
                })) {
                seguir = false;
                break;
            }
        }
    }
    for (auto& e : estados)
        e.first->setEnabled(e.second);
}

// Replaces the reference by the draft word, directly in the fields passed in. Only the field value
// is trimmed and put in upper case: " ab12 " matches a reference of "AB12", so strReferencia must
// already have that form.
void F_PREVIEW::MarcarReferenciaBorrador(std::vector<fi::ListaPropiedadesPtr>& p_colCampos)
{
    // An empty reference would match every blank field and fill them all with the draft word.
    if (strReferencia.empty())
        return;
    const std::string borrador = strMensaje("BORRADOR");
    for (auto& campo : p_colCampos)
        if (campo)
            if (fi::PropiedadItem* valor = campo->buscar("VALOR"); valor && text::ucaseTrim(valor->VALOR) == strReferencia)
                valor->VALOR = borrador;
}

void F_PREVIEW::imgMover_Click(int p_intIndex)
{
    m_vista->imgMover_Click(p_intIndex);
}

void F_PREVIEW::txtPagina_Enter()
{
    if (!m_colIndice)
        return;
    // The result is optional: without a page number the text is left alone and nothing is loaded.
    if (const auto pagina = lngPaginaTecleada(m_vista->txtPagina->text().toStdString(), lngNumeroPaginas()))
        CargarPagina(*pagina, false);
}

void F_PREVIEW::resizeEvent(QResizeEvent* p_evento)
{
    QWidget::resizeEvent(p_evento);
    // Passes the growth over the design size, which is negative when the window is smaller.
    m_vista->Disponer(0, width() - kAnchoDiseno, height() - kAltoDiseno);
}

void F_PREVIEW::cmd_Click(int p_intIndex)
{
    // Closing by the title bar does not come through here, so booImprimir keeps the false set in
    // Form_Load.
    booImprimir = p_intIndex == 0;
    for (QWidget* w : findChildren<QWidget*>())
        w->setEnabled(false);
    close();
}

void F_PREVIEW::closeEvent(QCloseEvent* p_evento)
{
    if (m_booOcupado) {
        p_evento->ignore();
        return;
    }
    p_evento->accept();
    Descargar();
}

void F_PREVIEW::Descargar()
{
    // Runs once, so a second close event does not emit descargada again.
    if (m_booDescargado)
        return;
    m_booDescargado = true;
    qApp->removeEventFilter(m_vista);
    m_colPagina.reset();
    m_colIndice.reset();
    // The processor is borrowed, not owned, so the pointer is only dropped.
    objPI = nullptr;
    // Cleared before the signal, so that whoever receives it already finds the window inactive.
    booActivo = false;
    emit descargada();
}

namespace {

class VentanaPreviewQt : public VentanaPreview {
public:
    VentanaPreviewQt() : m_f(std::make_unique<F_PREVIEW>()) {}
    // Must be called before Mostrar, since the first show loads the file with these values. The
    // processor is kept as a plain pointer and has to live until the window unloads.
    void Configurar(const std::string& p_strImpresora, const std::string& p_strReferencia,
                    bool p_booMostrarEjemplarNoValido, ClsProcesadorImpresion* p_objPI,
                    const std::string& p_strFichero, std::int32_t p_lngTipoPreview) override
    {
        m_f->strImpresora = p_strImpresora;
        m_f->strReferencia = p_strReferencia;
        m_f->booMostrarEjemplarNoValido = p_booMostrarEjemplarNoValido;
        m_f->objPI = p_objPI;
        m_f->strFichero = p_strFichero;
        m_f->lngTipoPreview = p_lngTipoPreview;
    }
    void Mostrar() override
    {
        QEventLoop espera;
        // Connected before the window is shown, so an unload during the show is not missed.
        QObject::connect(m_f.get(), &F_PREVIEW::descargada, &espera, &QEventLoop::quit);
        m_f->showMaximized();
        // If the window has already unloaded, its signal is past and the loop would never end.
        if (m_f->booActivo)
            espera.exec();
    }
    bool booActivo() const override { return m_f->booActivo; }
    bool booImprimir() const override { return m_f->booImprimir; }

private:
    std::unique_ptr<F_PREVIEW> m_f;
};

} // namespace

void instalarVentanaPreview()
{
    // Each call of the factory builds a new window, so no state passes from one preview to the
    // next.
    installFabricaVentanaPreview([] { return std::make_unique<VentanaPreviewQt>(); });
}

} // namespace impresion
