// clsControlPeriodo: the calendar of the self-assessment models. It decides
// which models exist in the current exercise, for which period type,
// fiscal years and tax situations each is filed, which period codes each
// accepts, the dates and descriptions of a period, what the year and period
// drop-down lists hold, the declaration list's filter conditions, whether a
// 2010 return lies after the mid-2010 rate change, and which changes of year
// and period a return may make.
//
// Codes are texts. Period types: "A" annual, "T" quarterly, "M" monthly.
// Period codes: "0" (the year), "1".."4" (quarters), "E" "F" "M" "B" "Y" "J"
// "U" "G" "S" "O" "N" "D" (January..December). Tax situations: "GEN"
// general regime, "SIM" simplified, "GRA" large company, "GRP" group.
//
// Model record (a keyed collection, entries in this order): "MOD" (Long),
// "SIT_TRIBUTARIA" (collection of situation codes keyed by themselves),
// "PERIODO" (period type), "EJ_INICIAL" and "EJ_FINAL" (Long). The model
// table keys each record "K_" + model number; the records that the queries
// hand back are the table's own, not copies.
//
// Period catalogue (colDefinicionPeriodos): one entry per row of
// LISTA_PERIODOS ordered by TIPO_PERIODO then ORDEN, each a keyed collection
// of the row's columns as texts, keyed by its VALOR.
//
// Life: the constructor makes the period-type list and clears the filter
// flags; Inicializar builds the model table and loads the catalogue once. The
// declaration list uses an object without Inicializar for its filter, and the
// change-of-period rule needs neither table.
#pragma once

#include "periods/lista_desplegable.h"

#include "platform/collection.h"
#include "platform/database.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class clsgestorObjetos;

namespace kovel::periods {

class clsControlPeriodo {
public:
    clsControlPeriodo();
    clsControlPeriodo(const clsControlPeriodo&) = delete;
    clsControlPeriodo& operator=(const clsControlPeriodo&) = delete;

    // --- Codes and the model table -------------------------------------
    std::string strRegimenGeneral() const { return "GEN"; }
    std::string strRegimenSimplificado() const { return "SIM"; }
    std::string strGranEmpresa() const { return "GRA"; }
    std::string strPeriodoAnual() const { return "A"; }
    std::string strPeriodoTrimestral() const { return "T"; }
    std::string strPeriodoMensual() const { return "M"; }

    // The period catalogue itself; nullptr until Inicializar has loaded it.
    CollectionPtr colDefinicionPeriodos() const { return m_colDefinicionPeriodos; }

    // Builds the model table for the exercise and the taxpayer's monthly-refund
    // mark and general-regime flag, and loads the catalogue from the open read
    // database p_Dtb. p_booPermitir310Vigente is taken and not used: 310 is
    // always added.
    void Inicializar(std::int32_t p_lngEjercicioVigente, bool p_booPermitir310Vigente,
                     const std::shared_ptr<db::Database>& p_Dtb, const std::string& p_strRDM, bool p_booRG);

    CollectionPtr colEjerciciosModelo(std::int32_t p_lngModelo) const;
    std::string strTipoPeriodoModelo(std::int32_t p_lngModelo) const;
    bool booValidarModeloEjercicio(std::int32_t p_lngModelo, std::int32_t p_lngEjercicio) const;
    bool booModelo310Vigente() const;
    std::int32_t lngEjercicioVigente() const { return m_lngEjercicioVigente; }
    CollectionPtr colModelosDisponibles(const std::string& p_strSituacion, std::int32_t p_lngEjercicio,
                                        const std::string& p_strTipoPeriodo) const;
    CollectionPtr colEjerciciosDisponibles(const std::string& p_strSituacion,
                                           const std::string& p_strTipoPeriodo) const;
    CollectionPtr colTiposPeriodosDisponibles(const std::string& p_strSituacionTributaria,
                                              std::int32_t p_lngEjercicio,
                                              const std::string& p_strTipoPeriodo) const;
    bool booEjercicioCorrecto(std::int32_t p_lngModelo, std::int32_t p_lngEjercicio) const;
    bool booPeriodoCorrecto(std::int32_t p_lngModelo, std::int32_t p_lngEjercicio,
                            const std::string& p_strPeriodo) const;
    std::string strCalcularTipoPeriodo(const std::string& p_strPeriodo) const;

    // --- Dates, descriptions, selection lists, situations ---------------
    // The tax situation of the taxpayer's stored return with that key, read
    // from DECLARACIONES of the open work database p_DtbW.
    std::string strObtenerSituacionTributaria(const std::string& p_strModelo, const std::string& p_strEjercicio,
                                              const std::string& p_strPeriodo, std::int32_t p_lngSecuencia,
                                              const std::shared_ptr<db::Database>& p_DtbW,
                                              const std::string& p_strNif) const;
    void CargarComboPeriodos(ListaDesplegable& p_Cbo, const std::string& p_strCampoDescripcion,
                             const CollectionPtr& p_colTiposPeriodos,
                             const CollectionPtr& p_colDefinicionPeriodosCargados,
                             const std::string& p_strPeriodoSeleccion) const;
    void CargarComboEjercicios(ListaDesplegable& p_Cbo, const std::string& p_strSituacionTributaria,
                               const std::string& p_strTipoPeriodo, std::int32_t p_lngEjercicioSeleccion) const;
    std::string strDescripcionPeriodo(const std::string& p_strCodigo, const std::string& p_strIdioma) const;

    // --- Declaration-list filter ----------------------------------------
    bool booFiltrarListaDeclaraciones(ListaDesplegable& p_Cbo, std::int16_t p_intIndex,
                                      std::string& p_strCampoQuitar, std::string& p_strCampoAñadir,
                                      std::string& p_strOperador, std::string& p_strValor,
                                      const CollectionPtr& p_colListas, const std::string& p_strIdioma);

    bool booPeriodoMensual(clsgestorObjetos& p_objGestorObjetos, const CollectionPtr& p_colDatos) const;
    void ObtenerFechaIniFin(const std::string& p_strPeriodo, std::int32_t p_lngEjercicio,
                            std::string& p_strFecIni, std::string& p_strFecFin) const;

    // --- Mid-2010 switch ------------------------------------------------
    bool boo2Semestre2010(const std::string& p_strModelo, std::int32_t p_lngEjercicio,
                          const std::string& p_strPeriodo) const;
    bool booCambioPeriodoPermitido(std::int32_t p_lngEjercicioCopia, const std::string& p_strPeriodoCopia,
                                   std::int32_t p_lngEjercicioOrig, const std::string& p_strPeriodoOrig) const;

    // The filter flags: True while a condition of that filter list is in force.
    bool booFiltroEjercicio() const { return m_booFiltroEjercicio; }
    bool booFiltroModelo() const { return m_booFiltroModelo; }
    bool booFiltroPeriodoDesde() const { return m_booFiltroPeriodoDesde; }
    bool booFiltroPeriodoHasta() const { return m_booFiltroPeriodoHasta; }
    bool booFiltroTipoRdo() const { return m_booFiltroTipoRdo; }

private:
    friend class ControlPeriodoPrueba;   // tests reach AgregarModelo

    void AgregarModelo(std::int32_t p_lngModelo, const std::string& p_strPeriodo, std::int32_t p_lngEjInicial,
                       std::int32_t p_lngEjFinal, const std::vector<std::string>& p_strSituaciones);
    CollectionPtr colModelo(std::int32_t p_lngModelo) const;
    static bool booBisiesto(std::int32_t p_lngEjercicio);

    std::int32_t m_lngEjercicioVigente = 0;
    CollectionPtr m_colModelos;
    CollectionPtr m_colTiposPeriodo;
    CollectionPtr m_colDefinicionPeriodos;
    bool m_booFiltroEjercicio = false;
    bool m_booFiltroModelo = false;
    bool m_booFiltroPeriodoDesde = false;
    bool m_booFiltroPeriodoHasta = false;
    bool m_booFiltroTipoRdo = false;
};

} // namespace kovel::periods
