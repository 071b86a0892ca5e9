// The basic checks every return passes in the print module: mandatory data,
// no negative amounts where the definitions allow none, the direct-debit
// account, the deferment and debt-recognition marks, the main activity
// heading, the result amounts the barcode can carry and, on an internet
// filing, no late-payment interest or surcharge. Every finding is a serious
// error ("GRV"); a check returns False when it entered one or met a
// run-time failure, and runs all its steps whatever the earlier ones found.
#include "print-module/comun/cls_comun.h"
#include "print-module/comun/lectura_comprobaciones.h"

#include "objects/gestor_objetos.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"
#include "print-module/core/principal.h"
#include "validation/bank_account_validator.h"
#include "vat/headings/control_epigrafes.h"

#include <string>
#include <vector>

using kovel::CollectionPtr;
using kovel::Currency;
using kovel::ErrorTrap;
using tormik::comprobaciones::Anotar;
using tormik::comprobaciones::Lector;

namespace tormik {

namespace {

// The largest result amount the barcode carries: 999 999 999.99.
constexpr Currency kResultadoMaximo = Currency::fromRaw(9'999'999'999'900LL);

// The property names of an object in definition order.
std::vector<std::string> propiedades(clsgestorObjetos& p_gestor, const std::string& p_strObjeto)
{
    CollectionPtr lista = kovel::Collection::create();
    p_gestor.ObtenerListaPropiedades(p_strObjeto, lista);
    std::vector<std::string> nombres;
    for (const auto& entrada : *lista)
        nombres.push_back(entrada.value.toText());
    return nombres;
}

// The properties a check of one object walks. The store reports its own
// failures and goes on with empty answers, so a missing instance, or an
// object the definitions do not know (no property at all), would let the
// check pass a return it never read: both are run-time failures of the check.
std::vector<std::string> propiedadesComprobadas(const std::shared_ptr<clsgestorObjetos>& p_gestor,
                                                const CollectionPtr& p_colObjeto, const std::string& p_strObjeto)
{
    // Tested before *p_gestor is formed below: dereferencing a null pointer would not raise an
    // error that the trap could catch.
    if (!p_gestor || !p_colObjeto)
        throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
    std::vector<std::string> nombres = propiedades(*p_gestor, p_strObjeto);
    if (nombres.empty())
        throw kovel::RuntimeError(kovel::err::InvalidArgument, "Object not defined: " + p_strObjeto);
    return nombres;
}

} // namespace

// Walks the properties of one object and enters a 095 with the property's description for each
// mandatory value found missing. Getting the names is a step of its own: without them there is
// nothing to walk, so the check ends with False at once.
bool clsComun::booValidarDatosObligatorios(CollectionPtr& p_colObjeto, CollectionPtr& p_colErrores,
                                           const std::string& p_strObjeto, const std::string& p_strReferencia,
                                           std::int32_t p_lngNumeroDeclaracion)
{
    constexpr const char* titulo = "Validar Datos Obligatorios";
    ErrorTrap trap;
    bool encontrado = false;
    std::vector<std::string> nombres;
    if (!trap.step(titulo, [&] { nombres = propiedadesComprobadas(objGestorObjetos, p_colObjeto, p_strObjeto); }))
        return false;
    for (const std::string& propiedad : nombres) {
        // Each property has its own step, so a failure at one is kept in the trap and the loop
        // goes on with the next.
        trap.step(titulo, [&] {
            if (!objGestorObjetos->booErrorDatoObligatorio(p_strObjeto, propiedad, p_colObjeto))
                return;
            // Set before the description is fetched and the error stored, so the finding counts
            // even if one of those fails.
            encontrado = true;
            const std::string descripcion = objGestorObjetos->strDescripcion(p_strObjeto, propiedad, Principal::strIdioma);
            Principal::AlmacenarError(objGestorErrores, objGestorMensajes, "095", "GRV", p_lngNumeroDeclaracion,
                                      p_strReferencia, p_colErrores, descripcion);
        });
    }
    return trap.ok() && !encontrado;
}

bool clsComun::booValidarCantidadesNoNegativas(CollectionPtr& p_colObjeto, CollectionPtr& p_colErrores,
                                               const std::string& p_strObjeto, const std::string& p_strReferencia,
                                               std::int32_t p_lngNumeroDeclaracion)
{
    constexpr const char* titulo = "Validar Cantidades No Negativas";
    ErrorTrap trap;
    bool encontrado = false;
    std::vector<std::string> nombres;
    if (!trap.step(titulo, [&] { nombres = propiedadesComprobadas(objGestorObjetos, p_colObjeto, p_strObjeto); }))
        return false;
    for (const std::string& propiedad : nombres) {
        trap.step(titulo, [&] {
            if (objGestorObjetos->booAdmiteNegativo(p_strObjeto, propiedad))
                return;
            // The memory type picks the variable and with it the RecuperarValor overload. Types
            // other than "CUR" and "LNG" leave negativo false and pass. The comparison is strict:
            // 0 passes, -0.01 gives 136.
            const std::string tipo = objGestorObjetos->strTipoMemoria(p_strObjeto, propiedad);
            bool negativo = false;
            if (tipo == "CUR") {
                Currency valor;
                objGestorObjetos->RecuperarValor(p_strObjeto, propiedad, valor, p_colObjeto);
                negativo = valor < Currency();
            } else if (tipo == "LNG") {
                std::int32_t valor = 0;
                objGestorObjetos->RecuperarValor(p_strObjeto, propiedad, valor, p_colObjeto);
                negativo = valor < 0;
            }
            if (!negativo)
                return;
            encontrado = true;
            const std::string descripcion = objGestorObjetos->strDescripcion(p_strObjeto, propiedad, Principal::strIdioma);
            Principal::AlmacenarError(objGestorErrores, objGestorMensajes, "136", "GRV", p_lngNumeroDeclaracion,
                                      p_strReferencia, p_colErrores, descripcion);
        });
    }
    return trap.ok() && !encontrado;
}

// Has three outcomes. An account whose parts add up to zero is blanked and raises no error, one
// that clsValBanco accepts is left as it is, and one that it refuses gets a 025. The first outcome
// writes to the caller's declaration, so code that reads the account afterwards finds empty texts.
bool clsComun::booValidarDatosBanco(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores,
                                    std::int32_t p_lngNumeroDeclaracion)
{
    constexpr const char* titulo = "Validar Datos Domiciliación Bancaria";
    // This order fixes what texto[0] to texto[3] hold, and the clsValBanco setters below rely on
    // it. Reordering the names would hand the validator the wrong parts.
    static const char* const partes[] = {"CODENT", "CODSUC", "DIGCON", "NUMCTA"};
    ErrorTrap trap;
    Lector leer(*objGestorObjetos, p_colDeclaracion, trap, titulo);
    std::string texto[4];
    for (int i = 0; i < 4; ++i)
        texto[i] = leer.str("DECLARANTE", partes[i]);

    // The parts are added as numbers, so an account written as zeros is no
    // account at all.
    Currency suma;
    trap.step(titulo, [&] {
        // Parts "0000", "0000", "00" and "0000000000" add up to 0 and count as no account, while
        // "0001" with zeros elsewhere adds up to 1 and goes on to validation. A total that does
        // not fit a Currency is raised as an overflow.
        double total = 0;
        for (const std::string& parte : texto)
            total += kovel::leadingNumber(parte);
        auto convertida = Currency::fromDouble(total);
        if (!convertida)
            throw kovel::RuntimeError(kovel::err::Overflow, "Overflow");
        suma = *convertida;
    });

    if (suma == Currency()) {
        for (const char* parte : partes) {
            trap.step(titulo, [&] {
                CollectionPtr declarante = p_colDeclaracion->collection("DECLARANTE");
                objGestorObjetos->AsignarValor("DECLARANTE", parte, kovel::Value(std::string()), declarante);
            });
        }
        return trap.ok();
    }

    // A failure from here on counts as an account refused.
    bool valida = false;
    // valida is set by the last statement of the step, so an exception in a setter or in
    // booValidar leaves it false.
    trap.step(titulo, [&] {
        clsValBanco banco;
        banco.strEntidad(texto[0]);
        banco.strSucursal(texto[1]);
        banco.strDC(texto[2]);
        banco.strCuenta(texto[3]);
        valida = banco.booValidar();
    });
    if (!valida) {
        trap.step(titulo, [&] { Anotar(*this, p_colDeclaracion, p_colErrores, p_lngNumeroDeclaracion, "025", "GRV"); });
        return false;
    }
    // A failure in an earlier step still makes the result False here, even when the account itself
    // was accepted.
    return trap.ok();
}

// The marks are tested against each other and then, on an internet filing, one by one. These tests
// do not exclude each other: an internet filing with both marks gets 219, 379 and 373.
bool clsComun::booValidarMarcas(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores,
                                std::int32_t p_lngNumeroDeclaracion)
{
    constexpr const char* titulo = "booValidarMarcas";
    ErrorTrap trap;
    Lector leer(*objGestorObjetos, p_colDeclaracion, trap, titulo);
    const bool aplazamiento = leer.boo("DECLARACION", "SOL_APLAZ");
    const bool reconocimiento = leer.boo("DECLARACION", "REC_DEUDA");
    bool encontrado = false;
    auto anotar = [&](const char* codigo) {
        encontrado = true;
        trap.step(titulo, [&] { Anotar(*this, p_colDeclaracion, p_colErrores, p_lngNumeroDeclaracion, codigo, "GRV"); });
    };
    if (aplazamiento && reconocimiento)
        anotar("219");
    bool internet = false;
    // If booInternet fails, internet stays false and its two refusals are skipped; the failure
    // kept in the trap still makes the check return False.
    trap.step(titulo, [&] { internet = booInternet(); });
    if (internet) {
        if (aplazamiento)
            anotar("379");
        if (reconocimiento)
            anotar("373");
    }
    return trap.ok() && !encontrado;
}

// Both checks and changes the declaration: a numeric heading is written back to DECLARANTE in its
// normalised form, and a blank one with a description becomes zeros. With p_booSimplificado the
// heading must also be a main one of that regime.
bool clsComun::booValidarActividadPrincipal(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores,
                                            std::int32_t p_lngNumeroDeclaracion, bool p_booSimplificado)
{
    constexpr const char* titulo = "Validar Actividad Principal";
    ErrorTrap trap;
    Lector leer(*objGestorObjetos, p_colDeclaracion, trap, titulo);
    const std::string epigrafe = leer.str("DECLARANTE", "ACT_EPI");
    const std::string descripcion = leer.str("DECLARANTE", "ACT_DES");
    bool encontrado = false;
    auto anotar = [&](const char* codigo, const std::string& texto) {
        encontrado = true;
        trap.step(titulo, [&] {
            Anotar(*this, p_colDeclaracion, p_colErrores, p_lngNumeroDeclaracion, codigo, "GRV", texto);
        });
    };
    auto escribir = [&](const std::string& valor) {
        trap.step(titulo, [&] {
            CollectionPtr declarante = p_colDeclaracion->collection("DECLARANTE");
            objGestorObjetos->AsignarValor("DECLARANTE", "ACT_EPI", kovel::Value(valor), declarante);
        });
    };

    std::string comprobar = epigrafe;
    if (!kovel::text::trim(epigrafe).empty()) {
        // booEpigrafeNumerico gets this copy and can normalise it, while epigrafe keeps the text
        // as it was read, which message 028 quotes.
        std::string normalizado = epigrafe;
        bool numerico = false;
        trap.step(titulo, [&] { numerico = Principal::booEpigrafeNumerico(normalizado, true); });
        if (!numerico) {
            anotar("028", epigrafe);
        } else {
            comprobar = normalizado;
            escribir(normalizado);
            // An empty text is treated as a blank, which sorts below '0' and so gives 132 as well.
            // The heading is written back before this test: "45000" is stored and then refused
            // with "4" as the text of the message.
            const char primero = normalizado.empty() ? ' ' : normalizado[0];
            if (primero < '0' || primero > '3')
                anotar("132", std::string(1, primero));
        }
    } else if (!kovel::text::trim(descripcion).empty()) {
        // A description without a heading: five zeros, as the main program
        // writes them; the heading checked stays the blank one.
        escribir("00000");
    }

    if (p_booSimplificado) {
        bool principal = false;
        trap.step(titulo, [&] {
            // A missing control becomes a run-time error inside the step. principal then stays
            // false, so 027 is entered in addition to the failure kept in the trap.
            if (!Principal::objControlEpigrafes)
                throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
            bool agricola = false, noAgricola = false;
            principal = Principal::objControlEpigrafes->booEpigrafePrincipalSimplificado(comprobar, agricola, noAgricola);
        });
        if (!principal)
            anotar("027", comprobar);
    }
    return trap.ok() && !encontrado;
}

// Tests the result and the amount carried forward in separate steps, so a failure in one does not
// stop the other from being tested. One 176 is entered, whether one amount or both are too large.
bool clsComun::booValidarResultadoPDF(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores,
                                      std::int32_t p_lngNumeroDeclaracion)
{
    constexpr const char* titulo = "booValidarResultadoPDF";
    ErrorTrap trap;
    bool excesivo = false;
    // A failure while an amount is fetched or compared counts as too large.
    if (!trap.step(titulo, [&] {
            const std::string modelo = strRecuperarModelo(p_colDeclaracion);
            const Currency resultado = Principal::curResultado(*objGestorObjetos, modelo, p_colDeclaracion, false);
            // The size counts whatever the sign, so -1,000,000,000 is refused like 1,000,000,000.
            // The limit of 999,999,999.99 itself passes, because the comparison is strict.
            if (comprobaciones::absoluto(resultado) > kResultadoMaximo)
                excesivo = true;
        }))
        excesivo = true;
    if (!trap.step(titulo, [&] {
            const std::string modelo = strRecuperarModelo(p_colDeclaracion);
            // Compared with its sign: a negative amount carried forward never exceeds it.
            const Currency compensar = Principal::curResultado(*objGestorObjetos, modelo, p_colDeclaracion, true);
            if (compensar > kResultadoMaximo)
                excesivo = true;
        }))
        excesivo = true;
    if (excesivo) {
        trap.step(titulo, [&] { Anotar(*this, p_colDeclaracion, p_colErrores, p_lngNumeroDeclaracion, "176", "GRV"); });
        return false;
    }
    // Reached when both steps succeeded, since a failed one sets excesivo above.
    return trap.ok();
}

// Does not ask whether the filing is an internet one. That decision belongs to the caller, who
// also names the object and the two boxes to read.
bool clsComun::booValidarIntRecInternet(CollectionPtr& p_colDeclaracion, CollectionPtr& p_colErrores,
                                        std::int32_t p_lngNumeroDeclaracion, const std::string& p_strObjeto,
                                        const std::string& p_strCampo1, const std::string& p_strCampo2)
{
    constexpr const char* titulo = "Validar Intereses y Recargo Internet";
    ErrorTrap trap;
    Lector leer(*objGestorObjetos, p_colDeclaracion, trap, titulo);
    const Currency intereses = leer.cur(p_strObjeto, p_strCampo1);
    const Currency recargo = leer.cur(p_strObjeto, p_strCampo2);
    // Zero and negative amounts pass. Interest of 0 with a surcharge of 12.50 gives one 174, and
    // two positive amounts still give one.
    if (intereses > Currency() || recargo > Currency()) {
        trap.step(titulo, [&] { Anotar(*this, p_colDeclaracion, p_colErrores, p_lngNumeroDeclaracion, "174", "GRV"); });
        return false;
    }
    // With no positive amount, a failed read still makes the result False, although no 174 is
    // entered.
    return trap.ok();
}

} // namespace tormik
