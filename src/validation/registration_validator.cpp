// clsValMatricula: parts, layouts and province codes of vehicle
// registrations (see registration_validator.h).
#include "validation/registration_validator.h"

#include "platform/text.h"
#include "validation/general.h"
#include "validation/text_chars.h"

using namespace validation_detail;

namespace {
// The province codes of the provincial registrations, in their current
// forms; one-letter codes carry a trailing space, trimmed when split.
const char kProvincias[] =
    "A |AB|AL|AV|B |BA|BI|BU|C |CA|CC|CE|CO|CR|CS|CU|GC|GI|GR|GU|H |HU|IB|J |L |LE|LO|LU|"
    "M |MA|ML|MU|NA|O |OU|P |PO|S |SA|SE|SG|SO|SS|T |TE|TF|TO|V |VA|VI|Z |ZA";
} // namespace

// The split list is kept for the whole life of the object. Iniciar_Propiedades does not clear it,
// so a new text never needs the codes loaded again.
clsValMatricula::clsValMatricula()
{
    Iniciar_Propiedades();
    // The collection has to exist before the split, which fills it with the codes that
    // ValidarProvincia looks up.
    m_colProvincias = kovel::Collection::create();
    General::booDescomponerCadena(kProvincias, m_colProvincias, "|", false, true);
}

// Joins the parts with the separator that was typed, or "-" when there was none: "CA1234AB" gives
// "CA-1234-AB". A blank prefix or suffix gets no separator, so "1234BCD" gives "1234-BCD" without
// a leading dash. The parts themselves are added untrimmed, so "M 1234AB" gives "M -1234-AB".
std::string clsValMatricula::strMatriculaS()
{
    return m_estado.Leer("Get_strMatriculaS", std::string(), [&] {
        const std::string sep = m_booHay_Separador ? m_strSeparador : std::string("-");
        std::string s = m_strPrefijo;
        if (!kovel::text::trim(m_strPrefijo).empty()) s += sep;
        s += m_strDigitos;
        if (!kovel::text::trim(m_strSufijo).empty()) s += sep;
        return s + m_strSufijo;
    });
}

std::string clsValMatricula::strMatricula()
{
    return m_estado.Leer("Get_strMatricula", std::string(), [&] { return m_strPrefijo + m_strDigitos + m_strSufijo; });
}
// Counts the spaces too: "M " counts as 2. The three counts fit a short because the readers stop
// at 2 prefix characters, 6 digits and 3 suffix characters.
short clsValMatricula::intNum_Car_Prefijo()
{
    return m_estado.Leer("Get_intNum_Car_Prefijo", short(0), [&] { return static_cast<short>(m_strPrefijo.size()); });
}
short clsValMatricula::intNum_Digitos()
{
    return m_estado.Leer("Get_intNum_Digitos", short(0), [&] { return static_cast<short>(m_strDigitos.size()); });
}
short clsValMatricula::intNum_Car_Sufijo()
{
    return m_estado.Leer("Get_intNum_Car_Sufijo", short(0), [&] { return static_cast<short>(m_strSufijo.size()); });
}

// Each character of the value is one accepted separator. An empty value accepts whatever character
// is not a capital letter, a space or a digit.
void clsValMatricula::strSeparadores_Validos(const std::string& value)
{
    try {
        if (value == m_strSeparadores_Validos) return;
        // Must be stored before the new analysis, because Analizar_Prefijo reads this member.
        m_strSeparadores_Validos = value;
        m_estado.Reanalizar([&](const std::string& v) { strValor(v); });
    } catch (...) {
        m_estado.Mostrar_Fallo("Let_strSeparadores_Validos");
    }
}

std::string clsValMatricula::strSeparadores_Validos()
{
    try {
        return m_strSeparadores_Validos;
    } catch (...) {
        m_estado.Mostrar_Fallo("Get_strSeparadores_Validos");
        return {};
    }
}

// Holds the layout that Validar matched, or empty. A provincial layout stays here even if its
// province code is refused, so a filled layout alone does not mean a correct value: "XX1234AB"
// leaves "11" with no province.
std::string clsValMatricula::strFormato() const { return m_strFormato; }
std::string clsValMatricula::strProvincia() const { return m_strProvincia; }
std::string clsValMatricula::strPrefijo()
{
    return m_estado.Leer("Get_strPrefijo", std::string(), [&] { return m_strPrefijo; });
}
bool clsValMatricula::booFmt_Correcto()
{
    try {
        return m_estado.booFormato_Correcto();
    } catch (...) {
        m_estado.Mostrar_Fallo("Get_booFmt_Correcto");
        return false;
    }
}
bool clsValMatricula::booVal_Correcto()
{
    try {
        return m_estado.booValor_Correcto();
    } catch (...) {
        m_estado.Mostrar_Fallo("Get_booVal_Correcto");
        return false;
    }
}
// Tells only of a separator after the prefix; Analizar_Digitos consumes a second one but does not
// change this flag.
bool clsValMatricula::booHay_Separador()
{
    return m_estado.Leer("Get_booHay_Separador", false, [&] { return m_booHay_Separador; });
}
bool clsValMatricula::booHay_Espacio_Sufijo()
{
    return m_estado.Leer("Get_booHay_Espacio_Sufijo", false, [&] { return m_booHay_Espacio_Sufijo; });
}
bool clsValMatricula::booHay_Espacio_Prefijo()
{
    return m_estado.Leer("Get_booHay_Espacio_Prefijo", false, [&] { return m_booHay_Espacio_Prefijo; });
}
std::string clsValMatricula::strDigitos()
{
    return m_estado.Leer("Get_strDigitos", std::string(), [&] { return m_strDigitos; });
}
// "0" when no separator was found. It cannot be mistaken for a typed one, since a digit is never
// taken as separator.
std::string clsValMatricula::strSeparador()
{
    return m_estado.Leer("Get_strSeparador", std::string(), [&] { return m_strSeparador; });
}
std::string clsValMatricula::strSufijo()
{
    return m_estado.Leer("Get_strSufijo", std::string(), [&] { return m_strSufijo; });
}
std::string clsValMatricula::strValor() const { return m_estado.strValor(); }
short clsValMatricula::intError() const { return m_estado.intError(); }

void clsValMatricula::strValor(const std::string& value)
{
    try {
        m_estado.Asignar(value, [&] {
            // The reset must come first: the readers append to the prefix, digits and suffix, so
            // parts of the former text would otherwise remain in front of the new ones.
            Iniciar_Propiedades();
            // The layout is looked for only when the whole text could be split.
            if (Analizar()) Validar();
        });
    } catch (...) {
        m_estado.Mostrar_Fallo("Let_strValor");
    }
}

// Clears what belongs to one text. The accepted separators and the province codes are settings and
// are kept.
void clsValMatricula::Iniciar_Propiedades()
{
    try {
        m_texto.clear();
        m_strPrefijo.clear();
        m_booHay_Espacio_Prefijo = false;
        m_strDigitos.clear();
        m_strSufijo.clear();
        m_booHay_Espacio_Sufijo = false;
        m_booHay_Separador = false;
        m_strSeparador = "0";
        m_strFormato.clear();
        m_strProvincia.clear();
        m_booFallo = false;
    } catch (...) {
        m_estado.Mostrar_Fallo("Iniciar_Propiedades");
    }
}

// Runs the three readers in order, each starting where the one before stopped. Error codes name
// the stage that refused: 1 prefix, 2 digits, 3 suffix, 4 text left over.
bool clsValMatricula::Analizar()
{
    try {
        if (!m_estado.booValor_Iniciado()) return false;
        m_texto = chars(m_estado.strValor());
        std::size_t pos = Analizar_Prefijo(1);
        if (m_estado.intError() == 0 && pos != 0) pos = Analizar_Digitos(pos);
        if (m_estado.intError() == 0 && pos != 0) pos = Analizar_Sufijo(pos);
        if (pos == 0 || m_estado.intError() != 0) return false;
        // A position past the end means that every character was used. In "1234BCDF" the suffix
        // stops after "BCD" at position 8, which still holds "F", so the text gets error 4.
        if (pos > m_texto.size()) {
            m_estado.booFormato_Correcto(true);
            return true;
        }
        m_estado.intError(4);
        return false;
    } catch (...) {
        m_estado.Mostrar_Fallo("[VALMAT01]Analizar");
        return false;
    }
}

// The readers take a 1-based start and return the position after the last
// character they used, or 0 when the part is refused.
std::size_t clsValMatricula::Analizar_Prefijo(std::size_t inicio)
{
    try {
        std::size_t pos = inicio;
        while (pos <= m_texto.size()) {
            const std::string& c = m_texto[pos - 1];
            if (isCapitalAZ(c) || c == " ") {
                // A third letter is not refused here but left for the digits: "ABC1234" stops at
                // "C" and ends with error 2, as no digit is found there.
                if (m_strPrefijo.size() >= 2) break;
                m_strPrefijo += c;
                if (c == " ") m_booHay_Espacio_Prefijo = true;
                ++pos;
                continue;
            }
            // The digit is not consumed. "1234BCD" therefore returns position 1 with an empty
            // prefix, as the national layout without prefix needs.
            if (isDigit(c)) break;
            if (m_strSeparadores_Validos.empty() || containsChar(m_strSeparadores_Validos, c)) {
                m_booHay_Separador = true;
                // Kept because the separator after the digits must be this same character.
                m_strSeparador = c;
                ++pos;
            } else {
                m_booFallo = true;
            }
            // One separator at most is taken, then the prefix is over.
            break;
        }
        // A separator needs a visible prefix before it, so "-1234BCD" gets error 1.
        if (m_booHay_Separador && kovel::text::trim(m_strPrefijo).empty()) m_booFallo = true;
        if (m_booFallo) {
            m_estado.intError(1);
            return 0;
        }
        return pos;
    } catch (...) {
        m_estado.Mostrar_Fallo("[VALMAT01]Analizar_Prefijo");
        return 0;
    }
}

// Reads one to six digits and then the separator, if it repeats the one after the prefix. With "."
// also accepted, "CA-1234.AB" leaves the "." to the suffix reader, which gives error 3.
std::size_t clsValMatricula::Analizar_Digitos(std::size_t inicio)
{
    try {
        std::size_t pos = inicio;
        while (pos <= m_texto.size()) {
            const std::string& c = m_texto[pos - 1];
            if (isDigit(c)) {
                // A seventh digit is left in place and then refused by the suffix reader with
                // error 3.
                if (m_strDigitos.size() >= 6) break;
                m_strDigitos += c;
                ++pos;
                continue;
            }
            if (m_booHay_Separador && c == m_strSeparador) ++pos;   // else it is left for the suffix
            break;
        }
        if (m_strDigitos.empty()) m_booFallo = true;
        if (m_booFallo) {
            m_estado.intError(2);
            return 0;
        }
        return pos;
    } catch (...) {
        m_estado.Mostrar_Fallo("[VALMAT01]Analizar_Digitos");
        return 0;
    }
}

// The suffix may be missing: when the start is already past the end, the loop does not run and the
// start is returned. Layout "13" depends on this.
std::size_t clsValMatricula::Analizar_Sufijo(std::size_t inicio)
{
    try {
        std::size_t pos = inicio;
        while (pos <= m_texto.size()) {
            const std::string& c = m_texto[pos - 1];
            // Tested before the length limit, so "1234BCD5" gives error 3 while a fourth letter,
            // as in "1234BCDF", gives error 4.
            if (!isCapitalAZ(c) && c != " ") {
                m_booFallo = true;
                break;
            }
            if (m_strSufijo.size() >= 3) break;
            m_strSufijo += c;
            if (c == " ") m_booHay_Espacio_Sufijo = true;
            ++pos;
        }
        if (m_booFallo) {
            m_estado.intError(3);
            return 0;
        }
        return pos;
    } catch (...) {
        m_estado.Mostrar_Fallo("[VALMAT01]Analizar_Sufijo");
        return 0;
    }
}

bool clsValMatricula::Validar()
{
    try {
        if (!m_estado.booValor_Iniciado() || !m_estado.booFormato_Correcto()) return false;
        const std::size_t nPre = m_strPrefijo.size();
        const std::size_t nDig = m_strDigitos.size();
        const std::size_t nSuf = m_strSufijo.size();
        // The suffix length chooses the family: three characters mean a national layout, anything
        // else a provincial one.
        if (nSuf == 3) {
            // National layouts need four digits and no space in the suffix. The prefix is compared
            // untrimmed, so "E1234BCD" is "2E" but "E 1234BCD" matches nothing.
            if (!m_booHay_Espacio_Sufijo && nDig == 4) {
                if (m_strPrefijo == "E") m_strFormato = "2E";
                else if (m_strPrefijo == "R") m_strFormato = "2R";
                else if (m_strPrefijo == "C") m_strFormato = "2C";
                else if (m_strPrefijo.empty()) m_strFormato = "2N";
            }
        } else if (nPre == 2) {
            // Examples: "CA1234AB" is "11", "CA12345B" is "12", "CA123456" is "13", "CA12345VE" is
            // "14", "CA12345R" is "15". The test for "R" must stay before the one for a single
            // character, which would otherwise take it as "12".
            if (nDig == 4 && nSuf == 2) m_strFormato = "11";
            else if (nDig == 5 && m_strSufijo == "VE") m_strFormato = "14";
            else if (nDig == 5 && m_strSufijo == "R") m_strFormato = "15";
            else if (nDig == 5 && nSuf == 1) m_strFormato = "12";
            else if (nDig == 6 && nSuf == 0) m_strFormato = "13";
            // Only provincial layouts need a known province; national ones go straight on to be
            // marked correct.
            if (!m_strFormato.empty() && !ValidarProvincia()) return false;
        }
        if (!m_strFormato.empty()) {
            m_estado.booValor_Correcto(true);
            return true;
        }
        return false;
    } catch (...) {
        m_estado.Mostrar_Fallo("[VALMAT01]Validar");
        return false;
    }
}

// Needs the format already marked correct and m_strProvincia empty from the reset, because a
// filled province is what counts as success at the end.
bool clsValMatricula::ValidarProvincia()
{
    try {
        if (!m_estado.booValor_Iniciado() || !m_estado.booFormato_Correcto()) return false;
        if (m_strSufijo.size() != 3 && m_strPrefijo.size() == 2) {
            // One-letter codes are stored without their space, so the "M " of "M 1234AB" is looked
            // up as "M". Without the space, "M1234AB" has a one-character prefix and matches no
            // provincial layout.
            const std::string clave = kovel::text::trim(m_strPrefijo);
            if (General::booExisteClave(m_colProvincias, clave)) m_strProvincia = clave;
        }
        if (!m_strProvincia.empty()) {
            m_estado.booProvincia_Correcto(true);
            return true;
        }
        return false;
    } catch (...) {
        m_estado.Mostrar_Fallo("[VALMAT01]ValidarProvincia");
        return false;
    }
}
