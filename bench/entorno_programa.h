// The main program's managers loaded from the generated read database as the
// start-up loads them, on a scratch copy of the empty work database, for the
// benchmarks of the model screens; `registrar` registers the screens measured.
#pragma once

#include "database/interfaz_almac_dao36.h"
#include "errors/gestor_errores.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/motor.h"
#include "main-program/startup/pantallas.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "sql/gestor_conex_sql.h"

#include <functional>
#include <memory>
#include <string>

namespace bench_programa {

inline kovel::testing::ScratchFolder& carpeta()
{
    static kovel::testing::ScratchFolder c;
    return c;
}

inline bool preparar(const std::function<void()>& registrar)
{
    static const bool bien = [&] {
        using namespace KOVEL_MAIN;
        const std::string lectura = kovel::testing::builtDatabase("KOVELR09.MDB");
        objBDLectura = std::make_shared<clsInterfazAlmacDAO36>();
        if (!objBDLectura->booConectar(lectura, false, true)) return false;
        objBDEscritura = std::make_shared<clsInterfazAlmacDAO36>();
        objBDEscritura->booConectar(kovel::testing::copyOfWorkDatabase(carpeta()), false, false);
        objGestorObjetos = std::make_shared<clsgestorObjetos>();
        objGestorObjetos->booCargarGestorObjetos(objBDLectura->Dtb, "OBJETOS");
        objGestorConexSQL = std::make_shared<clsGestorConexSQL>();
        objGestorConexSQL->booCargarConexiones(objBDLectura);
        objGestorMensajes = std::make_shared<clsGestorMensajes>();
        objGestorMensajes->booInicializar(lectura, "CON", "CON");
        objGestorErrores = std::make_shared<clsGestorErrores>();
        objGestorErrores->strTablaErrores("LISTA_ERRORES");
        objGestorErrores->strTablaMaestroObjetos("MAESTRO_OBJETOS");
        objGestorErrores->strTablaObjetos("OBJETOS");
        objGestorErrores->strBDL(lectura);
        objGestorErrores->booInicializar();
        pantallas::CrearGestorPantallas();
        if (!pantallas::booCargarGestorPantallas()) return false;
        colListas = kovel::Collection::create();
        booCargarListas();
        motor::booInicializarIVA();
        motor::booPasarObjetosIVA();
        registrar();
        return true;
    }();
    return bien;
}

} // namespace bench_programa
