// The main program's managers loaded from the generated read database as the
// start-up loads them, on a scratch copy of the empty work database, for the
// benchmarks of the model screens; `registrar` registers the screens measured.
#pragma once

#include "database/interfaz_almac_dao36.h"
#include "errors/gestor_errores.h"
#include "main-program/controls/ctl_text_box.h"
#include "main-program/declarations/declaracion.h"
#include "main-program/declarations/window/pantalla_modelo.h"
#include "main-program/declarations/window/registro_pantallas.h"
#include "main-program/startup/kovel_main.h"
#include "main-program/startup/motor.h"
#include "main-program/startup/pantallas.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/currency.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "screens/cls_gestor_pantallas.h"
#include "sql/gestor_conex_sql.h"

#include <QCoreApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace bench_programa {

// An inline function with a static local gives the whole program a single folder, created at the
// first call and kept until the program ends.
inline kovel::testing::ScratchFolder& carpeta()
{
    static kovel::testing::ScratchFolder c;
    return c;
}

// The set-up runs once per program. Later calls return the first result, a failure included, and
// do not run the `registrar` they are given, so the first one must register every screen the
// program measures. Call this before the other helpers: they use the managers it leaves in
// KOVEL_MAIN.
inline bool preparar(const std::function<void()>& registrar)
{
    static const bool bien = [&] {
        using namespace KOVEL_MAIN;
        const std::string lectura = kovel::testing::builtDatabase("KOVELR09.MDB");
        objBDLectura = std::make_shared<clsInterfazAlmacDAO36>();
        if (!objBDLectura->booConectar(lectura, false, true)) return false;
        objBDEscritura = std::make_shared<clsInterfazAlmacDAO36>();
        // The writing side works on a scratch copy, so nothing a screen stores reaches the built
        // database or carries over to another run.
        objBDEscritura->booConectar(kovel::testing::copyOfWorkDatabase(carpeta()), false, false);
        objGestorObjetos = std::make_shared<clsgestorObjetos>();
        objGestorObjetos->booCargarGestorObjetos(objBDLectura->Dtb, "OBJETOS");
        objGestorConexSQL = std::make_shared<clsGestorConexSQL>();
        objGestorConexSQL->booCargarConexiones(objBDLectura);
        objGestorMensajes = std::make_shared<clsGestorMensajes>();
        objGestorMensajes->booInicializar(lectura, "CON", "CON");
        objGestorErrores = std::make_shared<clsGestorErrores>();
        // The table names and the database path go in before booInicializar, which takes no
        // arguments and so cannot be told them later.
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
        // Runs last, when all the managers are in place, and is not reached if the read database
        // or the screens fail to load.
        registrar();
        return true;
    }();
    return bien;
}

// A new return of the taxpayer 12345678Z, as the returns list makes one.
struct Abierta {
    // Both members are shared pointers, so copying an Abierta does not copy the return. Screens
    // given the same one work on the same data, and what one changes the next one sees, even
    // through a const reference.
    std::shared_ptr<clsDeclaracion> decl = std::make_shared<clsDeclaracion>();
    kovel::CollectionPtr datos = kovel::Collection::create();
};

inline Abierta nueva(const std::string& modelo, std::int32_t ejercicio, const std::string& periodo)
{
    using kovel::Value;
    Abierta a;
    auto& o = *KOVEL_MAIN::objGestorObjetos;
    auto dte = kovel::Collection::create();
    o.booCrearObjeto("DECLARANTE", dte);
    o.AsignarValor("DECLARANTE", "NIF", Value("12345678Z"), dte);
    // The taxpayer is put in before booNUEVA, which receives this collection. The DECLARACION read
    // afterwards is not added here: it comes from that call, so the order cannot be changed.
    a.datos->add(dte, "DECLARANTE");
    a.decl->strModelo(modelo);
    a.decl->lngEjercicio(ejercicio);
    a.decl->strPeriodo(periodo);
    a.decl->strNif("12345678Z");
    a.decl->booNUEVA(a.datos);
    auto dcion = a.datos->collection("DECLARACION");
    // Model, year and period are held twice, in the clsDeclaracion and in the DECLARACION object
    // of the data; both must say the same.
    o.AsignarValor("DECLARACION", "MODELO", Value(modelo), dcion);
    o.AsignarValor("DECLARACION", "EJERCICIO", Value(ejercicio), dcion);
    o.AsignarValor("DECLARACION", "PERIODO", Value(periodo), dcion);
    return a;
}

// The tax number of the group's i-th entity (the first is the taxpayer's).
inline std::string nifEntidad353(int i)
{
    char nif[16];
    // Entity 3 becomes E00000003. Nine characters and the terminator fit easily in the buffer, and
    // the return value is a string of its own, so the local array does not escape.
    std::snprintf(nif, sizeof nif, "E%08d", i);
    return i == 0 ? "12345678Z" : nif;
}

// A new 353 of 2010 and the period whose group G0001 holds `entidades`
// entities, the taxpayer dominant with all of it, the others with 60%.
inline Abierta grupo353(const char* periodo, int entidades)
{
    using kovel::Value;
    auto a = nueva("353", 2010, periodo);
    auto& o = *KOVEL_MAIN::objGestorObjetos;
    o.AsignarValor("DECLARANTE", "NUM_GRP", Value("G0001"), a.datos->collection("DECLARANTE"));
    // The list is created only if the new return did not bring one, and is then emptied, so that
    // it ends with exactly `entidades` entries; with 0 it stays empty.
    if (!a.datos->contains("LISTA_ENTIDADES")) a.datos->add(kovel::Collection::create(), "LISTA_ENTIDADES");
    auto lista = a.datos->collection("LISTA_ENTIDADES");
    lista->clear();
    for (int i = 0; i < entidades; ++i) {
        auto e = kovel::Collection::create();
        o.booCrearObjeto("ENTIDAD_353", e);
        const std::string nif = nifEntidad353(i);
        o.AsignarValor("ENTIDAD_353", "NIF", Value(nif), e);
        o.AsignarValor("ENTIDAD_353", "DOMINANTE", Value(i == 0 ? "X" : ""), e);
        // The result grows with the index: entity 3 gets 300 and a share of 60, while the
        // taxpayer, at index 0, gets 0 and 100. The parse results are dereferenced unchecked
        // because the texts are plain whole numbers.
        o.AsignarValor("ENTIDAD_353", "RDO_322", Value(*kovel::Currency::parse(std::to_string(100 * i))), e);
        o.AsignarValor("ENTIDAD_353", "PARTICIP", Value(*kovel::Currency::parse(i == 0 ? "100" : "60")), e);
        // The tax number makes each key distinct, as in ENTIDAD_E00000003.
        lista->add(e, "ENTIDAD_" + nif);
    }
    return a;
}

// The baseline: a bare window of a screen's size created, shown and closed.
inline void ventanaVacia(benchmark::State& state)
{
    for (auto _ : state) {
        QWidget w;
        w.resize(600, 480);
        w.show();
        QCoreApplication::processEvents();
        w.close();
    }
}

// Opening a screen through the register of model screens; budget 100 ms.
inline void abrirPantalla(benchmark::State& state, const char* formulario, const Abierta& a)
{
    state.SetLabel(formulario);
    for (auto _ : state) {
        // The screen is created and destroyed within each iteration, so both count towards the
        // time. The form must have been registered through preparar. Return and data are assigned
        // before show, so that the screen already has them when it appears.
        auto f = pantallas_modelo::Crear(formulario);
        f->objDeclaracion = a.decl;
        f->colDatos = a.datos;
        f->show();
        QCoreApplication::processEvents();
        f->hide();
    }
    state.counters["presupuesto_ms"] = 100;
}

// The leave of a changed box: values taken, screen recalculated, result
// shown; budget 5 ms.
inline void salirDeCasilla(benchmark::State& state, const char* formulario, const char* objeto,
                           const char* propiedad, const Abierta& a)
{
    state.SetLabel(formulario);
    // Opened once outside the loop: here the time is that of leaving the box, not of opening the
    // screen.
    auto f = pantallas_modelo::Crear(formulario);
    f->objDeclaracion = a.decl;
    f->colDatos = a.datos;
    f->show();
    QCoreApplication::processEvents();
    QObject* control = nullptr;
    KOVEL_MAIN::objGestorPantallas->booObtenerReferenciaControl(f.get(), f->strPantalla(), objeto, propiedad, control);
    auto* caja = qobject_cast<ctlTextBox*>(control);
    // Covers two cases, since the cast also gives null for a null pointer: no control found for
    // that object and property, or one that is not a ctlTextBox.
    if (!caja) {
        state.SkipWithError("no box");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        // The text runs from 100 to 149 and then starts again at 100, so it differs from the
        // previous one in each iteration and the box is left with a real change.
        caja->setText(QString::number(100 + (n++ % 50)));
        // The signal is emitted by hand, so the measure does not depend on the window having the
        // focus. Slots connected directly run inside this call, and so within the time.
        emit caja->LostFocus();
    }
    f->hide();
    state.counters["presupuesto_ms"] = 5;
}

} // namespace bench_programa
