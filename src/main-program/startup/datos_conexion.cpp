// Loading the rows of a named SQL connection from the work database into
// object instances: the one road by which the record classes read.
#include "main-program/startup/kovel_main.h"

#include "database/interfaz_almac_dao36.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "sql/gestor_conex_sql.h"

#include <memory>

namespace KOVEL_MAIN {

namespace {

constexpr const char* kTitulo = "Recuperar datos conexion";

// The connection's first SELECT, run on the work database into `filas`
// (unindexed rows); false when either step failed.
bool booLeerFilas(kovel::ErrorTrap& trap, const std::string& strConexion, const kovel::CollectionPtr& colDatos,
                  const kovel::CollectionPtr& filas)
{
    auto sentencias = kovel::Collection::create();
    bool bien = false;
    trap.step(kTitulo, [&] { bien = objGestorConexSQL->booGenerarSELECT(strConexion, colDatos, *objGestorObjetos, sentencias); });
    if (!bien) return false;
    bien = false;
    trap.step(kTitulo,
              [&] { bien = objBDEscritura->booRecuperarDatosSQL(sentencias->item(1).toText(), filas, false); });
    return bien;
}

} // namespace

bool booRecuperarDatosConexion(const std::string& strConexion, const kovel::CollectionPtr& colDatos)
{
    kovel::ErrorTrap trap;
    auto filas = kovel::Collection::create();
    bool bien = booLeerFilas(trap, strConexion, colDatos, filas);
    if (bien) {
        if (filas->empty()) {
            bien = false;
        } else {
            trap.step(kTitulo, [&] {
                objGestorConexSQL->booBAS_MEM(strConexion, filas->collection(1), colDatos, *objGestorObjetos);
            });
        }
    }
    return bien && trap.ok();
}

bool booRecuperarDatosConexionLista(const std::string& strConexion, const kovel::CollectionPtr& colDatos,
                                    const std::string& strLista, const std::string& strObjeto)
{
    kovel::ErrorTrap trap;
    kovel::CollectionPtr lista;
    if (!trap.step(kTitulo, [&] { lista = colDatos->collection(strLista); })) return false;
    auto filas = kovel::Collection::create();
    bool bien = booLeerFilas(trap, strConexion, colDatos, filas);
    if (bien) {
        // The taxpayer and declaration instances only take the columns
        // mapped to them, which are thrown away: one pair, made by the first
        // row that can, serves every row (a new pair for each row would cost
        // more than the rest of the row, a hundred properties against a
        // handful). The instance kept is new for each row: a copy of one
        // made new for this load, which is the same thing (a new instance
        // holds plain values only: texts, numbers and marks) at a fraction
        // of the cost of making it again from its definition.
        kovel::CollectionPtr declarante, declaracion, nueva;
        while (!filas->empty()) {
            trap.step(kTitulo, [&] {
                if (!declarante || !declaracion || !nueva) {
                    auto dte = kovel::Collection::create();
                    objGestorObjetos->booCrearObjeto("DECLARANTE", dte);
                    auto dcion = kovel::Collection::create();
                    objGestorObjetos->booCrearObjeto("DECLARACION", dcion);
                    auto objeto = kovel::Collection::create();
                    objGestorObjetos->booCrearObjeto(strObjeto, objeto);
                    declarante = dte;
                    declaracion = dcion;
                    nueva = objeto;
                }
                auto fila = kovel::Collection::create();
                fila->add(declarante, "DECLARANTE");
                fila->add(declaracion, "DECLARACION");
                auto instancia = std::make_shared<kovel::Collection>(*nueva);
                fila->add(instancia, strObjeto);
                objGestorConexSQL->booBAS_MEM(strConexion, filas->collection(1), fila, *objGestorObjetos);
                lista->add(fila->item(strObjeto));
            });
            filas->remove(1);
        }
    }
    return bien && trap.ok();
}

} // namespace KOVEL_MAIN
