// ClsPresentacion: the main program's presentation object. It carries the
// selected returns from the user's request to print them on paper or to
// obtain the online tax office's file, through the print module, to their
// stamping. One object per request; it owns nothing beyond its texts.
//
// Built here: the data file the print module reads (each return's records
// appended in the order the print module's loading reads them) and the
// check of the error file the print module writes back. The filing run
// calls them, one return at a time, through the protected members below;
// the run itself, the selection checks and the payment decisions join the
// class later as members of their own.
//
// Records of one return, in order: R01; R02 when it holds more than its
// type; R03 when the bank data go on the form; R04; R05; R06 with ACT_EPI
// (class and heading of the main activity); one box record per box with a
// value; F01 (390, 391); T01 (390); E01 (353). A return whose records cannot
// all be built, or that holds a character Windows-1252 lacks, or whose
// record processor showed a warning while building them, leaves no line in
// the file: the print module starts a return at each R01, so a missing or
// short one would print and stamp something that is not the return.
#pragma once

#include "main-program/commands/gestor_presentacion.h"

#include "platform/collection.h"

#include <cstdint>
#include <string>

class ClsPresentacion : public componentes::Presentacion {
public:
    ClsPresentacion();
    ~ClsPresentacion() override;

    // Language of the texts the object shows: "E" Basque, anything else
    // Spanish; "C" on creation.
    const std::string& strIdioma() const { return m_strIdioma; }
    void strIdioma(const std::string& p_str) override { m_strIdioma = p_str; }

    // The selection window's callbacks. The selection checks, the filing
    // run and the payment change join the class with their own members;
    // until then every selection is refused and nothing is presented.
    bool booValidarSeleccion(const kovel::CollectionPtr& p_colDatos, const std::string& p_strTipo,
                             const kovel::CollectionPtr& p_colErrores, bool p_booIndividual) override;
    bool booRealizarPresentacion(const kovel::CollectionPtr& p_colDatos, const std::string& p_strTipo,
                                 bool& p_booRefrescar, componentes::GesPresentacion* p_objPresentacion) override;
    bool booModificarFormaPago(componentes::GesPresentacion* p_objPresentacion,
                               kovel::CollectionPtr& p_colDatos) override;

    // Whether the online-office prompt of the last run was answered Yes.
    bool booZerbinetMostrado() const { return m_booZerbinetMostrado; }
    void booZerbinetMostrado(bool p_boo) { m_booZerbinetMostrado = p_boo; }

protected:
    // The model code of the run in hand: set from the first return, and
    // from each return in turn by a joint run. The data file reads it to
    // choose the return's model object.
    const std::string& strModeloEjecucion() const { return m_strModelo; }
    void strModeloEjecucion(const std::string& p_str) { m_strModelo = p_str; }

    // ---- The data file ----

    // Appends the records of one return to the data file; p_strTipo is the
    // run's type ("P" paper, "I" internet). True when every record was built
    // and written; otherwise nothing of this return is in the file.
    virtual bool booCrearFichero(const kovel::CollectionPtr& p_colDatos, const std::string& p_strFichero,
                                 const std::string& p_strTipo);
    // Fills the empty file map ("K_" + counter: file-form value) from
    // DECLARACION, DECLARANTE and the model object; without bank data the
    // taxpayer's four account entries are blank.
    bool booCargarMAC(const kovel::CollectionPtr& p_colDatos, const kovel::CollectionPtr& p_colMAC,
                      bool p_booDatosBancarios);
    // Appends the records, one a line (Windows-1252, CR LF), and empties
    // the list. The lines go in one write: when it fails, the file is cut
    // back to where it was. A record holding a character Windows-1252 lacks
    // writes nothing and names its record and field.
    bool booGuardarRegistros(const kovel::CollectionPtr& p_colRegistros, const std::string& p_strFichero);

    // ---- Box records ----

    // The box records of the return, in the box table's order (the
    // second-half table under the mid-2010 flag); the box rules loaded for
    // them replace the program's. None when any box fails.
    bool booCargarPartidas(const kovel::CollectionPtr& p_colDatos, const kovel::CollectionPtr& p_colRegistros,
                           const kovel::CollectionPtr& p_colAvisos = nullptr);
    // The box records of one source: the model's box table for the empty
    // name, else the properties of the named object with their own box
    // numbers.
    bool booRecuperarPartidas(const std::string& p_strObjeto, const kovel::CollectionPtr& p_colDatos,
                              const kovel::CollectionPtr& p_colRegistros, const kovel::CollectionPtr& p_colAvisos = nullptr);

    // ---- Invoice, prorrata and entity records ----

    // F01 of rows 1 to 12 of one book ("E" issued, "R" received) of a 390
    // or 391; True without records for other models.
    bool booCargarFacturas(const kovel::CollectionPtr& p_colDatos, const kovel::CollectionPtr& p_colRegistros,
                           const std::string& p_strLibro, const kovel::CollectionPtr& p_colAvisos = nullptr);
    // One row of a book. False when its series is blank (no record) or when
    // a value cannot be read, which also sets p_booFallo.
    bool booRecuperarFacturas(const kovel::CollectionPtr& p_colDatos, int p_intFila, const std::string& p_strLibro,
                              std::string& p_strSerie, std::int32_t& p_lngInicio, std::int32_t& p_lngFin,
                              bool& p_booFallo);
    // T01 of the PRORRATA rows of the return's taxpayer, year and sequence
    // (a 390); True without records for other models.
    bool booCargarProrratas(const kovel::CollectionPtr& p_colDatos, const kovel::CollectionPtr& p_colRegistros,
                            const kovel::CollectionPtr& p_colAvisos = nullptr);
    // The six values of one row (CNAE, IMP_TOT, IMP_DED, TIPO, PORC, OBS,
    // by position); an empty amount or percentage reads as 0.
    bool booRecuperarProrratas(const kovel::CollectionPtr& p_colFilas, int p_intFila, std::string& p_strCNAE,
                               kovel::Currency& p_curImpTot, kovel::Currency& p_curImpDed, std::string& p_strTipo,
                               std::int32_t& p_lngPorc, std::string& p_strObs);
    // E01 of every entity of a 353: the dominant one first, then by NIF in
    // code order. False (with its message) without entities, without a
    // dominant one, with one NIF twice, or when a record fails.
    bool booGenerarRegistrosEntidades(const kovel::CollectionPtr& p_colDatos,
                                      const kovel::CollectionPtr& p_colRegistros,
                                      const kovel::CollectionPtr& p_colAvisos = nullptr);
    // The E01 of one entity, built on a copy: the dominant one carries the
    // taxpayer's NIF and participation 100. "" when it cannot be built.
    std::string strObtenerRegistroEntidad(const kovel::CollectionPtr& p_objEntidad, const std::string& p_strNif,
                                          const kovel::CollectionPtr& p_colAvisos = nullptr);

    // ---- The error file ----

    // True when the print module's error file holds a serious error, or
    // cannot be taken as a finished run's: True also for an empty, missing
    // or unreadable file, one whose last entry is not the closing "715", or
    // when its record format cannot be loaded. p_booCierre tells whether
    // the closing entry came.
    virtual bool booHayErrorGrave(const std::string& p_strFichero, bool& p_booCierre);

private:
    std::string m_strIdioma = "C";
    bool m_booZerbinetMostrado = false;
    std::string m_strModelo;
};
