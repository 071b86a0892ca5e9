// Whether a declaration's result is an amount to pay, and the declarant's
// bank-debit data (CODENT, CODSUC, DIGCON, NUMCTA of DECLARANTE) in the form
// the outputs need: padded with zeros to their defined lengths, or emptied.
#include "print-module/comun/carga_declaracion.h"

#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "print-module/comun/carga_comun.h"

#include <algorithm>

namespace tormik::QORIKA {

using kovel::CollectionPtr;
using kovel::ErrorTrap;
using namespace carga;

namespace {

constexpr const char* kPartesCuenta[] = {"CODENT", "CODSUC", "DIGCON", "NUMCTA"};

struct TotalModelo {
    const char* modelo;
    const char* objeto;
    const char* propiedad;
};

// Model 322 is never an amount to pay.
constexpr TotalModelo kTotales[] = {
    {"303", "DEC_303", "TOTAL"},
    {"310", "DEC_310", "TOTAL_DEUDA"},
    {"390", "DEC_390", "TOT_DT"},
    {"391", "DEC_391", "TOTAL_DEUDA_TRIBUTARIA"},
    {"353", "DEC_353", "TOTAL_DEUDA"},
};

bool soloDigitos(const std::string& t)
{
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

bool booAIngresar(ServiciosCarga& s, const std::string& p_strModelo, CollectionPtr& p_colDeclaracion)
{
    kovel::Currency total;
    ErrorTrap trap;
    for (const auto& t : kTotales) {
        if (p_strModelo != t.modelo)
            continue;
        // A fault while reading leaves the total at 0: not to pay.
        trap.step("booAIngresar", [&] {
            exigir(s.objGestorObjetos)
                .RecuperarValor(t.objeto, t.propiedad, total, exigir(p_colDeclaracion).collection(t.objeto));
        });
    }
    return total.raw() > 0;
}

bool booDatosDomiciliacion(ServiciosCarga& s, CollectionPtr& p_colValores)
{
    double suma = 0;
    ErrorTrap trap;
    for (const char* parte : kPartesCuenta) {
        // A part that cannot be read counts as empty.
        trap.step("booDatosDomiciliacion", [&] {
            std::string texto;
            exigir(s.objGestorObjetos)
                .RecuperarValor("DECLARANTE", parte, texto, exigir(p_colValores).collection("DECLARANTE"));
            suma += kovel::leadingNumber(texto);
        });
    }
    return suma > 0;
}

bool booFormatearDatosDomiciliacion(ServiciosCarga& s, CollectionPtr& p_colValores)
{
    ErrorTrap trap;
    for (const char* parte : kPartesCuenta) {
        trap.step("booFormatearDatosDomiciliacion", [&] {
            auto& objetos = exigir(s.objGestorObjetos);
            const CollectionPtr declarante = exigir(p_colValores).collection("DECLARANTE");
            std::string texto;
            objetos.RecuperarValor("DECLARANTE", parte, texto, declarante);
            const std::int32_t longitud = objetos.lngNumero("DECLARANTE", parte);
            std::string cifras = kovel::text::trim(texto);
            // An empty or non-numeric part is left as it is; the main program
            // writes digits only.
            if (!soloDigitos(cifras))
                return;
            // The number with at least the part's length in digits: leading
            // zeros beyond the length go, a longer number keeps every digit.
            cifras.erase(0, std::min(cifras.find_first_not_of('0'), cifras.size() - 1));
            if (static_cast<std::int32_t>(cifras.size()) < longitud)
                cifras.insert(0, static_cast<std::size_t>(longitud) - cifras.size(), '0');
            objetos.AsignarValor("DECLARANTE", parte, kovel::Value(cifras), declarante);
        });
    }
    return trap.ok();
}

bool booVaciarDatosDomiciliacion(ServiciosCarga& s, CollectionPtr& p_colValores)
{
    ErrorTrap trap;
    for (const char* parte : kPartesCuenta) {
        trap.step("booVaciarDatosDomiciliacion", [&] {
            exigir(s.objGestorObjetos)
                .AsignarValor("DECLARANTE", parte, kovel::Value(std::string()),
                              exigir(p_colValores).collection("DECLARANTE"));
        });
    }
    return trap.ok();
}

bool booAIngresar(clsQORIKA& p_objQORIKA, const std::string& p_strModelo, CollectionPtr& p_colDeclaracion)
{
    auto s = ServiciosCarga::de(p_objQORIKA);
    return booAIngresar(s, p_strModelo, p_colDeclaracion);
}

bool booDatosDomiciliacion(clsQORIKA& p_objQORIKA, CollectionPtr& p_colValores)
{
    auto s = ServiciosCarga::de(p_objQORIKA);
    return booDatosDomiciliacion(s, p_colValores);
}

bool booFormatearDatosDomiciliacion(clsQORIKA& p_objQORIKA, CollectionPtr& p_colValores)
{
    auto s = ServiciosCarga::de(p_objQORIKA);
    return booFormatearDatosDomiciliacion(s, p_colValores);
}

bool booVaciarDatosDomiciliacion(clsQORIKA& p_objQORIKA, CollectionPtr& p_colValores)
{
    auto s = ServiciosCarga::de(p_objQORIKA);
    return booVaciarDatosDomiciliacion(s, p_colValores);
}

} // namespace tormik::QORIKA
