// control_actualizacion: prints the SIZE and CONTROL lines of an update
// descriptor for an installer, for whoever publishes updates. CONTROL is
// the program's own file digest (which differs from md5sum at some
// lengths), so it must come from here. An installer whose length leaves
// bytes outside that digest is refused: pad it and run this again.
//
//   control_actualizacion INSTALLER
#include "digest/cls_md5.h"
#include "external/proceso_zev_ftp.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s ARCHIVO_DE_INSTALACION\n", argv[0]);
        return 2;
    }
    std::error_code ec;
    const auto longitud = std::filesystem::file_size(argv[1], ec);
    if (ec) {
        std::fprintf(stderr, "No se puede leer '%s': %s\n", argv[1], ec.message().c_str());
        return 1;
    }
    if (!ProcesoZevFtp::booLongitudComprobable(static_cast<std::int64_t>(longitud))) {
        std::fprintf(stderr,
                     "La longitud de '%s' (%ju bytes) deja bytes fuera de la suma de control: "
                     "añada bytes al final del archivo (no un múltiplo de 64, ni 57 a 63 sobre un múltiplo de 64).\n",
                     argv[1], static_cast<std::uintmax_t>(longitud));
        return 1;
    }
    if (longitud > static_cast<std::uintmax_t>(INT32_MAX)) {
        std::fprintf(stderr, "'%s' es demasiado grande para un archivo de actualizaciones.\n", argv[1]);
        return 1;
    }
    clsMD5 md5;
    const std::string digest = md5.DigestFileToHexStr(argv[1], 0);
    if (!md5.booProcesoOK() || digest.empty()) {
        std::fprintf(stderr, "No se pudo calcular la suma de control de '%s'.\n", argv[1]);
        return 1;
    }
    std::printf("SIZE=%ju\r\nCONTROL=%s\r\n", static_cast<std::uintmax_t>(longitud), digest.c_str());
    return 0;
}
