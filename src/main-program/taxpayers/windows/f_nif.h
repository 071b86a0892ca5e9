// F_NIF: the modal window that gives a taxpayer a new tax number. The
// opener holds exclusive access to the network database while it is open.
// It validates the number, refuses one already taken and rewrites it in the
// work database in one transaction (cambio_nif.h).
#pragma once

#include <QDialog>

#include <memory>
#include <string>

class ctlTextBox;
namespace Ui { class F_NIF; }

class F_NIF : public QDialog {
    Q_OBJECT
public:
    explicit F_NIF(QWidget* parent = nullptr);
    ~F_NIF() override;

    // In: the current number. Out: the new one after a change, else empty.
    std::string strNif;
    bool booSimplificado = false;
    std::string strIdioma = "C";
    bool booModificado = false;
    std::string strNombre = "F_NIF";

    ctlTextBox* txt() const;
    void cmd_Click(int p_intIndice);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Cargar();
    bool booValidarNif(const std::string& p_strNif);

    std::unique_ptr<Ui::F_NIF> ui;
    std::string m_strNifAnterior;
    bool booCargado = false;
};
