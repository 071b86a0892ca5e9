// clsCompresorZip: zip archives made from a queue of files, and the
// extraction of every entry of an archive into a folder.
//
// An archive is always written anew; each queued file is stored under its
// own file name (two queued files of one name are refused, as the second
// would hide the first when extracted). A password means AES-256.
//
// libzip is opened on first use (biblioteca_zip.h); when it cannot be, both
// operations give False with strError saying which library and why.
//
// Extraction reads the archive's whole directory before writing anything and
// refuses the archive, writing nothing, when an entry's name is absolute or
// climbs out of the destination (backslashes count as separators), when an
// entry is a link or a device, or when the entries or their declared sizes
// pass the limits (ZEV.INI, section ZIP, keys LimiteEntradas and
// LimiteBytes; 10,000 entries and 1 GiB by default). An entry that yields
// more bytes than it declares, or whose CRC is wrong, fails the extraction;
// what was written before stays.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <string>
#include <vector>

class clsCompresorZip {
public:
    clsCompresorZip();

    std::string strPassword;
    std::int32_t lngFiles = 0;
    // Why the last booComprimir or booDescomprimir gave False, for the
    // caller's message: when the zip library cannot be opened or lacks an
    // entry point, which library and why; when booComprimir cannot read a
    // member or write the archive, the file services' words and the path
    // ("Disk full: '<archive>'"). "" after any other outcome.
    std::string strError;
    // True when the last booComprimir failed on the archive's name or folder
    // (the file could not be made there: nothing was compressed yet).
    bool booFalloNombre = false;
    // The archive's folder must be one no other account can change, as the
    // folders of the files another program of the user hands over are
    // checked (the print module's internet file, in the main program's run
    // folder). False: any folder.
    bool booCarpetaComprobada = false;
    // Why the last booDescomprimir refused the archive before writing
    // anything, and the entry that made it (its name as the archive gives
    // it; "" for a count of entries over the limit).
    enum class Rechazo { Ninguno, NombreFuera, EnlaceODispositivo, Limite };
    Rechazo enmRechazo = Rechazo::Ninguno;
    std::string strEntradaRechazada;

    const kovel::CollectionPtr& colFiles() const { return m_colFiles; }
    void colFiles(kovel::CollectionPtr p_col) { m_colFiles = p_col ? std::move(p_col) : kovel::Collection::create(); }

    // Queues a path unchanged (blank paths are dropped when compressing).
    void AddFile(const std::string& p_strFile);
    // Writes the queued files into the archive; consumes the queue. An empty
    // queue gives False and no archive. The archive's folder is opened once
    // and the old archive removed, the new one made (never through a link)
    // and a cut one removed relative to it; each member is read in pieces
    // from the file opened once, and the archive, made in memory, is written
    // piece by piece.
    bool booComprimir(const std::string& p_strFile);
    // The same archive written into the open file `p_intFichero` (emptied
    // first) rather than at a path: a file its caller holds and names once
    // it is whole. `p_strFile` names it in the reasons of a failure only.
    bool booComprimirEn(int p_intFichero, const std::string& p_strFile);
    // Extracts every entry into the existing folder; replaces colFiles with
    // the entry names.
    bool booDescomprimir(const std::string& p_strFileZip, const std::string& p_strCarpetaDestino);
    // Full path of entry p_lngNumArchivo (from 1) after the last successful
    // extraction; "" outside 1..count.
    std::string strArchivo(std::int32_t p_lngNumArchivo) const;

    // Default limits of an extraction.
    static constexpr std::int64_t kLimiteBytes = 1024LL * 1024 * 1024;
    static constexpr std::int64_t kLimiteEntradas = 10000;

private:
    bool booTomarFicheros(std::vector<std::string>& p_colRutas);
    kovel::CollectionPtr m_colFiles;
    std::string m_strCarpetaDestino;
};
