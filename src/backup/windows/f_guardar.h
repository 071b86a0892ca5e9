// F_GUARDAR: names the file a backup will be written to: a drive list, a
// folder list and a name box; Accept hands back the open folder and the
// name with the extension ".ZEV" forced. Nothing is checked here: the save
// asks about an existing file itself.
#pragma once

#include <QDialog>

#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kovel::backup::ventanas {
class ListaCarpetas;
}

class F_GUARDAR : public QDialog {
    Q_OBJECT
public:
    explicit F_GUARDAR(QWidget* parent = nullptr);

    std::string strIdioma = "C";
    std::string strPathDefecto;
    std::string strArchivoDefecto;
    bool booAceptar = false;

    // The chosen folder and name joined; empty after a cancel.
    std::string strArchivoEscogido() const;
    // What the window does when it loads (also called by showEvent once).
    void Cargar();

    QComboBox* Unidad = nullptr;
    kovel::backup::ventanas::ListaCarpetas* Carpeta = nullptr;
    QLineEdit* txtArchivo = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Aceptar();
    void Cancelar();
    void UnidadChange();

    std::string m_strCarpetaEscogida;
    std::string m_strNombreEscogido;
    bool m_cargado = false;
};

// The joining rule of F_GUARDAR: folder, one separator, the name with
// everything from its first point replaced by ".ZEV" (or ".ZEV" appended).
std::string strNombreFicheroGuardar(const std::string& p_strCarpeta, const std::string& p_strNombre);
