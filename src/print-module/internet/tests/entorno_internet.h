// The environment of the internet filing's tests: the real object store,
// messages and error manager over the generated read database, a
// declaration processor holding them, the twelve objects of each
// declaration, and a model class double whose answers a test sets.
#pragma once

#include "platform/collection.h"
#include "platform/database.h"
#include "platform/testing/recording_message_boxes.h"
#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/core/cls_qorika.h"

#include <memory>
#include <string>
#include <vector>

namespace internet_prueba {

// The model class as the internet steps call it: the print map is INTERNET's
// and DECLARANTE's values; the payment answer is the test's.
class ModeloDoble : public tormik::clsDeclaracionModelo {
public:
    explicit ModeloDoble(std::shared_ptr<clsgestorObjetos> p) : objetos(std::move(p)) {}
    void Inicializar(std::shared_ptr<gmi::ClsGestorErrores>&, std::shared_ptr<gmi::clsGestorMensajes>&,
                     std::shared_ptr<gmi::clsGestorParametros>&, std::shared_ptr<clsgestorObjetos>&) override {}
    bool booNuevo(kovel::CollectionPtr&) override { return true; }
    void lngNumeroDeclaracionProceso(std::int32_t) override {}
    bool booValidar(kovel::CollectionPtr&, kovel::CollectionPtr&, bool&) override { return true; }
    bool booObtenerMAC_FIC(kovel::CollectionPtr&, kovel::CollectionPtr&) override { return true; }
    bool booObtenerMAC_IMP(kovel::CollectionPtr& v, kovel::CollectionPtr& mapa) override;
    bool booFormaPagoResultadoXML(kovel::CollectionPtr& v, bool domiciliacion, std::int32_t& formaPago,
                                  std::string& textoPago, std::int32_t& resultado, std::string& tipo,
                                  std::string& importeResultado, std::string& importe) override;
    void DebugValores(const std::string&, kovel::CollectionPtr&) override {}
    std::int32_t lngTotEntidades() override { return totalEntidades; }
    bool booObtenerMAC_IMP_Ent(std::int32_t posicion, kovel::CollectionPtr& v, kovel::CollectionPtr& mapa) override;

    std::shared_ptr<clsgestorObjetos> objetos;
    // The answers.
    bool formaPagoCorrecta = true;
    bool mapaCorrecto = true;
    std::string tipoResultado = "I";
    std::string importeResultado = "160,00";
    std::int32_t totalEntidades = 0;
    // The key of the entity's NIF in an entity map (the format's NIF_ENT).
    std::int32_t contadorNIFEntidad = 0;
    // What it was asked.
    std::vector<bool> domiciliaciones;
    std::vector<std::string> textosLeidos;   // FORMA_PAGO when asked for the payment
    std::vector<std::int32_t> posicionesEntidad;
    int mapasPedidos = 0;
};

class Entorno {
public:
    Entorno();
    ~Entorno();

    // A new declaration's twelve objects, appended to declaraciones.
    kovel::CollectionPtr nueva();
    kovel::Value valor(const kovel::CollectionPtr& v, const std::string& objeto, const std::string& propiedad) const;
    std::string texto(const kovel::CollectionPtr& v, const std::string& objeto, const std::string& propiedad) const;
    void poner(const kovel::CollectionPtr& v, const std::string& objeto, const std::string& propiedad,
               const kovel::Value& valor);
    std::string clave(const std::string& propiedad) const;   // "K_" + INTERNET counter
    // The run's entries as "code type|reference|text".
    std::vector<std::string> entradas() const;
    std::string mensaje(const std::string& codigo) const;

    kovel::testing::RecordingMessageBoxes cajas;
    std::shared_ptr<kovel::db::Database> db;
    std::shared_ptr<clsgestorObjetos> objetos;
    tormik::clsQORIKA q;
    std::shared_ptr<ModeloDoble> modelo;
    kovel::CollectionPtr declaraciones = kovel::Collection::create();
    kovel::CollectionPtr errores = kovel::Collection::create();
};

} // namespace internet_prueba
