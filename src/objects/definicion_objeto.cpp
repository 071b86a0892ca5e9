// clsDefinicionObjeto: loading of the property rows, the attribute queries,
// and the starting values of new instances. The output forms live in
// definicion_objeto_salida.cpp.
#include "objects/definicion_objeto.h"

#include "common/fcc.h"
#include "objects/objetos_comun.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"

using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;
namespace text = kovel::text;
using namespace objetos_detalle;

namespace {

// The starting long of a default text: its leading number rounded to the
// nearest long, halves to even; 0 for an empty text.
std::int32_t longPorDefecto(const std::string& p_strTexto)
{
    // The rounding turns a leading number of 2.5 into 2 and one of 3.5 into 4. The empty text is
    // settled first and never reaches the conversion.
    if (p_strTexto.empty())
        return 0;
    return clng(Value(kovel::leadingNumber(p_strTexto)));
}

// The column names of the kept columns, in the order of Columna.
constexpr std::string_view kNombresColumna[] = {
    "CAMPO",    "TIPO",    "TIPO_DATO", "TIPO_EXT",  "TIPO_SAL",    "MODALIDAD",  "TAG",       "NUM",        "LON_EXT",
    "LON_SAL",  "CONTADOR", "CONTADOR_ALTERNATIVO", "PARTIDA", "DECIMALES", "OBLIGATORIO", "ADMITE_NEG", "SUBPARTIDA"};

} // namespace

// Gives the kept reading of the row at a place counted from 1, or null when the place is out of
// range or does not hold a collection. Callers take null as "not readable this way" and go on to
// the reading that reports the failure.
clsDefinicionObjeto::FilaLeida* clsDefinicionObjeto::filaEn(int p_lngLugar)
{
    const kovel::Collection* filas = Propiedades.get();
    if (!filas || p_lngLugar < 1 || p_lngLugar > filas->count())
        return nullptr;
    const kovel::ObjectRef* ref = (filas->begin() + (p_lngLugar - 1))->value.objectRef();
    // The type has to be checked here, because filaNueva casts the pointer to a Collection without
    // a check of its own.
    if (!ref || !ref->ptr || ref->type != std::type_index(typeid(kovel::Collection)))
        return nullptr;
    const auto lugar = static_cast<std::size_t>(p_lngLugar - 1);
    // A kept reading is valid only for the very row object it was made from. If rows were added,
    // removed or replaced, the pointer at this place differs and the reading starts afresh.
    if (lugar < m_filasLeidas.size() && m_filasLeidas[lugar].fila.get() == ref->ptr.get())
        return &m_filasLeidas[lugar];
    return filaNueva(lugar, *ref);
}

// Starts an unread entry for the row. The place must already be within the count of Propiedades,
// as filaEn ensures. Growing the vector moves its entries, so a FilaLeida pointer must not be held
// across a call for another row.
clsDefinicionObjeto::FilaLeida* clsDefinicionObjeto::filaNueva(std::size_t p_lngLugar, const kovel::ObjectRef& p_ref)
{
    const auto total = static_cast<std::size_t>(Propiedades->count());
    if (m_filasLeidas.size() < total)
        m_filasLeidas.resize(total);
    FilaLeida& leida = m_filasLeidas[p_lngLugar];
    leida = FilaLeida{};
    // The entry shares ownership of the row. While it is kept, no new row can take the same
    // address, which is what makes the pointer comparison in filaEn reliable.
    leida.fila = std::static_pointer_cast<kovel::Collection>(p_ref.ptr);
    leida.revision = leida.fila->revision();
    return &leida;
}

namespace {

// The cell's text as it was kept, and its converted text (always inside
// the store).
std::string_view crudoDe(const std::string& p_strTextos, std::uint32_t p_inicio, std::uint32_t p_largo)
{
    // The view points into the row's store and is good only until the next conversion in that row,
    // which may enlarge or rewrite the store. Callers copy what they need before they ask for
    // another cell.
    return std::string_view(p_strTextos.data() + p_inicio, p_largo);
}

// Whether the cell's text now is the one kept (cells are short: the bytes
// are compared here rather than through a library call).
bool mismoTexto(const std::string& p_strActual, const char* p_strKept, std::uint32_t p_largo)
{
    // The length is compared first, which also bounds the loop. The match is exact: a cell changed
    // from "str" to "STR" counts as changed and is converted again.
    if (p_strActual.size() != p_largo)
        return false;
    const char* actual = p_strActual.data();
    for (std::uint32_t i = 0; i < p_largo; ++i)
        if (actual[i] != p_strKept[i])
            return false;
    return true;
}

// Past this size the store of a row's texts is rewritten with the live
// texts alone (cells converted again append theirs).
constexpr std::size_t kTextosMaximo = 2048;

} // namespace

// The quick way to a cell. Place 0 means "find the row by name"; any other value is taken as the
// row's place and the name is not looked at. False never shows a box: the caller then reads the
// cell the plain way, inside an ErrorTrap, and that reading reports the problem.
bool clsDefinicionObjeto::celdaLeida(const std::string& p_strPropiedad, int p_lngLugar, Columna p_columna,
                                     Leida& p_leida)
{
    if (p_lngLugar == 0) {
        if (!Propiedades)
            return false;
        // A property's queries come one after the other (its type, then
        // its value, ...): the place the name was found last is tried first.
        // Keys are unique, so the row whose key is the name is the one a
        // lookup finds.
        const kovel::Collection& filas = *Propiedades;
        if (m_strUltimoNombre == p_strPropiedad &&
            filas.keyIs(m_lngUltimoLugar, p_strPropiedad)) {
            p_lngLugar = m_lngUltimoLugar;
        } else {
            const auto lugar = filas.indexOf(p_strPropiedad);
            if (!lugar)
                return false;
            p_lngLugar = *lugar;
            m_strUltimoNombre = p_strPropiedad;
            m_lngUltimoLugar = p_lngLugar;
        }
    }
    FilaLeida* leida = filaEn(p_lngLugar);
    if (!leida)
        return false;
    const kovel::Collection& fila = *leida->fila;
    const Celda& celda = leida->celdas[p_columna];
    // The usual case: converted, its place seen since the row last moved,
    // and the cell (which a reference kept from before may have written)
    // still holding the text it was converted from.
    if (celda.estado == Celda::Lista && celda.lugarVisto && celda.esTexto && leida->revision == fila.revision()) {
        // An equal revision guarantees the place but not the contents, since a cell can be written
        // through a reference without the row moving. Leaving out this comparison would return
        // numbers converted from an old text.
        const std::string* actual = (fila.begin() + celda.lugar)->value.asString();
        if (actual && mismoTexto(*actual, leida->textos.data() + celda.inicio, celda.largoCrudo)) {
            p_leida.crudo = crudoDe(leida->textos, celda.inicio, celda.largoCrudo);
            p_leida.texto = crudoDe(leida->textos, celda.inicioTexto, celda.largoTexto);
            p_leida.numero = celda.numero;
            return true;
        }
    }
    return celdaComprobada(*leida, p_columna, p_leida);
}

// The second way, for a cell whose place is in doubt, that failed before or that has not been
// read. It tries to confirm the kept place by its key, which is cheaper than a search, and
// converts again only when the place or the text no longer agrees.
bool clsDefinicionObjeto::celdaComprobada(FilaLeida& p_leida, Columna p_columna, Leida& p_resultado)
{
    const kovel::Collection& fila = *p_leida.fila;
    Celda& celda = p_leida.celdas[p_columna];
    if (celda.estado != Celda::SinLeer) {
        if (p_leida.revision != fila.revision()) {
            // Something may have moved in the row: every place is seen anew.
            p_leida.revision = fila.revision();
            for (Celda& c : p_leida.celdas)
                c.lugarVisto = false;
        }
        // The kept place counts from 0 and keyIs counts from 1: a column found third is kept as 2
        // and checked as 3. The comparison with count comes first because the row may have become
        // shorter.
        if (!celda.lugarVisto && celda.lugar < static_cast<std::uint32_t>(fila.count()) &&
            fila.keyIs(static_cast<int>(celda.lugar) + 1, kNombresColumna[p_columna]))
            celda.lugarVisto = true;
        if (celda.lugarVisto && celda.esTexto) {
            const std::string* actual = (fila.begin() + celda.lugar)->value.asString();
            if (actual && mismoTexto(*actual, p_leida.textos.data() + celda.inicio, celda.largoCrudo)) {
                // The text that failed is still there, so it would fail again. False sends the
                // caller to its trapped reading, which shows the box each time.
                if (celda.estado != Celda::Lista)
                    return false;
                p_resultado.crudo = crudoDe(p_leida.textos, celda.inicio, celda.largoCrudo);
                p_resultado.texto = crudoDe(p_leida.textos, celda.inicioTexto, celda.largoTexto);
                p_resultado.numero = celda.numero;
                return true;
            }
        }
    }
    return convertirCelda(p_leida, p_columna, p_resultado);
}

// Reads the cell, keeps its raw text and stores the converted text and number beside it. A cell
// that holds no string is converted at each query, because the comparison that allows reuse needs
// a string.
bool clsDefinicionObjeto::convertirCelda(FilaLeida& p_leida, Columna p_columna, Leida& p_resultado)
{
    // Not converted yet, or the row changed: convert the cell as it is now.
    const kovel::Collection& fila = *p_leida.fila;
    Celda& celda = p_leida.celdas[p_columna];
    // Resetting the cell before the store is rewritten leaves its old text out of the live ones.
    celda = Celda{};
    if (p_leida.revision != fila.revision()) {
        p_leida.revision = fila.revision();
        // The other cells must lose their confirmed places together with the change of revision.
        // Otherwise the quick way would find the revisions equal and trust places from before the
        // row moved.
        for (Celda& c : p_leida.celdas)
            c.lugarVisto = false;
    }
    // The size is tested before the new text is appended, so the store may pass the limit for a
    // while: at 2048 bytes nothing happens, and the first conversion that finds 2049 or more
    // rewrites it.
    if (p_leida.textos.size() > kTextosMaximo) {
        std::string vivos;
        for (Celda& c : p_leida.celdas) {
            if (c.estado == Celda::SinLeer)
                continue;
            const std::uint32_t inicio = static_cast<std::uint32_t>(vivos.size());
            vivos += crudoDe(p_leida.textos, c.inicio, c.largoCrudo);
            // A cell whose converted text equals the raw one has a single copy with both offsets
            // on it, and the rewriting keeps it so. Both texts are copied with the old offsets
            // before the new ones are set.
            const std::uint32_t inicioTexto =
                c.inicioTexto == c.inicio ? inicio : static_cast<std::uint32_t>(vivos.size());
            if (c.inicioTexto != c.inicio)
                vivos += crudoDe(p_leida.textos, c.inicioTexto, c.largoTexto);
            c.inicio = inicio;
            c.inicioTexto = inicioTexto;
        }
        p_leida.textos = std::move(vivos);
    }
    const auto lugar = fila.indexOf(kNombresColumna[p_columna]);
    if (!lugar)
        return false;   // left unread: the caller's reading shows the missing column each time
    celda.lugar = static_cast<std::uint32_t>(*lugar - 1);
    celda.lugarVisto = true;
    const Value& valor = (fila.begin() + celda.lugar)->value;
    celda.esTexto = valor.asString() != nullptr;
    const std::string crudo = valor.toText();
    celda.inicio = static_cast<std::uint32_t>(p_leida.textos.size());
    celda.largoCrudo = static_cast<std::uint32_t>(crudo.size());
    p_leida.textos += crudo;
    // Marked as failed before the conversion is tried, so an exception leaves the cell in that
    // state with its raw text kept; celdaComprobada then recognises the same text and does not try
    // again.
    celda.estado = Celda::Fallida;
    std::string texto;
    bool textoEsCrudo = false;
    try {
        switch (p_columna) {
        case kNum:
        case kLonExt:
        case kLonSal:
        case kContador:
        case kContadorAlternativo:
            celda.numero = clng(Value(text::ucaseTrim(crudo)));
            texto = clave(celda.numero);   // the map key of a counter
            break;
        case kPartida: {
            // A blank PARTIDA is 0, whereas the counter columns above hand a blank to clng as it
            // is. Only the number is of use here; the converted text stays empty.
            const std::string recortado = text::trim(crudo);
            celda.numero = recortado.empty() ? 0 : clng(Value(recortado));
            break;
        }
        case kDecimales: {
            const std::string recortado = text::trim(crudo);
            // Only the leading number of DECIMALES counts, while PARTIDA hands its whole trimmed
            // text to clng. decimalesDe and partidaDeFila repeat these two rules and have to
            // change with them.
            celda.numero = recortado.empty() ? 0 : cint(kovel::leadingNumber(recortado));
            break;
        }
        case kTipoDato:
            texto = text::ucaseTrim(crudo);
            celda.numero = objetos_detalle::claseTipoDato(texto);
            // When trimming and upper-casing change nothing, as with "STR", the raw text serves as
            // the converted one and is not stored twice; " str " needs a second text.
            textoEsCrudo = texto == crudo;
            break;
        default:
            texto = text::ucaseTrim(crudo);
            textoEsCrudo = texto == crudo;
            break;
        }
    } catch (...) {
        // Kept as failed: every query reads the cell again and shows why.
        return false;
    }
    if (textoEsCrudo) {
        celda.inicioTexto = celda.inicio;
    } else {
        celda.inicioTexto = static_cast<std::uint32_t>(p_leida.textos.size());
        p_leida.textos += texto;
    }
    celda.largoTexto = static_cast<std::uint32_t>(texto.size());
    celda.estado = Celda::Lista;
    p_resultado.crudo = crudoDe(p_leida.textos, celda.inicio, celda.largoCrudo);
    p_resultado.texto = crudoDe(p_leida.textos, celda.inicioTexto, celda.largoTexto);
    p_resultado.numero = celda.numero;
    return true;
}

// Confirms that a row is stored under the name its CAMPO gives, and answers 0 when it is not,
// which celdaLeida takes as a search by name. Propiedades must exist; lugarDeNombre calls this
// only after a cell has been read through it.
int clsDefinicionObjeto::lugarPropio(int p_lngLugar, std::string_view p_strNombre) const
{
    // Keys are unique, so the row whose key matches the name is the one the
    // name finds; an empty name finds nothing.
    return Propiedades->keyIs(p_lngLugar, p_strNombre) ? p_lngLugar : 0;
}

// Gives the name of the row at a place, and the place itself when later queries may use it in
// place of the name. A row stored under "A" whose CAMPO now says "B" gives "B" and 0, so those
// queries look for "B" as any search by name would.
int clsDefinicionObjeto::lugarDeNombre(int p_lngLugar, std::string& p_strNombre)
{
    Leida campo;
    if (celdaLeida(std::string(), p_lngLugar, kCampo, campo)) {
        p_strNombre = campo.texto;
        return lugarPropio(p_lngLugar, campo.texto);
    }
    p_strNombre = strPropiedad(static_cast<std::int16_t>(p_lngLugar));
    return 0;
}

// The plain way to a row, used inside trap steps, where a failure becomes a box with the title of
// the query.
CollectionPtr clsDefinicionObjeto::fila(const std::string& p_strPropiedad) const
{
    return exigir(Propiedades)->collection(p_strPropiedad);
}

// The key is CAMPO as the row holds it, neither trimmed nor upper-cased, while strPropiedad gives
// the converted name. The two can therefore differ, which is the case lugarPropio looks for. Any
// failure to add the row gives false.
bool clsDefinicionObjeto::booCargarPropiedad(const CollectionPtr& p_colFila)
{
    ErrorTrap trap;
    trap.step("Cargar Propiedad", [&] {
        const std::string campo = celda(p_colFila, "CAMPO");
        exigir(Propiedades)->add(p_colFila, campo);
    });
    return trap.ok();
}

// Tries the kept reading first and falls back on the trapped one, which shows the box and leaves
// the empty text. The fallback finds the row by name alone, so a caller that passes a place must
// pass the name of that same row with it.
std::string clsDefinicionObjeto::textoColumna(const std::string& p_strPropiedad, Columna p_columna,
                                              const char* p_strTitulo, int p_lngLugar)
{
    Leida c;
    if (celdaLeida(p_strPropiedad, p_lngLugar, p_columna, c))
        return std::string(c.texto);
    std::string resultado;
    ErrorTrap trap;
    trap.step(p_strTitulo,
              [&] { resultado = text::ucaseTrim(celda(fila(p_strPropiedad), kNombresColumna[p_columna])); });
    return resultado;
}

std::int32_t clsDefinicionObjeto::longColumna(const std::string& p_strPropiedad, Columna p_columna,
                                              const char* p_strTitulo, int p_lngLugar)
{
    Leida c;
    if (celdaLeida(p_strPropiedad, p_lngLugar, p_columna, c))
        return c.numero;
    std::int32_t resultado = 0;
    ErrorTrap trap;
    trap.step(p_strTitulo, [&] {
        // This must convert just as convertirCelda does for the counter columns, or a query's
        // result would depend on which of the two ways answered it.
        resultado = clng(Value(text::ucaseTrim(celda(fila(p_strPropiedad), kNombresColumna[p_columna]))));
    });
    return resultado;
}

// The mark is compared with the trimmed, upper-cased text, so p_strMarca has to be in upper case:
// a cell with " s " matches "S". A cell that cannot be read gives false after its box.
bool clsDefinicionObjeto::marcaColumna(const std::string& p_strPropiedad, Columna p_columna, const char* p_strMarca,
                                       const char* p_strTitulo)
{
    Leida c;
    if (celdaLeida(p_strPropiedad, 0, p_columna, c))
        return c.texto == p_strMarca;
    bool resultado = false;
    ErrorTrap trap;
    trap.step(p_strTitulo, [&] {
        resultado = text::ucaseTrim(celda(fila(p_strPropiedad), kNombresColumna[p_columna])) == p_strMarca;
    });
    return resultado;
}

std::int32_t clsDefinicionObjeto::lngNumero(const std::string& p)
{
    return longColumna(p, kNum, "Longitud del campo");
}

std::int32_t clsDefinicionObjeto::lngLongitudExterna(const std::string& p)
{
    return longColumna(p, kLonExt, "Longitud externa del campo");
}

std::int32_t clsDefinicionObjeto::lngLongitudSalida(const std::string& p)
{
    return longColumna(p, kLonSal, "Longitud salida del campo");
}

std::int32_t clsDefinicionObjeto::lngContador(const std::string& p)
{
    return longColumna(p, kContador, "Contador");
}

std::int32_t clsDefinicionObjeto::lngContadorAlternativo(const std::string& p)
{
    return longColumna(p, kContadorAlternativo, "Contador");
}

std::string clsDefinicionObjeto::strTipoMemoria(const std::string& p)
{
    return textoColumna(p, kTipo, "Tipo Memoria");
}

// For callers that handle a missing type themselves: there is no fallback and so no box, and
// p_strTipo keeps its earlier value when the answer is false.
bool clsDefinicionObjeto::booTipoMemoriaSinAviso(const std::string& p_strPropiedad, std::string& p_strTipo)
{
    Leida c;
    if (!celdaLeida(p_strPropiedad, 0, kTipo, c))
        return false;
    p_strTipo = c.texto;
    return true;
}

std::string clsDefinicionObjeto::strTipoDato(const std::string& p)
{
    return textoColumna(p, kTipoDato, "Tipo Dato");
}

std::string clsDefinicionObjeto::strTipoExterno(const std::string& p)
{
    return textoColumna(p, kTipoExt, "Tipo Externo");
}

std::string clsDefinicionObjeto::strTipoSalida(const std::string& p)
{
    return textoColumna(p, kTipoSal, "Tipo Salida");
}

std::string clsDefinicionObjeto::strModalidad(const std::string& p)
{
    return textoColumna(p, kModalidad, "Modalidad");
}

std::string clsDefinicionObjeto::strTag(const std::string& p)
{
    return textoColumna(p, kTag, "Tag");
}

std::string clsDefinicionObjeto::strPropiedad(std::int16_t p_intNdx)
{
    Leida c;
    // Places below 1 are passed as -1 because 0 would ask celdaLeida to search by name, here the
    // empty one. With -1 the quick way gives up and the trapped reading deals with the index.
    if (celdaLeida(std::string(), p_intNdx < 1 ? -1 : p_intNdx, kCampo, c))
        return std::string(c.texto);
    std::string resultado;
    ErrorTrap trap;
    trap.step("Propiedad",
              [&] { resultado = text::ucaseTrim(celda(exigir(Propiedades)->collection(p_intNdx), "CAMPO")); });
    return resultado;
}

bool clsDefinicionObjeto::booObligatorio(const std::string& p)
{
    return marcaColumna(p, kObligatorio, "S", "Obligatorio");
}

bool clsDefinicionObjeto::booAdmiteNegativo(const std::string& p)
{
    return marcaColumna(p, kAdmiteNeg, "S", "Admite Negativo");
}

bool clsDefinicionObjeto::booSubPartida(const std::string& p)
{
    return marcaColumna(p, kSubPartida, "X", "SubPartida");
}

// Descriptions are not among the kept columns, so each call reads the row. The text comes back as
// stored, untrimmed, and any language other than "E" after trimming and upper-casing takes the
// Spanish column.
std::string clsDefinicionObjeto::strDescripcion(const std::string& p_strPropiedad, const std::string& p_strIdioma)
{
    std::string resultado;
    ErrorTrap trap;
    trap.step("Descripcion", [&] {
        const char* columna = text::ucaseTrim(p_strIdioma) == "E" ? "DES_EUS" : "DES_CAS";
        resultado = celda(fila(p_strPropiedad), columna);
    });
    return resultado;
}

std::int32_t clsDefinicionObjeto::claseTipoDato(const std::string& p_strPropiedad, int p_lngLugar,
                                                std::string& p_strTexto)
{
    Leida c;
    if (celdaLeida(p_strPropiedad, p_lngLugar, kTipoDato, c)) {
        // The text is handed over only for the kind Otro, to spare the copy for the others. After
        // any other kind a caller must not rely on p_strTexto, which may still hold what it had
        // before.
        if (c.numero == Otro)
            p_strTexto = c.texto;
        return c.numero;
    }
    // The reading that fails shows its box once; its empty text is no kind.
    p_strTexto = strTipoDato(p_strPropiedad);
    return objetos_detalle::claseTipoDato(p_strTexto);
}

std::int32_t clsDefinicionObjeto::numeroDe(const std::string& p_strPropiedad, int p_lngLugar)
{
    return longColumna(p_strPropiedad, kNum, "Longitud del campo", p_lngLugar);
}

std::int32_t clsDefinicionObjeto::lngPartida(const std::string& p_strPropiedad)
{
    return partidaDe(p_strPropiedad, 0);
}

std::int32_t clsDefinicionObjeto::partidaDe(const std::string& p_strPropiedad, int p_lngLugar)
{
    Leida c;
    if (celdaLeida(p_strPropiedad, p_lngLugar, kPartida, c))
        return c.numero;
    std::int32_t resultado = 0;
    ErrorTrap trap;
    trap.step("Partida", [&] { resultado = partidaDeFila(fila(p_strPropiedad)); });
    return resultado;
}

// Takes the row itself, so a caller that already holds one needs no search by name. It has no
// trap: a text that clng rejects throws to the caller.
std::int32_t clsDefinicionObjeto::partidaDeFila(const CollectionPtr& p_colFila)
{
    const std::string texto = text::trim(celda(p_colFila, "PARTIDA"));
    return texto.empty() ? 0 : clng(Value(texto));
}

std::int16_t clsDefinicionObjeto::intDecimales(const std::string& p_strPropiedad)
{
    return decimalesDe(p_strPropiedad, 0);
}

std::int16_t clsDefinicionObjeto::decimalesDe(const std::string& p_strPropiedad, int p_lngLugar)
{
    Leida c;
    if (celdaLeida(p_strPropiedad, p_lngLugar, kDecimales, c))
        return static_cast<std::int16_t>(c.numero);
    std::int16_t resultado = 0;
    ErrorTrap trap;
    trap.step("Decimales", [&] {
        const std::string texto = text::trim(celda(fila(p_strPropiedad), "DECIMALES"));
        resultado = texto.empty() ? 0 : cint(kovel::leadingNumber(texto));
    });
    return resultado;
}

void clsDefinicionObjeto::ObtenerListaPropiedades(const CollectionPtr& p_colLista)
{
    // Failures here are ignored without a word: the list keeps what was
    // added before the failure.
    try {
        exigir(p_colLista)->clear();
        for (int i = 1; i <= exigir(Propiedades)->count(); ++i) {
            Leida campo;
            // The list receives CAMPO as stored: " nif " keeps its spaces and its case, where
            // strPropiedad would give "NIF".
            p_colLista->add(Value(celdaLeida(std::string(), i, kCampo, campo)
                                      ? std::string(campo.crudo)
                                      : celda(Propiedades->collection(i), "CAMPO")));
        }
    } catch (...) {
    }
}

Value clsDefinicionObjeto::varValorDefecto(const std::string& p_strPropiedad)
{
    // The empty text set here is also the answer when the step fails, so a caller cannot tell a
    // failure from an unknown type by the value alone.
    Value resultado = std::string();
    ErrorTrap trap;
    trap.step("Valor por defecto", [&] {
        const std::string texto = text::trim(celda(fila(p_strPropiedad), "VAL_DEF"));
        // strTipoMemoria has a trap of its own: a type that cannot be read shows its box there,
        // comes back empty and ends in the last branch, which gives the empty text.
        const std::string tipo = strTipoMemoria(p_strPropiedad);
        if (tipo == "CUR")
            resultado = texto.empty() ? kovel::Currency() : FCC::curBAS_MEM(texto, intDecimales(p_strPropiedad));
        else if (tipo == "LNG")
            resultado = longPorDefecto(texto);
        else if (tipo == "BOO")
            resultado = texto == "S";   // exact here, unlike creation
        else if (tipo == "STR")
            resultado = texto;
        else
            resultado = std::string();
    });
    return resultado;
}

// Empties the object and adds one starting value per property, keyed by CAMPO as stored. If the
// object cannot be emptied nothing is added. Without property rows the result is an empty object
// and true.
bool clsDefinicionObjeto::booCrearObjeto(const CollectionPtr& p_Objeto)
{
    ErrorTrap trap;
    if (!trap.step("Crear Objeto", [&] { exigir(p_Objeto)->clear(); }))
        return false;
    const int total = Propiedades ? Propiedades->count() : 0;
    for (int i = 1; i <= total; ++i) {
        // A property that fails is left out and creation goes on.
        trap.step("Crear Objeto", [&] {
            const CollectionPtr row = Propiedades->collection(i);
            const std::string campo = celda(row, "CAMPO");
            const std::string texto = text::trim(celda(row, "VAL_DEF"));
            const std::string tipo = strTipoMemoria(campo);
            Value valor;
            // These branches follow varValorDefecto except in two cases: a default of "s" makes a
            // BOO property true here and false there, and an unknown type shows a box here instead
            // of giving an empty text.
            if (tipo == "LNG")
                valor = longPorDefecto(texto);
            else if (tipo == "CUR")
                valor = texto.empty() ? kovel::Currency() : FCC::curBAS_MEM(texto, intDecimales(campo));
            else if (tipo == "BOO")
                valor = text::ucase(texto) == "S";
            else if (tipo == "STR")
                valor = texto;
            else {
                kovel::showInformation("Crear Objeto", "Propiedad de tipo desconocido '" + tipo + "'");
                // Leaves this step only, and not as a failure: the property is not added, the loop
                // goes on with the next row, and the final result does not become false on its
                // account.
                return;
            }
            p_Objeto->add(valor, campo);
        });
    }
    return trap.ok();
}
