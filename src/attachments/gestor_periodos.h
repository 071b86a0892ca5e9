// clsGestorPeriodos: what a document header offers, read once per show call
// into memory: the fiscal years of each model and the periods of each model
// and year (from the main program's DA_MOD_EJ_PER and the library's
// LISTA_PERIODOS, described in the start-up's language), the tax concepts
// in both languages (DA_CONCEPTOS) and the tax office (DA_ORGANO, when it
// holds exactly one row). The windows fill their three lists cbo(0)
// concept, cbo(1) year and cbo(2) period (item data: the period's ORDEN)
// from it; every selection it makes raises the list's selection signal, so
// a window chains concept -> years -> periods through its own handler.
//
// Which model the years and periods follow: the digits of the chosen
// concept when the document allows several models (booVariosModelos), else
// the model handed to the operation.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <functional>
#include <string>

class QComboBox;
class QWidget;
class clsInterfazAlmacDAO36;

namespace adjuntos {

class clsDocumento;

class clsGestorPeriodos {
public:
    clsGestorPeriodos();

    // Reads the lists, replacing what was held. The database stays the
    // caller's.
    void Inicializar(clsInterfazAlmacDAO36& p_objInterfazBaseDatos, const std::string& p_strIdioma);
    std::string strDescripcionConcepto(const std::string& p_strConceptoOrigen, const std::string& p_strIdioma);
    std::string strDescripcionOrgano(const std::string& p_strIdioma);

    void CargarListaEjercicios(clsDocumento& p_objDocumento, QWidget* p_frmVentana, const std::string& p_strEjercicio,
                               const std::string& p_strConcepto, const std::string& p_strModelo);
    void CargarListaPeriodos(clsDocumento& p_objDocumento, QWidget* p_frmVentana, const std::string& p_strPeriodo,
                             const std::string& p_strConcepto, const std::string& p_strModelo,
                             const std::string& p_strEjercicio);
    void CargarListaConceptos(clsDocumento& p_objDocumento, QWidget* p_frmVentana, const std::string& p_strConcepto,
                              const std::string& p_strIdioma);
    void MostrarValoresCombo(clsDocumento& p_objDocumento, QWidget* p_frmVentana, const std::string& p_strConcepto,
                             const std::string& p_strEjercicio, const std::string& p_strPeriodo);
    std::string strObtenerModelo(const std::string& p_strTexto);

    const kovel::CollectionPtr& colEjercicios() const { return m_colEjercicios; }
    const kovel::CollectionPtr& colPeriodos() const { return m_colPeriodos; }
    const kovel::CollectionPtr& colConceptos() const { return m_colConceptos; }

    // Today's calendar year; tests fix it.
    std::function<std::int32_t()> fnAnioActual;

private:
    std::string strModeloDe(clsDocumento& p_objDocumento, const std::string& p_strConcepto,
                            const std::string& p_strModelo);
    bool booConceptoCoincide(clsDocumento& p_objDocumento, const std::string& p_strA, const std::string& p_strB);
    static QComboBox* combo(QWidget* p_frmVentana, int p_intIndice);

    kovel::CollectionPtr m_colEjercicios;
    kovel::CollectionPtr m_colPeriodos;
    kovel::CollectionPtr m_colConceptos;
    std::string m_strOrgano_CAS;
    std::string m_strOrgano_EUS;
};

} // namespace adjuntos
