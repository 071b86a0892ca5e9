// Folder-tree deletion, the authority's INI file and head splitting.
#include "external/zeg_fic_externo.h"

#include "common/zeg_fic.h"
#include "external/fichero_privado.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;
using kovel::ErrorTrap;
using kovel::MsgButtons;
using kovel::MsgIcon;

namespace ZEG_FIC {

namespace {

// The entries of a folder, split into real sub-folders and everything else
// (files and links of any kind, which are removed without being followed).
bool listar(const fs::path& carpeta, std::vector<fs::path>& subcarpetas, std::vector<fs::path>& resto)
{
    // With the error code, a folder that cannot be opened gives false instead of an exception.
    std::error_code ec;
    fs::directory_iterator it(carpeta, ec);
    if (ec)
        return false;
    // Moving on to the next entry can throw, unlike the opening above; the trap step in
    // eliminarArbol catches that.
    for (const auto& entrada : it) {
        // Looks at the entry itself and not at what a link points to, so a link to a folder lands
        // in resto and is never descended into.
        const auto estado = entrada.symlink_status(ec);
        if (ec)
            return false;
        (fs::is_directory(estado) ? subcarpetas : resto).push_back(entrada.path());
    }
    // The file system gives entries in no fixed order; sorting makes the order of deletion, and so
    // the first item to fail, repeatable.
    std::sort(subcarpetas.begin(), subcarpetas.end());
    std::sort(resto.begin(), resto.end());
    return true;
}

} // namespace

namespace {

// The tree below a folder, by the names on disk as they are: a name of a
// file or folder inside may begin or end with blanks, so nothing below the
// top is trimmed.
bool eliminarArbol(const fs::path& carpeta, bool p_booBorrarFicheros)
{
    ErrorTrap trap;
    // Two kinds of failure are kept apart: fallo for results that were tested, the trap for
    // exceptions. Each later stage needs both to be clear.
    bool fallo = false;
    std::vector<fs::path> subcarpetas, ficheros;
    trap.step("Eliminar Carpeta (Recursivamente)", [&] {
        // Owner rights first, so that a read-only folder can be emptied.
        std::error_code ec;
        // The result is not tested here; if the missing rights matter, the listing or a removal
        // below fails.
        fs::permissions(carpeta, fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow, ec);
        if (!listar(carpeta, subcarpetas, ficheros))
            fallo = true;
    });
    if (!fallo && trap.ok()) {
        for (const auto& sub : subcarpetas) {
            // The first failure ends the work at every level above it. What was deleted up to then
            // stays deleted.
            if (!eliminarArbol(sub, true)) {
                fallo = true;
                break;
            }
        }
    }
    // When the files are to be kept and there are some, the folder is not empty and its removal
    // below fails with a box, after the sub-folders have already gone.
    if (!fallo && trap.ok() && p_booBorrarFicheros) {
        for (const auto& f : ficheros) {
            std::error_code ec;
            // A link's rights are left alone, since only the link itself is to go.
            if (!fs::is_symlink(fs::symlink_status(f, ec)))
                fs::permissions(f, fs::perms::owner_write, fs::perm_options::add | fs::perm_options::nofollow, ec);
            // fs::remove gives false without an error when the file no longer exists, so a file
            // that vanished meanwhile counts as a failure too.
            const bool borrado = fs::remove(f, ec) && !ec;
            if (!borrado) {
                kovel::showMessage(MsgIcon::Critical, MsgButtons::OK, "",
                                   "No se pudo borrar el fichero '" + f.string() + "'");
                fallo = true;
                break;
            }
        }
    }
    // Skipped after a failure further down, so the parent folders do not add a box of their own
    // for the same item.
    if (!fallo && trap.ok()) {
        std::error_code ec;
        if (!fs::remove(carpeta, ec) || ec) {
            kovel::showMessage(MsgIcon::Critical, MsgButtons::OK, "",
                               "No se pudo borrar la carpeta '" + carpeta.string() + "'");
            fallo = true;
        }
    }
    return !fallo && trap.ok();
}

} // namespace

bool booEliminarCarpeta(const std::string& p_strCarpeta, bool p_booBorrarFicheros)
{
    return eliminarArbol(kovel::paths::nativePath(kovel::text::trim(p_strCarpeta)), p_booBorrarFicheros);
}

std::string strFicheroINIAutoridad()
{
    try {
        return strComponerRuta(strDirectorioWindows(), "ZEV.INI");
    } catch (...) {
        return std::string();
    }
}

bool booExtraerCadenaFichero(const std::string& p_strOrigen, const std::string& p_strDestino,
                             std::int32_t p_lngLongitud, std::string& p_strCabecera)
{
    booBorrarFichero(p_strDestino);
    // Emptied before any way out, so the caller never finds an old head after a failure or a short
    // source.
    p_strCabecera.clear();
    // A negative length is treated like 0: the whole file is copied.
    if (p_lngLongitud <= 0)
        return booCopiarFichero(p_strOrigen, p_strDestino);

    ErrorTrap trap;
    trap.step("booExtraerCadenaFichero", [&] {
        const std::string origen = kovel::paths::nativePath(kovel::text::trim(p_strOrigen));
        const std::string destino = kovel::paths::nativePath(kovel::text::trim(p_strDestino));
        std::ifstream in(origen, std::ios::binary);
        if (!in)
            throw kovel::RuntimeError(kovel::err::FileNotFound, "File not found");
        kovel::externo::FicheroPrivado out(destino);
        if (!out.abierto())
            throw kovel::RuntimeError(kovel::err::PathFileAccess, "Path/File access error");
        // The buffer is exactly as long as the head, so the first full read is the head and
        // nothing else.
        std::vector<char> pieza(static_cast<std::size_t>(p_lngLongitud));
        bool primera = true;
        // With a length of 4, a source of 10 bytes is read as 4, 4 and 2: the first piece becomes
        // the head and 6 bytes are written. A source of 3 bytes gives a first read of 3, which is
        // not a full head and is written out. A source of exactly 4 leaves an empty destination.
        while (in) {
            in.read(pieza.data(), static_cast<std::streamsize>(pieza.size()));
            const std::streamsize n = in.gcount();
            if (n <= 0)
                break;
            if (primera && n == p_lngLongitud)
                p_strCabecera.assign(pieza.data(), static_cast<std::size_t>(n));
            else
                out.escribir(pieza.data(), static_cast<std::size_t>(n));
            primera = false;
        }
        // The writes in the loop are not tested one by one; the result is judged here, so the
        // closing must not be left to the destructor.
        if (!out.cerrar())
            throw kovel::RuntimeError(kovel::err::PathFileAccess, "Device I/O error");
    });
    return trap.ok();
}

} // namespace ZEG_FIC
