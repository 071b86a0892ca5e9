/*
 * Turns a model code, a flag, a period or a few marks into a list or small struct saying what a
 * screen shows, numbers and enables. The functions keep no state, so calls can come in any order,
 * and a result field left at its default means the ordinary layout or no change.
 */
#include "main-program/model303/reglas_303.h"

#include "platform/text.h"

namespace reglas303 {

bool booCuotasManuales(const std::string& p_strDevenManual)
{
    const std::string v = kovel::text::ucaseTrim(p_strDevenManual);
    return !v.empty() && v != "N";
}

std::vector<Casilla> CuotasGenerales(bool p_booTiposNuevos, const std::string& p_strObjeto)
{
    std::vector<Casilla> v;
    // The flag swaps just the second and third names; the four RE_ names follow in either case.
    for (const char* p : {"RG_CT4", p_booTiposNuevos ? "RG_CT8" : "RG_CT7", p_booTiposNuevos ? "RG_CT18" : "RG_CT16",
                          "RE_CT05", "RE_CT1", "RE_CT4", "RE_CT175"})
        v.push_back({p_strObjeto, p});
    return v;
}

bool booTiposNuevos(const std::string& p_strPantalla)
{
    return p_strPantalla == "F303_DEVEN" || p_strPantalla == "F322_DEVENGADO";
}

DisenoDeducible Deducible(const std::string& p_strModelo, bool p_boo2Semestre2010, const std::string& p_strPeriodo)
{
    DisenoDeducible d;
    if (p_strModelo != "390" && p_boo2Semestre2010) {
        d.booRegularizacionVisible = true;
        // "S" shows the box disabled, while "D" or " d " opens it.
        d.booRegularizacionHabilitada = kovel::text::ucaseTrim(p_strPeriodo) == "D";
        d.booTotalConRegularizacion = true;
        d.intNumeroTotal = 30;
    }
    return d;
}

DisenoOtrosDatos OtrosDatos(bool p_boo2Semestre2010)
{
    DisenoOtrosDatos d;
    if (p_boo2Semestre2010) {
        d.numeros = {31, 32, 33, 34};
        d.booSegundoSemestre = true;
    }
    return d;
}

DisenoOtrosDatos OtrosDatos(const std::string& p_strModelo, bool p_boo2Semestre2010)
{
    if (p_strModelo != "322") return OtrosDatos(p_boo2Semestre2010);
    DisenoOtrosDatos d;
    d.numeros = {41, 42, 43, 44};
    return d;
}

EstadoResultado ActualizarResultado(const std::string& p_strTipoRes, const std::string& p_strRDM,
                                    bool p_booComplementaria, bool p_booRecargos)
{
    EstadoResultado e;
    const std::string tipo = kovel::text::trim(p_strTipoRes);
    const bool rdm = kovel::text::ucaseTrim(p_strRDM) == "S";
    if (tipo == "C" || tipo == "D") {
        // With an "N" refund mark, "C" hides the button and "D" still shows it.
        e.booBotonLista = rdm || tipo == "D";
        e.ingresadoAnterior = Accion::DeshabilitarVaciar;
        e.devueltoAnterior =
            tipo == "D" && p_booComplementaria ? Accion::Habilitar : Accion::DeshabilitarVaciar;
        e.complementaria = Marca::Habilitar;
    } else if (tipo == "I") {
        e.booBotonLista = false;
        e.booHabilitarRecargos = p_booRecargos;
        // Without the complementary mark the boxes are disabled but not emptied, unlike in the
        // branch above.
        e.ingresadoAnterior = p_booComplementaria ? Accion::Habilitar : Accion::Deshabilitar;
        e.devueltoAnterior = p_booComplementaria ? Accion::Habilitar : Accion::Deshabilitar;
        e.complementaria = Marca::Habilitar;
    } else if (tipo == "S" || tipo.empty()) {
        // "S" hides the button and a blank type shows it; an unlisted letter leaves every control
        // unchanged.
        e.booBotonLista = tipo.empty();
        e.complementaria = Marca::DesmarcarDeshabilitar;
    }
    return e;
}

CierreComplementaria Complementaria(bool p_booMarcada, bool p_booIngresar, bool p_booDevolver)
{
    if (!p_booMarcada) return {true, true};
    // Paying is tested first, so it wins if both flags are true.
    if (p_booIngresar) return {false, false};
    if (p_booDevolver) return {true, false};
    return {true, true};
}

} // namespace reglas303
