// The period service (see gestor_periodos.h).
#include "attachments/gestor_periodos.h"

#include "attachments/documento.h"
#include "attachments/varglobal.h"

#include "common/widgets/controls.h"
#include "database/interfaz_almac_dao36.h"
#include "database/sql_literal.h"
#include "platform/date.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "platform/value.h"

#include <QComboBox>
#include <QDate>
#include <QSignalBlocker>

#include <cctype>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;

namespace adjuntos {

namespace {

// Fills a list without letting Qt select its first item on the way; the
// caller then selects what the rules say, which raises the selection signal.
void llenar(QComboBox* p_cbo, const std::function<void()>& p_fn)
{
    // The blocker lasts until the function returns, so the reset to -1 is silent too. That reset
    // matters: Qt selects index 0 when the first item enters an empty list, and a later
    // setCurrentIndex(0) would then change nothing and raise no signal.
    const QSignalBlocker bloqueo(p_cbo);
    p_fn();
    p_cbo->setCurrentIndex(-1);
}

void vaciar(QComboBox* p_cbo)
{
    // Removing items one by one moves the current index; with the signals blocked, the window does
    // not react to those passing selections.
    const QSignalBlocker bloqueo(p_cbo);
    while (p_cbo->count() > 0) p_cbo->removeItem(0);
}

} // namespace

// The year is a function and not a stored number, so CargarListaEjercicios gets the current one
// each time it fills the list, even if the year changes while the program runs.
clsGestorPeriodos::clsGestorPeriodos()
    : fnAnioActual([] { return static_cast<std::int32_t>(QDate::currentDate().year()); }),
      m_colEjercicios(Collection::create()), m_colPeriodos(Collection::create()), m_colConceptos(Collection::create())
{
}

// The controls are found by the name "cbo" and an index: 0 is the list of concepts, 1 the years
// and 2 the periods. The cast gives null both for a missing control and for one that is not a
// combo box; the throw ends the caller's trapped step before the pointer is used.
QComboBox* clsGestorPeriodos::combo(QWidget* p_frmVentana, int p_intIndice)
{
    auto* c = qobject_cast<QComboBox*>(kovel::controls::find(p_frmVentana, "cbo", p_intIndice));
    if (!c) throw kovel::RuntimeError(340, "No existe el elemento de la matriz de controles cbo(" +
                                               std::to_string(p_intIndice) + ")");
    return c;
}

// Loads all the lists into memory, and the combo loaders then work without queries. Years are kept
// by model, periods by model and year joined, and concepts by "K_" and their index. Each query has
// its own trapped step, so one that fails leaves its own list short while the others are still
// read.
void clsGestorPeriodos::Inicializar(clsInterfazAlmacDAO36& p_objInterfazBaseDatos, const std::string& p_strIdioma)
{
    ErrorTrap trap;
    const char* titulo = "Inicializar";
    // The texts of the periods are read in this one language, so changing it needs another call.
    // Concepts and office are kept in both languages and chosen when asked for.
    const std::string columna = p_strIdioma == "E" ? "TXTEUS" : "TXTCAS";
    // A second show call on the same document reads the lists again: they
    // start empty, or every item would be refused as a duplicate.
    m_colEjercicios->clear();
    m_colPeriodos->clear();
    m_colConceptos->clear();
    m_strOrgano_CAS.clear();
    m_strOrgano_EUS.clear();
    auto modelos = Collection::create();
    trap.step(titulo, [&] {
        p_objInterfazBaseDatos.booRecuperarDatosSQL("SELECT DISTINCT MODELO FROM DA_MOD_EJ_PER ORDER BY MODELO",
                                                    modelos, false);
    });
    for (const auto& [clave_, filaModelo] : *modelos) {
        const std::string modelo = filaModelo.objectAs<Collection>()->item(1).toText();
        auto ejercicios = Collection::create();
        auto anios = Collection::create();
        auto periodos = Collection::create();
        trap.step(titulo, [&] {
            p_objInterfazBaseDatos.booRecuperarDatosSQL(
                "SELECT DISTINCT EJERCICIO FROM DA_MOD_EJ_PER WHERE MODELO = " + kovel::sqltext::textLiteral(modelo).value() +
                    " ORDER BY EJERCICIO",
                anios, false);
        });
        // The periods gathered for a year are stored when the next year begins. With 2004 and 2005
        // for model 200, nothing is stored on reaching 2004; on reaching 2005 the periods of 2004
        // go in under "2002004", and those of 2005 are stored after the loop.
        std::string anterior;
        for (const auto& [clave_, filaAnio] : *anios) {
            const std::string anio = filaAnio.objectAs<Collection>()->item(1).toText();
            if (!anterior.empty()) {
                trap.step(titulo, [&] { m_colPeriodos->add(periodos, modelo + anterior); });
                // A new collection for the new year; going on with the old one would mix its
                // periods with those just stored.
                periodos = Collection::create();
            }
            anterior = anio;
            ejercicios->add(Value(anio));
            auto tipos = Collection::create();
            trap.step(titulo, [&] {
                // The model is compared as a quoted text literal, the year as a bare number:
                // leadingNumber and the cast turn its text into plain digits.
                p_objInterfazBaseDatos.booRecuperarDatosSQL(
                    "SELECT DISTINCT TIPO_PERIODO FROM DA_MOD_EJ_PER WHERE MODELO = " +
                        kovel::sqltext::textLiteral(modelo).value() + " AND EJERCICIO = " +
                        std::to_string(static_cast<long long>(kovel::leadingNumber(anio))),
                    tipos, false);
            });
            for (const auto& [clave_, filaTipo] : *tipos) {
                const std::string tipo = filaTipo.objectAs<Collection>()->item(1).toText();
                std::string cola;
                // Each type picks its rows of LISTA_PERIODOS by VALOR: "A" takes the row "0", "T"
                // the numeric ones above zero and "M" those that are not numeric. A year with
                // several types gathers the rows of each in the same collection.
                if (tipo == "A")
                    cola = ",ORDEN FROM LISTA_PERIODOS WHERE VALOR = '0'";
                else if (tipo == "T")
                    cola = ",ORDEN FROM LISTA_PERIODOS WHERE VAL(VALOR) > 0 ORDER BY ORDEN";
                else if (tipo == "M")
                    cola = ",ORDEN FROM LISTA_PERIODOS WHERE NOT ISNUMERIC(VALOR) ORDER BY ORDEN";
                else
                    continue;  // a type without a period list offers nothing
                auto filas = Collection::create();
                // This list is read through the global objBD, while the other tables come through
                // the interface handed in, so both must be ready when this is called.
                trap.step(titulo, [&] { objBD->booRecuperarDatosSQL("SELECT " + columna + cola, filas, false); });
                for (const auto& [clave_, f] : *filas) {
                    auto fila = f.objectAs<Collection>();
                    trap.step(titulo, [&] {
                        // The query gives the text first and ORDEN second. The entry's "VALOR"
                        // therefore holds the text to show, TXTCAS or TXTEUS, and not the column
                        // VALOR used in the filter.
                        auto entrada = Collection::create();
                        entrada->add(fila->item(2), "ORDEN");
                        entrada->add(fila->item(1), "VALOR");
                        // The text is also the key, so a period repeated within one model and year
                        // is refused and does not appear twice.
                        periodos->add(entrada, fila->item(1).toText());
                    });
                }
            }
        }
        // The last year has no following one to trigger its storing, so it is stored here. A model
        // without years skips this and gets no periods.
        if (!anterior.empty()) trap.step(titulo, [&] { m_colPeriodos->add(periodos, modelo + anterior); });
        // Stored even when empty: the model is then known, and CargarListaEjercicios shows an
        // empty list instead of raising an error.
        trap.step(titulo, [&] { m_colEjercicios->add(ejercicios, modelo); });
    }
    auto conceptos = Collection::create();
    trap.step(titulo, [&] {
        p_objInterfazBaseDatos.booRecuperarDatosSQL("SELECT [INDEX], CONC_CAS, CONC_EUS FROM DA_CONCEPTOS ORDER BY [INDEX]",
                                                    conceptos, false);
    });
    for (const auto& [clave_, f] : *conceptos) {
        auto fila = f.objectAs<Collection>();
        trap.step(titulo, [&] {
            // The index goes through a number so that the key has one form: a value read as "3"
            // gives "K_3".
            const auto indice = static_cast<std::int32_t>(kovel::leadingNumber(fila->item(1).toText()));
            auto entrada = Collection::create();
            entrada->add(fila->item(2), "CAS");
            entrada->add(fila->item(3), "EUS");
            entrada->add(Value(indice), "INDEX");
            m_colConceptos->add(entrada, "K_" + std::to_string(indice));
        });
    }
    auto organo = Collection::create();
    trap.step(titulo, [&] {
        // Taken only when the table holds exactly one row. With none or several, both names stay
        // empty and so does the result of strDescripcionOrgano.
        if (p_objInterfazBaseDatos.booRecuperarDatosSQL("SELECT ORG_CAS, ORG_EUS FROM DA_ORGANO ORDER BY [INDEX]",
                                                        organo, false) &&
            organo->count() == 1) {
            m_strOrgano_CAS = organo->collection(1)->item(1).toText();
            m_strOrgano_EUS = organo->collection(1)->item(2).toText();
        }
    });
}

// Keeps every digit of the text, wherever it stands: "Modelo 110" gives "110", but "110 y 111"
// would give "110111". The texts of the concepts must therefore carry no digits but those of the
// model. A text without digits gives an empty model.
std::string clsGestorPeriodos::strObtenerModelo(const std::string& p_strTexto)
{
    std::string modelo;
    ErrorTrap trap;
    trap.step("Obtener modelo", [&] {
        for (char c : kovel::text::trim(p_strTexto))
            if (c >= '0' && c <= '9') modelo += c;
    });
    return trap.ok() ? modelo : std::string();
}

std::string clsGestorPeriodos::strDescripcionConcepto(const std::string& p_strConceptoOrigen,
                                                      const std::string& p_strIdioma)
{
    std::string descripcion;
    ErrorTrap trap;
    trap.step("Descripción concepto", [&] {
        for (const auto& [clave_, v] : *m_colConceptos) {
            auto c = v.objectAs<Collection>();
            // The source may be in either language, whatever the one wanted, so a document saved
            // in one can be shown in the other. The match is exact and the first one wins; without
            // a match the result is empty.
            if (c->item("CAS").toText() == p_strConceptoOrigen || c->item("EUS").toText() == p_strConceptoOrigen) {
                descripcion = c->item(p_strIdioma == "E" ? "EUS" : "CAS").toText();
                return;
            }
        }
    });
    return descripcion;
}

std::string clsGestorPeriodos::strDescripcionOrgano(const std::string& p_strIdioma)
{
    return p_strIdioma == "E" ? m_strOrgano_EUS : m_strOrgano_CAS;
}

// With several models the concept chosen decides the model; otherwise the one given by the caller
// is used and the concept plays no part.
std::string clsGestorPeriodos::strModeloDe(clsDocumento& p_objDocumento, const std::string& p_strConcepto,
                                           const std::string& p_strModelo)
{
    return p_objDocumento.booVariosModelos ? strObtenerModelo(p_strConcepto) : p_strModelo;
}

bool clsGestorPeriodos::booConceptoCoincide(clsDocumento& p_objDocumento, const std::string& p_strA,
                                            const std::string& p_strB)
{
    // Comparing only the digits lets the texts of one model match in both languages, as "Modelo
    // 110" and "110 eredua" do. With a single model the texts must be identical.
    if (p_objDocumento.booVariosModelos) return strObtenerModelo(p_strA) == strObtenerModelo(p_strB);
    return p_strA == p_strB;
}

void clsGestorPeriodos::CargarListaEjercicios(clsDocumento& p_objDocumento, QWidget* p_frmVentana,
                                              const std::string& p_strEjercicio, const std::string& p_strConcepto,
                                              const std::string& p_strModelo)
{
    ErrorTrap trap;
    trap.step("Cargar lista ejercicios", [&] {
        QComboBox* cbo = combo(p_frmVentana, 1);
        // Emptied before the model is looked up, so when there is no model or no data the list
        // does not go on showing the years of the previous one.
        vaciar(cbo);
        const std::string modelo = strModeloDe(p_objDocumento, p_strConcepto, p_strModelo);
        // No model yet is a normal state and leaves the list empty in silence; a model that
        // Inicializar did not load is an error and is reported.
        if (modelo.empty() || !m_colEjercicios->contains(modelo)) {
            if (!modelo.empty())
                throw kovel::RuntimeError(5, "El modelo " + modelo + " no tiene ejercicios.");
            return;
        }
        auto anios = m_colEjercicios->collection(modelo);
        const std::string hoy = std::to_string(fnAnioActual());
        int dado = -1, actual = -1;
        llenar(cbo, [&] {
            for (const auto& [clave_, v] : *anios) {
                const std::string anio = v.toText();
                // The count before adding is the index the item is about to get, so the position
                // is noted without a second search.
                if (anio == p_strEjercicio) dado = cbo->count();
                if (anio == hoy) actual = cbo->count();
                cbo->addItem(QString::fromStdString(anio));
            }
        });
        if (cbo->count() == 0) return;
        // The order is the only year, then the year given, then the current one, then the last.
        // With 2003, 2004 and 2005, a given 2004 selects index 1; with none given and today in
        // 2010, the last is chosen, index 2.
        int sel = cbo->count() - 1;
        if (cbo->count() == 1) sel = 0;
        else if (dado >= 0) sel = dado;
        else if (actual >= 0) sel = actual;
        cbo->setCurrentIndex(sel);
    });
}

void clsGestorPeriodos::CargarListaPeriodos(clsDocumento& p_objDocumento, QWidget* p_frmVentana,
                                            const std::string& p_strPeriodo, const std::string& p_strConcepto,
                                            const std::string& p_strModelo, const std::string& p_strEjercicio)
{
    ErrorTrap trap;
    trap.step("Cargar lista períodos", [&] {
        QComboBox* cbo = combo(p_frmVentana, 2);
        vaciar(cbo);
        const std::string modelo = strModeloDe(p_objDocumento, p_strConcepto, p_strModelo);
        if (modelo.empty() || p_strEjercicio.empty()) return;
        // The key is the same join of model and year that Inicializar stores, so both texts must
        // have the form they have there.
        if (!m_colPeriodos->contains(modelo + p_strEjercicio))
            throw kovel::RuntimeError(5, "El modelo " + modelo + " no tiene períodos en " + p_strEjercicio + ".");
        auto periodos = m_colPeriodos->collection(modelo + p_strEjercicio);
        int dado = -1;
        llenar(cbo, [&] {
            for (const auto& [clave_, v] : *periodos) {
                auto entrada = v.objectAs<Collection>();
                const std::string orden = entrada->item("ORDEN").toText();
                if (orden == p_strPeriodo) dado = cbo->count();
                // The item shows the text and carries ORDEN as its data. p_strPeriodo is an ORDEN,
                // not a text; MostrarValoresCombo finds the item by this data, so it must stay a
                // string.
                cbo->addItem(QString::fromStdString(entrada->item("VALOR").toText()), QString::fromStdString(orden));
            }
        });
        if (cbo->count() == 0) return;
        // Falls back to the first period when the one given is not in the list, unlike the years,
        // which fall back to the last.
        cbo->setCurrentIndex(cbo->count() == 1 ? 0 : (dado >= 0 ? dado : 0));
    });
}

void clsGestorPeriodos::CargarListaConceptos(clsDocumento& p_objDocumento, QWidget* p_frmVentana,
                                             const std::string& p_strConcepto, const std::string& p_strIdioma)
{
    ErrorTrap trap;
    trap.step("Cargar lista conceptos", [&] {
        // Without concepts the function leaves before looking for the control, so the list stays
        // as the window had it.
        if (m_colConceptos->count() == 0) return;
        QComboBox* cbo = combo(p_frmVentana, 0);
        int coincide = -1;
        llenar(cbo, [&] {
            for (const auto& [clave_, v] : *m_colConceptos) {
                auto c = v.objectAs<Collection>();
                const std::string texto = c->item(p_strIdioma == "E" ? "EUS" : "CAS").toText();
                // There is no early exit, so the last matching concept is the one selected; if
                // none matches, the first item is.
                if (booConceptoCoincide(p_objDocumento, texto, p_strConcepto)) coincide = cbo->count();
                cbo->addItem(QString::fromStdString(texto));
            }
        });
        cbo->setCurrentIndex(coincide >= 0 ? coincide : 0);
    });
}

// The choices go from concept to year to period because each list depends on the ones before it:
// if the window reloads a list on a selection signal, the later choice is made on the reloaded
// items.
void clsGestorPeriodos::MostrarValoresCombo(clsDocumento& p_objDocumento, QWidget* p_frmVentana,
                                            const std::string& p_strConcepto, const std::string& p_strEjercicio,
                                            const std::string& p_strPeriodo)
{
    ErrorTrap trap;
    trap.step("Mostrar valores combo", [&] {
        QComboBox* conceptos = combo(p_frmVentana, 0);
        for (int i = 0; i < conceptos->count(); ++i)
            if (booConceptoCoincide(p_objDocumento, conceptos->itemText(i).toStdString(), p_strConcepto)) {
                conceptos->setCurrentIndex(i);
                break;
            }
        QComboBox* anios = combo(p_frmVentana, 1);
        const int anio = anios->findText(QString::fromStdString(p_strEjercicio), Qt::MatchExactly);
        // A year that is not in the list leaves the current selection alone; passing the -1 on
        // would clear it. The period below follows the same rule.
        if (anio >= 0) anios->setCurrentIndex(anio);
        QComboBox* periodos = combo(p_frmVentana, 2);
        const int periodo = periodos->findData(QString::fromStdString(p_strPeriodo));
        if (periodo >= 0) periodos->setCurrentIndex(periodo);
    });
}

} // namespace adjuntos
