// Heading lookups in the engine's heading lists.
#include "vat/validaciones_epigrafes.h"

#include "vat/estado_iva.h"

#include "objects/objetos_comun.h"
#include "platform/error_trap.h"
#include "platform/text.h"

#include <array>
#include <vector>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

namespace ValidacionesIVA {

namespace {

// The entries of a list, or a failure for a missing one.
std::vector<Value> entradas(const CollectionPtr& p_colLista)
{
    std::vector<Value> r;
    // Copying the values out first lets the callers give each entry its own trap step, and entries
    // appended later cannot disturb the loop, even if source and target are the same collection.
    for (const auto& e : *objetos_detalle::exigir(p_colLista))
        r.push_back(e.value);
    return r;
}

// Gives the collection held in a list entry. A value that holds none raises error 13, which the
// caller's trap step turns into a failure of that entry alone.
CollectionPtr entrada(const Value& p_valor)
{
    auto c = p_valor.objectAs<Collection>();
    if (!c)
        throw kovel::RuntimeError(13, "Type mismatch");
    return c;
}

// Headings of the simplified list that are never offered.
constexpr std::array<std::string_view, 4> kExcluidosSimp{"06910", "06920", "06930", "06940"};

} // namespace

// Each entry is compared in its own trap step, so an unreadable one does not end the search. It
// still makes the result False, even when a later entry matches and has already replaced the
// description.
bool booValidarEpigrafe(const CollectionPtr& p_colLista, const std::string& p_strCodigo,
                        std::string& p_strDescripcion)
{
    const char* titulo = "Validar Epígrafe";
    kovel::ErrorTrap trap;
    std::vector<Value> lista;
    trap.step(titulo, [&] { lista = entradas(p_colLista); });
    bool encontrado = false;
    for (const auto& e : lista) {
        trap.step(titulo, [&] {
            auto fila = entrada(e);
            if (fila->item("CODIGO").toText() != p_strCodigo)
                return;
            // The flag is set only after the description is read: if that read fails, the search
            // goes on to a later entry with the same code.
            p_strDescripcion = fila->item(estadoIVA().strIdioma == "C" ? "DES_CAS" : "DES_EUS").toText();
            encontrado = true;
        });
        if (encontrado)
            break;
    }
    return encontrado && trap.ok();
}

bool booCargarEpigrafes(const std::string& p_strSeccion, const CollectionPtr& p_colEpigrafes, bool p_booSinSeccion,
                        bool p_booSoloSimp)
{
    const char* titulo = "Cargar Epigrafes";
    const EstadoIVA& e = estadoIVA();
    kovel::ErrorTrap trap;
    std::vector<Value> origen;
    trap.step(titulo, [&] { origen = entradas(p_booSoloSimp ? e.colEpigrafesSimp : e.colEpigrafes); });
    for (const auto& v : origen) {
        trap.step(titulo, [&] {
            auto fuente = entrada(v);
            // The choice reads the code by position and trims it, while the copy below takes it by
            // key, untrimmed.
            const std::string codigo = kovel::text::trim(fuente->item(1).toText());
            bool tomar;
            if (p_booSoloSimp) {
                tomar = true;
                for (auto excluido : kExcluidosSimp)
                    if (codigo == excluido)
                        tomar = false;
            } else {
                // The first character against the whole section: a section
                // of two or more characters takes nothing.
                tomar = !codigo.empty() && kovel::text::left(codigo, 1) == p_strSeccion;
            }
            if (!tomar)
                return;
            std::string nuevoCodigo = fuente->item("CODIGO").toText();
            // With section "1", code "1234" becomes "234".
            if (p_booSinSeccion && !p_booSoloSimp)
                nuevoCodigo = kovel::text::mid(nuevoCodigo, 2);
            // A fresh entry keeps the shortened code out of the engine's own list.
            auto nueva = Collection::create();
            nueva->add(Value(nuevoCodigo), "CODIGO");
            nueva->add(fuente->item("DES_CAS"), "DES_CAS");
            nueva->add(fuente->item("DES_EUS"), "DES_EUS");
            // Added last, so an entry with a failed read leaves nothing half-filled behind.
            objetos_detalle::exigir(p_colEpigrafes)->add(nueva);
        });
    }
    bool lleno = false;
    trap.step(titulo, [&] { lleno = objetos_detalle::exigir(p_colEpigrafes)->count() > 0; });
    return lleno && trap.ok();
}

} // namespace ValidacionesIVA
