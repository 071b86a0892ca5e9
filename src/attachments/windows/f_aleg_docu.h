// F_ALEG_DOCU: one free text of a document, its allegations or its
// documentation, up to 65,000 characters. Enter starts a new line here.
// Aceptar hands the text back with every apostrophe turned into a double
// quote; Cancelar leaves strTexto as the caller gave it.
#pragma once

#include <QDialog>

#include <string>

namespace adjuntos {

class F_ALEG_DOCU : public QDialog {
    Q_OBJECT
public:
    explicit F_ALEG_DOCU(QWidget* parent = nullptr);
    ~F_ALEG_DOCU() override;

    bool booAlegacion = false;
    bool booDocumentacion = false;
    std::string strTexto;
    std::string strIdioma = "C";
    bool booAceptar = false;

    static constexpr int kMaximoCaracteres = 65000;
    void cmd_Click(int p_intIndice);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_booCargado = false;
};

} // namespace adjuntos
