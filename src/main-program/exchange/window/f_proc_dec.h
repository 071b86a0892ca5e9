// F_PROC_DEC: the modal window in which the user exports returns of the work
// database to an exchange file, or imports returns from one. The main
// window's "Utilidades" menu puts it in one mode and shows it; the window
// lists the returns with a check box each and lends its progress line and
// its message texts (category "IE") to the exchange, which does the work.
#pragma once

#include "main-program/commands/proc_dec.h"
#include "main-program/exchange/imp_declaraciones.h"
#include "platform/collection.h"

#include <QDialog>
#include <QElapsedTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class clsListView;
class clsManejadorControles;
class QLabel;
class QPushButton;
class QTreeWidget;
namespace Ui { class F_PROC_DEC; }

class F_PROC_DEC : public QDialog, public componentes::ProcDec, public intercambio::ControlIntercambio {
    Q_OBJECT
public:
    explicit F_PROC_DEC(QWidget* parent = nullptr);
    ~F_PROC_DEC() override;

    // ---- componentes::ProcDec ----
    void IniciarModoExportacion(const std::string& p_strIdioma, std::shared_ptr<kovel::db::Database> p_dtbR,
                                std::shared_ptr<kovel::db::Database> p_dtbW) override;
    void IniciarModoImportacion(const std::string& p_strIdioma, std::shared_ptr<kovel::db::Database> p_dtbR,
                                const std::string& p_strBDW) override;
    void MostrarModal() override;

    // ---- intercambio::ControlIntercambio ----
    void MensajeProgreso(const std::string& p_strMensaje) override;
    std::string strMensaje(std::int32_t p_lngCodigo) override;

    void cmd_Click(std::int16_t p_intIndex);
    void CargarFichero(const std::string& p_strRuta);

    // The file dialogs: the folder and name to start from; the chosen path,
    // or "" when the user cancelled. Tests answer them.
    std::function<std::string(const std::string& p_strCarpeta)> fnElegirFichero;
    std::function<std::string(const std::string& p_strCarpeta, const std::string& p_strNombre)> fnGuardarFichero;

    std::int16_t intModo() const { return m_intModo; }
    QTreeWidget* lvDeclaraciones() const;
    QPushButton* cmd(int p_intIndice) const;
    QLabel* lblProgreso() const;
    clsImpDeclaraciones* importador() const { return m_importador.get(); }
    // IE.INI in the user's data folder.
    const std::string& strFicheroINI() const { return m_strFicheroINI; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void CargarPeriodos();
    void CargarListaDeclaraciones();
    std::string strTextoPeriodo(const std::string& p_strPeriodo) const;
    void ActualizarEstadoBotones();
    void RefrescarControles();
    void Ocupado(bool p_booOcupado);
    void Accion();

    std::unique_ptr<Ui::F_PROC_DEC> ui;
    std::int16_t m_intModo = 0;
    std::string m_strIdioma = "C";
    std::shared_ptr<kovel::db::Database> m_dtbR;
    std::shared_ptr<kovel::db::Database> m_dtbW;
    std::string m_strBDW;
    std::string m_strFicheroINI;
    std::int32_t m_lngVersionBD = 0;
    kovel::CollectionPtr m_colPeriodos;
    std::unique_ptr<clsImpDeclaraciones> m_importador;
    std::unique_ptr<clsListView> m_lista;
    std::unique_ptr<clsManejadorControles> m_controles;
    bool m_booCargado = false;
    bool m_booPrimeraActivacion = true;
    bool m_booOcupado = false;
    // When the progress line was last painted at once.
    QElapsedTimer m_relojProgreso;
};

namespace intercambio {
// Registers the window with the main window's export and import commands.
void Registrar();
} // namespace intercambio
