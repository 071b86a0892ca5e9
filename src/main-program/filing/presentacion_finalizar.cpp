// The completion of a filing run (ClsPresentacion::booFinalizarImpresion)
// and the stamp of one presented return (booActualizarTabla).
//
// A return is stamped only when the print module's error file shows a
// finished run without a serious error (no "GRV", last entry "715"); the
// print module's exit code is not used. Otherwise the error file goes to
// the viewer and nothing is stamped. A stamp writes FECHA "DD/MM/YYYY",
// HORA "HH:MM:SS", DESTINO (the run type) and DOMICILIACION ("S" for a
// bank entity that reads as a non-zero number) with bound values, and
// tells when it found no stored return to stamp.
#include "main-program/filing/grabar_datos_banco.h"
#include "main-program/filing/presentacion.h"
#include "platform/date.h"
#include "main-program/filing/presentacion_interno.h"

#include "database/interfaz_almac_dao36.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "platform/value.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using presentacion::exigir;

namespace {

std::string textoDeclarante(const CollectionPtr& p_colDatos, const char* p_strPropiedad)
{
    return p_colDatos->collection("DECLARANTE")->item(p_strPropiedad).toText();
}

} // namespace

std::function<void(std::string&, std::string&)>& ClsPresentacion::fnRelojSello()
{
    static std::function<void(std::string&, std::string&)> reloj;
    return reloj;
}

bool ClsPresentacion::booActualizarTabla(const CollectionPtr& p_colFila, const std::string& p_strDestino,
                                         const std::string& p_strEntidad, std::vector<std::string>* p_colSinSello)
{
    const char* titulo = "Actualizar Tabla";
    kovel::ErrorTrap trap;
    bool hecho = false;
    std::string clave;
    trap.step(titulo, [&] {
        const std::string nif = p_colFila->item("NIF").toText();
        const std::string ejercicio = p_colFila->item("EJERCICIO").toText();
        const std::string periodo = p_colFila->item("PERIODO").toText();
        const std::string modelo = p_colFila->item("MODELO").toText();
        const std::optional<std::int32_t> secuencia = p_colFila->item("SECUENCIA").toLong();
        if (!secuencia)
            throw kovel::RuntimeError(13, "Type mismatch");
        clave = nif + " " + modelo + " " + ejercicio + " " + periodo + " " + std::to_string(*secuencia);

        std::string fecha;
        std::string hora;
        if (fnRelojSello()) {
            fnRelojSello()(fecha, hora);
        } else {
            const kovel::Date ahora = kovel::Date::now();
            fecha = ahora.toDmy();
            hora = ahora.toHms();
        }
        const std::string entidad = p_strEntidad == "E" ? p_colFila->item("ENTIDAD").toText() : p_strEntidad;
        const std::string domiciliacion = kovel::leadingNumber(entidad) != 0 ? "S" : "N";

        auto& bd = exigir(exigir(KOVEL_MAIN::objBDEscritura).Dtb);
        std::vector<Value> valores = {Value(fecha), Value(hora),      Value(p_strDestino), Value(domiciliacion),
                                      Value(nif),   Value(ejercicio), Value(periodo),      Value(modelo),
                                      Value(*secuencia)};
        kovel::db::DbError error;
        if (!bd.execute("UPDATE DECLARACIONES SET FECHA = ?, HORA = ?, DESTINO = ?, DOMICILIACION = ? "
                        "WHERE DEC_NIF = ? AND EJERCICIO = ? AND PERIODO = ? AND MODELO = ? AND SECUENCIA = ?",
                        error, valores))
            throw kovel::RuntimeError(error.number, error.description);
        hecho = bd.recordsAffected() > 0;
    });
    if (trap.ok() && !hecho) {
        // The return was deleted or changed meanwhile: said, not reported
        // as stamped.
        if (p_colSinSello)
            p_colSinSello->push_back(clave);
        else
            presentacion::Avisar(titulo, 21, strIdioma(), clave);
        return false;
    }
    return trap.ok() && hecho;
}

bool ClsPresentacion::booFinalizarImpresion(const std::string& p_strTipo,
                                            componentes::GesPresentacion* p_objPresentacion,
                                            const std::string& p_strFicheroErrores, bool p_booConjunta,
                                            const CollectionPtr& p_colDatos, bool& p_booRefrescar,
                                            const std::string& p_strEntidad)
{
    const char* titulo = "Finalizar Impresion";
    kovel::ErrorTrap trap;

    bool grave = true;
    bool cierre = false;
    trap.step(titulo, [&] { grave = booHayErrorGrave(p_strFicheroErrores, cierre); });
    if (grave) {
        // Beside the viewer, a box says that nothing was stamped: a run that
        // was not closed clean (a serious error, or no closing entry at all).
        // It names the file that stays, where the run keeps the error file.
        if (!cierre)
            presentacion::Avisar(titulo, 20, strIdioma(), presentacion::strFicheroGuardado("ZEVERR.TXT"));
        trap.step(titulo, [&] { exigir(p_objPresentacion).booMostrarFichero(p_strFicheroErrores); });
        return false;
    }

    p_booRefrescar = true;
    if (p_booConjunta) {
        trap.step(titulo, [&] {
            // Every stamp of the run in one commit of the work database:
            // one flush however many returns. A stamp that fails is undone
            // alone (its statement), the others kept; a commit that fails
            // stamps none and says why. The returns found no more are told
            // after the commit, so that no box holds the database's lock.
            // Where no transaction can be begun, each stamp commits alone.
            kovel::db::DbError error;
            std::unique_ptr<kovel::db::Transaction> juntos;
            if (const auto base = exigir(KOVEL_MAIN::objBDEscritura).Dtb) {
                juntos = std::make_unique<kovel::db::Transaction>(base, error);
                if (!juntos->active()) juntos.reset();
            }
            std::vector<std::string> sinSello;
            for (int i = 1; i <= exigir(p_colDatos).count(); ++i)
                booActualizarTabla(p_colDatos->collection(i), p_strTipo, p_strEntidad, &sinSello);
            if (juntos && !juntos->commit(error)) throw kovel::RuntimeError(error.number, error.description);
            for (const std::string& clave : sinSello) presentacion::Avisar("Actualizar Tabla", 21, strIdioma(), clave);
        });
        return true;
    }

    std::string nif;
    auto valores = Collection::create();
    trap.step(titulo, [&] {
        nif = textoDeclarante(p_colDatos, "NIF");
        const CollectionPtr declaracion = p_colDatos->collection("DECLARACION");
        valores->add(Value(nif), "NIF");
        valores->add(declaracion->item("PERIODO"), "PERIODO");
        valores->add(declaracion->item("EJERCICIO"), "EJERCICIO");
        valores->add(declaracion->item("MODELO"), "MODELO");
        valores->add(declaracion->item("SECUENCIA"), "SECUENCIA");
        valores->add(Value(textoDeclarante(p_colDatos, "CODENT")), "ENTIDAD");
    });
    if (p_strTipo == "I")
        trap.step(titulo, [&] { booZerbinetMostrado(exigir(p_objPresentacion).booMostrarConexionZerbinet()); });
    trap.step(titulo, [&] { booActualizarTabla(valores, p_strTipo, "E"); });

    // The stored account back into the return; when it cannot be loaded the
    // return keeps the account it holds.
    trap.step(titulo, [&] {
        ClsObjGrabarDatosBanco banco;
        banco.strNif(nif);
        if (!banco.booBAS_MEM())
            return;
        exigir(KOVEL_MAIN::objGestorObjetos)
            .AsignarValores("DECLARANTE",
                            {{"CODENT", Value(banco.strEntidad())},
                             {"CODSUC", Value(banco.strSucursal())},
                             {"DIGCON", Value(banco.strDC())},
                             {"NUMCTA", Value(banco.strCuenta())}},
                            p_colDatos->collection("DECLARANTE"));
    });
    return true;
}
