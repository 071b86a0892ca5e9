// Plugs the internet filing's operations into the print module's chain (the
// period conversion, the largest amount to pay, the accumulation and the
// three end-of-run steps) and into the outputs' computed values. The
// program calls it once at start, after the outputs' registration.
#pragma once

namespace tormik {
void RegistrarPasosInternet();
} // namespace tormik
