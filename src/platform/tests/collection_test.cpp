// Tests of Collection: order and 1-based positions, keys matched without
// regard to case (accented letters too) but kept as given, the distinct
// failures (5, 9, 13, 457), insertion before/after, removal, sharing by
// reference, and the key index kept right through inserts and removals.
#include "platform/collection.h"
#include "platform/runtime_error.h"

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace kovel {
namespace {

// The number of the RuntimeError that `f` raises, 0 when it raises none.
long errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

CollectionPtr abc()
{
    auto c = Collection::create();
    c->add(Value("a"), "KeyA");
    c->add(Value("b"), "KeyB");
    c->add(Value("c"), "KeyC");
    return c;
}

std::string texts(const Collection& c)
{
    std::string s;
    for (const auto& e : c)
        s += e.value.toText();
    return s;
}

TEST(Collection, OrderAndPositions)
{
    auto c = Collection::create();
    EXPECT_TRUE(c->empty());
    c->add(Value(10));
    c->add(Value("second"), "k");
    c->add(Value(true));
    EXPECT_EQ(c->count(), 3);
    EXPECT_EQ(c->item(1), Value(10));
    EXPECT_EQ(c->item(2), Value("second"));
    EXPECT_EQ(c->item(3), Value(true));
    EXPECT_EQ(c->keyAt(1), "");
    EXPECT_EQ(c->keyAt(2), "k");
    c->item(1) = Value(11);
    EXPECT_EQ(c->item(1), Value(11));
    c->item("K") = Value("changed");
    EXPECT_EQ(c->item(2), Value("changed"));
}

TEST(Collection, KeysIgnoreCaseIncludingAccents)
{
    auto c = Collection::create();
    c->add(Value(1), "ÑANDÚ");
    c->add(Value(2), "Ça Élan");
    c->add(Value(3), "Año");
    const std::pair<const char*, std::optional<int>> lookups[] = {
        {"ÑANDÚ", 1}, {"ñandú", 1}, {"Ñandú", 1}, {"ñANDÚ", 1},
        {"ça élan", 2}, {"ÇA ÉLAN", 2},
        {"AÑO", 3}, {"año", 3},
        {"nandu", std::nullopt},     // accents are not ignored, only case
        {"ano", std::nullopt},
        {"Ça  Élan", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [key, pos] : lookups) {
        SCOPED_TRACE(key);
        EXPECT_EQ(c->indexOf(key), pos);
        EXPECT_EQ(c->contains(key), pos.has_value());
        if (pos) {
            EXPECT_EQ(c->item(key), Value(*pos));
            EXPECT_EQ(c->find(key), &c->item(*pos));
        } else {
            EXPECT_EQ(c->find(key), nullptr);
        }
    }
    // Kept as given.
    EXPECT_EQ(c->keyAt(1), "ÑANDÚ");
    EXPECT_EQ(c->keyAt(2), "Ça Élan");
}

TEST(Collection, DuplicateKeysAreRefused)
{
    const char* duplicates[] = {"KeyA", "keya", "KEYA", "kEyA"};
    for (const char* key : duplicates) {
        auto c = abc();
        EXPECT_EQ(errorOf([&] { c->add(Value("x"), key); }), err::DuplicateKey) << key;
        EXPECT_EQ(errorOf([&] { c->addBefore(Value("x"), 1, key); }), err::DuplicateKey) << key;
        EXPECT_EQ(errorOf([&] { c->addAfter(Value("x"), 3, key); }), err::DuplicateKey) << key;
        EXPECT_EQ(texts(*c), "abc");   // nothing was added
    }
    auto c = Collection::create();
    c->add(Value(1), "ÑANDÚ");
    EXPECT_EQ(errorOf([&] { c->add(Value(2), "ñandú"); }), err::DuplicateKey);
    // Items without a key never clash.
    c->add(Value(3));
    c->add(Value(4), "");
    EXPECT_EQ(c->count(), 3);
}

TEST(Collection, DistinctFailures)
{
    auto c = abc();
    c->add(Collection::create(), "Nested");
    const std::pair<std::function<void()>, long> cases[] = {
        {[&] { (void)c->item(0); }, err::SubscriptOutOfRange},
        {[&] { (void)c->item(5); }, err::SubscriptOutOfRange},
        {[&] { (void)c->item(-1); }, err::SubscriptOutOfRange},
        {[&] { (void)c->item("missing"); }, err::InvalidArgument},
        {[&] { (void)c->item(""); }, err::InvalidArgument},
        {[&] { (void)std::as_const(*c).item(5); }, err::SubscriptOutOfRange},
        {[&] { (void)std::as_const(*c).item("missing"); }, err::InvalidArgument},
        {[&] { (void)c->keyAt(0); }, err::SubscriptOutOfRange},
        {[&] { (void)c->keyAt(5); }, err::SubscriptOutOfRange},
        {[&] { c->remove(0); }, err::SubscriptOutOfRange},
        {[&] { c->remove(5); }, err::SubscriptOutOfRange},
        {[&] { c->remove("missing"); }, err::InvalidArgument},
        {[&] { c->addBefore(Value(1), 0); }, err::SubscriptOutOfRange},
        {[&] { c->addBefore(Value(1), 5); }, err::SubscriptOutOfRange},
        {[&] { c->addAfter(Value(1), 0); }, err::SubscriptOutOfRange},
        {[&] { c->addAfter(Value(1), 5); }, err::SubscriptOutOfRange},
        {[&] { (void)c->collection(1); }, err::TypeMismatch},
        {[&] { (void)c->collection("keyb"); }, err::TypeMismatch},
        {[&] { (void)c->collection(9); }, err::SubscriptOutOfRange},
        {[&] { (void)c->collection("missing"); }, err::InvalidArgument},
        {[&] { (void)c->collection(4); }, 0},
        {[&] { (void)c->collection("NESTED"); }, 0},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(errorOf(cases[i].first), cases[i].second) << "case " << i;
    EXPECT_EQ(c->count(), 4);   // no failed call changed it

    auto empty = Collection::create();
    EXPECT_EQ(errorOf([&] { empty->addBefore(Value(1), 1); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { (void)empty->item(1); }), err::SubscriptOutOfRange);
}

TEST(Collection, AddBeforeAndAfter)
{
    struct Case { bool before; int position; const char* order; };
    const Case cases[] = {
        {true, 1, "xabc"},
        {true, 2, "axbc"},
        {true, 3, "abxc"},
        {false, 1, "axbc"},
        {false, 2, "abxc"},
        {false, 3, "abcx"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << (k.before ? "before " : "after ") << k.position);
        auto c = abc();
        if (k.before)
            c->addBefore(Value("x"), k.position, "KeyX");
        else
            c->addAfter(Value("x"), k.position, "KeyX");
        EXPECT_EQ(texts(*c), k.order);
        // Every key still finds its own item after the shift.
        for (int i = 1; i <= c->count(); ++i) {
            EXPECT_EQ(c->indexOf(c->keyAt(i)), i);
            EXPECT_EQ(c->item(c->keyAt(i)), c->item(i));
        }
    }
}

TEST(Collection, Remove)
{
    auto c = abc();
    c->remove(2);
    EXPECT_EQ(texts(*c), "ac");
    EXPECT_FALSE(c->contains("KeyB"));
    EXPECT_EQ(c->indexOf("keyc"), 2);
    c->remove("KEYA");
    EXPECT_EQ(texts(*c), "c");
    EXPECT_EQ(c->indexOf("KeyC"), 1);
    c->add(Value("a2"), "keya");   // a removed key can be used again
    EXPECT_EQ(c->indexOf("KEYA"), 2);
    EXPECT_EQ(c->keyAt(2), "keya");

    c->clear();
    EXPECT_TRUE(c->empty());
    EXPECT_FALSE(c->contains("KeyC"));
    c->add(Value("again"), "KeyC");
    EXPECT_EQ(c->indexOf("keyc"), 1);
}

TEST(Collection, SharedByReference)
{
    auto outer = Collection::create();
    auto inner = Collection::create();
    outer->add(inner, "Lines");
    // A procedure that is handed the collection changes the caller's.
    auto addLine = [](CollectionPtr lines) { lines->add(Value("line"), "L1"); };
    addLine(outer->collection("lines"));
    EXPECT_EQ(inner->count(), 1);
    EXPECT_EQ(outer->collection(1)->item("l1"), Value("line"));
    EXPECT_EQ(outer->collection(1), inner);

    CollectionPtr alias = outer;
    alias->remove(1);
    EXPECT_TRUE(outer->empty());
}

TEST(Collection, KeysThatAreNotUtf8StayDistinct)
{
    auto c = Collection::create();
    c->add(Value(1), "A\xD1");      // Latin-1 "AÑ"
    c->add(Value(2), "A\xC1");      // Latin-1 "AÁ"
    EXPECT_EQ(c->count(), 2);
    EXPECT_EQ(c->indexOf("a\xD1"), 1);
    EXPECT_EQ(c->indexOf("A\xC1"), 2);
    EXPECT_FALSE(c->contains("A\xEF\xBF\xBD"));   // the replacement character
    EXPECT_EQ(errorOf([&] { c->add(Value(3), "a\xd1"); }), err::DuplicateKey);
}

// Small collections find their keys by walking the items, larger ones
// through the index: both ways must match the same keys, whatever the
// size, for ASCII keys, accented keys, a sign that folds to an ASCII letter
// (the Kelvin sign to "k") and keys that are not UTF-8.
TEST(Collection, KeysMatchAlikeAtEverySize)
{
    const std::pair<const char*, const char*> claves[] = {
        {"\u212A", "k"},          // Kelvin sign, found by its ASCII fold
        {"ÑANDÚ", "ñandú"},
        {"A\xD1", "a\xD1"},
        {"Objeto", "OBJETO"},
    };
    // Up to well past the size where the index is made.
    for (int n = 1; n <= 48; ++n) {
        SCOPED_TRACE(n);
        auto c = Collection::create();
        for (int i = 1; i <= n; ++i)
            c->add(Value(i), "X" + std::to_string(i));
        for (const auto& [clave, otra] : claves) {
            SCOPED_TRACE(clave);
            c->addBefore(Value(-1), 1, clave);
            EXPECT_EQ(c->indexOf(otra), 1);
            EXPECT_EQ(c->indexOf(std::string("X") + std::to_string(n)), n + 1);
            EXPECT_EQ(errorOf([&] { c->add(Value(0), otra); }), err::DuplicateKey);
            EXPECT_FALSE(c->contains(std::string(otra) + "_"));
            c->remove(otra);
            EXPECT_FALSE(c->contains(clave));
            EXPECT_EQ(c->count(), n);
        }
        c->clear();
        c->add(Value(7), "x1");
        EXPECT_EQ(c->indexOf("X1"), 1);
        EXPECT_EQ(c->count(), 1);

        // A list without keys that gets its first key late.
        auto lista = Collection::create();
        for (int i = 1; i <= n; ++i)
            lista->add(Value(i));
        EXPECT_FALSE(lista->contains("x1"));
        lista->add(Value(0), "Última");
        lista->addBefore(Value(-1), 1, "Primera");
        EXPECT_EQ(lista->indexOf("PRIMERA"), 1);
        EXPECT_EQ(lista->indexOf("última"), n + 2);
        EXPECT_EQ(errorOf([&] { lista->add(Value(0), "ÚLTIMA"); }), err::DuplicateKey);
        lista->remove("primera");
        EXPECT_EQ(lista->indexOf("Última"), n + 1);
        EXPECT_EQ(lista->item(1), Value(1));
    }
}

// Keys are folded and compared a word at a time: letters in every word of
// a long key count, case aside, and the signs beside the letters are never
// folded.
TEST(Collection, LongKeysMatchByEveryByte)
{
    for (int n : {3, 30}) {   // walked, and through the index
        SCOPED_TRACE(n);
        auto c = Collection::create();
        for (int i = 1; i <= n; ++i)
            c->add(Value(i), "RELLENO_" + std::to_string(i));
        c->add(Value(100), "PROPIEDAD_LARGA_DE_VEINTE");
        c->add(Value(101), "ABCDEFGHIJKLMNOP");
        c->add(Value(102), "CLAVE_CON_@Z[_Y_AMAS");
        EXPECT_EQ(c->indexOf("propiedad_larga_de_veinte"), n + 1);
        EXPECT_EQ(c->indexOf("Propiedad_Larga_De_VeintE"), n + 1);
        EXPECT_FALSE(c->contains("PROPIEDAD_LARGA_DE_VEINTA"));
        EXPECT_FALSE(c->contains("PROPIEDAD_LARGA_DE_VEINT"));
        EXPECT_EQ(c->indexOf("abcdefghijklmnop"), n + 2);
        EXPECT_FALSE(c->contains("ABCDEFGHIJKLMNOQ"));
        EXPECT_FALSE(c->contains("ABCDEFGHIJKLMNO"));
        EXPECT_EQ(c->indexOf("clave_con_@z[_y_amas"), n + 3);
        // '@' and '[' sit beside 'A' and 'Z', and differ from '`' and '{' by
        // the very bit that makes a letter small: they stay apart.
        EXPECT_FALSE(c->contains("clave_con_`z{_y_amas"));
        EXPECT_FALSE(c->contains("CLAVE_CON_@Z{_Y_AMAS"));
        EXPECT_FALSE(c->contains("CLAVE_CON_`Z[_Y_AMAS"));
        EXPECT_EQ(errorOf([&] { c->add(Value(0), "abcdefghIJKLMNOP"); }), err::DuplicateKey);
        c->add(Value(103), "abcdefghIJKLMNOPQ");
        EXPECT_EQ(c->indexOf("ABCDEFGHIJKLMNOPQ"), n + 4);
    }
}

// keyIs answers what a lookup of the key would find at that place: case
// aside, letters folded, never outside the items or on an item without key.
TEST(Collection, KeyIsMatchesAsALookupWould)
{
    for (int relleno : {0, 40}) {   // walked, and through the index
        SCOPED_TRACE(relleno);
        auto c = Collection::create();
        for (int i = 1; i <= relleno; ++i)
            c->add(Value(i), "R" + std::to_string(i));
        c->add(Value(1), "Objeto");
        c->add(Value(2), "ÑANDÚ");
        c->add(Value(3));
        c->add(Value(4), "\u212A");   // Kelvin sign
        const int n = relleno;
        EXPECT_TRUE(c->keyIs(n + 1, "OBJETO"));
        EXPECT_TRUE(c->keyIs(n + 1, "Objeto"));
        EXPECT_FALSE(c->keyIs(n + 1, "OBJETOS"));
        EXPECT_FALSE(c->keyIs(n + 2, "OBJETO"));
        EXPECT_TRUE(c->keyIs(n + 2, "ñandú"));
        EXPECT_FALSE(c->keyIs(n + 2, "nandu"));
        EXPECT_FALSE(c->keyIs(n + 3, ""));
        EXPECT_FALSE(c->keyIs(n + 3, "x"));
        EXPECT_TRUE(c->keyIs(n + 4, "k"));
        EXPECT_EQ(c->indexOf("k"), n + 4);
        EXPECT_FALSE(c->keyIs(0, "OBJETO"));
        EXPECT_FALSE(c->keyIs(n + 5, "OBJETO"));
    }
}

// Room asked for beforehand, before or after the index is made, or less
// than the items already there, changes nothing a caller can see.
TEST(Collection, ReservedRoomKeepsEveryKeyFound)
{
    for (const int antes : {0, 5, 40}) {
        SCOPED_TRACE(antes);
        Collection c;
        for (int i = 1; i <= antes; ++i)
            c.add(Value(i), "P" + std::to_string(i));
        c.reserve(1000);
        c.reserve(3);
        for (int i = antes + 1; i <= 1000; ++i)
            c.add(Value(i), "P" + std::to_string(i));
        c.reserve(2000);
        ASSERT_EQ(c.count(), 1000);
        for (int i = 1; i <= 1000; ++i)
            ASSERT_EQ(c.indexOf("p" + std::to_string(i)), i);
        EXPECT_FALSE(c.contains("P1001"));
        EXPECT_EQ(errorOf([&] { c.add(Value(0), "p500"); }), err::DuplicateKey);
        c.remove("P1");
        EXPECT_EQ(c.indexOf("P1000"), 999);
    }
}

// Random inserts and removals checked against a plain list: the index must
// agree with a linear search after every change.
TEST(Collection, IndexAgreesWithAPlainListUnderRandomChanges)
{
    // Emptied now and then, so that small collections (no index) and large
    // ones both take their turn; and never emptied over many keys, so that
    // the index grows, crowds and has items taken out of crowded runs.
    struct Caso {
        unsigned keys;
        int emptiedEvery;
        int steps;
    };
    for (const Caso caso : {Caso{60, 150, 2000}, Caso{700, 0, 4000}}) {
    SCOPED_TRACE(caso.keys);
    std::mt19937 rng(12345);
    auto c = Collection::create();
    std::vector<std::pair<std::string, int>> model;
    int next = 0;
    for (int step = 0; step < caso.steps; ++step) {
        if (caso.emptiedEvery != 0 && step % caso.emptiedEvery == caso.emptiedEvery - 1) {
            c->clear();
            model.clear();
        }
        const int op = static_cast<int>(rng() % 4);
        const std::string key = (rng() % 3 == 0) ? std::string() : "K" + std::to_string(rng() % caso.keys);
        auto keyTaken = [&](const std::string& k) {
            if (k.empty())
                return false;
            for (const auto& [mk, mv] : model)
                if (!mk.empty() && QString::fromStdString(mk).compare(QString::fromStdString(k), Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        };
        const int n = static_cast<int>(model.size());
        if (op == 0 || n == 0) {
            const std::string k = (rng() % 2) ? key : (key.empty() ? key : "k" + key.substr(1));
            if (keyTaken(k)) {
                EXPECT_EQ(errorOf([&] { c->add(Value(next), k); }), err::DuplicateKey);
            } else {
                c->add(Value(next), k);
                model.emplace_back(k, next);
            }
        } else if (op == 1 || op == 2) {
            const int pos = static_cast<int>(rng() % static_cast<unsigned>(n)) + 1;
            if (keyTaken(key)) {
                EXPECT_EQ(errorOf([&] { c->addBefore(Value(next), pos, key); }), err::DuplicateKey);
            } else if (op == 1) {
                c->addBefore(Value(next), pos, key);
                model.insert(model.begin() + (pos - 1), {key, next});
            } else {
                c->addAfter(Value(next), pos, key);
                model.insert(model.begin() + pos, {key, next});
            }
        } else {
            const int pos = static_cast<int>(rng() % static_cast<unsigned>(n)) + 1;
            if (!model[static_cast<std::size_t>(pos - 1)].first.empty() && rng() % 2)
                c->remove(model[static_cast<std::size_t>(pos - 1)].first);
            else
                c->remove(pos);
            model.erase(model.begin() + (pos - 1));
        }
        ++next;
        ASSERT_EQ(c->count(), static_cast<int>(model.size()));
        for (int i = 1; i <= c->count(); ++i) {
            const auto& [mk, mv] = model[static_cast<std::size_t>(i - 1)];
            ASSERT_EQ(c->item(i), Value(mv));
            ASSERT_EQ(c->keyAt(i), mk);
            if (!mk.empty()) {
                ASSERT_EQ(c->indexOf(mk), i) << "step " << step;
            }
        }
        // A key taken out, or never added, is not found.
        const std::string any = "k" + std::to_string(rng() % caso.keys);
        ASSERT_EQ(c->contains(any), keyTaken(any)) << "step " << step << " " << any;
    }
    }
}

} // namespace
} // namespace kovel

namespace kovel {
namespace {

// Every way the items can change moves the revision; reading through a
// const collection does not.
TEST(Collection, TheRevisionMovesWithEveryChange)
{
    auto c = Collection::create();
    std::vector<std::uint64_t> vistas{c->revision()};
    const auto cambia = [&](const char* paso, const std::function<void()>& f) {
        f();
        for (const std::uint64_t r : vistas) EXPECT_NE(c->revision(), r) << paso;
        vistas.push_back(c->revision());
    };
    for (int i = 1; i <= 12; ++i)   // past the size where the index is made
        cambia("add", [&] { c->add(Value(i), "K" + std::to_string(i)); });
    cambia("addBefore", [&] { c->addBefore(Value("x"), 1, "X"); });
    cambia("addAfter", [&] { c->addAfter(Value("y"), 1); });
    cambia("remove by key", [&] { c->remove("K3"); });
    cambia("remove by position", [&] { c->remove(1); });
    cambia("item by key for writing", [&] { c->item("K4") = Value("cuatro"); });
    cambia("item by position for writing", [&] { c->item(2) = Value("dos"); });
    const Collection otra = *c;
    cambia("assigned a copy", [&] { *c = otra; });
    cambia("assigned by move", [&] {
        Collection movida(otra);
        *c = std::move(movida);
    });
    cambia("clear", [&] { c->clear(); });

    c->add(Value(1), "A");
    const std::uint64_t antes = c->revision();
    const Collection& lectura = *c;
    EXPECT_EQ(lectura.item("A").toText(), "1");
    EXPECT_EQ(lectura.item(1).toText(), "1");
    EXPECT_TRUE(lectura.contains("a"));
    EXPECT_NE(lectura.find("A"), nullptr);
    EXPECT_EQ(lectura.count(), 1);
    EXPECT_EQ(c->revision(), antes);
    // A key already present adds nothing; the revision may move, never back.
    EXPECT_THROW(c->add(Value(2), "a"), RuntimeError);
    EXPECT_GE(c->revision(), antes);
}

// A collection assigned from another never comes back to a revision it was
// seen with, whatever the other's count was.
TEST(Collection, AnAssignedCollectionNeverRepeatsARevision)
{
    Collection vieja;
    for (int i = 0; i < 5; ++i) vieja.add(Value(i));
    const std::uint64_t vista = vieja.revision();
    Collection nueva;   // revision 0, far behind
    vieja = std::move(nueva);
    EXPECT_GT(vieja.revision(), vista);
    EXPECT_EQ(vieja.count(), 0);
    EXPECT_EQ(nueva.count(), 0);   // NOLINT: the moved-from collection is left empty
}

} // namespace
} // namespace kovel

namespace kovel {
namespace {

// Lists drained from their first item on, with every other kind of change
// mixed in: after each step positions, keys (as given and in another case),
// iteration, copies and the revision agree with a plain list. The sizes
// cross the one where the index is made, and the removals the point where
// the removed items outnumber the rest.
TEST(Collection, DrainedFromTheFrontItStaysAsAPlainListWouldBe)
{
    enum class Claves { Todas, Ninguna, UnaDeCadaTres };
    struct Caso {
        const char* nombre;
        int items;
        Claves claves;
        int pasos;
        // Out of every ten steps, how many remove the first item.
        int delanteDeDiez;
    };
    const Caso casos[] = {
        {"small, keyed", 5, Claves::Todas, 40, 6},
        {"small, no keys", 5, Claves::Ninguna, 40, 6},
        {"past the index, keyed", 17, Claves::Todas, 120, 6},
        {"long, keyed, drained", 300, Claves::Todas, 900, 8},
        {"long, some keyed, drained", 300, Claves::UnaDeCadaTres, 900, 8},
        {"long, no keys, drained", 300, Claves::Ninguna, 900, 8},
        {"long, keyed, a queue", 200, Claves::Todas, 1500, 5},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        std::mt19937 rng(4242);
        auto c = Collection::create();
        std::vector<std::pair<std::string, int>> modelo;
        int siguiente = 0;
        auto clave = [&](int n) {
            const bool conClave = caso.claves == Claves::Todas || (caso.claves == Claves::UnaDeCadaTres && n % 3 == 0);
            return conClave ? "Clave" + std::to_string(n) : std::string();
        };
        auto anadir = [&](int pos, bool despues) {   // pos 0: at the end
            const std::string k = clave(siguiente);
            if (pos == 0) {
                c->add(Value(siguiente), k);
                modelo.emplace_back(k, siguiente);
            } else if (despues) {
                c->addAfter(Value(siguiente), pos, k);
                modelo.insert(modelo.begin() + pos, {k, siguiente});
            } else {
                c->addBefore(Value(siguiente), pos, k);
                modelo.insert(modelo.begin() + (pos - 1), {k, siguiente});
            }
            ++siguiente;
        };
        for (int i = 0; i < caso.items; ++i) anadir(0, false);
        std::vector<std::string> quitadas;
        for (int paso = 0; paso < caso.pasos; ++paso) {
            SCOPED_TRACE(paso);
            const std::uint64_t antes = c->revision();
            const int n = static_cast<int>(modelo.size());
            const int tirada = static_cast<int>(rng() % 10);
            if (n > 0 && tirada < caso.delanteDeDiez) {
                // The first item, by position or (when it has one) by key.
                const std::string k = modelo.front().first;
                if (!k.empty() && rng() % 4 == 0) c->remove(k);
                else c->remove(1);
                if (!k.empty()) quitadas.push_back(k);
                modelo.erase(modelo.begin());
            } else if (n > 0 && tirada == caso.delanteDeDiez) {
                const int pos = static_cast<int>(rng() % static_cast<unsigned>(n)) + 1;
                if (!modelo[static_cast<std::size_t>(pos - 1)].first.empty())
                    quitadas.push_back(modelo[static_cast<std::size_t>(pos - 1)].first);
                c->remove(pos);
                modelo.erase(modelo.begin() + (pos - 1));
            } else if (n > 0 && rng() % 2) {
                // Before the first, or before / after any item.
                const int pos = rng() % 3 == 0 ? 1 : static_cast<int>(rng() % static_cast<unsigned>(n)) + 1;
                anadir(pos, rng() % 2 == 0);
            } else {
                anadir(0, false);
            }
            EXPECT_GT(c->revision(), antes);
            ASSERT_EQ(c->count(), static_cast<int>(modelo.size()));
            ASSERT_EQ(c->empty(), modelo.empty());
            for (int i = 1; i <= c->count(); ++i) {
                const auto& [mk, mv] = modelo[static_cast<std::size_t>(i - 1)];
                ASSERT_EQ(c->item(i), Value(mv)) << i;
                ASSERT_EQ(c->keyAt(i), mk);
                if (!mk.empty()) {
                    ASSERT_EQ(c->indexOf(mk), i);
                    ASSERT_TRUE(c->keyIs(i, QString::fromStdString(mk).toUpper().toStdString()));
                    ASSERT_EQ(c->item(QString::fromStdString(mk).toLower().toStdString()), Value(mv));
                }
            }
            std::size_t vistos = 0;
            for (const auto& [k, v] : *c) {
                ASSERT_LT(vistos, modelo.size());
                ASSERT_EQ(k, modelo[vistos].first);
                ASSERT_EQ(v, Value(modelo[vistos].second));
                ++vistos;
            }
            ASSERT_EQ(vistos, modelo.size());
            // The keys taken out are not found (unless the key came back).
            for (std::size_t q = quitadas.size() > 5 ? quitadas.size() - 5 : 0; q < quitadas.size(); ++q)
                ASSERT_FALSE(c->contains(quitadas[q])) << quitadas[q];
            EXPECT_EQ(errorOf([&] { c->item(c->count() + 1); }), err::SubscriptOutOfRange);
            // A copy, and a collection moved from it, hold the same.
            if (paso % 50 == 0) {
                Collection copia = *c;
                Collection movida(std::move(copia));
                EXPECT_EQ(copia.count(), 0);   // NOLINT: the moved-from collection is left empty
                ASSERT_EQ(texts(movida), texts(*c));
                for (int i = 1; i <= c->count(); ++i) {
                    if (!c->keyAt(i).empty()) {
                        ASSERT_EQ(movida.indexOf(c->keyAt(i)), i);
                    }
                }
                movida.add(Value("nueva"), "Nueva");
                ASSERT_EQ(movida.indexOf("NUEVA"), c->count() + 1);
            }
        }
        // Drained to the end, then used again: the same keys come back.
        while (!c->empty()) c->remove(1);
        EXPECT_EQ(c->count(), 0);
        c->add(Value("otra vez"), quitadas.empty() ? "K" : quitadas.back());
        EXPECT_EQ(c->indexOf(quitadas.empty() ? "K" : quitadas.back()), 1);
    }
}

// An object whose end is noted, with what the collection that held it
// looked like then.
struct Vigilado {
    std::vector<std::string>* diario;
    std::string nombre;
    const Collection* dueno;
    ~Vigilado()
    {
        if (!dueno) return;
        diario->push_back(nombre + " ended, " + std::to_string(dueno->count()) + " left, first " +
                          (dueno->empty() ? std::string("none") : dueno->keyAt(1)));
    }
};

// A removed item ends at once (before remove returns), the collection
// already whole, and nothing else ends with it; a nested collection goes
// the same way.
TEST(Collection, ARemovedItemEndsAtOnceWithTheCollectionWhole)
{
    struct Caso {
        const char* nombre;
        int items;
        // Removals from the front before the one watched.
        int antes;
        bool porClave;
    };
    const Caso casos[] = {
        {"small, by position", 4, 0, false},
        {"small, by key", 4, 1, true},
        {"indexed, by position", 40, 0, false},
        {"indexed, by key", 40, 7, true},
        // The removal after which the removed ones outnumber the rest.
        {"the removal that drops the dead items", 40, 20, false},
        {"the last item", 3, 2, false},
        {"the last item, indexed, by key", 20, 19, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        std::vector<std::string> diario;
        auto c = Collection::create();
        std::vector<std::weak_ptr<Vigilado>> vivos;
        for (int i = 0; i < caso.items; ++i) {
            const std::string k = "K" + std::to_string(i);
            std::shared_ptr<Vigilado> v(new Vigilado{&diario, k, c.get()});
            vivos.push_back(v);
            c->add(Value::object(std::move(v)), k);
        }
        for (int i = 0; i < caso.antes; ++i) c->remove(1);
        ASSERT_EQ(diario.size(), static_cast<std::size_t>(caso.antes));
        diario.clear();
        const std::string primera = "K" + std::to_string(caso.antes);
        if (caso.porClave) c->remove(primera);
        else c->remove(1);
        const int quedan = caso.items - caso.antes - 1;
        const std::string siguiente = quedan ? "K" + std::to_string(caso.antes + 1) : "none";
        ASSERT_EQ(diario.size(), 1u);
        EXPECT_EQ(diario[0], primera + " ended, " + std::to_string(quedan) + " left, first " + siguiente);
        for (int i = 0; i < caso.items; ++i)
            EXPECT_EQ(vivos[static_cast<std::size_t>(i)].expired(), i <= caso.antes) << i;
        // The collection's own end is not watched.
        for (const auto& w : vivos)
            if (auto v = w.lock()) v->dueno = nullptr;
    }

    // A nested collection, with what it holds, ends with its removal.
    auto lista = Collection::create();
    std::vector<std::weak_ptr<Collection>> filas;
    for (int i = 0; i < 30; ++i) {
        auto fila = Collection::create();
        fila->add(Collection::create(), "INTERIOR");
        filas.push_back(fila);
        filas.push_back(fila->collection("INTERIOR"));
        lista->add(fila, "F" + std::to_string(i));
    }
    for (int i = 0; i < 30; ++i) {
        lista->remove(1);
        for (int j = 0; j < 60; ++j) EXPECT_EQ(filas[static_cast<std::size_t>(j)].expired(), j < 2 * (i + 1)) << i << " " << j;
    }
}

} // namespace
} // namespace kovel

namespace kovel {
namespace {

// A property written again is taken out and added at the end, so the next
// writes take items out from near the end and insert near it: the index
// follows such moves of a few items as it follows those of many.
TEST(Collection, ItemsMovedNearTheEndKeepTheirKeys)
{
    for (const int items : {20, 70, 300}) {
        SCOPED_TRACE(items);
        auto c = Collection::create();
        std::vector<std::string> orden;
        for (int i = 0; i < items; ++i) {
            orden.push_back("P" + std::to_string(i));
            c->add(Value(i), orden.back());
        }
        std::mt19937 rng(7);
        for (int paso = 0; paso < 400; ++paso) {
            const int n = static_cast<int>(orden.size());
            // Mostly among the last few; now and then anywhere.
            const int desdeElFinal = paso % 10 == 0 ? static_cast<int>(rng() % static_cast<unsigned>(n))
                                                    : static_cast<int>(rng() % 5);
            const int pos = n - desdeElFinal;   // 1-based
            const std::string k = orden[static_cast<std::size_t>(pos - 1)];
            if (paso % 3 == 2) {
                // An insert before it, and the removal of what was inserted.
                c->addBefore(Value(-1), pos, "NUEVA");
                ASSERT_EQ(c->indexOf("nueva"), pos);
                ASSERT_EQ(c->indexOf(k), pos + 1);
                c->remove("NUEVA");
            } else {
                const Value v = c->item(k);
                c->remove(k);
                c->add(v, k);
                orden.erase(orden.begin() + (pos - 1));
                orden.push_back(k);
            }
            for (int i = 1; i <= n; ++i) ASSERT_EQ(c->indexOf(orden[static_cast<std::size_t>(i - 1)]), i) << paso;
            ASSERT_FALSE(c->contains("NUEVA"));
        }
    }
}

} // namespace
} // namespace kovel
