// The reporting convention of the screen validations, the run of their
// rules under one trap, and the five checks the validations share.
#include "vat/validaciones_comun.h"

#include "vat/calculos_comun.h"
#include "vat/estado_iva.h"

#include "errors/lista_errores.h"
#include "objects/gestor_objetos.h"
#include "objects/objetos_comun.h"
#include "platform/text.h"

#include <map>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Currency;

namespace ValidacionesIVA {

void AgregarError(const std::shared_ptr<clsListaErrores>& p_objListaErrores, std::int32_t p_lngCodigo,
                  const std::string& p_strObjeto, const std::string& p_strCampo,
                  const std::string& p_strCampoAdicional, const std::string& p_strTextoComplementario)
{
    if (!p_objListaErrores)
        throw kovel::RuntimeError(91, "Object variable or With block variable not set");
    std::string objeto = p_strObjeto;
    std::string campo = p_strCampo;
    std::string adicional = p_strCampoAdicional;
    std::string valor;
    std::string valorAdicional;
    std::string texto = p_strTextoComplementario;
    p_objListaErrores->booAgregarError(p_lngCodigo, objeto, 0, campo, adicional, 0, 0, valor, valorAdicional, texto,
                                       nullptr);
}

Reglas::Reglas(std::string p_strTitulo, std::shared_ptr<clsListaErrores> p_objListaErrores,
               bool p_booFallaAlAtrapar)
    : m_strTitulo(std::move(p_strTitulo)), m_objListaErrores(std::move(p_objListaErrores)),
      m_booFallaAlAtrapar(p_booFallaAlAtrapar)
{
}

bool Reglas::paso(const std::function<void()>& p_sentencia)
{
    return m_trap.step(m_strTitulo, p_sentencia);
}

bool Reglas::si(const std::function<bool()>& p_condicion)
{
    // Starts true: a failure before the condition has its value runs the
    // guarded branch.
    bool cumple = true;
    m_trap.step(m_strTitulo, [&] { cumple = p_condicion(); });
    return cumple;
}

bool Reglas::ok() const
{
    return !m_booFallo && (!m_booFallaAlAtrapar || m_trap.ok());
}

void Reglas::informarCodigo(std::int32_t p_lngCodigo, const std::string& p_strObjeto, const std::string& p_strCampo,
                            const std::string& p_strCampoAdicional, bool p_booFalla,
                            const std::string& p_strTextoComplementario)
{
    const bool hecho = m_trap.step(m_strTitulo, [&] {
        AgregarError(m_objListaErrores, p_lngCodigo, p_strObjeto, p_strCampo, p_strCampoAdicional,
                     p_strTextoComplementario);
    });
    if (p_booFalla || !hecho)
        m_booFallo = true;
}

namespace {

// The property names of the object, in definition order.
std::vector<std::string> propiedades(Reglas& r, const std::string& p_strObjeto)
{
    std::vector<std::string> nombres;
    r.paso([&] {
        auto lista = Collection::create();
        gestorObjetosIVA().ObtenerListaPropiedades(p_strObjeto, lista);
        for (const auto& e : *lista)
            nombres.push_back(e.value.toText());
    });
    return nombres;
}

// The amount properties of a defined object, with their negative marks,
// taken once from its definition. A definition never changes while it is
// loaded; a reload makes new definitions, and the weak reference tells.
struct ImportesDefinidos {
    std::weak_ptr<clsDefinicionObjeto> definicion;
    std::vector<std::pair<std::string, bool>> importes;
};

const ImportesDefinidos* importesDefinidos(const std::string& p_strObjeto)
{
    static std::map<std::string, ImportesDefinidos> cache;
    const kovel::CollectionPtr objetos = gestorObjetosIVA().Objetos();
    const kovel::Value* v = objetos ? objetos->find(p_strObjeto) : nullptr;
    auto definicion = v ? v->objectAs<clsDefinicionObjeto>() : nullptr;
    if (!definicion)
        return nullptr;   // the manager's own calls show what is missing
    auto& entrada = cache[kovel::text::ucase(p_strObjeto)];
    if (entrada.definicion.lock() != definicion) {
        entrada.definicion = definicion;
        entrada.importes.clear();
        auto lista = Collection::create();
        gestorObjetosIVA().ObtenerListaPropiedades(p_strObjeto, lista);
        for (const auto& e : *lista) {
            const std::string propiedad = e.value.toText();
            if (gestorObjetosIVA().strTipoDato(p_strObjeto, propiedad) == "IMPORTE")
                entrada.importes.emplace_back(propiedad, gestorObjetosIVA().booAdmiteNegativo(p_strObjeto, propiedad));
        }
    }
    return &entrada;
}

// The amount properties of the object with their values, each visited in
// definition order with its negative mark. A failure while the data type is
// read counts as an amount. A value is taken from the instance when it holds
// an amount; anything else goes through the object manager, which shows it.
template <class Visita>
void recorrerImportes(Reglas& r, const std::string& p_strObjeto, const CollectionPtr& p_colDatos, Visita visita)
{
    const ImportesDefinidos* definidos = nullptr;
    CollectionPtr instancia;
    try {
        definidos = importesDefinidos(p_strObjeto);
        instancia = calculos_detalle::instancia(p_colDatos, p_strObjeto);
    } catch (...) {
        // The property walk below meets the same failure and shows it.
        definidos = nullptr;
    }
    if (definidos && instancia) {
        // Plain names, not structured bindings: clang 14 cannot capture those in the lambda.
        for (const auto& importe : definidos->importes) {
            const auto& propiedad = importe.first;
            const bool admiteNegativo = importe.second;
            Currency valor{};
            r.paso([&] {
                const kovel::Value* v = instancia->find(propiedad);
                const Currency* c = v ? v->asCurrency() : nullptr;
                if (c)
                    valor = *c;
                else
                    gestorObjetosIVA().RecuperarValor(p_strObjeto, propiedad, valor, instancia);
            });
            visita(propiedad, valor, admiteNegativo);
        }
        return;
    }
    for (const auto& propiedad : propiedades(r, p_strObjeto)) {
        if (!r.si([&] { return gestorObjetosIVA().strTipoDato(p_strObjeto, propiedad) == "IMPORTE"; }))
            continue;
        Currency valor{};
        r.paso([&] {
            gestorObjetosIVA().RecuperarValor(p_strObjeto, propiedad, valor,
                                              calculos_detalle::instancia(p_colDatos, p_strObjeto));
        });
        // Asked only of a negative amount; a failure counts as not admitted.
        bool admiteNegativo = false;
        if (valor < Currency{})
            r.paso([&] { admiteNegativo = gestorObjetosIVA().booAdmiteNegativo(p_strObjeto, propiedad); });
        visita(propiedad, valor, admiteNegativo);
    }
}

// The instance's item under the name as an amount; zero when it is missing
// or is no amount.
Currency importeDirecto(const CollectionPtr& p_colObjeto, const std::string& p_strPropiedad)
{
    const kovel::Value* v = objetos_detalle::exigir(p_colObjeto)->find(p_strPropiedad);
    if (!v)
        return Currency{};
    return v->toCurrency().value_or(Currency{});
}

} // namespace

bool booLimiteImportes(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                       const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    Reglas r("Límite importes", p_objListaErrores, false);
    recorrerImportes(r, p_strObjeto, p_colDatos, [&](const std::string& propiedad, Currency valor, bool) {
        if (r.si([&] { return valor > kImporteMaximo; }))
            r.informar<21>(p_strObjeto, propiedad, propiedad);
    });
    return r.ok();
}

bool booNegativoImportes(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                         const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    Reglas r("Negativo importes", p_objListaErrores, false);
    recorrerImportes(r, p_strObjeto, p_colDatos, [&](const std::string& propiedad, Currency valor, bool admite) {
        if (r.si([&] { return valor < Currency{} && !admite; }))
            r.informar<43>(p_strObjeto, propiedad, propiedad);
    });
    return r.ok();
}

bool booValidarObligatorios(const std::string& p_strObjeto, const CollectionPtr& p_colObjeto,
                            const std::shared_ptr<clsListaErrores>& p_objListaErrores)
{
    Reglas r("Campos obligatorios", p_objListaErrores);
    for (const auto& propiedad : propiedades(r, p_strObjeto)) {
        // A trapped failure stops the loop at its next turn, as a report does.
        if (!r.ok())
            break;
        if (r.si([&] { return gestorObjetosIVA().booErrorDatoObligatorio(p_strObjeto, propiedad, p_colObjeto); }))
            r.informar<1>(p_strObjeto, propiedad, propiedad);
    }
    return r.ok();
}

bool booExistenImportesProhibidos(const std::string& p_strObjeto, const CollectionPtr& p_colObjeto,
                                  const std::shared_ptr<clsListaErrores>& p_objListaErrores,
                                  std::int32_t p_lngCodigo, const std::vector<std::string>& p_vecPropiedades)
{
    bool existen = false;
    kovel::ErrorTrap trap;
    for (const auto& elemento : p_vecPropiedades) {
        std::string propiedad;
        bool distinto = true;
        trap.step("booExistenImportesProhibidos", [&] {
            propiedad = kovel::text::ucaseTrim(elemento);
            distinto = importeDirecto(p_colObjeto, propiedad) != Currency{};
        });
        if (distinto) {
            // The code is the caller's; its row is held where the caller
            // names it.
            trap.step("booExistenImportesProhibidos",
                      [&] { AgregarError(p_objListaErrores, p_lngCodigo, p_strObjeto, propiedad); });
            existen = true;
        }
    }
    return existen;
}

bool booHayAlgunImporte(const std::string& /*p_strObjeto*/, const CollectionPtr& p_colObjeto,
                        const std::vector<std::string>& p_vecPropiedades)
{
    kovel::ErrorTrap trap;
    for (const auto& elemento : p_vecPropiedades) {
        bool distinto = true;
        trap.step("booHayAlgunImporte",
                  [&] { distinto = importeDirecto(p_colObjeto, kovel::text::ucaseTrim(elemento)) != Currency{}; });
        if (distinto)
            return true;
    }
    return false;
}

} // namespace ValidacionesIVA
