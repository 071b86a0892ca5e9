// clsValNIF: analysis, control characters and kinds of Spanish tax numbers
// (see tax_number_validator.h).
#include "validation/tax_number_validator.h"

#include "platform/text.h"
#include "validation/text_chars.h"

using namespace validation_detail;

namespace {
// The place of a character in these lists is also its place in m_strMarcaTipo. "0" stands for a
// number that starts with a digit.
const std::string kTiposPF = "0KLXYZTM";
// These 17 characters set the length of m_strMarcaTipo; a longer list needs a longer mark. No
// character is in both lists, so the first character alone decides the class.
const std::string kTiposPJ = "ABCDEFGHNPQSJRUVW";
// Personal control letters by remainder 1..22, then 23 for remainder 0.
const std::string kLetrasPF = "RWAGMYFPDXBNJZSQVHLCKET";
// Entity control letters by control value 0..9.
const std::string kLetrasPJ = "JABCDEFGHI";
} // namespace

clsValNIF::clsValNIF() = default;

// An unknown class gives an empty list, so nothing is found in it and intPosicion_Tipo returns 0.
std::string clsValNIF::strCaracteres_Tipo(const std::string& clase)
{
    if (clase == "PF") return kTiposPF;
    if (clase == "PJ") return kTiposPJ;
    return {};
}

// Returns a position counted from 1, leaving 0 for "not found": "X" in class "PF" gives 4.
int clsValNIF::intPosicion_Tipo(const std::string& clase, const std::string& caracter)
{
    // Refuses an empty text and also a character stored in several bytes, whose first byte must
    // not be looked up alone.
    if (caracter.size() != 1) return 0;
    const auto p = strCaracteres_Tipo(clase).find(caracter[0]);
    return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

// Answers whether the analysed number is of the given kind, from the mark left by intMarcar_Tipo.
bool clsValNIF::booEs_Tipo(const std::string& clase, const std::string& caracter) const
{
    const int p = intPosicion_Tipo(clase, caracter);
    if (p <= 0 || m_strMarcaTipo[p - 1] != 'X') return false;
    // The mark alone is ambiguous because both classes share it: position 4 is "X" for "PF" and
    // "D" for "PJ". The class flags settle which one is meant, and they also require a correct
    // format.
    return (clase == "PF" && booPF()) || (clase == "PJ" && booPJ());
}

// Rewrites the whole mark, so at most one kind is set, and the mark of a failed personal attempt
// does not survive the entity attempt. Returns 0 when the character is no kind of that class.
int clsValNIF::intMarcar_Tipo(const std::string& clase, const std::string& caracter)
{
    m_strMarcaTipo = std::string(17, ' ');
    const int p = intPosicion_Tipo(clase, caracter);
    if (p > 0) m_strMarcaTipo[p - 1] = 'X';
    return p;
}

// Kind properties.
bool clsValNIF::booPFNormal() const { return booEs_Tipo("PF", "0"); }
bool clsValNIF::booPFMenorDeEdad() const { return booEs_Tipo("PF", "K"); }
bool clsValNIF::booPFResidenteEnExtranjero() const { return booEs_Tipo("PF", "L"); }
bool clsValNIF::booPFExtranjeroConNie() const
{
    return booEs_Tipo("PF", "X") || booEs_Tipo("PF", "Y") || booEs_Tipo("PF", "Z");
}
bool clsValNIF::booPFExtranjeroConNie_X() const { return booEs_Tipo("PF", "X"); }
bool clsValNIF::booPFExtranjeroConNie_Y() const { return booEs_Tipo("PF", "Y"); }
bool clsValNIF::booPFExtranjeroConNie_Z() const { return booEs_Tipo("PF", "Z"); }
bool clsValNIF::booPFExtranjeroConNieNoResidente() const { return booEs_Tipo("PF", "M"); }
bool clsValNIF::booPFExtranjeroSinNie() const { return booEs_Tipo("PF", "T"); }
bool clsValNIF::booPJSociedadAnonima() const { return booEs_Tipo("PJ", "A"); }
bool clsValNIF::booPJSociedadLimitada() const { return booEs_Tipo("PJ", "B"); }
bool clsValNIF::booPJSociedadColectiva() const { return booEs_Tipo("PJ", "C"); }
bool clsValNIF::booPJSociedadComanditaria() const { return booEs_Tipo("PJ", "D"); }
bool clsValNIF::booPJComunidadDeBienes() const { return booEs_Tipo("PJ", "E"); }
bool clsValNIF::booPJSociedadCooperativa() const { return booEs_Tipo("PJ", "F"); }
bool clsValNIF::booPJAsociacion() const { return booEs_Tipo("PJ", "G"); }
bool clsValNIF::booPJSociedadCivil() const { return booEs_Tipo("PJ", "J"); }
bool clsValNIF::booPJComunidadDePropietarios() const { return booEs_Tipo("PJ", "H"); }
// Covers "N" and "W". Validar uses this group to accept a control letter, so adding a kind here
// also changes which numbers are correct.
bool clsValNIF::booPJEntidadNoResidente() const
{
    return booEs_Tipo("PJ", "N") || booPJEstablecimientoNOResidente();
}
bool clsValNIF::booPJCorporacionLocal() const { return booEs_Tipo("PJ", "P"); }
bool clsValNIF::booPJOrganismoAutonomo() const { return booEs_Tipo("PJ", "Q"); }
bool clsValNIF::booPJOrganoDeLaAdministracion() const { return booEs_Tipo("PJ", "S"); }
// Covers "P", "Q", "S" and "R". For these kinds Validar refuses the control digit and accepts only
// the letter.
bool clsValNIF::booPJOrganismoEstatalLocal() const
{
    return booPJCorporacionLocal() || booPJOrganismoAutonomo() || booPJOrganoDeLaAdministracion()
        || booPJInstitucionReligiosa();
}
bool clsValNIF::booPJUnionTemporalEmpresas() const { return booEs_Tipo("PJ", "U"); }
bool clsValNIF::booPJOtrasAsociaciones() const { return booEs_Tipo("PJ", "V"); }
bool clsValNIF::booPJEstablecimientoNOResidente() const { return booEs_Tipo("PJ", "W"); }
bool clsValNIF::booPJInstitucionReligiosa() const { return booEs_Tipo("PJ", "R"); }

bool clsValNIF::booDesconocido() const { return m_booDesconocido; }

void clsValNIF::booDesconocido(bool value)
{
    try {
        if (value == m_booDesconocido) return;
        m_booDesconocido = value;
        // The flag is stored first because the analysis reads it. The held text is analysed in
        // mode 0, as a personal or an entity number, whichever setter assigned it.
        m_estado.Reanalizar([&](const std::string& v) { Asignar_Valor(v); });
    } catch (...) {
    }
}

short clsValNIF::intError() const { return m_estado.intError(); }
std::string clsValNIF::strValor() const { return m_estado.strValor(); }
bool clsValNIF::booVal_Correcto() const { return m_estado.booValor_Correcto(); }
bool clsValNIF::booAutoFormato() const { return m_booAutoFormato; }
void clsValNIF::booAutoFormato(bool value) { m_booAutoFormato = value; }
bool clsValNIF::booFmt_Correcto() const { return m_estado.booFormato_Correcto(); }
bool clsValNIF::booPJ() const { return booFmt_Correcto() && m_booPJ; }
bool clsValNIF::booPF() const { return booFmt_Correcto() && m_booPF; }

// The letter calculated from the digits, not the one typed, so it can be read to see what a
// refused number should end with.
std::string clsValNIF::strLetra_Control() const
{
    return booFmt_Correcto() ? m_strLetra_Control : std::string();
}

// Empty for personal numbers and for the entity kinds "N" and "W", which get only a letter.
std::string clsValNIF::strDigito_Control() const
{
    return booFmt_Correcto() ? m_strDigito_Control : std::string();
}

// The modes are 0 for either class, 1 for personal numbers only and 2 for entity numbers only.
void clsValNIF::strValor(const std::string& value) { Asignar_Valor(value); }
void clsValNIF::strValorNIF(const std::string& value) { Asignar_Valor(value, 1); }
void clsValNIF::strValorCIF(const std::string& value) { Asignar_Valor(value, 2); }

// Does not clear m_strMarcaTipo. An old mark answers nothing, since booEs_Tipo also needs one of
// the class flags reset here.
void clsValNIF::Iniciar_Analisis()
{
    m_booPJ = false;
    m_booPF = false;
    m_strLetra_Control.clear();
    m_strDigito_Control.clear();
}

bool clsValNIF::Asignar_Valor(const std::string& text, int mode)
{
    try {
        // Trimming and capitals come before everything else, so " 12345678z " is held and checked
        // as "12345678Z".
        std::vector<std::string> s = chars(kovel::text::ucase(kovel::text::trim(text)));
        // Short texts are completed with zeros: behind a leading letter, or
        // in front of the digits (up to the letter when one ends the text).
        if (!m_booDesconocido && m_booAutoFormato && !s.empty() && s.size() <= 8) {
            const bool firstDigit = isDigit(s.front());
            const bool lastDigit = isDigit(s.back());
            if (firstDigit) {
                // "1234Z" becomes "00001234Z". Digits alone are filled only to eight, "1234" to
                // "00001234", which still lacks its letter and is refused as too short. With at
                // most 8 characters here, the subtraction cannot go below zero.
                const std::size_t target = lastDigit ? 8 : 9;
                s.insert(s.begin(), target - s.size(), "0");
            } else {
                // The zeros go behind the first character: "X1234L" becomes "X0001234L".
                s.insert(s.begin() + 1, 9 - s.size(), "0");
            }
        }
        m_estado.Asignar(join(s), [&] {
            Iniciar_Analisis();
            if (Analizar(mode)) Validar(mode);
        });
        // True means that the assignment ran without an exception, not that the number is correct.
        return true;
    } catch (...) {
        Mostrar_Error("[ValNif] Asignar_Valor");
        return false;
    }
}

// Sets the class flag and the format together, since booPF and booPJ need both. In mode 0 the
// entity reading is tried only after the personal one fails.
bool clsValNIF::Analizar(int mode)
{
    try {
        if (!m_estado.booValor_Iniciado()) return false;
        if (mode == 0) {
            if (AnalizarComoNif()) {
                m_estado.booFormato_Correcto(true);
                m_booPF = true;
            } else if (AnalizarComoCif()) {
                m_estado.booFormato_Correcto(true);
                m_booPJ = true;
            }
        } else if (mode == 1) {
            if (AnalizarComoNif()) {
                m_estado.booFormato_Correcto(true);
                m_booPF = true;
            }
        } else if (mode == 2) {
            if (AnalizarComoCif()) {
                m_estado.booFormato_Correcto(true);
                m_booPJ = true;
            }
        }
        // Comes after the attempts, so in unclassified mode a well-formed number still gets its
        // class, while other texts pass with neither flag set.
        if (m_booDesconocido) m_estado.booFormato_Correcto(true);
        return m_estado.booFormato_Correcto();
    } catch (...) {
        Mostrar_Error("[ValNif] Analizar");
        return false;
    }
}

// Compares the last character with the control characters left by the analysis, so it must run
// after Analizar.
bool clsValNIF::Validar(int mode)
{
    try {
        if (!m_estado.booValor_Iniciado() || !booFmt_Correcto()) return false;
        const std::vector<std::string> v = chars(m_estado.strValor());
        const std::string last = v.empty() ? std::string() : v.back();
        if ((mode == 0 || mode == 1) && booPF() && last == m_strLetra_Control)
            m_estado.booValor_Correcto(true);
        // With the digits 1234567 the control digit is 4 and the letter "D". "A12345674" and
        // "Q1234567D" are correct; "A1234567D" and "Q12345674" are not.
        if ((mode == 0 || mode == 2) && booPJ()) {
            if (last == m_strDigito_Control && !booPJOrganismoEstatalLocal())
                m_estado.booValor_Correcto(true);
            else if (last == m_strLetra_Control && (booPJEntidadNoResidente() || booPJOrganismoEstatalLocal()))
                m_estado.booValor_Correcto(true);
        }
        if (m_booDesconocido) m_estado.booValor_Correcto(true);
        return m_estado.booValor_Correcto();
    } catch (...) {
        Mostrar_Error("[ValNif] Validar");
        return false;
    }
}

// Error codes: 1 too long, 2 too short, 4 unknown first character, 5 a character that should be a
// digit. The ninth character is not looked at here; Validar compares it.
bool clsValNIF::AnalizarComoNif()
{
    try {
        std::vector<std::string> w = chars(m_estado.strValor());
        if (w.size() > 9) { Asignar_Error(1); return false; }
        if (w.size() < 9) { Asignar_Error(2); return false; }

        // Y and Z stand for the leading digits 1 and 2 of the number.
        std::string tipo;
        if (w[0] == "Y") { w[0] = "1"; tipo = "Y"; }
        else if (w[0] == "Z") { w[0] = "2"; tipo = "Z"; }
        else tipo = w[0];
        if (isDigit(tipo)) tipo = "0";

        if (intMarcar_Tipo("PF", tipo) == 0) { Asignar_Error(4); return false; }
        // Only after marking, so the kind keeps its own letter while the number is read from the
        // replaced first digit. "Y1234567" is read as 11234567, whose remainder 10 gives "X".
        if (tipo == "Y" || tipo == "Z") tipo = "0";

        // The other letters are skipped, leaving seven digits.
        const std::size_t start = tipo == "0" ? 0 : 1;   // 0-based
        long n = 0;
        for (std::size_t i = start; i < 8; ++i) {
            if (!isDigit(w[i])) { Asignar_Error(5); return false; }
            n = n * 10 + digitValue(w[i]);
        }
        // 12345678 leaves 14, the fourteenth letter, "Z". A remainder of 0 is turned into 23 so
        // that it picks the last letter, "T".
        long r = n % 23;
        if (r == 0) r = 23;
        // For the number 1 the letter stays empty from the reset. The format is still accepted,
        // but no last character can match.
        if (n != 1) m_strLetra_Control = kLetrasPF.substr(r - 1, 1);
        return true;
    } catch (...) {
        Mostrar_Error("[ValNif] AnalizarComoNif");
        return false;
    }
}

bool clsValNIF::AnalizarComoCif()
{
    try {
        const std::vector<std::string> v = chars(m_estado.strValor());
        if (v.size() > 9) { Asignar_Error(1); return false; }
        if (v.size() < 9) { Asignar_Error(2); return false; }
        // Tested before the kind so that a leading digit gets its own code, 3, instead of 4.
        if (isDigit(v[0])) { Asignar_Error(3); return false; }
        if (intMarcar_Tipo("PJ", v[0]) == 0) { Asignar_Error(4); return false; }
        for (std::size_t i = 1; i < 8; ++i)
            if (!isDigit(v[i])) { Asignar_Error(5); return false; }

        int s = 0;
        for (std::size_t k = 1; k <= 7; ++k) {
            const int d = digitValue(v[k]);
            // The first, third, fifth and seventh digits are doubled and the digits of the result
            // added: 7 gives 14, which adds 5. For 1234567 these add 2+6+1+5 and the others 2+4+6,
            // in all 26.
            if (k % 2 == 1) {
                const int p = d * 2;
                s += p / 10 + p % 10;
            } else {
                s += d;
            }
        }
        // The distance to the next multiple of ten, always 0 to 9: a sum of 26 gives 4. The
        // special case keeps an exact multiple from giving 10, which is outside kLetrasPJ.
        const int c = (s % 10 == 0) ? 0 : 10 - s % 10;
        // For "W" and "N" the digit stays empty, so only the letter can match in Validar.
        if (v[0] != "W" && v[0] != "N") m_strDigito_Control = std::to_string(c);
        m_strLetra_Control = kLetrasPJ.substr(c, 1);
        return true;
    } catch (...) {
        Mostrar_Error("[ValNif] AnalizarComoCif");
        return false;
    }
}

// Meant for use inside a catch block. Besides reporting, it stores the number of the current error
// as the validator's error code; a failure while doing so is dropped and does not reach the
// caller.
void clsValNIF::Mostrar_Error(const std::string& caption)
{
    m_estado.Mostrar_Error(caption);
    try {
        m_estado.intError(static_cast<short>(currentError().number));
    } catch (...) {
    }
}
