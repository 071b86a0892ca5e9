// Registers the six declaration classes in the run's model registry, each
// under its model code. The program calls it once at start.
#pragma once

namespace tormik {

void RegistrarModelos();

} // namespace tormik
