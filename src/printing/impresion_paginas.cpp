// The page-printing members of ClsProcesadorImpresion: one page, a page
// whose lists hold more rows than fit (continued on repeats of the page or
// on the lists' annex pages, the overflow of a detailed list printed on its
// annex page with the values of its element), listings, free annex pages
// and test pages. Only the drawing belongs to the page, field and list.
#include "printing/procesador_impresion.h"

#include "common/zeg_col.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "printing/b_impresion.h"
#include "printing/campo_impresion.h"
#include "printing/definiciones_impresion.h"
#include "printing/lista_impresion.h"
#include "printing/pagina_impresion.h"

#include <algorithm>

namespace text = kovel::text;
using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;
using namespace impresion_detalle;

namespace {

// Titles handed to the error traps, shared by several members so that their failures are told
// under the same name.
const char* const kTituloDocumento = "Imprimir Documento";
const char* const kTituloConAnexos = "booImprimirPagina_ConAnexos";

// The application title for the length of a print, put back in every case.
class TituloAplicacion {
public:
    // The title in use is saved in the initialiser, before the body replaces it; the other way
    // round the new title would be saved and the old one lost.
    explicit TituloAplicacion(const std::string& p_strTitulo) : m_anterior(kovel::defaultMessageTitle())
    {
        kovel::setDefaultMessageTitle(p_strTitulo);
    }
    // Runs on an early return and on an exception too, so a page that is not found does not leave
    // the title changed.
    ~TituloAplicacion() { kovel::setDefaultMessageTitle(m_anterior); }
    // A copy would put the old title back a second time, perhaps over one set in between.
    TituloAplicacion(const TituloAplicacion&) = delete;
    TituloAplicacion& operator=(const TituloAplicacion&) = delete;

private:
    std::string m_anterior;
};

// Takes the list out of a collection's value. A value that holds something else throws, so the
// callers below run it inside a trap's step.
std::shared_ptr<clsListaImpresion> lista(const Value& p_valor)
{
    auto l = p_valor.objectAs<clsListaImpresion>();
    if (!l)
        throw kovel::RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
    return l;
}

CollectionPtr nueva()
{
    return Collection::create();
}

} // namespace

// Finds a page by its code just as given, while booImprimirPagina trims it and puts it in upper
// case first. A code that is not there and an entry that is not a page end alike: the step fails,
// one box names the code and the caller gets null, on which it must stop.
std::shared_ptr<clsPaginaImpresion> ClsProcesadorImpresion::paginaExacta(const std::string& p_strPagina,
                                                                         const char* p_strTitulo)
{
    std::shared_ptr<clsPaginaImpresion> pagina;
    ErrorTrap trap;
    const bool hallada = trap.step(p_strTitulo, [&] {
        pagina = m_colPaginas->item(p_strPagina).objectAs<clsPaginaImpresion>();
        if (!pagina)
            throw kovel::RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
    });
    if (!hallada) {
        kovel::showInformation("", "No se encuentra la página cuyo código es '" + p_strPagina + "'");
        return nullptr;
    }
    return pagina;
}

void ClsProcesadorImpresion::ImprimirDePrueba(const std::string& p_strPagina)
{
    const auto pagina = paginaExacta(p_strPagina, "Impresion de prueba");
    if (!pagina)
        return;
    ErrorTrap trap;
    trap.step("Impresion de prueba", [&] { pagina->ImprimirPaginaPrueba(*this); });
    // Outside the step, so the document is also finished when the drawing of the page fails; it is
    // not reached when the page is not found.
    FinalizarDocumento();
}

void ClsProcesadorImpresion::COL_ImprimirAnexo(const CollectionPtr& p_Datos, const std::string& p_strPagina)
{
    const auto pagina = paginaExacta(p_strPagina, kTituloDocumento);
    if (!pagina)
        return;
    ErrorTrap trap;
    trap.step(kTituloDocumento, [&] { pagina->ImprimirAnexo(*this, p_Datos); });
    // The page break follows even after a failed drawing, so what is printed next starts on a new
    // sheet.
    B_Impresion::SaltoPagina(*this);
}

void ClsProcesadorImpresion::MAC_ImprimirPagina(const CollectionPtr& p_Datos, const std::string& p_strPagina,
                                                bool p_booImprimirSiempre, const CollectionPtr& p_colDatosImpresionListas)
{
    const auto pagina = paginaExacta(p_strPagina, kTituloDocumento);
    if (!pagina)
        return;
    ErrorTrap trap;
    trap.step(kTituloDocumento, [&] {
        // ImprimirPag tells through this whether the page came out; this member has no use for the
        // answer and drops it.
        bool impresa = false;
        pagina->ImprimirPag(*this, p_Datos, p_booImprimirSiempre, p_colDatosImpresionListas, &impresa);
    });
}

void ClsProcesadorImpresion::ImprimirPagina(const CollectionPtr& p_Datos, const std::string& p_strPagina,
                                            const std::string& p_strTitulo, bool p_booImprimirSiempre,
                                            const CollectionPtr& p_colDatosImpresionListas)
{
    // Declared before the trap and so destroyed after it: the title holds for the whole print.
    TituloAplicacion titulo(p_strTitulo);
    auto trap = ErrorTrap::silent();
    trap.step("ImprimirPagina",
              [&] { MAC_ImprimirPagina(p_Datos, p_strPagina, p_booImprimirSiempre, p_colDatosImpresionListas); });
}

// Prints one page found by its code, so " pru1 " finds PRU1. It returns false both when the page
// is unknown and when its drawing fails. Errors stay inside its own trap, so a caller with another
// trap has to pass the result on, as booImprimirPagina_y_Anexos does with markFailed.
bool ClsProcesadorImpresion::booImprimirPagina(const std::string& p_strCodigoPagina, const CollectionPtr& p_colDatosMAC,
                                               const CollectionPtr& p_colDatosImpresionListas, bool p_booImprimirSiempre,
                                               bool* p_booPaginaImpresa)
{
    ErrorTrap trap;
    trap.step("booImprimirPagina", [&] {
        const auto pagina = objPagina(text::ucase(text::trim(p_strCodigoPagina)));
        if (!pagina) {
            // An unknown page throws nothing, so the failure is marked by hand. The return leaves
            // the step alone, and p_booPaginaImpresa stays untouched.
            trap.markFailed();
            return;
        }
        pagina->ImprimirPag(*this, p_colDatosMAC, p_booImprimirSiempre, p_colDatosImpresionListas, p_booPaginaImpresa);
    });
    return trap.ok();
}

void ClsProcesadorImpresion::MAC_ImprimirListado(const CollectionPtr& p_Datos, const CollectionPtr& p_DatosLista,
                                                 const std::string& p_strPagina, std::int32_t p_lngMax,
                                                 const std::string& p_strTitulo, std::int32_t p_lngSalto)
{
    TituloAplicacion titulo(p_strTitulo);
    const auto pagina = paginaExacta(p_strPagina, kTituloDocumento);
    if (!pagina)
        return;
    ErrorTrap trap;
    trap.step(kTituloDocumento, [&] {
        if (!p_DatosLista)
            throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
        // Checked before the division below, which with zero is undefined in C++ and could not be
        // caught as an error.
        if (p_lngMax == 0)
            throw kovel::RuntimeError(kovel::err::DivisionByZero, "Division by zero");
        const std::int64_t filas = p_DatosLista->count();
        // Rounds up: 11 rows at 5 a page give 2 + 1 = 3 pages, 10 rows give 2. With no rows there
        // are no pages, and nothing is printed.
        const std::int64_t paginas = filas / p_lngMax + (filas % p_lngMax > 0 ? 1 : 0);
        // The number of pages must fit in a signed 16-bit integer: 32768 pages stop with Overflow
        // before the first is drawn.
        if (paginas < -32768 || paginas > 32767)
            throw kovel::RuntimeError(kovel::err::Overflow, "Overflow");
        // The count is fixed before the first page. The page gets the same arguments in each pass
        // and not the number i, so which rows go on each sheet is decided by the page and not by
        // this loop.
        for (std::int64_t i = 1; i <= paginas; ++i) {
            pagina->ImprimirListado(*this, p_Datos, p_DatosLista, p_lngMax, p_lngSalto);
            B_Impresion::SaltoPagina(*this);
        }
    });
}

// Works in three stages. It cuts the rows of the lists into chunks, kept in tablaTrozos under each
// list's ID; it works out how often the page is repeated; then it prints the passes and the annex
// pages through booImprimirPagina. The caller's data is worked on directly: the overflow rows of a
// detailed list are moved out of its elements' DATOS, and p_colDatosMAC changes while an annex
// page of a detailed list is printed.
bool ClsProcesadorImpresion::booImprimirPagina_y_Anexos(const std::string& p_strCodigoPagina,
                                                        const CollectionPtr& p_colDatosMAC,
                                                        const CollectionPtr& p_colDatosImpresionListas,
                                                        bool p_booImprimirSiempre, bool* p_booPaginaImpresa)
{
    const auto pagina = objPagina(text::ucase(text::trim(p_strCodigoPagina)));
    if (!pagina)
        return false;

    ErrorTrap trap;
    // These two flags gather how the lists seen so far continue: on repeats of this page or on an
    // annex page. They may not both be set.
    bool mismaPagina = false;
    bool paginaAnexo = false;
    // The longest row of chunks among the simple lists; a detailed list does not count here.
    std::int32_t maximoTrozos = 0;
    std::shared_ptr<clsListaImpresion> detalle;
    std::string idDetalle;
    std::string anexoDetalle;
    const CollectionPtr tablaTrozos = nueva();
    CollectionPtr listas;
    trap.step(kTituloConAnexos, [&] {
        // A page without lists goes on with an empty collection: nothing is cut and the page is
        // printed once.
        listas = pagina->colListasImpresion();
        if (!listas)
            listas = nueva();
    });
    if (!trap.ok())
        return false;

    // Cutting the lists: simple lists into chunks of what fits on a page,
    // the detailed list into blocks of elements and each element's overflow
    // into annex chunks.
    for (int n = 1; n <= listas->count() && trap.ok(); ++n) {
        std::shared_ptr<clsListaImpresion> l;
        if (!trap.step(kTituloConAnexos, [&] { l = lista(listas->item(n)); }))
            break;
        const std::int32_t capacidad = l->lngCapacidad();
        // Without an annex page the list goes on in repeats of this page, so later chunks hold as
        // many rows as the first.
        std::int32_t anexo = capacidad;
        if (!l->strID_PaginaAnexo.empty()) {
            anexo = l->lngAdi_NumLineas;
            paginaAnexo = true;
        } else {
            mismaPagina = true;
        }
        // The flags last from list to list, so a mixture is found at the first list that differs
        // from the ones before it, and nothing has been printed by then.
        if (mismaPagina && paginaAnexo) {
            kovel::showInformation("", "Los anexos de las listas de la página deben ser, TODOS IGUALES ó TODOS "
                                       "DIFERENTES a la primera página.");
            trap.markFailed();
            break;
        }
        if (l->strSublista_Tipo == "DETALLE") {
            detalle = l;
            idDetalle = l->strID_Lista;
            anexoDetalle = l->strID_PaginaAnexo;
            const std::int32_t lineasAnexo = l->lngAdi_NumLineas;
            // The number of elements in a block is one more than lngSublista_Numero: with 2, a
            // block holds 3.
            const std::int32_t porBloque = l->lngSublista_Numero + 1;
            const CollectionPtr bloques = nueva();
            trap.step(kTituloConAnexos, [&] {
                const CollectionPtr elementos = p_colDatosImpresionListas->collection(idDetalle);
                CollectionPtr bloque;
                // A block is added to bloques when it is opened, so the last one stays even if it
                // is not full. A full block is let go, and the next element opens another: 7
                // elements with 3 a block give 3, 3 and 1. No empty block comes out of this.
                for (const auto& elemento : *elementos) {
                    if (!bloque) {
                        bloque = nueva();
                        bloques->add(bloque);
                    }
                    bloque->add(elemento.value);
                    if (bloque->count() == porBloque)
                        bloque.reset();
                }
            });
            if (trap.ok()) {
                trap.step(kTituloConAnexos, [&] {
                    for (const auto& b : *bloques) {
                        for (const auto& e : *b.value.objectAs<Collection>()) {
                            const CollectionPtr elemento = e.value.objectAs<Collection>();
                            if (!elemento)
                                throw kovel::RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
                            // An element cut by an earlier call already holds its annex rows.
                            const CollectionPtr anexos = nueva();
                            elemento->add(anexos, "ANEXOS");
                            const CollectionPtr datos = elemento->collection("DATOS");
                            CollectionPtr trozo = nueva();
                            // Moves the rows beyond lngLineas into annex chunks. The index does
                            // not advance, because each removal brings the next row to the same
                            // place. With lngLineas 2, lineasAnexo 2 and 7 rows, the element keeps
                            // rows 1 and 2, and the chunks are 3-4, 5-6 and 7. With lineasAnexo 0
                            // no chunk fills up, so the whole overflow goes into one.
                            while (datos->count() > l->lngLineas) {
                                trozo->add(datos->item(l->lngLineas + 1));
                                datos->remove(l->lngLineas + 1);
                                if (trozo->count() == lineasAnexo) {
                                    anexos->add(trozo);
                                    trozo = nueva();
                                }
                            }
                            // Holds the last, partly filled chunk. When the rows fit or the last
                            // chunk came out full, it is empty and is dropped, so no blank annex
                            // page is printed.
                            if (!trozo->empty())
                                anexos->add(trozo);
                        }
                    }
                    tablaTrozos->add(bloques, idDetalle);
                });
            }
        } else {
            CollectionPtr filas;
            // A list without its data has already failed the trap here; the box tells which list
            // it was, and the page is not printed.
            if (!trap.step(kTituloConAnexos,
                           [&] { filas = p_colDatosImpresionListas->collection(l->strID_Lista)->collection("DATOS"); })) {
                kovel::showInformation("", "No se encontró la colección de datos de la lista '" + l->strID_Lista +
                                               "' en la colección p_colDatosImpresionListas");
                break;
            }
            trap.step(kTituloConAnexos, [&] {
                const CollectionPtr trozos = nueva();
                CollectionPtr abierto = nueva();
                for (const auto& fila : *filas) {
                    abierto->add(fila.value);
                    // The first chunk is for the main page and takes its capacity, the later ones
                    // take the annex's. With capacity 3, annex 5 and 10 rows the chunks are 3, 5
                    // and 2. A limit of 0 means no cut: the remaining rows stay together in one
                    // chunk.
                    const std::int32_t limite = trozos->empty() ? capacidad : anexo;
                    if (limite != 0 && abierto->count() == limite) {
                        trozos->add(abierto);
                        abierto = nueva();
                    }
                }
                // A list with no rows still gets one empty chunk, so that the first pass finds an
                // entry for it. When the rows fill the last chunk exactly, no empty one is added
                // after it.
                if (!abierto->empty() || trozos->empty())
                    trozos->add(abierto);
                maximoTrozos = std::max(maximoTrozos, trozos->count());
                tablaTrozos->add(trozos, l->strID_Lista);
            });
        }
    }

    // The number of passes of the page.
    std::int32_t pasadas = 0;
    if (trap.ok()) {
        trap.step(kTituloConAnexos, [&] {
            // Lists that continue on this page need as many passes as the longest one. The shorter
            // ones are filled up with empty chunks, since each pass i asks each list for its chunk
            // i: with 3 chunks in one list and 1 in another, the second gets two empty ones.
            if (mismaPagina) {
                pasadas = maximoTrozos;
                for (const auto& entrada : *tablaTrozos) {
                    const CollectionPtr trozos = entrada.value.objectAs<Collection>();
                    while (trozos->count() < maximoTrozos)
                        trozos->add(nueva());
                }
            } else if (detalle) {
                // One pass for each block of elements; with no elements there are no blocks, and
                // the page is not printed.
                pasadas = tablaTrozos->collection(idDetalle)->count();
            } else {
                // Simple lists with annex pages, or no lists at all: the page comes out once, and
                // further chunks go to the annex pages at the end.
                pasadas = 1;
            }
        });
    }

    for (std::int32_t i = 1; i <= pasadas && trap.ok(); ++i) {
        // Made anew in each pass: the lists' data for this printing of the page, and the overflow
        // of the elements that this pass shows.
        const CollectionPtr datosPagina = nueva();
        const CollectionPtr anexosElementos = nueva();
        for (int n = 1; n <= listas->count(); ++n) {
            trap.step(kTituloConAnexos, [&] {
                const auto l = lista(listas->item(n));
                if (l->strSublista_Tipo == "DETALLE") {
                    const CollectionPtr bloque = tablaTrozos->collection(l->strID_Lista)->collection(i);
                    datosPagina->add(bloque, l->strID_Lista);
                    for (const auto& e : *bloque) {
                        const CollectionPtr elemento = e.value.objectAs<Collection>();
                        // Each overflow chunk becomes an entry of its own with its element's
                        // totals, in the order of the elements and, within each, of its rows. An
                        // element that fits has no chunks and adds nothing.
                        for (const auto& trozo : *elemento->collection("ANEXOS")) {
                            const CollectionPtr entrada = nueva();
                            entrada->add(trozo.value, "DATOS");
                            entrada->add(elemento->item("TOTALES"), "TOTALES");
                            anexosElementos->add(entrada);
                        }
                    }
                } else {
                    // The totals go whole into each pass, while the rows are those of chunk i.
                    const Value totales = p_colDatosImpresionListas->collection(l->strID_Lista)->item("TOTALES");
                    const CollectionPtr trozo = tablaTrozos->collection(l->strID_Lista)->collection(i);
                    if (!trap.ok())
                        return;
                    const CollectionPtr entrada = nueva();
                    entrada->add(totales, "TOTALES");
                    entrada->add(trozo, "DATOS");
                    datosPagina->add(entrada, l->strID_Lista);
                }
            });
        }
        // The page is printed only if the data of all its lists could be put together.
        // booImprimirPagina keeps its errors in its own trap, so its false has to be marked in
        // this one.
        if (trap.ok() &&
            !booImprimirPagina(p_strCodigoPagina, p_colDatosMAC, datosPagina, p_booImprimirSiempre, p_booPaginaImpresa))
            trap.markFailed();
        if (!trap.ok())
            break;
        // Each element's overflow right after the pass that shows it, with
        // the element's totals in the page values for the length of the page.
        for (const auto& entrada : *anexosElementos) {
            trap.step(kTituloConAnexos, [&] {
                const CollectionPtr e = entrada.value.objectAs<Collection>();
                const CollectionPtr datosAnexo = nueva();
                datosAnexo->add(e, idDetalle);
                const CollectionPtr restaurar = nueva();
                // The annex page takes its values from p_colDatosMAC, so the element's totals are
                // put there for this page and restaurar keeps what they replaced.
                CombinarMaestros(*detalle, e->collection("TOTALES"), p_colDatosMAC, restaurar);
                if (!booImprimirPagina(anexoDetalle, p_colDatosMAC, datosAnexo, true, p_booPaginaImpresa))
                    trap.markFailed();
                // Reached after a failed annex page too, since booImprimirPagina returns false
                // instead of throwing. Without it the totals of one element would show up on the
                // next page.
                DeshacerCombinacion(p_colDatosMAC, restaurar);
            });
        }
    }

    // Annex pages of simple lists: their further chunks, with empty totals.
    if (trap.ok() && paginaAnexo && !detalle) {
        for (int n = 1; n <= listas->count(); ++n) {
            trap.step(kTituloConAnexos, [&] {
                const auto l = lista(listas->item(n));
                const auto anexo = objPagina(text::ucase(text::trim(l->strID_PaginaAnexo)));
                if (!anexo)
                    return;
                const CollectionPtr trozos = tablaTrozos->collection(l->strID_Lista);
                // Chunk 1 was printed on the page itself, so the annexes start at the second.
                for (int k = 2; k <= trozos->count(); ++k) {
                    const CollectionPtr trozo = trozos->collection(k);
                    if (trozo->empty())
                        continue;
                    const CollectionPtr entrada = nueva();
                    entrada->add(trozo, "DATOS");
                    entrada->add(nueva(), "TOTALES");
                    const CollectionPtr datosAnexo = nueva();
                    datosAnexo->add(entrada, l->strID_Lista);
                    // A variable of its own, so that the caller's p_booPaginaImpresa keeps the
                    // answer given for the main page.
                    bool impresa = false;
                    if (!booImprimirPagina(anexo->strCodigo, p_colDatosMAC, datosAnexo, true, &impresa))
                        trap.markFailed();
                }
            });
        }
    }
    return trap.ok();
}

// Puts an element's totals in place of the page values with the same key, for the list's fields of
// type TOTAL. What was there goes into p_colRestaurar, from which DeshacerCombinacion puts it
// back. With "10" under a key and a total of "77", the page shows "77" and the entry keeps "10". A
// list without fields changes nothing.
void ClsProcesadorImpresion::CombinarMaestros(clsListaImpresion& p_objLista, const CollectionPtr& p_colTotales,
                                              const CollectionPtr& p_colDatosMAC, const CollectionPtr& p_colRestaurar)
{
    ErrorTrap trap;
    const char* titulo = "CombinarMaestros";
    const CollectionPtr campos = p_objLista.colCampos();
    if (!campos)
        return;
    for (const auto& c : *campos) {
        const auto campo = c.value.objectAs<clsCampoImpresion>();
        if (!campo || text::ucase(text::trim(campo->strLST_Tipo)) != "TOTAL")
            continue;
        trap.step(titulo, [&] {
            const std::string clave = campo->strClave();
            std::string anterior;
            bool restaurar = false;
            if (ZEG_COL::booExisteValor(clave, p_colDatosMAC)) {
                anterior = p_colDatosMAC->item(clave).toText();
                restaurar = true;
                // The old value is taken out first, so that the key is free for the total added
                // below.
                p_colDatosMAC->remove(clave);
            }
            const CollectionPtr entrada = nueva();
            entrada->add(Value(clave), "KEY");
            entrada->add(Value(anterior), "VALOR");
            // Tells a value that was empty from one that was not there: both leave an empty VALOR,
            // but only the first has to be put back.
            entrada->add(Value(restaurar), "RESTAURAR");
            p_colRestaurar->add(entrada);
            // If the totals hold nothing under this key, the value from before stays, or an empty
            // text where there was none.
            std::string valor = anterior;
            trap.step(titulo, [&] { valor = p_colTotales->item(clave).toText(); });
            p_colDatosMAC->add(Value(valor), clave);
        });
    }
}

// Undoes CombinarMaestros with the entries it wrote. The combined value is taken out under each
// key, and the old one goes back only where there had been one, so a key that was added for the
// annex page disappears again. Old values return as text, the form in which they were kept.
void ClsProcesadorImpresion::DeshacerCombinacion(const CollectionPtr& p_colDatosMAC, const CollectionPtr& p_colRestaurar)
{
    ErrorTrap trap;
    for (const auto& e : *p_colRestaurar) {
        trap.step("DeshacerCombinacion", [&] {
            const CollectionPtr entrada = e.value.objectAs<Collection>();
            const std::string clave = entrada->item("KEY").toText();
            p_colDatosMAC->remove(clave);
            if (*entrada->item("RESTAURAR").asBool())
                p_colDatosMAC->add(entrada->item("VALOR"), clave);
        });
    }
}
