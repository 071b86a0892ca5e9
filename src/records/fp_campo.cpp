#include "records/fp_campo.h"

#include "common/zeg_fini.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "platform/value.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace kovel::registros {

namespace {

constexpr const char* kTituloGuardar = "Guardar campo de formato personalizado";
constexpr const char* kTituloCargar = "Cargar campo de formato personalizado";

std::string bandera(bool p_boo) { return p_boo ? "S" : "N"; }

// Yes only for exactly "S".
bool leerBandera(const std::string& p_str) { return p_str == "S"; }

// A whole number written as one; anything else, the empty text included,
// is a failure and the property keeps its value.
std::int32_t leerEntero(const std::string& p_strClave, const std::string& p_str)
{
    const auto n = Value(p_str).toLong();
    if (p_str.empty() || !n) throw RuntimeError(13, "Type mismatch: " + p_strClave + "=" + p_str);
    return *n;
}

// The decimal number a text begins with, blanks ignored; 0 when none.
double numeroInicialFpCampo(const std::string& p_str)
{
    std::string numero;
    bool punto = false;
    for (const char c : p_str) {
        if (c == ' ') continue;
        if ((c == '-' || c == '+') && numero.empty()) numero += c;
        else if (c >= '0' && c <= '9') numero += c;
        else if (c == '.' && !punto) { punto = true; numero += c; }
        else break;
    }
    if (numero.find_first_of("0123456789") == std::string::npos) return 0;
    return std::strtod(numero.c_str(), nullptr);
}

// CONTADOR is read leniently: the leading number, halves to even, 0 when
// there is none. It never fails.
std::int32_t leerContador(const std::string& p_str)
{
    const double d = std::nearbyint(numeroInicialFpCampo(p_str));
    if (!(d >= std::numeric_limits<std::int32_t>::min() && d <= std::numeric_limits<std::int32_t>::max())) return 0;
    return static_cast<std::int32_t>(d);
}

} // namespace

std::string strNumeroSeccion(std::int32_t p_lngNumero)
{
    char s[16];
    std::snprintf(s, sizeof s, "%02d", static_cast<int>(p_lngNumero));
    return s;
}

std::string clsFPCampo::strClaveCampoINI(const std::string& p_strClaveFormato, std::int32_t p_lngNumero)
{
    return p_strClaveFormato + "_Campo" + strNumeroSeccion(p_lngNumero);
}

bool clsFPCampo::booGuardar(const std::string& p_strFichero, const std::string& p_strClaveFormato,
                            std::int32_t p_lngNumero)
{
    ErrorTrap trap;
    const std::string seccion = strClaveCampoINI(p_strClaveFormato, p_lngNumero);
    const std::pair<const char*, std::string> claves[] = {
        {"NOMBRE", strNombre},
        {"OBLIGATORIO", bandera(booObligatorio)},
        {"CLAVE", bandera(booClave)},
        {"DES_CAS", strDescripcionCAS},
        {"DES_EUS", strDescripcionEUS},
        {"TIPO", strTipo},
        {"P_INICIAL", std::to_string(lngPosicionInicial)},
        {"LONGITUD", std::to_string(lnglongitud)},
        {"LMAX", std::to_string(lngLongitudMaxima)},
        {"VDEF", strValorDefecto},
        {"IMPORTABLE", bandera(booImportable)},
        {"MODIFICABLE", bandera(booModificable)},
        {"TAG", strTag},
        {"CONTADOR", std::to_string(lngContador)},
    };
    for (const auto& par : claves)
        trap.step(kTituloGuardar,
                  [&] { ZEG_FINI::EscribirINIAvisando(p_strFichero, seccion, par.first, par.second); });
    return trap.ok();
}

bool clsFPCampo::booCargar(const std::string& p_strFichero, const std::string& p_strClaveFormatoINI,
                           std::int32_t p_lngNumero)
{
    ErrorTrap trap;
    const std::string seccion = strClaveCampoINI(p_strClaveFormatoINI, p_lngNumero);
    const auto leer = [&](const char* clave, const char* defecto) {
        return ZEG_FINI::strLeerINI(p_strFichero, seccion, clave, defecto);
    };
    const auto paso = [&](auto&& f) { trap.step(kTituloCargar, f); };
    paso([&] { strNombre = leer("NOMBRE", ""); });
    paso([&] { booObligatorio = leerBandera(leer("OBLIGATORIO", "N")); });
    paso([&] { booClave = leerBandera(leer("CLAVE", "N")); });
    paso([&] { strDescripcionCAS = leer("DES_CAS", ""); });
    paso([&] { strDescripcionEUS = leer("DES_EUS", "@"); });
    paso([&] { strTipo = leer("TIPO", "TXT"); });
    paso([&] { lngPosicionInicial = leerEntero("P_INICIAL", leer("P_INICIAL", "0")); });
    paso([&] { lnglongitud = leerEntero("LONGITUD", leer("LONGITUD", "0")); });
    paso([&] { lngLongitudMaxima = leerEntero("LMAX", leer("LMAX", "0")); });
    paso([&] { strValorDefecto = leer("VDEF", ""); });
    paso([&] { booImportable = leerBandera(leer("IMPORTABLE", "S")); });
    paso([&] { booModificable = leerBandera(leer("MODIFICABLE", "S")); });
    paso([&] { strTag = leer("TAG", ""); });
    paso([&] { lngContador = leerContador(leer("CONTADOR", "")); });
    paso([&] { strValorDefecto = strValorClave(strValorDefecto); });
    return trap.ok();
}

std::int32_t clsFPCampo::lngPosicionFinal() const
{
    const std::int64_t fin = std::int64_t{lngPosicionInicial} + lnglongitud - 1;
    if (fin < std::numeric_limits<std::int32_t>::min() || fin > std::numeric_limits<std::int32_t>::max()) return 0;
    return static_cast<std::int32_t>(fin);
}

std::string clsFPCampo::strValorClave(const std::string& p_strValor) const
{
    if (strTipo == "NUM") return Value(numeroInicialFpCampo(p_strValor)).toText();
    if (strTipo == "TXT") return text::ucase(text::trim(p_strValor));
    return {};
}

void clsFPCampo::ObtenerDatosCampo(const CollectionPtr& p_colValores) const
{
    ErrorTrap().step("Obtener Datos Campo", [&] {
        if (!p_colValores) throw RuntimeError(91, "Object variable or With block variable not set");
        p_colValores->add(Value(lngPosicionInicial));
        p_colValores->add(Value(lngPosicionFinal()));
        p_colValores->add(Value(lnglongitud));
        p_colValores->add(Value(strTipo));
        p_colValores->add(Value(strValorDefecto));
        p_colValores->add(Value(strNombre));
        p_colValores->add(Value(strDescripcionCAS));
        p_colValores->add(Value(booObligatorio));
        p_colValores->add(Value(booClave));
        p_colValores->add(Value(lnglongitud));
        p_colValores->add(Value(booImportable ? "" : "IMPORTACION_OCULTO"));
    });
}

} // namespace kovel::registros

namespace kovel::registros {

namespace {
constexpr std::int32_t kLongitudMaxima = 1 << 20;
} // namespace

std::string clsFPCampo::strExtraerValor(const std::string& p_strRegistro) const
{
    std::string valor;
    ErrorTrap().step("Extraer Valor del Campo '" + strNombre + "'.", [&] {
        if (lnglongitud <= 0 || lngPosicionInicial <= 0 || lngPosicionInicial > text::len(p_strRegistro)) return;
        valor = text::mid(p_strRegistro, lngPosicionInicial, lnglongitud);
    });
    return valor;
}

bool clsFPCampo::booComprobarValorNumerico(const std::string& p_strValor, std::string& p_strDigitos,
                                           bool& p_booCeros) const
{
    p_strDigitos.clear();
    p_booCeros = true;
    for (const char c : p_strValor) {
        if (c < '0' || c > '9') return false;
        p_strDigitos += c;
        if (c != '0') p_booCeros = false;
    }
    return true;
}

bool clsFPCampo::booValidar(const std::string& p_strValor, bool& p_booErrorObligatorio, bool& p_booErrorTipo) const
{
    p_booErrorObligatorio = false;
    p_booErrorTipo = false;
    bool vacio = false;
    if (strTipo == "NUM") {
        std::string digitos;
        if (!booComprobarValorNumerico(p_strValor, digitos, vacio)) p_booErrorTipo = true;
    } else if (strTipo == "TXT") {
        vacio = p_strValor.empty();
    }
    if (booObligatorio && vacio) p_booErrorObligatorio = true;
    return !p_booErrorObligatorio && !p_booErrorTipo;
}

std::string clsFPCampo::strObtenerValorColeccion(const CollectionPtr& p_colValores, const std::string& p_strNombre)
{
    // Looked up by the name in key form; the value keeps its case.
    const Value* v = p_colValores ? p_colValores->find(text::ucase(text::trim(p_strNombre))) : nullptr;
    if (!v || v->objectRef()) return {};
    return v->toText();
}

std::string clsFPCampo::strObtenerValorSalida(const CollectionPtr& p_colValores) const
{
    ErrorTrap trap;
    constexpr const char* titulo = "Obtener Valor Salida";
    std::string valor = text::trim(strObtenerValorColeccion(p_colValores, strNombre));
    if (strTipo == "NUM") {
        std::string digitos;
        bool ceros = false;
        if (!booComprobarValorNumerico(valor, digitos, ceros)) {
            showInformation("Fichero con Formato Personalizado",
                            "Intenta asignar un valor no numérico '" + valor + "' al campo '" + strNombre + "'.\r\n" +
                                "El valor que será asignado será: '" + digitos + "'");
            valor = digitos;
        }
    }
    trap.step(titulo, [&] {
        if (lnglongitud < 0) throw RuntimeError(5, "Invalid procedure call or argument");
        // A length no record can have would only exhaust memory.
        if (lnglongitud > kLongitudMaxima) throw RuntimeError(7, "Out of memory");
        const long largo = text::len(valor);
        if (strTipo == "NUM") {
            valor = largo > lnglongitud ? text::right(valor, lnglongitud)
                                        : std::string(static_cast<std::size_t>(lnglongitud - largo), '0') + valor;
        } else if (strTipo == "TXT") {
            valor = largo > lnglongitud ? text::left(valor, lnglongitud)
                                        : valor + std::string(static_cast<std::size_t>(lnglongitud - largo), ' ');
        }
    });
    return trap.ok() ? valor : std::string();
}

} // namespace kovel::registros
