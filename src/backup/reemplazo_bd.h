// Replacing a database file that other running copies may have open.
//
// Windows refuses to delete or overwrite a file another process has open;
// Linux does not, and would let a copy go on writing into a file that is no
// longer the work database. So the swap holds the target exclusively through
// the database layer's lock file (failing with 3045/3356 while anybody else
// has it open), writes the new content beside it and renames it into place:
// readers see the old file or the new one, never a half-written one.
#pragma once

#include <string>

namespace kovel::backup {

// Puts a copy of `p_strOrigen` in place of `p_strDestino` (created when
// missing). False with `p_strError` set when the target is held by another
// copy or any file step fails; the target is then as it was. The new file
// keeps the permissions of the file it replaces (0600 for a new one).
bool booReemplazarBD(const std::string& p_strOrigen, const std::string& p_strDestino, std::string& p_strError);

} // namespace kovel::backup
