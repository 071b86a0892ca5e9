// What the external-services fuzz targets share besides fuzz_support.h (whose
// scratch folder they all work in): whole files written and read, and a
// check that a folder holds only plain files and folders.
#pragma once

#include "fuzz_support.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace kovel::fuzz {

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) broken("cannot write a scratch file", path);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

inline std::string readBytes(const std::string& path)
{
    std::string s;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return s;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    std::fclose(f);
    return s;
}

// Every entry under the folder, links not followed.
inline bool onlyPlainEntriesUnder(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const auto st = it->symlink_status(ec);
        if (!fs::is_regular_file(st) && !fs::is_directory(st)) return false;
    }
    return true;
}

} // namespace kovel::fuzz
