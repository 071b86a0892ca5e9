// A user-defined format definition file from outside: the set is loaded,
// a few records are recognised and read, and every record type builds a
// record from the values read; nothing crashes, hangs or writes anything
// but the definition file itself.
#include "external_fuzz_support.h"

#include "records/fp_fichero.h"

#include <filesystem>

using namespace kovel;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string folder = fuzz::scratchFolder() + "/fp";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string ini = folder + "/f.ini";
    const std::string texto = fuzz::input(data, size);
    fuzz::writeBytes(ini, texto);

    registros::clsFPFichero f;
    f.booCargar(ini);
    const std::string registros[] = {texto.substr(0, texto.find('\n')), "", "CA00000042", std::string(40, '0')};
    for (const std::string& r : registros) {
        const CollectionPtr valores = Collection::create();
        const CollectionPtr errores = Collection::create();
        std::string formato;
        f.booRecuperarValoresRegistro(r, valores, formato, true, true, errores);
        formato.clear();
        f.booFTO_MAC(r, valores, formato, false);
    }
    for (const auto& [clave, v] : *f.colFormatos) {
        const auto t = v.objectAs<registros::clsFPFormato>();
        if (!t || t->lnglongitud() > 100000) continue;
        const CollectionPtr valores = Collection::create();
        t->ObtenerValores(registros[0], valores, true, true);
        const std::string r = f.strGenerarRegistro(t->strNombre, valores);
        (void)t->booIdentificarRegistro(r);
        const CollectionPtr datos = Collection::create();
        f.ObtenerDatosFormato(t->strNombre, datos);
    }
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        fuzz::check(name == "f.ini", "a file beside the definition file", name);
    }
    return 0;
}
