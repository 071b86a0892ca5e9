// Printing an attached document (see impresion.h).
#include "attachments/impresion.h"

#include "attachments/documento.h"
#include "attachments/funciones_basicas.h"
#include "attachments/varglobal.h"
#include "attachments/windows/f_impresora.h"

#include "common/zeg_col.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"
#include "printing/campo_impresion.h"
#include "printing/gui/impresora_qt.h"
#include "printing/lista_impresion.h"
#include "printing/pagina_impresion.h"
#include "printing/procesador_doc.h"
#include "printing/procesador_impresion.h"
#include "printing/salidas_impresion.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include <limits>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;

namespace adjuntos {

namespace {

// Turns a collection item into the print object the caller expects. A wrong kind raises the
// trapped error 'Type mismatch' instead of giving a null pointer, so callers use the result
// without a test of their own.
template <class T>
std::shared_ptr<T> objetoImpresion(const Value& p_valor)
{
    auto o = p_valor.objectAs<T>();
    if (!o) throw kovel::RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
    return o;
}

// A count as the Integer the sheet rules take.
std::int16_t comoEntero(std::int64_t p_lngValor)
{
    // The range is checked before the cast, which would otherwise change the number silently:
    // 32767 passes, 32768 raises Overflow for the step around the call.
    if (p_lngValor < std::numeric_limits<std::int16_t>::min() || p_lngValor > std::numeric_limits<std::int16_t>::max())
        throw kovel::RuntimeError(kovel::err::Overflow, "Overflow");
    return static_cast<std::int16_t>(p_lngValor);
}

// The texts of the documents come from a line editor whose lines end in a
// bare line feed: each becomes a carriage return and line feed, the line end
// the splitting cuts at.
std::u32string finesDeLinea(const std::string& p_strTexto)
{
    // One element per character instead of per UTF-8 byte, so that a width counts an accented
    // letter or an ñ as one.
    const QList<uint> ucs = QString::fromStdString(p_strTexto).toUcs4();
    std::u32string r;
    r.reserve(static_cast<std::size_t>(ucs.size()) + 16);
    for (uint c : ucs) {
        // A line feed that already follows a carriage return gets no second one: "a\nb" and
        // "a\r\nb" both give "a\r\nb", and "\n\n" gives two full line ends.
        if (c == U'\n' && (r.empty() || r.back() != U'\r')) r.push_back(U'\r');
        r.push_back(static_cast<char32_t>(c));
    }
    return r;
}

// Positions and lengths here are characters of the split text; only the finished piece goes back
// to UTF-8, so a cut cannot fall inside a character's bytes.
std::string utf8(const std::u32string& p_str, std::size_t p_desde, std::size_t p_largo)
{
    return QString::fromUcs4(p_str.data() + p_desde, static_cast<qsizetype>(p_largo)).toStdString();
}

// The page-record files and the printers, installed once for the program.
void PrepararSalidasImpresion()
{
    // The file service's entry doubles as the mark of a done installation: once it is set, neither
    // the file output nor the printer is installed again.
    if (impresion::serviciosFicheroImpresion().booImprimirDocumentoFichero) return;
    impresion::instalarImpresionFichero();
    impresion::instalarImpresoraQt();
}

} // namespace

// Walks the text with pos, taking one line per turn from a window of p_lngAncho characters: up to
// the first carriage return if there is one, else through the last blank, else the full width.
// With width 10, "uno dos tres" sees "uno dos tr", cuts after the blank at index 7 and gives "uno
// dos ", then "tres". Each cut moves pos on by at least one character, which is what ends the
// loop.
void clsImpresion::TextoAColeccion(const CollectionPtr& p_colLineas, const std::string& p_strTexto,
                                   std::int32_t p_lngAncho)
{
    ErrorTrap trap;
    const char* titulo = "Texto a colección";
    if (p_lngAncho < 1) {
        // A width that would never move on: no lines, and the reason.
        trap.fail(titulo, kovel::err::InvalidArgument,
                  "El ancho de la línea de detalle (" + std::to_string(p_lngAncho) + ") debe ser 1 o más.");
        return;
    }
    std::u32string resto;
    trap.step(titulo, [&] {
        resto = finesDeLinea(p_strTexto);
        // A closing carriage return lets the last line end like the others. Text that ends in a
        // line feed gets one too, so "a\n" gives the line "a" and then an empty line.
        if (resto.empty() || resto.back() != U'\r') resto.push_back(U'\r');
    });
    const std::size_t ancho = static_cast<std::size_t>(p_lngAncho);
    std::size_t pos = 0;
    // As the text closes with a carriage return, which is not a blank, this turns false only when
    // pos has reached the end; blank lines in the middle are therefore kept.
    auto quedaTexto = [&] {
        for (std::size_t i = pos; i < resto.size(); ++i)
            if (resto[i] != U' ') return true;
        return false;
    };
    while (quedaTexto()) {
        const std::size_t trozo = std::min(ancho, resto.size() - pos);
        std::size_t inicio = pos;
        std::size_t largo = 0;
        std::size_t retorno = std::u32string::npos;
        for (std::size_t i = 0; i < trozo; ++i)
            if (resto[pos + i] == U'\r') {
                // The first line end in the window wins over any blank, so a short line is never
                // joined to the next one.
                retorno = i;
                break;
            }
        if (retorno != std::u32string::npos) {
            // The carriage return and the character after it end the line.
            largo = retorno;
            // The step of two passes over the return and its line feed. The closing return has
            // nothing after it, and the minimum keeps pos from running past the end there.
            pos = std::min(resto.size(), pos + retorno + 2);
        } else {
            std::size_t blanco = std::u32string::npos;
            // Searches backwards, so the line takes as many whole words as fit. The test before
            // the decrement lets the unsigned index stop at 0 without wrapping.
            for (std::size_t i = trozo; i-- > 0;)
                if (resto[pos + i] == U' ') {
                    blanco = i;
                    break;
                }
            if (blanco != std::u32string::npos) {
                // The blank stays at the end of its line and the next line starts with the
                // character after it. Even a blank at index 0 moves pos on by one.
                largo = blanco + 1;
                pos += blanco + 1;
            } else if (resto.size() - pos > ancho) {
                // A word longer than the width has no blank to cut at and is split at exactly the
                // width.
                largo = ancho;
                pos += ancho;
            } else {
                largo = resto.size() - pos;
                pos = resto.size();
            }
        }
        // pos has already moved on, so a line whose conversion or adding fails is left out and the
        // loop continues with the next. The conversion comes after the cut: the width counts the
        // characters of the original text.
        trap.step(titulo, [&] {
            std::string linea = utf8(resto, inicio, largo);
            FuncionesBasicas::booConvertirHostTodo(linea);
            p_colLineas->add(Value(linea));
        });
    }
}

// Division rounded up: the whole quotient, plus one sheet when lines are left over. With 10 lines
// per sheet, 20 lines give 2, and 25 give 2 with 5 left over, so 3. The result is both returned
// and left in p_intHojas.
std::int16_t clsImpresion::CalcularNumeroHojas(std::int16_t p_intLineas, std::int16_t p_intPorHoja,
                                               std::int16_t& p_intHojas)
{
    ErrorTrap trap;
    const char* titulo = "Calcular nº Hojas";
    p_intHojas = 0;
    // Leaves before the division, so a sheet size of 0 is no error when there is nothing to place.
    if (p_intLineas < 1) return p_intHojas;
    // An integer division by zero is undefined in C++, so it is raised as a trapped error first.
    // Both steps ask, because the second also runs after the first has failed.
    auto division = [&] {
        if (p_intPorHoja == 0) throw kovel::RuntimeError(kovel::err::DivisionByZero, "Division by zero");
    };
    trap.step(titulo, [&] {
        division();
        p_intHojas = comoEntero(p_intLineas / p_intPorHoja);
    });
    trap.step(titulo, [&] {
        division();
        if (p_intLineas % p_intPorHoja > 0) p_intHojas = comoEntero(p_intHojas + 1);
    });
    return p_intHojas;
}

// For each list it sorts the fields into detail and totals, splits the detail text between page
// and overflow, and files the result in colDatosListas under the list's id. The page goes to the
// engine once, after the last list, so an error in one list does not keep the others from being
// printed.
void clsImpresion::ImprimirPaginaNormal(ClsProcesadorImpresion& p_objProcImp, clsPaginaImpresion& p_objPagina,
                                        const CollectionPtr& p_colMAC, const std::string& p_strTitulo,
                                        const CollectionPtr& p_colListadosAnexos)
{
    ErrorTrap trap;
    const char* titulo = "Imprimir página normal";
    // The page state: a value taken from one list stays for the following
    // lists until a field of the same kind replaces it.
    std::int16_t intHojas = 0;
    std::int16_t intLineasHoja = 0;
    std::string strClaveDetalle;
    std::int32_t lngAncho = 0;
    bool booTotales = false;
    std::string strTexto;
    std::string strClaveTotal1;
    std::string strClaveTotal2;
    const CollectionPtr colDatosListas = Collection::create();
    const CollectionPtr colAnexosPagina = Collection::create();
    CollectionPtr listas;
    // If the lists cannot be read the pointer stays null and counts as no lists; the page is still
    // printed with the values of p_colMAC.
    trap.step(titulo, [&] { listas = p_objPagina.colListas(); });
    const int n = listas ? listas->count() : 0;
    for (int i = 1; i <= n; ++i) {
        std::shared_ptr<clsListaImpresion> lista;
        if (!trap.step(titulo, [&] { lista = objetoImpresion<clsListaImpresion>(listas->item(i)); })) continue;
        const CollectionPtr colLineas = Collection::create();
        const CollectionPtr colDesborde = Collection::create();
        const CollectionPtr colTotales = Collection::create();
        const CollectionPtr colLista = Collection::create();
        CollectionPtr campos;
        trap.step(titulo, [&] { campos = lista->colCampos(); });
        const int m = campos ? campos->count() : 0;
        for (int j = 1; j <= m; ++j) {
            std::shared_ptr<clsCampoImpresion> campo;
            if (!trap.step(titulo, [&] { campo = objetoImpresion<clsCampoImpresion>(campos->item(j)); })) continue;
            // The key that ties a field to its value: a field with lngContador 7 reads from
            // p_colMAC, and is filled in the list data, as "K_7".
            const std::string clave = "K_" + std::to_string(campo->lngContador);
            if (campo->strLST_Tipo == "DETALLE") {
                strClaveDetalle = clave;
                lngAncho = campo->lngLongitud;
                // A print map without the detail keeps the earlier text.
                trap.step(titulo, [&] { strTexto = p_colMAC->item(strClaveDetalle).toText(); });
            } else {
                // Any type other than DETALLE counts as a total field.
                booTotales = true;
                // Two keys are kept: the first total field found takes strClaveTotal1, and a later
                // one replaces what strClaveTotal2 held.
                if (kovel::text::trim(strClaveTotal1).empty()) strClaveTotal1 = clave;
                else strClaveTotal2 = clave;
            }
        }
        const std::int32_t lngLineas = lista->lngLineas;
        if (!kovel::text::trim(strTexto).empty()) {
            trap.step(titulo, [&] {
                const CollectionPtr texto = Collection::create();
                TextoAColeccion(texto, strTexto, lngAncho);
                // Each line becomes a row of its own, a collection with one value under the detail
                // field's key. With lngLineas 20, a text of 25 lines puts rows 1 to 20 on the page
                // and 21 to 25 in the overflow.
                for (int k = 1; k <= texto->count(); ++k) {
                    const CollectionPtr linea = Collection::create();
                    linea->add(texto->item(k), strClaveDetalle);
                    (k <= lngLineas ? colLineas : colDesborde)->add(linea);
                }
            });
            // The sheet count appears only in total fields, so it is not worked out without them.
            // It counts the overflow alone: 5 rows over, with 10 to an annex sheet, give 1.
            if (booTotales) {
                trap.step(titulo, [&] {
                    intLineasHoja = comoEntero(lista->lngAdi_NumLineas);
                    CalcularNumeroHojas(comoEntero(colDesborde->count()), intLineasHoja, intHojas);
                });
            }
        }
        if (colDesborde->count() > 0) {
            trap.step(titulo, [&] { colAnexosPagina->add(colDesborde, lista->strID_Lista); });
            // Lists of one page share the collection: a second list with the
            // same annex page finds the code taken (its box), its overflow
            // already inside.
            trap.step(titulo, [&] { p_colListadosAnexos->add(colAnexosPagina, lista->strID_PaginaAnexo); });
        }
        if (booTotales) {
            // No annex sheets shows as an empty field, not as "0".
            const Value hojas(intHojas == 0 ? std::string() : std::to_string(intHojas));
            trap.step(titulo, [&] { colTotales->add(hojas, strClaveTotal1); });
            if (!kovel::text::trim(strClaveTotal2).empty())
                trap.step(titulo, [&] { colTotales->add(hojas, strClaveTotal2); });
        }
        // Both entries are added even when empty, so each list has the same shape: its rows under
        // DATOS and its total fields under TOTALES.
        trap.step(titulo, [&] {
            colLista->add(colTotales, "TOTALES");
            colLista->add(colLineas, "DATOS");
            colDatosListas->add(colLista, lista->strID_Lista);
        });
    }
    trap.step(titulo, [&] {
        p_objProcImp.ImprimirPagina(p_colMAC, p_objPagina.strCodigo, p_strTitulo, false, colDatosListas);
    });
}

// Builds the same shape as a normal page, with the overflow rows as DATOS and an empty TOTALES,
// under the id of the page's first list. If that cannot be built, nothing is sent to the engine.
void clsImpresion::ImprimirPaginaAnexo(ClsProcesadorImpresion& p_objProcImp, clsPaginaImpresion& p_objPagAnexo,
                                       const CollectionPtr& p_colMAC, const CollectionPtr& p_colDetalles)
{
    ErrorTrap trap;
    const char* titulo = "Imprimir Página Anexo";
    const CollectionPtr colDatosListas = Collection::create();
    if (!trap.step(titulo, [&] {
            // A null arrives when the caller's search for the overflow failed; it is raised here
            // as an error, and the annex page is not printed.
            if (!p_colDetalles) throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
            const auto primera = objetoImpresion<clsListaImpresion>(p_objPagAnexo.colListas()->item(1));
            const CollectionPtr colLista = Collection::create();
            colLista->add(p_colDetalles, "DATOS");
            colLista->add(Collection::create(), "TOTALES");
            colDatosListas->add(colLista, primera->strID_Lista);
        }))
        return;
    trap.step(titulo, [&] {
        bool impresa = false;
        p_objProcImp.booImprimirPagina_y_Anexos(p_objPagAnexo.strCodigo, p_colMAC, colDatosListas, false, &impresa);
    });
}

// The four results are written only after the window was accepted, so a cancel leaves the caller's
// values as they were.
bool clsImpresion::booRecuperarDatosImpresion(const std::string& p_strIdioma, std::string& p_strLoc,
                                              std::string& p_strFecha, std::string& p_strImpresora,
                                              std::int16_t& p_intCop)
{
    ErrorTrap trap;
    const char* titulo = "Recuperar Datos impresión";
    bool aceptado = false;
    trap.step(titulo, [&] {
        F_IMPRESORA ventana(QApplication::activeModalWidget());
        ventana.strIdioma = p_strIdioma;
        ventana.booAdministracion = false;
        ventana.exec();
        if (!ventana.booAceptarPulsado()) return;
        p_strLoc = ventana.strValorParametro("LOC");
        p_strFecha = ventana.strValorParametro("FEC");
        p_strImpresora = ventana.strValorParametro("IMP");
        // The copies arrive as text and must fit an Integer. The flag below is set last: a number
        // out of range raises an error before it, and the call then reports the options as not
        // accepted.
        p_intCop = comoEntero(static_cast<std::int64_t>(kovel::leadingNumber(ventana.strValorParametro("INT"))));
        aceptado = true;
    });
    return aceptado;
}

// Runs as a chain of trapped steps steered by two flags: booFallo, which skips the options and the
// rendering, and booCancelado, which skips all that follows the options window. The pages are
// rendered once into the file, and only then do the copies go to the printer.
void ImprimirDocumento(QWidget* p_frmVentana, clsDocumento& p_objDocumento, clsImpresion& p_objImpresion,
                       const std::string& p_strIdioma)
{
    const TipoDocumento& tipo = p_objDocumento.tipo();
    const std::string strObjeto = tipo.strObjeto;
    const std::string strFirma = std::string(tipo.strPrefijo) + "FIRMA_FEC";
    // The answer to a requirement stops after a trapped error; the other two
    // go on with the next step.
    const bool booParaEnError = std::string(tipo.strCodigo) == "REQ";
    ErrorTrap trap;
    const char* titulo = "Imprimir Documento";
    bool booFallo = false;
    // Runs one step under the trap. It does not look at booFallo itself, so the steps that must
    // not run after a failure are guarded where they are called.
    auto paso = [&](auto&& f) {
        if (!trap.step(titulo, f) && booParaEnError) booFallo = true;
    };

    std::string strTitulo;
    CollectionPtr colDatos = Collection::create();
    CollectionPtr colMAC = Collection::create();
    paso([&] { strTitulo = p_frmVentana->windowTitle().toStdString(); });

    // Load, prepare and check; a document that cannot be loaded goes on
    // unchecked.
    bool cargado = false;
    paso([&] { cargado = p_objDocumento.booBAS_MEM(colDatos); });
    if (cargado) {
        paso([&] { p_objDocumento.Tratar(colDatos, p_strIdioma); });
        // The check reads what Tratar has prepared, so it comes second. A rejected document stops
        // the print for each kind of document, not just the one that stops on errors.
        paso([&] {
            std::string campo;
            if (!p_objDocumento.booValidar(colDatos->collection(strObjeto), p_strIdioma, campo, "")) {
                booFallo = true;
                return;
            }
            QCoreApplication::processEvents();
        });
    }

    std::string strLoc, strFecha, strImpresora;
    std::int16_t intCopias = 0;
    std::shared_ptr<ClsProcesadorImpresion> objProc;
    bool booCancelado = false;
    // Without the options the copies stay at 0 and booCancelado stays false: the block below is
    // entered, but no page is rendered and no job is sent.
    if (!booFallo)
        paso([&] {
            booCancelado =
                !p_objImpresion.booRecuperarDatosImpresion(p_strIdioma, strLoc, strFecha, strImpresora, intCopias);
        });
    if (!booCancelado) {
        // Qt stacks override cursors, so this call needs its restore at the end of the block; a
        // return added in between would leave the wait cursor on.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Place and date of signature, for this print only.
        paso([&] {
            // The outer trim removes the joining blank when one part is empty: no locality and "3
            // de mayo" give "3 de mayo".
            const std::string valor = kovel::text::trim(kovel::text::trim(strLoc) + " " + strFecha);
            objGestorObjetos->AsignarValor(strObjeto, strFirma, Value(valor), colDatos->collection(strObjeto));
        });
        // The map of print values is taken from the object, so this must follow the signature step
        // or the page would show the old value.
        paso([&] { objGestorObjetos->booObtenerMAC_IMP(colDatos->collection(strObjeto), strObjeto, colMAC, false, "C"); });
        if (!booFallo)
            paso([&] {
                // The outputs are installed before the engine is asked for a processor in file
                // mode.
                PrepararSalidasImpresion();
                objProc = objProcesadorImpresion->objProcesadorImpresion_ModoFichero("", "", true, "", nullptr);
                if (!objProc) booFallo = true;
            });
        if (intCopias > 0 && !booFallo) {
            // Filled by the first pass over the pages and read by the second. The passes stay
            // apart because an annex page can stand in the definition before the normal page whose
            // overflow it prints.
            CollectionPtr colAnexos = Collection::create();
            CollectionPtr paginas;
            paso([&] { paginas = objProc->colPaginas(); });
            const int n = paginas ? paginas->count() : 0;
            for (int i = 1; i <= n; ++i)
                paso([&] {
                    const auto pagina = objetoImpresion<clsPaginaImpresion>(paginas->item(i));
                    if (pagina->strAnexo == "N")
                        p_objImpresion.ImprimirPaginaNormal(*objProc, *pagina, colMAC, strTitulo, colAnexos);
                });
            for (int i = 1; i <= n; ++i) {
                std::shared_ptr<clsPaginaImpresion> pagina;
                paso([&] { pagina = objetoImpresion<clsPaginaImpresion>(paginas->item(i)); });
                // A page that could not be read is null here and is passed over before its fields
                // are used.
                if (!pagina || pagina->strAnexo != "S" || !ZEG_COL::booAgregarClave(pagina->strCodigo, colAnexos))
                    continue;
                // Annex pages print the overflow kept under their code, for
                // the id of their first list.
                CollectionPtr colDetalles;
                // Two levels down: the annex page's code gives the collection of the normal page,
                // and the list id gives the rows. If either is not found, colDetalles stays null
                // and ImprimirPaginaAnexo reports it.
                paso([&] {
                    const auto primera = objetoImpresion<clsListaImpresion>(pagina->colListas()->item(1));
                    colDetalles = colAnexos->collection(pagina->strCodigo)->collection(primera->strID_Lista);
                });
                paso([&] { p_objImpresion.ImprimirPaginaAnexo(*objProc, *pagina, colMAC, colDetalles); });
            }
            colAnexos.reset();
            // The document is finished before its file is printed; each copy below sends that same
            // file, without rendering again.
            paso([&] { objProc->FinalizarDocumento(); });
            // One printer job per copy; a failing copy does not stop the
            // others.
            for (int copia = 1; copia <= intCopias; ++copia)
                paso([&] { objProc->booImprimir_DocFichero(objProc->strFicheroDOC(), strImpresora, true); });
        }
        QApplication::restoreOverrideCursor();
    }
    // The page-record file stays in the engine's temporary folder until the
    // library's release removes it.
    colMAC.reset();
    colDatos.reset();
    objProc.reset();
}

} // namespace adjuntos
