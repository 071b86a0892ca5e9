// Helpers of the window-helper tests: a scratch folder removed with its
// content when the test ends, which is also the user's data folder for the
// length of the test (so layout and settings files land there).
#pragma once

#include "platform/testing/scratch_folder.h"

namespace ventanas_test {

class CarpetaTemporal : public kovel::testing::ScratchFolder {
private:
    kovel::testing::ScopedEnv m_datos{"KOVEL_DATA_DIR", path()};
};

} // namespace ventanas_test
