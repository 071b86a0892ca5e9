// The one regional-settings value of the program (see regional_settings.h).
#include "common/regional_settings.h"

#include <utility>

namespace kovel {

namespace {
RegionalSettings& current()
{
    static RegionalSettings settings;
    return settings;
}
} // namespace

const RegionalSettings& regionalSettings()
{
    return current();
}

void setRegionalSettings(RegionalSettings settings)
{
    current() = std::move(settings);
}

} // namespace kovel
