// The group return 353: its result is the sum of the individual results
// (the 322 of each member) of the group's entities, less what earlier
// periods carried forward. The entity list pass gives the dominant entity the
// declarant's tax number and a whole share and marks the sign of each
// member's result; the two result procedures split the group's result by
// its type and work out a supplementary return and the total debt, in the
// layout before the mid-2010 change (interest, surcharge, RDO_INGRESAR) and
// in the one after it.
//
// The entities are the instances that the caller's entity list holds: every
// write reaches the return the caller keeps.
#include "vat/calculos_iva.h"

#include "vat/calculos_comun.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"

#include "objects/gestor_objetos.h"
#include "objects/objetos_comun.h"
#include "platform/error_trap.h"
#include "platform/text.h"

#include <vector>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::ErrorTrap;
using kovel::Value;
using namespace calculos_detalle;

namespace {

// An amount property read straight through the object manager into a
// variable started at 0 (the manager reports a missing or mistyped
// property itself; a missing object fails into the caller's trap).
Currency importe(const CollectionPtr& colDatos, const std::string& objeto, const std::string& propiedad)
{
    Currency valor;
    gestorObjetosIVA().RecuperarValor(objeto, propiedad, valor, instancia(colDatos, objeto));
    return valor;
}

// The entity instances of the list, in its order. A missing list fails into
// the caller's trap; an item that is not an instance is shown under the
// title and left out.
std::vector<CollectionPtr> entidades(ErrorTrap& trap, const char* t, const CollectionPtr& colDatos)
{
    std::vector<CollectionPtr> lista;
    CollectionPtr col;
    if (!trap.step(t, [&] { col = instancia(colDatos, estadoIVA().strListaEntidades); }))
        return lista;
    for (int i = 1; i <= col->count(); ++i)
        trap.step(t, [&] { lista.push_back(col->collection(i)); });
    return lista;
}

// The two layouts of the result: before the mid-2010 change (interest,
// surcharge and RDO_INGRESAR) and after it.
enum class Diseno { Anterior, Nuevo };

Currency negado(Currency c)
{
    return resta(Currency(), c);
}

void Resultado353(const char* t, const CollectionPtr& p_colDatos, Diseno diseno)
{
    const std::string& o = estadoIVA().str353;
    const bool anterior = diseno == Diseno::Anterior;
    ErrorTrap trap;
    auto asignarImporte = [&](const char* p, Currency c) {
        trap.step(t, [&] { asignar(p_colDatos, o, p, Value(c)); });
    };

    // Group total, straight from each entity's RDO_322 (Empty reads 0): an
    // entity whose result cannot be read adds nothing.
    Currency total;
    bool conResultado = false;
    for (const auto& entidad : entidades(trap, t, p_colDatos)) {
        trap.step(t, [&] {
            const Value& v = entidad->item("RDO_322");
            const Currency rdo = v.isEmpty() ? Currency() : objetos_detalle::ccur(v);
            if (rdo != Currency())
                conResultado = true;
            total = suma({total, rdo});
        });
    }
    asignarImporte("TOTAL_ENTIDADES", total);
    trap.step(t, [&] { asignar(p_colDatos, o, "SIN_ACT", Value(std::string(conResultado ? "" : "X"))); });

    Currency resultado;
    trap.step(t, [&] { resultado = resta(total, importe(p_colDatos, o, "COMP_ANTERIOR")); });
    asignarImporte("RESULTADO", resultado);

    // The type comes from the values stored so far and from those that
    // TOTAL_DEUDA, DEVOLVER and TIPO_RES still hold from the last pass.
    trap.step(t, [&] { CalculosIVA::TipoResultado_353(p_colDatos); });
    std::string tipo;
    trap.step(t, [&] { tipo = FuncionesIVA::strValor(o, p_colDatos, "TIPO_RES"); });

    Currency compensar, devolver, ingresar, intereses, recargo, ingresadoAnt, devueltoAnt;
    trap.step(t, [&] {
        if (tipo == "C") {
            compensar = negado(resultado);
        } else if (tipo == "D") {
            devolver = negado(resultado);
            devueltoAnt = importe(p_colDatos, o, "DEVUELTO_ANTERIOR");
        } else if (tipo == "I") {
            ingresar = resultado;
            if (anterior) {
                intereses = importe(p_colDatos, o, "INTERESES");
                recargo = importe(p_colDatos, o, "RECARGO");
            }
            ingresadoAnt = importe(p_colDatos, o, "INGRESADO_ANTERIOR");
            devueltoAnt = importe(p_colDatos, o, "DEVUELTO_ANTERIOR");
        }
    });
    asignarImporte("COMPENSAR", compensar);
    asignarImporte("DEVOLVER", devolver);
    asignarImporte("INGRESAR", ingresar);
    if (anterior) {
        // Cleared for every type but "I", left as entered for "I".
        if (intereses == Currency())
            asignarImporte("INTERESES", Currency());
        if (recargo == Currency())
            asignarImporte("RECARGO", Currency());
    }

    // A return without any entity result is no supplementary one: its mark
    // becomes "N" and stays so until the user enters it again.
    std::string autComp;
    trap.step(t, [&] { autComp = texto(p_colDatos, o, "AUT_COMP"); });
    if (!conResultado)
        autComp.assign(1, 'N');
    const std::string marca = kovel::text::ucaseTrim(autComp);
    const bool complementaria = marca == "S" || marca == "X" || marca == "Y";

    Currency aPagar;
    trap.step(t, [&] {
        const Currency cero;
        if (!complementaria) {
            ingresadoAnt = cero;
            devueltoAnt = cero;
            aPagar = ingresar;
        } else if (ingresar > cero) {
            aPagar = suma({resta(ingresar, ingresadoAnt), devueltoAnt});
        } else if (anterior) {
            if (devolver > cero)
                aPagar = devueltoAnt != cero ? resta(devueltoAnt, devolver) : cero;
        } else if (devolver != cero && (ingresadoAnt != cero || devueltoAnt != cero)) {
            aPagar = resta(devueltoAnt, devolver);
        }
    });
    asignarImporte("INGRESADO_ANTERIOR", ingresadoAnt);
    asignarImporte("DEVUELTO_ANTERIOR", devueltoAnt);

    // The debt may be negative: a supplementary refund that grew.
    if (anterior) {
        asignarImporte("RDO_INGRESAR", aPagar);
        Currency deuda;
        trap.step(t, [&] { deuda = suma({aPagar, recargo, intereses}); });
        asignarImporte("TOTAL_DEUDA", deuda);
    } else {
        asignarImporte("TOTAL_DEUDA", aPagar);
    }
    trap.step(t, [&] { asignar(p_colDatos, o, "AUT_COMP", Value(autComp)); });
}

} // namespace

namespace CalculosIVA {

void Calculos_M353_LISTA_ENTIDADES(const CollectionPtr& p_colDatos)
{
    const char* t = "Calculos_M353_LISTA_ENTIDADES";
    const auto& e = estadoIVA();
    ErrorTrap trap;
    std::string nif;
    trap.step(t, [&] { nif = texto(p_colDatos, e.strDecl, "NIF"); });

    auto& gestor = gestorObjetosIVA();
    for (const auto& entidad : entidades(trap, t, p_colDatos)) {
        // Read afresh for each entity: what cannot be read counts as empty
        // or 0 for this entity only.
        std::string dominante;
        Currency rdo;
        trap.step(t, [&] { gestor.RecuperarValor(e.strEntidad_353, "DOMINANTE", dominante, entidad); });
        trap.step(t, [&] { gestor.RecuperarValor(e.strEntidad_353, "RDO_322", rdo, entidad); });
        // Every entity marked "X" is taken as dominant: the list is not
        // checked for a single one here.
        if (kovel::text::ucaseTrim(dominante) == "X") {
            trap.step(t, [&] { gestor.AsignarValor(e.strEntidad_353, "NIF", Value(nif), entidad); });
            trap.step(t, [&] {
                gestor.AsignarValor(e.strEntidad_353, "PARTICIP", Value(Currency::fromRaw(100 * Currency::kScale)), entidad);
            });
        }
        const std::string signo = rdo < Currency() ? "-" : " ";
        trap.step(t, [&] { gestor.AsignarValor(e.strEntidad_353, "SIGNO_RDO322", Value(signo), entidad); });
    }
}

void Calculos_F353_RESUL(const CollectionPtr& p_colDatos)
{
    Resultado353("Calculos_F353_RESUL", p_colDatos, Diseno::Anterior);
}

void Calculos_F353_RESULTADO(const CollectionPtr& p_colDatos)
{
    Resultado353("Calculos_F353_RESULTADO", p_colDatos, Diseno::Nuevo);
}

} // namespace CalculosIVA
