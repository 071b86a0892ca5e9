// The file viewer's line reader (see lineas_fichero.h).
#include "filing/lineas_fichero.h"

#include "platform/codepage.h"

#include <filesystem>
#include <fstream>

namespace gpre {

// Only CR ends a line, and an LF directly after it is swallowed; an LF elsewhere stays inside its
// line. "a\r\nb\r" gives "a" and "b", while "\r\r" gives two empty lines.
std::vector<std::string> LineasTexto(std::string_view p_strBytes)
{
    using kovel::codepage::CodePage;
    std::vector<std::string> lineas;
    std::size_t inicio = 0;
    const std::size_t n = p_strBytes.size();
    while (inicio < n) {
        std::size_t fin = p_strBytes.find('\r', inicio);
        if (fin == std::string_view::npos)
            fin = n;
        lineas.push_back(kovel::codepage::toUtf8Lossy(p_strBytes.substr(inicio, fin - inicio), CodePage::Windows1252));
        inicio = fin + 1;
        if (fin < n && inicio < n && p_strBytes[inicio] == '\n')
            ++inicio;
    }
    return lineas;
}

std::vector<std::string> LeerLineasFichero(const std::string& p_strFichero)
{
    std::error_code ec;
    // The error_code overload makes a failed lookup return false instead of throwing, so it ends
    // as no lines.
    if (p_strFichero.empty() || !std::filesystem::is_regular_file(p_strFichero, ec))
        return {};
    std::ifstream f(p_strFichero, std::ios::binary);
    if (!f)
        return {};
    std::string bytes;
    // A short last block sets the stream's fail state, yet its bytes still count through gcount;
    // testing read alone would lose the end of the file.
    char bloque[65536];
    // What was read before a failure is kept.
    while (f.read(bloque, sizeof bloque) || f.gcount() > 0) {
        bytes.append(bloque, static_cast<std::size_t>(f.gcount()));
        if (!f)
            break;
    }
    return LineasTexto(bytes);
}

} // namespace gpre
