// Test helpers for values (see values.h).
#include "platform/testing/values.h"

namespace kovel::testing {

// Builds collections from inline lists and reads them back as plain vectors, so that a test can
// compare a whole collection in one expectation.
CollectionPtr listOf(std::initializer_list<Value> items)
{
    auto c = Collection::create();
    for (const Value& v : items) c->add(v);
    return c;
}

CollectionPtr record(std::initializer_list<std::pair<const char*, Value>> items)
{
    auto c = Collection::create();
    for (const auto& [key, value] : items) c->add(value, key);
    return c;
}

std::vector<std::string> texts(const CollectionPtr& col)
{
    std::vector<std::string> r;
    // Positions in a collection start at 1: with three items the loop reads 1, 2 and 3, and an
    // empty one gives an empty vector.
    for (int i = 1; i <= col->count(); ++i) r.push_back(col->item(i).toText());
    return r;
}

std::vector<std::string> keys(const CollectionPtr& col)
{
    std::vector<std::string> r;
    for (int i = 1; i <= col->count(); ++i) r.push_back(col->keyAt(i));
    return r;
}

Currency money(const char* text)
{
    return Currency::parse(text).value();
}

} // namespace kovel::testing
