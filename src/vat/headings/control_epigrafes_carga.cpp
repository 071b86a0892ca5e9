// Loading the heading catalogue: headings and their classification, special
// subheadings, and the definitions of models 310 and 391 by year and period.
// Every step runs whatever happened before it, as the user must see every
// fault of the reference data at once; the definitions and the consistency
// listing are read only while nothing has failed.
#include "vat/headings/control_epigrafes.h"

#include "vat/headings/claves_epigrafes.h"

#include "common/zeg_bas.h"
#include "common/zeg_col.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using namespace kovel::epigrafes;

namespace {

constexpr const char* kTituloCargar = "booCargar";
constexpr const char* kTituloDetalles = "booCargarDetallesSimplificado";

// The rows of a query read whole, without keys, as texts; nullptr when it
// could not be run (the query helper has shown why).
CollectionPtr colFilas(const std::shared_ptr<kovel::db::Database>& p_Dtb, const std::string& p_strSQL)
{
    return ZEG_BAS::colConsultaDAO(p_Dtb, p_strSQL, 0, "", true, false, false);
}

CollectionPtr colFila(const Collection::Entry& p_entrada)
{
    return p_entrada.value.objectAs<Collection>();
}

} // namespace

clsControlEpigrafes::clsControlEpigrafes(int p_intRevision)
    : m_intRevision(p_intRevision)
{
    CrearColecciones();
}

void clsControlEpigrafes::CrearColecciones()
{
    for (CollectionPtr* c : {&colEpigrafes, &colSimplificados, &colAgricolas, &colNoAgricolas, &colAgrYNoAgr,
                             &colEspeciales, &colNormales, &colSubDefiniciones310, &colSubDefiniciones391,
                             &colPeriodos310, &colPeriodos391})
        *c = Collection::create();
}

bool clsControlEpigrafes::booCargar(const std::shared_ptr<kovel::db::Database>& p_Dtb, std::int32_t p_lngEjercicio)
{
    ErrorTrap trap;
    trap.step(kTituloCargar, [&] { CrearColecciones(); });

    if (!booCargarEpigrafes(p_Dtb)) trap.markFailed();
    if (!booCargarEspeciales(p_Dtb)) trap.markFailed();

    if (trap.ok() && !booCargarDetallesSimplificado(p_Dtb, "EPIG_310", colPeriodos310, colSubDefiniciones310))
        trap.markFailed();
    if (trap.ok() && !booCargarDetallesSimplificado(p_Dtb, "EPIG_391", colPeriodos391, colSubDefiniciones391))
        trap.markFailed();

    if (trap.ok()) {
        std::vector<std::string> lineas;
        trap.step(kTituloCargar, [&] { lineas = colValidacion(p_lngEjercicio); });
        GrabarListado(kListadoValidacion, lineas);
    }

    // The summary is written after a failed load too: it tells how far the
    // load got.
    ListadoResumen();
    return trap.ok();
}

// Headings, each filed under its key in every category it belongs to.
bool clsControlEpigrafes::booCargarEpigrafes(const std::shared_ptr<kovel::db::Database>& p_Dtb)
{
    ErrorTrap trap;
    CollectionPtr filas;
    trap.step(kTituloCargar, [&] {
        filas = colFilas(p_Dtb, "SELECT CODIGO, MARCA_REP_TRIM, MARCA_REP_AN, MARCA_SIMP, MARCA_SIMP_AGR, "
                                "MARCA_SIMP_ESP FROM LISTA_EPIGRAFES ORDER BY CODIGO");
    });
    if (!filas) {
        kovel::showPlain("", "No se pudo cargar la tabla de epígrafes");
        trap.markFailed();
        return false;
    }

    for (const Collection::Entry& entrada : *filas) {
        const CollectionPtr epigrafe = colFila(entrada);
        std::string clave;
        trap.step(kTituloCargar, [&] {
            epigrafe->add(Collection::create(), "SUBEPIGRAFES");
            clave = strClaveEpigrafe(strCampo(epigrafe, "CODIGO"));
        });
        // A code that occurs twice cannot be filed a second time: each add
        // fails on its own and is reported, the others still run.
        const auto archivar = [&](const CollectionPtr& p_col) {
            trap.step(kTituloCargar, [&] { p_col->add(epigrafe, clave); });
        };
        archivar(colEpigrafes);
        const bool agricola = booEsAgricola(epigrafe);
        const bool noAgricola = booEsNoAgricola(epigrafe);
        if (booEsSimplificado(epigrafe)) archivar(colSimplificados);
        if (agricola) archivar(colAgricolas);
        if (noAgricola) archivar(colNoAgricolas);
        if (booEsEspecial(epigrafe)) archivar(colEspeciales);
        if (booEsNormal(epigrafe)) archivar(colNormales);
        if (agricola && noAgricola) archivar(colAgrYNoAgr);
    }
    return trap.ok();
}

// Special subheadings, attached to the heading they belong to.
bool clsControlEpigrafes::booCargarEspeciales(const std::shared_ptr<kovel::db::Database>& p_Dtb)
{
    ErrorTrap trap;
    CollectionPtr filas;
    trap.step(kTituloCargar,
              [&] { filas = colFilas(p_Dtb, "SELECT * FROM LISTA_EPIGRAFES_ESPECIALES ORDER BY EPI6,CODIGO"); });
    if (!filas) {
        kovel::showInformation("", "Error al cargar los epígrafes especiales.");
        trap.markFailed();
        return false;
    }

    for (const Collection::Entry& entrada : *filas) {
        const CollectionPtr especial = colFila(entrada);
        trap.step(kTituloCargar, [&] {
            const std::string epi6 = strCampo(especial, "EPI6");
            const std::string clave = strClaveEpigrafe(epi6);
            if (!ZEG_COL::booExisteClaveObjeto(clave, colEpigrafes)) {
                kovel::showInformation("", "El epígrafe especial '" + epi6 + "' no figura en la lista de epígrafes.");
                trap.markFailed();
                return;
            }
            colEpigrafes->collection(clave)->collection("SUBEPIGRAFES")->add(
                especial, strClaveEpigrafe(strCampo(especial, "CODIGO")));
        });
    }
    return trap.ok();
}

bool clsControlEpigrafes::booCargarDetallesSimplificado(const std::shared_ptr<kovel::db::Database>& p_Dtb,
                                                        const std::string& p_strTabla,
                                                        const CollectionPtr& p_colPeriodos,
                                                        const CollectionPtr& p_colSubDefiniciones)
{
    // The table name is one of the two fixed names above, never outside input.
    ErrorTrap trap;
    CollectionPtr periodos;
    trap.step(kTituloDetalles, [&] {
        periodos = colFilas(p_Dtb, "SELECT DISTINCT EJERCICIO, PERIODO FROM [" + p_strTabla + "] ORDER BY EJERCICIO");
    });
    if (!periodos) {
        trap.markFailed();
        return false;
    }
    for (const Collection::Entry& entrada : *periodos) {
        const CollectionPtr periodo = colFila(entrada);
        trap.step(kTituloDetalles, [&] {
            const std::string clave =
                strClaveEjercicioPeriodo(strCampo(periodo, "EJERCICIO"), strCampo(periodo, "PERIODO"));
            periodo->add(Collection::create(), "LISTA");
            p_colPeriodos->add(periodo, clave);
            p_colSubDefiniciones->add(Collection::create(), clave);
        });
    }
    if (!trap.ok()) return false;

    CollectionPtr definiciones;
    trap.step(kTituloDetalles, [&] {
        definiciones = colFilas(p_Dtb, "SELECT * FROM [" + p_strTabla + "] ORDER BY EJERCICIO,PERIODO,EPIGRAFE");
    });
    if (!definiciones) {
        trap.markFailed();
        return false;
    }

    for (const Collection::Entry& entrada : *definiciones) {
        const CollectionPtr definicion = colFila(entrada);
        std::string epigrafe, clavePeriodo, claveEpigrafe;
        if (!trap.step(kTituloDetalles, [&] {
                epigrafe = strCampo(definicion, "EPIGRAFE");
                clavePeriodo =
                    strClaveEjercicioPeriodo(strCampo(definicion, "EJERCICIO"), strCampo(definicion, "PERIODO"));
                claveEpigrafe = strClaveEpigrafe(epigrafe);
            }))
            continue;

        // A second definition of one heading for the same year and period
        // cannot be filed: the load fails.
        trap.step(kTituloDetalles,
                  [&] { p_colPeriodos->collection(clavePeriodo)->collection("LISTA")->add(definicion, claveEpigrafe); });

        CollectionPtr grupo;
        trap.step(kTituloDetalles, [&] {
            const CollectionPtr grupos = p_colSubDefiniciones->collection(clavePeriodo);
            const std::string epi6 = kovel::text::left(epigrafe, 6);
            const std::string epi5 = kovel::text::mid(epigrafe, 2, 5);
            const std::string claveGrupo = strClaveEP5(epi5);
            if (!grupos->contains(claveGrupo)) {
                auto nuevo = Collection::create();
                nuevo->add(epi6, "EPI6");
                nuevo->add(epi5, "EPI5");
                nuevo->add(Collection::create(), "DEFINICIONES");
                // A definition of a heading the catalogue lacks fails the
                // load; the group is kept without its master.
                trap.step(kTituloDetalles,
                          [&] { nuevo->add(colEpigrafes->collection(strClaveEpigrafe(epi6)), "MAESTRO"); });
                grupos->add(nuevo, claveGrupo);
            }
            grupo = grupos->collection(claveGrupo);
            // Two headings that differ only in their section share a group:
            // told, not a failure.
            if (strCampo(grupo, "EPI6") != epi6) kovel::showInformation("", "Error en epígrafes simplificados. (EPI6)");
            if (strCampo(grupo, "EPI5") != epi5) kovel::showInformation("", "Error en epígrafes simplificados. (EPI5)");
        });
        if (!grupo) continue;

        trap.step(kTituloDetalles, [&] { grupo->collection("DEFINICIONES")->add(definicion, claveEpigrafe); });

        if (kovel::text::len(epigrafe) > 6) {
            // A longer code defines a special subheading, which its heading
            // must list.
            bool definido = false;
            trap.step(kTituloDetalles, [&] {
                definido = grupo->collection("MAESTRO")->collection("SUBEPIGRAFES")->contains(claveEpigrafe);
            });
            if (!definido) {
                kovel::showInformation("", "SubEpigrafe no definido: " + epigrafe);
                trap.markFailed();
            }
        }
    }
    return trap.ok();
}
