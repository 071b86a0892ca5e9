// ClsPresentacion: the main program's presentation object. It carries the
// selected returns from the user's request to print them on paper or to
// obtain the online tax office's file, through the print module, to their
// stamping. One object per request; it owns nothing beyond its texts.
//
// The road of a request: booValidarSeleccion checks the selection (each
// return recalculated and validated, the paper and internet rules);
// booRealizarPresentacion runs it: print options, progress window, each
// return recalculated and validated into the filing manager's error tree
// and appended to the data file, the parameter file, the print module
// started and waited for, and the completion (error file, stamping). After
// every run the three files are kept beside the program as ZEVDAT.TXT,
// ZEVERR.TXT and ZEVPAR.TXT. A paper selection may mix returns of both
// halves of 2010: each is recalculated, checked and written with its own
// mid-2010 flag and box table; the program-wide flag ends a run with the
// first return's value.
//
// The print options, the internet file's name, the payment decisions and
// the completion are virtual members of their own (the "pending" block
// below): each one that is not built yet refuses with a box, so a run stops
// before the print module and stamps nothing; tests replace the block in a
// derived class.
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
#include <functional>
#include <set>
#include <string>
#include <vector>


class ClsPresentacion : public componentes::Presentacion {
public:
    ClsPresentacion();
    ~ClsPresentacion() override;

    // Language of the texts the object shows: "E" Basque, anything else
    // Spanish; "C" on creation.
    const std::string& strIdioma() const { return m_strIdioma; }
    void strIdioma(const std::string& p_str) override { m_strIdioma = p_str; }

    // Whether the selection may be presented as p_strTipo ("P" paper, "I"
    // internet file). p_booIndividual: p_colDatos holds one return's data
    // collection (a container's); otherwise rows of the selection list.
    // The first return with a problem ends the checks; one text per problem
    // goes into p_colErrores.
    bool booValidarSeleccion(const kovel::CollectionPtr& p_colDatos, const std::string& p_strTipo,
                             const kovel::CollectionPtr& p_colErrores, bool p_booIndividual) override;
    // The filing run. Without a manager (a container's return) the run uses
    // one of its own, created and closed within the run. True when every
    // step succeeded.
    bool booRealizarPresentacion(const kovel::CollectionPtr& p_colDatos, const std::string& p_strTipo,
                                 bool& p_booRefrescar, componentes::GesPresentacion* p_objPresentacion) override;
    // The change of payment method of one selected row.
    bool booModificarFormaPago(componentes::GesPresentacion* p_objPresentacion,
                               kovel::CollectionPtr& p_colDatos) override;

    // Whether the online-office prompt of the last run was answered Yes.
    bool booZerbinetMostrado() const { return m_booZerbinetMostrado; }
    void booZerbinetMostrado(bool p_boo) { m_booZerbinetMostrado = p_boo; }

protected:
    // Copies the source to the target (replacing it), then deletes the
    // source whatever the copy did; reports nothing. The copy is flushed
    // before it takes the name; its folder's flush is left to the caller,
    // which flushes once each folder noted in `p_colCarpetas`.
    static void MoverFichero(const std::string& p_strOrigen, const std::string& p_strDestino,
                             std::set<std::string>& p_colCarpetas);

    // ---- The selection checks ----

    // True when no two rows share NIF, year, model and period (trimmed,
    // upper-cased); else the repeated row's key and its text.
    bool booComprobarDuplicados(const kovel::CollectionPtr& p_colDatos, std::string& p_strMensaje);
    // Loads the taxpayer and the stored return of one selected row into the
    // caller's empty collection.
    bool booRecuperarDeclaracion(const kovel::CollectionPtr& p_colFila, const kovel::CollectionPtr& p_colDatos);

    // ---- Presenting the returns ----

    // The signature and payment options the returns carry.
    struct OpcionesFirma {
        std::string strLugar;
        std::int32_t lngDia = 0;
        std::string strMes;
        std::int32_t lngAno = 0;
        std::string strDeuda;   // debt recognition: "S"/"N" on paper, "" by internet
        std::string strAplaza;  // deferral request, the same
    };
    // The container's return: properties written, validated into the error
    // tree (group "K_1"), payment notice (internet), data file.
    bool booPresentacionIndividual(const std::string& p_strTipo, const kovel::CollectionPtr& p_colDatos,
                                   const std::string& p_strFichero, const OpcionesFirma& p_opciones,
                                   bool& p_booRefrescar, componentes::Progreso* p_frmProgreso,
                                   componentes::GesPresentacion* p_objPresentacion);
    // Every selected row, reloaded and recalculated; a row after a return
    // with a problem is validated, never written. p_strEntidad: the bank
    // entity of a single return filed by internet.
    bool booPresentacionConjunta(const std::string& p_strTipo, const kovel::CollectionPtr& p_colFilas,
                                 const std::string& p_strFichero, const OpcionesFirma& p_opciones,
                                 std::int16_t p_intDomiciliaciones, std::int16_t p_intCartasPago,
                                 bool& p_booRefrescar, componentes::Progreso* p_frmProgreso,
                                 componentes::GesPresentacion* p_objPresentacion, std::string& p_strEntidad);
    // The taxpayer screen and the whole return validated into groups G and
    // G + "-MODELO" of the error tree. True unless a step failed; the flags
    // tell whether the return had a problem.
    bool booTratamientoComunErrores(const kovel::CollectionPtr& p_colDatos, const std::string& p_strNif,
                                    const std::string& p_strNombre, const std::string& p_strGrupo,
                                    componentes::GesPresentacion* p_objPresentacion, bool& p_booErrorDeclarante,
                                    bool& p_booErrorDeclaracion, const std::string& p_strTipo);

    // ---- The parameter file ----

    // Writes section [Parametros] of the print module's parameter file. False
    // (with its box) when a key could not be written: the print module must
    // not start on a partial file.
    bool ActualizarFicheroParametros(const std::string& p_strFicheroParametros, const std::string& p_strFicheroDatos,
                                     const std::string& p_strFicheroErrores, const std::string& p_strFicheroInternet,
                                     const std::string& p_strCopiasInteresado,
                                     const std::string& p_strCopiasAdministracion, const std::string& p_strImpresora,
                                     bool p_booPrevisualizar);

    // ---- Pending: options, internet name, payment decisions, completion ----
    // Each is replaced by its own implementation; until then it refuses
    // with a box (a run then stops before the print module, stamping
    // nothing).

    // The print options dialog. Outputs the mode does not set keep their
    // values; p_strFicheroInternet comes in proposed and goes out chosen.
    virtual bool booElegirParametrosImpresion(componentes::GesPresentacion* p_objPresentacion,
                                              const std::string& p_strTipo, std::string& p_strImpresora,
                                              std::string& p_strLugar, std::int32_t& p_lngDia, std::string& p_strMes,
                                              std::int32_t& p_lngAno, std::int16_t& p_intCopiasInteresado,
                                              std::int16_t& p_intCopiasAdministracion,
                                              std::string& p_strFicheroInternet, std::string& p_strDeuda,
                                              std::string& p_strAplaza, bool p_booHabilDeudaAplaza,
                                              bool& p_booPrevisualizar, bool p_booHabilPrevisualizacion);
    // Full path of the internet filing file; "" when it cannot be built.
    // p_strNif comes back trimmed.
    virtual std::string strObtenerNombreFicheroInternet(std::int32_t p_lngEjercicio, const std::string& p_strPeriodo,
                                                        std::int32_t p_lngNumDeclaraciones,
                                                        const std::string& p_strModelo, std::string& p_strNif);
    // Counts the rows to pay by direct debit and by payment letter.
    virtual void CalcularFormaPago(std::int16_t& p_intDomiciliaciones, std::int16_t& p_intCartasPago,
                                   const kovel::CollectionPtr& p_colFilas);
    // The bank-data notice of one return filed by internet. False when the
    // result could not be checked again after a change.
    virtual bool MostrarAvisoInternetDBancarios(componentes::GesPresentacion* p_objPresentacion,
                                                const kovel::CollectionPtr& p_colDatos, bool& p_booCancelado,
                                                bool& p_booModificado, componentes::Progreso* p_frmProgreso);
    // Reads the error file; shows it on a serious error, else stamps the
    // returns. True when the filing is complete.
    virtual bool booFinalizarImpresion(const std::string& p_strTipo, componentes::GesPresentacion* p_objPresentacion,
                                       const std::string& p_strFicheroErrores, bool p_booConjunta,
                                       const kovel::CollectionPtr& p_colDatos, bool& p_booRefrescar,
                                       const std::string& p_strEntidad);
    // Stamps one presented return (its row: NIF, EJERCICIO, PERIODO, MODELO,
    // SECUENCIA and, for p_strEntidad "E", ENTIDAD) with today's date and
    // time, the destination and the direct-debit mark of the bank entity
    // (p_strEntidad itself, or the row's ENTIDAD for "E"). False, with a
    // box naming the return, when no stored return was stamped; with
    // `p_colSinSello` given, the box is left to the caller and the return's
    // name added there.
    bool booActualizarTabla(const kovel::CollectionPtr& p_colFila, const std::string& p_strDestino,
                            const std::string& p_strEntidad, std::vector<std::string>* p_colSinSello = nullptr);
    // The clock of the stamps ("DD/MM/YYYY", "HH:MM:SS"); the system's when
    // empty. Tests fix it.
    static std::function<void(std::string&, std::string&)>& fnRelojSello();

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
    // second-half table for a return of the second half of 2010, whatever
    // the program-wide flag holds); the box rules loaded for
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
