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

namespace KOVEL_MAIN::prueba {

// The work-database upgrade's swap fails at the step given (1 backup copy,
// 2 deletion, 3 copy of the upgraded file) as if the file system had
// refused it. 0 in the program.
inline int pasoIntercambioQueFalla = 0;

} // namespace KOVEL_MAIN::prueba
