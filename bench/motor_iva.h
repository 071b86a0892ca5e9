// The VAT engine as the main program sets it up, on the generated read
// database, for the benchmarks of whole-return recalculation; and the copy
// of a return value by value, their baseline (what touching every box once
// costs).
#pragma once

#include "vat/gestor_iva.h"

#include "database/interfaz_almac_dao36.h"
#include "errors/gestor_errores.h"
#include "errors/lista_errores.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/collection.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace bench_iva {

struct Motor {
    std::shared_ptr<clsgestorObjetos> objetos = std::make_shared<clsgestorObjetos>();
    std::shared_ptr<clsInterfazAlmacDAO36> lectura = std::make_shared<clsInterfazAlmacDAO36>();
    std::shared_ptr<clsGestorMensajes> mensajes = std::make_shared<clsGestorMensajes>();
    clsGestorIVA motor;

    Motor()
    {
        using kovel::Collection;
        const std::string ruta = std::string(KOVEL_BUILD_DATA_DIR) + "/KOVELR09.MDB";
        if (!lectura->booConectar(ruta, false, true) || !objetos->booCargarGestorObjetos(lectura->Dtb, "OBJETOS")) {
            std::fprintf(stderr, "%s cannot be read\n", ruta.c_str());
            std::exit(1);
        }
        mensajes->booInicializar(ruta, "CON", "CON");
        auto listas = Collection::create();
        lectura->booAgregarLista("PERIODOS", "VALOR", false, "TXTCAS", "TXTEUS", "ORDEN", "LISTA_PERIODOS", listas);
        motor.booInicializar("Titulo", "DECLARANTE", "DECLARACION", "DEC_303", "DEC_310", "DEC_390", "DEC_391",
                             "DEC_322", "DEC_353", "ENTIDAD_353", "LISTA_ENTIDADES", "FACTURAS", "CABECERA", false,
                             2010);
        auto vacia = [] { return Collection::create(); };
        if (!motor.booPasarObjetos(objetos, lectura, mensajes, vacia(), vacia(), vacia(), vacia(), vacia(),
                                   listas->collection("PERIODOS"), vacia(), vacia())) {
            std::fprintf(stderr, "the engine did not set up\n");
            std::exit(1);
        }
    }

    // A new instance of the object with its definition's defaults.
    kovel::CollectionPtr instancia(const char* objeto)
    {
        auto inst = kovel::Collection::create();
        objetos->booCrearObjeto(objeto, inst);
        return inst;
    }
};

inline Motor& motor()
{
    static Motor m;
    return m;
}

// A copy of the return value by value, nested collections (the entity
// list) included.
inline kovel::CollectionPtr copia(const kovel::CollectionPtr& col)
{
    auto nueva = kovel::Collection::create();
    for (const auto& e : *col) {
        if (auto anidada = e.value.objectAs<kovel::Collection>())
            nueva->add(copia(anidada), e.key);
        else
            nueva->add(e.value, e.key);
    }
    return nueva;
}

// The error manager of the generated read database, for validations run
// into a new error list.
inline std::shared_ptr<clsGestorErrores> gestorErrores()
{
    static std::shared_ptr<clsGestorErrores> g = [] {
        auto e = std::make_shared<clsGestorErrores>();
        e->strTablaErrores("LISTA_ERRORES");
        e->strTablaMaestroObjetos("MAESTRO_OBJETOS");
        e->strTablaObjetos("OBJETOS");
        e->strBDL(std::string(KOVEL_BUILD_DATA_DIR) + "/KOVELR09.MDB");
        if (!e->booInicializar()) {
            std::fprintf(stderr, "the error manager did not set up\n");
            std::exit(1);
        }
        return e;
    }();
    return g;
}

} // namespace bench_iva
