// Tests of ZEG_COL: the presence probes never fail and never change the
// collection; keys are taken in key form (upper case, trimmed).
#include "common/zeg_col.h"

#include "platform/testing/values.h"

#include <gtest/gtest.h>

namespace {

using kovel::testing::keys;

// Needs no content: the probes only care whether an object is there.
struct Objeto {};

// One entry for each kind the probes must tell apart: a number, an object entry whose pointer is
// null, a real object and a text.
kovel::CollectionPtr coleccionDePrueba()
{
    auto col = kovel::Collection::create();
    col->add(kovel::Value(5), "NUMERO");
    col->add(kovel::Value::object(std::shared_ptr<Objeto>()), "VACIO");
    col->add(kovel::Value::object(std::make_shared<Objeto>()), "OBJETO");
    col->add(kovel::Value("x"), "ABC");
    return col;
}

TEST(BooAgregarClave, AnswersPresenceAndKeepsTheCollection)
{
    auto col = coleccionDePrueba();
    // The keys are taken before the probes, since asking for a missing key must not leave it in
    // the collection.
    const auto antes = keys(col);
    EXPECT_TRUE(ZEG_COL::booAgregarClave("  abc  ", col));
    EXPECT_EQ(keys(col), antes);
    EXPECT_FALSE(ZEG_COL::booAgregarClave("otra", col));
    EXPECT_EQ(keys(col), antes);
    EXPECT_FALSE(ZEG_COL::booAgregarClave("x", nullptr));
}

// A key and the answer of each probe: objeto is true for an object that is not null, valor for any
// entry with that key, claveObjeto for an object entry even when its pointer is null.
struct CasoPresencia {
    std::string clave;
    bool objeto;
    bool valor;
    bool claveObjeto;
    friend void PrintTo(const CasoPresencia& c, std::ostream* os) { *os << ::testing::PrintToString(c.clave) << " | " << ::testing::PrintToString(c.objeto) << " | " << ::testing::PrintToString(c.valor) << " | " << ::testing::PrintToString(c.claveObjeto); }
};

class PresenciaTest : public ::testing::TestWithParam<CasoPresencia> {};

TEST_P(PresenciaTest, EachProbeAnswersItsOwnQuestion)
{
    const auto& c = GetParam();
    auto col = coleccionDePrueba();
    EXPECT_EQ(ZEG_COL::booExisteObjeto(col, c.clave), c.objeto);
    EXPECT_EQ(ZEG_COL::booExisteValor(c.clave, col), c.valor);
    EXPECT_EQ(ZEG_COL::booExisteClaveObjeto(c.clave, col), c.claveObjeto);
    EXPECT_EQ(col->count(), 4);
}

// VACIO is the telling case: its key exists and holds an object entry, yet there is no object, so
// only booExisteObjeto says no.
INSTANTIATE_TEST_SUITE_P(Casos, PresenciaTest,
                         ::testing::Values(CasoPresencia{"numero", false, true, false},
                                           CasoPresencia{" vacio ", false, true, true},
                                           CasoPresencia{"Objeto", true, true, true},
                                           CasoPresencia{"falta", false, false, false}));

TEST(Presencia, AnAbsentCollectionHoldsNothing)
{
    EXPECT_FALSE(ZEG_COL::booExisteObjeto(nullptr, "a"));
    EXPECT_FALSE(ZEG_COL::booExisteValor("a", nullptr));
    EXPECT_FALSE(ZEG_COL::booExisteClaveObjeto("a", nullptr));
}

TEST(VaciarColeccion, EmptiesSoThatTheSameKeysCanBeAddedAgain)
{
    ZEG_COL::VaciarColeccion(nullptr);   // nothing happens
    auto col = coleccionDePrueba();
    ZEG_COL::VaciarColeccion(col);
    EXPECT_EQ(col->count(), 0);
    // Adding under the old keys shows that the keys went together with the values.
    EXPECT_NO_THROW(col->add(kovel::Value(1), "NUMERO"));
    EXPECT_NO_THROW(col->add(kovel::Value(2), "ABC"));
}

} // namespace
