#include "main-program/simplified/reglas_pantallas_simplificado.h"

#include "platform/text.h"

namespace reglas_simplificado {

bool booCuotaManual(const std::string& p_strMarca) { return !(p_strMarca.empty() || p_strMarca == "N"); }

Accion CuotasAlCargar(const std::string& p_strMarca)
{
    return booCuotaManual(p_strMarca) ? Accion::SinCambio : Accion::Deshabilitar;
}

Accion CuotasAlMarcar(bool p_booMarcada) { return p_booMarcada ? Accion::Habilitar : Accion::Deshabilitar; }

bool booPrimeraActivacion(bool& p_booPendiente)
{
    if (!p_booPendiente) return false;
    p_booPendiente = false;
    return true;
}

EstadoResultado391 Resultado391(const std::string& p_strTipoRes, bool p_booComplementaria)
{
    EstadoResultado391 e;
    const std::string tipo = kovel::text::trim(p_strTipoRes);
    if (tipo == "C" || tipo == "D") {
        e.booBotonLista = true;
        e.intereses = Accion::Deshabilitar;
        e.recargo = Accion::Deshabilitar;
        e.ingresadoAnterior = Accion::DeshabilitarVaciar;
        e.devueltoAnterior = tipo == "D" && p_booComplementaria ? Accion::Habilitar : Accion::DeshabilitarVaciar;
        e.complementaria = Marca::Habilitar;
    } else if (tipo == "I") {
        e.booBotonLista = false;
        e.intereses = Accion::Habilitar;
        e.recargo = Accion::Habilitar;
        // Unticked, the complementary boxes keep their state.
        if (p_booComplementaria) {
            e.ingresadoAnterior = Accion::Habilitar;
            e.devueltoAnterior = Accion::Habilitar;
        }
        e.complementaria = Marca::Habilitar;
    } else if (tipo == "S") {
        // The surcharge keeps its state.
        e.booBotonLista = false;
        e.intereses = Accion::Deshabilitar;
        e.complementaria = Marca::DesmarcarDeshabilitar;
    } else if (tipo.empty()) {
        e.booBotonLista = true;
        e.complementaria = Marca::DesmarcarDeshabilitar;
    }
    return e;
}

Estado310 EstadoDe310(bool p_booIngresarPositivo, bool p_booCompensarPositivo)
{
    if (p_booIngresarPositivo) return Estado310::Ingresar;
    if (p_booCompensarPositivo) return Estado310::Compensar;
    return Estado310::Ninguno;
}

EstadoResultado310 Resultado310(Estado310 p_Estado, bool p_booComplementaria, bool p_booAntiguo)
{
    EstadoResultado310 e;
    switch (p_Estado) {
    case Estado310::Ingresar:
        if (p_booAntiguo) {
            e.intereses = Accion::Habilitar;
            e.recargo = Accion::Habilitar;
        }
        // Unticked, the box of the amount paid earlier keeps its state.
        if (p_booComplementaria) e.ingresadoAnterior = Accion::Habilitar;
        e.complementaria = Marca::Habilitar;
        break;
    case Estado310::Compensar:
        // Interest and surcharge are closed, not emptied.
        if (p_booAntiguo) {
            e.intereses = Accion::Deshabilitar;
            e.recargo = Accion::Deshabilitar;
        }
        e.ingresadoAnterior = Accion::DeshabilitarVaciar;
        e.complementaria = Marca::Habilitar;
        break;
    case Estado310::Ninguno:
        // Interest and surcharge are left as they are.
        e.complementaria = Marca::DesmarcarDeshabilitar;
        break;
    }
    return e;
}

bool booAbrirIngresadoAnterior310(bool p_booMarcada, bool p_booIngresarDistintoDeCero)
{
    return p_booMarcada && p_booIngresarDistintoDeCero;
}

} // namespace reglas_simplificado
