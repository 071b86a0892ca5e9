// The backup file's layout: a text index in Windows-1252 with CR LF line
// ends, then the compressed blocks back to back, no trailer, no checksum.
//
//   header line (118 characters): text-part length (10), key (40), date
//   (12), time (10), "Comentario" (40), entry count (6);
//   one line per file (63 characters): sub-folder (30), name (15),
//   compressed size (9), original size (9);
//   data: the blocks, in entry order, from the offset the first ten bytes
//   give.
//
// Every field is fitted to its width (trimmed, padded with blanks or cut),
// so a text part is 120 + 65 x n bytes. Writing and reading live here,
// apart from the files, so that the reader can be checked against any bytes
// (tests, fuzzing). The reader is strict where the format leaves room for a
// damaged or hostile file: every line must be there, sizes must be plain
// numbers, every block must lie inside the file, and the names must be plain
// relative names; such a file is refused before anything is expanded.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kovel::backup {

inline constexpr std::size_t kAnchoCabecera = 118;
inline constexpr std::size_t kAnchoEntrada = 63;
inline constexpr std::size_t kLongitudCabecera = kAnchoCabecera + 2;
inline constexpr std::size_t kLongitudEntrada = kAnchoEntrada + 2;

// One file of a backup. Written: the registered texts and the measured
// sizes. Read: the raw field texts, trailing blanks kept.
struct EntradaCopia {
    std::string SUBRUTINA;
    std::string NOMBRE;
    std::string TAMCOMP;
    std::string TAMORIG;
};

// Trims the value, then pads it with blanks on the right or cuts it to its
// leftmost characters (counted in characters, not bytes).
std::string strAjustar(const std::string& p_strTexto, std::size_t p_lngAncho);

// The text part of a backup, as the Windows-1252 bytes written to the file;
// nullopt when a text cannot be held in that code page.
std::optional<std::string> TextoIndice(const std::string& p_strClave, const std::string& p_strFecha,
                                       const std::string& p_strHora, const std::vector<EntradaCopia>& p_entradas);

// Why an index was refused.
enum class DefectoIndice {
    Ninguno,
    SinCabecera,       // no complete header line
    NumeroEntradas,    // the entry count is not a plain number from 0 up
    FaltanLineas,      // fewer complete entry lines than the count
    TamanoInvalido,    // a compressed size or the data offset is not a plain number
    FueraDelFichero,   // a block, or the data offset, lies past the end
    NombreInvalido,    // a sub-folder or name is empty, absolute, climbs out, or names a drive
};

// The reason in the user's language ("C" Spanish, anything else Basque).
std::string strDefectoIndice(DefectoIndice p_defecto, const std::string& p_strIdioma);

struct IndiceLeido {
    std::string strClave;              // columns 11-50 of the header, trimmed
    std::vector<EntradaCopia> entradas;
    std::int64_t lngDesplazamiento = 0; // where the first block starts
    std::vector<std::int64_t> tamanos;  // compressed size of each block
};

// The leading number of the first ten bytes (blanks skipped, reading stops
// at the first byte that cannot continue a number); nullopt when there is
// none or it is not a plain whole number.
std::optional<std::int64_t> DesplazamientoDatos(const std::string& p_strPrimerosBytes);

// Reads the index from the file's first bytes (at least the whole text part;
// more is ignored) and checks it against the file's length. The key is
// returned before the other checks so that the caller can compare it first.
DefectoIndice LeerIndice(const std::string& p_strInicio, std::int64_t p_lngTamanoFichero, IndiceLeido& p_indice);

// Whether the file at `p_strRuta` reads as a backup: a plain file (a pipe or
// a device is never opened to wait on) whose index reads whole against its
// length. Whether its key is the user's is not asked.
bool booEsCopia(const std::string& p_strRuta);

// A sub-folder and a name that, joined, make a plain relative path: no
// absolute path, no drive, no "..", no control character, a name not empty.
bool booNombreSeguro(const std::string& p_strSubRuta, const std::string& p_strNombre);

// The most bytes the index of a backup can take: the header, and 32767
// entries (the count is a 16-bit number).
inline constexpr std::size_t kMaximoIndice = kLongitudCabecera + 32767 * kLongitudEntrada;

} // namespace kovel::backup
