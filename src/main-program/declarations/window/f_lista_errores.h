// F_LISTA_ERRORES: the serious errors, warnings and notices of a return's
// last check, one row each with its type icon, its text and the field it
// concerns; double-clicking a row shows its complete message. A container
// opens it modally on its error list, with its state picture when it has
// one. The window only reads the list.
#pragma once

#include <QDialog>
#include <QIcon>

#include <memory>
#include <string>

class QLabel;
class clsListView;
class clsListaErrores;
class clsManejadorControles;
namespace Ui { class F_LISTA_ERRORES; }

class F_LISTA_ERRORES : public QDialog {
    Q_OBJECT
public:
    explicit F_LISTA_ERRORES(QWidget* parent = nullptr);
    ~F_LISTA_ERRORES() override;

    // ---- Set by the opener before the window is shown ----
    std::string strIdioma = "C";
    std::shared_ptr<clsListaErrores> objListaErrores;
    QIcon objListImage;

    void CargarErrores();
    // The complete message of the selected row, in an information box.
    void lvLista_DblClick();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();

    std::unique_ptr<Ui::F_LISTA_ERRORES> ui;
    std::unique_ptr<clsListView> m_objListView;
    std::unique_ptr<clsManejadorControles> m_objManejador;
    bool m_booCargado = false;
    bool m_booCargaPendiente = false;
};
