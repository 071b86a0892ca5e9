// Copying a return to another year and period, and moving it there (a copy
// that then deletes its stored source). The return's data are changed in
// place and saved as a new return of the same taxpayer and model under the
// next free sequence number of the target period; the prorrata rows of a
// 390 follow. A move adds the new return first and deletes the source last,
// so a failure half-way leaves both stored rather than neither.
#include "main-program/declarations/declaraciones.h"

#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/declaraciones_interno.h"
#include "main-program/startup/kovel_main.h"

#include "common/fcc.h"
#include "database/interfaz_almac_dao36.h"
#include "objects/gestor_objetos.h"
#include "periods/control_periodo.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "sql/gestor_conex_sql.h"
#include "vat/gestor_iva.h"

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::ErrorTrap;
using kovel::Value;
using namespace declaraciones_detalle;

namespace KOVEL_MAIN {

namespace {

const Value kCero{Currency{}};

// Whether a return of this model, year and period is computed with the
// rules of the second half of 2010; a decision that fails counts as True.
bool booSegundoSemestre(const kovel::periods::clsControlPeriodo& periodos, const std::string& modelo,
                        std::int32_t ejercicio, const std::string& periodo)
{
    bool segundo = true;
    auto trap = ErrorTrap::silent();
    trap.step("", [&] { segundo = periodos.boo2Semestre2010(modelo, ejercicio, periodo); });
    return segundo;
}

} // namespace

void VaciarCuotasUsuario(const CollectionPtr& colDatos)
{
    const char* t = "Vaciar cuotas usuario";
    ErrorTrap trap;
    for (int i = 1; i <= 5; ++i) {
        trap.step(t, [&] { asignar(colDatos, "DEC_391", "USU_CTA_SOP_RS_" + std::to_string(i), kCero); });
        trap.step(t, [&] { asignar(colDatos, "DEC_391", "USU_CTA_MIN_RS_" + std::to_string(i), kCero); });
    }
    for (int i = 1; i <= 3; ++i)
        trap.step(t, [&] { asignar(colDatos, "DEC_391", "USU_CTA_SOP_AG_" + std::to_string(i), kCero); });
}

bool booCopiarProrratas(const std::string& strNif, const std::string& strModelo, std::int32_t lngEjercicioOrigen,
                        std::int32_t lngSecuenciaOrigen, std::int32_t lngEjercicioDestino,
                        std::int32_t lngSecuenciaDestino)
{
    if (strModelo != "390")
        return true;
    const char* t = "Copiar prorratas";
    ErrorTrap trap;
    bool fallo = false;
    auto ordenes = Collection::create();
    trap.step(t, [&] {
        const std::string consulta = "SELECT ORDEN FROM PRORRATA WHERE DEC_NIF = " + literal(strNif) +
                                     " AND EJERCICIO = " + literal(std::to_string(lngEjercicioOrigen)) +
                                     " AND SECUENCIA = " + std::to_string(lngSecuenciaOrigen) + " ORDER BY ORDEN";
        if (!booFilas(consulta, ordenes))
            fallo = true;
    });
    if (fallo || !trap.ok())
        return false;

    // The copies are numbered 1, 2, 3... in ascending order; a row counted
    // but no longer found still uses up its number.
    auto sentencias = Collection::create();
    std::int32_t contador = 0;
    while (!ordenes->empty() && !fallo) {
        if (!trap.step(t, [&] {
                const std::int32_t orden = FCC::lngLeerPAN(ordenes->collection(1)->item(1).toText());
                ordenes->remove(1);
                ++contador;
                auto datos = Collection::create();
                auto fila = Collection::create();
                objGestorObjetos->booCrearObjeto("PRORRATA", fila);
                datos->add(fila, "PRORRATA");
                asignar(datos, "PRORRATA", "NIF", Value(strNif));
                asignar(datos, "PRORRATA", "EJERCICIO", Value(lngEjercicioOrigen));
                asignar(datos, "PRORRATA", "SECUENCIA", Value(lngSecuenciaOrigen));
                asignar(datos, "PRORRATA", "PR_ORDEN", Value(orden));
                if (!booRecuperarDatosConexion("DATOS_PRORRATA", datos))
                    return;
                asignar(datos, "PRORRATA", "EJERCICIO", Value(lngEjercicioDestino));
                asignar(datos, "PRORRATA", "SECUENCIA", Value(lngSecuenciaDestino));
                asignar(datos, "PRORRATA", "PR_ORDEN", Value(contador));
                if (!objGestorConexSQL->booGenerarINSERT("DATOS_PRORRATA", datos, *objGestorObjetos, sentencias))
                    fallo = true;
            }))
            fallo = true;
    }
    // What was generated is stored, also after a failure.
    for (int i = 1; i <= sentencias->count(); ++i) {
        bool ejecutada = false;
        trap.step(t, [&] { ejecutada = objBDEscritura->booEjecutarSQL(sentencias->item(i).toText(), true, false); });
        if (!ejecutada) {
            fallo = true;
            break;
        }
    }
    return !fallo && trap.ok();
}

bool booCopiarDeclaracion(clsDeclaracion& objDeclaracion, const CollectionPtr& colDatos, std::int32_t lngEjercicio,
                          const std::string& strPeriodo, const std::string& strRDM,
                          bool booEliminarMarcaComplementaria, bool booCambioPeriodo, const std::string& strIdioma)
{
    const char* t = "booCopiarDeclaracion";
    ErrorTrap trap;
    bool fallo = false;
    // Each step that changes data runs only while nothing has failed.
    auto paso = [&](auto&& f) {
        if (!fallo && !trap.step(t, f))
            fallo = true;
    };

    std::string comun, objetoModelo;
    const std::string modelo = objDeclaracion.strModelo();
    paso([&] {
        comun = objGestorIVA->strObjetoComun();
        objetoModelo = objGestorIVA->strObjetoMod(modelo);
    });

    kovel::periods::clsControlPeriodo periodos;
    paso([&] {
        const bool regimenGeneral = texto(colDatos, "DECLARANTE", "SIT_TRIB_RES") == "X";
        periodos.Inicializar(2010, booModelo310Disponible, objBDLectura->Dtb, strRDM, regimenGeneral);
    });

    // The stored source, read before anything changes.
    clsDeclaracion objDeclaracionOrigen;
    auto colDatosOrigen = Collection::create();
    paso([&] {
        auto clave = Collection::create();
        objGestorObjetos->booCrearObjeto(comun, clave);
        objGestorObjetos->AsignarValor(comun, "EJERCICIO", Value(objDeclaracion.lngEjercicio()), clave);
        objGestorObjetos->AsignarValor(comun, "MODELO", Value(modelo), clave);
        objGestorObjetos->AsignarValor(comun, "PERIODO", Value(objDeclaracion.strPeriodo()), clave);
        objGestorObjetos->AsignarValor(comun, "SECUENCIA", Value(objDeclaracion.lngSecuencia()), clave);
        if (!objDeclaracionOrigen.booBAS_MEM(colDatosOrigen, colDatos->collection("DECLARANTE"), clave)) {
            kovel::showInformation("", "No se pudo recuperar la declaración original.");
            fallo = true;
        }
    });

    // The new period and sequence number.
    paso([&] {
        objDeclaracion.lngEjercicio(lngEjercicio);
        objDeclaracion.strPeriodo(strPeriodo);
        std::string inicio, fin;
        periodos.ObtenerFechaIniFin(strPeriodo, lngEjercicio, inicio, fin);
        asignar(colDatos, comun, "EJERCICIO", Value(lngEjercicio));
        asignar(colDatos, comun, "PERIODO", Value(strPeriodo));
        asignar(colDatos, comun, "FEC_INI", Value(inicio));
        asignar(colDatos, comun, "FEC_FIN", Value(fin));
        asignar(colDatos, comun, "RDM", Value(strRDM));
        objDeclaracion.CalcularSecuencia(colDatos);
    });

    if (booEliminarMarcaComplementaria) {
        paso([&] {
            asignar(colDatos, objetoModelo, "AUT_COMP", Value("N"));
            if (modelo == "303" || modelo == "310" || modelo == "390" || modelo == "391")
                asignar(colDatos, objetoModelo, "AC_ING_ANT", kCero);
            else if (modelo == "322")
                asignar(colDatos, objetoModelo, "RDOS_ANT", kCero);
            else if (modelo == "353") {
                asignar(colDatos, objetoModelo, "INGRESADO_ANTERIOR", kCero);
                asignar(colDatos, objetoModelo, "DEVUELTO_ANTERIOR", kCero);
            } else
                kovel::showPlain("", "Modelo no tratado:" + modelo);
            if (modelo == "390" || modelo == "391")
                asignar(colDatos, objetoModelo, "AC_DEV_ANT", kCero);
        });
    }
    // The yearly regularisations belong to December only.
    if (modelo == "322" && strPeriodo != "D")
        paso([&] {
            asignar(colDatos, "DEC_322", "ID_REG_PROR", kCero);
            asignar(colDatos, "DEC_322", "RES_REG_AN", kCero);
        });
    if (modelo == "303" && strPeriodo != "D")
        paso([&] {
            asignar(colDatos, comun, "ID_REGUL_PRO", kCero);
            asignar(colDatos, "DEC_303", "RSDO_REGUL", kCero);
        });
    if (modelo == "391" && objDeclaracionOrigen.lngEjercicio() != lngEjercicio)
        paso([&] { VaciarCuotasUsuario(colDatos); });

    // Without the monthly-refund register a refund becomes an amount to
    // compensate (a group keeps December's refund).
    if (strRDM != "S" && (modelo == "303" || modelo == "353"))
        paso([&] {
            const Currency devolver = importe(colDatos, objetoModelo, "DEVOLVER");
            if (devolver != Currency{} && (modelo == "303" || strPeriodo != "D")) {
                asignar(colDatos, objetoModelo, "COMPENSAR", Value(devolver));
                asignar(colDatos, objetoModelo, "DEVOLVER", kCero);
                kovel::showInformation(strObtenerMensaje("PAN", 45, strIdioma),
                                       strObtenerMensaje("PAN", 44 + (modelo == "353" ? 4 : 0), strIdioma));
            }
        });

    // The save recalculates the copy: with the rules of its own half of
    // 2010, whatever window was open last.
    paso([&] { boo2Semestre2010 = booSegundoSemestre(periodos, modelo, lngEjercicio, strPeriodo); });
    paso([&] {
        bool copia = true;
        if (!objDeclaracion.booMEM_BAS(colDatos, true, strIdioma, copia))
            fallo = true;
    });
    paso([&] {
        if (!booCopiarProrratas(objDeclaracion.strNif(), modelo, objDeclaracionOrigen.lngEjercicio(),
                                objDeclaracionOrigen.lngSecuencia(), objDeclaracion.lngEjercicio(),
                                objDeclaracion.lngSecuencia()))
            fallo = true;
    });
    // The source goes last; its deletion does not change the answer.
    if (booCambioPeriodo)
        paso([&] { objDeclaracionOrigen.booELIMINAR(colDatosOrigen, strIdioma, 0); });
    return !fallo;
}

} // namespace KOVEL_MAIN
