// The reinvestment boxes of the XML box file (see gen_dat_rein.h).
#include "printing/gen_dat_rein.h"

#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "platform/value.h"
#include "printing/fun_imagen.h"

namespace text = kovel::text;
using kovel::ErrorTrap;

namespace impresion {

namespace {

// One row of the reinvestment section: label and coefficient as the form
// shows them, and the row's four further boxes.
struct FilaReinversion {
    // The two partida numbers are the boxes to generate, and etiqueta and coeficiente are the
    // texts written in them. disparadores lists, separated by commas, the boxes whose presence
    // triggers both.
    const char* etiqueta;
    std::int32_t partidaEtiqueta;
    const char* coeficiente;
    std::int32_t partidaCoeficiente;
    const char* disparadores;
};

// Each row takes six consecutive box numbers: the first is the label, the fourth the coefficient
// and the other four the triggers. The row of 1984 has 1820 for its label, 1823 for its
// coefficient and 1821, 1822, 1824 and 1825 as triggers. A trigger may appear in one row only,
// because AgregarCONV refuses to open a second entry for the same number.
constexpr FilaReinversion kFilasReinversion[] = {
    {"Hasta 31-12-1983", 1814, "2.231", 1817, "1815, 1816, 1818, 1819"},
    {"1984", 1820, "2.027", 1823, "1821, 1822, 1824, 1825"},
    {"1985", 1826, "1.871", 1829, "1827, 1828, 1830, 1831"},
    {"1986", 1832, "1.761", 1835, "1833, 1834, 1836, 1837"},
    {"1987", 1838, "1.678", 1841, "1839, 1840, 1842, 1843"},
    {"1988", 1844, "1.603", 1847, "1845, 1846, 1848, 1849"},
    {"1989", 1850, "1.526", 1853, "1851, 1852, 1854, 1855"},
    {"1990", 1856, "1.466", 1859, "1857, 1858, 1860, 1861"},
    {"1991", 1862, "1.417", 1865, "1863, 1864, 1866, 1867"},
    {"1992", 1868, "1.375", 1871, "1869, 1870, 1872, 1873"},
    {"1993", 1874, "1.363", 1877, "1875, 1876, 1878, 1879"},
    {"1994", 1880, "1.336", 1883, "1881, 1882, 1884, 1885"},
    {"1995", 1886, "1.275", 1889, "1887, 1888, 1890, 1891"},
    {"1996", 1892, "1.239", 1895, "1893, 1894, 1896, 1897"},
    {"1997", 1898, "1.218", 1901, "1899, 1900, 1902, 1903"},
    {"1998", 1904, "1.199", 1907, "1905, 1906, 1908, 1909"},
    {"1999", 1910, "1.176", 1913, "1911, 1912, 1914, 1915"},
    {"2000", 1916, "1.158", 1919, "1917, 1918, 1920, 1921"},
    {"2001", 1922, "1.145", 1925, "1923, 1924, 1926, 1927"},
    {"2002", 1928, "1.131", 1931, "1929, 1930, 1932, 1933"},
    {"2003", 1934, "1.105", 1937, "1935, 1936, 1938, 1939"},
    {"2004", 1940, "1.092", 1943, "1941, 1942, 1944, 1945"},
    {"2005", 1946, "1.076", 1949, "1947, 1948, 1950, 1951"},
    {"2006", 1952, "1.055", 1955, "1953, 1954, 1956, 1957"},
    {"2007", 1958, "1.032", 1961, "1959, 1960, 1962, 1963"},
    {"2008", 1964, "1.000", 1967, "1965, 1966, 1968, 1969"},
};

} // namespace

// The conversions are loaded once here and serve every page; ClearRegistroPagina leaves them
// alone.
clsGenDatRein::clsGenDatRein()
{
    ConfigurarInfoGenerable();
}

void clsGenDatRein::ConfigurarInfoGenerable()
{
    ErrorTrap trap;
    for (const auto& f : kFilasReinversion)
        trap.step("ConfigurarInfoGenerable", [&] {
            AgregarCON(f.etiqueta, f.partidaEtiqueta, "TXT", f.coeficiente, f.partidaCoeficiente, "PCT",
                       f.disparadores);
        });
}

// Turns one table row into conversions keyed by trigger. For 1984, trigger 1821 gets two: box 1820
// with "1984" as TXT and box 1823 with "2.027" as PCT. The other three triggers get the same pair,
// so any one of them is enough to generate both boxes.
void clsGenDatRein::AgregarCON(const std::string& p_strEtiqueta, std::int32_t p_lngPartidaEtiqueta,
                               const std::string& p_strTipoEtiqueta, const std::string& p_strCoeficiente,
                               std::int32_t p_lngPartidaCoeficiente, const std::string& p_strTipoCoeficiente,
                               const std::string& p_strDisparadores)
{
    ErrorTrap trap;
    for (const std::string& pieza : text::split(p_strDisparadores, ","))
        trap.step("AgregarCON", [&] {
            // The pieces after the first start with a blank, hence the trim. lngCoordenada serves
            // here as the conversion from text to a 32-bit number, although the number is a box
            // and not a position.
            const std::int32_t disparador = B_FUN_IMAGEN::lngCoordenada(text::trim(pieza));
            // The label goes first because its call, with true, opens the entry of the trigger.
            // The coefficient call passes false and needs that entry to exist.
            AgregarCONV(disparador, p_lngPartidaEtiqueta, p_strEtiqueta, p_strTipoEtiqueta, true);
            AgregarCONV(disparador, p_lngPartidaCoeficiente, p_strCoeficiente, p_strTipoCoeficiente, false);
        });
}

void clsGenDatRein::AgregarCONV(std::int32_t p_lngPartidaOrigen, std::int32_t p_lngPartidaAGenerar,
                                const std::string& p_strValor, const std::string& p_strTipo, bool p_booNuevaEntrada)
{
    ErrorTrap trap;
    trap.step("AgregarCONV", [&] {
        Conversion c{p_lngPartidaOrigen, p_lngPartidaAGenerar, p_strValor, p_strTipo};
        // emplace runs only for a new entry. It does not replace an existing one, so a repeated
        // trigger throws 457 and the conversions already stored stay as they were.
        if (p_booNuevaEntrada && !m_colConversiones.emplace(p_lngPartidaOrigen, std::vector<Conversion>{}).second)
            throw kovel::RuntimeError(457, "This key is already associated with an element of this collection");
        auto it = m_colConversiones.find(p_lngPartidaOrigen);
        // Reached without an entry only when the caller passed false for a trigger never opened.
        if (it == m_colConversiones.end())
            throw kovel::RuntimeError(5, "Invalid procedure call or argument");
        it->second.push_back(std::move(c));
    });
}

void clsGenDatRein::ClearRegistroPagina()
{
    // Has to run between pages. The set remembers the boxes already generated, and without
    // clearing it a box generated on one page would be held back on the next.
    m_colGeneradasPagina.clear();
}

const std::vector<clsGenDatRein::Conversion>& clsGenDatRein::conversiones(std::int32_t p_lngPartida) const
{
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::vector<Conversion> ninguna;
    auto it = m_colConversiones.find(p_lngPartida);
    return it == m_colConversiones.end() ? ninguna : it->second;
}

// Takes the lines of one box, finds its CODIGO and appends the boxes it triggers to
// p_colRegistrosExtras. For 1821 that adds 1820 and 1823; a number that triggers nothing adds
// nothing. If several lines carry CODIGO, the last one counts.
void clsGenDatRein::ControlDatosReinvesion(const std::vector<std::string>& p_colPartida,
                                           std::vector<std::string>& p_colRegistrosExtras)
{
    // Silent by design: a box it cannot read simply triggers nothing.
    try {
        std::string codigo;
        for (const std::string& linea : p_colPartida) {
            std::string etiqueta, contenido;
            SepararEtiquetaContenido(linea, etiqueta, contenido);
            if (etiqueta == "CODIGO")
                codigo = contenido;
        }
        for (const Conversion& c : conversiones(B_FUN_IMAGEN::lngCoordenada(codigo)))
            GenerarPartida(c, p_colRegistrosExtras);
    } catch (...) {
    }
}

void clsGenDatRein::GenerarPartida(const Conversion& p_objConversion, std::vector<std::string>& p_colRegistrosExtras)
{
    ErrorTrap trap;
    trap.step("GenerarPartida", [&] {
        // insert reports whether the box is new on this page. When 1821 and 1822 are both present,
        // the first generates 1820 and 1823 and the second finds them already marked, so each is
        // written once.
        if (!m_colGeneradasPagina.insert(p_objConversion.PARTIDA_A_GENERAR).second)
            return;
        // The record is added as eight lines, with sequence and position fixed at 0 because the
        // box comes from the table and not from a printed field.
        p_colRegistrosExtras.insert(
            p_colRegistrosExtras.end(),
            {"   <PARTIDA>", "      <CODIGO>" + std::to_string(p_objConversion.PARTIDA_A_GENERAR) + "</CODIGO>",
             "      <SECUENCIA>0</SECUENCIA>", "      <VALOR>" + p_objConversion.VALOR + "</VALOR>",
             "      <TIPO>" + p_objConversion.TIPO + "</TIPO>", "      <PX>0</PX>", "      <PY>0</PY>",
             "   </PARTIDA>"});
    });
}

// Splits one line of the box file into tag and content: "   <CODIGO>1821</CODIGO>" gives "CODIGO"
// and "1821". Both results are cleared first, so a line that does not start with a tag leaves them
// empty. A lone "</PARTIDA>" gives the tag "/PARTIDA" and no content.
void SepararEtiquetaContenido(const std::string& p_strLinea, std::string& p_strEtiqueta, std::string& p_strContenido)
{
    p_strEtiqueta.clear();
    p_strContenido.clear();
    std::string l = text::trim(p_strLinea);
    if (l.empty() || l[0] != '<')
        return;
    l = text::trim(l.substr(1));
    const std::size_t cierre = l.find('>');
    // The tag needs at least one character before its ">".
    if (cierre == std::string::npos || cierre == 0)
        return;
    p_strEtiqueta = text::ucaseTrim(l.substr(0, cierre));
    l = text::trim(l.substr(cierre + 1));
    const std::size_t fin = l.find('<');
    // Content counts only when another "<" follows it on the same line; otherwise it stays empty.
    // Blanks before the content were trimmed above, but those ahead of the closing tag are kept.
    if (fin != std::string::npos && fin > 0)
        p_strContenido = l.substr(0, fin);
}

} // namespace impresion
