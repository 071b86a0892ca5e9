// Every report of the general-regime screens and of the invoice books, with
// the boxes of numbered rows and of both rate sets spelt out by loops
// rather than by hand (see informes_validaciones.h for what the data test
// holds each row to).
#pragma once

#include "informes_validaciones.h"

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

namespace informes_validaciones {

// Builds the list of expected reports on the first call and returns the same list afterwards.
// Small lambdas turn a box name into its group of rows, and the loops feed them the rate suffixes,
// models and invoice rows. The rows hold bare character pointers, so the strings they point to are
// kept in a second static container that lives as long as the list. A caller may therefore keep
// the reference and the pointers for the whole run.
inline const std::vector<Informe>& informesRegimenGeneral()
{
    // A deque, because adding at its end never moves the strings already stored. In a vector,
    // growth would move them and leave the pointers in filas dangling.
    static std::deque<std::string> textos;
    static std::vector<Informe> filas;
    // Without this return a second call would append every row again.
    if (!filas.empty())
        return filas;
    auto t = [](const std::string& s) { return textos.emplace_back(s).c_str(); };
    // Object, field and extra field are copied into textos, so callers may pass temporaries; tipo
    // is stored as it comes and must outlive the list, as the constants G and A do.
    auto fila = [&](std::int32_t codigo, const char* tipo, const std::string& objeto, const std::string& campo,
                    const std::string& adicional = "") {
        filas.push_back({codigo, tipo, t(objeto), t(campo), t(adicional)});
    };
    // A box of one rate: base and quota together with one sign, the quota
    // at its rate. A box of several rates: the special codes and 77.
    auto unTipo = [&](const std::string& o, const std::string& base, const std::string& cuota) {
        for (std::int32_t c : {12, 13, 15})
            fila(c, G, o, base, cuota);
        fila(14, G, o, cuota, cuota);
    };
    auto variosTipos = [&](const std::string& o, const std::string& base, const std::string& cuota) {
        for (std::int32_t c : {174, 175, 176})
            fila(c, G, o, base, cuota);
        // Unlike the three rows before it, this one is a warning, and it names the quota as both
        // field and extra field.
        fila(77, A, o, cuota, cuota);
    };
    // These suffixes end the box names, so the rates before and after the change are both listed
    // whatever the year of the return.
    const char* tipos[] = {"4", "7", "16", "8", "18"};

    // Accrued VAT.
    for (const char* o : {"DECLARACION", "DEC_390"}) {
        for (const char* s : tipos)
            unTipo(o, std::string("RG_BI") + s, std::string("RG_CT") + s);
        for (const char* s : {"05", "1", "4", "175"})
            unTipo(o, std::string("RE_BI") + s, std::string("RE_CT") + s);
        for (const char* b : {"AI", "ISP", "MBC"})
            variosTipos(o, std::string(b) + "_BI", std::string(b) + "_CT");
        // Deductible VAT.
        fila(22, A, o, "$AVISO");
        fila(26, A, o, "$AVISO");
    }
    for (const char* o : {"DEC_322", "DEC_390"}) {
        for (const char* s : tipos) {
            unTipo(o, std::string("OI_BI") + s, std::string("OI_CT") + s);
            // Code 136 is listed for base and quota separately, with no extra field, on top of the
            // paired rows from unTipo.
            fila(136, G, o, std::string("OI_BI") + s);
            fila(136, G, o, std::string("OI_CT") + s);
        }
        fila(136, G, o, "ID_OGRP");
    }

    // Other data and special operations.
    fila(25, G, "DECLARACION", "POR_NRV");
    fila(20, G, "DEC_390", "POR_TOT");
    for (const char* v : {"TC", "ZE", "NV", "KA", "OS"}) {
        // The percentage names do not follow from the volume suffix, so they are mapped by hand:
        // ZE pairs VOL_OPER_ZE with POR_ZELT. The std::string wrapping makes == compare text
        // instead of addresses. A new suffix needs its own branch, or it falls through to POR_OSM.
        const std::string porcentaje = std::string(v) == "TC"   ? "POR_RES"
                                       : std::string(v) == "ZE" ? "POR_ZELT"
                                       : std::string(v) == "NV" ? "POR_NORV"
                                       : std::string(v) == "KA" ? "POR_KRD"
                                                                : "POR_OSM";
        fila(91, G, "DEC_390", std::string("VOL_OPER_") + v, porcentaje);
        fila(91, G, "DEC_390", porcentaje, porcentaje);
    }
    fila(101, G, "DEC_390", "VOL_OPER_TT");
    fila(115, G, "DEC_390", "POR_NORV");
    fila(52, G, "DEC_390", "OE_RE_AGR");

    // Additional information.
    struct Modelo {
        const char* objeto;
        // The codes that differ between the three models; the rest of the loop body is common to
        // them.
        std::int32_t sinPorcentaje, sinMarca, total;
    };
    for (const Modelo& m : {Modelo{"DEC_303", 162, 163, 106}, Modelo{"DEC_322", 102, 105, 104},
                            Modelo{"DEC_390", 165, 166, 167}}) {
        for (const char* g : {"BC", "GS", "BI"}) {
            const std::string p = std::string("IA_") + g + "_";
            for (const char* s : tipos)
                unTipo(m.objeto, p + "BI" + s, p + "CS" + s);
            // The empty suffix yields the unrated pair, such as IA_GS_BI and IA_GS_CS. The 45 pair
            // is added for BC alone.
            std::vector<std::string> mixtas{""};
            if (std::string(g) == "BC")
                mixtas.push_back("45");
            for (const auto& s : mixtas)
                variosTipos(m.objeto, p + "BI" + s, p + "CS" + s);
            for (const char* s : {"4", "7", "16", "8", "18", "45", ""}) {
                // Keeps the deductible boxes in step with mixtas: BC has seven of them, GS and BI
                // six each, which makes 19 boxes and 38 rows per model.
                if (std::string(s) == "45" && std::string(g) != "BC")
                    continue;
                fila(160, G, m.objeto, p + "CD" + s);
                fila(164, G, m.objeto, p + "CD" + s);
            }
        }
        fila(58, G, m.objeto, "$GENERAL");
        fila(109, G, m.objeto, "PR_GNAL");
        fila(109, G, m.objeto, "PR_ESP");
        fila(25, G, m.objeto, "POR_PRORR");
        fila(m.sinPorcentaje, G, m.objeto, "POR_PRORR");
        fila(m.sinMarca, G, m.objeto, "POR_PRORR");
        fila(m.total, A, m.objeto, "$AVISO");
    }
    fila(62, G, "DEC_390", "$GENERAL");
    fila(99, G, "DEC_390", "$GENERAL");
    for (std::int32_t c : {95, 96, 97, 98})
        fila(c, A, "DEC_390", "$AVISO");

    // Results.
    fila(24, G, "DEC_303", "RESULTADO");
    fila(158, A, "DEC_303", "RESULTADO");
    fila(179, G, "DEC_303", "AC_ING_ANT");
    fila(180, G, "DEC_303", "TOTAL");
    fila(118, G, "DEC_303", "AC_RES_ING");
    fila(111, A, "DEC_303", "$AVISO");
    for (const char* p : {"TOTAL", "DEVOLVER", "COMPENSAR"})
        fila(83, G, "DEC_303", p);
    fila(66, G, "DEC_303", "DEVOLVER");
    // This report falls on the taxpayer object, not on the return; kInformes and
    // informesSimplificado hold the same row.
    fila(67, G, "DECLARANTE", "CODENT");
    fila(161, G, "DEC_390", "RES");
    fila(24, G, "DEC_390", "RES");
    fila(158, A, "DEC_390", "RES");
    for (const char* p : {"A_DEV", "TOT_DT", "A_COMP"})
        fila(83, G, "DEC_390", p);
    fila(110, G, "DEC_390", "AC_ING_ANT");
    fila(111, A, "DEC_390", "$AVISO");

    // Invoice books.
    for (const char* libro : {"EMI", "REC"}) {
        for (int n = 1; n <= 12; ++n) {
            char f[4];
            // Row numbers are padded to two digits, as in EMI_SERIE_01. Two digits and the closing
            // null fit the four characters of f.
            std::snprintf(f, sizeof f, "%02d", n);
            const std::string serie = std::string(libro) + "_SERIE_" + f;
            const std::string inicio = std::string(libro) + "_INICIO_" + f;
            const std::string fin = std::string(libro) + "_FIN_" + f;
            // The first row has no report of this kind, so each book gets 11 of them. With the
            // seven other rows per number that makes 11 + 12 * 7 = 95 rows per book.
            if (n > 1)
                fila(std::string(libro) == "EMI" ? 27 : 78, G, "FACTURAS", serie);
            fila(28, G, "FACTURAS", serie);
            fila(29, G, "FACTURAS", serie);
            for (const auto& p : {inicio, fin}) {
                fila(30, G, "FACTURAS", p);
                fila(31, G, "FACTURAS", p);
            }
            fila(32, G, "FACTURAS", inicio);
        }
    }
    fila(61, G, "FACTURAS", "$GENERAL");
    fila(53, G, "FACTURAS", "$GENERAL");
    for (std::int32_t c : {55, 59, 60, 86, 88, 89, 90})
        fila(c, A, "FACTURAS", "$AVISO");
    fila(56, G, "DEC_390", "$GENERAL");
    fila(56, G, "DEC_391", "$GENERAL");
    return filas;
}

} // namespace informes_validaciones
