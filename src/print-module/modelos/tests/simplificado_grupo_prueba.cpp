/*
 * Builds the returns and the heading catalogue that the tests of the 310, 391 and 353 rules start
 * from. Each limpia function fills a return whose boxes agree with one another, so a test can
 * change one box and see the finding that this causes. The 310 and 391 returns use headings from
 * the rows below, so a CatalogoPrueba must be alive while they are made and validated. That object
 * replaces run-wide state shared with other tests and restores it when destroyed. Group returns
 * get their dependents as separate entities, built field by field and then added to the return.
 */
#include "simplificado_grupo_prueba.h"

#include "print-module/comun/cls_entidad.h"
#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/core/principal.h"

#include "objects/gestor_objetos.h"
#include "platform/testing/databases.h"
#include "vat/headings/control_epigrafes.h"

#include <gtest/gtest.h>

namespace modelos::prueba {

namespace {

// Each heading stands for one case. 150300 has a definition only for 310 in period 3, 150400 is
// listed but defined nowhere, and 150600 is defined through its subheading 1506001. A heading
// added here needs its row in EPIG_310 or EPIG_391 as well, or the rules treat it as undefined.
const char* kFilasCatalogo = R"SQL(
INSERT INTO LISTA_EPIGRAFES (CODIGO, DESCRIC, DESCRIE, MARCA_REP_TRIM, MARCA_REP_AN, MARCA_SIMP, MARCA_SIMP_AGR,
                             MARCA_SIMP_ESP) VALUES
    ('150100', 'Ordinario', 'Arrunta', NULL, NULL, 'X', NULL, NULL),
    ('150500', 'Ordinario dos', 'Arrunta bi', NULL, NULL, 'X', NULL, NULL),
    ('150700', 'Ordinario tres', 'Arrunta hiru', NULL, NULL, 'X', NULL, NULL),
    ('150800', 'Ordinario cuatro', 'Arrunta lau', NULL, NULL, 'X', NULL, NULL),
    ('150200', 'De temporada', 'Denboraldikoa', 'X', 'X', 'X', NULL, NULL),
    ('150300', 'Tercer trimestre', 'Hirugarren hiruhilekoa', NULL, NULL, 'X', NULL, NULL),
    ('150400', 'Sin definir', 'Definitu gabe', NULL, NULL, 'X', NULL, NULL),
    ('150600', 'Especial', 'Berezia', NULL, NULL, 'X', NULL, 'X'),
    ('999900', 'Resto de actividades', 'Gainerako jarduerak', NULL, NULL, 'X', NULL, NULL);
INSERT INTO LISTA_EPIGRAFES_ESPECIALES (EPI6, CODIGO, EPIGRAFE, EXTENSION, DESCRIC, DESCRIE) VALUES
    ('150600', '1506001', '50600', '1', 'Especial, extensión 1', 'Berezia, 1 luzapena');
INSERT INTO EPIG_310 (EJERCICIO, PERIODO, EPIGRAFE) VALUES
    ('2010', '-', '150100'), ('2010', '-', '150500'), ('2010', '-', '150700'), ('2010', '-', '150800'),
    ('2010', '-', '150200'), ('2010', '3', '150300'), ('2010', '-', '1506001'), ('2010', '-', '999900');
INSERT INTO EPIG_391 (EJERCICIO, PERIODO, EPIGRAFE) VALUES
    ('2009', '-', '150100'), ('2009', '-', '150500'), ('2009', '-', '150700'), ('2009', '-', '150800'),
    ('2009', '-', '150200'), ('2009', '-', '1506001'), ('2009', '-', '999900');
)SQL";

void declaranteSimplificado(Declaracion& d)
{
    d.texto("DECLARANTE", "NIF", "12345678Z");
    d.texto("DECLARANTE", "NOMBRE", "GARCIA LOPEZ ANA");
    d.texto("DECLARANTE", "PROVINCIA", "NORVELA");
    d.texto("DECLARANTE", "ACT_EPI", "145300");
}

} // namespace

// Adds the fixture rows to a copy of the read database, loads a catalogue from it and installs
// that as the run's. The former values are kept for the destructor.
CatalogoPrueba::CatalogoPrueba()
{
    Gestores::compartidos();
    const std::string ruta = kovel::testing::copyOfReadDatabase(m_carpeta);
    auto db = kovel::testing::openOrFail(ruta);
    kovel::testing::run(*db, kFilasCatalogo);
    auto catalogo = std::make_shared<clsControlEpigrafes>();
    // The 391 rows are for 2009, the year limpia391 declares, although the load is for 2010, the
    // year both limpia functions also pass to reglasPeriodo.
    EXPECT_TRUE(catalogo->booCargar(db, 2010));
    // Each return made from now on takes the shared catalogue as the run's.
    m_anterior = Gestores::compartidos().epigrafes;
    Gestores::compartidos().epigrafes = catalogo;
    // The catalogue is held in two places, and the 310 rules read this one. Both must point to the
    // same object.
    tormik::Principal::objControlEpigrafes = catalogo;
    m_dbAnterior = tormik::Principal::dtbLectura;
    tormik::Principal::dtbLectura = Gestores::compartidos().db;
}

// Returns made after this point see the former catalogue and database again. Nested objects have
// to end in reverse order, as scopes do, or an older fixture would come back.
CatalogoPrueba::~CatalogoPrueba()
{
    Gestores::compartidos().epigrafes = m_anterior;
    tormik::Principal::objControlEpigrafes = m_anterior;
    tormik::Principal::dtbLectura = m_dbAnterior;
}

// The amount 40 runs through total, simplified result, amount to pay and debt, because the rules
// compare these boxes with each other and one left at zero would raise a finding.
Declaracion limpia310(bool p_booInternet, bool p_booNuevosPorcentajes)
{
    Declaracion d("310", p_booInternet);
    declaranteSimplificado(d);
    const bool n = p_booNuevosPorcentajes;
    d.entero("DECLARACION", "EJERCICIO", 2010);
    d.texto("DECLARACION", "PERIODO", n ? "3" : "1");
    d.reglasPeriodo(2010, false, true);
    d.texto("DEC_310", "EPIGRAFE_1", kOrdinario);
    // A first module other than zero makes the rules demand corrector index, percentage and income
    // too, so the row fills the four.
    d.importe("DEC_310", "MODULO_1_1", "1").importe("DEC_310", "IND_CORR_1", "1");
    d.importe("DEC_310", "PORCEN_EPI_1", "100").importe("DEC_310", "INGR_EPI_1", "1000");
    d.importe("DEC_310", "TOT_INGR_CTA", "40").importe("DEC_310", "TOT_IVA_DEV_SIMP", "40");
    d.importe("DEC_310", "RES_REG_SIMPL", "40").importe("DEC_310", "RESULTADO", "40");
    d.importe("DEC_310", "RES_INGRESAR", "40").importe("DEC_310", "TOTAL_DEUDA", "40");
    // Only the older form has this box, and there an amount to pay without it is a finding.
    if (!n) d.importe("DEC_310", "AC_RES_ING", "40");
    return d;
}

Declaracion limpia391(bool p_booInternet)
{
    Declaracion d("391", p_booInternet);
    declaranteSimplificado(d);
    d.entero("DECLARACION", "EJERCICIO", 2009);
    d.texto("DECLARACION", "PERIODO", "0");
    d.reglasPeriodo(2010, false, true);
    d.texto("DEC_391", "EPIGRAFE_1", kOrdinario);
    d.importe("DEC_391", "MODULO_1_1", "1").importe("DEC_391", "IND_CORR_1", "1");
    // 100 due less 10 borne gives the 90 that the result, the amount to pay and the debt repeat.
    d.importe("DEC_391", "CUOTA_DEVENG_RS_1", "100").importe("DEC_391", "CUOTA_SOPORT_RS_1", "10");
    d.importe("DEC_391", "CUOTA_IVA_DEVENGADO", "100");
    d.importe("DEC_391", "RESULTADO", "90").importe("DEC_391", "A_INGRESAR", "90");
    d.importe("DEC_391", "TOTAL_DEUDA_TRIBUTARIA", "90").importe("DEC_391", "AC_RES_ING", "90");
    return d;
}

// Same rule as a real number's check letter: for n = 2 the number is 10002026, with remainder 16
// by 23, hence 10002026Q.
std::string strNIF(int p_n)
{
    static const char* kLetras = "TRWAGMYFPDXBNJZSQVHLCKE";
    const int numero = 10000000 + p_n * 1013;
    return std::to_string(numero) + kLetras[numero % 23];
}

std::shared_ptr<tormik::clsEntidad> entidad(const std::map<std::string, std::string>& p_campos)
{
    auto e = std::make_shared<tormik::clsEntidad>();
    auto& objetos = *Gestores::compartidos().objetos;
    // The fields are added in the order of this list, that of the E01 record. Going through the
    // map would give them in alphabetical order. A field missing from the map is left out, which
    // lets a test build an incomplete entity.
    for (const char* campo : {"TIPO_ENT", "NIF", "PARTICIP", "SIGNO_RDO_322", "RDO_322", "NUM_LIQ"}) {
        auto it = p_campos.find(campo);
        if (it != p_campos.end()) {
            EXPECT_TRUE(e->booAddCampo(objetos, it->second, "DEC_353", campo)) << campo;
        }
    }
    return e;
}

void agregarEntidad(Declaracion& p_d, std::shared_ptr<tormik::clsEntidad> p_entidad)
{
    EXPECT_TRUE(p_d.objeto().booAddEntidad(p_entidad));
}

Declaracion limpia353(bool p_booNuevosPorcentajes, int p_intDependientes)
{
    Declaracion d("353", true);
    const bool n = p_booNuevosPorcentajes;
    d.texto("DECLARANTE", "NIF", "12345678Z");
    d.texto("DECLARANTE", "NOMBRE", "GARCIA LOPEZ ANA");
    d.texto("DECLARANTE", "PROVINCIA", "NORVELA");
    d.texto("DECLARANTE", "ACT_EPI", "165910");
    d.texto("DECLARANTE", "NUM_GRP", "0123/2010").marca("DECLARANTE", "MR_DOMINANTE", true);
    d.texto("DECLARANTE", "PER_CONT", "ANA GARCIA").texto("DECLARANTE", "TEL_CONT", "945000000");
    d.entero("DECLARACION", "EJERCICIO", 2010);
    d.texto("DECLARACION", "PERIODO", n ? "U" : "E");
    d.reglasPeriodo(2010, false, false);
    // The dominant entity is part of the return's own boxes and repeats the declarant's tax
    // number; only the dependents are separate entities.
    d.texto("DEC_353", "TIPO_ENT_DOM", "X").texto("DEC_353", "NIF_DOM", "12345678Z");
    d.texto("DEC_353", "NUM_LIQ_DOM", "W12345678");
    d.importe("DEC_353", "PARTICIP_DOM", "100").importe("DEC_353", "RDO_322_DOM", "100");
    d.importe("DEC_353", "RESULTADO", "100").importe("DEC_353", "INGRESAR", "100");
    d.importe("DEC_353", "TOTAL_DEUDA", "100");
    // As in the 310, the box belongs to the older form only.
    if (!n) d.importe("DEC_353", "RDO_INGRESAR", "100");
    // Tax and liquidation numbers derive from i, so no two dependents share one. With
    // p_intDependientes at 0 the group has none.
    for (int i = 1; i <= p_intDependientes; ++i)
        agregarEntidad(d, entidad({{"TIPO_ENT", "D"},
                                   {"NIF", strNIF(i)},
                                   {"PARTICIP", "075000"},
                                   {"SIGNO_RDO_322", ""},
                                   {"RDO_322", "000000000010000"},
                                   {"NUM_LIQ", "W" + std::to_string(10000000 + i)}}));
    return d;
}

} // namespace modelos::prueba
