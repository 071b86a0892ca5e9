// The whole numbers the configuration and the settings file give as text:
// the leading number of the text taken to the nearest whole number, halves
// to the even neighbour, as the system's conversions round. A number beyond
// the type raises run-time error 6 (overflow), which the caller's trap shows.
#pragma once

#include <cstdint>

namespace gpre::numeros {

std::int16_t intRedondear(double p_dbl);
std::int32_t lngRedondear(double p_dbl);

} // namespace gpre::numeros
