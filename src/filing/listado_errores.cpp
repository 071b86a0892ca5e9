// The error tree's printed listing (see listado_errores.h). Positions count
// characters, as the listing is laid out for a fixed-pitch font; a line is
// walked through the byte offsets of its characters, so that cutting a long
// line costs one pass over it.
#include "filing/listado_errores.h"

#include "filing/impresoras.h"

#include "common/regional_settings.h"
#include "common/widgets/zeg_imp.h"
#include "common/zeg_str.h"
#include "platform/error_trap.h"
#include "platform/text.h"

#include <QDateTime>

#include <algorithm>

namespace gpre {

namespace {

// Byte offsets where each character of the text starts, then the text's
// size: a byte that cannot continue a character starts one.
std::vector<std::size_t> inicios(std::string_view s)
{
    std::vector<std::size_t> r;
    r.reserve(s.size() + 1);
    // The first byte opens a character even if it is a continuation byte, so offset 0 is in the
    // list for every text that is not empty.
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 || r.empty())
            r.push_back(i);
    // The closing entry makes n characters give n + 1 offsets, so pos[k + 1] - pos[k] is the byte
    // length of character k, also for the last. "ñ a" gives 0, 2, 3, 4; an empty text gives just
    // 0.
    r.push_back(s.size());
    return r;
}

// The cut over a text already split into characters.
std::int32_t corteEn(std::string_view s, const std::vector<std::size_t>& pos, std::int32_t p_lngMaximo)
{
    const std::int32_t n = static_cast<std::int32_t>(pos.size()) - 1;
    // The result is a count of characters that includes the blank, so the blank stays at the end
    // of the first part: "ab cd" with maximum 4 gives 3, "ab ". The length test rejects a blank
    // with stray continuation bytes attached to it.
    for (std::int32_t p = std::min(p_lngMaximo, n); p >= 1; --p)
        if (s[pos[p - 1]] == ' ' && pos[p] - pos[p - 1] == 1)
            return p;
    // Not limited to the text's length: "ab" with maximum 10 gives 10. Code that indexes offsets
    // with the result must pass a maximum no greater than the number of characters, as both
    // callers below do.
    return p_lngMaximo;
}

std::string etiquetaCabecera(bool p_booCastellano, const char* p_strCas, const char* p_strEus)
{
    return ZEG_STR::strJustificarTexto(p_booCastellano ? p_strCas : p_strEus, ZEG_STR::kAlinearDerecha, 6);
}

} // namespace

std::string strTextoError(const std::string& p_strMensaje, const std::string& p_strCampo,
                          const std::string& p_strValor)
{
    // Each later part is joined with a blank in front, and the trim removes that blank when
    // nothing precedes it: a message M alone becomes "M", a value V alone "'V'". A field alone
    // returns as "F:" without passing through a trim.
    std::string texto;
    if (!p_strCampo.empty())
        texto = p_strCampo + ":";
    if (!p_strMensaje.empty())
        texto = kovel::text::trim(texto + " " + p_strMensaje);
    if (!p_strValor.empty())
        texto = kovel::text::trim(texto + " '" + p_strValor + "'");
    return texto;
}

std::int32_t lngCalcularPosicionCorte(const std::string& p_strTexto, std::int32_t p_lngMaximo)
{
    return corteEn(p_strTexto, inicios(p_strTexto), p_lngMaximo);
}

void SepararEnTrozos(const std::string& p_strTexto, std::int32_t p_lngAncho, std::vector<std::string>& p_colTrozos)
{
    kovel::ErrorTrap trap;
    trap.step("Separar en Trozos", [&] {
        const std::int32_t ancho = std::max<std::int32_t>(p_lngAncho, 1);
        const std::vector<std::size_t> pos = inicios(p_strTexto);
        const std::int32_t n = static_cast<std::int32_t>(pos.size()) - 1;
        std::int32_t desde = 0;   // characters already taken
        for (;;) {
            const std::int32_t resto = n - desde;
            const std::string_view cola = std::string_view(p_strTexto).substr(pos[desde]);
            // Strictly less: a rest of exactly the width goes through the cut once more. With
            // width 5, "ab cd" gives "ab " and "cd", and "abcde" gives "abcde" and an empty piece.
            if (resto < ancho) {
                p_colTrozos.emplace_back(cola);
                return;
            }
            // corteEn needs offsets that start at 0 for the text it gets, so those of the rest are
            // shifted back by the bytes already taken.
            std::vector<std::size_t> posCola(pos.begin() + desde, pos.end());
            for (std::size_t& b : posCola) b -= pos[desde];
            const std::int32_t corte = corteEn(cola, posCola, ancho);
            p_colTrozos.emplace_back(cola.substr(0, posCola[corte]));
            // The cut is at least 1 because the width is, so each round takes a character or more
            // and the loop ends; it is at most the rest, so desde never passes n.
            desde += corte;
        }
    });
}

std::vector<std::string> LineasListadoErrores(const std::vector<NodoListado>& p_Nodos)
{
    std::vector<std::string> lineas;
    lineas.reserve(p_Nodos.size() + p_Nodos.size() / 4);
    int nivelAnterior = 0;
    std::size_t contador = 0;
    std::vector<std::string> trozos;
    for (const NodoListado& nodo : p_Nodos) {
        // The limit counts nodes, not printed lines: node 5001 is replaced by the truncation line,
        // however many lines the earlier ones took.
        if (++contador > static_cast<std::size_t>(kMaximoNodosListado)) {
            lineas.emplace_back(kLineaTruncado);
            break;
        }
        const int nivel = nodo.intNivel;
        // One blank line per climb, whatever the number of levels: depths 0, 1, 2, 0 get a single
        // one, before the last node.
        if (nivel < nivelAnterior)
            lineas.emplace_back(" ");
        nivelAnterior = nivel;
        const std::size_t sangria = 2 * static_cast<std::size_t>(std::max(nivel, 0));
        std::string linea = std::string(sangria, ' ') + nodo.strTexto;
        // Measured with the indentation included, in characters, so accented letters do not make a
        // line look longer than it prints.
        const std::vector<std::size_t> pos = inicios(linea);
        const std::int32_t largo = static_cast<std::int32_t>(pos.size()) - 1;
        if (largo <= kAnchoLineaListado) {
            lineas.push_back(std::move(linea));
            continue;
        }
        std::int32_t c = 0;
        const std::size_t dosPuntos = linea.find(':');
        // Turns the colon's byte offset into its character index, then adds one for the colon and
        // one for the blank after it. In "  Campo: texto" the colon has index 7, so c is 9, the
        // column where "texto" starts.
        if (dosPuntos != std::string::npos)
            c = static_cast<std::int32_t>(std::lower_bound(pos.begin(), pos.end(), dosPuntos) - pos.begin()) + 1 + 1;
        // Zero means no colon was found. From 105 on, at most 5 of the 110 columns would remain
        // for the text, so the continuation lines hang under the node's indentation instead.
        if (c == 0 || c >= 105)
            c = static_cast<std::int32_t>(sangria);
        const std::int32_t corte = corteEn(linea, pos, kAnchoLineaListado);
        lineas.push_back(linea.substr(0, pos[corte]));
        trozos.clear();
        // The width is what remains beside the hanging blanks: with c = 9 pieces have up to 101
        // characters, and blanks plus piece stay within 110.
        SepararEnTrozos(linea.substr(pos[corte]), kAnchoLineaListado - c, trozos);
        // Trimming drops the blank left at the end of a piece by the cut and any at its start,
        // which would push the text out of the hanging column.
        for (const std::string& trozo : trozos)
            lineas.push_back(std::string(static_cast<std::size_t>(c), ' ') + kovel::text::trim(trozo));
    }
    return lineas;
}

std::int32_t lngNumeroPaginas(std::size_t p_lngLineas)
{
    // Division rounded up: 78 lines need 1 page, 79 need 2, and none need 0.
    return static_cast<std::int32_t>((p_lngLineas + kLineasPorPagina - 1) / kLineasPorPagina);
}

std::vector<std::string> LineasCabecera(const std::string& p_strIdioma, const std::string& p_strFecha,
                                        const std::string& p_strHora, const std::string& p_strTitulo,
                                        std::int32_t p_lngPagina, std::int32_t p_lngPaginas,
                                        const std::string& p_strModelo)
{
    const bool cas = kovel::text::ucaseTrim(p_strIdioma) == "C";
    const std::string raya(125, '_');
    const std::string blancos(125, ' ');
    const std::string margen(90, ' ');
    std::vector<std::string> l;
    l.push_back(raya);
    l.push_back(blancos);
    l.push_back(margen + etiquetaCabecera(cas, "Fecha", "Data") + " " + p_strFecha);
    // 5 + 70 + 15 columns equal the 90-blank margin of the other lines, so the time label stands
    // under the date label. Changing one of these widths means adjusting the others.
    l.push_back(std::string(5, ' ') + ZEG_STR::strJustificarTexto(p_strTitulo, ZEG_STR::kAlinearIzquierda, 70) +
                std::string(15, ' ') + etiquetaCabecera(cas, "Hora", "Ordua") + " " + p_strHora);
    l.push_back(margen + etiquetaCabecera(cas, "Página", "Orria") + " " + std::to_string(p_lngPagina) + "/" +
                std::to_string(p_lngPaginas));
    l.push_back(margen + etiquetaCabecera(cas, "Modelo", "Eredua") + " " + kovel::text::trim(p_strModelo));
    l.push_back(raya);
    l.push_back(blancos);
    return l;
}

std::string strFechaListado()
{
    const std::string s = kovel::regionalSettings().dateSeparator;
    // The date is read once, so day, month and year belong to the same day even around midnight.
    const QDate hoy = QDate::currentDate();
    return QString::asprintf("%02d", hoy.day()).toStdString() + s + QString::asprintf("%02d", hoy.month()).toStdString() +
           s + QString::asprintf("%04d", hoy.year()).toStdString();
}

std::string strHoraListado()
{
    const std::string s = kovel::regionalSettings().timeSeparator;
    const QTime ahora = QTime::currentTime();
    return QString::asprintf("%02d", ahora.hour()).toStdString() + s +
           QString::asprintf("%02d", ahora.minute()).toStdString() + s +
           QString::asprintf("%02d", ahora.second()).toStdString();
}

void ImprimirListadoErrores(kovel::LinePrinter& p_Impresora, const std::vector<std::string>& p_strLineas,
                            const std::string& p_strIdioma, const std::string& p_strTitulo,
                            const std::string& p_strModelo, std::int32_t p_lngTamaLetra)
{
    auto silencioso = kovel::ErrorTrap::silent();
    silencioso.step("", [&] { p_Impresora.setOrientation(kovel::kOrientacionVertical); });
    silencioso.step("", [&] { p_Impresora.setJobName(p_strTitulo); });
    // The header prints "page/total", so the total must be known before the first page; this is
    // possible because the lines arrive already cut.
    const std::int32_t paginas = lngNumeroPaginas(p_strLineas.size());
    // Date and time are taken once for the whole job, so every page header shows the same moment.
    const std::string fecha = strFechaListado();
    const std::string hora = strHoraListado();
    std::int32_t pagina = 0;
    std::int32_t lineaEnPagina = 1;
    for (const std::string& linea : p_strLineas) {
        // A page starts only when there is a line to put on it, so exactly 78 lines leave no empty
        // second page. The header's 8 lines are not counted in lineaEnPagina.
        if (pagina == 0 || lineaEnPagina > kLineasPorPagina) {
            // The first page is not requested; newPage only separates a page from the one before.
            if (pagina > 0)
                silencioso.step("", [&] { p_Impresora.newPage(); });
            ++pagina;
            lineaEnPagina = 1;
            kovel::ErrorTrap cabecera;
            cabecera.step("Imprimir Cabeceras", [&] {
                for (const std::string& l : LineasCabecera(p_strIdioma, fecha, hora, p_strTitulo, pagina, paginas,
                                                           p_strModelo))
                    ZEG_IMP::ImprimirCadena(p_Impresora, false, l, p_lngTamaLetra);
            });
        }
        ZEG_IMP::ImprimirCadena(p_Impresora, false, linea, p_lngTamaLetra);
        ++lineaEnPagina;
    }
    // The notice depends on the job's end succeeding. The language is reduced to "C" or "E" first
    // because AvisarFicheroImpreso takes everything but an exact "E" as Spanish, while the header
    // takes everything but "C" as Basque; passing it on unchanged could mix both languages in one
    // listing.
    if (silencioso.step("", [&] { p_Impresora.end(); }))
        AvisarFicheroImpreso(p_Impresora, kovel::text::ucaseTrim(p_strIdioma) == "C" ? "C" : "E", p_strTitulo);
}

} // namespace gpre
