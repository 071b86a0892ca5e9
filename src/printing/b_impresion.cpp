// B_Impresion (see b_impresion.h).
#include "printing/b_impresion.h"

#include "platform/error_trap.h"
#include "platform/text.h"
#include "printing/procesador_impresion.h"

#include <cmath>

namespace text = kovel::text;

namespace B_Impresion {

std::string strAlinearIzquierda(const std::string& p_strTexto, std::int16_t p_intLongitud)
{
    if (p_intLongitud < 0)
        return p_strTexto;
    const long n = text::len(p_strTexto);
    if (n < p_intLongitud)
        return p_strTexto + text::space(p_intLongitud - n);
    return text::left(p_strTexto, p_intLongitud);
}

std::string strAlinearDerecha(const std::string& p_strTexto, std::int16_t p_intLongitud)
{
    if (p_intLongitud < 0)
        return p_strTexto;
    const long n = text::len(p_strTexto);
    if (n < p_intLongitud)
        return text::space(p_intLongitud - n) + p_strTexto;
    return text::right(p_strTexto, p_intLongitud);
}

std::string strAlinearCentro(const std::string& p_strTexto, std::int16_t p_intLongitud)
{
    if (p_intLongitud < 0)
        return p_strTexto;
    const long n = text::len(p_strTexto);
    if (n < p_intLongitud) {
        const long d = p_intLongitud - n;
        const long r = static_cast<long>(std::nearbyint(d / 2.0));   // halves to even
        return text::space(d - r) + p_strTexto + text::space(r);
    }
    return text::left(p_strTexto, p_intLongitud);
}

std::string Alinear(const std::string& p_strAlineacion, const std::string& p_strTexto, std::int16_t p_intLongitud)
{
    std::string resultado;
    kovel::ErrorTrap trap;
    trap.step("Alinear", [&] {
        const std::string codigo = text::ucase(text::trim(p_strAlineacion));
        if (codigo == "D")
            resultado = strAlinearDerecha(p_strTexto, p_intLongitud);
        else if (codigo == "C")
            resultado = strAlinearCentro(p_strTexto, p_intLongitud);
        else if (codigo == "I")
            resultado = strAlinearIzquierda(p_strTexto, p_intLongitud);
    });
    return resultado;
}

void SaltoPagina(ClsProcesadorImpresion& p_objPi)
{
    auto trap = kovel::ErrorTrap::silent();
    trap.step("SaltoPagina", [&] {
        switch (p_objPi.lngModoImpresion()) {
        case 1:
            if (auto* generador = p_objPi.frmProcesadorDOC())
                generador->NuevaPagina();
            break;
        case 2:
            B_PRINTER::Impresora_NuevaPagina();
            break;
        default:
            break;
        }
    });
}

void ImprimirMarcarEjemplarNoValido(ClsProcesadorImpresion& p_objPi, const impresion::Imagen& p_pic)
{
    kovel::ErrorTrap trap;
    const char* titulo = "ImprimirMarcarEjemplarNoValido";
    trap.step(titulo, [&] { B_PRINTER::Impresora_ImprimirPictureConTransparencia(p_pic, 0, 0); });
    for (std::int32_t y = 2000; y <= 7000; y += 5000)
        trap.step(titulo, [&] { B_PRINTER::Impresora_ImprimirPictureConTransparencia(p_pic, 4000, y); });
    trap.step(titulo, [&] {
        B_PRINTER::Impresora_ImprimirValor(p_objPi, 0, 0, "TXT", "Ejemplar no válido para su presentación.");
    });
}

} // namespace B_Impresion
