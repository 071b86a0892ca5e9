// F_DEC_353: the window in which one return of the group (model 353) is
// open. A container like F_DECLARACION (VentanaContenedor): header, state
// picture and messages, print, internet file, period and draft, and the
// result screen opened through KOVEL_MAIN::MostrarFormulario; every
// MEM_PAN recalculates and checks the whole return and shows the group's
// totals and result line (reglas_353.h).
//
// It also keeps the group's entity list: lvEntidades mirrors the entities of
// LISTA_ENTIDADES (the dominant one first, bold, with its picture) and the
// four buttons cmd353 add, modify, delete and import. Each change reaches
// the work database at once (booActualizarEntidad, the deletion, the
// import); every click then ends with MEM_PAN and the save of the return,
// unless the program was asked to end before the click stored anything.
//
// The mid-2010 flag is set from this return at load, at every button and at
// every MEM_PAN, so a container of the other half opened meanwhile decides
// neither the result screen nor the recalculation.
#pragma once

#include "main-program/declarations/window/ventana_contenedor.h"

#include <cstdint>
#include <memory>
#include <string>

class clsListView;
class QTreeWidget;
class QTreeWidgetItem;
namespace Ui { class F_DEC_353; }

class F_DEC_353 : public VentanaContenedor {
    Q_OBJECT
public:
    explicit F_DEC_353(QWidget* parent = nullptr);
    ~F_DEC_353() override;

    Q_INVOKABLE void MEM_PAN() override;
    void cmd_Click(std::int16_t p_intIndex) override;

    // ---- The entity list ----
    // Index 0 add, 1 modify, 2 delete, 3 import the members' results.
    void cmd353_Click(std::int16_t p_intIndex);
    void lvEntidades_DblClick();
    // Stores the entity the entity screen hands back: p_colAnterior is the
    // entity as LISTA_ENTIDADES holds it (nullptr for a new one),
    // p_colNueva the accepted copy. True when the database, the collection
    // and the list were all updated; otherwise none of them changed.
    bool booActualizarEntidad(const kovel::CollectionPtr& p_colAnterior, const kovel::CollectionPtr& p_colNueva);
    void SeleccionarEntidad(const kovel::CollectionPtr& p_colEntidad);
    void AgregarEntidadEnListView(const kovel::CollectionPtr& p_colEntidad);
    kovel::CollectionPtr colListaEntidades() const;
    kovel::CollectionPtr colEntidadPorKey(const std::string& p_strClave) const;
    // The entity of a 1-based row, or nullptr.
    kovel::CollectionPtr colRecuperarEntidad(std::int16_t p_intFila) const;
    QTreeWidget* lvEntidades() const;

protected:
    void Form_Load() override;

private:
    void AlmacenarEtiquetas();
    void HabilitarBotones();
    void CargarListaEntidades();
    // The entity's row added, with its cells, where the list's order puts
    // it or at its end; AgregarEntidadEnListView and the whole list's load
    // then sort the list.
    void AgregarFilaEntidad(const kovel::CollectionPtr& p_colEntidad);
    void OrdenarEntidades();
    void CargarDatosEntidad(QTreeWidgetItem* p_fila, const kovel::CollectionPtr& p_colEntidad);
    void MarcarPrimeraFila();
    // The collection booAltaEntidad353 and booBajaEntidad353 take.
    kovel::CollectionPtr colSentenciaEntidad(const kovel::CollectionPtr& p_colEntidad) const;
    void BorrarEntidad(const kovel::CollectionPtr& p_colEntidad, const std::string& p_strSiguiente);
    void ImportarResultados();

    std::unique_ptr<Ui::F_DEC_353> ui;
    const std::string m_strPantalla = "F_DEC_353";
    std::unique_ptr<clsListView> m_objListView;
    // Whether the click in hand has stored an entity, a deletion or an
    // import in the work database.
    bool m_booGuardadoEnClic = false;
};
