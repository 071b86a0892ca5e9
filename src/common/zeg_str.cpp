// ZEG_STR procedures (see zeg_str.h). Each statement that can fail is one
// step of an ErrorTrap, so that a failure is shown and the procedure goes on
// with the next statement, the values keeping what they held before.
#include "common/zeg_str.h"

#include "common/zeg_col.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

namespace ZEG_STR {

namespace {

std::string titulo(const char* procedimiento)
{
    return std::string(kDescripcionModulo) + ":" + procedimiento;
}

} // namespace

// Works in three steps: pick the separator, find it, cut the text. Each step runs even when the
// one before it failed, working on the values held by then. p_strPrimero must not be the same
// string as p_strCadena, because the text is read again for the rest after the first part has been
// set.
bool DividirCadena(const std::string& p_strCadena, const std::string& p_strSeparador,
                   std::string& p_strPrimero, std::string& p_strResto, bool p_booTrim)
{
    namespace text = kovel::text;
    const std::string t = titulo("DividirCadena");
    kovel::ErrorTrap trap;
    bool resultado = false;
    std::string separador = "|";
    std::int16_t posicion = 0;   // 16-bit: a position past 32767 is an overflow

    trap.step(t, [&] {
        if (!p_strSeparador.empty())
            separador = text::left(p_strSeparador, 1);
    });
    // When the position does not fit in 16 bits this step fails and posicion stays 0, so the next
    // step takes the text as one without a separator: all of it goes to p_strPrimero and the rest
    // is empty.
    trap.step(t, [&] {
        const long p = text::instr(p_strCadena, separador);
        if (p > INT16_MAX)
            throw kovel::RuntimeError(kovel::err::Overflow, "Overflow");
        posicion = static_cast<std::int16_t>(p);
    });
    // "a|b|c" has its separator at 2 and gives "a" and "b|c". "|b" has it at 1 and gives an empty
    // first part and "b", still with true, so an empty first part does not mean the end of the
    // text.
    trap.step(t, [&] {
        if (posicion > 0) {
            p_strPrimero = text::left(p_strCadena, posicion - 1);
            p_strResto = text::mid(p_strCadena, posicion + 1);
            resultado = true;
        } else if (!p_strCadena.empty()) {
            p_strPrimero = p_strCadena;
            p_strResto.clear();
            resultado = true;
        } else {
            p_strPrimero.clear();
            p_strResto.clear();
            resultado = false;
        }
    });
    // Trimming comes after the result is settled: a text of blanks alone gives true with both
    // parts empty.
    if (p_booTrim) {
        trap.step(t, [&] {
            p_strPrimero = text::trim(p_strPrimero);
            p_strResto = text::trim(p_strResto);
        });
    }
    return resultado;
}

void DescomponerCadena(const std::string& p_strCadena, const std::string& p_strSeparador,
                       const kovel::CollectionPtr& p_col, std::int16_t p_intMinimo, bool p_booTrim,
                       bool p_booClave)
{
    namespace text = kovel::text;
    const std::string t = titulo("DescomponerCadena");
    kovel::ErrorTrap trap;

    // Throws when there is no collection, so it must be called inside a trap step.
    auto agregar = [&](const std::string& campo) {
        if (!p_col)
            throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
        if (p_booClave)
            p_col->add(kovel::Value(campo), campo);
        else
            p_col->add(kovel::Value(campo));
    };

    ZEG_COL::VaciarColeccion(p_col);

    std::string resto = p_strCadena;
    std::string campo;
    std::string nuevoResto;
    bool hay = DividirCadena(resto, p_strSeparador, campo, nuevoResto, false);
    resto = nuevoResto;
    // Each pass takes one field off the front of resto and stops when resto is empty. "a||b" gives
    // "a", an empty field and "b"; "a|b|" gives only "a" and "b", as nothing is left after the
    // last separator. A field that cannot be added is shown and the loop goes on with the next
    // one.
    while (hay) {
        if (p_booTrim) {
            trap.step(t, [&] {
                campo = text::trim(campo);
                resto = text::trim(resto);
            });
        }
        trap.step(t, [&] { agregar(campo); });
        hay = DividirCadena(resto, p_strSeparador, campo, nuevoResto, false);
        resto = nuevoResto;
    }
    // A failure anywhere in the call (a field that could not be added)
    // ends the padding at once.
    while (trap.ok()) {
        bool corto = false;
        trap.step(t, [&] {
            if (!p_col)
                throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
            corto = p_col->count() < p_intMinimo;
        });
        if (!corto)
            break;
        trap.step(t, [&] { agregar(std::string()); });
    }
}

std::string strJustificar(const std::string& p_strTexto, std::int16_t p_intTipo,
                          std::int16_t p_intAlineacion, std::int32_t p_lngLongitud)
{
    namespace text = kovel::text;
    const std::string t = titulo("strJustificar");
    kovel::ErrorTrap trap;
    const bool numerico = p_intTipo == kTipoNumerico;
    std::string s;
    std::string antes;
    std::string despues;

    trap.step(t, [&] { s = text::trim(p_strTexto); });
    // The sign is dropped here and not put back: "-45" in a field of 5, aligned right, becomes
    // "00045". A caller that needs the sign must keep it apart.
    if (numerico) {
        trap.step(t, [&] {
            if (!s.empty() && (s[0] == '+' || s[0] == '-'))
                s = text::trim(" " + s.substr(1));
        });
    }
    trap.step(t, [&] {
        // A number keeps its last characters and a text its first: in a field of 4, "123456"
        // becomes "3456" and "abcdef" becomes "abcd". The second trim removes a blank left at the
        // cut, and the next step fills that place again according to the alignment.
        if (text::len(s) > p_lngLongitud) {
            s = numerico ? text::right(s, p_lngLongitud) : text::left(s, p_lngLongitud);
            s = text::trim(s);
        }
    });
    trap.step(t, [&] {
        const long largo = text::len(s);
        if (largo >= p_lngLongitud)
            return;
        const long falta = p_lngLongitud - largo;
        const std::string relleno = numerico ? "0" : " ";
        switch (p_intAlineacion) {
        case kAlinearDerecha:
            antes = text::string(falta, relleno);
            break;
        case kAlinearIzquierda:
            despues = text::string(falta, relleno);
            break;
        // An odd remainder puts the extra character behind: with 5 missing, 2 go before and 3
        // after.
        case kAlinearCentro:
            antes = text::string(falta / 2, relleno);
            despues = text::string(p_lngLongitud - largo - falta / 2, relleno);
            break;
        default:
            break;
        }
    });
    return antes + s + despues;
}

std::string strJustificarTexto(const std::string& p_strTexto, std::int16_t p_intAlineacion,
                               std::int32_t p_lngLongitud)
{
    return strJustificar(p_strTexto, kTipoTexto, p_intAlineacion, p_lngLongitud);
}

std::int32_t strBurcarCaracterDesdeElFinal(const std::string& p_strTexto, const std::string& p_strCaracter)
{
    namespace text = kovel::text;
    const std::string t = titulo("strBurcarCaracterDesdeElFinal");
    kovel::ErrorTrap trap;
    std::int32_t posicion = 0;
    if (p_strCaracter.empty())
        return 0;
    trap.step(t, [&] {
        const std::string caracter = text::left(p_strCaracter, 1);
        // The parts around every occurrence: the last occurrence stands just
        // before the last part.
        const auto partes = text::split(p_strTexto, caracter);
        // For "a|b|c" the last part is "c", so the position is 5 - 1 = 4. A single part means that
        // the character does not occur, and the result stays 0.
        if (partes.size() > 1)
            posicion = static_cast<std::int32_t>(text::len(p_strTexto) - text::len(partes.back()));
    });
    return posicion;
}

} // namespace ZEG_STR
