// F_LISTA: the stored documents of one kind (answers to requirements,
// rectification letters or appeals), all of them or one taxpayer's, in a
// grid ordered by name or by NIF. Button 2 (or a double click) hands the
// chosen document's sequence back in lngSecuencia; closing otherwise leaves
// it 0. Buttons 0 to 2 work only while the list has rows.
#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>

class FlexGrid;
class clsControladorGrid;

namespace adjuntos {

class F_LISTA : public QDialog {
    Q_OBJECT
public:
    explicit F_LISTA(QWidget* parent = nullptr);
    ~F_LISTA() override;

    void Inicializar(bool p_booRectificacion, bool p_booRequerimiento, bool p_booRecurso, const std::string& p_strNif,
                     const std::string& p_strTitulo, const std::string& p_strIdioma);
    std::int32_t lngSecuencia = 0;

    void cmd_Click(int p_intIndice);
    FlexGrid* grid() const;
    clsControladorGrid& controlador() const { return *m_controlador; }
    const std::string& strOrden() const { return m_strOrden; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Cargar();
    void CargarGrid(std::int32_t p_lngSecuencia);
    void ImprimirLista();
    std::int32_t lngSecuenciaSeleccionada();

    std::unique_ptr<clsControladorGrid> m_controlador;
    std::string strIdioma = "C";
    std::string strNif;
    std::string strTitulo;
    bool booRectificacion = false;
    bool booRequerimiento = false;
    bool booRecurso = false;
    std::string m_strOrden = "NOMBRE";
    bool m_booCargado = false;
};

} // namespace adjuntos
