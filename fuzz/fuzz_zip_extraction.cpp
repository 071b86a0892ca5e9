// Extraction of zip archives from outside: whatever the archive holds,
// nothing is written outside the destination folder and no link or device
// appears in it; a refused archive leaves the folder empty unless an entry
// failed part-way.
#include "external_fuzz_support.h"

#include "external/cls_compresor_zip.h"

#include <filesystem>

using namespace kovel;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string folder = fuzz::scratchFolder();
    const std::string zip = folder + "/in.zip";
    const std::string root = folder + "/root";
    const std::string out = root + "/out";
    fs::remove_all(root);
    fs::create_directories(out);
    fuzz::writeBytes(zip, fuzz::input(data, size));

    clsCompresorZip z;
    const bool ok = z.booDescomprimir(zip, out);
    fuzz::check(ok || z.colFiles()->count() == 0, "a failed extraction lists entries");
    std::size_t besideOut = 0;
    for (const auto& e : fs::directory_iterator(root)) {
        (void)e;
        ++besideOut;
    }
    fuzz::check(besideOut == 1, "something was written beside the destination folder");
    fuzz::check(fuzz::onlyPlainEntriesUnder(out), "a link or device was extracted");
    return 0;
}
