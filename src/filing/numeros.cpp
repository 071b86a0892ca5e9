// Rounding of configuration numbers.
#include "filing/numeros.h"

#include "platform/runtime_error.h"

#include <cmath>
#include <limits>

namespace gpre::numeros {

namespace {

template <class T>
T redondear(double p_dbl)
{
    const double r = std::nearbyint(p_dbl);   // the default mode rounds halves to even
    if (!(r >= std::numeric_limits<T>::min() && r <= std::numeric_limits<T>::max()))
        throw kovel::RuntimeError(6, "Overflow");
    return static_cast<T>(r);
}

} // namespace

std::int16_t intRedondear(double p_dbl) { return redondear<std::int16_t>(p_dbl); }
std::int32_t lngRedondear(double p_dbl) { return redondear<std::int32_t>(p_dbl); }

} // namespace gpre::numeros
