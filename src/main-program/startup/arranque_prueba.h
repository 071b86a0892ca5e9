// The start-up's observation point for tests: every step run and every
// release is told to `observador` ("paso 12", "libera objBDLectura"), and a
// step listed in `pasosQueFallan` fails as if its component had answered
// False. Empty in the program.
#pragma once

#include <functional>
#include <set>
#include <string>

namespace KOVEL_MAIN::prueba {

inline std::function<void(const std::string&)> observador;
inline std::set<int> pasosQueFallan;

} // namespace KOVEL_MAIN::prueba
