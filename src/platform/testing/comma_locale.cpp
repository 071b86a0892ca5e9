// A numeric locale with a decimal comma for tests (see comma_locale.h).
#include "platform/testing/comma_locale.h"

#include <clocale>
#include <cstdlib>

namespace kovel::testing {

CommaLocale::CommaLocale()
{
    // With a null name setlocale only reports the current setting. Its string may be overwritten
    // by a later call, so it is copied into m_previous before the loop tries other locales.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    m_previous = previous ? previous : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "es_ES.UTF-8", "es_ES.utf8"}) {
        if (std::setlocale(LC_NUMERIC, name)) {
            m_active = true;
            return;
        }
    }
    // The compiled folder bears the locale's own name because setlocale, once LOCPATH points at
    // the scratch folder, looks for an entry called de_DE.UTF-8 there.
    const std::string target = m_folder.path() + "/de_DE.UTF-8";
    const std::string command = "localedef -i de_DE -f UTF-8 '" + target + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) == 0) {
        ::setenv("LOCPATH", m_folder.path().c_str(), 1);
        m_active = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
}

CommaLocale::~CommaLocale()
{
    std::setlocale(LC_NUMERIC, m_previous.c_str());
    ::unsetenv("LOCPATH");
}

} // namespace kovel::testing
