// The message manager: the user-visible texts that are neither screen
// captions nor error-list texts (texts and titles of message boxes), chosen
// by an object name and a numeric code, in Spanish or Basque, from the
// message table of the read database (MENSAJES: OBJETO, CODIGO, TXT_CAS,
// TXT_EUS; the names are properties).
//
// Two objects, the global and the local one, are read whole into memory
// (clsTablaMensajes) when the manager is initialised; texts of every other
// object are read from the database on first use and kept in a store of
// recently read texts bounded to 500, which forgets in order of insertion.
// The database stays open, read-only, from booInicializar to destruction;
// one handed over already open (the program's read database) is used and
// left for its owner to close.
//
// Language rules differ on purpose between the operations:
// - strMensaje trims and upper-cases the language; anything but "E" is
//   Spanish ("e" is Basque, "X" Spanish);
// - strMensajeInmediato trims and upper-cases it but keeps it as it is:
//   "X" reads the Spanish text and is stored under "X";
// - clsTablaMensajes keys any language but "E" (after trimming and
//   upper-casing) as Spanish "C".
#pragma once

#include "platform/collection.h"
#include "platform/database.h"
#include "platform/value.h"

#include <cstdint>
#include <memory>
#include <string>

// Every message of one object, in both languages.
class clsTablaMensajes {
public:
    clsTablaMensajes();

    const std::string& strNombre() const { return m_strNombre; }
    void strNombre(const std::string& v) { m_strNombre = v; }

    // Empties the table and its name. The result is always Empty.
    kovel::Value Inicializar();
    // Adds the Spanish text under K_<code>_C and the Basque one under
    // K_<code>_E, unchanged; a key already present shows a box titled
    // "Agregar Mensaje" (one per key) and gives false, keeping the first.
    bool booAgregarMensaje(std::int32_t p_lngIndice, const std::string& p_strMensaje_CAS,
                           const std::string& p_strMensaje_EUS);
    // The text as stored; a missing code shows the "No se encuentra el
    // mensaje número" warning and gives the empty text.
    std::string strMensaje(std::int32_t p_lngIndice, const std::string& p_strIdioma);

private:
    std::string strClave(std::int32_t lngIndice, const std::string& strIdioma) const;

    std::string m_strNombre;
    kovel::CollectionPtr m_colTextos;
};

class clsGestorMensajes {
public:
    static constexpr int kMaxMensajesLeidos = 500;

    clsGestorMensajes();
    ~clsGestorMensajes();
    clsGestorMensajes(const clsGestorMensajes&) = delete;
    clsGestorMensajes& operator=(const clsGestorMensajes&) = delete;

    const std::string& strCampoCas() const { return m_strCampoCas; }
    void strCampoCas(const std::string& v) { m_strCampoCas = v; }
    const std::string& strCampoEus() const { return m_strCampoEus; }
    void strCampoEus(const std::string& v) { m_strCampoEus = v; }
    const std::string& strCampoObjeto() const { return m_strCampoObjeto; }
    void strCampoObjeto(const std::string& v) { m_strCampoObjeto = v; }
    const std::string& strCampoCodigo() const { return m_strCampoCodigo; }
    void strCampoCodigo(const std::string& v) { m_strCampoCodigo = v; }
    const std::string& strTabla() const { return m_strTabla; }
    void strTabla(const std::string& v) { m_strTabla = v; }

    // Opens the database (read-only, shared) and loads the global and the
    // local object (object names, not table names). True (inside a value)
    // only when every step succeeded; only then is the store of recent
    // texts emptied. May be called again.
    kovel::Value booInicializar(const std::string& p_strBaseDatos, const std::string& p_strTablaGlobal,
                                const std::string& p_strTablaLocal);
    // The same through `p_dtbBaseDatos`, a database already open, so that
    // the file is not opened once more: the manager reads through it and
    // never closes it. No database is a failed connection.
    kovel::Value booInicializar(const std::shared_ptr<kovel::db::Database>& p_dtbBaseDatos,
                                const std::string& p_strTablaGlobal, const std::string& p_strTablaLocal);
    // Makes the object the local one; true without reading when it already
    // is, false for an empty name.
    bool booCargarTablaMensajes(const std::string& p_strNombre);
    // The text of a message, trimmed; empty when there is none. Never fails
    // towards the caller.
    std::string strMensaje(const std::string& p_strObjeto, std::int32_t p_lngCodigo, const std::string& p_strIdioma);
    // The text of a message of an object that is not cached, through the
    // store of recent texts.
    std::string strMensajeInmediato(const std::string& p_strObjeto, std::int32_t p_lngCodigo,
                                    const std::string& p_strIdioma);

private:
    void Desconectar();
    bool booConectar(const std::string& strBaseDatos);
    bool booUsar(const std::shared_ptr<kovel::db::Database>& dtbBaseDatos);
    template <class Conectar>
    kovel::Value booInicializarCon(Conectar conectar, const std::string& p_strTablaGlobal,
                                   const std::string& p_strTablaLocal);
    bool booCargarTabla(const std::string& strObjeto, clsTablaMensajes& objTabla);
    std::string strClaveMensaje(const std::string& strObjeto, std::int32_t lngCodigo,
                                const std::string& strIdioma) const;
    std::string strMensajeAlmacenado(const std::string& strObjeto, std::int32_t lngCodigo,
                                     const std::string& strIdioma) const;
    void AlmacenarMensaje(const std::string& strObjeto, std::int32_t lngCodigo, const std::string& strIdioma,
                          const std::string& strTexto);

    std::string m_strCampoCas = "TXT_CAS";
    std::string m_strCampoEus = "TXT_EUS";
    std::string m_strCampoObjeto = "OBJETO";
    std::string m_strCampoCodigo = "CODIGO";
    std::string m_strTabla = "MENSAJES";
    std::shared_ptr<kovel::db::Database> m_dtbMensajes;
    bool m_booBaseDatosPropia = false;   // opened here, so closed here
    std::unique_ptr<clsTablaMensajes> m_objTablaGlobal;
    std::unique_ptr<clsTablaMensajes> m_objTablaLocal;
    kovel::CollectionPtr m_colMensajesLeidos;
};
