// F_DECLARACION_LISTA: the returns of one taxpayer. The taxpayer list opens
// it for the selected taxpayer and closes itself; this window's exit
// reopens the taxpayer list on the same taxpayer and bounds. A maximised
// child of the main window without a close button.
//
// The grid is driven by the grid controller over connection
// "LISTA_DECLARACIONES" (rows of object CABECERA, ordered by year, first
// month and sequence), always narrowed to the taxpayer's NIF and by the
// five filter lists. colDatos starts with the taxpayer alone and becomes
// the collection of each return opened, created or copied here; from then on
// every reload selects that return again.
//
// Opening a return waits, without blocking the program, until its
// container closes (its booActivo turns False), then takes the container's
// collection back; nothing in this window is disabled meanwhile.
//
// Commands (f_declaracion_lista_comandos.cpp): new through the period
// dialog, delete, copy through F_COPIA, draft (once the draft listing is
// registered).
#pragma once

#include "platform/collection.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class clsControladorGrid;
class clsDeclaracion;
class FlexGrid;
class QComboBox;
namespace kovel::periods { class clsControlPeriodo; }
namespace Ui { class F_DECLARACION_LISTA; }

class F_DECLARACION_LISTA : public QWidget {
    Q_OBJECT
public:
    explicit F_DECLARACION_LISTA(QWidget* parent = nullptr);
    ~F_DECLARACION_LISTA() override;

    // ---- Public members, set by the opener ----
    std::string strIdioma = "C";
    kovel::CollectionPtr colDatos;
    kovel::CollectionPtr colAcotacionDeclarantes;

    // ---- Commands and handlers ----
    void cmd_Click(std::int16_t p_intIndex);
    void cbo_Click(std::int16_t p_intIndex);
    void grdDeclaraciones_SelChange();
    void CargarGridDeclaracion(bool p_booReseleccionar);
    // Reloads the returns from the work database, the one shown selected
    // again when it is still there (the main window asks it after a command
    // changed the database: a restore, an import, a filing run).
    Q_INVOKABLE void RefrescarLista();
    void QuitarSeleccion();
    void MostrarDeclaracion(const kovel::CollectionPtr& p_colFila);
    bool booDeclaracionPresentada(clsDeclaracion& p_objDeclaracion, std::int32_t p_lngSecuencia);

    FlexGrid* grid() const;
    QComboBox* combo(int p_intIndice) const;
    clsControladorGrid& controlador() const { return *m_objControladorGrid; }

    // The draft listing of a return's collection, to the printer; until the
    // draft listing registers it the draft button stays disabled.
    using ImprimirBorradorFn = std::function<void(const kovel::CollectionPtr& p_colDatos, const std::string& p_strIdioma)>;
    static void RegistrarBorrador(ImprimirBorradorFn p_fn);
    static bool booBorradorRegistrado();
    // The VAT engine's ActividadPrincipal_a_Simplificada (the taxpayer's main
    // heading into the first activity of a new 310 or 391), registered by
    // the simplified-regime engine; without it the activity stays empty.
    using ActividadPrincipalFn = std::function<void(const kovel::CollectionPtr& p_colDatos, const std::string& p_strObjeto)>;
    static void RegistrarActividadPrincipal(ActividadPrincipalFn p_fn);
    // The container of a model, or nullptr when this program has none yet
    // ("Modelo no tratado:"). The general-regime container is built in; each
    // other model registers its own maker (a later one replaces it). A
    // container that has a booActivo property is waited for until it turns
    // False; one without it until it is hidden.
    using CrearContenedorFn = std::function<QWidget*(const std::string& p_strModelo)>;
    static void RegistrarContenedor(const std::string& p_strModelo, CrearContenedorFn p_fn);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void CargarValoresCombo();
    void CargarCombo(int p_intIndice, const std::string& p_strSQL);
    void Salir();

    // Commands
    bool booNuevaDeclaracion();
    void CompensarPeriodoAnterior();
    void AvisoAutoliquidacionComplementaria(const std::string& p_strNif, const std::string& p_strModelo,
                                            std::int32_t p_lngEjercicio);
    void BorrarDeclaracion(const kovel::CollectionPtr& p_colFila);
    void CopiarDeclaracion(const kovel::CollectionPtr& p_colFila);
    void ImprimirBorrador(const kovel::CollectionPtr& p_colFila);
    bool booCargarFila(const kovel::CollectionPtr& p_colFila, const kovel::CollectionPtr& p_colDestino);

    std::unique_ptr<Ui::F_DECLARACION_LISTA> ui;
    std::unique_ptr<clsDeclaracion> m_objDeclaracion;
    // Shared, so that a load that yields keeps it alive when the list is
    // destroyed meanwhile (an exit while a container was open).
    std::shared_ptr<clsControladorGrid> m_objControladorGrid;
    std::unique_ptr<kovel::periods::clsControlPeriodo> m_objControlPeriodo;
    std::string m_strPantalla = "F_DECLARACION_LISTA";
    bool m_booCargando = false;
    bool m_booCargado = false;
    int m_intCargas = 0;   // grid loads under way (they may nest)
};
