// ClsCampo's values: a value text turned into the field text of the field's
// type, the field's default value, a value put into a record and a field
// text taken out of one, and the content tests of a field text. Values come
// as text with "." as the decimal separator; nothing here rounds a value or
// reads the regional settings, and a value that does not fit leaves the
// kind's zero text, so the record keeps its width.
#include "records/campo.h"
#include "records/indice_registro.h"
#include "records/tipos_campo.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <algorithm>

namespace kovel::registros {

namespace {

bool esDigitoCampoValores(char c)
{
    return c >= '0' && c <= '9';
}

bool todoDigitos(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), esDigitoCampoValores);
}

// The value without tabs and line ends: the value itself when it has none
// (nearly always), else a copy without them in `copia`.
const std::string& sinSaltos(const std::string& s, std::string& copia)
{
    if (std::none_of(s.begin(), s.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }))
        return s;
    copia.clear();
    copia.reserve(s.size());
    for (char c : s)
        if (c != '\t' && c != '\n' && c != '\r')
            copia += c;
    return copia;
}

// text::trim without the copy: blanks off both ends.
std::string_view sinBlancos(std::string_view s)
{
    const auto b = s.find_first_not_of(' ');
    if (b == std::string_view::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// strQuitarCerosIzquierda without the copy.
std::string_view sinCerosIzquierda(std::string_view s)
{
    std::size_t k = 0;
    while (k + 1 < s.size() && s[k] == '0')
        ++k;
    return sinBlancos(s.substr(k));
}

// The digits that the integer formatters keep: sign, zeros up to the width,
// digits; false when they do not fit. The sign and the digits are ASCII.
bool encajarEntero(std::string_view signo, std::string_view digitos, long longitud, std::string& resultado)
{
    const long n = static_cast<long>(signo.size() + digitos.size());
    if (n > longitud)
        return false;
    resultado.assign(signo);
    resultado.append(static_cast<std::size_t>(longitud - n), '0');
    resultado.append(digitos);
    return true;
}

} // namespace

Formateo ClsCampo::formateo() const
{
    if (m_tipo)
        return m_tipo->formateo;
    showPlain("", "Tipo de campo desconocido '" + m_strTipoCampo + "'");
    return Formateo::Txt;
}

std::string ClsCampo::strTipoFormateo() const
{
    return nombreFormateo(formateo());
}

std::string ClsCampo::strPrefijoCampo() const
{
    return m_tipo ? std::string(m_tipo->prefijo) : std::string();
}

std::string ClsCampo::strSufijoCampo() const
{
    return m_tipo ? std::string(m_tipo->sufijo) : std::string();
}

void ClsCampo::ObtenerListaTipos(const CollectionPtr& p_Col)
{
    if (!p_Col)
        return;
    while (!p_Col->empty())
        p_Col->remove(1);
    for (const std::string& nombre : nombresTipos())
        p_Col->add(Value(nombre));
}

std::string ClsCampo::strFormatearValorFichero(const std::string& p_strValor, bool p_booMostrarMensaje,
                                               std::string& p_strMensaje) const
{
    std::string texto;
    AnexarValorFormateado(texto, p_strValor, p_booMostrarMensaje, p_strMensaje);
    return texto;
}

void ClsCampo::AnexarValorFormateado(std::string& p_strDestino, const std::string& p_strValor,
                                     bool p_booMostrarMensaje, std::string& p_strMensaje) const
{
    p_strMensaje.clear();
    std::string_view prefijo;
    std::string parte;
    std::string_view sufijo;
    ErrorTrap trap;
    trap.step("Formatear Valor", [&] {
        std::string copia;
        const std::string& valor = sinSaltos(p_strValor, copia);
        const Formateo f = formateo();
        bool correcto = false;
        Decimales d{};
        if (esDecimal(f, d)) {
            correcto = booFormatearValorDecimal(valor, static_cast<std::int16_t>(d.decimales), parte, d.signo, !d.punto);
        } else {
            switch (f) {
            case Formateo::Txt: correcto = booFormatearValorTexto(valor, parte); break;
            case Formateo::Num: correcto = booFormatearValorNumerico(valor, false, parte); break;
            case Formateo::NumSigno: correcto = booFormatearValorNumerico(valor, true, parte); break;
            case Formateo::NumN: correcto = booFormatearValorN(valor, parte); break;
            default:
                // Only a kind outside the table gets here.
                p_strMensaje = "Tipo de formateo desconocido '" + nombreFormateo(f) + "' en el campo '"
                               + m_strNombreCampo + "'.";
                if (p_booMostrarMensaje)
                    showInformation("", p_strMensaje);
                parte = std::string(static_cast<std::size_t>(std::max<int>(m_intLongCampo, 0)), ' ');
                correcto = true;
            }
        }
        if (!correcto) {
            p_strMensaje = mensajeValorIncorrecto(f, valor, m_strNombreCampo);
            if (p_booMostrarMensaje)
                showInformation("Formatear Valor Fichero", p_strMensaje);
        }
        if (m_tipo) {
            prefijo = m_tipo->prefijo;
            sufijo = m_tipo->sufijo;
        }
    });
    p_strDestino += prefijo;
    p_strDestino += parte;
    p_strDestino += sufijo;
}

bool ClsCampo::booFormatearValorTexto(const std::string& p_strValor, std::string& p_strResultado) const
{
    const long longitud = std::max<long>(m_intLongCampo, 0);
    p_strResultado.assign(static_cast<std::size_t>(longitud), ' ');
    ErrorTrap trap;
    bool correcto = false;
    trap.step("Formatear Valor Texto", [&] {
        const std::string_view valor = sinBlancos(p_strValor);
        const long n = text::len(valor);
        if (n < longitud) {
            p_strResultado.assign(valor);
            p_strResultado.append(static_cast<std::size_t>(longitud - n), ' ');
        } else {
            p_strResultado = text::left(valor, longitud);
        }
        correcto = true;
    });
    return correcto;
}

bool ClsCampo::booFormatearValorNumerico(const std::string& p_strValor, bool p_booConSigno,
                                         std::string& p_strResultado) const
{
    p_strResultado = textoCero(p_booConSigno ? Formateo::NumSigno : Formateo::Num, m_intLongCampo);
    bool correcto = false;
    ErrorTrap trap;
    trap.step("Formatear Valor Numerico", [&] {
        std::string_view valor = sinBlancos(p_strValor);
        std::string_view signo;
        if (!p_booConSigno) {
            if (!todoDigitos(valor))
                return;
        } else {
            // An empty value is "+0"; one without a sign takes "+".
            if (valor.empty())
                valor = "+0";
            signo = "+";
            if (valor[0] == '+' || valor[0] == '-') {
                signo = valor.substr(0, 1);
                valor.remove_prefix(1);
            }
            if (valor.empty() || !todoDigitos(valor))
                return;
        }
        correcto = encajarEntero(signo, sinCerosIzquierda(valor), m_intLongCampo, p_strResultado);
    });
    return correcto;
}

bool ClsCampo::booFormatearValorN(const std::string& p_strValor, std::string& p_strResultado) const
{
    p_strResultado = textoCero(Formateo::NumN, m_intLongCampo);
    bool correcto = false;
    ErrorTrap trap;
    trap.step("Formatear Valor N", [&] {
        std::string_view valor = sinBlancos(p_strValor);
        if (valor.empty())
            valor = "+0";
        // A leading "N" is the minus sign; a value without a sign takes "+".
        std::string_view signo = "+";
        if (valor[0] == 'N' || valor[0] == '+' || valor[0] == '-') {
            signo = valor[0] == 'N' ? "-" : valor.substr(0, 1);
            valor.remove_prefix(1);
        }
        if (valor.empty() || !todoDigitos(valor))
            return;
        correcto = encajarEntero(signo, sinCerosIzquierda(valor), m_intLongCampo, p_strResultado);
    });
    return correcto;
}

bool ClsCampo::booFormatearValorDecimal(const std::string& p_strValor, std::int16_t p_intDecimales,
                                        std::string& p_strResultado, bool p_booConSigno,
                                        bool p_booPuntoImplicito) const
{
    const long longitud = lngLongRealCampo();
    const long enteros = longitud - p_intDecimales - (p_booConSigno ? 1 : 0) - (p_booPuntoImplicito ? 0 : 1);
    p_strResultado = textoCero(formateoDecimal(p_intDecimales, p_booConSigno, !p_booPuntoImplicito), longitud);
    bool correcto = false;
    ErrorTrap trap;
    trap.step("Formatear Valor Decimal", [&] {
        std::string signo;
        std::string entero;
        std::string decimal;
        if (!booDescomponerNumero(p_strValor, ".", signo, entero, decimal))
            return;
        // booDescomponerNumero keeps digits only: bytes are characters.
        if (static_cast<long>(decimal.size()) > p_intDecimales || static_cast<long>(entero.size()) > enteros)
            return;
        if (p_booConSigno) {
            if (signo.empty())
                signo = "+";
        } else {
            if (signo == "-")
                return;
            signo.clear();
        }
        // Sign, digits and point are ASCII: bytes are characters here.
        p_strResultado.assign(signo);
        p_strResultado.append(static_cast<std::size_t>(std::max(enteros - static_cast<long>(entero.size()), 0L)), '0');
        p_strResultado += entero;
        if (!p_booPuntoImplicito)
            p_strResultado += '.';
        p_strResultado += decimal;
        p_strResultado.append(
            static_cast<std::size_t>(std::max(p_intDecimales - static_cast<long>(decimal.size()), 0L)), '0');
        correcto = true;
    });
    return correcto;
}

bool ClsCampo::booDescomponerNumero(const std::string& p_strNumero, const std::string& p_strSeparador,
                                    std::string& p_strSigno, std::string& p_strEntero, std::string& p_strDecimal)
{
    p_strSigno.clear();
    p_strEntero.clear();
    p_strDecimal.clear();
    bool correcto = true;
    ErrorTrap trap;
    trap.step("Descomponer Numero", [&] {
        bool enDecimales = false;
        const std::string_view numero = p_strNumero;
        std::size_t desde = 0;
        // One character at a time (a UTF-8 sequence, or a stray byte).
        for (long i = 1; desde < numero.size() && correcto; ++i) {
            const std::size_t largo = largoCaracter(numero, desde);
            const std::string_view c = numero.substr(desde, largo);
            desde += largo;
            if (c.size() == 1 && esDigitoCampoValores(c[0]))
                (enDecimales ? p_strDecimal : p_strEntero) += c[0];
            else if (c == "+" || c == "-")
                correcto = i == 1 && (p_strSigno = c, true);
            else if (!p_strSeparador.empty() && c == p_strSeparador && !enDecimales)
                enDecimales = true;
            else
                correcto = false;
        }
        p_strEntero = std::string(sinCerosIzquierda(p_strEntero));
        p_strDecimal = strQuitarCerosDerecha(p_strDecimal);
    });
    return correcto && trap.ok();
}

// The zeros taken off become blanks, and the text is trimmed: so the text
// left is what stands between the zeros and any blanks around it.
std::string ClsCampo::strQuitarCerosIzquierda(const std::string& p_strDigitos)
{
    return std::string(sinCerosIzquierda(p_strDigitos));
}

std::string ClsCampo::strQuitarCerosDerecha(const std::string& p_strDigitos)
{
    std::size_t k = 0;
    while (k + 1 < p_strDigitos.size() && p_strDigitos[p_strDigitos.size() - 1 - k] == '0')
        ++k;
    return std::string(sinBlancos(std::string_view(p_strDigitos).substr(0, p_strDigitos.size() - k)));
}

bool ClsCampo::booEsNumerico(const std::string& p_strTexto)
{
    return todoDigitos(p_strTexto);
}

bool ClsCampo::booTodoNumerico(const std::string& p_strTexto)
{
    return todoDigitos(p_strTexto);
}

bool ClsCampo::booNumeroConSigno(const std::string& p_strTexto)
{
    return p_strTexto.size() >= 2 && (p_strTexto[0] == '+' || p_strTexto[0] == '-')
           && todoDigitos(std::string_view(p_strTexto).substr(1));
}

bool ClsCampo::booNumeroTipoN(const std::string& p_strTexto)
{
    if (p_strTexto.size() < 2)
        return false;
    const char c = p_strTexto[0];
    return (c == 'N' || c == '+' || c == '-' || c == ' ' || esDigitoCampoValores(c))
           && todoDigitos(std::string_view(p_strTexto).substr(1));
}

namespace {

// Position by position: 1 the sign (when asked for), the decimal point
// `decimales` places from the end, digits everywhere else. Only ASCII
// characters can pass, so counting bytes is counting characters here.
bool decimalValido(const std::string& s, std::int16_t decimales, bool conSigno)
{
    if (s.empty())
        return true;
    if (std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return false;
    const long punto = static_cast<long>(s.size()) - decimales;
    for (long i = 1; i <= static_cast<long>(s.size()); ++i) {
        const char c = s[static_cast<std::size_t>(i - 1)];
        bool bien;
        if (conSigno && i == 1)
            bien = c == '+' || c == '-';
        else if (i == punto)
            bien = c == '.';
        else
            bien = esDigitoCampoValores(c);
        if (!bien)
            return false;
    }
    return true;
}

} // namespace

bool ClsCampo::booDecimalConSigno(const std::string& p_strTexto, std::int16_t p_intDecimales)
{
    return decimalValido(p_strTexto, p_intDecimales, true);
}

bool ClsCampo::booDecimalSinSigno(const std::string& p_strTexto, std::int16_t p_intDecimales)
{
    return decimalValido(p_strTexto, p_intDecimales, false);
}

std::string ClsCampo::strValorDefecto() const
{
    // Stored upper-cased and trimmed.
    if (m_strCampoCiego != "FILLER" && !m_strCampoCiego.empty())
        return m_strCampoCiego;
    std::string valor;
    try {
        valor = valorDefectoFormateo(formateo());
    } catch (const std::exception& e) {
        // The title names the field; it is only made when it is shown.
        ErrorTrap().fail("Valor Defecto '" + m_strNombreCampo + "'", 0, e.what());
    }
    return valor;
}

bool ClsCampo::BooAsignarValor(std::string& p_strRegistro, const std::string& p_strValor, std::int16_t p_intFila,
                               bool p_booMostrarMensaje, std::string& p_strMensaje) const
{
    p_strMensaje.clear();
    ErrorTrap trap;
    trap.step("Asignar Valor", [&] {
        const std::int32_t inicio = lngPosicionInicial(p_intFila);
        if (inicio < 1)
            throw RuntimeError(err::InvalidArgument, "Invalid procedure call or argument");
        const std::int32_t fin = std::max(lngPosicionFinal(p_intFila), inicio);
        const std::string campo = strFormatearValorFichero(p_strValor, p_booMostrarMensaje, p_strMensaje);
        p_strRegistro = text::left(p_strRegistro, inicio - 1) + campo + text::mid(p_strRegistro, fin);
    });
    return trap.ok();
}

std::string ClsCampo::strExtraerValor(const std::string& p_strRegistro, std::int32_t p_lngFila) const
{
    const std::int32_t inicio = lngPosicionInicial(p_lngFila);
    if (inicio < 1)
        return {};
    return IndiceRegistro::cortar(p_strRegistro, inicio, std::max<std::int32_t>(lngLongRealCampo(), 0));
}

} // namespace kovel::registros
