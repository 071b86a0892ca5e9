// clsDeclaracion: the main program's handle on one stored return. It
// carries the return's key (model, year, period, sequence, NIF) and does,
// on the return as a whole, what the system does with every persisted
// object: create its empty objects (booNUEVA), load them (booBAS_MEM), save
// them (booMEM_BAS) and delete them (booELIMINAR); it also numbers a new
// return, removes its prorrata rows, stores the entities of a group return
// and finds the amount a new return carries over from the one before it.
//
// The return's data live in its data collection, which the caller owns and
// hands to every operation; the record keeps no reference to it. Members of
// the collection, in the order booNUEVA and booBAS_MEM add them:
//   "DECLARANTE"       the taxpayer's instance (the caller's, shared)
//   "DECLARACION"      the part common to every model
//   "DEC_303".."DEC_391" the model object (when the model is set)
//   "FACTURAS"         invoice books (390 and 391)
//   "LISTA_ENTIDADES"  the group's ENTIDAD_353 instances keyed
//                      strClaveEntidad (353; last after a load)
//   "CABECERA"         the header the windows and the list show
//
// Life of a return: built (booNUEVA, then the caller sets the key and
// CalcularSecuencia numbers it) or loaded (booBAS_MEM); saved with
// booMEM_BAS (p_booAlta True for the first save of a new return or a copy,
// False afterwards); deleted with booELIMINAR after a load. A save and a
// deletion each run in one transaction of the work database: a failed one
// leaves the stored return as it was.
//
// Every operation traps its own failures: a box titled with the operation,
// the operation goes on where it can, and answers False.
#pragma once

#include "platform/collection.h"
#include "platform/currency.h"

#include <cstdint>
#include <string>

class clsDeclaracion {
public:
    // ---- The key ----
    const std::string& strModelo() const { return m_strModelo; }
    void strModelo(const std::string& p_str) { m_strModelo = p_str; }
    std::int32_t lngEjercicio() const { return m_lngEjercicio; }
    void lngEjercicio(std::int32_t p_lng) { m_lngEjercicio = p_lng; }
    const std::string& strPeriodo() const { return m_strPeriodo; }
    void strPeriodo(const std::string& p_str) { m_strPeriodo = p_str; }
    std::int32_t lngSecuencia() const { return m_lngSecuencia; }
    void lngSecuencia(std::int32_t p_lng) { m_lngSecuencia = p_lng; }
    const std::string& strNif() const { return m_strNif; }
    void strNif(const std::string& p_str) { m_strNif = p_str; }

    // The model object's name for strModelo ("" when there is none).
    std::string strObjetoModelo() const;

    // True when the model object's AUT_COMP (of the model in the collection's
    // DECLARACION) is "S", trimmed and upper-cased.
    bool booComplementaria(const kovel::CollectionPtr& p_colDatos);

    // Adds the empty objects of a return of strModelo to the collection.
    bool booNUEVA(const kovel::CollectionPtr& p_colDatos);

    // Loads the stored return whose key the two instances hold into the new
    // empty collection and takes that key as the record's. Without
    // p_booEntidades a group return's entity rows are not read (its
    // LISTA_ENTIDADES stays empty): for a caller that only wants the rest.
    bool booBAS_MEM(const kovel::CollectionPtr& p_colDatos, const kovel::CollectionPtr& p_colDeclarante,
                    const kovel::CollectionPtr& p_colDeclaracion, bool p_booEntidades = true);

    // Recalculates and saves the return: insert (p_booAlta) or update. A
    // copy (p_booCopia) stores every entity of a group return too. An update
    // of a return whose common row is no longer stored fails with message
    // CLS 3 and changes nothing.
    bool booMEM_BAS(const kovel::CollectionPtr& p_colDatos, bool p_booAlta, const std::string& p_strIdioma,
                    bool& p_booCopia);

    // Deletes the stored return. p_lngEjercicio is the year of the prorrata
    // rows, 0 for lngEjercicio. Every statement is tried; a failure answers
    // False and leaves the return stored whole.
    bool booELIMINAR(const kovel::CollectionPtr& p_colDatos, const std::string& p_strIdioma,
                     std::int32_t p_lngEjercicio);

    // The next sequence number of the key's taxpayer, model, year and period
    // (the highest stored plus one; 1 when none; 0 when the query fails),
    // into DECLARACION.SECUENCIA and lngSecuencia.
    void CalcularSecuencia(const kovel::CollectionPtr& p_colDatos);

    // Deletes the prorrata rows of the record's key.
    void VaciarProrratas();

    // Insert or delete one entity of a group return; the collection holds
    // "DECLARANTE", "DECLARACION" and the entity under "ENTIDAD_353".
    bool booAltaEntidad353(const kovel::CollectionPtr& p_colDatos);
    bool booBajaEntidad353(const kovel::CollectionPtr& p_colDatos);

    // The amount to compensate of the earlier return of a new return's chain
    // and the object and property that receive it (see compensacion.cpp).
    bool booCompensarDatosAnteriores(std::string& p_strObjeto, std::string& p_strPropiedad,
                                     const kovel::CollectionPtr& p_colDatos, kovel::Currency& p_curImporte,
                                     bool& p_booAnualAnterior);

    // The month before a month code ("F" gives "E", "Y" gives "B"); "" for
    // January or a code the period list lacks.
    std::string strMesAnterior(const std::string& p_strPeriodo);

private:
    bool booAltaBajaEntidad(const kovel::CollectionPtr& p_colDatos, bool p_booAlta, const char* p_strTitulo);

    std::string m_strModelo;
    std::int32_t m_lngEjercicio = 0;
    std::string m_strPeriodo;
    std::int32_t m_lngSecuencia = 0;
    std::string m_strNif;
};
