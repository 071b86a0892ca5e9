// The error manager (see gestor_errores.h): loading of the three definition
// tables through the ZEG_BAS query helpers, lookups by key with the
// manager's own messages, and the type tests of a definition.
#include "errors/gestor_errores.h"

#include "errors/errores_detalle.h"
#include "errors/lista_errores.h"
#include "errors/reg_error.h"

#include "common/zeg_bas.h"
#include "common/zeg_col.h"
#include "database/sql_literal.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"

#include <array>
#include <map>
#include <vector>

namespace text = kovel::text;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using namespace errores_detalle;

namespace {

// CLng of a text read from a definition table; an empty or non-numeric text
// is a type mismatch, as the loaders report it.
std::int32_t comoLong(const Value& v)
{
    const auto n = v.toLong();
    if (!n)
        tipoIncompatible();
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
        tipoIncompatible();
    return def;
}

// The lookup of a definition by its published properties: buscar() in a
// step titled `titulo`, with a box of `textoFalta()` when the key is missing;
// nullptr when it is missing or the step failed.
template <class T, class Clave, class Falta>
std::shared_ptr<T> obtenerDefinicion(const char* titulo, const CollectionPtr& col, Clave clave, Falta textoFalta)
{
    std::shared_ptr<T> def;
    kovel::ErrorTrap trap;
    trap.step(titulo, [&] {
        def = buscar<T>(col, clave());
        if (!def)
            kovel::showInformation(titulo, textoFalta());
    });
    return trap.ok() ? def : nullptr;
}

// Whether the definition table `tabla` is in the database; when it is not,
// a box says so ("No existe la tabla <queTabla> <TABLA> ...").
bool hayTabla(const std::shared_ptr<kovel::db::Database>& dtb, const char* titulo, const std::string& tabla,
              const char* queTabla)
{
    if (ZEG_BAS::booExisteTabla(dtb, tabla))
        return true;
    kovel::showInformation(titulo, std::string("No existe la tabla ") + queTabla + " " + text::ucase(tabla)
                                       + " en la base de datos");
    return false;
}

// The rows of a query over a definition table; nullptr, after a box that
// shows the statement, when it cannot be run.
CollectionPtr filasDe(const std::shared_ptr<kovel::db::Database>& dtb, const char* titulo, const std::string& sql)
{
    const auto filas = Collection::create();
    if (ZEG_BAS::booConsultaBaseDatos(dtb, filas, sql, 0, "", false, false))
        return filas;
    kovel::showInformation(titulo, "No se ha podido ejecutar la consulta [ " + sql + " ] en la base de datos");
    return nullptr;
}

// Runs `cargar` on each row of such a query, in order, while it answers
// true. A row that is not a collection is a type mismatch.
template <class F>
void cadaFila(const CollectionPtr& filas, F cargar)
{
    for (const auto& entrada : *filas) {
        const CollectionPtr fila = entrada.value.objectAs<Collection>();
        if (!fila)
            tipoIncompatible();
        if (!cargar(*fila))
            return;
    }
}

// An object or field definition from the first four columns of its row:
// name, the two descriptions and the order.
template <class D>
std::shared_ptr<D> definicionDe(const Collection& fila)
{
    auto def = std::make_shared<D>();
    def->strNombre(fila.item(1).toText());
    def->strDesCas(fila.item(2).toText());
    def->strDesEus(fila.item(3).toText());
    def->lngOrden(comoLong(fila.item(4)));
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
        const std::string tipo = p_strTipo.isNull() ? std::string() : text::ucaseTrim(p_strTipo.toText());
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
    const std::string t = text::ucaseTrim(tipo);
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
    return obtenerDefinicion<clsDefCampo>(
        "Propiedad Obtener Campo", m_colCampos,
        [&] { return p_strNombreCampo = text::ucaseTrim(p_strNombreCampo); },
        [&] { return "No existe el campo " + p_strNombreCampo + " en el objeto " + text::ucase(m_strNombre); });
}

// ---------------------------------------------------------------------------
// clsGestorErrores: lookups

clsGestorErrores::clsGestorErrores()
    : m_colErrores(Collection::create()), m_colObjetos(Collection::create())
{
}

std::shared_ptr<clsDefError> clsGestorErrores::objDefError(const std::int32_t& p_lngCodigoError) const
{
    return obtenerDefinicion<clsDefError>(
        "Propiedad Obtener Error", m_colErrores, [&] { return std::to_string(p_lngCodigoError); },
        [&] {
            return "No existe el error con código " + std::to_string(p_lngCodigoError) + " en la tabla de errores "
                 + text::ucase(m_strTablaErrores);
        });
}

std::shared_ptr<clsDefObjeto> clsGestorErrores::objDefObjeto(std::string& p_strNombreObjeto) const
{
    return obtenerDefinicion<clsDefObjeto>(
        "Propiedad Obtener Objeto", m_colObjetos,
        [&] { return p_strNombreObjeto = text::ucaseTrim(p_strNombreObjeto); },
        [&] {
            return "No existe el objeto " + p_strNombreObjeto + " en la tabla de objetos "
                 + text::ucase(m_strTablaObjetos);
        });
}

std::shared_ptr<clsDefCampo> clsGestorErrores::objDefCampo(std::string& p_strNombreObjeto,
                                                           std::string& p_strNombreCampo) const
{
    p_strNombreObjeto = text::ucaseTrim(p_strNombreObjeto);
    p_strNombreCampo = text::ucaseTrim(p_strNombreCampo);
    const auto objeto = objDefObjeto(p_strNombreObjeto);
    if (!objeto)
        return nullptr;
    return objeto->objCampo(p_strNombreCampo);
}

bool clsGestorErrores::booCampoGenerico(const std::string& p_strCampo) const
{
    const std::string campo = text::ucaseTrim(p_strCampo);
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

bool clsGestorErrores::booNormalizarNombres(std::string& p_strRuta)
{
    kovel::ErrorTrap trap;
    trap.step("Inicializar Gestor de Errores", [&] {
        m_strTablaErrores = text::ucaseTrim(m_strTablaErrores);
        m_strTablaObjetos = text::ucaseTrim(m_strTablaObjetos);
        m_strTablaMaestroObjetos = text::ucaseTrim(m_strTablaMaestroObjetos);
        // The property reads back in upper case; the file is opened by the
        // name it really has.
        p_strRuta = text::trim(m_strRutaBDL);
        m_strBDL = text::ucase(p_strRuta);
    });
    return trap.ok();
}

bool clsGestorErrores::booCargarDefiniciones(const Dtb& dtb)
{
    const bool errores = booCargarDefErrores(dtb);
    const bool objetos = booCargarDefObjetos(dtb);
    return errores && objetos;
}

bool clsGestorErrores::booInicializar()
{
    std::string ruta;
    const bool nombres = booNormalizarNombres(ruta);
    Dtb dtb;
    if (!booAbrirBaseDatos(dtb, ruta, false, true))
        return false;
    const bool cargadas = booCargarDefiniciones(dtb);
    CerrarBD(dtb);
    return nombres && cargadas;
}

bool clsGestorErrores::booInicializar(const Dtb& p_dtbBDL)
{
    std::string ruta;
    const bool nombres = booNormalizarNombres(ruta);
    if (!p_dtbBDL) {
        kovel::ErrorTrap trap;
        trap.fail("Abrir Base Datos", 91, "Object variable or With block variable not set");
        return false;
    }
    return booCargarDefiniciones(p_dtbBDL) && nombres;
}

bool clsGestorErrores::booAbrirBaseDatos(Dtb& dtb, const std::string& strRuta, bool booExclusivo,
                                         bool booSoloLectura)
{
    kovel::ErrorTrap trap;
    trap.step("Abrir Base Datos", [&] {
        kovel::db::DbError error;
        dtb = kovel::db::Database::open(strRuta, booExclusivo, booSoloLectura, error);
        if (!dtb)
            kovel::db::raise(error);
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
    if (!hayTabla(dtb, titulo, m_strTablaErrores, "de errores"))
        return false;
    const auto filas = filasDe(dtb, titulo,
                               "SELECT CODIGO, TXT_CAS, TXT_EUS, TIPO, ORDEN FROM " + m_strTablaErrores
                                   + " ORDER BY ORDEN");
    if (!filas)
        return false;

    bool correcto = true;
    kovel::ErrorTrap trap;
    trap.step(titulo, [&] {
        cadaFila(filas, [&](const Collection& fila) {
            auto def = std::make_shared<clsDefError>();
            def->lngCodigo(comoLong(fila.item(1)));
            def->strDesCas(fila.item(2).toText());
            def->strDesEus(fila.item(3).toText());
            def->lngOrden(comoLong(fila.item(5)));

            const std::string tipo = fila.item(4).toText();
            Value copia(tipo);
            if (!def->booValidarTipoError(copia)) {
                kovel::showInformation(titulo, "El tipo de error " + text::ucase(tipo) + " es inválido");
                correcto = false;
                return false;
            }
            def->strTipo(tipo);

            const std::string clave = std::to_string(def->lngCodigo());
            if (ZEG_COL::booAgregarClave(clave, m_colErrores)) {
                kovel::showInformation(titulo, "El error con código " + clave + " ya existe en la tabla de errores "
                                                   + tabla + " de la base de datos");
                correcto = false;
                return false;
            }
            m_colErrores->add(Value::object(def), clave);
            return true;
        });
    });
    return trap.ok() && correcto;
}

bool clsGestorErrores::booCargarDefObjetos(const Dtb& dtb)
{
    const char* titulo = "Cargar Objetos - Campos";
    const std::string tabla = text::ucase(m_strTablaMaestroObjetos);
    if (!hayTabla(dtb, titulo, m_strTablaMaestroObjetos, "maestro"))
        return false;
    const auto filas = filasDe(dtb, titulo,
                               "SELECT OBJETO, DES_CAS, DES_EUS, ORDEN FROM " + m_strTablaMaestroObjetos
                                   + " ORDER BY ORDEN");
    if (!filas)
        return false;

    bool correcto = true;
    std::unique_ptr<FilasCampos> filasCampos;
    kovel::ErrorTrap trap;
    trap.step(titulo, [&] {
        cadaFila(filas, [&](const Collection& fila) {
            auto def = definicionDe<clsDefObjeto>(fila);
            const std::string nombre = def->strNombre();
            std::string objeto = nombre;
            const CollectionPtr campos = colCargarDefCampos(dtb, objeto, filasCampos);
            if (!campos) {
                correcto = false;
                return false;
            }
            def->colCampos(campos);

            if (ZEG_COL::booAgregarClave(nombre, m_colObjetos)) {
                kovel::showInformation(titulo, "El objeto " + nombre + " ya existe en la tabla de maestro " + tabla
                                                   + " de la base de datos");
                correcto = false;
                return false;
            }
            m_colObjetos->add(Value::object(def), nombre);
            return true;
        });
    });
    return trap.ok() && correcto;
}

struct clsGestorErrores::FilasCampos {
    // Object names compare as the field table's NOCASE column does.
    struct SinMayusculas {
        bool operator()(const std::string& a, const std::string& b) const { return text::compareNoCase(a, b) < 0; }
    };
    // Each row's name, two descriptions and order as texts (NULL as an
    // empty text), as every definition query reads them.
    using Fila = std::array<std::string, 4>;
    std::map<std::string, std::vector<Fila>, SinMayusculas> porObjeto;
};

// The whole field table, grouped by object, read straight from its
// recordset: nearly a thousand rows at every start, too many to pass through
// a collection each. Null when the query cannot be run or read.
std::unique_ptr<clsGestorErrores::FilasCampos> clsGestorErrores::leerCampos(const Dtb& dtb, const std::string& sql)
{
    try {
        if (!dtb)
            return nullptr;
        kovel::db::DbError error;
        const auto rs = dtb->openRecordset(sql, kovel::db::RecordsetType::ForwardOnly, error);
        if (!rs || rs->fieldCount() != 5)
            return nullptr;
        auto leidas = std::make_unique<FilasCampos>();
        for (; !rs->eof(); rs->moveNext()) {
            const Value objeto = rs->field(4);
            if (objeto.isNull())   // NULL equals no name
                continue;
            FilasCampos::Fila fila;
            for (int i = 0; i < 4; ++i) {
                const Value v = rs->field(i);
                fila[static_cast<std::size_t>(i)] = v.isNull() ? std::string() : v.toText();
            }
            leidas->porObjeto[objeto.toText()].push_back(std::move(fila));
        }
        return leidas;
    } catch (...) {
        return nullptr;
    }
}

CollectionPtr clsGestorErrores::colCargarDefCampos(const Dtb& dtb, std::string& strObjeto,
                                                   std::unique_ptr<FilasCampos>& p_filas)
{
    const char* titulo = "Cargar Campos";
    strObjeto = text::ucaseTrim(strObjeto);
    const std::string tabla = text::ucase(m_strTablaObjetos);
    if (!p_filas && !hayTabla(dtb, titulo, m_strTablaObjetos, "de objetos"))
        return nullptr;
    // Each object's name was once a quoted literal of its own query; a name
    // that cannot be one is still refused.
    if (!kovel::sqltext::textLiteral(strObjeto)) {
        kovel::showInformation(titulo, "Invalid procedure call or argument");
        return nullptr;
    }
    if (!p_filas) {
        // One query for every object's fields rather than one per object:
        // each object's rows come out in the order of its own query
        // (ORDEN, through the table's index on OBJETO and ORDEN).
        const std::string sql = "SELECT CAMPO, DES_CAS, DES_EUS, ORDEN, OBJETO FROM " + m_strTablaObjetos
                                + " ORDER BY OBJETO, ORDEN";
        p_filas = leerCampos(dtb, sql);
        if (!p_filas) {
            // Run as every definition query runs, for the boxes that say why.
            if (filasDe(dtb, titulo, sql))
                kovel::showInformation(titulo, "No se ha podido ejecutar la consulta [ " + sql
                                                   + " ] en la base de datos");
            return nullptr;
        }
    }
    static const std::vector<FilasCampos::Fila> ninguna;
    const auto it = p_filas->porObjeto.find(strObjeto);
    const auto& filas = it == p_filas->porObjeto.end() ? ninguna : it->second;

    auto campos = Collection::create();
    bool correcto = true;
    kovel::ErrorTrap trap;
    trap.step(titulo, [&] {
        for (const auto& fila : filas) {
            auto def = std::make_shared<clsDefCampo>();
            def->strNombre(fila[0]);
            def->strDesCas(fila[1]);
            def->strDesEus(fila[2]);
            def->lngOrden(comoLong(Value(fila[3])));
            const std::string& nombre = def->strNombre();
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
