// The sort-order dialog (see f_orden.h).
#include "filing/windows/f_orden.h"

#include "ui_f_orden.h"

#include "common/widgets/cls_ges_msg.h"
#include "common/widgets/controls.h"
#include "filing/gestor_presentacion.h"
#include "platform/error_trap.h"
#include "platform/value.h"

#include <QListWidget>
#include <QPushButton>

#include <vector>

namespace gpre {

namespace {

// Each row carries a position counted from 1: in colCampos for the available list, in colOrden for
// the order list. cmd_Click uses it to find the entry again.
constexpr int kRolValor = Qt::UserRole;

// Giving the list as parent appends the item and makes the list its owner, so clear() deletes it.
void agregar(QListWidget* p_lst, const std::string& p_strTexto, int p_lngValor)
{
    auto* item = new QListWidgetItem(QString::fromStdString(p_strTexto), p_lst);
    item->setData(kRolValor, p_lngValor);
}

} // namespace

// The buttons pass their index to cmd_Click: 0 adds the selected field, 1 adds all, 2 removes the
// selected one, 3 removes all. Form_Load comes last because it fills lists that setupUi creates.
F_ORDEN::F_ORDEN(clsGesPresentacion* p_objGesPresentacion, QWidget* parent)
    : QDialog(parent), objGesPresentacion(p_objGesPresentacion), ui(std::make_unique<Ui::F_ORDEN>())
{
    ui->setupUi(this);
    kovel::controls::nameArrayElements(this);
    setFixedSize(size());
    QPushButton* botones[] = {ui->cmd_0, ui->cmd_1, ui->cmd_2, ui->cmd_3};
    for (int i = 0; i < 4; ++i) connect(botones[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    connect(ui->cmdSalir, &QPushButton::clicked, this, &QDialog::accept);
    Form_Load();
}

// Defined here, where Ui::F_ORDEN is a complete type, as the unique_ptr needs to delete it.
F_ORDEN::~F_ORDEN() = default;

QListWidget* F_ORDEN::lst(int p_intIndex) const
{
    return p_intIndex == 0 ? ui->lst_0 : ui->lst_1;
}

void F_ORDEN::Form_Load()
{
    kovel::ErrorTrap trap;
    const char* titulo = "Form Load";
    trap.step(titulo, [&] {
        if (auto* mensajes = objGesPresentacion ? objGesPresentacion->objGestorMensajes() : nullptr)
            mensajes->CargarMensajes(this, "M_FORM_ORDEN");
    });
    trap.step(titulo, [&] { CargarListaDisponibles(); });
    trap.step(titulo, [&] { CargarListaOrden(); });
    booDatosModificados = false;
}

// Compares by strNombre and stops at the first match. An error during the search counts as not
// found.
bool F_ORDEN::booEnOrden(const std::string& p_strNombre) const
{
    bool esta = false;
    kovel::ErrorTrap::silent().step("", [&] {
        for (int k = 1; k <= objGesPresentacion->colOrden()->count() && !esta; ++k)
            if (auto c = objGesPresentacion->campoOrden(k); c && c->strNombre == p_strNombre) esta = true;
    });
    return esta;
}

void F_ORDEN::CargarListaDisponibles()
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("", [&] { ui->lst_0->clear(); });
    trap.step("", [&] {
        // The stored value is the position in colCampos, not the row. With four sortable fields
        // and the second already in the order, rows 0, 1 and 2 carry 1, 3 and 4.
        for (int i = 1; i <= objGesPresentacion->colCampos()->count(); ++i)
            if (auto c = objGesPresentacion->campo(i); c && c->booOrdenable && !booEnOrden(c->strNombre))
                agregar(ui->lst_0, c->strDescripcion, i);
    });
}

void F_ORDEN::CargarListaOrden()
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("", [&] { ui->lst_1->clear(); });
    trap.step("", [&] {
        for (int k = 1; k <= objGesPresentacion->colOrden()->count(); ++k)
            if (auto c = objGesPresentacion->campoOrden(k)) agregar(ui->lst_1, c->strDescripcion, k);
    });
}

void F_ORDEN::cmd_Click(int p_intIndex)
{
    auto trap = kovel::ErrorTrap::silent();
    const bool agregando = p_intIndex == 0 || p_intIndex == 1;
    const bool todos = p_intIndex == 1 || p_intIndex == 3;
    QListWidget* origen = agregando ? ui->lst_0 : ui->lst_1;
    // Positions are collected before anything moves, because the lists are rebuilt afterwards.
    std::vector<int> valores;
    trap.step("", [&] {
        if (todos) {
            // A current item can exist without being selected, so both are checked.
            for (int r = 0; r < origen->count(); ++r) valores.push_back(origen->item(r)->data(kRolValor).toInt());
        } else if (QListWidgetItem* item = origen->currentItem(); item && item->isSelected()) {
            valores.push_back(item->data(kRolValor).toInt());
        }
    });
    int movidos = 0;
    if (agregando) {
        for (int v : valores)
            trap.step("", [&] {
                // Adding leaves colCampos unchanged, so its positions stay valid, and going
                // forward keeps the fields in list order.
                if (auto c = objGesPresentacion->campo(v)) {
                    objGesPresentacion->colOrden()->add(kovel::Value::object(c), c->strNombre);
                    ++movidos;
                }
            });
    } else {
        // From the last: the positions of the others stay valid.
        for (auto v = valores.rbegin(); v != valores.rend(); ++v)
            trap.step("", [&] {
                // Removing all of three entries takes 3, 2, 1. Going upwards, after removing 1 the
                // old third entry would sit at position 2 and go in place of the second.
                objGesPresentacion->colOrden()->remove(*v);
                ++movidos;
            });
    }
    // Only completed moves are counted. Both lists are then reloaded, since a field leaving one
    // can appear in the other and removals renumber colOrden.
    if (movidos > 0) {
        booDatosModificados = true;
        CargarListaDisponibles();
        CargarListaOrden();
    }
}

} // namespace gpre
