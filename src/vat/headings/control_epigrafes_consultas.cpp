// Questions answered from the loaded heading catalogue. The lookups are
// silent: whatever fails gives false or nullptr. Only the model check and
// the list properties tell of a failure.
#include "vat/headings/control_epigrafes.h"

#include "vat/headings/claves_epigrafes.h"

#include "common/zeg_col.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"

#include <exception>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using namespace kovel::epigrafes;

// The code goes through the same key builder the load uses, so blanks around it and letter case
// make no difference: " 1a5300 " finds the heading 1A5300. On a catalogue not yet loaded the
// answer is false, as the constructor leaves the collections empty.
bool clsControlEpigrafes::booSimplificado(const std::string& p_strEpigrafe) const
{
    return ZEG_COL::booExisteClaveObjeto(strClaveEpigrafe(p_strEpigrafe), colSimplificados);
}

bool clsControlEpigrafes::booSimplificadoAgricola(const std::string& p_strEpigrafe) const
{
    return ZEG_COL::booExisteClaveObjeto(strClaveEpigrafe(p_strEpigrafe), colAgricolas);
}

// A heading can sit in both collections, so true here does not rule out that
// booSimplificadoAgricola is true for it as well.
bool clsControlEpigrafes::booSimplificadoNoAgricola(const std::string& p_strEpigrafe) const
{
    return ZEG_COL::booExisteClaveObjeto(strClaveEpigrafe(p_strEpigrafe), colNoAgricolas);
}

// Finds the group that the load filed for a code without its section digit. The fallback is
// decided by group, not by period: with period "1" of 2010 loaded but lacking group 45300, the
// search still goes on to 2010 "-". If p_strPeriodo is already "-", the same lookup simply runs
// twice.
CollectionPtr clsControlEpigrafes::colDefinicionEP5(const CollectionPtr& p_colSubDefiniciones,
                                                    const std::string& p_strEP5, std::int32_t p_lngEjercicio,
                                                    const std::string& p_strPeriodo) const
{
    try {
        const std::string ejercicio = kovel::text::trim(std::to_string(p_lngEjercicio));
        // The key does not depend on the period, so it is built once. It must come from
        // strClaveEP5, as in the load, and p_strEP5 must already lack the section digit: 45300 for
        // heading 145300.
        const std::string claveGrupo = strClaveEP5(p_strEP5);
        // The definitions of the period itself, else those valid for every
        // period of the year.
        for (const std::string& periodo : {p_strPeriodo, std::string("-")}) {
            // A year and period that was not loaded shows up as a null pointer, and so does a
            // missing group further down; both send the loop on to the next period instead of
            // ending the search.
            const kovel::Value* grupos = p_colSubDefiniciones->find(strClaveEjercicioPeriodo(ejercicio, periodo));
            const CollectionPtr colGrupos = grupos ? grupos->objectAs<Collection>() : nullptr;
            const kovel::Value* grupo = colGrupos ? colGrupos->find(claveGrupo) : nullptr;
            if (grupo && grupo->objectAs<Collection>()) return grupo->objectAs<Collection>();
        }
    } catch (const std::exception&) {
    }
    return nullptr;
}

CollectionPtr clsControlEpigrafes::colDefinicionEP5_391(const std::string& p_strEP5, std::int32_t p_lngEjercicio,
                                                        const std::string& p_strPeriodo) const
{
    return colDefinicionEP5(colSubDefiniciones391, p_strEP5, p_lngEjercicio, p_strPeriodo);
}

CollectionPtr clsControlEpigrafes::colDefinicionEP5_310(const std::string& p_strEP5, std::int32_t p_lngEjercicio,
                                                        const std::string& p_strPeriodo) const
{
    return colDefinicionEP5(colSubDefiniciones310, p_strEP5, p_lngEjercicio, p_strPeriodo);
}

// The two flags carry a meaning only for a heading found in the catalogue. They are cleared before
// anything else, so an early return cannot leave the caller with values from an earlier call. For
// "000000" the result is true with both flags false.
bool clsControlEpigrafes::booEpigrafePrincipalSimplificado(const std::string& p_strEpigrafe, bool& p_booAgricola,
                                                           bool& p_booNoAgricola) const
{
    p_booAgricola = false;
    p_booNoAgricola = false;
    // No main activity is acceptable for a simplified-regime return.
    if (p_strEpigrafe == "000000") return true;
    if (!booSimplificado(p_strEpigrafe)) return false;
    p_booAgricola = booSimplificadoAgricola(p_strEpigrafe);
    p_booNoAgricola = booSimplificadoNoAgricola(p_strEpigrafe);
    // Being simplified is not enough: the heading must also be agricultural or non-agricultural,
    // and one that is both sets both flags.
    return p_booAgricola || p_booNoAgricola;
}

// Walks from the year and period to its LISTA and from there to the heading, giving nullptr at the
// first link that is missing. Unlike colDefinicionEP5 it does not fall back to "-": a definition
// stored for 2010 "-" is not found when period "1" is asked for.
CollectionPtr clsControlEpigrafes::colDefEpigrafe(const CollectionPtr& p_colPeriodos, const std::string& p_strEpigrafe,
                                                  std::int32_t p_lngEjercicio, const std::string& p_strPeriodo) const
{
    try {
        const kovel::Value* periodo =
            p_colPeriodos->find(strClaveEjercicioPeriodo(std::to_string(p_lngEjercicio), p_strPeriodo));
        const CollectionPtr registro = periodo ? periodo->objectAs<Collection>() : nullptr;
        const kovel::Value* lista = registro ? registro->find("LISTA") : nullptr;
        const CollectionPtr definiciones = lista ? lista->objectAs<Collection>() : nullptr;
        // LISTA is keyed by the whole code, so 168320 and its subheading 1683201 are separate
        // entries and neither stands in for the other.
        const kovel::Value* fila = definiciones ? definiciones->find(strClaveEpigrafe(p_strEpigrafe)) : nullptr;
        return fila ? fila->objectAs<Collection>() : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

CollectionPtr clsControlEpigrafes::colDefEpigrafe310(const std::string& p_strEpigrafe, std::int32_t p_lngEjercicio,
                                                     const std::string& p_strPeriodo) const
{
    return colDefEpigrafe(colPeriodos310, p_strEpigrafe, p_lngEjercicio, p_strPeriodo);
}

CollectionPtr clsControlEpigrafes::colDefEpigrafe391(const std::string& p_strEpigrafe, std::int32_t p_lngEjercicio,
                                                     const std::string& p_strPeriodo) const
{
    return colDefEpigrafe(colPeriodos391, p_strEpigrafe, p_lngEjercicio, p_strPeriodo);
}

// True when the heading is simplified non-agricultural and a definition group exists for it in the
// given model, under the period or under "-". The heading is tested before the model, so the
// message about an untreated model appears only for a heading that passed that test.
bool clsControlEpigrafes::booValidacionMI_EpiSimNoAgricola(const std::string& p_strModelo, std::int32_t p_lngEjercicio,
                                                           const std::string& p_strEpigrafe6,
                                                           const std::string& p_strPeriodo) const
{
    ErrorTrap trap;
    bool encontrado = false;
    trap.step("booValidacionMI_EpiSimNoAgricola", [&] {
        // Drops the section digit, as positions count from 1: 145300 becomes 45300. A code of one
        // character or none gives an empty text.
        const std::string ep5 = kovel::text::len(p_strEpigrafe6) > 1 ? kovel::text::mid(p_strEpigrafe6, 2) : "";
        // This leaves only the step, not the method; encontrado is still false and no failure is
        // marked.
        if (!booSimplificadoNoAgricola(p_strEpigrafe6)) return;
        CollectionPtr grupo;
        if (p_strModelo == "310")
            grupo = colDefinicionEP5_310(ep5, p_lngEjercicio, p_strPeriodo);
        else if (p_strModelo == "391")
            grupo = colDefinicionEP5_391(ep5, p_lngEjercicio, p_strPeriodo);
        else
            kovel::showPlain("", "Modelo no tratado:" + p_strModelo);
        encontrado = grupo != nullptr;
    });
    return trap.ok() && encontrado;
}

// Gives the complete list or nullptr: a failure at one heading discards what was gathered before
// it. An empty list means that no simplified heading has special subheadings.
CollectionPtr clsControlEpigrafes::colListaEP_SimpEspecialesSubepigrafes() const
{
    ErrorTrap trap;
    CollectionPtr lista = Collection::create();
    trap.step("colListaEP_SimpEspecialesSubepigrafes", [&] {
        for (const Collection::Entry& entrada : *colSimplificados) {
            const CollectionPtr epigrafe = entrada.value.objectAs<Collection>();
            // The load adds SUBEPIGRAFES to each heading before filing it, so the member can be
            // read here without first testing that it exists.
            if (epigrafe->collection("SUBEPIGRAFES")->empty()) continue;
            const std::string ep5 = kovel::text::mid(strCampo(epigrafe, "CODIGO"), 2);
            auto elemento = Collection::create();
            elemento->add(ep5, "EPI5");
            // The key is made with strClaveEpigrafe although the code has five characters, so
            // 168320 is found under EPI68320. Callers must not look it up with strClaveEP5.
            lista->add(elemento, strClaveEpigrafe(ep5));
        }
    });
    return trap.ok() ? lista : nullptr;
}

// The model picks the mark column, and only simplified headings are looked at. nullptr stands for
// a failure or an untreated model, an empty list for a model without marked headings.
CollectionPtr clsControlEpigrafes::colEpigrafesTemporada(const std::string& p_strModelo) const
{
    ErrorTrap trap;
    CollectionPtr lista;
    trap.step("colEpigrafesTemporada", [&] {
        std::string marca;
        if (p_strModelo == "310")
            marca = "MARCA_REP_TRIM";
        else if (p_strModelo == "391")
            marca = "MARCA_REP_AN";
        else {
            kovel::showPlain("", "Modelo no tratado:" + p_strModelo);
            return;
        }
        // Created only once the model is known; until then the pointer stays null, which is what
        // an untreated model returns although the trap has seen no failure.
        lista = Collection::create();
        for (const Collection::Entry& entrada : *colSimplificados) {
            const CollectionPtr epigrafe = entrada.value.objectAs<Collection>();
            // Only an X counts, whatever its case or the blanks around it.
            if (kovel::text::ucaseTrim(strCampo(epigrafe, marca)) != "X") continue;
            const std::string ep5 = kovel::text::mid(strCampo(epigrafe, "CODIGO"), 2);
            auto elemento = Collection::create();
            // The member is called EP5 here but EPI5 in colListaEP_SimpEspecialesSubepigrafes, so
            // code that reads both lists must use the right name for each.
            elemento->add(ep5, "EP5");
            lista->add(elemento, strClaveEpigrafe(ep5));
        }
    });
    return trap.ok() ? lista : nullptr;
}

CollectionPtr clsControlEpigrafes::colEpigrafesTemporada310() const
{
    return colEpigrafesTemporada("310");
}

CollectionPtr clsControlEpigrafes::colEpigrafesTemporada391() const
{
    return colEpigrafesTemporada("391");
}
