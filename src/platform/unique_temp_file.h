// A new uniquely named temporary file handed over open, for callers that
// write it at once (kept apart from files.h, which most of the system
// includes, because only a few writers need it).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kovel::files {

// As uniqueTempName (files.h): the same names, created empty with O_EXCL and
// 0600. The file is left open for writing: `fd` receives its descriptor (-1
// on failure) and the caller closes it, so a file written at once need not
// be opened a second time.
std::optional<std::string> createUniqueTempFile(const std::string& folder, std::string_view prefix,
                                                std::string_view extension, int& fd, std::string* error = nullptr);

} // namespace kovel::files
