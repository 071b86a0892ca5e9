// F_ELEGIR: chooses an existing backup file to restore: a drive list, a
// folder list, a file list and the file-type filters (the caller's, then
// all files). Accept is enabled once a file is selected (a click, the
// arrows, Space, or the list reached by keys, which selects its current
// file); it hands back the open folder and the file chosen. A
// folder opens on a click or on Return. A drive that cannot be read offers Retry and
// Cancel.
#pragma once

#include "backup/ventanas_copia.h"

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kovel::backup::ventanas {
class ListaCarpetas;
}

class F_ELEGIR : public QDialog {
    Q_OBJECT
public:
    explicit F_ELEGIR(QWidget* parent = nullptr);

    std::string strIdioma = "C";
    std::string strPathDefecto;
    bool booAceptar = false;

    void AddExtension(const std::string& p_strWildCard, const std::string& p_strDes_Cas,
                      const std::string& p_StrDes_Eus);
    std::string strArchivoEscogido() const;
    void Cargar();

    QComboBox* Unidad = nullptr;
    kovel::backup::ventanas::ListaCarpetas* Carpeta = nullptr;
    QListWidget* Archivo = nullptr;
    QComboBox* cboExtension = nullptr;
    QPushButton* cmdAceptar = nullptr;
    QPushButton* cmdCancelar = nullptr;

    // The drive list's change, as when the user picks a drive.
    void UnidadChange();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void AbrirCarpeta(QListWidgetItem* p_item);
    void AplicarFiltro();
    // Accept enabled while a file of the list is chosen.
    void SeguirEleccion();
    void Aceptar();
    void Cancelar();

    std::vector<kovel::backup::ExtensionFichero> m_colExtensiones;
    std::string m_strCarpetaEscogida;
    std::string m_strNombreEscogido;
    bool m_cargado = false;
};
