/*
 * Lays out the filing selection's listing as text lines and sends them to a printer. Heading and
 * rows take the same path through the manager's visible columns, so their cells line up; the texts
 * are then framed with margins and rules, and the result is printed line by line. Layout needs no
 * printer. The factory that makes the printer is the one state kept between calls, and printing is
 * a chain of trapped steps in which a failed step stops those after it.
 */
#include "filing/listado_seleccion.h"

#include "common/widgets/qt_line_printer.h"
#include "filing/cursor_espera.h"
#include "filing/gestor_presentacion.h"
#include "filing/impresoras.h"
#include "platform/error_trap.h"
#include "platform/value.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

namespace gpre {

namespace {

FabricaImpresoraListado& fabricaListado()
{
    static FabricaImpresoraListado f;
    return f;
}

// One blank and the text of each visible column; the empty text after a
// failure.
template <class F>
std::string strLineaColumnas(clsGesPresentacion& p_gestor, F&& p_texto)
{
    // Filled by reference inside the step, so after a failure it may hold just the first columns;
    // the step's result decides whether it is given out.
    std::string linea;
    const bool hecho = kovel::ErrorTrap().step("", [&] {
        for (int i = 1; i <= p_gestor.colCampos()->count(); ++i)
            if (const auto c = p_gestor.campo(i); c && c->booVisible)
                linea += " " + c->strValorFormateado(p_texto(*c));
    });
    return hecho ? linea : std::string();
}

} // namespace

std::string strLineaCabecera(clsGesPresentacion& p_objGesPresentacion)
{
    return strLineaColumnas(p_objGesPresentacion, [](const clsCampoConsulta& c) { return c.strTitulo; });
}

std::string strLineaFila(clsGesPresentacion& p_objGesPresentacion, const kovel::CollectionPtr& p_colFila)
{
    return strLineaColumnas(p_objGesPresentacion,
                            [&](const clsCampoConsulta& c) { return p_colFila->item(c.strCampoTabla()).toText(); });
}

std::vector<std::string> LineasListado(const std::string& p_strTitulo, const std::string& p_strEtiquetaNumero,
                                       const std::string& p_strLineaCabecera,
                                       const std::vector<std::string>& p_strFilas)
{
    const std::string margen = kovel::text::space(5);
    const std::string cabecera = margen + p_strLineaCabecera + margen;
    // Measured on the heading with both margins: a heading part of 40 characters gives 5 + 40 + 5
    // = 50 dashes.
    const std::string regla = kovel::text::string(kovel::text::len(cabecera), "-");
    std::vector<std::string> lineas{regla, margen + p_strTitulo, regla, cabecera, regla, std::string()};
    // Counts the four closing lines too: with 3 rows, 6 + 3 + 4 = 13 lines.
    lineas.reserve(lineas.size() + p_strFilas.size() + 4);
    for (const std::string& fila : p_strFilas)
        lineas.push_back(margen + fila);
    lineas.push_back(std::string());
    lineas.push_back(regla);
    lineas.push_back(margen + p_strEtiquetaNumero + ": " + std::to_string(p_strFilas.size()));
    lineas.push_back(regla);
    return lineas;
}

FabricaImpresoraListado InstalarImpresoraListado(FabricaImpresoraListado p_fabrica)
{
    FabricaImpresoraListado anterior = std::move(fabricaListado());
    fabricaListado() = std::move(p_fabrica);
    return anterior;
}

void ImprimirListado(const std::vector<std::string>& p_strLineas, const std::string& p_strIdioma)
{
    if (ImpresorasInstaladas().nombres.empty())
        return;
    CursorEspera espera;
    kovel::ErrorTrap trap;
    std::unique_ptr<kovel::LinePrinter> impresora;
    bool bien = trap.step("Imprimir Lista", [&] {
        impresora = fabricaListado() ? fabricaListado()() : std::make_unique<kovel::QtLinePrinter>();
        // A factory may give no printer. Raising the error inside the step shows it like the other
        // failures and keeps the null pointer from the steps below.
        if (!impresora)
            throw kovel::RuntimeError(482, "Printer error");
    });
    bien = bien && trap.step("Imprimir Lista", [&] { impresora->setFont(kFuenteListado, kTamanoListado); });
    bien = bien && trap.step("Imprimir Lista", [&] { impresora->setOrientation(kovel::kOrientacionHorizontal); });
    for (std::size_t i = 0; bien && i < p_strLineas.size(); ++i)
        bien = trap.step("Imprimir Lista", [&] { impresora->printLine(p_strLineas[i]); });
    // The printer is told to finish only when every line went through, and the notice follows only
    // a successful finish.
    if (bien && trap.step("Imprimir Lista", [&] { impresora->end(); }))
        AvisarFicheroImpreso(*impresora, p_strIdioma, "Imprimir Lista");
}

} // namespace gpre
