// clsgestorObjetos: object instances and their typed values. An instance is
// created with every property at its default; reading and writing check the
// type of the caller's value against the property's memory type, so a long
// never lands in a currency property and a text never in a Boolean one.
//
// A caller's variable carries its declared type as the type of the Value it
// holds: a Value holding a Currency is a currency variable, and so on. The
// typed overloads wrap the caller's plain C++ variable in such a Value.
#include "objects/gestor_objetos.h"

#include "objects/objetos_comun.h"
#include "platform/codepage.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"

using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;
namespace text = kovel::text;
using namespace objetos_detalle;

bool clsgestorObjetos::booTipoCompatible(const Value& p_valor, const std::string& p_strTipo)
{
    if (p_strTipo == "CUR")
        return p_valor.asCurrency() != nullptr;
    if (p_strTipo == "BOO")
        return p_valor.asBool() != nullptr;
    if (p_strTipo == "STR")
        return p_valor.asString() != nullptr;
    if (p_strTipo == "LNG")
        return p_valor.asLong() != nullptr;
    return true;   // any other memory type (or none) has no type test
}

bool clsgestorObjetos::RecuperarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                      Value& p_valor, const CollectionPtr& p_Objeto)
{
    ErrorTrap trap;
    std::shared_ptr<clsDefinicionObjeto> def;
    if (!trap.step("Recuperar Valor", [&] { def = definicion(p_strObjeto); }))
        return false;
    const std::string tipo = def->strTipoMemoria(p_strPropiedad);
    if (!booTipoCompatible(p_valor, tipo)) {
        kovel::showInformation("Recuperar Valor", "Intenta recuperar la propiedad '" + p_strPropiedad + "' " +
                                                      "del objeto '" + p_strObjeto + "' " +
                                                      "una variable que no es del tipo '" + tipo + "'");
        return false;
    }
    trap.step("Recuperar Valor", [&] { p_valor = exigir(p_Objeto)->item(p_strPropiedad); });
    return false;
}

namespace {

// Runs the Value form of reading on a plain variable: the variable changes
// only when a value of its own type came back.
template <class T, class Get>
void recuperarTipado(clsgestorObjetos& g, const std::string& o, const std::string& p, T& variable,
                     const CollectionPtr& inst, Get get)
{
    Value v(variable);
    g.RecuperarValor(o, p, v, inst);
    if (auto* x = get(v))
        variable = *x;
}

} // namespace

bool clsgestorObjetos::RecuperarValor(const std::string& o, const std::string& p, std::int32_t& v,
                                      const CollectionPtr& inst)
{
    recuperarTipado(*this, o, p, v, inst, [](const Value& x) { return x.asLong(); });
    return false;
}

bool clsgestorObjetos::RecuperarValor(const std::string& o, const std::string& p, kovel::Currency& v,
                                      const CollectionPtr& inst)
{
    recuperarTipado(*this, o, p, v, inst, [](const Value& x) { return x.asCurrency(); });
    return false;
}

bool clsgestorObjetos::RecuperarValor(const std::string& o, const std::string& p, bool& v, const CollectionPtr& inst)
{
    recuperarTipado(*this, o, p, v, inst, [](const Value& x) { return x.asBool(); });
    return false;
}

bool clsgestorObjetos::RecuperarValor(const std::string& o, const std::string& p, std::string& v,
                                      const CollectionPtr& inst)
{
    recuperarTipado(*this, o, p, v, inst, [](const Value& x) { return x.asString(); });
    return false;
}

bool clsgestorObjetos::AsignarValor(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                    const Value& p_valor, const CollectionPtr& p_Objeto)
{
    ErrorTrap trap;
    std::shared_ptr<clsDefinicionObjeto> def;
    if (!trap.step("Asignar Valor", [&] { def = definicion(p_strObjeto); }))
        return false;
    const std::string tipo = def->strTipoMemoria(p_strPropiedad);
    if (!booTipoCompatible(p_valor, tipo)) {
        kovel::showInformation("Asignar Valor", "Intenta asignar a la propiedad '" + p_strPropiedad + "' " +
                                                    "del objeto '" + p_strObjeto + "' " +
                                                    "una variable que no es del tipo '" + tipo + "'");
        return false;
    }
    // The removal fails when the instance lacks the property, so a write
    // never adds a property the instance did not hold.
    trap.step("Asignar Valor", [&] {
        exigir(p_Objeto)->remove(p_strPropiedad);
        p_Objeto->add(p_valor, p_strPropiedad);
    });
    return false;
}

bool clsgestorObjetos::AsignarValores(const std::string& p_strObjeto,
                                      const std::vector<std::pair<std::string, Value>>& p_colValores,
                                      const CollectionPtr& p_Objeto)
{
    if (booAsignarEnSuSitio(p_strObjeto, p_colValores, p_Objeto))
        return false;
    for (const auto& [propiedad, valor] : p_colValores)
        AsignarValor(p_strObjeto, propiedad, valor, p_Objeto);
    return false;
}

bool clsgestorObjetos::booAsignarEnSuSitio(const std::string& p_strObjeto,
                                           const std::vector<std::pair<std::string, Value>>& p_colValores,
                                           const CollectionPtr& p_Objeto)
{
    if (!p_Objeto || p_colValores.empty())
        return false;
    std::shared_ptr<clsDefinicionObjeto> def;
    try {
        def = definicion(p_strObjeto);
    } catch (...) {
        return false;   // the writes one by one show why
    }
    const kovel::Collection& instancia = *p_Objeto;
    const int total = instancia.count();
    const int cuantos = static_cast<int>(p_colValores.size());
    if (cuantos > total)
        return false;
    // The instance's last items are the properties, in the order given and
    // under the very keys each write would give them (keys are unique, so
    // each is the item that write would remove), and every write would pass
    // its type check without a box.
    for (int i = 0; i < cuantos; ++i) {
        const auto& [propiedad, valor] = p_colValores[static_cast<std::size_t>(i)];
        if ((instancia.begin() + (total - cuantos + i))->key != propiedad)
            return false;
        std::string tipo;
        if (!def->booTipoMemoriaSinAviso(propiedad, tipo) || !booTipoCompatible(valor, tipo))
            return false;
    }
    for (int i = 0; i < cuantos; ++i)
        p_Objeto->item(total - cuantos + i + 1) = p_colValores[static_cast<std::size_t>(i)].second;
    return true;
}

bool clsgestorObjetos::booCrearObjeto(const std::string& p_strObjeto, const CollectionPtr& p_Objeto)
{
    bool resultado = false;
    ErrorTrap trap;
    trap.step("Crear Objeto", [&] { resultado = definicion(p_strObjeto)->booCrearObjeto(exigir(p_Objeto)); });
    return resultado && trap.ok();
}

bool clsgestorObjetos::booVacio(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                const CollectionPtr& p_Objeto)
{
    bool resultado = false;
    ErrorTrap trap;
    const std::string tipo = strTipoMemoria(p_strObjeto, p_strPropiedad);
    trap.step("Comprobar campo vacío", [&] {
        // The variables start at zero or empty, so a property the instance
        // lacks counts as empty (after the box of the failed read).
        if (tipo == "CUR") {
            Value v = kovel::Currency();
            RecuperarValor(p_strObjeto, p_strPropiedad, v, p_Objeto);
            resultado = v.asCurrency() && v.asCurrency()->raw() == 0;
        } else if (tipo == "LNG") {
            Value v = std::int32_t(0);
            RecuperarValor(p_strObjeto, p_strPropiedad, v, p_Objeto);
            resultado = v.asLong() && *v.asLong() == 0;
        } else if (tipo == "BOO") {
            resultado = false;
        } else if (tipo == "STR") {
            Value v = std::string();
            RecuperarValor(p_strObjeto, p_strPropiedad, v, p_Objeto);
            resultado = v.asString() && text::trim(*v.asString()).empty();
        } else {
            kovel::showInformation("Gestor de Objetos", "La propiedad '" + p_strPropiedad + "' del objeto '" +
                                                            p_strObjeto + "' tiene un tipo desconocido '" + tipo +
                                                            "'");
            resultado = false;
        }
    });
    return resultado;
}

Value clsgestorObjetos::varValorDefecto(const std::string& p_strObjeto, const std::string& p_strPropiedad)
{
    Value resultado = std::string();
    ErrorTrap trap;
    trap.step("Valor Por defecto de una Propiedad",
              [&] { resultado = definicion(p_strObjeto)->varValorDefecto(p_strPropiedad); });
    return resultado;
}

bool clsgestorObjetos::booErrorDatoObligatorio(const std::string& p_strObjeto, const std::string& p_strPropiedad,
                                               const CollectionPtr& p_Objeto)
{
    bool resultado = false;
    ErrorTrap trap;
    trap.step("Comprobar campo vacío", [&] {
        if (definicion(p_strObjeto)->booObligatorio(p_strPropiedad))
            resultado = booVacio(p_strObjeto, p_strPropiedad, p_Objeto);
    });
    return resultado;
}

void clsgestorObjetos::ListaValores(const std::string& p_strObjeto, const CollectionPtr& p_Valores,
                                    const CollectionPtr& p_Lista, const std::string& p_strIdioma)
{
    const char* const titulo = "Lista Valores";
    ErrorTrap trap;
    std::shared_ptr<clsDefinicionObjeto> def;
    int total = 0;
    if (!trap.step(titulo, [&] {
            exigir(p_Lista)->clear();
            def = definicion(p_strObjeto);
            total = exigir(def->Propiedades)->count();
        }))
        return;
    // Each property is a step of its own: one the instance does not hold
    // shows its box and the listing goes on with the next.
    for (int i = 1; i <= total && i <= INT16_MAX; ++i) {
        trap.step(titulo, [&] {
            const std::string nombre = def->strPropiedad(static_cast<std::int16_t>(i));
            const std::string valor = text::trim(exigir(p_Valores)->item(nombre).toText());
            auto entrada = kovel::Collection::create();
            entrada->add(Value(nombre), "PROPIEDAD");
            entrada->add(Value(def->strDescripcion(nombre, p_strIdioma)), "DESCRIPCION");
            entrada->add(Value(valor), "VALOR");
            p_Lista->add(entrada);
        });
    }
}

void clsgestorObjetos::MostrarValoresObjeto(const std::string& p_strRuta, const CollectionPtr& p_Valores,
                                            const std::string& p_strObjeto)
{
    const std::string carpeta = kovel::paths::nativePath(p_strRuta);
    const std::string fichero = kovel::paths::nativePath(p_strRuta + "\\ZEV_" + p_strObjeto + ".TXT");
    // An object name that would climb out of the folder, or a link in it
    // that leads elsewhere, writes nothing.
    if (!kovel::paths::writeStaysInside(carpeta, fichero))
        return;

    // Lines up to a failure are kept: the listing stops there silently.
    std::string contenido;
    try {
        auto nombres = kovel::Collection::create();
        definicion(p_strObjeto)->ObtenerListaPropiedades(nombres);
        for (int i = 1; i <= nombres->count(); ++i) {
            const std::string nombre = nombres->item(i).toText();
            contenido += nombre + "=" + exigir(p_Valores)->item(nombre).toText() + "\r\n";
        }
    } catch (...) {
    }
    // The values are a taxpayer's data: the file is private to the user.
    kovel::files::writeFileAtomically(
        fichero, kovel::codepage::fromUtf8Lossy(contenido, kovel::codepage::CodePage::Windows1252), 0600);
}
