// The program's file windows: Qt's own file dialog, never the desktop's
// (whose list of places asks every mounted volume on the window's thread,
// and which would not speak the program's language), shown modally, and
// disposed of so that one that listed a folder holding a mount that does not
// answer never holds the program up. Qt lists a folder's files on a thread
// of the dialog's own, which waits on such a mount point, and destroying the
// dialog waits for that thread: the dialog is then destroyed without its
// list of files, which is kept aside until the mount answers again (or the
// program ends).
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

namespace kovel::file_windows {

// A file dialog made for the program (Qt's own window, on the heap), which
// notes the folders it lists; the caller sets it up, runs exec() and hands
// it to release().
QFileDialog* make(QWidget* p_padre, const QString& p_strTitulo = {}, const QString& p_strCarpeta = {},
                  const QString& p_strFiltro = {});
// Destroys a dialog of make(), keeping its list of files alive while a folder
// it listed holds a mount that does not answer (asked with the bound of
// platform/volumes.h, not at all once the program is asked to end).
void release(QFileDialog* p_dialogo);

// The file to open, or to save to (the dialog asks before replacing one),
// as QFileDialog's own static calls give it: empty when cancelled. The
// folder may name a file, which is then proposed.
QString openFileName(QWidget* p_padre, const QString& p_strTitulo, const QString& p_strCarpeta,
                     const QString& p_strFiltro, QString* p_strFiltroElegido = nullptr);
QString saveFileName(QWidget* p_padre, const QString& p_strTitulo, const QString& p_strCarpeta,
                     const QString& p_strFiltro, QString* p_strFiltroElegido = nullptr);

// How many lists of files are kept aside (for the tests).
int keptAside();

} // namespace kovel::file_windows
