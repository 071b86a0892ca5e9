/*
 * Runs the additional-information window of the 390 on top of FrmInfoAdicional. Mark 0 stays with
 * the base class, mark 1 governs the two inventory boxes, and marks 2 and 3 govern the prorrata
 * percentage, its list button and the stored rows. The decisions on the prorrata come from
 * reglas390; the methods here gather its inputs and carry out its answer. Both transfers, to and
 * from the screen, pass through CerosExistencias, so the inventories read zero while mark 1 is
 * ticked.
 */
#include "main-program/model390/pantallas_390.h"
#include "main-program/model390/reglas_390.h"
#include "ui_f390_infa.h"

#include "common/widgets/controls.h"
#include "database/interfaz_almac_dao36.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/declarations/declaracion.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/taxpayers/windows/f_prorrata_lista.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/recordset.h"
#include "platform/runtime_error.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

namespace ctl = kovel::controls;

// Turns a null pointer into run-time error 91 before it is dereferenced. Call it inside a trap
// step, as the methods below do.
void comprobarInfa390(const void* p)
{
    if (!p) throw kovel::RuntimeError(91, "Object variable not set");
}

} // namespace

const InfoAdicional& InfoAdicional390()
{
    // Built once, on the first call, so the reference stays valid for every window that takes it.
    static const InfoAdicional c{"F390_INFA", "DEC_390", "7", "16", 77, {167, 75, 174, 175, 176}};
    return c;
}

FrmInfoAdicional390::FrmInfoAdicional390(QWidget* parent)
    : FrmInfoAdicional(InfoAdicional390(),
                       [](QDialog* f) {
                           // The shared_ptr<void> keeps the deleter of the real Ui type, so the
                           // base can hold the form without knowing its class.
                           auto ui = std::make_shared<Ui::F390_INFA>();
                           ui->setupUi(f);
                           return std::shared_ptr<void>(ui);
                       },
                       parent)
{
    // The typed Ui object is out of reach here, so the button is found by its object name; the
    // pointer is null if the form has none.
    m_cmdProrratas = findChild<QPushButton*>("cmd_5");
}

FrmInfoAdicional390::~FrmInfoAdicional390() = default;

void FrmInfoAdicional390::chk_Click(int p_intIndice)
{
    if (p_intIndice == 0) {
        FrmInfoAdicional::chk_Click(p_intIndice);
        return;
    }
    kovel::ErrorTrap trap;
    const char* titulo = "chk_click";
    if (p_intIndice == 1) {
        const bool ninguna = Marca(1)->checkState() == Qt::Checked;
        for (const char* p : {"IA_EXIS_INI", "IA_EXIS_FIN"}) {
            if (ninguna)
                trap.step(titulo, [&] { DesHabilitar("DEC_390", p); });
            else
                trap.step(titulo, [&] { Habilitar("DEC_390", p); });
        }
        // Called whether the mark was ticked or cleared: CerosExistencias itself returns at once
        // when it is clear, and the boxes then keep the text they had.
        CerosExistencias();
        return;
    }
    if (p_intIndice != 2 && p_intIndice != 3) return;
    const bool general = Marca(2)->checkState() == Qt::Checked;
    const bool especial = Marca(3)->checkState() == Qt::Checked;
    bool hayFilas = false;
    // The table is queried only when both marks are clear; with either one ticked the rule
    // receives false for the rows.
    if (!general && !especial) hayFilas = booExistenProrratas();
    switch (reglas390::ProrrataTrasMarca(general, especial, hayFilas)) {
    case reglas390::Prorrata::Abrir:
        trap.step(titulo, [&] { m_cmdProrratas->setEnabled(true); });
        trap.step(titulo, [&] { Habilitar("DEC_390", "POR_PRORR_ENT"); });
        break;
    case reglas390::Prorrata::Cerrar:
        CerrarProrrata();
        break;
    case reglas390::Prorrata::Preguntar: {
        // Stays false if the message cannot be shown, so a failure there counts as a No.
        bool si = false;
        trap.step(titulo, [&] {
            kovel::MessageRequest r;
            r.icon = kovel::MsgIcon::Question;
            r.buttons = kovel::MsgButtons::YesNo;
            r.title = windowTitle().toStdString();
            r.text = KOVEL_MAIN::strObtenerMensaje("PAN", 65, strIdioma);
            si = kovel::showMessage(r) == kovel::MsgAnswer::Yes;
        });
        const auto respuesta = reglas390::RespuestaBorrarProrratas(si);
        if (respuesta.booCerrar) CerrarProrrata();
        // The rows go at once, whatever becomes of the screen.
        if (respuesta.booBorrarFilas)
            trap.step(titulo, [&] {
                comprobarInfa390(objDeclaracion.get());
                objDeclaracion->VaciarProrratas();
            });
        // Setting the mark fires its click and so enters this method again; with one mark now
        // ticked, that inner run does not query the rows.
        if (respuesta.booVolverAMarcar) trap.step(titulo, [&] { Marca(p_intIndice)->setChecked(true); });
        break;
    }
    }
}

void FrmInfoAdicional390::CerosExistencias()
{
    // Without inventories both boxes read "0,00" whatever a refresh or a
    // closing box did to their text, and the next transfer stores zero.
    if (Marca(1)->checkState() != Qt::Checked) return;
    kovel::ErrorTrap trap;
    for (const char* p : {"IA_EXIS_INI", "IA_EXIS_FIN"})
        trap.step("chk_click", [&] {
            QWidget* c = Control("DEC_390", p);
            comprobarInfa390(c);
            ctl::setText(c, "0,00");
        });
}

void FrmInfoAdicional390::PAN_MEM()
{
    // Zeros go in before the base reads the boxes; the other way round, the old text would be
    // stored.
    CerosExistencias();
    FrmInfoAdicional::PAN_MEM();
}

void FrmInfoAdicional390::MEM_PAN()
{
    // Here the base goes first, because its load rewrites the boxes and would undo the zeros.
    FrmInfoAdicional::MEM_PAN();
    CerosExistencias();
}

// Touches the screen only: the stored rows are deleted separately, by VaciarProrratas, once the
// user has agreed.
void FrmInfoAdicional390::CerrarProrrata()
{
    kovel::ErrorTrap trap;
    const char* titulo = "chk_click";
    trap.step(titulo, [&] { m_cmdProrratas->setEnabled(false); });
    trap.step(titulo, [&] { Vaciar("DEC_390", "POR_PRORR_ENT"); });
    trap.step(titulo, [&] { DesHabilitar("DEC_390", "POR_PRORR_ENT"); });
}

// Looks for a first row and reads no further. Any failure on the way, from a missing declaration
// to a closed database, gives false, the same answer as an empty table.
bool FrmInfoAdicional390::booExistenProrratas()
{
    kovel::ErrorTrap trap;
    bool hay = false;
    trap.step("Existen prorratas", [&] {
        comprobarInfa390(objDeclaracion.get());
        comprobarInfa390(KOVEL_MAIN::objBDEscritura.get());
        auto& bd = KOVEL_MAIN::objBDEscritura->Dtb;
        comprobarInfa390(bd.get());
        kovel::db::DbError error;
        // The return's key is bound, never pasted into the statement.
        auto rs = bd->openRecordset("SELECT TIPO FROM PRORRATA WHERE DEC_NIF = ? AND EJERCICIO = ? AND SECUENCIA = ?",
                                    kovel::db::RecordsetType::ForwardOnly, error,
                                    std::vector<kovel::Value>{kovel::Value(objDeclaracion->strNif()),
                                                              kovel::Value(std::to_string(objDeclaracion->lngEjercicio())),
                                                              kovel::Value(objDeclaracion->lngSecuencia())});
        // A null recordset means the query failed, not that it found nothing; an empty result is
        // told by eof below.
        if (!rs) throw kovel::RuntimeError(3078, error.description);
        hay = !rs->eof();
    });
    return hay && trap.ok();
}

void FrmInfoAdicional390::TratarPrimerAviso(std::int32_t p_lngCodigo)
{
    const auto a = reglas390::AvisoInfoAdicional(p_lngCodigo);
    // A negative mark means that this warning changes no check box.
    if (a.intMarca < 0) return;
    kovel::ErrorTrap trap;
    // Through the mark's own click, as the user's would.
    trap.step("VAL_MEM", [&] { Marca(a.intMarca)->setChecked(a.booMarcar); });
}

void FrmInfoAdicional390::BotonPropio(std::int16_t p_intIndice)
{
    if (p_intIndice != 5) {
        FrmInfoAdicional::BotonPropio(p_intIndice);
        return;
    }
    kovel::ErrorTrap trap;
    trap.step("Cmd_Click", [&] {
        F_PRORRATA_LISTA lista(this);
        // The list needs the declaration and the language before exec, which does not return until
        // the window closes.
        lista.objDeclaracion = objDeclaracion;
        lista.strIdioma = strIdioma;
        lista.exec();
    });
}
