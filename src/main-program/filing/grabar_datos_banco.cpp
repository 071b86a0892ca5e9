// The bank-data object (see grabar_datos_banco.h).
#include "main-program/filing/grabar_datos_banco.h"
#include "main-program/filing/presentacion_interno.h"

#include "database/interfaz_almac_dao36.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/value.h"
#include "sql/gestor_conex_sql.h"

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using presentacion::exigir;

namespace {

// Loads and stores one taxpayer's bank account through SQL statements generated from the object's
// own fields. Both directions pack the fields into a DECLARANTE collection, have the SQL manager
// generate a statement for it, and run that on objBDEscritura. The NIF must therefore be set
// before either call, and the four account parts before a store. Failures inside the steps are
// caught by a local ErrorTrap, and the caller gets only a Boolean.
constexpr const char* kConexionDatosBancarios = "DATOS_BANCARIOS";

} // namespace

// Builds a new collection from the current fields on every call, so later changes to the fields
// need another call. The load passes the account parts along too, not just the NIF.
CollectionPtr ClsObjGrabarDatosBanco::colDatos() const
{
    auto& objetos = exigir(KOVEL_MAIN::objGestorObjetos);
    auto declarante = Collection::create();
    objetos.booCrearObjeto("DECLARANTE", declarante);
    objetos.AsignarValores("DECLARANTE",
                           {{"NIF", Value(m_strNif)},
                            {"NUMCTA", Value(m_strCuenta)},
                            {"CODENT", Value(m_strEntidad)},
                            {"DIGCON", Value(m_strDC)},
                            {"CODSUC", Value(m_strSucursal)}},
                           declarante);
    auto datos = Collection::create();
    datos->add(declarante, "DECLARANTE");
    return datos;
}

bool ClsObjGrabarDatosBanco::booMEM_BAS()
{
    const char* titulo = "MEM->BAS";
    kovel::ErrorTrap trap;
    CollectionPtr datos;
    trap.step(titulo, [&] { datos = colDatos(); });

    double suma = 0;
    trap.step(titulo, [&] {
        suma = kovel::leadingNumber(m_strCuenta) + kovel::leadingNumber(m_strEntidad) +
               kovel::leadingNumber(m_strDC) + kovel::leadingNumber(m_strSucursal);
    });
    if (!trap.ok())
        return false;
    // The sum only tests for an account with nothing in it: parts "0000", "", "00" and "0" give 0
    // and return True with no statement generated, while an entity "0001" gives 1 and goes on to
    // the update.
    if (suma == 0)
        return true;

    auto sentencias = Collection::create();
    bool generadas = false;
    trap.step(titulo, [&] {
        generadas = exigir(KOVEL_MAIN::objGestorConexSQL)
                        .booGenerarUPDATE(kConexionDatosBancarios, datos, exigir(KOVEL_MAIN::objGestorObjetos),
                                          sentencias);
    });
    // Only item 1 is executed below, so a second statement would be left unrun; any count but one
    // ends the store before the database is touched.
    if (!generadas || sentencias->count() != 1)
        return false;

    // The statement holds the account: the interface is asked not to show
    // it, and the failure is told here without it.
    bool ejecutada = false;
    trap.step(titulo, [&] {
        ejecutada = exigir(KOVEL_MAIN::objBDEscritura).booEjecutarSQL(sentencias->item(1).toText(), false, false);
    });
    if (!ejecutada) {
        trap.fail(titulo, 0,
                  "No se pudieron guardar los datos bancarios del declarante " + m_strNif + ".");
        return false;
    }
    return trap.ok();
}

bool ClsObjGrabarDatosBanco::booBAS_MEM()
{
    const char* titulo = "BAS->MEM";
    kovel::ErrorTrap trap;
    CollectionPtr datos;
    trap.step(titulo, [&] { datos = colDatos(); });
    if (!trap.ok())
        return false;

    auto sentencias = Collection::create();
    bool generada = false;
    trap.step(titulo, [&] {
        generada = exigir(KOVEL_MAIN::objGestorConexSQL)
                       .booGenerarSELECT(kConexionDatosBancarios, datos, exigir(KOVEL_MAIN::objGestorObjetos),
                                         sentencias);
    });
    if (!generada || sentencias->count() < 1)
        return false;

    auto filas = Collection::create();
    bool leidas = false;
    trap.step(titulo, [&] {
        leidas = exigir(KOVEL_MAIN::objBDEscritura).booRecuperarDatosSQL(sentencias->item(1).toText(), filas, true);
    });
    // No row means no stored account, and several leave no way to choose one. Both return False
    // before the first assignment, so the fields still hold what the caller set.
    if (!leidas || filas->count() != 1)
        return false;

    // A column that cannot be read leaves its field as it was.
    const CollectionPtr fila = filas->collection(1);
    trap.step(titulo, [&] { m_strEntidad = fila->item("CTA_ENT").toText(); });
    trap.step(titulo, [&] { m_strSucursal = fila->item("CTA_SUC").toText(); });
    trap.step(titulo, [&] { m_strDC = fila->item("CTA_DC").toText(); });
    trap.step(titulo, [&] { m_strCuenta = fila->item("CTA_NUM").toText(); });
    return trap.ok();
}
