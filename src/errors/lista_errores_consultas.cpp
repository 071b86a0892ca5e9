// The read side of clsListaErrores (see lista_errores.h): presence tests,
// the first entry of a type in the order of the definitions, listings,
// counts, access by position and GestionMensaje. None of these changes the
// list. The list keeps no index: each search walks colErrores, so it always
// answers for what colErrores holds now, whatever callers removed.
#include "errors/lista_errores.h"

#include "errors/errores_detalle.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"

namespace text = kovel::text;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using namespace errores_detalle;

namespace {

// Fields with a generic name come after every defined field.
constexpr std::int32_t kOrdenCampoGenerico = 99999999;

// Gives callers a reference to use without a test of their own: a null pointer ends in sinObjeto
// instead of being dereferenced. It serves access by position, in entradaEn; the walks test the
// list themselves first, because a missing list means different things to them.
const Collection& coleccion(const CollectionPtr& c)
{
    if (!c)
        sinObjeto();
    return *c;
}

// The entry held at a position; anything else there is a type mismatch.
std::shared_ptr<clsRegError> entradaEn(const CollectionPtr& col, int posicion)
{
    // Positions count from 1, as in the loops of this file. objectAs yields null for an element
    // that is not a clsRegError, and that becomes a failure here, so callers can dereference the
    // result at once.
    auto registro = coleccion(col).item(posicion).objectAs<clsRegError>();
    if (!registro)
        tipoIncompatible();
    return registro;
}

// Runs `paso` on each entry of `col`, in order, each in a step of its own
// titled `titulo`: an entry that fails is told and the walk goes on. A
// missing list is one failed step.
template <class F>
void cadaEntrada(kovel::ErrorTrap& trap, const std::string& titulo, const CollectionPtr& col, F paso)
{
    // The failure is raised inside a step so that the caller's trap.ok() turns false. Callers that
    // end with trap.ok() then return an empty text or a null list, where booHayRegistros and the
    // counts take a missing list as an empty one.
    if (!col) {
        trap.step(titulo, [] { sinObjeto(); });
        return;
    }
    // The count is read once, before the walk, so paso must leave the size of the collection
    // alone: an entry added on the way would not be visited.
    const int total = col->count();
    for (int i = 1; i <= total; ++i)
        trap.step(titulo, [&] { paso(entradaEn(col, i)); });
}

// The type of an entry: strTipo of the manager's definition of its code.
std::string tipoDe(const std::shared_ptr<clsGestorErrores>& g, const clsRegError& registro)
{
    // A code without a definition is a failure and not an empty type. Inside cadaEntrada it
    // therefore spoils trap.ok() for the whole walk, even when the entry would have been of
    // another type than the one sought.
    const auto def = gestor(g).objDefError(registro.lngCodigo());
    if (!def)
        sinObjeto();
    return def->strTipo();
}

// An entry without a field object fails here, whereas clsRegError::strMsgBox treats the same entry
// as having an empty field name.
const std::string& nombreCampo(const clsRegError& registro)
{
    if (!registro.objCampo())
        sinObjeto();
    return registro.objCampo()->strNombre();
}

} // namespace

// ---------------------------------------------------------------------------
// Tests and codes

bool clsListaErrores::booHayRegistros(std::string p_strTipo)
{
    // No list means nothing recorded, so the answer is false. This differs from an entry that
    // cannot be tested, which gives true further down.
    if (!m_colErrores)
        return false;
    kovel::ErrorTrap trap;
    bool hay = false;
    // The walk stops at the first entry that meets the test, so later entries are neither tested
    // nor able to fail. The count is asked again on each turn.
    for (int i = 1; i <= m_colErrores->count() && !hay; ++i) {
        const bool hecho = trap.step("booHayRegistros", [&] {
            hay = gestor(m_objGestorErrores).booRegistroEsTipo(entradaEn(m_colErrores, i), p_strTipo);
        });
        // A test that fails counts as met.
        if (!hecho)
            hay = true;
    }
    return hay;
}

// The type sought is the constant of clsGestorErrores, while objPrimerError asks the manager for
// its code. With an empty list the answer is false before the manager is used at all.
bool clsListaErrores::booHayErroresGraves()
{
    return booHayRegistros(clsGestorErrores::kCodigoGRAVE);
}

bool clsListaErrores::booHayAvisos()
{
    return booHayRegistros(clsGestorErrores::kCodigoAVISO);
}

bool clsListaErrores::booHayMensajes()
{
    return booHayRegistros(clsGestorErrores::kCodigoMENSAJE);
}

// Without a manager the code is an empty text, not a failure, so a caller must not take the result
// as a usable type without looking at it.
std::string clsListaErrores::strCodigoGRAVE() const
{
    return m_objGestorErrores ? m_objGestorErrores->strCodigoGRAVE() : std::string();
}

std::string clsListaErrores::strCodigoAVISO() const
{
    return m_objGestorErrores ? m_objGestorErrores->strCodigoAVISO() : std::string();
}

std::string clsListaErrores::strCodigoMENSAJE() const
{
    return m_objGestorErrores ? m_objGestorErrores->strCodigoMENSAJE() : std::string();
}

// ---------------------------------------------------------------------------
// First entry of a type

std::string clsListaErrores::strPrimerObjetoErroneo(const std::string& strTipo)
{
    const char* titulo = "Primer Objeto Erróneo";
    kovel::ErrorTrap trap;
    std::string objeto;
    // hay, and not a special starting value in menor, marks that a candidate exists, so an order
    // of any value can win. With orders 30, 10 and 10 the first entry is taken, the second
    // replaces it and the third is refused because 10 < 10 is false.
    std::int32_t menor = 0;
    bool hay = false;
    cadaEntrada(trap, titulo, m_colErrores, [&](const std::shared_ptr<clsRegError>& registro) {
        if (tipoDe(m_objGestorErrores, *registro) != strTipo)
            return;
        // The lookup works on a copy, and the name kept below is read from the entry again.
        // Whatever the lookup does to its argument therefore never reaches the result.
        std::string nombre = registro->strObjeto();
        const auto def = gestor(m_objGestorErrores).objDefObjeto(nombre);
        if (!def)
            sinObjeto();
        // Only a strictly lower order replaces the choice: among equal
        // orders the entry recorded first stays.
        if (!hay || def->lngOrden() < menor) {
            hay = true;
            menor = def->lngOrden();
            objeto = registro->strObjeto();
        }
    });
    // One failed entry discards the choice, since that entry might have been the one with the
    // lowest order. Callers see the same empty text as when no entry has the type.
    return trap.ok() ? objeto : std::string();
}

// The second stage of objPrimerObjeto: among the entries of this type and this exact object, it
// picks the field whose definition has the lowest order. The object is compared as written,
// without trimming or change of case.
std::string clsListaErrores::strPrimerCampoErroneo(const std::string& strObjeto, const std::string& strTipo)
{
    const char* titulo = "Primer Objeto Erróneo";
    kovel::ErrorTrap trap;
    std::string campo;
    std::int32_t menor = 0;
    bool hay = false;
    cadaEntrada(trap, titulo, m_colErrores, [&](const std::shared_ptr<clsRegError>& registro) {
        if (tipoDe(m_objGestorErrores, *registro) != strTipo || registro->strObjeto() != strObjeto)
            return;
        const std::string& nombre = nombreCampo(*registro);
        // A generic field is not looked up with objDefCampo; it gets this order instead. If a
        // generic field is recorded first and then a field of order 20, the second wins since 20 <
        // 99999999. With generic fields alone, the first recorded stays.
        std::int32_t orden = kOrdenCampoGenerico;
        if (!gestor(m_objGestorErrores).booCampoGenerico(nombre)) {
            // Copies again, so that the lookup cannot alter strObjeto, against which the following
            // entries are still compared.
            std::string o = strObjeto;
            std::string c = nombre;
            const auto def = gestor(m_objGestorErrores).objDefCampo(o, c);
            if (!def)
                sinObjeto();
            orden = def->lngOrden();
        }
        if (!hay || orden < menor) {
            hay = true;
            menor = orden;
            campo = nombre;
        }
    });
    return trap.ok() ? campo : std::string();
}

// Narrows the list in three walks: the first object of the type, then the first field within that
// object, then the lowest error order among the entries that match type, object and field. If one
// object has errors of orders 5 and 2 on its first field, the entry of order 2 is returned, even
// if an error of order 1 exists on a later field.
std::shared_ptr<clsRegError> clsListaErrores::objPrimerObjeto(const std::string& strTipo, bool booMostrarMensaje)
{
    const std::string titulo = "objPrimerObjeto: " + strTipo;
    std::shared_ptr<clsRegError> primero;
    const std::string objeto = strPrimerObjetoErroneo(strTipo);
    if (!objeto.empty()) {
        const std::string campo = strPrimerCampoErroneo(objeto, strTipo);
        kovel::ErrorTrap trap;
        std::int32_t menor = 0;
        // The list is there: the first object came out of it.
        cadaEntrada(trap, titulo, m_colErrores, [&](const std::shared_ptr<clsRegError>& registro) {
            // The order of the tests matters: nombreCampo fails on an entry without a field
            // object, so it is reached only by entries whose type and object already match.
            if (tipoDe(m_objGestorErrores, *registro) != strTipo || registro->strObjeto() != objeto
                || nombreCampo(*registro) != campo)
                return;
            const auto def = gestor(m_objGestorErrores).objDefError(registro->lngCodigo());
            if (!def)
                sinObjeto();
            // A null primero stands for "no candidate yet", the part hay plays in the two searches
            // above. Equal orders keep the entry recorded first.
            if (!primero || def->lngOrden() < menor) {
                menor = def->lngOrden();
                primero = registro;   // the entry colErrores holds, not a copy
            }
        });
    }
    // trap.ok() is not asked here, unlike in the two earlier searches: if an entry fails in this
    // last walk, the choice among the others still stands. The box also appears when an earlier
    // search failed and so gave an empty object name.
    if (!primero && booMostrarMensaje)
        kovel::showMessage(kovel::MsgIcon::Information, kovel::MsgButtons::OK, "",
                           "No se pudo encontrar ningún registro del tipo '" + strTipo + "' en la lista de errores.");
    return primero;
}

// Asks for the box when nothing is found, so callers that may face a list without grave errors
// test booHayErroresGraves first. An exception that gets this far becomes null without a message
// from this method.
std::shared_ptr<clsRegError> clsListaErrores::objPrimerError()
{
    try {
        return objPrimerObjeto(gestor(m_objGestorErrores).strCodigoGRAVE(), true);
    } catch (...) {
        return nullptr;
    }
}

std::shared_ptr<clsRegError> clsListaErrores::objPrimerMensaje()
{
    try {
        return objPrimerObjeto(gestor(m_objGestorErrores).strCodigoMENSAJE(), true);
    } catch (...) {
        return nullptr;
    }
}

// Passes false, unlike the two methods above: finding no warning gives null without a box.
std::shared_ptr<clsRegError> clsListaErrores::objPrimerAviso()
{
    try {
        return objPrimerObjeto(gestor(m_objGestorErrores).strCodigoAVISO(), false);
    } catch (...) {
        return nullptr;
    }
}

std::string clsListaErrores::strMensajePrimerError(const Gestor& p_objGesErrores, std::string p_strIdioma)
{
    // This test comes first to keep the box of objPrimerError from appearing on a list that has no
    // grave errors.
    if (!booHayErroresGraves())
        return std::string();
    const auto registro = objPrimerError();
    if (!registro)
        return std::string();
    std::string campo;
    // Two managers take part: the list's own one decides which entry comes first, and the one
    // passed in supplies the wording. The field name that strMsgBox writes to campo is dropped
    // here.
    return registro->strMsgBox(p_objGesErrores, p_strIdioma, campo);
}

std::string clsListaErrores::strMensajePrimerAviso(const Gestor& p_objGesErrores, std::string p_strIdioma)
{
    if (!booHayAvisos())
        return std::string();
    const auto registro = objPrimerAviso();
    if (!registro)
        return std::string();
    std::string campo;
    return registro->strMsgBox(p_objGesErrores, p_strIdioma, campo);
}

// ---------------------------------------------------------------------------
// Listings

CollectionPtr clsListaErrores::colErroresEnTexto(const Gestor& objGE, const std::string& strIdioma,
                                                 const std::string& strTipo)
{
    const char* titulo = "colErroresEnTexto";
    auto textos = Collection::create();
    kovel::ErrorTrap trap;
    cadaEntrada(trap, titulo, m_colErrores, [&](const std::shared_ptr<clsRegError>& registro) {
        // The type is looked up in the manager passed in, not in the list's own, so it must define
        // the codes of all the entries, including those of other types.
        if (tipoDe(objGE, *registro) != strTipo)
            return;
        std::string campo;
        textos->add(Value(registro->strMsgBox(objGE, strIdioma, campo)));
    });
    // Null means that at least one step failed, and no partial list is given. A list without
    // entries of the type gives a collection that is empty but not null.
    return trap.ok() ? textos : nullptr;
}

CollectionPtr clsListaErrores::colListadoErrores(const Gestor& p_objGesErrores, std::string p_strIdioma)
{
    return colErroresEnTexto(p_objGesErrores, p_strIdioma, clsGestorErrores::kCodigoGRAVE);
}

CollectionPtr clsListaErrores::colListadoAvisos(const Gestor& p_objGesErrores, std::string p_strIdioma)
{
    return colErroresEnTexto(p_objGesErrores, p_strIdioma, clsGestorErrores::kCodigoAVISO);
}

CollectionPtr clsListaErrores::colListadoGenerico(const Gestor& p_objGesErrores, std::string p_strIdioma)
{
    const char* titulo = "colListadoGenerico";
    auto elementos = Collection::create();
    kovel::ErrorTrap trap;
    cadaEntrada(trap, titulo, m_colErrores, [&](const std::shared_ptr<clsRegError>& registro) {
        std::string descripcionCampo, descripcionError, tipo;
        registro->ObtenerPartesError(p_objGesErrores, p_strIdioma, descripcionCampo, descripcionError, tipo);

        // The box text on one line: its line feeds become points and its
        // carriage returns blanks.
        std::string campo;
        std::string completo = registro->strMsgBox(p_objGesErrores, p_strIdioma, campo);
        // strMsgBox separates field and error with a carriage return, so "Campo: Fecha\rDato
        // obligatorio" becomes "Campo: Fecha Dato obligatorio". A pair "\r\n" inside a description
        // becomes a blank followed by a point.
        completo = text::replace(completo, "\n", ".");
        completo = text::replace(completo, "\r", " ");

        const clsGestorErrores& propio = gestor(m_objGestorErrores);
        std::string tipoListado;
        // The type came from the manager passed in and is brought to the codes of the list's own
        // manager. Those codes are tried first; the fixed texts count only for a type that is none
        // of them. With any other type TIPO stays empty, but the element is still added.
        if (tipo == propio.strCodigoGRAVE() || tipo == propio.strCodigoAVISO() || tipo == propio.strCodigoMENSAJE())
            tipoListado = tipo;
        else if (tipo == "GRV")
            tipoListado = propio.strCodigoGRAVE();
        else if (tipo == "AVI")
            tipoListado = propio.strCodigoAVISO();
        else if (tipo == "MSG")
            tipoListado = propio.strCodigoMENSAJE();

        auto elemento = Collection::create();
        // These four keys are the contract with whoever reads the listing, and each element
        // carries all of them, even when a text is empty.
        elemento->add(Value(tipoListado), "TIPO");
        elemento->add(Value(completo), "MENSAJE_COMPLETO");
        elemento->add(Value(descripcionCampo), "DES_CAMPO");
        elemento->add(Value(descripcionError), "DES_ERROR");
        elementos->add(elemento);
    });
    // strMsgBox and ObtenerPartesError keep traps of their own, and their failures show as empty
    // texts. An undefined error code can thus leave blank parts in an element without turning the
    // whole listing into null.
    return trap.ok() ? elementos : nullptr;
}

// ---------------------------------------------------------------------------
// Counts and positions

std::int32_t clsListaErrores::lngNumElementosRegistrados() const
{
    return m_colErrores ? m_colErrores->count() : 0;
}

std::int32_t clsListaErrores::lngNumRegistrosTipo(const Gestor& objGE, const std::string& strTipo)
{
    if (!m_colErrores)
        return 0;
    // Both sides are trimmed and put in upper case, so "grv " counts entries of type "GRV". The
    // searches for the first entry compare exactly.
    const std::string buscado = text::ucaseTrim(strTipo);
    std::int32_t n = 0;
    for (int i = 1; i <= m_colErrores->count(); ++i) {
        // An entry whose type cannot be found out through the manager given
        // is counted.
        bool cuenta = true;
        // A plain try instead of a trap: nothing is told to the user while counting. With one
        // entry of the type sought, one of another type and one whose code is undefined, the
        // result is 2.
        try {
            cuenta = text::ucaseTrim(tipoDe(objGE, *entradaEn(m_colErrores, i))) == buscado;
        } catch (...) {
            cuenta = true;
        }
        if (cuenta)
            ++n;
    }
    return n;
}

// The code sought comes from the list's own manager and the types of the entries from p_objGesErr.
// A failure to get the code gives 0, while a failure on a single entry adds one to the count.
std::int32_t clsListaErrores::lngNumErroresGraves(const Gestor& p_objGesErr)
{
    try {
        return lngNumRegistrosTipo(p_objGesErr, gestor(m_objGestorErrores).strCodigoGRAVE());
    } catch (...) {
        return 0;
    }
}

std::int32_t clsListaErrores::lngNumAvisos(const Gestor& p_objGesErr)
{
    try {
        return lngNumRegistrosTipo(p_objGesErr, gestor(m_objGestorErrores).strCodigoAVISO());
    } catch (...) {
        return 0;
    }
}

std::int32_t clsListaErrores::lngNumMensajes(const Gestor& p_objGesErr)
{
    try {
        return lngNumRegistrosTipo(p_objGesErr, gestor(m_objGestorErrores).strCodigoMENSAJE());
    } catch (...) {
        return 0;
    }
}

void clsListaErrores::ObtenerPartesError(const Gestor& p_objGestorErrores, std::int32_t p_lngError,
                                         std::string p_strIdioma, std::string& p_strDescripcionCampo,
                                         std::string& p_strDescripcionError, std::string& p_strTipo)
{
    // Cleared before anything can fail, so a position out of range leaves three empty texts and
    // not the values of an earlier call.
    p_strDescripcionCampo.clear();
    p_strDescripcionError.clear();
    p_strTipo.clear();
    try {
        // Valid positions run from 1 to the count. With three entries, 0 and 4 return quietly with
        // the texts empty.
        if (!m_colErrores || p_lngError < 1 || p_lngError > m_colErrores->count())
            return;
        entradaEn(m_colErrores, p_lngError)
            ->ObtenerPartesError(p_objGestorErrores, p_strIdioma, p_strDescripcionCampo, p_strDescripcionError,
                                 p_strTipo);
    } catch (...) {
    }
}

std::shared_ptr<clsPropiedadesError> clsListaErrores::objPropiedadesRegistro(std::int32_t p_lngRegistro,
                                                                             const Gestor& p_objGE,
                                                                             std::string p_strIdioma)
{
    try {
        // Null stands for a position out of range or an entry that cannot be read. For a valid
        // entry a record comes back even when some of its descriptions cannot be found.
        if (!m_colErrores || p_lngRegistro < 1 || p_lngRegistro > m_colErrores->count())
            return nullptr;
        return entradaEn(m_colErrores, p_lngRegistro)->objPropiedades(p_objGE, p_strIdioma);
    } catch (...) {
        return nullptr;
    }
}

// ---------------------------------------------------------------------------
// The dialog

void clsListaErrores::GestionMensaje(std::string p_strIdioma, std::string p_strTitulo, bool& p_booHayErrorGrave,
                                     bool& p_booContinuar, bool& p_booEnfocar, std::string& p_strObjeto,
                                     std::string& p_strPropiedad, bool p_booSimboloError)
{
    const char* titulo = "GestionMensaje";
    kovel::ErrorTrap trap;
    const std::string pregunta = p_strIdioma == "E" ? "Jarraitu nahi duzu?" : "¿Desea continuar?";

    // These are the answers for a list with neither grave errors nor warnings: go on, focus
    // nothing. The property must be emptied here because strMsgBox writes it only in some cases
    // and otherwise leaves it as it was.
    p_booHayErrorGrave = false;
    p_booContinuar = true;
    p_booEnfocar = false;
    p_strObjeto.clear();
    p_strPropiedad.clear();

    // Grave errors go first and hide the warnings. Since booHayRegistros counts an entry it cannot
    // test as met, such an entry also leads here and stops the caller from continuing.
    if (booHayErroresGraves()) {
        p_booHayErrorGrave = true;
        p_booContinuar = false;
        const auto registro = objPrimerError();
        // With no entry to show, the method ends with the grave error still marked and continuing
        // still refused; object and property stay empty.
        if (!registro)
            return;
        std::string texto;
        trap.step(titulo, [&] {
            p_strObjeto = registro->strObjeto();
            texto = registro->strMsgBox(m_objGestorErrores, p_strIdioma, p_strPropiedad);
            // The property is filled for a field that is neither generic nor blank. An error on a
            // generic field therefore names the object but asks for no focus.
            if (!p_strPropiedad.empty())
                p_booEnfocar = true;
        });
        // A step apart from the one above, so the box is still shown when the text could not be
        // prepared.
        trap.step(titulo, [&] {
            kovel::showMessage(p_booSimboloError ? kovel::MsgIcon::Critical : kovel::MsgIcon::Exclamation,
                               kovel::MsgButtons::OK, p_strTitulo, texto);
        });
    } else if (booHayAvisos()) {
        // Without an entry no question is asked and the starting answers stand, so the caller goes
        // on.
        const auto registro = objPrimerAviso();
        if (!registro)
            return;
        std::string texto;
        trap.step(titulo, [&] {
            p_strObjeto = registro->strObjeto();
            texto = registro->strMsgBox(m_objGestorErrores, p_strIdioma, p_strPropiedad) + "\r\n\r\n" + pregunta;
        });
        kovel::MsgAnswer respuesta = kovel::MsgAnswer::No;
        // A question that fails counts as answered No.
        trap.step(titulo, [&] {
            respuesta = kovel::showMessage(kovel::MsgIcon::Question, kovel::MsgButtons::YesNo, p_strTitulo, texto);
        });
        // The focus is asked for only when the user does not go on. After a Yes the object and
        // property are still filled in, so callers must decide by p_booEnfocar and not by whether
        // those texts are empty.
        if (respuesta != kovel::MsgAnswer::Yes) {
            p_booContinuar = false;
            if (!p_strPropiedad.empty())
                p_booEnfocar = true;
        }
    }
}
