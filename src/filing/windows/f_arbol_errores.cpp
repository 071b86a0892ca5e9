/*
 * Fills a modal dialog with a tree of error groups and their error lines, and prints that tree as
 * a listing. Mostrar runs Cargar, which fetches texts and printers, turns colErrores into nodes
 * behind a bar window and finally measures the layout; then it waits in exec. Cargar leaves two
 * records of the nodes: m_Nodos, in order of creation, which the listing reads, and
 * m_NodosPorClave, through which a group finds its parent. The work on a node runs in ErrorTrap
 * steps, so one bad group or line does not stop the rest. colErrores and objGestorMensajes must be
 * set before loading.
 */
#include "filing/windows/f_arbol_errores.h"

#include "common/widgets/cls_ges_msg.h"
#include "filing/arbol_errores.h"
#include "filing/cursor_espera.h"
#include "filing/impresoras.h"
#include "filing/windows/f_avance.h"
#include "filing/windows/iconos_seleccion.h"
#include "filing/windows/ventana_comun.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

namespace gpre {

namespace {

// Item data role that keeps the picture number beside the icon, since the number cannot be read
// back from a QIcon.
constexpr int kRolImagen = Qt::UserRole + 1;

// The tree view's answer for a key it has no node of.
[[noreturn]] void sinNodo()
{
    // The throw ends the ErrorTrap step it happens in; Cargar raises it when a group's node or its
    // parent's is missing.
    throw kovel::RuntimeError(35601, "Element not found");
}

} // namespace

F_ARBOL_ERRORES::F_ARBOL_ERRORES(QWidget* parent) : QDialog(parent)
{
    setObjectName("F_ARBOL_ERRORES");
    PonerLetraDiseno(this);
    // A fixed dialog border with a close box, out of the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(iconos::libroCerrado());
    setModal(true);
    resize(px(8640), px(6585));

    // The tree, the printer list and the print button are children of this panel, so their places
    // count from its corner. The exit button belongs to the dialog and lies below the panel (top
    // 6060 against a panel height of 5955).
    m_Fra = PanelGris(this, twips(0, 0, 8625, 5955));

    m_Arbol = new QTreeWidget(m_Fra);
    m_Arbol->setObjectName("Arbol");
    m_Arbol->setHeaderHidden(true);
    m_Arbol->setColumnCount(1);
    m_Arbol->setIconSize(QSize(16, 16));
    m_Arbol->setGeometry(twips(150, 180, 8295, 5235));

    m_cboImpresoras = new QComboBox(m_Fra);
    m_cboImpresoras->setObjectName("cboImpresoras");
    m_cboImpresoras->setEditable(false);
    m_cboImpresoras->setGeometry(twips(150, 5550, 7785, 330));

    m_cmdImprimir = new QPushButton(m_Fra);
    m_cmdImprimir->setObjectName("cmdImprimir");
    m_cmdImprimir->setIcon(iconos::impresora());
    // A push button in a QDialog is auto-default unless told otherwise; switched off so that Enter
    // does not start a print.
    m_cmdImprimir->setAutoDefault(false);
    m_cmdImprimir->setGeometry(twips(8010, 5520, 435, 345));
    connect(m_cmdImprimir, &QPushButton::clicked, this, &F_ARBOL_ERRORES::cmdImprimir_Click);

    m_cmdSalir = new QPushButton(this);
    m_cmdSalir->setObjectName("cmd");
    m_cmdSalir->setProperty("Index", 4);
    m_cmdSalir->setProperty("Tag", QStringLiteral("M_SALIR"));
    m_cmdSalir->setAutoDefault(false);
    m_cmdSalir->setGeometry(twips(7470, 6060, 1125, 465));
    connect(m_cmdSalir, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
}

F_ARBOL_ERRORES::~F_ARBOL_ERRORES()
{
    colErrores.reset();
    // The message manager is borrowed: the pointer is dropped, not deleted.
    objGestorMensajes = nullptr;
}

std::string F_ARBOL_ERRORES::strMensaje(const std::string& p_strCodigo) const
{
    return objGestorMensajes ? objGestorMensajes->strMensaje(p_strCodigo) : std::string();
}

QTreeWidgetItem* F_ARBOL_ERRORES::nodo(const std::string& p_strClave) const
{
    const auto it = m_NodosPorClave.find(p_strClave);
    return it == m_NodosPorClave.end() ? nullptr : it->second;
}

// Shows picture 1, 2 or 3 on a node and records its number for intImagenNodo. The empty icon at
// index 0 lets the numbers index the array directly; 0 itself is refused, as 4 is. The icons are
// built on the first call, when the application object that QIcon needs exists.
void F_ARBOL_ERRORES::ponerImagen(QTreeWidgetItem* p_Nodo, int p_intImagen)
{
    static const QIcon imagenes[] = {QIcon(), iconos::error(), iconos::libroAbierto(QColor(250, 215, 60)),
                                     iconos::informativo()};
    if (p_intImagen < 1 || p_intImagen > 3)
        throw kovel::RuntimeError(35600, "Index out of bounds");
    p_Nodo->setIcon(0, imagenes[p_intImagen]);
    p_Nodo->setData(0, kRolImagen, p_intImagen);
}

int F_ARBOL_ERRORES::intImagenNodo(const QTreeWidgetItem* p_Nodo)
{
    // A node that was given no picture has no value under the role, which toInt turns into 0.
    return p_Nodo ? p_Nodo->data(0, kRolImagen).toInt() : 0;
}

void F_ARBOL_ERRORES::CargarComboImpresoras()
{
    auto silencioso = kovel::ErrorTrap::silent();
    silencioso.step("", [&] {
        m_cboImpresoras->clear();
        const std::string actual = kovel::text::ucaseTrim(ImpresoraActual());
        // QComboBox selects the first item added to an empty list by itself, so the -1 has to be
        // set explicitly after filling.
        int seleccion = -1;
        for (const std::string& nombre : ImpresorasInstaladas().nombres) {
            m_cboImpresoras->addItem(QString::fromStdString(nombre));
            if (kovel::text::ucaseTrim(nombre) == actual)
                seleccion = m_cboImpresoras->count() - 1;
        }
        // None selected unless the current printer is listed.
        m_cboImpresoras->setCurrentIndex(seleccion);
    });
    // A step of its own, so the button follows the list's real contents even when filling it
    // failed half-way.
    silencioso.step("", [&] { m_cmdImprimir->setEnabled(m_cboImpresoras->count() > 0); });
}

void F_ARBOL_ERRORES::Cargar()
{
    kovel::ErrorTrap trap;
    // clear deletes the items, so both records of node pointers must be emptied with it or they
    // would dangle on a second load.
    m_Arbol->clear();
    m_Nodos.clear();
    m_NodosPorClave.clear();
    trap.step("Form Load", [&] {
        if (objGestorMensajes)
            objGestorMensajes->CargarMensajes(this, "M_LISTA_ERRORES");
    });
    trap.step("Form Load", [&] { CargarComboImpresoras(); });

    F_AVANCE avance;
    trap.step("Form Load", [&] {
        // The bar runs from 1 to the number of groups. With none, the maximum 0 lies below the
        // minimum 1 and the bar shows full. Its Cancel button stays disabled, as
        // booHabilitarCancelar is not set.
        avance.lngMaximo(colErrores ? colErrores->count() : 0);
        avance.lngMinimo(1);
        avance.lngIncremento(1);
        avance.strTitulo(strMensaje("M_CARGA_ERRORES"));
        avance.strCancelar(strMensaje("M_CANCELAR"));
        avance.Mostrar();
    });
    const std::string espere = strMensaje("M_ESPERE");
    int contador = 0;
    for (int i = 1; colErrores && i <= colErrores->count(); ++i) {
        // Avanzar takes the text by non-const reference, so it gets a fresh copy in each round.
        std::string texto = espere;
        avance.Avanzar(texto);
        // Positions are counted, also those without a group: the 1001st still moves the bar, then
        // ends the loop.
        if (++contador > kMaximoGruposArbol)
            break;
        Ceder();
        std::shared_ptr<componentes::GrupoErrores> grupo = grupoDe(colErrores, i);
        if (!grupo)
            continue;
        const std::string clave = grupo->strClave();
        const std::string padre = grupo->strClavePadre();
        // Stays null when the step below fails; the later steps for this group test it before use.
        QTreeWidgetItem* n = nullptr;
        trap.step("Form Load", [&] {
            if (padre.empty()) {
                n = new QTreeWidgetItem(m_Arbol, QStringList(QString::fromStdString(grupo->strDescripcion())));
            } else {
                // Finds only nodes already built, so a parent group must come before its children
                // in colErrores.
                QTreeWidgetItem* p = nodo(padre);
                if (!p)
                    sinNodo();
                n = new QTreeWidgetItem(p, QStringList(QString::fromStdString(grupo->strDescripcion())));
                ponerImagen(n, 2);
            }
            m_Nodos.push_back(n);
            // emplace keeps the first node of a repeated key: later children hang from that one,
            // while the second node still shows and is listed.
            m_NodosPorClave.emplace(clave, n);
        });
        trap.step("Form Load", [&] {
            if (!n) sinNodo();
            n->setExpanded(grupo->booDesplegado());
        });
        // A picture number of 0 or less keeps what the node has: picture 2 for a child group, none
        // for a top-level one.
        if (grupo->intImagen() > 0)
            trap.step("Form Load", [&] {
                if (!n) sinNodo();
                ponerImagen(n, grupo->intImagen());
            });
        const kovel::CollectionPtr errores = grupo->colErrores();
        for (int e = 1; errores && e <= errores->count(); ++e) {
            trap.step("Form Load", [&] {
                const kovel::CollectionPtr error = errores->collection(e);
                // An error is a row of up to three texts counted from 1; a short row yields empty
                // texts for the missing ones.
                auto parte = [&](int k) { return k <= error->count() ? error->item(k).toText() : std::string(); };
                const std::string linea = strTextoError(parte(1), parte(2), parte(3));
                // Leaves this step only: a blank line gets no node, and raises no error even when
                // the group itself has none.
                if (kovel::text::trim(linea).empty())
                    return;
                if (!n) sinNodo();
                auto* hoja = new QTreeWidgetItem(n, QStringList(QString::fromStdString(linea)));
                ponerImagen(hoja, 1);
                m_Nodos.push_back(hoja);
            });
            Ceder();
        }
    }
    trap.step("Form Load", [&] {
        // The fast finish runs the bar to its end before hiding it, also when the group limit
        // ended the loop early.
        bool rapido = true;
        avance.Descargar(rapido);
    });
    // Reference layout for resizeEvent, which does nothing until tomadas is set; that comes last,
    // so a failure on the way leaves the first load's layout fixed.
    kovel::ErrorTrap::silent().step("", [&] {
        m_Medidas.ventana = size();
        m_Medidas.arbol = m_Arbol->size();
        m_Medidas.marco = m_Fra->size();
        m_Medidas.salir = m_cmdSalir->pos();
        m_Medidas.imprimir = m_cmdImprimir->pos();
        m_Medidas.arribaImpresoras = m_cboImpresoras->y();
        m_Medidas.anchoImpresoras = m_cboImpresoras->width();
        m_Medidas.tomadas = true;
    });
}

void F_ARBOL_ERRORES::Mostrar()
{
    Cargar();
    Centrar(this);
    exec();
}

std::string F_ARBOL_ERRORES::strNivelNodo(const QTreeWidgetItem* p_Nodo, std::int16_t p_intNivel)
{
    // Counts the ancestors on top of the given base: with base 0 a top-level node gives "0", its
    // error lines "1".
    long nivel = p_intNivel;
    for (const QTreeWidgetItem* n = p_Nodo ? p_Nodo->parent() : nullptr; n; n = n->parent())
        ++nivel;
    return std::to_string(nivel);
}

std::vector<NodoListado> F_ARBOL_ERRORES::NodosListado() const
{
    // Follows creation order, not the order on screen: for groups A, B and then A1 under A, the
    // listing has A, its lines, B, its lines, and then A1 at depth 1.
    std::vector<NodoListado> nodos;
    nodos.reserve(m_Nodos.size());
    for (const QTreeWidgetItem* n : m_Nodos)
        nodos.push_back({std::stoi(strNivelNodo(n, 0)), n->text(0).toStdString()});
    return nodos;
}

void F_ARBOL_ERRORES::SeleccionarImpresora()
{
    kovel::ErrorTrap::silent().step("", [&] {
        if (m_cboImpresoras->currentIndex() < 0)
            return;
        const std::string elegida = kovel::text::ucaseTrim(m_cboImpresoras->currentText().toStdString());
        // The installed printers are read again; if the chosen one is no longer among them, the
        // current printer stays as it was.
        for (const std::string& nombre : ImpresorasInstaladas().nombres)
            if (kovel::text::ucaseTrim(nombre) == elegida)
                ImpresoraActual(nombre);
    });
}

void F_ARBOL_ERRORES::cmdImprimir_Click()
{
    CursorEspera espera;
    if (m_cboImpresoras->count() == 0)
        return;
    auto silencioso = kovel::ErrorTrap::silent();
    // Must come before the printer is opened, which goes by ImpresoraActual. With nothing chosen
    // in the list, the current printer is used.
    SeleccionarImpresora();
    std::unique_ptr<kovel::LinePrinter> impresora;
    if (!silencioso.step("", [&] { impresora = ImpresoraDeLineas(ImpresoraActual()); }) || !impresora)
        return;
    std::vector<std::string> lineas;
    silencioso.step("", [&] { lineas = LineasListadoErrores(NodosListado()); });
    ImprimirListadoErrores(*impresora, lineas, objGestorMensajes ? objGestorMensajes->strIdioma : std::string(),
                           windowTitle().toStdString(), m_strModelo, lngTamaLetraListado);
}

void F_ARBOL_ERRORES::resizeEvent(QResizeEvent* p_Evento)
{
    QDialog::resizeEvent(p_Evento);
    if (!m_Medidas.tomadas)
        return;
    // Differences are taken from the measured layout, not from the previous size, so repeated
    // resizing adds up no drift. They are negative when the window grows: measured 600 wide and
    // now 700, dW is -100 and the tree becomes 100 wider.
    const int dW = m_Medidas.ventana.width() - width();
    const int dH = m_Medidas.ventana.height() - height();
    auto silencioso = kovel::ErrorTrap::silent();
    silencioso.step("", [&] { m_Arbol->resize(m_Medidas.arbol.width() - dW, m_Medidas.arbol.height() - dH); });
    silencioso.step("", [&] { m_Fra->resize(m_Medidas.marco.width() - dW, m_Medidas.marco.height() - dH); });
    // The printer list stretches in width but only moves vertically; its left edge and height
    // stay.
    silencioso.step("", [&] {
        m_cboImpresoras->setGeometry(m_cboImpresoras->x(), m_Medidas.arribaImpresoras - dH,
                                     m_Medidas.anchoImpresoras - dW, m_cboImpresoras->height());
    });
    silencioso.step("", [&] { m_cmdSalir->move(m_Medidas.salir - QPoint(dW, dH)); });
    silencioso.step("", [&] { m_cmdImprimir->move(m_Medidas.imprimir - QPoint(dW, dH)); });
}

} // namespace gpre
