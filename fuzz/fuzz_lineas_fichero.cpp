// The file viewer's line reader on any bytes: every line is valid text, and
// joining the lines back with the line ends they lost gives the whole file,
// so nothing before or after an odd byte is dropped.
#include "fuzz_support.h"

#include "filing/lineas_fichero.h"
#include "platform/codepage.h"

using namespace kovel;
using codepage::CodePage;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string s = fuzz::input(data, size);
    const std::vector<std::string> lineas = gpre::LineasTexto(s);

    // Back to the file's bytes: each line in Windows-1252, then its end as
    // it stood in the input (CR LF, CR, or none after the last line).
    std::string vuelta;
    std::size_t pos = 0;
    for (const std::string& l : lineas) {
        std::string bytes;
        fuzz::check(codepage::fromUtf8(l, CodePage::Windows1252, bytes), "a line is not Windows-1252 text", l);
        fuzz::check(bytes.find('\r') == std::string::npos, "a line holds a carriage return");
        vuelta += bytes;
        pos += bytes.size();
        if (pos < s.size()) {
            fuzz::check(s[pos] == '\r', "a line ends before a byte that is not a carriage return");
            vuelta += '\r';
            ++pos;
            if (pos < s.size() && s[pos] == '\n') {
                vuelta += '\n';
                ++pos;
            }
        }
    }
    fuzz::check(vuelta == s, "the lines do not give the file back");
    return 0;
}
