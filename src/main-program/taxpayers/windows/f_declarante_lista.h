// F_DECLARANTE_LISTA: the taxpayer list, the user's road into every return.
// A maximised child of the main window that lists the taxpayers of the work
// database in the paged list lstDeclarantes (list "LST01_ITEM" over the view
// LST01), narrows them by a range of initial letters and by tax situation,
// and carries the commands that create, modify, delete and renumber a
// taxpayer and open its returns.
//
// Filter state: the three combos and the filter collection colAcotacion,
// one entry per filter in force ("VALOR", "CAMPO", "OPERADOR") keyed by its
// column, in the order the filters were last set. An opener may hand its own
// collection in; the declaration list carries it away and back.
//
// Locks: modify and delete take the taxpayer's lock ("DECLARANTE", NIF)
// before anything else (refused: "PAN" 7); a closed taxpayer window releases
// every taxpayer lock of this copy; the delete keeps its lock until then.
// The NIF change runs under exclusive access to the network database.
#pragma once

#include "platform/collection.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QMenu;
class ctrlLista;
class clsDeclarante;
namespace Ui { class F_DECLARANTE_LISTA; }

class F_DECLARANTE_LISTA : public QWidget {
    Q_OBJECT
public:
    explicit F_DECLARANTE_LISTA(QWidget* parent = nullptr);
    ~F_DECLARANTE_LISTA() override;

    // Members the opener sets before showing the window.
    std::string strIdioma = "C";
    // The opener opens the new taxpayer's window (cmd 0) once the list is
    // in its place.
    bool booNuevo = false;
    std::string strNifSeleccionado;
    kovel::CollectionPtr colAcotacion = kovel::Collection::create();

    // The returns of a taxpayer: opens the declaration list with the
    // taxpayer object, the language and the filter collection. Until a
    // window group registers it, the "Declaraciones" button stays disabled.
    using AbrirDeclaraciones = std::function<void(const kovel::CollectionPtr& p_colDeclarante,
                                                  const std::string& p_strIdioma,
                                                  const kovel::CollectionPtr& p_colAcotacion)>;
    static void RegistrarDeclaraciones(AbrirDeclaraciones p_fn);

    // The attached documents of the pop-up menu mnuOtrasOpciones (items
    // mnuDocAdjuntos 1 rectification letter, 2 answer to a requirement, 3
    // appeal): opens document p_intIndice for the selected taxpayer's NIF and
    // name; p_fnDisponible tells which items are enabled. Until a library
    // registers them, "Otras Opciones" stays disabled.
    using AbrirDocumentoAnexo = std::function<void(int p_intIndice, const std::string& p_strIdioma,
                                                   const std::string& p_strNif, const std::string& p_strNombre)>;
    using DocumentoAnexoDisponible = std::function<bool(int p_intIndice)>;
    static void RegistrarDocumentosAnexos(AbrirDocumentoAnexo p_fnAbrir, DocumentoAnexoDisponible p_fnDisponible);
    // The pop-up menu of "Otras Opciones".
    QMenu* mnuOtrasOpciones() const { return m_mnuOtrasOpciones; }
    void mnuDocAdjuntos_Click(int p_intIndice);

    ctrlLista* lista() const;
    QComboBox* combo(int p_intIndice) const;
    // A click of button cmd(p_intIndice).
    void cmd_Click(int p_intIndice);
    // The filter text the list is loaded with.
    std::string strFiltro() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Cargar();
    void Activar();
    void CargarValoresCombo();
    void CargarCombo(int p_intIndice, const std::string& p_strSQL);
    void RestaurarAcotacion();
    void AgregarAcotacion(const kovel::CollectionPtr& p_colEntrada, const std::string& p_strCampo);
    void cbo_Click(int p_intIndice);
    void SeleccionarNif(const std::string& p_strNif);
    void lstDeclarantes_BeforeShow(kovel::CollectionPtr& p_colItem, std::string& p_strMarca);
    void lstDeclarantes_BeforePrint();

    void MostrarDeclarante(const std::string& p_strNif);
    void BorrarDeclarante(const std::string& p_strNif);
    void MostrarDeclaraciones(const std::string& p_strNif);
    void ModificarNif(std::string& p_strNif, bool p_booSimplificado);
    std::string strTitulo() const;

    std::unique_ptr<Ui::F_DECLARANTE_LISTA> ui;
    std::unique_ptr<clsDeclarante> objDeclarante;
    QMenu* m_mnuOtrasOpciones = nullptr;
    bool booAcotacionDesde = false;
    bool booAcotacionHasta = false;
    bool booAcotacionSituacion = false;
    bool booPrimeraActivacion = true;
    bool booCargado = false;
    bool booCargandoCombos = false;
    bool booTerminado = false;
};
