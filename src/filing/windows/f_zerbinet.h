// F_ZERBINET: the offer, after an internet filing, to open the online tax
// office's login page so the user can transmit the file at once. Its
// settings live in section "Zerbinet" of an INI file (the main program's
// own, or ZERBINET.INI in the data folder): "Mostrar" (S shows the offer),
// "MostrarCheck" (S offers the "do not ask again" box), "WWWCas" and
// "WWWEus" (the page in each language). Answering writes "Mostrar".
//
// A window is used for one offer: booConectarZerbinet shows it and waits in
// a local event loop until it unloads.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

namespace gpre {

// The pages opened when the settings name none. Installations set WWWCas
// and WWWEus; these placeholders lie under a domain reserved never to
// resolve, so an unset installation opens nothing real.
inline constexpr const char* kZerbinetCasPorDefecto = "https://zerbinet.invalid/acceso_cas";
inline constexpr const char* kZerbinetEusPorDefecto = "https://zerbinet.invalid/acceso_eus";

class F_ZERBINET : public QDialog {
public:
    explicit F_ZERBINET(QWidget* parent = nullptr);
    ~F_ZERBINET() override;

    bool booActivo = true;
    bool booSiPulsado = false;

    // Shows the offer when "Mostrar" allows it and waits for the answer;
    // True when it was shown and the user chose Yes.
    bool booConectarZerbinet(const std::string& p_strIdioma, const std::string& p_strMensajePregunta,
                             const std::string& p_strMensajeCheck, const std::string& p_strMensajeAviso,
                             const std::string& p_strFicheroConfiguracion);

    // Called when the window is about to wait (tests answer it from here).
    std::function<void(F_ZERBINET&)> alMostrar;

    QPushButton* boton(int p_intIndice) const { return p_intIndice == 0 ? m_cmdSi : m_cmdNo; }
    QCheckBox* casilla() const { return m_chk; }
    QLabel* etiquetaCasilla() const { return m_lblCheck; }
    const std::string& strFicheroINI() const { return m_strFichero; }
    std::string strDireccion() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Cargar();
    void Pulsar(int p_intIndice);
    void Descargar();

    QLabel* m_Img = nullptr;
    QLabel* m_lblPregunta = nullptr;
    QLabel* m_lblAviso = nullptr;
    QPushButton* m_cmdSi = nullptr;
    QPushButton* m_cmdNo = nullptr;
    QCheckBox* m_chk = nullptr;
    QLabel* m_lblCheck = nullptr;

    std::string m_strFichero;
    std::string m_strPregunta = "¿Desea Acceder a la página de Zerbinet para realizar la transmisión de la declaración?";
    std::string m_strCheck = "No volver a preguntar.";
    std::string m_strAviso = "Para transmitir por Internet, debe estar dado de alta en el sistema Zerbinet";
    std::string m_strIdioma = "C";
    std::string m_strWWWCas = kZerbinetCasPorDefecto;
    std::string m_strWWWEus = kZerbinetEusPorDefecto;
    bool m_booMostrarCheck = true;
};

// Opens a web address in the program the desktop associates with it: only
// http and https addresses, handed over as one argument; any other text is
// not opened, silently, as the desktop refuses it. A failed start shows
// its box titled "Abrir con programa asociado". True when the opening
// was started.
// The box speaks the language given ("E" Basque, else Spanish) and names
// the address, so that the user can open it by hand.
bool booAbrirDireccion(const std::string& p_strDireccion, const std::string& p_strIdioma = "C");

} // namespace gpre
