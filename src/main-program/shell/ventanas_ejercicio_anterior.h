// The windows of last year's data: F_BUSCAR_BD, where the user points at
// the previous edition's database, and F_IMPORTAR, which offers to copy its
// taxpayers, or taxpayers and returns, or nothing.
#pragma once

#include <QDialog>

#include <functional>

#include <string>

class QLabel;
class QLineEdit;

// Locates the previous edition's database: the path must exist and carry
// the expected file name (in any folder, any letter case).
class F_BUSCAR_BD : public QDialog {
    Q_OBJECT
public:
    explicit F_BUSCAR_BD(QWidget* parent = nullptr);
    std::string strBDE;
    bool booAceptado = false;
    std::string strAplicacion;

    // The file dialog of the browse button; tests replace it (returns false
    // on cancel).
    std::function<bool(std::string&)> fnElegirFichero;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Examinar();
    void Aceptar();
    bool m_cargado = false;
    QLabel* m_instruccion = nullptr;
    QLineEdit* m_ruta = nullptr;
};

// The copy of last year's data. It closes only through its three buttons;
// `booActivo` is true until it does.
class F_IMPORTAR : public QDialog {
    Q_OBJECT
public:
    explicit F_IMPORTAR(QWidget* parent = nullptr);
    std::string strIdioma = "C";
    std::string strBaseDestino;
    std::string strNFBDAnterior;
    bool booActivo = true;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Opcion(int p_intIndice);
    void Descargar();
    bool m_cargado = false;
    bool m_descargando = false;
    QLabel* m_cabecera = nullptr;
};

namespace shell {
// Hands the start-up the windows above.
void InstalarVentanasEjercicioAnterior();
} // namespace shell
