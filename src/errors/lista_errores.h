// clsListaErrores: the error list that one validation run fills with
// serious errors ("GRAVE"), warnings ("AVISO") and notices ("MENSAJE"), and
// through which a data-entry window shows the first of them.
//
// State and its invariants:
// - colErrores holds the entries (clsRegError) without keys, in recording
//   order. The list only ever appends to it; callers may walk it and remove
//   entries themselves. Entries are shared: objPrimerError and its twins
//   hand out the very object that colErrores holds.
// - The three "rapid" counters count the entries booAgregarError added, per
//   type; they never go down, even when a caller removes entries or assigns
//   another collection. lngNumErroresGraves and its twins count what
//   colErrores holds at the time of the call instead.
// - A limit (lngNumMax_Errores, lngNumMax_Avisos) of 0 or less means none.
//   With a limit N the first N entries of that type are stored and every
//   later one is refused, silently, setting the "too many" flag, which is
//   never reset. Notices have no limit.
// - objGestorErrores defines the codes, objects and fields; a new list
//   holds a manager without definitions until its creator assigns itself.
//
// Two managers take part in the queries: the list's own manager decides
// the types for the presence tests, the first-entry search and
// GestionMensaje; the manager passed as argument composes the texts and
// decides the types in the listings and counts. Callers pass the manager
// that created the list.
#pragma once

#include "errors/gestor_errores.h"
#include "errors/reg_error.h"

#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>

class clsListaErrores {
public:
    using Gestor = std::shared_ptr<clsGestorErrores>;

    clsListaErrores();

    const kovel::CollectionPtr& colErrores() const { return m_colErrores; }
    void colErrores(kovel::CollectionPtr v) { m_colErrores = std::move(v); }
    // Kept for callers; the list neither reads nor fills it.
    const kovel::CollectionPtr& colIdentificadores() const { return m_colIdentificadores; }
    void colIdentificadores(kovel::CollectionPtr v) { m_colIdentificadores = std::move(v); }
    const Gestor& objGestorErrores() const { return m_objGestorErrores; }
    void objGestorErrores(Gestor v) { m_objGestorErrores = std::move(v); }
    std::int32_t lngNumMax_Errores() const { return m_lngNumMax_Errores; }
    void lngNumMax_Errores(std::int32_t v) { m_lngNumMax_Errores = v; }
    std::int32_t lngNumMax_Avisos() const { return m_lngNumMax_Avisos; }
    void lngNumMax_Avisos(std::int32_t v) { m_lngNumMax_Avisos = v; }

    bool booDemasiados_Avisos() const { return m_lngNumMax_Avisos > 0 && m_booLimiteAvisos; }
    bool booDemasiados_ErroresGraves() const { return m_lngNumMax_Errores > 0 && m_booLimiteErrores; }

    // Records one error. The text arguments are normalised in place
    // (trimmed, upper case): object and field always, the optional ones
    // when they are not blank. The code, the object, the field (unless it
    // is "$GENERAL" or "$AVISO") and a non-blank extra field (even a generic
    // one) must be defined by the list's manager, tested in that order; the
    // first that is not is rejected with the manager's own message and the
    // result is false, the list unchanged. An accepted error is stored, or
    // refused at a limit; both give true.
    bool booAgregarError(std::int32_t p_lngCodigo, std::string& p_strObjeto, std::int32_t p_lngObjetoNdx,
                         std::string& p_strCampo, std::string& p_strCampoAdicional, std::int32_t p_lngNdxCampo,
                         std::int32_t p_lngNdxCampoAdicional, std::string& p_strValorCampo,
                         std::string& p_strValorCampoAdicional, std::string& p_strTextoComplementario,
                         const kovel::CollectionPtr& p_colValoresAdicionales = nullptr);
    // The same with the optional arguments left out (empty texts, index 0,
    // no additional values).
    bool booAgregarError(std::int32_t p_lngCodigo, std::string& p_strObjeto, std::int32_t p_lngObjetoNdx,
                         std::string& p_strCampo);
    bool booAgregarError(std::int32_t p_lngCodigo, std::string& p_strObjeto, std::int32_t p_lngObjetoNdx,
                         std::string& p_strCampo, std::string& p_strCampoAdicional);

    // strMsgBox of the first serious error (warning), composed with the
    // manager given; empty when there is none.
    std::string strMensajePrimerError(const Gestor& p_objGesErrores, std::string p_strIdioma);
    std::string strMensajePrimerAviso(const Gestor& p_objGesErrores, std::string p_strIdioma);

    // The first entry of a type: of the object that comes first by object
    // order, on the field that comes first by field order (generic fields
    // last), with the lowest error order; ties go to the entry recorded
    // first. The very entry colErrores holds, or nullptr. With no serious
    // error (notice) a box says so; with no warning nothing is shown.
    std::shared_ptr<clsRegError> objPrimerAviso();
    std::shared_ptr<clsRegError> objPrimerError();
    std::shared_ptr<clsRegError> objPrimerMensaje();

    // The message texts of the serious errors (warnings), in recording
    // order; nullptr after a failure.
    kovel::CollectionPtr colListadoErrores(const Gestor& p_objGesErrores, std::string p_strIdioma);
    kovel::CollectionPtr colListadoAvisos(const Gestor& p_objGesErrores, std::string p_strIdioma);
    // One element per entry, in recording order: a collection of the texts
    // "TIPO", "MENSAJE_COMPLETO" (the message on one line), "DES_CAMPO" and
    // "DES_ERROR"; nullptr after a failure.
    kovel::CollectionPtr colListadoGenerico(const Gestor& p_objGesErrores, std::string p_strIdioma);

    bool booHayRegistros(std::string p_strTipo);
    bool booHayErroresGraves();
    bool booHayAvisos();
    bool booHayMensajes();

    // The parts of the entry at a position (1 = first recorded); positions
    // outside the list leave the three outputs empty.
    void ObtenerPartesError(const Gestor& p_objGestorErrores, std::int32_t p_lngError, std::string p_strIdioma,
                            std::string& p_strDescripcionCampo, std::string& p_strDescripcionError,
                            std::string& p_strTipo);

    std::int32_t lngNumElementosRegistrados() const;
    std::int32_t lngNumErroresGraves(const Gestor& p_objGesErr);
    std::int32_t lngNumAvisos(const Gestor& p_objGesErr);
    std::int32_t lngNumMensajes(const Gestor& p_objGesErr);

    std::string strCodigoGRAVE() const;
    std::string strCodigoAVISO() const;
    std::string strCodigoMENSAJE() const;

    // The dialog a data-entry window shows after its validation:
    // - with serious errors, the first one with an OK button (error icon
    //   when p_booSimboloError, else exclamation): p_booHayErrorGrave true,
    //   p_booContinuar false, p_booEnfocar true when the entry is on a real
    //   field;
    // - else with warnings, the first one followed by an empty line and
    //   "¿Desea continuar?" ("Jarraitu nahi duzu?" for "E") as a Yes/No
    //   question: No gives p_booContinuar false and p_booEnfocar true for a
    //   real field;
    // - notices are never shown; with nothing to show p_booContinuar is true.
    // p_strObjeto and p_strPropiedad receive the shown entry's object and
    // real field name.
    void GestionMensaje(std::string p_strIdioma, std::string p_strTitulo, bool& p_booHayErrorGrave,
                        bool& p_booContinuar, bool& p_booEnfocar, std::string& p_strObjeto,
                        std::string& p_strPropiedad, bool p_booSimboloError = false);

    std::int32_t lngNumErrores() const { return lngNumElementosRegistrados(); }

    // objPropiedades of the entry at a position; nullptr outside the list.
    std::shared_ptr<clsPropiedadesError> objPropiedadesRegistro(std::int32_t p_lngRegistro, const Gestor& p_objGE,
                                                                std::string p_strIdioma);

    std::int32_t lng_NumErroresGraves_Rapida() const { return m_lngNumErroresGraves; }
    std::int32_t lng_NumAvisos_Rapida() const { return m_lngNumAvisos; }
    std::int32_t lng_NumMensajes_Rapida() const { return m_lngNumMensajes; }

private:
    bool booExisteErrorDefinido(std::int32_t lngCodigo);
    bool booExisteObjetoDefinido(std::string& strObjeto);
    bool booExisteCampoDefinido(std::string& strObjeto, std::string& strCampo);
    bool booEsCampoGenerico(const std::string& strCampo);
    std::shared_ptr<clsRegError> objCrearRegError(std::int32_t lngCodigo, std::string& strObjeto,
                                                   std::int32_t lngObjetoNdx, std::string& strTextoComplementario,
                                                   std::string& strCampo, std::int32_t lngNdxCampo,
                                                   std::string& strValorCampo, std::string& strCampoAdicional,
                                                   std::int32_t lngNdxCampoAdicional,
                                                   std::string& strValorCampoAdicional,
                                                   const kovel::CollectionPtr& colValoresAdicionales);
    std::shared_ptr<clsCampoRegError> objCrearCampoRegError(std::string& strNombre, std::int32_t lngNdx,
                                                            std::string& strValor);

    std::shared_ptr<clsRegError> objPrimerObjeto(const std::string& strTipo, bool booMostrarMensaje);
    std::string strPrimerObjetoErroneo(const std::string& strTipo);
    std::string strPrimerCampoErroneo(const std::string& strObjeto, const std::string& strTipo);
    kovel::CollectionPtr colErroresEnTexto(const Gestor& objGE, const std::string& strIdioma,
                                           const std::string& strTipo);
    std::int32_t lngNumRegistrosTipo(const Gestor& objGE, const std::string& strTipo);

    kovel::CollectionPtr m_colErrores;
    kovel::CollectionPtr m_colIdentificadores;
    Gestor m_objGestorErrores;
    std::int32_t m_lngNumMax_Errores = 0;
    std::int32_t m_lngNumMax_Avisos = 0;
    std::int32_t m_lngNumErroresGraves = 0;
    std::int32_t m_lngNumAvisos = 0;
    std::int32_t m_lngNumMensajes = 0;
    bool m_booLimiteErrores = false;
    bool m_booLimiteAvisos = false;
};
