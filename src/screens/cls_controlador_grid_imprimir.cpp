// clsControladorGrid::ImprimirFlexGrid: the rows of a list as a plain
// monospaced listing, one line at a time through ZEG_IMP::ImprimirCadena.
// Column n of the listing is property n of the object and grid column n - 1:
// a column the grid hides (width 0) is left out of every line, and each
// column takes the grid's alignment. A column is as wide as the property's
// length, or as its longest value or total when that is longer; a heading
// never widens it and is cut to fit. With L the sum of the printed columns'
// widths plus one blank each, the lines are:
//
//   rule                      "-" x (L + 10)                          bold
//   [title given]             empty, TITLE centred in L + 10          bold
//   [both titles given]       empty, TITLE 2 centred in L + 10        bold
//   [title given]             empty                                   bold
//   headings                  5 blanks + columns                      bold
//   rule, empty                                                       bold
//   row k                     k right-aligned in 4, ".", columns
//   [rows and totals asked]   empty, rule, 5 blanks + totals, rule    bold
//
// where a column is one blank and its text fitted to the column's width.
// A total prints with thousands points and two decimals, blanks when it is
// 0. No page numbers, no repeated headings: the printer goes on on a new
// page by itself. The print job is named after the second title when it is
// not blank, else after the first, else after the application.
// Any failing step is shown under "Cargar Grid" and the listing goes on; a
// printer that cannot begin the document is shown and nothing is printed.
#include "screens/cls_controlador_grid.h"

#include "common/fcc.h"
#include "common/widgets/line_printer.h"
#include "common/widgets/nombre_aplicacion.h"
#include "common/widgets/zeg_imp.h"
#include "common/zeg_str.h"
#include "objects/definicion_objeto.h"
#include "objects/gestor_objetos.h"
#include "platform/currency.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "screens/cls_gestor_pantallas.h"
#include "screens/cls_interfaz_pantalla.h"

#include <QApplication>
#include <QGuiApplication>

#include <vector>

namespace text = kovel::text;
using kovel::CollectionPtr;
using kovel::Currency;
using kovel::ErrorTrap;
using kovel::RuntimeError;
using kovel::Value;

namespace {

const char* const kTitulo = "Cargar Grid";

struct Columna {
    std::string propiedad;
    std::int32_t ancho = 0;
    Currency total;
    bool impresa = false;
    std::int16_t alineacion = ZEG_STR::kAlinearIzquierda;
};

// The justification of a grid alignment code.
std::int16_t justificacion(std::int32_t codigo)
{
    if (codigo >= 3 && codigo <= 5)
        return ZEG_STR::kAlinearCentro;
    if (codigo >= 6 && codigo <= 8)
        return ZEG_STR::kAlinearDerecha;
    return ZEG_STR::kAlinearIzquierda;
}

std::string ajustar(const std::string& texto, std::int16_t alineacion, std::int32_t ancho)
{
    return ZEG_STR::strJustificar(texto, ZEG_STR::kTipoTexto, alineacion, ancho);
}

std::string textoTotal(const Currency& total)
{
    return total.raw() == 0 ? std::string() : FCC::strMEM_PAN(total, true, 2, false);
}

} // namespace

void clsControladorGrid::ImprimirFlexGrid(const std::string& p_strTitulo, const std::string& p_strTitulo2,
                                          FlexGrid* p_Grid, const CollectionPtr& p_Datos,
                                          clsgestorObjetos& p_GestorObjetos, const std::string& p_strObjeto,
                                          const std::string& p_strIdioma, const CollectionPtr& p_colTotales,
                                          bool p_booHorizontal, std::int32_t p_lngTama)
{
    ErrorTrap trap;
    std::int32_t tamano = p_lngTama;

    // 1. The job's name.
    std::string trabajo = kovel::strNombreVisibleAplicacion().toStdString();
    if (!text::trim(p_strTitulo).empty())
        trabajo = p_strTitulo;
    if (!text::trim(p_strTitulo2).empty())
        trabajo = p_strTitulo2;

    // 2. The busy pointer while the listing is written.
    bool cursor = false;
    trap.step(kTitulo, [&] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cursor = true;
    });

    // 3. The printer and its page.
    std::unique_ptr<kovel::LinePrinter> impresora;
    trap.step(kTitulo, [&] {
        impresora = fnImpresora ? fnImpresora() : nullptr;
        if (!impresora)
            throw RuntimeError(482, "Printer error");
        impresora->setJobName(trabajo);
        impresora->setOrientation(p_booHorizontal ? kovel::kOrientacionHorizontal : kovel::kOrientacionVertical);
    });

    // 4. The columns: starting widths, what the grid shows, alignments.
    std::vector<Columna> columnas;
    trap.step(kTitulo, [&] {
        auto propiedades = kovel::Collection::create();
        p_GestorObjetos.ObtenerListaPropiedades(p_strObjeto, propiedades);
        for (int n = 1; n <= propiedades->count(); ++n) {
            Columna c;
            c.propiedad = propiedades->item(n).toText();
            c.ancho = p_GestorObjetos.lngNumero(p_strObjeto, c.propiedad);
            columnas.push_back(c);
        }
    });
    for (std::size_t n = 0; n < columnas.size(); ++n) {
        trap.step(kTitulo, [&] {
            if (!p_Grid)
                throw RuntimeError(91, "Object variable or With block variable not set");
            const auto col = static_cast<std::int32_t>(n);
            columnas[n].impresa = p_Grid->ColWidth(col) > 0;
            columnas[n].alineacion = justificacion(p_Grid->ColAlignment(col));
        });
    }

    // 5. The headings.
    std::vector<std::string> cabeceras(columnas.size());
    trap.step(kTitulo, [&] {
        auto definicion = p_GestorObjetos.Objetos()->item(p_strObjeto).objectAs<clsDefinicionObjeto>();
        if (!definicion)
            throw RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
        for (std::size_t n = 0; n < columnas.size(); ++n)
            cabeceras[n] = definicion->strDescripcion(columnas[n].propiedad, p_strIdioma);
    });

    // 6-7. The rows' texts, the widths they need and the totals.
    std::vector<std::vector<std::string>> filas;
    const int numFilas = p_Datos ? p_Datos->count() : 0;
    for (int k = 1; k <= numFilas; ++k) {
        auto textos = kovel::Collection::create();
        trap.step(kTitulo, [&] {
            auto valores = kovel::Collection::create();
            valores->add(p_Datos->collection(k), strItem);
            if (!objGestorPantallas || !objGestorObjetos)
                throw RuntimeError(91, "Object variable or With block variable not set");
            auto interfaz = objGestorPantallas->Interfaces()->item(strItem).objectAs<clsInterfazPantalla>();
            if (!interfaz)
                throw RuntimeError(kovel::err::TypeMismatch, "Type mismatch");
            interfaz->MEM_LIST(valores, *objGestorObjetos, objGestorPantallas, p_strIdioma, textos);
        });
        std::vector<std::string> fila(columnas.size());
        for (std::size_t n = 0; n < columnas.size(); ++n) {
            trap.step(kTitulo, [&] {
                fila[n] = textos->item(static_cast<int>(n) + 1).toText();
                Columna& c = columnas[n];
                c.ancho = std::max<std::int32_t>(c.ancho, static_cast<std::int32_t>(text::len(fila[n])));
                if (!p_colTotales)
                    return;
                const std::string nombre = text::ucaseTrim(c.propiedad);
                for (int t = 1; t <= p_colTotales->count(); ++t) {
                    if (text::ucaseTrim(p_colTotales->item(t).toText()) != nombre)
                        continue;
                    const auto suma = c.total.plus(FCC::curPAN_MEM(fila[n], 2));
                    if (!suma)
                        throw RuntimeError(kovel::err::Overflow, "Overflow");
                    c.total = *suma;
                }
            });
        }
        filas.push_back(std::move(fila));
    }
    // A total is never cut: its column is as wide as its text.
    for (Columna& c : columnas)
        c.ancho = std::max<std::int32_t>(c.ancho, static_cast<std::int32_t>(text::len(textoTotal(c.total))));

    // 8-10. A line's column part over the printed columns.
    auto parte = [&](auto&& texto, bool total) {
        std::string linea;
        for (std::size_t n = 0; n < columnas.size(); ++n) {
            const Columna& c = columnas[n];
            if (c.impresa)
                linea += " " + ajustar(texto(n), total ? ZEG_STR::kAlinearDerecha : c.alineacion, c.ancho);
        }
        return linea;
    };
    long largo = 0;
    for (const Columna& c : columnas)
        if (c.impresa)
            largo += c.ancho + 1;

    // The document is begun here, so that a printer that cannot print is
    // told to the user: each line is printed without a word of failure.
    bool empezado = false;
    if (impresora)
        empezado = trap.step(kTitulo, [&] { impresora->begin(); });

    if (empezado) {
        auto imprimir = [&](bool negrita, const std::string& linea) {
            ZEG_IMP::ImprimirCadena(*impresora, negrita, linea, tamano);
        };
        trap.step(kTitulo, [&] {
            const std::string regla = text::string(largo + 10, "-");
            auto centrado = [&](const std::string& t) {
                return ajustar(text::ucase(text::trim(t)), ZEG_STR::kAlinearCentro, static_cast<std::int32_t>(largo + 10));
            };
            imprimir(true, regla);
            if (!p_strTitulo.empty()) {
                imprimir(true, "");
                imprimir(true, centrado(p_strTitulo));
                if (!p_strTitulo2.empty()) {
                    imprimir(true, "");
                    imprimir(true, centrado(p_strTitulo2));
                }
                imprimir(true, "");
            }
            imprimir(true, text::space(5) + parte([&](std::size_t n) { return cabeceras[n]; }, false));
            imprimir(true, regla);
            imprimir(true, "");
            for (std::size_t k = 0; k < filas.size(); ++k) {
                const std::string numero = ajustar(std::to_string(k + 1), ZEG_STR::kAlinearDerecha, 4);
                imprimir(false, numero + "." + parte([&](std::size_t n) { return filas[k][n]; }, false));
            }
            if (!filas.empty() && p_colTotales && !p_colTotales->empty()) {
                imprimir(true, "");
                imprimir(true, regla);
                imprimir(true, text::space(5) + parte([&](std::size_t n) { return textoTotal(columnas[n].total); }, true));
                imprimir(true, regla);
            }
        });
        // 11. The document goes to the printer.
        trap.step(kTitulo, [&] { impresora->end(); });
    }

    // 12. The pointer as it was.
    if (cursor)
        QApplication::restoreOverrideCursor();
}
