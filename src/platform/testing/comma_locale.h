// CommaLocale: for the life of the object, the process's numeric locale is
// one whose decimal separator is a comma (German: decimal ",", thousands
// "."), to show that no result depends on the process locale. An installed
// locale is taken when there is one, else one is compiled with localedef into
// a scratch folder; active() tells whether it took.
#pragma once

#include "platform/testing/scratch_folder.h"

#include <string>

namespace kovel::testing {

class CommaLocale {
public:
    CommaLocale();
    ~CommaLocale();
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    bool active() const { return m_active; }

private:
    ScratchFolder m_folder;
    std::string m_previous;
    bool m_active = false;
};

} // namespace kovel::testing
