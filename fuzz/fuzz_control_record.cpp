// The control record in front of a barcode data file: any file splits into
// a head and the rest, and the rest is either the file without its first
// 100 bytes or the whole file; a success with a record means the record
// rebuilt from the rest is the head itself.
#include "external_fuzz_support.h"

#include "external/cls_pdf.h"
#include "platform/files.h"

using namespace kovel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string folder = fuzz::scratchFolder();
    const std::string in = fuzz::input(data, size);
    const std::string file = folder + "/con_rc.txt";
    fuzz::writeBytes(file, in);

    clsPDF pdf;
    std::string out, code;
    const bool ok = pdf.booExtraerRC(file, out, code);
    fuzz::check(ok == code.empty(), "the result and the code disagree", code);
    // "-" (the file is gone) and "C" (a copy failed) are codes the
    // operation has, but neither can come from a file that is there and
    // readable, as this one is: only the record's own codes can.
    fuzz::check(code.empty() || code == "F" || code == "L" || code == "V" || code == "C" || code == "-",
                "a code the operation does not have", code);
    fuzz::check(code != "C" && code != "-", "the copy of a readable file failed", code);
    const std::string rest = fuzz::readBytes(out);
    files::removeFile(out);
    if (ok)
        fuzz::check(rest == in || (in.size() >= 100 && rest == in.substr(100)), "the rest is not the file's");
    if (ok && in.size() >= 100 && rest != in) {
        // A record was split off: it is the one the rest gives.
        fuzz::writeBytes(file, rest);
        fuzz::check(pdf.strRegistroControl(in.substr(9, 2), file) == in.substr(0, 100),
                    "a record accepted that the rest does not give");
    }
    return 0;
}
