// Exchange files from outside: the first byte says whether the rest is the
// exchange file itself or the database it would hold (zipped here). Whatever
// it is, the import's load and, when it loads, its transfer neither crash nor
// leave anything in the temporary folder, and the work database changes only
// when a transfer succeeded.
//
// The seed "database" is a whole, small exchange database (remade by
// scripts/fuzz-seeds) that loads and transfers, so that mutations start past
// the database engine's and the import's first checks; its replay must
// reach both marks (CTest: fuzz_reach.fuzz_exchange_file).
#include "build_paths.h"
#include "external_fuzz_support.h"

#include "external/cls_compresor_zip.h"
#include "main-program/exchange/imp_declaraciones.h"

#include <filesystem>

using namespace kovel;
namespace fs = std::filesystem;

namespace {

class Control : public intercambio::ControlIntercambio {
public:
    void MensajeProgreso(const std::string&) override {}
    std::string strMensaje(std::int32_t codigo) override { return "IE" + std::to_string(codigo); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::string folder = fuzz::scratchFolder();
    static const std::string pristine = fuzz::readBytes(std::string(KOVEL_BUILD_DATA_DIR) + "/DEDIVE09VB.MDB");
    fuzz::check(!pristine.empty(), "no empty work database; build kovel_databases", KOVEL_BUILD_DATA_DIR);
    const std::string work = folder + "/data/DEDIVE09.MDB";
    const std::string file = folder + "/in.QMX";
    fuzz::writeBytes(work, pristine);
    const std::string rest = fuzz::input(data + 1, size - 1);
    if (data[0] & 1) {
        const std::string db = folder + "/BD0001.TMP";
        fuzz::writeBytes(db, rest);
        clsCompresorZip zip;
        zip.AddFile(db);
        fs::remove(file);
        if (!zip.booComprimir(file)) return 0;
    } else {
        fuzz::writeBytes(file, rest);
    }

    Control control;
    bool transferred = false;
    {
        clsImpDeclaraciones imp;
        imp.strCarpetaCopias = folder + "/data";
        if (imp.booCargarDatosImportacion(file, work, &control)) {
            fuzz::reached("import loaded");
            transferred = imp.booTransferirDeclaraciones(&control);
            if (transferred) fuzz::reached("returns transferred");
        }
    }
    if (!transferred) fuzz::check(fuzz::readBytes(work) == pristine, "a failed import changed the work database");
    for (const auto& e : fs::recursive_directory_iterator(folder + "/tmp"))
        fuzz::check(e.is_directory(), "the import left a file behind", e.path().string());
    // Each transfer keeps a safety copy of the work database under its own
    // name: a campaign would pile them up.
    fs::remove_all(folder + "/data/_BAK");
    return 0;
}
