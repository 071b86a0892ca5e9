// The taxpayer list window and its commands (see f_declarante_lista.h).
#include "main-program/taxpayers/windows/f_declarante_lista.h"

#include "main-program/taxpayers/windows/f_declarante.h"
#include "main-program/taxpayers/windows/f_nif.h"
#include "ui_f_declarante_lista.h"

#include "main-program/controls/ctrl_lista.h"
#include "main-program/shell/matrices.h"
#include "main-program/shell/mdi.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/pantallas.h"
#include "main-program/startup/programa.h"
#include "main-program/taxpayers/declarante.h"
#include "main-program/taxpayers/reapertura_bd.h"
#include "main-program/taxpayers/red_declarantes.h"
#include "main-program/taxpayers/reglas_declarantes.h"

#include "common/widgets/controls.h"
#include "database/interfaz_almac_dao36.h"
#include "objects/gestor_objetos.h"
#include "platform/told_boxes.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QThread>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using namespace KOVEL_MAIN;

namespace {

// Shows the taxpayers in a list control, narrows them with three combo boxes and runs the commands
// on the selected one. Each combo keeps at most one condition in colAcotacion; the conditions are
// composed into the list's WHERE text and the list is read again. A command on a taxpayer first
// checks that the row still exists, and opening, deleting or showing declarations also takes a
// lock. After a change the list is reloaded before a row is selected, and the combos are refilled.
// The windows for declarations and attached documents are reached through functions registered
// beforehand.
constexpr const char* kPantallaDeclaranteLista = "F_DECLARANTE_LISTA";
constexpr const char* kTituloComandos = "Lista de declantes";

// Created on first use, so registration does not depend on the order in which static objects are
// initialised. Empty until something registers; callers test it first.
F_DECLARANTE_LISTA::AbrirDeclaraciones& abrirDeclaraciones()
{
    static F_DECLARANTE_LISTA::AbrirDeclaraciones fn;
    return fn;
}

struct DocumentosAnexos {
    F_DECLARANTE_LISTA::AbrirDocumentoAnexo abrir;
    F_DECLARANTE_LISTA::DocumentoAnexoDisponible disponible;
};

DocumentosAnexos& documentosAnexos()
{
    static DocumentosAnexos d;
    return d;
}

// Stored captions of the pop-up's items; load sets the user's language.
constexpr const char* kDocumentosAnexos[] = {"Escrito de Rectificación_", "Contestación a Requerimiento_",
                                             "Recurso de Reposición"};

// Runs whatever is queued, including activation and clicks, so window state may differ after the
// call.
void procesarEventos() { QApplication::processEvents(); }

// A null collection or an absent key gives empty text, not an error.
std::string texto(const CollectionPtr& c, const char* clave)
{
    const Value* v = c ? c->find(clave) : nullptr;
    return v ? v->toText() : std::string();
}

} // namespace

// Register before a list window loads: Cargar tests for the function once, to decide whether
// button 3 follows the selection.
void F_DECLARANTE_LISTA::RegistrarDeclaraciones(AbrirDeclaraciones p_fn) { abrirDeclaraciones() = std::move(p_fn); }

void F_DECLARANTE_LISTA::RegistrarDocumentosAnexos(AbrirDocumentoAnexo p_fnAbrir,
                                                   DocumentoAnexoDisponible p_fnDisponible)
{
    documentosAnexos() = {std::move(p_fnAbrir), std::move(p_fnDisponible)};
}

F_DECLARANTE_LISTA::F_DECLARANTE_LISTA(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::F_DECLARANTE_LISTA>()), objDeclarante(std::make_unique<clsDeclarante>())
{
    ui->setupUi(this);
    shell::NombrarMatrices(this);
    setObjectName(kPantallaDeclaranteLista);
    // No menu of the main window is reachable while the list is active: a
    // second list, or the release of the locks its opening does, could
    // otherwise come from there.
    setProperty(Mdi::kMenuPropio, true);
    m_mnuOtrasOpciones = new QMenu(this);
    m_mnuOtrasOpciones->setObjectName("mnuOtrasOpciones");
    // The menu index runs from 1 and the captions from 0. This index is what the registered
    // document functions receive.
    for (int i = 1; i <= 3; ++i) {
        auto* item = new QAction(QString::fromUtf8(kDocumentosAnexos[i - 1]), this);
        item->setObjectName("mnuDocAdjuntos");
        item->setProperty("Index", i);
        addAction(item);
        m_mnuOtrasOpciones->addAction(item);
        connect(item, &QAction::triggered, this, [this, i] { mnuDocAdjuntos_Click(i); });
    }
    // activated is emitted for a choice by the user, not for setCurrentIndex, so code that selects
    // an entry calls cbo_Click itself.
    for (int i = 0; i < 3; ++i)
        connect(combo(i), &QComboBox::activated, this, [this, i] { cbo_Click(i); });
    for (QPushButton* b : findChildren<QPushButton*>()) {
        // The number comes from the control itself and becomes the command number in cmd_Click.
        if (kovel::controls::nameOf(b) != "cmd") continue;
        const int i = static_cast<int>(kovel::controls::indexOf(b));
        connect(b, &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    // Must be direct: the slot changes the item by reference, and the list needs the change when
    // the signal returns.
    connect(lista(), &ctrlLista::BeforeShow, this, &F_DECLARANTE_LISTA::lstDeclarantes_BeforeShow,
            Qt::DirectConnection);
    connect(lista(), &ctrlLista::BeforePrint, this, &F_DECLARANTE_LISTA::lstDeclarantes_BeforePrint,
            Qt::DirectConnection);
    // A double click is the same as button 1: it opens the selected taxpayer.
    connect(lista(), &ctrlLista::DblClick, this, [this] {
        auto trap = kovel::ErrorTrap::silent();
        trap.step("", [&] { cmd_Click(1); });
    });
    lista()->UserControl_ReadProperties({{QStringLiteral("WidthLista"), 7155},
                                         {QStringLiteral("HeightLista"), 3750},
                                         {QStringLiteral("BackColor"), 0xE0E0E0}});
    lista()->MoverTwips(180, 1320, 7155, 4485);
}

F_DECLARANTE_LISTA::~F_DECLARANTE_LISTA()
{
    // A window destroyed without a close event still has to end its list; booTerminado keeps that
    // from happening twice.
    if (!booTerminado) {
        auto trap = kovel::ErrorTrap::silent();
        trap.step("", [&] { lista()->Terminar(); });
    }
}

ctrlLista* F_DECLARANTE_LISTA::lista() const { return ui->lstDeclarantes; }

QComboBox* F_DECLARANTE_LISTA::combo(int p_intIndice) const
{
    return qobject_cast<QComboBox*>(kovel::controls::find(this, "cbo", p_intIndice));
}

std::string F_DECLARANTE_LISTA::strFiltro() const { return lista()->strSQLWhere(); }

std::string F_DECLARANTE_LISTA::strTitulo() const
{
    return kovel::controls::caption(kovel::controls::find(this, "lblTitulo", 0));
}

void F_DECLARANTE_LISTA::showEvent(QShowEvent* event)
{
    if (!booCargado) {
        booCargado = true;
        Cargar();
    }
    QWidget::showEvent(event);
}

bool F_DECLARANTE_LISTA::event(QEvent* event)
{
    const bool r = QWidget::event(event);
    // Show and activation can both arrive for one opening; Activar repeats only the caption, as
    // its selection part runs once.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) {
        auto trap = kovel::ErrorTrap::silent();
        trap.step("", [&] { Activar(); });
    }
    return r;
}

void F_DECLARANTE_LISTA::Cargar()
{
    kovel::ErrorTrap trap;
    const char* titulo = "Carga Formulario";
    trap.step(titulo, [&] { pantallas::AplicarDefinicion(this, kPantallaDeclaranteLista, strIdioma, true); });
    trap.step(titulo, [&] {
        ctrlLista* l = lista();
        // The databases, the language, the configuration and the order are all set before
        // CargarDatos reads the rows.
        l->setBDRead(objBDLectura->Dtb);
        l->setBDWrite(objBDEscritura->Dtb);
        l->setObjFormulario(this);
        l->setIdioma(strIdioma);
        l->ConfigurarLista("LST01_ITEM");
        for (int n : {1, 2, 5}) l->AddControlDependiente("Cmd", n);
        // The returns and the attached documents join the dependent buttons
        // once their windows are there; until then they stay disabled.
        if (abrirDeclaraciones()) l->AddControlDependiente("Cmd", 3);
        if (documentosAnexos().abrir) l->AddControlDependiente("Cmd", 11);
        // A document is offered only if the registered check exists and answers yes for its index.
        for (QAction* item : m_mnuOtrasOpciones->actions())
            item->setEnabled(documentosAnexos().disponible &&
                             documentosAnexos().disponible(item->property("Index").toInt()));
        kovel::controls::setEnabled(kovel::controls::find(this, "cmd", 3), false);
        kovel::controls::setEnabled(kovel::controls::find(this, "cmd", 11), false);
        l->setFicheroINI(programa::strFicheroINI());
        l->booEstablecerOrden("NOMBRE", nullptr, "ASC");
        l->CargarDatos(true, true);
    });
    // Lets Activar make the initial selection once.
    booPrimeraActivacion = true;
    CargarValoresCombo();
    // The opener may hand over conditions from an earlier list. They can be restored only after
    // the combos are filled, since each value is looked up among the entries.
    if (colAcotacion && !colAcotacion->empty()) RestaurarAcotacion();
}

void F_DECLARANTE_LISTA::Activar()
{
    // Activation can come before the load, when the list control is not yet configured.
    if (!booCargado) return;
    procesarEventos();
    lista()->setStrNumRegistros(kovel::text::trim(strObtenerMensaje("PAN", 74, strIdioma)));
    if (!booPrimeraActivacion) return;
    booPrimeraActivacion = false;
    // Selects the taxpayer the opener asked for, once the pending events have run and after a
    // pause of a tenth of a second, during which the window does not respond.
    if (!strNifSeleccionado.empty()) {
        procesarEventos();
        QThread::msleep(100);
        SeleccionarNif(strNifSeleccionado);
    }
}

void F_DECLARANTE_LISTA::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    kovel::ErrorTrap trap;
    trap.step("Form_Resize", [&] {
        QWidget* marco = kovel::controls::find(this, "Fra", 0);
        QWidget* boton = kovel::controls::find(this, "cmd", 0);
        // Centres the frame and raises it by the height of one button: a window 600 high with a
        // frame of 400 and a button of 30 puts the top at 70.
        marco->move((width() - marco->width()) / 2, (height() - marco->height()) / 2 - boton->height());
    });
}

void F_DECLARANTE_LISTA::closeEvent(QCloseEvent* event)
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("", [&] {
        // Ends the list while the window still exists; the flag set below tells the destructor
        // that it is done.
        if (!booTerminado) lista()->Terminar();
    });
    booTerminado = true;
    QWidget::closeEvent(event);
}

// Refills the three combos and keeps their choice. Run at load and again after commands that may
// have changed which tax situations exist.
void F_DECLARANTE_LISTA::CargarValoresCombo()
{
    kovel::ErrorTrap trap;
    const char* titulo = "Cargar valores combo";
    std::string recordado[3];
    bool hayRecordados = false;
    // While this is set cbo_Click returns at once, so emptying and filling the boxes cannot alter
    // the filter.
    booCargandoCombos = true;
    for (int i = 0; i < 3; ++i) {
        trap.step(titulo, [&] {
            QComboBox* c = combo(i);
            if (c->count() > 0) {
                // The text is remembered, not the index, because the new entries may stand at
                // other positions.
                recordado[i] = c->currentText().toStdString();
                hayRecordados = true;
            }
            c->clear();
        });
    }
    const std::string columna = strIdioma == "E" ? "SIT_TRIB_EUS" : "SIT_TRIB_CAS";
    // The situations come from the rows of LST01, in the column of the user's language.
    CargarCombo(2, "SELECT DISTINCT " + columna + " FROM LST01 ORDER BY " + columna);
    CargarCombo(0, "SELECT CODIGO FROM ABECEDARIO ORDER BY CODIGO");
    CargarCombo(1, "SELECT CODIGO FROM ABECEDARIO ORDER BY CODIGO");
    booCargandoCombos = false;
    for (int i = 0; i < 3; ++i) {
        trap.step(titulo, [&] {
            QComboBox* c = combo(i);
            // On the first fill every box goes to its "all" entry. No condition flag is set yet,
            // so cbo_Click returns early: the list is not read again, and conditions handed over
            // in colAcotacion survive for RestaurarAcotacion.
            if (!hayRecordados) {
                c->setCurrentIndex(0);
                cbo_Click(i);
                return;
            }
            const int n = c->findText(QString::fromStdString(recordado[i]), Qt::MatchExactly);
            c->setCurrentIndex(n);
            // Applies the choice again. An "all" entry with no condition in force costs nothing,
            // but a condition in force reads the list once more.
            if (n >= 0) cbo_Click(i);
        });
    }
}

void F_DECLARANTE_LISTA::CargarCombo(int p_intIndice, const std::string& p_strSQL)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Cargar combo";
    QComboBox* c = combo(p_intIndice);
    // Must be the first entry: cbo_Click takes index 0, not the text, as meaning no condition.
    trap.step(titulo, [&] { c->addItem(QString::fromUtf8(strIdioma == "E" ? "(Denak)" : "(Todos)")); });
    trap.step(titulo, [&] {
        auto filas = Collection::create();
        // If the read gives no rows, the combo still offers the "all" entry.
        objBDEscritura->booCargarColeccion(filas, p_strSQL, 0);
        for (const auto& v : *filas) {
            auto fila = v.value.objectAs<Collection>();
            // The first column of each row; positions in these collections start at 1.
            if (fila && !fila->empty()) c->addItem(QString::fromStdString(fila->item(1).toText()));
        }
    });
}

void F_DECLARANTE_LISTA::RestaurarAcotacion()
{
    const std::string situacion = strIdioma == "E" ? "SIT_TRIB_EUS" : "SIT_TRIB_CAS";
    const std::pair<std::string, int> pares[] = {{"NOMBRE_DESDE", 0}, {"NOMBRE_HASTA", 1}, {situacion, 2}};
    for (const auto& [campo, indice] : pares) {
        auto trap = kovel::ErrorTrap::silent();
        trap.step("", [&] {
            // Conditions are keyed by column. A situation chosen in the other language sits under
            // the other column's key and is not restored here.
            if (!colAcotacion->contains(campo)) return;
            const QString valor = QString::fromStdString(texto(colAcotacion->collection(campo), "VALOR"));
            QComboBox* c = combo(indice);
            const int n = c->findText(valor, Qt::MatchExactly);
            // A value that is no longer offered is passed over and its box keeps the present
            // choice.
            if (n < 0) return;
            c->setCurrentIndex(n);
            cbo_Click(indice);
        });
    }
}

// Replaces the condition of a column. The removal has its own step, so the new condition is added
// even if removing fails. A replaced condition moves to the end, and the composed text follows
// that order.
void F_DECLARANTE_LISTA::AgregarAcotacion(const CollectionPtr& p_colEntrada, const std::string& p_strCampo)
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("", [&] {
        if (colAcotacion->contains(p_strCampo)) colAcotacion->remove(p_strCampo);
    });
    trap.step("", [&] { colAcotacion->add(p_colEntrada, p_strCampo); });
}

void F_DECLARANTE_LISTA::cbo_Click(int p_intIndice)
{
    if (booCargandoCombos) return;
    kovel::ErrorTrap trap;
    const char* titulo = "Selección combo";
    trap.step(titulo, [&] {
        QComboBox* c = combo(p_intIndice);
        const bool todos = c->currentIndex() == 0;
        const std::string valor = c->currentText().toStdString();
        std::string campo, operador;
        // Points to the flag of the chosen combo, which tells whether its condition is in force.
        bool* bandera = nullptr;
        switch (p_intIndice) {
        case 0: campo = "NOMBRE_DESDE"; operador = ">="; bandera = &booAcotacionDesde; break;
        case 1: campo = "NOMBRE_HASTA"; operador = "<="; bandera = &booAcotacionHasta; break;
        default:
            campo = strIdioma == "E" ? "SIT_TRIB_EUS" : "SIT_TRIB_CAS";
            operador = "=";
            bandera = &booAcotacionSituacion;
        }
        // The old state must be read before the flag is overwritten; the two lines below compare
        // both.
        const bool antes = *bandera;
        *bandera = !todos;
        // No condition before and none now: the rows would be the same, so the list is not read
        // again.
        if (!antes && todos) return;
        // Goes before the new entry: changing from B to D in the first combo removes the old
        // NOMBRE_DESDE condition and then adds the new one.
        if ((antes || todos) && colAcotacion->contains(campo)) colAcotacion->remove(campo);
        if (!todos) {
            auto entrada = Collection::create();
            entrada->add(Value(valor), "VALOR");
            entrada->add(Value(campo), "CAMPO");
            entrada->add(Value(operador), "OPERADOR");
            AgregarAcotacion(entrada, campo);
        }
        // Composed afresh from all the conditions: B in the first combo and D in the second give
        // NOMBRE_DESDE>='B' AND NOMBRE_HASTA<='E'.
        lista()->setStrSQLWhere(reglas_declarantes::strComponerSQLFiltro(colAcotacion));
        procesarEventos();
        lista()->CargarDatos(true, true);
        // A reload loses the position, so the remembered taxpayer is selected again afterwards.
        SeleccionarNif(strNifSeleccionado);
    });
}

void F_DECLARANTE_LISTA::SeleccionarNif(const std::string& p_strNif)
{
    auto seleccion = Collection::create();
    // The list prepares the selection entry, the tax number is then written into it, and only
    // after that can it be used to position.
    lista()->InicializarColeccionSeleccion(seleccion);
    lista()->ModificarCampoElementoSel(seleccion, "NIF", p_strNif);
    lista()->Posicionar(seleccion);
}

// Gives the Basque user the Basque situation text under the key SIT_TRIB_CAS, the column the list
// shows. Items lacking either column pass unchanged.
void F_DECLARANTE_LISTA::lstDeclarantes_BeforeShow(CollectionPtr& p_colItem, std::string&)
{
    if (strIdioma != "E") return;
    kovel::ErrorTrap trap;
    trap.step("lstDeclarantes_BeforeShow", [&] {
        if (!p_colItem || !p_colItem->contains("SIT_TRIB_CAS") || !p_colItem->contains("SIT_TRIB_EUS")) return;
        // Replaced in its place, so the column keeps its position.
        const Value eus = p_colItem->item("SIT_TRIB_EUS");
        const int posicion = *p_colItem->indexOf("SIT_TRIB_CAS");
        // A temporary key holds the place. From CAS, EUS the steps go to BORRAR, CAS, EUS; then
        // BORRAR, EUS; then CAS, BORRAR, EUS; and end at CAS, EUS with the Basque text in both.
        // The key SIT_TRIB_CAS is never present twice.
        p_colItem->addBefore(eus, posicion, "BORRAR_SIT_TRIB_CAS");
        p_colItem->remove("SIT_TRIB_CAS");
        p_colItem->addBefore(eus, *p_colItem->indexOf("BORRAR_SIT_TRIB_CAS"), "SIT_TRIB_CAS");
        p_colItem->remove("BORRAR_SIT_TRIB_CAS");
    });
}

void F_DECLARANTE_LISTA::lstDeclarantes_BeforePrint()
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("", [&] {
        ctrlLista* l = lista();
        // Taken from the caption on screen, so the printed title is in the user's language.
        l->strTituloImpresion = strTitulo();
        l->strTituloModelo = "IVA";
        l->strSubTituloImpresion.clear();
        l->TipoImpresion = 0;
        l->intTamanoFuenteImpresion = 9;
    });
}

// ---- Commands ----

void F_DECLARANTE_LISTA::cmd_Click(int p_intIndice)
{
    kovel::ErrorTrap trap;
    // The taxpayer the opener asked for is forgotten at the first command, so a later filter
    // change does not jump back to it.
    strNifSeleccionado.clear();
    std::string nif;
    bool simplificado = false;
    // New (0), close (4) and help (7) need no selected taxpayer.
    if (p_intIndice != 0 && p_intIndice != 4 && p_intIndice != 7) {
        // Stays false if nothing is selected or reading the selection fails; either way the
        // command ends without a message from here.
        bool seguir = false;
        trap.step(kTituloComandos, [&] {
            CollectionPtr elegido = lista()->colElementoSeleccionado();
            if (lista()->lngNumRegistros() < 1 || !elegido || elegido->empty()) return;
            nif = texto(elegido, "NIF");
            simplificado = reglas_declarantes::booSituacionSimplificada(texto(elegido, "SIT_TRIB_CAS"));
            seguir = true;
        });
        if (!seguir) return;
        bool existe = false;
        // Must exist before the read: its count tells whether a box was shown while reading.
        const kovel::ToldBoxes lectura;
        trap.step(kTituloComandos, [&] {
            clsDeclarante prueba;
            // Reads the taxpayer from the database, not the list, because another workstation may
            // have deleted it since the list was loaded.
            existe = prueba.booBAS_MEM(Collection::create(), nif);
        });
        // A read the disk failed says so (its own box, or the database's),
        // never that another user took the taxpayer away.
        if (!existe && red_declarantes::booFalloDeDiscoTrabajo(lectura.count() > 0)) return;
        if (!existe) {
            trap.step(kTituloComandos, [&] {
                kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "",
                                   strObtenerMensaje("CLS", 5, strIdioma));
                // The list is out of date, so it is read again after the message and the combos
                // are refilled with it.
                lista()->CargarDatos(true);
                lista()->Posicionar(lista()->colElementoSeleccionado());
                CargarValoresCombo();
            });
            return;
        }
    }
    switch (p_intIndice) {
    case 0:
    case 1:
        // Button 0 arrives with an empty number, which opens the window for a new taxpayer.
        MostrarDeclarante(nif);
        break;
    case 2:
        trap.step(kTituloComandos, [&] {
            // The lock is taken before the question, so the user is not asked about a taxpayer
            // someone else is working on.
            if (!red_declarantes::booBloquear("DECLARANTE", nif)) {
                if (!red_declarantes::booFalloDeDiscoRed())
                    kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, strTitulo(),
                                       strObtenerMensaje("PAN", 7, strIdioma));
                return;
            }
            kovel::MessageRequest r;
            r.icon = kovel::MsgIcon::Question;
            r.buttons = kovel::MsgButtons::YesNo;
            r.title = std::string(strIdioma == "E" ? "Aitortzaile ezabatu:" : "Borrar declarante:") + " " + nif;
            r.text = strObtenerMensaje("PAN", 3, strIdioma);
            if (kovel::showMessage(r) == kovel::MsgAnswer::Yes) BorrarDeclarante(nif);
        });
        break;
    case 3:
        MostrarDeclaraciones(nif);
        break;
    case 4:
        trap.step(kTituloComandos, [&] {
            // Inside the main window the list sits in an MDI frame; closing the frame takes the
            // list with it.
            if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
                sub->close();
            else
                close();
        });
        break;
    case 5:
        ModificarNif(nif, simplificado);
        break;
    case 11:
        // popup returns at once. The chosen item runs later through mnuDocAdjuntos_Click, which
        // reads the selection again.
        trap.step(kTituloComandos, [&] { m_mnuOtrasOpciones->popup(QCursor::pos()); });
        break;
    case 7:
        trap.step(kTituloComandos, [&] {
            if (Mdi* mdi = Mdi::principal())
                QMetaObject::invokeMethod(mdi, "MostrarAyuda", Q_ARG(QString, QStringLiteral("IVA")),
                                          Q_ARG(QString, QStringLiteral("LISDEC")));
        });
        break;
    default:
        break;
    }
}

void F_DECLARANTE_LISTA::mnuDocAdjuntos_Click(int p_intIndice)
{
    kovel::ErrorTrap trap;
    const char* titulo = "mnuDocAdjuntos";
    std::string nif, nombre;
    if (!documentosAnexos().abrir) return;
    trap.step(titulo, [&] { nif = texto(lista()->colElementoSeleccionado(), "NIF"); });
    trap.step(titulo, [&] {
        auto declarante = Collection::create();
        // The name comes from the stored taxpayer, as it may differ from what the list last read.
        objDeclarante->booBAS_MEM(declarante, nif);
        objGestorObjetos->RecuperarValor("DECLARANTE", "NOMBRE", nombre, declarante);
    });
    trap.step(titulo, [&] { documentosAnexos().abrir(p_intIndice, strIdioma, nif, nombre); });
}

// Opens the taxpayer window, empty for an empty number. The lock for a stored taxpayer is taken
// before the window opens and released on both ways out after it closes.
void F_DECLARANTE_LISTA::MostrarDeclarante(const std::string& p_strNif)
{
    kovel::ErrorTrap trap;
    const char* titulo = "MostrarDeclarante";
    auto declarante = Collection::create();
    objDeclarante->booBAS_MEM(declarante, p_strNif);
    std::unique_ptr<F_DECLARANTE> ventana;
    if (!trap.step(titulo, [&] {
            ventana = std::make_unique<F_DECLARANTE>(this);
            ventana->strIdioma = strIdioma;
        }))
        return;
    // Filling colDatos is what tells the window that the taxpayer exists; for a new one it is left
    // empty.
    if (!p_strNif.empty()) {
        bool bloqueado = false;
        trap.step(titulo, [&] {
            ventana->colDatos->add(declarante, "DECLARANTE");
            bloqueado = red_declarantes::booBloquear("DECLARANTE", p_strNif);
        });
        if (!bloqueado) {
            // If the network disk failed, the refusal is not reported as a lock held by another
            // user.
            if (!red_declarantes::booFalloDeDiscoRed())
                kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, strTitulo(),
                                   strObtenerMensaje("PAN", 7, strIdioma));
            return;
        }
    }
    trap.step(titulo, [&] { ventana->exec(); });
    // With the disk of the data folder gone the window's own box has told
    // it; reading the list again could only add a box for each of its reads.
    if (!KOVEL_MAIN::booBDEscrituraEnSuSitio() || !reapertura_bd::booAntesDeAccion()) {
        red_declarantes::Desbloquear("DECLARANTE", "");
        return;
    }
    trap.step(titulo, [&] {
        procesarEventos();
        std::string nif;
        // Taken from the window, because the number of a new taxpayer is known only after the user
        // has typed it. The outcome of the dialog is not examined, so the list is also read again
        // after a cancel.
        if (ventana->colDatos->contains("DECLARANTE"))
            objGestorObjetos->RecuperarValor("DECLARANTE", "NIF", nif, ventana->colDatos->collection("DECLARANTE"));
        lista()->CargarDatos(true);
        SeleccionarNif(nif);
        // Comes last: the saved taxpayer may have brought in a situation the combo did not yet
        // offer.
        CargarValoresCombo();
    });
    red_declarantes::Desbloquear("DECLARANTE", "");
}

void F_DECLARANTE_LISTA::BorrarDeclarante(const std::string& p_strNif)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Borrar Declarante";
    auto declarante = Collection::create();
    trap.step(titulo, [&] {
        // The delete works on the loaded taxpayer. Both calls share one step, so an error raised
        // by the read also skips the delete.
        objDeclarante->booBAS_MEM(declarante, p_strNif);
        objDeclarante->booELIMINAR(declarante, strIdioma);
    });
    // A step of its own, so the list shows the real state even if the delete failed.
    trap.step(titulo, [&] {
        lista()->CargarDatos(true);
        lista()->Posicionar(lista()->colElementoSeleccionado());
        CargarValoresCombo();
    });
}

void F_DECLARANTE_LISTA::MostrarDeclaraciones(const std::string& p_strNif)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Mostrar Declaraciones";
    if (!abrirDeclaraciones()) return;
    bool bloqueado = false;
    // An error while locking ends the command here; a plain refusal goes on to the message below.
    if (!trap.step(titulo, [&] { bloqueado = red_declarantes::booBloquear("DECLARANTE", p_strNif); })) return;
    if (!bloqueado) {
        if (!red_declarantes::booFalloDeDiscoRed())
            kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, strTitulo(),
                               strObtenerMensaje("PAN", 7, strIdioma));
        return;
    }
    auto declarante = Collection::create();
    objDeclarante->booBAS_MEM(declarante, p_strNif);
    // The current filter goes along with the taxpayer, in the same form a list window accepts in
    // colAcotacion. The lock taken above is still held at this point.
    trap.step(titulo, [&] { abrirDeclaraciones()(declarante, strIdioma, colAcotacion); });
    // Closes this list through its own close command, even if opening the declarations failed.
    trap.step(titulo, [&] { cmd_Click(4); });
}

// Changes a tax number under exclusive access to the database. p_strNif receives the new number,
// which is then used to select the row.
void F_DECLARANTE_LISTA::ModificarNif(std::string& p_strNif, bool p_booSimplificado)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Modificar Nif";
    // Set on every path where nothing changed or the database may not be back in shared use; the
    // list is then left as it is.
    bool sinRecargar = false;
    bool exclusivo = false;
    if (!trap.step(titulo, [&] { exclusivo = red_declarantes::booAccesoExclusivo(strTitulo(), strIdioma); }))
        sinRecargar = true;
    if (!exclusivo) {
        sinRecargar = true;
    } else {
        if (!trap.step(titulo, [&] {
                F_NIF ventana(this);
                ventana.strNif = p_strNif;
                ventana.booSimplificado = p_booSimplificado;
                ventana.strIdioma = strIdioma;
                ventana.exec();
                // A cancelled window leaves the number alone and needs no reload.
                if (ventana.booModificado)
                    p_strNif = ventana.strNif;
                else
                    sinRecargar = true;
            }))
            sinRecargar = true;
        // Runs whether the change was made, cancelled or failed, since exclusive access keeps the
        // other users out. It must come before the list is read again.
        if (!trap.step(titulo, [&] { red_declarantes::booConectarAccesoCompartido(); })) sinRecargar = true;
    }
    procesarEventos();
    if (!sinRecargar) {
        trap.step(titulo, [&] {
            lista()->CargarDatos(true);
            SeleccionarNif(p_strNif);
        });
    }
}
