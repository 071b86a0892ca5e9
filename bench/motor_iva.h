// The VAT engine as the main program sets it up, on the generated read
// database, for the benchmarks of whole-return recalculation; and the copy
// of a return value by value, their baseline (what touching every box once
// costs).
#pragma once

#include "build_paths.h"
#include "vat/gestor_iva.h"

#include "database/interfaz_almac_dao36.h"
#include "errors/gestor_errores.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/collection.h"
#include "platform/currency.h"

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

// The error manager on the generated read database, for the benchmarks
// that validate into an error list.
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

// A 353 return of 50 entities, the first one dominant, with results of both
// signs, participations and a supplementary mark.
inline kovel::CollectionPtr declaracion353()
{
    auto datos = kovel::Collection::create();
    for (const char* o : {"DECLARANTE", "DECLARACION", "CABECERA", "DEC_353"})
        datos->add(motor().instancia(o), o);
    auto poner = [&](const char* o, const char* p, kovel::Value v) { datos->collection(o)->item(p) = std::move(v); };
    poner("DECLARACION", "MODELO", kovel::Value("353"));
    poner("DECLARACION", "PERIODO", kovel::Value("E"));
    poner("DECLARACION", "EJERCICIO", kovel::Value(std::int32_t(2010)));
    poner("DECLARANTE", "NIF", kovel::Value("B12345678"));
    poner("DECLARANTE", "SIT_TRIB_GRUPO", kovel::Value("S"));
    poner("DEC_353", "COMP_ANTERIOR", kovel::Value(*kovel::Currency::parse("1500.25")));
    poner("DEC_353", "AUT_COMP", kovel::Value("S"));
    poner("DEC_353", "INGRESADO_ANTERIOR", kovel::Value(*kovel::Currency::parse("800")));
    auto lista = kovel::Collection::create();
    for (int i = 0; i < 50; ++i) {
        auto entidad = motor().instancia("ENTIDAD_353");
        const std::string nif = "A" + std::to_string(10000000 + i);
        entidad->item("NIF") = kovel::Value(nif);
        entidad->item("DOMINANTE") = kovel::Value(std::string(i == 0 ? "X" : ""));
        entidad->item("PARTICIP") = kovel::Value(*kovel::Currency::parse("75"));
        const std::string rdo = (i % 3 == 0 ? "-" : "") + std::to_string(1000 + 37 * i) + ".45";
        entidad->item("RDO_322") = kovel::Value(*kovel::Currency::parse(rdo));
        lista->add(entidad, "ENTIDAD_" + nif);
    }
    datos->add(lista, "LISTA_ENTIDADES");
    return datos;
}

} // namespace bench_iva
