// Test support of the VAT engine: the engine set up as the main program sets
// it up (the object names, the object manager, message manager and read
// database of the generated KOVELR09.MDB, the periods list), returns built
// from the real object definitions, and boxes written and read in a compact
// text form so that tables of cases stay short.
#pragma once

#include "vat/gestor_iva.h"

#include "platform/collection.h"
#include "platform/currency.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class clsgestorObjetos;
class clsInterfazAlmacDAO36;
class clsGestorMensajes;

namespace motor_prueba {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::Value;
using kovel::testing::money;

// One box: object, property and its value as text ("12.50" for an amount,
// "2010" for a number, the text itself for a text).
struct Casilla {
    std::string objeto;
    std::string propiedad;
    std::string valor;
};
using Casillas = std::vector<Casilla>;

// The managers of the generated read database, loaded once per test program.
struct Gestores {
    std::shared_ptr<clsgestorObjetos> objetos;
    std::shared_ptr<clsInterfazAlmacDAO36> lectura;
    std::shared_ptr<clsGestorMensajes> mensajes;
    CollectionPtr periodos;
};
const Gestores& gestores();

// The thirteen object names the main program gives the engine.
void inicializarNombres(clsGestorIVA& motor);
// booInicializar and booPasarObjetos as the main program calls them; the
// code lists other than the periods are empty.
bool prepararMotor(clsGestorIVA& motor);

// A new return of the model: DECLARANTE, DECLARACION, CABECERA, the model
// object and, for 390 and 391, FACTURAS, each with its definition's defaults; MODELO
// holds the model.
CollectionPtr nuevaDeclaracion(const std::string& modelo);

// Writes the boxes into the return (the property must exist; its present
// value's type decides how the text is read).
void poner(const CollectionPtr& datos, const Casillas& casillas);
// The box's value as text in the same form ("" for a zero amount is not
// used: amounts read "0").
std::string leer(const CollectionPtr& datos, const std::string& objeto, const std::string& propiedad);
// Every box whose value differs from the expected one, as
// "OBJ.PROP: 'got' (expected 'want')".
std::vector<std::string> diferencias(const CollectionPtr& datos, const Casillas& esperadas);

// A deep copy of a return (instances copied value by value).
CollectionPtr copia(const CollectionPtr& datos);
// Every box that differs between two returns, as "OBJ.PROP: 'a' -> 'b'".
std::vector<std::string> cambios(const CollectionPtr& antes, const CollectionPtr& despues);

// A case of a table: a new return of the model, the boxes written before the
// calculation and those expected after it.
struct Caso {
    const char* nombre;
    std::string modelo;
    Casillas entrada;
    Casillas esperado;
};
// Runs the calculation on each case, reporting the boxes that differ.
void probar(const std::vector<Caso>& casos, const std::function<void(const CollectionPtr&)>& calculo);

// A fixture with an engine set up and a recorder of boxes.
class Motor : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The titles and texts of the boxes shown, as "title: text".
    std::vector<std::string> cajasMostradas() const;

    kovel::testing::RecordingMessageBoxes cajas;
    std::unique_ptr<clsGestorIVA> motor;
};

} // namespace motor_prueba
