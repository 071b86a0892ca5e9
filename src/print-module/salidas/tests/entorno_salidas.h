// The environment of the output steps' tests: a small definitions table of
// the objects the steps read and write, the twelve instances of one
// declaration, the messages they ask for, a parameter file and a context
// whose services are plain doubles a test may replace.
#pragma once

#include "objects/gestor_objetos.h"
#include "platform/currency.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "print-module/salidas/contexto_salidas.h"
#include "print-support/gmi/gestor_mensajes.h"
#include "print-support/gmi/gestor_parametros.h"

#include <memory>
#include <string>

namespace salidas_prueba {

// An amount written as the tests write it ("1234.56").
inline kovel::Currency importe(const char* t) { return *kovel::Currency::parse(t); }

class Entorno {
public:
    Entorno();

    // Reads and writes a property of the declaration's instances.
    kovel::Value valor(const std::string& objeto, const std::string& propiedad) const;
    std::string texto(const std::string& objeto, const std::string& propiedad) const;
    void poner(const std::string& objeto, const std::string& propiedad, const kovel::Value& v);
    // Sets a parameter of the run (and the ZEV entry of the parameter file).
    void parametro(const std::string& nombre, const std::string& valor);
    void zev(bool activo);

    kovel::testing::RecordingMessageBoxes cajas;
    kovel::testing::ScratchFolder carpeta;
    std::shared_ptr<kovel::db::Database> db;
    clsgestorObjetos gestor;
    gmi::clsGestorMensajes mensajes;
    gmi::clsGestorParametros parametros;
    kovel::CollectionPtr colValores;
    salidas::Contexto ctx;
};

} // namespace salidas_prueba
