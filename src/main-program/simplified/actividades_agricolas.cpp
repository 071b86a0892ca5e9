/*
 * Runs the screen of up to three agricultural activities in the 310 and 391 returns. A heading
 * code reaches a row by typing, from the row's list button or through the main-activity check box,
 * and TratamientoEpigrafe then settles it: it works out the extension, validates a typed code,
 * empties the row when the heading changed and stores code and extension in the data.
 * PrepararCasillas must run before CompletarCarga, because the first raises m_booCargando and the
 * second lowers it; while it is up, check box clicks are ignored and no extension is asked for.
 */
#include "main-program/simplified/pantallas_simplificado.h"
#include "ui_f310_act_ag.h"
#include "ui_f391_act_ag.h"

#include "common/widgets/controls.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/startup/kovel_main.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "vat/gestor_iva.h"
#include "vat/headings/control_epigrafes.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

namespace ctl = kovel::controls;
using kovel::ErrorTrap;

clsGestorIVA& iva()
{
    if (!KOVEL_MAIN::objGestorIVA) throw kovel::RuntimeError(91, "Object variable not set");
    return *KOVEL_MAIN::objGestorIVA;
}

std::string n_(const char* prefijo, int n) { return prefijo + std::to_string(n); }

// The row's boxes that the recalculation fills, and the row's first amount.
const std::vector<const char*>& Calculadas(bool p_bo391)
{
    static const std::vector<const char*> c310{"IND_CUOTA_", "PORCEN_ACT_", "INGR_ACT_"};
    static const std::vector<const char*> c391{"IND_CUOTA_", "CUOTA_DEVENG_AG_", "CUOTA_AGF_REG_SIMPL_",
                                               "CAL_CTA_SOP_AG_", "CUOTA_SOPORT_AG_"};
    return p_bo391 ? c391 : c310;
}

} // namespace

FrmActividadesAgricolas::FrmActividadesAgricolas(const std::string& p_strModelo, QWidget* parent)
    : FrmPantallaSimplificada("F" + p_strModelo + "_ACT_AG", p_strModelo, parent)
{
    if (p_strModelo == "391") {
        Ui::F391_ACT_AG u;
        u.setupUi(this);
    } else {
        Ui::F310_ACT_AG u;
        u.setupUi(this);
    }
    setObjectName(QString::fromStdString("F" + p_strModelo + "_ACT_AG"));
    for (QPushButton* b : findChildren<QPushButton*>()) {
        if (!b->objectName().startsWith("cmdL_")) continue;
        const int indice = b->property("Index").toInt();
        // In a dialog an auto-default button answers Enter, so a list could open while the user is
        // typing in a box.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, indice] {
            ErrorTrap trap;
            trap.step("cmd_click", [&] { cmdL_Click(static_cast<std::int16_t>(indice)); });
        });
    }
    for (QCheckBox* c : findChildren<QCheckBox*>()) {
        const int indice = c->property("Index").toInt();
        connect(c, &QCheckBox::toggled, this, [this, indice] { chk_Click(indice); });
    }
}

FrmActividadesAgricolas::~FrmActividadesAgricolas() = default;

// Rows run from 1 to 3, so the heading boxes are 18 to 20 on 391 and 15 to 17 on 310.
int FrmActividadesAgricolas::CajaEpigrafe(int p_intFila) const
{
    return (strModelo() == "391" ? 17 : 14) + p_intFila;
}

// p_intFila must be 1 to 3, as it indexes c310 unchecked. Row 2 gives box 4 on 391 and box 5 on
// 310.
int FrmActividadesAgricolas::PrimeraCantidad(int p_intFila) const
{
    if (strModelo() == "391") return 2 + p_intFila;
    static const int c310[] = {1, 5, 10};
    return c310[p_intFila - 1];
}

int FrmActividadesAgricolas::IndiceChkActividad() const { return strModelo() == "391" ? 0 : 1; }

std::vector<std::string> FrmActividadesAgricolas::PantallasRecalculadas() const
{
    if (strModelo() == "391") return {"F391_RES_RS", "F391_OTROS_DATOS", "F391_RESUL"};
    if (KOVEL_MAIN::boo2Semestre2010) return {"F310_OTROS_DATOS_NUEVOS", "F310_RESULTADO"};
    return {"F310_OTROS_DATOS", "F310_RESUL"};
}

void FrmActividadesAgricolas::PrepararCasillas()
{
    m_booCargando = true;
    ErrorTrap trap;
    for (int n = 1; n <= 3; ++n) {
        trap.step("Load", [&] { DesHabilitar("DECLARACION", n_("ACTIVIDAD_", n)); });
        for (const char* p : Calculadas(strModelo() == "391"))
            trap.step("Load", [&] { DesHabilitar(strObjeto(), n_(p, n)); });
    }
}

void FrmActividadesAgricolas::CompletarCarga()
{
    // Lowered before the LostFocus below, so the emptied heading is treated as a change made by
    // the user and not as part of the load.
    m_booCargando = false;
    ErrorTrap trap;
    std::string principal, marca, epi1;
    trap.step("Load", [&] {
        principal = Texto("DECLARANTE", "ACT_EPI");
        marca = TextoModelo("NO_ACT_PPAL");
        epi1 = TextoModelo("EPI_ACT_1");
        ctlTextBox* caja = CajaDe("EPI_ACT_1");
        // The first row still holds the declarant's main heading although NO_ACT_PPAL says S, so
        // it is emptied. setText alone moves no focus; the emitted signal stands for the user
        // leaving the box. epi1 was read earlier and keeps the loaded code for the next step.
        if (caja && caja->Text().toStdString() == principal && marca == "S") {
            caja->setText("");
            emit caja->LostFocus();
        }
    });
    trap.step("Load", [&] {
        if (!iva().booEsActividadPpal(colDatos, true, false, epi1, marca))
            if (QWidget* chk = ctl::tryFind(this, "chk", IndiceChkActividad())) chk->setVisible(false);
    });
}

void FrmActividadesAgricolas::chk_Click(int p_intIndice)
{
    if (m_booCargando || p_intIndice != IndiceChkActividad()) return;
    ErrorTrap trap;
    trap.step("chk_click", [&] {
        const std::string principal = Texto("DECLARANTE", "ACT_EPI");
        ctlTextBox* caja = CajaDe("EPI_ACT_1");
        auto* chk = qobject_cast<QCheckBox*>(ctl::find(this, "chk", p_intIndice));
        if (!caja || !chk) return;
        const std::string t = caja->Text().toStdString();
        // Ticking empties the box only if it holds the main heading; unticking fills it only if it
        // is empty. With main heading A and B in the box, neither does anything.
        if (chk->isChecked() ? t == principal : t.empty()) {
            caja->setText(QString::fromStdString(chk->isChecked() ? std::string() : principal));
            emit caja->LostFocus();
        }
    });
}

// Button 0 serves row 1. The focus goes to the row's first amount even when the list was
// cancelled: button 1 on 310 leads to box 5.
void FrmActividadesAgricolas::cmdL_Click(std::int16_t p_intIndex)
{
    if (p_intIndex < 0 || p_intIndex > 2) return;
    const int fila = p_intIndex + 1;
    TratamientoEpigrafe(CajaDe(n_("EPI_ACT_", fila)), true, fila);
    booCambios(false);
    if (ctlTextBox* c = Caja(PrimeraCantidad(fila))) c->setFocus();
}

// Answers true even when the heading was rejected or its treatment failed, so this screen does not
// hold the caller back.
bool FrmActividadesAgricolas::booTratarCasilla(std::int16_t p_intIndice)
{
    for (int fila = 1; fila <= 3; ++fila)
        if (CajaEpigrafe(fila) == p_intIndice) {
            ErrorTrap trap;
            trap.step("Tratamiento Epígrafe", [&] { TratamientoEpigrafe(Caja(p_intIndice), false, fila); });
        }
    return true;
}

// enFoco is the heading the row had before: the box text when picking from the list, the value at
// focus entry when typing. codigo is the new one. The row is rewritten only if the heading is
// accepted and either code or extension differs, so leaving a box untouched keeps the amounts
// already typed.
void FrmActividadesAgricolas::TratamientoEpigrafe(ctlTextBox* p_Caja, bool p_booLista, int p_intFila)
{
    if (!p_Caja) throw kovel::RuntimeError(91, "Object variable not set");
    const bool m391 = strModelo() == "391";
    const std::string propExt = n_(m391 ? "EPI_EXT_" : "ACT_EXT_", p_intFila);
    bool sinCambios = false, aceptado = false;
    std::string codigo, descripcion, extension, enFoco;
    if (p_booLista) {
        enFoco = p_Caja->Text().toStdString();
        kovel::CollectionPtr lista;
        if (iva().booListaEpigrafes("EPIG_SIMP_AGR", lista, false, false)) {
            std::string elegido, des;
            if (booElegir(lista, "Régimen Simplificado - Epígrafe", "Araubide erraztua - Epigrafea", elegido, des)) {
                p_Caja->setText(QString::fromStdString(elegido));
                codigo = elegido;
                descripcion = des;
                aceptado = true;
            }
        }
    } else {
        enFoco = p_Caja->strValorGotFocus().toStdString();
        codigo = p_Caja->Text().toStdString();
    }
    const std::int32_t ejercicio = std::atoi(Texto("CABECERA", "EJERCICIO").c_str());
    const std::string periodo = Texto("CABECERA", "PERIODO");
    bool varias = false;
    if (!codigo.empty()) {
        ErrorTrap silencio = ErrorTrap::silent();
        const bool leida = silencio.step("", [&] {
            if (!KOVEL_MAIN::objControlEpigrafes) throw kovel::RuntimeError(91, "Object variable not set");
            auto def = m391 ? KOVEL_MAIN::objControlEpigrafes->colDefinicionEP5_391(codigo, ejercicio, periodo)
                            : KOVEL_MAIN::objControlEpigrafes->colDefinicionEP5_310(codigo, ejercicio, periodo);
            varias = def && def->contains("DEFINICIONES") && def->collection("DEFINICIONES")->count() > 1;
        });
        // A failed reading counts as several definitions, so the extension is still looked into.
        if (!leida) varias = true;
    }
    if (varias) {
        // An unchanged code keeps its saved extension, and loading takes what is saved, even if
        // empty, so that no dialog opens then. Otherwise the user chooses. Code A with saved
        // extension 2, left as it was, gives 2 again and sinCambios; a new code B asks.
        const std::string guardada = TextoModelo(propExt);
        if (codigo == enFoco && !guardada.empty()) extension = guardada;
        else if (m_booCargando) extension = guardada;
        else extension = strExtensionElegida(codigo);
        sinCambios = codigo == enFoco && extension == guardada;
    } else {
        sinCambios = codigo == enFoco;
    }
    if (!p_booLista) {
        if (iva().booValEpigrafe("EPIG_SIMP_AGR", p_Caja->Text().toStdString(), descripcion)) {
            aceptado = true;
        } else {
            p_Caja->setText("");
            VaciarDatosEpigrafe(p_intFila);
        }
    }
    if (aceptado && !sinCambios) {
        // Goes before the description is written, because emptying the row clears ACTIVIDAD_ too.
        // With a single definition extension is empty here, and storing it wipes the one the
        // former heading left.
        VaciarDatosEpigrafe(p_intFila);
        if (!kovel::text::trim(extension).empty())
            descripcion = iva().strDescripcionActividadEspecial("1" + codigo, extension, strIdioma);
        if (ctlTextBox* c = CajaDe("DECLARACION", n_("ACTIVIDAD_", p_intFila)))
            c->setText(QString::fromStdString(descripcion));
        // The heading stays the bare five characters; its extension apart.
        Asignar(propExt, kovel::Value(extension));
        Asignar(n_("EPI_ACT_", p_intFila), kovel::Value(codigo));
        PAN_MEM();
        MEM_PAN();
    }
    // An unknown typed code opens the list. This cannot go round again: in list mode codigo is
    // filled only together with aceptado, so a cancelled list leaves it empty.
    if (!kovel::text::trim(codigo).empty() && !aceptado) cmdL_Click(static_cast<std::int16_t>(p_intFila - 1));
}

void FrmActividadesAgricolas::VaciarDatosEpigrafe(int p_intFila)
{
    ErrorTrap trap;
    trap.step("Vaciar datos epígrafe pantalla", [&] {
        auto vaciar = [&](const std::string& o, const std::string& p) {
            if (ctlTextBox* c = CajaDe(o, p)) c->setText("");
        };
        vaciar("DECLARACION", n_("ACTIVIDAD_", p_intFila));
        if (strModelo() == "391") {
            for (const char* p : {"VOL_INGR_ACT_", "IND_CUOTA_", "CUOTA_DEVENG_AG_", "CAL_CTA_SOP_AG_", "USU_CTA_SOP_AG_",
                                  "CUOTA_SOPORT_AG_", "CUOTA_AGF_REG_SIMPL_"})
                vaciar(strObjeto(), n_(p, p_intFila));
        } else {
            for (const char* p : {"INGR_TRIM_", "IND_CUOTA_", "PORCEN_ACT_", "INGR_ACT_"}) vaciar(strObjeto(), n_(p, p_intFila));
        }
        update();
    });
}

// A single definition is taken without asking, and cancelling falls back on the first one. A null
// list gives an empty text. The entries count from one, so collection(1) is the first.
std::string FrmActividadesAgricolas::strExtensionElegida(const std::string& p_strEpigrafe)
{
    std::string resultado;
    ErrorTrap trap;
    trap.step("strExtensiónElegida", [&] {
        auto lista = Extensiones(p_strEpigrafe, true);
        if (!lista) return;
        const std::string primera = lista->count() > 0 ? lista->collection(1)->item("CODIGO").toText() : std::string();
        if (lista->count() == 1) {
            resultado = primera;
            return;
        }
        std::string codigo, descripcion;
        resultado = booElegir(lista, "Seleccionar la descripción de la actividad", "Jardueraren deskripzioa hautatu",
                              codigo, descripcion)
                        ? codigo
                        : primera;
    });
    return resultado;
}

bool FrmActividadesAgricolas::booBotonPropio(std::int16_t p_intIndice) const
{
    return strModelo() == "391" && (p_intIndice == 2 || p_intIndice == 3);
}

void FrmActividadesAgricolas::BotonPropio(std::int16_t p_intIndice)
{
    // On 391, Next is cmd(2) and Previous cmd(3).
    if (p_intIndice != 2 && p_intIndice != 3) return;
    Pasar(p_intIndice == 2);
}
