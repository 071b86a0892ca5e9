// The regional number settings that the general helpers use where the
// system took them from the machine's regional settings: the decimal and
// thousands separators of plain number texts (amount texts written and read
// by ZEG_FOR, byte counts in ZEG_FIC messages). They are one injected
// setting, Spanish by default, so that no result ever depends on the process
// locale (LC_NUMERIC) of the machine the program runs on.
#pragma once

#include <string>

namespace kovel {

struct RegionalSettings {
    std::string decimalSeparator = ",";
    std::string thousandsSeparator = ".";
    // Separators of dates and times written into files (DD/MM/YYYY, HH:MM:SS).
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
};

// The settings in force (Spanish until someone sets others).
const RegionalSettings& regionalSettings();
// Replaces the settings; the programs do this once at start-up, tests may
// do it to check that a result does not depend on them.
void setRegionalSettings(RegionalSettings settings);

} // namespace kovel
