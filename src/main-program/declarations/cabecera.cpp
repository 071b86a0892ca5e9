// The header texts of a return and the lookups about its taxpayer, group,
// prorrata rows and stored header. The comparisons are exact where the
// marks are compared exactly ("S" but not "s"), and trimmed and upper-cased
// where they are written so.
#include "main-program/declarations/declaraciones.h"

#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/declaraciones_interno.h"
#include "main-program/startup/kovel_main.h"

#include "database/interfaz_almac_dao36.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/text.h"

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using namespace declaraciones_detalle;

namespace KOVEL_MAIN {

// Any language other than "C" reads the Basque text. A failed read leaves the result empty.
std::string strSituacionTributaria(const CollectionPtr& colDatos, const std::string& strIdioma)
{
    std::string situacion;
    ErrorTrap trap;
    trap.step("Situación tributaria", [&] {
        situacion = texto(colDatos, "DECLARACION", strIdioma == "C" ? "SIT_TRIB_CAS" : "SIT_TRIB_EUS");
    });
    return situacion;
}

// Only an exact "S" counts as yes, so "s" or a blank gives "No" or "Ez". If the read fails,
// neither word is chosen and the result stays empty.
std::string strSINO_RDM(const CollectionPtr& colDatos, const std::string& strIdioma)
{
    std::string sino;
    ErrorTrap trap;
    trap.step("strSINO_RDM", [&] {
        const bool si = texto(colDatos, "DECLARACION", "RDM") == "S";
        if (strIdioma == "C")
            sino = si ? "Si" : "No";
        else
            sino = si ? "Bai" : "Ez";
    });
    return sino;
}

// Gives the taxpayer's role in its group as a message text, or an empty string when neither mark
// is set.
std::string strSituacionGrupo(const CollectionPtr& colDatos, const std::string& strIdioma)
{
    std::string papel;
    ErrorTrap trap;
    trap.step("Situación tributaria", [&] {
        // Both "S" and "X" count as a mark, compared exactly, so a lower-case "x" does not.
        auto marcada = [&](const char* propiedad) {
            const std::string v = texto(colDatos, "DECLARANTE", propiedad);
            return v == "S" || v == "X";
        };
        // The dominant mark is tested first, so a taxpayer carrying both marks gets message 118
        // and never 119.
        if (marcada("MR_DOMINANTE"))
            papel = strObtenerMensaje("PAN", 118, strIdioma);
        else if (marcada("MR_DEPENDIENTE"))
            papel = strObtenerMensaje("PAN", 119, strIdioma);
    });
    return papel;
}

// Membership rests on the group number alone: one made up only of blanks counts as none, and a
// failed read answers false.
bool booPerteneceGrupo(const CollectionPtr& colDatos)
{
    bool pertenece = false;
    ErrorTrap trap;
    trap.step("Grupo", [&] { pertenece = !kovel::text::trim(texto(colDatos, "DECLARANTE", "NUM_GRP")).empty(); });
    return pertenece;
}

// The caller names the object whose RDM mark is read. Only an exact "S" gives true.
bool booRDM(const CollectionPtr& colDatos, const std::string& strObjeto)
{
    bool rdm = false;
    ErrorTrap trap;
    trap.step("RDM", [&] { rdm = texto(colDatos, strObjeto, "RDM") == "S"; });
    return rdm;
}

// Takes the taxpayer's own collection, not the container that holds it, and leaves the spelling of
// the province to booProvinciaNorvela.
bool booDomicilioFiscalNorvela(const CollectionPtr& objDeclarante)
{
    bool norvela = false;
    ErrorTrap trap;
    trap.step("booDomicilioFiscalNorvela", [&] {
        std::string provincia;
        objGestorObjetos->RecuperarValor("DECLARANTE", "PROVINCIA", provincia, objDeclarante);
        norvela = booProvinciaNorvela(provincia);
    });
    // A failure recorded by the trap turns the answer into false, whatever the step had already
    // worked out.
    return norvela && trap.ok();
}

// Accepts two spellings in any case and with blanks around them, so " Norvelia " matches. The
// whole name must match, not just a part of it.
bool booProvinciaNorvela(const std::string& strProvincia)
{
    bool norvela = false;
    ErrorTrap trap;
    trap.step("booProvinciaNorvela", [&] {
        const std::string p = kovel::text::trim(kovel::text::ucase(strProvincia));
        norvela = p == "NORVELA" || p == "NORVELIA";
    });
    return norvela && trap.ok();
}

// Builds the key "ENTIDAD_" plus the NIF in upper case: "b01 " gives "ENTIDAD_B01". The trim runs
// after the prefix is joined, so it takes off blanks behind the NIF, not ones in front of it. A
// failed read gives an empty key without a report from this trap.
std::string strClaveEntidad(const CollectionPtr& objEntidad)
{
    std::string clave;
    auto trap = ErrorTrap::silent();
    trap.step("", [&] {
        clave = kovel::text::trim(kovel::text::ucase("ENTIDAD_" + objEntidad->item("NIF").toText()));
    });
    return clave;
}

// The mark is trimmed and upper-cased first, so " x " counts here, but "S" does not, unlike in
// strSituacionGrupo.
bool booEntidadDominante(const CollectionPtr& objEntidad)
{
    bool dominante = false;
    auto trap = ErrorTrap::silent();
    trap.step("", [&] {
        std::string marca;
        objGestorObjetos->RecuperarValor("ENTIDAD_353", "DOMINANTE", marca, objEntidad);
        dominante = kovel::text::ucaseTrim(marca) == "X";
    });
    return dominante;
}

// The collection is created outside the trapped step, so the caller gets a collection even when
// loading fails.
CollectionPtr colCargarProrrata(const CollectionPtr& colDatos)
{
    auto prorratas = Collection::create();
    auto trap = ErrorTrap::silent();
    trap.step("", [&] { CargarProrrata(colDatos, prorratas); });
    return prorratas;
}

// Adds the rows to the collection the caller passes in. The NIF, year and sequence in `colDatos`
// together select the return whose rows are read.
void CargarProrrata(const CollectionPtr& colDatos, const CollectionPtr& colProrratas)
{
    ErrorTrap trap;
    trap.step("Cargar prorrata", [&] {
        const std::string nif = texto(colDatos, "DECLARANTE", "NIF");
        const std::int32_t ejercicio = entero(colDatos, "DECLARACION", "EJERCICIO");
        const std::int32_t secuencia = entero(colDatos, "DECLARACION", "SECUENCIA");
        // NIF and year go in as quoted literals, while the sequence is joined as a bare number.
        // Only TIPO is selected, so each row holds a single column.
        objBDEscritura->booRecuperarDatosSQL("SELECT TIPO FROM PRORRATA WHERE DEC_NIF = " + literal(nif) +
                                                 " AND EJERCICIO = " + literal(std::to_string(ejercicio)) +
                                                 " AND SECUENCIA = " + std::to_string(secuencia),
                                             colProrratas, false);
    });
}

// Reads the stored return again and copies just its CABECERA properties into the open container,
// so other data being edited there stay as they are.
void ActualizarCabecera(const CollectionPtr& colDatosContenedor, clsDeclaracion& objDeclaracion)
{
    const char* t = "Actualizar Cabecera";
    ErrorTrap trap;
    // The stored return is loaded into a separate collection, which keeps a failed load from
    // touching the container.
    auto fresca = Collection::create();
    auto nombres = Collection::create();
    bool cargada = false;
    // The header reads nothing of a group's entities: their rows, which may
    // be tens of thousands, are left unread at each refresh.
    trap.step(t, [&] {
        cargada = objDeclaracion.booBAS_MEM(fresca, colDatosContenedor->collection("DECLARANTE"),
                                            colDatosContenedor->collection("DECLARACION"), false);
    });
    // Without a loaded return there is nothing to copy, and the header keeps its present values.
    if (!cargada)
        return;
    trap.step(t, [&] { objGestorObjetos->ObtenerListaPropiedades("CABECERA", nombres); });
    for (const auto& n : *nombres) {
        // Each property has its own step, so one that cannot be read or assigned does not keep the
        // rest from being refreshed.
        trap.step(t, [&] {
            const std::string nombre = n.value.toText();
            objGestorObjetos->AsignarValor("CABECERA", nombre, fresca->collection("CABECERA")->item(nombre),
                                           colDatosContenedor->collection("CABECERA"));
        });
    }
}

} // namespace KOVEL_MAIN
