// Model 322 on returns built in memory: internet only, the rates its forms
// select, the December activity boxes, and every rule of the model on a
// clean monthly return of a group member.
#include "declaraciones_prueba.h"

#include "print-module/modelos/interruptor_desarrollo.h"

#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using modelos::prueba::Declaracion;
using modelos::prueba::limpia322;
using CambioModelo322 = std::function<void(Declaracion&)>;

struct CasoModelo322 {
    const char* nombre;
    bool booNuevos;
    CambioModelo322 cambiar;
    std::vector<std::string> esperados;
};

void comprobarModelo322(const std::vector<CasoModelo322>& p_casos, bool p_booInternet = true)
{
    for (const CasoModelo322& c : p_casos) {
        SCOPED_TRACE(c.nombre);
        Declaracion d = limpia322(p_booInternet, c.booNuevos);
        c.cambiar(d);
        modelos::prueba::comprobarValidacion(d, c.booNuevos, c.esperados);
    }
}

CambioModelo322 impModelo322(const char* objeto, const char* propiedad, const char* valor)
{
    return [=](Declaracion& d) { d.importe(objeto, propiedad, valor); };
}
CambioModelo322 regimenEspecial(bool b)
{
    return [=](Declaracion& d) { d.marca("DECLARANTE", "REG_ESPECIAL", b); };
}
CambioModelo322 yModelo322(std::vector<CambioModelo322> cambios)
{
    return [=](Declaracion& d) {
        for (const auto& c : cambios) c(d);
    };
}

// Deductible VAT of group operations as a real return carries it: in the
// deductible total, the difference and the result, and in the additional
// information block.
CambioModelo322 deducibleGrupo()
{
    return yModelo322({impModelo322("DEC_322", "ID_OGRP", "10"), impModelo322("DECLARACION", "ID_TOT", "10"), impModelo322("DECLARACION", "ID_DIF", "150"),
              impModelo322("DECLARACION", "CUOTA_NRV", "150"), impModelo322("DEC_322", "RDO_INICIAL", "150"),
              impModelo322("DEC_322", "IA_BC_BI16", "62.5"), impModelo322("DEC_322", "IA_BC_CS16", "10"),
              impModelo322("DEC_322", "IA_BC_CD_TOT", "10"), impModelo322("DEC_322", "IA_TOT_CD", "10")});
}

class Modelo322 : public ::testing::Test {
protected:
    void TearDown() override { modelos::restablecerConfiguracionDesarrollo(); }
};

TEST_F(Modelo322, EnPapelSoloElRechazo)
{
    // Even a return full of faults gets the refusal and nothing else.
    comprobarModelo322({{"limpia", false, [](Declaracion&) {}, {"425 GRV"}},
               {"con fallos", false, yModelo322({impModelo322("DEC_322", "RDOS_ANT", "5"), impModelo322("DECLARACION", "POR_NRV", "101")}),
                {"425 GRV"}}},
              false);
    kovel::testing::ScratchFolder carpeta;
    carpeta.write("TORMIK09.INI", "[Configuracion]\nIMPRESIONGRUPO=S\n");
    modelos::fijarConfiguracionDesarrollo({carpeta.path(), carpeta.path()});
    comprobarModelo322({{"limpia con el interruptor", false, [](Declaracion&) {}, {}},
               {"con fallos y el interruptor", false, impModelo322("DEC_322", "RDOS_ANT", "5"), {"413 GRV"}}},
              false);
}

TEST_F(Modelo322, OperacionesIntragrupo)
{
    // The intragroup boxes go with the accrued VAT's own checks: a base and
    // its quota, as a real return carries them.
    auto intragrupo = [](const char* bi, const char* ct) {
        return yModelo322({impModelo322("DEC_322", bi, "100"), impModelo322("DEC_322", ct, "16")});
    };
    comprobarModelo322({
        {"al 4 % sin regimen especial", false, yModelo322({impModelo322("DEC_322", "OI_BI4", "100"), impModelo322("DEC_322", "OI_CT4", "4")}),
         {"420 GRV"}},
        {"al 16 % de los formularios antiguos", false, intragrupo("OI_BI16", "OI_CT16"), {"420 GRV"}},
        {"al 16 % con regimen especial", false, yModelo322({intragrupo("OI_BI16", "OI_CT16"), regimenEspecial(true)}), {}},
        {"solo deducible de grupo", false, deducibleGrupo(), {"421 GRV"}},
        {"ambos sin regimen especial", false, yModelo322({intragrupo("OI_BI7", "OI_CT7"), deducibleGrupo()}),
         {"420 GRV", "421 GRV"}},
        {"regimen especial sin operaciones", false, regimenEspecial(true), {"423 AVI"}},
        {"regimen especial con solo deducible de grupo", false,
         yModelo322({regimenEspecial(true), deducibleGrupo()}), {}},
    });
}

TEST_F(Modelo322, LasTasasSonLasDeLosFormularios)
{
    // Amounts left at 8 and 18 % on an older-form return are not looked at;
    // on a newer-form return they count, and those at 7 and 16 % do not.
    comprobarModelo322({
        {"18 % en formularios antiguos", false, impModelo322("DEC_322", "OI_BI18", "100"), {}},
        {"18 % en formularios nuevos", true, yModelo322({impModelo322("DEC_322", "OI_BI18", "100"), impModelo322("DEC_322", "OI_CT18", "18")}),
         {"420 GRV"}},
        {"16 % en formularios nuevos", true, impModelo322("DEC_322", "OI_BI16", "100"), {}},
    });
}

TEST_F(Modelo322, TerritorioRegularizacionYResultado)
{
    comprobarModelo322({
        {"porcentaje 100", false, impModelo322("DECLARACION", "POR_NRV", "100"), {}},
        {"porcentaje 100,01", false, impModelo322("DECLARACION", "POR_NRV", "100.01"), {"152 GRV"}},
        {"diferencia y porcentaje sin cuota", false,
         yModelo322({impModelo322("DECLARACION", "CUOTA_NRV", "0"), impModelo322("DEC_322", "RDO_INICIAL", "0")}), {"151 AVI"}},
        {"cuota mayor que la diferencia", false,
         yModelo322({impModelo322("DECLARACION", "CUOTA_NRV", "-600"), impModelo322("DECLARACION", "ID_DIF", "500")}), {"414 GRV"}},
        {"cuota igual en valor absoluto", false,
         yModelo322({impModelo322("DECLARACION", "CUOTA_NRV", "-500"), impModelo322("DECLARACION", "ID_DIF", "500")}), {}},
        {"regularizacion fuera de diciembre", false, impModelo322("DEC_322", "RES_REG_AN", "50"), {"447 GRV"}},
        {"resultado calculado cero con resultado inicial", false, impModelo322("DECLARACION", "CUOTA_COMP", "160"),
         {"153 GRV"}},
        {"resultado calculado cero y resultado inicial cero", false,
         yModelo322({impModelo322("DECLARACION", "CUOTA_COMP", "160"), impModelo322("DEC_322", "RDO_INICIAL", "0")}), {}},
        {"dos importes distintos pero no cero", false, impModelo322("DEC_322", "RDO_INICIAL", "1"), {}},
        {"resultados anteriores", false, impModelo322("DEC_322", "RDOS_ANT", "5"), {"413 GRV"}},
    });
}

TEST_F(Modelo322, DiciembreTomaSusPropiasCasillasDeActividad)
{
    // A return without any activity but for exports: in December only the
    // return's own export box counts, otherwise only the declaration's.
    auto sinActividad = [](const char* periodo, const char* objeto) {
        return [=](Declaracion& d) {
            d.texto("DECLARACION", "PERIODO", periodo);
            for (const char* p : {"RG_BI16", "RG_CT16", "TOT_CT", "ID_DIF", "CUOTA_NRV", "POR_NRV"})
                d.importe("DECLARACION", p, "0");
            d.importe("DEC_322", "RDO_INICIAL", "0").importe("DEC_322", "RDO_AUTOLIQ", "0");
            d.marca("DEC_322", "SIN_ACT", true);
            d.importe(objeto, "EXPOR", "1000");
        };
    };
    comprobarModelo322({
        {"diciembre, exportaciones propias", false, sinActividad("D", "DEC_322"), {"078 GRV"}},
        {"diciembre, exportaciones de la declaracion", false, sinActividad("D", "DECLARACION"), {}},
        {"enero, exportaciones propias", false, sinActividad("E", "DEC_322"), {}},
        {"enero, exportaciones de la declaracion", false, sinActividad("E", "DECLARACION"), {"078 GRV"}},
        {"regularizacion en diciembre", false,
         yModelo322({[](Declaracion& d) { d.texto("DECLARACION", "PERIODO", "D"); }, impModelo322("DEC_322", "RES_REG_AN", "50"),
            impModelo322("DEC_322", "RDO_INICIAL", "210")}),
         {}},
    });
}

} // namespace
