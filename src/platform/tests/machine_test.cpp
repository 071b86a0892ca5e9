/*
 * Checks that the machine's tag changes with its identity, which KOVEL_MACHINE_ID overrides, and
 * that it is four lowercase letters or digits.
 */
#include "platform/machine.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kovel {
namespace {

TEST(Maquina, TheTagFollowsTheIdentityAndFitsAFileName)
{
    ::setenv("KOVEL_MACHINE_ID", "0123456789abcdef0123456789abcdef", 1);
    const std::string first = machine::tag();
    EXPECT_EQ(machine::id(), "0123456789abcdef0123456789abcdef");
    ::setenv("KOVEL_MACHINE_ID", "fedcba9876543210fedcba9876543210", 1);
    const std::string second = machine::tag();
    ::unsetenv("KOVEL_MACHINE_ID");
    EXPECT_NE(first, second);
    // The third tag is taken with the variable unset, so the machine's own identity must give the
    // same form.
    for (const std::string& tag : {first, second, machine::tag()}) {
        ASSERT_EQ(tag.size(), 4u);
        for (const char c : tag) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) << tag;
    }
    EXPECT_EQ(machine::tag(), machine::tag());
    EXPECT_FALSE(machine::id().empty());
}

} // namespace
} // namespace kovel
