// Exchange files from outside: the first byte says whether the rest is the
// exchange file itself or the database it would hold (zipped here). Whatever
// it is, the import's load and, when it loads, its transfer neither crash nor
// leave anything in the temporary folder, and the work database changes only
// when a transfer succeeded. A successful transfer leaves a work database
// that passes the engine's integrity check and holds, group by group, the
// returns it held plus those ticked (all of them, as loaded) with their
// taxpayers; with nothing ticked it leaves the work database as it was.
//
// The seed "database" is a whole, small exchange database (remade by
// scripts/fuzz-seeds) that loads and transfers, so that mutations start past
// the database engine's and the import's first checks; its replay must
// reach both marks (CTest: fuzz_reach.fuzz_exchange_file). "returns
// transferred" means that a return reached the work database: a transfer of
// nothing succeeds too.
#include "build_paths.h"
#include "external_fuzz_support.h"

#include "external/cls_compresor_zip.h"
#include "main-program/exchange/imp_declaraciones.h"
#include "platform/database.h"
#include "platform/recordset.h"

#include <filesystem>
#include <map>
#include <set>

using namespace kovel;
namespace fs = std::filesystem;

namespace {

class Control : public intercambio::ControlIntercambio {
public:
    void MensajeProgreso(const std::string&) override {}
    std::string strMensaje(std::int32_t codigo) override { return "IE" + std::to_string(codigo); }
};

// The returns of a work database by group, and whether it passes the
// engine's integrity check; each ticked return's taxpayer is looked for in
// `taxpayers`, those found left there.
struct WorkContents {
    bool sound = false;
    std::map<std::string, int> groups;
    std::set<std::string> taxpayers;
};

WorkContents readWork(const std::string& path, const std::set<std::string>& taxpayers)
{
    WorkContents w;
    db::DbError err;
    auto base = db::Database::open(path, false, true, err);
    fuzz::check(base != nullptr, "the work database does not open", err.description);
    auto check = base->openRecordset("PRAGMA integrity_check", db::RecordsetType::Snapshot, err);
    w.sound = check && check->recordCount() == 1 && check->field(0).toText() == "ok";
    auto returns = base->openRecordset("SELECT DEC_NIF, MODELO, EJERCICIO, PERIODO FROM DECLARACIONES",
                                       db::RecordsetType::ForwardOnly, err);
    fuzz::check(returns != nullptr, "the work database's returns cannot be read", err.description);
    for (; !returns->eof(); returns->moveNext())
        ++w.groups[intercambio::strClaveGrupo(returns->field(0).toText(), returns->field(1).toText(),
                                              returns->field(2).toText(), returns->field(3).toText())];
    for (const std::string& nif : taxpayers) {
        auto person = base->openRecordset("SELECT NIF FROM PERSONAS WHERE NIF = ?", db::RecordsetType::ForwardOnly,
                                          err, {Value(nif)});
        if (person && !person->eof()) w.taxpayers.insert(nif);
    }
    base->close();
    return w;
}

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
    static const std::map<std::string, int> pristineGroups = readWork(work, {}).groups;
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
    std::map<std::string, int> ticked;   // returns by group
    std::set<std::string> taxpayers;
    {
        clsImpDeclaraciones imp;
        imp.strCarpetaCopias = folder + "/data";
        if (imp.booCargarDatosImportacion(file, work, &control)) {
            fuzz::reached("import loaded");
            const CollectionPtr entries = imp.colDeclaraciones();
            for (int i = 1; i <= entries->count(); ++i) {
                const auto e = entries->item(i).objectAs<Collection>();
                if (!e->item("IMPORTAR").toBool().value_or(false)) continue;
                ++ticked[intercambio::strClaveGrupo(e->item("DEC_NIF").toText(), e->item("MODELO").toText(),
                                                    e->item("EJERCICIO").toText(), e->item("PERIODO").toText())];
                taxpayers.insert(e->item("DEC_NIF").toText());
            }
            transferred = imp.booTransferirDeclaraciones(&control);
        }
    }
    if (!transferred || ticked.empty()) {
        fuzz::check(fuzz::readBytes(work) == pristine, "an import that transferred nothing changed the work database");
    } else {
        const WorkContents after = readWork(work, taxpayers);
        fuzz::check(after.sound, "a transfer left a work database that fails the integrity check");
        std::map<std::string, int> expected = pristineGroups;
        for (const auto& [group, n] : ticked) expected[group] += n;
        fuzz::check(after.groups == expected, "the transferred returns are not those ticked");
        fuzz::check(after.taxpayers == taxpayers, "a transferred return's taxpayer is missing");
        fuzz::reached("returns transferred");
    }
    for (const auto& e : fs::recursive_directory_iterator(folder + "/tmp"))
        fuzz::check(e.is_directory(), "the import left a file behind", e.path().string());
    // Each transfer keeps a safety copy of the work database under its own
    // name: a campaign would pile them up.
    fs::remove_all(folder + "/data/_BAK");
    return 0;
}
