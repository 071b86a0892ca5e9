// The work database after the disk that holds it went away and came back
// while the program waited (a removable disk pulled out and plugged in
// again, a share that dropped and returned). The connection opened before
// then is dead: every read of it fails with a disk error, and it never
// heals by itself. Before each action of the user (a click, a key, a
// command) the connection is asked whether it still reaches the file at
// its name; when it does not and the file at that name is back and is the
// same database, the dead connection is closed and opened again in place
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
// A commit the engine reported failed while the disk went (its change
// perhaps stored) was told once as not confirmed; after the reopen the
// file's change counter tells whether it was stored, and one box says so.
#pragma once

#include <cstdint>
#include <string>

class QObject;

namespace reapertura_bd {

// The check and, when it applies, the reopen; false when the work database
// cannot be used now (no connection, the file not back, another database
// at its name, or the reopen failed and its box told why).
bool booAntesDeAccion();

// For a window that needs the work database, after booAntesDeAccion said
// it cannot be used with its connection open: one box telling why (the
// file not found, or another database at its name), false. True when the
// connection reaches its file after all.
bool booAvisarConexionPerdida();

// Installs the check before every action of the user on the application
// object: mouse presses, keys, and a button or menu entry invoked through
// the event loop.
void Vigilar(QObject& p_objAplicacion);

// The identity of the database file at `p_strRuta` read from its header; 0
// when it has none or the file cannot be read.
std::uint32_t lngIdentidadFichero(const std::string& p_strRuta);

// The identity of the open work database, written first when it has none
// (a random number other than 0); 0 when it cannot be read or written.
std::uint32_t lngIdentidadBDTrabajo();

} // namespace reapertura_bd
