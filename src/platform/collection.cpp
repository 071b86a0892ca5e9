// Collection: items in a vector (insertion order, 1-based at the surface)
// and, once the collection is larger than a few items, an index from each
// folded key to its 0-based place. Keys are matched by their Unicode case
// folding, so "ÑANDÚ" and "ñandú" are one key, and kept as given for
// keyAt(). The index is updated on every change: an insert or removal in
// the middle shifts the places after it.
#include "platform/collection.h"

#include "platform/runtime_error.h"

#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <cstring>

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
    return static_cast<std::size_t>(position - 1);
}

std::size_t Collection::keyIndex(std::string_view key) const
{
    const auto place = lookup(key);
    if (!place)
        throwMissingKey();
    return *place;
}

namespace {

bool isAscii(std::string_view s)
{
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        if ((w & 0x8080808080808080ULL) != 0)
            return false;
    }
    for (; i < s.size(); ++i)
        if (static_cast<unsigned char>(s[i]) >= 0x80)
            return false;
    return true;
}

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
    std::memcpy(&w, s.data() + i, s.size() - i < 8 ? s.size() - i : 8);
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

} // namespace

std::optional<std::size_t> Collection::walk(std::string_view key) const
{
    // Two ASCII keys match when they are equal but for letter case, which
    // is what their folded forms say; any other pair is compared folded (a
    // key outside ASCII may fold to an ASCII one, as the Kelvin sign does).
    const bool ascii = isAscii(key);
    if (ascii && m_asciiKeys) {
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (equalAsciiNoCase(m_items[i].key, key))
                return i;
        return std::nullopt;
    }
    std::string folded;
    bool haveFolded = false;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const std::string& k = m_items[i].key;
        if (k.empty())
            continue;
        if (ascii && isAscii(k)) {
            if (equalAsciiNoCase(k, key))
                return i;
            continue;
        }
        if (!haveFolded) {
            folded = foldKey(key);
            haveFolded = true;
        }
        if (foldKey(k) == folded)
            return i;
    }
    return std::nullopt;
}

std::size_t Collection::FoldedHash::operator()(std::string_view key) const noexcept
{
    // The words with ASCII letters in lower case, so that keys equal but for
    // their case hash alike, multiplied in, and the bits mixed at the end.
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ key.size();
    for (std::size_t i = 0; i < key.size(); i += 8) {
        h ^= lowerAsciiWord(wordAt(key, i));
        h *= 0xFF51AFD7ED558CCDULL;
        h ^= h >> 32;
    }
    h *= 0xC4CEB9FE1A85EC53ULL;
    h ^= h >> 29;
    return static_cast<std::size_t>(h);
}

bool Collection::FoldedEqual::operator()(std::string_view a, std::string_view b) const noexcept
{
    return equalAsciiNoCase(a, b);
}

std::optional<std::size_t> Collection::lookup(std::string_view key) const
{
    if (key.empty() || m_noKeys)
        return std::nullopt;
    if (!m_index)
        return walk(key);
    // The index holds folded keys: an ASCII key folds as it is compared,
    // any other is folded first.
    const auto it = isAscii(key) ? m_index->find(key) : m_index->find(foldKey(key));
    if (it == m_index->end())
        return std::nullopt;
    return it->second;
}

void Collection::buildIndex()
{
    auto index = std::make_unique<Index>();
    index->reserve(m_items.size());
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (!m_items[i].key.empty())
            index->emplace(foldKey(m_items[i].key), i);
    m_index = std::move(index);
}

Collection::Collection(const Collection& other)
    : m_items(other.m_items), m_index(other.m_index ? std::make_unique<Index>(*other.m_index) : nullptr),
      m_asciiKeys(other.m_asciiKeys), m_noKeys(other.m_noKeys)
{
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
        m_index = std::move(other.m_index);
        m_asciiKeys = other.m_asciiKeys;
        m_noKeys = other.m_noKeys;
        m_revision = revision;
        other.m_items.clear();
        other.m_index.reset();
        other.m_asciiKeys = true;
        other.m_noKeys = true;
        ++other.m_revision;
    }
    return *this;
}

void Collection::insertAt(std::size_t index, Value&& item, std::string_view key)
{
    ++m_revision;
    const bool atEnd = index == m_items.size();
    if (m_asciiKeys && !isAscii(key))
        m_asciiKeys = false;
    if (!m_index) {
        // Small: the walk finds a key already present.
        if (!key.empty() && !m_noKeys && walk(key))
            throwDuplicateKey();
        if (m_items.capacity() == 0)
            m_items.reserve(4);
        if (atEnd)
            m_items.emplace_back(key, std::move(item));
        else
            m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(index),
                           Entry(key, std::move(item)));
        if (!key.empty())
            m_noKeys = false;
        if (m_items.size() > kIndexFrom && !m_noKeys)
            buildIndex();
        return;
    }
    std::string folded;
    if (atEnd && !key.empty()) {
        // At the end no place shifts: the key goes into the index first, in
        // one lookup that also refuses a key already there.
        const auto [place, added] = m_index->emplace(foldKey(key), index);
        if (!added)
            throwDuplicateKey();
        try {
            m_items.emplace_back(key, std::move(item));
        } catch (...) {
            m_index->erase(place);
            throw;
        }
        return;
    }
    if (!key.empty()) {
        folded = foldKey(key);
        if (m_index->count(folded) != 0)
            throwDuplicateKey();
    }
    if (atEnd)
        m_items.emplace_back(key, std::move(item));
    else
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(index),
                       Entry(key, std::move(item)));
    if (!atEnd)
        for (auto& [k, place] : *m_index)
            if (place >= index)
                ++place;
    if (!key.empty())
        m_index->emplace(std::move(folded), index);
}

void Collection::removeAt(std::size_t index)
{
    ++m_revision;
    if (m_index && !m_items[index].key.empty())
        m_index->erase(foldKey(m_items[index].key));
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
    if (m_index)
        for (auto& [k, place] : *m_index)
            if (place > index)
                --place;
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
    return static_cast<int>(*place) + 1;
}

const Value* Collection::find(std::string_view key) const
{
    const auto place = lookup(key);
    return place ? &m_items[*place].value : nullptr;
}

std::string Collection::keyAt(int position) const
{
    return m_items[checkedIndex(position)].key;
}

} // namespace kovel
