// clsDeclaracion: building, loading, saving, deleting and numbering a
// return, its prorrata rows and the entities of a group return.
#include "main-program/declarations/declaracion.h"

#include "main-program/declarations/declaraciones.h"
#include "main-program/declarations/declaraciones_interno.h"
#include "main-program/startup/b_degub.h"
#include "main-program/startup/kovel_main.h"

#include "common/fcc.h"
#include "database/interfaz_almac_dao36.h"
#include "objects/gestor_objetos.h"
#include "platform/database.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "sql/gestor_conex_sql.h"
#include "vat/gestor_iva.h"

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;
using namespace declaraciones_detalle;

namespace {

// The two models this class treats as having invoice books: booNUEVA adds FACTURAS for them, and
// loading, saving and deleting each include the LIBROS_FACTURAS connection.
bool esAnual(const std::string& modelo) { return modelo == "390" || modelo == "391"; }

// The statements of one generation appended to the list; false when the
// generation answered False or threw (the trap shows the throw).
template <class F>
bool generar(ErrorTrap& trap, const char* titulo, F&& generacion)
{
    // A throw inside generacion skips the assignment, so bien keeps its initial false and the
    // caller sees one kind of failure.
    bool bien = false;
    trap.step(titulo, [&] { bien = generacion(); });
    return bien;
}

// These three shorthands dereference the globals at each call and keep no copy, so the start-up
// module must have created the managers before any method of this class runs.
clsGestorConexSQL& sql() { return *KOVEL_MAIN::objGestorConexSQL; }
clsgestorObjetos& objetos() { return *KOVEL_MAIN::objGestorObjetos; }
clsGestorIVA& iva() { return *KOVEL_MAIN::objGestorIVA; }

} // namespace

std::string clsDeclaracion::strObjetoModelo() const
{
    std::string nombre;
    // A silent trap, unlike the ones in the other methods: a lookup that throws leaves nombre
    // empty, which callers read as a model without an object.
    auto trap = ErrorTrap::silent();
    trap.step("", [&] { nombre = iva().strObjetoMod(m_strModelo); });
    return nombre;
}

// The model comes from the collection's common object and not from m_strModelo, so the answer
// depends only on p_colDatos and holds even if this record's key has not been set. A lookup that
// throws counts as not complementary.
bool clsDeclaracion::booComplementaria(const CollectionPtr& p_colDatos)
{
    const char* t = "booComplementaria";
    ErrorTrap trap;
    bool complementaria = false;
    trap.step(t, [&] {
        const std::string comun = iva().strObjetoComun();
        const std::string modelo = texto(p_colDatos, comun, "MODELO");
        const std::string objeto = iva().strObjetoMod(modelo);
        complementaria = kovel::text::ucaseTrim(texto(p_colDatos, objeto, "AUT_COMP")) == "S";
    });
    return complementaria && trap.ok();
}

// strModelo must be set first, because it decides which objects are added. For "390" the
// collection gains DECLARACION, the model object, FACTURAS and CABECERA, in that order; for "353"
// an empty LISTA_ENTIDADES takes the place of FACTURAS. Without a model object only DECLARACION
// and CABECERA are added.
bool clsDeclaracion::booNUEVA(const CollectionPtr& p_colDatos)
{
    const char* t = "(Declaración) NUEVA";
    ErrorTrap trap;
    // An object the manager does not know is reported by the manager itself
    // and does not make the result False.
    auto anadir = [&](const std::string& objeto, const std::string& clave) {
        // Each object has a step of its own, so one that throws does not keep the following ones
        // from being added.
        trap.step(t, [&] {
            auto instancia = Collection::create();
            objetos().booCrearObjeto(objeto, instancia);
            p_colDatos->add(instancia, clave);
        });
    };
    std::string objetoModelo;
    trap.step(t, [&] { objetoModelo = iva().strObjetoMod(m_strModelo); });
    anadir("DECLARACION", "DECLARACION");
    if (!objetoModelo.empty()) {
        anadir(objetoModelo, objetoModelo);
        if (esAnual(m_strModelo))
            anadir("FACTURAS", "FACTURAS");
        else if (m_strModelo == "353")
            trap.step(t, [&] { p_colDatos->add(Collection::create(), "LISTA_ENTIDADES"); });
    }
    anadir("CABECERA", "CABECERA");
    return trap.ok();
}

bool clsDeclaracion::booBAS_MEM(const CollectionPtr& p_colDatos, const CollectionPtr& p_colDeclarante,
                                const CollectionPtr& p_colDeclaracion, bool p_booEntidades)
{
    const char* t = "(Declaración) BAS->MEM";
    ErrorTrap trap;
    // The key travels through this small collection: it is gathered from the caller's two
    // instances, copied into the record's fields, then written into the blank objects booNUEVA
    // creates. p_colDeclaracion itself is not added to p_colDatos, which gets a new DECLARACION.
    auto claves = Collection::create();
    trap.step(t, [&] { iva().RecuperarClaves(p_colDeclarante, p_colDeclaracion, claves); });
    trap.step(t, [&] {
        if (claves->item("MODELO").toText().empty())
            kovel::showPlain("", "no hay modelo, depura");
    });
    // The model must be in the record before booNUEVA runs, since that method reads m_strModelo to
    // choose the objects.
    trap.step(t, [&] { m_strModelo = claves->item("MODELO").toText(); });
    trap.step(t, [&] { m_strNif = claves->item("NIF").toText(); });
    trap.step(t, [&] { m_lngEjercicio = FCC::lngLeerPAN(claves->item("EJERCICIO").toText()); });
    trap.step(t, [&] { m_lngSecuencia = FCC::lngLeerPAN(claves->item("SECUENCIA").toText()); });
    trap.step(t, [&] { m_strPeriodo = claves->item("PERIODO").toText(); });
    // The caller's own instance is added, not a copy, and before booNUEVA so that it is the first
    // member. Changes made to it through p_colDatos are seen by the caller.
    trap.step(t, [&] { p_colDatos->add(p_colDeclarante, "DECLARANTE"); });
    booNUEVA(p_colDatos);
    // The objects have just been created empty, so the key has to be put into them before the
    // loads below, which receive nothing but a connection name and this collection.
    trap.step(t, [&] { iva().AsignarClaves(p_colDatos, claves); });
    // If the key could not be gathered or assigned, the method leaves before any load is
    // attempted.
    if (!trap.ok())
        return false;

    // A load that fails marks the whole load as failed; the next one still
    // runs, so the objects hold what could be read.
    bool bien = true;
    // A connection that answers false and one that throws are treated alike: cargada stays false
    // and bien is cleared, never set again.
    auto cargar = [&](const std::string& conexion) {
        bool cargada = false;
        trap.step(t, [&] { cargada = KOVEL_MAIN::booRecuperarDatosConexion(conexion, p_colDatos); });
        if (!cargada)
            bien = false;
    };
    cargar("LISTA_DECLARACIONES");
    cargar("DEC_COMUN");
    std::string conexion;
    trap.step(t, [&] { conexion = iva().strConexionMod(m_strModelo); });
    if (!conexion.empty()) {
        cargar(conexion);
        if (m_strModelo == "390")
            cargar("DEC_390_C");
        else if (m_strModelo == "391")
            cargar("DEC_391_C");
        if (esAnual(m_strModelo))
            cargar("LIBROS_FACTURAS");
        // Entities are many rows for one return, hence the list variant of the load. When
        // p_booEntidades is False the list stays empty and bien is untouched, so the rebuild below
        // simply yields another empty list.
        if (m_strModelo == "353" && p_booEntidades) {
            bool cargada = false;
            trap.step(t, [&] {
                cargada = KOVEL_MAIN::booRecuperarDatosConexionLista("ENTIDAD_353", p_colDatos, "LISTA_ENTIDADES",
                                                                     "ENTIDAD_353");
            });
            if (!cargada)
                bien = false;
        }
    }

    // The entity list is rebuilt under each entity's key and becomes the
    // collection's last member; a repeated NIF is dropped (with its box).
    if (m_strModelo == "353" && bien && trap.ok()) {
        trap.step(t, [&] {
            auto anterior = p_colDatos->collection("LISTA_ENTIDADES");
            auto nueva = Collection::create();
            // Always takes the first member and removes it before trying to add it to the new
            // list. The removal must come first: the inner step swallows the error of a duplicate
            // key, and an entity still in the old list would make the loop run forever.
            while (!anterior->empty()) {
                auto entidad = anterior->collection(1);
                anterior->remove(1);
                trap.step(t, [&] { nueva->add(entidad, KOVEL_MAIN::strClaveEntidad(entidad)); });
            }
            // The old list has to go before the new one can take the same key. Adding it again is
            // also what moves it behind CABECERA.
            p_colDatos->remove("LISTA_ENTIDADES");
            p_colDatos->add(nueva, "LISTA_ENTIDADES");
        });
    }
    return bien && trap.ok();
}

bool clsDeclaracion::booMEM_BAS(const CollectionPtr& p_colDatos, bool p_booAlta, const std::string& p_strIdioma,
                                bool& p_booCopia)
{
    const char* t = "(Declaración) MEM->BAS";
    ErrorTrap trap;
    bool bien = true;

    // Every derived box is recomputed before it is stored.
    trap.step(t, [&] {
        iva().ActualizarCalculos_MEM(p_colDatos, nullptr, "", KOVEL_MAIN::colCargarProrrata(p_colDatos),
                                     KOVEL_MAIN::boo2Semestre2010);
    });
    std::string conexion;
    trap.step(t, [&] { conexion = iva().strConexionMod(m_strModelo); });

    // All statements for the common row, the model and the books are generated into this list
    // before the transaction opens, so a failed generation returns without having touched the
    // database.
    auto lista = Collection::create();
    auto alta = [&](const std::string& c) {
        if (!generar(trap, t, [&] { return sql().booGenerarINSERT(c, p_colDatos, objetos(), lista); }))
            bien = false;
    };
    auto cambio = [&](const std::string& c) {
        if (!generar(trap, t, [&] { return sql().booGenerarUPDATE(c, p_colDatos, objetos(), lista); }))
            bien = false;
    };
    // The common row's statements come first; an update of it that changes
    // no row means the stored return has vanished.
    p_booAlta ? alta("DEC_COMUN") : cambio("DEC_COMUN");
    // Remembers where the common row's statements end. If DEC_COMUN produced one statement, only
    // statement 1 is checked for changed rows in the loop below; those from 2 on may change none
    // without failing the save.
    const int sentenciasComunes = lista->count();
    if (!conexion.empty()) {
        p_booAlta ? alta(conexion) : cambio(conexion);
        // The "_C" connections complete the model row, which the insert above
        // has just created: they are always updated.
        if (m_strModelo == "390")
            cambio("DEC_390_C");
        else if (m_strModelo == "391")
            cambio("DEC_391_C");
        if (esAnual(m_strModelo))
            p_booAlta ? alta("LIBROS_FACTURAS") : cambio("LIBROS_FACTURAS");
    }
    if (lista->empty())
        bien = false;
    trap.step(t, [&] {
        B_Degub::DepurarTexto("SQL", "SQL para grabar la declaración", Value::object(lista), p_strIdioma);
    });
    if (!bien || !trap.ok())
        return false;

    kovel::db::DbError error;
    std::unique_ptr<kovel::db::Transaction> transaccion;
    // An inactive transaction is turned into an exception so that the trap reports the database's
    // own error number and text, and the save stops before any statement runs.
    if (!trap.step(t, [&] {
            transaccion = std::make_unique<kovel::db::Transaction>(KOVEL_MAIN::objBDEscritura->Dtb, error);
            if (!transaccion->active())
                throw kovel::RuntimeError(error.number, error.description);
        }))
        return false;

    auto& bd = *KOVEL_MAIN::objBDEscritura;
    // The loop stops at the first statement that fails, as the rollback at the end undoes the
    // earlier ones anyway. The list counts from 1.
    for (int i = 1; i <= lista->count() && bien; ++i) {
        bool ejecutada = false;
        trap.step(t, [&] { ejecutada = bd.booEjecutarSQL(lista->item(i).toText(), true, false); });
        if (!ejecutada) {
            bien = false;
            if (bd.booClaveDuplicada())
                kovel::showInformation(p_strIdioma == "E" ? "Razozo" : "Error",
                                       KOVEL_MAIN::strObtenerMensaje("CLS", 2, p_strIdioma));
        } else if (!p_booAlta && i <= sentenciasComunes && bd.Dtb->recordsAffected() == 0) {
            // An UPDATE that matches no row is not an SQL error, so the count of affected rows is
            // the only sign that the return is gone. Clearing bien sends the save to the rollback.
            bien = false;
            kovel::showInformation(p_strIdioma == "E" ? "Razozo" : "Error",
                                   KOVEL_MAIN::strObtenerMensaje("CLS", 3, p_strIdioma));
        }
    }

    // The group's entities, in the same transaction.
    if (bien && trap.ok() && m_strModelo == "353") {
        trap.step(t, [&] {
            // booAltaEntidad353 expects one entity under a fixed key, so this small collection
            // holds the taxpayer and the common part while the entities pass through it one at a
            // time.
            auto pequena = Collection::create();
            pequena->add(p_colDatos->item("DECLARANTE"), "DECLARANTE");
            pequena->add(p_colDatos->item("DECLARACION"), "DECLARACION");
            auto entidades = p_colDatos->collection("LISTA_ENTIDADES");
            // The copy case is tested first: a copy is also a first save, and it must store the
            // entities it already has instead of creating a new dominant one. A plain update
            // writes no entity rows here.
            if (p_booCopia) {
                for (const auto& e : *entidades) {
                    pequena->add(e.value, "ENTIDAD_353");
                    const bool guardada = booAltaEntidad353(pequena);
                    // Removed before the result is looked at, because the key must be free for the
                    // next entity.
                    pequena->remove("ENTIDAD_353");
                    if (!guardada) {
                        bien = false;
                        break;
                    }
                }
            } else if (p_booAlta) {
                // The taxpayer of a new group return is its dominant entity.
                auto entidad = Collection::create();
                objetos().booCrearObjeto("ENTIDAD_353", entidad);
                objetos().AsignarValor("ENTIDAD_353", "DOMINANTE", Value("X"), entidad);
                objetos().AsignarValor("ENTIDAD_353", "NIF", Value(texto(p_colDatos, "DECLARANTE", "NIF")), entidad);
                // The only entity of a new group return starts with the whole participation, 100.
                // It joins the in-memory list only once its row has been stored.
                objetos().AsignarValor("ENTIDAD_353", "PARTICIP", Value(*kovel::Currency::fromUnits(100)), entidad);
                pequena->add(entidad, "ENTIDAD_353");
                if (booAltaEntidad353(pequena))
                    entidades->add(entidad, KOVEL_MAIN::strClaveEntidad(entidad));
                else
                    bien = false;
            }
        });
    }

    if (bien && trap.ok()) {
        if (!transaccion->commit(error)) {
            // A failed commit is recorded in the trap, which makes the final trap.ok() false, so
            // the caller is not told that the return was saved.
            trap.fail(t, error.number, error.description);
        }
    } else {
        transaccion->rollback(error);
    }
    return bien && trap.ok();
}

// Works from the record's model, NIF, year and sequence as well as from the collection, so both
// must describe the same return, as they do after booBAS_MEM.
bool clsDeclaracion::booELIMINAR(const CollectionPtr& p_colDatos, const std::string& p_strIdioma,
                                 std::int32_t p_lngEjercicio)
{
    const char* t = "(Declaración) ELIMINAR";
    ErrorTrap trap;
    bool bien = true;
    std::string conexion;
    trap.step(t, [&] { conexion = iva().strConexionMod(m_strModelo); });

    auto lista = Collection::create();
    auto baja = [&](const std::string& c) {
        return generar(trap, t, [&] { return sql().booGenerarDELETE(c, p_colDatos, objetos(), lista); });
    };
    // The && chain stops generating at the first failure; nothing has been executed yet at that
    // point.
    bool generado = baja("DEC_COMUN") && baja(conexion);
    if (generado && esAnual(m_strModelo))
        generado = baja("LIBROS_FACTURAS");
    if (generado && m_strModelo == "390") {
        generado = trap.step(t, [&] {
            // The prorrata year may differ from the return's: with lngEjercicio 2010, an argument
            // of 2009 deletes the rows of 2009 and an argument of 0 those of 2010. NIF and
            // sequence come from the record in both cases.
            const std::int32_t ejercicio = p_lngEjercicio == 0 ? m_lngEjercicio : p_lngEjercicio;
            lista->add(Value("DELETE FROM PRORRATA WHERE DEC_NIF = " + literal(m_strNif) +
                             " AND EJERCICIO = " + literal(std::to_string(ejercicio)) +
                             " AND SECUENCIA = " + std::to_string(m_lngSecuencia)));
        });
    }
    // A deletion needs at least the common row's statement and the model's; a shorter list is
    // refused before the transaction opens.
    if (!generado || lista->count() < 2)
        bien = false;
    trap.step(t, [&] {
        B_Degub::DepurarTexto("SQL", "SQL para borrar el Declarante", Value::object(lista), p_strIdioma);
    });
    if (!bien || !trap.ok())
        return false;

    // Every statement is tried; a failed one undoes the whole deletion, so a
    // return is never left half deleted (and so impossible to load again).
    kovel::db::DbError error;
    std::unique_ptr<kovel::db::Transaction> transaccion;
    if (!trap.step(t, [&] {
            transaccion = std::make_unique<kovel::db::Transaction>(KOVEL_MAIN::objBDEscritura->Dtb, error);
            if (!transaccion->active())
                throw kovel::RuntimeError(error.number, error.description);
        }))
        return false;
    for (int i = 1; i <= lista->count(); ++i) {
        bool ejecutada = false;
        trap.step(t, [&] { ejecutada = KOVEL_MAIN::objBDEscritura->booEjecutarSQL(lista->item(i).toText(), true, true); });
        if (!ejecutada)
            bien = false;
    }
    if (bien && trap.ok()) {
        if (!transaccion->commit(error))
            trap.fail(t, error.number, error.description);
    } else {
        transaccion->rollback(error);
    }
    return bien && trap.ok();
}

// Model, NIF, year and period must already be in the record, since the query is built from them.
void clsDeclaracion::CalcularSecuencia(const CollectionPtr& p_colDatos)
{
    const char* t = "Calcular secuencia";
    ErrorTrap trap;
    std::int32_t secuencia = 0;
    trap.step(t, [&] {
        const std::string consulta = "SELECT SECUENCIA FROM DECLARACIONES WHERE DEC_NIF = " + literal(m_strNif) +
                                     " AND MODELO = " + literal(m_strModelo) +
                                     " AND EJERCICIO = " + literal(std::to_string(m_lngEjercicio)) +
                                     " AND PERIODO = " + literal(m_strPeriodo) + " ORDER BY SECUENCIA";
        auto filas = Collection::create();
        if (!booFilas(consulta, filas))
            return;
        // The rows come in ascending order, so the last holds the highest number. Stored sequences
        // 1, 2 and 4 give 5: gaps are not filled. With no rows the answer is 1.
        secuencia = filas->empty() ? 1 : FCC::lngLeerPAN(filas->collection(filas->count())->item(1).toText()) + 1;
    });
    // Runs even after a failed query, so the collection and the record both receive 0 and do not
    // keep an earlier number.
    trap.step(t, [&] { asignar(p_colDatos, iva().strObjetoComun(), "SECUENCIA", Value(secuencia)); });
    m_lngSecuencia = secuencia;
}

// Uses the record's own year and does not test the model; a key without rows deletes nothing. No
// result is returned.
void clsDeclaracion::VaciarProrratas()
{
    ErrorTrap trap;
    trap.step("Cargar prorrata", [&] {
        KOVEL_MAIN::objBDEscritura->booEjecutarSQL("DELETE FROM PRORRATA WHERE DEC_NIF = " + literal(m_strNif) +
                                                       " AND EJERCICIO = " + literal(std::to_string(m_lngEjercicio)) +
                                                       " AND SECUENCIA = " + std::to_string(m_lngSecuencia),
                                                   true, true);
    });
}

// Shared body of the two entity operations, which differ only in the statement generated and the
// box title. It opens no transaction: called from booMEM_BAS it runs on the same write database
// and so inside the one open there.
bool clsDeclaracion::booAltaBajaEntidad(const CollectionPtr& p_colDatos, bool p_booAlta, const char* p_strTitulo)
{
    ErrorTrap trap;
    bool bien = false;
    trap.step(p_strTitulo, [&] {
        auto lista = Collection::create();
        const bool generada = p_booAlta
                                  ? sql().booGenerarINSERT("DATOS_ENTIDAD_353", p_colDatos, objetos(), lista)
                                  : sql().booGenerarDELETE("DATOS_ENTIDAD_353", p_colDatos, objetos(), lista);
        // One entity is one row, so exactly one statement is expected. With any other count
        // nothing is executed and the answer is False.
        if (!generada || lista->count() != 1)
            return;
        bien = KOVEL_MAIN::objBDEscritura->booEjecutarSQL(lista->item(1).toText(), true, true);
    });
    return bien && trap.ok();
}

bool clsDeclaracion::booAltaEntidad353(const CollectionPtr& p_colDatos)
{
    return booAltaBajaEntidad(p_colDatos, true, "booAltaEntidad353");
}

bool clsDeclaracion::booBajaEntidad353(const CollectionPtr& p_colDatos)
{
    return booAltaBajaEntidad(p_colDatos, false, "booBajaEntidad353");
}
