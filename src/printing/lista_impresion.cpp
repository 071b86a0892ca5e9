// clsListaImpresion (see lista_impresion.h).
#include "printing/lista_impresion.h"

#include "common/zeg_bas.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "printing/campo_impresion.h"
#include "printing/definiciones_impresion.h"
#include "printing/pagina_impresion.h"

namespace text = kovel::text;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using namespace impresion_detalle;

namespace {

// Shows an information box and does nothing else. The caller still has to mark its trap as failed
// or return false when the problem must stop the work.
void aviso(const std::string& p_strTexto)
{
    kovel::showInformation("", p_strTexto);
}

// Gets the field at a 1-based position and throws a type mismatch if the entry holds something
// else, so the result can be used without a null check. It has no trap of its own, so it is called
// inside a trap step.
std::shared_ptr<clsCampoImpresion> campo(const CollectionPtr& p_col, int p_intPosicion)
{
    auto c = p_col->item(p_intPosicion).objectAs<clsCampoImpresion>();
    if (!c)
        throw kovel::RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
    return c;
}

} // namespace

bool clsListaImpresion::booListaConAnexoPersonalizado() const
{
    return text::ucase(text::trim(strID_Pagina)) != text::ucase(text::trim(strID_PaginaAnexo));
}

// Loading drops the old fields first, so null also comes back after a booCargar that failed before
// reaching booCargarCampos. A load that ran but found no fields gives an empty collection and no
// box.
CollectionPtr clsListaImpresion::colCampos() const
{
    if (!m_colCampos)
        aviso("No se ha cargado la colección de campos de la lista '" + strID_Lista + "' de la página '" +
              strID_Pagina + "'.");
    return m_colCampos;
}

// X and Y share one step: "C" moves rows across the page, anything else moves them down. With
// lngSalto 50, "C" gives X 50 and Y 0, while "F" gives X 0 and Y 50.
std::int32_t clsListaImpresion::lngIncrementoX() const
{
    return text::ucase(text::trim(strOrientacion)) == "C" ? lngSalto : 0;
}

std::int32_t clsListaImpresion::lngIncrementoY() const
{
    return text::ucase(text::trim(strOrientacion)) == "C" ? 0 : lngSalto;
}

// Fills the list from one definition row. The page must already have its document and page codes,
// because they are copied here and the external test compares against them. The read steps record
// failures in one trap, and the fields are fetched last, since their query depends on the codes,
// the orientation and the annex position.
bool clsListaImpresion::booCargar(const clsPaginaImpresion& p_Pagina, const CollectionPtr& p_colPropiedades,
                                  const std::shared_ptr<kovel::db::Database>& p_Dtb,
                                  const std::string& p_strTablaCampos)
{
    ErrorTrap trap;
    const char* titulo = "booCargar";
    const CollectionPtr& fila = p_colPropiedades;
    // Dropped first so that a failed reload can't leave the fields of the earlier definition in
    // place.
    m_colCampos.reset();
    trap.step(titulo, [&] {
        strID_Documento = text::ucase(text::trim(p_Pagina.strDocumento));
        strID_Pagina = text::ucase(text::trim(p_Pagina.strCodigo));
    });
    trap.step(titulo, [&] {
        // The row's own page goes to strID_PaginaDefinicion, apart from the page being loaded. A
        // row defined on P1 with P2 as its additional page, loaded for P2, has definition page P1
        // and page P2, and that difference is what makes booExterna true.
        strID_Lista = codigo(fila, "ID_LISTA");
        strID_PaginaDefinicion = codigo(fila, "ID_PAGINA");
        lngContador = numero(fila, "CONTADOR");
        lngLineas = numero(fila, "NUM_LINEAS");
        lngSalto = numero(fila, "SALTO");
    });
    // Reduced to "C" or "F", so an empty or unknown orientation counts as "F" and later code can
    // compare with "C" directly.
    trap.step(titulo, [&] { strOrientacion = codigo(fila, "ORIENTACION") == "C" ? "C" : "F"; });
    trap.step(titulo, [&] {
        strID_PaginaAnexo = codigo(fila, "ID_PAGINA_ADICIONAL");
        if (booValorNulo(strID_PaginaAnexo))
            strID_PaginaAnexo.clear();
        // A page is not its own annex. This also clears the code for an external list, because the
        // page being loaded is then the annex itself.
        if (strID_PaginaAnexo == strID_Pagina)
            strID_PaginaAnexo.clear();
    });
    trap.step(titulo, [&] {
        lngAdi_Px = numero(fila, "ADI_PX");
        lngAdi_Py = numero(fila, "ADI_PY");
        lngAdi_NumLineas = numero(fila, "ADI_NUM_LINEAS");
    });
    // An external list takes its number of lines from the annex settings, so both counts must have
    // been read by now. lngCapacidad and the print loop then work with the annex size without a
    // special case.
    if (booExterna())
        lngLineas = lngAdi_NumLineas;
    trap.step(titulo, [&] {
        lngSublista_Numero = numero(fila, "SUBL_NUMERO");
        // Set before the two reads that follow, so that an exception in either of them leaves a
        // known type behind.
        strSublista_Tipo = "SIMPLE";
        lngSublista_Salto = numero(fila, "SUBL_SALTO");
        strSublista_Tipo = codigo(fila, "SUBL_TIPO");
    });
    // An external list is forced to the simple type whatever its row says. An unknown type raises
    // a box but does not fail the load, and booImprimir then takes its rows as it would for a
    // simple list, without the capacity warning.
    if (strSublista_Tipo == "DETALLE" || strSublista_Tipo == "SIMPLE") {
        if (booExterna())
            strSublista_Tipo = "SIMPLE";
    } else {
        kovel::showPlain("", "Error al cargar el subtipo de lista: '" + strSublista_Tipo + "'.");
    }
    trap.step(titulo, [&] { strCampoLibre = codigo(fila, "CAMPO_LIBRE"); });
    if (trap.ok() && !booCargarCampos(p_Dtb, p_strTablaCampos))
        trap.markFailed();
    return trap.ok();
}

// Loads the fields in one of two ways, chosen by lngContador: zero looks them up by list
// identifier, any other value goes through a guide field. Both ways hand their rows to
// cargarFilas, and the query order becomes the field order, which matters when values are later
// matched by position.
bool clsListaImpresion::booCargarCampos(const std::shared_ptr<kovel::db::Database>& p_Dtb,
                                        const std::string& p_strTablaCampos)
{
    ErrorTrap trap;
    const char* titulo = "booCargarCampos";
    // Created before any query, so after a failure the collection is empty or partly filled but
    // not null.
    m_colCampos = kovel::Collection::create();
    const std::string sinCampos = "La tabla '" + strID_Lista + "' de la página '" + strID_PaginaDefinicion +
                                  "' no tiene campos asociados.";
    const auto cargarFilas = [&](const CollectionPtr& filas) {
        for (int i = 1; i <= filas->count(); ++i) {
            const CollectionPtr f = filas->collection(i);
            // On an annex page the total fields are left out, so the "TOTAL" pass in booImprimir
            // finds no field to print there.
            if (booExterna() && codigo(f, "LST_TIPO") != "DETALLE")
                continue;
            auto nuevo = std::make_shared<clsCampoImpresion>();
            // A row that the field object refuses is skipped without failing the load; the check
            // after the step catches the case where nothing is left.
            if (nuevo->AsignarPropiedades(f, false))
                m_colCampos->add(kovel::Value::object(nuevo));
        }
    };
    bool consultado = false;
    trap.step(titulo, [&] {
        const std::string campos = tabla(p_strTablaCampos);
        const std::string maestro = tabla(kTablaPartidasMaestro);
        if (booNuevaVersion()) {
            // Fields are stored under the defining page, so that code is used here and not
            // strID_Pagina. The inner join drops fields whose counter has no row in the master
            // table. The order follows the layout: by PY when rows step across the page, by PX
            // when they step down.
            const std::string sql =
                "SELECT C.*, M.PARTIDA AS PARTIDA_NUMERO, M.TIPO AS PARTIDA_TIPO FROM " + campos + " C INNER JOIN " +
                maestro + " M ON C.CONTADORPARTIDA = M.CONTADOR WHERE C.LST_ID = " + texto(strID_Lista) +
                " AND C.ID_DOCUMENTO = " + texto(strID_Documento) + " AND C.ID_PAGINA = " +
                texto(strID_PaginaDefinicion) + " ORDER BY " + (strOrientacion == "C" ? "C.PY" : "C.PX");
            const CollectionPtr filas = ZEG_BAS::colConsultaDAO(p_Dtb, sql, 0, "", false, false, false);
            if (!filas) {
                aviso(sinCampos);
                trap.markFailed();
                return;
            }
            cargarFilas(filas);
            // Moves the whole block so that its first field lands on the annex position and the
            // others keep their distance to it. With the first field at 100,500 and the annex at
            // 80,300 the shift is -20,-200, so a second field at 160,500 ends at 140,300. The
            // shift is worked out before the loop because the loop moves the first field too.
            if (booExterna() && m_colCampos->count() > 0) {
                const auto primero = campo(m_colCampos, 1);
                const std::int32_t dx = lngAdi_Px - primero->lngPx;
                const std::int32_t dy = lngAdi_Py - primero->lngPy;
                for (int i = 1; i <= m_colCampos->count(); ++i) {
                    const auto c = campo(m_colCampos, i);
                    c->lngPx += dx;
                    c->lngPy += dy;
                }
            }
        } else {
            const std::string prefijo = "La tabla '" + strID_Lista + "' de la página '" + strID_PaginaDefinicion + "'";
            const std::string guia = "SELECT PY FROM " + campos + " WHERE CONTADORPARTIDA = " +
                                     numeroSQL(decimal(lngContador)) + " AND ID_DOCUMENTO = " +
                                     texto(strID_Documento) + " AND ID_PAGINA = " + texto(strID_Pagina) +
                                     " AND TABLA = 'S'";
            const CollectionPtr guias = ZEG_BAS::colConsultaDAO(p_Dtb, guia, 0, "", false, false, false);
            if (!guias) {
                aviso(prefijo + ": No se pudo recuperar el campo guía.");
                trap.markFailed();
                return;
            }
            // Exactly one guide row is required, since its PY alone decides which line of the page
            // makes up the list.
            if (guias->count() != 1) {
                aviso(prefijo + ": Hay varios campos tipo tabla con el mismo contador: " + decimal(lngContador));
                trap.markFailed();
                return;
            }
            const std::string py = text::trim(guias->collection(1)->item("PY").toText());
            // The table fields on the guide's line become the columns, left to right. If the guide
            // has PY 250, the page's fields with TABLA 'S' and PY 250 are taken in PX order.
            const std::string sql = "SELECT * FROM " + campos + " WHERE ID_DOCUMENTO = " + texto(strID_Documento) +
                                    " AND ID_PAGINA = " + texto(strID_Pagina) + " AND PY = " + numeroSQL(py) +
                                    " AND TABLA = 'S' ORDER BY PX";
            const CollectionPtr filas = ZEG_BAS::colConsultaDAO(p_Dtb, sql, 0, "", false, false, false);
            if (!filas) {
                aviso("No se pudo recuperar los campos de la tabla '" + strID_Lista + "' de la página '" +
                      strID_PaginaDefinicion + "'.");
                trap.markFailed();
                return;
            }
            cargarFilas(filas);
        }
        // Reached only when the rows were fetched and handled, so the box for a list without
        // fields does not follow another box about a failed query.
        consultado = true;
    });
    if (consultado && trap.ok() && m_colCampos->count() == 0) {
        aviso(sinCampos);
        trap.markFailed();
    }
    return trap.ok();
}

// Checks the shape of the data before printing. A detailed list expects a sequence of sets, each
// holding DATOS and TOTALES; other lists expect those two keys directly. Null data throws, so the
// call belongs inside a trap step.
bool clsListaImpresion::booComprobarParametros(const CollectionPtr& p_colDatos)
{
    // Looks the key up with find, so a missing key or a value that is not a collection gives false
    // and can be reported by name.
    const auto tiene = [](const CollectionPtr& c, const char* clave) {
        if (!c)
            return false;
        const kovel::Value* v = c->find(clave);
        return v && v->objectAs<kovel::Collection>() != nullptr;
    };
    if (!p_colDatos)
        throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
    if (strSublista_Tipo == "DETALLE") {
        // Both keys of a set are checked before giving up, so one set can raise two boxes, but the
        // sets after a bad one are not looked at. No sets at all passes, and booImprimir then
        // prints nothing.
        for (int i = 1; i <= p_colDatos->count(); ++i) {
            const kovel::Value& v = p_colDatos->item(i);
            const CollectionPtr conjunto = v.objectAs<kovel::Collection>();
            bool bien = true;
            for (const char* clave : {"DATOS", "TOTALES"}) {
                if (!tiene(conjunto, clave)) {
                    aviso(std::string("No se pasó la colección '") + clave + "' en la sublista '" + decimal(i) +
                          "'para imprimir la Lista '" + strID_Lista + "' de la página '" + strID_Pagina + "'.");
                    bien = false;
                }
            }
            if (!bien)
                return false;
        }
        return true;
    }
    bool bien = true;
    for (const char* clave : {"DATOS", "TOTALES"}) {
        if (!tiene(p_colDatos, clave)) {
            aviso(std::string("No se pasó la colección '") + clave + "' para imprimir la Lista '" + strID_Lista +
                  "' de la página '" + strID_Pagina + "'.");
            bien = false;
        }
    }
    return bien;
}

// Prints the rows sub-list by sub-list, with the totals after the rows of each. A row that fails
// makes the result false but does not stop the rows after it.
bool clsListaImpresion::booImprimir(ClsProcesadorImpresion& p_objPi, const CollectionPtr& p_colDatos,
                                    bool p_booRecuperarDatosPorContador)
{
    ErrorTrap trap;
    trap.step("booImprimir", [&] {
        if (!booComprobarParametros(p_colDatos)) {
            trap.markFailed();
            return;
        }
        const bool detalle = strSublista_Tipo == "DETALLE";
        if (strSublista_Tipo == "SIMPLE") {
            const int filas = p_colDatos->collection("DATOS")->count();
            // Only a warning; the loops below set the limit themselves. With lngSublista_Numero 2
            // and 10 lines the capacity is (2 + 1) * 10 = 30, so 45 rows raise the box and the
            // first 30 are printed.
            if (filas > lngCapacidad())
                aviso("Página: " + strID_Pagina + "\r\nLista: " + strID_Lista +
                      "\r\nTamaño (núm.elementos): " + decimal(lngCapacidad()) +
                      "\r\nElementos solicitados para imprimir: " + decimal(filas) + "\r\nAviso: Solo se imprimirán los " +
                      decimal(lngCapacidad()) + " primeros elementos.");
        }
        // The upper bound is included: lngSublista_Numero counts the sub-lists after the first
        // one, so 0 still gives one.
        for (std::int32_t s = 0; s <= lngSublista_Numero; ++s) {
            CollectionPtr datos;
            CollectionPtr totales;
            if (detalle) {
                // Sub-lists count from 0 and sets from 1. With two sets the loop ends at s = 2,
                // because 2 < 3.
                if (p_colDatos->count() < s + 1)
                    break;
                const CollectionPtr conjunto = p_colDatos->collection(s + 1);
                datos = conjunto->collection("DATOS");
                totales = conjunto->collection("TOTALES");
            } else {
                datos = p_colDatos->collection("DATOS");
                totales = p_colDatos->collection("TOTALES");
            }
            bool algunaFila = false;
            for (std::int32_t r = 1; r <= lngLineas; ++r) {
                // A detailed list starts again at row 1 in each set, while a simple one carries on
                // where the last sub-list ended: with 10 lines, s = 2 and r = 3 give row 23. The
                // product is taken in 64 bits so that it can't overflow.
                const std::int64_t n = detalle ? r : static_cast<std::int64_t>(s) * lngLineas + r;
                if (n > datos->count())
                    break;
                algunaFila = true;
                if (!booImprimirElementoLista(p_objPi, datos->collection(static_cast<int>(n)), s, r,
                                              p_booRecuperarDatosPorContador, "DETALLE"))
                    trap.markFailed();
            }
            // Element 0 stands for the total line, as rows start at 1. A sub-list without rows
            // gets no totals; in a simple list the same totals go under every sub-list that has
            // rows.
            if (algunaFila &&
                !booImprimirElementoLista(p_objPi, totales, s, 0, p_booRecuperarDatosPorContador, "TOTAL"))
                trap.markFailed();
        }
    });
    return trap.ok();
}

// Prints one row, or the total line, by going through the fields of the requested type. Missing
// data or missing fields are reported and give false before anything is printed.
bool clsListaImpresion::booImprimirElementoLista(ClsProcesadorImpresion& p_objPi, const CollectionPtr& p_colDatos,
                                                 std::int32_t p_lngSubLista, std::int32_t p_lngNumElemento,
                                                 bool p_booRecuperarDatosPorContador,
                                                 const std::string& p_strTipoElemento)
{
    const std::string identificacion = "Documento: " + strID_Documento + "\r\nPágina: " + strID_Pagina +
                                       "\r\nLista: " + strID_Lista + "\r\nFila/Columna: " + decimal(p_lngNumElemento);
    if (!p_colDatos) {
        aviso("La colección de datos de impresión es nula.\r\n" + identificacion);
        return false;
    }
    if (!m_colCampos) {
        aviso("La colección de campos de la lista es nula.\r\n" + identificacion);
        return false;
    }
    if (m_colCampos->empty()) {
        aviso("La colección de campos de la lista está vacía.\r\n" + identificacion);
        return false;
    }
    ErrorTrap trap;
    for (int i = 1; i <= m_colCampos->count(); ++i) {
        std::shared_ptr<clsCampoImpresion> c;
        if (!trap.step("booImprimirElementoLista", [&] { c = campo(m_colCampos, i); }))
            break;
        // Skipped fields still use up their position. With fields of type DETALLE, TOTAL, DETALLE
        // and values taken by position, the last field reads item 3 and not item 2.
        if (c->strLST_Tipo != p_strTipoElemento)
            continue;
        std::string valor;
        if (p_booRecuperarDatosPorContador) {
            const bool hallado = trap.step("booImprimirElementoLista",
                                           [&] { valor = p_colDatos->item(c->strClave()).toText(); });
            // A missing key ends the row here: fields already printed stay, the rest are not
            // printed, and the result is false. When values go by position, a missing one is
            // printed as empty text instead.
            if (!hallado) {
                aviso("No se encontró el valor impresión de ...\r\n" + identificacion +
                      "\r\nContador: " + decimal(c->lngContador));
                break;
            }
        } else if (i <= p_colDatos->count()) {
            valor = p_colDatos->item(i).toText();
        }
        // The list passes itself along with the sub-list and element numbers; no position on the
        // page is worked out here.
        c->ImprimirCampoListaImpresion(p_objPi, *this, p_lngSubLista, p_lngNumElemento, valor);
    }
    return trap.ok();
}
