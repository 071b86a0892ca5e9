// clsControlPeriodo: the model table, the period catalogue and the queries
// over them; period dates, descriptions and the filling of the year and
// period lists; the declaration-list filter; the mid-2010 switch and the
// period-change rule.
#include "periods/control_periodo.h"

#include "periods/exercise.h"

#include "common/zeg_bas.h"
#include "common/zeg_col.h"
#include "database/sql_literal.h"
#include "objects/gestor_objetos.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <optional>

namespace kovel::periods {

namespace {

// Raised when an operation needs the catalogue or a list that is absent.
constexpr long kObjetoNoAsignado = 91;
const char* const kTextoObjetoNoAsignado = "Object variable or With block variable not set";

// Serves more than periods: tax situations, period types, languages and model texts are also
// compared in this form.
std::string normalizarPeriodo(const std::string& s)
{
    return text::ucase(text::trim(s));
}

// Model 303 gives "K_303". boo2Semestre2010 builds the same form from a text, so the two must stay
// alike.
std::string claveModelo(std::int32_t modelo)
{
    return "K_" + std::to_string(modelo);
}

// An integer stored by AgregarModelo is returned directly; any other value is converted, and one
// without a numeric reading raises a type mismatch rather than counting as zero.
std::int32_t largo(const CollectionPtr& registro, std::string_view campo)
{
    const Value& v = registro->item(campo);
    if (const std::int32_t* l = v.asLong()) return *l;
    const std::optional<std::int32_t> l = v.toLong();
    if (!l) throw RuntimeError(err::TypeMismatch, "Type mismatch");
    return *l;
}

std::string textoCampo(const CollectionPtr& registro, std::string_view campo)
{
    return registro->item(campo).toText();
}

// Returns its argument so that the check can be chained in front of a member call. It raises, so
// it belongs inside a trap step, where a missing catalogue becomes a handled error instead of a
// null access.
CollectionPtr requerida(const CollectionPtr& c)
{
    if (!c) throw RuntimeError(kObjetoNoAsignado, kTextoObjetoNoAsignado);
    return c;
}

// The halves of the year by period code, compared exactly: quarters and
// months alike, whatever the model's period type. "0" is in neither.
bool primerSemestre(const std::string& p)
{
    return p == "1" || p == "2" || p == "E" || p == "F" || p == "M" || p == "B" || p == "Y" || p == "J";
}

// The two sets do not overlap, but some codes are in neither, such as "0" or a lower-case "u"; a
// false answer from one function therefore does not imply the other half.
bool segundoSemestre(const std::string& p)
{
    return p == "3" || p == "4" || p == "U" || p == "G" || p == "S" || p == "O" || p == "N" || p == "D";
}

// A value written into a statement text, or a refusal when it cannot be
// written safely.
std::string literalTexto(const std::string& valor)
{
    const std::optional<std::string> literal = sqltext::textLiteral(valor);
    if (!literal) throw RuntimeError(err::InvalidArgument, "Invalid procedure call or argument");
    return *literal;
}

std::string literalNumero(const std::string& valor)
{
    const std::optional<std::string> literal = sqltext::numberLiteral(valor);
    if (!literal) throw RuntimeError(err::InvalidArgument, "Invalid procedure call or argument");
    return *literal;
}

// n with at least two digits, sign kept: Format(n, "00").
std::string dosDigitos(std::int32_t n)
{
    // Widened to 64 bits before the sign is changed, because the lowest 32-bit value has no
    // positive counterpart in 32 bits. 7 gives "07", -7 gives "-07" and 112 stays "112".
    const std::int64_t absoluto = n < 0 ? -static_cast<std::int64_t>(n) : n;
    std::string s = std::to_string(absoluto);
    if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
    return n < 0 ? "-" + s : s;
}

} // namespace

// Registers the period types that AgregarModelo accepts; a model with any other type is refused,
// so a new type has to be added here first.
clsControlPeriodo::clsControlPeriodo()
    : m_colTiposPeriodo(Collection::create())
{
    m_colTiposPeriodo->add(Value("A"), "A");
    m_colTiposPeriodo->add(Value("T"), "T");
    m_colTiposPeriodo->add(Value("M"), "M");
}

// ---------------------------------------------------------------------------
// Model table and catalogue

void clsControlPeriodo::Inicializar(std::int32_t p_lngEjercicioVigente, bool /*p_booPermitir310Vigente*/,
                                    const std::shared_ptr<db::Database>& p_Dtb, const std::string& p_strRDM,
                                    bool p_booRG)
{
    // Kept because booModelo310Vigente later checks this year against the table.
    m_lngEjercicioVigente = p_lngEjercicioVigente;
    const std::int32_t v = p_lngEjercicioVigente;

    // Model 303 is monthly for a taxpayer in the monthly-refund register and
    // for a large company, quarterly for the rest of the general regime.
    std::string periodo303;
    std::vector<std::string> situaciones303;
    // The register flag is compared exactly and goes before p_booRG: with "S", model 303 is
    // monthly and open to both GEN and GRA even when p_booRG is true.
    if (p_strRDM == "S") {
        periodo303 = "M";
        situaciones303 = {"GEN", "GRA"};
    } else if (p_booRG) {
        periodo303 = "T";
        situaciones303 = {"GEN"};
    } else {
        periodo303 = "M";
        situaciones303 = {"GRA"};
    }

    ErrorTrap trap;
    // Each model has a step of its own, so a failure in one does not keep the others out of the
    // table. With a current year of 2012, model 303 covers 2009 to 2012.
    trap.step("ConfigurarModelos", [&] { AgregarModelo(303, periodo303, 2009, v, situaciones303); });
    trap.step("ConfigurarModelos", [&] { AgregarModelo(310, "T", 2007, v, {"SIM"}); });
    trap.step("ConfigurarModelos", [&] { AgregarModelo(322, "M", 2009, v, {"GRP"}); });
    trap.step("ConfigurarModelos", [&] { AgregarModelo(353, "M", 2009, v, {"GRP"}); });
    // The annual models stop one year earlier than the others: with a current year of 2012, the
    // last year for 390 and 391 is 2011.
    trap.step("ConfigurarModelos", [&] { AgregarModelo(390, "A", 2009, v - 1, {"GEN", "GRA", "GRP"}); });
    trap.step("ConfigurarModelos", [&] { AgregarModelo(391, "A", 2006, v - 1, {"SIM"}); });

    // Cleared first, so a failed query leaves no catalogue instead of one from an earlier call.
    // Methods that need it then raise through requerida or return an empty text.
    m_colDefinicionPeriodos = nullptr;
    trap.step("ConfigurarModelos", [&] {
        // Keyed by VALOR, the period code, so later lookups can fetch an entry directly by a code
        // such as "F". The ORDER BY also fixes the order in which CargarComboPeriodos lists the
        // periods.
        m_colDefinicionPeriodos = ZEG_BAS::colConsultaDAO(
            p_Dtb, "SELECT * FROM LISTA_PERIODOS ORDER BY TIPO_PERIODO, ORDEN", 0, "VALOR", true, false, false);
    });
}

// Number and type are checked before the record is built, and the record enters the table as the
// last action, so an error on the way leaves no half-filled model behind.
void clsControlPeriodo::AgregarModelo(std::int32_t p_lngModelo, const std::string& p_strPeriodo,
                                      std::int32_t p_lngEjInicial, std::int32_t p_lngEjFinal,
                                      const std::vector<std::string>& p_strSituaciones)
{
    ErrorTrap trap;
    trap.step("AgregarModelo", [&] {
        // Created with the first model; until then the pointer is null, which is why the readers
        // of the table test it.
        if (!m_colModelos) m_colModelos = Collection::create();
        const std::string clave = claveModelo(p_lngModelo);
        // The first definition of a number stays in force; a repeat is reported and dropped.
        if (m_colModelos->contains(clave)) {
            showMessage(MsgIcon::Information, MsgButtons::OK, "", "Modelo repetido: " + std::to_string(p_lngModelo));
            return;
        }
        const Value* tipo = m_colTiposPeriodo->find(p_strPeriodo);
        // The text found is compared again because a key lookup may ignore case: "t" could find
        // the entry "T" but is still refused, so the record holds only the exact codes that
        // booPeriodoCorrecto compares with.
        if (!tipo || tipo->toText() != p_strPeriodo) {
            showMessage(MsgIcon::Information, MsgButtons::OK, "",
                        "Tipo de periodo incorrecto '" + p_strPeriodo + "' en el modelo '" +
                            std::to_string(p_lngModelo) + "' del ejercicio '" + std::to_string(p_lngEjFinal) + "'.");
            return;
        }
        CollectionPtr situaciones = Collection::create();
        for (const std::string& s : p_strSituaciones) {
            const std::string codigo = normalizarPeriodo(s);
            // Each code is its own key, which lets colModelosDisponibles test a situation with a
            // plain contains().
            situaciones->add(Value(codigo), codigo);
        }
        CollectionPtr registro = Collection::create();
        registro->add(Value(p_lngModelo), "MOD");
        registro->add(situaciones, "SIT_TRIBUTARIA");
        registro->add(Value(p_strPeriodo), "PERIODO");
        registro->add(Value(p_lngEjInicial), "EJ_INICIAL");
        registro->add(Value(p_lngEjFinal), "EJ_FINAL");
        m_colModelos->add(registro, clave);
    });
}

// Null stands both for an unknown number and for a table not yet configured; callers treat the two
// alike.
CollectionPtr clsControlPeriodo::colModelo(std::int32_t p_lngModelo) const
{
    if (!m_colModelos) return nullptr;
    const Value* v = m_colModelos->find(claveModelo(p_lngModelo));
    return v ? v->objectAs<Collection>() : nullptr;
}

CollectionPtr clsControlPeriodo::colEjerciciosModelo(std::int32_t p_lngModelo) const
{
    CollectionPtr resultado = Collection::create();
    ErrorTrap trap = ErrorTrap::silent();
    trap.step("colEjerciciosModelo", [&] {
        const CollectionPtr modelo = colModelo(p_lngModelo);
        if (!modelo) return;
        const std::int32_t fin = largo(modelo, "EJ_FINAL");
        // Both limits are included, and a first year after the last gives an empty list. The
        // counter has 64 bits so that the step past the last year cannot overflow. With a current
        // year of 2012, model 391 gives 2006 to 2011.
        for (std::int64_t a = largo(modelo, "EJ_INICIAL"); a <= fin; ++a)
            resultado->add(Value(static_cast<std::int32_t>(a)));
    });
    return resultado;
}

std::string clsControlPeriodo::strTipoPeriodoModelo(std::int32_t p_lngModelo) const
{
    const CollectionPtr modelo = colModelo(p_lngModelo);
    if (!modelo) return "";
    const Value* v = modelo->find("PERIODO");
    return v ? v->toText() : "";
}

// Both limits are valid years. An unknown model or a failed read gives false without a message,
// because the trap is silent.
bool clsControlPeriodo::booValidarModeloEjercicio(std::int32_t p_lngModelo, std::int32_t p_lngEjercicio) const
{
    bool valido = false;
    ErrorTrap trap = ErrorTrap::silent();
    trap.step("booValidarModeloEjercicio", [&] {
        const CollectionPtr modelo = colModelo(p_lngModelo);
        if (!modelo) return;
        valido = largo(modelo, "EJ_INICIAL") <= p_lngEjercicio && p_lngEjercicio <= largo(modelo, "EJ_FINAL");
    });
    return valido;
}

// Decided by the year range alone. Inicializar gives model 310 the current year as its last, so
// this holds for a configured table whose current year is 2007 or later, and is false before
// configuration.
bool clsControlPeriodo::booModelo310Vigente() const
{
    return booValidarModeloEjercicio(310, m_lngEjercicioVigente);
}

// An empty situation, a year of 0 or less and an empty type each switch off their own filter. The
// models that pass keep the order of the table. For "GRP", 2011 and "M", with a current year of
// 2012, the result is 322 and 353.
CollectionPtr clsControlPeriodo::colModelosDisponibles(const std::string& p_strSituacion,
                                                       std::int32_t p_lngEjercicio,
                                                       const std::string& p_strTipoPeriodo) const
{
    CollectionPtr resultado = Collection::create();
    if (!m_colModelos) return resultado;
    const std::string situacion = normalizarPeriodo(p_strSituacion);
    const std::string tipo = normalizarPeriodo(p_strTipoPeriodo);
    for (const Collection::Entry& e : *m_colModelos) {
        // A new silent trap for each model, so a record that cannot be read is left out without
        // ending the search.
        ErrorTrap trap = ErrorTrap::silent();
        trap.step("colModelosDisponibles", [&] {
            const CollectionPtr modelo = e.value.objectAs<Collection>();
            if (!modelo) return;
            if (!situacion.empty() && !modelo->collection("SIT_TRIBUTARIA")->contains(situacion)) return;
            if (p_lngEjercicio > 0 &&
                (p_lngEjercicio < largo(modelo, "EJ_INICIAL") || p_lngEjercicio > largo(modelo, "EJ_FINAL")))
                return;
            // Whether there is a filter is decided on the text as given, the match on the
            // normalised one: a type made only of blanks is a filter, and it matches no model.
            if (!p_strTipoPeriodo.empty() && tipo != normalizarPeriodo(textoCampo(modelo, "PERIODO"))) return;
            // The result is a collection of its own, so colEjerciciosDisponibles can remove models
            // from it without changing m_colModelos.
            resultado->add(modelo, "K_" + std::to_string(largo(modelo, "MOD")));
        });
    }
    return resultado;
}

CollectionPtr clsControlPeriodo::colEjerciciosDisponibles(const std::string& p_strSituacion,
                                                          const std::string& p_strTipoPeriodo) const
{
    CollectionPtr resultado = Collection::create();
    ErrorTrap trap = ErrorTrap::silent();
    trap.step("colEjerciciosDisponibles", [&] {
        // Year 0 asks for the models of every year; only situation and type narrow the choice.
        CollectionPtr modelos = colModelosDisponibles(normalizarPeriodo(p_strSituacion), 0, p_strTipoPeriodo);
        // Taking the models by their first year keeps the result ascending.
        while (!modelos->empty()) {
            int primero = 1;
            for (int i = 2; i <= modelos->count(); ++i)
                if (largo(modelos->collection(i), "EJ_INICIAL") < largo(modelos->collection(primero), "EJ_INICIAL"))
                    primero = i;
            const CollectionPtr modelo = modelos->collection(primero);
            const std::int32_t fin = largo(modelo, "EJ_FINAL");
            for (std::int64_t a = largo(modelo, "EJ_INICIAL"); a <= fin; ++a) {
                const std::string clave = "K_" + std::to_string(a);
                // Overlapping ranges add each year once. For "SIM" with a current year of 2012,
                // model 391 comes first and gives 2006 to 2011, and model 310, starting in 2007,
                // then adds only 2012.
                if (!resultado->contains(clave)) resultado->add(Value(static_cast<std::int32_t>(a)), clave);
            }
            // Taking out the model just handled is what brings the loop to its end.
            modelos->remove(primero);
        }
    });
    return resultado;
}

CollectionPtr clsControlPeriodo::colTiposPeriodosDisponibles(const std::string& p_strSituacionTributaria,
                                                             std::int32_t p_lngEjercicio,
                                                             const std::string& p_strTipoPeriodo) const
{
    CollectionPtr resultado = Collection::create();
    // Here an empty situation or year 0 means that nothing has been chosen yet and gives no types,
    // whereas colModelosDisponibles would read them as no filter.
    if (p_strSituacionTributaria.empty() || p_lngEjercicio == 0) return resultado;
    const CollectionPtr modelos = colModelosDisponibles(p_strSituacionTributaria, p_lngEjercicio, "");
    const std::string filtro = normalizarPeriodo(p_strTipoPeriodo);
    for (const Collection::Entry& e : *modelos) {
        ErrorTrap trap = ErrorTrap::silent();
        trap.step("colTiposPeriodosDisponibles", [&] {
            const std::string tipo = normalizarPeriodo(textoCampo(e.value.objectAs<Collection>(), "PERIODO"));
            if (!p_strTipoPeriodo.empty() && tipo != filtro) return;
            // Keyed by the type itself, so each type appears once, in table order. For "GEN" in
            // 2011, with 303 quarterly and a current year of 2012, the result is "T" and then "A".
            if (!resultado->contains(tipo)) resultado->add(Value(tipo), tipo);
        });
    }
    return resultado;
}

bool clsControlPeriodo::booEjercicioCorrecto(std::int32_t p_lngModelo, std::int32_t p_lngEjercicio) const
{
    return booValidarModeloEjercicio(p_lngModelo, p_lngEjercicio);
}

// The model's period type selects the set of valid codes, and the code is compared exactly: "f" or
// " 1" is refused. The year takes no part in the decision.
bool clsControlPeriodo::booPeriodoCorrecto(std::int32_t p_lngModelo, std::int32_t /*p_lngEjercicio*/,
                                           const std::string& p_strPeriodo) const
{
    const CollectionPtr modelo = colModelo(p_lngModelo);
    if (!modelo) return false;
    const Value* v = modelo->find("PERIODO");
    const std::string tipo = v ? v->toText() : "";
    const std::string& p = p_strPeriodo;
    if (tipo == "A") return p == "0";
    // The fourth quarter is valid for model 303 only, so model 310 ends at "3".
    if (tipo == "T") return p == "1" || p == "2" || p == "3" || (p == "4" && p_lngModelo == 303);
    if (tipo == "M") {
        // "D" depends on the model number as well as the type. A monthly model newly added to
        // Inicializar would have its "D" refused until its number is listed here.
        if (p == "D") return p_lngModelo == 303 || p_lngModelo == 322 || p_lngModelo == 353;
        return p == "E" || p == "F" || p == "M" || p == "B" || p == "Y" || p == "J" || p == "U" || p == "G" ||
               p == "S" || p == "O" || p == "N";
    }
    return false;
}

std::string clsControlPeriodo::strCalcularTipoPeriodo(const std::string& p_strPeriodo) const
{
    std::string tipo;
    ErrorTrap trap;
    trap.step("strCalcularTipoPeriodo", [&] {
        // The type comes from the catalogue, not from a model, and the code is normalised first,
        // so " f " finds the entry of "F". If the lookup fails, the result is the empty text.
        const CollectionPtr entrada = requerida(m_colDefinicionPeriodos)->collection(normalizarPeriodo(p_strPeriodo));
        tipo = textoCampo(entrada, "TIPO_PERIODO");
    });
    return tipo;
}

// ---------------------------------------------------------------------------
// Dates, descriptions and selection lists

bool clsControlPeriodo::booBisiesto(std::int32_t p_lngEjercicio)
{
    if (p_lngEjercicio == 0) return false;
    // Only years divisible by 100 go on to the line below, which tests the century: 2000 gives 20,
    // divisible by 4, so it is a leap year; 1900 gives 19 and is not. 2012 is settled here. Year 0
    // was already answered as no leap year.
    if (p_lngEjercicio % 100 != 0) return p_lngEjercicio % 4 == 0;
    return (p_lngEjercicio / 100) % 4 == 0;
}

void clsControlPeriodo::ObtenerFechaIniFin(const std::string& p_strPeriodo, std::int32_t p_lngEjercicio,
                                           std::string& p_strFecIni, std::string& p_strFecFin) const
{
    ErrorTrap trap;
    trap.step("ObtenerFechaIniFin", [&] {
        const bool bisiesto = booBisiesto(p_lngEjercicio);
        // The catalogue's keys compare without regard to case, so "f" finds
        // February's entry; only "F" itself gets the leap day.
        const CollectionPtr entrada = requerida(m_colDefinicionPeriodos)->collection(p_strPeriodo);
        const std::string anyo = std::to_string(p_lngEjercicio);
        // The day is written as "1" without a leading zero, and the month exactly as the catalogue
        // holds it.
        p_strFecIni = "1/" + textoCampo(entrada, "MESINI") + "/" + anyo;
        // DIAS is the last day of the closing month MESFIN, not the length of the whole period.
        // For "F" with a DIAS of 28, 2012 ends on day 29 and 2011 on day 28.
        std::int32_t dia = largo(entrada, "DIAS");
        if (p_strPeriodo == "F" && bisiesto) dia += 1;
        p_strFecFin = std::to_string(dia) + "/" + textoCampo(entrada, "MESFIN") + "/" + anyo;
    });
}

// Walks the catalogue and compares VALOR with the normalised code. Under the silent trap a missing
// catalogue, an unknown code or a failed read gives an empty text without a message.
std::string clsControlPeriodo::strDescripcionPeriodo(const std::string& p_strCodigo,
                                                     const std::string& p_strIdioma) const
{
    std::string descripcion;
    ErrorTrap trap = ErrorTrap::silent();
    trap.step("strDescripcionPeriodo", [&] {
        if (!m_colDefinicionPeriodos) return;
        // Any language other than "E", the empty text included, selects TXTCAS.
        const std::string columna = normalizarPeriodo(p_strIdioma) == "E" ? "TXTEUS" : "TXTCAS";
        const std::string codigo = normalizarPeriodo(p_strCodigo);
        for (const Collection::Entry& e : *m_colDefinicionPeriodos) {
            const CollectionPtr entrada = e.value.objectAs<Collection>();
            if (entrada && textoCampo(entrada, "VALOR") == codigo) {
                descripcion = textoCampo(entrada, columna);
                return;
            }
        }
    });
    return descripcion;
}

// Fills the list and, alongside it, p_colDefinicionPeriodosCargados with the same entries keyed by
// code. The list is emptied here but the caller's collection is not, so positions in the two
// correspond only if the collection is passed in empty. Most operations have a step of their own,
// so one failure does not stop the rest.
void clsControlPeriodo::CargarComboPeriodos(ListaDesplegable& p_Cbo, const std::string& p_strCampoDescripcion,
                                            const CollectionPtr& p_colTiposPeriodos,
                                            const CollectionPtr& p_colDefinicionPeriodosCargados,
                                            const std::string& p_strPeriodoSeleccion) const
{
    const char* const titulo = "CargarComboPeriodos";
    ErrorTrap trap;
    int seleccion = -1;
    trap.step(titulo, [&] { p_Cbo.clear(); });
    trap.step(titulo, [&] {
        for (const Collection::Entry& e : *requerida(m_colDefinicionPeriodos)) {
            // Declared afresh for each entry: if reading it fails, deSusTipos is still false and
            // the entry is skipped.
            CollectionPtr entrada;
            std::string valor;
            bool deSusTipos = false;
            trap.step(titulo, [&] {
                entrada = e.value.objectAs<Collection>();
                valor = textoCampo(entrada, "VALOR");
                deSusTipos = ZEG_COL::booExisteValor(textoCampo(entrada, "TIPO_PERIODO"), p_colTiposPeriodos);
            });
            if (!deSusTipos) continue;
            trap.step(titulo, [&] { requerida(p_colDefinicionPeriodosCargados)->add(entrada, valor); });
            trap.step(titulo, [&] { p_Cbo.addItem(textoCampo(entrada, p_strCampoDescripcion)); });
            trap.step(titulo, [&] {
                // The entry was added just above, so its index is the count less one. The wanted
                // code must equal VALOR exactly.
                if (!p_strPeriodoSeleccion.empty() && p_strPeriodoSeleccion == valor) seleccion = p_Cbo.listCount() - 1;
            });
        }
    });
    trap.step(titulo, [&] {
        // A single period is selected without being asked for; with several and no match the index
        // stays at -1, no selection.
        if (p_Cbo.listCount() == 1 && seleccion == -1) seleccion = 0;
    });
    trap.step(titulo, [&] { p_Cbo.setListIndex(seleccion); });
    // A list without entries is disabled, as there is nothing to choose.
    trap.step(titulo, [&] { p_Cbo.setEnabled(p_Cbo.listCount() > 0); });
}

void clsControlPeriodo::CargarComboEjercicios(ListaDesplegable& p_Cbo, const std::string& p_strSituacionTributaria,
                                              const std::string& p_strTipoPeriodo,
                                              std::int32_t p_lngEjercicioSeleccion) const
{
    const char* const titulo = "CargarComboEjercicios";
    ErrorTrap trap;
    const CollectionPtr ejercicios = colEjerciciosDisponibles(p_strSituacionTributaria, p_strTipoPeriodo);
    int seleccion = -1;
    trap.step(titulo, [&] { p_Cbo.clear(); });
    for (const Collection::Entry& e : *ejercicios) {
        trap.step(titulo, [&] {
            // colEjerciciosDisponibles stores every year as a 32-bit integer, so asLong() has a
            // value to point to. Storing the years there in another type would break this
            // dereference.
            const std::int32_t anyo = *e.value.asLong();
            p_Cbo.addItem(std::to_string(anyo));
            const int indice = p_Cbo.listCount() - 1;
            p_Cbo.setItemData(indice, 0);
            if (anyo == p_lngEjercicioSeleccion) seleccion = indice;
        });
    }
    trap.step(titulo, [&] {
        // Without a match the last entry is taken, which is the latest year because the years
        // arrive in ascending order. An empty list gives 0 - 1 = -1, no selection.
        if (seleccion == -1) seleccion = p_Cbo.listCount() - 1;
    });
    trap.step(titulo, [&] { p_Cbo.setListIndex(seleccion); });
    trap.step(titulo, [&] { p_Cbo.setEnabled(p_Cbo.listCount() > 0); });
}

bool clsControlPeriodo::booPeriodoMensual(clsgestorObjetos& p_objGestorObjetos,
                                          const CollectionPtr& p_colDatos) const
{
    // Reads one flag of the declarant. Each call has its own trap, so a flag that cannot be read
    // counts as not set and does not affect the others; only the exact text "S" counts as set.
    auto leer = [&](const char* propiedad) {
        Value valor{std::string()};
        ErrorTrap trap;
        trap.step("Periodo mensual", [&] {
            const CollectionPtr declarante = requerida(p_colDatos)->collection("DECLARANTE");
            p_objGestorObjetos.RecuperarValor("DECLARANTE", propiedad, valor, declarante);
        });
        const std::string* s = valor.asString();
        return trap.ok() && s && *s == "S";
    };
    const bool rdm = leer("RDM");
    const bool granEmpresa = leer("SIT_TRIB_GE");
    const bool regimenGeneral = leer("SIT_TRIB_RES");
    const bool grupo = leer("SIT_TRIB_GRUPO");
    // Being a large company or belonging to a group is enough by itself; the general regime needs
    // the RDM flag as well, and RDM without the general regime does not count.
    return granEmpresa || (regimenGeneral && rdm) || grupo;
}

std::string clsControlPeriodo::strObtenerSituacionTributaria(const std::string& p_strModelo,
                                                             const std::string& p_strEjercicio,
                                                             const std::string& p_strPeriodo,
                                                             std::int32_t p_lngSecuencia,
                                                             const std::shared_ptr<db::Database>& p_DtbW,
                                                             const std::string& p_strNif) const
{
    const char* const titulo = "strObtenerSituacionTributaria";

    // The caller's values enter the statement only as safe literals; a value
    // that cannot be written as one refuses the query.
    std::string sql;
    ErrorTrap sentencia;
    sentencia.step(titulo, [&] {
        // The key includes the taxpayer: other taxpayers' returns share the
        // rest of it.
        sql = "SELECT ST_GE, ST_RES, ST_SIMP, ST_GRUPO FROM DECLARACIONES WHERE DEC_NIF = " +
              literalTexto(p_strNif) + " AND MODELO = " +
              literalTexto(p_strModelo) + " AND EJERCICIO = " + literalTexto(p_strEjercicio) +
              " AND PERIODO = " + literalTexto(p_strPeriodo) +
              " AND SECUENCIA = " + literalNumero(std::to_string(p_lngSecuencia));
    });
    // The statement is assigned in one go, so after a refused value sql is still empty and must
    // not be run.
    if (!sentencia.ok()) return "";

    const CollectionPtr filas = ZEG_BAS::colConsultaDAO(p_DtbW, sql, 0, "", true, false, false);
    // A failed query and a return that does not exist both give the empty situation.
    if (!filas || filas->empty()) return "";

    std::string situacion;
    ErrorTrap trap;
    trap.step(titulo, [&] {
        const CollectionPtr fila = filas->collection(1);
        // The first flag set decides, so the order matters: a row with both ST_GE and ST_RES at
        // "S" gives "GRA", not "GEN". The codes are those AgregarModelo stores for the models;
        // with no flag set the result stays empty.
        if (normalizarPeriodo(textoCampo(fila, "ST_GE")) == "S") situacion = "GRA";
        else if (normalizarPeriodo(textoCampo(fila, "ST_SIMP")) == "S") situacion = "SIM";
        else if (normalizarPeriodo(textoCampo(fila, "ST_GRUPO")) == "S") situacion = "GRP";
        else if (normalizarPeriodo(textoCampo(fila, "ST_RES")) == "S") situacion = "GEN";
    });
    return trap.ok() ? situacion : "";
}

// ---------------------------------------------------------------------------
// Declaration-list filter
//
// Each of the five filter lists contributes at most one condition; its flag
// is True while that condition is in force. A value chosen adds the
// condition (replacing the list's earlier one), the first entry "(Todos)"
// removes it, and the first entry on a list without a condition changes
// nothing.

bool clsControlPeriodo::booFiltrarListaDeclaraciones(ListaDesplegable& p_Cbo, std::int16_t p_intIndex,
                                                     std::string& p_strCampoQuitar, std::string& p_strCampoAñadir,
                                                     std::string& p_strOperador, std::string& p_strValor,
                                                     const CollectionPtr& p_colListas,
                                                     const std::string& p_strIdioma)
{
    const char* const titulo = "Filtrar Lista Declaraciones";
    ErrorTrap trap;

    bool todos = true;   // an unreadable selection counts as the first entry
    trap.step(titulo, [&] { todos = p_Cbo.listIndex() == 0; });

    std::string campo;
    std::string operador = "=";
    bool* bandera = nullptr;
    // The index ties each list to its field, its comparison and its own flag. The two period lists
    // use different fields, so their conditions can be in force together and form a range.
    switch (p_intIndex) {
    case 0: campo = "EJERCICIO"; bandera = &m_booFiltroEjercicio; break;
    case 1: campo = "MODELO"; bandera = &m_booFiltroModelo; break;
    case 2: campo = "PER_ORDEN_DESDE"; operador = ">="; bandera = &m_booFiltroPeriodoDesde; break;
    case 3: campo = "TIPO_RDO"; bandera = &m_booFiltroTipoRdo; break;
    case 4: campo = "PER_ORDEN_HASTA"; operador = "<="; bandera = &m_booFiltroPeriodoHasta; break;
    default: break;   // names no field and keeps no flag
    }

    bool quitar = false;
    bool sinCambios = false;
    if (bandera) {
        if (*bandera) quitar = true;
        else if (todos) sinCambios = true;
        *bandera = !todos;
    }

    // Cleared before any return, so the caller never sees values left from an earlier call: after
    // false all four are empty, and after a plain removal only the field to remove is filled.
    p_strCampoQuitar.clear();
    p_strCampoAñadir.clear();
    p_strOperador.clear();
    p_strValor.clear();
    if (sinCambios) return false;
    if (quitar) p_strCampoQuitar = campo;
    if (todos) return true;

    std::string valor;
    trap.step(titulo, [&] {
        switch (p_intIndex) {
        case 2:
        case 4:
            // The item data carry the period's order number, written with two digits to suit a
            // comparison as text: "09" comes before "10", whereas "9" would come after it.
            valor = dosDigitos(p_Cbo.itemData(p_Cbo.listIndex()));
            break;
        case 3: {
            const std::string columna = p_strIdioma == "E" ? "DES_EUS" : "DES_CAS";
            const std::string mostrado = p_Cbo.text();
            // The list shows descriptions, so the text shown is translated back to its CODIGO
            // through the same language column; the first row that matches decides, and without a
            // match the value stays empty.
            for (const Collection::Entry& e : *requerida(p_colListas)->collection("RES_DEC")) {
                const CollectionPtr tipo = e.value.objectAs<Collection>();
                if (tipo && textoCampo(tipo, columna) == mostrado) {
                    valor = textoCampo(tipo, "CODIGO");
                    break;
                }
            }
            break;
        }
        default:
            valor = p_Cbo.text();
            break;
        }
    });
    p_strCampoAñadir = campo;
    p_strOperador = operador;
    p_strValor = valor;
    return true;
}

// ---------------------------------------------------------------------------
// Mid-2010 switch and period-change rule

bool clsControlPeriodo::boo2Semestre2010(const std::string& p_strModelo, std::int32_t p_lngEjercicio,
                                         const std::string& p_strPeriodo) const
{
    // Before Inicializar there is no table, and the answer is false for every model.
    if (!m_colModelos) return false;
    // The key has the form claveModelo gives, so the text "303" finds the record stored for the
    // number 303.
    const Value* v = m_colModelos->find("K_" + normalizarPeriodo(p_strModelo));
    const CollectionPtr modelo = v ? v->objectAs<Collection>() : nullptr;
    if (!modelo) return false;
    if (p_lngEjercicio != kEjercicioCambioTipos) return false;

    const Value* periodo = modelo->find("PERIODO");
    const std::string tipo = periodo ? periodo->toText() : "";
    // The model text is compared exactly: " 303" finds the record (its key
    // is trimmed) but is not "303".
    if (tipo == "T") {
        // In the year of the change a quarterly 303 gives true for "3" and false for "2" or for
        // the annual "0".
        if (!segundoSemestre(p_strPeriodo)) return false;
        return p_strModelo == "303" || p_strModelo == "310";
    }
    if (tipo == "M") {
        if (!segundoSemestre(p_strPeriodo)) return false;
        // Model 303 appears in both branches because Inicializar registers it as monthly or
        // quarterly according to the taxpayer.
        return p_strModelo == "303" || p_strModelo == "322" || p_strModelo == "353";
    }
    return false;   // "A", or any other type
}

bool clsControlPeriodo::booCambioPeriodoPermitido(std::int32_t p_lngEjercicioCopia,
                                                  const std::string& p_strPeriodoCopia,
                                                  std::int32_t p_lngEjercicioOrig,
                                                  const std::string& p_strPeriodoOrig) const
{
    bool permitido = false;
    ErrorTrap trap;
    trap.step("booCambioPeriodoPermitido", [&] {
        const std::int32_t y = kEjercicioCambioTipos;
        const bool nuevoEn2010 = p_lngEjercicioCopia == y;
        const bool actualEn2010 = p_lngEjercicioOrig == y;
        // A return may not leave the second half of 2010 nor enter it from
        // outside. The annual "0" belongs to neither half: as a new period of
        // 2010 it is always allowed, and from it a 2010 return may move into
        // the second half.
        const bool sale = nuevoEn2010 && primerSemestre(p_strPeriodoCopia) && actualEn2010 &&
                          segundoSemestre(p_strPeriodoOrig);
        // The original year is not tested, so a move from "1" of 2009 to "3" of 2010 meets this
        // condition and the next one; either is enough to refuse it.
        const bool entraDesdePrimero = nuevoEn2010 && segundoSemestre(p_strPeriodoCopia) &&
                                       primerSemestre(p_strPeriodoOrig);
        // From another year the original period does not matter: its second half and its annual
        // "0" are refused as well.
        const bool entraDesdeOtroAnyo = nuevoEn2010 && segundoSemestre(p_strPeriodoCopia) && !actualEn2010;
        // Only the second half is tied to 2010: a return of "1" of 2010 may move to 2011, one of
        // "3" may not.
        const bool saleDelAnyo = !nuevoEn2010 && actualEn2010 && segundoSemestre(p_strPeriodoOrig);
        // Whatever none of the four conditions names is allowed. Within 2010, "3" to "U" stays in
        // the second half and passes, while "3" to "2" is refused by sale.
        permitido = !(sale || entraDesdePrimero || entraDesdeOtroAnyo || saleDelAnyo);
    });
    // An error while deciding counts as a refusal.
    return trap.ok() && permitido;
}

} // namespace kovel::periods
