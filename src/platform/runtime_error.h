// RuntimeError: a run-time failure with its fixed error number and
// description. Helpers raise it; the procedures that trap their own failures
// (see error_trap.h) catch it, show it and report failure in their result.
// It never crosses a procedure that traps.
#pragma once

#include <stdexcept>
#include <string>

namespace kovel {

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(long number, const std::string& description)
        : std::runtime_error(description), m_number(number) {}
    long number() const { return m_number; }
    std::string description() const { return what(); }

private:
    long m_number;
};

// The error numbers that procedures test for.
namespace err {
inline constexpr long InvalidArgument = 5;    // also a missing collection key
inline constexpr long Overflow = 6;
inline constexpr long SubscriptOutOfRange = 9;
inline constexpr long DivisionByZero = 11;
inline constexpr long TypeMismatch = 13;
inline constexpr long FileNotFound = 53;
inline constexpr long FileAlreadyOpen = 55;
inline constexpr long PathFileAccess = 75;
inline constexpr long PathNotFound = 76;
inline constexpr long ObjectRequired = 424;
inline constexpr long DuplicateKey = 457;
// Database engine numbers
inline constexpr long DbDuplicateKey = 3022;
inline constexpr long DbFileNotFound = 3024;
inline constexpr long DbFileInUse = 3045;
inline constexpr long DbNotFoundItem = 3265;   // item not found in this collection
inline constexpr long DbDeletedRecord = 3167;
inline constexpr long DbOpenedExclusively = 3356;
} // namespace err

} // namespace kovel
