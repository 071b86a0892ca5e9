// Installation of a content package whose index comes from outside: every
// file it installs lands inside the content folder, nothing else changes
// beside the package, and the work folder is gone afterwards.
#include "external_fuzz_support.h"

#include "external/cls_compresor_zip.h"
#include "external/cls_instalacion_cin.h"

#include <filesystem>

using namespace kovel;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string folder = fuzz::scratchFolder();
    const std::string src = folder + "/src";
    const std::string inst = folder + "/inst";
    fs::remove_all(src);
    fs::remove_all(inst);
    fs::create_directories(src);
    fs::create_directories(inst);
    fuzz::writeBytes(src + "/A00000.DAT", fuzz::input(data, size));
    fuzz::writeBytes(src + "/A00001.DAT", "uno");
    fuzz::writeBytes(src + "/A00002.DAT", "dos");
    clsCompresorZip z;
    z.AddFile(src + "/A00000.DAT");
    z.AddFile(src + "/A00001.DAT");
    z.AddFile(src + "/A00002.DAT");
    fuzz::check(z.booComprimir(inst + "/_HTML.CIN"), "the package could not be made");

    clsInstalacionCIN().booInstalarPaquete_CIN(inst + "/_HTML.CIN");
    for (const auto& e : fs::directory_iterator(inst)) {
        const std::string name = e.path().filename().string();
        // The stamp file and the INI writer's lock beside it.
        fuzz::check(name == "_HTML" || name == "_HTML.CIN" || name == "_HTML.ini" || name == "._HTML.ini.lock",
                    "a file outside the content folder", name);
    }
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        fuzz::check(name == "src" || name == "inst" || name == "tmp" || name == "windows" || name == "data",
                    "a file outside the installation", name);
    }
    std::size_t work = 0;
    for (const auto& e : fs::recursive_directory_iterator(folder + "/tmp")) {
        if (e.is_regular_file()) ++work;
    }
    fuzz::check(work == 0, "the work folder was left behind");
    fuzz::check(fuzz::onlyPlainEntriesUnder(inst), "a link was installed");
    return 0;
}
