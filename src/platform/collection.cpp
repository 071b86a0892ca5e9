// Collection: items in a vector (insertion order, 1-based at the surface)
// and, once the collection is larger than a few items, an index from each
// folded key to its 0-based place. Keys are matched by their Unicode case
// folding, so "ÑANDÚ" and "ñandú" are one key, and kept as given for
// keyAt(). The index is updated on every change: an insert or removal in
// the middle shifts the places after it. The items begin at an offset into
// the vector, and places (in the index too) count from the vector's start:
// removing the first item empties it and moves the offset on, shifting
// nothing, and the emptied items are dropped in one go once they outnumber
// the others, so that draining a collection from its front stays linear.
#include "platform/collection.h"

#include "platform/runtime_error.h"

#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace kovel {

namespace {

[[noreturn]] void throwMissingKey()
{
    throw RuntimeError(err::InvalidArgument, "Invalid procedure call or argument");
}

[[noreturn]] void throwDuplicateKey()
{
    throw RuntimeError(err::DuplicateKey, "This key is already associated with an element of this collection");
}

[[noreturn]] void throwBadPosition()
{
    throw RuntimeError(err::SubscriptOutOfRange, "Subscript out of range");
}

} // namespace

std::string Collection::foldKey(std::string_view key)
{
    // Plain ASCII keys (nearly all of them: object, property and column
    // names) fold to lower case without the round trip through QString,
    // which costs more than the rest of a keyed add.
    bool ascii = true;
    for (const char c : key)
        if (static_cast<unsigned char>(c) >= 0x80) { ascii = false; break; }
    if (ascii) {
        std::string folded(key);
        for (char& c : folded)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return folded;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(QByteArrayView(key.data(), static_cast<qsizetype>(key.size())));
    if (!decoder.hasError())
        return text.toCaseFolded().toStdString();
    // Not UTF-8 (texts are UTF-8 inside the programs, but a key may come
    // from outside unchecked): fold ASCII letters only and keep the other
    // bytes, so that two different keys never fold to the same text. The
    // result stays invalid UTF-8 and so cannot meet a folded UTF-8 key.
    std::string folded(key);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

std::size_t Collection::checkedIndex(int position) const
{
    if (position < 1 || position > count())
        throwBadPosition();
    return m_front + static_cast<std::size_t>(position - 1);
}

std::size_t Collection::keyIndex(std::string_view key) const
{
    const auto place = lookup(key);
    if (!place)
        throwMissingKey();
    return *place;
}

namespace {

// Keys are hashed and compared eight bytes at a time: every lookup hashes
// its key (and, in a long bucket, the keys it passes), so this is the inner
// loop of the whole program's keyed access.
constexpr std::uint64_t kEachByte = 0x0101010101010101ULL;

// The eight bytes with each ASCII capital letter made small; every other
// byte (those from 0x80 up included) is left as it is. No byte's sum can
// carry into the next one, so each byte is changed on its own.
std::uint64_t lowerAsciiWord(std::uint64_t w)
{
    const std::uint64_t low7 = w & (0x7F * kEachByte);
    const std::uint64_t fromA = low7 + (0x80 - 'A') * kEachByte;       // top bit: at least 'A'
    const std::uint64_t pastZ = low7 + (0x80 - 'Z' - 1) * kEachByte;   // top bit: beyond 'Z'
    const std::uint64_t capital = fromA & ~pastZ & ~w & (0x80 * kEachByte);
    return w | (capital >> 2);   // 0x80 >> 2 is the 0x20 between 'A' and 'a'
}

// The word of bytes from `i` on (at most eight; missing bytes are zero).
std::uint64_t wordAt(std::string_view s, std::size_t i)
{
    std::uint64_t w = 0;
    const std::size_t left = s.size() - i;
    if (left >= 8) {
        std::memcpy(&w, s.data() + i, 8);
        return w;
    }
    // The last bytes one by one, in the order a whole word's load gives
    // them: a copy of a length known only now would be a library call.
    for (std::size_t k = 0; k < left; ++k)
        w |= static_cast<std::uint64_t>(static_cast<unsigned char>(s[i + k])) << (8 * k);
    return w;
}

bool equalAsciiNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); i += 8)
        if (lowerAsciiWord(wordAt(a, i)) != lowerAsciiWord(wordAt(b, i)))
            return false;
    return true;
}

// The hash of a key's fold, in the same pass telling whether the key is
// all ASCII (when it is not, the hash is of no use: the key must be folded
// and hashed folded). The words with ASCII letters in lower case, so that
// keys equal but for their case hash alike, multiplied in, and the bits
// mixed at the end.
std::uint32_t hashFolded(std::string_view key, bool& ascii)
{
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ key.size();
    std::uint64_t high = 0;
    for (std::size_t i = 0; i < key.size(); i += 8) {
        const std::uint64_t w = wordAt(key, i);
        high |= w;
        h ^= lowerAsciiWord(w);
        h *= 0xFF51AFD7ED558CCDULL;
        h ^= h >> 32;
    }
    h *= 0xC4CEB9FE1A85EC53ULL;
    h ^= h >> 29;
    ascii = (high & (0x80 * kEachByte)) == 0;
    return static_cast<std::uint32_t>(h);
}

} // namespace

// A key outside ASCII is folded once and hashed folded; an ASCII key is
// hashed as it is (the hash lowers its letters), which gives the hash of its
// fold. So a key and any key that folds alike hash alike.
struct Collection::Probe {
    explicit Probe(std::string_view k) : key(k)
    {
        hash = hashFolded(key, ascii);
        if (!ascii) {
            folded = foldKey(k);
            bool foldedAscii;
            hash = hashFolded(folded, foldedAscii);
        }
    }
    // The folded key, made on demand for an ASCII key (needed only when it
    // meets a stored key outside ASCII with the same hash).
    const std::string& fold() const
    {
        if (ascii && folded.empty())
            folded = foldKey(key);
        return folded;
    }
    std::string_view key;
    bool ascii = true;
    mutable std::string folded;
    std::uint32_t hash = 0;
};

Collection::Entry::Entry(const Probe& k, Value&& v)
    : key(k.key), value(std::move(v)), m_hash(key.empty() ? 0 : k.hash), m_ascii(k.ascii)
{
}

bool Collection::matches(const Entry& e, const Probe& probe) const
{
    // Two ASCII keys match when they are equal but for letter case, which
    // is what their folded forms say; any other pair is compared folded (a
    // key outside ASCII may fold to an ASCII one, as the Kelvin sign does).
    // Callers have compared the hashes.
    if (e.key.empty())
        return false;
    // Most keys are asked for as they were given.
    if (e.key.size() == probe.key.size() && std::memcmp(e.key.data(), probe.key.data(), e.key.size()) == 0)
        return true;
    if (e.m_ascii && probe.ascii)
        return equalAsciiNoCase(e.key, probe.key);
    return foldKey(e.key) == probe.fold();
}

std::optional<std::size_t> Collection::lookup(std::string_view key) const
{
    if (key.empty() || m_noKeys)
        return std::nullopt;
    return lookup(Probe(key));
}

std::optional<std::size_t> Collection::lookup(const Probe& probe) const
{
    if (m_slots.empty()) {
        for (std::size_t i = m_front; i < m_items.size(); ++i)
            if (m_items[i].m_hash == probe.hash && matches(m_items[i], probe))
                return i;
        return std::nullopt;
    }
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t s = probe.hash & mask;; s = (s + 1) & mask) {
        const std::uint32_t slot = m_slots[s];
        if (slot == 0)
            return std::nullopt;
        const Entry& e = m_items[slot - 1];
        if (e.m_hash == probe.hash && matches(e, probe))
            return slot - 1;
    }
}

std::size_t Collection::slotOf(std::size_t place) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t s = m_items[place].m_hash & mask;
    while (m_slots[s] != 0 && m_slots[s] != place + 1)
        s = (s + 1) & mask;
    return s;
}

void Collection::placeInIndex(std::size_t place)
{
    // Kept at most half full, so that a search meets an empty slot soon.
    if (static_cast<std::size_t>(count()) * 2 > m_slots.size()) {
        buildIndex(m_slots.size() * 2);
        return;   // the new index holds every item, this one included
    }
    m_slots[slotOf(place)] = static_cast<std::uint32_t>(place + 1);
}

void Collection::removeFromIndex(std::size_t place)
{
    // Deletion from linear probing: the slots after the emptied one move
    // back into it when their home does not lie between the two, so that no
    // search stops short of an item that is still there.
    const std::size_t mask = m_slots.size() - 1;
    std::size_t hole = slotOf(place);
    for (std::size_t s = (hole + 1) & mask; m_slots[s] != 0; s = (s + 1) & mask) {
        const std::size_t home = m_items[m_slots[s] - 1].m_hash & mask;
        // The distance from home to s, and from the hole to s, going round.
        if (((s - home) & mask) >= ((s - hole) & mask)) {
            m_slots[hole] = m_slots[s];
            hole = s;
        }
    }
    m_slots[hole] = 0;
}

void Collection::buildIndex(std::size_t least)
{
    std::size_t size = 64;
    while (size < least || size < (static_cast<std::size_t>(count()) + 1) * 2)
        size *= 2;
    m_slots.assign(size, 0);
    for (std::size_t i = m_front; i < m_items.size(); ++i)
        if (!m_items[i].key.empty())
            m_slots[slotOf(i)] = static_cast<std::uint32_t>(i + 1);
}

Collection::Collection(const Collection& other)
    : m_items(other.begin(), other.end()), m_noKeys(other.m_noKeys)
{
    // The copy holds the live items only, so its places are other ones
    // when the original had dead items before them.
    if (other.m_front == 0)
        m_slots = other.m_slots;
    else if (!other.m_slots.empty())
        buildIndex(other.m_slots.size());
}

Collection::Collection(Collection&& other) noexcept
    : m_items(std::move(other.m_items)),
      m_front(other.m_front),
      m_slots(std::move(other.m_slots)),
      m_noKeys(other.m_noKeys),
      m_revision(other.m_revision)
{
    other.m_items.clear();
    other.m_slots.clear();
    other.m_front = 0;
    other.m_noKeys = true;
}

Collection& Collection::operator=(const Collection& other)
{
    if (this != &other) {
        Collection copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Collection& Collection::operator=(Collection&& other) noexcept
{
    if (this != &other) {
        // The number goes past both: the collection now holds other items
        // than any it was seen with, and the one emptied has changed too.
        const std::uint64_t revision = std::max(m_revision, other.m_revision) + 1;
        m_items = std::move(other.m_items);
        m_slots = std::move(other.m_slots);
        m_front = other.m_front;
        m_noKeys = other.m_noKeys;
        m_revision = revision;
        other.m_items.clear();
        other.m_slots.clear();
        other.m_front = 0;
        other.m_noKeys = true;
        ++other.m_revision;
    }
    return *this;
}

void Collection::insertAt(std::size_t index, Value&& item, std::string_view key)
{
    ++m_revision;
    const bool atEnd = index == m_items.size();
    const Probe probe(key);
    if (!key.empty() && !m_noKeys && lookup(probe))
        throwDuplicateKey();
    if (m_items.capacity() == 0)
        m_items.reserve(4);
    if (atEnd)
        m_items.emplace_back(probe, std::move(item));
    else
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(index), Entry(probe, std::move(item)));
    if (!key.empty())
        m_noKeys = false;
    if (m_slots.empty()) {
        // Sized for the room the items have (what a reserve asked for).
        if (static_cast<std::size_t>(count()) > kIndexFrom && !m_noKeys)
            buildIndex((m_items.capacity() - m_front) * 2);
        return;
    }
    // Every place after the new item moved one on (an index made again
    // meanwhile holds the new item already).
    if (!atEnd && shiftInIndex(index + 1, true))
        return;
    if (!key.empty()) {
        try {
            placeInIndex(index);
        } catch (...) {
            m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
            buildIndex(m_slots.size());
            throw;
        }
    }
}

void Collection::removeAt(std::size_t index)
{
    ++m_revision;
    if (!m_slots.empty() && !m_items[index].key.empty())
        removeFromIndex(index);
    // The value taken out ends when this returns, before the caller goes on,
    // and by then the collection is whole again: whatever its end sets off
    // (a nested collection or an object released with it) finds it as it
    // now is.
    const Value removed = std::exchange(m_items[index].value, Value());
    if (index == m_front) {
        std::string().swap(m_items[index].key);
        ++m_front;
        if (m_front == m_items.size()) {
            m_items.clear();
            m_front = 0;
        } else if (m_front > m_items.size() - m_front) {
            compact();
        }
        return;
    }
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
    // Every place after the removed item moved one back (none did when it
    // was the last).
    if (!m_slots.empty() && index < m_items.size())
        shiftInIndex(index, false);
}

bool Collection::shiftInIndex(std::size_t from, bool on)
{
    const std::size_t tail = m_items.size() - from;
    if (tail * 4 >= m_slots.size()) {
        // Many items moved: one pass over the slots. The moved items' slots
        // held their places before the move plus one: from `from` on when
        // they moved on (from is at least 1, so an empty slot stays empty),
        // from `from` + 2 on when they moved back.
        if (on) {
            for (std::uint32_t& slot : m_slots)
                if (slot >= from)
                    ++slot;
        } else {
            for (std::uint32_t& slot : m_slots)
                if (slot > from + 1)
                    --slot;
        }
        return false;
    }
    // A few items moved (a property written again goes to the end, and the
    // next write takes it out from near there): each one's slot is found
    // from its hash. Taken in the order that never gives two slots the same
    // place at once: from the last when they moved on, from the first when
    // they moved back.
    const std::size_t mask = m_slots.size() - 1;
    auto mover = [&](std::size_t j) {
        if (m_items[j].key.empty())
            return true;
        const std::size_t before = on ? j : j + 2;   // the slot's value before the move
        for (std::size_t s = m_items[j].m_hash & mask;; s = (s + 1) & mask) {
            if (m_slots[s] == before) {
                m_slots[s] = static_cast<std::uint32_t>(j + 1);
                return true;
            }
            if (m_slots[s] == 0)
                return false;   // not where it should be: the index is made again below
        }
    };
    bool whole = true;
    if (on) {
        for (std::size_t j = m_items.size(); j-- > from && whole;)
            whole = mover(j);
    } else {
        for (std::size_t j = from; j < m_items.size() && whole; ++j)
            whole = mover(j);
    }
    if (!whole)
        buildIndex(m_slots.size());
    return !whole;
}

void Collection::compact()
{
    m_items.erase(m_items.begin(), m_items.begin() + static_cast<std::ptrdiff_t>(m_front));
    m_front = 0;
    // Made again at the size the items now need: an index kept at the size
    // of a collection many times larger would make each compaction cost as
    // much as that, and a drain of it no longer linear.
    if (!m_slots.empty())
        buildIndex(0);
}

void Collection::reserve(int items)
{
    if (items <= 0)
        return;
    const auto n = static_cast<std::size_t>(items);
    m_items.reserve(m_front + n);
    // An index grows to the final size now, rather than being rebuilt each
    // time it doubles; one not made yet is made at this size when it is.
    if (!m_slots.empty() && m_slots.size() < n * 2)
        buildIndex(n * 2);
}

void Collection::add(Value item, std::string_view key)
{
    insertAt(m_items.size(), std::move(item), key);
}

void Collection::addBefore(Value item, int position, std::string_view key)
{
    insertAt(checkedIndex(position), std::move(item), key);
}

void Collection::addAfter(Value item, int position, std::string_view key)
{
    insertAt(checkedIndex(position) + 1, std::move(item), key);
}

const Value& Collection::item(int position) const { return m_items[checkedIndex(position)].value; }
const Value& Collection::item(std::string_view key) const { return m_items[keyIndex(key)].value; }
// A writable item may be changed through the reference: the number moves
// before it is handed out, whatever the caller then does with it.
Value& Collection::item(int position)
{
    Value& v = m_items[checkedIndex(position)].value;
    ++m_revision;
    return v;
}

Value& Collection::item(std::string_view key)
{
    Value& v = m_items[keyIndex(key)].value;
    ++m_revision;
    return v;
}

namespace {

CollectionPtr asCollection(const Value& v)
{
    auto c = v.objectAs<Collection>();
    if (!c)
        throw RuntimeError(err::TypeMismatch, "Type mismatch");
    return c;
}

} // namespace

CollectionPtr Collection::collection(int position) const { return asCollection(item(position)); }
CollectionPtr Collection::collection(std::string_view key) const { return asCollection(item(key)); }

void Collection::remove(int position) { removeAt(checkedIndex(position)); }
void Collection::remove(std::string_view key) { removeAt(keyIndex(key)); }

bool Collection::contains(std::string_view key) const
{
    return indexOf(key).has_value();
}

std::optional<int> Collection::indexOf(std::string_view key) const
{
    const auto place = lookup(key);
    if (!place)
        return std::nullopt;
    return static_cast<int>(*place - m_front) + 1;
}

const Value* Collection::find(std::string_view key) const
{
    const auto place = lookup(key);
    return place ? &m_items[*place].value : nullptr;
}

bool Collection::keyIs(int position, std::string_view key) const
{
    if (position < 1 || position > count() || key.empty())
        return false;
    const Entry& e = m_items[m_front + static_cast<std::size_t>(position - 1)];
    // The usual case, a key given as stored, needs no hash.
    if (e.key == key)
        return true;
    const Probe probe(key);
    return e.m_hash == probe.hash && matches(e, probe);
}

std::string Collection::keyAt(int position) const
{
    return m_items[checkedIndex(position)].key;
}

} // namespace kovel
