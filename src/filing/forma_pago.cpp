// The payment-method windows' rules (see forma_pago.h).
#include "filing/forma_pago.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "validation/bank_account_validator.h"

namespace gpre {

// Holds what the payment-method windows share: choosing their language, checking an account,
// storing the choice, joining the account line and filtering keys. The functions keep no state
// between calls; the language found here is what the account check expects for its message.
// Failures of the language lookup are silent, those of the account check are shown, and those of
// the store go to the caller.
std::string strIdiomaFormaPago(const componentes::GesPresentacion* p_objGesPresentacion)
{
    std::string idioma = "C";
    if (p_objGesPresentacion)
        kovel::ErrorTrap::silent().step("", [&] { idioma = p_objGesPresentacion->strIdioma(); });
    return idioma;
}

bool booValidarDatosBancarios(const std::string& p_strCuenta, const std::string& p_strDC,
                              const std::string& p_strSucursal, const std::string& p_strEntidad,
                              const std::string& p_strIdioma)
{
    bool valida = false;
    kovel::ErrorTrap trap;
    trap.step("Validar Datos Bancarios", [&] {
        clsValBanco validador;
        validador.strCuenta(p_strCuenta);
        validador.strDC(p_strDC);
        validador.strSucursal(p_strSucursal);
        validador.strEntidad(p_strEntidad);
        valida = validador.booValidar();
        // The box belongs to a check that ran and answered False. A check that throws skips it, so
        // the user gets the trap's message alone.
        if (!valida)
            kovel::showInformation(textos_fp::kTituloDatosIncorrectos,
                                   textos_fp::kDatosIncorrectos.en(p_strIdioma));
    });
    return valida && trap.ok();
}

bool booGrabarDatosBanco(componentes::GrabDatosBanco* p_objGrabDatosBanco, const DatosBanco& p_Datos)
{
    // Tested before the first value is handed over.
    if (!p_objGrabDatosBanco)
        throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
    p_objGrabDatosBanco->strNif(p_Datos.strNif);
    p_objGrabDatosBanco->strCuenta(p_Datos.strCuenta);
    p_objGrabDatosBanco->strDC(p_Datos.strDC);
    p_objGrabDatosBanco->strEntidad(p_Datos.strEntidad);
    p_objGrabDatosBanco->strSucursal(p_Datos.strSucursal);
    p_objGrabDatosBanco->strIdioma(p_Datos.strIdioma);
    return p_objGrabDatosBanco->booMEM_BAS();
}

std::string strCuentaUnida(const std::string& p_strEntidad, const std::string& p_strSucursal,
                           const std::string& p_strDC, const std::string& p_strCuenta)
{
    using kovel::text::trim;
    // Empty parts keep their dashes, so four empty texts give "---". A full account has 4+4+2+10
    // digits and 3 dashes, 23 characters.
    return trim(p_strEntidad) + "-" + trim(p_strSucursal) + "-" + trim(p_strDC) + "-" + trim(p_strCuenta);
}

bool booTeclaCuentaValida(int p_intCodigo)
{
    // The plain 8 and 9 are control codes; the digit characters '8' and '9' are codes 56 and 57
    // and fall in the range before them.
    return (p_intCodigo >= '0' && p_intCodigo <= '9') || p_intCodigo == 8 || p_intCodigo == 9;
}

} // namespace gpre
