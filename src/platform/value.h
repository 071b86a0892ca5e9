// Value: the dynamically typed value (variant) that procedures pass. It
// knows its type code (the VarType numbers),
// has distinct Empty and Null states, and can hold a shared reference to any
// object (collections, instances, component objects).
#pragma once

#include "platform/currency.h"
#include "platform/date.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>

namespace kovel {

enum class VarType : int {
    Empty = 0,
    Null = 1,
    Integer = 2,   // 16-bit
    Long = 3,      // 32-bit
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Boolean = 11,
};

// A shared reference to an object of any class, with its type remembered so
// that it can only be taken back as what it is.
struct ObjectRef {
    std::shared_ptr<void> ptr;
    std::type_index type = typeid(void);
    bool operator==(const ObjectRef& o) const { return ptr == o.ptr; }
};

class Value {
public:
    struct EmptyTag { bool operator==(const EmptyTag&) const = default; };
    struct NullTag { bool operator==(const NullTag&) const = default; };

    Value() = default;                       // Empty
    static Value null() { Value v; v.m_v = NullTag{}; return v; }
    static Value integer(std::int16_t i) { Value v; v.m_v = i; return v; }
    Value(std::int32_t l) : m_v(l) {}
    Value(double d) : m_v(d) {}
    Value(Currency c) : m_v(c) {}
    Value(Date d) : m_v(d) {}
    Value(std::string s) : m_v(std::move(s)) {}
    Value(const char* s) : m_v(std::string(s)) {}
    Value(bool b) : m_v(b) {}
    template <class T>
    static Value object(std::shared_ptr<T> p) {
        Value v; v.m_v = ObjectRef{std::static_pointer_cast<void>(std::move(p)), typeid(T)}; return v;
    }

    VarType type() const;
    bool isEmpty() const { return std::holds_alternative<EmptyTag>(m_v); }
    bool isNull() const { return std::holds_alternative<NullTag>(m_v); }
    bool isObject() const { return std::holds_alternative<ObjectRef>(m_v); }
    bool isNumeric() const;   // Integer, Long, Double, Currency (and Boolean, which counts as a number)

    // Typed access without conversion; nullptr when the value is of another type.
    const std::string* asString() const { return std::get_if<std::string>(&m_v); }
    const std::int32_t* asLong() const { return std::get_if<std::int32_t>(&m_v); }
    const std::int16_t* asInteger() const { return std::get_if<std::int16_t>(&m_v); }
    const double* asDouble() const { return std::get_if<double>(&m_v); }
    const Currency* asCurrency() const { return std::get_if<Currency>(&m_v); }
    const Date* asDate() const { return std::get_if<Date>(&m_v); }
    const bool* asBool() const { return std::get_if<bool>(&m_v); }

    // The object held, when it is a T; nullptr otherwise.
    template <class T>
    std::shared_ptr<T> objectAs() const {
        auto* r = std::get_if<ObjectRef>(&m_v);
        if (!r || r->type != std::type_index(typeid(T))) return nullptr;
        return std::static_pointer_cast<T>(r->ptr);
    }
    const ObjectRef* objectRef() const { return std::get_if<ObjectRef>(&m_v); }

    // The standard conversion to text: Empty and Null give "",
    // numbers in invariant form with "." ("12.5"), Booleans "True"/"False",
    // dates "YYYY-MM-DD" (with time when they have one). Objects give "".
    std::string toText() const;

    // Conversions as CLng/CCur/CDbl/CBool of a value; nullopt on a type
    // mismatch or an overflow. Strings are
    // read in invariant form ("12.5"). CLng and CCur round ties to even.
    std::optional<std::int32_t> toLong() const;
    std::optional<Currency> toCurrency() const;
    std::optional<double> toDouble() const;
    std::optional<bool> toBool() const;

    bool operator==(const Value& o) const { return m_v == o.m_v; }

private:
    std::variant<EmptyTag, NullTag, std::int16_t, std::int32_t, double, Currency, Date,
                 std::string, ObjectRef, bool> m_v;
};

// The one reading of a leading number: blanks, tabs and line feeds are
// skipped anywhere in the text ("1 2" reads 12); an optional sign, digits, at
// most one "." and an optional exponent ("E" or "e", optional sign, digits);
// reading stops at the first character that cannot continue the number (a
// comma stops it: "1,5" reads 1); a text without a leading number reads 0.
// No hexadecimal or octal prefixes: "&H10" reads 0. A number too large for a
// double throws RuntimeError 6 (overflow).
double leadingNumber(std::string_view text);

} // namespace kovel
