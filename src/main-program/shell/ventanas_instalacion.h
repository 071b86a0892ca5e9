// The first-run windows of the installation: F_RED (local or network),
// F_RUTA_BD (the shared folder) and F_SELECDIRECT (a folder chooser). Their
// texts are the system's own Spanish ones (F_SELECDIRECT also in Basque);
// each hands its result back through public members read after it closes.
#pragma once

#include <QDialog>

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

// Local or network installation. It has no close box: "Continuar" is the
// only way out, and takes the option shown. Escape and a close asked by the
// window manager (Alt+F4) leave it open: a first start that went on without
// a choice would install locally while "Instalación en Red" was shown.
class F_RED : public QDialog {
    Q_OBJECT
public:
    explicit F_RED(QWidget* parent = nullptr);
    bool booRed = false;

    // Escape and the window manager's close end a dialog here; neither
    // closes this one (a close asked of a dialog still showing is refused).
    void reject() override {}

private:
    QRadioButton* m_optRed[2] = {};
};

// The shared folder of a network installation: "&Aceptar" takes the folder
// typed or chosen (a final separator dropped, missing folders created).
class F_RUTA_BD : public QDialog {
    Q_OBJECT
public:
    explicit F_RUTA_BD(QWidget* parent = nullptr);
    bool booAceptado = false;
    std::string strRuta;
    std::string strIdioma = "C";

private:
    void Examinar();
    void Aceptar();
    QLineEdit* m_txt = nullptr;
};

// A folder chooser: the roots of the machine (/, the home folder, mounted
// volumes) in place of drives, the folders of the current one, and a
// button that creates a folder inside it.
class F_SELECDIRECT : public QDialog {
    Q_OBJECT
public:
    explicit F_SELECDIRECT(QWidget* parent = nullptr);
    bool booAceptado = false;
    std::string strPath;
    std::string strArchivoDefecto;
    std::string strIdioma = "C";

    // The folder the list shows.
    const std::string& strCarpeta() const { return m_carpeta; }
    // Moves the list into a folder (what a click on it does).
    void Entrar(const std::string& p_strCarpeta);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Cargar();
    void CambiarUnidad(int p_intIndice);
    void CrearCarpeta();
    void MostrarRuta(const std::string& p_strRuta);

    bool m_cargado = false;
    std::string m_carpeta;
    QLabel* m_lblRuta = nullptr;
    QListWidget* m_dir = nullptr;
    QComboBox* m_unidades = nullptr;
    QWidget* m_panel = nullptr;
};

namespace shell {
// Hands the start-up the installation windows above.
void InstalarVentanasInstalacion();
} // namespace shell
