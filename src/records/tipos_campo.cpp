// The fixed table of field types and the texts that depend on the kind alone.
#include "records/tipos_campo.h"

#include "platform/text.h"

#include <algorithm>
#include <array>

namespace kovel::registros {

namespace {

// The 3-decimal names cross on purpose: "DEC3" is the unsigned type and
// maps to "FTO_DEC3+", "DEC3+-" the signed one and maps to "FTO_DEC3".
constexpr std::array<TipoCampo, 15> kTipos{{
    {"TXT", Formateo::Txt, "", ""},
    {"NUM", Formateo::Num, "", ""},
    {"NUM+-", Formateo::NumSigno, "", ""},
    {"NUMN", Formateo::NumN, "", ""},
    {"DEC3", Formateo::Dec3Mas, "", ""},
    {"DEC3+-", Formateo::Dec3, "", ""},
    {"CENT", Formateo::Cent, "", ""},
    {"CENT+-", Formateo::CentSigno, "", ""},
    {"CENT3", Formateo::Cent3, "", ""},
    {"CENT3+-", Formateo::Cent3Signo, "", ""},
    {"NE+", Formateo::Num, "*@+", "#"},
    {"NE+-", Formateo::NumSigno, "*@", "#"},
    {"NNE+", Formateo::Num, "*&+", "#"},
    {"NNE+-", Formateo::NumSigno, "*&", "#"},
    {"INE+", Formateo::Num, "*\\+", "#"},
}};

// A negative count gives an empty text. Without the limit the cast would turn -1 into a huge size
// and the string constructor would throw; textoCero does pass -1 for a signed field of width 0.
std::string ceros(std::int32_t n)
{
    return std::string(static_cast<std::size_t>(std::max<std::int32_t>(n, 0)), '0');
}

// Cut or leave a text so that it never passes the field's width.
std::string ajustado(const std::string& s, std::int32_t longitud)
{
    return text::left(s, std::max<std::int32_t>(longitud, 0));
}

} // namespace

// Exact comparison, case included, and null for an unknown name, so callers must test the result.
// The pointer leads into the constant table and stays valid for the whole run.
const TipoCampo* buscarTipo(std::string_view p_strTipo)
{
    // The loop variable must stay a reference: with a copy, the returned address would be that of
    // a dead local.
    for (const TipoCampo& t : kTipos)
        if (p_strTipo == t.nombre)
            return &t;
    return nullptr;
}

// Holds the same 15 names as kTipos in another order. The two lists are not linked, so a new type
// has to be entered in both.
const std::vector<std::string>& nombresTipos()
{
    static const std::vector<std::string> lista{"TXT",  "NUM",  "NUM+-", "DEC3+-", "DEC3",   "INE+",    "NE+", "NNE+",
                                                "NE+-", "NNE+-", "CENT+-", "CENT", "CENT3+-", "CENT3", "NUMN"};
    return lista;
}

// Works on the kind, so types that differ only in prefix and suffix share a name: NUM, NE+, NNE+
// and INE+ all give "FTO_NUM".
std::string nombreFormateo(Formateo f)
{
    switch (f) {
    case Formateo::Txt: return "FTO_TXT";
    case Formateo::Num: return "FTO_NUM";
    case Formateo::NumSigno: return "FTO_NUM+-";
    case Formateo::NumN: return "FTO_NUMN";
    case Formateo::Dec3: return "FTO_DEC3";
    case Formateo::Dec3Mas: return "FTO_DEC3+";
    case Formateo::Cent: return "FTO_CENT";
    case Formateo::CentSigno: return "FTO_CENT+-";
    case Formateo::Cent3: return "FTO_CENT3";
    case Formateo::Cent3Signo: return "FTO_CENT3+-";
    }
    return {};
}

// Fills p_dec with the number of decimals, whether there is a sign and whether a point is written.
// For a kind without decimals it returns false and leaves p_dec untouched.
bool esDecimal(Formateo f, Decimales& p_dec)
{
    switch (f) {
    case Formateo::Dec3: p_dec = {3, true, true}; return true;
    case Formateo::Dec3Mas: p_dec = {3, false, true}; return true;
    case Formateo::Cent: p_dec = {2, false, false}; return true;
    case Formateo::CentSigno: p_dec = {2, true, false}; return true;
    case Formateo::Cent3: p_dec = {3, false, false}; return true;
    case Formateo::Cent3Signo: p_dec = {3, true, false}; return true;
    default: return false;
    }
}

// The reverse of esDecimal for its six kinds. With a point the number of decimals is ignored,
// since both such kinds have three; without one, anything other than 2 gives a three-decimal kind.
Formateo formateoDecimal(int p_intDecimales, bool p_booSigno, bool p_booPunto)
{
    if (p_booPunto)
        return p_booSigno ? Formateo::Dec3 : Formateo::Dec3Mas;
    if (p_intDecimales == 2)
        return p_booSigno ? Formateo::CentSigno : Formateo::Cent;
    return p_booSigno ? Formateo::Cent3Signo : Formateo::Cent3;
}

std::int32_t digitosEnteros(Formateo f, std::int32_t longitud)
{
    Decimales d{};
    if (!esDecimal(f, d))
        return longitud;
    // DEC3+- in 8 characters leaves 8 - 3 - 1 - 1 = 3 whole digits, as in "+123.456". A field too
    // narrow goes below zero: width 4 gives -1, which callers have to expect.
    return longitud - d.decimales - (d.signo ? 1 : 0) - (d.punto ? 1 : 0);
}

// Gives a zero that fills the field's width exactly, blanks for text. A signed field of width 4
// gets "+000"; at width 0 the lone sign is cut away again.
std::string textoCero(Formateo f, std::int32_t longitud)
{
    switch (f) {
    case Formateo::Txt: return std::string(static_cast<std::size_t>(std::max<std::int32_t>(longitud, 0)), ' ');
    case Formateo::Num:
    case Formateo::Cent:
    case Formateo::Cent3: return ceros(longitud);
    case Formateo::NumSigno:
    case Formateo::NumN:
    case Formateo::CentSigno:
    case Formateo::Cent3Signo: return ajustado("+" + ceros(longitud - 1), longitud);
    case Formateo::Dec3:
    case Formateo::Dec3Mas: {
        // Zeros with the point three places from the end and the sign in
        // front, laid out as the field's check reads them, so that even a
        // field too narrow for its decimals gets a zero that it accepts.
        const bool signo = f == Formateo::Dec3;
        std::string cero = ceros(longitud);
        const std::int32_t punto = longitud - 3;
        // The width test keeps the sign from being written into an empty string.
        if (signo && longitud >= 1) cero[0] = '+';
        // Signed, width 6 gives "+0.000"; unsigned, width 5 gives "0.000". At width 4 the point
        // falls on the first place: unsigned gets ".000", but signed keeps its sign there and gets
        // "+000".
        if (punto >= 1 && !(signo && punto == 1)) cero[static_cast<std::size_t>(punto - 1)] = '.';
        return cero;
    }
    }
    return {};
}

// Unlike textoCero, these values are not padded to a width. Text and the four cent kinds have no
// default and give an empty string.
std::string valorDefectoFormateo(Formateo f)
{
    switch (f) {
    case Formateo::Num: return "0";
    case Formateo::NumSigno:
    case Formateo::NumN: return "+0";
    case Formateo::Dec3: return "+0.000";
    case Formateo::Dec3Mas: return "0.000";
    default: return {};
    }
}

// Builds the message from three pieces around the value and the field name; a case changes only
// the pieces that differ from the usual ones. For Num, "12a" in NUMERO gives: Valor incorrecto
// '12a' para el campo numérico sin signo 'NUMERO'.
std::string mensajeValorIncorrecto(Formateo f, std::string_view valor, std::string_view campo)
{
    const char* apertura = "Valor incorrecto '";
    const char* medio = "";
    const char* cierre = "'";
    switch (f) {
    case Formateo::Txt:
        apertura = "Intenta asignar un valor erróneo '";
        medio = "' en un campo de texto '";
        cierre = "'.";
        break;
    case Formateo::Num: medio = "' para el campo numérico sin signo '"; break;
    case Formateo::NumSigno: medio = "' para campo numérico con signo '"; break;
    case Formateo::NumN:
        apertura = "Valor incorreco '";   // the system's own text, misspelt as users know it
        medio = "' para campo tipo NUMN '";
        break;
    case Formateo::Dec3: medio = "' para campo con 3 decimales y signo '"; break;
    case Formateo::Dec3Mas:
        apertura = "Valor incorrecto  '";
        medio = "' para campo con 3 decimales sin signo '";
        break;
    case Formateo::Cent: medio = "' para campo en centieuros sin signo '"; break;
    case Formateo::CentSigno: medio = "' para campo en centieuros con signo '"; break;
    case Formateo::Cent3: medio = "' para campo en milieuros sin signo '"; break;
    case Formateo::Cent3Signo: medio = "' para campo en milieuros con signo '"; break;
    }
    return std::string(apertura) + std::string(valor) + medio + std::string(campo) + cierre;
}

} // namespace kovel::registros
