// F_ATTCON: where taxpayers get help with the tax and with the program:
// the two services' hours, telephones and e-mail addresses, two web
// addresses and a note on the cost of calls, every text from the screen
// definition "F_ATTCON". The e-mail and web labels are links (bold,
// underlined, a hand pointer over them, each a Tab stop); a click, or
// Return or Space on the focused link, opens the address with the desktop's
// opener, as one argument, never through a shell.
#pragma once

#include <QDialog>

#include <memory>
#include <string>

namespace Ui { class F_ATTCON; }

class F_ATTCON : public QDialog {
    Q_OBJECT
public:
    explicit F_ATTCON(QWidget* parent = nullptr);
    ~F_ATTCON() override;

    // Set by the caller before showing the window.
    std::string strIdioma = "C";
    static constexpr const char* kPantalla = "F_ATTCON";

    // A click on the value label lblDat(p_intIndice).
    void Etiqueta_Click(int p_intIndice);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* event) override;

private:
    void Cargar();

    std::unique_ptr<Ui::F_ATTCON> ui;
    bool m_booCargado = false;
};
