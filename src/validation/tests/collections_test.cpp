// Tests of clsColeccion, clsColPropiedades, clsTextoIdioma and the observer
// interfaces, including the position bookkeeping that Remove leaves behind.
#include "validation/collections.h"

#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using kovel::Value;

// A under K1, B without key, C under K3.
void fill(clsColeccion& c)
{
    c.Add(Value("A"), "K1");
    // The item without a key sits in the middle, so that positions, key list entries and key
    // lookups can drift apart once something is removed. Several tests below count on exactly this
    // order.
    c.Add(Value("B"));
    c.Add(Value("C"), "K3");
}

// Reads the contents through NewEnum, so one comparison with a list checks order, number and text
// of the items together.
std::vector<std::string> items(clsColeccion& c)
{
    std::vector<std::string> out;
    for (const Value& v : c.NewEnum()) out.push_back(v.toText());
    return out;
}

TEST(Coleccion, KeysPositionsAndItems)
{
    clsColeccion c;
    EXPECT_EQ(c.lngCount(), 0);
    fill(c);
    EXPECT_EQ(c.lngCount(), 3);
    EXPECT_EQ(c.strClave(1), "K1");
    EXPECT_EQ(c.strClave(2), "");
    EXPECT_EQ(c.strClave(3), "K3");
    EXPECT_EQ(c.lngIndice("K3"), 3);
    // Key lookups ignore case: "k1" finds the item added under "K1". Positions count from 1.
    EXPECT_EQ(c.lngIndice("k1"), 1);
    EXPECT_EQ(c.Item(Value("k3")), Value("C"));
    // The type of the Value decides how Item searches. A number is a position, which is the way to
    // reach B here, since it has no key; a text is a key.
    EXPECT_EQ(c.Item(Value(std::int32_t(2))), Value("B"));
    EXPECT_EQ(items(c), (std::vector<std::string>{"A", "B", "C"}));
}

// Lookups that find nothing raise no error. Item gives Empty, strClave gives "" and lngIndice
// gives 0, which cannot be mistaken for a position because those start at 1.
TEST(Coleccion, MissingEntriesGiveNeutralResults)
{
    clsColeccion c;
    fill(c);
    EXPECT_TRUE(c.Item(Value("nada")).isEmpty());
    EXPECT_TRUE(c.Item(Value(std::int32_t(4))).isEmpty());
    EXPECT_EQ(c.strClave(0), "");
    EXPECT_EQ(c.strClave(9), "");
    EXPECT_EQ(c.lngIndice("nada"), 0);
    // B has no key and strClave(2) shows "" for it, yet looking up "" does not find B: an empty
    // text is not a key.
    EXPECT_EQ(c.lngIndice(""), 0);
}

// "k1" equals "K1" when case is ignored, so Add drops the value and the key without an error. A
// stays under its key, and strClave(4) shows that the key list did not grow either.
TEST(Coleccion, DuplicateKeyAddsNothing)
{
    clsColeccion c;
    fill(c);
    c.Add(Value("D"), "k1");
    EXPECT_EQ(c.lngCount(), 3);
    EXPECT_EQ(c.Item(Value("K1")), Value("A"));
    EXPECT_EQ(c.strClave(4), "");
}

TEST(Coleccion, BlankKeyMeansNoKey)
{
    clsColeccion c;
    c.Add(Value("A"), "   ");
    EXPECT_EQ(c.strClave(1), "");
    EXPECT_EQ(c.lngIndice("   "), 0);
}

// Only a key made up of nothing but blanks counts as none. In other keys the blanks are part of
// the key, so " k " finds the item and "K" does not.
TEST(Coleccion, KeysAreUsedAsGiven)
{
    clsColeccion c;
    c.Add(Value("A"), " K ");
    EXPECT_EQ(c.strClave(1), " K ");
    EXPECT_EQ(c.Item(Value(" k ")), Value("A"));
    EXPECT_TRUE(c.Item(Value("K")).isEmpty());
}

// Position 2 is B, the item without a key. Remove raises nothing and leaves all three items in
// place.
TEST(Coleccion, ItemWithoutKeyCannotBeRemoved)
{
    clsColeccion c;
    fill(c);
    c.Remove(Value(std::int32_t(2)));
    EXPECT_EQ(items(c), (std::vector<std::string>{"A", "B", "C"}));
}

// Two records are compared here. strClave reads the key list, which closes up after a removal,
// while lngIndice returns the position noted when the item was added. After K1 goes, K3 is second
// in the key list but still reported at 3.
TEST(Coleccion, RemoveLeavesStalePositionsBehind)
{
    clsColeccion c;
    fill(c);
    c.Remove(Value("K1"));
    EXPECT_EQ(items(c), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(c.lngCount(), 2);
    EXPECT_EQ(c.lngIndice("K3"), 3);      // still its old position
    EXPECT_EQ(c.strClave(1), "");
    EXPECT_EQ(c.strClave(2), "K3");
    // The key list has no third entry: nothing changes.
    c.Remove(Value("K3"));
    EXPECT_EQ(items(c), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(c.lngIndice("K3"), 3);
}

TEST(Coleccion, RemoveOfALaterItemTakesTheKeyListEntryAfterItsOwn)
{
    clsColeccion c;
    c.Add(Value("A"), "K1");
    c.Add(Value("B"), "K2");
    c.Add(Value("C"), "K3");
    c.Add(Value("D"), "K4");
    c.Remove(Value("K1"));    // key list: K2 K3 K4; K2 recorded at 2
    c.Remove(Value("K2"));    // removes key list entry 2 (K3), the map entry and the item of K2
    EXPECT_EQ(items(c), (std::vector<std::string>{"C", "D"}));
    // Taking the second entry out of K2 K3 K4 leaves K2 K4. The key list therefore still names K2,
    // whose item is gone, while the items left are C and D.
    EXPECT_EQ(c.strClave(1), "K2");
    EXPECT_EQ(c.strClave(2), "K4");
}

TEST(Coleccion, RemoveByKeyedPosition)
{
    clsColeccion c;
    fill(c);
    c.Remove(Value(std::int32_t(1)));
    EXPECT_EQ(items(c), (std::vector<std::string>{"B", "C"}));
    // A position past the end is ignored without an error, and the count stays at 2.
    c.Remove(Value(std::int32_t(7)));
    EXPECT_EQ(c.lngCount(), 2);
}

TEST(Coleccion, ObjectsAreStoredAsReferences)
{
    clsColeccion c;
    auto inner = kovel::Collection::create();
    c.Add(Value::object(inner), "OBJ");
    // The text is added after the collection was stored, so the count of 1 read through the stored
    // value shows that both refer to the same object.
    inner->add(Value("x"));
    const auto back = c.Item(Value("OBJ")).objectAs<kovel::Collection>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back.get(), inner.get());
    EXPECT_EQ(back->count(), 1);
}

// Clear also forgets the keys and their positions. Otherwise adding K3 again would be dropped as a
// duplicate, or would be reported at 3 instead of 1.
TEST(Coleccion, ClearStartsAgainFromEmpty)
{
    clsColeccion c;
    fill(c);
    c.Clear();
    EXPECT_EQ(c.lngCount(), 0);
    EXPECT_EQ(c.lngIndice("K3"), 0);
    c.Add(Value("Z"), "K3");
    EXPECT_EQ(c.lngIndice("K3"), 1);
    EXPECT_EQ(c.lngCount(), 1);
}

// --- clsColPropiedades -----------------------------------------------------------

class ColPropiedades : public ::testing::Test {
protected:
    // One entry for each kind of content the typed reads have to tell apart. The order matters
    // too: TypedReads fetches DOS_Y_MEDIO as entry 4, so new entries belong at the end.
    void SetUp() override
    {
        col = kovel::Collection::create();
        col->add(Value(""), "VACIO_TEXTO");
        col->add(Value(), "SIN_VALOR");
        col->add(Value::null(), "NULO");
        col->add(Value(2.5), "DOS_Y_MEDIO");
        col->add(Value(3.5), "TRES_Y_MEDIO");
        col->add(Value("12.5"), "TEXTO_NUM");
        col->add(Value(std::int32_t(70000)), "GRANDE");
        col->add(Value("abc"), "TEXTO");
        col->add(Value("1e12"), "TEXTO_ENORME");
        col->add(Value(1e12), "ENORME");
        props.colPropiedades(col);
    }
    // Kept in the fixture so that a test can change the collection after props has received it.
    kovel::CollectionPtr col;
    clsColPropiedades props;
};

// An empty text is a value, so lngPropiedad tries to convert it and raises a type mismatch. It
// does not fall back to 0 as it does for Empty and Null.
TEST_F(ColPropiedades, EmptyTextCountsAsAValue)
{
    EXPECT_TRUE(props.booTieneValor(Value("VACIO_TEXTO")));
    EXPECT_EQ(props.strPropiedad(Value("VACIO_TEXTO")), "");
    try {
        props.lngPropiedad(Value("VACIO_TEXTO"));
        FAIL() << "no conversion error";
    } catch (const kovel::RuntimeError& e) {
        EXPECT_EQ(e.number(), kovel::err::TypeMismatch);
    }
}

// Existing and having a value are separate questions. Empty and Null entries are found by
// booExiste but not by booTieneValor, and the typed reads give "" or 0 for them without attempting
// a conversion.
TEST_F(ColPropiedades, EmptyAndNullHaveNoValue)
{
    for (const char* key : {"SIN_VALOR", "NULO"}) {
        EXPECT_TRUE(props.booExiste(Value(key)));
        EXPECT_FALSE(props.booTieneValor(Value(key)));
        EXPECT_EQ(props.strPropiedad(Value(key)), "");
        EXPECT_EQ(props.dblPropiedad(Value(key)), 0);
        EXPECT_EQ(props.lngPropiedad(Value(key)), 0);
    }
}

TEST_F(ColPropiedades, TypedReads)
{
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Both rows are needed, because
    // rounding halves up would give 3 for the first and cutting off would give 3 for the second.
    EXPECT_EQ(props.lngPropiedad(Value("DOS_Y_MEDIO")), 2);
    EXPECT_EQ(props.lngPropiedad(Value("tres_y_medio")), 4);
    EXPECT_EQ(props.intPropiedad(Value("TRES_Y_MEDIO")), 4);
    EXPECT_DOUBLE_EQ(props.dblPropiedad(Value("TEXTO_NUM")), 12.5);
    EXPECT_EQ(props.curPropiedad(Value("TEXTO_NUM")).toString(), "12.5");
    EXPECT_EQ(props.strPropiedad(Value("DOS_Y_MEDIO")), "2.5");
    EXPECT_EQ(props.lngPropiedad(Value(std::int32_t(4))), 2);   // by position
    // 70000 is stored as a 32-bit integer without trouble but lies outside the range of
    // intPropiedad, which raises an error instead of cutting the number.
    EXPECT_THROW(props.intPropiedad(Value("GRANDE")), kovel::RuntimeError);
    EXPECT_THROW(props.dblPropiedad(Value("TEXTO")), kovel::RuntimeError);
}

// Which conversion error a typed read raises: a number, or a text that reads
// as one, outside the type's range is an overflow; a text that is not a
// number is a type mismatch.
TEST_F(ColPropiedades, ConversionErrorsByKind)
{
    struct Row {
        const char* key;
        std::function<void()> read;
        long error;
    };
    const Row rows[] = {
        {"TEXTO_ENORME", [&] { props.lngPropiedad(Value("TEXTO_ENORME")); }, kovel::err::Overflow},
        {"TEXTO_ENORME", [&] { props.intPropiedad(Value("TEXTO_ENORME")); }, kovel::err::Overflow},
        {"ENORME", [&] { props.lngPropiedad(Value("ENORME")); }, kovel::err::Overflow},
        {"GRANDE", [&] { props.intPropiedad(Value("GRANDE")); }, kovel::err::Overflow},
        {"TEXTO", [&] { props.lngPropiedad(Value("TEXTO")); }, kovel::err::TypeMismatch},
        {"TEXTO", [&] { props.curPropiedad(Value("TEXTO")); }, kovel::err::TypeMismatch},
        {"TEXTO", [&] { props.dblPropiedad(Value("TEXTO")); }, kovel::err::TypeMismatch},
        {"VACIO_TEXTO", [&] { props.intPropiedad(Value("VACIO_TEXTO")); }, kovel::err::TypeMismatch},
    };
    for (const Row& r : rows) {
        try {
            r.read();
            // Records the failure and goes on, where FAIL would leave the test and hide the
            // remaining rows.
            ADD_FAILURE() << r.key << ": no conversion error";
        } catch (const kovel::RuntimeError& e) {
            EXPECT_EQ(e.number(), r.error) << r.key;
        }
    }
}

// The output starts with a marker text, so an untouched output can be told from one overwritten
// with Empty. For NULO the key exists, but booTieneValor answers false and also leaves the output
// alone.
TEST_F(ColPropiedades, ExisteCopiesTheValueOnlyWhenFound)
{
    Value out("sin tocar");
    EXPECT_FALSE(props.booExiste(Value("FALTA"), &out));
    EXPECT_EQ(out, Value("sin tocar"));
    EXPECT_TRUE(props.booExiste(Value("TEXTO"), &out));
    EXPECT_EQ(out, Value("abc"));
    Value none("x");
    EXPECT_FALSE(props.booTieneValor(Value("NULO"), &none));
    EXPECT_EQ(none, Value("x"));
    EXPECT_FALSE(props.booExiste(Value(std::int32_t(99))));
}

// The entry is added to col after SetUp handed it over and is found without calling colPropiedades
// again, so props works on the caller's collection and not on a copy.
TEST_F(ColPropiedades, ReadsTheCallersCollectionLive)
{
    EXPECT_FALSE(props.booExiste(Value("NUEVA")));
    col->add(Value(std::int32_t(5)), "NUEVA");
    EXPECT_EQ(props.lngPropiedad(Value("NUEVA")), 5);
}

// Propiedad returns the entry as it is, so Empty and Null stay distinguishable. A missing key or
// position raises an error here, where booExiste would just answer false.
TEST_F(ColPropiedades, PropiedadIsUncheckedAndRaisesForMissingEntries)
{
    EXPECT_TRUE(props.Propiedad(Value("SIN_VALOR")).isEmpty());
    EXPECT_TRUE(props.Propiedad(Value("NULO")).isNull());
    EXPECT_THROW(props.Propiedad(Value("FALTA")), kovel::RuntimeError);
    EXPECT_THROW(props.Propiedad(Value(std::int32_t(99))), kovel::RuntimeError);
}

// With no collection set, the checks answer false and the typed reads give "" or 0. Propiedad
// alone raises, with error 91.
TEST(ColPropiedadesUnset, NothingFailsButPropiedad)
{
    clsColPropiedades p;
    EXPECT_FALSE(p.booExiste(Value("X")));
    EXPECT_FALSE(p.booTieneValor(Value("X")));
    EXPECT_EQ(p.strPropiedad(Value("X")), "");
    EXPECT_EQ(p.curPropiedad(Value("X")).raw(), 0);
    try {
        p.Propiedad(Value("X"));
        FAIL() << "no error";
    } catch (const kovel::RuntimeError& e) {
        EXPECT_EQ(e.number(), 91);
    }
}

// --- clsTextoIdioma and the observers -----------------------------------------------

TEST(TextoIdioma, TrimmedTextsByLanguage)
{
    clsTextoIdioma t;
    EXPECT_EQ(t.intCount(), 0);
    EXPECT_EQ(t.strTexto("C"), "");
    t.Add("C", "  Declaración  ");
    EXPECT_EQ(t.strTexto("c"), "Declaración");
    EXPECT_EQ(t.strTexto("E"), "");
    t.Add("E", "Aitorpena");
    // Language codes ignore case, so this is a second text for "C". It is dropped: the count stays
    // at 2 and the first text remains.
    t.Add("c", "otro");
    EXPECT_EQ(t.intCount(), 2);
    EXPECT_EQ(t.strTexto("C"), "Declaración");
}

// The base class methods have no effect. Even after addObserver and setChanged the count is 0 and
// hasChanged answers false, so any real bookkeeping has to come from a class that overrides them.
TEST(Observers, LibraryClassesDoNothing)
{
    iObservable o;
    auto obs = std::make_shared<iObserver>();
    o.addObserver(obs, "A");
    o.setChanged();
    o.notifyObservers(Value("datos"));
    obs->obsUpdate();
    EXPECT_EQ(o.countObserver(), 0);
    EXPECT_FALSE(o.hasChanged());
    o.deleteObserver(obs, "A");
    o.deleteObservers();
    o.clearChanged();
    EXPECT_EQ(o.countObserver(), 0);
}

} // namespace
