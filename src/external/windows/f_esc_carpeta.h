// F_ESC_CARPETA: a small folder chooser for the network folder of the
// settings dialog. On this system the drive list of the original has no
// counterpart: the chooser is one folder tree from the root.
#pragma once

#include <QDialog>

#include <string>

class QFileSystemModel;
class QTreeView;

class F_ESC_CARPETA : public QDialog {
    Q_OBJECT
public:
    explicit F_ESC_CARPETA(QWidget* parent = nullptr);

    std::string strIdioma;
    // The folder to start from; on acceptance the chosen one.
    std::string strCarpeta;
    bool booAceptar = false;

    // The load step: captions by language and the starting folder.
    void Cargar();
    // Selects a folder in the tree, as a click would.
    void Seleccionar(const std::string& carpeta);
    void Aceptar();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QFileSystemModel* m_modelo = nullptr;
    QTreeView* m_arbol = nullptr;
    bool m_cargado = false;
};
