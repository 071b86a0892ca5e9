// F_INFOR: which models, fiscal years and periods this edition can prepare,
// as fixed texts of its screen definition. The main window shows it at its
// first activation with a check box asking not to see it again (each click
// of the box writes [Instalacion] Mostrar at once: "N" ticked, "S" cleared),
// and from the help menu without the box. The note about the second half of
// 2010 is never shown.
#pragma once

#include <QDialog>

#include <memory>
#include <string>

namespace Ui { class F_INFOR; }

class F_INFOR : public QDialog {
    Q_OBJECT
public:
    explicit F_INFOR(QWidget* parent = nullptr);
    ~F_INFOR() override;

    // Set by the caller before showing the window.
    std::string strIdioma = "C";
    bool booMostrarCheck = true;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Cargar();
    void chk_Click(bool p_booMarcada);

    std::unique_ptr<Ui::F_INFOR> ui;
    bool m_booCargado = false;
};
