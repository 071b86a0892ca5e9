// F_PRORRATA: the modal window in which a user enters or changes one
// prorrata row of an annual summary 390. The opener puts a stored row under
// "PRORRATA" in colDatos, or nothing for a new row; objDeclaracion gives a
// new row its key. Acceptance validates the row, looks for an identical row
// of the same return (a warning), and stores it; the window then closes,
// whether the storing succeeded or not (a failure has shown its message).
//
// Flags: booCargando while loading (the check box's click does nothing);
// booCambio, a field changed since its last leave-field handling;
// booCambioImporte, an amount changed since the percentage was computed.
#pragma once

#include "platform/collection.h"

#include <QDialog>

#include <memory>
#include <string>

class ctlTextBox;
class clsDeclaracion;
class clsProrrata;
class QCheckBox;
namespace Ui { class F_PRORRATA; }

class F_PRORRATA : public QDialog {
    Q_OBJECT
public:
    explicit F_PRORRATA(QWidget* parent = nullptr);
    ~F_PRORRATA() override;

    std::string strIdioma = "C";
    kovel::CollectionPtr colDatos = kovel::Collection::create();
    std::shared_ptr<clsDeclaracion> objDeclaracion;

    ctlTextBox* txt(int p_intIndice) const;
    QCheckBox* chk() const;
    void txt_LostFocus(int p_intIndice);
    void chk_Click();
    void cmdL_Click(int p_intIndice);
    void cmd_Click(int p_intIndice);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Cargar();
    void CalcularPorcentaje();
    std::unique_ptr<Ui::F_PRORRATA> ui;
    std::unique_ptr<clsProrrata> objProrrata;
    bool booCargado = false;
    bool booAlta = false;
    bool booCargando = false;
    bool booCambio = false;
    bool booCambioImporte = false;
};
