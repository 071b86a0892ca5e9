// Backup files as anyone may hand them to the restore: the index is read
// and the blocks split and expanded into the restore's folder of a scratch
// work folder. Whatever the bytes, nothing is written outside that work
// folder, a file whose blocks run past its end is never restored, and an
// expansion stops at its limit (one megabyte here), so memory and disk stay
// bounded.
#include "fuzz_support.h"

#include "backup/gestor_copia_seguridad.h"
#include "backup/indice_copia.h"
#include "backup/ventanas_copia.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;
using namespace kovel;

namespace {

struct Escenario {
    fs::path raiz;
    fs::path trabajo;
    fs::path copia;
};

const Escenario& escenario()
{
    static const Escenario e = [] {
        const fs::path folder = fs::path(fuzz::scratchFolder()) / "copia";
        Escenario r{folder, folder / "trabajo", folder / "copia.ZEV"};
        fs::create_directories(r.trabajo);
        fs::create_directories(r.raiz / "win");
        std::ofstream(r.raiz / "win" / "ZEV.INI") << "[COPIA SEGURIDAD]\r\nLimiteBytes=1048576\r\n";
        ::setenv("KOVEL_WINDOWS_DIR", (r.raiz / "win").c_str(), 1);
        ::setenv("TMPDIR", (r.raiz / "tmp").c_str(), 1);
        fs::create_directories(r.raiz / "tmp");
        return r;
    }();
    return e;
}

std::set<std::string> todo(const fs::path& carpeta)
{
    std::set<std::string> r;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(carpeta, ec); it != fs::recursive_directory_iterator(); it.increment(ec))
        r.insert(it->path().string());
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::silenceBoxes();
    const Escenario& e = escenario();
    const std::string bytes = fuzz::input(data, size);
    {
        std::ofstream f(e.copia, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    backup::IndiceLeido indice;
    const auto defecto = backup::LeerIndice(bytes, static_cast<std::int64_t>(bytes.size()), indice);
    if (defecto == backup::DefectoIndice::Ninguno) {
        std::int64_t fin = indice.lngDesplazamiento;
        for (auto t : indice.tamanos) fin += t;
        fuzz::check(fin <= static_cast<std::int64_t>(bytes.size()), "an accepted index has a block past the end");
    }

    auto& v = backup::Ventanas();
    v.elegir = [&](const std::string&, const std::string&, const std::vector<backup::ExtensionFichero>&) {
        return backup::EleccionFichero{true, e.copia.string()};
    };
    const auto antes = todo(e.raiz);
    clsGestorCopiaSeguridad g;
    g.strClave = "IFE_KSD_2010";
    g.strCarpetaTrabajo = e.trabajo.string();
    g.strCarpetaSeleccionArchivos = e.trabajo.string();
    bool cancelado = false;
    const bool bien = g.booRestaurar(cancelado, false);
    // The work folder holds no database, so no restore can end well.
    fuzz::check(!bien || cancelado, "a restore without a work database succeeded");
    if (defecto != backup::DefectoIndice::Ninguno)
        fuzz::check(!bien || cancelado, "a refused index was restored");
    // Only the numbered copies' folder may be new, and only inside the work
    // folder; temporary files are gone.
    for (const auto& p : todo(e.raiz)) {
        if (antes.count(p)) continue;
        const bool copias = p.rfind((e.trabajo / "_bak").string(), 0) == 0;
        // The private temporary folder is made on first use; the files in it
        // must be gone.
        const bool temporal = p.rfind((e.raiz / "tmp").string(), 0) == 0 && fs::is_directory(p);
        fuzz::check(copias || temporal, "a restore left a file outside its folders", p);
    }
    std::error_code ec;
    fs::remove_all(e.trabajo / "_bak", ec);
    return 0;
}
