// clsMapaReutilizable (see mapa_reutilizable.h).
#include "print-module/comun/mapa_reutilizable.h"

#include "print-module/comun/cls_comun.h"
#include "print-module/comun/contador_cajas.h"
#include "print-module/core/principal.h"

#include "objects/definicion_objeto.h"
#include "objects/gestor_objetos.h"
#include "periods/control_partidas.h"
#include "platform/error_trap.h"

namespace tormik {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

namespace {

// A copy that shares no nested collection with the original (the box table
// and its entries are collections of their own).
CollectionPtr copiaProfunda(const Collection& p_col)
{
    auto copia = std::make_shared<Collection>(p_col);
    for (int i = 1; i <= copia->count(); ++i) {
        const Value& v = p_col.item(i);
        if (auto anidada = v.objectAs<Collection>()) copia->item(i) = Value::object(copiaProfunda(*anidada));
    }
    return copia;
}

std::shared_ptr<clsDefinicionObjeto> definicionDe(clsgestorObjetos& p_objGestor, const std::string& p_strObjeto)
{
    const CollectionPtr definiciones = p_objGestor.Objetos();
    const Value* v = definiciones ? definiciones->find(p_strObjeto) : nullptr;
    return v ? v->objectAs<clsDefinicionObjeto>() : nullptr;
}

const char* const kTablaPartidas = "TABLA_PARTIDAS";

// The object of the return under its name. The return holds the twelve in
// the order of their names (they are added so when it is made), so each is
// tried first at its own place; keys are unique, so the item there whose
// key is the name is the one the lookup would find.
const Value* objetoDe(const Collection& p_colValores, std::size_t p_lngLugar, const std::string& p_strNombre)
{
    const int lugar = static_cast<int>(p_lngLugar) + 1;
    if (p_colValores.keyIs(lugar, p_strNombre))
        return &(p_colValores.begin() + (lugar - 1))->value;
    return p_colValores.find(p_strNombre);
}

} // namespace

bool clsMapaReutilizable::Visto::booIgual(const CollectionPtr& p_col) const
{
    // The weak reference keeps the place of a collection gone from being
    // taken by a new one: a live match is the very collection seen.
    const CollectionPtr visto = col.lock();
    return visto && visto == p_col && visto->revision() == revision;
}

void clsMapaReutilizable::Visto::Anotar(const CollectionPtr& p_col)
{
    col = p_col;
    revision = p_col ? p_col->revision() : 0;
}

clsMapaReutilizable::clsMapaReutilizable(Tipo p_tipo, std::string p_strObjeto,
                                         std::vector<std::string> p_colPropiedades)
    : m_tipo(p_tipo), m_strObjeto(std::move(p_strObjeto)), m_colPropiedades(std::move(p_colPropiedades))
{
}

void clsMapaReutilizable::Olvidar()
{
    m_colBase.reset();
    m_colClaves.clear();
    m_colObjetos.clear();
    m_entregado = Visto();
}

bool clsMapaReutilizable::booVigente(const clsComun& p_objComun, const CollectionPtr& p_colValores) const
{
    if (!m_colBase || !p_colValores || !p_objComun.objGestorObjetos) return false;
    if (m_objGestor.lock() != p_objComun.objGestorObjetos) return false;
    const CollectionPtr definiciones = p_objComun.objGestorObjetos->Objetos();
    if (!definiciones || m_colDefiniciones.lock() != definiciones || definiciones->count() != m_intDefiniciones)
        return false;
    if (m_booConPartidas && m_objPartidas.lock() != Principal::objControlPartidas) return false;
    // The collection of the twelve unchanged means the same twelve objects;
    // each of them unchanged means the same values.
    if (!m_valores.booIgual(p_colValores)) return false;
    const auto& nombres = clsComun::NombresObjetos();
    if (m_colObjetos.size() != nombres.size()) return false;
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        const Value* v = objetoDe(*p_colValores, i, nombres[i]);
        if (!v || !m_colObjetos[i].booIgual(v->objectAs<Collection>())) return false;
    }
    return true;
}

bool clsMapaReutilizable::booObtener(clsComun& p_objComun, bool p_booVigente, const CollectionPtr& p_colValores,
                                     const CollectionPtr& p_colMapa)
{
    if (p_booVigente && p_colMapa) {
        bool booHecho = false;
        auto trap = kovel::ErrorTrap::silent();
        trap.step("Mapa", [&] { booHecho = booRetocar(p_objComun, p_colValores, p_colMapa); });
        if (trap.ok() && booHecho) {
            AnotarEstado(p_objComun, p_colValores, p_colMapa);
            return true;
        }
        // Whatever stood in the way, the whole build gives the answer.
    }
    Olvidar();
    return booConstruir(p_objComun, p_colValores, p_colMapa);
}

bool clsMapaReutilizable::booConstruir(clsComun& p_objComun, const CollectionPtr& p_colValores,
                                       const CollectionPtr& p_colMapa)
{
    CollectionPtr valores = p_colValores;
    CollectionPtr mapa = p_colMapa;
    ++m_lngConstrucciones;
    const auto cajas = ContadorCajas::Instalar();
    const bool booResultado = m_tipo == Tipo::Fichero ? p_objComun.booObtenerMAC_FIC(valores, mapa)
                                                      : p_objComun.booObtenerMAC_IMP(valores, mapa);
    cajas->Retirar();
    if (!booResultado || cajas->lngCajas != 0) return booResultado;

    // Kept only when every entry to rewrite can be found again.
    auto trap = kovel::ErrorTrap::silent();
    trap.step("Mapa", [&] {
        auto gestor = p_objComun.objGestorObjetos;
        auto definicion = gestor ? definicionDe(*gestor, m_strObjeto) : nullptr;
        if (!definicion) return;
        std::vector<std::string> claves;
        for (const std::string& propiedad : m_colPropiedades) {
            if (!definicion->Propiedades->contains(propiedad)) return;
            const std::int32_t contador = definicion->lngContador(propiedad);
            if (contador == 0) {
                claves.emplace_back();
                continue;
            }
            std::string clave = "K_" + std::to_string(contador);
            if (!p_colMapa->contains(clave)) return;
            claves.push_back(std::move(clave));
        }
        if (m_tipo == Tipo::Fichero && booTablaDependiente(p_colValores, *definicion)) return;
        m_colClaves = std::move(claves);
        m_colBase = copiaProfunda(*p_colMapa);
        AnotarEstado(p_objComun, p_colValores, p_colMapa);
    });
    if (!trap.ok()) Olvidar();
    return booResultado;
}

bool clsMapaReutilizable::booTablaDependiente(const CollectionPtr& p_colValores, clsDefinicionObjeto& p_objDefinicion)
{
    // The box rules of a model may read any value; the definitions' own
    // boxes only the properties that have one.
    const auto& reglas = Principal::objControlPartidas;
    m_booConPartidas = true;
    m_objPartidas = reglas;
    const std::string modelo = p_colValores->collection("DECLARACION")->item("MODELO").toText();
    if (reglas && reglas->booModeloTratable(modelo)) return true;
    for (const std::string& propiedad : m_colPropiedades)
        if (p_objDefinicion.lngPartida(propiedad) >= 1) return true;
    return false;
}

bool clsMapaReutilizable::booRetocar(clsComun& p_objComun, const CollectionPtr& p_colValores,
                                     const CollectionPtr& p_colMapa)
{
    auto gestor = p_objComun.objGestorObjetos;
    auto definicion = gestor ? definicionDe(*gestor, m_strObjeto) : nullptr;
    if (!definicion || m_colClaves.size() != m_colPropiedades.size()) return false;
    const CollectionPtr objeto = p_colValores->collection(m_strObjeto);

    // The map handed out last time, untouched since, has every other entry
    // right already; any other map starts from the kept one.
    if (!m_entregado.booIgual(p_colMapa)) *p_colMapa = *m_colBase;
    // The box table is never shared: the caller may rework the one it got.
    if (m_tipo == Tipo::Fichero) {
        const Value* tabla = m_colBase->find(kTablaPartidas);
        const CollectionPtr original = tabla ? tabla->objectAs<Collection>() : nullptr;
        if (!original) return false;
        p_colMapa->item(kTablaPartidas) = Value::object(copiaProfunda(*original));
    }
    for (std::size_t i = 0; i < m_colPropiedades.size(); ++i) {
        if (m_colClaves[i].empty()) continue;
        const std::string& propiedad = m_colPropiedades[i];
        std::string texto = m_tipo == Tipo::Fichero ? definicion->strValorFIC(propiedad, objeto)
                                                    : definicion->strValorPAN(propiedad, objeto, "C");
        p_colMapa->item(m_colClaves[i]) = Value(std::move(texto));
    }
    return true;
}

void clsMapaReutilizable::AnotarEstado(const clsComun& p_objComun, const CollectionPtr& p_colValores,
                                       const CollectionPtr& p_colMapa)
{
    m_objGestor = p_objComun.objGestorObjetos;
    const CollectionPtr definiciones = p_objComun.objGestorObjetos ? p_objComun.objGestorObjetos->Objetos() : nullptr;
    m_colDefiniciones = definiciones;
    m_intDefiniciones = definiciones ? definiciones->count() : 0;
    m_valores.Anotar(p_colValores);
    const auto& nombres = clsComun::NombresObjetos();
    m_colObjetos.assign(nombres.size(), Visto());
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        const Value* v = objetoDe(*p_colValores, i, nombres[i]);
        m_colObjetos[i].Anotar(v ? v->objectAs<Collection>() : nullptr);
    }
    m_entregado.Anotar(p_colMapa);
}

} // namespace tormik
