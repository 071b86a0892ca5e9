// ctrlLista (see ctrl_lista.h): the search dialog and the search over the
// whole result, positioning on key values, the sort order kept in memory and
// in the program's INI file, the sort dialog, and the print button.
#include "main-program/controls/ctrl_lista.h"

#include "database/sql_literal.h"
#include "main-program/controls/ctrl_lista_definicion.h"
#include "main-program/controls/ctrl_lista_impresion.h"
#include "main-program/controls/ctrl_lista_interno.h"
#include "main-program/controls/ctrl_lista_reglas.h"
#include "main-program/controls/ctrl_lista_textos.h"
#include "main-program/controls/frm_lista_buscar.h"
#include "main-program/controls/frm_lista_ordenar.h"
#include "common/widgets/nombre_aplicacion.h"
#include "common/widgets/qt_line_printer.h"
#include "platform/date.h"
#include "platform/ini_file.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>

using kovel::CollectionPtr;
using kovel::RuntimeError;
using kovel::Value;
namespace interno = kovel::lista::interno;
namespace text = kovel::text;

namespace {

const char* const kSinIni = "Debe indicar primero el Fichero INI del programa.";

// Shared by Orden, setOrden and booEstablecerOrden, which all need the name of an INI file before
// they can read or save an order.
void avisoSinIni()
{
    kovel::showMessage(kovel::MsgIcon::Exclamation, kovel::MsgButtons::OK, "CtrlLista", kSinIni);
}

// Null, empty and any text that is no plain number give nullopt, so that BuscarPosicion lets them
// match nothing instead of taking them for 0.
std::optional<double> numeroDe(const Value& v)
{
    if (v.isNull() || v.isEmpty())
        return std::nullopt;
    if (const std::string* s = v.asString()) {
        const std::string t = text::trim(*s);
        // The whole text has to be a number before strtod sees it, since strtod alone would stop
        // at the first odd character and read "12abc" as 12. The trim above lets " 12 " through as
        // 12.
        if (!kovel::sqltext::isPlainNumber(t))
            return std::nullopt;
        return std::strtod(t.c_str(), nullptr);
    }
    return v.toDouble();
}

// Brings a date value, an ISO text or a day-month-year text to one serial day number, so that the
// two sides of a comparison may come in different forms. Whatever fits none of these gives
// nullopt.
std::optional<std::int32_t> diaDe(const Value& v)
{
    if (const kovel::Date* d = v.asDate())
        return d->serialDay();
    const std::string* s = v.asString();
    if (!s)
        return std::nullopt;
    const std::string t = text::trim(*s);
    // ISO has to be tried first: the pattern below would take the leading year of 2024-03-07 for
    // the day.
    if (auto d = kovel::Date::parseIso(t))
        return d->serialDay();
    int dia = 0, mes = 0, anio = 0;
    char sep1 = 0, sep2 = 0, resto = 0;
    // Exactly five conversions means that nothing follows the year, as resto catches any character
    // left over. "7/3/2024" gives day 7, month 3, year 2024; "7/3/2024 10:00" converts six and is
    // refused, and "7/3-2024" fails because its separators differ.
    if (std::sscanf(t.c_str(), "%d%c%d%c%d%c", &dia, &sep1, &mes, &sep2, &anio, &resto) == 5
        && (sep1 == '/' || sep1 == '-') && sep2 == sep1)
        if (auto d = kovel::Date::fromYmd(anio, mes, dia))
            return d->serialDay();
    return std::nullopt;
}

} // namespace

// --- Positioning ---------------------------------------------------------------------

void ctrlLista::Posicionar(const CollectionPtr& p_colValores)
{
    interno::paso("ctrlLista.Posicionar", [&] {
        // An empty or null argument falls back to the current element or its neighbours, so a
        // caller can pass nothing to return to where the list was.
        const CollectionPtr valores = colElementoPosicionar(p_colValores);
        if (!valores || !booHayRegistros())
            return;
        std::vector<std::pair<std::string, Value>> condiciones;
        const int claves = m_colClaves ? m_colClaves->count() : 0;
        for (int i = 1; i <= claves; ++i) {
            const std::string campo = m_colClaves->item(i).toText();
            // The values are looked up by the column's strOrigenDato, the name colCargarDefinicion
            // puts in m_colClaves and booObtenerElemento uses as key.
            const Value* v = valores->find(campo);
            if (!v) {
                // A missing key value is reported but does not end the loop; the search then goes
                // on with the keys that were given.
                interno::cajaError("ctrlLista.Posicionar", "Invalid procedure call or argument");
                continue;
            }
            // A null value sets no condition, so the remaining keys alone decide which record
            // matches.
            if (v->isNull())
                continue;
            condiciones.emplace_back(campo, *v);
        }
        if (claves == 0)
            return;
        BuscarPosicion(condiciones);
        // BuscarPosicion only changes m_lngSeleccionado. Turning to the record's page and marking
        // its row is done here, and RellenarElemento then reloads the element collections and
        // emits ItemSelChange. When no record matched, the same steps run for the earlier
        // selection.
        SeleccionarFilaLista(m_lsvLista, m_lngSeleccionado);
        RellenarElemento(m_lngSeleccionado);
    });
}

// Walks the records from the first and stops at the first one that meets every condition. Without
// a match m_lngSeleccionado keeps its value. The walk moves the cursor of m_rs, which the page
// fill also uses.
void ctrlLista::BuscarPosicion(const std::vector<std::pair<std::string, Value>>& p_Condiciones)
{
    interno::paso("ctrlLista.BuscarPosicion", [&] {
        if (!booHayRegistros() || p_Condiciones.empty())
            return;
        // Each key compares as its column's class: texts without case,
        // numbers and dates by value. A key that is not of its class
        // matches nothing.
        struct Condicion {
            int campo;
            std::int32_t clase;
            Value valor;
        };
        std::vector<Condicion> cs;
        for (const auto& [nombre, valor] : p_Condiciones) {
            // Column index and class are looked up once per condition, before the walk, and an
            // unknown column raises an error before any record is read.
            const auto indice = m_rs->fieldIndex(nombre);
            if (!indice)
                throw RuntimeError(3265, "Item not found in this collection.");
            cs.push_back({*indice, booTipo(nombre), valor});
        }
        const long registros = m_rs->recordCount();
        for (long pos = 0; pos < registros; ++pos) {
            m_rs->setAbsolutePosition(pos);
            bool cumple = true;
            for (const Condicion& c : cs) {
                const Value v = m_rs->field(c.campo);
                // A null field matches nothing, not even an empty text.
                if (v.isNull()) {
                    cumple = false;
                } else if (c.clase == kovel::lista::kTexto) {
                    cumple = text::equalsNoCase(v.toText(), c.valor.toText());
                } else if (c.clase == kovel::lista::kFecha) {
                    const auto a = diaDe(v), b = diaDe(c.valor);
                    // Both sides must convert: two unreadable dates are not equal to each other.
                    cumple = a && b && *a == *b;
                } else {
                    const auto a = numeroDe(v), b = numeroDe(c.valor);
                    cumple = a && b && *a == *b;
                }
                if (!cumple)
                    break;
            }
            if (cumple) {
                // m_lngSeleccionado counts from 1 and the recordset position from 0; the record at
                // position 41 is number 42.
                m_lngSeleccionado = static_cast<std::int32_t>(pos + 1);
                // The walk left the cursor on the match, so the current page is filled again from
                // its own start. The change to the match's page is left to SeleccionarFilaLista,
                // which Posicionar calls next.
                CargarElementos(true, nullptr);
                return;
            }
        }
    });
}

// --- Search ---------------------------------------------------------------------------

void ctrlLista::Buscar(const std::string& p_strTexto, const std::string& p_strCampo, int p_intModo,
                       bool p_booSiguiente)
{
    // Compares one column, as display text, record by record over the whole result and not just
    // the page shown. The first hit becomes the selected row; without one the selection stays as
    // it was, and the search does not wrap round to the start.
    interno::paso("ctrlLista.Buscar", [&] {
        if (!m_rs)
            return;
        const auto indice = m_rs->fieldIndex(p_strCampo);
        if (!indice)
            throw RuntimeError(3265, "Item not found in this collection.");
        const long registros = m_rs->recordCount();
        // A next search starts after the selected row; with none selected,
        // at the first record.
        long pos = p_booSiguiente && m_lngSeleccionado > 0 ? m_lngSeleccionado : 0;
        for (; pos < registros; ++pos) {
            if (pos % 1000 == 999)
                QCoreApplication::processEvents();   // the program stays responsive
            m_rs->setAbsolutePosition(pos);
            const Value v = m_rs->field(*indice);
            // A null field is searched as an empty text, so the search mode alone decides whether
            // it counts as a hit.
            const std::string valor = v.isNull() ? std::string() : kovel::lista::strTextoValor(v);
            // intBuscarCadena gives its result as text; a number above 0 is a hit.
            if (std::atol(kovel::lista::intBuscarCadena(p_strTexto, valor, p_intModo).c_str()) > 0) {
                m_lngSeleccionado = static_cast<std::int32_t>(pos + 1);
                CargarElementos(true, nullptr);
                SeleccionarFilaLista(m_lsvLista, m_lngSeleccionado);
                return;
            }
        }
    });
}

// Blocks the caller without blocking the program: each pass runs a local event loop until the
// object signals a change of its Estado property or is destroyed. It returns once the state
// differs from p_intEstado.
void ctrlLista::EsperaActiva(QObject* p_obj, int p_intEstado)
{
    interno::paso("ctrlLista.EsperaActiva", [&] {
        // The QPointer turns null when the object is destroyed, which ends the loop instead of
        // reading a property of a dead object.
        QPointer<QObject> objeto = p_obj;
        while (objeto && objeto->property("Estado").toInt() == p_intEstado) {
            QEventLoop espera;
            QObject::connect(objeto, SIGNAL(EstadoChanged()), &espera, SLOT(quit()));
            // Without this connection a destroyed object would leave the local loop running, as no
            // EstadoChanged could follow.
            QObject::connect(objeto, &QObject::destroyed, &espera, &QEventLoop::quit);
            espera.exec();
        }
    });
}

// Runs the dialog as a small state machine. State 4 is the wait; 5 searches from the first record
// and 8 from after the selected row, and both go back to waiting; any other state closes the
// dialog.
void ctrlLista::cmdBuscar_Click()
{
    interno::silencioso([&] {
        auto* dialogo = new frmListaBuscar(window());
        // The dialog must outlive its own closing, because its state and last inputs are read
        // after the wait; deleteLater below frees it.
        dialogo->setAttribute(Qt::WA_DeleteOnClose, false);
        // The dialog opens with the text, field and mode of the last search, which have to be set
        // before Form_Load.
        dialogo->strTextoBusqueda = m_strUltimoTexto;
        dialogo->intIndexCampo = m_intUltimoCampo;
        dialogo->intIndexCoincidir = m_intUltimoModo;
        dialogo->colCampos = m_colDefinicion;
        dialogo->intIdioma = m_intIdioma;
        m_frmBuscar = dialogo;
        dialogo->Form_Load();
        dialogo->show();
        for (;;) {
            EsperaActiva(dialogo, 4);
            // Tested before the dialog pointer is used again, since the wait above runs events in
            // which the dialog may have gone.
            if (!m_frmBuscar)
                return;
            const int estado = dialogo->Estado();
            m_strUltimoTexto = dialogo->strTextoBusqueda;
            m_intUltimoCampo = dialogo->intIndexCampo;
            m_intUltimoModo = dialogo->intIndexCoincidir;
            if (estado == 5 || estado == 8) {
                interno::silencioso([&] {
                    // The field index of the dialog counts from 0 and the definitions from 1.
                    const clsControlListaPtr d = kovel::lista::definicionEn(m_colDefinicion, m_intUltimoCampo + 1);
                    if (d)
                        Buscar(m_strUltimoTexto, d->strOrigenDato(), m_intUltimoModo, estado == 8);
                });
                // The state must return to 4 before the next wait; otherwise EsperaActiva would
                // return at once and the same search would repeat.
                dialogo->setEstado(4);
                dialogo->activateWindow();
                continue;
            }
            // Closed (6), or the control ended.
            m_frmBuscar = nullptr;
            dialogo->hide();
            dialogo->deleteLater();
            // The selection reached by the search is handled as if the user had clicked it, so the
            // element collections and the dependent windows follow only now, when the dialog
            // closes.
            if (!m_booTerminado && !m_lsvLista->selectedItems().isEmpty())
                interno::paso("ctrlLista.lsvLista_ItemClick", [&] { lsvLista_ItemClick(); });
            return;
        }
    });
}

// --- Sort order --------------------------------------------------------------------------

std::string ctrlLista::INI_strLeerString(const std::string& p_fichero, const std::string& p_seccion,
                                         const std::string& p_entrada, const std::string& p_defecto)
{
    // Stays empty when the read fails, and longer values are cut to 254 characters.
    std::string valor;
    interno::silencioso([&] {
        valor = text::left(kovel::ini::readString(p_fichero, p_seccion, p_entrada, p_defecto), 254);
    });
    return valor;
}

// Gives 1 when the entry was written and 0 when it was refused or the write failed.
std::int16_t ctrlLista::INI_intEscribirString(const std::string& p_fichero, const std::string& p_seccion,
                                              const std::string& p_entrada, const std::string& p_valor)
{
    std::int16_t resultado = 0;
    interno::silencioso([&] { resultado = kovel::ini::write(p_fichero, p_seccion, p_entrada, p_valor) ? 1 : 0; });
    return resultado;
}

// The order stored in the INI file goes before the one in memory; m_colOrden serves only while
// NUMEROCAMPOS is "0", which is also the default for a missing entry. Null means that no INI file
// was named, and CargarDatos then loads without an order.
CollectionPtr ctrlLista::Orden()
{
    if (text::trim(m_strFicheroINI).empty()) {
        avisoSinIni();
        return nullptr;
    }
    CollectionPtr orden;
    interno::silencioso([&] {
        const std::string numero = INI_strLeerString(m_strFicheroINI, "CONF_" + m_strNombreLista, "NUMEROCAMPOS", "0");
        if (numero == "0") {
            orden = m_colOrden;
            return;
        }
        double n = 0;
        interno::silencioso([&] { n = kovel::leadingNumber(numero); });
        // The count is capped at 32767 before the conversion to int, so a huge number in the file
        // cannot overflow it.
        orden = ObtenerColeccionINI(n > 32767 ? 32767 : static_cast<int>(n));
    });
    return orden;
}

// Reads the pairs CAMPO_n and ORDEN_n for n from 1 to p_intEntradas. Each pair is a step of its
// own, so a bad one is left out and the next still counts.
CollectionPtr ctrlLista::ObtenerColeccionINI(int p_intEntradas)
{
    auto orden = kovel::Collection::create();
    const std::string seccion = "CONF_" + m_strNombreLista;
    for (int i = 1; i <= p_intEntradas; ++i) {
        interno::paso("ctrlLista.ObtenerColeccionINI", [&] {
            const std::string campo = INI_strLeerString(m_strFicheroINI, seccion, "CAMPO_" + std::to_string(i), "0");
            if (text::trim(campo).empty())
                return;
            // A blank direction means ASC, but a missing entry reads as "0", which is no direction
            // and drops the pair.
            std::string sentido = INI_strLeerString(m_strFicheroINI, seccion, "ORDEN_" + std::to_string(i), "0");
            if (text::trim(sentido).empty())
                sentido = "ASC";
            bool columna = false;
            const int n = m_colDefinicion ? m_colDefinicion->count() : 0;
            for (int j = 1; j <= n && !columna; ++j) {
                const clsControlListaPtr d = kovel::lista::definicionEn(m_colDefinicion, j);
                columna = d && d->strOrigenDato() == campo;
            }
            // Only a column of the list and a known direction go into the
            // order clause: the file is outside the program's hands.
            if (columna && (sentido == "ASC" || sentido == "DESC"))
                clsControlLista::booEstablecerOrden(campo, orden, sentido);
        });
    }
    return orden;
}

void ctrlLista::setOrden(CollectionPtr p_colOrden)
{
    // Kept in memory before any check, so the order holds for this list even when nothing is
    // written to the file.
    m_colOrden = p_colOrden;
    if (text::trim(m_strFicheroINI).empty()) {
        avisoSinIni();
        return;
    }
    if (!m_booGuardarOrden)
        return;
    const std::string seccion = "CONF_" + m_strNombreLista;
    if (!p_colOrden || p_colOrden->count() == 0) {
        // Only the count is reset. Older CAMPO_n and ORDEN_n entries may remain, but Orden does
        // not read them while the count is 0.
        INI_intEscribirString(m_strFicheroINI, seccion, "NUMEROCAMPOS", "0");
        return;
    }
    // The whole order in one change of the file, and none when the file
    // holds it already.
    std::vector<kovel::ini::Entry> valores{{seccion, "NUMEROCAMPOS", std::to_string(p_colOrden->count())}};
    // An order by two columns gives NUMEROCAMPOS 2 with CAMPO_1, ORDEN_1, CAMPO_2 and ORDEN_2;
    // item 1 of each entry is the column and item 2 its direction.
    for (int n = 1; n <= p_colOrden->count(); ++n) {
        interno::silencioso([&] {
            const CollectionPtr entrada = p_colOrden->collection(n);
            const std::string campo = entrada->item(1).toText(), orden = entrada->item(2).toText();
            valores.push_back({seccion, "CAMPO_" + std::to_string(n), campo});
            valores.push_back({seccion, "ORDEN_" + std::to_string(n), orden});
        });
    }
    interno::silencioso([&] { kovel::ini::writeEntries(m_strFicheroINI, valores); });
}

bool ctrlLista::booEstablecerOrden(const std::string& p_strCampo, CollectionPtr p_colOrden,
                                   const std::string& p_strTipoOrden)
{
    if (text::trim(m_strFicheroINI).empty()) {
        avisoSinIni();
        return false;
    }
    bool aplicado = false;
    interno::paso("ctrlLista.booEstablecerOrden", [&] {
        // An entry for this list under CONFIGURACIONLISTAS locks the order: the call then changes
        // nothing and returns false.
        const std::string configurada = INI_strLeerString(m_strFicheroINI, "CONFIGURACIONLISTAS", m_strNombreLista, "");
        if (!text::trim(configurada).empty())
            return;
        // The caller's collection is itself extended when one is given; otherwise the new column
        // starts an order of its own.
        CollectionPtr destino = p_colOrden ? p_colOrden : kovel::Collection::create();
        if (clsControlLista::booEstablecerOrden(p_strCampo, destino, p_strTipoOrden)) {
            setOrden(destino);
            aplicado = true;
        }
    });
    return aplicado;
}

void ctrlLista::cmdOrden_Click()
{
    frmListaOrdenar dialogo(window());
    auto ordenables = kovel::Collection::create();
    interno::silencioso([&] {
        // The dialog gets the collection while it is still empty; booObtenerCamposVisibles fills
        // the same one below, before Form_Load.
        dialogo.CamposOrdenables = ordenables;
        // From here on setOrden also writes the order to the INI file, even if the list was set
        // not to save it.
        m_booGuardarOrden = true;
        dialogo.intIdioma = m_intIdioma;
        dialogo.colDefinicion = m_colDefinicion;
    });
    interno::silencioso([&] {
        const CollectionPtr orden = Orden();
        if (orden && orden->count() > 0) {
            dialogo.Orden = orden;
            dialogo.booOrdenEstablecido = true;
        }
    });
    interno::silencioso([&] { booObtenerCamposVisibles(ordenables); });
    interno::silencioso([&] {
        dialogo.Form_Load();
        dialogo.exec();
        QCoreApplication::processEvents();
    });
    if (!dialogo.booAceptar)
        return;
    interno::silencioso([&] { setOrden(dialogo.Orden); });
    interno::silencioso([&] {
        if (m_rs)
            m_rs->moveFirst();
    });
    // CargarDatos ends in RellenarElemento, which replaces the element collections with those of
    // the row number selected. The old element is held here so that Posicionar can find the same
    // record by its keys at its new place in the order.
    CollectionPtr seleccionado = m_colElementoSeleccionado;
    interno::silencioso([&] { CargarDatos(true, false); });
    interno::silencioso([&] {
        m_colElementoSeleccionado = seleccionado;
        Posicionar(seleccionado);
    });
}

// --- Printing ---------------------------------------------------------------------------

void ctrlLista::cmdImprimirLista_Click()
{
    // Emitted before the titles are read, so a handler can still set them, and also before the
    // check for a result.
    interno::paso("ctrlLista.cmdImprimirLista_Click", [&] { emit BeforePrint(); });
    if (!m_rs)
        return;
    QCoreApplication::processEvents();
    const auto respuesta = kovel::showMessage(kovel::MsgIcon::None, kovel::MsgButtons::YesNo, strTituloImpresion,
                                              kovel::lista::strTexto(119 + m_intIdioma));
    if (respuesta != kovel::MsgAnswer::Yes)
        return;
    CollectionPtr filas;
    interno::paso("ctrlLista.cmdImprimirLista_Click", [&] {
        // Loads rows from the whole result with -1 in place of the page size, so the print is not
        // limited to the page shown.
        filas = kovel::lista::colCargarFilas(m_rs.get(), -1);
        if (!filas)
            filas = kovel::Collection::create();
    });
    // Lives until the method ends and so covers the whole print. The subtitle stands in when the
    // title is blank.
    const kovel::NombreAplicacionTemporal nombre(QString::fromStdString(
        !text::trim(strTituloImpresion).empty() ? strTituloImpresion : strSubTituloImpresion));
    interno::paso("ctrlLista.cmdImprimirLista_Click", [&] {
        // fnImpresora lets the owner supply another printer; without it the Qt printer is used.
        std::unique_ptr<kovel::LinePrinter> impresora =
            fnImpresora ? fnImpresora() : std::make_unique<kovel::QtLinePrinter>();
        kovel::lista::ParametrosImpresion p;
        p.strTitulo = strTituloImpresion;
        p.strSubTitulo = strSubTituloImpresion;
        p.strTituloModelo = strTituloModelo;
        p.colFilas = filas;
        p.colDefinicion = m_colDefinicion;
        p.booHorizontal = TipoImpresion == 0;
        p.lngTamanoFuente = intTamanoFuenteImpresion;
        p.colTotales = colTotalesImpresion;
        p.intIdioma = m_intIdioma;
        const kovel::Date ahora = kovel::Date::now();
        p.strFecha = ahora.toDmy('/');
        char hora[16];
        std::snprintf(hora, sizeof hora, "%02d:%02d:%02d", ahora.hour(), ahora.minute(), ahora.second());
        p.strHora = hora;
        // Printed rows pass through the same BeforeShow signal as the rows on screen, so a
        // handler's changes reach the paper too.
        p.antesDeMostrar = [this](CollectionPtr& fila, std::string& marca) { emit BeforeShow(fila, marca); };
        QApplication::setOverrideCursor(Qt::WaitCursor);
        kovel::lista::ImprimirListView(*impresora, p);
        QApplication::restoreOverrideCursor();
    });
}
