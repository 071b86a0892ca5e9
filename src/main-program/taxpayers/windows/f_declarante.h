// F_DECLARANTE: the modal window in which a user creates or changes one
// taxpayer. Its fields are bound to object DECLARANTE by the screen
// definition "F_DECLARANTE"; values move screen to memory on leaving a
// changed field (then the VAT engine derives the situation texts and the
// dominant tax number) and back again; acceptance validates the screen and
// inserts or updates the taxpayer's row.
//
// The opener leaves colDatos empty for a new taxpayer, or puts the loaded
// taxpayer under "DECLARANTE"; after the window closes colDatos holds the
// taxpayer as the screen last put it, saved or not.
//
// Flags: booNuevo is fixed at load; booCambio is set by every change of a
// text field and cleared at the end of each memory-to-screen transfer;
// booOcupado is set while a memory-to-screen transfer runs, so that the
// option clicks it causes start no transfer of their own.
#pragma once

#include "platform/collection.h"

#include <QDialog>

#include <memory>
#include <string>

class ctlTextBox;
class clsDeclarante;
class QAbstractButton;
namespace Ui { class F_DECLARANTE; }

class F_DECLARANTE : public QDialog {
    Q_OBJECT
public:
    explicit F_DECLARANTE(QWidget* parent = nullptr);
    ~F_DECLARANTE() override;

    std::string strIdioma = "C";
    kovel::CollectionPtr colDatos = kovel::Collection::create();

    ctlTextBox* txt(int p_intIndice) const;
    QAbstractButton* boton(const char* p_strNombre, int p_intIndice) const;
    // The leave-field handling of a text field, as when it loses the focus.
    void txt_LostFocus(int p_intIndice);
    void cmd_Click(int p_intIndice);
    void cmdL_Click(int p_intIndice);
    void opt_Click(int p_intIndice);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Cargar();
    void PAN_MEM();
    void MEM_PAN();
    bool booVAL_MEM();
    void VaciarDatosGrupo();
    void VaciarSituacionTributaria(bool p_booVaciar);
    void optTipo_Click();
    bool booNifDuplicado(const std::string& p_strNif);
    void ReglaSeccion();
    void ReglaEpigrafe();
    kovel::CollectionPtr declarante() const;

    std::unique_ptr<Ui::F_DECLARANTE> ui;
    std::unique_ptr<clsDeclarante> objDeclarante;
    bool booCargado = false;
    bool booCargando = false;
    bool booNuevo = false;
    bool booCambio = false;
    bool booSimplificado = false;
    bool booOcupado = false;
};
