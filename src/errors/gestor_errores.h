// The error manager clsGestorErrores and its definitions. At start-up it
// reads, once, three tables of the read database: the error codes with
// their Spanish and Basque texts, type and display order (LISTA_ERRORES),
// the objects of a return with their descriptions and order
// (MAESTRO_OBJETOS), and the fields of each object (OBJETOS). Afterwards it
// hands the definitions out by key without touching the database, creates
// the error lists bound to itself, and publishes what all lists share: the
// type codes "GRAVE", "AVISO" and "MENSAJE" and the generic field names
// "$GENERAL" (the error concerns the object as a whole) and "$AVISO" (the
// warning does).
//
// A lookup of an undefined code, object or field shows the manager's own
// information box and gives no definition; callers only test for the
// missing definition.
//
// The manager is always held by shared_ptr (create it with make_shared):
// the lists it creates keep a reference to it.
#pragma once

#include "platform/collection.h"
#include "platform/database.h"
#include "platform/value.h"

#include <cstdint>
#include <memory>
#include <string>

class clsGestorErrores;
class clsListaErrores;
class clsRegError;

// One error code.
class clsDefError {
public:
    std::int32_t lngCodigo() const { return m_lngCodigo; }
    void lngCodigo(std::int32_t v) { m_lngCodigo = v; }
    const std::string& strDesCas() const { return m_strDesCas; }
    void strDesCas(const std::string& v) { m_strDesCas = v; }
    const std::string& strDesEus() const { return m_strDesEus; }
    void strDesEus(const std::string& v) { m_strDesEus = v; }
    std::int32_t lngOrden() const { return m_lngOrden; }
    void lngOrden(std::int32_t v) { m_lngOrden = v; }
    // The type as stored in the table, blanks and letter case included.
    const std::string& strTipo() const { return m_strTipo; }
    void strTipo(const std::string& v) { m_strTipo = v; }

    // Normalises the value in place (trimmed, upper case) and tells whether
    // it is "GRAVE", "AVISO" or "MENSAJE".
    bool booValidarTipoError(kovel::Value& p_strTipo);
    // strTipo, trimmed and upper-cased, is the manager's code or the short
    // form the print module writes ("AVI", "GRV", "MEN").
    bool booEsAviso(const std::shared_ptr<clsGestorErrores>& p_objGesErrores) const;
    bool booEsGrave(const std::shared_ptr<clsGestorErrores>& p_objGesErrores) const;
    bool booEsMensaje(const std::shared_ptr<clsGestorErrores>& p_objGesErrores) const;

private:
    std::int32_t m_lngCodigo = 0;
    std::string m_strDesCas;
    std::string m_strDesEus;
    std::int32_t m_lngOrden = 0;
    std::string m_strTipo;
};

// One field of an object. Data only.
class clsDefCampo {
public:
    const std::string& strNombre() const { return m_strNombre; }
    void strNombre(const std::string& v) { m_strNombre = v; }
    const std::string& strDesCas() const { return m_strDesCas; }
    void strDesCas(const std::string& v) { m_strDesCas = v; }
    const std::string& strDesEus() const { return m_strDesEus; }
    void strDesEus(const std::string& v) { m_strDesEus = v; }
    std::int32_t lngOrden() const { return m_lngOrden; }
    void lngOrden(std::int32_t v) { m_lngOrden = v; }

private:
    std::string m_strNombre;
    std::string m_strDesCas;
    std::string m_strDesEus;
    std::int32_t m_lngOrden = 0;
};

// One object with its fields (clsDefCampo, keyed by the field name as
// stored, in display order).
class clsDefObjeto {
public:
    clsDefObjeto() : m_colCampos(kovel::Collection::create()) {}

    const std::string& strNombre() const { return m_strNombre; }
    void strNombre(const std::string& v) { m_strNombre = v; }
    const std::string& strDesCas() const { return m_strDesCas; }
    void strDesCas(const std::string& v) { m_strDesCas = v; }
    const std::string& strDesEus() const { return m_strDesEus; }
    void strDesEus(const std::string& v) { m_strDesEus = v; }
    std::int32_t lngOrden() const { return m_lngOrden; }
    void lngOrden(std::int32_t v) { m_lngOrden = v; }
    const kovel::CollectionPtr& colCampos() const { return m_colCampos; }
    void colCampos(kovel::CollectionPtr v) { m_colCampos = std::move(v); }

    // The field's definition; the caller's variable is normalised in place.
    // Missing: "No existe el campo <F> en el objeto <O>" (title "Propiedad
    // Obtener Campo") and no definition.
    std::shared_ptr<clsDefCampo> objCampo(std::string& p_strNombreCampo) const;

private:
    std::string m_strNombre;
    std::string m_strDesCas;
    std::string m_strDesEus;
    std::int32_t m_lngOrden = 0;
    kovel::CollectionPtr m_colCampos;
};

class clsGestorErrores : public std::enable_shared_from_this<clsGestorErrores> {
public:
    clsGestorErrores();

    const std::string& strTablaErrores() const { return m_strTablaErrores; }
    void strTablaErrores(const std::string& v) { m_strTablaErrores = v; }
    const std::string& strTablaMaestroObjetos() const { return m_strTablaMaestroObjetos; }
    void strTablaMaestroObjetos(const std::string& v) { m_strTablaMaestroObjetos = v; }
    const std::string& strTablaObjetos() const { return m_strTablaObjetos; }
    void strTablaObjetos(const std::string& v) { m_strTablaObjetos = v; }
    // Path of the database that holds the three tables. booInicializar
    // turns the property into upper case, as the owner expects to read it
    // back; the file itself is opened by the path as it was last given,
    // since file names on Linux are case-sensitive.
    const std::string& strBDL() const { return m_strBDL; }
    void strBDL(const std::string& v) { m_strBDL = m_strRutaBDL = v; }
    // Error definitions (clsDefError) keyed by the code's decimal text, and
    // object definitions (clsDefObjeto) keyed by name, in display order.
    const kovel::CollectionPtr& colErrores() const { return m_colErrores; }
    void colErrores(kovel::CollectionPtr v) { m_colErrores = std::move(v); }
    const kovel::CollectionPtr& colObjetos() const { return m_colObjetos; }
    void colObjetos(kovel::CollectionPtr v) { m_colObjetos = std::move(v); }

    // Definition of a code. Missing: "No existe el error con código <C> en
    // la tabla de errores <T>" (title "Propiedad Obtener Error").
    std::shared_ptr<clsDefError> objDefError(const std::int32_t& p_lngCodigoError) const;
    // Definition of an object; the variable is normalised in place. Missing:
    // "No existe el objeto <O> en la tabla de objetos <T>" (title "Propiedad
    // Obtener Objeto").
    std::shared_ptr<clsDefObjeto> objDefObjeto(std::string& p_strNombreObjeto) const;
    // Definition of a field of an object; both variables are normalised in
    // place. A missing object or field shows that lookup's message.
    std::shared_ptr<clsDefCampo> objDefCampo(std::string& p_strNombreObjeto, std::string& p_strNombreCampo) const;

    // Normalises the table names and strBDL, opens the database read-only,
    // loads the error definitions and then the objects with their fields
    // (the second load runs even when the first failed) and closes the
    // database. True only when both loads succeeded. The loads add to the
    // collections and never empty them: the manager is initialised once.
    bool booInicializar();
    // The same load through `p_dtbBDL`, a database already open on strBDL
    // (the program's read database), which is left open: the file is not
    // opened a second time. No database is a failed open.
    bool booInicializar(const std::shared_ptr<kovel::db::Database>& p_dtbBDL);

    // A new, empty error list bound to this manager; none on failure.
    std::shared_ptr<clsListaErrores> objCrearListaErrores();

    // True for "$AVISO" and "$GENERAL" (trimmed, any letter case).
    bool booCampoGenerico(const std::string& p_strCampo) const;

    static constexpr const char* kCodigoGRAVE = "GRAVE";
    static constexpr const char* kCodigoAVISO = "AVISO";
    static constexpr const char* kCodigoMENSAJE = "MENSAJE";
    static constexpr const char* kCampoGenericoAviso = "$AVISO";
    static constexpr const char* kCampoGenericoError = "$GENERAL";

    std::string strCodigoGRAVE() const { return kCodigoGRAVE; }
    std::string strCodigoAVISO() const { return kCodigoAVISO; }
    std::string strCodigoMENSAJE() const { return kCodigoMENSAJE; }
    std::string strCampoGenerico_Aviso() const { return kCampoGenericoAviso; }
    std::string strCampoGenerico_Error() const { return kCampoGenericoError; }

    // For the lists of this library: whether the definition of the entry's
    // code has exactly this type, as stored (letter case and blanks
    // included). An undefined code gives false after the lookup's message.
    bool booRegistroEsTipo(const std::shared_ptr<clsRegError>& p_objRegError, const std::string& p_strTipo) const;
    bool booRegistroEsGrave(const std::shared_ptr<clsRegError>& p_objRegError) const;
    bool booRegistroEsAviso(const std::shared_ptr<clsRegError>& p_objRegError) const;
    bool booRegistroEsMensaje(const std::shared_ptr<clsRegError>& p_objRegError) const;

private:
    using Dtb = std::shared_ptr<kovel::db::Database>;
    bool booNormalizarNombres(std::string& p_strRuta);
    bool booCargarDefiniciones(const Dtb& dtb);
    bool booCargarDefErrores(const Dtb& dtb);
    bool booCargarDefObjetos(const Dtb& dtb);
    // The rows of the field table, read in one query the first time an
    // object asks for its fields, and grouped by object.
    struct FilasCampos;
    kovel::CollectionPtr colCargarDefCampos(const Dtb& dtb, std::string& strObjeto,
                                            std::unique_ptr<FilasCampos>& p_filas);
    static std::unique_ptr<FilasCampos> leerCampos(const Dtb& dtb, const std::string& sql);
    bool booAbrirBaseDatos(Dtb& dtb, const std::string& strRuta, bool booExclusivo, bool booSoloLectura);
    void CerrarBD(Dtb& dtb);

    std::string m_strTablaErrores;
    std::string m_strTablaMaestroObjetos;
    std::string m_strTablaObjetos;
    std::string m_strBDL;
    std::string m_strRutaBDL;   // strBDL as the owner gave it
    kovel::CollectionPtr m_colErrores;
    kovel::CollectionPtr m_colObjetos;
};
