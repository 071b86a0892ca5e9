// F_INFORME_CS: the contents report of a backup before a restore replaces
// the user's data: the backup file and its date, the presenter (when its
// summary is registered and we have a statement of our own for it), and the
// declarants in the backup with their number, sortable by any column
// (ascending, then descending, then ascending). The columns come from
// COPIASEGURIDAD_CAMPOS of the read database; the rows are read from the
// tables of the database expanded from the backup with our own bounded
// statement for each registered summary (backup/lectura_copia.h), never
// with a query that database defines. Accept
// asks for a confirmation; the caller reads booAceptar after the window has
// closed.
#pragma once

#include "common/widgets/cls_list_view_anterior.h"
#include "filing/campo_consulta.h"
#include "platform/collection.h"

#include <QDialog>

#include <array>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace kovel::db {
class Database;
}

class F_INFORME_CS : public QDialog {
    Q_OBJECT
public:
    explicit F_INFORME_CS(QWidget* parent = nullptr);
    ~F_INFORME_CS() override;

    std::string strBDE;
    std::string strBDL;
    std::string strConfiguracion;
    std::string strRutaCs;
    void strIdioma(const std::string& p_str);
    const std::string& strIdioma() const { return m_strIdioma; }
    std::string strTituloListaElementos;
    std::string strTituloNumElementos;
    kovel::CollectionPtr colConsultas;
    const std::string strNombre = "COPIASEGURIDAD_CAMPOS";
    bool BooActivo = false;
    bool booAceptar = false;

    // Loads the texts, columns and rows (done once when first shown).
    void Cargar();
    // A click on the header of column `p_lngIndice` (from 0).
    void ColumnClick(int p_lngIndice);

    std::array<QLabel*, 6> Lbl{};
    std::array<QLabel*, 3> LblDato{};
    QTreeWidget* LtCS = nullptr;
    std::array<QPushButton*, 2> Cmd{};

    // The rows as read (for tests and the sort), and the definitions.
    const kovel::CollectionPtr& colDeclarantes() const { return m_colDeclarantes; }
    const std::vector<std::shared_ptr<gpre::clsCampoConsulta>>& colCampos() const { return m_colCampos; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    std::string strTexto(int n) const;
    bool booInicializar(const std::string& p_strBDL);
    void CargarMensajes();
    bool booCargarCampos(const std::shared_ptr<kovel::db::Database>& p_base);
    bool booCargarPresentador(const std::shared_ptr<kovel::db::Database>& p_base);
    bool booCargarDeclaraciones(const std::shared_ptr<kovel::db::Database>& p_base);
    std::string strNombreConsulta(const std::string& p_strClave) const;
    void LLenarLista();
    kovel::CollectionPtr FormatearImportes(const kovel::CollectionPtr& p_fila) const;
    void Aceptar();

    std::string m_strIdioma = "C";
    int m_lngDesplazamientoTextos = 100;
    std::vector<std::shared_ptr<gpre::clsCampoConsulta>> m_colCampos;
    kovel::CollectionPtr m_colDeclarantes;
    int m_lngUltimaColumna = -1;
    QELDA09_GCS::clsListView m_lista;
    bool m_cargado = false;
    bool m_descargado = false;
};

// The window's texts (number + 100 Spanish, + 200 Basque).
std::string strTextoInformeCopia(int p_lngNumero);
