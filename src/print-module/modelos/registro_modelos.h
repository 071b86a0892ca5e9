// Registers the six declaration classes in the run's model registry, each
// under its model code. The program calls it once at start. A code that
// already has a class keeps it: a test program may put its own class in
// place before the libraries register theirs.
#pragma once

namespace tormik {

void RegistrarModelos();

} // namespace tormik
