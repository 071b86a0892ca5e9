// Swap of a database file under its lock (see reemplazo_bd.h).
#include "backup/reemplazo_bd.h"

#include "platform/database.h"
#include "backup/ficheros_copia.h"
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kovel::backup {

namespace fs = std::filesystem;

namespace {

// The folders whose expansion folders this process has swept with their
// temporaries.
std::vector<std::string>& expansionBarrida()
{
    static std::vector<std::string> hechas;
    return hechas;
}

} // namespace

bool booReemplazarBD(const std::string& p_strOrigen, const std::string& p_strDestino, std::string& p_strError)
{
    p_strError.clear();
    std::shared_ptr<db::Database> retencion;
    mode_t modo = 0600;
    struct stat st {};
    if (::stat(p_strDestino.c_str(), &st) == 0) {
        modo = st.st_mode & 07777;
        db::DbError err;
        // The exclusive open is the lock: nobody else has the file open
        // while it is held, and nobody can open it until it is let go.
        // Opening it also undoes a change cut short in it (a crash in the
        // middle of a write), which would otherwise be played back onto the
        // new file from the journal beside it.
        retencion = db::Database::open(p_strDestino, true, true, err);
        if (!retencion) {
            p_strError = err.description;
            return false;
        }
    } else {
        // A journal left without its database undoes nothing of the new
        // file, and the engine would play it back onto it: set aside.
        db::DbError err;
        if (!db::Database::setAsideJournalWithoutFile(p_strDestino, err)) {
            p_strError = err.description;
            return false;
        }
    }
    // Written whole under a marked temporary held by its lock, then named
    // over the target with its folder flushed: the replacement lasts across
    // a power cut before anyone is told it is done. A temporary a cut one
    // left goes with the folder's sweep.
    files::NewFile nuevo;
    if (!nuevo.begin(p_strDestino, modo, &p_strError)) {
        p_strError = p_strDestino + ": " + p_strError;
        return false;
    }
    if (!files::copyInto(p_strOrigen, nuevo, &p_strError)) {
        p_strError = p_strOrigen + ": " + p_strError;
        return false;
    }
    if (!nuevo.finish(true, &p_strError)) {
        p_strError = p_strDestino + ": " + p_strError;
        return false;
    }
    if (retencion) retencion->close();
    return true;
}

namespace {

// Removes the expansion folder `nombre` of `p_strCarpeta` when it is this
// account's and no restore holds it.
void barrerCarpetaExpansion(const std::string& p_strCarpeta, const std::string& nombre)
{
    // Ours, and no restore holds it; its name still names it.
    files::removeLeftover(p_strCarpeta, nombre, files::Leftover::OwnFolder);
}

// Asked of every name of the data folder at each start: a plain look at
// the last six letters, any case, as "*_TMPCS" would match them.
bool esCarpetaExpansion(const std::string& nombre)
{
    constexpr std::string_view kFin = "_TMPCS";
    if (nombre.size() < kFin.size()) return false;
    for (std::size_t i = 0; i < kFin.size(); ++i) {
        const char c = nombre[nombre.size() - kFin.size() + i];
        if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != kFin[i]) return false;
    }
    return true;
}

} // namespace

bool BarrerTemporalesBD(const std::string& p_strCarpeta, const std::function<void(const std::string&)>& p_otros)
{
    // The one sweeper, once a process and folder: the program's marked
    // temporaries only. An unmarked name ("DEDIVE09.MDB.NUEVO" of an earlier
    // build's cut swap, a user's "DEDIVE09.MDB.backup") is never removed.
    // The restores' expansion folders are looked for in the same listing.
    std::vector<std::string> carpetas;
    if (!files::sweepNewFilesOnce(p_strCarpeta, [&](const std::string& nombre) {
            if (esCarpetaExpansion(nombre)) carpetas.push_back(nombre);
            if (p_otros) p_otros(nombre);
        }))
        return false;
    for (const std::string& nombre : carpetas) barrerCarpetaExpansion(p_strCarpeta, nombre);
    expansionBarrida().push_back(p_strCarpeta);
    return true;
}

void BarrerCarpetasExpansion(const std::string& p_strCarpeta)
{
    // Done already with the folder's sweep in this process.
    auto& hechas = expansionBarrida();
    if (std::find(hechas.begin(), hechas.end(), p_strCarpeta) != hechas.end()) return;
    const auto carpetas = files::listFolder(p_strCarpeta, "*_TMPCS", files::AttrDirectory | files::AttrHidden);
    if (!carpetas) return;
    for (const std::string& nombre : *carpetas) barrerCarpetaExpansion(p_strCarpeta, nombre);
}

} // namespace kovel::backup
