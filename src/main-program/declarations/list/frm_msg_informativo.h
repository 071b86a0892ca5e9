// frmMsgInformativo: a notice about a model and period that needs one (the
// 322 December return, the group-of-entities returns 322/390, the 353
// special regime, the 303 December return from 2010 on), shown after the
// period dialog or the copy window accepted such a return. The notice is an
// HTML page of the help folder "_HTML", one per notice and language; the
// user can print it and tick a box so that it is never shown again, which
// is kept as "N" under the notice's key in section [Ventanas Informativas]
// of the settings file. Nothing resets that choice.
//
// Caller: create, set strIdioma and strFichINI, Inicializar, Mostrar.
#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>

class clsManejadorControles;
namespace Ui { class frmMsgInformativo; }

class frmMsgInformativo : public QDialog {
    Q_OBJECT
public:
    explicit frmMsgInformativo(QWidget* parent = nullptr);
    ~frmMsgInformativo() override;

    std::string strIdioma = "C";
    std::string strFichINI;

    // Chooses the notice (1 to 4); any other number only sets the flag.
    void Inicializar(bool p_booMostrarChek, std::int16_t& p_intMsg);
    // Shows the notice modally unless it was switched off (with the box
    // offered) in the settings file.
    void Mostrar();

    // What Inicializar chose (tests and the notice pictures read them).
    const std::string& strTituloVentana() const { return m_strTituloVentana; }
    const std::string& strFicheroPagina() const { return m_strFicheroPagina; }
    const std::string& strClaveINI() const { return m_strClaveINI; }
    // True when Mostrar would show the window.
    bool booSeMostrara() const;

    void cmd_Click();
    void cmdImprimir_Click();
    // Esc and the close box press Aceptar.
    void reject() override { cmd_Click(); }

    // The notice pages' folder (the install folder's "_HTML" unless a test
    // names another).
    static void CarpetaPaginas(const std::string& p_strCarpeta);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();

    std::unique_ptr<Ui::frmMsgInformativo> ui;
    std::unique_ptr<clsManejadorControles> m_objManejador;
    bool m_booMostrarChek = true;
    bool m_booCargado = false;
    std::string m_strTituloVentana;
    std::string m_strFicheroPagina;
    std::string m_strClaveINI;
};
