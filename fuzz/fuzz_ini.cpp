// INI files as any program or person may leave them: every reading of an
// arbitrary file works, and a write followed by a removal changes only its
// own key (every other section and entry reads the same before and after).
#include "fuzz_support.h"

#include "platform/ini_file.h"
#include "platform/text.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;
using namespace kovel;

namespace {

const fs::path& scratchFile()
{
    static const fs::path file = [] {
        // Every write syncs the file: a campaign runs faster with TMPDIR in
        // memory (/dev/shm).
        return fs::path(fuzz::scratchFolder()) / "ZEV.INI";
    }();
    return file;
}

using Entries = std::map<std::string, std::vector<std::pair<std::string, std::string>>>;

// Every section but the one the write touches, with its entries as read.
Entries readAll(const fs::path& file, std::string_view except)
{
    Entries all;
    std::vector<std::string> sections;
    fuzz::check(ini::sectionNames(file, sections), "sectionNames fails on a readable file");
    for (const std::string& s : sections) {
        if (text::equalsNoCase(text::trimBlanks(s), except)) continue;
        std::vector<std::pair<std::string, std::string>> entries;
        fuzz::check(ini::readSection(file, s, entries), "readSection fails on a readable file");
        std::vector<std::string> keys;
        fuzz::check(ini::keyNames(file, s, keys), "keyNames fails on a readable file");
        fuzz::check(keys.size() == entries.size(), "keyNames and readSection disagree", s);
        all[text::ucase(text::trimBlanks(s))] = std::move(entries);
    }
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::silenceBoxes();
    const fs::path& file = scratchFile();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string value;
    ini::read(file, "General", "Clave", "defecto", value);

    const Entries before = readAll(file, "Kovel Fuzz");
    std::string error;
    fuzz::check(ini::write(file, "Kovel Fuzz", "Clave", "valor é", ini::NewFile::Private, &error), "write fails",
                error);
    fuzz::check(ini::readString(file, "Kovel Fuzz", "Clave", "") == "valor é", "a written value does not read back");
    fuzz::check(readAll(file, "Kovel Fuzz") == before, "a write changed another section");
    fuzz::check(ini::removeKey(file, "Kovel Fuzz", "Clave", &error), "removeKey fails", error);
    fuzz::check(ini::readString(file, " kovel fuzz ", "CLAVE", "nada") == "nada", "a removed key is still there");
    fuzz::check(readAll(file, "Kovel Fuzz") == before, "a removal changed another section");
    return 0;
}
