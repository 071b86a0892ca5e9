// The engine state of the VAT library: what the main program hands to
// clsGestorIVA at start-up (the names of a return's objects, the managers,
// the code lists) and what the engine builds from them (the simplified-
// regime heading lists and the activity-heading catalogue), plus the current
// language. It belongs to the library, not to an engine instance: it is held
// once per process and every instance, calculation and validation reads the
// same values. Nothing of a return is ever kept here.
//
// Life of the state:
//   empty        -> in a new process: no names, no manager, language "C";
//   named        -> after booInicializar (names, model-310 flag, exercise);
//   set up       -> after booPasarObjetos (managers, lists, catalogue);
//   released     -> when an engine instance ends: managers, lists and
//                   catalogue dropped, names, flag, exercise and language kept.
// A calculation before set-up finds no object manager: gestorObjetosIVA()
// raises a run-time error that the calling procedure traps and shows.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>

class clsgestorObjetos;
class clsInterfazAlmacDAO36;
class clsGestorMensajes;
class clsControlEpigrafes;

struct EstadoIVA {
    // Object names, stored as given and never checked.
    std::string strTit;
    std::string strDecl;
    std::string strComun;
    std::string str303;
    std::string str310;
    std::string str390;
    std::string str391;
    std::string str322;
    std::string str353;
    std::string strEntidad_353;
    std::string strListaEntidades;
    std::string strFact;
    std::string strCab;
    bool booModelo310 = false;
    std::int32_t lngEjercicioVigente = 0;

    // Shared with the main program: neither copied nor freed here.
    std::shared_ptr<clsgestorObjetos> GObj;
    std::shared_ptr<clsInterfazAlmacDAO36> IDL;
    std::shared_ptr<clsGestorMensajes> GMen;
    kovel::CollectionPtr colEpigrafes;
    kovel::CollectionPtr colEpigrafesSimp;
    kovel::CollectionPtr colSecciones;
    kovel::CollectionPtr colSiglas;
    kovel::CollectionPtr colProvincias;
    kovel::CollectionPtr colPeriodos;
    kovel::CollectionPtr colCNAE;
    kovel::CollectionPtr colTipoProrrata;

    // Built and owned by the engine.
    kovel::CollectionPtr colEpigSimpAgr;
    kovel::CollectionPtr colEpigSimpNoAgr391;
    kovel::CollectionPtr colEpigSimpNoAgr310;
    kovel::CollectionPtr colEpigSimpNoAgr310Com;
    std::shared_ptr<clsControlEpigrafes> objControlEpigrafes;

    std::string strIdioma = "C";
};

// The one state of the process.
EstadoIVA& estadoIVA();

// The object manager of the state; throws RuntimeError 91 ("Object variable
// or With block variable not set") when none was handed over yet.
clsgestorObjetos& gestorObjetosIVA();
