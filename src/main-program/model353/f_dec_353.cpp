/*
 * Runs the container window of a group return: it loads the return, recalculates it, shows its
 * totals and opens its result page. Form_Load prepares the screen and calls MEM_PAN, which copies
 * the identification to m_objDeclaracion, recalculates m_colDatos, paints it and ends in
 * AlmacenarEtiquetas for the formatted totals. The flag boo2Semestre2010 is shared with other
 * windows, so FijarSemestre runs again before it is used here.
 */
#include "main-program/model353/f_dec_353.h"

#include "ui_f_dec_353.h"

#include "common/widgets/cls_list_view.h"
#include "common/widgets/controls.h"
#include "database/interfaz_almac_dao36.h"
#include "errors/gestor_errores.h"
#include "errors/lista_errores.h"
#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/declaraciones.h"
#include "main-program/declarations/window/acciones_declaracion.h"
#include "main-program/declarations/window/estado_errores.h"
#include "main-program/declarations/window/formato_contenedor.h"
#include "main-program/declarations/window/pantalla_modelo.h"
#include "main-program/declarations/window/registro_pantallas.h"
#include "main-program/model353/reglas_353.h"
#include "main-program/shell/mdi.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/opciones_desarrollo.h"
#include "objects/gestor_objetos.h"
#include "periods/control_periodo.h"
#include "platform/error_trap.h"
#include "main-program/model353/requerido.h"
#include "platform/runtime_error.h"
#include "screens/cls_definicion_pantalla.h"
#include "screens/cls_gestor_pantallas.h"
#include "screens/cls_interfaz_pantalla.h"
#include "vat/gestor_iva.h"

#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

namespace {

namespace ctl = kovel::controls;

std::string texto353(const kovel::CollectionPtr& p_col, const char* p_strObjeto, const char* p_strPropiedad)
{
    return model353::requerido(p_col).collection(p_strObjeto)->item(p_strPropiedad).toText();
}

// A property with no currency value counts as a default Currency, so the totals can be shown
// before they are filled in.
kovel::Currency importe353(const kovel::CollectionPtr& p_col, const char* p_strObjeto, const char* p_strPropiedad)
{
    return model353::requerido(p_col).collection(p_strObjeto)->item(p_strPropiedad).toCurrency().value_or(kovel::Currency{});
}

} // namespace

F_DEC_353::F_DEC_353(QWidget* parent)
    : VentanaContenedor(parent)
    , ui(std::make_unique<Ui::F_DEC_353>())
{
    ui->setupUi(this);
    PrepararVentana();
    QStyle* estilo = style();
    const QStyle::StandardPixmap iconos[] = {QStyle::SP_FileDialogNewFolder, QStyle::SP_FileDialogContentsView,
                                             QStyle::SP_TrashIcon, QStyle::SP_ArrowDown};
    // One icon for each cmd353 button, matched by index 0 to 3; another button needs a new icon as
    // well as a higher limit.
    for (std::int16_t i = 0; i < 4; ++i) {
        auto* boton = qobject_cast<QPushButton*>(ctl::find(this, "cmd353", i));
        boton->setIcon(estilo->standardIcon(iconos[i]));
        connect(boton, &QPushButton::clicked, this, [this, i] { cmd353_Click(i); });
    }
    imagenes_estado::AsignarImagenesEntidades(ui->lvEntidades);
    connect(ui->lvEntidades, &QTreeWidget::itemDoubleClicked, this, [this] { lvEntidades_DblClick(); });
}

F_DEC_353::~F_DEC_353() = default;

QTreeWidget* F_DEC_353::lvEntidades() const { return ui->lvEntidades; }

// The order matters: the interface is initialised before MEM_PAN asks for it, the list columns
// before the rows, and the general enabling of buttons before HabilitarBotones. Steps are trapped
// one by one, so a failure in one does not stop the following ones.
void F_DEC_353::Form_Load()
{
    kovel::ErrorTrap trap;
    const char* titulo = "Carga de la pantalla";
    m_booActivo = true;
    trap.step(titulo, [&] {
        auto& gestor = model353::requerido(KOVEL_MAIN::objGestorPantallas);
        model353::requerido(gestor.Definiciones()->item(m_strPantalla).objectAs<clsDefinicionPantalla>())
            .booInicializarPantalla(this, m_strIdioma, true);
        // Registered under m_strPantalla, the name by which MEM_PAN later fetches the interface.
        gestor.InicializarInterfaz(this, model353::requerido(KOVEL_MAIN::objGestorObjetos), m_strPantalla, m_strIdioma);
    });
    trap.step(titulo, [&] {
        m_objListView = std::make_unique<clsListView>();
        m_objListView->Conectar(ui->lvEntidades, true, false, false);
        // Inside this step the name titulo means this lambda, which fetches a column heading in
        // the window's language; the error title of the same name is hidden until the step ends.
        auto titulo = [&](std::int32_t codigo) { return KOVEL_MAIN::strObtenerMensaje("PAN", codigo, m_strIdioma); };
        // Widths in twips, as the list was designed.
        auto px = [](std::int32_t twips) { return (twips + 7) / 15; };
        // Column 0 carries the sort key. The visible widths come from twips at 15 to the pixel,
        // rounded: 2000 gives 133 and 1700 gives 113.
        m_objListView->booAgregarColumna("", 0, -1, true, 0, "");
        m_objListView->booAgregarColumna(titulo(86), px(2000), -1, true, 0, "");
        m_objListView->booAgregarColumna(titulo(87), px(1700), 1, true, 0, "");
        m_objListView->booAgregarColumna(titulo(88), px(1700), 1, true, 0, "");
        m_objListView->booAgregarColumna(titulo(89), px(2000), -1, true, 0, "");
        // The sort key is never shown: its column has no width.
        ui->lvEntidades->header()->setMinimumSectionSize(0);
        ui->lvEntidades->setColumnWidth(0, 0);
    });
    trap.step(titulo, [&] {
        // QTreeWidget declares none of these three names, so Qt stores them as dynamic properties.
        // They sort nothing by themselves and only serve code that reads them.
        ui->lvEntidades->setProperty("Sorted", true);
        ui->lvEntidades->setProperty("SortOrder", 0);
        ui->lvEntidades->setProperty("SortKey", 0);
    });
    std::string rdm, sitRes;
    trap.step(titulo, [&] {
        // If a read fails, the texts not reached stay empty and the period control is still
        // initialised; an empty sitRes counts as not "S".
        rdm = texto353(m_colDatos, "DECLARANTE", "RDM");
        sitRes = texto353(m_colDatos, "DECLARANTE", "SIT_TRIB_RES");
    });
    trap.step(titulo, [&] {
        m_objControlPeriodo->Inicializar(2010, KOVEL_MAIN::booModelo310Disponible,
                                         model353::requerido(KOVEL_MAIN::objBDLectura).Dtb, rdm, sitRes == "S");
    });
    FijarSemestre();
    MEM_PAN();
    trap.step(titulo, [&] {
        ctl::setCaption(ctl::find(this, "lblDat", 2), KOVEL_MAIN::strSituacionTributaria(m_colDatos, m_strIdioma));
        ctl::setCaption(ctl::find(this, "lblDat", 7), KOVEL_MAIN::strSituacionGrupo(m_colDatos, m_strIdioma));
        ctl::setCaption(ctl::find(this, "lblDat", 9), KOVEL_MAIN::strSINO_RDM(m_colDatos, m_strIdioma));
    });
    // Taken from the header once, at load. MEM_PAN does not refresh it, and cmd_Click hands this
    // same value to the result page.
    trap.step(titulo, [&] { m_booComprobarCompensar = texto353(m_colDatos, "CABECERA", "TIPO_RDO") == "C"; });
    // Placed after MEM_PAN, so the recalculation of m_colDatos is done before the rows are loaded.
    trap.step(titulo, [&] { CargarListaEntidades(); });
    trap.step(titulo, [&] {
        // The internet file of a group return only under the development
        // option; printing stays available.
        const bool permitida = KOVEL_MAIN::objOpcionesDesarrollo &&
                               KOVEL_MAIN::objOpcionesDesarrollo->booValorVariable("IMPRIMIR_GRUPO", false);
        // With no options object the answer is no. This has to run before HabilitarBotones: that
        // method may disable button 11, and in the opposite order this step could enable it again.
        ctl::find(this, "lbl", 26)->setEnabled(permitida);
        ctl::find(this, "cmd", 11)->setEnabled(permitida);
    });
    trap.step(titulo, [&] { MarcarPrimeraFila(); });
    trap.step(titulo, [&] { HabilitarBotones(); });
}

// Buttons stay usable only where what they do exists in this program.
void F_DEC_353::HabilitarBotones()
{
    // The tests on these three actions can only disable, so a button closed earlier stays closed.
    // Button 17 differs: it is set in either direction.
    if (!acciones_declaracion::PresentarDeclaracion()) {
        ctl::find(this, "cmd", 0)->setEnabled(false);
        ctl::find(this, "cmd", 11)->setEnabled(false);
    }
    if (!acciones_declaracion::MostrarPeriodo()) ctl::find(this, "cmd", 2)->setEnabled(false);
    if (!acciones_declaracion::GenerarBorrador()) ctl::find(this, "cmd", 12)->setEnabled(false);
    // Both layouts are required, because which one opens is decided at the click, from a flag that
    // can change while the window is open.
    ctl::find(this, "cmd", 17)->setEnabled(pantallas_modelo::booRegistrada("F353_RESUL") &&
                                           pantallas_modelo::booRegistrada("F353_RESULTADO"));
}

// Refreshes everything from m_colDatos: identification, period flag, banner, error list,
// calculation, header, screen and labels, in that order. Calculating before painting is what keeps
// old totals off the screen.
void F_DEC_353::MEM_PAN()
{
    kovel::ErrorTrap trap;
    const char* titulo = "MEM->PAN";
    std::string modelo;
    // These fields are filled before FijarSemestre, so the flag is worked out with the declaration
    // already up to date. If the step fails early, modelo stays empty for the lookup below.
    trap.step(titulo, [&] {
        auto declaracion = model353::requerido(m_colDatos).collection("DECLARACION");
        modelo = declaracion->item("MODELO").toText();
        m_objDeclaracion->strModelo(modelo);
        m_objDeclaracion->lngEjercicio(declaracion->item("EJERCICIO").toLong().value_or(0));
        m_objDeclaracion->strPeriodo(declaracion->item("PERIODO").toText());
        m_objDeclaracion->lngSecuencia(declaracion->item("SECUENCIA").toLong().value_or(0));
        m_objDeclaracion->strNif(texto353(m_colDatos, "DECLARANTE", "NIF"));
    });
    // The flag always describes the return in hand.
    FijarSemestre();
    trap.step(titulo, [&] {
        // The object that holds AUT_COMP depends on the model, so its name is asked for. Only "S"
        // shows the banner; any other value empties and hides it.
        const std::string objeto = model353::requerido(KOVEL_MAIN::objGestorIVA).strObjetoMod(modelo);
        const std::string autComp = texto353(m_colDatos, objeto.c_str(), "AUT_COMP");
        QWidget* banner = ctl::find(this, "lblDat", 29);
        ctl::setCaption(banner, autComp == "S" ? KOVEL_MAIN::strObtenerMensaje("PAN", 67, m_strIdioma) : "");
        banner->setVisible(autComp == "S");
    });
    trap.step(titulo, [&] {
        // Each refresh starts a new list, so messages from the previous calculation do not
        // accumulate. It must exist before the calculation, which receives it; resetting first
        // also means that a failed creation leaves no outdated list behind.
        m_objListaErrores.reset();
        m_objListaErrores = model353::requerido(KOVEL_MAIN::objGestorErrores).objCrearListaErrores();
    });
    trap.step(titulo, [&] {
        model353::requerido(KOVEL_MAIN::objGestorIVA)
            .ActualizarCalculos_MEM(m_colDatos, m_objListaErrores, "", KOVEL_MAIN::colCargarProrrata(m_colDatos),
                                    KOVEL_MAIN::boo2Semestre2010);
    });
    trap.step(titulo, [&] { KOVEL_MAIN::ActualizarCabecera(m_colDatos, *m_objDeclaracion); });
    trap.step(titulo, [&] {
        auto interfaz = model353::requerido(KOVEL_MAIN::objGestorPantallas).Interfaces()->item(m_strPantalla)
                            .objectAs<clsInterfazPantalla>();
        model353::requerido(interfaz).booMEM_PAN(this, m_colDatos, model353::requerido(KOVEL_MAIN::objGestorObjetos),
                                              m_strIdioma);
    });
    AlmacenarEtiquetas();
}

// Writes the state image and the summary labels. The values are all read before the first label is
// written: if one read fails the method returns, and the earlier captions remain as a set instead
// of a mix of old and new.
void F_DEC_353::AlmacenarEtiquetas()
{
    kovel::ErrorTrap trap;
    const char* titulo = "Almacenar etiquetas";
    trap.step(titulo, [&] { KOVEL_MAIN::MostrarImagenEstado(m_objListaErrores, this); });
    std::string tipo;
    kovel::Currency total, resultado, deuda;
    std::int64_t entidades = 0;
    if (!trap.step(titulo, [&] {
            tipo = texto353(m_colDatos, "DEC_353", "TIPO_RES");
            total = importe353(m_colDatos, "DEC_353", "TOTAL_ENTIDADES");
            resultado = importe353(m_colDatos, "DEC_353", "RESULTADO");
            deuda = importe353(m_colDatos, "DEC_353", "TOTAL_DEUDA");
            // With no entity list the count stays at zero.
            if (auto lista = colListaEntidades()) entidades = lista->count();
        }))
        return;
    trap.step(titulo, [&] {
        // The rules choose the amount and the message number together from the type, the result
        // and the debt. When they give no amount the label holds just the leading space.
        const reglas353::LineaResultado linea = reglas353::ResultadoMostrado(tipo, resultado, deuda);
        ctl::setCaption(ctl::find(this, "lblDat", 31),
                        " " + (linea.importe ? formato_contenedor::strImporteAgrupado(*linea.importe) : std::string()));
        ui->lblTipoResultado353->setText(
            QString::fromStdString(KOVEL_MAIN::strObtenerMensaje("PAN", linea.lngMensaje, m_strIdioma)));
    });
    trap.step(titulo, [&] {
        ctl::setCaption(ctl::find(this, "lblDat", 32), " " + formato_contenedor::strNumeroAgrupado(entidades));
        ctl::setCaption(ctl::find(this, "lblDat", 30), " " + formato_contenedor::strImporteAgrupado(total));
    });
}

void F_DEC_353::cmd_Click(std::int16_t p_intIndex)
{
    kovel::ErrorTrap trap;
    const std::string titulo = windowTitle().toStdString();
    trap.step(titulo, [&] {
        // Another container or the period dialog may have set the flag
        // meanwhile: it is set again from this window's return.
        FijarSemestre();
        // The common buttons go first, and true means the click has been dealt with. The switch
        // sees only what is left, of which 17 is the one acted upon.
        if (booBotonComun(p_intIndex, m_strPantalla))
            return;
        switch (p_intIndex) {
        case 17: {
            // The flag, set again just above, picks the layout: true gives F353_RESULTADO, false
            // F353_RESUL. If Crear returns null, nothing opens.
            std::unique_ptr<FrmPantallaModelo> pantalla =
                pantallas_modelo::Crear(KOVEL_MAIN::boo2Semestre2010 ? "F353_RESULTADO" : "F353_RESUL");
            if (pantalla)
                KOVEL_MAIN::MostrarFormulario(pantalla, *this, -1, -1, m_objDeclaracion, m_booComprobarCompensar,
                                              false);
            break;
        }
        default:
            break;
        }
    });
}
