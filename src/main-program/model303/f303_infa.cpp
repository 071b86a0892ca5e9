/*
 * Runs a return's dialog of additional information, with the form name, data object, rates and
 * first box number taken from an InfoAdicional, so one class can serve several layouts. MEM_PAN
 * carries the shared colDatos to the screen and PAN_MEM brings it back and recalculates. A button
 * goes through Pulsar, which repeats booGuardado (PAN_MEM, then ValidarYGuardar) until no warning
 * asks for another turn, and closes the window only if no error was found. The percentage lives
 * twice, as the currency POR_PRORR and as the whole number POR_PRORR_ENT that the box shows, and
 * the two transfers keep them in step.
 */
#include "main-program/model303/pantallas_303.h"
#include "main-program/model303/reglas_303.h"
#include "ui_f303_infa.h"

#include "common/widgets/controls.h"
#include "errors/gestor_errores.h"
#include "errors/lista_errores.h"
#include "errors/reg_error.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/declaraciones.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "screens/cls_gestor_pantallas.h"
#include "screens/cls_interfaz_pantalla.h"
#include "vat/gestor_iva.h"

#include <QCheckBox>
#include <QPushButton>

#include <cmath>

namespace ctl = kovel::controls;

namespace {

// Turns a null pointer into error 91, which the surrounding trap step can handle; using the
// pointer would end the program.
void comprobar(const void* p)
{
    if (!p) throw kovel::RuntimeError(91, "Object variable not set");
}

} // namespace

// The two halves differ in the form's name and in the middle and high rates, 7 and 16 against 8
// and 18. The rates become part of property names, so they must match the names of the data
// object's properties.
const InfoAdicional& InfoAdicional303(bool p_boo2Semestre2010)
{
    static const InfoAdicional primera{"F303_INFA", "DEC_303", "7", "16", 50, {106, 75, 174, 175, 176, 77}};
    static const InfoAdicional segunda{"F303_INF_ADIC", "DEC_303", "8", "18", 50, {106, 75, 174, 175, 176, 77}};
    return p_boo2Semestre2010 ? segunda : primera;
}

// Both halves of the 303 come through here and share one layout. The shared_ptr<void> still
// destroys the Ui object as its real type, so the class need not know which layout it holds.
FrmInfoAdicional::FrmInfoAdicional(InfoAdicional p_Config, QWidget* parent)
    : FrmInfoAdicional(std::move(p_Config),
                       [](QDialog* f) {
                           auto ui = std::make_shared<Ui::F303_INFA>();
                           ui->setupUi(f);
                           return std::shared_ptr<void>(ui);
                       },
                       parent)
{
}

// Lets the caller supply another layout. The base class reads strFormulario before p_Config is
// moved into m_Config; base classes are initialised first, so this order holds.
FrmInfoAdicional::FrmInfoAdicional(InfoAdicional p_Config,
                                   const std::function<std::shared_ptr<void>(QDialog*)>& p_Montar, QWidget* parent)
    : FrmPantallaModelo(p_Config.strFormulario, parent)
    , m_Config(std::move(p_Config))
{
    // The layout has to exist before anything below, as the labels and the check boxes are looked
    // up among its widgets.
    m_ui = p_Montar(this);
    setObjectName(QString::fromStdString(m_Config.strFormulario));
    // The box numbers of the model.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!w->objectName().startsWith("lblCte_")) continue;
        const int i = w->property("Index").toInt();
        // With a first box of 50, the label of Index 3 shows 53. Labels with an Index above 53
        // keep the caption of the layout.
        if (i <= 53) ctl::setCaption(w, std::to_string(m_Config.intPrimeraCasilla + i));
    }
    Conectar();
}

void FrmInfoAdicional::Conectar()
{
    // Taken before the load names the arrays.
    for (int i = 0; i < 4; ++i) {
        // A layout without one of the four boxes leaves a null here, which is not connected; Marca
        // then throws if that box is asked for. stateChanged also fires when code changes the
        // mark, so loading a return can run chk_Click too.
        m_marcas[i] = findChild<QCheckBox*>(QString("chk_%1").arg(i));
        if (QCheckBox* c = m_marcas[i]) connect(c, &QCheckBox::stateChanged, this, [this, i] { chk_Click(i); });
    }
}

QCheckBox* FrmInfoAdicional::Marca(int p_intIndice) const
{
    QCheckBox* c = p_intIndice >= 0 && p_intIndice < 4 ? m_marcas[p_intIndice] : nullptr;
    if (!c) throw kovel::RuntimeError(340, "Control array element does not exist");
    return c;
}

FrmInfoAdicional::~FrmInfoAdicional() = default;

// Gives 18 names, two columns by three rows by three rates, such as IA_BC_CS4 or IA_GS_CD16. The
// IA_.._BI names of the bases are not among them, so locking these leaves the bases open.
std::vector<std::string> FrmInfoAdicional::CuotasConTipo() const
{
    std::vector<std::string> v;
    for (const char* col : {"CS", "CD"})
        for (const char* tipo : {"BC", "GS", "BI"})
            for (const std::string& r : {std::string("4"), m_Config.strMedio, m_Config.strAlto})
                v.push_back(std::string("IA_") + tipo + "_" + col + r);
    return v;
}

const std::vector<std::string>& FrmInfoAdicional::Totales()
{
    static const std::vector<std::string> t = {"IA_BI_BI_TOT", "IA_BI_CS_TOT", "IA_BI_CD_TOT", "IA_BC_BI_TOT",
                                               "IA_BC_CS_TOT", "IA_BC_CD_TOT", "IA_GS_BI_TOT", "IA_GS_CS_TOT",
                                               "IA_GS_CD_TOT", "IA_TOT_BI",    "IA_TOT_CS",    "IA_TOT_CD"};
    return t;
}

void FrmInfoAdicional::PrepararCasillas()
{
    std::string manual;
    {
        // A failure to read the mark is kept quiet and leaves manual empty, so booCuotasManuales
        // decides on an empty text.
        auto trap = kovel::ErrorTrap::silent();
        trap.step("", [&] { manual = Texto(m_Config.strObjeto, "INFA_MANUAL"); });
    }
    if (!reglas303::booCuotasManuales(manual))
        for (const auto& p : CuotasConTipo()) DesHabilitar(m_Config.strObjeto, p);
    for (const auto& p : Totales()) DesHabilitar(m_Config.strObjeto, p);
    DesHabilitar(m_Config.strObjeto, "POR_PRORR_ENT");
}

// Accept, previous and next repeat on a warning that is not accepted.
bool FrmInfoAdicional::booBotonPropio(std::int16_t p_intIndice) const
{
    return p_intIndice == 0 || p_intIndice == 2 || p_intIndice == 3;
}

void FrmInfoAdicional::BotonPropio(std::int16_t p_intIndice)
{
    if (booBotonPropio(p_intIndice)) Pulsar(p_intIndice);
}

// Mark 0 opens or locks the quotas of CuotasConTipo; marks 2 and 3 together rule the percentage
// box; mark 1 changes nothing here. The steps are trapped one by one, so a control that fails does
// not keep the later steps from running.
void FrmInfoAdicional::chk_Click(int p_intIndice)
{
    kovel::ErrorTrap trap;
    const char* titulo = "chk_click";
    if (p_intIndice == 0) {
        if (Marca(0)->checkState() == Qt::Checked) {
            trap.step(titulo, [&] {
                for (const auto& p : CuotasConTipo()) Habilitar(m_Config.strObjeto, p);
            });
            return;
        }
        trap.step(titulo, [&] {
            for (const auto& p : CuotasConTipo()) DesHabilitar(m_Config.strObjeto, p);
        });
        QWidget* segunda = nullptr;
        bool enfocada = false;
        trap.step(titulo, [&] {
            segunda = Control(m_Config.strObjeto, "IA_BC_BI" + m_Config.strMedio);
            comprobar(segunda);
            // The text has not changed, so the signal is raised by hand to make its listeners act
            // as after typing. Moving the focus into this box and then on to the first one makes
            // the box lose it in the normal way.
            if (auto* c = qobject_cast<ctlTextBox*>(segunda)) emit c->Change();
            segunda->setFocus(Qt::OtherFocusReason);
            enfocada = segunda->hasFocus() || (segunda->focusProxy() && segunda->focusProxy()->hasFocus());
        });
        trap.step(titulo, [&] {
            QWidget* primera = Control(m_Config.strObjeto, "IA_BC_BI4");
            comprobar(primera);
            primera->setFocus(Qt::OtherFocusReason);
        });
        // A box that never got the focus, for instance in a window that is not active, cannot lose
        // it either, so its LostFocus is raised here. When it did get the focus, raising it again
        // would run the listeners twice.
        if (segunda && !enfocada)
            trap.step(titulo, [&] {
                if (auto* c = qobject_cast<ctlTextBox*>(segunda)) emit c->LostFocus();
            });
    } else if (p_intIndice == 2 || p_intIndice == 3) {
        trap.step(titulo, [&] {
            // One of the two marks is enough: clearing mark 2 while mark 3 is set leaves the
            // percentage open.
            if (Marca(2)->checkState() == Qt::Checked || Marca(3)->checkState() == Qt::Checked) {
                Habilitar(m_Config.strObjeto, "POR_PRORR_ENT");
            } else {
                // Emptied as well as locked, because PAN_MEM copies this box into POR_PRORR and an
                // old percentage would otherwise go on being used.
                Vaciar(m_Config.strObjeto, "POR_PRORR_ENT");
                DesHabilitar(m_Config.strObjeto, "POR_PRORR_ENT");
            }
        });
    }
}

// The order of the three steps matters: the screen's values reach colDatos, the stored percentage
// is taken from them, and only then does Calculos work with it.
void FrmInfoAdicional::PAN_MEM()
{
    kovel::ErrorTrap trap;
    const char* titulo = "PAN->MEM";
    trap.step(titulo, [&] {
        comprobar(KOVEL_MAIN::objGestorPantallas.get());
        comprobar(KOVEL_MAIN::objGestorObjetos.get());
        auto i = KOVEL_MAIN::objGestorPantallas->Interfaces()->item(strPantalla()).objectAs<clsInterfazPantalla>();
        comprobar(i.get());
        i->booPAN_MEM(this, colDatos, *KOVEL_MAIN::objGestorObjetos, strIdioma);
    });
    // The stored percentage is the whole number the box shows.
    trap.step(titulo, [&] {
        auto objeto = colDatos->collection(m_Config.strObjeto);
        std::int32_t entero = 0;
        KOVEL_MAIN::objGestorObjetos->RecuperarValor(m_Config.strObjeto, "POR_PRORR_ENT", entero, objeto);
        KOVEL_MAIN::objGestorObjetos->AsignarValor(m_Config.strObjeto, "POR_PRORR",
                                                   kovel::Value(*kovel::Currency::fromUnits(entero)), objeto);
    });
    trap.step(titulo, [&] {
        comprobar(KOVEL_MAIN::objGestorIVA.get());
        KOVEL_MAIN::objGestorIVA->Calculos(colDatos, strPantalla(), KOVEL_MAIN::boo2Semestre2010);
    });
}

void FrmInfoAdicional::MEM_PAN()
{
    kovel::ErrorTrap trap;
    trap.step("MEM->PAN", [&] {
        comprobar(KOVEL_MAIN::objGestorObjetos.get());
        auto objeto = colDatos->collection(m_Config.strObjeto);
        kovel::Currency porcentaje;
        KOVEL_MAIN::objGestorObjetos->RecuperarValor(m_Config.strObjeto, "POR_PRORR", porcentaje, objeto);
        // A whole number, halves to the even neighbour: 12.5 shows 12.
        const auto entero = porcentaje.rounded(0, kovel::Currency::Rounding::HalfEven).raw() / 10000;
        KOVEL_MAIN::objGestorObjetos->AsignarValor(m_Config.strObjeto, "POR_PRORR_ENT",
                                                   kovel::Value(static_cast<std::int32_t>(entero)), objeto);
    });
    // The base class shows what colDatos holds, so POR_PRORR_ENT has to be set before this call.
    FrmPantallaModelo::MEM_PAN();
}

// Three outcomes: p_booErrores for a serious error, a refusal by the user or a list that could not
// be shown; p_booRepetir for a warning outside avisosAceptados; neither when the return goes on to
// be saved.
void FrmInfoAdicional::ValidarYGuardar(bool& p_booErrores, bool& p_booRepetir)
{
    kovel::ErrorTrap trap;
    const char* titulo = "VAL_MEM";
    std::shared_ptr<clsListaErrores> lista;
    kovel::CollectionPtr prorrata;
    trap.step(titulo, [&] {
        comprobar(KOVEL_MAIN::objGestorErrores.get());
        lista = KOVEL_MAIN::objGestorErrores->objCrearListaErrores();
    });
    trap.step(titulo, [&] { prorrata = KOVEL_MAIN::colCargarProrrata(colDatos); });
    // When the load fails, the validation still gets a collection, only an empty one.
    if (!prorrata) prorrata = kovel::Collection::create();
    trap.step(titulo, [&] {
        comprobar(KOVEL_MAIN::objGestorIVA.get());
        KOVEL_MAIN::objGestorIVA->booValidarPantalla(colDatos, lista, strPantalla(), KOVEL_MAIN::boo2Semestre2010,
                                                     prorrata, "");
    });
    bool grave = false, continuar = true, enfocar = false;
    std::string objeto, propiedad;
    const bool mostrado = trap.step(titulo, [&] {
        comprobar(lista.get());
        lista->GestionMensaje(strIdioma, windowTitle().toStdString(), grave, continuar, enfocar, objeto, propiedad,
                              true);
    });
    if (!mostrado) {
        p_booErrores = true;
        return;
    }
    // Fixed now because the next step reuses continuar for the warning's code. Afterwards this
    // alone tells a refusal, which counts as an error, from a warning that only asks for another
    // turn.
    bool respondioNo = grave || !continuar;
    if (!respondioNo) {
        trap.step(titulo, [&] {
            // Without a warning continuar stays true and the return is saved. A warning with code
            // 106 is in the 303's list and is saved too; a code outside it is handed to
            // TratarPrimerAviso before the next turn.
            if (auto aviso = lista->objPrimerAviso()) {
                continuar = m_Config.avisosAceptados.count(aviso->lngCodigo()) > 0;
                p_booRepetir = !continuar;
                if (p_booRepetir) TratarPrimerAviso(aviso->lngCodigo());
            }
        });
    }
    if (!grave && continuar) {
        trap.step(titulo, [&] {
            colDatosGuardados = colDatos;
            comprobar(objDeclaracion.get());
            bool copia = false;
            if (objDeclaracion->booMEM_BAS(colDatos, booALTA, strIdioma, copia)) booAceptar = true;
        });
    } else if (respondioNo) {
        p_booErrores = true;
        trap.step(titulo, [&] {
            std::string interfaz = strPantalla();
            if (enfocar && KOVEL_MAIN::booExisteControlInterfaz(objeto, propiedad, interfaz))
                KOVEL_MAIN::objGestorPantallas->Enfocar(objeto, propiedad, this, strPantalla());
        });
    }
}

bool FrmInfoAdicional::booGuardado(bool& p_booRepetir)
{
    bool errores = false;
    kovel::ErrorTrap trap;
    trap.step("booGuardadoCorrectamente", [&] {
        PAN_MEM();
        ValidarYGuardar(errores, p_booRepetir);
    });
    return !errores;
}

// Each turn transfers and validates again, so it sees what TratarPrimerAviso changed. repetir is
// reset at the top of each turn, otherwise the loop would not end. With errors the window stays
// open; button 0 only accepts, while 2 and 3 also leave word of which way to move.
void FrmInfoAdicional::Pulsar(std::int16_t p_intBoton)
{
    kovel::ErrorTrap trap;
    trap.step("Cmd_Click", [&] {
        bool repetir = true;
        bool bien = false;
        while (repetir) {
            repetir = false;
            bien = booGuardado(repetir);
        }
        if (!bien) return;
        if (p_intBoton == 2) booAnterior = true;
        if (p_intBoton == 3) booSiguiente = true;
        accept();
    });
}
