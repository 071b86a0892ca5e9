// Box records: one P00 record per box of the form, its kind saying what kind
// of value it carries. The value's length is checked against its kind, an
// amount gets its decimal point, the box is found in the model's box table
// (or, for a model without one, in the object definitions), the property
// must accept the kind (its TIPO_EXT lists the kinds), and the value is
// stored. Also the renumbering of a file map's box table for the barcode.
#include "print-module/comun/carga_declaracion.h"

#include "objects/gestor_objetos.h"
#include "periods/control_partidas.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "print-module/comun/carga_comun.h"
#include "records/procesador_ficheros.h"

#include <cmath>
#include <string_view>

namespace tormik::QORIKA {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;
namespace text = kovel::text;
using namespace carga;

namespace {

struct ClasePartida {
    std::string_view tipo;
    long longitud;
    bool grave;   // a wrong length is a serious error ("186"), else a warning ("187")
};

constexpr ClasePartida kClases[] = {
    {"P00IM", 16, true}, {"P00N0", 15, true}, {"P00P2", 6, true},  {"P00P3", 7, true},   {"P00D2", 14, true},
    {"P00D3", 15, true}, {"P00MR", 1, false}, {"P00EP", 7, false}, {"P00TX", 40, false}, {"P00FE", 10, false},
};

std::int16_t intPartida(const std::string& p_strPartida)
{
    const double numero = std::nearbyint(kovel::leadingNumber(p_strPartida));
    if (numero < -32768.0 || numero > 32767.0)
        throw kovel::RuntimeError(6, "Overflow");
    return static_cast<std::int16_t>(numero);
}

} // namespace

bool booValidarLongitudPartidas(ServiciosCarga& s, const std::string& p_strValor, const std::string& p_strTipo,
                                const std::string& p_strPartida, std::string& p_strReferencia,
                                CollectionPtr& p_colErrores)
{
    bool correcto = true;
    ErrorTrap trap;
    trap.step("Validar longitud Partidas", [&] {
        for (const auto& clase : kClases) {
            if (clase.tipo != p_strTipo)
                continue;
            if (text::len(p_strValor) != clase.longitud) {
                const std::string severidad = clase.grave ? "GRV" : "AVI";
                almacenarError(s, clase.grave ? "186" : "187", severidad, p_strReferencia, p_colErrores,
                               p_strPartida + " (" + p_strTipo + "-" + std::to_string(clase.longitud) + ")");
                if (clase.grave)
                    correcto = false;
            }
            return;
        }
        // A kind outside the table has no value length: its format was
        // verified with the record, and TIPO_EXT decides whether the box
        // takes it.
    });
    return correcto && trap.ok();
}

bool booValidarTipoPartida(ServiciosCarga& s, const std::string& p_strTipo, const std::string& p_strObjeto,
                           const std::string& p_strPropiedad, std::string& p_strTiposPermitidos)
{
    bool permitido = false;
    ErrorTrap trap;
    trap.step("booValidarTipoPartida", [&] {
        p_strTiposPermitidos.clear();
        const std::string externo = exigir(s.objGestorObjetos).strTipoExterno(p_strObjeto, p_strPropiedad);
        auto piezas = Collection::create();
        exigir(s.objProcesadorFicheros).booFSP_COL(externo, piezas, ",", 0);
        const std::string tipo = text::ucaseTrim(p_strTipo);
        for (const auto& pieza : *piezas)
            if (text::ucaseTrim(pieza.value.toText()) == tipo)
                permitido = true;
        if (!permitido)
            p_strTiposPermitidos = externo;
    });
    return permitido && trap.ok();
}

bool booCargarRegistroPartida(ServiciosCarga& s, const std::string& p_strRegistro, CollectionPtr& p_colValores,
                              std::string& p_strReferencia, CollectionPtr& p_colErrores,
                              const std::string& p_strModelo)
{
    bool correcto = false;
    ErrorTrap trap;
    trap.step("booCargarRegistroPartida", [&] {
        auto campos = Collection::create();
        exigir(s.objProcesadorFicheros).booFTO_COL(p_strRegistro, campos);
        const std::string tipo = campos->item(1).toText();
        const std::string textoPartida = campos->item(2).toText();
        std::string valor;
        for (int i = 3; i <= campos->count(); ++i)
            valor += campos->item(i).toText();
        const std::int16_t partida = intPartida(textoPartida);

        if (!booValidarLongitudPartidas(s, valor, tipo, textoPartida, p_strReferencia, p_colErrores))
            return;
        valor = strConvertirValorFIC(tipo, valor);

        // The model's box table when the box rules have one; the other source
        // is never asked.
        std::string objeto, propiedad;
        bool encontrada = false;
        if (s.objControlPartidas && s.objControlPartidas->booModeloTratable(p_strModelo))
            encontrada = s.objControlPartidas->booObtenerObjetoPropiedad(p_strModelo, partida, objeto, propiedad);
        else
            encontrada = exigir(s.objGestorObjetos).booObtenerObjetoyPropiedadPorPartida(partida, objeto, propiedad);
        if (!encontrada) {
            almacenarError(s, "159", "GRV", p_strReferencia, p_colErrores, textoPartida);
            return;
        }
        std::string permitidos;
        if (!booValidarTipoPartida(s, tipo, objeto, propiedad, permitidos)) {
            almacenarError(s, "183", "GRV", p_strReferencia, p_colErrores, textoPartida + " -> " + permitidos);
            return;
        }
        correcto = booAsignarFIC_DEC(s, objeto, propiedad, valor, p_colValores);
    });
    return correcto && trap.ok();
}

bool booActualizarNumPartidasMAC(CollectionPtr& p_colMAC)
{
    const char* titulo = "booActualizarNumPartidasMAC";
    ErrorTrap trap;
    CollectionPtr antigua;
    auto nueva = Collection::create();
    if (!trap.step(titulo, [&] { antigua = exigir(p_colMAC).collection("TABLA_PARTIDAS"); }))
        return false;

    while (!antigua->empty()) {
        // The entry leaves the old table first, whatever happens to it: one
        // that cannot be moved (its new number is taken, it is no entry) is
        // left out and the others still move.
        const Value primera = antigua->item(1);
        antigua->remove(1);
        trap.step(titulo, [&] {
            const CollectionPtr entrada = primera.objectAs<Collection>();
            if (!entrada)
                throw kovel::RuntimeError(13, "Type mismatch");
            const auto leida = entrada->item("PARTIDA").toLong();
            if (!leida)
                throw kovel::RuntimeError(13, "Type mismatch");
            std::int32_t partida = *leida;
            if (partida >= 6000 && partida <= 7000)
                partida -= 6000;
            else if (partida >= 7001 && partida <= 8000)
                partida -= 7000;
            else if (partida >= 9000 && partida <= 10000)
                return;
            auto movida = Collection::create();
            movida->add(Value(std::to_string(partida)), "PARTIDA");
            movida->add(entrada->item("VALOR"), "VALOR");
            nueva->add(movida, "K_" + std::to_string(partida));
        });
    }
    trap.step(titulo, [&] {
        p_colMAC->remove("TABLA_PARTIDAS");
        p_colMAC->add(nueva, "TABLA_PARTIDAS");
    });
    return trap.ok();
}

} // namespace tormik::QORIKA
