// Test helpers for values: collections written inline (a list of values, a
// record of named values) and read back as plain texts or keys, and amounts
// written as their text and printed as their text in test failures.
#pragma once

#include "platform/collection.h"
#include "platform/currency.h"
#include "platform/value.h"

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace kovel::testing {

// A collection of values without keys, in order: {"A", "B"}.
CollectionPtr listOf(std::initializer_list<Value> items);
// A collection of values under keys: {{"CAMPO", "CODIGO"}, {"TIPO", "TEXTO"}}.
CollectionPtr record(std::initializer_list<std::pair<const char*, Value>> items);

// The items of a collection as texts, in order.
std::vector<std::string> texts(const CollectionPtr& col);
// The keys of a collection, in order ("" for an item without one).
std::vector<std::string> keys(const CollectionPtr& col);

// The amount written in `text` ("12.50", "-0.05"); the text must be one.
Currency money(const char* text);

} // namespace kovel::testing

namespace kovel {
// Amounts print as their text in test failures.
inline void PrintTo(const Currency& c, std::ostream* os)
{
    *os << c.toString();
}
} // namespace kovel
