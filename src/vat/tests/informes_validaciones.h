// Every report a screen validation of the VAT library can make: the code,
// its type in the error table, the object, the field and the extra field,
// with fields of numbered rows spelt out one by one. The data test holds
// each row to the generated read database (the code's row with both texts
// and this type, the object in MAESTRO_OBJETOS, the fields "$GENERAL",
// "$AVISO" or properties of the object with both descriptions), so a report
// that the error list would refuse in front of a user fails the build's
// tests instead. Each validation adds the rows of its own reports.
//
// The amount checks (21 and 43) report on the amount properties of the
// object their caller validates: their rows come with those callers.
#pragma once

#include <array>
#include <cstdint>

namespace informes_validaciones {

struct Informe {
    std::int32_t codigo;
    const char* tipo;
    const char* objeto;
    const char* campo;
    const char* campoAdicional;
};

inline constexpr const char* G = "GRAVE";
inline constexpr const char* A = "AVISO";

inline constexpr Informe kInformes[] = {
    // Mandatory properties of the taxpayer and of the common declaration.
    {1, G, "DECLARANTE", "NIF", "NIF"},
    {1, G, "DECLARANTE", "NOMBRE", "NOMBRE"},
    {1, G, "DECLARACION", "MODELO", "MODELO"},
    {1, G, "DECLARACION", "EJERCICIO", "EJERCICIO"},
    {1, G, "DECLARACION", "PERIODO", "PERIODO"},
    // Taxpayer record.
    {2, G, "DECLARANTE", "NIF", ""},
    {5, G, "DECLARANTE", "CODENT", ""},
    {5, G, "DECLARANTE", "CODSUC", ""},
    {5, G, "DECLARANTE", "DIGCON", ""},
    {5, G, "DECLARANTE", "NUMCTA", ""},
    {7, G, "DECLARANTE", "ACT_EPI", ""},
    {10, G, "DECLARANTE", "NOMBRE", ""},
    {47, G, "DECLARANTE", "NIF", ""},
    {49, G, "DECLARANTE", "SIT_TRIB_SIMP", ""},
    {64, G, "DECLARANTE", "ACT_EPI", ""},
    {74, G, "DECLARANTE", "CODENT", ""},
    {127, G, "DECLARANTE", "MR_DOMINANTE", ""},
    {128, G, "DECLARANTE", "NIF_DOM", ""},
    {129, G, "DECLARANTE", "NIF_DOM", ""},
    {130, G, "DECLARANTE", "NIF_DOM", ""},
    {130, G, "DECLARANTE", "NIF", ""},
    {131, G, "DECLARANTE", "NUM_GRP", ""},
    {132, G, "DECLARANTE", "CON_NOMBRE", ""},
    {133, G, "DECLARANTE", "CON_TELEFONO", ""},
    {134, G, "DECLARANTE", "NUM_GRP", ""},
    {135, G, "DECLARANTE", "CON_NOMBRE", ""},
    {135, G, "DECLARANTE", "CON_TELEFONO", ""},
    {146, G, "DECLARANTE", "NUM_GRP", ""},
    // Code lists.
    {3, A, "DECLARANTE", "$AVISO", ""},
    {4, G, "DECLARANTE", "PROVINCIA", ""},
    {6, G, "DECLARANTE", "ACT_CL", ""},
    {92, A, "DECLARANTE", "$AVISO", ""},
    {93, A, "DECLARANTE", "$AVISO", ""},
    // Period.
    {49, G, "DECLARANTE", "PROVINCIA", ""},
    {8, A, "DECLARACION", "PERIODO", ""},
    {9, A, "DECLARACION", "PERIODO", ""},
    {16, G, "DECLARACION", "PERIODO", ""},
    {17, G, "DECLARACION", "PERIODO", ""},
    {168, G, "DECLARACION", "PERIODO", ""},
    {169, G, "DECLARACION", "PERIODO", ""},
    {170, G, "DECLARACION", "PERIODO", ""},
    {171, G, "DECLARACION", "PERIODO", ""},
    {172, A, "DECLARACION", "PERIODO", ""},
    // First activity of the simplified-regime returns.
    {63, G, "DEC_310", "$GENERAL", ""},
    {64, G, "DEC_310", "$GENERAL", ""},
    {72, G, "DEC_310", "$GENERAL", ""},
    {73, G, "DEC_310", "$GENERAL", ""},
    {63, G, "DEC_391", "$GENERAL", ""},
    {64, G, "DEC_391", "$GENERAL", ""},
    {72, G, "DEC_391", "$GENERAL", ""},
    {73, G, "DEC_391", "$GENERAL", ""},
    // Result of the group return 353 (the amount checks: see the data test).
    {141, G, "DEC_353", "INGRESADO_ANTERIOR", ""},
    {141, G, "DEC_353", "RECARGO", ""},
    {141, G, "DEC_353", "INTERESES", ""},
    {155, G, "DEC_353", "AUT_COMP", ""},
    {79, G, "DEC_353", "INGRESADO_ANTERIOR", ""},
    {79, G, "DEC_353", "DEVUELTO_ANTERIOR", ""},
    {145, A, "DEC_353", "INGRESADO_ANTERIOR", ""},
    {143, G, "DEC_353", "INGRESADO_ANTERIOR", ""},
    {158, A, "DEC_353", "RESULTADO", ""},
    {76, G, "DEC_353", "DEVOLVER", ""},
    {67, G, "DECLARANTE", "CODENT", ""},
    {83, G, "DEC_353", "COMPENSAR", ""},
    {83, G, "DEC_353", "TOTAL_DEUDA", ""},
    {83, G, "DEC_353", "DEVOLVER", ""},
    {157, G, "DEC_353", "RECARGO", ""},
    {157, G, "DEC_353", "INTERESES", ""},
    {156, A, "DEC_353", "RECARGO", ""},
    {156, A, "DEC_353", "INTERESES", ""},
    {111, A, "DEC_353", "$AVISO", ""},
    {182, G, "DEC_353", "TOTAL_DEUDA", ""},
    {183, G, "DEC_353", "RDO_INGRESAR", ""},
    // One entity of the group.
    {149, G, "ENTIDAD_353", "NIF", ""},
    {152, G, "ENTIDAD_353", "PARTICIP", ""},
    {153, A, "ENTIDAD_353", "NUM_LIQ", ""},
    {150, G, "ENTIDAD_353", "NUM_LIQ", ""},
    {151, G, "ENTIDAD_353", "RDO_322", ""},
    {83, G, "ENTIDAD_353", "RDO_322", ""},
    // Joint checks of whole 322 and 353 returns.
    {137, G, "DECLARANTE", "SIT_TRIB_GRUPO", ""},
    {138, A, "DECLARANTE", "CON_NOMBRE", ""},
    {139, A, "DECLARANTE", "CON_NOMBRE", ""},
    {140, A, "DECLARANTE", "REG_ESPECIAL", ""},
    {148, G, "DECLARANTE", "MR_DOMINANTE", ""},
    {154, G, "DECLARANTE", "$GENERAL", ""},
    // A row of the prorrata register.
    {122, G, "PRORRATA", "PR_IM_DED", ""},
    {124, G, "PRORRATA", "PR_POR", ""},
    {121, G, "PRORRATA", "PR_IM_DED", ""},
    {123, G, "PRORRATA", "PR_POR", ""},
    {18, G, "PRORRATA", "PR_POR", ""},
    {94, G, "PRORRATA", "PR_IM_DED", ""},
};

} // namespace informes_validaciones
