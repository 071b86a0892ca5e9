// B_Impresion (see b_impresion.h).
#include "printing/b_impresion.h"

#include "platform/error_trap.h"
#include "platform/text.h"
#include "printing/procesador_impresion.h"

#include <cmath>
#include <memory>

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

bool booImprimirPaginaMemorizada(ClsProcesadorImpresion& p_objPi, const B_FUN_IMAGEN::ListaPropiedades* p_colDOC,
                                 const B_FUN_IMAGEN::PaginaRegistro& p_colPagina, bool p_booTrabajoPropio,
                                 bool p_booMarcar, const std::string& p_strImpresora,
                                 const std::string& p_strCarpetaWMF)
{
    namespace fi = B_FUN_IMAGEN;
    const char* titulo = "ImprimirPaginaMemorizada";
    kovel::ErrorTrap trap;
    std::string impresora;
    std::string fondo;
    bool hallado = false;
    trap.step(titulo, [&] {
        impresora = p_strImpresora.empty() ? p_objPi.strImpresora() : p_strImpresora;
        hallado = fi::booObtenerPreimpreso(p_colDOC, &p_colPagina, p_strCarpetaWMF, fondo, false);
    });
    if (trap.ok() && !hallado) {
        kovel::showInformation("", "No se pudo localizar el preimpreso de la página: " +
                                       fi::strPropiedadPagina(&p_colPagina, "COD_PAGINA") + "'.");
        return false;
    }
    if (trap.ok() && p_booTrabajoPropio && !B_PRINTER::booSeleccionarImpresora(impresora))
        trap.markFailed();
    if (trap.ok())
        trap.step(titulo, [&] {
            const std::int32_t orientacion = fi::strPropiedadPagina(&p_colPagina, "ORIENTACION") == "H" ? 2 : 1;
            if (!B_PRINTER::booInicializarImpresora(impresora, orientacion))
                trap.markFailed();
        });
    if (!trap.ok())
        return false;
    trap.step(titulo, [&] { B_PRINTER::Impresora_ImprimirPreimpreso(fondo); });
    trap.step(titulo, [&] {
        if (p_booMarcar)
            ImprimirMarcarEjemplarNoValido(p_objPi, p_objPi.picEjemplarNoValido());
        else if (p_objPi.booDesarrollo())
            ImprimirMarcarEjemplarNoValido(p_objPi, p_objPi.picEjemplarNoValidoDesarrollo());
    });
    for (const auto& campo : p_colPagina.CAMPOS)
        trap.step(titulo, [&] {
            const fi::ListaPropiedades* c = campo.get();
            B_PRINTER::Impresora_ImprimirValor(p_objPi, fi::lngCoordenada(fi::strPropiedadObjeto(c, "PX")),
                                               fi::lngCoordenada(fi::strPropiedadObjeto(c, "PY")),
                                               fi::strPropiedadObjeto(c, "TIPO"), fi::strPropiedadObjeto(c, "VALOR"));
        });
    if (p_booMarcar)
        trap.step(titulo, [&] {
            B_PRINTER::Impresora_ImprimirValor(p_objPi, 0, 0, "TXT", "Ejemplar no válido para su presentación");
        });
    if (p_booTrabajoPropio && trap.ok())
        B_PRINTER::Impresora_FinDocumento();
    // A page the printer could not take is not printed, whatever was drawn.
    return trap.ok() && !B_PRINTER::FalloDocumento();
}

void ImprimirPaginaMemorizada(ClsProcesadorImpresion& p_objPi, const B_FUN_IMAGEN::ListaPropiedades* p_colDOC,
                              const B_FUN_IMAGEN::PaginaRegistro& p_colPagina, bool p_booTrabajoPropio,
                              bool p_booMarcar, const std::string& p_strImpresora, const std::string& p_strCarpetaWMF)
{
    booImprimirPaginaMemorizada(p_objPi, p_colDOC, p_colPagina, p_booTrabajoPropio, p_booMarcar, p_strImpresora,
                                p_strCarpetaWMF);
}

void ImprimirPaginaMemorizadaSuelta(ClsProcesadorImpresion& p_objPi, const B_FUN_IMAGEN::ListaPropiedades* p_colDOC,
                                    const B_FUN_IMAGEN::PaginaRegistro& p_colPagina, const std::string& p_strImpresora,
                                    bool p_booMarcar, const std::string& p_strCarpetaWMF)
{
    booImprimirPaginaMemorizada(p_objPi, p_colDOC, p_colPagina, true, p_booMarcar, p_strImpresora, p_strCarpetaWMF);
}

void ImprimirPaginaMemorizadaDocumento(ClsProcesadorImpresion& p_objPi,
                                       const B_FUN_IMAGEN::ListaPropiedades* p_colDOC,
                                       const B_FUN_IMAGEN::PaginaRegistro& p_colPagina)
{
    booImprimirPaginaMemorizada(p_objPi, p_colDOC, p_colPagina, false, false, "", "");
}

bool booImprimirDocumentoFichero(ClsProcesadorImpresion& p_objPi, const std::string& p_strFichero,
                                 const std::string& p_strImpresora, bool p_booEndDoc)
{
    namespace fi = B_FUN_IMAGEN;
    const char* titulo = "booImprimirDocumentoFichero";
    kovel::ErrorTrap trap;
    if (!B_PRINTER::booSeleccionarImpresora(p_strImpresora) ||
        !B_PRINTER::booInicializarImpresora(p_strImpresora, p_objPi.lngOrientacion()))
        return false;
    impresion::FicheroTexto fichero;
    if (!trap.step(titulo, [&] { fichero.abrir(p_strFichero, impresion::FicheroTexto::Modo::Lectura); }))
        return false;
    bool paginaPerdida = false;
    fi::ListaPropiedadesPtr doc;
    std::string linea;
    std::string tipo;
    std::string datos;
    while (trap.ok()) {
        std::int64_t posicion = 0;
        bool hayLinea = false;
        if (!trap.step(titulo, [&] {
                posicion = fichero.posicion();
                hayLinea = fichero.leerLinea(linea);
            }) ||
            !hayLinea)
            break;
        if (!fi::booDescomponerRegistroImpresion(linea, tipo, datos))
            continue;
        if (tipo == "DOC") {
            if (doc) {
                kovel::showInformation("", "El archivo contiene 2 registros de tipo '" + tipo + " '.");
                trap.markFailed();
            } else {
                doc = fi::colObtenerValoresRegistro(datos);
            }
        } else if (tipo == "PAG") {
            fi::PaginaRegistroPtr pagina;
            if (trap.step(titulo, [&] { fichero.mover(posicion); }))
                pagina = fi::colCargarPagina(fichero);
            if (!pagina) {
                kovel::showInformation("", "Error al cargar la página '" + linea + "'.");
                paginaPerdida = true;
                // Go on after the line that failed, not from wherever the
                // load stopped.
                if (!trap.step(titulo, [&] {
                        fichero.mover(posicion);
                        fichero.leerLinea(linea);
                    }))
                    break;
                continue;
            }
            const fi::PropiedadItem* especial = pagina->PROPIEDADES->buscar("ESPECIAL");
            if (especial && kovel::text::trim(especial->VALOR) == "NOIMPRIMIBLE")
                continue;
            if (!booImprimirPaginaMemorizada(p_objPi, doc.get(), *pagina, false, false, "", ""))
                paginaPerdida = true;
            B_PRINTER::Impresora_NuevaPagina();
        }
    }
    trap.step(titulo, [&] { fichero.cerrar(); });
    if (p_booEndDoc)
        B_PRINTER::Impresora_FinDocumento();
    return trap.ok() && !paginaPerdida && !B_PRINTER::FalloDocumento();
}

} // namespace B_Impresion
