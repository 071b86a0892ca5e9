// What the external-services fuzz targets share: a private scratch folder
// per process that stands for the temporary, Windows and data folders, so
// that every file a target makes stays inside it.
#pragma once

#include "fuzz_support.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace kovel::fuzz {

inline const std::string& scratchFolder()
{
    static const std::string folder = [] {
        namespace fs = std::filesystem;
        const fs::path p = fs::temp_directory_path() / ("kovel-fuzz-external-" + std::to_string(::getpid()));
        fs::create_directories(p / "tmp");
        fs::create_directories(p / "windows");
        fs::create_directories(p / "data");
        ::setenv("TMPDIR", (p / "tmp").c_str(), 1);
        ::setenv("KOVEL_WINDOWS_DIR", (p / "windows").c_str(), 1);
        ::setenv("KOVEL_DATA_DIR", (p / "data").c_str(), 1);
        silenceBoxes();
        return p.string();
    }();
    return folder;
}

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
