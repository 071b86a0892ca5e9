// Collection: items in a vector (insertion order, 1-based at the surface)
// and an index from each folded key to its 0-based place. Keys are matched
// by their Unicode case folding, so "ÑANDÚ" and "ñandú" are one key, and
// kept as given for keyAt(). The index is updated on every change: an
// insert or removal in the middle shifts the places after it.
#include "platform/collection.h"

#include "platform/runtime_error.h"

#include <QString>
#include <QStringDecoder>

namespace kovel {

namespace {

[[noreturn]] void throwMissingKey()
{
    throw RuntimeError(err::InvalidArgument, "Invalid procedure call or argument");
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
    auto it = key.empty() ? m_index.end() : m_index.find(foldKey(key));
    if (it == m_index.end())
        throwMissingKey();
    return it->second;
}

void Collection::insertAt(std::size_t index, Value item, std::string_view key)
{
    std::string folded;
    if (!key.empty()) {
        folded = foldKey(key);
        if (m_index.count(folded) != 0)
            throw RuntimeError(err::DuplicateKey,
                               "This key is already associated with an element of this collection");
    }
    const bool atEnd = index == m_items.size();
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(index),
                   Entry{std::string(key), std::move(item)});
    if (!atEnd)
        for (auto& [k, place] : m_index)
            if (place >= index)
                ++place;
    if (!key.empty())
        m_index.emplace(std::move(folded), index);
}

void Collection::removeAt(std::size_t index)
{
    if (!m_items[index].key.empty())
        m_index.erase(foldKey(m_items[index].key));
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
    for (auto& [k, place] : m_index)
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
Value& Collection::item(int position) { return m_items[checkedIndex(position)].value; }
Value& Collection::item(std::string_view key) { return m_items[keyIndex(key)].value; }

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
    if (key.empty())
        return std::nullopt;
    auto it = m_index.find(foldKey(key));
    if (it == m_index.end())
        return std::nullopt;
    return static_cast<int>(it->second) + 1;
}

const Value* Collection::find(std::string_view key) const
{
    auto pos = indexOf(key);
    return pos ? &m_items[static_cast<std::size_t>(*pos - 1)].value : nullptr;
}

std::string Collection::keyAt(int position) const
{
    return m_items[checkedIndex(position)].key;
}

} // namespace kovel
