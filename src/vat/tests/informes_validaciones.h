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
};

} // namespace informes_validaciones
