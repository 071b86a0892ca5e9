// F_SELECCION: the window in which the user picks stored returns to print
// or to file over the internet. It shows the rows the filing manager loaded
// (one list row per element of the manager's colDeclaraciones, in the same
// order: the list never sorts itself, so row n is return n), one filter box
// per configured filter, the sort order, and the action buttons. The window
// does none of the work: its buttons call the manager's presentation object
// back and reload the list when that says stored data changed.
//
// It has no parent: the main window, disabled while the manager waits, would
// disable it too. The manager shows it modeless and waits (Esperar) until it
// has closed.
//
// States: booActivo True from creation until a close that was not refused;
// booCargando True while the screen is set up or its list or filters
// reloaded (a filter click is then ignored); booProcesando True during a
// print or internet run, when every close is refused.
#pragma once

#include "filing/ventanas_gestor.h"

#include "platform/collection.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QEventLoop;
class QLabel;
class QTreeWidget;
class clsListView;
class clsManejadorControles;
namespace Ui { class F_SELECCION; }

namespace gpre {

class F_SELECCION : public QWidget, public VentanaSeleccion {
    Q_OBJECT
public:
    explicit F_SELECCION(clsGesPresentacion* p_objGesPresentacion);
    ~F_SELECCION() override;

    clsGesPresentacion* objGesPresentacion = nullptr;

    // VentanaSeleccion
    bool booActivo() const override { return m_booActivo; }
    void Mostrar() override;
    void Esperar() override;
    void Activar() override;
    F_SELECCION* formulario() override { return this; }

    // The handlers of the window's controls; the tests call them.
    void cmd_Click(int p_intIndex);
    void cboSeleccion_Click(int p_intIndex);
    void cmdSelAll_Click();
    // Reloads the rows with the current filters and sort order.
    void CargarLista();

    // The printed lines of the list: the header and one row, each column
    // laid out in its print width after one blank; empty after a failure.
    std::string strLineaCabecera();
    std::string strLineaFila(const kovel::CollectionPtr& p_colFila);
    // Prints the list of every loaded return (not only the selected ones).
    void ImprimirLista();

    QTreeWidget* lstPresentacion() const;
    QComboBox* cboSeleccion(int p_intIndex) const;
    QLabel* lblCombo(int p_intIndex) const;
    clsListView& objListView() { return *m_objListView; }
    bool booProcesando() const { return m_booProcesando; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void InicializarPantalla();
    void RecargarCombos();
    void Presentar(const std::string& p_strTipo);
    void CambiarFormaPago();
    void avisar(const std::string& p_strTexto, const std::string& p_strTitulo);
    void crearCombo(int p_intIndex);

    std::unique_ptr<Ui::F_SELECCION> ui;
    bool m_booActivo = true;
    bool m_booCargando = false;
    bool m_booProcesando = false;
    bool m_booCargado = false;
    kovel::CollectionPtr colSeleccionados;
    std::unique_ptr<clsListView> m_objListView;
    std::unique_ptr<clsManejadorControles> objManejadorControles;
    std::vector<QComboBox*> m_cboSeleccion;
    std::vector<QLabel*> m_lblCombo;
    QPointer<QEventLoop> m_bucle;
};

} // namespace gpre
