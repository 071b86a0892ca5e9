// The error manager (see gestor_errores.h): loading of the three definition
// tables through the ZEG_BAS query helpers, lookups by key with the
// manager's own messages, and the type tests of a definition.
#include "errors/gestor_errores.h"

#include "errors/lista_errores.h"
#include "errors/reg_error.h"

#include "common/zeg_bas.h"
#include "common/zeg_col.h"
#include "database/sql_literal.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

namespace text = kovel::text;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::RuntimeError;
using kovel::Value;

namespace {

std::string formaClave(const std::string& s)
{
    return text::ucase(text::trim(s));
}

[[noreturn]] void sinObjeto()
{
    throw RuntimeError(91, "Object variable or With block variable not set");
}

// CLng of a text read from a definition table; an empty or non-numeric text
// is a type mismatch, as the loaders report it.
std::int32_t comoLong(const Value& v)
{
    const auto n = v.toLong();
    if (!n)
        throw RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
    return *n;
}

// The definition of class T held under a key, or nullptr when the key is
// missing. Something else held under the key is a type mismatch.
template <class T>
std::shared_ptr<T> buscar(const CollectionPtr& col, const std::string& clave)
{
    if (!col)
        sinObjeto();
    const Value* v = col->find(clave);
    if (!v)
        return nullptr;
    auto def = v->objectAs<T>();
    if (!def)
        throw RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
    return def;
}

} // namespace

// ---------------------------------------------------------------------------
// clsDefError

bool clsDefError::booValidarTipoError(Value& p_strTipo)
{
    bool valido = false;
    kovel::ErrorTrap trap;
    trap.step("Validar Tipo Error", [&] {
        const std::string tipo = p_strTipo.isNull() ? std::string() : formaClave(p_strTipo.toText());
        p_strTipo = Value(tipo);
        valido = tipo == clsGestorErrores::kCodigoGRAVE || tipo == clsGestorErrores::kCodigoAVISO
              || tipo == clsGestorErrores::kCodigoMENSAJE;
    });
    return trap.ok() && valido;
}

namespace {

bool tipoEs(const std::string& tipo, const std::shared_ptr<clsGestorErrores>& gestor,
            std::string (clsGestorErrores::*codigo)() const, const char* corto)
{
    if (!gestor)
        return false;
    const std::string t = formaClave(tipo);
    return t == ((*gestor).*codigo)() || t == corto;
}

} // namespace

bool clsDefError::booEsAviso(const std::shared_ptr<clsGestorErrores>& p_objGesErrores) const
{
    return tipoEs(m_strTipo, p_objGesErrores, &clsGestorErrores::strCodigoAVISO, "AVI");
}

bool clsDefError::booEsGrave(const std::shared_ptr<clsGestorErrores>& p_objGesErrores) const
{
    return tipoEs(m_strTipo, p_objGesErrores, &clsGestorErrores::strCodigoGRAVE, "GRV");
}

bool clsDefError::booEsMensaje(const std::shared_ptr<clsGestorErrores>& p_objGesErrores) const
{
    return tipoEs(m_strTipo, p_objGesErrores, &clsGestorErrores::strCodigoMENSAJE, "MEN");
}

// ---------------------------------------------------------------------------
// clsDefObjeto

std::shared_ptr<clsDefCampo> clsDefObjeto::objCampo(std::string& p_strNombreCampo) const
{
    const char* titulo = "Propiedad Obtener Campo";
    std::shared_ptr<clsDefCampo> def;
    kovel::ErrorTrap trap;
    trap.step(titulo, [&] {
        p_strNombreCampo = formaClave(p_strNombreCampo);
        def = buscar<clsDefCampo>(m_colCampos, p_strNombreCampo);
        if (!def)
            kovel::showInformation(titulo, "No existe el campo " + p_strNombreCampo + " en el objeto "
                                               + text::ucase(m_strNombre));
    });
    return trap.ok() ? def : nullptr;
}

// ---------------------------------------------------------------------------
// clsGestorErrores: lookups

clsGestorErrores::clsGestorErrores()
    : m_colErrores(Collection::create()), m_colObjetos(Collection::create())
{
}

std::shared_ptr<clsDefError> clsGestorErrores::objDefError(const std::int32_t& p_lngCodigoError) const
{
    const char* titulo = "Propiedad Obtener Error";
    std::shared_ptr<clsDefError> def;
    kovel::ErrorTrap trap;
    trap.step(titulo, [&] {
        def = buscar<clsDefError>(m_colErrores, std::to_string(p_lngCodigoError));
        if (!def)
            kovel::showInformation(titulo, "No existe el error con código " + std::to_string(p_lngCodigoError)
                                               + " en la tabla de errores " + text::ucase(m_strTablaErrores));
    });
    return trap.ok() ? def : nullptr;
}

std::shared_ptr<clsDefObjeto> clsGestorErrores::objDefObjeto(std::string& p_strNombreObjeto) const
{
    const char* titulo = "Propiedad Obtener Objeto";
    std::shared_ptr<clsDefObjeto> def;
    kovel::ErrorTrap trap;
    trap.step(titulo, [&] {
        p_strNombreObjeto = formaClave(p_strNombreObjeto);
        def = buscar<clsDefObjeto>(m_colObjetos, p_strNombreObjeto);
        if (!def)
            kovel::showInformation(titulo, "No existe el objeto " + p_strNombreObjeto + " en la tabla de objetos "
                                               + text::ucase(m_strTablaObjetos));
    });
    return trap.ok() ? def : nullptr;
}

std::shared_ptr<clsDefCampo> clsGestorErrores::objDefCampo(std::string& p_strNombreObjeto,
                                                           std::string& p_strNombreCampo) const
{
    p_strNombreObjeto = formaClave(p_strNombreObjeto);
    p_strNombreCampo = formaClave(p_strNombreCampo);
    const auto objeto = objDefObjeto(p_strNombreObjeto);
    if (!objeto)
        return nullptr;
    return objeto->objCampo(p_strNombreCampo);
}

bool clsGestorErrores::booCampoGenerico(const std::string& p_strCampo) const
{
    const std::string campo = formaClave(p_strCampo);
    return campo == kCampoGenericoAviso || campo == kCampoGenericoError;
}

bool clsGestorErrores::booRegistroEsTipo(const std::shared_ptr<clsRegError>& p_objRegError,
                                         const std::string& p_strTipo) const
{
    if (!p_objRegError)
        return false;
    const auto def = objDefError(p_objRegError->lngCodigo());
    return def && def->strTipo() == p_strTipo;
}

bool clsGestorErrores::booRegistroEsGrave(const std::shared_ptr<clsRegError>& p_objRegError) const
{
    return booRegistroEsTipo(p_objRegError, kCodigoGRAVE);
}

bool clsGestorErrores::booRegistroEsAviso(const std::shared_ptr<clsRegError>& p_objRegError) const
{
    return booRegistroEsTipo(p_objRegError, kCodigoAVISO);
}

bool clsGestorErrores::booRegistroEsMensaje(const std::shared_ptr<clsRegError>& p_objRegError) const
{
    return booRegistroEsTipo(p_objRegError, kCodigoMENSAJE);
}

std::shared_ptr<clsListaErrores> clsGestorErrores::objCrearListaErrores()
{
    std::shared_ptr<clsListaErrores> lista;
    kovel::ErrorTrap trap;
    trap.step("Crear Lista Errores", [&] {
        auto nueva = std::make_shared<clsListaErrores>();
        nueva->objGestorErrores(shared_from_this());
        lista = std::move(nueva);
    });
    return trap.ok() ? lista : nullptr;
}

// ---------------------------------------------------------------------------
// clsGestorErrores: loading

bool clsGestorErrores::booInicializar()
{
    kovel::ErrorTrap trap;
    std::string ruta;
    trap.step("Inicializar Gestor de Errores", [&] {
        m_strTablaErrores = formaClave(m_strTablaErrores);
        m_strTablaObjetos = formaClave(m_strTablaObjetos);
        m_strTablaMaestroObjetos = formaClave(m_strTablaMaestroObjetos);
        // The property reads back in upper case; the file is opened by the
        // name it really has.
        ruta = text::trim(m_strRutaBDL);
        m_strBDL = text::ucase(ruta);
    });

    Dtb dtb;
    if (!booAbrirBaseDatos(dtb, ruta, false, true))
        return false;
    const bool errores = booCargarDefErrores(dtb);
    const bool objetos = booCargarDefObjetos(dtb);
    CerrarBD(dtb);
    return trap.ok() && errores && objetos;
}

bool clsGestorErrores::booAbrirBaseDatos(Dtb& dtb, const std::string& strRuta, bool booExclusivo,
                                         bool booSoloLectura)
{
    kovel::ErrorTrap trap;
    trap.step("Abrir Base Datos", [&] {
        kovel::db::DbError error;
        dtb = kovel::db::Database::open(strRuta, booExclusivo, booSoloLectura, error);
        if (!dtb)
            throw RuntimeError(error.number, error.description);
    });
    return trap.ok() && dtb != nullptr;
}

void clsGestorErrores::CerrarBD(Dtb& dtb)
{
    kovel::ErrorTrap trap;
    trap.step("CerrarBD", [&] {
        if (dtb)
            dtb->close();
    });
    dtb.reset();
}

bool clsGestorErrores::booCargarDefErrores(const Dtb& dtb)
{
    const char* titulo = "Cargar Errores";
    const std::string tabla = text::ucase(m_strTablaErrores);
    if (!ZEG_BAS::booExisteTabla(dtb, m_strTablaErrores)) {
        kovel::showInformation(titulo, "No existe la tabla de errores " + tabla + " en la base de datos");
        return false;
    }
    const std::string sql = "SELECT CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN FROM " + m_strTablaErrores + " ORDER BY ORDEN";
    const auto filas = Collection::create();
    if (!ZEG_BAS::booConsultaBaseDatos(dtb, filas, sql, 0, "", false, false)) {
        kovel::showInformation(titulo, "No se ha podido ejecutar la consulta [ " + sql + " ] en la base de datos");
        return false;
    }

    bool correcto = true;
    kovel::ErrorTrap trap;
    trap.step(titulo, [&] {
        for (const auto& entrada : *filas) {
            const CollectionPtr fila = entrada.value.objectAs<Collection>();
            if (!fila)
                throw RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
            auto def = std::make_shared<clsDefError>();
            def->lngCodigo(comoLong(fila->item(1)));
            def->strDesCas(fila->item(2).toText());
            def->strDesEus(fila->item(3).toText());
            def->lngOrden(comoLong(fila->item(5)));

            const std::string tipo = fila->item(4).toText();
            Value copia(tipo);
            if (!def->booValidarTipoError(copia)) {
                kovel::showInformation(titulo, "El tipo de error " + text::ucase(tipo) + " es inválido");
                correcto = false;
                return;
            }
            def->strTipo(tipo);

            const std::string clave = std::to_string(def->lngCodigo());
            if (ZEG_COL::booAgregarClave(clave, m_colErrores)) {
                kovel::showInformation(titulo, "El error con código " + clave + " ya existe en la tabla de errores "
                                                   + tabla + " de la base de datos");
                correcto = false;
                return;
            }
            m_colErrores->add(Value::object(def), clave);
        }
    });
    return trap.ok() && correcto;
}

bool clsGestorErrores::booCargarDefObjetos(const Dtb& dtb)
{
    const char* titulo = "Cargar Objetos - Campos";
    const std::string tabla = text::ucase(m_strTablaMaestroObjetos);
    if (!ZEG_BAS::booExisteTabla(dtb, m_strTablaMaestroObjetos)) {
        kovel::showInformation(titulo, "No existe la tabla maestro " + tabla + " en la base de datos");
        return false;
    }
    const std::string sql = "SELECT OBJETO, DES_CAS, DES_EUS, ORDEN FROM " + m_strTablaMaestroObjetos + " ORDER BY ORDEN";
    const auto filas = Collection::create();
    if (!ZEG_BAS::booConsultaBaseDatos(dtb, filas, sql, 0, "", false, false)) {
        kovel::showInformation(titulo, "No se ha podido ejecutar la consulta [ " + sql + " ] en la base de datos");
        return false;
    }

    bool correcto = true;
    kovel::ErrorTrap trap;
    trap.step(titulo, [&] {
        for (const auto& entrada : *filas) {
            const CollectionPtr fila = entrada.value.objectAs<Collection>();
            if (!fila)
                throw RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
            auto def = std::make_shared<clsDefObjeto>();
            const std::string nombre = fila->item(1).toText();
            def->strNombre(nombre);
            def->strDesCas(fila->item(2).toText());
            def->strDesEus(fila->item(3).toText());
            def->lngOrden(comoLong(fila->item(4)));

            std::string objeto = nombre;
            const CollectionPtr campos = colCargarDefCampos(dtb, objeto);
            if (!campos) {
                correcto = false;
                return;
            }
            def->colCampos(campos);

            if (ZEG_COL::booAgregarClave(nombre, m_colObjetos)) {
                kovel::showInformation(titulo, "El objeto " + nombre + " ya existe en la tabla de maestro " + tabla
                                                   + " de la base de datos");
                correcto = false;
                return;
            }
            m_colObjetos->add(Value::object(def), nombre);
        }
    });
    return trap.ok() && correcto;
}

CollectionPtr clsGestorErrores::colCargarDefCampos(const Dtb& dtb, std::string& strObjeto)
{
    const char* titulo = "Cargar Campos";
    strObjeto = formaClave(strObjeto);
    const std::string tabla = text::ucase(m_strTablaObjetos);
    if (!ZEG_BAS::booExisteTabla(dtb, m_strTablaObjetos)) {
        kovel::showInformation(titulo, "No existe la tabla de objetos " + tabla + " en la base de datos");
        return nullptr;
    }
    // The object name goes into the statement as a quoted literal, so that
    // whatever the master table holds can only ever be a value.
    const auto literal = kovel::sqltext::textLiteral(strObjeto);
    if (!literal) {
        kovel::showInformation(titulo, "Invalid procedure call or argument");
        return nullptr;
    }
    const std::string sql = "SELECT CAMPO, DES_CAS, DES_EUS, ORDEN FROM " + m_strTablaObjetos + " WHERE OBJETO = "
                          + *literal + " ORDER BY ORDEN";
    const auto filas = Collection::create();
    if (!ZEG_BAS::booConsultaBaseDatos(dtb, filas, sql, 0, "", false, false)) {
        kovel::showInformation(titulo, "No se ha podido ejecutar la consulta [ " + sql + " ] en la base de datos");
        return nullptr;
    }

    auto campos = Collection::create();
    bool correcto = true;
    kovel::ErrorTrap trap;
    trap.step(titulo, [&] {
        for (const auto& entrada : *filas) {
            const CollectionPtr fila = entrada.value.objectAs<Collection>();
            if (!fila)
                throw RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
            auto def = std::make_shared<clsDefCampo>();
            const std::string nombre = fila->item(1).toText();
            def->strNombre(nombre);
            def->strDesCas(fila->item(2).toText());
            def->strDesEus(fila->item(3).toText());
            def->lngOrden(comoLong(fila->item(4)));
            if (ZEG_COL::booAgregarClave(nombre, campos)) {
                kovel::showInformation(titulo, "El campo " + nombre + " del objeto " + strObjeto
                                                   + " ya existe en la tabla de objetos " + tabla
                                                   + " de la base de datos");
                correcto = false;
                return;
            }
            campos->add(Value::object(def), nombre);
        }
    });
    return trap.ok() && correcto ? campos : nullptr;
}
