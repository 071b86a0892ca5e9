// The information window (see f_infor.h).
#include "main-program/shell/f_infor.h"
#include "main-program/shell/matrices.h"

#include "common/widgets/controls.h"
#include "common/zeg_fini.h"
#include "main-program/startup/pantallas.h"
#include "main-program/startup/programa.h"
#include "platform/error_trap.h"

#include "ui_f_infor.h"

#include <QCheckBox>
#include <QPushButton>

// Builds the dialog at construction but fills it at its first showing, so that the caller can set
// strIdioma and booMostrarCheck in between. Cargar then applies the screen definition in that
// language, settles which widgets are visible and fixes the size. Later showings skip this, so
// changed members have no effect on a window already loaded.
F_INFOR::F_INFOR(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::F_INFOR>())
{
    ui->setupUi(this);
    shell::NombrarMatrices(this);
    // A fixed border without minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The clicked signal comes from the user's action, not from setChecked, so setting the box in
    // code writes nothing.
    connect(ui->chk_0, &QCheckBox::clicked, this, &F_INFOR::chk_Click);
    connect(ui->cmd_0, &QPushButton::clicked, this, [this] {
        auto trap = kovel::ErrorTrap::silent();
        trap.step("cmd_Click", [&] { close(); });
    });
}

F_INFOR::~F_INFOR() = default;

void F_INFOR::showEvent(QShowEvent* event)
{
    if (!m_booCargado) {
        m_booCargado = true;
        Cargar();
    }
    QDialog::showEvent(event);
}

void F_INFOR::Cargar()
{
    kovel::ErrorTrap trap;
    const char* titulo = "Carga del formulario";
    trap.step(titulo, [&] { KOVEL_MAIN::pantallas::AplicarDefinicion(this, "F_INFOR", strIdioma, true); });
    trap.step(titulo, [&] { ui->chk_0->setVisible(booMostrarCheck); });
    trap.step(titulo, [&] { ui->lbl_8->setVisible(false); });
    // The texts of the language decide the height; the border stays fixed
    // and the window stays centred where the definition put it.
    trap.step(titulo, [&] {
        const QPoint centro = geometry().center();
        // heightForWidth gives -1 when the height does not depend on the width; the size hint then
        // decides.
        setFixedSize(width(), heightForWidth(width()) > 0 ? heightForWidth(width()) : sizeHint().height());
        // With the old centre at (400, 300) and a new size of 401 by 301, rect().center() is (200,
        // 150), so the window moves to (200, 150).
        move(centro - rect().center());
    });
}

void F_INFOR::chk_Click(bool p_booMarcada)
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("chk_Click", [&] {
        ZEG_FINI::booEscribirINI(programa::strFicheroINI(), "Instalacion", "Mostrar", p_booMarcada ? "N" : "S");
    });
}
