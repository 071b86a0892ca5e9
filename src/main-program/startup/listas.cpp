// The code lists of the read database and the copy of the heading tables
// into the work database.
#include "main-program/startup/kovel_main.h"

#include "database/interfaz_almac_dao36.h"
#include "platform/error_trap.h"

#include <array>

namespace KOVEL_MAIN {

namespace {

struct DefinicionLista {
    const char* nombre;
    const char* tabla;
    const char* codigo;
    const char* desCas;
    const char* desEus;
    const char* orden;
    bool codigoNumerico;
};

// The 19 lists, in load order. INI_PER and FIN_PER reuse the entry shape for
// the start and end of each period: DES_CAS holds DIAS, DES_EUS the first or
// last month.
constexpr std::array<DefinicionLista, 19> kListas{{
    {"SIGLAS", "LISTA_SIGLAS", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO", false},
    {"PROVINCIAS", "LISTA_PROVINCIAS", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO", true},
    {"PAISES", "LISTA_PAISES", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO", false},
    {"MESES", "LISTA_MESES", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO", false},
    {"PERIODOS", "LISTA_PERIODOS", "VALOR", "TXTCAS", "TXTEUS", "VALOR", false},
    {"INI_PER", "LISTA_PERIODOS", "VALOR", "DIAS", "MESINI", "MESINI", false},
    {"FIN_PER", "LISTA_PERIODOS", "VALOR", "DIAS", "MESFIN", "MESFIN", false},
    {"SECCIONES", "LISTA_SECCIONES", "CODIGO", "DESCRIC", "DESCRIE", "CODIGO", true},
    {"EPIGRAFES", "LISTA_EPIGRAFES", "CODIGO", "DESCRIC", "DESCRIE", "CODIGO", false},
    {"SECCIONES_SIMP", "LISTA_SECCIONES_SIMPLIFICADOS", "CODIGO", "DESCRIC", "DESCRIE", "CODIGO", true},
    {"EPIGRAFES_SIMP", "LISTA_EPIGRAFES_SIMPLIFICADOS", "CODIGO", "DESCRIC", "DESCRIE", "CODIGO", false},
    {"TEXTO_VARIABLE", "LISTA_TEXTO_VARIABLE", "CODIGO", "TXTCAS", "TXTEUS", "CODIGO", false},
    {"TIPO_RES", "LISTA_RES", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO", false},
    {"RES_DEC", "TIPO_RES", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO", false},
    {"ERRORES", "LISTA_ERRORES", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO", false},
    {"CNAE", "LISTA_CNAE", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO", false},
    {"TIPO_PRORRATA", "LISTA_TIPO_PRORRATA", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO", false},
    {"TEMP_310", "LISTA_TEMPORADA_310", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO", true},
    {"TEMP_391", "LISTA_TEMPORADA_391", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO", true},
}};

// The alias under which the work connection sees the read database.
constexpr const char* kAliasLectura = "BDL";

} // namespace

bool booCargarListas()
{
    for (const auto& l : kListas) {
        bool respuesta = true;
        // A run-time error of one list is let pass (that list may then be
        // missing or partial); a list that answers False stops the loading.
        auto trap = kovel::ErrorTrap::silent();
        trap.step("booCargarListas", [&] {
            respuesta = objBDLectura->booAgregarLista(l.nombre, l.codigo, l.codigoNumerico, l.desCas, l.desEus,
                                                      l.orden, l.tabla, colListas, false)
                            .toBool()
                            .value_or(false);
        });
        if (trap.ok() && !respuesta) return false;
    }
    return true;
}

void ActualizarTablasBDL_BDE()
{
    const char* titulo = "Actualizar Tablas BDL a BDE";
    kovel::ErrorTrap trap;
    // The read database is attached to the work connection read-only, by its
    // path as a bound value, so no path ever becomes part of a statement.
    bool adjunta = trap.step(titulo, [&] {
        kovel::db::DbError err;
        if (!objBDEscritura->Dtb->attachReadOnly(objBDLectura->Dtb->path(), kAliasLectura, err))
            kovel::db::raise(err);
    });
    for (const char* tabla : {"EPIG_391", "EPIG_310"}) {
        trap.step(titulo, [&] { objBDEscritura->booEjecutarSQL(std::string("DELETE FROM ") + tabla, true, false); });
        trap.step(titulo, [&] {
            objBDEscritura->booEjecutarSQL(std::string("INSERT INTO ") + tabla + " SELECT * FROM " + kAliasLectura +
                                               "." + tabla,
                                           true, false);
        });
    }
    if (adjunta) {
        trap.step(titulo, [&] {
            kovel::db::DbError err;
            if (!objBDEscritura->Dtb->detach(kAliasLectura, err)) kovel::db::raise(err);
        });
    }
}

} // namespace KOVEL_MAIN
