// clsControlEpigrafes: the catalogue of activity headings, held in memory.
//
// booCargar reads the headings (LISTA_EPIGRAFES) with the marks that
// classify them for the simplified regime, the special subheadings of each
// heading (LISTA_EPIGRAFES_ESPECIALES) and every year's and period's
// definitions of the simplified headings of models 310 and 391 (EPIG_310,
// EPIG_391); the questions below are then answered from memory.
//
// Rows arrive from ZEG_BAS::colConsultaDAO as collections of texts keyed by
// upper-case column name. A heading record is its LISTA_EPIGRAFES row plus
// "SUBEPIGRAFES" (its special-subheading rows); one record object is shared
// by every category collection that holds it. A period record is a distinct
// (EJERCICIO, PERIODO) row plus "LISTA" (the definition rows of that year and
// period). A subheading group gathers, per year and period, the definitions
// of a five-character code: "EPI6", "EPI5", "DEFINICIONES" and "MAESTRO" (the
// heading record of EPI6).
//
// Keys: a heading is kept under "EPI" + code (trimmed, upper case), a group
// under "EP5_" + five-character code, a period under "EJER_" + year in four
// digits + "_" + period ("EJER_2010_-" for the definitions valid all year).
//
// Records handed out by the lookups are the catalogue's own: callers only
// read them. The three list properties build a new collection on each call.
//
// Each deliverable keeps one instance for its whole life. The revision of the
// deliverable that owns the instance decides whether the development listings
// are written (only above 0, and only into an existing BORRAME folder of the
// data folder).
#pragma once

#include "platform/collection.h"
#include "platform/database.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class clsControlEpigrafes {
public:
    // Revisions of the deliverables that build the catalogue in: the VAT
    // library writes the development listings, the two programs do not.
    static constexpr int kRevisionLibreriaIVA = 3;
    static constexpr int kRevisionProgramas = 0;

    explicit clsControlEpigrafes(int p_intRevision = kRevisionProgramas);

    // Replaces whatever an earlier call loaded; true when the whole load
    // succeeded. The fiscal year serves the consistency listing only: every
    // year of the definition tables is loaded.
    bool booCargar(const std::shared_ptr<kovel::db::Database>& p_Dtb, std::int32_t p_lngEjercicio);

    // Category tests: the code is trimmed and compared without case.
    bool booSimplificado(const std::string& p_strEpigrafe) const;
    bool booSimplificadoAgricola(const std::string& p_strEpigrafe) const;
    bool booSimplificadoNoAgricola(const std::string& p_strEpigrafe) const;

    // The subheading group of a five-character code for a year and period,
    // else the one of the period "-" of that year; nullptr when neither.
    kovel::CollectionPtr colDefinicionEP5_391(const std::string& p_strEP5, std::int32_t p_lngEjercicio,
                                              const std::string& p_strPeriodo) const;
    kovel::CollectionPtr colDefinicionEP5_310(const std::string& p_strEP5, std::int32_t p_lngEjercicio,
                                              const std::string& p_strPeriodo) const;

    // "000000" (no main activity) is accepted with both flags clear; any
    // other code must be a simplified heading, agricultural or not.
    bool booEpigrafePrincipalSimplificado(const std::string& p_strEpigrafe, bool& p_booAgricola,
                                          bool& p_booNoAgricola) const;

    // The definition row of a heading for exactly that year and period (no
    // fall-back to "-"); nullptr when there is none.
    kovel::CollectionPtr colDefEpigrafe310(const std::string& p_strEpigrafe, std::int32_t p_lngEjercicio,
                                           const std::string& p_strPeriodo) const;
    kovel::CollectionPtr colDefEpigrafe391(const std::string& p_strEpigrafe, std::int32_t p_lngEjercicio,
                                           const std::string& p_strPeriodo) const;

    // True when the six-character heading is a non-agricultural simplified
    // heading defined for the model ("310" or "391"), year and period.
    bool booValidacionMI_EpiSimNoAgricola(const std::string& p_strModelo, std::int32_t p_lngEjercicio,
                                          const std::string& p_strEpigrafe6, const std::string& p_strPeriodo) const;

    // New lists, in the order of the simplified headings, each entry a
    // collection of the five-character code ("EPI5" / "EP5") keyed "EPI" +
    // code. Empty, never nullptr, when no heading qualifies; nullptr only
    // after a failure, which has been shown.
    kovel::CollectionPtr colListaEP_SimpEspecialesSubepigrafes() const;
    kovel::CollectionPtr colEpigrafesTemporada310() const;
    kovel::CollectionPtr colEpigrafesTemporada391() const;

    // Names of the development listings (in the BORRAME folder).
    static constexpr const char* kListadoValidacion = "IVA -Epígrafes - Validación.txt";
    static constexpr const char* kListadoResumen = "IVA - Epígrafes - Resumen.txt";
    // The folder the listings go to; it is never created.
    static std::string strCarpetaListados();

private:
    void CrearColecciones();
    bool booCargarEpigrafes(const std::shared_ptr<kovel::db::Database>& p_Dtb);
    bool booCargarEspeciales(const std::shared_ptr<kovel::db::Database>& p_Dtb);
    bool booCargarDetallesSimplificado(const std::shared_ptr<kovel::db::Database>& p_Dtb,
                                       const std::string& p_strTabla, const kovel::CollectionPtr& p_colPeriodos,
                                       const kovel::CollectionPtr& p_colSubDefiniciones);
    std::vector<std::string> colValidacion(std::int32_t p_lngEjercicio) const;
    kovel::CollectionPtr colEjerciciosDefinidos(const std::string& p_strEpigrafe,
                                                const kovel::CollectionPtr& p_colPeriodos, bool& p_booEjercicio,
                                                std::int32_t p_lngEjercicio) const;
    void ListadoResumen() const;
    void GrabarListado(const std::string& p_strFichero, const std::vector<std::string>& p_colLineas) const;

    kovel::CollectionPtr colDefinicionEP5(const kovel::CollectionPtr& p_colSubDefiniciones, const std::string& p_strEP5,
                                          std::int32_t p_lngEjercicio, const std::string& p_strPeriodo) const;
    kovel::CollectionPtr colDefEpigrafe(const kovel::CollectionPtr& p_colPeriodos, const std::string& p_strEpigrafe,
                                        std::int32_t p_lngEjercicio, const std::string& p_strPeriodo) const;
    kovel::CollectionPtr colEpigrafesTemporada(const std::string& p_strModelo) const;

    int m_intRevision;

    kovel::CollectionPtr colEpigrafes;
    kovel::CollectionPtr colSimplificados;
    kovel::CollectionPtr colAgricolas;
    kovel::CollectionPtr colNoAgricolas;
    kovel::CollectionPtr colAgrYNoAgr;
    kovel::CollectionPtr colEspeciales;
    kovel::CollectionPtr colNormales;
    kovel::CollectionPtr colSubDefiniciones310;
    kovel::CollectionPtr colSubDefiniciones391;
    kovel::CollectionPtr colPeriodos310;
    kovel::CollectionPtr colPeriodos391;
};
