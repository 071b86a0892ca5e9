// Every report of the simplified-regime screens of 310 and 391 and of the
// 322 result, with the fields of numbered rows spelt out by loops (see
// informes_validaciones.h for what the data test holds each row to).
#pragma once

#include "informes_validaciones.h"

#include <deque>
#include <string>
#include <vector>

namespace informes_validaciones {

// Builds its list once and hands out the same one on later calls, with the strings behind its
// pointers held in a static deque. One loop covers 310 and 391 together and branches where their
// field names or codes differ; the reports that belong to a single model follow it. The type comes
// last with a default because nearly all rows here are GRAVE.
inline const std::vector<Informe>& informesSimplificado()
{
    static std::deque<std::string> textos;
    static std::vector<Informe> filas;
    if (!filas.empty())
        return filas;
    auto t = [](const std::string& s) { return textos.emplace_back(s).c_str(); };
    // A warning has to spell out the extra field, even when empty, to reach the type argument.
    auto fila = [&](std::int32_t codigo, const std::string& objeto, const std::string& campo,
                    const std::string& adicional = "", const char* tipo = G) {
        filas.push_back({codigo, tipo, t(objeto), t(campo), t(adicional)});
    };
    // o is a std::string and not a const char*, so the comparison below looks at the text.
    for (const std::string o : {"DEC_310", "DEC_391"}) {
        const bool es310 = o == "DEC_310";
        // Activity rows.
        for (int r = 1; r <= 5; ++r) {
            const std::string n = std::to_string(r);
            fila(33, o, "EPI_COD_" + n);
            fila(34, o, "IND_CORR_" + n);
            fila(35, o, "MODULO_1_" + n);
            fila(36, o, "IND_CORR_" + n);
            fila(37, o, "MODULO_1_" + n, "MODULO_1_" + n);
            // Code 37 repeats the field as its extra field here, but the agricultural row of 391
            // further down leaves the extra field empty.
            fila(37, o, "IND_CORR_" + n, "IND_CORR_" + n);
            if (es310)
                fila(37, o, "INGR_EPI_" + n, "INGR_EPI_" + n);
            else
                fila(37, o, "CUOTA_SOPORT_RS_" + n, "CUOTA_SOPORT_RS_" + n);
            fila(38, o, "EPI_COD_" + n, "EPI_COD_" + n);
            // Code 39 falls on a different field in each model: row 2 gives EPI_COD_2 in 310 and
            // EPIGRAFE_2 in 391.
            fila(39, o, (es310 ? "EPI_COD_" : "EPIGRAFE_") + n);
            fila(50, o, "EPI_COD_" + n);
            fila(51, o, "MODULO_1_" + n);
            if (es310) {
                fila(71, o, "EPI_COD_" + n);
                fila(113, o, "IMP_TEMP_" + n);
            }
        }
        // Agricultural rows.
        for (int r = 1; r <= 3; ++r) {
            const std::string n = std::to_string(r);
            fila(33, o, "EPI_ACT_" + n);
            fila(50, o, "EPI_ACT_" + n);
            if (es310) {
                fila(126, o, "EPI_ACT_" + n);
                fila(41, o, "EPI_ACT_" + n);
                fila(42, o, "INGR_TRIM_" + n);
                fila(87, o, "INGR_TRIM_" + n);
            } else {
                fila(125, o, "EPI_ACT_" + n);
                // The object is DECLARACION and not o: the activity of an agricultural row of 391
                // is reported on the common declaration.
                fila(38, "DECLARACION", "ACTIVIDAD_" + n);
                fila(37, o, "VOL_INGR_ACT_" + n);
            }
        }
    }
    // The commission row.
    for (const char* c : {"EPIGRAFE_6", "IMP_TRIM_COM", "PORCEN_EPI_6", "INGR_EPI_6"})
        fila(40, "DEC_310", c);
    for (std::int32_t c : {68, 69, 70})
        fila(c, "DEC_310", "EPIGRAFE_6");
    // General-regime activity.
    fila(25, "DEC_310", "TIPO");
    fila(14, "DEC_310", "CUOTA_IVA_DEV", "CUOTA_IVA_DEV");
    // The zero is part of the literal, which gives 01 to 05; from 10 on the names would get three
    // digits.
    for (int l = 1; l <= 5; ++l)
        fila(14, "DEC_310", "CUOTA_IVA_DEV_0" + std::to_string(l), "CUOTA_IVA_DEV_0" + std::to_string(l));
    fila(25, "DEC_391", "TIPO_IVA_DEVENGADO");
    fila(14, "DEC_391", "CUOTA_IVA_DEVENGADO", "CUOTA_IVA_DEVENGADO");
    // Results.
    fila(119, "DEC_310", "AC_ING_ANT");
    fila(178, "DEC_310", "AC_ING_ANT");
    fila(181, "DEC_310", "TOTAL_DEUDA");
    fila(83, "DEC_310", "TOTAL_DEUDA");
    fila(83, "DEC_310", "RES_COMPENSAR");
    for (const char* c : {"A_DEVOLVER", "TOTAL_DEUDA_TRIBUTARIA", "A_COMPENSAR"})
        fila(83, "DEC_391", c);
    fila(158, "DEC_391", "RESULTADO", "", A);
    fila(67, "DECLARANTE", "CODENT");
    fila(120, "DEC_391", "AC_RES_ING");
    fila(111, "DEC_391", "$AVISO", "", A);
    // The only row for 322 in this list; its other reports are in informesRegimenGeneral.
    fila(83, "DEC_322", "RDO_AUTOLIQ");
    return filas;
}

} // namespace informes_validaciones
