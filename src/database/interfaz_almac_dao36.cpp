// clsInterfazAlmacDAO36: the storage interface (see interfaz_almac_dao36.h).
#include "database/interfaz_almac_dao36.h"

#include "database/sql_literal.h"

#include "common/zeg_bas.h"
#include "common/zeg_col.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <vector>

namespace {

namespace db = kovel::db;
namespace text = kovel::text;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::RuntimeError;
using kovel::Value;

constexpr const char* kCrLf = "\r\n";

// For the engine calls that return a Value: one that holds no Boolean counts as false.
bool verdadero(const Value& v)
{
    const bool* b = v.asBool();
    return b && *b;
}

// Lets no exception out, which the destructor depends on: one that escaped from it would end the
// program. The pointer itself is kept, so a caller that wants it empty must reset it.
void cerrarSinQueja(const std::shared_ptr<db::Database>& base)
{
    if (!base) return;
    try {
        base->close();
    } catch (...) {
        // A failure to close is passed over.
    }
}

} // namespace

clsInterfazAlmacDAO36::~clsInterfazAlmacDAO36()
{
    cerrarSinQueja(Dtb);
    Dtb.reset();
}

bool clsInterfazAlmacDAO36::booEjecutarSQL(const std::string& p_strSQL, bool p_booMensajeError,
                                           bool p_booMensajeSiDuplicado)
{
    return objSGBD.booEjecutarSQL(p_strSQL, p_booMensajeError, p_booMensajeSiDuplicado, Dtb);
}

bool clsInterfazAlmacDAO36::booClaveDuplicada() const
{
    return objSGBD.booClaveDuplicada();
}

bool clsInterfazAlmacDAO36::booConectar(const std::string& p_strBD, bool p_booExclusivo, bool p_booSoloLectura)
{
    // The held database is closed before the new open, so that this object's own connection does
    // not stand in the way of an exclusive open of the same file. Callers that copied Dtb share
    // the object and find it closed too.
    cerrarSinQueja(Dtb);
    // An exclusive open is silent: whoever asks for exclusive access decides
    // what to tell the user (see booModoExclusivo).
    return verdadero(objSGBD.booAbrirBaseDatos(Dtb, p_strBD, p_booExclusivo, p_booSoloLectura, p_booExclusivo));
}

// Tries the open again for as long as the user answers Retry. True alone does not mean that the
// file is free: a caller must also look at p_booCancel, since giving up on a file held by someone
// else returns true as well.
bool clsInterfazAlmacDAO36::booModoExclusivo(const std::string& p_strBD, bool& p_booCancel)
{
    p_booCancel = false;
    for (;;) {
        db::DbError e;
        std::shared_ptr<db::Database> local;
        try {
            // The probe opens into a local pointer, leaving Dtb as it is. An exception is turned
            // into an error record, so that it reaches the same box as a failure reported through
            // e.
            local = db::Database::open(p_strBD, true, true, e);
        } catch (const std::exception& ex) {
            e = db::DbError{3000, ex.what()};
        }
        if (local) {
            // The probe gives the file back at once, so the answer holds only for this moment; the
            // caller still has to open the file itself.
            local->close();
            return true;
        }
        // This one test chooses both the text of the box and the result after a cancel.
        const bool deOtro = e.number == kovel::err::DbOpenedExclusively;
        const std::string texto = deOtro ? "No se ha podido abrir la base de datos " + std::string(kCrLf) + p_strBD +
                                               kCrLf + "porque está siendo utilizada por otro usuario"
                                         : e.description;
        if (kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::RetryCancel, "Base de Datos",
                               texto) != kovel::MsgAnswer::Retry) {
            p_booCancel = true;
            return deOtro;
        }
    }
}

Value clsInterfazAlmacDAO36::booAgregarLista(const std::string& p_strNombre, const std::string& p_strCampoCodigo,
                                             bool p_booCodigoNumerico, const std::string& p_strCampoDesCas,
                                             const std::string& p_strCampoDesEus, const std::string& p_strCampoOrden,
                                             const std::string& p_strTabla, const CollectionPtr& p_Listas,
                                             bool p_booKeyOrden)
{
    constexpr const char* kTitulo = "Agregar Lista";
    kovel::ErrorTrap trap;
    auto lista = Collection::create();
    auto definicion = Collection::create();
    // The order of these five entries is a contract with booCrearLista, which reads them by
    // position: 1 to 4 are the columns (code, two descriptions, order) and 5 is the table.
    trap.step(kTitulo, [&] {
        for (const std::string* s : {&p_strCampoCodigo, &p_strCampoDesCas, &p_strCampoDesEus, &p_strCampoOrden,
                                     &p_strTabla})
            definicion->add(Value(*s));
    });
    bool leida = false;
    if (trap.ok()) trap.step(kTitulo, [&] { leida = booCrearLista(lista, definicion, p_booCodigoNumerico, p_booKeyOrden); });
    // The list is built in a collection of its own and joins p_Listas only when complete, so a
    // failed read leaves p_Listas unchanged.
    if (!trap.ok() || !leida) return Value(false);
    const bool agregada = trap.step(kTitulo, [&] {
        if (!p_Listas) throw RuntimeError(kovel::err::ObjectRequired, "Object required");
        p_Listas->add(lista, text::ucase(text::trim(p_strNombre)));
    });
    return Value(agregada);
}

bool clsInterfazAlmacDAO36::booCrearLista(const CollectionPtr& p_colLista, const CollectionPtr& p_colDefinicion,
                                          bool p_booCodigoNumerico, bool p_booKeyOrden)
{
    constexpr const char* kTitulo = "Crear Lista";
    kovel::ErrorTrap trap;
    auto filas = Collection::create();
    bool leidas = false;
    // The list is emptied before the read, so a failed read does not leave the entries of an
    // earlier call in it.
    trap.step(kTitulo, [&] {
        ZEG_COL::VaciarColeccion(p_colLista);
        auto campos = Collection::create();
        // The columns are asked for in the order of the definition, and the loop below relies on
        // it: item 1 of a row is the code, 2 and 3 the descriptions and 4 the order value.
        for (int i = 1; i <= 4; ++i) campos->add(p_colDefinicion->item(i));
        auto tablas = Collection::create();
        tablas->add(p_colDefinicion->item(5));
        auto orden = Collection::create();
        // The rows are sorted only when the list is keyed by order; otherwise no order is asked
        // for.
        if (p_booKeyOrden) orden->add(p_colDefinicion->item(4));
        // No criteria means an empty collection, not a null one: strConstruirWhere takes null as a
        // failure and the read would be refused.
        auto opciones = Collection::create();
        leidas = booRecuperarDatos(campos, tablas, opciones, orden, filas);
    });
    if (!trap.ok() || !leidas) return false;

    trap.step(kTitulo, [&] {
        // Each pass handles the first row and removes it at the end, and that removal is what ends
        // the loop. An exception leaves the whole loop: the entries already added stay in
        // p_colLista and the result is false.
        while (filas->count() > 0) {
            CollectionPtr fila = filas->collection(1);
            std::string codigo = text::ucase(text::trim(fila->item(1).toText()));
            const std::string desCas = fila->item(2).toText();
            const std::string desEus = fila->item(3).toText();
            std::string valorOrden;
            if (p_booKeyOrden) valorOrden = fila->item(4).toText();
            // Numeric codes keep only their number: "007" is 7, and a code
            // that does not start with a number is 0.
            if (p_booCodigoNumerico) codigo = Value(kovel::leadingNumber(codigo)).toText();
            auto entrada = Collection::create();
            entrada->add(Value(codigo), "CODIGO");
            entrada->add(Value(desCas), "DES_CAS");
            entrada->add(Value(desEus), "DES_EUS");
            // With the code " ab " and the order value "3", the key is "K_AB" by code or "K_3" by
            // order; CODIGO is "AB" in both cases.
            p_colLista->add(entrada, "K_" + (p_booKeyOrden ? valorOrden : codigo));
            filas->remove(1);
        }
    });
    return trap.ok();
}

bool clsInterfazAlmacDAO36::booRecuperarDatosSQL(const std::string& p_strSQL, const CollectionPtr& p_Datos,
                                                 bool p_booIndexar)
{
    try {
        // The query is the complete text p_strSQL, so the collections for columns, tables and
        // order go in without entries. An exception ends as false.
        return objSGBD.booRecuperarDatos_Extendida(Dtb, Collection::create(), Collection::create(), std::string(),
                                                   Collection::create(), p_Datos, p_strSQL, p_booIndexar);
    } catch (...) {
        return false;
    }
}

bool clsInterfazAlmacDAO36::booObtenerDatosQuery(const std::string& p_strNombreQuery,
                                                 const CollectionPtr& p_colParametrosQuery,
                                                 const CollectionPtr& p_colResultado)
{
    try {
        return verdadero(objSGBD.booObtenerDatosQuery(Dtb, p_strNombreQuery, p_colParametrosQuery, p_colResultado));
    } catch (...) {
        return false;
    }
}

// Each entry has a step of its own, so one bad criterion does not stop the others from being
// checked and each failure gets its own box. p_booCompleto is only ever set to false here, so the
// caller must start it as true. An empty collection gives an empty text and counts as complete.
std::string clsInterfazAlmacDAO36::strConstruirWhere(const CollectionPtr& p_Opciones, bool& p_booCompleto)
{
    constexpr const char* kTitulo = "Construir Where";
    kovel::ErrorTrap trap;
    std::vector<std::string> terminos;
    if (!p_Opciones) {
        trap.step(kTitulo, [] { throw RuntimeError(kovel::err::ObjectRequired, "Object required"); });
    } else {
        for (int i = 1; i <= p_Opciones->count(); ++i) {
            // Each value goes in as a literal that can only be a value: a
            // quoted text with its quotes doubled, or a number checked to be
            // a plain number. The field name must be a plain name.
            trap.step(kTitulo, [&] {
                CollectionPtr entrada = p_Opciones->collection(i);
                const std::string campo = entrada->item("CAMPO").toText();
                const std::string tipo = entrada->item("TIPO").toText();
                const std::string valor = entrada->item("VALOR").toText();
                std::optional<std::string> nombre = kovel::sqltext::bracketedName(campo);
                if (!nombre)
                    throw RuntimeError(kovel::err::InvalidArgument,
                                       "Nombre de tabla o campo no válido: '" + campo + "'");
                // Only the exact type "NUMERICO" makes a number; any other type is written as
                // text. For the field A, the value 3 gives [A]=3 as a number and [A]='3' as text.
                std::optional<std::string> literal = tipo == "NUMERICO" ? kovel::sqltext::numberLiteral(valor)
                                                                        : kovel::sqltext::textLiteral(valor);
                if (!literal)
                    throw RuntimeError(kovel::err::TypeMismatch,
                                       "Valor no válido para el campo '" + campo + "': '" + valor + "'");
                // The term is added last, once name and literal are both valid, so a failed entry
                // leaves no half-written term.
                terminos.push_back(*nombre + "=" + *literal);
            });
        }
    }
    // After a failure the returned text lacks the failed terms and would match more rows than were
    // asked for, so it must not be used when this flag is false.
    if (!trap.ok()) p_booCompleto = false;
    return text::join(terminos, " AND ");
}

bool clsInterfazAlmacDAO36::booRecuperarDatos(const CollectionPtr& p_Campos, const CollectionPtr& p_Tablas,
                                              const CollectionPtr& p_Opciones, const CollectionPtr& p_CamposOrdenacion,
                                              const CollectionPtr& p_Datos)
{
    constexpr const char* kTitulo = "Recuperar Datos";
    kovel::ErrorTrap trap;
    bool completo = true;
    std::string criterio;
    // strConstruirWhere traps its own failures, so this trap does not see a bad criterion;
    // completo is what reports it.
    trap.step(kTitulo, [&] { criterio = strConstruirWhere(p_Opciones, completo); });
    if (!trap.ok() || !completo) {
        // Without all of its criteria the query would ask for other rows:
        // it is not run, and no rows of an earlier call are left behind.
        ZEG_COL::VaciarColeccion(p_Datos);
        return false;
    }
    bool leidos = false;
    trap.step(kTitulo, [&] {
        leidos = objSGBD.booRecuperarDatos(Dtb, p_Campos, p_Tablas, criterio, p_CamposOrdenacion, p_Datos,
                                           std::string());
    });
    return trap.ok() && leidos;
}

void clsInterfazAlmacDAO36::CerrarBD()
{
    // Closing and resetting are both needed: the reset only drops this object's hold, while the
    // close also reaches callers that share the database. A second call does nothing, as the
    // pointer is then null.
    cerrarSinQueja(Dtb);
    Dtb.reset();
}

Value clsInterfazAlmacDAO36::booValidarDiseñoBaseDatos(const CollectionPtr& p_Diseño)
{
    try {
        return Value(objSGBD.booValidarDiseñoBaseDatos(Dtb, p_Diseño));
    } catch (...) {
        return Value(false);
    }
}

// Goes straight to ZEG_BAS with the held database, not through objSGBD as the other reads do; an
// exception ends as false here too.
bool clsInterfazAlmacDAO36::booCargarColeccion(const CollectionPtr& p_Col, const std::string& p_strSQL,
                                               std::int32_t p_lngMaximo)
{
    try {
        return ZEG_BAS::booConsultaBaseDatos(Dtb, p_Col, p_strSQL, p_lngMaximo, std::string(), false, false);
    } catch (...) {
        return false;
    }
}
