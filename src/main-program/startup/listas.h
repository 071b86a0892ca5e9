// The code lists that start-up loads from the read database: name, table,
// columns, whether the code is numeric (keyed without leading zeros) and
// whether the list is read in order.
#pragma once

#include "platform/collection.h"

#include <array>

class clsInterfazAlmacDAO36;

namespace KOVEL_MAIN {

struct DefinicionLista {
    const char* nombre;
    const char* tabla;
    const char* codigo;
    const char* desCas;
    const char* desEus;
    const char* orden;
    bool codigoNumerico;
    // Read in the order of its order column. The heading lists are: the
    // pick lists show them as read, under "Ordenar por código", and a
    // catalogue's rows need not lie in code order in its table.
    bool ordenada;
};

// The 19 lists, in load order. INI_PER and FIN_PER reuse the entry shape for
// the start and end of each period: DES_CAS holds DIAS, DES_EUS the first or
// last month.
inline constexpr std::array<DefinicionLista, 19> kListas{{
    {"SIGLAS", "LISTA_SIGLAS", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO", false, false},
    {"PROVINCIAS", "LISTA_PROVINCIAS", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO", true, false},
    {"PAISES", "LISTA_PAISES", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO", false, false},
    {"MESES", "LISTA_MESES", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO", false, false},
    {"PERIODOS", "LISTA_PERIODOS", "VALOR", "TXTCAS", "TXTEUS", "VALOR", false, false},
    {"INI_PER", "LISTA_PERIODOS", "VALOR", "DIAS", "MESINI", "MESINI", false, false},
    {"FIN_PER", "LISTA_PERIODOS", "VALOR", "DIAS", "MESFIN", "MESFIN", false, false},
    {"SECCIONES", "LISTA_SECCIONES", "CODIGO", "DESCRIC", "DESCRIE", "CODIGO", true, false},
    {"EPIGRAFES", "LISTA_EPIGRAFES", "CODIGO", "DESCRIC", "DESCRIE", "CODIGO", false, true},
    {"SECCIONES_SIMP", "LISTA_SECCIONES_SIMPLIFICADOS", "CODIGO", "DESCRIC", "DESCRIE", "CODIGO", true, false},
    {"EPIGRAFES_SIMP", "LISTA_EPIGRAFES_SIMPLIFICADOS", "CODIGO", "DESCRIC", "DESCRIE", "CODIGO", false, true},
    {"TEXTO_VARIABLE", "LISTA_TEXTO_VARIABLE", "CODIGO", "TXTCAS", "TXTEUS", "CODIGO", false, false},
    {"TIPO_RES", "LISTA_RES", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO", false, false},
    {"RES_DEC", "TIPO_RES", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO", false, false},
    {"ERRORES", "LISTA_ERRORES", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO", false, false},
    {"CNAE", "LISTA_CNAE", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO", false, false},
    {"TIPO_PRORRATA", "LISTA_TIPO_PRORRATA", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO", false, false},
    {"TEMP_310", "LISTA_TEMPORADA_310", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO", true, false},
    {"TEMP_391", "LISTA_TEMPORADA_391", "CODIGO", "TXT_CAS", "TXT_EUS", "CODIGO", true, false},
}};

// Adds the lists, in order, to p_colListas from the read database held by
// p_BDL; False when a list answered False (the loading stops there).
bool booCargarListas(clsInterfazAlmacDAO36& p_BDL, const kovel::CollectionPtr& p_colListas);

} // namespace KOVEL_MAIN
