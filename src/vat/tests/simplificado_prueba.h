// Test support of the simplified-regime calculations and services: the
// engine set up as the main program sets it up, reading the module, season
// and special-subheading rows of a private copy of the read database to
// which the tests' own headings (99xxx) and seasons (9x) are added, and an
// EPIGRAFES list of those headings.
#pragma once

#include "motor_prueba.h"

namespace simplificado_prueba {

using namespace motor_prueba;

class Simplificado : public Motor {
protected:
    void SetUp() override;

    // The cases of a table on returns of 2009, period "1" (310) or "0"
    // (391), unless a case writes its own.
    void probarSimp(std::vector<Caso> casos, const std::function<void(const CollectionPtr&)>& calculo);
    // A new return of the model for 2009 and its period.
    CollectionPtr nueva(const std::string& modelo);
};

} // namespace simplificado_prueba
