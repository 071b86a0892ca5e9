// clsCompresorPkware: whole-file compression in the PKWARE Data Compression
// Library's "implode" format (ASCII type, 4096-byte dictionary, so every
// compressed file starts with the bytes 01 06), and expansion of such files
// in either type and any dictionary size. Backup copies and printed barcodes
// carry this format, so it must not change.
//
// True means the destination holds the complete result; False that it does
// not (a failed run may leave a partial destination behind, as callers
// expect).
#pragma once

#include <string>

class clsCompresorPkware {
public:
    // The most bytes an expansion may write (0: no limit). Past it the
    // expansion stops, and fails, before writing more: a small hostile block
    // cannot fill the disk.
    long long lngLimiteExpansion = 0;
    // Set by each expansion: True when it stopped at that limit, so that a
    // caller can tell the user why it failed.
    bool booLimiteExcedido = false;

    bool bPKWExtract(const std::string& sSource, const std::string& sDestiny);
    bool bPKWCompress(const std::string& sSource, const std::string& sDestiny);
};

namespace kovel::pkware {

// The two compression types of the format and its dictionary sizes.
inline constexpr unsigned kTipoBinario = 0;
inline constexpr unsigned kTipoAscii = 1;

// In-memory forms of the same operations (used by the file operations, the
// tests and the fuzz target). The status is the library's: 0 is success.
unsigned comprimir(const std::string& datos, std::string& salida, unsigned tipo = kTipoAscii,
                   unsigned diccionario = 4096);
unsigned expandir(const std::string& datos, std::string& salida);

} // namespace kovel::pkware
