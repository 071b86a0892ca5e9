// A multi-file container whose bytes come from outside: opening, listing and
// extracting every item (and the first under a new name) end in bounded
// time, and every file written lands as a plain file inside the folder.
#include "external_fuzz_support.h"

#include "records/cls_fichero_multiple.h"

#include <filesystem>

using namespace kovel;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string folder = fuzz::scratchFolder() + "/mul";
    fs::remove_all(folder);
    fs::create_directories(folder + "/sal");
    fuzz::writeBytes(folder + "/c.mul", fuzz::input(data, size));

    registros::clsFicheroMultiple c;
    if (c.booAbrir(folder + "/c.mul")) {
        for (std::int32_t k = 0; k <= c.lngItemNumero() + 1; ++k) {
            (void)c.strItemNombre(k);
            (void)c.strItemDescripcion(k);
            fuzz::check(c.lngItemTamaño(k) >= 0, "a negative size was indexed");
        }
        std::int32_t todos = 0;
        std::string carpeta = folder + "/sal";
        std::string nada;
        c.booExtraerFichero(todos, carpeta, nada);
        std::int32_t uno = 1;
        std::string nuevo = "nuevo.bin";
        c.booExtraerFichero(uno, carpeta, nuevo);
    }
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        fuzz::check(name == "sal" || name == "c.mul", "a file outside the extraction folder", name);
    }
    for (const auto& e : fs::directory_iterator(folder + "/sal"))
        fuzz::check(e.is_regular_file() && !e.is_symlink(), "not a plain file", e.path().string());
    fuzz::check(fuzz::onlyPlainEntriesUnder(folder), "a link was written");
    return 0;
}
