// The carry-over chain of amounts to compensate. A return whose result is
// in the taxpayer's favour and not refunded carries that amount into the
// next return of its chain: the next period of the same model, or across
// the year end the annual summary, whose amount the first period of the
// next year takes. A new return finds the earlier return of its chain
// (booCompensarDatosAnteriores); after a screen of a stored return closes,
// the container asks whether the return stopped compensating although the
// later return already holds a carried amount (booYaNoCompensar,
// booExistePosterior).
#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/declaraciones.h"
#include "main-program/declarations/declaraciones_interno.h"
#include "main-program/startup/kovel_main.h"

#include "common/fcc.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::ErrorTrap;
using namespace declaraciones_detalle;

namespace {

// The first month (MESINI) of a period code in the list INI_PER; throws 5
// when the list lacks the code.
long primerMes(const std::string& periodo)
{
    return FCC::lngLeerPAN(KOVEL_MAIN::colListas->collection("INI_PER")->collection("K_" + periodo)->item(3).toText());
}

// The first month code of the list whose first month is `mes`; quarters and
// the year, which share their first month with a month, are passed over.
std::string mesQueEmpieza(long mes)
{
    for (const auto& e : *KOVEL_MAIN::colListas->collection("INI_PER")) {
        auto entrada = e.value.objectAs<Collection>();
        if (!entrada || FCC::lngLeerPAN(entrada->item(3).toText()) != mes)
            continue;
        const std::string codigo = entrada->item(1).toText();
        if (!booNumerico(codigo))
            return codigo;
    }
    return "";
}

} // namespace

std::string clsDeclaracion::strMesAnterior(const std::string& p_strPeriodo)
{
    std::string mes;
    ErrorTrap trap;
    trap.step("Mes anterior", [&] { mes = mesQueEmpieza(primerMes(p_strPeriodo) - 1); });
    return mes;
}

namespace KOVEL_MAIN {

std::string strMesPosterior(const std::string& strPeriodo)
{
    std::string mes;
    ErrorTrap trap;
    trap.step("Mes posterior", [&] { mes = mesQueEmpieza(primerMes(strPeriodo) + 1); });
    return mes;
}

} // namespace KOVEL_MAIN

bool clsDeclaracion::booCompensarDatosAnteriores(std::string& p_strObjeto, std::string& p_strPropiedad,
                                                 const CollectionPtr& p_colDatos, Currency& p_curImporte,
                                                 bool& p_booAnualAnterior)
{
    const char* t = "Compensar datos anteriores";
    ErrorTrap trap;
    std::string nif;
    trap.step(t, [&] { nif = texto(p_colDatos, "DECLARANTE", "NIF"); });

    // The earlier return of the chain and the property that receives its
    // amount.
    std::string modelo, periodo;
    std::int32_t ejercicio = m_lngEjercicio;
    const bool numerico = booNumerico(m_strPeriodo);
    trap.step(t, [&] {
        if (m_strModelo == "303") {
            p_strObjeto = "DECLARACION";
            p_strPropiedad = "CUOTA_COMP";
            if (m_strPeriodo == "1" || m_strPeriodo == "E") {
                modelo = "390";
                ejercicio = m_lngEjercicio - 1;
                periodo = "0";
            } else {
                modelo = "303";
                periodo = numerico ? std::to_string(FCC::lngLeerPAN(m_strPeriodo) - 1) : strMesAnterior(m_strPeriodo);
            }
        } else if (m_strModelo == "322" || m_strModelo == "353") {
            if (m_strModelo == "322") {
                p_strObjeto = "DECLARACION";
                p_strPropiedad = "CUOTA_COMP";
            } else {
                p_strObjeto = "DEC_353";
                p_strPropiedad = "COMP_ANTERIOR";
            }
            modelo = m_strModelo;
            periodo = strMesAnterior(m_strPeriodo);
            if (periodo.empty()) {
                // January looks at December of the year before; a code the
                // list lacks at December of the same year.
                periodo = "D";
                if (m_strPeriodo == "E")
                    ejercicio = m_lngEjercicio - 1;
            }
        } else if (m_strModelo == "310") {
            p_strObjeto = "DEC_310";
            p_strPropiedad = "CUOTA_COMPENSAR";
            if (m_strPeriodo == "1") {
                modelo = "391";
                ejercicio = m_lngEjercicio - 1;
                periodo = "0";
            } else {
                modelo = "310";
                periodo = std::to_string(FCC::lngLeerPAN(m_strPeriodo) - 1);
            }
        } else if (m_strModelo == "390" || m_strModelo == "391") {
            p_strObjeto = "DEC_" + m_strModelo;
            p_strPropiedad = m_strModelo == "390" ? "CTA_COMP" : "CUOTA_COMP_EJ_AN_ANT";
            modelo = m_strModelo;
            ejercicio = m_lngEjercicio - 1;
            periodo = m_strPeriodo;
            p_booAnualAnterior = true;
        } else {
            kovel::showPlain("", "Modelo no tratado:" + m_strModelo);
        }
    });
    if (modelo.empty())
        return false;

    // The earlier return with the highest sequence: a complementary return
    // wins over the return it complements.
    bool compensa = false;
    trap.step(t, [&] {
        const std::string consulta = "SELECT SECUENCIA, COMPENSAR FROM LISTA_DECLARACIONES WHERE DEC_NIF = " +
                                     literal(nif) + " AND MODELO = " + literal(modelo) +
                                     " AND EJERCICIO = " + literal(std::to_string(ejercicio)) +
                                     " AND PERIODO = " + literal(periodo) + " ORDER BY SECUENCIA";
        auto filas = Collection::create();
        if (!booFilas(consulta, filas) || filas->empty())
            return;
        const Currency importe = importeBAS(filas->collection(filas->count())->item(2));
        if (importe > Currency{}) {
            p_curImporte = importe;
            compensa = true;
        }
    });
    return compensa;
}

namespace KOVEL_MAIN {

bool booYaNoCompensar(clsDeclaracion& objDeclaracion, const CollectionPtr& colDatos)
{
    bool ya = true;
    ErrorTrap trap;
    trap.step("Ya no compensar", [&] {
        const std::string& modelo = objDeclaracion.strModelo();
        std::string objeto, propiedad;
        if (modelo == "303") {
            objeto = "DEC_303";
            propiedad = "COMPENSAR";
        } else if (modelo == "310") {
            objeto = "DEC_310";
            propiedad = "RES_COMPENSAR";
        } else if (modelo == "353") {
            objeto = "DEC_353";
            propiedad = "COMPENSAR";
        } else if (modelo == "390") {
            objeto = "DEC_390";
            propiedad = "A_COMP";
        } else if (modelo == "391") {
            objeto = "DEC_391";
            propiedad = "A_COMPENSAR";
        } else if (modelo != "322") {
            kovel::showPlain("", "Modelo no tratado:" + modelo);
        }
        if (!objeto.empty() && importe(colDatos, objeto, propiedad) > Currency{})
            ya = false;
    });
    return ya;
}

bool booExistePosterior(clsDeclaracion& objDeclaracion)
{
    const char* t = "Existe Posterior";
    ErrorTrap trap;
    const std::string& modelo = objDeclaracion.strModelo();
    const std::string& periodo = objDeclaracion.strPeriodo();
    const std::int32_t ejercicio = objDeclaracion.lngEjercicio();

    std::string modeloPosterior, periodoPosterior;
    std::int32_t ejercicioPosterior = ejercicio;
    trap.step(t, [&] {
        const bool numerico = declaraciones_detalle::booNumerico(periodo);
        if (modelo == "303") {
            if (periodo == "3" || periodo == "N") {
                modeloPosterior = "390";
                periodoPosterior = "0";
            } else {
                modeloPosterior = "303";
                periodoPosterior =
                    numerico ? std::to_string(FCC::lngLeerPAN(periodo) + 1) : strMesPosterior(periodo);
            }
        } else if (modelo == "353") {
            modeloPosterior = "353";
            if (periodo == "D") {
                ejercicioPosterior = ejercicio + 1;
                periodoPosterior = "E";
            } else {
                periodoPosterior = strMesPosterior(periodo);
            }
        } else if (modelo == "310") {
            if (periodo == "3") {
                modeloPosterior = "391";
                periodoPosterior = "0";
            } else {
                modeloPosterior = "310";
                periodoPosterior = std::to_string(FCC::lngLeerPAN(periodo) + 1);
            }
        } else if (modelo == "390" || modelo == "391") {
            modeloPosterior = modelo;
            ejercicioPosterior = ejercicio + 1;
            periodoPosterior = periodo;
        } else if (modelo != "322") {
            kovel::showPlain("", "Modelo no tratado:" + modelo);
        }
    });

    // The column that holds the later return's carried-in amount.
    std::string columna, tabla;
    if (modeloPosterior == "303") {
        columna = "CUOTA_COM";
        tabla = "DECLARACIONES";
    } else if (modeloPosterior == "390") {
        columna = "CTA_COMP";
        tabla = "DEC_390";
    } else if (modeloPosterior == "353") {
        columna = "COMPENSAR";
        tabla = "DEC_353";
    } else if (modeloPosterior == "310") {
        columna = "COMP_ANT";
        tabla = "DEC_310";
    } else if (modeloPosterior == "391") {
        columna = "CUOTA_COMP";
        tabla = "DEC_391";
    }
    if (columna.empty()) {
        kovel::showInformation("", "No se puede comprobar si existe cuota posterior en el modelo " + modelo);
        return false;
    }

    bool existe = false;
    trap.step(t, [&] {
        const std::string consulta =
            "SELECT " + columna + " FROM " + tabla + " WHERE DEC_NIF = " + literal(objDeclaracion.strNif()) +
            " AND MODELO = " + literal(modeloPosterior) + " AND EJERCICIO = " +
            literal(std::to_string(ejercicioPosterior)) + " AND PERIODO = " + literal(periodoPosterior);
        auto filas = Collection::create();
        if (!booFilas(consulta, filas) || filas->empty())
            return;
        existe = importeBAS(filas->collection(1)->item(1)) != Currency{};
    });
    return existe;
}

} // namespace KOVEL_MAIN
