// The draft listing (see listado_borrador.h): loading of the sections and
// boxes, the pages and the two destinations.
#include "main-program/draft/listado_borrador.h"

#include "platform/date.h"

#include "common/fcc.h"
#include "common/widgets/line_printer.h"
#include "common/widgets/qt_line_printer.h"
#include "common/zeg_for.h"
#include "database/interfaz_almac_dao36.h"
#include "database/sql_literal.h"
#include "main-program/startup/kovel_main.h"
#include "messages/gestor_mensajes.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/gui/printer_list.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "validation/general.h"
#include "vat/gestor_iva.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>

#include <algorithm>
#include <utility>
#include <cstdio>
#include <ctime>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
namespace text = kovel::text;

namespace {

// The three columns add up to 125 characters, so a left margin of up to 5 keeps a box line within
// the 130 of the separator.
constexpr std::int32_t kAnchoLinea = 130;
constexpr std::int32_t kAnchoPartida = 10;
constexpr std::int32_t kAnchoDescripcion = 95;
constexpr std::int32_t kAnchoValor = 20;

// The manager itself; a run-time error 91 when the program has none.
template <class T>
T& borradorExigir(const std::shared_ptr<T>& p)
{
    if (!p)
        throw kovel::RuntimeError(91, "Object variable or With block variable not set");
    return *p;
}

// Both texts come from a single reading of the clock, so the date and the time agree even around
// midnight. This is the default of fnReloj, which can be replaced to get a fixed moment.
void relojDelSistema(std::string& p_strFecha, std::string& p_strHora)
{
    const kovel::Date ahora = kovel::Date::now();
    p_strFecha = ahora.toDmy();
    p_strHora = ahora.toHms();
}

// The printer (the current one when no name is given), its page margins narrow enough for 100 lines of
// 7 points and 130 characters. The "PDF" printer's file goes to p_strPdf.
std::unique_ptr<kovel::LinePrinter> impresoraBorrador(std::string p_strNombre, std::string& p_strPdf)
{
    // Cleared first, so that the file name of an earlier listing does not remain when this printer
    // writes no file.
    p_strPdf.clear();
    const std::string nombre = p_strNombre.empty() ? kovel::printers::defaultName() : p_strNombre;
    std::string fallo;
    std::unique_ptr<QPrinter> impresora = kovel::printers::make(nombre, &p_strPdf, &fallo);
    if (!impresora)
        throw kovel::RuntimeError(482, fallo);
    impresora->setPageMargins(QMarginsF(8, 6, 6, 6), QPageLayout::Millimeter);
    return std::make_unique<kovel::QtLinePrinter>(std::move(impresora));
}

// Accepts digits only: "", "-5" and "1.5" are all refused, which keeps strValorIMP from putting
// zeros in front of them.
bool esNumeroEntero(const std::string& p_str)
{
    return !p_str.empty() && std::all_of(p_str.begin(), p_str.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

clsListadoBorrador::clsListadoBorrador()
    : fnReloj(relojDelSistema), m_colListaApartados(Collection::create()), m_colApartados(Collection::create())
{
}

clsListadoBorrador::~clsListadoBorrador() = default;

std::string clsListadoBorrador::strLineaSeparacion() const { return std::string(kAnchoLinea, '-'); }

// Gives exactly the width asked for, filling on the right or cutting: "Modelo " with "." and width
// 10 becomes "Modelo ...". Callers add a space to the text first, so that it stays apart from the
// filling.
std::string clsListadoBorrador::strAjustarTexto(const std::string& p_strTexto, const std::string& p_strRelleno,
                                                std::int32_t p_lngAncho)
{
    const long largo = text::len(p_strTexto);
    if (largo < p_lngAncho)
        return p_strTexto + text::string(p_lngAncho - largo, p_strRelleno);
    return text::left(p_strTexto, p_lngAncho);
}

// Loads the sections, counts the pages, then takes one heading or one box at a time until
// lngLineasSiguiente gives 0, sending each page as it fills. The loading and the paging share
// m_colListaApartados, m_colApartados and m_lngApartadoActual, which GenerarLinea uses up, so one
// load serves one listing.
void clsListadoBorrador::GenerarBorrador(const CollectionPtr& p_colDeclaracion, const std::string& p_strIdioma,
                                         const std::string& p_strDestino, std::ostream* p_intFile)
{
    const char* titulo = "GenerarBorrador";
    kovel::ErrorTrap trap;
    const bool impresora = p_strDestino == "IMPRESORA";
    m_strFicheroPdf.clear();
    m_booImpresoraFallida = false;

    std::string fecha;
    std::string hora;
    trap.step(titulo, [&] { fnReloj(fecha, hora); });

    if (trap.ok() && booCargarApartados(p_colDeclaracion, p_strIdioma)) {
        std::int32_t paginas = 0;
        // Has to come before the loop: GenerarLinea removes what it prints, and a later count
        // would find less or nothing.
        trap.step(titulo, [&] { paginas = lngContarPaginas(); });

        CollectionPtr lineas;
        std::int32_t pagina = 0;
        std::int32_t lineasPagina = 0;
        bool abierta = false;
        bool seguir = trap.ok();
        while (seguir) {
            std::int32_t siguiente = lngLineasSiguiente();
            if (siguiente == 0)
                break;
            // A heading that would not fit whole opens the next page.
            if (abierta && lineasPagina + siguiente > kLineasCuerpo) {
                EnviarPagina(lineas, p_strDestino, p_intFile);
                abierta = false;
            }
            if (!abierta) {
                ++pagina;
                // Counts body lines only; the lines that GenerarCabecera adds are not included in
                // it.
                lineasPagina = 0;
                lineas = Collection::create();
                GenerarCabecera(p_colDeclaracion, pagina, paginas, fecha, hora, lineas, p_strIdioma);
                abierta = true;
            }
            std::int32_t añadidas = 0;
            GenerarLinea(lineas, añadidas);
            if (añadidas == 0) {
                // Nothing could be taken: stop rather than loop.
                trap.markFailed();
                seguir = false;
            }
            lineasPagina += añadidas;
            // A full page goes out at once and the next one opens only when another line arrives,
            // so a listing that ends exactly at the foot of a page has no empty page after it.
            if (lineasPagina >= kLineasCuerpo) {
                EnviarPagina(lineas, p_strDestino, p_intFile);
                abierta = false;
            }
        }
        // Sends the last page when it was left partly filled.
        if (abierta)
            EnviarPagina(lineas, p_strDestino, p_intFile);
    }

    // The print job is ended in every case, also without pages.
    if (impresora) {
        trap.step(titulo, [&] {
            if (m_impresora) {
                // A PDF is told by the name it is given once whole, and
                // not at all when it could not be ended.
                const bool pdf = !std::exchange(m_strFicheroPdf, std::string()).empty();
                m_impresora->end();
                if (pdf)
                    m_strFicheroPdf = m_impresora->fileWritten();
            }
        });
        // Worked out before the printer is released. The file name is empty for a printer that
        // writes no PDF, so the message appears only for a PDF that was ended.
        const bool impreso = m_impresora && !m_strFicheroPdf.empty();
        m_impresora.reset();
        if (impreso) {
            auto& mensajes = borradorExigir(KOVEL_MAIN::objGestorMensajes);
            kovel::showInformation(titulo, mensajes.strMensaje("BOR", 9, p_strIdioma) + " " + m_strFicheroPdf);
        }
    }
}

// Fills two collections that belong together: m_colListaApartados keeps the section rows in print
// order, and m_colApartados keeps each section's boxes under "K_" plus its number. False means
// that the model or a query failed, and the caller then prints no page; a model without sections
// still gives true.
bool clsListadoBorrador::booCargarApartados(const CollectionPtr& p_colDeclaracion, const std::string& p_strIdioma)
{
    const char* titulo = "Cargar apartados";
    kovel::ErrorTrap trap;
    m_colApartados = Collection::create();
    m_colListaApartados = Collection::create();
    m_lngNumLineas = 0;
    // -1 stands for no section begun, so the first GenerarLinea starts with a heading.
    m_lngApartadoActual = -1;
    // Only "E" selects the DES_EUS column; any other language code falls back to DES_CAS.
    const std::string columna = p_strIdioma == "E" ? "DES_EUS" : "DES_CAS";
    const bool aux = KOVEL_MAIN::boo2Semestre2010;
    const std::string tablaApartados = aux ? "APARTADOS_MODELOS_AUX" : "APARTADOS_MODELOS";
    const std::string tablaPartidas = aux ? "MODELO_PARTIDAS_AUX" : "MODELO_PARTIDAS";

    std::optional<std::string> modelo;
    // The model stays unset when the return does not give one or when textLiteral cannot turn it
    // into a literal; both cases end the load below.
    trap.step(titulo, [&] {
        std::string codigo = p_colDeclaracion->collection("DECLARACION")->item("MODELO").toText();
        modelo = kovel::sqltext::textLiteral(text::trim(codigo));
    });
    if (!modelo)
        return false;

    auto filas = Collection::create();
    // Starts as false so that a query that raises an error and one that reports failure end the
    // same way.
    bool leidas = false;
    trap.step(titulo, [&] {
        leidas = borradorExigir(KOVEL_MAIN::objBDLectura)
                     .booRecuperarDatosSQL("SELECT DISTINCT APARTADO, " + columna + " FROM " + tablaApartados +
                                               " WHERE MODELO = " + *modelo +
                                               " AND APARTADO is not NULL ORDER BY APARTADO",
                                           filas, false);
    });
    if (!leidas)
        return false;

    for (int i = 1; i <= filas->count(); ++i) {
        const CollectionPtr fila = filas->collection(i);
        const std::optional<std::string> apartado = kovel::sqltext::numberLiteral(fila->item(1).toText());
        // A section whose number does not make a numeric literal is left out and the others go on,
        // whereas a failed query ends the whole load.
        if (!apartado)
            continue;
        auto partidas = Collection::create();
        bool bien = false;
        trap.step(titulo, [&] {
            bien = borradorExigir(KOVEL_MAIN::objBDLectura)
                       .booRecuperarDatosSQL("SELECT MODELO,PARTIDA,OBJETO,PROPIEDAD," + columna +
                                                 ", ORDEN_BORRADOR FROM " + tablaPartidas + " WHERE MODELO =" +
                                                 *modelo + " AND APARTADO = " + *apartado +
                                                 " ORDER BY ORDEN_BORRADOR",
                                             partidas, false);
        });
        if (!bien)
            return false;

        auto cajas = Collection::create();
        for (int j = 1; j <= partidas->count(); ++j) {
            const CollectionPtr p = partidas->collection(j);
            // The positions follow the column order of the SELECT above: 2 is the box number, 3
            // the object, 4 the property, 5 the description and 6 the place in the draft. A column
            // added or moved there shifts these numbers.
            const std::string objeto = p->item(3).toText();
            const std::string propiedad = p->item(4).toText();
            auto entrada = Collection::create();
            entrada->add(Value(ZEG_FOR::lngBAS_VAL(p->item(2).toText())), "PARTIDA");
            entrada->add(Value(p->item(5).toText()), "DES");
            // Starts as blanks of the full column width, so a box whose object cannot be taken
            // from the return still prints its number and description, with the value empty.
            std::string valor(kAnchoValor, ' ');
            CollectionPtr instancia;
            if (trap.step(titulo, [&] { instancia = p_colDeclaracion->collection(objeto); }))
                valor = strValorIMP(objeto, propiedad, instancia, p_strIdioma);
            entrada->add(Value(valor), "VALOR");
            // A repeated place in the section leaves that box out, with a box.
            trap.step(titulo, [&] { cajas->add(entrada, "K_" + p->item(6).toText()); });
        }
        // A section without boxes is skipped: no heading, no lines.
        if (cajas->count() == 0)
            continue;
        m_colListaApartados->add(fila);
        // The key must read the same wherever it is built: here from the SQL literal, in
        // lngContarPaginas from the row's text and in GenerarLinea from the converted number.
        // Section 3 has to be "K_3" in all of them.
        m_colApartados->add(cajas, "K_" + *apartado);
        // Three lines of heading plus one per box: a section of 5 boxes adds 8.
        m_lngNumLineas += 3 + cajas->count();
    }
    return true;
}

// Tells how many lines the next GenerarLinea will add, without taking anything: 3 for a heading, 1
// for a box, 0 at the end. A section is over when its key is gone from m_colApartados. The test
// for a new section is the same as in GenerarLinea and the two must change together, or the page
// breaks go wrong.
std::int32_t clsListadoBorrador::lngLineasSiguiente() const
{
    const bool nuevo = m_lngApartadoActual == -1 || !m_colApartados->contains("K_" + std::to_string(m_lngApartadoActual));
    if (nuevo)
        return m_colListaApartados->count() > 0 ? 3 : 0;
    return 1;
}

// Replays the page rules of GenerarBorrador with line counts alone, so that every heading can show
// the total. If the body held 10 lines, a section of 8 boxes would need 3 + 8 = 11 and so 2 pages.
// A change to the paging in one place has to be made in the other.
std::int32_t clsListadoBorrador::lngContarPaginas() const
{
    std::int32_t paginas = 0;
    std::int32_t lineas = 0;
    bool abierta = false;
    auto poner = [&](std::int32_t n) {
        if (abierta && lineas + n > kLineasCuerpo)
            abierta = false;
        if (!abierta) {
            ++paginas;
            lineas = 0;
            abierta = true;
        }
        lineas += n;
        // Closing a full page only marks it; the page counter rises when something more is placed.
        if (lineas >= kLineasCuerpo)
            abierta = false;
    };
    for (int i = 1; i <= m_colListaApartados->count(); ++i) {
        const std::string clave = "K_" + m_colListaApartados->collection(i)->item(1).toText();
        poner(3);
        const int cajas = m_colApartados->collection(clave)->count();
        for (int j = 0; j < cajas; ++j)
            poner(1);
    }
    return paginas;
}

// Adds the same 11 lines on every page, whatever fails: each text is built in its own step, and
// one that raises an error leaves its line empty instead of shortening the heading.
void clsListadoBorrador::GenerarCabecera(const CollectionPtr& p_colDeclaracion, std::int32_t p_lngPagina,
                                         std::int32_t p_lngPaginas, const std::string& p_strFecha,
                                         const std::string& p_strHora, const CollectionPtr& p_colLineas,
                                         const std::string& p_strIdioma)
{
    const char* titulo = "GenerarCabecera";
    kovel::ErrorTrap trap;
    const std::string sangria(static_cast<std::size_t>(m_lngMargenIzquierdo + 5), ' ');
    auto mensaje = [&](int codigo) {
        return borradorExigir(KOVEL_MAIN::objGestorMensajes).strMensaje("BOR", codigo, p_strIdioma);
    };
    // A label takes 25 characters after the indent, filled up with dots, so the " : " of the lines
    // below falls in one column.
    auto etiqueta = [&](int codigo) { return sangria + strAjustarTexto(mensaje(codigo) + " ", ".", 25); };

    std::string modelo, ejercicio, perDes, periodo, nif, nombre;
    // The fields are read in order, so an error at one of them leaves it and the later ones empty.
    // The taxpayer is read in a step of its own and does not depend on these.
    trap.step(titulo, [&] {
        const CollectionPtr dec = p_colDeclaracion->collection("DECLARACION");
        modelo = dec->item("MODELO").toText();
        ejercicio = dec->item("EJERCICIO").toText();
        perDes = dec->item("PER_DES").toText();
        periodo = dec->item("PERIODO").toText();
    });
    trap.step(titulo, [&] {
        const CollectionPtr declarante = p_colDeclaracion->collection("DECLARANTE");
        nif = declarante->item("NIF").toText();
        nombre = declarante->item("NOMBRE").toText();
    });
    // The period in the listing's language; the description the return
    // carries was written in the language of its last calculation.
    std::string enIdioma;
    // With a blank period nothing is looked up, and the description carried by the return stays;
    // the same happens when the lookup gives a blank text.
    if (!text::trim(periodo).empty())
        trap.step(titulo, [&] {
            enIdioma = borradorExigir(KOVEL_MAIN::objGestorIVA).strDesPeriodo(periodo, p_strIdioma);
        });
    if (!text::trim(enIdioma).empty())
        perDes = enIdioma;

    const std::string separador = strLineaSeparacion();
    std::string lineas[11];
    lineas[0] = separador;
    trap.step(titulo, [&] { lineas[1] = etiqueta(0); });
    lineas[2] = separador;
    trap.step(titulo, [&] { lineas[3] = etiqueta(1) + " : " + modelo; });
    trap.step(titulo, [&] { lineas[4] = etiqueta(2) + " : " + ejercicio + " - " + perDes; });
    trap.step(titulo, [&] { lineas[5] = etiqueta(3) + " : " + nif + " " + nombre; });
    trap.step(titulo, [&] { lineas[6] = etiqueta(4) + " : " + p_strFecha + " " + p_strHora; });
    trap.step(titulo, [&] {
        lineas[7] = etiqueta(5) + " : " + std::to_string(p_lngPagina) + " / " + std::to_string(p_lngPaginas);
    });
    lineas[8] = separador;
    // Uses the same margin and widths as the box lines of GenerarLinea, which keeps the titles
    // above their columns.
    trap.step(titulo, [&] {
        lineas[9] = std::string(static_cast<std::size_t>(m_lngMargenIzquierdo), ' ') +
                    strAjustarTexto(mensaje(6) + " ", " ", kAnchoPartida) +
                    strAjustarTexto(mensaje(7) + " ", " ", kAnchoDescripcion) +
                    strAjustarTexto(mensaje(8) + " ", " ", kAnchoValor);
    });
    lineas[10] = separador;
    for (const auto& l : lineas)
        p_colLineas->add(Value(l));
}

// Takes the next heading or box out of the collections and appends its lines. p_lngLineas is set
// only after the lines have been added, so an error leaves it at 0, which is the caller's signal
// to stop.
void clsListadoBorrador::GenerarLinea(const CollectionPtr& p_colLineas, std::int32_t& p_lngLineas)
{
    const char* titulo = "Generar Linea";
    kovel::ErrorTrap trap;
    p_lngLineas = 0;
    trap.step(titulo, [&] {
        const std::string claveActual = "K_" + std::to_string(m_lngApartadoActual);
        if (m_lngApartadoActual == -1 || !m_colApartados->contains(claveActual)) {
            const CollectionPtr fila = m_colListaApartados->collection(1);
            m_lngApartadoActual = static_cast<std::int32_t>(ZEG_FOR::lngBAS_VAL(fila->item(1).toText()));
            m_strDesApartadoActual = fila->item(2).toText();
            // The list is the queue of sections not yet begun: the row leaves it once its number
            // and description are kept in the members, while its boxes wait in m_colApartados.
            m_colListaApartados->remove(1);
            p_colLineas->add(Value(std::string(kAnchoLinea, ' ')));
            p_colLineas->add(Value(std::string(static_cast<std::size_t>(m_lngMargenIzquierdo + 10), ' ') +
                                   strAjustarTexto(m_strDesApartadoActual + " ", " ", kAnchoDescripcion)));
            p_colLineas->add(Value(strLineaSeparacion()));
            // Blank line, description and separator. This 3 must agree with lngLineasSiguiente,
            // lngContarPaginas and the line total of the load.
            p_lngLineas = 3;
            return;
        }
        const CollectionPtr cajas = m_colApartados->collection(claveActual);
        const CollectionPtr entrada = cajas->collection(1);
        cajas->remove(1);
        // Removing the emptied section is what makes the next call begin a new heading; left in
        // place, it would be asked for a box it no longer has.
        if (cajas->count() == 0)
            m_colApartados->remove(claveActual);
        const std::int32_t partida = entrada->item("PARTIDA").toLong().value_or(0);
        char numero[16];
        // Box numbers from 0 to 9 get a leading zero, 7 giving "07", while 123 stays as it is. A
        // number that cannot be read counts as 0 and prints "00".
        if (partida < 10 && partida >= 0)
            std::snprintf(numero, sizeof numero, "%02d", static_cast<int>(partida));
        else
            std::snprintf(numero, sizeof numero, "%d", static_cast<int>(partida));
        // VALOR goes in unadjusted because the load already stored it at its column width.
        p_colLineas->add(Value(std::string(static_cast<std::size_t>(m_lngMargenIzquierdo), ' ') +
                               strAjustarTexto(std::string(numero) + " ", " ", kAnchoPartida) +
                               strAjustarTexto(entrada->item("DES").toText() + " ", " ", kAnchoDescripcion) +
                               entrada->item("VALOR").toText()));
        p_lngLineas = 1;
    });
}

// Writes one finished page to the printer or to the stream; for any other destination it does
// nothing.
void clsListadoBorrador::EnviarPagina(const CollectionPtr& p_colLineas, const std::string& p_strDestino,
                                      std::ostream* p_intFile)
{
    const char* titulo = "GenerarBorrador";
    kovel::ErrorTrap trap;
    if (p_strDestino == "IMPRESORA") {
        // After a first failure the remaining pages are dropped, so one printer error is not
        // repeated for each page.
        if (m_booImpresoraFallida)
            return;
        m_booImpresoraFallida = !trap.step(titulo, [&] {
            const bool primera = !m_impresora;
            if (primera)
                m_impresora = fnImpresora ? fnImpresora() : impresoraBorrador(strImpresora, m_strFicheroPdf);
            if (!m_impresora)
                throw kovel::RuntimeError(482, "Printer error");
            m_impresora->setOrientation(kovel::kOrientacionVertical);
            m_impresora->setFont("Courier New", 7);
            if (primera)
                m_impresora->setJobName("Borrador");
            else
                m_impresora->newPage();
            for (int i = 1; i <= p_colLineas->count(); ++i)
                m_impresora->printLine(p_colLineas->item(i).toText());
        });
    } else if (p_strDestino == "FICHERO") {
        trap.step(titulo, [&] {
            if (!p_intFile)
                throw kovel::RuntimeError(52, "Bad file name or number");
            for (int i = 1; i <= p_colLineas->count(); ++i)
                *p_intFile << p_colLineas->item(i).toText() << "\r\n";
            // Checked once after the whole page: a stream that fails at any line stays failed, so
            // the error is still seen here.
            if (!*p_intFile)
                throw kovel::RuntimeError(57, "Device I/O error");
        });
    }
}

// Turns the value of a property into printed text according to the type that the object manager
// gives for it, then aligns it to the right in the value column. An error on the way, such as a
// missing instance, prints as a blank value and does not stop the listing.
std::string clsListadoBorrador::strValorIMP(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                            const CollectionPtr& p_objInstancia, const std::string& p_strIdioma)
{
    const char* titulo = "Valor IMP";
    kovel::ErrorTrap trap;
    std::string texto;
    trap.step(titulo, [&] {
        auto& objetos = borradorExigir(KOVEL_MAIN::objGestorObjetos);
        const Value& valor = borradorExigir(p_objInstancia).item(p_strPropiedad);
        const std::string tipo = text::ucaseTrim(objetos.strTipoDato(p_strObjeto, p_strPropiedad));
        // An empty or null value counts as a zero amount; any other value that is not an amount
        // raises error 13 and so ends as a blank.
        auto moneda = [&] {
            if (valor.isEmpty() || valor.isNull())
                return kovel::Currency();
            auto c = valor.toCurrency();
            if (!c)
                throw kovel::RuntimeError(13, "Type mismatch");
            return *c;
        };
        if (tipo == "IMPORTE") {
            texto = FCC::strMEM_PAN(moneda(), true, 2, false);
        } else if (tipo == "REAL" || tipo == "PORCENTAJE") {
            // Keeps the decimals between 0 and 4: a declared 6 is printed with 4.
            const int decimales = std::clamp<int>(objetos.intDecimales(p_strObjeto, p_strPropiedad), 0, 4);
            texto = FCC::strMEM_PAN(moneda(), false, static_cast<std::int16_t>(decimales), false);
        } else if (tipo == "FECHA") {
            if (const kovel::Date* d = valor.asDate()) {
                char f[40];
                std::snprintf(f, sizeof f, "%02d/%02d/%04d", d->day(), d->month(), d->year());
                texto = f;
            } else {
                texto = FCC::strFormatearFecha(valor.toText());
            }
            // Turns the date round for this language: "05/03/2010" becomes "2010-03-05". The
            // length test leaves an empty or shorter text as it is.
            if (p_strIdioma == "E" && text::len(texto) == 10)
                texto = text::mid(texto, 7, 4) + "-" + text::mid(texto, 4, 2) + "-" + text::left(texto, 2);
        } else if (tipo == "TEXTO" || tipo == "EPIGRAFE" || tipo == "MARCA") {
            texto = text::trim(valor.toText());
            // Applies to the whole text only, and to all three types: a TEXTO that is just "N"
            // prints as blank, while "NO" is kept.
            if (texto == "N")
                texto.clear();
            else if (texto == "S")
                texto = "X";
        } else if (tipo == "LOGICO") {
            // A value that cannot be read as a boolean prints like False, as a blank.
            texto = valor.toBool().value_or(false) ? "X" : "";
        } else if (tipo == "CODIGO") {
            texto = text::trim(valor.toText());
            const std::int32_t digitos = objetos.lngNumero(p_strObjeto, p_strPropiedad);
            // Restores leading zeros: with 4 digits declared, "37" becomes "0037". An empty code,
            // one with letters such as "A7", or one already long enough stays unchanged.
            if (esNumeroEntero(texto) && static_cast<std::int32_t>(texto.size()) < digitos)
                texto = std::string(static_cast<std::size_t>(digitos) - texto.size(), '0') + texto;
        } else if (tipo == "ENTERO") {
            // Zero prints as blank, and so does a text that is not a number, since it counts as 0
            // here.
            texto = valor.toDouble().value_or(0) == 0 ? "" : text::trim(valor.toText());
        } else {
            // A type outside the list is told in a box that names the property, and the value
            // stays blank; no error is raised, so the listing goes on.
            texto.clear();
            kovel::showInformation(titulo, "La propiedad '" + p_strPropiedad + "' del objeto '" + p_strObjeto +
                                               "' tiene un tipo desconocido '" + tipo + "'");
        }
    });
    // Discards a text left half made by a step that failed.
    if (!trap.ok())
        texto.clear();
    return General::strAlinCadenaDer(texto, static_cast<std::int16_t>(kAnchoValor), " ");
}
