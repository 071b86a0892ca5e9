// ClsProcesadorImpresion::booCargarDefinicionImpresos: turns the rows of the
// documents and pages tables into documents and pages. The pages read their
// marks and lists here; their fields wait for their first use.
#include "printing/procesador_impresion.h"

#include "common/zeg_bas.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "printing/definiciones_impresion.h"
#include "printing/documento_impresion.h"
#include "printing/pagina_impresion.h"

namespace text = kovel::text;
using kovel::CollectionPtr;
using kovel::Value;
using namespace impresion_detalle;

// Runs two queries in turn: the documents first, then the pages of each document found. Each piece
// of work runs in a step of one shared trap, whose state decides whether loading goes on. On
// false, the collections may still hold what was read before the failure.
bool ClsProcesadorImpresion::booCargarDefinicionImpresos(const std::shared_ptr<kovel::db::Database>& p_Dtb,
                                                         const std::string& p_strIdioma,
                                                         const std::string& p_strDocumento,
                                                         const std::string& p_strTablaDocumentos,
                                                         const std::string& p_strTablaPaginas,
                                                         const std::string& p_strTablaCampos,
                                                         const std::string& p_strTablaListas)
{
    kovel::ErrorTrap trap;
    const char* titulo = "booCargarDefinicionImpresos";
    // All four collections are replaced before anything is read, so an earlier load is gone even
    // when this one fails.
    m_colDocumentos = kovel::Collection::create();
    m_colPaginas = kovel::Collection::create();
    m_colPaginasNormales = kovel::Collection::create();
    m_colPaginasAnexo = kovel::Collection::create();

    const std::string idioma = text::ucase(text::trim(p_strIdioma));
    // Any language other than "E" or "EUS", an empty one included, takes the _CAS columns; " eus "
    // counts as "EUS" after the trim and upper case.
    const bool euskera = idioma == "E" || idioma == "EUS";
    const std::string columnaDescripcion = euskera ? "DES_EUS" : "DES_CAS";
    const std::string columnaFichero = euskera ? "FIC_EUS" : "FIC_CAS";
    const std::string documento = text::ucase(text::trim(p_strDocumento));

    CollectionPtr documentos;
    trap.step(titulo, [&] {
        std::string sql = "SELECT ID_DOCUMENTO, " + columnaDescripcion + " AS DESCRIPCION, MARCAS FROM " +
                          tabla(p_strTablaDocumentos);
        // An empty document code leaves out the WHERE, so the documents of the whole table are
        // loaded.
        if (!documento.empty())
            sql += " WHERE ID_DOCUMENTO = " + texto(documento);
        documentos = ZEG_BAS::colConsultaDAO(p_Dtb, sql, 0, "", false, false, false);
        // A null result is a failure. An empty one is not: both loops then have nothing to do and
        // the load returns true.
        if (!documentos)
            trap.markFailed();
    });
    if (!trap.ok())
        return false;

    for (int i = 1; i <= documentos->count(); ++i) {
        trap.step(titulo, [&] {
            auto doc = std::make_shared<clsDocumentoImpresion>();
            if (!doc->booAsignarPopiedades(documentos->collection(i))) {
                kovel::showInformation("", "Error al cargar los documentos.");
                trap.markFailed();
                // Leaves just the lambda: the loop goes on with the next row, and the check after
                // it ends the load.
                return;
            }
            m_colDocumentos->add(Value::object(doc), doc->strCodigo);
        });
    }
    if (!trap.ok())
        return false;

    for (const auto& entrada : *m_colDocumentos) {
        const auto doc = entrada.value.objectAs<clsDocumentoImpresion>();
        CollectionPtr paginas;
        trap.step(titulo, [&] {
            // The aliases DESCRIPCION and FICHERO give the page the same column names in both
            // languages. ORDEN fixes the order in which pages enter the collections.
            const std::string sql = "SELECT ID_DOCUMENTO, ID_PAGINA, MARCAS, NUM_HOJA, ID_PAG_FTO_COMUN, " +
                                    columnaDescripcion + " AS DESCRIPCION, " + columnaFichero +
                                    " AS FICHERO, ORIENTACION, ANEXO, ESPECIAL, VITAL, TAG FROM " +
                                    tabla(p_strTablaPaginas) + " WHERE ID_DOCUMENTO = " + texto(doc->strCodigo) +
                                    " ORDER BY ORDEN";
            paginas = ZEG_BAS::colConsultaDAO(p_Dtb, sql, 0, "", false, false, false);
            if (!paginas)
                trap.markFailed();
        });
        // Once a failure is marked, the remaining queries still run but no
        // row is used.
        while (paginas && !paginas->empty() && trap.ok()) {
            trap.step(titulo, [&] {
                // The row is taken out before it is used, so the loop moves on even when the step
                // returns early; fila keeps the row alive after the removal.
                const CollectionPtr fila = paginas->collection(1);
                paginas->remove(1);
                // A row without a page code is skipped and does not count as a failure.
                if (booValorNulo(codigo(fila, "ID_PAGINA")))
                    return;
                auto pagina = std::make_shared<clsPaginaImpresion>();
                if (!pagina->booAsignarPropiedades(p_Dtb, *doc, fila, p_strTablaListas, p_strTablaCampos)) {
                    trap.markFailed();
                    return;
                }
                // The same page object is shared by m_colPaginas and one of the other two
                // collections, so a change made through one is seen through the other.
                m_colPaginas->add(Value::object(pagina), pagina->strCodigo);
                (pagina->booEsAnexo() ? m_colPaginasAnexo : m_colPaginasNormales)
                    ->add(Value::object(pagina), pagina->strCodigo);
            });
        }
    }
    return trap.ok();
}
