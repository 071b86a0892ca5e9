// clsDefinicionObjeto: the text forms of an instance's values that leave
// memory (screen text for the print map, file text for the file map, the
// box-table text) and the walks that build the maps and the box table.
//
// The text of a value depends on the property's data kind (TIPO_DATO); the
// amount conversions are FCC's, so every deliverable writes the same texts.
// A text form never fails its caller: a failure inside it is shown under the
// form's title and the text stays empty (the file form still writes "0" for
// the numeric kinds).
#include "objects/definicion_objeto.h"

#include "common/fcc.h"
#include "objects/objetos_comun.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"

#include <cmath>
#include <optional>
#include <utility>

using kovel::CollectionPtr;
using kovel::Currency;
using kovel::ErrorTrap;
using kovel::Value;
namespace text = kovel::text;
using namespace objetos_detalle;

namespace {

const char* const kTituloPAN = "Valor PAN";
const char* const kTituloFIC = "Valor FIC";
const char* const kTituloTabla = "Valor Tabla Partidas";

// True when the value equals zero, compared as a variant is compared with 0:
// a text that is not a number cannot be compared (type mismatch).
bool esCero(const Value& v)
{
    if (v.isEmpty())
        return true;
    if (v.asString()) {
        auto d = v.toDouble();
        if (!d)
            tipoIncompatible();
        return *d == 0.0;
    }
    auto d = v.toDouble();
    if (!d)
        tipoIncompatible();
    return *d == 0.0;
}

// A code zero-filled to the property's length ("000" for 3): 7 gives 007,
// longer values keep their digits, a text that is not a number is left as
// it is.
std::string codigoRelleno(const Value& v, std::int32_t p_lngNumero)
{
    const std::string texto = v.toText();
    if (v.asBool())
        return texto;
    auto d = v.toDouble();
    if (!d || (v.asString() && text::trim(texto).empty()))
        return texto;
    if (p_lngNumero < 1)
        return texto;
    return rellenarCeros(static_cast<std::int64_t>(std::llround(*d)), static_cast<int>(p_lngNumero));
}

void avisarTipoDesconocido(const char* p_strTitulo, const std::string& p_strPropiedad, const std::string& p_strObjeto,
                           const std::string& p_strTipoDato)
{
    kovel::showInformation(p_strTitulo, "La propiedad '" + p_strPropiedad + "' del objeto '" + p_strObjeto +
                                            "' tiene un tipo desconocido '" + p_strTipoDato + "'");
}

// The value of the property held by the instance; throws when the instance
// is missing or does not hold it. p_lngLugar is the property's place in
// the definition when the caller knows it (else 0): an instance made from
// the definition holds the property at that same place, and a walk over
// the properties meets them in that order, shifted by the properties a
// write moved to the end (p_desfase, the shift the walk saw last). There
// the key is compared before any lookup.
const Value& valorDe(const CollectionPtr& p_ValoresObjeto, const std::string& p_strPropiedad, int p_lngLugar = 0,
                     int* p_desfase = nullptr)
{
    const kovel::Collection& valores = *exigir(p_ValoresObjeto);
    if (p_lngLugar > 0 && !p_strPropiedad.empty()) {
        const int lugar = p_lngLugar + (p_desfase ? *p_desfase : 0);
        // Keys are unique: the item whose key matches is the one the lookup finds.
        if (valores.keyIs(lugar, p_strPropiedad))
            return (valores.begin() + (lugar - 1))->value;
        if (p_desfase) {
            if (const auto donde = valores.indexOf(p_strPropiedad)) {
                *p_desfase = *donde - p_lngLugar;
                return (valores.begin() + (*donde - 1))->value;
            }
        }
    }
    return valores.item(p_strPropiedad);
}

// "DD-MM-YYYY" rearranged: YYYY + sep + MM + sep + DD.
std::string fechaAnioPrimero(const std::string& p_strFecha, const std::string& p_strSeparador)
{
    if (p_strFecha.size() != 10)
        return {};
    return p_strFecha.substr(6, 4) + p_strSeparador + p_strFecha.substr(3, 2) + p_strSeparador + p_strFecha.substr(0, 2);
}

} // namespace

std::string clsDefinicionObjeto::strValorPAN(const std::string& p_strPropiedad, const CollectionPtr& p_ValoresObjeto,
                                             const std::string& p_strIdioma)
{
    return valorPAN(p_strPropiedad, 0, p_ValoresObjeto, p_strIdioma);
}

std::string clsDefinicionObjeto::valorPAN(const std::string& p_strPropiedad, int p_lngLugar,
                                          const CollectionPtr& p_ValoresObjeto, const std::string& p_strIdioma,
                                          int* p_desfase)
{
    std::string resultado;
    ErrorTrap trap;
    const Value* pv = nullptr;
    if (!trap.step(kTituloPAN, [&] { pv = &valorDe(p_ValoresObjeto, p_strPropiedad, p_lngLugar, p_desfase); }))
        return resultado;
    // Read in place: nothing below changes the instance.
    const Value& v = *pv;
    std::string textoTipo;
    const std::int32_t tipo = claseTipoDato(p_strPropiedad, p_lngLugar, textoTipo);
    trap.step(kTituloPAN, [&] {
        switch (tipo) {
        case Importe:
            resultado = FCC::strMEM_PAN(ccur(v), true, 2, false);
            break;
        case EnteroEdit:
            resultado = FCC::strMEM_PAN(ccur(v), true, 0, false);
            break;
        case Fecha: {
            const std::string fecha = FCC::strFormatearFecha(v.toText());
            resultado = p_strIdioma == "E" ? fechaAnioPrimero(fecha, "-") : fecha;
            break;
        }
        case Real:
        case Porcentaje:
            resultado = FCC::strMEM_PAN(ccur(v), false, decimalesDe(p_strPropiedad, p_lngLugar), false);
            break;
        case Texto:
        case Epigrafe:
        case Marca:
            resultado = text::trim(v.toText());
            break;
        case Logico:
            resultado = cbool(v) ? "X" : "";
            break;
        case Codigo:
            resultado = codigoRelleno(v, numeroDe(p_strPropiedad, p_lngLugar));
            break;
        case Entero:
            resultado = esCero(v) ? "" : text::trim(v.toText());
            break;
        default:
            avisarTipoDesconocido(kTituloPAN, p_strPropiedad, strNombre, textoTipo);
        }
    });
    return resultado;
}

std::string clsDefinicionObjeto::strValorFIC(const std::string& p_strPropiedad, const CollectionPtr& p_ValoresObjeto)
{
    return valorFIC(p_strPropiedad, 0, p_ValoresObjeto);
}

std::string clsDefinicionObjeto::valorFIC(const std::string& p_strPropiedad, int p_lngLugar,
                                          const CollectionPtr& p_ValoresObjeto, int* p_desfase)
{
    std::string resultado;
    ErrorTrap trap;
    const Value* pv = nullptr;
    if (!trap.step(kTituloFIC, [&] { pv = &valorDe(p_ValoresObjeto, p_strPropiedad, p_lngLugar, p_desfase); }))
        return resultado;
    // Read in place: nothing below changes the instance.
    const Value& v = *pv;
    std::string textoTipo;
    const std::int32_t tipo = claseTipoDato(p_strPropiedad, p_lngLugar, textoTipo);
    const bool ceroSiVacio = tipo == Importe || tipo == EnteroEdit || tipo == Real || tipo == Porcentaje ||
                             tipo == Codigo || tipo == Entero;
    trap.step(kTituloFIC, [&] {
        switch (tipo) {
        case Importe:
            resultado = FCC::strMEM_FIC(ccur(v), 2);
            break;
        case EnteroEdit:
            resultado = FCC::strMEM_FIC(ccur(v), 0);
            break;
        case Fecha:
            resultado = fechaAnioPrimero(FCC::strFormatearFecha(v.toText()), "");
            break;
        case Real:
        case Porcentaje:
            resultado = FCC::strMEM_FIC(ccur(v), decimalesDe(p_strPropiedad, p_lngLugar));
            break;
        case Texto:
        case Epigrafe:
        case Marca:
        case Codigo:
        case Entero:
            resultado = text::trim(v.toText());
            break;
        case Logico:
            resultado = cbool(v) ? "X" : "";
            break;
        default:
            avisarTipoDesconocido(kTituloFIC, p_strPropiedad, strNombre, textoTipo);
        }
    });
    if (ceroSiVacio && resultado.empty())
        resultado = "0";
    return resultado;
}

std::string clsDefinicionObjeto::strValorTablaPartidas(const std::string& p_strPropiedad,
                                                       const CollectionPtr& p_ValoresObjeto, bool p_booValorRenta)
{
    return valorTablaPartidas(p_strPropiedad, 0, p_ValoresObjeto, p_booValorRenta);
}

std::string clsDefinicionObjeto::valorTablaPartidas(const std::string& p_strPropiedad, int p_lngLugar,
                                                    const CollectionPtr& p_ValoresObjeto, bool p_booValorRenta,
                                                    int* p_desfase)
{
    std::string resultado;
    ErrorTrap trap;
    const Value* pv = nullptr;
    if (!trap.step(kTituloTabla, [&] { pv = &valorDe(p_ValoresObjeto, p_strPropiedad, p_lngLugar, p_desfase); }))
        return resultado;
    // Read in place: nothing below changes the instance.
    const Value& v = *pv;
    const std::string tipo = textoColumna(p_strPropiedad, kTipoDato, "Tipo Dato", p_lngLugar);
    trap.step(kTituloTabla, [&] {
        if (tipo == "IMPORTE")
            resultado = FCC::strQuitarPuntoDecimal(FCC::strMEM_FIC(ccur(v), 2));
        else if (tipo == "ENTERO_EDIT")
            resultado = FCC::strMEM_FIC(ccur(v), 0);
        else if (tipo == "FECHA")
            resultado = p_booValorRenta ? FCC::strNormalizarFecha8(v.toText()) : "";
        else if (tipo == "REAL" || tipo == "PORCENTAJE") {
            // The implied decimals are made in double precision, as the box
            // table has always made them, then taken back to currency.
            const double escalado = ccur(v).toDouble() * std::pow(10.0, decimalesDe(p_strPropiedad, p_lngLugar));
            auto c = Currency::fromDouble(escalado);
            if (!c)
                throw kovel::RuntimeError(kovel::err::Overflow, "Overflow");
            resultado = FCC::strMEM_FIC(*c, 0);
        } else if (tipo == "TEXTO")
            resultado = text::trim(v.toText());
        else if (tipo == "LOGICO")
            resultado = cbool(v) ? "1" : "";
        else if (tipo == "CODIGO" || tipo == "ENTERO")
            resultado = esCero(v) ? "" : text::trim(v.toText());
        else
            avisarTipoDesconocido(kTituloTabla, p_strPropiedad, strNombre, tipo);
    });
    return resultado;
}

bool clsDefinicionObjeto::booObtenerMapa(const CollectionPtr& p_ValoresObjeto, clsEscritorMapa* p_objEscritor,
                                         const CollectionPtr& p_colMapa, bool p_booAlternativo, bool p_booImpresion,
                                         const std::string& p_strIdioma, const char* p_strTitulo)
{
    ErrorTrap trap;
    int total = 0;
    if (!trap.step(p_strTitulo, [&] {
            if (!p_objEscritor)
                exigir(p_colMapa);
            total = exigir(Propiedades)->count();
        }))
        return false;
    // A map handed alone is added to as it is.
    std::optional<clsEscritorMapa> propio;
    if (!p_objEscritor)
        p_objEscritor = &propio.emplace(p_colMapa);
    // How far the instance's places are from the definition's (see valorDe).
    int desfase = 0;
    for (int i = 1; i <= total && i <= INT16_MAX; ++i) {
        std::string nombre;
        const int lugar = lugarDeNombre(i, nombre);
        const Columna columna = p_booAlternativo ? kContadorAlternativo : kContador;
        std::string claveMapa;
        Leida c;
        if (celdaLeida(nombre, lugar, columna, c)) {
            if (c.numero == 0)
                continue;
            claveMapa = c.texto;
        } else {
            const std::int32_t contador = longColumna(nombre, columna, "Contador", lugar);
            if (contador == 0)
                continue;
            claveMapa = clave(contador);
        }
        std::string texto = p_booImpresion ? valorPAN(nombre, lugar, p_ValoresObjeto, p_strIdioma, &desfase)
                                           : valorFIC(nombre, lugar, p_ValoresObjeto, &desfase);
        // A counter already in the map fails this one entry; the walk goes on.
        trap.step(p_strTitulo, [&] { p_objEscritor->Agregar(Value(std::move(texto)), claveMapa); });
    }
    return trap.ok();
}

bool clsDefinicionObjeto::booObtenerMAC_IMP(const CollectionPtr& p_ValoresObjeto, const CollectionPtr& p_MAC_IMP,
                                            bool p_booUtilizarContadorAlternativo, const std::string& p_strIdioma)
{
    return booObtenerMapa(p_ValoresObjeto, nullptr, p_MAC_IMP, p_booUtilizarContadorAlternativo, true, p_strIdioma,
                          "Obtener MAC");
}

bool clsDefinicionObjeto::booObtenerMAC_IMP(const CollectionPtr& p_ValoresObjeto, clsEscritorMapa& p_MAC_IMP,
                                            bool p_booUtilizarContadorAlternativo, const std::string& p_strIdioma)
{
    return booObtenerMapa(p_ValoresObjeto, &p_MAC_IMP, nullptr, p_booUtilizarContadorAlternativo, true, p_strIdioma,
                          "Obtener MAC");
}

bool clsDefinicionObjeto::booObtenerMAC_FIC(const CollectionPtr& p_ValoresObjeto, const CollectionPtr& p_MAC_FIC,
                                            bool p_booUtilizarContadorAlternativo)
{
    return booObtenerMapa(p_ValoresObjeto, nullptr, p_MAC_FIC, p_booUtilizarContadorAlternativo, false, std::string(),
                          "Obtener MAC FIC");
}

bool clsDefinicionObjeto::booObtenerMAC_FIC(const CollectionPtr& p_ValoresObjeto, clsEscritorMapa& p_MAC_FIC,
                                            bool p_booUtilizarContadorAlternativo)
{
    return booObtenerMapa(p_ValoresObjeto, &p_MAC_FIC, nullptr, p_booUtilizarContadorAlternativo, false,
                          std::string(), "Obtener MAC FIC");
}

bool clsDefinicionObjeto::booObtenerTablaPartidas(const CollectionPtr& p_ValoresObjeto,
                                                  const CollectionPtr& p_TablaPartidas, bool p_booTexto)
{
    ErrorTrap trap;
    bool resultado = true;
    int total = 0;
    if (!trap.step("Obtener Tabla de Partidas", [&] {
            exigir(p_TablaPartidas);
            total = exigir(Propiedades)->count();
        }))
        return false;
    int desfase = 0;   // see valorDe
    for (int i = 1; i <= total && i <= INT16_MAX; ++i) {
        std::string nombre;
        const int lugar = lugarDeNombre(i, nombre);
        const std::int32_t partida = partidaDe(nombre, lugar);
        if (partida < 1)
            continue;
        if (textoColumna(nombre, kTipo, "Tipo Memoria", lugar) == "STR" && !p_booTexto)
            continue;
        const std::string texto = valorTablaPartidas(nombre, lugar, p_ValoresObjeto, p_booTexto, &desfase);
        if (!booAgregarItemTablaPartidas(partida, texto, p_TablaPartidas))
            resultado = false;
    }
    return resultado && trap.ok();
}

bool clsDefinicionObjeto::booAgregarItemTablaPartidas(std::int32_t p_lngPartida, const std::string& p_strValor,
                                                      const CollectionPtr& p_colTablaPartidas)
{
    if (p_lngPartida < 1 || p_strValor.empty())
        return true;
    ErrorTrap trap;
    trap.step("booAgregarItemTablaPartidas", [&] {
        auto item = kovel::Collection::create();
        item->add(Value(std::to_string(p_lngPartida)), "PARTIDA");
        item->add(Value(p_strValor), "VALOR");
        exigir(p_colTablaPartidas)->add(item, clave(p_lngPartida));
    });
    return trap.ok();
}
