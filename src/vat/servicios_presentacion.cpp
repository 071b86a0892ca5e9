// What the filing and the return containers ask the engine about a return
// already calculated: whether and how much it pays, whether the taxpayer's
// bank account goes on the form and the footer that shows it, the interest
// and surcharge entered, the no-activity mark, and the filing limit of an
// amount to pay. None of them computes a result: they read the result boxes
// that each model's result calculation wrote.
//
// Bank data is read from the declarant and written only into the return's
// own footer; it is never shown in a box or kept anywhere else.
#include "vat/gestor_iva.h"

#include "vat/calculos_comun.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"

#include "common/fcc.h"
#include "messages/gestor_mensajes.h"
#include "messages/mensajes_usados.h"
#include "objects/gestor_objetos.h"
#include "objects/objetos_comun.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <array>
#include <string_view>

using kovel::CollectionPtr;
using kovel::Currency;
using kovel::ErrorTrap;
using kovel::Value;

namespace {

constexpr const char* kModeloNoTratado = "Modelo no tratado";

// The result boxes of a model; an empty name is a box the model lacks.
struct CajasResultado {
    std::string_view modelo;
    std::string EstadoIVA::*objeto;   // configured object name
    const char* ingresar;
    const char* devolver;
    const char* compensar;
    const char* intereses;
    const char* recargo;
};

// In the order in which the model codes are compared.
constexpr std::array<CajasResultado, 6> kCajas{{
    {"303", &EstadoIVA::str303, "TOTAL", "DEVOLVER", "COMPENSAR", "INT_DEM", "RECARGO"},
    {"310", &EstadoIVA::str310, "TOTAL_DEUDA", "", "RES_COMPENSAR", "INT_DEMORA_1", "RECARGO"},
    {"322", &EstadoIVA::str322, "", "", "", "", ""},
    {"353", &EstadoIVA::str353, "TOTAL_DEUDA", "DEVOLVER", "COMPENSAR", "INTERESES", "RECARGO"},
    {"390", &EstadoIVA::str390, "TOT_DT", "A_DEV", "A_COMP", "", ""},
    {"391", &EstadoIVA::str391, "TOTAL_DEUDA_TRIBUTARIA", "A_DEVOLVER", "A_COMPENSAR", "INTERESES_DEMORA_1",
     "INTERESES_DEMORA_2"},
}};

const CajasResultado* cajasDe(const std::string& p_strModelo)
{
    for (const auto& c : kCajas)
        if (c.modelo == p_strModelo)
            return &c;
    return nullptr;
}

// A box of the model object through the accessor (a missing object shows
// the accessor's box and reads 0); 0 for a box the model lacks.
Currency caja(const CajasResultado& c, const CollectionPtr& colDatos, const char* propiedad)
{
    if (*propiedad == '\0')
        return Currency();
    return FuncionesIVA::curValor(estadoIVA().*c.objeto, colDatos, propiedad);
}

// Whether the declarant's CODENT is empty for the object manager.
bool entidadVacia(const CollectionPtr& colDatos)
{
    const std::string& d = estadoIVA().strDecl;
    return gestorObjetosIVA().booVacio(d, "CODENT", calculos_detalle::instancia(colDatos, d));
}

// An account part with zeros in front up to its width; a longer one whole.
std::string rellenar(const std::string& parte, long ancho)
{
    const long largo = kovel::text::len(parte);
    return largo >= ancho ? parte : std::string(static_cast<std::size_t>(ancho - largo), '0') + parte;
}

// The filing limit, compared at four decimals.
constexpr Currency kLimiteIngreso = Currency::fromRaw(999'999'999'900LL);

} // namespace

bool clsGestorIVA::booAIngresar(const std::string& p_strModelo, const CollectionPtr& p_colDatos,
                                std::string& p_strValor)
{
    Currency importe;
    bool resultado = false;
    ErrorTrap trap;
    trap.step("booAIngresar", [&] {
        const auto* c = cajasDe(p_strModelo);
        if (!c) {
            kovel::showInformation("A ingresar", kModeloNoTratado);
            return;
        }
        const Currency pagar = caja(*c, p_colDatos, c->ingresar);
        if (pagar > Currency()) {
            importe = pagar;
            resultado = true;
        }
    });
    if (importe > Currency())
        trap.step("booAIngresar", [&] { p_strValor = FCC::strMEM_PAN(importe, true, 2, false); });
    return resultado;
}

bool clsGestorIVA::booDatosBancarios(const CollectionPtr& p_colDatos, const std::string& /*p_strTipo*/,
                                     bool& p_booImprimir)
{
    const char* t = "Datos Bancarios";
    p_booImprimir = false;
    ErrorTrap trap;
    // A declarant that cannot be read has no account to print.
    bool vacia = true;
    trap.step(t, [&] { vacia = entidadVacia(p_colDatos); });
    if (vacia)
        return false;

    trap.step(t, [&] {
        const std::string modelo = FuncionesIVA::strValor(estadoIVA().strComun, p_colDatos, "MODELO");
        const auto* c = cajasDe(modelo);
        if (!c) {
            kovel::showInformation("booDatosBancarios", kModeloNoTratado);
            return;
        }
        // The refund box is read only when there is nothing to pay.
        p_booImprimir = caja(*c, p_colDatos, c->ingresar) > Currency()
                        || caja(*c, p_colDatos, c->devolver) > Currency();
    });
    return true;
}

void clsGestorIVA::CalcularPiePagina(const CollectionPtr& p_colDatos)
{
    const char* t = "Calcular Pie de Página";
    const auto& e = estadoIVA();
    ErrorTrap trap;
    std::string etiqueta;
    static_assert(kovel::mensajes::registrado("IMP", 1));
    trap.step(t, [&] { FuncionesIVA::ObtenerMensaje(etiqueta, "IMP", 1, e.strIdioma); });

    struct Parte {
        const char* propiedad;
        long ancho;
    };
    constexpr Parte partes[] = {{"CODENT", 4}, {"CODSUC", 4}, {"DIGCON", 2}, {"NUMCTA", 10}};
    std::string cuenta;
    for (const auto& p : partes) {
        std::string valor;
        trap.step(t, [&] { valor = FuncionesIVA::strValor(e.strDecl, p_colDatos, p.propiedad); });
        if (!cuenta.empty())
            cuenta += "-";
        cuenta += rellenar(valor, p.ancho);
    }
    const std::string pie = etiqueta + " " + cuenta;
    trap.step(t, [&] { calculos_detalle::asignar(p_colDatos, e.strComun, "PIE_PAG", Value(pie)); });
}

bool clsGestorIVA::booRecuperarIntereses_Recargo(const CollectionPtr& p_colDatos, Currency& p_curDemora,
                                                 Currency& p_curRecargo)
{
    const char* t = "Recuperar intereses/recargo";
    const auto& e = estadoIVA();
    ErrorTrap trap;
    std::string modelo;
    trap.step(t, [&] { modelo = FuncionesIVA::strValor(e.strComun, p_colDatos, "MODELO"); });
    const auto* c = cajasDe(modelo);
    if (!c) {
        kovel::showInformation("Recuperar intereses recargo", kModeloNoTratado);
        return trap.ok();
    }
    if (*c->intereses == '\0') {
        p_curDemora = Currency();
        p_curRecargo = Currency();
        return trap.ok();
    }
    // Read into the outputs themselves: what the object manager refuses
    // leaves them as they were.
    const std::string& o = e.*c->objeto;
    trap.step(t, [&] {
        gestorObjetosIVA().RecuperarValor(o, c->intereses, p_curDemora, calculos_detalle::instancia(p_colDatos, o));
    });
    trap.step(t, [&] {
        gestorObjetosIVA().RecuperarValor(o, c->recargo, p_curRecargo, calculos_detalle::instancia(p_colDatos, o));
    });
    return trap.ok();
}

bool clsGestorIVA::booMarcaSinActividad(const std::string& p_strModelo, const CollectionPtr& p_colDatos)
{
    bool marcada = false;
    ErrorTrap trap;
    trap.step("Marca sin actividad", [&] {
        const std::string o = strObjetoMod(p_strModelo);
        if (o.empty())
            return;
        marcada = kovel::text::ucaseTrim(calculos_detalle::texto(p_colDatos, o, "SIN_ACT")) == "X";
    });
    return marcada;
}

bool clsGestorIVA::booValidarResultadoIngresarCP(const std::string& p_strModelo, const CollectionPtr& p_colDatos,
                                                 const CollectionPtr& p_colErrores, const std::string& p_strDatos)
{
    const char* t = "ValidarResultadoIngresarCP";
    const auto& e = estadoIVA();
    ErrorTrap trap;

    // Fixed object names here, whatever names the engine was given.
    Currency compensar, pagar;
    if (const auto* c = cajasDe(p_strModelo); c && *c->ingresar != '\0') {
        const std::string o = "DEC_" + p_strModelo;
        auto leer = [&](const char* propiedad, Currency& destino) {
            trap.step(t, [&] {
                Currency valor;
                gestorObjetosIVA().RecuperarValor(o, propiedad, valor, calculos_detalle::instancia(p_colDatos, o));
                destino = valor;
            });
        };
        leer(c->compensar, compensar);
        leer(c->ingresar, pagar);
    }
    // A declarant that cannot be read has no account.
    bool cuenta = false;
    trap.step(t, [&] { cuenta = !entidadVacia(p_colDatos); });

    // Any compensation other than 0, a negative one too, lets it pass.
    const bool falla = compensar == Currency() && !cuenta && pagar > Currency() && pagar > kLimiteIngreso;
    if (!falla)
        return true;

    std::string texto;
    static_assert(kovel::mensajes::registrado("VAL", 33));
    trap.step(t, [&] {
        if (!e.GMen)
            throw kovel::RuntimeError(objetos_detalle::kObjetoNoAsignado,
                                      "Object variable or With block variable not set");
        texto = e.GMen->strMensaje("VAL", 33, e.strIdioma);
    });
    if (!kovel::text::trim(p_strDatos).empty())
        texto += "\r\n(" + p_strDatos + ")";
    trap.step(t, [&] { objetos_detalle::exigir(p_colErrores)->add(Value(texto)); });
    return false;
}
