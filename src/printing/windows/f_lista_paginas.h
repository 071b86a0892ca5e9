// F_LISTA_PAGINAS: the modal page picker. It lists the pages of a page index
// (position, sheet number, description) and lets the user pick one page or,
// in selection mode, several by check boxes. Positions are 1-based places in
// the index; the list is never re-sorted. The caller sets the properties,
// runs exec() and reads booAceptar and the choice.
#pragma once

#include "printing/fun_imagen.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTreeWidget;
class QPushButton;
class clsGesMSG;

namespace impresion {

class F_LISTA_PAGINAS : public QDialog {
    Q_OBJECT
public:
    explicit F_LISTA_PAGINAS(QWidget* p_padre = nullptr);
    ~F_LISTA_PAGINAS() override;

    bool booModoSeleccion = false;
    std::optional<B_FUN_IMAGEN::IndicePaginas> colPaginas;
    std::shared_ptr<clsGesMSG> objGesMensajes;
    std::string strTituloAlternativo;
    std::int32_t lngPaginaSeleccionada = 0;
    std::vector<std::int32_t> colPaginasSeleccionadas;
    bool booAceptar = false;

    void CargarPaginas();
    void cmd_Click(int p_intIndex);

protected:
    void showEvent(QShowEvent* p_evento) override;
    void resizeEvent(QResizeEvent* p_evento) override;

private:
    void Form_Load();
    std::string strMensaje(const std::string& p_strCodigo);

    bool m_booCargada = false;
    QTreeWidget* m_lvPaginas = nullptr;
    QPushButton* m_cmd[2] = {};
};

} // namespace impresion
