// The window-free rules of the paged list (see ctrl_lista_reglas.h).
#include "main-program/controls/ctrl_lista_reglas.h"

#include "common/regional_settings.h"
#include "common/widgets/cls_list_view.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace text = kovel::text;

namespace kovel::lista {

// Holds the arithmetic and text rules behind the list: rows are copied out of the recordset,
// records are placed on pages, and values become search matches, listing cells or an order clause.
// The paging functions form a chain: lngFilasPorPagina gives the rows, lngTamanoPagina and
// lngNumeroPaginas turn them into a page size and a page count, and posicionRegistro needs that
// page size, not the raw rows. The functions keep no state between calls, though the number
// formats read the regional settings.
CollectionPtr colCargarFilas(db::Recordset* p_rs, std::int32_t p_lngMaximo)
{
    auto filas = Collection::create();
    if (!p_rs)
        return filas;
    try {
        if (!p_rs->moveLast() || !p_rs->moveFirst())
            return nullptr;
        const int campos = p_rs->fieldCount();
        std::int32_t leidas = 0;
        while ((p_lngMaximo == -1 || leidas < p_lngMaximo) && !p_rs->eof()) {
            auto fila = Collection::create();
            for (int i = 0; i < campos; ++i)
                fila->add(p_rs->field(i), p_rs->fieldName(i));
            // Must be taken before moveNext, while the position is still this record's; the first
            // record, at position 0, gets key 1.
            fila->add(Value(static_cast<std::int32_t>(p_rs->absolutePosition() + 1)), "K_CLAVE");
            filas->add(fila);
            p_rs->moveNext();
            ++leidas;
        }
    } catch (...) {
        return nullptr;
    }
    return filas;
}

std::int32_t lngFilasPorPagina(std::int32_t p_lngFilasPagina, std::int32_t p_lngAlturaDiseno,
                               std::int32_t p_lngAnchoColumnas, std::int32_t p_lngAnchoLista)
{
    std::int32_t filas = p_lngFilasPagina;
    if (filas == 0) {
        // With a height of 2500, columns that fit give 2500 / 225 = 11 rows; wider ones leave 2250
        // and give 10.
        const std::int32_t alto = p_lngAnchoLista >= p_lngAnchoColumnas ? p_lngAlturaDiseno : p_lngAlturaDiseno - 250;
        filas = alto / 225;
    }
    // A list too low for one row still shows one: the page arithmetic
    // divides by this number.
    return filas < 1 ? 1 : filas;
}

std::int32_t lngTamanoPagina(std::int32_t p_lngRegistros, std::int32_t p_lngFilas)
{
    // For 10 rows a page, 12 records give a page size of 12 and 13 records give 10. The limit must
    // stay equal to the one in lngNumeroPaginas, or size and count contradict each other.
    return p_lngRegistros <= p_lngFilas + 2 ? p_lngFilas + 2 : p_lngFilas;
}

std::int32_t lngNumeroPaginas(std::int32_t p_lngRegistros, std::int32_t p_lngFilas)
{
    if (p_lngRegistros <= p_lngFilas + 2)
        return 1;
    // Integer division rounded up: 13 records at 10 rows give 22 / 10 = 2 pages. An empty list has
    // already returned 1 above.
    return (p_lngRegistros + p_lngFilas - 1) / p_lngFilas;
}

PosicionRegistro posicionRegistro(std::int32_t p_lngNumero, std::int32_t p_lngTamanoPagina)
{
    PosicionRegistro p;
    const std::int32_t s = p_lngTamanoPagina < 1 ? 1 : p_lngTamanoPagina;
    // Records count from 1. At page size 10, record 20 is page 2, row 10, and record 21 is page 3,
    // row 1; without the remainder test, record 20 would land on row 0.
    p.pagina = p_lngNumero / s + (p_lngNumero % s != 0 ? 1 : 0);
    p.fila = p_lngNumero % s == 0 ? s : p_lngNumero % s;
    return p;
}

std::int32_t lngPaginaTecleada(const std::string& p_strTexto)
{
    const auto barra = p_strTexto.find('/');
    const std::string numero = barra == std::string::npos ? p_strTexto : p_strTexto.substr(0, barra);
    double n = 0;
    try {
        n = kovel::leadingNumber(numero);
    } catch (...) {
        return 0;
    }
    const double r = std::nearbyint(n);   // the default rounding mode: halves to even
    // Checked before the cast, because converting a double outside the 32-bit range is undefined
    // behaviour.
    if (r > 2147483647.0 || r < -2147483648.0)
        return 0;
    return static_cast<std::int32_t>(r);
}

bool booTeclaPaginaAdmitida(int p_intTecla, const std::string& p_strTexto)
{
    if ((p_intTecla >= '0' && p_intTecla <= '9') || p_intTecla == 8)
        return true;
    return p_intTecla == '/' && p_strTexto.find('/') == std::string::npos;
}

std::string intBuscarCadena(const std::string& p_strTexto, const std::string& p_strValor, int p_intModo)
{
    const std::string buscado = text::ucase(text::trim(p_strTexto));
    const std::string valor = text::ucase(text::trim(p_strValor));
    switch (p_intModo) {
    case 0:
        return std::to_string(text::instr(valor, buscado, text::Compare::Text));
    case 1:
        return valor == buscado ? "1" : "0";
    case 2:
        return text::left(valor, text::len(buscado)) == buscado ? "1" : "0";
    default:
        return "0";
    }
}

std::string strAjustar(const std::string& p_strTexto, std::int32_t p_lngAlineacion, std::int32_t p_lngAncho)
{
    std::string t = text::trim(p_strTexto);
    const long ancho = p_lngAncho < 0 ? 0 : p_lngAncho;
    // The cut can end on a blank, so the text is trimmed again before padding: "AB CD" at width 3
    // becomes "AB", and right-aligned " AB".
    if (text::len(t) > ancho)
        t = text::trim(text::left(t, ancho));
    const long falta = ancho - text::len(t);
    if (falta <= 0)
        return t;
    switch (p_lngAlineacion) {
    case 1:
        return text::space(falta) + t;
    case 2:
        // An odd remainder puts the extra blank on the right: 3 spare characters become 1 before
        // and 2 after.
        return text::space(falta / 2) + t + text::space(falta - falta / 2);
    default:
        return t + text::space(falta);
    }
}

std::int32_t lngAlinearColumna(const std::string& p_strCodigo)
{
    if (p_strCodigo == "I")
        return 0;
    if (p_strCodigo == "D")
        return 1;
    return 2;
}

std::string strFormatoNumero(double p_dblNumero, int p_intDecimales)
{
    const auto& regional = kovel::regionalSettings();
    char buffer[400];
    // Formatted without its sign, so that the grouping below counts digits only; the sign is put
    // back at the end.
    std::snprintf(buffer, sizeof buffer, "%.*f", p_intDecimales, std::fabs(p_dblNumero));
    const std::string fijo = buffer;
    const std::size_t punto = fijo.find('.');
    const std::string entero = fijo.substr(0, punto);
    std::string agrupado;
    for (std::size_t k = 0; k < entero.size(); ++k) {
        // A separator goes in wherever the digits still to come are a multiple of three: 1234567
        // is split before the 2 and before the 5.
        if (k > 0 && (entero.size() - k) % 3 == 0)
            agrupado += regional.thousandsSeparator;
        agrupado += entero[k];
    }
    // Looks at the rounded digits, not the number, so that -0.004 with 2 decimals prints as zero
    // without a minus sign.
    bool cero = true;
    for (char c : fijo)
        if (c >= '1' && c <= '9')
            cero = false;
    std::string r = (p_dblNumero < 0 && !cero ? "-" : "") + agrupado;
    if (punto != std::string::npos)
        r += regional.decimalSeparator + fijo.substr(punto + 1);
    else if (p_intDecimales == 0)
        r += regional.decimalSeparator;   // "##,##0." keeps its point
    return r;
}

bool booLeerNumero(const std::string& p_strTexto, double& p_dblNumero)
{
    return kovel::listview::leerNumero(p_strTexto, p_dblNumero);
}

std::string strTextoValor(const Value& p_valor)
{
    if (const Date* d = p_valor.asDate())
        return d->toDmy('/');
    // Only doubles and currency amounts have their point replaced; a text value containing a point
    // is left as it is.
    if (p_valor.asDouble() || p_valor.asCurrency()) {
        std::string t = p_valor.toText();
        const auto punto = t.find('.');
        if (punto != std::string::npos)
            t.replace(punto, 1, kovel::regionalSettings().decimalSeparator);
        return t;
    }
    return p_valor.toText();
}

std::string strListaOrden(const CollectionPtr& p_colOrden)
{
    std::string lista;
    if (!p_colOrden)
        return lista;
    for (int i = 1; i <= p_colOrden->count(); ++i) {
        const CollectionPtr entrada = p_colOrden->collection(i);
        lista += entrada->item(1).toText() + " " + entrada->item(2).toText() + ",";
    }
    // Drops the comma after the last entry; an empty order has none, and pop_back on an empty
    // string is undefined.
    if (!lista.empty())
        lista.pop_back();
    return lista;
}

std::vector<int> ReordenarPosiciones(int p_intOrigen, int p_intDestino, int p_intFilas)
{
    // Moving row 2 to 4 among 5 rows sends 2 to 4 and shifts 3 and 4 up by one, so the result is
    // 1, 3, 4, 2, 5.
    std::vector<int> nueva(p_intFilas + 1, 0);   // old position k -> new position
    const int o = p_intOrigen, t = p_intDestino;
    for (int k = 1; k <= p_intFilas; ++k) {
        if (k == o)
            nueva[k] = t;
        else if (o < t)
            nueva[k] = (k > o && k <= t) ? k - 1 : k;
        else if (o > t)
            nueva[k] = (k >= t && k < o) ? k + 1 : k;
        else
            nueva[k] = k;
    }
    std::vector<int> orden(p_intFilas, 0);
    // Inverts the map, from new place by old row to old row by new place. Origin and destination
    // should both lie within 1 to p_intFilas; otherwise a slot can stay 0, which is no row.
    for (int k = 1; k <= p_intFilas; ++k)
        if (nueva[k] >= 1 && nueva[k] <= p_intFilas)
            orden[nueva[k] - 1] = k;
    return orden;
}

} // namespace kovel::lista
