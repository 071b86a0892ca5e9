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
#include "printing/windows/iconos_preview.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace controls = kovel::controls;
namespace text = kovel::text;
namespace fi = B_FUN_IMAGEN;
using kovel::ErrorTrap;

namespace impresion {

namespace {

constexpr int kTwips = 15;
constexpr int pxPreview(int p_lngTwips) { return p_lngTwips / kTwips; }
// The design client area, in pixels.
constexpr int kAnchoDiseno = pxPreview(11565);
constexpr int kAltoDiseno = pxPreview(8460);

void gris(QWidget* w)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(224, 224, 224));
    w->setPalette(p);
}

struct CursorEspera {
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

} // namespace

F_PREVIEW::F_PREVIEW(QWidget* p_padre) : QWidget(p_padre, Qt::Window)
{
    setObjectName("F_PREVIEW");
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(kAnchoDiseno, kAltoDiseno);

    m_picArriba = new QWidget(this);
    m_picArriba->setObjectName("picArriba");
    gris(m_picArriba);
    m_lblNumHoja = new QLabel(m_picArriba);
    m_lblNumHoja->setObjectName("lblNumHoja");
    QFont negrita = m_lblNumHoja->font();
    negrita.setBold(true);
    m_lblNumHoja->setFont(negrita);
    m_lblDescripcionHoja = new QLabel(m_picArriba);
    m_lblDescripcionHoja->setObjectName("lblDescripcionHoja");
    for (int i = 0; i < 2; ++i) {
        m_cmd[i] = new QPushButton(m_picArriba);
        m_cmd[i]->setObjectName("cmd");
        controls::setIndex(m_cmd[i], i);
        m_cmd[i]->setFont(negrita);
        connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }

    m_picFondo = new QWidget(this);
    m_picFondo->setObjectName("picFondo");
    gris(m_picFondo);
    m_picPagina = new QLabel(m_picFondo);
    m_picPagina->setObjectName("picPagina");

    m_fraBotones = new QFrame(this);
    m_fraBotones->setObjectName("fraBotones");
    m_fraBotones->setFrameShape(QFrame::StyledPanel);
    m_fraBotones->resize(pxPreview(4695), pxPreview(495));
    struct Boton {
        int indice, izquierda;
        const char* tooltip;
        QIcon (*icono)();
    };
    const Boton botones[] = {{0, 30, "TTT:PRIMERA_PAGINA", iconos::primera},
                             {1, 450, "TTT:PAGINA_ANTERIOR", iconos::anterior},
                             {2, 2850, "TTT:PAGINA_SIGUIENTE", iconos::siguiente},
                             {3, 3270, "TTT:ULTIMA_PAGINA", iconos::ultima},
                             {6, 3780, "TTT:BUSCAR_PAGINA", iconos::lista},
                             {4, 4230, "TTT:IMPRESION_BORRADOR", iconos::imprimir}};
    for (const auto& b : botones) {
        auto* boton = new QPushButton(m_fraBotones);
        boton->setObjectName("cmdPaginacion");
        controls::setIndex(boton, b.indice);
        boton->setToolTip(b.tooltip);
        boton->setIcon(b.icono());
        boton->setIconSize(QSize(20, 20));
        boton->setGeometry(pxPreview(b.izquierda), 2, pxPreview(435), pxPreview(435));
        const int i = b.indice;
        connect(boton, &QPushButton::clicked, this, [this, i] { cmdPaginacion_Click(i); });
        m_cmdPaginacion[b.indice] = boton;
    }
    m_txtPagina = new QLineEdit(m_fraBotones);
    m_txtPagina->setObjectName("txtPagina");
    m_txtPagina->setAlignment(Qt::AlignCenter);
    m_txtPagina->setGeometry(pxPreview(930), pxPreview(60), pxPreview(1875), pxPreview(360));

    m_picMover = new QWidget(this);
    m_picMover->setObjectName("picMover");
    gris(m_picMover);
    m_picMover->resize(pxPreview(915), pxPreview(915));
    const char* tags[5] = {"IZ", "AR", "DE", "AB", "CE"};
    const int posiciones[5][2] = {{45, 300}, {300, 45}, {560, 300}, {300, 560}, {300, 300}};
    for (int i = 0; i < 5; ++i) {
        for (bool azul : {false, true}) {
            auto* img = new QLabel(m_picMover);
            img->setObjectName(azul ? "imgAzul" : "imgMover");
            controls::setIndex(img, i);
            controls::setTag(img, tags[i]);
            img->setToolTip(i == 4 ? "TTT:CENTRAR" : "TTT:MOVER");
            img->setPixmap(iconos::flecha(i, azul));
            img->setGeometry(pxPreview(posiciones[i][0]), pxPreview(posiciones[i][1]), 18, 18);
            img->setMouseTracking(true);
            (azul ? m_imgAzul : m_imgMover)[i] = img;
            if (azul)
                img->hide();
        }
    }
    m_picMover->raise();
    // The window sees key presses before its controls, and the mouse and
    // focus events of its page, page box and arrows, through one filter.
    qApp->installEventFilter(this);
}

F_PREVIEW::~F_PREVIEW()
{
    qApp->removeEventFilter(this);
}

std::string F_PREVIEW::strMensaje(const std::string& p_strCodigo)
{
    auto mensajes = objPI ? objPI->objGesMensajes() : nullptr;
    return mensajes ? mensajes->strMensaje(p_strCodigo) : p_strCodigo;
}

void F_PREVIEW::showEvent(QShowEvent* p_evento)
{
    QWidget::showEvent(p_evento);
    if (m_booCargado)
        return;
    m_booCargado = true;
    Form_Load();
    Form_Activate();
}

void F_PREVIEW::Form_Load()
{
    ErrorTrap trap;
    booActivo = true;
    booImprimir = false;
    m_lngPaginaActual = 0;
    trap.step("Form_Load", [&] {
        switch (lngTipoPreview) {
        case 0:
            m_cmd[0]->setText(QString::fromStdString(strMensaje("IMPRIMIR")));
            m_cmd[1]->setText(QString::fromStdString(strMensaje("CERRAR")));
            break;
        case 1:
            m_cmd[0]->hide();
            m_cmd[1]->setText(QString::fromStdString(strMensaje("CERRAR")));
            break;
        case 2:
            m_cmd[0]->setText(QString::fromStdString(strMensaje("OBTENER_DECLARACION")));
            m_cmd[1]->setText(QString::fromStdString(strMensaje("CANCELAR")));
            m_cmdPaginacion[4]->hide();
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
    trap.step("Form_Activate", [&] {
        fi::ListaPropiedadesPtr doc;
        m_colIndice = fi::colCargarIndicePaginas(strFichero, doc);
        m_colDOC = doc;
    });
    // Captions are known now: lay the top buttons out for them.
    QResizeEvent evento(size(), size());
    resizeEvent(&evento);
    CargarPagina(1, true);
}

void F_PREVIEW::CargarPagina(std::int32_t p_lngPagina, bool p_booCentrar)
{
    if (m_booOcupado)
        return;
    m_booOcupado = true;
    ErrorTrap trap;
    const char* titulo = "CargarPagina";
    trap.step(titulo, [&] {
        for (QPushButton* b : m_cmdPaginacion)
            if (b)
                b->setEnabled(false);
        m_cmdPaginacion[6]->setEnabled(true);
    });
    m_colPagina.reset();
    m_cmd[0]->setEnabled(false);
    m_cmd[1]->setEnabled(false);
    m_txtPagina->setEnabled(false);
    if (m_colIndice) {
        const auto n = lngNumeroPaginas();
        if (p_lngPagina < 1 || p_lngPagina > n) {
            kovel::showInformation("", "No se puede cargar la página " + std::to_string(p_lngPagina) + ".");
            m_txtPagina->setEnabled(true);
        } else {
            m_lngPaginaActual = p_lngPagina;
            ActualizarNumeroPagina();
            fi::PaginaRegistroPtr pagina;
            trap.step(titulo, [&] { pagina = fi::colCargarPagina_PorIndice(strFichero, *(*m_colIndice)[p_lngPagina - 1]); });
            if (pagina) {
                std::string fondo;
                trap.step(titulo, [&] {
                    const auto* props = pagina->PROPIEDADES.get();
                    fondo = fi::strPropiedadObjeto(props, "PREIMPRESO_WMF");
                    m_lblNumHoja->setText(QString::fromStdString(fi::strPropiedadObjeto(props, "NUM_HOJA")));
                    m_lblDescripcionHoja->setText(
                        QString::fromStdString(fi::strPropiedadObjeto(props, "DESCRIPCION")));
                });
                bool dibujada = false;
                trap.step(titulo, [&] {
                    CursorEspera espera;
                    QImage imagen;
                    dibujada = fi::booCargarImpresoEnPictureBox(imagen, m_colDOC.get(), fondo, pagina.get(), "", "",
                                                                 false);
                    m_picPagina->setPixmap(QPixmap::fromImage(imagen));
                    m_picPagina->resize(imagen.size());
                });
                if (dibujada && trap.ok())
                    m_colPagina = pagina;
            }
            trap.step(titulo, [&] {
                const bool primera = p_lngPagina == 1, ultima = p_lngPagina == n;
                if (n > 1) {
                    m_cmdPaginacion[0]->setEnabled(!primera);
                    m_cmdPaginacion[1]->setEnabled(!primera);
                    m_cmdPaginacion[2]->setEnabled(!ultima);
                    m_cmdPaginacion[3]->setEnabled(!ultima);
                }
                m_cmdPaginacion[4]->setEnabled(true);
            });
            m_txtPagina->setEnabled(true);
        }
    }
    if (p_booCentrar) {
        m_lngIzquierda = std::max(0, (m_picFondo->width() - m_picPagina->width()) * kTwips / 2);
        m_lngArriba = 300;
    }
    ColocarPagina();
    m_picPagina->show();
    m_cmd[0]->setEnabled(true);
    m_cmd[1]->setEnabled(true);
    m_booOcupado = false;
}

void F_PREVIEW::ColocarPagina()
{
    m_picPagina->move(static_cast<int>(std::lround(m_lngIzquierda / double(kTwips))),
                      static_cast<int>(std::lround(m_lngArriba / double(kTwips))));
}

void F_PREVIEW::ActualizarNumeroPagina()
{
    m_txtPagina->setText(QString::number(m_lngPaginaActual) + " / " + QString::number(lngNumeroPaginas()));
}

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
    const std::int32_t n = lngNumeroPaginas();
    std::int32_t destino = 0;
    switch (p_intIndex) {
    case 0: destino = 1; break;
    case 1: destino = m_lngPaginaActual - 1; break;
    case 2: destino = m_lngPaginaActual + 1; break;
    case 3: destino = n; break;
    default: return;
    }
    if (destino < 1)
        destino = 1;
    else if (destino > n)
        destino = n;
    CargarPagina(destino, false);
}

void F_PREVIEW::BuscarPagina()
{
    ErrorTrap trap;
    trap.step("", [&] {
        F_LISTA_PAGINAS lista(this);
        lista.objGesMensajes = objPI ? objPI->objGesMensajes() : nullptr;
        lista.lngPaginaSeleccionada = m_lngPaginaActual;
        lista.colPaginas = m_colIndice;
        lista.exec();
        if (lista.booAceptar)
            CargarPagina(lista.lngPaginaSeleccionada, false);
    });
}

void F_PREVIEW::ImprimirBorrador()
{
    if (!m_colPagina || !m_colIndice || m_colIndice->empty() || !objPI)
        return;
    ErrorTrap trap;
    F_OPCIMP opciones(this);
    opciones.objGestorMensajes = objPI->objGesMensajes();
    opciones.lngPaginaMin = 1;
    opciones.lngPaginaMax = lngNumeroPaginas();
    opciones.lngPaginaActual = m_lngPaginaActual;
    opciones.strImpresora = strImpresora;
    opciones.colPaginasDocumento = *m_colIndice;
    opciones.exec();
    if (!opciones.booAceptar)
        return;
    CursorEspera espera;
    std::vector<std::pair<QWidget*, bool>> estados;
    for (QWidget* w : findChildren<QWidget*>())
        estados.emplace_back(w, w->isEnabled());
    for (auto& e : estados)
        e.first->setEnabled(false);
    bool seguir = true;
    for (std::int32_t copia = 1; seguir && copia <= opciones.lngCopias; ++copia) {
        for (std::int32_t numero : opciones.colPaginas) {
            fi::PaginaRegistroPtr pagina;
            trap.step("", [&] { pagina = fi::colCargarPagina_PorIndice(strFichero, *m_colIndice->at(numero - 1)); });
            if (!pagina || !trap.ok()) {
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

void F_PREVIEW::MarcarReferenciaBorrador(std::vector<fi::ListaPropiedadesPtr>& p_colCampos)
{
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
    CursorEspera espera;
    const std::string tag = text::ucaseTrim(controls::tagOf(m_imgMover[p_intIndex]));
    if (tag == "IZ")
        m_lngIzquierda += 1500;
    else if (tag == "DE")
        m_lngIzquierda -= 1500;
    else if (tag == "AR")
        m_lngArriba += 1500;
    else if (tag == "AB")
        m_lngArriba -= 1500;
    else if (tag == "CE") {
        m_lngArriba = 10;
        m_lngIzquierda = std::max(0, (m_picFondo->width() - m_picPagina->width()) * kTwips / 2);
    }
    ColocarPagina();
}

void F_PREVIEW::ResaltarFlecha(int p_intIndex)
{
    for (int i = 0; i < 5; ++i)
        m_imgAzul[i]->setVisible(i == p_intIndex);
}

void F_PREVIEW::IniciarArrastre(Qt::MouseButtons p_botones, QPoint p_punto)
{
    if (!(p_botones & Qt::LeftButton)) {
        m_booArrastrando = false;
        return;
    }
    if (m_booArrastrando)
        return;
    m_booArrastrando = true;
    m_puntoInicial = p_punto * kTwips;
    m_lngIzquierdaInicial = m_lngIzquierda;
    m_lngArribaInicial = m_lngArriba;
    m_picPagina->setCursor(iconos::arrastre());
}

void F_PREVIEW::ContinuarArrastre(Qt::MouseButtons p_botones, QPoint p_punto)
{
    if (!(p_botones & Qt::LeftButton) || !m_booArrastrando) {
        m_booArrastrando = false;
        return;
    }
    if (m_booMoviendo)
        return;
    m_booMoviendo = true;
    // The point is in the picture's own coordinates, which move with it.
    const QPoint punto = p_punto * kTwips;
    const std::int32_t izquierda = m_lngIzquierda + (punto.x() - m_puntoInicial.x());
    const std::int32_t arriba = m_lngArriba + (punto.y() - m_puntoInicial.y());
    if (izquierda != m_lngIzquierda || arriba != m_lngArriba) {
        m_lngIzquierda = izquierda;
        m_lngArriba = arriba;
        ColocarPagina();
    }
    m_booMoviendo = false;
}

void F_PREVIEW::TerminarArrastre()
{
    m_picPagina->unsetCursor();
    m_booArrastrando = false;
}

void F_PREVIEW::txtPagina_Enter()
{
    if (!m_colIndice)
        return;
    const double v = std::nearbyint(kovel::leadingNumber(m_txtPagina->text().toStdString()));
    if (v < 1 || v > lngNumeroPaginas())
        return;
    CargarPagina(static_cast<std::int32_t>(v), false);
}

bool F_PREVIEW::eventFilter(QObject* p_objeto, QEvent* p_evento)
{
    auto* w = qobject_cast<QWidget*>(p_objeto);
    if (p_evento->type() == QEvent::KeyPress && w && (w == this || isAncestorOf(w))) {
        auto* tecla = static_cast<QKeyEvent*>(p_evento);
        const bool sinModificadores =
            (tecla->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
        if (sinModificadores && (tecla->key() == Qt::Key_PageUp || tecla->key() == Qt::Key_PageDown)) {
            const int indice = tecla->key() == Qt::Key_PageUp ? 1 : 2;
            if (m_cmdPaginacion[indice]->isEnabled())
                cmdPaginacion_Click(indice);
            return true;
        }
        if (w == m_txtPagina && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
            txtPagina_Enter();
            return true;
        }
    }
    if (w == m_txtPagina) {
        if (p_evento->type() == QEvent::FocusIn)
            QTimer::singleShot(0, m_txtPagina, [this] { m_txtPagina->selectAll(); });
        else if (p_evento->type() == QEvent::FocusOut)
            ActualizarNumeroPagina();
        return QWidget::eventFilter(p_objeto, p_evento);
    }
    if (w == m_picPagina) {
        auto* raton = static_cast<QMouseEvent*>(p_evento);
        switch (p_evento->type()) {
        case QEvent::MouseButtonPress: IniciarArrastre(raton->buttons(), raton->position().toPoint()); break;
        case QEvent::MouseMove: ContinuarArrastre(raton->buttons(), raton->position().toPoint()); break;
        case QEvent::MouseButtonRelease: TerminarArrastre(); break;
        default: break;
        }
        return QWidget::eventFilter(p_objeto, p_evento);
    }
    for (int i = 0; i < 5; ++i) {
        if (w == m_imgMover[i] || w == m_imgAzul[i]) {
            if (p_evento->type() == QEvent::MouseMove || p_evento->type() == QEvent::Enter) {
                if (w == m_imgMover[i])
                    ResaltarFlecha(i);
            } else if (p_evento->type() == QEvent::MouseButtonPress) {
                if (w == m_imgMover[i]) {
                    m_imgAzul[i]->move(m_imgMover[i]->pos());
                    m_imgAzul[i]->hide();
                }
            } else if (p_evento->type() == QEvent::MouseButtonRelease) {
                if (w->rect().contains(static_cast<QMouseEvent*>(p_evento)->position().toPoint()))
                    imgMover_Click(i);
            }
            return QWidget::eventFilter(p_objeto, p_evento);
        }
    }
    return QWidget::eventFilter(p_objeto, p_evento);
}

void F_PREVIEW::mouseReleaseEvent(QMouseEvent* p_evento)
{
    m_booArrastrando = false;
    QWidget::mouseReleaseEvent(p_evento);
}

void F_PREVIEW::resizeEvent(QResizeEvent* p_evento)
{
    QWidget::resizeEvent(p_evento);
    const int dx = width() - kAnchoDiseno, dy = height() - kAltoDiseno;
    m_picArriba->setGeometry(0, 0, pxPreview(11565) + dx, pxPreview(615));
    m_lblNumHoja->setGeometry(pxPreview(60), pxPreview(120), pxPreview(1245), pxPreview(315));
    m_lblDescripcionHoja->setGeometry(pxPreview(1410), pxPreview(150), pxPreview(7005) + dx, pxPreview(315));
    // The top buttons keep their right edges and grow to fit their captions.
    const int ancho1 = std::max(pxPreview(1335), m_cmd[1]->sizeHint().width());
    const int ancho0 = std::max(pxPreview(1545), m_cmd[0]->sizeHint().width());
    const int derecha1 = pxPreview(10110 + 1335) + dx;
    m_cmd[1]->setGeometry(derecha1 - ancho1, pxPreview(60), ancho1, pxPreview(435));
    m_cmd[0]->setGeometry(derecha1 - ancho1 - ancho0, pxPreview(60), ancho0, pxPreview(435));
    m_picFondo->setGeometry(0, pxPreview(630), pxPreview(11565) + dx, pxPreview(7245) + dy);
    m_picMover->move(pxPreview(10590) + dx, pxPreview(6900) + dy);
    m_fraBotones->move(std::max(0, (width() - m_fraBotones->width()) / 2), pxPreview(7920) + dy);
}

void F_PREVIEW::cmd_Click(int p_intIndex)
{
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
    if (m_booDescargado)
        return;
    m_booDescargado = true;
    qApp->removeEventFilter(this);
    m_colPagina.reset();
    m_colIndice.reset();
    objPI = nullptr;
    booActivo = false;
    emit descargada();
}

namespace {

class VentanaPreviewQt : public VentanaPreview {
public:
    VentanaPreviewQt() : m_f(std::make_unique<F_PREVIEW>()) {}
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
        QObject::connect(m_f.get(), &F_PREVIEW::descargada, &espera, &QEventLoop::quit);
        m_f->showMaximized();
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
    installFabricaVentanaPreview([] { return std::make_unique<VentanaPreviewQt>(); });
}

} // namespace impresion
