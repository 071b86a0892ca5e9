// Replacing a database file that other running copies may have open.
//
// Windows refuses to delete or overwrite a file another process has open;
// Linux does not, and would let a copy go on writing into a file that is no
// longer the work database. So the swap holds the target exclusively through
// the database layer's lock file (failing with 3045/3356 while anybody else
// has it open), writes the new content beside it and renames it into place:
// readers see the old file or the new one, never a half-written one.
#pragma once

#include <functional>
#include <string>

namespace kovel::backup {

// Puts a copy of `p_strOrigen` in place of `p_strDestino` (created when
// missing). False with `p_strError` set when the target is held by another
// copy or any file step fails; the target is then as it was. The new file
// keeps the permissions of the file it replaces (0600 for a new one).
// The new file is written beside the target as a files::NewFile (a marked
// temporary held by a lock while it is written, renamed with its folder
// flushed to disk), so that the replacement stands across a power cut once
// this returns. A temporary a cut replacement left is removed by the next
// replacement or by the next start (BarrerTemporalesBD), unless held.
bool booReemplazarBD(const std::string& p_strOrigen, const std::string& p_strDestino, std::string& p_strError);

// Removes from the database folder `p_strCarpeta` what cut writes left there
// and nobody holds: the program's marked temporaries (files::sweepNewFiles),
// and this account's expansion folders as BarrerCarpetasExpansion does,
// nothing else; once a process and folder (a NewFile's first one there
// counts), in one listing that asks the file system only about the
// program's own names. `p_otros`, when given, is told every other name of
// that listing (names only), for a caller that looks for files of its own
// there without listing the folder again. True when this call listed the
// folder; false when it had been swept already (nothing told then).
bool BarrerTemporalesBD(const std::string& p_strCarpeta,
                        const std::function<void(const std::string&)>& p_otros = {});

// Removes from the work folder `p_strCarpeta` the expansion folders of this
// account's restores ("_TMPCS", "<ACCOUNT>_TMPCS") that a cut restore left
// and no restore holds by its lock; another account's stay. Nothing when
// BarrerTemporalesBD has swept the folder in this process.
void BarrerCarpetasExpansion(const std::string& p_strCarpeta);

} // namespace kovel::backup
