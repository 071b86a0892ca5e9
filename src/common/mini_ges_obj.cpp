// clsMiniGesObj (see mini_ges_obj.h): definitions, instances and typed
// values, screen and SQL texts, validation, INI sections and the transfer to
// and from a window's tagged controls.
//
// Where the store reads or writes a number in the user's notation (the
// defaults of CUR and LNG properties, the screen text of an amount, the text
// of a value being validated) it uses the injected kovel::regionalSettings(),
// never the process locale, so a result only changes when those settings do.
#include "common/mini_ges_obj.h"

#include "common/regional_settings.h"
#include "common/zeg_fic.h"
#include "platform/error_trap.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"

#include <cfenv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::ErrorTrap;
using kovel::RuntimeError;
using kovel::Value;
namespace text = kovel::text;

namespace {

// Keys of an object definition record.
constexpr const char* kObjNombre = "OBJ_NOMBRE";
constexpr const char* kObjDescripcion = "OBJ_DESCRIPCION";
constexpr const char* kObjTabla = "OBJ_TABLA";
// Holds a nested collection, keyed by property name, with one definition record per property. Its
// iteration order is the order in which colPropiedades lists the names and booCrearObjeto fills an
// instance.
constexpr const char* kObjPropiedades = "OBJ_PROPIEDADES";

// Keys of a property definition record, in the order they are added.
constexpr const char* kPrNombre = "PR_NOMBRE";
constexpr const char* kPrDescripcion = "PR_DESCRIPCION";
constexpr const char* kPrTipo = "PR_TIPO";
constexpr const char* kPrVdef = "PR_VDEF";
constexpr const char* kPrObligatorio = "PR_OBLIGATORIO";
// The column name exactly as the definition gave it, possibly empty. PR_CAMPO_BD holds the same
// name but falls back to the property's own name, so comparing the two tells whether a column was
// really stated.
constexpr const char* kPrCampoBDPuro = "PR_CAMPO_BD_PURO";
constexpr const char* kPrCampoBD = "PR_CAMPO_BD";
constexpr const char* kPrSeparadorBD = "PR_SEPARADOR_BD";
// Starts as an empty collection and is filled by booAgregarValorPosible with records of CODIGO and
// DESCRIPCION, keyed by the code.
constexpr const char* kPrValoresPosibles = "PR_VALORES_POSIBLES";
constexpr const char* kPrNaturaleza = "PR_NATURALEZA";
constexpr const char* kPrCampoCodigo = "PR_CAMPO_CODIGO";
constexpr const char* kPrAlineacion = "PR_ALINEACION";
constexpr const char* kPrAnchoVisual = "PR_ANCHO_VISUAL";
constexpr const char* kPrAnchoImpresion = "PR_ANCHO_IMPRESION";
constexpr const char* kPrTitulo = "PR_TITULO";

// Passed as the separator, this exact text asks booAgregarPropiedad for the default of the
// property's type. An empty separator is a different request: it is stored as empty.
constexpr const char* kSinDefinir = "SIN_DEFINIR";
constexpr const char* kCrLf = "\r\n";

// A window's INI values are read into a buffer of 256 characters.
constexpr long kLargoMaximoINI = 255;

// Turns a null collection or window pointer into a numbered RuntimeError, so a trap step can
// handle it like the other failures instead of the code dereferencing null.
[[noreturn]] void sinObjeto()
{
    throw RuntimeError(91, "Object variable or With block variable not set");
}

[[noreturn]] void tipoIncorrecto()
{
    throw RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
}

// Raised by the number conversions when a value does not fit its target type, so a result is
// refused instead of being cut or wrapped.
[[noreturn]] void desbordamiento()
{
    throw RuntimeError(kovel::err::Overflow, "Overflow");
}

// Used by MEM_PAN and PAN_MEM when a control carries a valid tag but its text cannot be written or
// read.
[[noreturn]] void sinPropiedadTexto()
{
    throw RuntimeError(438, "Object doesn't support this property or method");
}

// Must be called inside a trap step, since a null collection or an absent key leaves by exception.
// The reference points at the stored entry, so it must not be used after that entry is removed.
const Value& requerir(const CollectionPtr& col, std::string_view clave)
{
    if (!col)
        sinObjeto();
    return col->item(clave);
}

// The text of a value as the user's regional settings write it: numbers
// with the regional decimal separator, Booleans "True"/"False", texts as
// they are.
std::string textoRegional(const Value& v)
{
    if (const bool* b = v.asBool())
        return *b ? "True" : "False";
    std::string s = v.toText();
    // The replacement is limited to numeric values: with a decimal comma the double 1.5 becomes
    // "1,5", while a string "1.5" such as a version or a file name keeps its point.
    if (v.asDouble() || v.asCurrency()) {
        const auto punto = s.find('.');
        if (punto != std::string::npos)
            s.replace(punto, 1, kovel::regionalSettings().decimalSeparator);
    }
    return s;
}

// ---------------------------------------------------------------------------
// Numbers written with the regional separators.

struct NumeroLeido {
    // The sign is kept apart from the digits because escalar needs it to choose the permitted
    // range. A lone "-" on screen gives negativo with no digits, which still scales to zero.
    bool negativo = false;
    // Digits without grouping: with "." for thousands and "," for decimals, "1.234,56" leaves
    // "1234" here and "56" in decimales. Leading zeros are kept and do no harm when escalar
    // accumulates them.
    std::string entero;
    std::string decimales;
};

bool empiezaPor(std::string_view t, std::size_t pos, const std::string& prefijo)
{
    // The empty prefix is excluded because it would match everywhere: leerNumeroRegional would
    // then advance by zero characters and loop for ever when a regional separator is empty.
    return !prefijo.empty() && t.substr(pos, prefijo.size()) == prefijo;
}

// Reads sign, digits (the grouping separator ignored anywhere among them),
// the decimal separator and decimals. `estricto`: the whole text, less the
// blanks around it, must be such a number with at least one digit (as the
// conversion of a typed default); otherwise reading stops at the first
// other character, only a leading minus is a sign, and a text without
// digits reads as zero (as an amount typed on screen).
std::optional<NumeroLeido> leerNumeroRegional(std::string_view entrada, bool estricto)
{
    const auto& regional = kovel::regionalSettings();
    // Blanks are removed in strict mode alone. In the other mode a leading blank stops the reading
    // at once and gives zero, so strValorPAN trims the text before it calls.
    const std::string t = estricto ? text::trim(entrada) : std::string(entrada);
    NumeroLeido n;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || (estricto && t[i] == '+'))) {
        n.negativo = t[i] == '-';
        ++i;
    }
    // Once set, this flag sends the digits to decimales and makes a second decimal separator end
    // the reading, unless the same text also serves as the thousands separator.
    bool enDecimales = false;
    while (i < t.size()) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            (enDecimales ? n.decimales : n.entero) += c;
            ++i;
        } else if (!enDecimales && empiezaPor(t, i, regional.decimalSeparator)) {
            enDecimales = true;
            i += regional.decimalSeparator.size();
        } else if (empiezaPor(t, i, regional.thousandsSeparator)) {
            i += regional.thousandsSeparator.size();
        } else {
            break;
        }
    }
    // Reaching the end is not enough in strict mode: "-" or "," alone is consumed whole yet holds
    // no digit, and is refused. "12x" stops at position 2 of 3 and is refused too. Without strict
    // mode this point is passed in both cases, so the optional is then certain to hold a value.
    if (estricto && (i != t.size() || (n.entero.empty() && n.decimales.empty())))
        return std::nullopt;
    return n;
}

// The number scaled by 10^decimales and rounded to an integer, halves to the
// even integer; nullopt when it does not fit in 64 bits.
std::optional<std::int64_t> escalar(const NumeroLeido& n, int decimales)
{
    std::string digitos = n.entero;
    std::string frac = n.decimales;
    // Pads the decimals so that the substr calls below have enough characters. With decimales = 4,
    // "5" becomes "5000", so 1,5 is accumulated as 15000; a longer fraction keeps its length and
    // its tail goes to resto.
    frac.resize(std::max<std::size_t>(frac.size(), static_cast<std::size_t>(decimales)), '0');
    digitos += frac.substr(0, static_cast<std::size_t>(decimales));
    const std::string resto = frac.substr(static_cast<std::size_t>(decimales));

    std::uint64_t valor = 0;
    for (char c : digitos) {
        const std::uint64_t d = static_cast<std::uint64_t>(c - '0');
        // Tested before the multiplication because unsigned arithmetic wraps silently: the test is
        // the condition valor * 10 + d <= max, rearranged so that it cannot itself overflow.
        if (valor > (std::numeric_limits<std::uint64_t>::max() - d) / 10)
            return std::nullopt;
        valor = valor * 10 + d;
    }
    // Rounding looks at the digits that were cut off, not at a double, so decimal halves are
    // exact. With four decimals, 1,23455 leaves 12345 and resto "5": the value is odd and goes up
    // to 1.2346. For 1,23465 it leaves 12346, even, and stays at 1.2346.
    bool subir = false;
    if (!resto.empty()) {
        if (resto[0] > '5') {
            subir = true;
        } else if (resto[0] == '5') {
            // The search starts after the leading 5. "5" and "500" are exact halves and depend on
            // the parity of valor, while "501" is above the half and rounds up whatever the
            // parity.
            const bool masQueMitad = resto.find_first_not_of('0', 1) != std::string::npos;
            subir = masQueMitad || (valor % 2 == 1);
        }
    }
    if (subir)
        ++valor;
    // The signed 64-bit range has one more value below zero than above it, so the magnitude
    // 9223372036854775808 is accepted with a minus sign and refused without one.
    const std::uint64_t limite = n.negativo ? static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1
                                            : static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (valor > limite)
        return std::nullopt;
    // The lowest value is returned as a constant because its magnitude has no positive
    // std::int64_t to negate.
    if (n.negativo)
        return valor == limite ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(valor);
    return static_cast<std::int64_t>(valor);
}

// Currency is built from a raw integer in ten-thousandths, hence the scale of 4: "12,5" becomes
// raw 125000. The largest amount that fits is 922337203685477.5807; beyond it the overflow error
// is raised.
Currency monedaDe(const NumeroLeido& n)
{
    const auto raw = escalar(n, 4);
    if (!raw)
        desbordamiento();
    return Currency::fromRaw(*raw);
}

// A typed default with decimals is accepted and rounded: "2,5" gives 2 and "3,5" gives 4. The
// range is tested after rounding, so "2147483647,5", which rounds to 2147483648, is an overflow.
std::int32_t enteroDe(const NumeroLeido& n)
{
    const auto v = escalar(n, 0);
    if (!v || *v > std::numeric_limits<std::int32_t>::max() || *v < std::numeric_limits<std::int32_t>::min())
        desbordamiento();
    return static_cast<std::int32_t>(*v);
}

// A double rounded to the nearest long, halves to the even integer.
std::int32_t enteroPar(double d)
{
    // Infinity and NaN are stopped first. A NaN would pass both range comparisons below, as they
    // are false for it, and converting it to an integer is undefined.
    if (!std::isfinite(d))
        desbordamiento();
    const double r = std::nearbyint(d);   // the default rounding mode: to nearest, ties to even
    // The rounded value is the one compared: 2147483647.5 is rounded to 2147483648 and refused
    // before the cast, which has no defined result outside the range.
    if (r > std::numeric_limits<std::int32_t>::max() || r < std::numeric_limits<std::int32_t>::min())
        desbordamiento();
    return static_cast<std::int32_t>(r);
}

// An amount as "###,###,###,##0.00" writes it with the regional separators.
std::string formatoPantalla(Currency c)
{
    const auto& regional = kovel::regionalSettings();
    std::string fijo = c.toFixed(2);   // halves away from zero
    std::string signo;
    // The sign is taken off before grouping because the loop counts characters from the right.
    // Left in place, "-123" would count as four digits and come out as "-.123".
    if (!fijo.empty() && fijo[0] == '-') {
        signo = "-";
        fijo.erase(0, 1);
    }
    const auto punto = fijo.find('.');
    const std::string entero = fijo.substr(0, punto);
    const std::string decimales = fijo.substr(punto + 1);
    std::string agrupado;
    const std::size_t n = entero.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A separator goes in where the number of digits still to write is a multiple of three,
        // except before the first one. For "1234567" that is at i = 1 (six left) and i = 4 (three
        // left), giving "1.234.567" with a point for thousands.
        if (i > 0 && (n - i) % 3 == 0)
            agrupado += regional.thousandsSeparator;
        agrupado += entero[i];
    }
    return signo + agrupado + regional.decimalSeparator + decimales;
}

// Whatever is not in this list reads as false, including "", "N" and "1". The list is wider than
// the one for default values, where booAgregarPropiedad accepts just "S" and "X".
bool esVerdaderoPantalla(const std::string& t)
{
    const std::string u = text::ucase(t);
    return u == "S" || u == "X" || u == "YES" || u == "TRUE" || u == "SÍ" || u == "VERDADERO";
}

} // namespace

// ===========================================================================
// Definitions

clsMiniGesObj::clsMiniGesObj() : colObjetos(Collection::create()) {}

// Must run before booAgregarPropiedad for the same object, since that method looks up the record
// created here and adds to its property collection. The name is stored trimmed and in capitals,
// the form the setters and getters search for.
bool clsMiniGesObj::booAgregarObjeto(const std::string& p_strObjeto, const std::string& p_strDescripcion,
                                     const std::string& p_strTabla)
{
    ErrorTrap trap;
    trap.step("Agregar Objeto", [&] {
        const std::string nombre = text::ucaseTrim(p_strObjeto);
        auto registro = Collection::create();
        registro->add(Value(nombre), kObjNombre);
        registro->add(Value(p_strDescripcion), kObjDescripcion);
        registro->add(Value(p_strTabla), kObjTabla);
        registro->add(Collection::create(), kObjPropiedades);
        colObjetos->add(registro, nombre);
    });
    return trap.ok();
}

// Checks the object, converts the default to the property's type, and registers the record as the
// last step. An unknown object, an unknown type or a default that cannot be converted therefore
// returns false with nothing added to the definition.
bool clsMiniGesObj::booAgregarPropiedad(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                        const std::string& p_strDescripcion, const std::string& p_strTipo,
                                        bool p_booObligatorio, const std::string& p_strValorDefecto,
                                        const std::string& p_strCampoBD, const std::string& p_strSeparadorBD,
                                        const std::string& p_strNaturaleza, bool p_booCampoCodigo,
                                        const std::string& p_strAlineacion, std::int32_t p_lngAnchoVisual,
                                        std::int32_t p_lngAnchoImpresion, const std::string& p_strTitulo)
{
    ErrorTrap trap;
    const char* titulo = "Agregar Propiedad";
    const std::string objeto = text::ucaseTrim(p_strObjeto);
    const std::string propiedad = text::ucaseTrim(p_strPropiedad);
    const std::string tipo = text::ucaseTrim(p_strTipo);
    const std::string descripcion = text::trim(p_strDescripcion);

    CollectionPtr propiedades;
    // The pointer obtained here is the collection held by the object's definition, not a working
    // list, so the add at the end is what makes the property exist.
    if (!trap.step(titulo, [&] { propiedades = colObjetos->collection(objeto)->collection(kObjPropiedades); })) {
        kovel::showInformation("", "Antes de agregar la propiedad '" + propiedad + "', debe crear el objeto '" + objeto
                                       + "'.");
        return false;
    }

    Value defecto;
    std::string separador = p_strSeparadorBD;
    // Remembers whether the caller left the choice of separator to the type. The text is compared
    // as received, without trimming or changing case, and the branches below replace the separator
    // just in this case.
    const bool propio = p_strSeparadorBD == kSinDefinir;
    bool convertido = true;
    if (tipo == strTipoString()) {
        // The text is stored exactly as given, even for a code property. strValor normalises codes
        // when it reads, so a default "ab1" still comes back as "AB1".
        defecto = Value(p_strValorDefecto);
        if (propio)
            separador = "'";
    } else if (tipo == strTipoCurrency() || tipo == strTipoLong()) {
        // A blank default means zero. It has to be replaced because the strict reading refuses a
        // text without digits and would turn a missing default into a type mismatch.
        const std::string t = text::trim(p_strValorDefecto).empty() ? std::string("0") : p_strValorDefecto;
        convertido = trap.step(titulo, [&] {
            const auto n = leerNumeroRegional(t, true);
            if (!n)
                tipoIncorrecto();
            // The default is kept as a typed value, so booCrearObjeto can copy it into instances
            // without converting again. The regional settings that count are therefore those in
            // force when the property is defined.
            defecto = tipo == strTipoCurrency() ? Value(monedaDe(*n)) : Value(enteroDe(*n));
        });
        if (propio)
            separador = "";
    } else if (tipo == strTipoBoolean()) {
        const std::string t = text::ucaseTrim(p_strValorDefecto);
        defecto = Value(t == "S" || t == "X");
        if (propio)
            separador = "'";
    } else {
        kovel::showInformation("", "La propiedad '" + propiedad + "' tiene un tipo desconocido: '" + tipo + "'.");
        return false;
    }
    if (!convertido)
        return false;

    // An unknown or empty alignment is not an error: it becomes "I". Lower-case letters are
    // accepted because the comparison is made in capitals.
    std::string alineacion = text::ucaseTrim(p_strAlineacion);
    if (alineacion != "I" && alineacion != "D" && alineacion != "C")
        alineacion = "I";
    // Blank titles take the description, so strPropiedadTitulo returns an empty text only when
    // both were left blank.
    std::string tituloColumna = text::trim(p_strTitulo);
    if (tituloColumna.empty())
        tituloColumna = descripcion;

    trap.step(titulo, [&] {
        auto registro = Collection::create();
        registro->add(Value(propiedad), kPrNombre);
        registro->add(Value(descripcion), kPrDescripcion);
        registro->add(Value(tipo), kPrTipo);
        registro->add(defecto, kPrVdef);
        registro->add(Value(p_booObligatorio), kPrObligatorio);
        registro->add(Value(p_strCampoBD), kPrCampoBDPuro);
        // For a property IMPORTE defined without a column, this stores "IMPORTE" while
        // PR_CAMPO_BD_PURO stays "". colCamposBD relies on that difference to leave such
        // properties out on request.
        registro->add(Value(p_strCampoBD.empty() ? propiedad : p_strCampoBD), kPrCampoBD);
        registro->add(Value(separador), kPrSeparadorBD);
        registro->add(Collection::create(), kPrValoresPosibles);
        registro->add(Value(p_strNaturaleza), kPrNaturaleza);
        registro->add(Value(p_booCampoCodigo), kPrCampoCodigo);
        registro->add(Value(alineacion), kPrAlineacion);
        registro->add(Value(p_lngAnchoVisual), kPrAnchoVisual);
        registro->add(Value(p_lngAnchoImpresion), kPrAnchoImpresion);
        registro->add(Value(tituloColumna), kPrTitulo);
        propiedades->add(registro, propiedad);
    });
    return trap.ok();
}

// ===========================================================================
// Instances and typed values

bool clsMiniGesObj::booCrearObjeto(const std::string& p_strObjeto, CollectionPtr& p_colValores)
{
    ErrorTrap trap;
    const char* titulo = "Crear Objeto";
    const std::string objeto = text::ucaseTrim(p_strObjeto);
    // The caller's pointer is replaced before the definition is looked up, so after a failure it
    // refers to a new collection, empty or partly filled, and not to the previous instance.
    p_colValores = Collection::create();

    CollectionPtr propiedades;
    if (!trap.step(titulo, [&] { propiedades = colObjetos->collection(objeto)->collection(kObjPropiedades); })) {
        kovel::showInformation("", "No se encuentra la definición del objeto '" + objeto + "'");
        return false;
    }
    // One step covers the whole loop: the first property that fails ends the filling. Callers must
    // look at the returned flag before using the instance.
    trap.step(titulo, [&] {
        for (const auto& entrada : *propiedades) {
            const auto registro = entrada.value.objectAs<Collection>();
            if (!registro)
                tipoIncorrecto();
            // Each entry is keyed by the property name and starts with the typed default. The
            // setters depend on this, as they replace an existing entry and refuse to create one.
            p_colValores->add(registro->item(kPrVdef), registro->item(kPrNombre).toText());
        }
    });
    return trap.ok();
}

// The gate that the typed setters and getters pass before touching an instance. It expects names
// already trimmed and in capitals, compares the defined type with the one the accessor handles,
// and shows its own message on a missing object, a missing property or a different type. Callers
// can therefore just return on false.
bool clsMiniGesObj::booTipoCorrecto(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                    const std::string& p_strTipo, bool& p_booCampoCodigo)
{
    ErrorTrap trap;
    const char* titulo = "Tipo Correcto";
    CollectionPtr propiedades;
    if (!trap.step(titulo, [&] { propiedades = colObjetos->collection(p_strObjeto)->collection(kObjPropiedades); })) {
        kovel::showPlain("", "El objeto '" + p_strObjeto + "' no se encuentra definido.");
        return false;
    }
    CollectionPtr registro;
    if (!trap.step(titulo, [&] { registro = propiedades->collection(p_strPropiedad); })) {
        kovel::showPlain("", "La propiedad '" + p_strPropiedad + "' del objeto '" + p_strObjeto
                                 + "' no se encuentra definida.");
        return false;
    }
    std::string tipo;
    if (!trap.step(titulo, [&] {
            const auto codigo = registro->item(kPrCampoCodigo).toBool();
            if (!codigo)
                tipoIncorrecto();
            // Written before the types are compared, so the flag may change even when the answer
            // is false. When the object or the property is not found it keeps the caller's value.
            p_booCampoCodigo = *codigo;
            tipo = registro->item(kPrTipo).toText();
        }))
        return false;
    if (tipo != p_strTipo) {
        kovel::showPlain("", "El tipo de la propiedad '" + p_strPropiedad + "' del objeto '" + p_strObjeto + "' es '"
                                 + tipo + "' pretende utilizarla como '" + p_strTipo + "'");
        return false;
    }
    return true;
}

namespace {

// The common steps of the four typed setters: the type check has passed;
// the old entry is removed and the new value added under the same key.
void guardarValor(ErrorTrap& trap, const char* titulo, const CollectionPtr& valores, const std::string& objeto,
                  const std::string& propiedad, Value nuevo)
{
    if (!trap.step(titulo, [&] {
            if (!valores)
                sinObjeto();
            // The removal is also the existence test. A property that the instance does not hold
            // fails here, is reported below, and the new value is not added, so an instance cannot
            // gain entries that booCrearObjeto did not put there.
            valores->remove(propiedad);
        })) {
        kovel::showPlain("", "No se encuentra la propiedad '" + propiedad + "' del objeto '" + objeto + "'.");
        return;
    }
    // The key is free again at this point, which is why the removal has to come first.
    trap.step(titulo, [&] { valores->add(std::move(nuevo), propiedad); });
}

// The common first step of the four typed getters: the stored entry, or
// nullptr once its absence has been reported.
const Value* leerValor(ErrorTrap& trap, const char* titulo, const CollectionPtr& valores, const std::string& objeto,
                       const std::string& propiedad)
{
    // Points into the instance and is not a copy. The getters convert it immediately, before the
    // instance can change.
    const Value* v = nullptr;
    if (!trap.step(titulo, [&] { v = &requerir(valores, propiedad); })) {
        kovel::showPlain("", "No se encuentra la propiedad '" + propiedad + "' del objeto '" + objeto + "'.");
        return nullptr;
    }
    return v;
}

} // namespace

// Like the three setters that follow, it normalises both names, lets booTipoCorrecto confirm the
// type and hands the value to guardarValor. A refused type leaves the instance untouched. The
// method returns nothing, so a failure is known from the messages alone.
void clsMiniGesObj::booValor(const CollectionPtr& p_colValores, const std::string& p_strObjeto,
                             const std::string& p_strPropiedad, bool p_booNuevo)
{
    ErrorTrap trap;
    const std::string objeto = text::ucaseTrim(p_strObjeto);
    const std::string propiedad = text::ucaseTrim(p_strPropiedad);
    bool codigo = false;
    if (!booTipoCorrecto(objeto, propiedad, strTipoBoolean(), codigo))
        return;
    guardarValor(trap, "Property Let booValor", p_colValores, objeto, propiedad, Value(p_booNuevo));
}

void clsMiniGesObj::strValor(const CollectionPtr& p_colValores, const std::string& p_strObjeto,
                             const std::string& p_strPropiedad, const std::string& p_strNuevo)
{
    ErrorTrap trap;
    const std::string objeto = text::ucaseTrim(p_strObjeto);
    const std::string propiedad = text::ucaseTrim(p_strPropiedad);
    bool codigo = false;
    if (!booTipoCorrecto(objeto, propiedad, strTipoString(), codigo))
        return;
    // A code is stored trimmed and in capitals, " ab1 " becoming "AB1"; other texts keep their
    // blanks and case.
    const std::string nuevo = codigo ? text::ucaseTrim(p_strNuevo) : p_strNuevo;
    guardarValor(trap, "Property Let strValor", p_colValores, objeto, propiedad, Value(nuevo));
}

void clsMiniGesObj::curValor(const CollectionPtr& p_colValores, const std::string& p_strObjeto,
                             const std::string& p_strPropiedad, Currency p_curNuevo)
{
    ErrorTrap trap;
    const std::string objeto = text::ucaseTrim(p_strObjeto);
    const std::string propiedad = text::ucaseTrim(p_strPropiedad);
    bool codigo = false;
    if (!booTipoCorrecto(objeto, propiedad, strTipoCurrency(), codigo))
        return;
    guardarValor(trap, "Property Let curValor", p_colValores, objeto, propiedad, Value(p_curNuevo));
}

void clsMiniGesObj::lngValor(const CollectionPtr& p_colValores, const std::string& p_strObjeto,
                             const std::string& p_strPropiedad, std::int32_t p_lngNuevo)
{
    ErrorTrap trap;
    const std::string objeto = text::ucaseTrim(p_strObjeto);
    const std::string propiedad = text::ucaseTrim(p_strPropiedad);
    bool codigo = false;
    if (!booTipoCorrecto(objeto, propiedad, strTipoLong(), codigo))
        return;
    guardarValor(trap, "Property Let lngValor", p_colValores, objeto, propiedad, Value(p_lngNuevo));
}

// The getters mirror the setters: same normalising, same type gate, then the stored entry
// converted to the C++ type. A failure at whatever stage gives the neutral value of the type, so a
// caller cannot tell false, "", or 0 caused by a failure from a stored one.
bool clsMiniGesObj::booValor(const CollectionPtr& p_colValores, const std::string& p_strObjeto,
                             const std::string& p_strPropiedad)
{
    ErrorTrap trap;
    const char* titulo = "Property get booValor";
    const std::string objeto = text::ucaseTrim(p_strObjeto);
    const std::string propiedad = text::ucaseTrim(p_strPropiedad);
    bool codigo = false;
    if (!booTipoCorrecto(objeto, propiedad, strTipoBoolean(), codigo))
        return false;
    const Value* v = leerValor(trap, titulo, p_colValores, objeto, propiedad);
    bool resultado = false;
    if (v)
        trap.step(titulo, [&] {
            const auto b = v->toBool();
            if (!b)
                tipoIncorrecto();
            resultado = *b;
        });
    return trap.ok() && resultado;
}

std::string clsMiniGesObj::strValor(const CollectionPtr& p_colValores, const std::string& p_strObjeto,
                                    const std::string& p_strPropiedad)
{
    ErrorTrap trap;
    const char* titulo = "Property get strValor";
    const std::string objeto = text::ucaseTrim(p_strObjeto);
    const std::string propiedad = text::ucaseTrim(p_strPropiedad);
    bool codigo = false;
    if (!booTipoCorrecto(objeto, propiedad, strTipoString(), codigo))
        return "";
    const Value* v = leerValor(trap, titulo, p_colValores, objeto, propiedad);
    std::string resultado;
    if (v)
        trap.step(titulo, [&] {
            if (v->isObject())
                tipoIncorrecto();
            resultado = textoRegional(*v);
        });
    if (!trap.ok())
        return "";
    // Repeats the normalising done on writing because an instance can also hold a default, which
    // goes in as it was defined without passing through the setter.
    return codigo ? text::ucaseTrim(resultado) : resultado;
}

Currency clsMiniGesObj::curValor(const CollectionPtr& p_colValores, const std::string& p_strObjeto,
                                 const std::string& p_strPropiedad)
{
    ErrorTrap trap;
    const char* titulo = "Property get curValor";
    const std::string objeto = text::ucaseTrim(p_strObjeto);
    const std::string propiedad = text::ucaseTrim(p_strPropiedad);
    bool codigo = false;
    if (!booTipoCorrecto(objeto, propiedad, strTipoCurrency(), codigo))
        return Currency();
    const Value* v = leerValor(trap, titulo, p_colValores, objeto, propiedad);
    Currency resultado;
    if (v)
        trap.step(titulo, [&] {
            // The conversion yields an empty optional when the entry cannot be read as an amount.
            // It has to be tested before use, and becomes a type mismatch inside the step.
            const auto c = v->toCurrency();
            if (!c)
                tipoIncorrecto();
            resultado = *c;
        });
    return trap.ok() ? resultado : Currency();
}

std::int32_t clsMiniGesObj::lngValor(const CollectionPtr& p_colValores, const std::string& p_strObjeto,
                                     const std::string& p_strPropiedad)
{
    ErrorTrap trap;
    const char* titulo = "Property get lngValor";
    const std::string objeto = text::ucaseTrim(p_strObjeto);
    const std::string propiedad = text::ucaseTrim(p_strPropiedad);
    bool codigo = false;
    if (!booTipoCorrecto(objeto, propiedad, strTipoLong(), codigo))
        return 0;
    const Value* v = leerValor(trap, titulo, p_colValores, objeto, propiedad);
    std::int32_t resultado = 0;
    if (v)
        trap.step(titulo, [&] {
            const auto l = v->toLong();
            if (!l)
                tipoIncorrecto();
            resultado = *l;
        });
    return trap.ok() ? resultado : 0;
}

// Chooses the form by the defined type and gets the value through the matching typed getter, which
// checks names and type again. The separator itself is not added: the result is just the content
// to put between separators. An unknown property has an empty type, matches no branch and gives
// "".
std::string clsMiniGesObj::strValorSQL(const CollectionPtr& p_colValores, const std::string& p_strObjeto,
                                       const std::string& p_strPropiedad)
{
    ErrorTrap trap;
    std::string resultado;
    trap.step("Property get strValorSQL", [&] {
        const std::string objeto = text::ucaseTrim(p_strObjeto);
        const std::string propiedad = text::ucaseTrim(p_strPropiedad);
        const std::string tipo = strPropiedadTipo(objeto, propiedad);
        if (tipo == strTipoString()) {
            resultado = text::trim(strValor(p_colValores, objeto, propiedad));
            // The standard SQL form of a text placed between single quotes.
            if (strPropiedadSeparadorBD(objeto, propiedad) == "'")
                resultado = text::replace(resultado, "'", "''");
        } else if (tipo == strTipoCurrency()) {
            // Neither amounts nor longs go through the regional settings here, unlike in
            // strValorPAN, so the SQL text does not change with the user's notation.
            resultado = curValor(p_colValores, objeto, propiedad).toString();
        } else if (tipo == strTipoLong()) {
            resultado = std::to_string(lngValor(p_colValores, objeto, propiedad));
        } else if (tipo == strTipoBoolean()) {
            // False is written as an empty text and not as "N", which is the screen's form. Code
            // that compares the column has to expect "" for false.
            resultado = booValor(p_colValores, objeto, propiedad) ? "S" : "";
        }
    });
    return trap.ok() ? resultado : "";
}

// Also supplies the text that booINI_Objeto_Guardar writes, so a change to these forms alters the
// INI files as well as the windows. The setter of the same name has to be able to read whatever is
// produced here.
std::string clsMiniGesObj::strValorPAN(const CollectionPtr& p_colValores, const std::string& p_strObjeto,
                                       const std::string& p_strPropiedad)
{
    ErrorTrap trap;
    std::string resultado;
    trap.step("Property get strValorPAN", [&] {
        const std::string objeto = text::ucaseTrim(p_strObjeto);
        const std::string propiedad = text::ucaseTrim(p_strPropiedad);
        const std::string tipo = strPropiedadTipo(objeto, propiedad);
        if (tipo == strTipoString()) {
            resultado = text::trim(strValor(p_colValores, objeto, propiedad));
        } else if (tipo == strTipoCurrency()) {
            const Currency c = curValor(p_colValores, objeto, propiedad);
            // Zero is shown as blank, and the setter reads blank as zero, so the pair agrees. With
            // a point for thousands and a decimal comma, 1234.5 is shown as "1.234,50". The test
            // uses the raw value: 0.001 is not zero and is written with its two decimals.
            resultado = c.raw() == 0 ? "" : formatoPantalla(c);
        } else if (tipo == strTipoLong()) {
            const std::int32_t l = lngValor(p_colValores, objeto, propiedad);
            resultado = l == 0 ? "" : std::to_string(l);
        } else if (tipo == strTipoBoolean()) {
            resultado = booValor(p_colValores, objeto, propiedad) ? "S" : "N";
        }
    });
    return trap.ok() ? resultado : "";
}

// The reverse path, shared by PAN_MEM and booINI_Objeto_Cargar. The text is converted by the
// defined type and stored through the typed setter. A number out of range raises an overflow
// before the setter is called, so the instance keeps its earlier value.
void clsMiniGesObj::strValorPAN(const CollectionPtr& p_colValores, const std::string& p_strObjeto,
                                const std::string& p_strPropiedad, const std::string& p_strNuevo)
{
    ErrorTrap trap;
    trap.step("Property Let strValorPAN", [&] {
        const std::string objeto = text::ucaseTrim(p_strObjeto);
        const std::string propiedad = text::ucaseTrim(p_strPropiedad);
        // Trimming comes first because the non-strict number reading does not skip blanks: " 12"
        // would otherwise be read as zero.
        const std::string nuevo = text::trim(p_strNuevo);
        const std::string tipo = strPropiedadTipo(objeto, propiedad);
        if (tipo == strTipoString()) {
            strValor(p_colValores, objeto, propiedad, nuevo);
        } else if (tipo == strTipoCurrency()) {
            // The dereference needs no test, since the non-strict reading has no path that returns
            // nullopt. Text that is not a number becomes zero: "abc" gives 0, and "12,5 EUR" gives
            // 12.5 because the reading stops at the blank.
            const Currency c = nuevo.empty() ? Currency() : monedaDe(*leerNumeroRegional(nuevo, false));
            curValor(p_colValores, objeto, propiedad, c);
        } else if (tipo == strTipoLong()) {
            // Longs are read without the regional separators, which matches the getter, as it
            // writes them with no grouping. A fraction goes to the nearest integer with halves to
            // even: "2.5" is stored as 2 and "3.5" as 4.
            const std::int32_t l = nuevo.empty() ? 0 : enteroPar(kovel::leadingNumber(nuevo));
            lngValor(p_colValores, objeto, propiedad, l);
        } else if (tipo == strTipoBoolean()) {
            booValor(p_colValores, objeto, propiedad, esVerdaderoPantalla(nuevo));
        }
    });
}

// ===========================================================================
// Definition queries

CollectionPtr clsMiniGesObj::colDefinicionPropiedad(const std::string& p_strObjeto,
                                                    const std::string& p_strPropiedad) const
{
    // Has no trap of its own: an unknown object or property leaves as an exception, so callers
    // have to run it inside a step. The names are used as received.
    return colObjetos->collection(p_strObjeto)->collection(kObjPropiedades)->collection(p_strPropiedad);
}

std::string clsMiniGesObj::strObjetoTabla(const std::string& p_strObjeto)
{
    ErrorTrap trap;
    std::string resultado;
    trap.step("Tabla del objeto", [&] { resultado = colObjetos->collection(p_strObjeto)->item(kObjTabla).toText(); });
    return trap.ok() ? resultado : "";
}

// Returns the names as a new list, in definition order, so callers can walk it without touching
// the definitions. The pointer is not null even after a failure; the list is then empty or ends
// before the record that failed, and callers iterate over it without a test.
CollectionPtr clsMiniGesObj::colPropiedades(const std::string& p_strObjeto)
{
    ErrorTrap trap;
    auto lista = Collection::create();
    trap.step("Obtener colPropiedades", [&] {
        const auto propiedades = colObjetos->collection(p_strObjeto)->collection(kObjPropiedades);
        for (const auto& entrada : *propiedades) {
            const auto registro = entrada.value.objectAs<Collection>();
            if (!registro)
                tipoIncorrecto();
            lista->add(registro->item(kPrNombre));
        }
    });
    return lista;
}

// Lists column names in capitals, in definition order. With p_booSoloDefinidos, a property that
// states no column is left out; without it, that property contributes its own name.
CollectionPtr clsMiniGesObj::colCamposBD(const std::string& p_strObjeto, bool p_booSoloDefinidos)
{
    ErrorTrap trap;
    auto lista = Collection::create();
    trap.step("Obtener colCamposBD", [&] {
        const auto propiedades = colObjetos->collection(p_strObjeto)->collection(kObjPropiedades);
        for (const auto& entrada : *propiedades) {
            const auto registro = entrada.value.objectAs<Collection>();
            if (!registro)
                tipoIncorrecto();
            const std::string campo =
                text::ucaseTrim(registro->item(p_booSoloDefinidos ? kPrCampoBDPuro : kPrCampoBD).toText());
            if (!campo.empty())
                lista->add(Value(campo));
        }
    });
    return lista;
}

// Joins the names with ", ", so A, B and C give "A, B, C". A null or empty list gives "", which
// the caller has to handle before building a SELECT with it.
std::string clsMiniGesObj::strObtenerCamposSelect(const CollectionPtr& p_colCampos)
{
    std::string resultado;
    if (!p_colCampos)
        return resultado;
    bool primero = true;
    for (const auto& entrada : *p_colCampos) {
        if (!primero)
            resultado += ", ";
        resultado += textoRegional(entrada.value);
        primero = false;
    }
    return resultado;
}

// The common reader behind the strPropiedad... queries. It goes from object to property to
// attribute and shows a message naming the level that failed. An attribute that exists but is
// empty returns the same "" as a failure, though without a message.
std::string clsMiniGesObj::strAtributoPropiedad(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                                const std::string& p_strAtributo)
{
    // Silent because the messages below name the object, field and attribute concerned; a trap's
    // own message would come on top of them.
    auto trap = ErrorTrap::silent();
    CollectionPtr propiedades;
    if (!trap.step("", [&] { propiedades = colObjetos->collection(p_strObjeto)->collection(kObjPropiedades); })) {
        kovel::showInformation("", "No se pudo recuperar la definición del objeto '" + p_strObjeto + "'.");
        return "";
    }
    CollectionPtr registro;
    if (!trap.step("", [&] { registro = propiedades->collection(p_strPropiedad); })) {
        kovel::showInformation("", "No se pudo recuperar el campo '" + p_strPropiedad + " del objeto '" + p_strObjeto
                                       + "'.");
        return "";
    }
    // find reports an absent key as nullptr, so this level needs no trap step, unlike the two
    // lookups above.
    const Value* v = registro->find(p_strAtributo);
    if (!v) {
        kovel::showInformation("", "No se pudo recuperar la propiedad '" + p_strAtributo + "' del campo '"
                                       + p_strPropiedad + "' del  objeto '" + p_strObjeto + "'.");
        return "";
    }
    std::string resultado;
    trap.step("", [&] {
        if (v->isObject())
            tipoIncorrecto();
        resultado = textoRegional(*v);
    });
    return resultado;
}

std::string clsMiniGesObj::strPropiedadDescripcion(const std::string& o, const std::string& p)
{
    return strAtributoPropiedad(o, p, kPrDescripcion);
}
// The typed default is returned as text in the user's notation: with a decimal comma 1.5 reads
// "1,5", and a Boolean reads "True" or "False", not "S" or "N".
std::string clsMiniGesObj::strPropiedadValorDefecto(const std::string& o, const std::string& p)
{
    return strAtributoPropiedad(o, p, kPrVdef);
}
// Not empty for a defined property with a name, because the property's name was stored when no
// column was given. Use strPropiedadCampoBD_Definido to find out whether one was.
std::string clsMiniGesObj::strPropiedadCampoBD(const std::string& o, const std::string& p)
{
    return strAtributoPropiedad(o, p, kPrCampoBD);
}
std::string clsMiniGesObj::strPropiedadCampoBD_Definido(const std::string& o, const std::string& p)
{
    return strAtributoPropiedad(o, p, kPrCampoBDPuro);
}
std::string clsMiniGesObj::strPropiedadSeparadorBD(const std::string& o, const std::string& p)
{
    return strAtributoPropiedad(o, p, kPrSeparadorBD);
}
// An empty answer means the object or property was not found, since booAgregarPropiedad stores
// none but the four known types. strValorSQL and strValorPAN rely on it matching no branch.
std::string clsMiniGesObj::strPropiedadTipo(const std::string& o, const std::string& p)
{
    return strAtributoPropiedad(o, p, kPrTipo);
}
std::string clsMiniGesObj::strPropiedadNaturaleza(const std::string& o, const std::string& p)
{
    return strAtributoPropiedad(o, p, kPrNaturaleza);
}
std::string clsMiniGesObj::strPropiedadAlineacion(const std::string& o, const std::string& p)
{
    return strAtributoPropiedad(o, p, kPrAlineacion);
}
std::string clsMiniGesObj::strPropiedadTitulo(const std::string& o, const std::string& p)
{
    return strAtributoPropiedad(o, p, kPrTitulo);
}

// Reads the stored Boolean directly instead of going through strAtributoPropiedad, whose text form
// would have to be parsed back. If the definition cannot be read the answer is false, so the
// property counts as optional.
bool clsMiniGesObj::booPropiedadObligatorio(const std::string& p_strObjeto, const std::string& p_strPropiedad)
{
    ErrorTrap trap;
    bool resultado = false;
    trap.step("Obligatoriedad de la propiedad", [&] {
        const auto b = colDefinicionPropiedad(p_strObjeto, p_strPropiedad)->item(kPrObligatorio).toBool();
        if (!b)
            tipoIncorrecto();
        resultado = *b;
    });
    return trap.ok() && resultado;
}

// Zero is returned both for a width defined as 0 and for a failed lookup; the message is what
// tells them apart.
std::int32_t clsMiniGesObj::lngPropiedadAnchoVisual(const std::string& p_strObjeto, const std::string& p_strPropiedad)
{
    ErrorTrap trap;
    std::int32_t resultado = 0;
    trap.step("lngPropiedadAnchoVisual", [&] {
        const auto l = colDefinicionPropiedad(p_strObjeto, p_strPropiedad)->item(kPrAnchoVisual).toLong();
        if (!l)
            tipoIncorrecto();
        resultado = *l;
    });
    return trap.ok() ? resultado : 0;
}

std::int32_t clsMiniGesObj::lngPropiedadAnchoImpresion(const std::string& p_strObjeto,
                                                       const std::string& p_strPropiedad)
{
    ErrorTrap trap;
    std::int32_t resultado = 0;
    trap.step("lngPropiedadAnchoImpresion", [&] {
        const auto l = colDefinicionPropiedad(p_strObjeto, p_strPropiedad)->item(kPrAnchoImpresion).toLong();
        if (!l)
            tipoIncorrecto();
        resultado = *l;
    });
    return trap.ok() ? resultado : 0;
}

// Hands out the collection stored in the definition, not a copy: what a caller adds or removes
// changes the definition itself. After a failure the pointer is null and has to be tested.
CollectionPtr clsMiniGesObj::colValoresPosibles(const std::string& p_strObjeto, const std::string& p_strPropiedad)
{
    ErrorTrap trap;
    CollectionPtr resultado;
    trap.step("Tipo de Propiedad",
              [&] { resultado = colDefinicionPropiedad(p_strObjeto, p_strPropiedad)->collection(kPrValoresPosibles); });
    return trap.ok() ? resultado : nullptr;
}

bool clsMiniGesObj::booAgregarValorPosible(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                           const std::string& p_strCodigo, const std::string& p_strDescripcion)
{
    // The failure is shown here, with the code and description it concerns.
    auto trap = ErrorTrap::silent();
    trap.step("", [&] {
        auto registro = Collection::create();
        registro->add(Value(p_strCodigo), "CODIGO");
        registro->add(Value(p_strDescripcion), "DESCRIPCION");
        // colValoresPosibles handles its own failure and does not throw, so a missing property
        // arrives here as a null pointer. The throw below turns it back into a failure, which
        // stops the add and reaches the message with the code and description.
        const auto posibles = colValoresPosibles(p_strObjeto, p_strPropiedad);
        if (!posibles)
            throw RuntimeError(kovel::err::ObjectRequired, "Object required");
        posibles->add(registro, p_strCodigo);
    });
    if (!trap.ok()) {
        kovel::showInformation("", "Agregar Valor  (" + p_strCodigo + "," + p_strDescripcion + ")." + kCrLf
                                       + trap.lastDescription());
        return false;
    }
    return true;
}

// ===========================================================================
// Validation

bool clsMiniGesObj::booValidarObjeto(const std::string& p_strObjeto, const CollectionPtr& p_colValores,
                                     const CollectionPtr& p_colErrores)
{
    ErrorTrap trap;
    const char* titulo = "booValidarObjeto";
    if (!trap.step(titulo, [&] {
            if (!p_colErrores)
                sinObjeto();
            // The caller's list is emptied and reused, so errors from an earlier validation do not
            // count in this one. Positions start at 1 and the next entry moves up after each
            // removal, which is why the same position is removed repeatedly.
            while (p_colErrores->count() > 0)
                p_colErrores->remove(1);
        }))
        return false;

    const auto propiedades = colPropiedades(p_strObjeto);
    for (const auto& entrada : *propiedades) {
        const std::string propiedad = entrada.value.toText();
        const std::string descripcion = strPropiedadDescripcion(p_strObjeto, propiedad);
        const std::string naturaleza = strPropiedadNaturaleza(p_strObjeto, propiedad);
        const bool obligatorio = booPropiedadObligatorio(p_strObjeto, propiedad);

        std::string valor;
        // A value that is missing or is an object cannot be checked, so the loop goes on with the
        // next property. It gets no record in p_colErrores, which is why the final answer asks the
        // trap as well as the error count.
        if (!trap.step(titulo, [&] {
                const Value& v = requerir(p_colValores, propiedad);
                if (v.isObject())
                    tipoIncorrecto();
                valor = text::trim(textoRegional(v));
            }))
            continue;

        if (obligatorio) {
            const std::string tipo = strPropiedadTipo(p_strObjeto, propiedad);
            // Stays false for Booleans: they have no empty state, so a mandatory Boolean holding
            // false is not reported.
            bool falta = false;
            trap.step(titulo, [&] {
                if (tipo == strTipoString())
                    falta = valor.empty();
                else if (tipo == strTipoLong() || tipo == strTipoCurrency())
                    // A comma ends the reading: with a decimal comma any
                    // amount between -1 and 1 reads 0 and counts as missing.
                    falta = kovel::leadingNumber(valor) == 0;
            });
            if (falta)
                AgregarError(propiedad, descripcion, "Falta dato obligatorio.", p_colErrores);
        }
        // Paths are tested whenever there is a text, mandatory or not. A blank optional path
        // passes, and a blank mandatory one gets the missing-data error alone, without a second
        // one about the file.
        if (!valor.empty()) {
            if (naturaleza == strNaturaleza_Fichero() && !ZEG_FIC::booExisteFichero(valor))
                AgregarError(propiedad, descripcion, "No se encuentra el fichero.", p_colErrores);
            else if (naturaleza == strNaturaleza_Carpeta() && !ZEG_FIC::booEsCarpeta(valor))
                AgregarError(propiedad, descripcion, "No se encuentra la carpeta.", p_colErrores);
        }
    }
    return trap.ok() && p_colErrores->count() == 0;
}

// Records are added without a key, so the same property can appear more than once, and they keep
// the order in which the checks found them. MostrarError reads the DESCRIPCION and ERROR fields
// written here.
void clsMiniGesObj::AgregarError(const std::string& p_strCampo, const std::string& p_strDescripcion,
                                 const std::string& p_strError, const CollectionPtr& p_colErrores)
{
    ErrorTrap trap;
    trap.step("Agregar Error", [&] {
        if (!p_colErrores)
            sinObjeto();
        auto registro = Collection::create();
        registro->add(Value(p_strCampo), "CAMPO");
        registro->add(Value(p_strDescripcion), "DESCRIPCION");
        registro->add(Value(p_strError), "ERROR");
        p_colErrores->add(registro);
    });
}

// Takes a single error record, not the list filled by booValidarObjeto, so a caller shows the
// errors one at a time. A null record or a missing field reads as an empty text and a message is
// still shown.
void clsMiniGesObj::MostrarError(const std::string& p_strTitulo, const CollectionPtr& p_colError)
{
    auto leer = [&](const char* clave) -> std::string {
        if (!p_colError)
            return "";
        const Value* v = p_colError->find(clave);
        return v && !v->isObject() ? v->toText() : "";
    };
    const std::string descripcion = leer("DESCRIPCION");
    const std::string error = leer("ERROR");
    const std::string mensaje =
        descripcion.empty() ? "Error: " + error : "Campo: " + descripcion + kCrLf + "Error: " + error;
    kovel::showInformation(p_strTitulo, mensaje);
}

// ===========================================================================
// INI sections

bool clsMiniGesObj::booINI_Objeto_Cargar(const std::string& p_strObjeto, CollectionPtr& p_colValores,
                                         const std::string& p_strFicheroINI, const std::string& p_strSeccion)
{
    ErrorTrap trap;
    const char* titulo = "booINI_Objeto_Cargar";
    std::string seccion = text::trim(p_strSeccion);
    // A blank section name means the object's own name. booINI_Objeto_Guardar applies the same
    // rule, and the two must stay alike for a saved object to be found again.
    if (seccion.empty())
        seccion = p_strObjeto;
    // Creates a complete instance first, because strValorPAN can replace entries but not create
    // them.
    if (!booCrearObjeto(p_strObjeto, p_colValores))
        return false;
    const auto propiedades = colPropiedades(p_strObjeto);
    for (const auto& entrada : *propiedades) {
        const std::string propiedad = entrada.value.toText();
        // Each property has its own step, so one that cannot be read does not stop the others. The
        // instance may then mix values from the file with defaults, and the returned flag has to
        // be checked.
        trap.step(titulo, [&] {
            std::string valor;
            std::string error;
            // A file that exists but cannot be read is a failure, not a
            // section of empty values.
            if (!kovel::ini::read(kovel::paths::nativePath(p_strFicheroINI), seccion, propiedad, "", valor, &error))
                throw RuntimeError(75, error.empty() ? "Path/File access error" : error);
            // A key that is absent arrives as the empty text passed as default and is stored as
            // "", 0 or false, so the default from the definition does not survive loading. The cut
            // at 255 characters comes before the trim.
            strValorPAN(p_colValores, p_strObjeto, propiedad, text::trim(text::left(valor, kLargoMaximoINI)));
        });
    }
    return trap.ok();
}

// Writes the screen form of the values: zero goes out as an empty text, and amounts carry the
// regional separators and two decimals. A file has to be loaded under the same separators to give
// the same amounts.
bool clsMiniGesObj::booINI_Objeto_Guardar(const std::string& p_strObjeto, const CollectionPtr& p_colValores,
                                          const std::string& p_strFicheroINI, const std::string& p_strSeccion)
{
    ErrorTrap trap;
    const char* titulo = "booINI_Objeto_Guardar";
    std::string seccion = text::trim(p_strSeccion);
    if (seccion.empty())
        seccion = p_strObjeto;
    const auto propiedades = colPropiedades(p_strObjeto);
    for (const auto& entrada : *propiedades) {
        const std::string propiedad = entrada.value.toText();
        // A value that is not there is a failure, never an empty text
        // written over the one the file holds.
        if (!trap.step(titulo, [&] { requerir(p_colValores, propiedad); }))
            continue;
        const std::string valor = strValorPAN(p_colValores, p_strObjeto, propiedad);
        trap.step(titulo, [&] {
            // The values may be anyone's data: a file this creates is the
            // user's alone. A write that does not happen is a failure.
            std::string error;
            if (!kovel::ini::write(kovel::paths::nativePath(p_strFicheroINI), seccion, propiedad, valor,
                                   kovel::ini::NewFile::Private, &error))
                throw RuntimeError(75, error.empty() ? "Path/File access error" : error);
        });
    }
    return trap.ok();
}

// ===========================================================================
// Screen transfer

std::string clsMiniGesObj::strTagControl(const VentanaControles& p_frmVentana, int p_lngControl) const
{
    // A control whose tag cannot be read counts as having none. The empty text is refused by
    // booAnalizarTag, so the transfers pass over it without a message.
    auto trap = ErrorTrap::silent();
    std::string tag;
    trap.step("", [&] { tag = text::ucaseTrim(p_frmVentana.strTag(p_lngControl)); });
    return trap.ok() ? tag : "";
}

// Accepts "$OBJECT:PROPERTY". From "$CLI:NOMBRE" the rest is "CLI:NOMBRE" with the colon at
// position 4, giving "CLI" and "NOMBRE". Both outputs are cleared first, so they are empty when
// the answer is false. A false answer is ordinary, for controls not tied to a property, and shows
// nothing.
bool clsMiniGesObj::booAnalizarTag(const std::string& p_strTag, std::string& p_strObjeto,
                                   std::string& p_strPropiedad) const
{
    p_strObjeto.clear();
    p_strPropiedad.clear();
    auto trap = ErrorTrap::silent();
    bool valido = false;
    trap.step("", [&] {
        if (text::len(p_strTag) < 4 || text::left(p_strTag, 1) != "$")
            return;
        const std::string resto = text::ucaseTrim(text::mid(p_strTag, 2));
        // The length is checked again after the "$" is dropped and the blanks are trimmed: "$A:BC"
        // leaves four characters and is accepted, "$A:B" leaves three and is not.
        if (text::len(resto) < 4)
            return;
        // The first colon divides the text, so later ones belong to the property: "$A:B:C" gives
        // "A" and "B:C". A colon in first or last place would leave one side empty and is refused.
        const long dosPuntos = text::instr(resto, ":");
        if (dosPuntos <= 1 || dosPuntos >= text::len(resto))
            return;
        p_strObjeto = text::ucaseTrim(text::left(resto, dosPuntos - 1));
        p_strPropiedad = text::ucaseTrim(text::mid(resto, dosPuntos + 1));
        valido = true;
    });
    return trap.ok() && valido;
}

// Walks the window's controls, not the properties: a property without a control is not shown, and
// two controls with the same tag both receive the value. A control that fails is reported and the
// next one is still filled.
void clsMiniGesObj::MEM_PAN(const CollectionPtr& p_colObjetosValores, VentanaControles* p_frmVentana)
{
    ErrorTrap trap;
    const char* titulo = "MEM_PAN";
    if (!trap.step(titulo, [&] {
            if (!p_frmVentana)
                sinObjeto();
        }))
        return;
    const int controles = p_frmVentana->lngNumeroControles();
    // Controls are numbered from 1 up to and including the count; the same numbering is used for
    // tags, reading and writing.
    for (int i = 1; i <= controles; ++i) {
        std::string objeto;
        std::string propiedad;
        if (!booAnalizarTag(strTagControl(*p_frmVentana, i), objeto, propiedad))
            continue;
        CollectionPtr valores;
        if (!trap.step(titulo, [&] {
                if (!p_colObjetosValores)
                    sinObjeto();
                valores = p_colObjetosValores->collection(objeto);
            })) {
            kovel::showInformation("", "No se encuentra la colección de valores del objeto: '" + objeto + "'.");
            continue;
        }
        // If the property cannot be read, this returns "" and the control is blanked, so it does
        // not keep showing an earlier value.
        const std::string texto = strValorPAN(valores, objeto, propiedad);
        trap.step(titulo, [&] {
            if (!p_frmVentana->booEscribirTexto(i, texto))
                sinPropiedadTexto();
        });
    }
}

// Works in two phases: an instance with defaults for each listed object, then the texts of the
// tagged controls placed over them. Properties that have no control on the window therefore keep
// their default.
void clsMiniGesObj::PAN_MEM(VentanaControles* p_frmVentana, CollectionPtr& p_colObjetosValores,
                            const CollectionPtr& p_colObjetos)
{
    ErrorTrap trap;
    const char* titulo = "PAN_MEM";
    p_colObjetosValores = Collection::create();
    if (!trap.step(titulo, [&] {
            if (!p_colObjetos)
                sinObjeto();
        }))
        return;

    // Lets the loop go on after a failure, so that each faulty object is reported in one pass, and
    // then stops before the window is read. The caller is left with the instances created so far,
    // holding defaults alone.
    bool fallo = false;
    for (const auto& entrada : *p_colObjetos) {
        std::string objeto;
        if (!trap.step(titulo, [&] {
                if (entrada.value.isObject())
                    tipoIncorrecto();
                objeto = text::ucaseTrim(entrada.value.toText());
            })) {
            fallo = true;
            continue;
        }
        CollectionPtr valores;
        if (!booCrearObjeto(objeto, valores)) {
            fallo = true;
            continue;
        }
        // The collection keeps the pointer to the instance. The second phase fetches that same
        // instance by object name, and the values stored through it are what the caller receives.
        if (!trap.step(titulo, [&] { p_colObjetosValores->add(valores, objeto); }))
            fallo = true;
    }
    if (fallo)
        return;

    if (!trap.step(titulo, [&] {
            if (!p_frmVentana)
                sinObjeto();
        }))
        return;
    const int controles = p_frmVentana->lngNumeroControles();
    for (int i = 1; i <= controles; ++i) {
        std::string objeto;
        std::string propiedad;
        if (!booAnalizarTag(strTagControl(*p_frmVentana, i), objeto, propiedad))
            continue;
        CollectionPtr valores;
        // Fails for a tag that names an object not listed in p_colObjetos. That control is
        // reported and skipped; no instance is created for it.
        if (!trap.step(titulo, [&] { valores = p_colObjetosValores->collection(objeto); })) {
            kovel::showInformation("", "No se encuentra la colección de valores del objeto: '" + objeto + "'.");
            continue;
        }
        std::string texto;
        if (!trap.step(titulo, [&] {
                if (!p_frmVentana->booLeerTexto(i, texto))
                    sinPropiedadTexto();
            }))
            continue;
        strValorPAN(valores, objeto, propiedad, texto);
    }
}

// ===========================================================================
// Bulk definitions

bool clsMiniGesObj::booCargarObjetos(const CollectionPtr& p_colObjetos)
{
    // No list means nothing to load, which counts as success.
    if (!p_colObjetos)
        return true;
    ErrorTrap trap;
    const char* titulo = "booCargarObjetos";
    // Numbers given as doubles or amounts are written with the regional decimal separator, which
    // is what booAgregarPropiedad expects when it reads a default: 1.5 travels as "1,5". An absent
    // key is a failure, so a record must carry each field, empty if need be.
    auto textoDe = [](const CollectionPtr& registro, const char* clave) {
        const Value& v = registro->item(clave);
        if (v.isObject())
            tipoIncorrecto();
        return textoRegional(v);
    };
    for (const auto& entrada : *p_colObjetos) {
        CollectionPtr registro;
        std::string objeto;
        if (!trap.step(titulo, [&] {
                registro = entrada.value.objectAs<Collection>();
                if (!registro)
                    tipoIncorrecto();
                objeto = textoDe(registro, "OBJETO");
            }))
            continue;
        std::string descripcion;
        // The table name is not part of these records, so strObjetoTabla gives "" for an object
        // created here. When the description is missing the object is not created, but the
        // properties are still tried.
        if (trap.step(titulo, [&] { descripcion = textoDe(registro, "DESCRIPCION"); }))
            booAgregarObjeto(objeto, descripcion, "");
        CollectionPtr propiedades;
        if (!trap.step(titulo, [&] { propiedades = registro->collection("PROPIEDADES"); }))
            continue;
        for (const auto& entradaPropiedad : *propiedades) {
            // With one step per property, a faulty record loses that property alone and the rest
            // of the object is still loaded.
            trap.step(titulo, [&] {
                const auto p = entradaPropiedad.value.objectAs<Collection>();
                if (!p)
                    tipoIncorrecto();
                const std::string propiedad = textoDe(p, "PROPIEDAD");
                const std::string descripcionPropiedad = textoDe(p, "DESCRIPCION");
                const std::string tipo = textoDe(p, "TIPO");
                // Just "S", in either case and with blanks around it, means yes. "X", accepted for
                // a Boolean default, is not accepted for this flag or for CAMPOCODIGO.
                const bool obligatorio = text::ucaseTrim(textoDe(p, "OBLIGATORIO")) == "S";
                const std::string defecto = textoDe(p, "VALOR_DEFECTO");
                const std::string campo = textoDe(p, "CAMPOBD");
                // The text "SIN_DEFINIR" in this field asks for the separator of the type: a
                // single quote for strings and Booleans, none for numbers.
                const std::string separador = textoDe(p, "SEPARADORBD");
                const std::string naturaleza = textoDe(p, "NATURALEZA");
                const bool codigo = text::ucaseTrim(textoDe(p, "CAMPOCODIGO")) == "S";
                const std::string alineacion = textoDe(p, "ALINEACION");
                // Widths are read from their leading number with halves to even, so "12.5" gives
                // 12. One too large for a long raises an overflow, and the property is not added.
                const std::int32_t anchoVisual = enteroPar(kovel::leadingNumber(textoDe(p, "ANCHO_VISUAL")));
                const std::int32_t anchoImpresion = enteroPar(kovel::leadingNumber(textoDe(p, "ANCHO_IMPRESION")));
                const std::string tituloColumna = textoDe(p, "TITULO");
                booAgregarPropiedad(objeto, propiedad, descripcionPropiedad, tipo, obligatorio, defecto, campo,
                                    separador, naturaleza, codigo, alineacion, anchoVisual, anchoImpresion,
                                    tituloColumna);
            });
        }
    }
    return trap.ok();
}
