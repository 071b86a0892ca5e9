/*
 * Shows, in a modal dialog, the modules of one activity of a 310 or 391 return, with its heading
 * and amounts. The opener sets colDatos, strIdioma and intEpigrafe before showing it, because the
 * first show event runs Form_Load. That adds a temporary list to colDatos, gives the grid
 * controller its conditions and columns, loads the grid and then fills the labels. Closing goes
 * through done, which takes the list out of the collection again.
 */
#include "main-program/simplified/pantallas_simplificado.h"
#include "ui_f_mod_310.h"
#include "ui_f_mod_391.h"

#include "common/fcc.h"
#include "common/widgets/b_utilidades_comun_ventanas.h"
#include "common/widgets/controls.h"
#include "common/widgets/flex_grid.h"
#include "database/interfaz_almac_dao36.h"
#include "main-program/shell/matrices.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/pantallas.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "screens/cls_controlador_grid.h"
#include "screens/cls_gestor_pantallas.h"
#include "screens/cls_interfaz_pantalla.h"
#include "sql/gestor_conex_sql.h"
#include "vat/gestor_iva.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

namespace ctl = kovel::controls;
using kovel::Value;

// Gives a reference to a program-wide object, or throws error 91 if the pointer is null.
template <typename T>
T& global(const std::shared_ptr<T>& p)
{
    if (!p) throw kovel::RuntimeError(91, "Object variable not set");
    return *p;
}

// Width in twips by language (0 hides) and alignment of each grid column;
// columns 2-3 and 4-5 are the Spanish and Basque texts of one value.
struct Columna {
    int cas;
    int eus;
    int alineacion;
};
// Indexed from 0, while the controller numbers its columns from 1. Entry 1 is 2000 wide in Spanish
// and 0 otherwise, and entry 2 is the reverse, so only one of the two texts shows. Form_Load uses
// 14 entries for a 310 and the first 12 for a 391.
constexpr Columna kColumnas[14] = {{500, 500, 7},   {2000, 0, 1},   {0, 2000, 1},   {1900, 0, 1}, {0, 1900, 1},
                                   {800, 800, 7},   {1200, 1200, 7}, {1200, 1200, 7}, {1000, 1000, 7},
                                   {1200, 1200, 7}, {0, 0, 1},       {0, 0, 1},       {0, 0, 1},     {0, 0, 1}};

} // namespace

// The model builds the names used throughout: "391" gives screen F_MOD_391 and list LST_391. Any
// model other than "391" gets the 310 layout.
FrmModulos::FrmModulos(const std::string& p_strModelo, QWidget* parent)
    : QDialog(parent)
    , m_strModelo(p_strModelo)
    , m_strPantalla("F_MOD_" + p_strModelo)
    , m_strItem("LST_" + p_strModelo)
    , m_objControlador(std::make_unique<clsControladorGrid>())
{
    if (p_strModelo == "391") {
        // The Ui object can be a local because the widgets it creates belong to the dialog and
        // outlive it.
        Ui::F_MOD_391 u;
        u.setupUi(this);
    } else {
        Ui::F_MOD_310 u;
        u.setupUi(this);
    }
    setObjectName(QString::fromStdString(m_strPantalla));
    shell::NombrarMatrices(this);
    // The grid as designed: one heading row, no fixed column, two rows.
    if (auto* grid = findChild<FlexGrid*>("grdModulos")) {
        // These counts must agree with the number of columns Form_Load adds to the controller.
        grid->Cols(p_strModelo == "391" ? 12 : 14);
        grid->FixedRows(1);
        grid->Rows(2);
    }
    // A fixed dialog: no minimise or maximise button, not in the task bar.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    setModal(true);
    // An event filter sees only the objects it is installed on, so each child needs it for Enter
    // to be caught wherever the focus is. It comes after setupUi, when the children exist.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
    if (auto* salir = qobject_cast<QPushButton*>(ctl::tryFind(this, "cmd", 0))) {
        // Keeps QDialog from treating this button as the one that Enter presses.
        salir->setAutoDefault(false);
        connect(salir, &QPushButton::clicked, this, [this] { reject(); });
    }
}

FrmModulos::~FrmModulos() = default;

void FrmModulos::showEvent(QShowEvent* event)
{
    if (!m_booCargado) {
        // Set before loading, because Form_Load lets pending events run and a further show event
        // must not start a second load.
        m_booCargado = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

void FrmModulos::Form_Load()
{
    kovel::ErrorTrap trap;
    const std::string titulo = windowTitle().toStdString();
    const bool m310 = m_strModelo == "310";
    const std::string objeto = "DEC_" + m_strModelo;
    const int n = intEpigrafe;
    // Appends the activity number to a property name: with n = 3, EPIGRAFE_ becomes EPIGRAFE_3.
    auto propiedad = [&](const char* p) { return p + std::to_string(n); };
    trap.step(titulo, [&] {
        KOVEL_MAIN::pantallas::AplicarDefinicion(this, m_strPantalla, strIdioma, true);
        global(KOVEL_MAIN::objGestorPantallas)
            .InicializarInterfaz(this, global(KOVEL_MAIN::objGestorObjetos), m_strPantalla, strIdioma);
    });
    // Read again once the definition has been applied, so the later steps report the title as it
    // then stands.
    const std::string tit = windowTitle().toStdString();
    trap.step(tit, [&] {
        if (!colDatos) throw kovel::RuntimeError(91, "Object variable not set");
        // The list is put into colDatos under m_strItem, the same name the controller receives
        // below. It lives only as long as the dialog, and Form_Unload removes it.
        auto lista = kovel::Collection::create();
        global(KOVEL_MAIN::objGestorObjetos).booCrearObjeto(m_strItem, lista);
        colDatos->add(lista, m_strItem);
    });
    std::string epigrafe, periodo, ejercicio;
    trap.step(tit, [&] {
        epigrafe = colDatos->collection(objeto)->item(propiedad("EPIGRAFE_")).toText();
        periodo = colDatos->collection("DECLARACION")->item("PERIODO").toText();
        ejercicio = std::to_string(colDatos->collection("DECLARACION")->item("EJERCICIO").toLong().value_or(0));
    });
    trap.step(tit, [&] {
        m_objControlador->AddCondicionConsulta("EPIGRAFE", "=", Value(epigrafe));
        m_objControlador->AddCondicionConsulta("NIF", "=", Value(colDatos->collection("DECLARANTE")->item("NIF").toText()));
        // Only a 310 is also narrowed by period; a 391 is selected by activity, taxpayer and year
        // alone.
        if (m310) m_objControlador->AddCondicionConsulta("PERIODO", "=", Value(periodo));
        m_objControlador->AddCondicionConsulta("EJERCICIO", "=", Value(ejercicio));
    });
    trap.step(tit, [&] {
        const int columnas = m310 ? 14 : 12;
        for (int c = 0; c < columnas; ++c) {
            Columna col = kColumnas[c];
            // Column 10 is 1200 wide in a 310 but hidden in a 391. It is still added, so the
            // numbering of the later columns does not shift.
            if (!m310 && c == 9) col = {0, 0, 1};
            m_objControlador->AddColumna(c + 1, strIdioma == "C" ? col.cas : col.eus, col.alineacion);
        }
    });
    trap.step(tit, [&] {
        auto* grid = findChild<FlexGrid*>("grdModulos");
        m_objControlador->Inicializar(global(KOVEL_MAIN::objGestorPantallas), global(KOVEL_MAIN::objGestorConexSQL),
                                      global(KOVEL_MAIN::objBDEscritura), global(KOVEL_MAIN::objGestorObjetos), this,
                                      (m310 ? "LIST_MOD_EP" : "LISTA_MOD_EP") + std::to_string(n), m_strItem,
                                      strIdioma, grid);
    });
    CargarGrid(epigrafe);
    trap.step(tit, [&] {
        auto modelo = colDatos->collection(objeto);
        const std::string seccion = modelo->item(propiedad("EPI_SEC_")).toText();
        const std::string codigo = modelo->item(propiedad("EPI_COD_")).toText();
        const std::string extension = kovel::text::trim(modelo->item(propiedad("EPIG_EXT_")).toText());
        ctl::setCaption(ctl::find(this, "LblDat", 5), seccion);
        // An extension is joined with a hyphen, so code 722 with extension 1 reads 722-1. Without
        // one the code stands alone.
        ctl::setCaption(ctl::find(this, "LblDat", 6), extension.empty() ? codigo : codigo + "-" + extension);
        auto& iva = global(KOVEL_MAIN::objGestorIVA);
        if (extension.empty()) {
            std::string descripcion;
            // If the activity is not found, the caption keeps what it had. With an extension, the
            // text is looked up by section plus code and the extension instead.
            if (iva.booValEpigrafe(seccion, epigrafe, descripcion)) ctl::setCaption(ctl::find(this, "LblDat", 7), descripcion);
        } else {
            ctl::setCaption(ctl::find(this, "LblDat", 7),
                            iva.strDescripcionActividadEspecial(seccion + codigo, extension, strIdioma));
        }
        ctl::setCaption(ctl::find(this, "LblDat", 8), "N");
    });
    trap.step(tit, [&] {
        auto modelo = colDatos->collection(objeto);
        auto importe = [&](const std::string& p) {
            // An amount that is missing counts as zero before it is formatted.
            return FCC::strMEM_PAN(modelo->item(p).toCurrency().value_or(kovel::Currency{}), true, 2, false);
        };
        auto& iva = global(KOVEL_MAIN::objGestorIVA);
        const std::string tabla = "EPIG_" + m_strModelo;
        // Activity 6 of a 310 takes its income from a property of its own and blanks the
        // correction-index labels. The return leaves only this step, so the transfer below still
        // runs.
        if (m310 && n == 6) {
            ctl::setCaption(ctl::find(this, "LblDat", 10), importe("INGR_EPI_6"));
            ctl::setCaption(ctl::find(this, "Lbl", 6), "");
            ctl::setCaption(ctl::find(this, "LblDat", 9), "");
            ctl::setCaption(ctl::find(this, "LblDat", 11), "");
            return;
        }
        ctl::setCaption(ctl::find(this, "LblDat", 9), iva.booIndiceCorrector(epigrafe, tabla, ejercicio, periodo) ? "S" : "N");
        ctl::setCaption(ctl::find(this, "LblDat", 11), importe(propiedad("IND_CORR_")));
        if (m310) {
            ctl::setCaption(ctl::find(this, "LblDat", 10), importe(propiedad("INGR_CAL_")));
        } else {
            // A 391 shows two amounts where a 310 shows one, which is why label 12 is touched only
            // here.
            ctl::setCaption(ctl::find(this, "LblDat", 10), importe(propiedad("CUOTA_DEVENG_RS_")));
            ctl::setCaption(ctl::find(this, "LblDat", 12), importe(propiedad("CAL_CTA_MIN_RS_")));
        }
    });
    trap.step(tit, [&] {
        auto interfaz = global(KOVEL_MAIN::objGestorPantallas).Interfaces()->item(m_strPantalla).objectAs<clsInterfazPantalla>();
        if (!interfaz) throw kovel::RuntimeError(13, "Type mismatch");
        interfaz->booMEM_PAN(this, colDatos, global(KOVEL_MAIN::objGestorObjetos), strIdioma);
    });
}

// Loads the rows ordered by MODULO. The filter on the activity was already given to the controller
// as a condition in Form_Load, which must therefore run first.
void FrmModulos::CargarGrid(const std::string&)
{
    kovel::ErrorTrap trap;
    trap.step("Cargar Grid", [&] {
        auto orden = kovel::Collection::create();
        orden->add(Value("MODULO"));
        m_objControlador->strIdioma(strIdioma);
        m_objControlador->CargarGrid(orden, false);
        // Lets waiting events, such as repainting, be handled before the labels are filled.
        QApplication::processEvents();
    });
}

// The Salir button and the title bar's close button both end in reject, which calls done, so the
// clean-up hangs here and runs before the dialog closes.
void FrmModulos::done(int r)
{
    Form_Unload();
    QDialog::done(r);
}

void FrmModulos::Form_Unload()
{
    // Makes the clean-up run once, even if done is called again.
    if (m_booDescargado) return;
    m_booDescargado = true;
    auto trap = kovel::ErrorTrap::silent();
    trap.step("Form_Unload", [&] {
        // The list may be absent if loading failed before adding it, hence the test. Removing it
        // gives the opener its collection back without the dialog's own entry.
        if (colDatos && colDatos->contains(m_strItem)) colDatos->remove(m_strItem);
    });
}

bool FrmModulos::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            // 13 is the carriage-return character, passed for both the main and the keypad Enter.
            std::int16_t codigo = 13;
            auto trap = kovel::ErrorTrap::silent();
            trap.step("Form_KeyPress", [&] { B_Utilidades_Comun::EnviarTecla_Tab(codigo); });
            // The key counts as handled, so neither the focused widget nor the dialog acts on
            // Enter after the move to the next control.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
