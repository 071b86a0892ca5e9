/*
 * Runs the screen of non-agricultural activities in the 310 and 391 returns: five rows of modules,
 * plus a sixth commission row on 310, with box and button numbers taken from a layout per return.
 * A typed or picked heading goes through TratamientoEpigrafe, which hands an accepted change to
 * ActualizarEpigrafe; that clears the row, stores the heading, refreshes the screen and lets
 * DeshabilitarModulo open the boxes the heading uses. MEM_PAN repeats that last part from the
 * stored data. m_booCargando is up from PrepararCasillas to the end of CompletarCarga, and
 * meanwhile MEM_PAN asks for no extension and edits record no focus jump.
 */
#include "main-program/simplified/pantallas_simplificado.h"
#include "ui_f310_act_rs.h"
#include "ui_f391_act_rs.h"

#include "common/widgets/controls.h"
#include "database/interfaz_almac_dao36.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/declarations/declaracion.h"
#include "main-program/simplified/reglas_simplificado.h"
#include "main-program/startup/kovel_main.h"
#include "messages/gestor_mensajes.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/recordset.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "vat/gestor_iva.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

namespace ctl = kovel::controls;
namespace reglas = reglas_simplificado;
using kovel::ErrorTrap;

// The gap between the heading button and a shown extension button: the
// pair then stands inside its column, the extension button where the
// heading button stands alone.
constexpr int kHuecoBotones = 4;

clsGestorIVA& ivaActividadesSimplificado()
{
    if (!KOVEL_MAIN::objGestorIVA) throw kovel::RuntimeError(91, "Object variable not set");
    return *KOVEL_MAIN::objGestorIVA;
}

std::string n_ActividadesSimplificado(const char* prefijo, int n) { return prefijo + std::to_string(n); }

// Blank or unreadable text gives 0 instead of an error, and decimals are rounded: 2.6 gives 3.
// stod stops at the first character it cannot use, so 12x gives 12.
int entero(const std::string& t)
{
    try {
        return static_cast<int>(std::lround(std::stod(kovel::text::trim(t).empty() ? "0" : t)));
    } catch (...) {
        return 0;
    }
}

} // namespace

// The values go by position, so their order must match the fields of DisenoActividades. There are
// six rows and six modules; the detail buttons are cmd 3 to 8, and the cmdL buttons run in blocks:
// 0 to 5 for the headings, then five from 6 and five from 11.
const DisenoActividades& Diseno310()
{
    static const DisenoActividades d{"310", 6, 6, {0, 19, 29, 39, 49, 50}, {1, 10, 20, 30, 40, 51}, 3, 2, 9, 6, 11, true};
    return d;
}

// Five rows of seven modules. The sixth slot of both box lists is -1 as padding and is not
// reached, because the lookups stop at intFilas. The detail buttons are cmd 2 to 6.
const DisenoActividades& Diseno391()
{
    static const DisenoActividades d{"391", 5, 7, {0, 1, 2, 3, 4, -1}, {5, 6, 7, 8, 9, -1}, 2, 7, 8, 5, 10, false};
    return d;
}

// A return other than 391 gets both the 310 layout and the 310 form. The two choices must keep the
// same test, since m_d holds the indexes of the controls that setupUi creates.
FrmActividadesSimplificado::FrmActividadesSimplificado(const std::string& p_strModelo, QWidget* parent)
    : FrmPantallaSimplificada("F" + p_strModelo + "_ACT_RS", p_strModelo, parent)
    , m_d(p_strModelo == "391" ? Diseno391() : Diseno310())
{
    if (p_strModelo == "391") {
        Ui::F391_ACT_RS u;
        u.setupUi(this);
    } else {
        Ui::F310_ACT_RS u;
        u.setupUi(this);
    }
    setObjectName(QString::fromStdString("F" + p_strModelo + "_ACT_RS"));
    for (QPushButton* b : findChildren<QPushButton*>()) {
        if (!b->objectName().startsWith("cmdL_")) continue;
        const int indice = b->property("Index").toInt();
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, indice] {
            ErrorTrap trap;
            trap.step("cmdL_Click", [&] { cmdL_Click(static_cast<std::int16_t>(indice)); });
        });
    }
    // toggled fires for a setChecked in code as well as for a click, so chk_Click has to look at
    // m_booCargando first.
    if (auto* chk = findChild<QCheckBox*>("chk_0"))
        connect(chk, &QCheckBox::toggled, this, [this] { chk_Click(); });
}

FrmActividadesSimplificado::~FrmActividadesSimplificado() = default;

QWidget* FrmActividadesSimplificado::Boton(const char* p_strNombre, int p_intIndice) const
{
    return ctl::tryFind(this, p_strNombre, p_intIndice);
}

// Gives the row from 1 up, or 0 for a box that is no heading, which the callers use as false. On
// 310 box 50 is row 6.
int FrmActividadesSimplificado::FilaDeCaja(int p_intIndice) const
{
    for (int n = 1; n <= m_d.intFilas; ++n)
        if (m_d.cajaEpigrafe[n - 1] == p_intIndice) return n;
    return 0;
}

std::vector<std::string> FrmActividadesSimplificado::PantallasRecalculadas() const
{
    if (strModelo() == "391") return {"F391_RES_RS", "F391_OTROS_DATOS", "F391_RESUL"};
    if (KOVEL_MAIN::boo2Semestre2010) return {"F310_OTROS_DATOS_NUEVOS", "F310_RESULTADO"};
    return {"F310_OTROS_DATOS", "F310_RESUL"};
}

// Rows start with their modules and results disabled. The modules open again in
// DeshabilitarModulo, once the row has a heading that uses them.
void FrmActividadesSimplificado::PrepararCasillas()
{
    m_booCargando = true;
    const std::string obj = strObjeto();
    ErrorTrap trap;
    const std::string titulo = "Load";
    auto des = [&](const std::string& p) { trap.step(titulo, [&] { DesHabilitar(obj, p); }); };
    const bool m391 = strModelo() == "391";
    for (int n = 1; n <= 5; ++n) {
        for (int j = 1; j <= m_d.intModulos; ++j) des("MODULO_" + std::to_string(j) + "_" + std::to_string(n));
        des(n_ActividadesSimplificado("IND_CORR_", n));
        if (m391)
            for (const char* p : {"USU_CTA_SOP_RS_", "USU_CTA_MIN_RS_", "CUOTA_CAL_", "DES_TEMP_", "IND_TEMP_", "IMP_TEMP_"})
                des(n_ActividadesSimplificado(p, n));
    }
    // The sixth row exists on 310 only and has no modules, just these two boxes and INGR_EPI_6.
    if (!m391) {
        des("IMP_TRIM_COM");
        des("PORCEN_EPI_6");
    }
    for (int n = 1; n <= 5; ++n) {
        if (m391) {
            for (const char* p : {"CUOTA_DEVENG_RS_", "CAL_CTA_SOP_RS_", "CAL_CTA_MIN_RS_", "CUOTA_SOPORT_RS_", "RESULTADO_",
                                  "PORCENT_CUOTA_MIN_", "CUOTA_MINIMA_", "CUOTA_DERIV_REG_SIMP_"})
                des(n_ActividadesSimplificado(p, n));
        } else {
            for (const char* p : {"PORCEN_EPI_", "INGR_EPI_", "INGR_CAL_", "DES_TEMP_", "IMP_TEMP_"}) des(n_ActividadesSimplificado(p, n));
        }
        trap.step(titulo, [&] { MoverBotonEpigrafe(n, false); });
    }
    if (!m391) des("INGR_EPI_6");
    trap.step(titulo, [&] {
        // Row n has detail button intDetalle + n - 1, so row 6 on 310 is cmd 8, the number MEM_PAN
        // uses directly.
        for (int n = 1; n <= m_d.intFilas; ++n)
            if (QWidget* b = Boton("cmd", m_d.intDetalle + n - 1)) b->setEnabled(false);
        for (int n = 1; n <= 5; ++n)
            if (QWidget* b = Boton("cmdL", m_d.intListaTemporada + n - 1)) b->setEnabled(false);
        for (QWidget* w : ctl::controlsOf(this))
            if (ctl::nameOf(w) == "txtAux") w->setEnabled(false);
    });
}

void FrmActividadesSimplificado::CompletarCarga()
{
    ErrorTrap trap;
    const std::string titulo = "Load";
    if (strModelo() == "391")
        trap.step(titulo, [&] {
            if (ctlTextBox* c = Caja(5); c && !c->Text().isEmpty()) booCambios(false);
        });
    std::string principal, marca, epi1;
    trap.step(titulo, [&] {
        principal = Texto("DECLARANTE", "ACT_EPI");
        marca = TextoModelo("NO_ACT_PPAL");
        // Taken before the box is emptied, so the next step judges the check box by the heading as
        // it was loaded.
        epi1 = TextoModelo("EPI_COD_1");
        ctlTextBox* caja = CajaDe("EPI_COD_1");
        if (caja && caja->Text().toStdString() == principal && marca == "S") {
            caja->setText("");
            SalirDe(caja);
        }
    });
    trap.step(titulo, [&] {
        if (!ivaActividadesSimplificado().booEsActividadPpal(colDatos, false, true, epi1, marca))
            if (QWidget* chk = ctl::tryFind(this, "chk", 0)) chk->setVisible(false);
    });
    // Lowered last, so the heading emptied above still counts as part of the load: CasillaCambiada
    // records no focus jump for it.
    m_booCargando = false;
}

// setText does not move the focus, so code that changes a heading sends the signal itself to get
// the treatment that a user leaving the box would get.
void FrmActividadesSimplificado::SalirDe(ctlTextBox* p_Caja)
{
    if (p_Caja) emit p_Caja->LostFocus();
}

// Only notes where to go; DespuesDeSalirCasilla makes the jump. Moving the focus here would pull
// the user out of the heading at the first key.
void FrmActividadesSimplificado::CasillaCambiada(std::int16_t p_intIndice)
{
    if (!m_booCargando)
        if (const int n = FilaDeCaja(p_intIndice)) m_intFocoSiguiente = m_d.cajaSiguiente[n - 1];
}

// Boxes that hold no heading pass with true. For a heading the answer is that of
// TratamientoEpigrafe, or false if it ends in an error.
bool FrmActividadesSimplificado::booTratarCasilla(std::int16_t p_intIndice)
{
    const int n = FilaDeCaja(p_intIndice);
    if (!n) return true;
    bool seguir = false;
    ErrorTrap trap;
    trap.step("TratamientoEpigrafe", [&] { seguir = TratamientoEpigrafe(Caja(p_intIndice), false, n); });
    return seguir;
}

void FrmActividadesSimplificado::DespuesDeSalirCasilla(std::int16_t)
{
    // Box 0 is a real box, so -1 stands for no jump. It is set back after use, otherwise later
    // exits would jump again.
    if (m_intFocoSiguiente >= 0)
        if (ctlTextBox* c = Caja(m_intFocoSiguiente)) c->setFocus();
    m_intFocoSiguiente = -1;
}

// DES_TEMP_ shows the season's text and carries its code in strCodigo; the data keep the code, in
// ACT_TEMP_. MEM_PAN goes the other way.
void FrmActividadesSimplificado::DespuesDeTransferir()
{
    for (int n = 1; n <= 5; ++n)
        if (ctlTextBox* c = CajaDe(n_ActividadesSimplificado("DES_TEMP_", n))) Asignar(n_ActividadesSimplificado("ACT_TEMP_", n), kovel::Value(c->strCodigo().toStdString()));
}

// n is 1 to 6, and 6 occurs on 310 only. A picked and a typed code share the path, but differ in
// where the former heading comes from, and a picked code is not checked against the list again.
// The result is false only if reglas::Extension says not to go on; a rejected typed heading still
// returns true, after its row has been emptied.
bool FrmActividadesSimplificado::TratamientoEpigrafe(ctlTextBox* p_Caja, bool p_booLista, int n)
{
    if (!p_Caja) throw kovel::RuntimeError(91, "Object variable not set");
    const bool m310 = strModelo() == "310";
    const std::string lista = n == 6 ? "EPIG_SIMP_NO_AGR_310_COM" : m310 ? "EPIG_SIMP_NO_AGR_310" : "EPIG_SIMP_NO_AGR_391";
    const std::string periodo = Texto("CABECERA", "PERIODO");
    bool aceptado = false;
    std::string codigo, anterior, descripcion;
    if (p_booLista) {
        anterior = p_Caja->Text().toStdString();
        kovel::CollectionPtr epigrafes;
        if (ivaActividadesSimplificado().booListaEpigrafes(lista, epigrafes, false, false)) {
            if (booElegir(epigrafes, "Régimen Simplificado - Epígrafe", "Araubide erraztua - Epigrafea", codigo,
                          descripcion))
                aceptado = true;
            else
                codigo.clear();
        }
    } else {
        anterior = p_Caja->strValorGotFocus().toStdString();
        codigo = p_Caja->Text().toStdString();
    }
    // The chooser is passed as a function, so its dialog opens only if the rules call it.
    // booSeguir is tested before anything is cleared: stopping there leaves the row as it was.
    const auto r = reglas::Extension(codigo, anterior, TextoModelo(n_ActividadesSimplificado("EPIG_EXT_", n)), m_booCargando,
                                     m_d.booPedirSiFalta, [&] { return strExtensionElegida(codigo); });
    if (!r.booSeguir) return false;
    if (!p_booLista) {
        if (ivaActividadesSimplificado().booValEpigrafe(lista, codigo, descripcion)) {
            aceptado = true;
        } else {
            // Only the box is emptied. codigo keeps the rejected text, which the last test needs
            // to open the list.
            p_Caja->setText("");
            if (n == 6 && !codigo.empty())
                kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, windowTitle().toStdString(),
                                   KOVEL_MAIN::strObtenerMensaje("PAN", 42, strIdioma));
            VaciarDatosEpigrafe(n);
            if (n <= 5) {
                // VaciarDatosEpigrafe disables the modules on 310 but only empties them on 391, so
                // 391 depends on this loop.
                for (int j = 1; j <= m_d.intModulos; ++j) DesHabilitar(strObjeto(), "MODULO_" + std::to_string(j) + "_" + std::to_string(n));
                DesHabilitar(strObjeto(), n_ActividadesSimplificado("IND_CORR_", n));
                if (!m310) {
                    DesHabilitar(strObjeto(), n_ActividadesSimplificado("USU_CTA_SOP_RS_", n));
                    DesHabilitar(strObjeto(), n_ActividadesSimplificado("USU_CTA_MIN_RS_", n));
                    if (QWidget* b = Boton("cmd", m_d.intDetalle + n - 1)) b->setEnabled(false);
                }
            } else {
                // The commission amount goes with the commission heading.
                DesHabilitar(strObjeto(), "PORCEN_EPI_6");
                DesHabilitar(strObjeto(), "IMP_TRIM_COM");
            }
            for (const char* p : {"EPIGRAFE_", "EPI_COD_", "EPI_SEC_", "EPIG_EXT_"}) Asignar(n_ActividadesSimplificado(p, n), kovel::Value(std::string()));
        }
    }
    // A heading that booEpiEspecial75 marks as commission is refused in rows 1 to 5. Taking
    // aceptado back keeps ActualizarEpigrafe from storing it and makes the last test offer the
    // list again, also after a pick.
    if (m310 && n <= 5) {
        bool comision = false;
        if (ivaActividadesSimplificado().booEpiEspecial75("1" + codigo, comision, periodo) && comision) {
            aceptado = false;
            VaciarDatosEpigrafe(n);
            std::string texto;
            if (KOVEL_MAIN::colListas && KOVEL_MAIN::colListas->contains("ERRORES")) {
                auto errores = KOVEL_MAIN::colListas->collection("ERRORES");
                if (errores->contains("K_71"))
                    texto = errores->collection("K_71")->item(strIdioma == "E" ? "DES_EUS" : "DES_CAS").toText();
            }
            kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, windowTitle().toStdString(), texto);
        }
    }
    // An accepted heading without changes must not get there, because ActualizarEpigrafe begins by
    // emptying the modules already typed.
    if (!r.booSinCambios && aceptado) ActualizarEpigrafe(n, codigo, r.strExtension);
    if (!kovel::text::trim(codigo).empty() && !aceptado) cmdL_Click(static_cast<std::int16_t>(n - 1));
    return true;
}

// The order matters: emptying comes first so that it cannot wipe the new contents, and the boxes
// are opened last, when MEM_PAN has finished. The steps are trapped apart, so a failure in one
// does not stop the next.
void FrmActividadesSimplificado::ActualizarEpigrafe(int n, const std::string& p_strCodigo,
                                                    const std::string& p_strExtension)
{
    ErrorTrap trap;
    const char* titulo = strModelo() == "310" ? "Actualizar Epigrafe" : "Actualizar epígrafe";
    trap.step(titulo, [&] { VaciarDatosEpigrafe(n); });
    trap.step(titulo, [&] {
        Asignar(n_ActividadesSimplificado("EPIGRAFE_", n), kovel::Value(reglas::strClave(p_strCodigo, p_strExtension)));
        Asignar(n_ActividadesSimplificado("EPI_COD_", n), kovel::Value(p_strCodigo));
        Asignar(n_ActividadesSimplificado("EPI_SEC_", n), kovel::Value(std::string("1")));
        Asignar(n_ActividadesSimplificado("EPIG_EXT_", n), kovel::Value(p_strExtension));
    });
    trap.step(titulo, [&] {
        PAN_MEM();
        MEM_PAN();
    });
    trap.step(titulo, [&] {
        if (p_strCodigo.empty()) return;
        // The lookup takes the heading with a leading 1, the same value stored in EPI_SEC_: code
        // 12345 is searched as 112345.
        DeshabilitarModulo("1" + p_strCodigo, p_strExtension, n);
        if (QWidget* b = Boton("cmd", m_d.intDetalle + n - 1)) b->setEnabled(true);
    });
}

// The place is worked out from the extension button, which is not moved here, so repeated calls do
// not shift the heading button further. With the extension button at 200 and a heading button 24
// wide, the latter goes to 172 when both show and to 200 when it stands alone.
void FrmActividadesSimplificado::MoverBotonEpigrafe(int n, bool p_booConExtension)
{
    QWidget* extension = Boton("cmdL", m_d.intListaExtension + n - 1);
    QWidget* epigrafe = Boton("cmdL", n - 1);
    if (!extension || !epigrafe) throw kovel::RuntimeError(340, "Control array element does not exist");
    extension->setVisible(p_booConExtension);
    epigrafe->move(extension->x() - (p_booConExtension ? epigrafe->width() + kHuecoBotones : 0), epigrafe->y());
}

void FrmActividadesSimplificado::DeshabilitarModulo(const std::string& p_strEpigrafe, const std::string& p_strExtension,
                                                    int n)
{
    ErrorTrap trap;
    const char* titulo = "DeshabilitarModulo";
    const bool sinExtension = kovel::text::trim(p_strExtension).empty();
    // p_strEpigrafe carries the leading 1, so the exception is code 68320, whose extension button
    // stays hidden even when it has an extension.
    if (n <= 5) trap.step(titulo, [&] { MoverBotonEpigrafe(n, !sinExtension && p_strEpigrafe != "168320"); });
    if (n == 6) {
        trap.step(titulo, [&] { Habilitar(strObjeto(), "IMP_TRIM_COM"); });
        return;
    }
    const std::string clave = sinExtension ? p_strEpigrafe : p_strEpigrafe + p_strExtension;
    const std::string tabla = "EPIG_" + strModelo();
    std::string ejercicio, periodo;
    if (objDeclaracion) {
        ejercicio = std::to_string(objDeclaracion->lngEjercicio());
        periodo = objDeclaracion->strPeriodo();
    }
    std::vector<reglas::Modulo> modulos;
    for (int m = 1; m <= m_d.intModulos; ++m) {
        // Declared outside the step so that a failed lookup still adds an entry. The states are
        // matched to the boxes by position, and a gap would shift the later modules to the wrong
        // ones.
        reglas::Modulo modulo;
        trap.step(titulo, [&] {
            // The bars keep the parts apart: without them heading 11 with module 2 would match
            // heading 1 with module 12. The table is left out because it follows the screen's
            // model. Modules not found are kept too, which spares repeating their lookup.
            const std::string clave_m = clave + "|" + std::to_string(m) + "|" + ejercicio + "|" + periodo;
            auto it = m_Modulos.find(clave_m);
            if (it == m_Modulos.end()) {
                Propiedades p;
                p.booEncontrado = ivaActividadesSimplificado().booPropiedadesModulo(clave, static_cast<std::int16_t>(m), p.booCero,
                                                             p.booCorrector, tabla, ejercicio, periodo, p.strCodigo);
                it = m_Modulos.emplace(clave_m, p).first;
            }
            const Propiedades& p = it->second;
            modulo.booEncontrado = p.booEncontrado;
            modulo.booCero = p.booCero;
            if (!modulo.booEncontrado) return;
            PonerToolTipText(m, n, p.strCodigo);
            // IND_CORR_ belongs to the row and not to one module, so each module found sets it
            // anew and the last one found decides.
            if (p.booCorrector) Habilitar(strObjeto(), n_ActividadesSimplificado("IND_CORR_", n));
            else DesHabilitar(strObjeto(), n_ActividadesSimplificado("IND_CORR_", n));
            if (strModelo() == "391") {
                Habilitar(strObjeto(), n_ActividadesSimplificado("USU_CTA_SOP_RS_", n));
                Habilitar(strObjeto(), n_ActividadesSimplificado("USU_CTA_MIN_RS_", n));
            }
        });
        modulos.push_back(modulo);
    }
    // Needs the whole list, so it comes after the loop. A box whose state is neither of the two
    // tested below stays as it is.
    const auto estados = reglas::EstadosModulos(modulos);
    for (std::size_t i = 0; i < estados.size(); ++i) {
        const std::string p = "MODULO_" + std::to_string(i + 1) + "_" + std::to_string(n);
        if (estados[i] == reglas::EstadoModulo::Habilitado) trap.step(titulo, [&] { Habilitar(strObjeto(), p); });
        if (estados[i] == reglas::EstadoModulo::Deshabilitado) trap.step(titulo, [&] { DesHabilitar(strObjeto(), p); });
    }
}

void FrmActividadesSimplificado::PonerToolTipText(int m, int n, const std::string& p_strCodigo)
{
    ErrorTrap trap;
    trap.step("Poner ToolTipText", [&] {
        if (p_strCodigo.empty()) return;
        // entero drops leading zeros, so 03 and 3 share one entry, and the query gets the same
        // number. The language is part of the key because it decides which column is read.
        const std::string clave = strIdioma + "|" + std::to_string(entero(p_strCodigo));
        auto it = m_Textos.find(clave);
        if (it == m_Textos.end()) {
            std::string leido;
            if (KOVEL_MAIN::objBDEscritura && KOVEL_MAIN::objBDEscritura->Dtb) {
                // The column comes from the fixed pair; the code is bound.
                const std::string sql = std::string("SELECT ") + (strIdioma == "E" ? "DES_EUS" : "DES_CAS") +
                                        " FROM MOD_SS WHERE CODIGO = ?";
                kovel::db::DbError error;
                auto rs = KOVEL_MAIN::objBDEscritura->Dtb->openRecordset(
                    sql, kovel::db::RecordsetType::ForwardOnly, error,
                    std::vector<kovel::Value>{kovel::Value(std::to_string(entero(p_strCodigo)))});
                if (rs && !rs->eof()) leido = rs->field(0).toText();
            }
            it = m_Textos.emplace(clave, leido).first;
        }
        const std::string& texto = it->second;
        if (ctlTextBox* c = CajaDe("MODULO_" + std::to_string(m) + "_" + std::to_string(n)))
            c->setStrToolTipText(QString::fromStdString(texto));
    });
}

// Empties the amounts of a row but not its heading or extension, which the callers replace or
// blank. Row 6 leaves early, as it has no modules to go through.
void FrmActividadesSimplificado::VaciarDatosEpigrafe(int n)
{
    ErrorTrap trap;
    trap.step("Vaciar datos epígrafe pantalla", [&] {
        auto vaciar = [&](const std::string& p) {
            if (ctlTextBox* c = CajaDe(p)) c->setText("");
        };
        if (strModelo() == "310") {
            if (n == 6) {
                for (const char* p : {"IMP_TRIM_COM", "PORCEN_EPI_6", "INGR_EPI_6"}) vaciar(p);
                return;
            }
            for (int i = 1; i <= 6; ++i) {
                const std::string p = "MODULO_" + std::to_string(i) + "_" + std::to_string(n);
                vaciar(p);
                DesHabilitar(strObjeto(), p);
            }
            for (const char* p : {"IND_CORR_", "PORCEN_EPI_", "INGR_EPI_"}) vaciar(n_ActividadesSimplificado(p, n));
        } else {
            for (int i = 1; i <= 7; ++i) vaciar("MODULO_" + std::to_string(i) + "_" + std::to_string(n));
            for (const char* p : {"IND_CORR_", "CUOTA_DEVENG_RS_", "USU_CTA_SOP_RS_", "CAL_CTA_SOP_RS_", "CUOTA_SOPORT_RS_",
                                  "RESULTADO_", "USU_CTA_MIN_RS_", "CAL_CTA_MIN_RS_", "CUOTA_MINIMA_",
                                  "PORCENT_CUOTA_MIN_", "CUOTA_DERIV_REG_SIMP_"})
                vaciar(n_ActividadesSimplificado(p, n));
        }
        update();
    });
}

// Cancelling gives an empty text, and so does a missing list. cmdL_Click takes that as leaving the
// extension alone.
std::string FrmActividadesSimplificado::strExtensionElegida(const std::string& p_strCodigo)
{
    std::string elegida;
    ErrorTrap trap;
    trap.step("strExtensiónElegida", [&] {
        auto lista = Extensiones(p_strCodigo, false);
        if (!lista) return;
        std::string codigo, descripcion;
        if (booElegir(lista, "Seleccionar la descripción de la actividad", "Jardueraren deskripzioa hautatu", codigo,
                      descripcion))
            elegida = codigo;
    });
    return elegida;
}

// Besides showing the data it can complete them: a heading stored without an extension may get one
// here, chosen by the user or derived from the code. A row without a heading skips the module part
// and has its detail and season buttons disabled.
void FrmActividadesSimplificado::MEM_PAN()
{
    ErrorTrap trap;
    const char* titulo = "MEM->PAN";
    const bool m310 = strModelo() == "310";
    for (int n = 1; n <= 5; ++n) {
        trap.step(titulo, [&] {
            const std::string codigo = TextoModelo(n_ActividadesSimplificado("EPI_COD_", n));
            QWidget* detalle = Boton("cmd", m_d.intDetalle + n - 1);
            QWidget* temporada = Boton("cmdL", m_d.intListaTemporada + n - 1);
            if (codigo.empty()) {
                if (detalle) detalle->setEnabled(false);
                if (temporada) temporada->setEnabled(false);
                return;
            }
            std::string extension = TextoModelo(n_ActividadesSimplificado("EPIG_EXT_", n));
            // Skipped while loading, since the chooser may open a dialog. Elegida asks, the other
            // kinds take strExtensionGuardada, and the result is stored unless the kind is
            // Ninguno. If the user cancels, the extension stays empty and the next MEM_PAN asks
            // again.
            if (!m_booCargando && extension.empty()) {
                const auto tipo = reglas::TipoEspecial(codigo);
                if (tipo == reglas::Especial::Elegida) extension = strExtensionElegida(codigo);
                else extension = reglas::strExtensionGuardada(codigo);
                if (tipo != reglas::Especial::Ninguno) {
                    Asignar(n_ActividadesSimplificado("EPIG_EXT_", n), kovel::Value(extension));
                    Asignar(n_ActividadesSimplificado("EPIGRAFE_", n), kovel::Value(reglas::strClave(codigo, extension)));
                }
            }
            DeshabilitarModulo("1" + codigo, extension, n);
            if (detalle) detalle->setEnabled(true);
            if (temporada) temporada->setEnabled(true);
        });
        if (!m310) {
            trap.step(titulo, [&] {
                const std::string t = TextoModelo(n_ActividadesSimplificado("ACT_TEMP_", n));
                if (ctlTextBox* c = CajaDe(n_ActividadesSimplificado("DES_TEMP_", n))) c->setStrCodigo(QString::fromStdString(t));
                const std::string texto = ivaActividadesSimplificado().strTemporada(entero(t), "LISTA_TEMPORADA_391");
                Asignar(n_ActividadesSimplificado("DES_TEMP_", n), kovel::Value(texto));
                // Must follow DeshabilitarModulo, which may just have enabled IND_CORR_ for this
                // row; a season closes it again.
                if (!kovel::text::trim(texto).empty()) DesHabilitar(strObjeto(), n_ActividadesSimplificado("IND_CORR_", n));
            });
        }
    }
    if (m310) {
        trap.step(titulo, [&] {
            QWidget* detalle = Boton("cmd", 8);
            if (!TextoModelo("EPI_COD_6").empty()) {
                Habilitar(strObjeto(), "IMP_TRIM_COM");
                if (detalle) detalle->setEnabled(true);
            } else if (detalle) {
                detalle->setEnabled(false);
            }
        });
        for (int n = 1; n <= 5; ++n)
            trap.step(titulo, [&] {
                const std::string t = TextoModelo(n_ActividadesSimplificado("ACT_TEMP_", n));
                // On 310 the season also governs IMP_TEMP_: a blank text or code 0 sets the amount
                // to zero and closes the box, and another code opens it.
                if (entero(t) != 0) {
                    if (ctlTextBox* c = CajaDe(n_ActividadesSimplificado("DES_TEMP_", n))) c->setStrCodigo(QString::fromStdString(t));
                    const std::string texto = ivaActividadesSimplificado().strTemporada(entero(t), "LISTA_TEMPORADA_310");
                    Asignar(n_ActividadesSimplificado("DES_TEMP_", n), kovel::Value(texto));
                    Habilitar(strObjeto(), n_ActividadesSimplificado("IMP_TEMP_", n));
                    if (!kovel::text::trim(texto).empty()) DesHabilitar(strObjeto(), n_ActividadesSimplificado("IND_CORR_", n));
                } else {
                    Asignar(n_ActividadesSimplificado("IMP_TEMP_", n), kovel::Value(kovel::Currency{}));
                    DesHabilitar(strObjeto(), n_ActividadesSimplificado("IMP_TEMP_", n));
                }
            });
    }
    // Comes last, so the extensions and season texts assigned above are already in place when the
    // base class does its part.
    FrmPantallaSimplificada::MEM_PAN();
}

void FrmActividadesSimplificado::chk_Click()
{
    if (m_booCargando) return;
    ErrorTrap trap;
    trap.step("chk_click", [&] {
        const std::string principal = Texto("DECLARANTE", "ACT_EPI");
        auto* chk = qobject_cast<QCheckBox*>(ctl::find(this, "chk", 0));
        // The rows are tried in order and only the first that fits is changed. On 310, with the
        // main heading in row 6 and another in row 1, ticking passes over row 1 and empties row 6;
        // unticking fills the first empty one.
        std::vector<ctlTextBox*> filas{CajaDe("EPI_COD_1")};
        if (strModelo() == "310") filas.push_back(CajaDe("EPI_COD_6"));
        const bool marcado = chk->isChecked();
        for (ctlTextBox* caja : filas) {
            if (!caja) continue;
            const std::string t = caja->Text().toStdString();
            if (marcado ? t == principal : t.empty()) {
                caja->setText(QString::fromStdString(marcado ? std::string() : principal));
                SalirDe(caja);
                return;
            }
        }
    });
}

// The index falls in one of three blocks, and the row is its distance from the start of the block
// plus 1. An index outside them does nothing.
void FrmActividadesSimplificado::cmdL_Click(std::int16_t p_intIndex)
{
    const bool m391 = strModelo() == "391";
    if (p_intIndex >= 0 && p_intIndex < m_d.intFilas) {
        const int n = p_intIndex + 1;
        TratamientoEpigrafe(CajaDe(n_ActividadesSimplificado("EPI_COD_", n)), true, n);
        if (ctlTextBox* c = Caja(m_d.cajaSiguiente[n - 1])) c->setFocus();
        // The pick changed the heading box while the focus was on its
        // button, so the box never lost it: the jump its change asked for
        // is done here. Left set, the next box left would pull the focus
        // back to the first module and what was typed next would be lost.
        m_intFocoSiguiente = -1;
    } else if (p_intIndex >= m_d.intListaExtension && p_intIndex < m_d.intListaExtension + 5) {
        const int n = p_intIndex - m_d.intListaExtension + 1;
        ctlTextBox* caja = CajaDe(n_ActividadesSimplificado("EPI_COD_", n));
        const std::string codigo = caja ? caja->Text().toStdString() : std::string();
        if (kovel::text::trim(codigo).empty()) return;
        ctlTextBox* aux = CajaDe(n_ActividadesSimplificado("EPIG_EXT_", n));
        const std::string actual = aux ? aux->Text().toStdString() : std::string();
        const std::string elegida = strExtensionElegida(codigo);
        // A cancelled choice or the same extension changes nothing; going on would empty the
        // modules the user has typed.
        if (!kovel::text::trim(elegida).empty() && elegida != actual) {
            if (aux) aux->setText(QString::fromStdString(elegida));
            ActualizarEpigrafe(n, codigo, elegida);
        }
    } else if (p_intIndex >= m_d.intListaTemporada && p_intIndex < m_d.intListaTemporada + 5) {
        const int n = p_intIndex - m_d.intListaTemporada + 1;
        if (!KOVEL_MAIN::colListas) throw kovel::RuntimeError(91, "Object variable not set");
        auto lista = KOVEL_MAIN::colListas->collection(m391 ? "TEMP_391" : "TEMP_310");
        std::string codigo, descripcion;
        if (booElegir(lista, "Actividad de temporada", "Denboraldiko jarduera", codigo, descripcion))
            if (ctlTextBox* c = CajaDe(n_ActividadesSimplificado("DES_TEMP_", n))) {
                // The box takes both text and code, because DespuesDeTransferir later reads the
                // code from it and not from the list.
                c->setText(QString::fromStdString(descripcion));
                c->setStrCodigo(QString::fromStdString(codigo));
                c->setFocus();
            }
        if (m391)
            if (ctlTextBox* c = Caja(m_d.cajaSiguiente[n - 1])) c->setFocus();
    }
}

bool FrmActividadesSimplificado::booBotonPropio(std::int16_t p_intIndice) const
{
    return p_intIndice >= 0 && p_intIndice <= 4;
}

void FrmActividadesSimplificado::BotonPropio(std::int16_t p_intIndice)
{
    if (p_intIndice == 0 || p_intIndice == m_d.intSiguiente) {
        // Accept moves on as Next does.
        booSiguiente = true;
        // When saving fails the dialog stays open, so the user can correct the data.
        if (booGuardadoCorrectamente()) accept();
    } else if (p_intIndice == 1) {
        booSiguiente = false;
        reject();
    } else if (p_intIndice >= m_d.intDetalle && p_intIndice < m_d.intDetalle + m_d.intFilas) {
        // The detail window opens only if booGuardarParaDetalle agrees. On 310 the block starts at
        // 3, so button 4 is row 2.
        if (booGuardarParaDetalle()) MostrarCalculos(p_intIndice - m_d.intDetalle + 1);
    } else if (p_intIndice == m_d.intAyuda) {
        MostrarAyuda();
    }
}

void FrmActividadesSimplificado::MostrarCalculos(int n)
{
    ErrorTrap trap;
    trap.step("Mostrar Cálculos", [&] {
        // exec blocks until the window is closed, so it can live on the stack. Language, row and
        // data have to be set before that call.
        FrmModulos ventana(strModelo(), this);
        ventana.strIdioma = strIdioma;
        ventana.intEpigrafe = static_cast<std::int16_t>(n);
        ventana.colDatos = colDatos;
        ventana.exec();
    });
}
