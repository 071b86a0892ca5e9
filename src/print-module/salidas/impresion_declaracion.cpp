// The printed copies of one declaration (see impresion_declaracion.h).
#include "print-module/salidas/impresion_declaracion.h"

#include "common/zeg_fic.h"
#include "print-module/salidas/acceso_valores.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "print-support/gmi/gestor_mensajes.h"
#include "print-support/gmi/gestor_parametros.h"
#include "printing/pagina_impresion.h"
#include "printing/procesador_impresion.h"
#include "printing/salidas_impresion.h"

#include <limits>
#include <vector>

namespace text = kovel::text;
using kovel::CollectionPtr;
using kovel::Value;

namespace salidas {

namespace {

std::string parametro(Contexto& p_ctx, const char* p_strNombre)
{
    if (!p_ctx.objGestorParametros)
        valores::faltaServicio("objGestorParametros");
    return p_ctx.objGestorParametros->strParametro(p_strNombre);
}

void soltarProcesador(Contexto& p_ctx)
{
    if (p_ctx.objProcesadorImpresion) {
        // No page-record file of a printed declaration is needed any more.
        p_ctx.objProcesadorImpresion->DestruirCarpetasTemporales();
        p_ctx.objProcesadorImpresion.reset();
    }
}

} // namespace

std::int16_t intCopias(const std::string& p_strTexto)
{
    const std::string t = text::trim(p_strTexto);
    std::size_t i = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
    if (i >= t.size() || t.find_first_not_of("0123456789", i) != std::string::npos)
        throw kovel::RuntimeError(kovel::err::TypeMismatch, "Type mismatch: '" + p_strTexto + "'");
    long long n = 0;
    for (; i < t.size(); ++i) {
        n = n * 10 + (t[i] - '0');
        if (n > 100000)
            break;
    }
    if (t[0] == '-')
        n = -n;
    if (n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max())
        throw kovel::RuntimeError(kovel::err::Overflow, "Overflow: '" + p_strTexto + "'");
    return static_cast<std::int16_t>(n);
}

std::string strNombreDocumento(Contexto& p_ctx, const CollectionPtr& p_colValores, const std::string& p_strModelo)
{
    // Read without a box: a value that cannot be read leaves the printer's
    // own name, and the declaration prints as it did.
    if (!p_ctx.objGestorObjetos)
        return std::string();
    kovel::UnshownBoxes sinCajas;
    std::string nombre;
    const bool leido = kovel::ErrorTrap::silent().step("", [&] {
        const auto parte = [](std::string p_strTexto) {
            p_strTexto = text::trim(p_strTexto);
            if (p_strTexto.empty())
                throw kovel::RuntimeError(kovel::err::InvalidArgument, "Invalid procedure call or argument");
            return p_strTexto;
        };
        nombre = parte(valores::texto(p_ctx, p_colValores, "DECLARANTE", "NIF")) + "-" + parte(p_strModelo) + "-" +
                 std::to_string(valores::entero(p_ctx, p_colValores, "DECLARACION", "EJERCICIO")) + "-" +
                 parte(valores::texto(p_ctx, p_colValores, "DECLARACION", "PERIODO"));
    });
    return leido && sinCajas.count() == 0 ? nombre : std::string();
}

bool booImprimirDeclaracion(Contexto& p_ctx, const CollectionPtr& p_colValores, const std::string& p_strReferencia,
                            bool p_booInternet, const std::string& p_strFicheroDestino,
                            const std::string& p_strModelo)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Imprimir Declaración";
    p_ctx.booImpresionDeclinada = false;

    // 1. Outside an internet run every declaration gets a processor of its own.
    if (!p_booInternet)
        trap.step(titulo, [&] { soltarProcesador(p_ctx); });
    // 2. A processor for the model's document.
    trap.step(titulo, [&] {
        if (p_ctx.objProcesadorImpresion)
            return;
        p_ctx.objProcesadorImpresion = std::make_shared<ClsProcesadorImpresion>();
        if (!p_ctx.objProcesadorImpresion->booIniciar(
                p_ctx.dtbLectura, p_ctx.strIdioma, text::trim(p_strModelo),
                ZEG_FIC::strComponerRuta(p_ctx.strCarpetaFondos, kCarpetaFondos), "TORMIK09",
                p_ctx.lngVersionMajor, p_ctx.lngVersionMinor, p_ctx.lngVersionRevision, "MI_DEFIMP_DOCUMENTOS",
                "MI_DEFIMP_PAGINAS", "MI_DEFIMP_CAMPOS", "MI_DEFIMP_LISTAS", "MI_MENSAJES_PROIMP"))
            trap.markFailed();
    });
    // 3. Copy counts.
    std::int16_t administracion = 0;
    std::int16_t interesado = 0;
    if (trap.ok()) {
        trap.step(titulo, [&] {
            if (p_booInternet) {
                interesado = 1;
            } else {
                interesado = intCopias(parametro(p_ctx, "COP_INT"));
                administracion = intCopias(parametro(p_ctx, "COP_ADM"));
            }
        });
    }
    bool retenido = false;
    p_ctx.falloImpresion.reset();
    // A paper declaration's document is named after the return (a PDF file
    // "<tax number>-<model>-<year>-<period>.pdf"), so that a person can tell
    // which return each file holds.
    if (!p_booInternet)
        B_PRINTER::NombreDocumento(strNombreDocumento(p_ctx, p_colValores, p_strModelo));
    // 4. Administration copies.
    if (trap.ok() && administracion > 0) {
        if (!booImprimirEjemplar(p_ctx, p_colValores, "A", p_strReferencia, administracion, false, retenido,
                                 p_strFicheroDestino, p_strModelo))
            trap.markFailed();
    }
    // 5. Interested party's copies.
    if (trap.ok() && interesado > 0 && !retenido) {
        if (!booImprimirEjemplar(p_ctx, p_colValores, "I", p_strReferencia, interesado, p_booInternet, retenido,
                                 p_strFicheroDestino, p_strModelo))
            trap.markFailed();
    }
    // The printer's job of the declaration ends with it, so that a job the
    // printer could not make (the PDF file could not be created or written,
    // the printer refused it) fails this declaration before it is closed as
    // printed, and every declaration's pages are safe once it is.
    if (p_ctx.booTrabajoImpresora) {
        p_ctx.booTrabajoImpresora = false;
        trap.step(titulo, [&] {
            if (!p_ctx.objProcesadorImpresion->booFinImpresionDocFichero())
                trap.markFailed();
            p_ctx.falloImpresion = B_PRINTER::FalloDocumento();
        });
    }
    if (!p_booInternet)
        B_PRINTER::NombreDocumento("");
    // A declined preview sent nothing to paper: the declaration is not
    // printed and must not be closed as if it were.
    if (trap.ok() && retenido)
        p_ctx.booImpresionDeclinada = true;
    return trap.ok();
}

bool booImprimirEjemplar(Contexto& p_ctx, const CollectionPtr& p_colValores, const std::string& p_strTipo,
                         const std::string& p_strReferencia, std::int16_t p_intCopias, bool p_booInternet,
                         bool& p_booInteresadoRetenido, const std::string& p_strFicheroDestino,
                         const std::string& p_strModelo)
{
    // Failures of these steps fail the copy; the others are shown and skipped.
    kovel::ErrorTrap trap;
    kovel::ErrorTrap aviso;
    const char* titulo = "Imprimir ejemplar";
    const bool administracion = p_strTipo == "A";

    // 1. Print values and printer.
    CollectionPtr colImpresion = kovel::Collection::create();
    std::string impresora;
    aviso.step(titulo, [&] { impresora = parametro(p_ctx, "IMPRESORA"); });
    // 2. A file-mode copy of the document.
    std::shared_ptr<ClsProcesadorImpresion> copia;
    trap.step(titulo, [&] {
        if (p_ctx.objProcesadorImpresion)
            copia = p_ctx.objProcesadorImpresion->objProcesadorImpresion_ModoFichero(p_strTipo, p_strReferencia, true,
                                                                                    "", nullptr);
        if (!copia)
            trap.markFailed();
    });
    // 3. Title.
    const std::string tituloCopia =
        "Mod." + text::trim(p_strModelo) + (administracion ? " Administración" : " Interesado");
    // 4. Copy text; the interested party's copy carries no barcode.
    aviso.step(titulo, [&] {
        if (!administracion) {
            valores::asignar(p_ctx, p_colValores, "OTROS", "PDF_BMP_01", Value(""));
            valores::asignar(p_ctx, p_colValores, "OTROS", "PDF_BMP_02", Value(""));
        }
        if (!p_ctx.objGestorMensajes)
            valores::faltaServicio("objGestorMensajes");
        valores::asignar(p_ctx, p_colValores, "OTROS", "EJEMPLAR",
                         Value(p_ctx.objGestorMensajes->strMensaje(administracion ? "380" : "381", "MEN",
                                                                   p_ctx.strIdioma)));
    });
    // 5. The model's print map.
    if (trap.ok()) {
        trap.step(titulo, [&] {
            if (!p_ctx.objDeclaracion)
                valores::faltaServicio("booObtenerMAC_IMP");
            if (!p_ctx.objDeclaracion->booObtenerMAC_IMP(p_colValores, colImpresion))
                trap.markFailed();
        });
    }
    if (trap.ok()) {
        // 6. The copy's own page list, without the pages of the other edition.
        std::vector<std::shared_ptr<clsPaginaImpresion>> paginas;
        aviso.step(titulo, [&] {
            const CollectionPtr todas = copia->colPaginas();
            if (todas)
                for (const auto& e : *todas)
                    if (auto p = e.value.objectAs<clsPaginaImpresion>())
                        paginas.push_back(p);
        });
        for (auto i = paginas.size(); i-- > 0;) {
            aviso.step(titulo, [&] {
                const std::string tag = text::ucaseTrim(paginas[i]->strTag);
                if ((tag == "NUEVO" && !p_ctx.booNuevosPorcentajes) || (tag == "ANTERIOR" && p_ctx.booNuevosPorcentajes))
                    paginas.erase(paginas.begin() + static_cast<std::ptrdiff_t>(i));
            });
        }
        // 7-8. Ordinary pages, and the internet copy's special pages.
        for (const auto& pagina : paginas) {
            bool imprimir = false;
            bool grupo = false;
            aviso.step(titulo, [&] {
                const bool ordinaria = pagina->strEspecial == "N";
                const std::string net = text::ucaseTrim(pagina->strMarca("NET"));
                imprimir = ordinaria ? !(p_booInternet && net == "N") : (p_booInternet && net == "S");
                if (imprimir)
                    grupo = text::ucaseTrim(pagina->strMarca("GRP")) == "S";
            });
            if (!imprimir)
                continue;
            if (grupo) {
                CollectionPtr listas = kovel::Collection::create();
                bool cargada = false;
                const bool sinError = aviso.step(titulo, [&] {
                    if (!p_ctx.objDeclaracion)
                        valores::faltaServicio("booCargar_Listado_Entidades");
                    cargada = p_ctx.objDeclaracion->booCargar_Listado_Entidades(listas, pagina->strCodigo);
                });
                if (sinError && !cargada) {
                    trap.markFailed();
                    continue;
                }
                trap.step(titulo, [&] {
                    copia->booImprimirPagina_y_Anexos(pagina->strCodigo, colImpresion, listas, false);
                });
            } else {
                trap.step(titulo, [&] { copia->ImprimirPagina(colImpresion, pagina->strCodigo, tituloCopia, false); });
            }
        }
        // 9. End of the document, then the paper and the target file.
        aviso.step(titulo, [&] { copia->FinalizarDocumento(); });
        bool enviar = false;
        if (administracion && !p_ctx.booColectiva) {
            bool previsualizar = false;
            aviso.step(titulo, [&] { previsualizar = text::ucaseTrim(parametro(p_ctx, "PREVISUALIZAR")) == "X"; });
            enviar = true;
            if (previsualizar) {
                aviso.step(titulo, [&] {
                    bool solicitada = false;
                    copia->Preview_ModoDeclaracion(p_strReferencia, p_ctx.strIdioma, impresora, solicitada);
                    enviar = solicitada;
                    p_booInteresadoRetenido = !solicitada;
                });
            }
        } else {
            enviar = !p_booInternet;
        }
        if (enviar && !p_ctx.fnCancelado()) {
            const std::string fichero = copia->strFicheroDOC();
            for (std::int16_t n = 0; n < p_intCopias && trap.ok(); ++n) {
                p_ctx.booTrabajoImpresora = true;
                trap.step(titulo, [&] {
                    if (!copia->booImprimir_DocFichero(fichero, impresora, false))
                        trap.markFailed();
                });
            }
        }
        if (trap.ok() && !text::trim(p_strFicheroDestino).empty()) {
            trap.step(titulo, [&] {
                if (!ZEG_FIC::booCopiarFichero(copia->strFicheroDOC(), p_strFicheroDestino))
                    trap.markFailed();
            });
        }
    }
    // 10. The copy is released with its print values.
    copia.reset();
    return trap.ok();
}

} // namespace salidas
