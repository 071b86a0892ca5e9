// The record checks of a declaration, the loading of its records into the
// twelve objects, invoice series and prorrata rows, and the conversion of a
// file value into a property (see carga_declaracion.h).
#include "print-module/comun/carga_declaracion.h"

#include "common/fcc.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "print-module/comun/carga_comun.h"
#include "print-module/core/cls_qorika.h"
#include "print-module/core/principal.h"
#include "print-support/gmi/gestor_errores.h"
#include "print-support/gmi/gestor_mensajes.h"
#include "records/procesador_ficheros.h"

#include <cstdio>

namespace tormik {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;
namespace text = kovel::text;

ServiciosCarga ServiciosCarga::de(clsQORIKA& p_objQORIKA)
{
    ServiciosCarga s;
    s.objProcesadorFicheros = p_objQORIKA.objProcesadorFicheros;
    s.objGestorObjetos = p_objQORIKA.objGestorObjetos;
    s.objGestorErrores = p_objQORIKA.objGestorErrores;
    s.objGestorMensajes = p_objQORIKA.objGestorMensajes;
    s.lngNumeroDeclaracionProceso = p_objQORIKA.lngNumeroDeclaracionProceso();
    s.objDeclaracion = p_objQORIKA.objDeclaracion();
    s.objControlPartidas = Principal::objControlPartidas;
    return s;
}

namespace carga {

void almacenarError(ServiciosCarga& s, const std::string& p_strCodigo, const std::string& p_strTipo,
                    const std::string& p_strReferencia, CollectionPtr& p_colErrores, const std::string& p_strTexto)
{
    Principal::AlmacenarError(s.objGestorErrores, s.objGestorMensajes, p_strCodigo, p_strTipo,
                              s.lngNumeroDeclaracionProceso, p_strReferencia, p_colErrores, p_strTexto);
}

std::string strTipoRegistro(ServiciosCarga& s, const std::string& p_strRegistro)
{
    return exigir(s.objProcesadorFicheros).strFTO_ExtraerCampo(p_strRegistro, "TIPO_REG", "", 0);
}

std::string strDosCifras(int p_intNumero)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", p_intNumero);
    return buffer;
}

bool booMismoNombre(const std::string& a, const std::string& b)
{
    return text::ucaseTrim(a) == text::ucaseTrim(b);
}

} // namespace carga

namespace QORIKA {

using namespace carga;

// ---------------------------------------------------------------------------
// Record checks

bool booComprobarFormatoRegistros(ServiciosCarga& s, CollectionPtr& p_colRegistros, CollectionPtr& p_colErrores,
                                  const std::string& p_strReferencia)
{
    const char* titulo = "Comprobar formato registros";
    bool correcto = true;
    ErrorTrap trap;
    int total = 0;
    trap.step(titulo, [&] { total = exigir(p_colRegistros).count(); });
    // Every record is checked, whatever the ones before it gave.
    for (int i = 1; i <= total; ++i) {
        trap.step(titulo, [&] {
            auto faltas = Collection::create();
            const std::string registro = p_colRegistros->item(i).toText();
            if (exigir(s.objProcesadorFicheros).booVerificarRegistro(registro, faltas, true))
                return;
            correcto = false;
            for (const auto& falta : *faltas)
                exigir(s.objGestorErrores)
                    .booActualizarColeccionErrores(s.lngNumeroDeclaracionProceso, "050", "GRV", falta.value.toText(),
                                                   p_strReferencia, p_colErrores);
        });
    }
    return correcto && trap.ok();
}

bool booAnadirCondicion(const std::string& p_strTipoRegistro, std::int16_t p_intPosicion, std::int16_t p_intNumero,
                        const std::string& p_strMensaje, CollectionPtr& p_colCondiciones)
{
    ErrorTrap trap;
    trap.step("Añadir Condición", [&] {
        auto condicion = Collection::create();
        condicion->add(Value(p_strTipoRegistro));
        condicion->add(Value::integer(p_intPosicion));
        condicion->add(Value::integer(p_intNumero));
        condicion->add(Value(p_strMensaje));
        exigir(p_colCondiciones).add(condicion);
    });
    return trap.ok();
}

bool booValidarCondiciones(ServiciosCarga& s, CollectionPtr& p_colRegistros, CollectionPtr& p_colCondiciones,
                           std::string& p_strReferencia, CollectionPtr& p_colErrores)
{
    const char* titulo = "Añadir Condición";
    bool correcto = true;
    ErrorTrap trap;
    int total = 0;
    trap.step(titulo, [&] { total = exigir(p_colCondiciones).count(); });
    for (int c = 1; c <= total; ++c) {
        trap.step(titulo, [&] {
            const CollectionPtr condicion = p_colCondiciones->collection(c);
            const std::string tipo = condicion->item(1).toText();
            const std::int32_t posicion = condicion->item(2).toLong().value_or(0);
            const std::int32_t numero = condicion->item(3).toLong().value_or(0);
            const std::string mensaje = condicion->item(4).toText();
            bool cumple = false;
            if (posicion > 0) {
                // A place beyond the group is a run-time fault (error 9).
                cumple = strTipoRegistro(s, exigir(p_colRegistros).item(static_cast<int>(posicion)).toText()) == tipo;
            } else {
                std::int32_t encontrados = 0;
                for (const auto& registro : exigir(p_colRegistros))
                    if (strTipoRegistro(s, registro.value.toText()) == tipo)
                        ++encontrados;
                cumple = encontrados == numero;
            }
            if (!cumple) {
                correcto = false;
                almacenarError(s, "050", "GRV", p_strReferencia, p_colErrores, mensaje);
            }
        });
    }
    return correcto && trap.ok();
}

bool booComprobarCondicionesRegistros(ServiciosCarga& s, CollectionPtr& p_colRegistros, CollectionPtr& p_colErrores,
                                      const std::string& p_strReferencia)
{
    bool correcto = false;
    ErrorTrap trap;
    trap.step("Comprobar condiciones registros", [&] {
        auto condiciones = Collection::create();
        const std::string idioma = Principal::strIdioma;
        auto& mensajes = exigir(s.objGestorMensajes);
        bool anadidas = booAnadirCondicion("R01", 1, 1, mensajes.strMensaje("051", "GRV", idioma), condiciones);
        if (anadidas)
            anadidas = booAnadirCondicion("R05", 0, 1, mensajes.strMensaje("124", "GRV", idioma), condiciones);
        std::string referencia = p_strReferencia;
        const bool validas = booValidarCondiciones(s, p_colRegistros, condiciones, referencia, p_colErrores);
        correcto = anadidas && validas;
    });
    return correcto && trap.ok();
}

// ---------------------------------------------------------------------------
// Values

std::string strConvertirValorFIC(const std::string& p_strTipo, const std::string& p_strValor)
{
    const std::string tipo = text::ucaseTrim(p_strTipo);
    long decimales = 0;
    if (tipo == "P00IM" || tipo == "IM")
        decimales = 2;
    else if (tipo == "PORC")
        decimales = 3;
    const long longitud = text::len(p_strValor);
    // A value shorter than its decimals stays as it is.
    if (decimales == 0 || longitud < decimales)
        return p_strValor;
    return text::left(p_strValor, longitud - decimales) + "." + text::right(p_strValor, decimales);
}

bool booAsignarFIC_DEC(ServiciosCarga& s, const std::string& p_strObjeto, const std::string& p_strPropiedad,
                       const std::string& p_strValor, CollectionPtr& p_colValores)
{
    const char* titulo = "Asignar FIC_DEC";
    bool correcto = false;
    ErrorTrap trap;
    trap.step(titulo, [&] {
        auto& objetos = exigir(s.objGestorObjetos);
        const std::string tipo = objetos.strTipoMemoria(p_strObjeto, p_strPropiedad);
        const std::int32_t decimales = objetos.intDecimales(p_strObjeto, p_strPropiedad);
        Value valor;
        if (tipo == "CUR") {
            std::string texto = p_strValor;
            const std::string objeto = text::ucaseTrim(p_strObjeto);
            // The data file writes these objects' amounts without their point.
            // A box amount has been given its point already and keeps it.
            if ((objeto == "PRORRATA" || objeto == "DEC_353") && texto.find('.') == std::string::npos) {
                const bool porcentaje =
                    text::ucaseTrim(objetos.strTipoDato(p_strObjeto, p_strPropiedad)) == "PORCENTAJE";
                texto = strConvertirValorFIC(porcentaje ? "PORC" : "IM", texto);
            }
            valor = FCC::curBAS_MEM(texto, decimales);
        } else if (tipo == "STR") {
            valor = FCC::strRecortar(p_strValor);
        } else if (tipo == "LNG") {
            valor = FCC::lngLeerPAN(p_strValor);
        } else if (tipo == "BOO") {
            valor = FCC::booValorMarcado(p_strValor);
        } else {
            trap.fail(titulo, 0,
                      "La propiedad '" + p_strPropiedad + "' del objeto '" + p_strObjeto +
                          "' tiene un tipo desconocido '" + tipo + "'.");
            return;
        }
        objetos.AsignarValor(p_strObjeto, p_strPropiedad, valor, exigir(p_colValores).collection(p_strObjeto));
        correcto = true;
    });
    return correcto && trap.ok();
}

std::string strExtraerValorCampo(ServiciosCarga& s, CollectionPtr& p_colRegistros,
                                 const std::string& p_strTipoRegistro, const std::string& p_strCampo)
{
    std::string valor;
    ErrorTrap trap;
    trap.step("Extraer el Valor de un Campo", [&] {
        for (const auto& entrada : exigir(p_colRegistros)) {
            const std::string registro = entrada.value.toText();
            if (strTipoRegistro(s, registro) == p_strTipoRegistro) {
                valor = exigir(s.objProcesadorFicheros).strFTO_ExtraerCampo(registro, p_strCampo, "", 0);
                return;
            }
        }
    });
    return valor;
}

bool booAgregarValorUnico(const std::string& p_strValor, CollectionPtr& p_colValores)
{
    try {
        const std::string clave = text::ucaseTrim(p_strValor);
        if (!p_colValores || p_colValores->contains(clave))
            return false;
        p_colValores->add(Value(clave), clave);
        return true;
    } catch (...) {
        return false;
    }
}

// ---------------------------------------------------------------------------
// Loading

bool booCargarFacturas(ServiciosCarga& s, const std::string& p_strTipo, std::int16_t& p_intEmitidas,
                       std::int16_t& p_intRecibidas, const std::string& p_strSerie, std::int32_t p_lngPrimera,
                       std::int32_t p_lngUltima, std::string& p_strReferencia, CollectionPtr& p_colValores,
                       CollectionPtr& p_colErrores)
{
    bool correcto = false;
    ErrorTrap trap;
    trap.step("booCargarFacturas", [&] {
        std::string serie, inicio, fin;
        std::int16_t contador = 0;
        if (p_strTipo == "E") {
            contador = ++p_intEmitidas;
            serie = "EMI_SERIE_", inicio = "EMI_INICIO_", fin = "EMI_FIN_";
        } else if (p_strTipo == "R") {
            contador = ++p_intRecibidas;
            serie = "REC_SERIE_", inicio = "REC_INICIO_", fin = "REC_FIN_";
        } else {
            almacenarError(s, "185", "GRV", p_strReferencia, p_colErrores, "");
            return;
        }
        correcto = true;
        // The form has twelve rows per kind; later series are not carried.
        if (contador > 12)
            return;
        const std::string sufijo = strDosCifras(contador);
        auto& objetos = exigir(s.objGestorObjetos);
        const CollectionPtr facturas = exigir(p_colValores).collection("FACTURAS");
        objetos.AsignarValor("FACTURAS", serie + sufijo, Value(p_strSerie), facturas);
        objetos.AsignarValor("FACTURAS", inicio + sufijo, Value(p_lngPrimera), facturas);
        objetos.AsignarValor("FACTURAS", fin + sufijo, Value(p_lngUltima), facturas);
    });
    return correcto && trap.ok();
}

namespace {

// The long of a number field of an F01 record; a text that is no number is
// a run-time fault (type mismatch).
std::int32_t lngCampo(const Value& p_valor)
{
    const auto numero = Value(text::trim(p_valor.toText())).toLong();
    if (!numero)
        throw kovel::RuntimeError(13, "Type mismatch");
    return *numero;
}

// The entity checks and loading of one E01 record.
bool booCargarEntidad(ServiciosCarga& s, const std::string& p_strRegistro, CollectionPtr& p_colValores,
                      std::string& p_strReferencia, CollectionPtr& p_colErrores, CollectionPtr& p_colNifs,
                      bool& p_booDominante)
{
    auto& procesador = exigir(s.objProcesadorFicheros);
    const std::string tipoEntidad = procesador.strFTO_ExtraerCampo(p_strRegistro, "TIPO_ENT", "", 0);
    const std::string nif = text::ucaseTrim(procesador.strFTO_ExtraerCampo(p_strRegistro, "NIF", "", 0));
    if (!booAgregarValorUnico(nif, p_colNifs)) {
        almacenarError(s, "440", "GRV", p_strReferencia, p_colErrores, nif);
        return false;
    }
    const bool dominante = tipoEntidad == "X";
    if (dominante && p_booDominante) {
        almacenarError(s, "431", "GRV", p_strReferencia, p_colErrores, "");
        return false;
    }
    p_booDominante = dominante;
    bool esDominante = dominante;
    return booCargarRegistroEntidad(s, p_strRegistro, p_colValores, esDominante);
}

} // namespace

bool booCargarDeclaracion(ServiciosCarga& s, CollectionPtr& p_colRegistros, CollectionPtr& p_colValores,
                          std::string& p_strReferencia, CollectionPtr& p_colErrores, const std::string& p_strModelo)
{
    const char* titulo = "Cargar Declaración";
    std::int16_t prorratas = 0, emitidas = 0, recibidas = 0;
    auto nifs = Collection::create();
    bool dominante = false;
    bool fallo = false;
    ErrorTrap trap;
    if (!p_colRegistros) {
        trap.fail(titulo, 91, "Object variable or With block variable not set");
        return false;
    }

    while (!p_colRegistros->empty() && !fallo) {
        const bool sinFaltas = trap.step(titulo, [&] {
            const std::string registro = p_colRegistros->item(1).toText();
            const std::string tipo = strTipoRegistro(s, registro);
            const char letra = tipo.empty() ? '\0' : tipo[0];
            auto& procesador = exigir(s.objProcesadorFicheros);
            auto campos = Collection::create();
            switch (letra) {
            case 'R':
                if (!procesador.booFTO_MAP(registro, campos)) {
                    fallo = true;
                    break;
                }
                for (int i = 1; i <= campos->count() && !fallo; ++i) {
                    const CollectionPtr c = campos->collection(i);
                    if (!booAsignarFIC_DEC(s, c->item("OBJETO").toText(), c->item("PROPIEDAD").toText(),
                                           c->item("VALOR").toText(), p_colValores))
                        fallo = true;
                }
                break;
            case 'P':
                if (!booCargarRegistroPartida(s, registro, p_colValores, p_strReferencia, p_colErrores, p_strModelo))
                    fallo = true;
                break;
            case 'E':
                if (!booCargarEntidad(s, registro, p_colValores, p_strReferencia, p_colErrores, nifs, dominante))
                    fallo = true;
                break;
            case 'F':
                if (!procesador.booFTO_COL(registro, campos)) {
                    fallo = true;
                    break;
                }
                if (!booCargarFacturas(s, campos->item(2).toText(), emitidas, recibidas, campos->item(3).toText(),
                                       lngCampo(campos->item(4)), lngCampo(campos->item(5)), p_strReferencia,
                                       p_colValores, p_colErrores))
                    fallo = true;
                break;
            case 'T':
                // The form has nine prorrata rows; later rows are not carried.
                if (++prorratas > 9)
                    break;
                if (!procesador.booFTO_MAP(registro, campos)) {
                    fallo = true;
                    break;
                }
                for (int i = 1; i <= campos->count() && !fallo; ++i) {
                    const CollectionPtr c = campos->collection(i);
                    if (!booAsignarFIC_DEC(s, c->item("OBJETO").toText(),
                                           c->item("PROPIEDAD").toText() + strDosCifras(prorratas),
                                           c->item("VALOR").toText(), p_colValores))
                        fallo = true;
                }
                break;
            default:
                break;
            }
        });
        if (!sinFaltas)
            fallo = true;
        // The record leaves the group once handled, the failing one too.
        if (!trap.step(titulo, [&] {
                if (!p_colRegistros->empty())
                    p_colRegistros->remove(1);
            }))
            fallo = true;
    }
    return !fallo && trap.ok();
}

} // namespace QORIKA
} // namespace tormik
