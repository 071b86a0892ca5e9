// frmListaBuscar: the small modeless search dialog of the paged list. The
// user types a text, picks one of the list's visible columns and a match
// mode, and asks for the first or the next matching row; the list waits
// while the dialog is in state 4 and runs each search asked for.
//
// States (Estado): 1 loading, 4 waiting for the user, 5 first search asked,
// 6 closing, 8 next search asked. Each change is announced by EstadoChanged,
// which ends the list's wait.
#pragma once

#include "platform/collection.h"

#include <QDialog>

#include <string>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frmListaBuscar : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int Estado READ Estado WRITE setEstado NOTIFY EstadoChanged)

public:
    explicit frmListaBuscar(QWidget* parent = nullptr);

    int Estado() const { return m_intEstado; }
    void setEstado(int p_intEstado);

    int intIdioma = 0;
    std::string strTextoBusqueda;
    int intIndexCampo = 0;
    int intIndexCoincidir = 0;
    bool booBuscar = false;
    bool booBuscarSig = false;
    kovel::CollectionPtr colCampos;

    // Prepares the dialog from the properties above (texts, lists, the
    // last search) and leaves it waiting (state 4).
    void Form_Load();
    // The 0-based position in colCampos of the first column with that label;
    // 0 when none has it.
    int intIndiceCampo(const std::string& p_strEtiqueta);
    // Keeps the dialog above every other window.
    void PonerEncima();

    QLineEdit* txtBuscar() const { return m_txtBuscar; }
    QComboBox* cboBuscar(int p_intIndex) const { return p_intIndex == 0 ? m_cboCampo : m_cboCoincidir; }
    QPushButton* cmdBuscar(int p_intIndex) const { return m_cmdBuscar[p_intIndex]; }

signals:
    void EstadoChanged();

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void showEvent(QShowEvent* e) override;

private:
    void cmdBuscar_Click(int p_intIndex);
    void txtBuscar_Change();

    int m_intEstado = 0;
    QFrame* m_fra = nullptr;
    QLineEdit* m_txtBuscar = nullptr;
    QComboBox* m_cboCampo = nullptr;
    QComboBox* m_cboCoincidir = nullptr;
    QLabel* m_lblBuscar[3] = {};
    QPushButton* m_cmdBuscar[3] = {};
};
