// ctrlLista (see ctrl_lista.h): the column definitions, the loading of the
// query, the page fill, the paging bar, the selection and its element
// collections, the empty state and the dependent controls.
#include "main-program/controls/ctrl_lista.h"

#include "database/sql_literal.h"
#include "main-program/controls/ctrl_lista_definicion.h"
#include "main-program/controls/ctrl_lista_interno.h"
#include "main-program/controls/ctrl_lista_reglas.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

using kovel::CollectionPtr;
using kovel::RuntimeError;
using kovel::Value;
namespace interno = kovel::lista::interno;
namespace text = kovel::text;

namespace {

// The hourglass over the whole program while a load runs.
class Reloj {
public:
    Reloj() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Reloj() { QApplication::restoreOverrideCursor(); }
    // Not copyable: a second object would restore the cursor twice for one override. Qt stacks
    // override cursors, so the Reloj of Ordenar can nest inside that of CargarDatos.
    Reloj(const Reloj&) = delete;
    Reloj& operator=(const Reloj&) = delete;
};

// The error raised when a needed object is null; being noreturn, it lets callers use the pointer
// right after the test.
[[noreturn]] void sinObjeto()
{
    throw RuntimeError(91, "Object variable or With block variable not set");
}

} // namespace

// --- Column definitions ---------------------------------------------------------

CollectionPtr ctrlLista::colCargarDefinicion(const std::string& p_strNombre, const std::string& p_strTabla)
{
    // Gives one clsControlLista per row of the definition table, in dgPosicion order. A list
    // without rows gives an empty collection, while a failure shows its message and gives null;
    // ConfigurarLista treats only null as an error.
    try {
        if (!m_BDRead)
            sinObjeto();
        // A name or text that cannot be put into SQL comes back empty and stops the load before
        // any query is built.
        const auto tabla = kovel::sqltext::bracketedName(p_strTabla);
        const auto nombre = kovel::sqltext::textLiteral(p_strNombre);
        if (!tabla || !nombre)
            throw RuntimeError(3075, "Syntax error in query expression.");
        kovel::db::DbError err;
        auto rs = m_BDRead->openRecordset("SELECT * FROM " + *tabla + " WHERE dgNombre=" + *nombre
                                              + " ORDER BY dgPosicion",
                                          kovel::db::RecordsetType::Snapshot, err);
        if (!rs)
            kovel::db::raise(err);
        auto definiciones = kovel::Collection::create();
        if (rs->recordCount() == 0)
            return definiciones;
        const CollectionPtr filas = kovel::lista::colCargarFilas(rs.get(), -1);
        if (!filas)
            throw RuntimeError(3021, "No current record.");
        // One reader serves all rows: colPropiedades hands it the next row and the properties are
        // then read by column name. The definition itself is a new object each time, since the
        // collection keeps it.
        clsControlLista lectura;
        std::int16_t contador = 0;
        for (int i = 1; i <= filas->count(); ++i) {
            lectura.colPropiedades(filas->collection(i));
            auto d = std::make_shared<clsControlLista>();
            ++contador;
            // Position 0 marks a header entry; the index counts from 1 in reading order, whatever
            // numbers dgPosicion holds.
            d->booCabecera(lectura.lngPropiedad("dgPosicion") == 0);
            d->intIndex(contador);
            d->strAlineacion(lectura.strPropiedad("dgAlineacion"));
            d->intMaxLong(lectura.intPropiedad("dgMaxLong"));
            d->lngAncho(lectura.lngPropiedad("dgAncho"));
            d->strOrigenDato(lectura.strPropiedad("dgOrigenDato"));
            d->strTipoDato(lectura.strPropiedad("dgTipoDato"));
            d->strTabla(lectura.strPropiedad("dgTabla"));
            // The key columns gathered here are what Posicionar compares to find a record again.
            if (text::ucase(lectura.strPropiedad("dgClave")) == "X") {
                d->booEsClave(true);
                if (m_colClaves)
                    m_colClaves->add(Value(d->strOrigenDato()));
            }
            // The table has one label column per language, and the language code completes its
            // name.
            d->strEtiqueta(lectura.strPropiedad("dgTexto" + m_strCodigoIdioma));
            const std::string clave = text::trim(d->strOrigenDato()).empty() ? std::string() : d->strOrigenDato();
            definiciones->add(Value::object(d), clave);
        }
        rs->close();
        return definiciones;
    } catch (const std::exception& e) {
        kovel::showMessage(kovel::MsgIcon::None, kovel::MsgButtons::OK, "", e.what());
    }
    return nullptr;
}

void ctrlLista::ConfigurarLista(const std::string& p_strNombre, const std::string& p_strDefGListasTabla)
{
    // Connects the list widget and gives it one column per definition. The width decides: below 0
    // no column is made, 0 makes one that is not shown, and above 0 a shown one. The definitions
    // left without a column still stay in m_colDefinicion and so in the query.
    try {
        const CollectionPtr definiciones = colCargarDefinicion(p_strNombre, p_strDefGListasTabla);
        m_objListView->strNombre = p_strNombre;
        m_objListView->Conectar(m_lsvLista, true, false, false);
        // This name also forms the INI section CONF_ plus name and must be set before an order is
        // read or saved.
        m_strNombreLista = p_strNombre;
        m_lngAnchoColumnas = 0;
        if (!definiciones)
            sinObjeto();
        for (int i = 1; i <= definiciones->count(); ++i) {
            const clsControlListaPtr d = kovel::lista::definicionEn(definiciones, i);
            if (!d)
                sinObjeto();
            if (d->lngAncho() < 0)
                continue;
            if (!m_objListView->booAgregarColumna(d->strEtiqueta(), interno::px(d->lngAncho()),
                                                  kovel::lista::lngAlinearColumna(d->strAlineacion()),
                                                  d->lngAncho() != 0, 0, ""))
                throw RuntimeError(35600, "Index out of bounds");
            // Summed in the units of the definition, not in pixels; lngFilasPorPagina needs the
            // total to work out the page size.
            m_lngAnchoColumnas += d->lngAncho();
        }
        // Assigned only once every column was added, so a failure keeps the previous definitions.
        m_colDefinicion = definiciones;
        // Has to remain the last column: lsvLista_ItemClick reads the record number from the last
        // column of the row.
        m_objListView->booAgregarColumna("CLAVE", 0, 0, true, 0, "");
    } catch (...) {
        kovel::showMessage(kovel::MsgIcon::None, kovel::MsgButtons::OK, "",
                           "Error en la configuración de la lista: " + p_strNombre);
    }
}

bool ctrlLista::booObtenerCamposVisibles(const CollectionPtr& p_colCampos)
{
    // Adds the labels of the columns wider than 0 to the caller's collection. Each column is a
    // trapped step, so one failure does not lose the others but still shows in the result.
    kovel::ErrorTrap trap;
    const int n = m_colDefinicion ? m_colDefinicion->count() : 0;
    if (!p_colCampos)
        trap.step("Obtener Campos Visibles", [&] { sinObjeto(); });
    for (int i = 1; i <= n && p_colCampos; ++i) {
        trap.step("Obtener Campos Visibles", [&] {
            const clsControlListaPtr d = kovel::lista::definicionEn(m_colDefinicion, i);
            if (d && d->lngAncho() > 0)
                p_colCampos->add(Value(d->strEtiqueta()));
        });
    }
    return trap.ok();
}

// Despite its prefix it returns a class number, not a yes or no. The column name must match
// exactly, case included; an unknown column counts as text.
std::int32_t ctrlLista::booTipo(const std::string& p_strCampo)
{
    std::int32_t clase = kovel::lista::kTexto;
    interno::paso("ctrlLista.booTipo", [&] {
        const int n = m_colDefinicion ? m_colDefinicion->count() : 0;
        for (int i = 1; i <= n; ++i) {
            const clsControlListaPtr d = kovel::lista::definicionEn(m_colDefinicion, i);
            if (d && d->strOrigenDato() == p_strCampo) {
                clase = kovel::lista::claseDeTipo(d->strTipoDato());
                return;
            }
        }
    });
    return clase;
}

// Writes a value as a literal for a condition, by the class of its column.
std::string ctrlLista::ValidarTipo(const std::string& p_strCampo, const std::string& p_strTexto)
{
    std::string literal;
    interno::paso("ctrlLista.ValidarTipo", [&] {
        switch (booTipo(p_strCampo)) {
        case kovel::lista::kFecha:
            literal = "#" + p_strTexto + "#";
            break;
        case kovel::lista::kNumero:
        case kovel::lista::kImporte:
            literal = p_strTexto;
            break;
        case kovel::lista::kTexto:
            // Quotes inside the text are doubled so that they do not end the literal: D'Or becomes
            // 'D''Or'.
            literal = "'" + text::replace(p_strTexto, "'", "''") + "'";
            break;
        default:
            break;   // a percentage key has no literal
        }
    });
    return literal;
}

// --- Loading ------------------------------------------------------------------------

std::int32_t ctrlLista::lngFilasPorPagina()
{
    // The one source of the page size. Loading, paging, filling and selecting must all use it, or
    // a record number would lead to the wrong page or row.
    return kovel::lista::lngFilasPorPagina(m_lngFilasPagina, m_lngAlturaDiseno, m_lngAnchoColumnas,
                                           m_geo["lsvLista"].width);
}

void ctrlLista::CargarDatos(bool p_booActualizarConsulta, bool p_booActualizarContador)
{
    // Held in an optional so that the hourglass can end before the list is shown again and not
    // only when the method returns.
    std::optional<Reloj> reloj;
    reloj.emplace();
    // A failing step is passed over: the load goes on with what it has (a
    // query that cannot open leaves the previous rows in place).
    interno::silencioso([&] {
        // A copy is passed, so the call cannot change m_strFicheroINI.
        std::string fichero = m_strFicheroINI;
        m_objListView->CargarConfiguracion(fichero);
    });
    interno::silencioso([&] { m_lsvLista->setVisible(false); });
    if (!p_booActualizarConsulta) {
        // Without a new query, the current page is simply filled again from the open result.
        interno::silencioso([&] { CargarElementos(true, nullptr); });
    } else {
        interno::silencioso([&] {
            // Built only while no select text is set, and then kept for later loads. Two columns
            // NIF and NOMBRE of a table CLI give "Select CLI.NIF,CLI.NOMBRE from CLI". The columns
            // follow the order of the definitions, on which colDatos and booObtenerElemento rely
            // when they pair field i with definition i + 1.
            if (!booStrVacio(m_strSQLSelect))
                return;
            std::string select = "Select ";
            std::vector<std::string> tablas;
            const int n = m_colDefinicion ? m_colDefinicion->count() : 0;
            for (int i = 1; i <= n; ++i) {
                const clsControlListaPtr d = kovel::lista::definicionEn(m_colDefinicion, i);
                select += d->strTabla() + "." + d->strOrigenDato() + ",";
                tablas.push_back(d->strTabla());
            }
            // Takes off the comma after the last column.
            select.pop_back();
            std::string desde;
            for (const std::string& t : tablas)
                if (desde.find(t) == std::string::npos)
                    desde += t + ",";
            if (!desde.empty())
                desde.pop_back();
            m_strSQLSelect = select + " from " + desde;
        });
        CollectionPtr orden;
        interno::silencioso([&] { orden = Orden(); });
        if (orden && orden->count() > 0) {
            interno::silencioso([&] { Ordenar(orden, true); });
        } else {
            // No order, or an empty one: the query runs without an order
            // clause, so that a changed filter always shows its own rows.
            interno::silencioso([&] {
                std::string sql = m_strSQLSelect;
                if (!booStrVacio(m_strSQLWhere))
                    sql += " where " + m_strSQLWhere;
                if (!m_BDWrite)
                    sinObjeto();
                kovel::db::DbError err;
                auto rs = m_BDWrite->openRecordset(sql, kovel::db::RecordsetType::Snapshot, err);
                if (!rs)
                    kovel::db::raise(err);
                // Replaced only after the new query has opened, which is why a failed one leaves
                // the earlier result usable.
                m_rs = std::move(rs);
                m_colFilas = kovel::lista::colCargarFilas(m_rs.get(), lngFilasPorPagina());
                if (!m_colFilas)
                    m_colFilas = kovel::Collection::create();
            });
        }
        // Runs after either way of opening, and also after a failed one, so the bar, the counters
        // and the selection always follow the result now in m_rs.
        interno::silencioso([&] { EstadoTrasCarga(p_booActualizarContador); });
    }
    reloj.reset();
    interno::silencioso([&] {
        m_lsvLista->setVisible(true);
        // Focus is taken only if the list really shows; it can still be invisible when its window
        // is.
        if (m_lsvLista->isVisible())
            m_lsvLista->setFocus();
    });
}

void ctrlLista::Ordenar(const CollectionPtr& p_colOrden, bool p_booAbrir)
{
    // CargarElementos passes null when it only wants the page filled again, and nothing is done
    // then.
    if (!p_colOrden)
        return;
    std::optional<Reloj> reloj;
    reloj.emplace();
    interno::paso("ctrlLista.Ordenar", [&] {
        const std::string lista = kovel::lista::strListaOrden(p_colOrden);
        // An order that gives no clause leaves result and rows as they are.
        if (booStrVacio(lista))
            return;
        // The filter is kept without its keyword, so " where " is added only when there is
        // something to filter by.
        const std::string filtro = booStrVacio(m_strSQLWhere) ? m_strSQLWhere : " where " + m_strSQLWhere;
        const std::string sql = m_strSQLSelect + filtro + " order by " + lista;
        if (p_booAbrir) {
            if (!m_BDWrite)
                sinObjeto();
            kovel::db::DbError err;
            auto rs = m_BDWrite->openRecordset(sql, kovel::db::RecordsetType::Snapshot, err);
            if (!rs)
                kovel::db::raise(err);
            m_rs = std::move(rs);
        }
        m_colFilas = kovel::Collection::create();
        m_colFilas = kovel::lista::colCargarFilas(m_rs.get(), lngFilasPorPagina());
        if (!m_colFilas)
            m_colFilas = kovel::Collection::create();
    });
}

// Fills the current page again. The cursor has to be placed first, because RellenarLista reads on
// from wherever it stands, and searches and element reads move it.
void ctrlLista::CargarElementos(bool p_booReposicionar, const CollectionPtr& p_colOrden)
{
    const bool ok = interno::silencioso([&] {
        Ordenar(p_colOrden, false);
        if (p_booReposicionar && m_rs) {
            m_rs->moveFirst();
            if (m_lngPaginaActual > 0) {
                // Page 3 at 20 rows starts at position (3 - 1) * 20 = 40, the 41st record.
                const long destino = static_cast<long>(m_lngPaginaActual - 1) * lngFilasPorPagina();
                if (!m_rs->setAbsolutePosition(destino)) {
                    // A page start beyond the result puts the cursor past the last record, so the
                    // page comes out empty rather than showing rows of another page.
                    m_rs->moveLast();
                    m_rs->moveNext();
                }
            }
        }
        RellenarLista();
    });
    if (!ok)
        interno::cajaError("ctrlLista.CargarElementos", "Unknown error");
}

// Turns the current record into a row of display values, keyed by field name, and appends it to
// m_colFilas. On a failure it gives null and RellenarLista passes over the record. It does not
// move the cursor.
CollectionPtr ctrlLista::colDatos(std::int32_t p_lngNumero)
{
    CollectionPtr fila;
    interno::paso("ctrlLista.colDatos", [&] {
        if (!m_rs)
            sinObjeto();
        auto nueva = kovel::Collection::create();
        for (int i = 0; i < m_rs->fieldCount(); ++i) {
            const clsControlListaPtr d = kovel::lista::definicionEn(m_colDefinicion, i + 1);
            const std::int32_t clase = d ? booTipo(d->strOrigenDato()) : kovel::lista::kTexto;
            const Value v = m_rs->field(i);
            Value mostrado;
            if (clase == kovel::lista::kImporte || clase == kovel::lista::kPorcentaje) {
                if (v.isNull() || v.isEmpty()) {
                    // An empty amount or percentage shows as 0, other empty fields as an empty
                    // text.
                    mostrado = Value(std::int32_t{0});
                } else {
                    const auto numero = v.toDouble();
                    if (!numero)
                        throw RuntimeError(13, "Type mismatch");
                    int decimales = 2;
                    if (clase == kovel::lista::kPorcentaje) {
                        const std::string& tipo = d->strTipoDato();
                        if (tipo.empty() || tipo.back() < '0' || tipo.back() > '9')
                            throw RuntimeError(13, "Type mismatch");
                        // The last character of a percentage type gives its decimals, so a type
                        // ending in 3 shows three; amounts have two.
                        decimales = tipo.back() - '0';
                    }
                    mostrado = Value(kovel::lista::strFormatoNumero(*numero, decimales));
                }
            } else {
                mostrado = (v.isNull() || v.isEmpty()) ? Value(std::string()) : Value(kovel::lista::strTextoValor(v));
            }
            nueva->add(mostrado, m_rs->fieldName(i));
        }
        // The record's number in the whole result, from 1, goes in last. It leads a clicked row
        // back to its record through lngBuscarClave.
        nueva->add(Value(p_lngNumero), "K_CLAVE");
        m_colFilas->add(nueva);
        fila = nueva;
    });
    return fila;
}

// Brings buttons, height, paging bar, page count and selection in line with the result just
// loaded. Its order matters: page and page count must be set before CargarElementos fills the
// page.
void ctrlLista::EstadoTrasCarga(bool p_booActualizarContador)
{
    const std::int32_t registros = m_rs ? static_cast<std::int32_t>(m_rs->recordCount()) : 0;
    // Without records only the empty state is set; no element is loaded and ItemSelChange is not
    // emitted.
    if (registros == 0) {
        DeshabilitarControlLista();
        return;
    }
    // The list may have been disabled by an earlier empty result, and only HabilitarControlLista
    // undoes that.
    if (m_booReducido) {
        HabilitarControlLista();
        m_booReducido = false;
    }
    // A list with rows has one selected: every dependent control is usable,
    // also one its window registered disabled until the list had loaded.
    HabilitarControlesDependientes(true);
    const std::int32_t filas = lngFilasPorPagina();
    const std::int32_t barra = m_geo["fraBotonera"].height;
    // Two rows more than a page still count as one page, shown without the bar in the height it
    // frees. At 20 rows a page, 22 records need no paging and 23 do. RellenarLista uses the same
    // limit, and the two must agree.
    if (registros <= filas + 2) {
        m_booReducido = true;
        if (!m_booBarraOculta) {
            m_fraBotonera->setVisible(false);
            // m_booBarraOculta guards the height: the bar's share is added once and taken back
            // once, however many loads follow.
            setHeightLista(m_lngHeightLista + barra);
            m_booBarraOculta = true;
        }
        m_lngPaginas = 1;
        m_lngPaginaActual = 1;
    } else {
        if (m_booBarraOculta) {
            setHeightLista(m_lngHeightLista - barra);
            m_booBarraOculta = false;
        }
        m_lngPaginas = kovel::lista::lngNumeroPaginas(registros, filas);
        // Asked before the bar is shown below: a bar that was hidden means paging starts anew at
        // page 1. Otherwise the page is kept unless the caller wants the counter reset.
        if (m_fraBotonera->isHidden() || p_booActualizarContador)
            ActualizarContadorPaginas(1);
        m_fraBotonera->setVisible(true);
    }
    m_lblNReg1->setText(QString::number(registros));
    CargarElementos(true, nullptr);
    // A first load selects record 1; a later one keeps the number already selected.
    if (m_lngSeleccionado == 0)
        m_lngSeleccionado = 1;
    RellenarElemento(m_lngSeleccionado);
}

void ctrlLista::Clear()
{
    interno::paso("lsvLista.Clear", [&] { m_lsvLista->clear(); });
}

// --- Paging -----------------------------------------------------------------------

void ctrlLista::ActualizarContadorPaginas(std::int32_t p_lngPagina)
{
    // Sets the page and its text, such as "2 / 5", without filling the list. A page outside 1 to
    // m_lngPaginas is ignored and the current one stays.
    interno::paso("ctrlLista.ActualizarContadorPaginas", [&] {
        if (p_lngPagina < 1 || p_lngPagina > m_lngPaginas)
            return;
        m_lngPaginaActual = p_lngPagina;
        m_txtPag->setText(QStringLiteral("%1 / %2").arg(m_lngPaginaActual).arg(m_lngPaginas));
    });
}

void ctrlLista::PaginaPedida(std::int32_t p_lngPagina)
{
    // The counter goes first because CargarElementos reads the page from it. A page out of range
    // therefore just fills the current one again.
    ActualizarContadorPaginas(p_lngPagina);
    CargarElementos(true, nullptr);
}

void ctrlLista::txtPag_Intro()
{
    std::int32_t pagina = kovel::lista::lngPaginaTecleada(m_txtPag->text().toStdString());
    // An entry that gives no page above 0 is ignored.
    if (pagina <= 0)
        return;
    // Too high a number goes to the last page: 9 of 5 becomes 5.
    if (pagina >= m_lngPaginas)
        pagina = m_lngPaginas;
    PaginaPedida(pagina);
}

void ctrlLista::RellenarLista()
{
    interno::paso("ctrlLista.RellenarLista", [&] {
        m_booRellenando = true;
        // Resets the flag however the step ends, by an early return or by an exception.
        struct Fin {
            bool& b;
            ~Fin() { b = false; }
        } fin{m_booRellenando};
        m_colFilas = kovel::Collection::create();
        m_objListView->Clear();
        if (!m_rs)
            return;
        const std::int32_t registros = static_cast<std::int32_t>(m_rs->recordCount());
        const std::int32_t filas = lngFilasPorPagina();
        // A list of one page shows up to two rows beyond the page size: 22 records at 20 rows all
        // appear, while 23 records fill pages of 20.
        const std::int32_t limite = registros <= filas + 2 ? filas + 2 : filas;
        // Lives outside the loop, so a mark set by a handler stays for the following rows until a
        // handler changes it.
        std::string marca;
        for (std::int32_t i = 1; i <= limite; ++i) {
            if (m_rs->eof())
                break;
            // The position counts from 0 and record numbers from 1.
            CollectionPtr fila = colDatos(static_cast<std::int32_t>(m_rs->absolutePosition() + 1));
            if (fila) {
                emit BeforeShow(fila, marca);
                // The handler gets the row by reference and can null or empty it to keep the
                // record out of the list.
                if (fila && fila->count() > 0) {
                    std::string imagen;
                    if (marca == "*")
                        imagen = "MARCA_NIF";
                    else if (marca == "@")
                        imagen = "MARCA_ERR";
                    m_objListView->booAgregarFila(fila, "", imagen, false, "", false, -1);
                }
            }
            m_rs->moveNext();
        }
    });
}

// --- Selection ----------------------------------------------------------------------

void ctrlLista::lsvLista_ItemClick()
{
    // Only a row taken by the user moves the selection; a row let go does not.
    const auto seleccion = m_lsvLista->selectedItems();
    if (seleccion.isEmpty())
        return;
    QTreeWidgetItem* item = seleccion.first();
    // The hidden last column holds the record number. Text that is no number gives 0, which
    // selects nothing.
    const std::int32_t numero = item->text(m_lsvLista->columnCount() - 1).trimmed().toInt();
    m_lngSeleccionado = lngBuscarClave(numero);
    RellenarElemento(m_lngSeleccionado);
}

// Returns the number itself when the page shown holds that record, and 0 when it does not.
std::int32_t ctrlLista::lngBuscarClave(std::int32_t p_lngNumero)
{
    std::int32_t encontrado = 0;
    interno::paso("ctrlLista.lngBuscarClave", [&] {
        if (!m_colFilas)
            return;
        for (int i = 1; i <= m_colFilas->count(); ++i) {
            const CollectionPtr fila = m_colFilas->collection(i);
            const Value* k = fila->find("K_CLAVE");
            if (k && k->toLong() == p_lngNumero) {
                encontrado = p_lngNumero;
                return;
            }
        }
    });
    return encontrado;
}

// Makes new collections instead of emptying the old ones, so that a caller still holding one, as
// cmdOrden_Click does, keeps its values.
void ctrlLista::InicializarColecciones()
{
    interno::paso("ctrlLista.InicializarColecciones", [&] {
        m_colElementoAnterior = kovel::Collection::create();
        m_colElementoSeleccionado = kovel::Collection::create();
        m_colElementoSiguiente = kovel::Collection::create();
    });
}

// Loads the previous, next and selected records, in that order, which leaves the cursor on the
// selected one. For record 1 the previous element is null, and for the last the next one is.
// Number 0 leaves three empty collections; ItemSelChange is emitted in every case.
void ctrlLista::RellenarElemento(std::int32_t p_lngNumero)
{
    InicializarColecciones();
    interno::paso("ctrlLista.RellenarElemento", [&] {
        if (p_lngNumero > 0 && booObtenerElemento(m_colElementoAnterior, p_lngNumero - 1)
            && booObtenerElemento(m_colElementoSiguiente, p_lngNumero + 1))
            booObtenerElemento(m_colElementoSeleccionado, p_lngNumero);
    });
    emit ItemSelChange();
}

// Returns true on every path, also for a number outside the result, where the null collection
// tells that there is no such record.
bool ctrlLista::booObtenerElemento(CollectionPtr& p_col, std::int32_t p_lngNumero)
{
    const std::int32_t registros = m_rs ? static_cast<std::int32_t>(m_rs->recordCount()) : 0;
    if (p_lngNumero <= 0 || p_lngNumero > registros) {
        p_col = nullptr;
        return true;
    }
    interno::silencioso([&] {
        if (!p_col)
            p_col = kovel::Collection::create();
        m_rs->setAbsolutePosition(p_lngNumero - 1);
        for (int i = 0; i < m_rs->fieldCount(); ++i) {
            // Each field is a step of its own, so one that cannot be read or added does not cost
            // the rest.
            interno::silencioso([&] {
                const clsControlListaPtr d = kovel::lista::definicionEn(m_colDefinicion, i + 1);
                // Keyed by the name in the definition, which is what Posicionar looks for; the
                // field name serves only when no definition matches.
                const std::string clave = d ? d->strOrigenDato() : m_rs->fieldName(i);
                Value v = m_rs->field(i);
                if (v.isNull()) {
                    const std::int32_t clase = d ? booTipo(clave) : kovel::lista::kTexto;
                    // Nulls are stored as an empty text for texts and dates and as "0" for the
                    // numeric classes, so readers of the element meet no null.
                    v = (clase == kovel::lista::kTexto || clase == kovel::lista::kFecha) ? Value(std::string())
                                                                                       : Value("0");
                }
                p_col->add(v, clave);
            });
        }
    });
    return true;
}

// Turns to the page of the record if another is shown, then marks its row. At 20 records a page,
// record 45 is row 5 of page 3.
void ctrlLista::SeleccionarFilaLista(QObject* /*p_objLista*/, std::int32_t p_lngNum)
{
    interno::silencioso([&] {
        const std::int32_t filas = lngFilasPorPagina();
        const std::int32_t tamano =
            m_rs ? kovel::lista::lngTamanoPagina(static_cast<std::int32_t>(m_rs->recordCount()), filas) : filas;
        const auto posicion = kovel::lista::posicionRegistro(p_lngNum, tamano);
        if (posicion.pagina != m_lngPaginaActual) {
            ActualizarContadorPaginas(posicion.pagina);
            CargarElementos(true, nullptr);
        }
        interno::silencioso([&] { m_lsvLista->setFocus(); });
        interno::silencioso([&] {
            // The page can hold fewer rows than expected, since BeforeShow can leave some out.
            if (posicion.fila < 1 || posicion.fila > m_lsvLista->topLevelItemCount())
                return;
            // Marks the selection change that follows as made by the program.
            m_booRellenando = true;
            QTreeWidgetItem* item = m_lsvLista->topLevelItem(posicion.fila - 1);
            m_lsvLista->setCurrentItem(item);
            item->setSelected(true);
            m_lsvLista->scrollToItem(item);
            m_booRellenando = false;
        });
        // Covers the case in which the step above failed before it could reset the flag itself.
        m_booRellenando = false;
    });
}

// Blanks alone count as empty, so a filter or select text of spaces is treated as not set.
bool ctrlLista::booStrVacio(const std::string& p_strTexto)
{
    return text::trim(p_strTexto).empty();
}

bool ctrlLista::booColeccionVacia(const CollectionPtr& p_col)
{
    return !p_col || p_col->count() == 0;
}

bool ctrlLista::booColeccionConDatos(const CollectionPtr& p_col)
{
    return p_col && p_col->count() > 0;
}

CollectionPtr ctrlLista::colElementoPosicionar(const CollectionPtr& p_col)
{
    // The first collection with values wins: the one given, then the selected element, the next
    // and the previous. When all are empty it gives null and Posicionar leaves the list alone.
    if (!booColeccionVacia(p_col))
        return p_col;
    if (!booColeccionVacia(m_colElementoSeleccionado))
        return m_colElementoSeleccionado;
    if (!booColeccionVacia(m_colElementoSiguiente))
        return m_colElementoSiguiente;
    if (!booColeccionVacia(m_colElementoAnterior))
        return m_colElementoAnterior;
    return nullptr;
}

void ctrlLista::ModificarCampoElementoSel(const CollectionPtr& p_colSeleccion, const std::string& p_strClave,
                                          const std::string& p_strValor)
{
    interno::silencioso([&] {
        // The old value is removed first because a key can stand only once in a collection; the
        // new value goes to the end.
        if (p_colSeleccion->contains(p_strClave))
            p_colSeleccion->remove(p_strClave);
        p_colSeleccion->add(Value(p_strValor), p_strClave);
    });
}

void ctrlLista::InicializarColeccionSeleccion(const CollectionPtr& p_colSeleccion)
{
    interno::silencioso([&] {
        // Adds the names of the key columns, not their values, and without keys of their own.
        for (int i = 1; i <= m_colClaves->count(); ++i)
            p_colSeleccion->add(m_colClaves->item(i));
    });
}

// --- Dependent controls and the empty state ---------------------------------------------

void ctrlLista::AddControlDependiente(const std::string& p_strNombre, int p_intIndex)
{
    // Only name and index are noted here. The control is looked up each time its state changes, so
    // it need not exist yet.
    interno::silencioso([&] {
        auto entrada = kovel::Collection::create();
        entrada->add(Value(p_strNombre), "NOMBRE");
        entrada->add(Value::integer(static_cast<std::int16_t>(p_intIndex)), "INDEX");
        m_colDependientes->add(entrada);
    });
}

// The form in which the dependent controls are looked up; until it is set,
// HabilitarControlesDependientes does nothing.
void ctrlLista::setObjFormulario(QWidget* p_objFormulario)
{
    m_objFormulario = p_objFormulario;
}

void ctrlLista::HabilitarControlesDependientes(bool p_booHabilitar)
{
    if (!m_colDependientes || !m_objFormulario)
        return;
    for (int i = 1; i <= m_colDependientes->count(); ++i) {
        // One control that cannot be found or changed does not stop the others.
        interno::silencioso([&] {
            const CollectionPtr e = m_colDependientes->collection(i);
            const std::string nombre = e->item("NOMBRE").toText();
            const long indice = e->item("INDEX").toLong().value_or(0);
            QWidget* w = kovel::controls::tryFind(m_objFormulario, nombre, indice);
            // A control that is no array element is registered with index 0.
            if (!w && indice == 0)
                w = kovel::controls::tryFind(m_objFormulario, nombre, -1);
            if (w)
                kovel::controls::setEnabled(w, p_booHabilitar);
        });
    }
}

void ctrlLista::DeshabilitarControlLista()
{
    // Makes the next load that finds rows call HabilitarControlLista.
    m_booReducido = true;
    interno::paso("ctrlLista.DeshabilitarControlLista", [&] {
        m_lsvLista->setEnabled(false);
        m_lsvLista->clear();
        m_cmdBuscar->setEnabled(false);
        m_cmdOrden->setEnabled(false);
        m_cmdImprimirLista->setEnabled(false);
        HabilitarControlesDependientes(false);
        m_fraBotonera->setVisible(false);
        m_lblNReg0->setVisible(false);
        m_lblNReg1->setText(QString());
    });
    // The list takes over the height of the paging bar, but only if it does not have it already; a
    // second empty result must not make it grow again.
    if (!m_booBarraOculta) {
        m_booBarraOculta = true;
        interno::paso("ctrlLista.DeshabilitarControlLista",
                      [&] { setHeightLista(m_lngHeightLista + m_geo["fraBotonera"].height); });
    }
}

void ctrlLista::HabilitarControlLista()
{
    interno::paso("ctrlLista.HabilitarControlLista", [&] {
        m_lsvLista->setEnabled(true);
        m_cmdBuscar->setEnabled(true);
        m_cmdOrden->setEnabled(true);
        m_cmdImprimirLista->setEnabled(true);
        m_lblNReg0->setVisible(m_booVisibleNReg);
        HabilitarControlesDependientes(true);
    });
    // Gives the bar's height back but does not show the bar; EstadoTrasCarga decides that from the
    // number of records.
    if (m_booBarraOculta) {
        m_booBarraOculta = false;
        interno::paso("ctrlLista.HabilitarControlLista",
                      [&] { setHeightLista(m_lngHeightLista - m_geo["fraBotonera"].height); });
    }
}

bool ctrlLista::booHayRegistros()
{
    // The order of the tests matters: recordCount is asked only of a result that exists and is
    // open.
    return m_rs && m_rs->isOpen() && m_rs->recordCount() != 0;
}

std::int32_t ctrlLista::lngNumRegistros()
{
    return booHayRegistros() ? static_cast<std::int32_t>(m_rs->recordCount()) : 0;
}
