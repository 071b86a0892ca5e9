// The internet filing sheet: where the file was written, its date, size and
// number of declarations; for several declarations the collective sheet and
// the listing of the declarations; for the annual and group models the
// declarations' own printed forms after them.
#include "print-module/internet/operaciones_internet.h"

#include "common/fcc.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "print-module/core/cls_declaracion_modelo.h"
#include "print-module/core/cls_qorika.h"
#include "print-support/cls_gestor_xml.h"
#include "print-module/core/principal.h"
#include "print-module/core/progreso.h"
#include "print-module/salidas/contexto_salidas.h"
#include "print-module/salidas/impresion_declaracion.h"
#include "print-support/gmi/gestor_parametros.h"
#include "printing/pagina_impresion.h"
#include "printing/procesador_impresion.h"
#include "printing/salidas_impresion.h"

#include <cstdio>
#include <ctime>
#include <sys/stat.h>
#include <vector>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
namespace text = kovel::text;

namespace tormik::QORIKA {

namespace {

// Error 91 replaces a null dereference. The callers below use it inside their trap steps, where it
// counts as a failed step.
clsgestorObjetos& gestorHojaInternet(clsQORIKA& q)
{
    if (!q.objGestorObjetos)
        throw kovel::RuntimeError(91, "No hay gestor de objetos.");
    return *q.objGestorObjetos;
}

// Reads one run parameter by name. A missing parameter manager raises error 91, which ends the
// sheet at its first step.
std::string parametro(clsQORIKA& q, const char* nombre)
{
    if (!q.objGestorParametros)
        throw kovel::RuntimeError(91, "No hay gestor de parámetros.");
    return q.objGestorParametros->strParametro(nombre);
}

// The file's last change, "DD/MM/YYYY"; its length in bytes.
// The date and size of the run's internet file: the run's temporary while
// the generator holds one (it takes the path only once the run is whole,
// and the naming keeps both), else the file at the path.
void datosFichero(const std::string& ruta, int fd, std::string& fecha, std::int64_t& tamano)
{
    struct stat st;
    // The descriptor decides the call: 0 or more asks the open file through fstat, and -1 asks the
    // path through stat. A nonzero result from either becomes error 53, so fecha and tamano are
    // written only for a file that was found.
    if (fd >= 0 ? ::fstat(fd, &st) != 0 : ::stat(ruta.c_str(), &st) != 0)
        throw kovel::RuntimeError(53, "No se encuentra el fichero '" + ruta + "'.");
    std::tm tm{};
    ::localtime_r(&st.st_mtime, &tm);
    char b[32];
    // The tm structure counts months from 0 and years from 1900, so tm_mon 2 with tm_year 124
    // prints as "03" and "2024".
    std::snprintf(b, sizeof b, "%02d/%02d/%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
    fecha = b;
    tamano = st.st_size;
}

// Tells which models get the declarations' own forms appended to the sheet. For the others, such
// as 303 and 310, p_colFicherosImpresion is ignored.
bool anexaFormularios(const std::string& m) { return m == "390" || m == "391" || m == "322" || m == "353"; }

} // namespace

// Groups the digits by thousands with dots. The sign is taken off first and put back at the end,
// so it never counts as a digit: -1234 becomes "-1.234" and 0 stays "0".
std::string strTamanoFichero(std::int64_t p_lngBytes)
{
    std::string cifras = std::to_string(p_lngBytes < 0 ? -p_lngBytes : p_lngBytes);
    // Works from the right, so an inserted dot does not shift the positions still to come. Seven
    // digits insert at 4 and then at 1; six digits insert at 3 and stop at 0, which avoids a
    // leading dot. The index is signed because short numbers start at or below zero.
    for (auto i = static_cast<std::ptrdiff_t>(cifras.size()) - 3; i > 0; i -= 3)
        cifras.insert(static_cast<std::size_t>(i), ".");
    return p_lngBytes < 0 ? "-" + cifras : cifras;
}

// Makes one row per declaration in the order of p_colValores and adds the finished list to
// p_colListado. It is added last, so a failure while the rows are being read leaves the caller's
// collection untouched.
bool booCargarColeccionListado(clsQORIKA& q, CollectionPtr& p_colValores, CollectionPtr& p_colListado,
                               const std::string& p_strModelo)
{
    kovel::ErrorTrap trap;
    trap.step("Cargar Colección Listado", [&] {
        const std::string m = text::trim(p_strModelo);
        const bool grupo = m == "322" || m == "353";
        CollectionPtr filas = Collection::create();
        std::int16_t numero = 1;
        // The cells carry the same counter keys as the INTERNET values: a counter of 7 gives
        // "K_7".
        auto clave = [&](const char* propiedad) {
            return "K_" + std::to_string(gestorHojaInternet(q).lngContador("INTERNET", propiedad));
        };
        for (const auto& e : *p_colValores) {
            const CollectionPtr internet = e.value.objectAs<Collection>()->collection("INTERNET");
            CollectionPtr fila = Collection::create();
            // The row number is not read from the declaration. It is counted here from 1 and
            // stored as an integer, whereas the other cells are texts.
            fila->add(Value::integer(numero), clave("NUM_LIST"));
            std::vector<const char*> celdas = {"XML_NIF", "XML_NOMBRE", "FORMA_PAGO", "RESULTADO", "TIPO_RESULTADO"};
            // Only the group models, 322 and 353, have these two extra cells.
            if (grupo) {
                celdas.push_back("NUM_GRUPO");
                celdas.push_back("NUM_ENTIDADES");
            }
            for (const char* propiedad : celdas) {
                // Declared inside the loop, so that a cell never starts with the text of the one
                // before.
                std::string valor;
                gestorHojaInternet(q).RecuperarValor("INTERNET", propiedad, valor, internet);
                fila->add(Value(valor), clave(propiedad));
            }
            filas->add(fila);
            ++numero;
        }
        // The nesting is list name, then "DATOS" and "TOTALES", then rows. "COLINTERNET" is also
        // the list's identifier in the print definitions. "TOTALES" is present but empty.
        CollectionPtr lista = Collection::create();
        lista->add(filas, "DATOS");
        lista->add(Collection::create(), "TOTALES");
        p_colListado->add(lista, "COLINTERNET");
    });
    return trap.ok();
}

// Gathers everything first (parameters, document, maps), then lays out the pages, and prints last.
// Failures in the first two stages return at once. Later ones are noted in the trap while the
// remaining steps run, so the document is still finished and released, and the result is false.
bool booImprimirHojaInternet(clsQORIKA& q, clsDeclaracionModelo* p_objDeclaracion, CollectionPtr& p_colValores,
                             const std::string& p_strReferencia, CollectionPtr& p_colFicherosImpresion,
                             const std::string& p_strModelo)
{
    kovel::ErrorTrap trap;
    const char* titulo = "Imprimir Hoja Internet";
    const std::string m = text::trim(p_strModelo);
    std::string impresora, previsualizar, ruta, abreviada;
    // 1. Parameters and the shortened path.
    trap.step(titulo, [&] {
        impresora = parametro(q, "IMPRESORA");
        previsualizar = parametro(q, "PREVISUALIZAR");
        ruta = parametro(q, "F_INTERNET");
        // The width of the shortened path comes from the property's own definition, so the layout
        // can change without touching this code. The full path in ruta is kept for finding the
        // file and for RUTA_INT.
        abreviada = FCC::strAbreviarRuta(ruta, gestorHojaInternet(q).lngNumero("INTERNET", "XML_NOM_FIC_AJUSTADO"));
    });
    // 2. A file-mode document.
    std::shared_ptr<ClsProcesadorImpresion> documento;
    if (trap.ok())
        trap.step(titulo, [&] {
            if (!q.objProcesadorImpresion)
                throw kovel::RuntimeError(91, "No hay procesador de impresión.");
            documento = q.objProcesadorImpresion->objProcesadorImpresion_ModoFichero("I", p_strReferencia, true, "",
                                                                                   nullptr);
            if (!documento)
                trap.markFailed();
        });
    // The steps below use documento without testing it, so nothing may go on without one.
    if (!trap.ok())
        return false;
    // 3. The sheet values on the first declaration, and every print map.
    std::vector<CollectionPtr> mapas;
    bool mapasCompletos = trap.step(titulo, [&] {
        if (!p_objDeclaracion)
            throw kovel::RuntimeError(91, "No hay objeto de la declaración.");
        bool primera = true;
        for (const auto& e : *p_colValores) {
            CollectionPtr valores = e.value.objectAs<Collection>();
            // The sheet values go into the first declaration before its print map is made. In the
            // other order the map would lack them, and that map is the one every sheet page is
            // printed with.
            if (primera) {
                std::string fecha;
                std::int64_t tamano = 0;
                // With no writer, -1 makes datosFichero look at the path.
                datosFichero(ruta, q.objGestorXML ? q.objGestorXML->intFicheroDestino : -1, fecha, tamano);
                const CollectionPtr internet = valores->collection("INTERNET");
                gestorHojaInternet(q).AsignarValor("INTERNET", "RUTA_INT", Value(ruta), internet);
                gestorHojaInternet(q).AsignarValor("INTERNET", "XML_NOM_FIC_AJUSTADO", Value(abreviada), internet);
                gestorHojaInternet(q).AsignarValor("INTERNET", "FECHA_INT", Value(fecha), internet);
                gestorHojaInternet(q).AsignarValor("INTERNET", "TAMANO_INT", Value(strTamanoFichero(tamano)), internet);
                // The count covers the whole collection, not just the declarations processed so
                // far.
                gestorHojaInternet(q).AsignarValor("INTERNET", "NUM_DECL", Value(static_cast<std::int32_t>(p_colValores->count())),
                                       internet);
                primera = false;
            }
            CollectionPtr mapa = Collection::create();
            // One missing map ends the loop, as a sheet with only part of the declarations must
            // not be printed.
            if (!p_objDeclaracion->booObtenerMAC_IMP(valores, mapa)) {
                trap.markFailed();
                return;
            }
            mapas.push_back(mapa);
        }
        // Guarantees that mapas.front() is valid in the steps below.
        if (mapas.empty())
            throw kovel::RuntimeError(5, "No hay declaraciones para la hoja Internet.");
    });
    // A map that could not be made leaves the step by a plain return, not by an exception, so the
    // trap's state is consulted as well as the step's result.
    mapasCompletos = mapasCompletos && trap.ok();
    if (mapasCompletos) {
        // 4. The sheet's pages by their marks; the later page of a mark wins.
        std::string individual, colectiva, listado;
        trap.step(titulo, [&] {
            // Special pages are found by their mark, not by fixed codes: "I" for one declaration,
            // "C" for several, "L" for the listing.
            for (const auto& e : *documento->colPaginas()) {
                const auto pagina = e.value.objectAs<clsPaginaImpresion>();
                if (!pagina)
                    continue;
                if (pagina->strEspecial == "I")
                    individual = pagina->strCodigo;
                else if (pagina->strEspecial == "C")
                    colectiva = pagina->strCodigo;
                else if (pagina->strEspecial == "L")
                    listado = pagina->strCodigo;
            }
        });
        // 5-6. The sheet, and for several declarations the listing.
        const std::string tituloHoja = "Modelo " + m + " - Hoja Internet";
        // The number of maps chooses the layout. With one declaration only the individual page is
        // printed; with two or more, the collective page and then the listing.
        if (mapas.size() > 1) {
            trap.step(titulo, [&] { documento->ImprimirPagina(mapas.front(), colectiva, tituloHoja, false, nullptr); });
            CollectionPtr colListado = Collection::create();
            if (booCargarColeccionListado(q, p_colValores, colListado, m)) {
                trap.step(titulo, [&] {
                    bool impresa = false;
                    // The listing page takes its fixed fields from the first declaration's map and
                    // its rows from colListado.
                    documento->booImprimirPagina_y_Anexos(listado, mapas.front(), colListado, true, &impresa);
                });
            } else {
                trap.markFailed();
            }
        } else {
            trap.step(titulo, [&] { documento->ImprimirPagina(mapas.front(), individual, tituloHoja, false, nullptr); });
        }
        // 7. End of the sheet.
        trap.step(titulo, [&] { documento->FinalizarDocumento(); });
        // 8. The declarations' forms after it.
        if (anexaFormularios(m) && p_colFicherosImpresion && !p_colFicherosImpresion->empty())
            for (const auto& e : *p_colFicherosImpresion)
                trap.step(titulo, [&] { documento->booAgregarFicheroImpresion(e.value.toText()); });
        // 9. Preview or straight to the printer.
        bool solicitada = true;
        // Without a preview solicitada stays true and the sheet goes straight to the printer. With
        // one it is lowered first, so a preview that fails counts as declined.
        if (text::trim(previsualizar) == "X")
            trap.step(titulo, [&] {
                solicitada = false;
                documento->Preview_ModoDeclaracion(p_strReferencia, Principal::strIdioma, impresora, solicitada);
            });
        // 10. Nothing printed after a cancel or a declined preview.
        const bool cancelado = Principal::objProgreso && Principal::objProgreso->booCancelado();
        // The sheet of one return is named after it, as its paper form is
        // (a PDF file "<tax number>-<model>-<year>-<period>.pdf").
        std::string nombre;
        // With several declarations no single return can name the document, so nombre stays empty.
        if (p_colValores && p_colValores->count() == 1)
            trap.step(titulo, [&] {
                salidas::Contexto contexto;
                contexto.objGestorObjetos = q.objGestorObjetos.get();
                nombre = salidas::strNombreDocumento(contexto, p_colValores->item(1).objectAs<Collection>(), m);
            });
        if (!cancelado && solicitada)
            trap.step(titulo, [&] {
                // The name is held by the printer module, not by the document. It is set just
                // before the job and emptied after it, so that a later job does not inherit it.
                B_PRINTER::NombreDocumento(nombre);
                // The result is kept instead of being tested here, because the job has to be
                // closed either way. The condition below calls booFinImpresionDocFichero first for
                // that reason; swapping its operands would skip the closing after a failed print.
                const bool impresa = documento->booImprimir_DocFichero(documento->strFicheroDOC(), impresora, false);
                B_PRINTER::NombreDocumento("");
                // The sheet's job ends here: a job the printer could not make
                // fails the run instead of being lost.
                if (!documento->booFinImpresionDocFichero() || !impresa)
                    trap.markFailed();
                // Copies the destination and system error number to the processor, where they
                // remain available after this function has returned only false.
                if (const auto fallo = B_PRINTER::FalloDocumento())
                    q.falloImpresion = FalloImpresion{fallo->strDestino, fallo->lngErrno};
            });
    }
    // 11. Release.
    trap.step(titulo, [&] { documento.reset(); });
    return trap.ok() && mapasCompletos;
}

} // namespace tormik::QORIKA
