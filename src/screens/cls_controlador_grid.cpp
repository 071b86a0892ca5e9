// The grid controller's set-up, loading and selection (see
// cls_controlador_grid.h). Failures are shown under these titles and the
// operation goes on with its next step:
//
//   AplicarColumnas               "Columnas del grid"
//   Inicializar                   "Inicialización del Grid ..."
//   CargarGrid, CargarFlexGrid    "Cargar Grid"
//   booCargarFilas                "Carga de una lista" (the load fails; a
//                                 row that fails to convert is still kept
//                                 and the next rows are read)
//
// The registering operations, the selection and the enabling of dependent
// controls pass their failures over in silence.
#include "screens/cls_controlador_grid.h"

#include "common/widgets/controls.h"
#include "common/widgets/line_printer.h"
#include "common/widgets/qt_line_printer.h"
#include "database/interfaz_almac_dao36.h"
#include "objects/definicion_objeto.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "screens/cls_gestor_pantallas.h"
#include "screens/cls_interfaz_pantalla.h"
#include "sql/gestor_conex_sql.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <optional>
#include <vector>

using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::RuntimeError;
using kovel::Value;

namespace {

const char* const kTituloColumnas = "Columnas del grid";
const char* const kTituloInicializar = "Inicialización del Grid ...";
const char* const kTituloCargar = "Cargar Grid";
const char* const kTituloFilas = "Carga de una lista";

[[noreturn]] void sinObjeto() { throw RuntimeError(91, "Object variable or With block variable not set"); }

template <class T>
T& exigir(T* p)
{
    if (!p)
        sinObjeto();
    return *p;
}

// Lets the window system run what is pending while a list loads, so the
// window stays answered. A load calls it after every row; the events run at
// most every 20 ms, since running them after each of thousands of rows
// costs more than the rows themselves.
void ceder()
{
    static QElapsedTimer ultimo;
    if (!QCoreApplication::instance())
        return;
    if (ultimo.isValid() && ultimo.elapsed() < 20)
        return;
    QCoreApplication::processEvents();
    ultimo.start();
}

// A value held as a count of ten-thousandths, for an exact comparison of
// whole numbers and amounts; Booleans count as numbers (True is -1).
std::optional<std::int64_t> diezMilesimas(const Value& v)
{
    if (auto* c = v.asCurrency())
        return c->raw();
    if (auto* l = v.asLong())
        return std::int64_t{*l} * 10000;
    if (auto* i = v.asInteger())
        return std::int64_t{*i} * 10000;
    if (auto* b = v.asBool())
        return *b ? -10000 : 0;
    if (v.isEmpty())
        return 0;
    return std::nullopt;
}

bool esNumero(const Value& v) { return v.isNumeric() || v.asDate() || v.isEmpty(); }

// Equality of two values of their own kinds: numbers by value whatever their
// width, texts exactly (letter case counts), a number never equals a text;
// Empty equals 0 and the empty text; Null and objects equal nothing.
bool booIguales(const Value& a, const Value& b)
{
    if (a.isNull() || b.isNull() || a.isObject() || b.isObject())
        return false;
    const std::string* sa = a.asString();
    const std::string* sb = b.asString();
    if (sa || sb) {
        if (sa && sb)
            return *sa == *sb;
        const Value& otro = sa ? b : a;
        return otro.isEmpty() && (sa ? sa->empty() : sb->empty());
    }
    if (!esNumero(a) || !esNumero(b))
        return false;
    const auto ea = diezMilesimas(a);
    const auto eb = diezMilesimas(b);
    if (ea && eb)
        return *ea == *eb;
    const auto da = a.toDouble();
    const auto db = b.toDouble();
    return da && db && *da == *db;
}

CollectionPtr registro(std::initializer_list<std::pair<const char*, Value>> campos)
{
    auto r = kovel::Collection::create();
    for (const auto& [clave, valor] : campos)
        r->add(valor, clave);
    return r;
}

} // namespace

clsControladorGrid::clsControladorGrid()
    : fnImpresora([] { return std::make_unique<kovel::QtLinePrinter>(); })
{
}

void clsControladorGrid::ValoresSeleccion_ADD(const Value& p_varValor)
{
    ErrorTrap::silent().step("", [&] { colValoresSeleccion->add(p_varValor); });
}

void clsControladorGrid::ValoresSeleccion_RESET()
{
    ErrorTrap::silent().step("", [&] {
        while (colValoresSeleccion->count() > 0)
            colValoresSeleccion->remove(1);
    });
}

void clsControladorGrid::AddColumna(std::int32_t p_lngColumna, std::int32_t p_lngAncho, std::int32_t p_lngAlineacion)
{
    ErrorTrap::silent().step("", [&] {
        colColumnasGrid->add(registro({{"COLUMNA", Value(p_lngColumna)},
                                       {"ANCHO", Value(p_lngAncho)},
                                       {"ALINEACION", Value(p_lngAlineacion)}}));
    });
}

void clsControladorGrid::Inicializar(clsGestorPantallas& p_GestorPantallas, clsGestorConexSQL& p_GestorConexionesSQL,
                                     clsInterfazAlmacDAO36& p_GestorAlmacenamiento, clsgestorObjetos& p_GestorObjetos,
                                     QWidget* p_Form, const std::string& p_strConexion, const std::string& p_strItem,
                                     const std::string&, FlexGrid* p_Grid)
{
    objGestorPantallas = &p_GestorPantallas;
    objGestorConexionesSQL = &p_GestorConexionesSQL;
    objGestorAlmacenamiento = &p_GestorAlmacenamiento;
    objGestorObjetos = &p_GestorObjetos;
    objForm = p_Form;
    objGrid = p_Grid;
    strConexion = p_strConexion;
    strItem = p_strItem;

    ErrorTrap trap;
    for (int i = 1; i <= colCondiciones->count(); ++i) {
        // A condition that already names its field keeps it; the clash is
        // shown and the next condition is resolved.
        trap.step(kTituloInicializar, [&] {
            const CollectionPtr condicion = colCondiciones->collection(i);
            const std::string campo = objGestorConexionesSQL->strNombreCampoBas(
                strConexion, strItem, condicion->item("PROPIEDAD").toText());
            condicion->add(Value(campo), "CAMPO");
        });
    }
    AplicarColumnas();
    m_booInicializado = true;
    if (m_cargaPendiente) {
        const CargaPendiente carga = *m_cargaPendiente;
        m_cargaPendiente.reset();
        CargarGrid(carga.camposOrden, carga.filaTopRow);
    }
}

void clsControladorGrid::AplicarColumnas()
{
    ErrorTrap trap;
    for (int i = 1; i <= colColumnasGrid->count(); ++i) {
        trap.step(kTituloColumnas, [&] {
            const CollectionPtr columna = colColumnasGrid->collection(i);
            const std::int32_t c = columna->item("COLUMNA").toLong().value_or(0) - 1;
            FlexGrid& grid = exigir(objGrid.data());
            grid.ColWidth(c, columna->item("ANCHO").toLong().value_or(0));
            grid.ColAlignment(c, columna->item("ALINEACION").toLong().value_or(0));
        });
    }
}

std::int32_t clsControladorGrid::lngFilas() const
{
    return m_Datos ? m_Datos->count() : 0;
}

std::int32_t clsControladorGrid::lngFilaSeleccionada() const
{
    return objGrid ? objGrid->RowSel() : 0;
}

void clsControladorGrid::AddCondicionConsulta(const std::string& p_strCampoItem, const std::string& p_strOperando,
                                              const Value& p_varValor, const std::string& p_strCampo)
{
    ErrorTrap::silent().step("", [&] {
        auto condicion = registro(
            {{"PROPIEDAD", Value(p_strCampoItem)}, {"OPERADOR", Value(p_strOperando)}, {"VALOR", p_varValor}});
        if (!p_strCampo.empty())
            condicion->add(Value(p_strCampo), "CAMPO");
        colCondiciones->add(condicion);
    });
}

void clsControladorGrid::RemoveCondicionConsulta(const std::string& p_strCampoItem)
{
    ErrorTrap::silent().step("", [&] {
        for (int i = 1; i <= colCondiciones->count(); ++i)
            if (colCondiciones->collection(i)->item("PROPIEDAD").toText() == p_strCampoItem) {
                colCondiciones->remove(i);
                return;
            }
    });
}

void clsControladorGrid::AddControlDependiente(const std::string& p_strNombre, std::int16_t p_intIndex)
{
    ErrorTrap::silent().step("", [&] {
        colControlesDependientes->add(
            registro({{"NOMBRE", Value(p_strNombre)}, {"INDEX", Value::integer(p_intIndex)}}));
    });
}

void clsControladorGrid::AddCampoSeleccion(std::int16_t p_intNumero)
{
    ErrorTrap::silent().step("", [&] { colCamposSeleccion->add(Value::integer(p_intNumero)); });
}

void clsControladorGrid::CargarGrid(const CollectionPtr& p_CamposOrden, bool p_booFilaTopRow)
{
    // Without its managers the load could only fail: it is run by
    // Inicializar instead (see the header).
    if (!m_booInicializado) {
        m_cargaPendiente = CargaPendiente{p_CamposOrden, p_booFilaTopRow};
        return;
    }
    ErrorTrap trap;
    trap.step(kTituloCargar, [&] { m_Datos = kovel::Collection::create(); });
    const bool conRejilla = !objGrid.isNull();
    booCargarFilas(p_CamposOrden);
    // The reading yields after every row: when the window closed meanwhile,
    // nothing is left to show the rows in.
    if (conRejilla && objGrid.isNull())
        return;

    trap.step(kTituloCargar, [&] {
        CargarFlexGrid(objGrid.data(), m_Datos, exigir(objGestorObjetos), strItem, m_strIdioma);
    });

    bool habilitar = false;
    trap.step(kTituloCargar, [&] {
        if (exigir(m_Datos.get()).empty())
            return;
        habilitar = true;
        const std::int32_t r = lngBuscarFilaSeleccion();
        if (r <= 0)
            return;
        FlexGrid* grid = objGrid.data();
        SeleccionarFilaGrid(grid, r);
        if (p_booFilaTopRow && grid) {
            // Scrolling is a courtesy: a grid that cannot scroll is left as it is.
            ErrorTrap::silent().step("", [&] {
                const std::int32_t fila = r + grid->FixedRows() - 1;
                if (!grid->RowIsVisible(fila))
                    grid->TopRow(fila);
            });
        }
    });
    HabilitarDependientes(habilitar);
}

bool clsControladorGrid::booCargarFilas(const CollectionPtr& p_CamposOrden)
{
    ErrorTrap trap;
    trap.step(kTituloFilas, [&] { exigir(m_Datos.get()).clear(); });

    // The criteria instance carries the conditions' values into the query.
    std::string sql;
    bool generada = false;
    trap.step(kTituloFilas, [&] {
        clsgestorObjetos& objetos = exigir(objGestorObjetos);
        auto criterios = kovel::Collection::create();
        if (!objetos.booCrearObjeto(strItem, criterios))
            return;
        for (int i = 1; i <= colCondiciones->count(); ++i) {
            const CollectionPtr condicion = colCondiciones->collection(i);
            objetos.AsignarValor(strItem, condicion->item("PROPIEDAD").toText(), condicion->item("VALOR"),
                                 criterios);
        }
        auto valores = kovel::Collection::create();
        valores->add(criterios, strItem);
        generada = exigir(objGestorConexionesSQL)
                       .booGenerarCONSULTA(strConexion, valores, p_CamposOrden, colCondiciones, objetos, sql);
    });
    if (!generada) {
        trap.markFailed();
        return false;
    }

    auto filas = kovel::Collection::create();
    bool leidas = false;
    trap.step(kTituloFilas, [&] { leidas = exigir(objGestorAlmacenamiento).booRecuperarDatosSQL(sql, filas, true); });
    if (!leidas) {
        trap.markFailed();
        return false;
    }

    for (int i = 1; i <= filas->count(); ++i) {
        trap.step(kTituloFilas, [&] {
            clsgestorObjetos& objetos = exigir(objGestorObjetos);
            auto instancia = kovel::Collection::create();
            auto valores = kovel::Collection::create();
            valores->add(instancia, strItem);
            objetos.booCrearObjeto(strItem, instancia);
            // A row that does not convert whole is still listed with what
            // it took; the conversion has said what failed.
            exigir(objGestorConexionesSQL).booBAS_MEM(strConexion, filas->collection(i), valores, objetos);
            exigir(m_Datos.get()).add(instancia);
        });
        ceder();
    }
    return trap.ok();
}

void clsControladorGrid::CargarFlexGrid(FlexGrid* p_Grid, const CollectionPtr& p_Datos,
                                        clsgestorObjetos& p_GestorObjetos, const std::string& p_strObjeto,
                                        const std::string& p_strIdioma)
{
    ErrorTrap trap;
    // The window may close while the load yields: the grid is then gone.
    QPointer<FlexGrid> grid(p_Grid);
    auto g = [&]() -> FlexGrid& { return exigir(grid.data()); };
    const CollectionPtr datos = p_Datos;

    // One data row is left; the new lines go before it and it goes last.
    trap.step(kTituloCargar, [&] {
        if (g().Rows() > g().FixedRows() + 1)
            g().Rows(g().FixedRows() + 1);
    });

    auto propiedades = kovel::Collection::create();
    trap.step(kTituloCargar, [&] { p_GestorObjetos.ObtenerListaPropiedades(p_strObjeto, propiedades); });

    std::shared_ptr<clsInterfazPantalla> interfaz;
    trap.step(kTituloCargar, [&] {
        interfaz = exigir(objGestorPantallas).Interfaces()->item(strItem).objectAs<clsInterfazPantalla>();
        if (!interfaz)
            throw RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
    });

    // Painting waits for the last line, so a long list is not drawn once
    // per line while the load yields.
    const bool redibujar = grid && grid->Redraw();
    if (grid)
        grid->Redraw(false);
    const int filas = datos ? datos->count() : 0;
    for (int n = 1; interfaz && n <= filas; ++n) {
        trap.step(kTituloCargar, [&] {
            auto valores = kovel::Collection::create();
            valores->add(datos->collection(n), strItem);
            const std::string texto =
                interfaz->strMEM_GRID(valores, exigir(objGestorObjetos), objGestorPantallas, p_strIdioma);
            g().AddItem(texto, n);
        });
        ceder();
        // The window closed while the load yielded: nothing is left to fill.
        if (!grid)
            return;
    }

    trap.step(kTituloCargar, [&] {
        auto definicion = p_GestorObjetos.Objetos()->item(p_strObjeto).objectAs<clsDefinicionObjeto>();
        if (!definicion)
            throw RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
        g().Row(0);
        for (int c = 1; c <= propiedades->count(); ++c) {
            g().Col(c - 1);
            g().Text(definicion->strDescripcion(propiedades->item(c).toText(), p_strIdioma));
        }
    });

    trap.step(kTituloCargar, [&] {
        if (g().Rows() > g().FixedRows() + 1)
            g().RemoveItem(g().Rows() - 1);
    });
    trap.step(kTituloCargar, [&] {
        if (datos && !datos->empty())
            return;
        for (int c = 0; c < g().Cols(); ++c)
            g().TextMatrix(g().FixedRows(), c, "");
    });
    SeleccionarFilaGrid(grid.data(), 1);
    if (grid)
        grid->Redraw(redibujar);
}

void clsControladorGrid::SeleccionarFilaGrid(FlexGrid* p_Grid, std::int32_t p_lngNum)
{
    ErrorTrap::silent().step("", [&] {
        FlexGrid& grid = exigir(p_Grid);
        const std::int32_t r = p_lngNum + grid.FixedRows() - 1;
        grid.Col(0);
        grid.Row(r);
        grid.ColSel(grid.Cols() - 1);
        grid.RowSel(r);
    });
}

std::int32_t clsControladorGrid::lngBuscarFilaSeleccion() const
{
    std::int32_t resultado = -1;
    ErrorTrap::silent().step("", [&] {
        const int campos = colCamposSeleccion->count();
        if (campos == 0 || colValoresSeleccion->count() != campos)
            return;
        // Positions count in the object's property order; an instance read
        // from the database holds its properties in the connection's order,
        // so each value is taken by its property's name.
        auto propiedades = kovel::Collection::create();
        exigir(objGestorObjetos).ObtenerListaPropiedades(strItem, propiedades);
        std::vector<std::string> nombres;
        for (int j = 1; j <= campos; ++j) {
            const auto posicion = colCamposSeleccion->item(j).toLong().value_or(0);
            nombres.push_back(posicion >= 1 && posicion <= propiedades->count() ? propiedades->item(posicion).toText()
                                                                                : std::string());
        }
        for (int n = 1; n <= m_Datos->count(); ++n) {
            const CollectionPtr instancia = m_Datos->collection(n);
            bool coincide = true;
            for (int j = 1; j <= campos && coincide; ++j) {
                // A position outside the object, or a property the instance
                // lacks, is a mismatch.
                const Value* valor = nombres[j - 1].empty() ? nullptr : instancia->find(nombres[j - 1]);
                coincide = valor && booIguales(colValoresSeleccion->item(j), *valor);
            }
            if (coincide) {
                resultado = n;
                return;
            }
        }
    });
    return resultado;
}

void clsControladorGrid::HabilitarDependientes(bool p_booHabilitar)
{
    for (int i = 1; i <= colControlesDependientes->count(); ++i) {
        ErrorTrap::silent().step("", [&] {
            const CollectionPtr dependiente = colControlesDependientes->collection(i);
            QWidget* control = kovel::controls::tryFind(objForm.data(), dependiente->item("NOMBRE").toText(),
                                                        dependiente->item("INDEX").toLong().value_or(-1));
            if (control)
                kovel::controls::setEnabled(control, p_booHabilitar);
        });
    }
}
