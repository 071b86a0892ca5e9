// The listing of a paged list (see ctrl_lista_impresion.h).
#include "main-program/controls/ctrl_lista_impresion.h"

#include "common/widgets/zeg_imp.h"
#include "main-program/controls/ctrl_lista_definicion.h"
#include "main-program/controls/ctrl_lista_reglas.h"
#include "main-program/controls/ctrl_lista_textos.h"
#include "platform/currency.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <map>
#include <vector>

namespace text = kovel::text;

namespace kovel::lista {

namespace {

const char* const kTitulo = "Imprimir ListView";

// A text left-aligned in n characters; a longer one is not cut.
std::string izquierda(const std::string& t, long n)
{
    const long falta = n - text::len(t);
    return falta > 0 ? t + text::space(falta) : t;
}

// A text right-aligned in n characters; a longer one is not cut.
std::string derecha(const std::string& t, long n)
{
    const long falta = n - text::len(t);
    return falta > 0 ? text::space(falta) + t : t;
}

// What the listing gathers about one column. The width starts at the definition's maximum length
// and only ever grows. A column that is not visible still keeps its place in the vector, so that
// index j means the same field in headings, cells and totals.
struct Columna {
    clsControlListaPtr def;
    std::int32_t clase = kTexto;
    std::int32_t ancho = 0;
    Currency total;
    bool visible() const { return def && def->lngAncho() > 0; }
};

// A cell of an amount or percentage column as it prints: formatted when it
// reads as a number.
std::string celdaFormateada(const Columna& c, const std::string& celda)
{
    if (c.clase != kImporte && c.clase != kPorcentaje)
        return celda;
    double n = 0;
    if (!booLeerNumero(celda, n))
        return celda;
    if (c.clase == kImporte)
        return strFormatoNumero(n, 2);
    const auto decimales = decimalesPorcentaje(c.def->strTipoDato());
    // A code such as "PRX" has the percentage class but no digit for the decimals. The error is
    // caught by the step in formatear, which then keeps the raw text of the cell.
    if (!decimales)
        throw RuntimeError(13, "Type mismatch");
    return strFormatoNumero(n, *decimales);
}

} // namespace

// Nothing but the orientation reaches the printer until all rows have been read and formatted,
// because one long cell in the last row can widen a column and with it the headings and rules
// above. The whole listing is therefore held in memory.
void ImprimirListView(LinePrinter& p_Impresora, const ParametrosImpresion& p)
{
    ErrorTrap trap;
    std::int32_t tamano = p.lngTamanoFuente;
    auto linea = [&](bool negrita, const std::string& t) { ZEG_IMP::ImprimirCadena(p_Impresora, negrita, t, tamano); };

    trap.step(kTitulo, [&] {
        p_Impresora.setOrientation(p.booHorizontal ? kOrientacionHorizontal : kOrientacionVertical);
    });

    // First pass: the cells of every row, the widths and the totals.
    std::vector<Columna> columnas;
    const int n = p.colDefinicion ? p.colDefinicion->count() : 0;
    for (int j = 1; j <= n; ++j) {
        Columna c;
        c.def = definicionEn(p.colDefinicion, j);
        if (c.def) {
            c.clase = claseDeTipo(c.def->strTipoDato());
            c.ancho = c.def->intMaxLong();
        }
        // Added even when the definition is null, since cell j of a row is matched with columnas[j
        // - 1]; skipping it would shift all the columns that follow.
        columnas.push_back(c);
    }
    std::vector<std::string> cabecera;
    for (const Columna& c : columnas)
        cabecera.push_back(c.def ? c.def->strEtiqueta() : std::string());
    struct Registro {
        std::string marca;
        std::vector<std::string> celdas;
    };
    std::vector<Registro> registros;
    // Declared outside the loop, so a row for which antesDeMostrar leaves the mark alone repeats
    // the mark of the row before.
    std::string marca;
    const int filas = p.colFilas ? p.colFilas->count() : 0;
    for (int k = 1; k <= filas; ++k) {
        Registro r;
        trap.step(kTitulo, [&] {
            CollectionPtr fila = p.colFilas->collection(k);
            // Has to run before the cells are read, so that what it changes in the row shows in
            // the listing.
            if (p.antesDeMostrar)
                p.antesDeMostrar(fila, marca);
            r.marca = marca;
            for (int j = 1; j <= n; ++j) {
                std::string celda;
                trap.step(kTitulo, [&] {
                    // A row with fewer fields than there are definitions gives empty cells for the
                    // rest instead of an error.
                    if (fila && j <= fila->count())
                        celda = strTextoValor(fila->item(j));
                });
                Columna& c = columnas[j - 1];
                if (text::len(celda) > c.ancho)
                    c.ancho = static_cast<std::int32_t>(text::len(celda));
                if (p.colTotales && c.def && !text::trim(celda).empty()) {
                    for (int t = 1; t <= p.colTotales->count(); ++t) {
                        // Names are compared without regard to case or outer blanks, so " importe"
                        // in colTotales matches the field "IMPORTE".
                        if (text::ucaseTrim(p.colTotales->item(t).toText()) != text::ucaseTrim(c.def->strOrigenDato()))
                            continue;
                        trap.step(kTitulo, [&] {
                            double v = 0;
                            if (!booLeerNumero(celda, v))
                                throw RuntimeError(13, "Type mismatch");
                            const auto importe = Currency::fromDouble(v);
                            if (!importe)
                                throw RuntimeError(6, "Overflow");
                            // Each value is rounded to two decimals before it is added, not the
                            // sum at the end: two cells of 0.125 add up to 0.26, not 0.25. The
                            // total is replaced only once the addition has succeeded, so an
                            // overflow leaves the earlier sum in place.
                            const auto suma = c.total.plus(importe->rounded(2, Currency::Rounding::HalfAwayFromZero));
                            if (!suma)
                                throw RuntimeError(6, "Overflow");
                            c.total = *suma;
                        });
                    }
                }
                r.celdas.push_back(celda);
            }
        });
        // Outside the step on purpose of order: a row that failed halfway is still listed and
        // numbered, with the cells it got; the formatting below fills the missing ones with empty
        // text.
        registros.push_back(std::move(r));
    }

    // Figures are formatted before they are laid out, and their columns
    // widen to the longest of them, so that no amount prints cut.
    std::vector<std::vector<std::string>> formateadas(registros.size());
    std::vector<std::string> cabeceraFormateada(cabecera.size());
    std::vector<std::string> totales(columnas.size());
    for (std::size_t j = 0; j < columnas.size(); ++j) {
        Columna& c = columnas[j];
        auto formatear = [&](const std::string& celda) {
            std::string f = celda;
            trap.step(kTitulo, [&] { f = celdaFormateada(c, celda); });
            // Formatting can lengthen a figure past the width taken from the raw text: 1234.5 has
            // 6 characters but needs at least 7 with two decimals. Captions go through here as
            // well, but a caption that is not a number never widens its column.
            if ((c.clase == kImporte || c.clase == kPorcentaje) && f != celda && text::len(f) > c.ancho)
                c.ancho = static_cast<std::int32_t>(text::len(f));
            return f;
        };
        cabeceraFormateada[j] = formatear(cabecera[j]);
        for (std::size_t k = 0; k < registros.size(); ++k) {
            if (formateadas[k].empty())
                formateadas[k].resize(columnas.size());
            formateadas[k][j] = j < registros[k].celdas.size() ? formatear(registros[k].celdas[j]) : std::string();
        }
        // A total of zero stays blank, which also covers the columns that are not totalled.
        if (c.total != Currency()) {
            totales[j] = strFormatoNumero(c.total.toDouble(), 2);
            if (text::len(totales[j]) > c.ancho)
                c.ancho = static_cast<std::int32_t>(text::len(totales[j]));
        }
    }

    // Reads the widths by reference when it is called, so it may be used only after the loop above
    // has settled them. Each visible column takes one blank plus its width.
    auto componer = [&](const std::vector<std::string>& celdas) {
        std::string t;
        for (std::size_t j = 0; j < columnas.size(); ++j) {
            const Columna& c = columnas[j];
            if (!c.visible())
                continue;
            t += " " + strAjustar(j < celdas.size() ? celdas[j] : std::string(),
                                  lngAlinearColumna(c.def->strAlineacion()), c.ancho);
        }
        return t;
    };
    // Header and totals lines leave the place of the number and the mark
    // (six characters) blank, so that their cells stand over the record cells.
    const std::string margen = text::space(6);
    const std::string celdasCabecera = componer(cabeceraFormateada);
    // The 10 extra characters are the margin of 6 and 4 more beyond the last cell.
    const std::string regla = text::string(text::len(celdasCabecera) + 10, "-");

    // Second pass: the lines.
    trap.step(kTitulo, [&] {
        linea(true, regla);
        if (!p.strTitulo.empty()) {
            const long r = text::len(regla);
            std::string fecha = p.strFecha, hora = p.strHora;
            // The date, the time and the model title are right-aligned in a common width v, so
            // that their labels stand one above the other: a date of 10 characters and a model
            // title of 4 give 10.
            long v = text::len(fecha);
            if (text::len(p.strTituloModelo) > v)
                v = text::len(text::trim(p.strTituloModelo));
            // The language is an offset added to the text number, so the same three numbers serve
            // for each language.
            auto etiqueta = [&](int numero) { return izquierda(strTexto(numero + p.intIdioma), 6) + ": "; };
            const std::string lineaFecha = derecha(etiqueta(120) + derecha(fecha, v), r);
            const std::string lineaHora = derecha(etiqueta(121) + derecha(hora, v), r);
            const std::string t = text::ucase(text::trim(p.strTitulo));
            // The title shares its line with the time, replacing the left part of lineaHora while
            // the time stays at the right edge. With r = 60 and a title of 20, there follow 10
            // blanks and the characters from 31 on, again 60 in all. A title of 55 leaves no room
            // for the gap, so the line goes on directly from character 56.
            const std::string lineaTitulo = text::len(t) + 10 <= r ? t + text::space(10) + text::mid(lineaHora, text::len(t) + 11)
                                                                   : t + text::mid(lineaHora, text::len(t) + 1);
            const std::string lineaModelo = derecha(etiqueta(122) + derecha(p.strTituloModelo, v), r);
            linea(true, lineaFecha);
            linea(true, lineaTitulo);
            linea(true, lineaModelo);
            if (!text::trim(p.strSubTitulo).empty())
                linea(true, strAjustar(text::ucase(text::trim(p.strSubTitulo)), 0, static_cast<std::int32_t>(r)));
            linea(true, "");
            linea(true, regla);
        }
        linea(true, margen + celdasCabecera);
        linea(true, regla);
        linea(true, "");
        for (std::size_t k = 0; k < registros.size(); ++k) {
            // Four characters of number, the point and one of mark make up the six of margen;
            // record 7 starts with three blanks and "7.". The cut to four keeps the cells in place
            // under their headings.
            const std::string numero = text::left(derecha(std::to_string(k + 1), 4), 4);
            linea(false, numero + "." + strAjustar(registros[k].marca, 0, 1) + componer(formateadas[k]));
        }
        if (!registros.empty() && p.colTotales && p.colTotales->count() > 0) {
            linea(true, "");
            linea(true, regla);
            // Built here and not with componer because totals use alignment 1 whatever the
            // column's own alignment is.
            std::string lineaTotales = margen;
            for (std::size_t j = 0; j < columnas.size(); ++j)
                if (columnas[j].visible())
                    lineaTotales += " " + strAjustar(totales[j], 1, columnas[j].ancho);
            linea(true, lineaTotales);
            linea(true, regla);
        }
    });
    // In a step of its own, so that an error while the lines are printed does not skip the closing
    // of the print job.
    trap.step(kTitulo, [&] { p_Impresora.end(); });
}

} // namespace kovel::lista
