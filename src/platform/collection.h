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

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kovel {

class Collection;
using CollectionPtr = std::shared_ptr<Collection>;

class Collection {
public:
    static CollectionPtr create() { return std::make_shared<Collection>(); }

    int count() const { return static_cast<int>(m_items.size()); }
    bool empty() const { return m_items.empty(); }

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
    void clear() { m_items.clear(); m_index.clear(); }

    // Non-throwing lookups.
    bool contains(std::string_view key) const;
    std::optional<int> indexOf(std::string_view key) const;  // 1-based
    const Value* find(std::string_view key) const;
    std::string keyAt(int position) const;   // "" when the item has no key; throws 9

    struct Entry { std::string key; Value value; };
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    static std::string foldKey(std::string_view key);
    std::size_t checkedIndex(int position) const;        // throws 9
    std::size_t keyIndex(std::string_view key) const;    // throws 5
    void insertAt(std::size_t index, Value item, std::string_view key);  // throws 457
    void removeAt(std::size_t index);

    std::vector<Entry> m_items;
    // Folded key -> 0-based place in m_items, for every item with a key.
    std::unordered_map<std::string, std::size_t> m_index;
};

} // namespace kovel
