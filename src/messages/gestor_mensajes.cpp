// The message manager and its in-memory message table (see
// gestor_mensajes.h). Statements carry the object name and the code as
// bound parameters; the table and column names are the manager's own
// properties.
#include "messages/gestor_mensajes.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/recordset.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <cstdio>
#include <vector>

namespace text = kovel::text;
using kovel::RuntimeError;
using kovel::Value;

namespace {

// A code with at least six digits, the sign in front: 7 gives "000007",
// -5 "-000005", 1234567 "1234567".
std::string codigoSeisCifras(std::int32_t codigo)
{
    // Widened before the sign is changed: -2147483648 has no positive counterpart in 32 bits, but
    // here it gives "-2147483648". The longest result has 11 characters and fits the buffer.
    const long long n = codigo;
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%s%06lld", n < 0 ? "-" : "", n < 0 ? -n : n);
    return buffer;
}

// The text of a column as a string; a Null is "Invalid use of Null", as
// assigning it to a text is.
std::string comoTexto(const Value& v)
{
    if (v.isNull())
        throw RuntimeError(94, "Invalid use of Null");
    return v.toText();
}

// Tells two failures apart: a Null is error 94, a value that gives no number is a type mismatch.
// Inside a load either one rejects the row.
std::int32_t comoLong(const Value& v)
{
    if (v.isNull())
        throw RuntimeError(94, "Invalid use of Null");
    const auto n = v.toLong();
    if (!n)
        throw RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
    return *n;
}

} // namespace

// ---------------------------------------------------------------------------
// clsTablaMensajes

clsTablaMensajes::clsTablaMensajes() : m_colTextos(kovel::Collection::create()) {}

// Name and texts go together, so texts of one object are not answered under another's name. The
// returned Value is empty and carries no result.
Value clsTablaMensajes::Inicializar()
{
    m_strNombre.clear();
    m_colTextos->clear();
    return Value();
}

// Any language but "E" counts as Spanish, when adding and when looking up alike: 7 with " e "
// gives "K_000007_E", 7 with "" or "X" gives "K_000007_C". Both sides must build their keys here,
// or a stored text would not be found.
std::string clsTablaMensajes::strClave(std::int32_t lngIndice, const std::string& strIdioma) const
{
    const std::string idioma = text::ucaseTrim(strIdioma) == "E" ? "E" : "C";
    return "K_" + codigoSeisCifras(lngIndice) + "_" + idioma;
}

// Both languages are tried in steps of their own, so a failure in one does not stop the other; the
// result is true only when both went in. The caller must look at the result, because the trap here
// keeps the exception from reaching it.
bool clsTablaMensajes::booAgregarMensaje(std::int32_t p_lngIndice, const std::string& p_strMensaje_CAS,
                                         const std::string& p_strMensaje_EUS)
{
    kovel::ErrorTrap trap;
    trap.step("Agregar Mensaje", [&] { m_colTextos->add(Value(p_strMensaje_CAS), strClave(p_lngIndice, "C")); });
    trap.step("Agregar Mensaje", [&] { m_colTextos->add(Value(p_strMensaje_EUS), strClave(p_lngIndice, "E")); });
    return trap.ok();
}

// A missing code shows a box and gives an empty text. A text stored empty also comes back empty,
// but with no box, so the empty result alone does not tell the two apart.
std::string clsTablaMensajes::strMensaje(std::int32_t p_lngIndice, const std::string& p_strIdioma)
{
    const Value* texto = m_colTextos->find(strClave(p_lngIndice, p_strIdioma));
    if (!texto) {
        kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, "Mensaje",
                           "No se encuentra el mensaje número '" + std::to_string(p_lngIndice) + "':'" + p_strIdioma
                               + "' en la tabla '" + m_strNombre + "'");
        return std::string();
    }
    return texto->toText();
}

// ---------------------------------------------------------------------------
// clsGestorMensajes

clsGestorMensajes::clsGestorMensajes()
    : m_objTablaGlobal(std::make_unique<clsTablaMensajes>()),
      m_objTablaLocal(std::make_unique<clsTablaMensajes>()),
      m_colMensajesLeidos(kovel::Collection::create())
{
}

// Desconectar lets no exception out, which a destructor must not do.
clsGestorMensajes::~clsGestorMensajes()
{
    Desconectar();
}

// Closes the database only when this manager opened it; one received through booUsar is just
// released and stays open for its owner. Calling it with nothing connected does no harm, and both
// connecting methods rely on that.
void clsGestorMensajes::Desconectar()
{
    try {
        if (m_dtbMensajes && m_booBaseDatosPropia)
            m_dtbMensajes->close();
    } catch (...) {
    }
    m_dtbMensajes.reset();
    m_booBaseDatosPropia = false;
}

// The old connection goes first, so a failed open leaves the manager with no database instead of
// the earlier one.
bool clsGestorMensajes::booConectar(const std::string& strBaseDatos)
{
    Desconectar();
    kovel::ErrorTrap trap;
    trap.step("Conectar Servidor de Mensajes", [&] {
        kovel::db::DbError error;
        m_dtbMensajes = kovel::db::Database::open(strBaseDatos, false, true, error);
        if (!m_dtbMensajes)
            kovel::db::raise(error);
        // Set only after the open succeeded, since this flag gives Desconectar the right to close.
        m_booBaseDatosPropia = true;
    });
    return trap.ok();
}

// Shares a database opened elsewhere. The ownership flag stays false, as Desconectar left it, so
// the manager will not close it; a null pointer is error 91 and gives false.
bool clsGestorMensajes::booUsar(const std::shared_ptr<kovel::db::Database>& dtbBaseDatos)
{
    Desconectar();
    kovel::ErrorTrap trap;
    trap.step("Conectar Servidor de Mensajes", [&] {
        if (!dtbBaseDatos)
            throw RuntimeError(91, "Object variable or With block variable not set");
        m_dtbMensajes = dtbBaseDatos;
    });
    return trap.ok();
}

Value clsGestorMensajes::booInicializar(const std::string& p_strBaseDatos, const std::string& p_strTablaGlobal,
                                        const std::string& p_strTablaLocal)
{
    // The two overloads differ only in how they connect; that part travels as a callable and the
    // rest of the sequence is shared.
    return booInicializarCon([&] { return booConectar(p_strBaseDatos); }, p_strTablaGlobal, p_strTablaLocal);
}

Value clsGestorMensajes::booInicializar(const std::shared_ptr<kovel::db::Database>& p_dtbBaseDatos,
                                        const std::string& p_strTablaGlobal, const std::string& p_strTablaLocal)
{
    return booInicializarCon([&] { return booUsar(p_dtbBaseDatos); }, p_strTablaGlobal, p_strTablaLocal);
}

// Runs names, connection, global table, local table and the clearing of the read texts in that
// order; the first failure skips what follows. The connection must come before the tables, which
// are read through it.
template <class Conectar>
Value clsGestorMensajes::booInicializarCon(Conectar conectar, const std::string& p_strTablaGlobal,
                                           const std::string& p_strTablaLocal)
{
    const char* titulo = "Inicializar gestor Mensajes";
    kovel::ErrorTrap trap;
    std::string global;
    std::string local;
    trap.step(titulo, [&] {
        global = text::ucaseTrim(p_strTablaGlobal);
        local = text::ucaseTrim(p_strTablaLocal);
    });
    bool correcto = trap.ok() && conectar();
    if (correcto)
        correcto = booCargarTabla(global, *m_objTablaGlobal);
    if (correcto)
        correcto = booCargarTabla(local, *m_objTablaLocal);
    // Texts read one by one may come from the database used before, so they are dropped once the
    // new tables are in.
    if (correcto)
        correcto = trap.step(titulo, [&] { m_colMensajesLeidos->clear(); });
    return Value(correcto);
}

// Replaces the whole content of objTabla with the rows of one object. An object with no rows is
// not a failure: the table ends empty and the result is true.
bool clsGestorMensajes::booCargarTabla(const std::string& strObjeto, clsTablaMensajes& objTabla)
{
    const char* titulo = "Cargar Tabla";
    kovel::ErrorTrap trap;
    const std::string nombre = text::ucaseTrim(strObjeto);
    objTabla.Inicializar();
    objTabla.strNombre(nombre);

    // Declared outside the step because the reading loop below needs it after the step has ended.
    std::unique_ptr<kovel::db::Recordset> filas;
    trap.step(titulo, [&] {
        if (!m_dtbMensajes)
            throw RuntimeError(91, "Object variable or With block variable not set");
        kovel::db::DbError error;
        // Only values can be bound as parameters; table and column names have to be part of the
        // statement's text.
        filas = m_dtbMensajes->openRecordset(
            "SELECT * FROM " + m_strTabla + " WHERE " + m_strCampoObjeto + " = ?",
            kovel::db::RecordsetType::ForwardOnly, error, std::vector<Value>{Value(nombre)});
        if (!filas)
            kovel::db::raise(error);
    });
    if (!filas)
        return false;

    // A row that cannot be read or added fails the load; the others are
    // still read.
    bool correcto = true;
    while (!filas->eof()) {
        // A step for each row confines an error to that row. All three columns are read before
        // anything is added, so a row with a Null in one language adds neither text.
        trap.step(titulo, [&] {
            const std::int32_t codigo = comoLong(filas->field(m_strCampoCodigo));
            const std::string cas = comoTexto(filas->field(m_strCampoCas));
            const std::string eus = comoTexto(filas->field(m_strCampoEus));
            // booAgregarMensaje reports by its result and not by an exception, so this trap would
            // not notice; hence the separate flag, joined with trap.ok() at the end.
            if (!objTabla.booAgregarMensaje(codigo, cas, eus))
                correcto = false;
        });
        // Outside the step on purpose: a row that fails must still be passed, or the loop would
        // never end.
        filas->moveNext();
    }
    filas->close();
    return trap.ok() && correcto;
}

// Changes the object held in the local table; the global one is not touched. A blank name gives
// false and leaves the table as it was.
bool clsGestorMensajes::booCargarTablaMensajes(const std::string& p_strNombre)
{
    try {
        const std::string nombre = text::ucaseTrim(p_strNombre);
        if (nombre.empty())
            return false;
        // The same name again answers true without a query.
        if (m_objTablaLocal->strNombre() == nombre)
            return true;
        return booCargarTabla(nombre, *m_objTablaLocal);
    } catch (...) {
        return false;
    }
}

// Looks in the global table, then the local one, and only for an object in neither goes to
// strMensajeInmediato. The object name alone picks the place: a code missing from a loaded table
// is not searched for in the database. A failure gives an empty text.
std::string clsGestorMensajes::strMensaje(const std::string& p_strObjeto, std::int32_t p_lngCodigo,
                                          const std::string& p_strIdioma)
{
    std::string texto;
    kovel::ErrorTrap trap;
    trap.step("Obtener Mensaje", [&] {
        const std::string objeto = text::ucaseTrim(p_strObjeto);
        std::string idioma = text::ucaseTrim(p_strIdioma);
        if (idioma != "E")
            idioma = "C";
        // With the same name for both, the global table answers.
        if (objeto == m_objTablaGlobal->strNombre())
            texto = m_objTablaGlobal->strMensaje(p_lngCodigo, idioma);
        else if (objeto == m_objTablaLocal->strNombre())
            texto = m_objTablaLocal->strMensaje(p_lngCodigo, idioma);
        else
            texto = strMensajeInmediato(objeto, p_lngCodigo, idioma);
    });
    return text::trim(texto);
}

// Answers from the texts already read, or else queries a single row and keeps it for next time. A
// code with no row gives an empty text without the box that clsTablaMensajes shows, and is queried
// again on each call.
std::string clsGestorMensajes::strMensajeInmediato(const std::string& p_strObjeto, std::int32_t p_lngCodigo,
                                                   const std::string& p_strIdioma)
{
    std::string texto;
    kovel::ErrorTrap trap;
    trap.step("Mensaje Inmediato", [&] {
        const std::string objeto = text::ucaseTrim(p_strObjeto);
        const std::string idioma = text::ucaseTrim(p_strIdioma);
        texto = strMensajeAlmacenado(objeto, p_lngCodigo, idioma);
        // Leaves only the step; the method still returns the trimmed text below.
        if (!texto.empty())
            return;
        if (!m_dtbMensajes)
            throw RuntimeError(91, "Object variable or With block variable not set");
        kovel::db::DbError error;
        auto filas = m_dtbMensajes->openRecordset("SELECT * FROM " + m_strTabla + " WHERE " + m_strCampoObjeto
                                                      + " = ? AND " + m_strCampoCodigo + " = ?",
                                                  kovel::db::RecordsetType::ForwardOnly, error,
                                                  std::vector<Value>{Value(objeto), Value(p_lngCodigo)});
        if (!filas)
            kovel::db::raise(error);
        // Only the column of the language asked for is read, so a Null in the other one does not
        // matter here, unlike in booCargarTabla.
        if (!filas->eof())
            texto = comoTexto(filas->field(idioma == "E" ? m_strCampoEus : m_strCampoCas));
        filas->close();
        // An empty text is not kept: strMensajeAlmacenado gives empty for "not there", so it could
        // not be told from a miss.
        if (!texto.empty())
            AlmacenarMensaje(objeto, p_lngCodigo, idioma, texto);
    });
    return text::trim(texto);
}

// Object "abc", code 7 and language "e" give "ABC_000007_E". The language is not reduced to E or C
// here; strMensaje does that before it calls.
std::string clsGestorMensajes::strClaveMensaje(const std::string& strObjeto, std::int32_t lngCodigo,
                                               const std::string& strIdioma) const
{
    return text::ucaseTrim(text::ucaseTrim(strObjeto) + "_" + codigoSeisCifras(lngCodigo) + "_"
                           + text::ucaseTrim(strIdioma));
}

// A miss and an error look the same, an empty text, and both send the caller on to the database.
std::string clsGestorMensajes::strMensajeAlmacenado(const std::string& strObjeto, std::int32_t lngCodigo,
                                                    const std::string& strIdioma) const
{
    try {
        const Value* texto = m_colMensajesLeidos->find(strClaveMensaje(strObjeto, lngCodigo, strIdioma));
        return texto ? texto->toText() : std::string();
    } catch (...) {
        return std::string();
    }
}

// Failing to keep a text must not fail the step of strMensajeInmediato, which already has its
// answer, so exceptions end here.
void clsGestorMensajes::AlmacenarMensaje(const std::string& strObjeto, std::int32_t lngCodigo,
                                         const std::string& strIdioma, const std::string& strTexto)
{
    try {
        const std::string texto = text::trim(strTexto);
        // Room is made before adding, so the collection does not grow past kMaxMensajesLeidos.
        if (m_colMensajesLeidos->count() >= kMaxMensajesLeidos)
            m_colMensajesLeidos->remove(1);
        m_colMensajesLeidos->add(Value(texto), strClaveMensaje(strObjeto, lngCodigo, strIdioma));
    } catch (...) {
        // A text already stored stays as it is.
    }
}
