// Helpers for the common tests: a temporary folder removed at the end of a
// test, file writing, and a numeric locale whose decimal separator is a
// comma, to show that no result depends on the process locale.
#pragma once

#include "platform/currency.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <unistd.h>

namespace common_test {

class TempFolder {
public:
    TempFolder()
    {
        std::string plantilla = (std::filesystem::temp_directory_path() / "kovel-common-XXXXXX").string();
        m_path = ::mkdtemp(plantilla.data());
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

inline void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << bytes;
}

inline std::string readFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Sets LC_NUMERIC to a German locale (decimal ",", thousands ".") for the
// life of the object: an installed one, else one compiled with localedef
// into a temporary folder. `active()` tells whether it took.
class CommaLocale {
public:
    CommaLocale()
    {
        const char* previo = std::setlocale(LC_NUMERIC, nullptr);
        m_previous = previo ? previo : "C";
        for (const char* nombre : {"de_DE.UTF-8", "de_DE.utf8", "es_ES.UTF-8", "es_ES.utf8"}) {
            if (std::setlocale(LC_NUMERIC, nombre)) {
                m_active = true;
                return;
            }
        }
        const std::string destino = m_folder.path() + "/de_DE.UTF-8";
        const std::string orden = "localedef -i de_DE -f UTF-8 '" + destino + "' >/dev/null 2>&1";
        if (std::system(orden.c_str()) == 0) {
            ::setenv("LOCPATH", m_folder.path().c_str(), 1);
            m_active = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        }
    }
    ~CommaLocale()
    {
        std::setlocale(LC_NUMERIC, m_previous.c_str());
        ::unsetenv("LOCPATH");
    }
    bool active() const { return m_active; }

private:
    TempFolder m_folder;
    std::string m_previous;
    bool m_active = false;
};

} // namespace common_test

namespace kovel {
// Amounts print as their text in test failures.
inline void PrintTo(const Currency& c, std::ostream* os)
{
    *os << c.toString();
}
} // namespace kovel
