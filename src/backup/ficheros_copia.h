// File steps the backup manager shares between the save and the restore:
// paths found without regard to case, private files written and flushed,
// stretches of one file copied into another, a real folder inside another.
#pragma once

#include <cstdint>
#include <string>

namespace kovel::backup {

// The native path of folder + sub-folder + name (backslashes count as
// separators); each part that does not exist as written is looked up
// without regard to case, as the system that wrote the names did. Parts
// that exist in neither form stay as written.
std::string strRutaSinMayusculas(const std::string& p_strCarpeta, const std::string& p_strRelativa);

// Copies `p_lngBytes` bytes of `p_strOrigen` from `p_lngDesde` (or the whole
// file when p_lngBytes < 0) to the end of `p_strDestino`, flushing it unless
// it lies in the private temporary folder (paths::tempFolder: such files
// need not outlive a crash); the destination is created private (0600)
// when missing, a link is refused.
// With `p_lngModo` (not 0) the destination is given that access instead,
// whatever the umask, where it is the user's own.
bool booAnexarBytes(const std::string& p_strOrigen, std::int64_t p_lngDesde, std::int64_t p_lngBytes,
                    const std::string& p_strDestino, std::string& p_strError, unsigned p_lngModo = 0);

// Writes `p_strBytes` to a new private file (an old one of that name, or a
// link, is removed first), followed, when `p_strSeguido` is given, by the
// whole of that file, flushed: one descriptor writes it all, so a disk that
// cannot lengthen a closed file (FAT through FUSE) takes it too. A failure
// of the second part is told as "Concatenar Ficheros: <file>: <reason>".
bool booCrearPrivado(const std::string& p_strRuta, const std::string& p_strBytes, std::string& p_strError,
                     const std::string& p_strSeguido = {});
// The same into the open, empty file `p_fd` (a files::NewFile's temporary,
// `p_strRuta` naming it in the reasons), not flushed: the NewFile flushes
// it once, before it names it.
bool booEscribirPrivado(int p_fd, const std::string& p_strRuta, const std::string& p_strBytes,
                        std::string& p_strError, const std::string& p_strSeguido = {});

// Renames a file over another and flushes the folder, so the new name
// survives a crash.
bool booRenombrarSeguro(const std::string& p_strDe, const std::string& p_strA, std::string& p_strError);

// A folder that is really there: not a link, a directory, inside
// `p_strDentroDe` with every link resolved.
bool booCarpetaReal(const std::string& p_strDentroDe, const std::string& p_strCarpeta);

// Why the program cannot list, enter and write the folder `p_strCarpeta`
// (the raised text, naming the folder and the system's reason); empty when
// it can.
std::string strCarpetaIlegible(const std::string& p_strCarpeta);

} // namespace kovel::backup
