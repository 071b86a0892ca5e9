// The tax-number change of a taxpayer: whether a new number is taken, and
// the rewrite of the number in the work database. The rewrite's three
// statements (the taxpayer's row, which the schema carries into every table
// keyed by DEC_NIF; the dependents' NIF_DOM; the dominant rows of the group
// returns) run in one transaction: a failure of any of them leaves the
// database as it was, so the taxpayer, its returns, its dependents and its
// group lists never disagree about the number.
#pragma once

#include <string>

namespace cambio_nif {

// True in p_booOcupado when a taxpayer has the new number, or when one of
// the old number's group returns lists the new number as an entity that is
// not the dominant one. False (and the number counted as taken) when the
// question could not be answered; its box titled "Existe Nif" is shown.
bool booNifOcupado(const std::string& p_strNifAnterior, const std::string& p_strNifNuevo, bool& p_booOcupado);

// Rewrites the number; False after the failing statement's box, with nothing
// changed.
bool booCambiarNif(const std::string& p_strNifAnterior, const std::string& p_strNifNuevo);

} // namespace cambio_nif
