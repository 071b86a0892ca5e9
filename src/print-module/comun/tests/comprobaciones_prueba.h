// What the tests of the common checks share: a clsComun lent real managers
// loaded from the generated read database (object definitions MI_OBJETOS,
// messages MI_MENSAJES), the run's heading catalogue and period rules, a
// return built in memory from the definitions, and the error entries the
// checks made, read back as (code, type, additional text, reference).
//
// Every test records the message boxes: a data problem never opens one.
#pragma once

#include "objects/gestor_objetos.h"
#include "periods/control_periodo.h"
#include "platform/collection.h"
#include "platform/currency.h"
#include "platform/database.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/value.h"
#include "print-module/comun/cls_comun.h"
#include "print-support/gmi/gestor_errores.h"
#include "print-support/gmi/gestor_mensajes.h"
#include "print-support/gmi/gestor_parametros.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace tormik::pruebas {

// One error entry as a check made it.
struct Entrada {
    std::string codigo, tipo, texto, referencia;
    bool operator==(const Entrada&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Entrada& e);

// An amount from its text ("999999999.99", "-0.0001").
kovel::Currency cur(const char* p_texto);

// A value to put into the return: object, property, value.
struct Dato {
    std::string objeto, propiedad;
    kovel::Value valor;
};

class ComprobacionesPrueba : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;
    // A fresh return and error collection for the next row of a table; the
    // row before must have opened no box.
    void nueva();

    // The return's values, through the object store (a value of the wrong
    // memory type would open a box, which the test then reports).
    void poner(const std::string& p_objeto, const std::string& p_propiedad, const kovel::Value& p_valor);
    void poner(const std::vector<Dato>& p_datos);
    kovel::Value valor(const std::string& p_objeto, const std::string& p_propiedad);
    // The model of the return and whether the run files by internet.
    void modelo(const std::string& p_modelo);
    void internet(bool p_booInternet);
    // The run's period rules for the return's taxpayer.
    void reglasPeriodo(const std::string& p_strRDM, bool p_booTrimestral);

    // The entries made so far; the expected entry of a code, with the
    // reference the return carries.
    std::vector<Entrada> entradas() const;
    Entrada esperada(const std::string& p_codigo, const std::string& p_tipo, const std::string& p_texto = {}) const;
    std::vector<Entrada> esperadas(const std::vector<std::vector<std::string>>& p_filas) const;
    // The text of a "MEN" label in Spanish.
    std::string etiqueta(const std::string& p_codigo) const;
    // The boxes that a data problem must never open.
    std::vector<std::string> cajas() const { return m_cajas->titles(); }
    void olvidarCajas() { m_cajas->clear(); }

public:
    static constexpr std::int32_t kNumero = 7;
    static constexpr const char* kReferencia = "REF0000007";

    static std::shared_ptr<kovel::db::Database> s_base;
    static std::shared_ptr<clsgestorObjetos> s_objetos;
    static std::shared_ptr<gmi::clsGestorMensajes> s_mensajes;

protected:
    std::unique_ptr<kovel::testing::RecordingMessageBoxes> m_cajas;
    clsComun m_comun;
    kovel::CollectionPtr m_declaracion;
    kovel::CollectionPtr m_errores;
};

} // namespace tormik::pruebas
