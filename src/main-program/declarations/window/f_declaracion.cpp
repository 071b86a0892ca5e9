/*
 * Fills the container window of one open return and answers its buttons. Form_Load binds the
 * window to its screen definition, has MEM_PAN carry the data to the controls, and then adapts
 * lines and buttons to the model. MEM_PAN recalculates the return before filling the screen and
 * finishes with AlmacenarEtiquetas, which reads the captions just written to decide which result
 * lines appear. Clicks on buttons 3 to 9 open model screens; the others go to registered actions
 * or to the shared handler. Most work runs in separate trapped steps, so one failing control does
 * not stop the rest.
 */
#include "main-program/declarations/window/f_declaracion.h"

#include "ui_f_declaracion.h"

#include "common/regional_settings.h"
#include "common/widgets/b_utilidades_comun_ventanas.h"
#include "common/widgets/controls.h"
#include "errors/gestor_errores.h"
#include "errors/lista_errores.h"
#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/declaraciones.h"
#include "main-program/declarations/window/acciones_declaracion.h"
#include "main-program/declarations/window/eleccion_pantalla.h"
#include "main-program/declarations/window/estado_errores.h"
#include "main-program/declarations/window/f_lista_errores.h"
#include "main-program/declarations/window/formato_contenedor.h"
#include "main-program/declarations/window/pantalla_modelo.h"
#include "main-program/declarations/window/registro_pantallas.h"
#include "main-program/declarations/semestre.h"
#include "main-program/shell/matrices.h"
#include "main-program/shell/mdi.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/opciones_desarrollo.h"
#include "objects/gestor_objetos.h"
#include "database/interfaz_almac_dao36.h"
#include "periods/control_periodo.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "screens/cls_definicion_pantalla.h"
#include "screens/cls_gestor_pantallas.h"
#include "screens/cls_interfaz_pantalla.h"
#include "vat/gestor_iva.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

namespace ctl = kovel::controls;

// Rounds to the nearest pixel at 15 twips each: 1290 gives 1297 / 15 = 86, and 2000 gives 2007 /
// 15 = 133.
constexpr int twips(int t) { return (t + 7) / 15; }

// A missing collection is raised as error 91, which the callers' trapped steps can catch, instead
// of dereferencing null. The two manager accessors below do the same for their globals.
kovel::CollectionPtr objeto(const kovel::CollectionPtr& col, const char* nombre)
{
    if (!col) throw kovel::RuntimeError(91, "Object variable not set");
    return col->collection(nombre);
}
std::string texto(const kovel::CollectionPtr& col, const char* obj, const char* prop)
{
    return objeto(col, obj)->item(prop).toText();
}
clsGestorIVA& gestorIVA()
{
    if (!KOVEL_MAIN::objGestorIVA) throw kovel::RuntimeError(91, "Object variable not set");
    return *KOVEL_MAIN::objGestorIVA;
}
clsGestorPantallas& gestorPantallas()
{
    if (!KOVEL_MAIN::objGestorPantallas) throw kovel::RuntimeError(91, "Object variable not set");
    return *KOVEL_MAIN::objGestorPantallas;
}

} // namespace

F_DECLARACION::F_DECLARACION(QWidget* parent)
    : VentanaContenedor(parent)
    , ui(std::make_unique<Ui::F_DECLARACION>())
{
    ui->setupUi(this);
    PrepararVentana();
}

// Defaulted here and not in the class, because the unique_ptr needs the complete Ui::F_DECLARACION
// to delete it.
F_DECLARACION::~F_DECLARACION() = default;

void F_DECLARACION::Form_Load()
{
    kovel::ErrorTrap trap;
    const char* titulo = "Carga de la pantalla";
    m_booActivo = true;
    trap.step(titulo, [&] {
        // The definition sets up the window and InicializarInterfaz then binds it under the same
        // key, m_strPantalla, by which MEM_PAN later looks up the interface; hence this step comes
        // before MEM_PAN.
        auto definicion = gestorPantallas().Definiciones()->item(m_strPantalla).objectAs<clsDefinicionPantalla>();
        if (!definicion) throw kovel::RuntimeError(13, "Type mismatch");
        definicion->booInicializarPantalla(this, m_strIdioma, true);
        if (!KOVEL_MAIN::objGestorObjetos) throw kovel::RuntimeError(91, "Object variable not set");
        gestorPantallas().InicializarInterfaz(this, *KOVEL_MAIN::objGestorObjetos, m_strPantalla, m_strIdioma);
    });
    // Kept outside the step because later steps use them. If a read fails, that value and the ones
    // after it stay empty, and an empty model is treated below as neither 303, 322 nor 390.
    std::string modelo, rdm, sitRes;
    trap.step(titulo, [&] {
        modelo = texto(m_colDatos, "DECLARACION", "MODELO");
        rdm = texto(m_colDatos, "DECLARANTE", "RDM");
        sitRes = texto(m_colDatos, "DECLARANTE", "SIT_TRIB_RES");
    });
    trap.step(titulo, [&] {
        if (!KOVEL_MAIN::objBDLectura) throw kovel::RuntimeError(91, "Object variable not set");
        m_objControlPeriodo->Inicializar(2010, KOVEL_MAIN::booModelo310Disponible, KOVEL_MAIN::objBDLectura->Dtb, rdm,
                                         sitRes == "S");
    });
    FijarSemestre();
    MEM_PAN();
    trap.step(titulo, [&] {
        ctl::setCaption(ctl::find(this, "lblDat", 2), KOVEL_MAIN::strSituacionTributaria(m_colDatos, m_strIdioma));
        ctl::setCaption(ctl::find(this, "lblDat", 20), KOVEL_MAIN::strSituacionGrupo(m_colDatos, m_strIdioma));
    });
    // Read after MEM_PAN, which has run ActualizarCabecera over the same data. AbrirPantalla
    // passes the flag on to each model screen.
    trap.step(titulo, [&] { m_booComprobarCompensar = texto(m_colDatos, "CABECERA", "TIPO_RDO") == "C"; });
    const bool grupo = KOVEL_MAIN::booPerteneceGrupo(m_colDatos);
    trap.step(titulo, [&] {
        if (modelo != "390") {
            // Only the first entry names std::pair: the list's element type is deduced from it and
            // the other braces convert to it. Button 9 is among the controls hidden, in line with
            // booPantallaBoton, which gives it a screen for a 390 only.
            for (auto [n, i] : {std::pair{"lbl", 17}, {"cmd", 9}, {"lbl", 23}, {"lblDat", 16}})
                ctl::find(this, n, i)->setVisible(false);
        }
    });
    trap.step(titulo, [&] {
        QWidget* lbl31 = ctl::find(this, "lbl", 31);
        QWidget* dat22 = ctl::find(this, "lblDat", 22);
        if (modelo == "303" || modelo == "390") {
            // The monthly-refund line moves beside the tax situation, or
            // beside the main activity for a group member's 390.
            QWidget* fila = ctl::find(this, "lbl", (modelo == "390" && grupo) ? 5 : 1);
            lbl31->move(lbl31->x(), fila->y());
            // Takes the row from lbl31 after its move, so the caption and its value stay on one
            // line.
            dat22->move(dat22->x(), lbl31->y());
            ctl::setCaption(dat22, KOVEL_MAIN::strSINO_RDM(m_colDatos, m_strIdioma));
        } else if (modelo == "322") {
            lbl31->setVisible(false);
            dat22->setVisible(false);
        }
    });
    trap.step(titulo, [&] {
        if (modelo == "303" || (modelo == "390" && !grupo)) {
            for (auto [n, i] : {std::pair{"lbl", 24}, {"lblDat", 19}, {"lbl", 25}, {"lblDat", 20}, {"lbl", 30},
                                {"lblDat", 21}})
                ctl::find(this, n, i)->setVisible(false);
        }
    });
    // Has to run before HabilitarBotones: this step may enable button 11 through the development
    // option, and HabilitarBotones then disables it again if no filing action is registered.
    trap.step(titulo, [&] { HabilitarImpresion(); });
    trap.step(titulo, [&] {
        if (modelo == "322") {
            ui->fraPanelRdo322->setVisible(true);
            ui->fraPanelRdo322->setStyleSheet("background-color: #e0e0e0;");
        } else {
            ui->fraPanelRdo322->setVisible(false);
        }
    });
    trap.step(titulo, [&] { HabilitarBotones(); });
}

void F_DECLARACION::HabilitarImpresion()
{
    const std::string modelo = texto(m_colDatos, "DECLARACION", "MODELO");
    const bool grupo = KOVEL_MAIN::booPerteneceGrupo(m_colDatos);
    // The refund mark is read from a different object for each model: DECLARANTE for a 390,
    // DECLARACION for a 303. A return that meets none of these conditions leaves the print caption
    // and button as they were.
    const bool restringida = modelo == "322" || (modelo == "390" && grupo) ||
                             (modelo == "390" && KOVEL_MAIN::booRDM(m_colDatos, "DECLARANTE")) ||
                             (modelo == "303" && KOVEL_MAIN::booRDM(m_colDatos, "DECLARACION"));
    if (restringida) {
        const bool permitida =
            KOVEL_MAIN::objOpcionesDesarrollo && KOVEL_MAIN::objOpcionesDesarrollo->booValorVariable("IMPRIMIR_GRUPO", false);
        ctl::find(this, "lbl", 26)->setEnabled(permitida);
        ctl::find(this, "cmd", 11)->setEnabled(permitida);
    }
}

// Buttons stay usable only where what they do exists in this program.
void F_DECLARACION::HabilitarBotones()
{
    const std::string modelo = m_objDeclaracion->strModelo();
    const bool grupo = KOVEL_MAIN::booPerteneceGrupo(m_colDatos);
    for (std::int16_t i = 3; i <= 9; ++i) {
        PantallaBoton p;
        // The result can be ignored because 3 to 9 are exactly the buttons the function accepts.
        // For a 303, button 9 comes back as booModeloNoTratado and is disabled.
        booPantallaBoton(i, modelo, KOVEL_MAIN::boo2Semestre2010, grupo, p);
        if (QWidget* b = ctl::tryFind(this, "cmd", i))
            b->setEnabled(!p.booModeloNoTratado && pantallas_modelo::booRegistrada(p.strFormulario));
    }
    // From here on buttons are only disabled, never enabled, so an earlier decision to disable
    // printing stands.
    if (!acciones_declaracion::PresentarDeclaracion()) {
        ctl::find(this, "cmd", 0)->setEnabled(false);
        ctl::find(this, "cmd", 11)->setEnabled(false);
    }
    if (!acciones_declaracion::MostrarPeriodo()) ctl::find(this, "cmd", 2)->setEnabled(false);
    if (!acciones_declaracion::GenerarBorrador()) ctl::find(this, "cmd", 12)->setEnabled(false);
}

// The order matters: the return's identity, the half-year flag, a new error list, the
// calculations, the header, the controls and finally the result lines. Each stage works on what
// the ones before it left in m_colDatos, m_objDeclaracion or m_objListaErrores.
void F_DECLARACION::MEM_PAN()
{
    kovel::ErrorTrap trap;
    const char* titulo = "MEM->PAN";
    std::string modelo;
    trap.step(titulo, [&] {
        modelo = texto(m_colDatos, "DECLARACION", "MODELO");
        auto declaracion = objeto(m_colDatos, "DECLARACION");
        m_objDeclaracion->strModelo(modelo);
        // A year or sequence that cannot be read as a number becomes 0.
        m_objDeclaracion->lngEjercicio(declaracion->item("EJERCICIO").toLong().value_or(0));
        m_objDeclaracion->strPeriodo(declaracion->item("PERIODO").toText());
        m_objDeclaracion->lngSecuencia(declaracion->item("SECUENCIA").toLong().value_or(0));
        m_objDeclaracion->strNif(texto(m_colDatos, "DECLARANTE", "NIF"));
    });
    // The flag always describes the return in hand.
    FijarSemestre();
    trap.step(titulo, [&] {
        const std::string autComp = objeto(m_colDatos, gestorIVA().strObjetoMod(modelo).c_str())->item("AUT_COMP").toText();
        QWidget* banner = ctl::find(this, "lblDat", 29);
        if (autComp == "S") {
            ctl::setCaption(banner, KOVEL_MAIN::strObtenerMensaje("PAN", 67, m_strIdioma));
            banner->setVisible(true);
        } else {
            ctl::setCaption(banner, "");
            banner->setVisible(false);
        }
    });
    trap.step(titulo, [&] {
        // Dropped before the new one is requested, so if that fails the list is null and not the
        // previous one. ObtenerEstadoErrores then reports both flags and the picture shows "MAL".
        m_objListaErrores.reset();
        if (!KOVEL_MAIN::objGestorErrores) throw kovel::RuntimeError(91, "Object variable not set");
        m_objListaErrores = KOVEL_MAIN::objGestorErrores->objCrearListaErrores();
    });
    trap.step(titulo, [&] {
        gestorIVA().ActualizarCalculos_MEM(m_colDatos, m_objListaErrores, "", KOVEL_MAIN::colCargarProrrata(m_colDatos),
                                           KOVEL_MAIN::boo2Semestre2010);
    });
    trap.step(titulo, [&] { KOVEL_MAIN::ActualizarCabecera(m_colDatos, *m_objDeclaracion); });
    trap.step(titulo, [&] {
        auto interfaz = gestorPantallas().Interfaces()->item(m_strPantalla).objectAs<clsInterfazPantalla>();
        if (!interfaz || !KOVEL_MAIN::objGestorObjetos) throw kovel::RuntimeError(91, "Object variable not set");
        interfaz->booMEM_PAN(this, m_colDatos, *KOVEL_MAIN::objGestorObjetos, m_strIdioma);
    });
    // Comes last because strMsgDato judges each line by the caption that booMEM_PAN has just put
    // in its value label.
    AlmacenarEtiquetas(modelo);
}

// Sets the captions of the result block and shows only the lines that have a value. Label 16 is
// shared by the refund, the "Z" result and the no-activity mark, so its visibility is collected in
// mostrar16 and applied once the candidates have been weighed; a later step overrides an earlier
// one.
void F_DECLARACION::AlmacenarEtiquetas(const std::string& p_strModelo)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Almacenar etiquetas";
    // Looks up the text for one line, writes it to the caption label and matches that label's
    // visibility to the value label's, which strMsgDato has already shown or hidden.
    auto linea = [&](long indice, const char* obj, const char* prop, std::int32_t codigo) {
        bool visible = false;
        const std::string t = KOVEL_MAIN::strMsgDato(obj, prop, codigo, visible, this, m_strPantalla);
        QWidget* l = ctl::find(this, "lbl", indice);
        ctl::setCaption(l, t);
        l->setVisible(visible);
        return visible;
    };
    auto etiquetaValor = [&](const char* obj, const char* prop) -> QWidget* {
        QObject* control = nullptr;
        gestorPantallas().booObtenerReferenciaControl(this, m_strPantalla, obj, prop, control);
        auto* w = qobject_cast<QWidget*>(control);
        // Covers both a control that was not found, since the pointer starts null, and one that is
        // not a widget.
        if (!w) throw kovel::RuntimeError(91, "Object variable not set");
        return w;
    };
    trap.step(titulo, [&] { KOVEL_MAIN::MostrarImagenEstado(m_objListaErrores, this); });
    trap.step(titulo, [&] {
        if (p_strModelo != "322") return;
        // An empty result counts as zero, and zero hides the label.
        const auto rdo = objeto(m_colDatos, "DEC_322")->item("RDO_AUTOLIQ").toCurrency().value_or(kovel::Currency{});
        if (rdo == kovel::Currency{}) {
            ui->lblRdo322->setVisible(false);
        } else {
            ui->lblRdo322->setText(QString::fromStdString(formato_contenedor::strImporteAgrupado(rdo)));
            ui->lblRdo322->setVisible(true);
        }
    });
    trap.step(titulo, [&] { linea(8, "CABECERA", "DEVENGADO", 23); });
    trap.step(titulo, [&] { linea(10, "CABECERA", "DEDUCIBLE", 23); });
    trap.step(titulo, [&] { linea(12, "CABECERA", "PORC", 24); });
    trap.step(titulo, [&] { linea(13, "CABECERA", "CUOTA", 25); });
    trap.step(titulo, [&] { linea(15, "CABECERA", "COMPENSAR", 26); });
    // Taken from label 15 as the common row for labels 28 and 29 and their values, which are moved
    // there further down.
    int filaLiquidacion = 0;
    trap.step(titulo, [&] { filaLiquidacion = ctl::find(this, "lbl", 15)->y(); });
    QWidget* lbl15 = ctl::tryFind(this, "lbl", 15);
    QWidget* lbl16 = ctl::tryFind(this, "lbl", 16);
    bool mostrar16 = false;
    std::string captionDevolver;
    trap.step(titulo, [&] {
        bool visible = false;
        const std::string t = KOVEL_MAIN::strMsgDato("CABECERA", "DEVOLVER", 27, visible, this, m_strPantalla);
        ctl::setCaption(lbl16, t);
        // Only noted here: the following steps may give label 16 another text or cancel it.
        mostrar16 = visible;
        if (visible) {
            captionDevolver = t;
            lbl16->resize(twips(1290), lbl16->height());
        }
    });
    trap.step(titulo, [&] {
        // For a "Z" result message 61 takes over label 16. A refund caption already placed there
        // moves to label 15 so that it is not lost.
        if (texto(m_colDatos, "CABECERA", "TIPO_RDO") != "Z") return;
        if (!kovel::text::trim(captionDevolver).empty()) {
            ctl::setCaption(lbl15, captionDevolver);
            lbl15->setVisible(true);
        }
        ctl::setCaption(lbl16, KOVEL_MAIN::strObtenerMensaje("PAN", 61, m_strIdioma));
        lbl16->resize(twips(1290), lbl16->height());
        mostrar16 = true;
    });
    trap.step(titulo, [&] {
        // Runs after the "Z" step, so when both apply message 60 replaces 61 and the label widens
        // from 86 to 133 pixels.
        if (!gestorIVA().booMarcaSinActividad(p_strModelo, m_colDatos)) return;
        if (!kovel::text::trim(captionDevolver).empty()) {
            ctl::setCaption(lbl15, captionDevolver);
            lbl15->setVisible(true);
        }
        ctl::setCaption(lbl16, KOVEL_MAIN::strObtenerMensaje("PAN", 60, m_strIdioma));
        lbl16->resize(twips(2000), lbl16->height());
        mostrar16 = true;
    });
    trap.step(titulo, [&] {
        // For a 303 or 390, a value in TOT_DEUDA outranks whatever label 16 was to show: the label
        // and the DEVOLVER value are both hidden. This has to follow the steps that can set
        // mostrar16.
        if ((p_strModelo == "303" || p_strModelo == "390") && mostrar16) {
            bool deuda = false;
            KOVEL_MAIN::strMsgDato("CABECERA", "TOT_DEUDA", 29, deuda, this, m_strPantalla);
            if (deuda) {
                etiquetaValor("CABECERA", "DEVOLVER")->setVisible(false);
                mostrar16 = false;
            }
        }
    });
    trap.step(titulo, [&] { lbl16->setVisible(mostrar16); });
    trap.step(titulo, [&] {
        QWidget* l = ctl::find(this, "lbl", 28);
        l->move(l->x(), filaLiquidacion);
        linea(28, "CABECERA", "INGRESAR", 28);
    });
    trap.step(titulo, [&] {
        for (auto [n, i] : {std::pair{"lblDat", 17}, {"lbl", 29}, {"lblDat", 18}}) {
            QWidget* w = ctl::find(this, n, i);
            w->move(w->x(), filaLiquidacion);
        }
    });
    trap.step(titulo, [&] {
        bool deuda = false;
        const std::string t = KOVEL_MAIN::strMsgDato("CABECERA", "TOT_DEUDA", 29, deuda, this, m_strPantalla);
        QWidget* l29 = ctl::find(this, "lbl", 29);
        ctl::setCaption(l29, t);
        // isVisibleTo tells whether the label would show along with the window, so the test also
        // works while the window itself is still hidden; isVisible would then be False.
        if (ctl::find(this, "lbl", 28)->isVisibleTo(this) || deuda) {
            ctl::setCaption(l29, KOVEL_MAIN::strObtenerMensaje("PAN", 29, m_strIdioma));
            l29->setVisible(true);
            // strMsgDato has just hidden this value label if it was empty; it is shown again so
            // that it accompanies label 29 whenever label 28 is present.
            etiquetaValor("CABECERA", "TOT_DEUDA")->setVisible(true);
        } else {
            l29->setVisible(false);
        }
    });
    trap.step(titulo, [&] { linea(19, "DECLARACION", "IA_TBI_PAN", 30); });
    trap.step(titulo, [&] { linea(20, "DECLARACION", "IA_TCT_PAN", 23); });
    trap.step(titulo, [&] { linea(22, "DECLARACION", "VOL_OPER_PAN", 31); });
    trap.step(titulo, [&] {
        bool visible = false;
        // Called only for their effect on the two value labels, shown when they hold text and
        // hidden when empty; the message and the flag are discarded.
        KOVEL_MAIN::strMsgDato("DECLARACION", "EX_SUB_PAN", 99, visible, this, m_strPantalla);
        KOVEL_MAIN::strMsgDato("DECLARACION", "FACT_PAN", 99, visible, this, m_strPantalla);
    });
}

// Opens the screen of one of the buttons 3 to 9, passing it the neighbouring buttons of the walk,
// -1 where there is none.
void F_DECLARACION::AbrirPantalla(std::int16_t p_intIndex)
{
    PantallaBoton p;
    booPantallaBoton(p_intIndex, m_objDeclaracion->strModelo(), KOVEL_MAIN::boo2Semestre2010,
                     KOVEL_MAIN::booPerteneceGrupo(m_colDatos), p);
    if (p.booModeloNoTratado) {
        kovel::showMessage(kovel::MsgIcon::None, kovel::MsgButtons::OK, "",
                           "Modelo no tratado:" + m_objDeclaracion->strModelo());
        return;
    }
    // A screen no window group supplies yet ends the walk here.
    std::unique_ptr<FrmPantallaModelo> pantalla = pantallas_modelo::Crear(p.strFormulario);
    if (!pantalla) return;
    KOVEL_MAIN::MostrarFormulario(pantalla, *this, p.intSiguiente, p.intAnterior, m_objDeclaracion,
                                  m_booComprobarCompensar, false);
    if (p_intIndex == 7 && m_objDeclaracion->strModelo() == "390") {
        // Prorrata rows go only when the return says it has no prorrata: a
        // return whose object does not carry the marks keeps them.
        auto dec390 = objeto(m_colDatos, "DEC_390");
        // The contains tests come first so that item is not asked for a missing mark. With PR_GNAL
        // "N" and PR_ESP empty the rows are cleared; a single "S" in either keeps them. The marks
        // are read after the screen call, so changes it made to the data count.
        if (dec390->contains("PR_GNAL") && dec390->contains("PR_ESP") && dec390->item("PR_GNAL").toText() != "S" &&
            dec390->item("PR_ESP").toText() != "S")
            m_objDeclaracion->VaciarProrratas();
    }
}

// The whole click is one trapped step titled with the window's caption, so an error abandons the
// rest of that click.
void F_DECLARACION::cmd_Click(std::int16_t p_intIndex)
{
    kovel::ErrorTrap trap;
    const std::string titulo = windowTitle().toStdString();
    trap.step(titulo, [&] {
        // The flag may have been set meanwhile by another container or by
        // the period dialog: it is set again from this window's return.
        FijarSemestre();
        switch (p_intIndex) {
        case 3: case 4: case 5: case 6: case 7: case 8: case 9:
            AbrirPantalla(p_intIndex);
            break;
        case 2:
            if (auto* f = acciones_declaracion::MostrarPeriodo()) {
                (*f)(this, m_objDeclaracion, m_strIdioma);
                if (m_objDeclaracion->strModelo() == "303") {
                    // Read after the action has run, so it reflects the data as the period change
                    // left it. Button 11 also needs a registered filing action, as in
                    // HabilitarBotones.
                    const bool rdm = texto(m_colDatos, "DECLARACION", "RDM") == "S";
                    ctl::find(this, "lbl", 26)->setEnabled(!rdm);
                    ctl::find(this, "cmd", 11)->setEnabled(!rdm && acciones_declaracion::PresentarDeclaracion());
                }
            }
            break;
        default:
            // Every other index, including 0, 11 and 12, goes to the handler shared by the
            // containers.
            booBotonComun(p_intIndex, m_strPantalla);
            break;
        }
    });
}

