/*
 * Builds returns in memory and runs the real declaration classes over them. Creating a Declaracion
 * resets shared state in tormik::Principal, makes the model's class through the registry and gives
 * it the managers loaded once by Gestores; the value setters then fill its collection through one
 * type-checked path. The period rules are process-wide, so reglasPeriodo belongs before the
 * validation of each return. Validation adds to an error collection that hallazgos and codigos
 * flatten, and comprobarValidacion compares the result with a test's expectations. The clean
 * builders stop short of validating, so a test can still change values.
 */
#include "declaraciones_prueba.h"

#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/core/principal.h"
#include "print-module/modelos/registro_modelos.h"

#include "objects/gestor_objetos.h"
#include "periods/control_periodo.h"
#include "vat/headings/control_epigrafes.h"
#include "platform/testing/databases.h"
#include "print-support/gmi/gestor_errores.h"
#include "print-support/gmi/gestor_mensajes.h"
#include "print-support/gmi/gestor_parametros.h"

#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

namespace modelos::prueba {

using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;

// The function-local static loads once, on first use, and later returns in the process share the
// same objects. A failed load is therefore reported only by the test that got here first; the
// later ones reuse the same managers.
Gestores& Gestores::compartidos()
{
    static Gestores g = [] {
        Gestores n;
        n.db = kovel::testing::openBuilt("KOVELR09.MDB");
        n.objetos = std::make_shared<clsgestorObjetos>();
        EXPECT_TRUE(n.objetos->booCargarGestorObjetos(n.db, "MI_OBJETOS"));
        n.mensajes = std::make_shared<gmi::clsGestorMensajes>();
        EXPECT_TRUE(n.mensajes->booCargarMensajes(n.db, "MI_MENSAJES"));
        n.epigrafes = std::make_shared<clsControlEpigrafes>();
        EXPECT_TRUE(n.epigrafes->booCargar(n.db, 2010));
        return n;
    }();
    return g;
}

Cambio y(std::vector<Cambio> p_cambios)
{
    // Copies the vector into the closure, so the result stays usable after the argument is gone.
    // Changes run in the order given: when two set the same property, the later value stands.
    return [=](Declaracion& d) {
        for (const auto& c : p_cambios) c(d);
    };
}

std::string par(const char* p_strCodigo, const char* p_strTipo)
{
    return std::string(p_strCodigo) + " " + p_strTipo;
}

Declaracion::Declaracion(const std::string& p_strModelo, bool p_booInternet,
                         std::shared_ptr<clsgestorObjetos> p_objObjetos)
    : m_strModelo(p_strModelo)
{
    Gestores& g = Gestores::compartidos();
    // A test that needs different definitions passes its own store. Without one the shared store
    // is used, and altering that would reach every later return that shares it.
    m_objObjetos = p_objObjetos ? p_objObjetos : g.objetos;
    // The run's shared state, as the core sets it (a whole run in this
    // process may have left it otherwise).
    tormik::Principal::objControlEpigrafes = g.epigrafes;
    tormik::Principal::strIdioma = "C";
    tormik::RegistrarModelos();
    m_objDeclaracion = tormik::CrearDeclaracion(p_strModelo);
    m_objGestorErrores = std::make_shared<gmi::ClsGestorErrores>();
    m_objGestorErrores->lngNumMaximoErrores = 0;
    m_objGestorErrores->lngNumMaximoAvisos = 0;
    auto parametros = std::make_shared<gmi::clsGestorParametros>();
    parametros->strParametro("F_INTERNET", p_booInternet ? "/tmp/ficheros-internet.xml" : "");
    auto mensajes = g.mensajes;
    auto objetos = m_objObjetos;
    m_objDeclaracion->Inicializar(m_objGestorErrores, mensajes, parametros, objetos);
    m_colValores = kovel::Collection::create();
    m_colErrores = kovel::Collection::create();
    // Has to come before the setters, which store into the per-object collections found inside
    // m_colValores.
    EXPECT_TRUE(m_objDeclaracion->booNuevo(m_colValores));
    m_objDeclaracion->lngNumeroDeclaracionProceso(1);
    texto("DECLARACION", "MODELO", p_strModelo);
    texto("DECLARACION", "REF_DECL", "0000000000001");
}

// Replaces the period control of the whole process. With two returns alive, the rules of the last
// call apply to both, so they must be set again before validating the other.
void Declaracion::reglasPeriodo(std::int32_t p_lngEjercicio, bool p_booRDM, bool p_booTrimestral)
{
    tormik::Principal::objControlPeriodo = std::make_shared<kovel::periods::clsControlPeriodo>();
    tormik::Principal::objControlPeriodo->Inicializar(p_lngEjercicio, true, Gestores::compartidos().db,
                                                      p_booRDM ? "S" : "N", p_booTrimestral);
}

namespace {

// A natural person of the served territory with an ordinary heading.
void declarante(Declaracion& d)
{
    d.texto("DECLARANTE", "NIF", "12345678Z");
    d.texto("DECLARANTE", "NOMBRE", "GARCIA LOPEZ ANA");
    d.texto("DECLARANTE", "PROVINCIA", "NORVELA");
    d.texto("DECLARANTE", "ACT_EPI", "165910");
}

} // namespace

// The flag picks period, rate and field suffix together. With it, period 3 and 18% of 1,000 give
// 180; without it, period 1 and 16% give 160. The same quota is carried through to the total
// because the territory's share is 100%.
Declaracion limpia303(bool p_booInternet, bool p_booNuevosPorcentajes)
{
    Declaracion d("303", p_booInternet);
    declarante(d);
    const bool n = p_booNuevosPorcentajes;
    d.entero("DECLARACION", "EJERCICIO", 2010);
    d.texto("DECLARACION", "PERIODO", n ? "3" : "1");
    d.reglasPeriodo(2010, false, true);
    // A return to pay: 1.000 at the general rate, all of it in the served territory.
    const char* cuota = n ? "180" : "160";
    d.importe("DECLARACION", n ? "RG_BI18" : "RG_BI16", "1000").importe("DECLARACION", n ? "RG_CT18" : "RG_CT16", cuota);
    d.importe("DECLARACION", "TOT_CT", cuota).importe("DECLARACION", "ID_DIF", cuota);
    d.importe("DECLARACION", "POR_NRV", "100").importe("DECLARACION", "CUOTA_NRV", cuota);
    d.importe("DEC_303", "RESULTADO", cuota).importe("DEC_303", "INGRESAR", cuota).importe("DEC_303", "TOTAL", cuota);
    if (!n) d.importe("DEC_303", "AC_RES_ING", cuota);
    return d;
}

// 10,000 at 16% gives the 1,600 that is carried through to the total, with one territory holding
// the whole 100%.
Declaracion limpia390(bool p_booInternet)
{
    Declaracion d("390", p_booInternet);
    declarante(d);
    // The return's own year is 2009, while the period rules set below are those of 2010; the two
    // are separate inputs and changing one does not move the other.
    d.entero("DECLARACION", "EJERCICIO", 2009);
    d.texto("DECLARACION", "PERIODO", "0");
    d.reglasPeriodo(2010, false, true);
    d.importe("DEC_390", "RG_BI16", "10000").importe("DEC_390", "RG_CT16", "1600");
    d.importe("DEC_390", "TOT_CT", "1600").importe("DEC_390", "ID_DIF", "1600");
    d.importe("DEC_390", "POR_NORV", "100").importe("DEC_390", "POR_TOT", "100");
    d.importe("DEC_390", "CTA_NORV", "1600").importe("DEC_390", "CTA_DIF", "1600");
    d.importe("DEC_390", "RES", "1600").importe("DEC_390", "A_ING", "1600").importe("DEC_390", "TOT_DT", "1600");
    d.importe("DEC_390", "AC_RES_ING", "1600");
    d.texto("FACTURAS", "EMI_SERIE_01", "A").entero("FACTURAS", "EMI_INICIO_01", 1).entero("FACTURAS", "EMI_FIN_01", 120);
    d.texto("FACTURAS", "REC_SERIE_01", "R").entero("FACTURAS", "REC_INICIO_01", 1).entero("FACTURAS", "REC_FIN_01", 80);
    return d;
}

// Uses the same amounts as the 303 builder, 180 or 160 on 1,000, but on a non-quarterly period
// named by a letter and with the group data filled in. The quota ends in RDO_INICIAL and
// RDO_AUTOLIQ.
Declaracion limpia322(bool p_booInternet, bool p_booNuevosPorcentajes)
{
    Declaracion d("322", p_booInternet);
    declarante(d);
    const bool n = p_booNuevosPorcentajes;
    d.texto("DECLARANTE", "NUM_GRP", "0123/2010").marca("DECLARANTE", "MR_DOMINANTE", true);
    d.texto("DECLARANTE", "PER_CONT", "ANA GARCIA").texto("DECLARANTE", "TEL_CONT", "945000000");
    d.entero("DECLARACION", "EJERCICIO", 2010);
    d.texto("DECLARACION", "PERIODO", n ? "U" : "E");
    d.reglasPeriodo(2010, false, false);
    const char* cuota = n ? "180" : "160";
    d.importe("DECLARACION", n ? "RG_BI18" : "RG_BI16", "1000").importe("DECLARACION", n ? "RG_CT18" : "RG_CT16", cuota);
    d.importe("DECLARACION", "TOT_CT", cuota).importe("DECLARACION", "ID_DIF", cuota);
    d.importe("DECLARACION", "POR_NRV", "100").importe("DECLARACION", "CUOTA_NRV", cuota);
    d.importe("DEC_322", "RDO_INICIAL", cuota).importe("DEC_322", "RDO_AUTOLIQ", cuota);
    return d;
}

namespace {

// ASSERT_EQ needs a function returning void and the setters return a reference, so the check lives
// here. On a wrong type it returns before storing anything, while the setter and the rest of the
// chain go on; the test is already marked as failed.
void asignar(clsgestorObjetos& objetos, const std::string& p_strObjeto, const std::string& p_strPropiedad,
             const Value& p_valor, const CollectionPtr& p_colValores, const char* p_strTipo)
{
    ASSERT_EQ(objetos.strTipoMemoria(p_strObjeto, p_strPropiedad), p_strTipo) << p_strObjeto << "." << p_strPropiedad;
    objetos.AsignarValor(p_strObjeto, p_strPropiedad, p_valor, p_colValores->collection(p_strObjeto));
}

} // namespace

Declaracion& Declaracion::importe(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                  const std::string& p_strImporte)
{
    auto cur = Currency::parse(p_strImporte);
    // Text that does not parse fails the test, and value_or then supplies a default amount, so the
    // empty optional is never read.
    EXPECT_TRUE(cur.has_value()) << p_strImporte;
    asignar(*m_objObjetos, p_strObjeto, p_strPropiedad, Value(cur.value_or(Currency())), m_colValores, "CUR");
    return *this;
}

Declaracion& Declaracion::marca(const std::string& p_strObjeto, const std::string& p_strPropiedad, bool p_boo)
{
    asignar(*m_objObjetos, p_strObjeto, p_strPropiedad, Value(p_boo), m_colValores, "BOO");
    return *this;
}

Declaracion& Declaracion::texto(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                const std::string& p_str)
{
    asignar(*m_objObjetos, p_strObjeto, p_strPropiedad, Value(p_str), m_colValores, "STR");
    return *this;
}

Declaracion& Declaracion::entero(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                 std::int32_t p_lng)
{
    asignar(*m_objObjetos, p_strObjeto, p_strPropiedad, Value(p_lng), m_colValores, "LNG");
    return *this;
}

bool Declaracion::booValidar(bool p_booNuevosPorcentajes)
{
    bool booNuevos = p_booNuevosPorcentajes;
    return m_objDeclaracion->booValidar(m_colValores, m_colErrores, booNuevos);
}

std::vector<Hallazgo> Declaracion::hallazgos() const
{
    std::vector<Hallazgo> v;
    for (const auto& e : *m_colErrores) {
        auto entrada = e.value.objectAs<kovel::Collection>();
        v.push_back({entrada->item("CODIGO").toText(), entrada->item("TIPO").toText(),
                     entrada->item("DESCRIPCION").toText()});
    }
    return v;
}

void comprobarValidacion(Declaracion& p_d, bool p_booNuevosPorcentajes, const std::vector<std::string>& p_esperados)
{
    // Must exist before booValidar runs, otherwise a box opened during validation would not be
    // recorded.
    kovel::testing::RecordingMessageBoxes cajas;
    const bool booResultado = p_d.booValidar(p_booNuevosPorcentajes);
    EXPECT_EQ(p_d.codigos(), p_esperados);
    bool booGrave = false;
    // One GRV finding is enough to expect False; findings of other types, or none at all, leave
    // True.
    for (const Hallazgo& h : p_d.hallazgos()) booGrave = booGrave || h.tipo == "GRV";
    EXPECT_EQ(booResultado, !booGrave);
    EXPECT_EQ(cajas.titles(), std::vector<std::string>());
}

std::vector<std::string> Declaracion::codigos() const
{
    std::vector<std::string> v;
    // Joins code and type with one blank exactly as par does; comparisons would fail if only one
    // of the two changed.
    for (const Hallazgo& h : hallazgos()) v.push_back(h.codigo + " " + h.tipo);
    return v;
}

} // namespace modelos::prueba
