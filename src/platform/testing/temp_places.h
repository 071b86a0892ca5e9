// The two places of the user's temporary folder ($TMPDIR/kovel-<uid>, then
// <data folder>/tmp) laid out for one start of a program: nothing laid, the
// first place holding a dead run's folder; a trap at the first place, the
// second holding the dead run's folder; or the same trap at both places,
// where no program may start its work. After the start the dead run's
// folder must be gone, every trap stand as it was laid and, where both
// places hold one, one box have named both places.
#pragma once

#include "platform/testing/folder_traps.h"

#include <optional>
#include <string>
#include <vector>

namespace kovel::testing {

struct TempPlacesCase {
    std::optional<FolderTrap> trap;
    bool both = false;
};

// Nothing laid, then every trap at the first place and at both; a trap this
// user cannot lay is left out (and said so on standard error).
std::vector<TempPlacesCase> everyTempPlacesCase();
std::string describe(const TempPlacesCase& c);

class LaidTempPlaces {
public:
    // Clears both places, then lays out the case.
    LaidTempPlaces(const TempPlacesCase& c, const std::string& first, const std::string& second);
    LaidTempPlaces(const LaidTempPlaces&) = delete;
    LaidTempPlaces& operator=(const LaidTempPlaces&) = delete;

    // No private temporary folder can be had.
    bool refused() const { return m_case.both; }
    // Where the program is to work; empty when refused.
    const std::string& workPlace() const { return m_work; }
    // Checks what a start left, given the text of the boxes it showed.
    void expectAfterStart(const std::string& boxes) const;

private:
    TempPlacesCase m_case;
    std::string m_first, m_second, m_work, m_dead;
    std::optional<LaidFolderTrap> m_atFirst, m_atSecond;
};

} // namespace kovel::testing
