// The work database after the disk that holds it went away and came back
// while the program waited (a removable disk pulled out and plugged in
// again, a share that dropped and returned). The connection opened before
// then is dead: every read of it fails with a disk error, and it never
// heals by itself. Before each action of the user (a click, a shortcut, a
// command) the connection is asked whether it still reaches the file at
// its name (see below); when it does not and the file at that name is back
// and is the same database, the dead connection is closed and opened again in place
// (every window and list that holds it goes on with the new one, their
// edits untouched), and this copy's presence and locks are taken again,
// all before the action runs, with no box when it works.
//
// The same database: a random number written once into the database's
// header (the "user version" field, offset 60), which the program uses for
// nothing else and which the backups' design comparison does not see. A
// disk mounted again through FUSE (exFAT, FAT, NTFS) gives its files
// another device and inode at every mount, so neither can tell. Another
// disk at the same mount point holds another number (or none): the
// connection is left as it is, and the action meets the boxes it met.
//
// Asking the file system whether the connection still reaches its file is
// a look at a disk that may not answer: it is made on a thread of its own,
// waited for a quarter of a second at most, at most once a second, and only
// at an action (a click, a shortcut, a button or menu entry invoked), never
// at a key typed into a box unless the engine reported a disk error since.
// A file at the name that is the same database but with a lower change
// counter than this connection met is an older copy put where the disk was:
// refused as another disk's. A reopen that fails (the disk plugged back
// write-protected) is told once, and tried again at later actions without a
// box, so that what the windows hold can be saved once it can be written.
//
// A commit the engine reported failed while the disk went (its change
// perhaps stored) was told once as not confirmed; after the reopen the
// file tells whether it holds that commit (the mark it wrote), and one box
// says so, or says it cannot be told.
#pragma once

#include "platform/database.h"

#include <cstdint>
#include <string>

class QObject;

namespace reapertura_bd {

// The check and, when it applies, the reopen; false when the work database
// cannot be used now (no connection, the file not back, another database
// at its name, or the reopen failed and its box told why).
bool booAntesDeAccion();

// The same at once, whatever the last look found within its second: for a
// step refused through a connection that no longer reaches its file (the
// disk back since that look), so that it is opened again before the step
// is tried once more.
bool booMirarDeNuevo();

// For a window that needs the work database, after booAntesDeAccion said
// it cannot be used with its connection open: one box telling why (the
// file not found, or another database at its name), false. True when the
// connection reaches its file after all.
bool booAvisarConexionPerdida();

// Installs the check before every action of the user on the application
// object: mouse presses, keys, and a button or menu entry invoked through
// the event loop.
void Vigilar(QObject& p_objAplicacion);

// The box's text, in the user's language, for what the look-up of a commit
// in doubt found in the work database at `p_strRuta`.
std::string strTextoSinConfirmar(kovel::db::Database::CommitFound p_hallado, const std::string& p_strRuta);

// The identity of the database file at `p_strRuta` read from its header; 0
// when it has none or the file cannot be read.
std::uint32_t lngIdentidadFichero(const std::string& p_strRuta);

// The identity of the open work database, written first when it has none
// (a random number other than 0); 0 when it cannot be read or written.
std::uint32_t lngIdentidadBDTrabajo();

} // namespace reapertura_bd
