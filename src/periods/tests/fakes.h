// Test doubles for the period and box-table tests: a drop-down list held in
// memory, a query service that answers from rows given per table, a small
// object-definition manager, and the period catalogue rows as the read
// database holds them.
#pragma once

#include "periods/control_periodo.h"
#include "periods/services.h"

#include "platform/currency.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kovel::periods {

// Reaches the private AgregarModelo of the period class.
class ControlPeriodoPrueba {
public:
    // Passes its arguments on unchanged. Access to the private method depends on the period class
    // naming this class as a friend, so its name and its place in kovel::periods, outside prueba,
    // must stay in step with that declaration.
    static void AgregarModelo(clsControlPeriodo& c, std::int32_t modelo, const std::string& periodo,
                              std::int32_t inicial, std::int32_t final, const std::vector<std::string>& sit)
    {
        c.AgregarModelo(modelo, periodo, inicial, final, sit);
    }
};

namespace prueba {

// Keeps items and selection as plain public fields, so tests can set up states directly and
// inspect the result. Positions are zero-based, and -1 means no selection. The methods check
// positions and raise RuntimeError, which lets tests drive the error paths of the code under test.
class ListaEnMemoria : public ListaDesplegable {
public:
    struct Item {
        std::string texto;
        std::int32_t dato = 0;
    };

    // Clearing drops the selection but not the enabled state, so code that empties a list must
    // call setEnabled itself.
    void clear() override { items.clear(); indice = -1; }
    void addItem(const std::string& texto) override { items.push_back({texto, 0}); }
    void setItemData(int i, std::int32_t dato) override { items.at(comprobar(i)).dato = dato; }
    std::int32_t itemData(int i) const override { return items.at(comprobar(i)).dato; }
    int listCount() const override { return static_cast<int>(items.size()); }
    // With indiceIlegible set, only this reading of the selection fails; text() still works, since
    // it uses the field directly.
    int listIndex() const override
    {
        if (indiceIlegible) throw RuntimeError(380, "Invalid property value");
        return indice;
    }
    // -1 is accepted and removes the selection. With four items the valid range is -1 to 3, and a
    // refused value leaves the old selection in place.
    void setListIndex(int i) override
    {
        if (i < -1 || i >= listCount()) throw RuntimeError(380, "Invalid property value");
        indice = i;
    }
    // Relies on indice being below the item count, which holds as long as it is set through the
    // methods.
    std::string text() const override { return indice >= 0 ? items[indice].texto : std::string(); }
    void setEnabled(bool h) override { habilitada = h; }

    std::vector<std::string> textos() const
    {
        std::vector<std::string> t;
        for (const Item& i : items) t.push_back(i.texto);
        return t;
    }
    // Adds an item with its data and selects it, as a user's pick does.
    void elegir(const std::string& texto, std::int32_t dato = 0)
    {
        items.push_back({texto, dato});
        indice = listCount() - 1;
    }

    std::vector<Item> items;
    int indice = -1;
    bool habilitada = false;
    bool indiceIlegible = false;

private:
    // Checks the position before the cast, because a negative int would turn into a huge unsigned
    // index.
    std::size_t comprobar(int i) const
    {
        if (i < 0 || i >= listCount()) throw RuntimeError(381, "Invalid property array index");
        return static_cast<std::size_t>(i);
    }
};

// Answers "... FROM <TABLE> ..." with the rows given for that table; an
// unknown table fails as the engine does. Records each statement and its
// parameters.
class ConsultaEnMemoria : public ConsultaBaseDatos {
public:
    std::map<std::string, std::vector<FilaConsulta>> tablas;
    std::vector<std::string> sentencias;
    std::vector<std::vector<Value>> parametros;

protected:
    // Statement and parameters are recorded before the lookup, so a failing query leaves its trace
    // too.
    std::vector<FilaConsulta> leerFilas(const std::string& sql, const std::vector<Value>& p) override
    {
        sentencias.push_back(sql);
        parametros.push_back(p);
        // The search needs upper-case FROM with a blank on each side; the 6 is the length of that
        // text. "SELECT * FROM LISTA_PERIODOS ORDER BY ORDEN" gives "LISTA_PERIODOS", and a name
        // at the very end is taken whole.
        const std::size_t desde = sql.find(" FROM ");
        std::string tabla = desde == std::string::npos ? std::string() : sql.substr(desde + 6);
        tabla = tabla.substr(0, tabla.find(' '));
        auto it = tablas.find(tabla);
        if (it == tablas.end()) throw RuntimeError(3078, "No se encuentra la tabla o consulta '" + tabla + "'.");
        // Conditions, ordering and parameters are not applied: all rows come back in the order
        // given, so a test must supply them already filtered and sorted.
        return it->second;
    }
};

// Columns keep the order in which they are written.
inline FilaConsulta fila(std::initializer_list<std::pair<const char*, Value>> campos)
{
    FilaConsulta f;
    for (const auto& [n, v] : campos) f.push_back({n, v});
    return f;
}

// The rows of LISTA_PERIODOS in catalogue order (TIPO_PERIODO, then ORDEN).
inline std::vector<FilaConsulta> filasListaPeriodos()
{
    struct P { const char* tipo; int orden; const char* valor; int ini, fin, dias; const char* cas; const char* eus; };
    // The code in the third column identifies a period and is unique, while "M" is both the type
    // of all the months and the code of March. February has 28 days here; the leap day is added
    // when dates are computed.
    static const P periodos[] = {
        {"A", 1, "0", 1, 12, 31, "Anual", "Urtekoa"},
        {"M", 1, "E", 1, 1, 31, "Enero", "Urtarrila"},
        {"M", 2, "F", 2, 2, 28, "Febrero", "Otsaila"},
        {"M", 3, "M", 3, 3, 31, "Marzo", "Martxoa"},
        {"M", 4, "B", 4, 4, 30, "Abril", "Apirila"},
        {"M", 5, "Y", 5, 5, 31, "Mayo", "Maiatza"},
        {"M", 6, "J", 6, 6, 30, "Junio", "Ekaina"},
        {"M", 7, "U", 7, 7, 31, "Julio", "Uztaila"},
        {"M", 8, "G", 8, 8, 31, "Agosto", "Abuztua"},
        {"M", 9, "S", 9, 9, 30, "Septiembre", "Iraila"},
        {"M", 10, "O", 10, 10, 31, "Octubre", "Urria"},
        {"M", 11, "N", 11, 11, 30, "Noviembre", "Azaroa"},
        {"M", 12, "D", 12, 12, 31, "Diciembre", "Abendua"},
        {"T", 1, "1", 1, 3, 31, "Primer trimestre", "Lehen hiruhilekoa"},
        {"T", 2, "2", 4, 6, 30, "Segundo trimestre", "Bigarren hiruhilekoa"},
        {"T", 3, "3", 7, 9, 30, "Tercer trimestre", "Hirugarren hiruhilekoa"},
        {"T", 4, "4", 10, 12, 31, "Cuarto trimestre", "Laugarren hiruhilekoa"},
    };
    std::vector<FilaConsulta> filas;
    for (const P& p : periodos)
        filas.push_back(fila({{"TIPO_PERIODO", Value(p.tipo)},
                              {"ORDEN", Value(p.orden)},
                              {"VALOR", Value(p.valor)},
                              {"MESINI", Value(p.ini)},
                              {"MESFIN", Value(p.fin)},
                              {"DIAS", Value(p.dias)},
                              {"TXTCAS", Value(p.cas)},
                              {"TXTEUS", Value(p.eus)}}));
    return filas;
}

// A period object initialised as the programs do it, over the catalogue above.
inline void inicializar(clsControlPeriodo& c, const std::string& rdm = "", bool rg = true,
                        std::int32_t vigente = 2010)
{
    // This service lives only for the call, so the period object must load all it needs from it
    // during Inicializar. LISTA_PERIODOS is the only table given; a query on another one would
    // raise error 3078.
    ConsultaEnMemoria bd;
    bd.tablas["LISTA_PERIODOS"] = filasListaPeriodos();
    c.Inicializar(vigente, true, bd, rdm, rg);
}

// An object-definition manager with definitions given per object: property
// name to memory type ("STR", "CUR", "LNG", "BOO").
class GestorObjetosPrueba : public GestorObjetos {
public:
    std::map<std::string, std::map<std::string, std::string>> definiciones;

    // Hands a stored property to the caller through valor, which also serves as input: the type it
    // holds on entry is checked against the definition. On failure it is left as it was.
    bool RecuperarValor(const std::string& objeto, const std::string& propiedad, Value& valor,
                        const CollectionPtr& instancia) override
    {
        const Value* guardado = instancia ? instancia->find(propiedad) : nullptr;
        auto def = definiciones.find(objeto);
        if (def == definiciones.end() || !guardado) {
            showMessage(MsgIcon::Information, MsgButtons::OK, "Recuperar Valor", "Invalid procedure call or argument");
            return false;
        }
        // The lookup by operator[] adds an empty type for an undefined property; such a property
        // skips the text check and is read as it stands.
        const std::string tipo = def->second[propiedad];
        // A text property needs a variable that already holds text. The mismatch is answered with
        // false alone, without a box.
        if (tipo == "STR" && !valor.asString()) return false;
        valor = *guardado;
        return true;
    }

    // Adds one amount to the box table under a key made from its number. True means that nothing
    // went wrong, not that an item was added: text properties, zero amounts and numbers below 1
    // are passed over with true.
    bool booAgregarItemTablaPartidas(std::int16_t partida, const std::string& objeto, const std::string& propiedad,
                                     const CollectionPtr& instancia, const CollectionPtr& tabla) override
    {
        auto def = definiciones.find(objeto);
        if (def == definiciones.end()) {
            showMessage(MsgIcon::Information, MsgButtons::OK, "", "No se encuentra el objeto '" + objeto + "'.");
            return false;
        }
        if (def->second[propiedad] == "STR") return true;
        const Value* v = instancia ? instancia->find(propiedad) : nullptr;
        std::string texto;
        // Only a non-zero currency value produces text, with two decimals, so 12.5 becomes
        // "12.50". A missing value or one of another type stays empty and is skipped below.
        if (v && v->asCurrency() && v->asCurrency()->raw() != 0) texto = v->asCurrency()->toFixed(2);
        if (partida < 1 || texto.empty()) return true;
        const std::string clave = "K_" + std::to_string(partida);
        // A box number can be filled only once. For a second amount in box 7, "K_7" is already
        // there: the first stays, a box is shown and the answer is false.
        if (tabla->contains(clave)) {
            showMessage(MsgIcon::Information, MsgButtons::OK, "booAgregarItemTablaPartidas",
                        "This key is already associated with an element of this collection");
            return false;
        }
        CollectionPtr item = Collection::create();
        item->add(Value(std::to_string(partida)), "PARTIDA");
        item->add(Value(texto), "VALOR");
        tabla->add(item, clave);
        return true;
    }
};

// Reads the collection in its own order, so a comparison checks the order as well as the contents.
// The pointer must not be null.
inline std::vector<std::string> textos(const CollectionPtr& c)
{
    std::vector<std::string> t;
    for (const Collection::Entry& e : *c) t.push_back(e.value.toText());
    return t;
}

inline std::vector<std::string> claves(const CollectionPtr& c)
{
    std::vector<std::string> t;
    for (const Collection::Entry& e : *c) t.push_back(e.key);
    return t;
}

} // namespace prueba
} // namespace kovel::periods
