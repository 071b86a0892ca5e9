// The document viewer (see f_doc_zev.h).
#include "printing/windows/f_doc_zev.h"

#include "common/widgets/cls_ges_msg.h"
#include "common/widgets/cls_manejador_controles.h"
#include "common/zeg_fic.h"
#include "common/zeg_fini.h"
#include "platform/error_trap.h"
#include "platform/gui/file_windows.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/value.h"
#include "printing/b_impresion.h"
#include "printing/cls_doc_zev.h"
#include "printing/cls_ges_doc_zev.h"
#include "printing/gui/imagen_pagina.h"
#include "printing/procesador_impresion.h"
#include "printing/salidas_impresion.h"
#include "printing/windows/f_lista_paginas.h"
#include "printing/windows/f_opcimp.h"
#include "printing/windows/iconos_preview.h"
#include "printing/windows/vista_pagina.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <limits>

namespace fi = B_FUN_IMAGEN;
using kovel::ErrorTrap;

namespace impresion {

namespace {

constexpr const char* kSeccionOpciones = "Opciones";
constexpr const char* kClaveAbrir = "CarpetaAbrir";
constexpr const char* kClaveGuardar = "CarpetaGuardar";
// Shared by tamanoDiseno, the toolbar's geometry and the top offset given to
// VistaPagina::Disponer, so the page area starts where the toolbar ends.
constexpr int kAltoToolbar = 46;

// One toolbar button. clave does three jobs: it is the button's object name, the command
// Toolbar1_ButtonClick compares, and the tail of its message codes. The icon is a function rather
// than a QIcon because this table is static and Qt pixmaps need the application object to exist
// first.
struct ClaveToolbar {
    const char* clave;
    const char* caption;
    QIcon (*icono)();
};
const ClaveToolbar kBotonesToolbar[] = {{"ABRIR", "&Abrir", iconos::abrir},
                                        {"GUARDAR", "&Guardar", iconos::guardar},
                                        {"BUSCAR", "&Buscar", iconos::lista},
                                        {"IMPRIMIR", "&Imprimir", iconos::imprimir},
                                        {"SALIR", "&Salir", iconos::salir}};

// The hourglass while something runs; the pointer before it comes back.
struct RelojVisor {
    // Qt keeps override cursors on a stack, so these objects may nest. Each one must be undone
    // exactly once, which the destructor does on an early return or an exception too.
    RelojVisor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~RelojVisor() { QApplication::restoreOverrideCursor(); }
};

// A failure of ours inside a trapped step.
[[noreturn]] void fallarVisor(long p_lngNumero, const std::string& p_strTexto)
{
    throw kovel::RuntimeError(p_lngNumero, p_strTexto);
}

// "C:\" of the original settings: the user's home folder here.
std::string strCarpetaInicial()
{
    return QDir::homePath().toStdString();
}

// A dialog for container files; the filters match ".zev" in any case.
void prepararDialogoZEV(QFileDialog& p_dlg, const std::string& p_strCarpeta, const QString& p_strDescripcion)
{
    p_dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    p_dlg.setDirectory(QString::fromStdString(p_strCarpeta));
    p_dlg.setNameFilters({p_strDescripcion + " (*.zev)", QStringLiteral("Todos los archivos (*)")});
    p_dlg.selectNameFilter(p_dlg.nameFilters().first());
    p_dlg.setFilter(p_dlg.filter() & ~QDir::CaseSensitive);
    p_dlg.selectFile(QString());
}

} // namespace

std::optional<std::int32_t> lngDocumentoElegido(const std::string& p_strRespuesta, bool p_booCancelada,
                                                std::int32_t p_lngNumDocumentos)
{
    if (p_booCancelada)
        return std::nullopt;
    // Halves go to the even neighbour: "2.5" gives 2, "3.5" gives 4, and "0.5" gives 0, which the
    // next test refuses.
    const double v = std::nearbyint(kovel::leadingNumber(p_strRespuesta));
    // The negated comparison also turns away a NaN. The range is tested while the value is still a
    // double, because casting something like 5000000000 to 32 bits would be undefined.
    if (!(v >= 1.0) || v > double(p_lngNumDocumentos))
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

std::string strPreguntaDocumento(std::int32_t p_lngNumDocumentos)
{
    const std::string n = std::to_string(p_lngNumDocumentos);
    return "El archivo contiene " + n + " documentos.\r\nIndique el número del documento que desea visualizar (1-" +
           n + ")";
}

QSize F_DOC_ZEV::tamanoDiseno()
{
    return {VistaPagina::intAnchoDiseno(), VistaPagina::intAltoDiseno() + kAltoToolbar};
}

// Builds the controls with provisional captions. No manager is assigned yet, so no messages can be
// read here; Form_Load and Form_Activate replace the texts later.
F_DOC_ZEV::F_DOC_ZEV(QWidget* p_padre) : QWidget(p_padre, Qt::Window)
{
    setObjectName("F_DOC_ZEV");
    setWindowTitle(QStringLiteral("Visor de Documento ZEV"));
    // VisorDocumentosQt owns the window through a unique_ptr and still reads booActivo after it
    // closes, so Qt must not delete it on close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(tamanoDiseno());

    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName("Toolbar1");
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(20, 20));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar->setGeometry(0, 0, width(), kAltoToolbar);
    for (const auto& b : kBotonesToolbar) {
        auto* boton = new QToolButton(m_toolbar);
        // Form_Load finds the button's messages again through this name.
        boton->setObjectName(QString::fromLatin1(b.clave));
        boton->setText(QString::fromUtf8(b.caption));
        boton->setIcon(b.icono());
        boton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        m_toolbar->addWidget(boton);
        // The lambda outlives this turn of the loop, so it captures its own copy of the key.
        const std::string clave = b.clave;
        connect(boton, &QToolButton::clicked, this, [this, clave] { Toolbar1_ButtonClick(clave); });
    }

    m_vista = new VistaPagina(this);
    m_vista->lblNumHoja->setText("0");
    m_vista->lblDescripcionHoja->setText(QString::fromUtf8("Descripción de la hoja _"));
    // The view runs no document commands itself; its buttons and page box come back to the window
    // through these callbacks. Leaving the page box rewrites its text, so a half-typed number
    // gives way to the page really shown.
    m_vista->alPulsarCmd = [this](int i) { cmd_Click(i); };
    m_vista->alPulsarPaginacion = [this](int i) { cmdPaginacion_Click(i); };
    m_vista->alIntroPagina = [this] { txtPagina_Enter(); };
    m_vista->alSalirCajaPagina = [this] { MostrarNumeroPagina(); };
    m_vista->Disponer(kAltoToolbar, 0, 0);

    m_picIcono = new QLabel(this);
    m_picIcono->setObjectName("picIcono");
    m_picIcono->setPixmap(iconos::arrastre().pixmap());
    m_picIcono->hide();
}

// Defined here and not in the header because the unique_ptr member needs the complete
// clsManejadorControles to delete it, and the header only declares that class.
F_DOC_ZEV::~F_DOC_ZEV() = default;

std::string F_DOC_ZEV::strMensaje(const std::string& p_strCodigo) const
{
    // The message manager is reached through the print processor on every call. If either is
    // absent the text is empty, so callers show a blank caption or message rather than fail.
    ClsProcesadorImpresion* pi = objPI();
    auto mensajes = pi ? pi->objGesMensajes() : nullptr;
    return mensajes ? mensajes->strMensaje(p_strCodigo) : std::string();
}

// ---- Forwarded properties --------------------------------------------------

ClsProcesadorImpresion* F_DOC_ZEV::objPI() const
{
    // The pointer is borrowed from the manager, which keeps ownership; callers must test it for
    // null.
    return objGesDoc ? objGesDoc->objPI.get() : nullptr;
}

std::shared_ptr<clsFTP> F_DOC_ZEV::objFTP() const
{
    return objGesDoc ? objGesDoc->objFTP : nullptr;
}

std::shared_ptr<kovel::db::Database> F_DOC_ZEV::objDTB() const
{
    return objGesDoc ? objGesDoc->objDTB : nullptr;
}

std::string F_DOC_ZEV::strArchivoINI() const
{
    return objGesDoc ? objGesDoc->strArchivoINI : std::string();
}

std::string F_DOC_ZEV::strBiblioteca() const
{
    return objGesDoc ? objGesDoc->strBiblioteca : std::string();
}

// m_lngDocumento counts from 1, with 0 for no document, while the vector counts from 0: document 2
// is element 1. The pointer is borrowed from m_colDocumentos, so do not keep it across
// booAbrirDocumento or Descargar, which replace or empty that list.
clsDocZEV* F_DOC_ZEV::objDocZEV() const
{
    if (m_lngDocumento < 1 || std::size_t(m_lngDocumento) > m_colDocumentos.size())
        return nullptr;
    return m_colDocumentos[std::size_t(m_lngDocumento) - 1].get();
}

// ---- Remembered folders ----------------------------------------------------

std::string F_DOC_ZEV::strCarpeta(const char* p_strClave) const
{
    try {
        const std::string ini = strArchivoINI();
        const std::string valor = ini.empty() ? std::string() : ZEG_FINI::strLeerINI(ini, kSeccionOpciones, p_strClave, "");
        // The folder is tested at each reading, since it may have disappeared after it was
        // written.
        if (!valor.empty() && ZEG_FIC::booEsCarpeta(valor))
            return valor;
    } catch (...) {
        // An unreadable setting reads as the starting folder.
    }
    return strCarpetaInicial();
}

void F_DOC_ZEV::strCarpeta(const char* p_strClave, const std::string& p_strCarpeta)
{
    try {
        const std::string ini = strArchivoINI();
        // Without a settings file there is nowhere to write, and the call does nothing.
        if (!ini.empty() && !p_strCarpeta.empty() && ZEG_FIC::booEsCarpeta(p_strCarpeta))
            ZEG_FINI::booEscribirINI(ini, kSeccionOpciones, p_strClave, p_strCarpeta);
    } catch (...) {
        // Not remembering a folder is no failure of the command.
    }
}

std::string F_DOC_ZEV::strCarpetaGuardar() const { return strCarpeta(kClaveGuardar); }
void F_DOC_ZEV::strCarpetaGuardar(const std::string& p_strCarpeta) { strCarpeta(kClaveGuardar, p_strCarpeta); }
std::string F_DOC_ZEV::strCarpetaAbrir() const { return strCarpeta(kClaveAbrir); }
void F_DOC_ZEV::strCarpetaAbrir(const std::string& p_strCarpeta) { strCarpeta(kClaveAbrir, p_strCarpeta); }

// ---- Load and activation ---------------------------------------------------

void F_DOC_ZEV::Form_Load()
{
    // Both booAbrirDocumento and showEvent call this, and whichever comes first does the work. A
    // document can therefore be loaded before the window has ever been shown.
    if (m_booCargado)
        return;
    // Set before the work starts, so a nested call returns at once.
    m_booCargado = true;
    ErrorTrap trap;
    const char* titulo = "Form_Load";
    // True from loading on, even before the window is visible; Descargar is what sets it back.
    booActivo = true;
    m_lngPaginaMostrada = 0;
    // Created outside the trapped steps because opening, saving, printing and closing use it
    // without testing for null.
    m_objManejadorControles = std::make_unique<clsManejadorControles>();
    trap.step(titulo, [&] {
        m_vista->cmd[0]->setText(QString::fromStdString(strMensaje("GUARDAR")));
        m_vista->cmd[1]->setText(QString::fromStdString(strMensaje("CERRAR")));
    });
    trap.step(titulo, [&] {
        // The controls are laid out at the design size for their captions,
        // then follow the window's size from there.
        const QSize actual = size();
        // The order matters: design size first, then the layout, then the registration of each
        // control, and only then the real size. Registering at another size would give the handler
        // the wrong starting geometry.
        resize(tamanoDiseno());
        m_toolbar->setGeometry(0, 0, width(), kAltoToolbar);
        m_vista->Disponer(kAltoToolbar, 0, 0);
        m_objManejadorControles->InicializarFormularioNormal(this);
        auto& m = *m_objManejadorControles;
        m.AsignarControlAdaptable(m_toolbar, true, false, false, false, 1, 1);
        m.AsignarControlAdaptable(m_vista->picFondo, true, true, false, false, 1, 1);
        m.AsignarControlAdaptable(m_vista->picArriba, true, false, false, false, 1, 1);
        m.AsignarControlAdaptable(m_vista->cmd[0], false, false, true, false, 1, 1);
        m.AsignarControlAdaptable(m_vista->cmd[1], false, false, true, false, 1, 1);
        m.AsignarControlAdaptable(m_vista->fraBotones, false, false, false, true, 1, 1);
        m.AsignarControlAdaptable(m_vista->lblDescripcionHoja, true, false, false, false, 1, 1);
        m.AsignarControlAdaptable(m_vista->picMover, false, false, true, true, 1, 1);
        // With the controls registered, this change of size reaches them through resizeEvent,
        // which calls the handler's Resize.
        if (actual != size())
            resize(actual);
    });
    trap.step(titulo, [&] {
        // The search also returns the extension button that QToolBar creates for itself, whose
        // name starts with "qt_". It has no messages of ours, so it is skipped along with nameless
        // buttons.
        for (QToolButton* boton : m_toolbar->findChildren<QToolButton*>()) {
            const std::string clave = boton->objectName().toStdString();
            if (clave.empty() || clave.rfind("qt_", 0) == 0)
                continue;
            // The button "ABRIR" takes its tool tip from "TLB_ABRIR" and its caption from
            // "TLB_CAP_ABRIR".
            boton->setToolTip(QString::fromStdString(strMensaje("TLB_" + clave)));
            boton->setText(QString::fromStdString(strMensaje("TLB_CAP_" + clave)));
        }
    });
    // Arms Form_Activate for a single run.
    m_booPrimeraActivacion = true;
}

void F_DOC_ZEV::showEvent(QShowEvent* p_evento)
{
    QWidget::showEvent(p_evento);
    // Qt sends a show event each time the window appears. Both methods keep their own flag, so
    // later showings change neither the texts nor the page.
    Form_Load();
    Form_Activate();
}

void F_DOC_ZEV::Form_Activate()
{
    if (!m_booPrimeraActivacion)
        return;
    m_booPrimeraActivacion = false;
    ErrorTrap trap;
    trap.step("Form_Activate", [&] {
        ClsProcesadorImpresion* pi = objPI();
        if (auto mensajes = pi ? pi->objGesMensajes() : nullptr)
            mensajes->CargarMensajes(this, "VISOR_IMPRESOS", true);
    });
    // Captions are known now: lay the top buttons out for them.
    trap.step("Form_Activate", [&] {
        // The handler is called directly with an unchanged size instead of posting an event, so
        // the layout is finished before the page below is drawn.
        QResizeEvent evento(size(), size());
        resizeEvent(&evento);
    });
    // Draws the document that was loaded silently before the window was shown. With no document
    // open, CargarPagina reports that instead.
    CargarPagina(1, true);
}

// ---- Opening ---------------------------------------------------------------

bool F_DOC_ZEV::booAbrirDocumento(const std::string& p_strArchivo, bool p_booMostrar)
{
    // The control handler used below exists only after this call, and the window may not have been
    // shown yet.
    Form_Load();
    std::string archivo = p_strArchivo;
    if (archivo.empty()) {
        // A hidden window is not used as parent, as happens when the file is loaded before the
        // first showing.
        QFileDialog* dlg = kovel::file_windows::make(isVisible() ? this : nullptr);
        dlg->setObjectName("Dlg");
        dlg->setAcceptMode(QFileDialog::AcceptOpen);
        dlg->setFileMode(QFileDialog::ExistingFile);
        prepararDialogoZEV(*dlg, strCarpetaAbrir(), QStringLiteral("Impresos"));
        const bool elegido = dlg->exec() == QDialog::Accepted && !dlg->selectedFiles().isEmpty();
        if (elegido) archivo = dlg->selectedFiles().first().toStdString();
        // The chosen name is copied out above because the dialog must not be touched once
        // released. The release comes before the return so that a cancelled dialog is handed back
        // too.
        kovel::file_windows::release(dlg);
        if (!elegido)
            return false;
    }
    // Remembered before loading, so the folder is kept even when the file turns out to be
    // unreadable.
    strCarpetaAbrir(ZEG_FIC::strExtraerRuta(archivo, true));

    // Loading fills this local list. m_colDocumentos is replaced only after the load and the
    // choice have both succeeded, which is how every early return keeps the current document.
    std::vector<std::shared_ptr<clsDocZEV>> documentos;
    bool cargado = false;
    {
        RelojVisor reloj;
        if (p_booMostrar) {
            // The state is saved before everything is disabled; in the opposite order, the restore
            // below would bring back disabled controls.
            m_objManejadorControles->GuardarEstadoControles(this);
            m_objManejadorControles->DeshabilitarControles(this);
        }
        try {
            // A missing manager counts as a failed load, and so does an exception, so all three
            // cases end in the same message.
            cargado = objGesDoc && objGesDoc->booCargar(archivo, documentos);
        } catch (...) {
            cargado = false;
        }
        if (!cargado)
            kovel::showInformation("", strMensaje("ERROR_CARGA") + "\r\n" + archivo);
        if (p_booMostrar)
            m_objManejadorControles->RecuperarEstadoControles(this);
    }
    if (!cargado)
        return false;

    std::int32_t elegido = 0;
    // Clamped before the cast, so a huge list cannot wrap to a negative count.
    const std::int32_t n = static_cast<std::int32_t>(
        std::min<std::size_t>(documentos.size(), std::size_t(std::numeric_limits<std::int32_t>::max())));
    if (n == 0) {
        kovel::showInformation("", "No se pudo cargar ningún documento del archivo.");
        return false;
    }
    if (n == 1) {
        elegido = 1;
    } else {
        // p_booMostrar is not consulted here: even a silent load asks when the file holds several
        // documents.
        QInputDialog pregunta(isVisible() ? this : nullptr);
        pregunta.setObjectName("PreguntaDocumento");
        pregunta.setWindowTitle(QStringLiteral("Abrir Documento"));
        pregunta.setLabelText(QString::fromStdString(strPreguntaDocumento(n)));
        pregunta.setInputMode(QInputDialog::TextInput);
        // Starts empty, so accepting without typing chooses no document and the open ends there.
        pregunta.setTextValue(QString());
        const bool cancelada = pregunta.exec() != QDialog::Accepted;
        const auto numero = lngDocumentoElegido(pregunta.textValue().toStdString(), cancelada, n);
        if (!numero)
            return false;
        elegido = *numero;
    }
    // The list and the index change together, with nothing in between that could read one against
    // the other. The previous list is released here.
    m_colDocumentos = std::move(documentos);
    m_lngDocumento = elegido;
    // CargarPagina uses this path as the window title, so it must be set before the page is
    // loaded.
    if (clsDocZEV* doc = objDocZEV())
        doc->strArchivo = archivo;
    if (p_booMostrar)
        CargarPagina(1, true);
    return true;
}

// ---- Page display ----------------------------------------------------------

std::int32_t F_DOC_ZEV::lngNumPaginas() const
{
    const clsDocZEV* doc = objDocZEV();
    // Zero pages makes CargarPagina refuse any number, so a window without a document needs no
    // test of its own there.
    if (!doc)
        return 0;
    return static_cast<std::int32_t>(
        std::min<std::size_t>(doc->colPaginas.size(), std::size_t(std::numeric_limits<std::int32_t>::max())));
}

void F_DOC_ZEV::MostrarNumeroPagina()
{
    // Page 3 of 10 reads "3 / 10"; with no document the total is 0.
    m_vista->txtPagina->setText(QString::number(m_lngPaginaMostrada) + " / " + QString::number(lngNumPaginas()));
}

fi::IndicePaginas F_DOC_ZEV::colPropiedadesPaginas() const
{
    // Gathering stops at the first gap instead of skipping it, so that position and page number
    // stay equal: BuscarPagina loads the page by its position in this list. With five pages and
    // the third lacking properties, the list holds pages 1 and 2.
    fi::IndicePaginas paginas;
    if (const clsDocZEV* doc = objDocZEV())
        for (const auto& pagina : doc->colPaginas) {
            // A page without properties ends the gathering, as an error would.
            if (!pagina || !pagina->PROPIEDADES)
                break;
            paginas.push_back(pagina->PROPIEDADES);
        }
    return paginas;
}

void F_DOC_ZEV::CargarPagina(std::int32_t p_lngPagina, bool p_booPosicionar)
{
    // Message boxes run an event loop, so another paging command can arrive while a page is being
    // loaded; it is dropped. Cerrar and closeEvent read the same flag.
    if (m_booCargandoPagina)
        return;
    // Only the last line of this method clears the flag. A return added in between would leave
    // paging and closing refused for good.
    m_booCargandoPagina = true;
    ErrorTrap trap;
    const char* titulo = "CargarPagina";
    trap.step(titulo, [&] {
        const clsDocZEV* doc = objDocZEV();
        if (!doc)
            fallarVisor(91, "Object variable not set");
        setWindowTitle(QString::fromStdString(doc->strArchivo));
    });
    trap.step(titulo, [&] { m_vista->DeshabilitarNavegacion(); });
    m_vista->cmd[0]->setEnabled(false);
    m_vista->cmd[1]->setEnabled(false);
    m_vista->txtPagina->setEnabled(false);
    const std::int32_t n = lngNumPaginas();
    if (p_lngPagina >= 1 && p_lngPagina <= n) {
        // Set before drawing, so a page that fails to draw still counts as the current one and
        // paging goes on from it. A number out of range leaves the previous page current.
        m_lngPaginaMostrada = p_lngPagina;
        MostrarNumeroPagina();
        fi::PaginaRegistroPtr pagina;
        // Page numbers count from 1 and the collection from 0. If this step fails, pagina stays
        // null and the next step reports it.
        trap.step(titulo, [&] { pagina = objDocZEV()->colPaginas.at(std::size_t(p_lngPagina) - 1); });
        trap.step(titulo, [&] {
            const fi::ListaPropiedades* props = pagina ? pagina->PROPIEDADES.get() : nullptr;
            if (!props)
                fallarVisor(91, "Object variable not set");
            m_vista->lblNumHoja->setText(QString::fromStdString(fi::strPropiedadObjeto(props, "NUM_HOJA")));
            m_vista->lblDescripcionHoja->setText(QString::fromStdString(fi::strPropiedadObjeto(props, "DESCRIPCION")));
        });
        trap.step(titulo, [&] {
            // Declared inside the step, so the pointer is restored as soon as drawing ends, even
            // by an exception.
            RelojVisor reloj;
            QImage imagen;
            fi::booCargarImpresoEnPictureBox(imagen, objDocZEV()->colPropiedades.get(), "", pagina.get(),
                                             strBiblioteca(), "", false);
            m_vista->MostrarImagen(imagen);
        });
        // Reached only for a valid page; otherwise navigation stays as DeshabilitarNavegacion left
        // it.
        trap.step(titulo, [&] { m_vista->AplicarNavegacion(estadoNavegacion(p_lngPagina, n, true)); });
    } else {
        kovel::showInformation("", "No se puede cargar la página " + std::to_string(p_lngPagina) + ".");
    }
    m_vista->txtPagina->setEnabled(true);
    // Opening a document and the first activation ask for repositioning. Paging, a typed number
    // and the page list do not, so the reader keeps the same spot from page to page.
    if (p_booPosicionar)
        trap.step(titulo, [&] { m_vista->Posicionar(); });
    m_vista->picPagina->show();
    m_vista->cmd[0]->setEnabled(true);
    m_vista->cmd[1]->setEnabled(true);
    m_booCargandoPagina = false;
}

std::int32_t F_DOC_ZEV::lngIzquierdaPagina() const { return m_vista->lngIzquierda(); }
std::int32_t F_DOC_ZEV::lngArribaPagina() const { return m_vista->lngArriba(); }

void F_DOC_ZEV::imgMover_Click(int p_intIndex)
{
    m_vista->imgMover_Click(p_intIndex);
}

// ---- Commands --------------------------------------------------------------

void F_DOC_ZEV::cmd_Click(int p_intIndex)
{
    // The indexes are those of m_vista->cmd, captioned "GUARDAR" and "CERRAR" in Form_Load; other
    // values do nothing.
    if (p_intIndex == 0)
        Guardar();
    else if (p_intIndex == 1)
        Cerrar();
}

void F_DOC_ZEV::cmdPaginacion_Click(int p_intIndex)
{
    ErrorTrap trap;
    trap.step("", [&] {
        // Indexes 0 to 3 are the page moves, whose target lngPaginaDestino works out from the
        // current page and the count. Index 5 has no command here and falls to the default.
        switch (p_intIndex) {
        case 0:
        case 1:
        case 2:
        case 3: CargarPagina(lngPaginaDestino(p_intIndex, m_lngPaginaMostrada, lngNumPaginas()), false); break;
        case 4: Imprimir(); break;
        case 6: BuscarPagina(); break;
        default: break;
        }
    });
}

void F_DOC_ZEV::Toolbar1_ButtonClick(const std::string& p_strClave)
{
    ErrorTrap trap;
    trap.step("Toolbar1_ButtonClick", [&] {
        // The keys are those of kBotonesToolbar. A button added there needs a branch here, since
        // an unknown key is ignored without notice.
        if (p_strClave == "ABRIR")
            booAbrirDocumento("", true);
        else if (p_strClave == "GUARDAR")
            Guardar();
        else if (p_strClave == "SALIR")
            Cerrar();
        else if (p_strClave == "BUSCAR")
            BuscarPagina();
        else if (p_strClave == "IMPRIMIR")
            Imprimir();
    });
}

void F_DOC_ZEV::txtPagina_Enter()
{
    // Text that yields no page changes nothing; the box gets its proper text back when it is left.
    if (const auto pagina = lngPaginaTecleada(m_vista->txtPagina->text().toStdString(), lngNumPaginas()))
        CargarPagina(*pagina, false);
}

void F_DOC_ZEV::Guardar()
{
    // May be null. That is tested only at booGuardar below, where it ends as a failed save with
    // its message.
    clsDocZEV* doc = objDocZEV();
    std::string archivo;
    {
        QFileDialog* dlg = kovel::file_windows::make(this);
        dlg->setObjectName("Dlg");
        dlg->setAcceptMode(QFileDialog::AcceptSave);
        dlg->setFileMode(QFileDialog::AnyFile);
        // The window asks itself before replacing a file.
        dlg->setOption(QFileDialog::DontConfirmOverwrite, true);
        prepararDialogoZEV(*dlg, strCarpetaGuardar(), QStringLiteral("Archivos de impresos"));
        const bool elegido = dlg->exec() == QDialog::Accepted && !dlg->selectedFiles().isEmpty();
        if (elegido) archivo = dlg->selectedFiles().first().toStdString();
        kovel::file_windows::release(dlg);
        if (!elegido)
            return;
    }
    if (archivo.empty())
        return;
    // Asked only when the file exists, and any answer but Yes leaves it untouched.
    if (ZEG_FIC::booExisteFichero(archivo) &&
        kovel::showMessage(kovel::MsgIcon::Question, kovel::MsgButtons::YesNo, "",
                           strMensaje("ARCHIVO_EXISTENTE")) != kovel::MsgAnswer::Yes)
        return;
    // Kept once the target is settled, whether or not the write succeeds.
    strCarpetaGuardar(ZEG_FIC::strExtraerRuta(archivo, true));
    bool guardado = false;
    {
        RelojVisor reloj;
        m_objManejadorControles->GuardarEstadoControles(this);
        m_objManejadorControles->DeshabilitarControles(this);
        // Exceptions are caught here so that the restore of the controls below is always reached.
        try {
            guardado = doc && objGesDoc && doc->booGuardar(archivo, *objGesDoc);
        } catch (...) {
            guardado = false;
        }
        m_objManejadorControles->RecuperarEstadoControles(this);
    }
    if (!guardado) {
        kovel::showInformation("", strMensaje("ERROR_GUARDADO") + "\r\n" + archivo);
        return;
    }
    // What is on screen is then what was written.
    booAbrirDocumento(archivo, true);
}

void F_DOC_ZEV::Cerrar()
{
    // Closing is refused while a page is drawn: the controls stay as they are.
    if (m_booCargandoPagina)
        return;
    // Nothing restores the controls after this, which is why the refusal above has to come first.
    m_objManejadorControles->DeshabilitarControles(this);
    // Goes through closeEvent, which unloads the window. The window object itself stays alive.
    close();
}

void F_DOC_ZEV::Imprimir()
{
    // Without a print processor the options dialog still opens, but the first page then fails
    // inside its step.
    ClsProcesadorImpresion* pi = objPI();
    F_OPCIMP opciones(this);
    opciones.objGestorMensajes = pi ? pi->objGesMensajes() : nullptr;
    opciones.lngPaginaMin = 1;
    opciones.lngPaginaMax = lngNumPaginas();
    opciones.lngPaginaActual = m_lngPaginaMostrada;
    opciones.strImpresora = strImpresora;
    opciones.colPaginasDocumento = colPropiedadesPaginas();
    opciones.exec();
    if (!opciones.booAceptar)
        return;
    RelojVisor reloj;
    m_objManejadorControles->GuardarEstadoControles(this);
    m_objManejadorControles->DeshabilitarControles(this);
    ErrorTrap trap;
    bool seguir = true;
    // Copies come out collated: pages 1 and 2 in two copies print as 1, 2, 1, 2. The first failure
    // clears seguir and ends both loops, so one problem shows one box and not one per page.
    for (std::int32_t copia = 1; seguir && copia <= opciones.lngCopias; ++copia) {
        for (std::int32_t numero : opciones.colPaginas) {
            seguir = trap.step("", [&] {
                clsDocZEV* doc = objDocZEV();
                if (!doc || !pi)
                    fallarVisor(91, "Object variable not set");
                // The dialog's page numbers count from 1. A number beyond the document makes at()
                // throw, which the step traps.
                const auto& pagina = doc->colPaginas.at(std::size_t(numero) - 1);
                if (!pagina)
                    fallarVisor(91, "Object variable not set");
                B_Impresion::ImprimirPaginaMemorizadaSuelta(*pi, doc->colPropiedades.get(), *pagina,
                                                             opciones.strImpresora, false, strBiblioteca());
            });
            if (!seguir)
                break;
        }
    }
    // Reached after a failed page too, because trap.step turns the exception into a false result.
    m_objManejadorControles->RecuperarEstadoControles(this);
}

void F_DOC_ZEV::BuscarPagina()
{
    ErrorTrap trap;
    trap.step("", [&] {
        ClsProcesadorImpresion* pi = objPI();
        F_LISTA_PAGINAS lista(this);
        lista.objGesMensajes = pi ? pi->objGesMensajes() : nullptr;
        // Used in both directions: the row marked at the start, and the user's choice after exec.
        lista.lngPaginaSeleccionada = m_lngPaginaMostrada;
        lista.colPaginas = colPropiedadesPaginas();
        // An empty text leaves the list with its own title.
        lista.strTituloAlternativo = strMensaje("SELECCIONAR_PAG");
        lista.exec();
        if (lista.booAceptar)
            CargarPagina(lista.lngPaginaSeleccionada, false);
    });
}

// ---- Resize and unload -----------------------------------------------------

void F_DOC_ZEV::resizeEvent(QResizeEvent* p_evento)
{
    QWidget::resizeEvent(p_evento);
    try {
        // Null before Form_Load and again after Descargar, and Qt can send resize events at either
        // time.
        if (m_objManejadorControles)
            m_objManejadorControles->Resize(this);
        // Centres the button bar, after the handler's Resize so that this position is the final
        // one. A window of 800 and a bar of 300 give 250; a window narrower than the bar would
        // give a negative value, so the bar starts at 0.
        const double izquierda = std::nearbyint((width() - m_vista->fraBotones->width()) / 2.0);
        m_vista->fraBotones->move(izquierda < 0 ? 0 : static_cast<int>(izquierda), m_vista->fraBotones->y());
    } catch (...) {
        // A resize never fails the window.
    }
}

void F_DOC_ZEV::closeEvent(QCloseEvent* p_evento)
{
    // Repeats the test made in Cerrar because the window frame's close button arrives here
    // directly.
    if (m_booCargandoPagina) {
        p_evento->ignore();
        return;
    }
    p_evento->accept();
    Descargar();
}

void F_DOC_ZEV::Descargar()
{
    // A second close of the same window finds everything released, and descargada is emitted only
    // once.
    if (m_booDescargado)
        return;
    m_booDescargado = true;
    // The window object outlives its closing, so the view would otherwise go on filtering the
    // application's events.
    qApp->removeEventFilter(m_vista);
    m_colDocumentos.clear();
    m_lngDocumento = 0;
    m_objManejadorControles.reset();
    // From here on the forwarded properties return null or empty.
    objGesDoc = nullptr;
    // Cleared after the documents and the manager pointer are released, since whoever waits on it
    // may continue at once. The signal goes last for the same reason.
    booActivo = false;
    emit descargada();
}

namespace {

// Adapts F_DOC_ZEV to the interface the manager works with, and owns the window. The manager must
// be handed over before a file is opened, because loading goes through it.
class VisorDocumentosQt : public VentanaDocZEV {
public:
    VisorDocumentosQt() : m_f(std::make_unique<F_DOC_ZEV>()) {}
    void objGesDoc(clsGesDocZEV* p_objGesDoc) override { m_f->objGesDoc = p_objGesDoc; }
    bool booAbrirDocumento(const std::string& p_strArchivo, bool p_booMostrar) override
    {
        return m_f->booAbrirDocumento(p_strArchivo, p_booMostrar);
    }
    // Returns at once, as the window is modeless; the first page is drawn from showEvent.
    void Mostrar() override { m_f->show(); }
    bool booActivo() const override { return m_f->booActivo; }

private:
    std::unique_ptr<F_DOC_ZEV> m_f;
};

} // namespace

void instalarVisorDocumentos()
{
    // Registers only the maker. Each window is built when the maker is called, by which time the
    // QApplication must exist.
    installFabricaVentanaDocZEV([] { return std::make_unique<VisorDocumentosQt>(); });
}

} // namespace impresion
