// Test helpers for a system without /proc (a mount namespace or a container
// that has none): a command, or a task of this test in a child process, run
// in a mount namespace of its own where /proc is an empty file system. Only
// the superuser can make one; a test without it skips, saying so.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kovel::testing {

// True when /proc can be hidden here.
bool canHideProc();
// The argument list that runs `arguments` (a program and its arguments)
// with /proc hidden: `unshare -m`, a tmpfs mounted over /proc, then the
// program in place of the shell that mounted it.
std::vector<std::string> withProcHidden(const std::vector<std::string>& arguments);
// Runs `task` in a child process with /proc hidden and gives what it
// returned (empty: all went well; else what did not); nothing when the
// child could not hide /proc or ended otherwise.
std::optional<std::string> runWithProcHidden(const std::function<std::string()>& task);

inline constexpr const char* kProcHiddenSkipped = "/proc is hidden only by the superuser (unshare -m, a tmpfs over it)";

} // namespace kovel::testing
