// F_OPCIMP: the modal draft print options of the preview: printer, number of
// copies, and the pages (the one shown, all, or pages and ranges typed as
// "1, 5, 4-8" or picked from the page picker). It only collects and checks
// the choice; the preview prints. Accept stays disabled without a printer
// or with page bounds that hold no page.
#pragma once

#include "printing/fun_imagen.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class clsGesMSG;

namespace impresion {

class F_OPCIMP : public QDialog {
    Q_OBJECT
public:
    explicit F_OPCIMP(QWidget* p_padre = nullptr);
    ~F_OPCIMP() override;

    std::int32_t lngPaginaMax = 0;
    std::int32_t lngPaginaMin = 0;
    std::int32_t lngPaginaActual = 0;
    B_FUN_IMAGEN::IndicePaginas colPaginasDocumento;
    std::shared_ptr<clsGesMSG> objGestorMensajes;
    std::string strImpresora;
    std::vector<std::int32_t> colPaginas;
    std::int32_t lngCopias = 0;
    bool booAceptar = false;

    void cmd_Click(int p_intIndex);
    void cmdRango_Click();

    // The pages of a range text ("1, 5, 4-8") between the bounds, in order;
    // false when an item is not a page or range within them, or when no page
    // results.
    static bool booLeerIntervalo(const std::string& p_strTexto, std::int32_t p_lngMin, std::int32_t p_lngMax,
                                 std::vector<std::int32_t>& p_colPaginas);
    // The copies typed: the leading number, halves to even ("2,5" is 2, letters 0).
    static std::int32_t lngLeerCopias(const std::string& p_strTexto);
    // The 1-based place of the proposed printer among the names (any case,
    // blanks around ignored), else 1; 0 when there is no name.
    static int intPosicionImpresora(const std::vector<std::string>& p_colNombres, const std::string& p_strPropuesta);

protected:
    void showEvent(QShowEvent* p_evento) override;
    bool eventFilter(QObject* p_objeto, QEvent* p_evento) override;

private:
    void Form_Load();
    void CargarImpresoras();
    void ActualizarRango();
    int intOpcionImpresion() const;
    std::string strMensaje(const std::string& p_strCodigo);

    bool m_booCargada = false;
    bool m_booImpresora = false;
    bool m_booLimites = false;
    QLineEdit* m_txtCopias = nullptr;
    QComboBox* m_cboImpresoras = nullptr;
    QRadioButton* m_opt[3] = {};
    QLabel* m_lblRango = nullptr;
    QPushButton* m_cmdRango = nullptr;
    QLineEdit* m_txtRango = nullptr;
    QPushButton* m_cmd[2] = {};
};

} // namespace impresion
