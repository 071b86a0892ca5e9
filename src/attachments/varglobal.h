// The library's shared managers, alive from a successful start-up to the
// release that follows the document window (see principal.h): the database
// interface on the user's copy of ZE09.MDB, and the message, screen, object,
// SQL-connection and print managers loaded from it. Empty outside a show
// call; after a failed start-up, what was created stays until the next one
// replaces it.
#pragma once

#include <memory>

class ClsProcesadorImpresion;
class clsGestorConexSQL;
class clsGestorMensajes;
class clsGestorPantallas;
class clsInterfazAlmacDAO36;
class clsgestorObjetos;

namespace adjuntos {

inline std::shared_ptr<clsInterfazAlmacDAO36> objBD;
inline std::shared_ptr<clsGestorMensajes> objGestorMensajes;
inline std::shared_ptr<clsGestorPantallas> objGestorPantallas;
inline std::shared_ptr<clsgestorObjetos> objGestorObjetos;
inline std::shared_ptr<clsGestorConexSQL> objGestorConexSQL;
inline std::shared_ptr<ClsProcesadorImpresion> objProcesadorImpresion;

} // namespace adjuntos
