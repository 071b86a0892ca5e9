// The return the programs' end-to-end tests print, file, back up and cut:
// one clean 303 of the first quarter of 2010 with 160,00 to pay, of the
// test's taxpayer given a whole address and activity, stored as its
// window stores it.
#pragma once

#include "declaraciones_prueba.h"

#include "main-program/startup/kovel_main.h"
#include "main-program/taxpayers/declarante.h"
#include "objects/gestor_objetos.h"

#include <gtest/gtest.h>

#include <utility>

namespace pruebas_declaraciones {

class ConUn303APagar : public ConDeclaraciones {
protected:
    // Stores the taxpayer's data and the return; a failure fails the test.
    void GuardarUn303APagar()
    {
        clsDeclaracion decl;
        auto datos = nueva(decl, "303", 2010, "1", declarante());
        const std::pair<const char*, const char*> campos[] = {
            {"VIA", "KALE NAGUSIA"}, {"LETRA", "3"},         {"PISO", "2"},          {"MANO", "A"},
            {"MUN_COD", "001"},      {"MUN_DES", "GASTEIZ"}, {"COD_POS", "01001"},   {"PROVINCIA", "NORVELA"},
            {"TELEFONO", "945000000"}, {"ACT_CL", "1"},      {"ACT_EPI", "68320"},   {"ACT_DES", "COMERCIO"},
            {"NOMBRE", "GARCIA LOPEZ ANA"}};
        auto& objetos = *KOVEL_MAIN::objGestorObjetos;
        auto poner = [&](const char* o, const char* p, const kovel::Value& v) {
            objetos.AsignarValor(o, p, v, datos->collection(o));
        };
        for (const auto& [p, v] : campos) poner("DECLARANTE", p, kovel::Value(v));
        ASSERT_TRUE(clsDeclarante().booMEM_BAS(datos, false, "C"));
        poner("DECLARACION", "ST_RES", kovel::Value("S"));
        poner("DECLARACION", "FEC_INI", kovel::Value("01-01-2010"));
        poner("DECLARACION", "FEC_FIN", kovel::Value("31-03-2010"));
        poner("DECLARACION", "RG_BI16", kovel::Value(Importe("1000")));
        poner("DECLARACION", "RG_CT16", kovel::Value(Importe("160")));
        poner("DECLARACION", "POR_NRV", kovel::Value(Importe("100")));
        guardar(decl, datos);
    }
};

} // namespace pruebas_declaraciones
