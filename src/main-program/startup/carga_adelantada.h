// The read database's definitions, loaded ahead of their steps.
//
// Six steps of the start load the screen, object, record-format,
// SQL-connection, code-list and error definitions from the read database,
// one after the other on the user-interface thread: about half of an
// ordinary start. None of them depends on what the steps before it do, only
// on the read database, whose path is known from the development options
// alone. So Main starts the same loads on worker threads as it begins, each
// worker through a read-only connection of its own, and each of those steps
// takes its worker's result only when
//   - the worker's load succeeded without asking for a single message box
//     (boxes cannot be shown from a worker: they are counted, not shown),
//   - from the file the step reads: the same path, and the file unchanged
//     since the worker opened it (device, inode, size, modification time);
// otherwise the step loads as it always did, so a failure is still reported
// by its own step, in its own words, in order.
//
// Each load is written once, below, and used by both the worker and the
// step, so the two cannot drift apart.
#pragma once

#include "platform/collection.h"

#include <memory>
#include <string>

class clsGestorConexSQL;
class clsGestorErrores;
class clsGestorPantallas;
class clsInterfazAlmacDAO36;
class clsgestorObjetos;
namespace kovel::registros {
class clsProcesadorFicheros;
}

namespace KOVEL_MAIN {

// What a load gives: the object it built (kept even when the load failed
// part-way, as the steps keep it) and whether it loaded.
template <class T>
struct Carga {
    std::shared_ptr<T> objeto;
    bool bien = false;
};

// The loads, through the read database held by p_BDL.
Carga<clsGestorPantallas> CargarPantallas(clsInterfazAlmacDAO36& p_BDL);
Carga<clsgestorObjetos> CargarObjetos(clsInterfazAlmacDAO36& p_BDL);
Carga<kovel::registros::clsProcesadorFicheros> CargarFormatos(clsInterfazAlmacDAO36& p_BDL);
Carga<clsGestorConexSQL> CargarConexionesSQL(const std::shared_ptr<clsInterfazAlmacDAO36>& p_BDL);
Carga<kovel::Collection> CargarListas(clsInterfazAlmacDAO36& p_BDL);
// p_strRutaBDL is the path the error manager keeps as its read database's.
Carga<clsGestorErrores> CargarErrores(clsInterfazAlmacDAO36& p_BDL, const std::string& p_strRutaBDL);

namespace carga_adelantada {

// Starts the workers on the read database at p_strRutaBDL (after waiting
// for those of an earlier start, if any), and the one that opens the work
// database at p_strRutaBDTrabajo ahead, unless that is empty.
void Empezar(const std::string& p_strRutaBDL, const std::string& p_strRutaBDTrabajo = {});

// The work database of the installation the INI file records, for Empezar:
// empty on a first start and where a network installation's folder is not
// given yet, when no work database exists to open ahead (a database the
// start's own steps would then make or copy there, opened ahead or not
// depending on how soon the worker ran, would make one start's calls
// differ from the next's). The caller reads it on its own thread before
// the workers start, so that the reading has one place in every start.
std::string RutaBDTrabajoInstalada(const std::string& p_strFicheroINI);

// The worker's result for the read database at p_strRutaBDL, waiting for
// it if need be; null when there is none to take (nothing started, another
// path, a failure, a box asked for, a changed file, or already taken).
std::shared_ptr<clsGestorPantallas> Pantallas(const std::string& p_strRutaBDL);
std::shared_ptr<clsgestorObjetos> Objetos(const std::string& p_strRutaBDL);
std::shared_ptr<kovel::registros::clsProcesadorFicheros> Formatos(const std::string& p_strRutaBDL);
std::shared_ptr<clsGestorConexSQL> ConexionesSQL(const std::string& p_strRutaBDL);
kovel::CollectionPtr Listas(const std::string& p_strRutaBDL);
std::shared_ptr<clsGestorErrores> Errores(const std::string& p_strRutaBDL);

// Waits for the workers and drops whatever no step took.
void Terminar();

} // namespace carga_adelantada

} // namespace KOVEL_MAIN
