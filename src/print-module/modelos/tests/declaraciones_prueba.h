// Returns built in memory for the declaration classes' tests: the real object
// store over the generated definitions (MI_OBJETOS), the real message table,
// a fresh error collection, and the class made through the run's model
// registry. The clean-return builders give a return of each model that the
// common checks and the model's own rules accept without a finding beyond
// the warnings a real clean return gets; a test changes only what it is
// about.
#pragma once
#include "platform/collection.h"
#include "platform/currency.h"
#include "platform/database.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class clsgestorObjetos;
class clsControlEpigrafes;
namespace gmi {
class ClsGestorErrores;
class clsGestorMensajes;
class clsGestorParametros;
} // namespace gmi
namespace tormik {
class clsDeclaracionModelo;
}

namespace modelos::prueba {

// One finding as the error collection holds it.
struct Hallazgo {
    std::string codigo;
    std::string tipo;
    std::string texto;   // the whole description: message text, a blank, extra text
    bool operator==(const Hallazgo&) const = default;
};

// The run's lent managers, loaded once from the generated read database.
struct Gestores {
    std::shared_ptr<kovel::db::Database> db;
    std::shared_ptr<clsgestorObjetos> objetos;
    std::shared_ptr<gmi::clsGestorMensajes> mensajes;
    std::shared_ptr<clsControlEpigrafes> epigrafes;
    static Gestores& compartidos();
};

class Declaracion {
public:
    // A new return of the model, its twelve objects created, on a run that
    // files by internet or prints on paper.
    Declaracion(const std::string& p_strModelo, bool p_booInternet,
                std::shared_ptr<clsgestorObjetos> p_objObjetos = nullptr);

    // Values by memory type; a property the store does not define fails the test.
    Declaracion& importe(const std::string& p_strObjeto, const std::string& p_strPropiedad, const std::string& p_strImporte);
    Declaracion& marca(const std::string& p_strObjeto, const std::string& p_strPropiedad, bool p_boo);
    Declaracion& texto(const std::string& p_strObjeto, const std::string& p_strPropiedad, const std::string& p_str);
    Declaracion& entero(const std::string& p_strObjeto, const std::string& p_strPropiedad, std::int32_t p_lng);

    // The run's period rules for the return (the core sets them per return).
    void reglasPeriodo(std::int32_t p_lngEjercicio, bool p_booRDM, bool p_booTrimestral);

    bool booValidar(bool p_booNuevosPorcentajes);
    // The findings of every call so far, in order.
    std::vector<Hallazgo> hallazgos() const;
    // Only (code, type), in order, for table tests.
    std::vector<std::string> codigos() const;

    tormik::clsDeclaracionModelo& objeto() { return *m_objDeclaracion; }
    kovel::CollectionPtr& valores() { return m_colValores; }
    kovel::CollectionPtr& errores() { return m_colErrores; }
    clsgestorObjetos& objetos() { return *m_objObjetos; }
    const std::string& modelo() const { return m_strModelo; }

private:
    std::string m_strModelo;
    std::shared_ptr<tormik::clsDeclaracionModelo> m_objDeclaracion;
    std::shared_ptr<gmi::ClsGestorErrores> m_objGestorErrores;
    std::shared_ptr<clsgestorObjetos> m_objObjetos;
    kovel::CollectionPtr m_colValores;
    kovel::CollectionPtr m_colErrores;
};

// Clean returns. 303 and 322 by the forms of the flag given; 390 is annual.
Declaracion limpia303(bool p_booInternet, bool p_booNuevosPorcentajes);
Declaracion limpia390(bool p_booInternet);
Declaracion limpia322(bool p_booInternet, bool p_booNuevosPorcentajes);

// Validates the return and checks, in the caller's trace: its findings
// ("code type", in order) are the expected ones, the result is False exactly
// when one of them is serious, and no message box opened.
void comprobarValidacion(Declaracion& p_d, bool p_booNuevosPorcentajes, const std::vector<std::string>& p_esperados);

// "code type" of a finding, the form of codigos().
std::string par(const char* p_strCodigo, const char* p_strTipo);

// A change made to a return by a test case, and several of them in turn.
using Cambio = std::function<void(Declaracion&)>;
Cambio y(std::vector<Cambio> p_cambios);

} // namespace modelos::prueba
