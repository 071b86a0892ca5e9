// clsPaginaImpresion (see pagina_impresion.h).
#include "printing/pagina_impresion.h"

#include "common/zeg_bas.h"
#include "common/zeg_fic.h"
#include "common/zeg_str.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "printing/b_impresion.h"
#include "printing/campo_impresion.h"
#include "printing/definiciones_impresion.h"
#include "printing/documento_impresion.h"
#include "printing/lista_impresion.h"
#include "printing/procesador_impresion.h"

namespace text = kovel::text;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;
using namespace impresion_detalle;

namespace {

// Typed access to a collection entry. A wrong type throws instead of giving null, so callers can
// use the result at once and leave the failure to the trap around them.
template <class T>
std::shared_ptr<T> objeto(const Value& p_valor)
{
    auto o = p_valor.objectAs<T>();
    if (!o)
        throw kovel::RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
    return o;
}

// Turns a null collection into an exception, so that it ends the surrounding trap step instead of
// being dereferenced. colCampos, for one, returns null when its load fails.
CollectionPtr exigir(const CollectionPtr& p_col)
{
    if (!p_col)
        throw kovel::RuntimeError(kovel::err::ObjectRequired, "Object required");
    return p_col;
}

} // namespace

clsPaginaImpresion::clsPaginaImpresion() = default;
clsPaginaImpresion::~clsPaginaImpresion() = default;

QString clsPaginaImpresion::tagPorNombre() const
{
    return QString::fromStdString(strTag);
}

// Qt converts to and from std::string as UTF-8, so strTag holds UTF-8 text, and tagPorNombre reads
// it back the same way.
void clsPaginaImpresion::asignarTagPorNombre(const QString& p_strTag)
{
    strTag = p_strTag.toStdString();
}

QString clsPaginaImpresion::propiedadesGridPorNombre() const
{
    return QString::fromStdString(strPropiedadesGrid());
}

// Gives 2 for "H" and 1 for anything else, an empty orientation included. ImprimirPaginaCompleta
// passes the number on to the processor.
std::int32_t clsPaginaImpresion::lngOrientacion() const
{
    return text::ucase(text::trim(strOrientacion)) == "H" ? 2 : 1;
}

bool clsPaginaImpresion::booEsAnexo() const
{
    return text::ucase(text::trim(strAnexo)) == "A";
}

// Finds a list by its code, whatever its case or outer spaces: " a1 " becomes the key K_A1. The
// prefix must stay the same as the one booCargarListas uses when it adds the lists. An unknown
// code, or a page whose lists were not loaded, gives null after a box, so callers must check the
// result.
std::shared_ptr<clsListaImpresion> clsPaginaImpresion::objListaImpresion(const std::string& p_strCodigo)
{
    std::shared_ptr<clsListaImpresion> lista;
    ErrorTrap trap;
    trap.step("objListaImpresion", [&] {
        lista = objeto<clsListaImpresion>(exigir(m_colListas)->item("K_" + text::ucase(text::trim(p_strCodigo))));
    });
    if (!lista)
        kovel::showInformation("", "No se encuentra la lista de impresión '" + p_strCodigo + "' en la página '" +
                                       strCodigo + "'.");
    return lista;
}

// ---------------------------------------------------------------------------
// Marks

std::string clsPaginaImpresion::strMarca(const std::string& p_strNombre) const
{
    const std::string nombre = text::ucase(text::trim(p_strNombre));
    if (m_colMarcas) {
        // Looked up with find, so an unknown name falls through to the box below. Each entry is
        // itself a small collection with the keys MARCA and VALOR.
        if (const Value* entrada = m_colMarcas->find(nombre)) {
            if (auto e = entrada->objectAs<kovel::Collection>())
                return e->item("VALOR").toText();
        }
    }
    kovel::showPlain("", "No se encuentra la marca '" + nombre + "' en la página '" + strCodigo + "'.");
    // An unknown mark gives the same empty text as a registered mark without a value; only the box
    // tells them apart.
    return std::string();
}

// Changes a mark that is already there and does not create one. The value is stored as given, so a
// caller that wants it trimmed and in upper case must do that first, as booAsignarMarcas does.
void clsPaginaImpresion::strMarca(const std::string& p_strNombre, const std::string& p_strValor)
{
    const std::string nombre = text::ucase(text::trim(p_strNombre));
    if (m_colMarcas) {
        if (const Value* entrada = m_colMarcas->find(nombre)) {
            if (auto e = entrada->objectAs<kovel::Collection>()) {
                // Written through the entry in place, so the mark keeps its key and its position.
                e->item("VALOR") = Value(p_strValor);
                return;
            }
        }
    }
    kovel::showPlain("", "No se encuentra la marca '" + nombre + "' en la página '" + strCodigo + "'.");
}

// Adds a mark under its trimmed upper-case name, the form both strMarca methods search for.
// m_colMarcas must exist already. An exception becomes false without a box.
bool clsPaginaImpresion::booAgregarMarca(const std::string& p_strNombre, const std::string& p_strValor)
{
    try {
        const std::string nombre = text::ucase(text::trim(p_strNombre));
        auto entrada = kovel::Collection::create();
        entrada->add(Value(nombre), "MARCA");
        entrada->add(Value(text::ucase(text::trim(p_strValor))), "VALOR");
        m_colMarcas->add(entrada, nombre);
        return true;
    } catch (...) {
        return false;
    }
}

// Reads a text such as "A=1,B=2" into the marks of the page. Names must be registered with the
// document. Marks set before an error keep their values, but the result is false, which makes
// booAsignarPropiedades fail too.
bool clsPaginaImpresion::booAsignarMarcas(const std::string& p_strMarcas, const clsDocumentoImpresion& p_Documento)
{
    ErrorTrap trap;
    // Kept apart from the trap because these errors have already shown their own box; the result
    // needs both to be clear.
    bool error = false;
    trap.step("booAsignarMarcas", [&] {
        const std::string contexto = "Documento: '" + p_Documento.strCodigo + "'.\r\nPágina: '" + strCodigo + "'.\r\n";
        m_colMarcas = kovel::Collection::create();
        // Every registered mark is entered with an empty value first. A page that doesn't mention
        // a mark can then still be asked for it, and strMarca finds an entry to change.
        for (const auto& registrada : *p_Documento.colMarcasRegistradas())
            booAgregarMarca(registrada.value.toText(), "");
        const std::string marcas = text::ucase(text::trim(p_strMarcas));
        // A page without marks is valid: the registered ones stay empty and the result is true.
        if (marcas.empty())
            return;
        auto piezas = kovel::Collection::create();
        ZEG_STR::DescomponerCadena(marcas, ",", piezas, 0, true, false);
        auto partes = kovel::Collection::create();
        for (int i = 1; i <= piezas->count() && !error; ++i) {
            const std::string pieza = piezas->item(i).toText();
            ZEG_STR::DescomponerCadena(pieza, "=", partes, 2, true, false);
            if (partes->count() > 2) {
                kovel::showPlain("", contexto + "Error de sintaxis en la marca: '" + pieza + "'.");
                error = true;
                break;
            }
            const std::string nombre = text::ucase(text::trim(partes->item(1).toText()));
            const std::string valor = text::ucase(text::trim(partes->item(2).toText()));
            // Checked against the document before the assignment, so that an unregistered name
            // gets a message with the document and page in it and ends the loop.
            if (p_Documento.booMarcaRegistrada(nombre)) {
                strMarca(nombre, valor);
            } else {
                kovel::showPlain("", contexto + "Marca no registrada: " + pieza + "'.");
                error = true;
            }
        }
    });
    return trap.ok() && !error;
}

// ---------------------------------------------------------------------------
// Loading

bool clsPaginaImpresion::booAsignarPropiedades(const std::shared_ptr<kovel::db::Database>& p_Dtb,
                                               const clsDocumentoImpresion& p_Documento, const CollectionPtr& p_colFila,
                                               const std::string& p_strTablaListas,
                                               const std::string& p_strTablaCampos)
{
    // One trap gathers the failures of all the reads below. Marks and lists are loaded only if it
    // is still clear, since a page with a bad row can't be used.
    ErrorTrap trap;
    const char* titulo = "Asignar Propiedades";
    // Cleared before anything is read, so that a failed reload does not keep marks or lists of the
    // earlier page.
    m_colMarcas.reset();
    m_colListas.reset();
    // The document and page codes must be in place before booCargarListas runs, because each list
    // copies them from this page while it loads.
    strDocumento = p_Documento.strCodigo;
    trap.step(titulo, [&] { strCodigo = codigo(p_colFila, "ID_PAGINA"); });
    trap.step(titulo, [&] { strDescripcion = descripcion(p_colFila, "DESCRIPCION"); });
    trap.step(titulo, [&] { strFichero = codigo(p_colFila, "FICHERO"); });
    trap.step(titulo, [&] { strTag = codigo(p_colFila, "TAG"); });
    trap.step(titulo, [&] { strNumHoja = codigo(p_colFila, "NUM_HOJA"); });
    trap.step(titulo, [&] { strAnexo = codigo(p_colFila, "ANEXO"); });
    trap.step(titulo, [&] { strEspecial = codigo(p_colFila, "ESPECIAL"); });
    trap.step(titulo, [&] { strIdPagFtoComun = codigo(p_colFila, "ID_PAG_FTO_COMUN"); });
    // Without an identifier of its own the page uses its sheet number: an empty ID_PAG_FTO_COMUN
    // with NUM_HOJA 3 gives 3.
    if (strIdPagFtoComun.empty()) {
        strIdPagFtoComun = strNumHoja;
        // Callers read the row afterwards and find the identifier there too.
        trap.step(titulo, [&] {
            exigir(p_colFila)->remove("ID_PAG_FTO_COMUN");
            p_colFila->add(Value(strIdPagFtoComun), "ID_PAG_FTO_COMUN");
        });
    }
    trap.step(titulo, [&] { booVital = marca(codigo(p_colFila, "VITAL")); });
    // Stored as "H" or "V" only; whatever is not "H" counts as "V", in line with lngOrientacion.
    trap.step(titulo, [&] { strOrientacion = codigo(p_colFila, "ORIENTACION") == "H" ? "H" : "V"; });
    if (trap.ok()) {
        std::string marcas;
        if (trap.step(titulo, [&] { marcas = codigo(p_colFila, "MARCAS"); }) && !booAsignarMarcas(marcas, p_Documento))
            trap.markFailed();
    }
    if (trap.ok() && !booCargarListas(p_Dtb, p_Documento, p_strTablaListas, p_strTablaCampos))
        trap.markFailed();
    // The page's own fields are not read here. The clear flag makes the next call of colCampos run
    // the query, which also keeps a reused object from returning the fields of its earlier page.
    m_colCampos = kovel::Collection::create();
    m_booCamposCargados = false;
    return trap.ok();
}

// Builds one list object per definition row and has it load its own fields. The first list that
// fails ends the loop and makes the result false, though the lists loaded before it stay in the
// collection.
bool clsPaginaImpresion::booCargarListas(const std::shared_ptr<kovel::db::Database>& p_Dtb,
                                         const clsDocumentoImpresion& p_Documento,
                                         const std::string& p_strTablaListas, const std::string& p_strTablaCampos)
{
    ErrorTrap trap;
    const char* titulo = "booCargarListas";
    m_colListas = kovel::Collection::create();
    CollectionPtr filas;
    // UNION drops repeated rows, so a list that names this page both as its own and as its
    // additional page comes once. Rows found through ID_PAGINA_ADICIONAL alone keep another
    // ID_PAGINA, and clsListaImpresion takes them as external. The CONTADOR condition matches
    // booNuevaVersion, which tests for zero.
    bool consultada = trap.step(titulo, [&] {
        const std::string listas = tabla(p_strTablaListas);
        const std::string documento = texto(p_Documento.strCodigo);
        const std::string pagina = texto(strCodigo);
        // The lists defined on the page, and those of the current kind that
        // continue on it; by identifier, so that they print in a fixed order.
        const std::string sql = "SELECT * FROM " + listas + " WHERE ID_DOCUMENTO = " + documento +
                                " AND ID_PAGINA = " + pagina + " UNION SELECT * FROM " + listas +
                                " WHERE ID_DOCUMENTO = " + documento + " AND ID_PAGINA_ADICIONAL = " + pagina +
                                " AND (CONTADOR IS NULL OR CONTADOR = 0) ORDER BY ID_LISTA";
        filas = ZEG_BAS::colConsultaDAO(p_Dtb, sql, 0, "", false, false, false);
    });
    if (!consultada)
        return false;
    // A query that gives no collection is a failure; a collection without rows is not, and leaves
    // the page with no lists.
    if (!filas) {
        kovel::showInformation("", "Error al cargar la información de impresión de listas de la tabla '" +
                                       p_strTablaListas + "'.");
        return false;
    }
    for (int i = 1; i <= filas->count() && trap.ok(); ++i) {
        auto lista = std::make_shared<clsListaImpresion>();
        trap.step(titulo, [&] {
            if (!lista->booCargar(*this, filas->collection(i), p_Dtb, p_strTablaCampos)) {
                trap.markFailed();
                return;
            }
            // The key serves objListaImpresion, while the print loops go by position and so follow
            // the ID_LISTA order of the query.
            m_colListas->add(Value::object(lista), "K_" + lista->strID_Lista);
        });
    }
    return trap.ok();
}

// Reads the page's fields on first use and keeps them for later calls. Callers get the page's own
// collection, or null if the load failed, which is why they wrap the call in exigir.
CollectionPtr clsPaginaImpresion::colCampos(ClsProcesadorImpresion& p_objPi)
{
    if (m_booCamposCargados)
        return m_colCampos;
    ErrorTrap trap;
    m_colCampos = kovel::Collection::create();
    trap.step("colCampos", [&] {
        // Sorted from top to bottom and then from left to right, which is the order in which the
        // page prints its fields. The join brings in the number and type from the master table.
        const std::string sql =
            "SELECT C.PX, C.PY, C.CONTADORPARTIDA, C.NUM, C.TIPO, C.ALINEACION, C.VITAL, C.TABLA, C.TAG, C.LST_ID, "
            "C.LST_VITAL, C.LST_TIPO, C.LST_FTO_COMUN, M.PARTIDA AS PARTIDA_NUMERO, M.TIPO AS PARTIDA_TIPO FROM " +
            tabla(p_objPi.strTablaImpresosCampos()) + " C INNER JOIN " + tabla(kTablaPartidasMaestro) +
            " M ON C.CONTADORPARTIDA = M.CONTADOR WHERE C.ID_PAGINA = " + texto(strCodigo) + " ORDER BY C.PY, C.PX";
        const CollectionPtr filas = ZEG_BAS::colConsultaDAO(p_objPi.dtbDefiniciones(), sql, 0, "", false, false, false);
        if (!filas) {
            trap.markFailed();
            return;
        }
        // Rows are taken off the front, so the current one is at position 1 each time. Here a
        // refused row fails the whole load, while a list just skips it. Fields for which
        // booListaNueva is true are left out, so the page's field loops don't print them as well
        // as the lists.
        while (!filas->empty() && trap.ok()) {
            const CollectionPtr fila = filas->collection(1);
            filas->remove(1);
            auto campo = std::make_shared<clsCampoImpresion>();
            if (!campo->AsignarPropiedades(fila, false))
                trap.markFailed();
            else if (!campo->booListaNueva())
                m_colCampos->add(Value::object(campo));
        }
    });
    // A partly filled collection is thrown away and the flag stays clear, so the next call tries
    // the query again.
    if (!trap.ok()) {
        m_colCampos = kovel::Collection::create();
        return nullptr;
    }
    m_booCamposCargados = true;
    return m_colCampos;
}

// ---------------------------------------------------------------------------
// Grid lines and background

std::string clsPaginaImpresion::strPropiedadesGrid() const
{
    // Five columns separated by tabs, in a fixed order: code, description, file, S or N for vital,
    // and tag. Whoever splits the line depends on that order.
    return strCodigo + "\t" + strDescripcion + "\t" + strFichero + "\t" + (booVital ? "S" : "N") + "\t" + strTag;
}

// Gives the grid line of the field at a 1-based position. Fields that don't load, or an exception
// while getting this one, leave the text empty, so callers can't tell a failure from an empty
// line.
std::string clsPaginaImpresion::strPropiedadesCampos(ClsProcesadorImpresion& p_objPi, std::int32_t p_lngNum)
{
    std::string resultado;
    auto trap = ErrorTrap::silent();
    trap.step("strPropiedadesCampos", [&] {
        resultado = objeto<clsCampoImpresion>(exigir(colCampos(p_objPi))->item(p_lngNum))->strPropiedadesGrid();
    });
    return resultado;
}

std::string clsPaginaImpresion::strRutaPreImpreso(ClsProcesadorImpresion& p_objPi) const
{
    return ZEG_FIC::strComponerRuta(p_objPi.strCarpetaWMF(), strFichero);
}

// Sends the page background to the output in use: mode 1 hands it to the document generator, mode
// 2 to the printer, and other modes do nothing. Exceptions are caught here, so callers go on to
// the fields even if the background failed.
void clsPaginaImpresion::ImprimirPreImpreso(ClsProcesadorImpresion& p_objPi)
{
    ErrorTrap trap;
    trap.step("Imprimir Preimpreso", [&] {
        const std::string ruta = strRutaPreImpreso(p_objPi);
        if (p_objPi.lngModoImpresion() == 1) {
            // In mode 1 without a generator the background is left out and no failure is recorded.
            if (auto* generador = p_objPi.frmProcesadorDOC())
                generador->booCargarPreimpreso(ruta, strNumHoja, strDescripcion, strOrientacion, strEspecial,
                                               strCodigo, strIdPagFtoComun);
        } else if (p_objPi.lngModoImpresion() == 2) {
            B_PRINTER::Impresora_ImprimirPreimpreso(ruta);
            // Comes after the background, and only in mode 2 while booDesarrollo holds.
            if (p_objPi.booDesarrollo())
                B_Impresion::ImprimirMarcarEjemplarNoValido(p_objPi, p_objPi.picEjemplarNoValidoDesarrollo());
        }
    });
}

// ---------------------------------------------------------------------------
// Printing

bool clsPaginaImpresion::booCampoVitalConValor(ClsProcesadorImpresion& p_objPi, const CollectionPtr& p_Datos)
{
    // There is no trap in this method, so a failed field load or value goes up to the caller. The
    // two callers decide differently: ImprimirPag leaves the page out, ImprimirListado prints it.
    const CollectionPtr campos = exigir(colCampos(p_objPi));
    for (int i = 1; i <= campos->count(); ++i) {
        const auto campo = objeto<clsCampoImpresion>(campos->item(i));
        // Text made only of blanks counts as no value. The first vital field with a value settles
        // the question, so later fields aren't evaluated.
        if (campo->booVital() && !text::trim(campo->strValor(p_Datos, &p_objPi, false)).empty())
            return true;
    }
    return false;
}

// Decides whether the page is worth printing and leaves the printing to ImprimirPaginaCompleta.
// The page goes out if the caller insists, if it is vital, if one of its lists has rows, or if a
// vital field has a value.
void clsPaginaImpresion::ImprimirPag(ClsProcesadorImpresion& p_objPi, const CollectionPtr& p_Datos,
                                     bool p_booImprimirSiempre, const CollectionPtr& p_colDatosListas,
                                     bool* p_booPaginaImpresa)
{
    // Set to false up front so that every early return below reports the page as not printed. The
    // pointer is optional.
    if (p_booPaginaImpresa)
        *p_booPaginaImpresa = false;
    ErrorTrap trap;
    const char* titulo = "Imprimir Pagina";
    bool datosListas = false;
    if (m_colListas) {
        for (int i = 1; i <= m_colListas->count(); ++i) {
            std::shared_ptr<clsListaImpresion> lista;
            if (!trap.step(titulo, [&] { lista = objeto<clsListaImpresion>(m_colListas->item(i)); }))
                break;
            // Old-style lists are passed over: they are not looked up in p_colDatosListas and
            // don't count towards the decision.
            if (!lista->booNuevaVersion())
                continue;
            CollectionPtr datos;
            // The data is looked up by list identifier. A missing entry stops the page, even with
            // p_booImprimirSiempre or a vital page, because this check comes before the decision.
            if (!trap.step(titulo, [&] { datos = exigir(p_colDatosListas)->collection(lista->strID_Lista); })) {
                kovel::showInformation("", "Página: " + strCodigo + "\r\nLista: " + lista->strID_Lista +
                                               "\r\nError: No se encuentran los datos de impresión.");
                break;
            }
            trap.step(titulo, [&] {
                // One row is enough for a simple list. A detailed list is judged by its first set:
                // rows there count, and an empty collection of sets counts as no data.
                if (lista->strSublista_Tipo == "SIMPLE") {
                    if (datos->collection("DATOS")->count() > 0)
                        datosListas = true;
                } else if (lista->strSublista_Tipo == "DETALLE") {
                    if (datos->count() >= 1 && datos->collection(1)->collection("DATOS")->count() > 0)
                        datosListas = true;
                }
            });
            if (!trap.ok())
                break;
        }
    }
    if (!trap.ok())
        return;
    bool imprimir = p_booImprimirSiempre || booVital || datosListas;
    // The field test comes last because it may have to load the fields and work out their values.
    // If it fails, the page is not printed.
    if (!imprimir && !trap.step(titulo, [&] { imprimir = booCampoVitalConValor(p_objPi, p_Datos); }))
        return;
    if (!imprimir)
        return;
    // Reports the decision and not the outcome: it is set before printing starts, and errors in a
    // field or a list don't change it back.
    if (p_booPaginaImpresa)
        *p_booPaginaImpresa = true;
    ImprimirPaginaCompleta(p_objPi, p_Datos, p_colDatosListas);
}

// Prints without asking whether the page has data. The order matters: orientation first, then the
// background, then fields and lists on top of it, and the page break at the end.
void clsPaginaImpresion::ImprimirPaginaCompleta(ClsProcesadorImpresion& p_objPi, const CollectionPtr& p_Datos,
                                                const CollectionPtr& p_colDatosListas)
{
    ErrorTrap trap;
    const char* titulo = "Imprimir Página";
    trap.step(titulo, [&] { p_objPi.EstablecerOrientacion(lngOrientacion()); });
    ImprimirPreImpreso(p_objPi);
    CollectionPtr campos;
    if (trap.step(titulo, [&] { campos = exigir(colCampos(p_objPi)); })) {
        // Each field has its own step, so the loop goes on to the next one when a field fails.
        for (int i = 1; i <= campos->count(); ++i)
            trap.step(titulo, [&] { objeto<clsCampoImpresion>(campos->item(i))->ImprimirCampo(p_objPi, p_Datos); });
    }
    if (m_colListas) {
        for (int i = 1; i <= m_colListas->count(); ++i) {
            std::shared_ptr<clsListaImpresion> lista;
            if (!trap.step(titulo, [&] { lista = objeto<clsListaImpresion>(m_colListas->item(i)); }))
                continue;
            if (!lista->booNuevaVersion())
                continue;
            CollectionPtr datos;
            // Here a list without data is reported and skipped, and the remaining lists still get
            // their turn; ImprimirPag gives up on the whole page in the same case.
            if (!trap.step(titulo, [&] { datos = exigir(p_colDatosListas)->collection(lista->strID_Lista); })) {
                kovel::showInformation("", "No se encuentran los datos de impresión de la lista '" +
                                               lista->strID_Lista + "' de la página '" + strCodigo + "'.");
                continue;
            }
            // The page goes on whatever the list reports.
            trap.step(titulo, [&] { lista->booImprimir(p_objPi, datos, true); });
        }
    }
    // Outside every condition, so the page is ended even when fields or lists failed, and what
    // follows does not land on top of it.
    B_Impresion::SaltoPagina(p_objPi);
}

// Prints a listing page when it is vital or a vital field has a value. The rows in p_DatosList
// play no part in that decision.
void clsPaginaImpresion::ImprimirListado(ClsProcesadorImpresion& p_objPi, const CollectionPtr& p_Datos,
                                         const CollectionPtr& p_DatosList, std::int32_t p_lngMax,
                                         std::int32_t p_lngSalto)
{
    bool imprimir = booVital;
    if (!imprimir) {
        ErrorTrap trap;
        // A failure while testing counts as a value: the listing prints.
        if (!trap.step("Imprimir listado", [&] { imprimir = booCampoVitalConValor(p_objPi, p_Datos); }))
            imprimir = true;
    }
    if (imprimir)
        ImprimirPaginaListado(p_objPi, p_Datos, p_DatosList, p_lngMax, p_lngSalto);
}

// Prints the fields of the page once and its table fields once per row. Unlike
// ImprimirPaginaCompleta it neither sets the orientation nor ends the page, so both are left to
// the caller.
void clsPaginaImpresion::ImprimirPaginaListado(ClsProcesadorImpresion& p_objPi, const CollectionPtr& p_Datos,
                                               const CollectionPtr& p_DatosList, std::int32_t p_lngMax,
                                               std::int32_t p_lngSalto)
{
    ErrorTrap trap;
    const char* titulo = "Imprimir Página Listado";
    ImprimirPreImpreso(p_objPi);
    CollectionPtr campos;
    if (!trap.step(titulo, [&] { campos = exigir(colCampos(p_objPi)); }))
        return;
    for (int i = 1; i <= campos->count(); ++i)
        trap.step(titulo, [&] {
            const auto campo = objeto<clsCampoImpresion>(campos->item(i));
            // Table fields wait for the loop over the rows, where they get row data instead of the
            // page data.
            if (!campo->booTabla)
                campo->ImprimirCampo(p_objPi, p_Datos);
        });
    trap.step(titulo, [&] {
        // Fixed before the loop, because the loop shortens the collection. With a maximum of 20
        // and 45 rows, this call prints 20 and leaves 25 for the next page. A maximum of zero or
        // less prints no rows.
        const std::int32_t n = std::min<std::int32_t>(p_lngMax, exigir(p_DatosList)->count());
        if (p_DatosList->empty())
            return;
        for (std::int32_t fila = 1; fila <= n; ++fila) {
            const CollectionPtr datosFila = p_DatosList->collection(1);
            for (int i = 1; i <= campos->count(); ++i) {
                const auto campo = objeto<clsCampoImpresion>(campos->item(i));
                if (campo->booTabla)
                    campo->ImprimirCampoListado(p_objPi, datosFila, fila, p_lngSalto);
            }
            // Removed after its fields are printed, so the next row is again at position 1. The
            // caller's collection shrinks, which is how it knows what is left. If a field throws,
            // the step ends and that row stays in.
            p_DatosList->remove(1);
        }
    });
}

// Prints the annex entries over the background until p_Datos is empty, with no limit per page. The
// caller's collection is used up. An entry is removed only after printing, so an exception leaves
// it and those after it in place.
void clsPaginaImpresion::ImprimirAnexo(ClsProcesadorImpresion& p_objPi, const CollectionPtr& p_Datos)
{
    ErrorTrap trap;
    ImprimirPreImpreso(p_objPi);
    trap.step("Imprimir Anexo", [&] {
        while (!exigir(p_Datos)->empty()) {
            // Created anew for every entry, so nothing set while printing one can carry over to
            // the next.
            clsCampoImpresion campo;
            campo.ImprimirAnexo(p_objPi, p_Datos->collection(1));
            p_Datos->remove(1);
        }
    });
}

// Test print of the background and the page's fields, without any data. Fields of current-kind
// lists don't appear, as colCampos leaves them out.
void clsPaginaImpresion::ImprimirPaginaPrueba(ClsProcesadorImpresion& p_objPi)
{
    ImprimirPreImpreso(p_objPi);
    auto trap = ErrorTrap::silent();
    // The whole loop is a single step, so the first field that throws ends the test print, unlike
    // the step per field in ImprimirPaginaCompleta.
    trap.step("ImprimirPaginaPrueba", [&] {
        const CollectionPtr campos = exigir(colCampos(p_objPi));
        for (int i = 1; i <= campos->count(); ++i)
            objeto<clsCampoImpresion>(campos->item(i))->ImprimirCampoPrueba(p_objPi);
    });
}
