// The map writer: after a mold or without one, the map it leaves is the one
// adding every entry to an empty map leaves (keys, values, order, and the
// failure of a key already there), however the entries differ from the mold.
#include "objects/escritor_mapa.h"

#include "platform/runtime_error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

namespace {

using Entradas = std::vector<std::pair<std::string, std::string>>;

// The entries of a map as key and text, in order.
Entradas entradas(const Collection& p_col)
{
    Entradas r;
    for (const Collection::Entry& e : p_col)
        r.emplace_back(e.key, e.value.toText());
    return r;
}

CollectionPtr mapaDe(const Entradas& p_entradas)
{
    auto m = Collection::create();
    for (const auto& [clave, texto] : p_entradas)
        m->add(Value(texto), clave);
    return m;
}

// Writes the entries through a writer after the mold and checks the map
// against the one adding them gives; returns whether the writer followed
// the mold.
bool escribir(const CollectionPtr& p_colMolde, const Entradas& p_entradas, const CollectionPtr& p_colMapa)
{
    clsEscritorMapa escritor(p_colMapa, p_colMolde);
    for (const auto& [clave, texto] : p_entradas)
        escritor.Agregar(Value(texto), clave);
    escritor.Terminar();
    return escritor.booSegunMolde();
}

// Forty entries, past the size where the map keeps an index.
Entradas muchas(const char* p_strPrefijo)
{
    Entradas r;
    for (int i = 1; i <= 40; ++i)
        r.emplace_back("K_" + std::to_string(i), p_strPrefijo + std::to_string(i));
    return r;
}

TEST(EscritorMapa, SinMoldeVaciaElMapaYAgregaEnOrden)
{
    auto mapa = mapaDe({{"VIEJA", "x"}});
    EXPECT_FALSE(escribir(nullptr, {{"K_2", "b"}, {"K_1", "a"}}, mapa));
    EXPECT_EQ(entradas(*mapa), (Entradas{{"K_2", "b"}, {"K_1", "a"}}));
}

TEST(EscritorMapa, ConElMismoOrdenDelMoldeEscribeLosValoresEnSuSitio)
{
    const Entradas antes = muchas("a");
    const CollectionPtr molde = clsEscritorMapa::colMolde(*mapaDe(antes));
    auto mapa = mapaDe({{"OTRA", "x"}});
    const Entradas ahora = muchas("b");
    EXPECT_TRUE(escribir(molde, ahora, mapa));
    EXPECT_EQ(entradas(*mapa), ahora);
    // Found by key as well as by place; the mold itself keeps no value.
    EXPECT_EQ(mapa->item("K_17"), Value("b17"));
    EXPECT_EQ(mapa->indexOf("K_40"), 40);
    EXPECT_TRUE(molde->item("K_17").isEmpty());
}

TEST(EscritorMapa, UnaClaveDistintaDejaLoEscritoYSigueAgregando)
{
    const CollectionPtr molde = clsEscritorMapa::colMolde(*mapaDe(muchas("a")));
    Entradas ahora = muchas("b");
    ahora[20].first = "K_NUEVA";   // the 21st key is not the mold's
    ahora.emplace_back("K_41", "b41");
    auto mapa = Collection::create();
    EXPECT_FALSE(escribir(molde, ahora, mapa));
    EXPECT_EQ(entradas(*mapa), ahora);
    EXPECT_EQ(mapa->indexOf("K_NUEVA"), 21);
    EXPECT_FALSE(mapa->contains("K_21"));
    EXPECT_EQ(mapa->indexOf("K_41"), 41);
}

TEST(EscritorMapa, MenosEntradasQueElMoldeNoDejanLasDelMolde)
{
    const CollectionPtr molde = clsEscritorMapa::colMolde(*mapaDe(muchas("a")));
    Entradas ahora = muchas("b");
    ahora.resize(25);
    auto mapa = Collection::create();
    EXPECT_FALSE(escribir(molde, ahora, mapa));
    EXPECT_EQ(entradas(*mapa), ahora);
    EXPECT_FALSE(mapa->contains("K_26"));
}

TEST(EscritorMapa, MasEntradasQueElMoldeSeAgreganDetras)
{
    const CollectionPtr molde = clsEscritorMapa::colMolde(*mapaDe({{"K_1", "a"}, {"K_2", "a"}}));
    const Entradas ahora = {{"K_1", "b"}, {"K_2", "b"}, {"K_3", "b"}};
    auto mapa = Collection::create();
    EXPECT_FALSE(escribir(molde, ahora, mapa));
    EXPECT_EQ(entradas(*mapa), ahora);
}

TEST(EscritorMapa, UnaClaveRepetidaFallaComoAlAgregar)
{
    const CollectionPtr molde = clsEscritorMapa::colMolde(*mapaDe(muchas("a")));
    auto mapa = Collection::create();
    clsEscritorMapa escritor(mapa, molde);
    escritor.Agregar(Value("b1"), "K_1");
    escritor.Agregar(Value("b2"), "K_2");
    // The mold's third key is K_3: a key already written is refused.
    try {
        escritor.Agregar(Value("otra"), "k_1");
        FAIL() << "a repeated key was accepted";
    } catch (const kovel::RuntimeError& e) {
        EXPECT_EQ(e.number(), 457);
    }
    escritor.Agregar(Value("b3"), "K_3");
    escritor.Terminar();
    EXPECT_EQ(entradas(*mapa), (Entradas{{"K_1", "b1"}, {"K_2", "b2"}, {"K_3", "b3"}}));
}

TEST(EscritorMapa, UnaSalidaPorFalloDejaSoloLoEscrito)
{
    const CollectionPtr molde = clsEscritorMapa::colMolde(*mapaDe(muchas("a")));
    auto mapa = Collection::create();
    try {
        clsEscritorMapa escritor(mapa, molde);
        escritor.Agregar(Value("b1"), "K_1");
        escritor.Agregar(Value("b2"), "K_2");
        throw std::runtime_error("a step failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(entradas(*mapa), (Entradas{{"K_1", "b1"}, {"K_2", "b2"}}));
}

TEST(EscritorMapa, SinMoldeAgregaAlMapaTalComoEsta)
{
    auto mapa = mapaDe({{"K_9", "x"}});
    {
        clsEscritorMapa escritor(mapa);
        escritor.Agregar(Value("a"), "K_1");
    }
    EXPECT_EQ(entradas(*mapa), (Entradas{{"K_9", "x"}, {"K_1", "a"}}));
}

TEST(EscritorMapa, LaClaveSeGuardaComoLlegaAunqueElMoldeLaTengaEnOtraCaja)
{
    // Keys match a collection whatever their case; the map must keep the
    // key as written, so a mold key in another case is no match.
    const CollectionPtr molde = clsEscritorMapa::colMolde(*mapaDe({{"k_1", "a"}, {"K_2", "a"}}));
    auto mapa = Collection::create();
    EXPECT_FALSE(escribir(molde, {{"K_1", "b"}, {"K_2", "b"}}, mapa));
    EXPECT_EQ(mapa->keyAt(1), "K_1");
    EXPECT_EQ(entradas(*mapa), (Entradas{{"K_1", "b"}, {"K_2", "b"}}));
}

} // namespace
