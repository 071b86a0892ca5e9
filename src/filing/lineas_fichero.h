// The lines of a text file as the file viewer shows them: the file's bytes
// read as Windows-1252 (every byte is a character there, so nothing is lost
// or refused), lines ended by CR LF or by a lone CR, the end of the last
// line giving no empty text after it. Only regular files are read: a
// folder, a device or a pipe gives no line, as a missing file does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gpre {

// The lines of bytes already read (the file's content).
std::vector<std::string> LineasTexto(std::string_view p_strBytes);

// The lines of the file; none when it cannot be opened. A read failure part
// way keeps the lines read before it.
std::vector<std::string> LeerLineasFichero(const std::string& p_strFichero);

} // namespace gpre
