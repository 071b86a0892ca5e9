// F_ALEG_DOCU: one free text of a document, its allegations or its
// documentation, up to 65,000 characters. Enter starts a new line here.
// Aceptar hands the text back with every apostrophe turned into a double
// quote; Cancelar leaves strTexto as the caller gave it.
#pragma once

#include <QDialog>

#include <string>

namespace adjuntos {

class clsDocumento;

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

// The text command of every main window: reads the stored text of property
// p_strPropiedad of object p_strObjeto, opens the text window on it (the
// allegations or the documentation) and, when accepted, stores it through
// connection p_strConexion. p_booAlta turns False once the text is stored
// or read from a stored document.
void MostrarVentanaTexto(QWidget* p_frmPrincipal, bool p_booAlegacion, const std::string& p_strPropiedad,
                         const std::string& p_strConexion, const std::string& p_strObjeto,
                         clsDocumento& p_objDocumento, const std::string& p_strIdioma, bool& p_booAlta);

} // namespace adjuntos
