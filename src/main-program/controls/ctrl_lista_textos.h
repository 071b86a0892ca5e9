// The texts of the paged list and its search and sort dialogs, by number:
// 101 to 122 in Spanish, the same number plus 100 in Basque. The list adds
// its language offset (0 or 100) to the Spanish number.
#pragma once

#include <string>

namespace kovel::lista {

// The text of that number; empty for a number the table does not hold.
std::string strTexto(int p_intNumero);

} // namespace kovel::lista
