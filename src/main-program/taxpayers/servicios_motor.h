// The VAT engine's services that the taxpayer and prorrata windows ask for
// by name: the heading lists and the heading check of a section, whether
// the main activity is a simplified-regime heading, and the prorrata
// percentage, in one place: calls to the program's VAT manager
// (KOVEL_MAIN::objGestorIVA) under the same names.
#pragma once

#include "platform/collection.h"
#include "platform/currency.h"

#include <string>

namespace servicios_motor {

// Headings of the section (codes beginning with the section digit), each a
// collection of CODIGO, DES_CAS and DES_EUS; with p_booSinSeccion the codes
// lose the section digit. With p_booSoloSimp the simplified-regime headings
// whatever the section, except 06910, 06920, 06930 and 06940.
bool booListaEpigrafes(const std::string& p_strSeccion, kovel::CollectionPtr& p_colDatos, bool p_booSinSeccion,
                       bool p_booSoloSimp);
// True with the description (in the engine's language) when the code,
// section followed by heading, is among the section's headings.
bool booValEpigrafe(const std::string& p_strSeccion, const std::string& p_strCodigo, std::string& p_strDes,
                    const std::string& p_strIdioma);
// The main activity (ACT_CL followed by the trimmed ACT_EPI of DECLARANTE)
// is a simplified-regime heading.
bool booActPrincipalSimpl(const kovel::CollectionPtr& p_colDatos);
// Deductible / total x 100 raised to the next whole number; "1" for a
// positive share that rounds to 0; empty for a total of 0, a result outside
// 0 to 100, or 0.
std::string strPorcentajeProrrataCalculado(kovel::Currency p_curImpTot, kovel::Currency p_curImpDed);

} // namespace servicios_motor
