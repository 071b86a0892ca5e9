// Collection: the keyed collection that procedures pass around. Items keep
// insertion order, positions count from 1, and each item may carry a unique
// text key compared without regard to letter case (accented letters too).
// Collections are shared by reference (CollectionPtr): a procedure that is
// handed one changes the very collection its caller holds.
//
// The throwing accessors raise RuntimeError with fixed error numbers, so
// that procedures which trap their failures can tell them apart:
//   5   missing key ("Invalid procedure call or argument")
//   9   position outside 1..count ("Subscript out of range")
//   457 key already present ("This key is already associated with an element of this collection")
//   13  the item asked for as a collection is something else ("Type mismatch")
// An empty key means "no key": such items are reached by position only.
#pragma once

#include "platform/value.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace kovel {

class Collection;
using CollectionPtr = std::shared_ptr<Collection>;

class Collection {
public:
    static CollectionPtr create() { return std::make_shared<Collection>(); }

    Collection() = default;
    Collection(const Collection& other);
    Collection& operator=(const Collection& other);
    Collection(Collection&& other) noexcept;
    Collection& operator=(Collection&& other) noexcept;

    int count() const { return static_cast<int>(m_items.size() - m_front); }
    bool empty() const { return m_items.size() == m_front; }
    // Room for this many items in all, so that a collection whose size is
    // known beforehand (a map of every property) grows without moving.
    void reserve(int items);

    // Adds at the end, or before / after the item at a 1-based position.
    void add(Value item, std::string_view key = {});
    void addBefore(Value item, int position, std::string_view key = {});
    void addAfter(Value item, int position, std::string_view key = {});
    // Shorthand for a nested collection.
    void add(CollectionPtr item, std::string_view key = {}) { add(Value::object(std::move(item)), key); }

    const Value& item(int position) const;          // throws 9
    const Value& item(std::string_view key) const;  // throws 5
    Value& item(int position);
    Value& item(std::string_view key);
    // The nested collection at a position or key; throws 9/5, and 13 (type
    // mismatch) when the item is not a collection.
    CollectionPtr collection(int position) const;
    CollectionPtr collection(std::string_view key) const;

    void remove(int position);          // throws 9
    void remove(std::string_view key);  // throws 5
    void clear() { m_items.clear(); m_slots.clear(); m_front = 0; m_noKeys = true; ++m_revision; }

    // A number that changes whenever the items may have changed: an item
    // added or removed, the collection emptied or assigned to, or an item
    // handed out for writing (the non-const item(), which counts even when
    // the caller only reads through it). Whoever keeps something made from
    // a collection compares it with the number seen then to tell whether
    // the collection is still as it was. It means nothing across two
    // collections, and says nothing of the collections nested in this one.
    std::uint64_t revision() const { return m_revision; }

    // Non-throwing lookups.
    bool contains(std::string_view key) const;
    std::optional<int> indexOf(std::string_view key) const;  // 1-based
    const Value* find(std::string_view key) const;
    std::string keyAt(int position) const;   // "" when the item has no key; throws 9
    // The item at this 1-based position has this key, as a lookup matches
    // keys (so, keys being unique, the lookup would find this very item);
    // false outside 1..count. For callers that know where an item usually
    // stands and try there before looking it up.
    bool keyIs(int position, std::string_view key) const;

    // An item and its key, as the collection hands them out; `const auto&
    // [key, value] = entry` takes the two apart.
    struct Probe;   // a key being looked for: its hash, and its fold if needed

    class Entry {
    public:
        // Made in its place in the collection, the key copied once.
        Entry(const Probe& k, Value&& v);
        std::string key;
        Value value;

        template <std::size_t I>
        const auto& get() const
        {
            if constexpr (I == 0) return key;
            else return value;
        }

    private:
        friend class Collection;
        // The hash of the folded key, made once when the item is added, so
        // that neither a search nor the index ever hashes a stored key again.
        std::uint32_t m_hash = 0;
        // The key holds ASCII bytes only (compared by letters, case aside,
        // without folding).
        bool m_ascii = true;
    };
    auto begin() const { return m_items.begin() + static_cast<std::ptrdiff_t>(m_front); }
    auto end() const { return m_items.end(); }

private:
    // Up to this many items, keys are found by walking the items and
    // comparing their kept hashes; beyond it, through the index. Most
    // collections are small (a row, a triple, a value list) and are built
    // and dropped by the thousand, where making an index costs more than the
    // walk.
    static constexpr std::size_t kIndexFrom = 16;

    static std::string foldKey(std::string_view key);
    std::size_t checkedIndex(int position) const;        // throws 9
    std::size_t keyIndex(std::string_view key) const;    // throws 5
    // The 0-based place of the item with this key, if any.
    std::optional<std::size_t> lookup(std::string_view key) const;
    std::optional<std::size_t> lookup(const Probe& probe) const;
    bool matches(const Entry& e, const Probe& probe) const;
    // The index's slot holding this place, or the empty slot where a key
    // with this hash would go.
    std::size_t slotOf(std::size_t place) const;
    void placeInIndex(std::size_t place);
    void removeFromIndex(std::size_t place);
    void buildIndex(std::size_t least);   // at least this many slots
    // Places here count from the start of m_items, dead items included.
    void insertAt(std::size_t index, Value&& item, std::string_view key);  // throws 457
    void removeAt(std::size_t index);
    // Drops the dead items before m_front and makes the index again.
    void compact();
    // The index follows the items from `from` on, which have just moved one
    // place on (an insert before them) or back (a removal before them).
    // True when it had to be made again from the items (all of them in it).
    bool shiftInIndex(std::size_t from, bool on);

    std::vector<Entry> m_items;
    // The items are those from this place on. Removing the first item only
    // empties it and moves this on, so that a collection drained from its
    // front (the usual way of going through a list and dropping it) costs
    // one step per item, and no other item's place, nor the index, changes.
    // The dead items are dropped once they outnumber the live ones.
    std::size_t m_front = 0;
    // Open addressing over the items' kept hashes: each slot holds an item's
    // 0-based place plus one (0: empty), probed linearly, at most half full.
    // Made only once the collection has grown past kIndexFrom; empty before.
    std::vector<std::uint32_t> m_slots;
    // No item was ever added with a key: a list, where no key can be found
    // and no index is needed however long it grows.
    bool m_noKeys = true;
    std::uint64_t m_revision = 0;
};

} // namespace kovel

// An entry takes apart into its key and value.
template <>
struct std::tuple_size<kovel::Collection::Entry> : std::integral_constant<std::size_t, 2> {};
template <>
struct std::tuple_element<0, kovel::Collection::Entry> { using type = const std::string; };
template <>
struct std::tuple_element<1, kovel::Collection::Entry> { using type = const kovel::Value; };
