// F_ORDEN: the modal dialog in which the user chooses the columns the
// selection list is sorted by. Left, the sortable columns not yet in the
// order; right, the order, first key on top; four buttons move the selected
// column or all of them across. Every move changes the manager's colOrden at
// once (there is no cancel) and sets booDatosModificados, which the caller
// reads after the dialog closes to reload its list.
//
// Item values: a left item carries its column's position in colCampos
// (counting every column), a right item its position in colOrden.
#pragma once

#include <QDialog>

#include <memory>

class QListWidget;
namespace Ui { class F_ORDEN; }

namespace gpre {

class clsGesPresentacion;

class F_ORDEN : public QDialog {
    Q_OBJECT
public:
    explicit F_ORDEN(clsGesPresentacion* p_objGesPresentacion, QWidget* parent = nullptr);
    ~F_ORDEN() override;

    clsGesPresentacion* objGesPresentacion = nullptr;
    bool booDatosModificados = false;

    // The four move buttons (0 ">", 1 ">>", 2 "<", 3 "<<"); the tests press
    // them.
    void cmd_Click(int p_intIndex);
    QListWidget* lst(int p_intIndex) const;

private:
    void Form_Load();
    void CargarListaDisponibles();
    void CargarListaOrden();
    bool booEnOrden(const std::string& p_strNombre) const;

    std::unique_ptr<Ui::F_ORDEN> ui;
};

} // namespace gpre
