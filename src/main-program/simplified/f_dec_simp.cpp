/*
 * Fills the window from the collection of one return, recalculating it on the way, and sends
 * button presses to shared actions or to model screens. Form_Load applies the screen definition,
 * has a new return built when the collection holds a single object, and calls MEM_PAN, which
 * copies the identifying data into m_objDeclaracion, recalculates, shows the results and ends in
 * AlmacenarEtiquetas. The order matters, because model, error list and amounts are left by one
 * step and read by later ones. cmd_Click passes to AbrirPantalla whatever booBotonComun has not
 * dealt with.
 */
#include "main-program/simplified/f_dec_simp.h"

#include "ui_f_dec_simp.h"

#include "common/fcc.h"
#include "common/widgets/b_utilidades_comun_ventanas.h"
#include "common/widgets/controls.h"
#include "database/interfaz_almac_dao36.h"
#include "errors/gestor_errores.h"
#include "errors/lista_errores.h"
#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/declaraciones.h"
#include "main-program/declarations/window/acciones_declaracion.h"
#include "main-program/declarations/window/estado_errores.h"
#include "main-program/declarations/window/f_lista_errores.h"
#include "main-program/declarations/window/pantalla_modelo.h"
#include "main-program/declarations/window/registro_pantallas.h"
#include "main-program/declarations/semestre.h"
#include "main-program/shell/matrices.h"
#include "main-program/shell/mdi.h"
#include "main-program/simplified/eleccion_pantalla_simplificado.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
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
#include <QPushButton>
#include <QStyle>

namespace {

namespace ctl = kovel::controls;

// Converts twips to pixels at 15 twips a pixel, rounded to the nearest for the positive widths
// used here: 1290 gives 1297 / 15 = 86 and 2000 gives 2007 / 15 = 133.
constexpr int twips(int t) { return (t + 7) / 15; }

// A null collection becomes runtime error 91 here, so the trapped steps that call this get an
// exception to handle instead of a null dereference.
kovel::CollectionPtr objeto(const kovel::CollectionPtr& col, const std::string& nombre)
{
    if (!col) throw kovel::RuntimeError(91, "Object variable not set");
    return col->collection(nombre);
}
std::string texto(const kovel::CollectionPtr& col, const char* obj, const char* prop)
{
    return objeto(col, obj)->item(prop).toText();
}
// This accessor and the next two turn a program-wide pointer into a reference and throw error 91
// while it is still null. Going through them spares every step its own check.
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
clsgestorObjetos& gestorObjetos()
{
    if (!KOVEL_MAIN::objGestorObjetos) throw kovel::RuntimeError(91, "Object variable not set");
    return *KOVEL_MAIN::objGestorObjetos;
}

} // namespace

F_DEC_SIMP::F_DEC_SIMP(QWidget* parent)
    : VentanaContenedor(parent)
    , ui(std::make_unique<Ui::F_DEC_SIMP>())
{
    // setupUi creates the child widgets, so whatever looks them up has to come after it.
    ui->setupUi(this);
    PrepararVentana();
}

// Defined here because the header only forward-declares Ui::F_DEC_SIMP, and unique_ptr needs the
// complete type to delete it.
F_DEC_SIMP::~F_DEC_SIMP() = default;

// Before loading, m_booAlta is left alone and Form_Load decides it from the number of objects.
// After loading, a handover clears it, so screens that AbrirPantalla opens later receive false.
void F_DEC_SIMP::colDatos(kovel::CollectionPtr p_col)
{
    m_colDatos = std::move(p_col);
    // Only the opener hands a collection over once the window is loaded, and
    // only after a screen stored it.
    if (m_booCargado) m_booAlta = false;
}

void F_DEC_SIMP::Form_Load()
{
    kovel::ErrorTrap trap;
    const char* titulo = "Carga de la pantalla";
    m_booActivo = true;
    trap.step(titulo, [&] {
        auto definicion = gestorPantallas().Definiciones()->item(m_strPantalla).objectAs<clsDefinicionPantalla>();
        if (!definicion) throw kovel::RuntimeError(13, "Type mismatch");
        definicion->booInicializarPantalla(this, m_strIdioma, true);
        gestorPantallas().InicializarInterfaz(this, gestorObjetos(), m_strPantalla, m_strIdioma);
    });
    trap.step(titulo, [&] {
        // A count of exactly one means that only the taxpayer is there. The new return has to be
        // built before the steps below, since MEM_PAN reads DECLARACION and the header from the
        // same collection.
        if (m_colDatos && m_colDatos->count() == 1) {
            m_objDeclaracion->booNUEVA(m_colDatos);
            m_booAlta = true;
        }
    });
    std::string rdm, sitRes;
    trap.step(titulo, [&] {
        rdm = texto(m_colDatos, "DECLARANTE", "RDM");
        sitRes = texto(m_colDatos, "DECLARANTE", "SIT_TRIB_RES");
    });
    trap.step(titulo, [&] {
        if (!KOVEL_MAIN::objBDLectura) throw kovel::RuntimeError(91, "Object variable not set");
        m_objControlPeriodo->Inicializar(2010, KOVEL_MAIN::booModelo310Disponible, KOVEL_MAIN::objBDLectura->Dtb, rdm,
                                         sitRes == "S");
    });
    // Set before MEM_PAN and set again inside it, once m_objDeclaracion has been refilled from the
    // collection.
    FijarSemestre();
    MEM_PAN();
    trap.step(titulo, [&] {
        ctl::setCaption(ctl::find(this, "lblDat", 2), KOVEL_MAIN::strSituacionTributaria(m_colDatos, m_strIdioma));
    });
    // Read after MEM_PAN, so it reflects the result type once the return has been recalculated.
    // AbrirPantalla hands the flag on to the screens.
    trap.step(titulo, [&] { m_booComprobarCompensar = texto(m_colDatos, "CABECERA", "TIPO_RDO") == "C"; });
    trap.step(titulo, [&] {
        // The model comes from m_objDeclaracion, which MEM_PAN has just filled. Any other model
        // gets a message and leaves pnlAnual as it was.
        const std::string modelo = m_objDeclaracion->strModelo();
        if (modelo == "391") {
            ui->pnlAnual->setVisible(true);
        } else if (modelo == "310") {
            ui->pnlAnual->setVisible(false);
        } else {
            kovel::showMessage(kovel::MsgIcon::None, kovel::MsgButtons::OK, "", "Modelo no tratado:" + modelo);
        }
    });
    // Comes last because the choice of screens needs both the model and the half-year flag settled
    // above.
    trap.step(titulo, [&] { HabilitarBotones(); });
}

// Buttons stay usable only where what they do exists in this program.
void F_DEC_SIMP::HabilitarBotones()
{
    const std::string modelo = m_objDeclaracion->strModelo();
    for (std::int16_t i : {9, 13, 14, 15, 16}) {
        PantallaBoton p;
        // The result can be ignored, as all five indexes are cases of the switch and give true.
        booPantallaBotonSimplificado(i, modelo, KOVEL_MAIN::boo2Semestre2010, p);
        if (QWidget* b = ctl::tryFind(this, "cmd", i))
            b->setEnabled(p.booModeloNoTratado || pantallas_modelo::booRegistrada(p.strFormulario));
    }
    if (!acciones_declaracion::PresentarDeclaracion()) {
        ctl::find(this, "cmd", 0)->setEnabled(false);
        ctl::find(this, "cmd", 11)->setEnabled(false);
    }
    if (!acciones_declaracion::MostrarPeriodo()) ctl::find(this, "cmd", 2)->setEnabled(false);
    if (!acciones_declaracion::GenerarBorrador()) ctl::find(this, "cmd", 12)->setEnabled(false);
}

// Rebuilds everything the window shows from m_colDatos, and can be called again whenever the
// return has changed. The model is kept in a local because later steps need it to find the model's
// object and choose the captions.
void F_DEC_SIMP::MEM_PAN()
{
    kovel::ErrorTrap trap;
    const char* titulo = "MEM->PAN";
    std::string modelo;
    trap.step(titulo, [&] {
        auto declaracion = objeto(m_colDatos, "DECLARACION");
        modelo = declaracion->item("MODELO").toText();
        m_objDeclaracion->strModelo(modelo);
        // A missing year or sequence number becomes 0 rather than an error.
        m_objDeclaracion->lngEjercicio(declaracion->item("EJERCICIO").toLong().value_or(0));
        m_objDeclaracion->strPeriodo(declaracion->item("PERIODO").toText());
        m_objDeclaracion->lngSecuencia(declaracion->item("SECUENCIA").toLong().value_or(0));
        m_objDeclaracion->strNif(texto(m_colDatos, "DECLARANTE", "NIF"));
    });
    // The flag always describes the return in hand.
    FijarSemestre();
    trap.step(titulo, [&] {
        // The object holding AUT_COMP depends on the model, so this needs the model read in the
        // first step.
        const std::string autComp = objeto(m_colDatos, gestorIVA().strObjetoMod(modelo))->item("AUT_COMP").toText();
        QWidget* marca = ctl::find(this, "lblDat", 29);
        if (autComp == "S") {
            ctl::setCaption(marca, KOVEL_MAIN::strObtenerMensaje("PAN", 67, m_strIdioma));
            marca->setVisible(true);
        } else {
            ctl::setCaption(marca, "");
            marca->setVisible(false);
        }
    });
    trap.step(titulo, [&] {
        // Each pass starts with a newly created list, so entries of an earlier recalculation do
        // not linger. The list is then given to the recalculation and afterwards to
        // MostrarImagenEstado.
        m_objListaErrores.reset();
        if (!KOVEL_MAIN::objGestorErrores) throw kovel::RuntimeError(91, "Object variable not set");
        m_objListaErrores = KOVEL_MAIN::objGestorErrores->objCrearListaErrores();
    });
    trap.step(titulo, [&] {
        // Has to precede the header update and the transfer to the controls, or both would work
        // with the amounts from before the recalculation.
        gestorIVA().ActualizarCalculos_MEM(m_colDatos, m_objListaErrores, "", KOVEL_MAIN::colCargarProrrata(m_colDatos),
                                           KOVEL_MAIN::boo2Semestre2010);
    });
    trap.step(titulo, [&] { KOVEL_MAIN::ActualizarCabecera(m_colDatos, *m_objDeclaracion); });
    trap.step(titulo, [&] {
        auto interfaz = gestorPantallas().Interfaces()->item(m_strPantalla).objectAs<clsInterfazPantalla>();
        if (!interfaz) throw kovel::RuntimeError(91, "Object variable not set");
        interfaz->booMEM_PAN(this, m_colDatos, gestorObjetos(), m_strIdioma);
    });
    // Runs last, since the captions are chosen from the result type and amounts that the steps
    // above have brought up to date.
    AlmacenarEtiquetas(modelo);
}

void F_DEC_SIMP::AlmacenarEtiquetas(const std::string& p_strModelo)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Almacenar etiquetas";
    QWidget* lbl30 = ctl::tryFind(this, "lbl", 30);
    QWidget* lbl31 = ctl::tryFind(this, "lbl", 31);
    // This one flag is carried from step to step: strMsgDato sets it for one caption, nota can
    // force it to true, and a later step applies it. Moving a step changes which caption it speaks
    // for.
    bool visible = false;
    int arriba = 0;
    std::string devolver;
    trap.step(titulo, [&] { KOVEL_MAIN::MostrarImagenEstado(m_objListaErrores, this); });
    trap.step(titulo, [&] {
        ctl::setCaption(lbl30, KOVEL_MAIN::strMsgDato("CABECERA", "COMPENSAR", 26, visible, this, m_strPantalla));
        lbl30->setVisible(visible);
        // The height of the first caption is kept as the common row for the payment and total-debt
        // controls moved further down.
        arriba = lbl30->y();
    });
    trap.step(titulo, [&] {
        ctl::setCaption(lbl31, KOVEL_MAIN::strMsgDato("CABECERA", "DEVOLVER", 27, visible, this, m_strPantalla));
        if (visible) {
            // The refund text is saved because nota may overwrite this caption. It stays empty
            // when there is no refund, and nota then leaves the first caption alone.
            devolver = ctl::caption(lbl31);
            lbl31->resize(twips(1290), lbl31->height());
        }
    });
    // A refund text moves to the first caption when the second one is
    // taken by a "zero result" or "without activity" note.
    auto nota = [&](std::int32_t codigo, int ancho) {
        if (!kovel::text::trim(devolver).empty()) {
            ctl::setCaption(lbl30, devolver);
            lbl30->setVisible(true);
        }
        ctl::setCaption(lbl31, KOVEL_MAIN::strObtenerMensaje("PAN", codigo, m_strIdioma));
        lbl31->resize(twips(ancho), lbl31->height());
        visible = true;
    };
    // The order of the two notes decides which one wins: if both apply, message 60 replaces
    // message 61 and the width grows from 86 to 133 pixels. The saved refund text survives either
    // way.
    trap.step(titulo, [&] {
        if (texto(m_colDatos, "CABECERA", "TIPO_RDO") == "Z") nota(61, 1290);
    });
    trap.step(titulo, [&] {
        if (gestorIVA().booMarcaSinActividad(p_strModelo, m_colDatos)) nota(60, 2000);
    });
    // Applied only now, after both notes have had the chance to turn the flag on.
    trap.step(titulo, [&] { lbl31->setVisible(visible); });
    trap.step(titulo, [&] {
        // The two models keep the same pair of results under different property and object names.
        // Any other model leaves the activity labels untouched.
        if (p_strModelo == "310") EtiquetaActividades("RES_REG_SIMPL", "CUOTA_RES_REG_GEN", "DEC_310");
        else if (p_strModelo == "391") EtiquetaActividades("RESULTADO_REG_SIMPL", "RESULTADO_REG_GEN", "DEC_391");
    });
    trap.step(titulo, [&] {
        for (auto [n, i] : {std::pair{"lblDat", 22}, {"lbl", 36}}) {
            QWidget* w = ctl::find(this, n, i);
            w->move(w->x(), arriba);
        }
        QWidget* lbl36 = ctl::find(this, "lbl", 36);
        // From here the flag speaks for the amount to pay, no longer for the second caption. The
        // next step still reads it.
        ctl::setCaption(lbl36, KOVEL_MAIN::strMsgDato("CABECERA", "INGRESAR", 28, visible, this, m_strPantalla));
        lbl36->setVisible(visible);
    });
    trap.step(titulo, [&] {
        for (auto [n, i] : {std::pair{"lblDat", 21}, {"lbl", 32}}) {
            QWidget* w = ctl::find(this, n, i);
            w->move(w->x(), arriba);
        }
        bool deuda = false;
        QWidget* lbl32 = ctl::find(this, "lbl", 32);
        ctl::setCaption(lbl32, KOVEL_MAIN::strMsgDato("CABECERA", "TOT_DEUDA", 29, deuda, this, m_strPantalla));
        // The total debt is shown together with the amount to pay, whatever strMsgDato put in
        // deuda. isVisibleTo is used because isVisible would be false while the window itself is
        // not yet shown.
        if (ctl::find(this, "lbl", 36)->isVisibleTo(this) || visible) {
            lbl32->setVisible(true);
            QObject* control = nullptr;
            // The value's control is looked up by object and property and shown too, so the
            // caption does not stand without its amount.
            if (gestorPantallas().booObtenerReferenciaControl(this, m_strPantalla, "CABECERA", "TOT_DEUDA", control))
                if (auto* w = qobject_cast<QWidget*>(control)) w->setVisible(true);
            ctl::setCaption(lbl32, KOVEL_MAIN::strObtenerMensaje("PAN", 29, m_strIdioma));
        } else {
            lbl32->setVisible(false);
        }
    });
    trap.step(titulo, [&] {
        bool facturas = false;
        KOVEL_MAIN::strMsgDato("DECLARACION", "FACT_PAN", 99, facturas, this, m_strPantalla);
    });
}

void F_DEC_SIMP::EtiquetaActividades(const char* p_strSimplificado, const char* p_strGeneral,
                                     const std::string& p_strObjeto)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Etiqueta actividades";
    // Kept outside the steps so that the third can add what the first two read. Both start as
    // default values.
    kovel::Currency a, b;
    auto mostrar = [&](long indice, kovel::Currency valor) {
        QWidget* l = ctl::find(this, "lblDat", indice);
        const std::string t = FCC::strMEM_PAN(valor, true, 2, false);
        ctl::setCaption(l, t);
        // The label is hidden when the formatted amount is blank.
        l->setVisible(!kovel::text::trim(t).empty());
    };
    trap.step(titulo, [&] {
        a = objeto(m_colDatos, p_strObjeto)->item(p_strSimplificado).toCurrency().value_or(kovel::Currency{});
        mostrar(26, a);
    });
    trap.step(titulo, [&] {
        b = objeto(m_colDatos, p_strObjeto)->item(p_strGeneral).toCurrency().value_or(kovel::Currency{});
        mostrar(27, b);
    });
    trap.step(titulo, [&] {
        // The sum is tested before use: an empty result from plus becomes error 6. With 1000.00
        // and 250.50, label 28 gets 1250.50.
        const auto suma = a.plus(b);
        if (!suma) throw kovel::RuntimeError(6, "Overflow");
        mostrar(28, *suma);
        // The caption of the sum follows the label just filled, so it disappears when the sum is
        // blank.
        ctl::find(this, "lbl", 37)->setVisible(ctl::find(this, "lblDat", 28)->isVisibleTo(this));
    });
}

// Opens the screen of an index together with its neighbours. For example, 14 in a 310 with the
// flag set opens F310_ACT_RGENERAL with 15 as next and 88 as previous. An index without a screen
// returns silently, while an untreated model gives a message.
void F_DEC_SIMP::AbrirPantalla(std::int16_t p_intIndex)
{
    PantallaBoton p;
    if (!booPantallaBotonSimplificado(p_intIndex, m_objDeclaracion->strModelo(), KOVEL_MAIN::boo2Semestre2010, p))
        return;
    if (p.booModeloNoTratado) {
        kovel::showMessage(kovel::MsgIcon::None, kovel::MsgButtons::OK, "",
                           "Modelo no tratado:" + m_objDeclaracion->strModelo());
        return;
    }
    // A screen no window group supplies yet ends the walk here.
    std::unique_ptr<FrmPantallaModelo> pantalla = pantallas_modelo::Crear(p.strFormulario);
    if (!pantalla) return;
    KOVEL_MAIN::MostrarFormulario(pantalla, *this, p.intSiguiente, p.intAnterior, m_objDeclaracion,
                                  m_booComprobarCompensar, m_booAlta);
}

void F_DEC_SIMP::cmd_Click(std::int16_t p_intIndex)
{
    kovel::ErrorTrap trap;
    const std::string titulo = windowTitle().toStdString();
    trap.step(titulo, [&] {
        // Another container or the period dialog may have set the flag
        // meanwhile: it is set again from this window's return.
        FijarSemestre();
        // Shared buttons are tried first. Only an index they do not claim reaches the choice of
        // model screen.
        if (booBotonComun(p_intIndex, m_strPantalla))
            return;
        switch (p_intIndex) {
        default:
            AbrirPantalla(p_intIndex);
            break;
        }
    });
}

