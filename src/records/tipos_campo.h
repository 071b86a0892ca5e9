// The field types of a record format and what each one means for its field
// text: the formatting kind it maps to, the marker prefix and "#" suffix of
// the NE family, the zero text a value that does not fit leaves behind, the
// default value text of a field without one, and the message that reports a
// bad value. The table is fixed; a type name outside it is written as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kovel::registros {

// The ten formatting kinds. Their names ("FTO_TXT", ...) are what the
// processor reports; the decimal kinds carry their decimals, sign and point.
enum class Formateo { Txt, Num, NumSigno, NumN, Dec3, Dec3Mas, Cent, CentSigno, Cent3, Cent3Signo };

struct TipoCampo {
    const char* nombre;     // TIPO_DATO
    Formateo formateo;
    std::string_view prefijo;
    std::string_view sufijo;
};

// The entry of a type name (compared exactly); nullptr for any other name.
const TipoCampo* buscarTipo(std::string_view p_strTipo);

// The 15 type names in the order the type list gives them.
const std::vector<std::string>& nombresTipos();

std::string nombreFormateo(Formateo f);

struct Decimales {
    int decimales;      // D
    bool signo;
    bool punto;         // the point is written, not implied
};
// For the six decimal kinds; false for the others.
bool esDecimal(Formateo f, Decimales& p_dec);

// The decimal kind of a number of decimals, sign and written point (the
// kind of Decimales, read the other way).
Formateo formateoDecimal(int p_intDecimales, bool p_booSigno, bool p_booPunto);

// Integer digits of a decimal kind in a field text of `longitud` characters
// (may come out negative for a field too narrow for its kind).
std::int32_t digitosEnteros(Formateo f, std::int32_t longitud);

// The text a value that cannot be formatted leaves in the value part:
// exactly max(longitud, 0) characters.
std::string textoCero(Formateo f, std::int32_t longitud);

// The value text a field without a default of its own takes.
std::string valorDefectoFormateo(Formateo f);

// The message of a bad value: opening, value, middle, field name, closing.
std::string mensajeValorIncorrecto(Formateo f, std::string_view valor, std::string_view campo);

} // namespace kovel::registros
