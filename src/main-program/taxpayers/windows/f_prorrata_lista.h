// F_PRORRATA_LISTA: the prorrata rows of one annual summary 390 in a grid,
// added, modified and deleted one at a time (at most 9), every change stored
// at once. The opener sets objDeclaracion (its tax number, year and sequence
// number identify the rows) and strIdioma, shows the window modally and
// reads nothing back. The grid reselects a row by the list object's
// properties at positions 2, 3, 7 and 9 (tax number, year, order number,
// sequence number).
#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>

class clsControladorGrid;
class clsDeclaracion;
class clsProrrata;
class FlexGrid;
namespace Ui { class F_PRORRATA_LISTA; }

class F_PRORRATA_LISTA : public QDialog {
    Q_OBJECT
public:
    explicit F_PRORRATA_LISTA(QWidget* parent = nullptr);
    ~F_PRORRATA_LISTA() override;

    std::shared_ptr<clsDeclaracion> objDeclaracion;
    std::string strIdioma = "C";

    FlexGrid* grid() const;
    clsControladorGrid& controlador() const { return *m_controlador; }
    void cmd_Click(int p_intIndice);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Cargar();
    void CargarGrid(std::int32_t p_lngOrden);
    bool booFilaSeleccionada(std::int32_t& p_lngOrden, std::int32_t& p_lngOrdenTrasBorrar);
    void MostrarProrrata(std::int32_t p_lngOrden);
    void BorrarProrrata(std::int32_t p_lngOrden, std::int32_t p_lngOrdenTrasBorrar);

    std::unique_ptr<Ui::F_PRORRATA_LISTA> ui;
    std::unique_ptr<clsControladorGrid> m_controlador;
    std::unique_ptr<clsProrrata> objProrrata;
    bool booCargado = false;
};
