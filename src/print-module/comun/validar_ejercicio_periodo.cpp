// The year and period check of a return: the year and the period must be
// valid for the model by the run's period rules; then the print module
// refuses the fourth quarter, December on paper, and a 303's December filed
// by internet without the monthly-refund mark.
#include "print-module/comun/cls_comun.h"
#include "print-module/comun/lectura_comprobaciones.h"

#include "periods/control_periodo.h"
#include "platform/runtime_error.h"
#include "platform/value.h"
#include "print-module/core/principal.h"

using kovel::CollectionPtr;
using kovel::ErrorTrap;
using tormik::comprobaciones::Anotar;
using tormik::comprobaciones::Lector;

namespace tormik {

namespace {

kovel::periods::clsControlPeriodo& reglasPeriodo()
{
    if (!Principal::objControlPeriodo)
        throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
    return *Principal::objControlPeriodo;
}

} // namespace

bool clsComun::booValidarEjercicioPeriodo(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores,
                                          std::int32_t p_lngNumeroDeclaracion)
{
    constexpr const char* titulo = "Validar Ejercicio Modelo Periodo";
    ErrorTrap trap;
    Lector leer(*objGestorObjetos, p_colDeclaracion, trap, titulo);
    bool correcto = true;
    auto anotar = [&](const char* codigo) {
        correcto = false;
        trap.step(titulo, [&] { Anotar(*this, p_colDeclaracion, p_colErrores, p_lngNumeroDeclaracion, codigo, "GRV"); });
    };

    const std::int32_t ejercicio = leer.lng("DECLARACION", "EJERCICIO");
    const std::string periodo = leer.str("DECLARACION", "PERIODO");
    const std::string modelo = leer.str("DECLARACION", "MODELO");
    const bool devolucionMensual = leer.boo("DECLARACION", "RDM");

    // The period rules take the model as a number. A failure inside either
    // test counts as a refusal.
    std::int32_t numeroModelo = 0;
    trap.step(titulo, [&] {
        const double valor = kovel::leadingNumber(strRecuperarModelo(p_colDeclaracion));
        numeroModelo = kovel::Value(valor).toLong().value_or(0);
    });
    bool ejercicioValido = false, periodoValido = false;
    trap.step(titulo, [&] { ejercicioValido = reglasPeriodo().booEjercicioCorrecto(numeroModelo, ejercicio); });
    if (!ejercicioValido)
        anotar("004");
    trap.step(titulo, [&] { periodoValido = reglasPeriodo().booPeriodoCorrecto(numeroModelo, ejercicio, periodo); });
    if (!periodoValido)
        anotar("006");

    if (ejercicioValido && periodoValido) {
        if (periodo == "4") {
            anotar("007");
        } else if (periodo == "D") {
            bool internet = true;   // a failed test goes on as for an internet filing
            trap.step(titulo, [&] { internet = booInternet(); });
            if (!internet)
                anotar("008");
            else if (modelo == "303" && !devolucionMensual)
                anotar("009");
        }
    }
    return trap.ok() && correcto;
}

} // namespace tormik
