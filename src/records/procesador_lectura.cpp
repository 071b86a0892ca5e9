// clsProcesadorFicheros: reading records. A record is split by the format
// the caller names or by the first format that recognises it, into one of
// four shapes; single fields are read as text, whole numbers, amounts or
// marks; declared lengths, counters and row counts are answered by name;
// and delimited records are split at their separator.
#include "records/procesador_ficheros.h"

#include "records/formato.h"

#include "common/regional_settings.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <cmath>
#include <limits>

namespace kovel::registros {

namespace {

// Empties the caller's own collection in place. A null collection throws, so the call belongs
// inside a trap step, where it turns into a false result.
void vaciar(const CollectionPtr& p_Datos)
{
    if (!p_Datos)
        throw RuntimeError(err::ObjectRequired, "Object required");
    p_Datos->clear();
}

// Must not return: the loop of numeroUsuario calls it without moving its index on, and would
// otherwise stay on the same character for ever.
[[noreturn]] void noEsNumero()
{
    throw RuntimeError(err::TypeMismatch, "Type mismatch");
}

bool esDigitoProcesadorLectura(char c)
{
    return c >= '0' && c <= '9';
}

// A number written in the user's format: an optional sign, digits with the
// grouping separator anywhere among them, and the decimal separator before
// the decimals. Throws 13 for any other text.
Currency numeroUsuario(const std::string& p_strTexto)
{
    const RegionalSettings& r = regionalSettings();
    // The text rewritten with a point for the decimals and no grouping. With "." grouping and ","
    // before the decimals, "-1.234,50" becomes "-1234.50".
    std::string normal;
    std::size_t i = 0;
    if (i < p_strTexto.size() && (p_strTexto[i] == '+' || p_strTexto[i] == '-'))
        normal += p_strTexto[i++];
    bool digitos = false;
    bool decimales = false;
    while (i < p_strTexto.size()) {
        if (esDigitoProcesadorLectura(p_strTexto[i])) {
            normal += p_strTexto[i++];
            digitos = true;
        } else if (!decimales && !r.decimalSeparator.empty() && p_strTexto.compare(i, r.decimalSeparator.size(), r.decimalSeparator) == 0) {
            normal += '.';
            i += r.decimalSeparator.size();
            // From here on neither separator is accepted, so with the same settings "1,234.5"
            // fails at the point.
            decimales = true;
        } else if (!decimales && !r.thousandsSeparator.empty()
                   && p_strTexto.compare(i, r.thousandsSeparator.size(), r.thousandsSeparator) == 0) {
            // Grouping is skipped without counting digits: "1.2.34" reads as 1234. If both
            // separators were the same text, the branch above would win.
            i += r.thousandsSeparator.size();
        } else {
            noEsNumero();
        }
    }
    // Refuses a lone sign or separator, which the loop lets through.
    if (!digitos)
        noEsNumero();
    const auto valor = Currency::parse(normal);
    if (!valor)
        throw RuntimeError(err::Overflow, "Overflow");
    return *valor;
}

} // namespace

bool clsProcesadorFicheros::booDescomponerRegistroDatos(const std::string& p_strRegistro,
                                                        const CollectionPtr& p_Datos) const
{
    return booFTO_COL(p_strRegistro, p_Datos);
}

bool clsProcesadorFicheros::booFTO_COL(const std::string& p_strRegistro, const CollectionPtr& p_Datos) const
{
    bool correcto = false;
    ErrorTrap trap;
    trap.step("FTO_COL", [&] {
        // Emptied before the lookup, so a record that no format recognises leaves an empty
        // collection and not the values of the previous one.
        vaciar(p_Datos);
        if (const auto formato = objFormato(p_strRegistro))
            correcto = formato->booObtenerValorCampoTabla(p_strRegistro, p_Datos);
    });
    return correcto && trap.ok();
}

bool clsProcesadorFicheros::booFTO_MAO(const std::string& p_strRegistro, const CollectionPtr& p_Datos,
                                       std::string& p_strFormato) const
{
    bool correcto = false;
    ErrorTrap trap;
    trap.step("FTO_MAO", [&] {
        vaciar(p_Datos);
        // A code of blanks counts as no code here, and the format is then recognised from the
        // record. booFTO_MAC tests only for an empty text.
        const bool porNombre = !text::trim(p_strFormato).empty();
        const auto formato = objFormatoElegido(p_strRegistro, p_strFormato, porNombre);
        if (!formato)
            return;
        // The name goes back before the values are loaded, so the caller has it even when the load
        // fails. A name the caller gave is left as written.
        if (!porNombre)
            p_strFormato = formato->strNombre();
        correcto = formato->booCargar_Maestro(p_strRegistro, p_Datos, "MAO");
    });
    return correcto && trap.ok();
}

bool clsProcesadorFicheros::booFTO_MAC(const std::string& p_strRegistro, const CollectionPtr& p_Datos,
                                       std::string& p_strFormato) const
{
    bool correcto = false;
    ErrorTrap trap;
    trap.step("FTO_MAC", [&] {
        vaciar(p_Datos);
        // A code of blanks counts as a name here and is looked up as it stands.
        const bool porNombre = !p_strFormato.empty();
        const auto formato = objFormatoElegido(p_strRegistro, p_strFormato, porNombre);
        if (!formato)
            return;
        if (!porNombre)
            p_strFormato = formato->strNombre();
        correcto = formato->booCargar_Maestro(p_strRegistro, p_Datos, "MAC");
    });
    return correcto && trap.ok();
}

bool clsProcesadorFicheros::booFTO_MAP(const std::string& p_strRegistro, const CollectionPtr& p_Datos) const
{
    bool correcto = false;
    ErrorTrap trap;
    trap.step("", [&] {
        vaciar(p_Datos);
        if (const auto formato = objFormato(p_strRegistro))
            correcto = formato->booCargar_Maestro(p_strRegistro, p_Datos, "MAP");
    });
    return correcto && trap.ok();
}

// An empty result can mean an empty field, no matching format or a failure; callers can't tell
// them apart. The text is returned untrimmed, and the typed readers below trim it themselves.
std::string clsProcesadorFicheros::strFTO_ExtraerCampo(const std::string& p_strRegistro,
                                                       const std::string& p_strNombre, const std::string& p_strTabla,
                                                       std::int16_t p_intNumFila,
                                                       const std::string& p_strFormato) const
{
    std::string texto;
    ErrorTrap trap;
    trap.step("FTO_ExtraerCampo", [&] {
        if (const auto formato = objFormatoElegido(p_strRegistro, p_strFormato, !p_strFormato.empty()))
            texto = formato->strExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila);
    });
    return trap.ok() ? texto : std::string();
}

// Reads the field as text through the recognised format and converts it by the user's separators.
// A blank field gives 0, and so does a failed extraction, since that arrives here as an empty
// text.
std::int32_t clsProcesadorFicheros::lngFTO_ExtraerCampo(const std::string& p_strRegistro,
                                                        const std::string& p_strNombre, const std::string& p_strTabla,
                                                        std::int16_t p_intNumFila) const
{
    std::int32_t valor = 0;
    ErrorTrap trap;
    trap.step("FTO_ExtraerCampo", [&] {
        std::string texto = text::trim(strFTO_ExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila));
        if (texto.empty())
            texto = "0";
        // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. After rounding, the
        // division by the scale leaves no remainder.
        const Currency c = numeroUsuario(texto).rounded(0, Currency::Rounding::HalfEven);
        const std::int64_t entero = c.raw() / Currency::kScale;
        // Checked in 64 bits before narrowing. A value out of range throws, and the result stays
        // 0.
        if (entero < std::numeric_limits<std::int32_t>::min() || entero > std::numeric_limits<std::int32_t>::max())
            throw RuntimeError(err::Overflow, "Overflow");
        valor = static_cast<std::int32_t>(entero);
    });
    return valor;
}

// True for "X" or "S" in either case, once trimmed. Other texts give false, including the empty
// one of a failed extraction.
bool clsProcesadorFicheros::booFTO_ExtraerCampo(const std::string& p_strRegistro, const std::string& p_strNombre,
                                                const std::string& p_strTabla, std::int16_t p_intNumFila) const
{
    const std::string texto =
        text::ucase(text::trim(strFTO_ExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila)));
    return texto == "X" || texto == "S";
}

// p_booImporte is an amount used as a flag: when it is not zero, the field is taken as hundredths.
// The text "12345" then gives 123.45, and with a zero flag 12345. A failure leaves the default
// amount, as valor is set last.
Currency clsProcesadorFicheros::curFTO_ExtraerCampo(const std::string& p_strRegistro, const std::string& p_strNombre,
                                                    const std::string& p_strTabla, std::int16_t p_intNumFila,
                                                    Currency p_booImporte) const
{
    Currency valor;
    ErrorTrap trap;
    trap.step("FTO_ExtraerCampo", [&] {
        std::string texto = text::trim(strFTO_ExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila));
        if (texto.empty())
            texto = "0";
        Currency c = numeroUsuario(texto);
        if (p_booImporte != Currency() && c != Currency()) {
            const auto centimos = c.dividedBy(Currency::fromRaw(100 * Currency::kScale));
            if (!centimos)
                throw RuntimeError(err::Overflow, "Overflow");
            c = *centimos;
        }
        valor = c;
    });
    return valor;
}

// Takes a point before the decimals whatever the user's settings are, and accepts no grouping,
// unlike curFTO_ExtraerCampo. "1234.5678" is parsed as "1234.5670".
Currency clsProcesadorFicheros::curFTO_ExtraerCampoDecimal(const std::string& p_strRegistro,
                                                           const std::string& p_strNombre,
                                                           const std::string& p_strTabla,
                                                           std::int16_t p_intNumFila) const
{
    Currency valor;
    ErrorTrap trap;
    trap.step("FTO_ExtraerCampo", [&] {
        const std::string texto =
            text::trim(strFTO_ExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila));
        if (texto.empty())
            return;
        std::size_t i = 0;
        std::string normal;
        if (texto[0] == '+' || texto[0] == '-')
            normal += texto[i++];
        std::string entero;
        std::string decimales;
        bool punto = false;
        for (; i < texto.size(); ++i) {
            if (esDigitoProcesadorLectura(texto[i]))
                (punto ? decimales : entero) += texto[i];
            else if (texto[i] == '.' && !punto)
                punto = true;
            else
                noEsNumero();
        }
        // One side of the point may be missing, ".5" and "5." both being read, but a lone sign or
        // point is refused.
        if (entero.empty() && decimales.empty())
            noEsNumero();
        // Three decimals are read; further digits are cut off.
        const auto c = Currency::parse(normal + (entero.empty() ? "0" : entero) + "." + decimales.substr(0, 3) + "0");
        if (!c)
            throw RuntimeError(err::Overflow, "Overflow");
        valor = *c;
    });
    return valor;
}

// The format is found by code only, never from a record. The lookup throws when there is none, so
// its result is used without a null test, and the answer is then 0.
std::int32_t clsProcesadorFicheros::lngLongitudCampo(const std::string& p_strFormato, const std::string& p_strTabla,
                                                     const std::string& p_strCampo) const
{
    std::int32_t longitud = 0;
    ErrorTrap trap;
    trap.step("Longitud Campo",
              [&] { longitud = objFormatoCodigo(p_strFormato)->lngLongitudCampo(p_strTabla, p_strCampo); });
    return longitud;
}

std::int32_t clsProcesadorFicheros::lngContadorCampo(const std::string& p_strFormato,
                                                     const std::string& p_strCampo) const
{
    std::int32_t contador = 0;
    ErrorTrap trap;
    trap.step("Contador Campo", [&] { contador = objFormatoCodigo(p_strFormato)->lngContadorCampo(p_strCampo); });
    return contador;
}

std::int32_t clsProcesadorFicheros::lngNumFilasTabla(const std::string& p_strFormato,
                                                     const std::string& p_strTabla) const
{
    // Empty names are answered with their own boxes before the lookup. Only a truly empty text is
    // caught; blanks go on to the lookup.
    if (p_strFormato.empty()) {
        showInformation("Número Filas Tabla", "Nombre de Formato vácio");
        return 0;
    }
    if (p_strTabla.empty()) {
        showInformation("Número de Filas Tabla", "Nombre de Tabla vácio");
        return 0;
    }
    std::int32_t filas = 0;
    ErrorTrap trap;
    trap.step("Número Filas Tabla ", [&] { filas = objFormatoCodigo(p_strFormato)->lngNumFilasTabla(p_strTabla); });
    return filas;
}

bool clsProcesadorFicheros::booDescomponerRegistro(const std::string& p_strRegistro, const CollectionPtr& p_Datos,
                                                   const std::string& p_strSeparador, std::int16_t p_intCampos) const
{
    return booFSP_COL(p_strRegistro, p_Datos, p_strSeparador, p_intCampos);
}

// Walks the text character by character, closing a field at each separator. On failure it returns
// false, and a record that is too long leaves the collection empty.
bool clsProcesadorFicheros::booFSP_COL(const std::string& p_strRegistro, const CollectionPtr& p_Datos,
                                       const std::string& p_strSeparador, std::int16_t p_intCampos) const
{
    ErrorTrap trap;
    trap.step("FSP_COL", [&] {
        vaciar(p_Datos);
        if (text::len(p_strRegistro) > std::numeric_limits<std::int16_t>::max())
            throw RuntimeError(err::Overflow, "Overflow");
        std::string campo;
        const std::string_view s = p_strRegistro;
        std::size_t i = 0;
        while (i < s.size()) {
            // One character: its UTF-8 sequence (a stray byte on its own).
            std::size_t n = 1;
            const auto b = static_cast<unsigned char>(s[i]);
            if (b >= 0xC0) {
                // The lead byte gives the length of the sequence: "ñ" is C3 B1, so 2. The loop
                // stops at a byte that is no continuation, so a broken sequence does not swallow
                // the next character.
                const std::size_t largo = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
                while (n < largo && i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80)
                    ++n;
            }
            const std::string_view c = s.substr(i, n);
            i += n;
            // Dropped before the separator test, so none of these three can serve as separator.
            if (c == "\t" || c == "\n" || c == "\r")
                continue;
            // The whole separator is compared with one character, so a longer one never matches.
            // Two in a row give an empty field: "a;;b" yields "a", "" and "b".
            if (c == p_strSeparador) {
                p_Datos->add(Value(text::trim(campo)));
                campo.clear();
            } else {
                campo += c;
            }
        }
        // A separator at the end opens no further field: "a;b;" gives two entries, and a third
        // comes only from the padding below.
        if (!campo.empty())
            p_Datos->add(Value(text::trim(campo)));
        // Pads but never cuts: fields beyond p_intCampos stay, and zero or a negative count adds
        // nothing.
        while (p_intCampos > 0 && p_Datos->count() < p_intCampos)
            p_Datos->add(Value(std::string()));
    });
    return trap.ok();
}

} // namespace kovel::registros
