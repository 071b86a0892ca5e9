// Whether the print module's run ended in a serious error (see
// presentacion.h): anything short of a finished error file counts as one,
// so that no return is stamped as presented on a run that may not have
// printed or filed it.
#include "main-program/filing/fichero_errores.h"
#include "main-program/filing/presentacion.h"
#include "main-program/filing/presentacion_interno.h"

#include "database/interfaz_almac_dao36.h"
#include "main-program/startup/kovel_main.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "records/procesador_ficheros.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using presentacion::exigir;

bool ClsPresentacion::booHayErrorGrave(const std::string& p_strFichero, bool& p_booCierre)
{
    const char* titulo = " Hay Error Grave";
    p_booCierre = false;
    kovel::ErrorTrap trap;

    // A processor of its own: the shared one holds the data file's formats.
    auto procesador = std::make_shared<kovel::registros::clsProcesadorFicheros>();
    bool cargado = false;
    trap.step(titulo, [&] {
        cargado = procesador->booFormatos_Cargar(exigir(KOVEL_MAIN::objBDLectura).Dtb, "MI_FORMATO_LOG");
    });
    if (!cargado)
        return true;

    std::string bytes;
    bool leido = false;
    trap.step(titulo, [&] {
        // The run's error file lies in the working folder: read through the
        // held folder, never from wherever its path leads by now.
        const int fd = kovel::files::openFile(p_strFichero, O_RDONLY);
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            char pieza[16384];
            ssize_t n;
            while ((n = ::read(fd, pieza, sizeof pieza)) > 0 || (n < 0 && errno == EINTR))
                if (n > 0) bytes.append(pieza, static_cast<std::size_t>(n));
            leido = n == 0;
        }
        if (fd >= 0) ::close(fd);
    });
    if (!leido) {
        presentacion::Avisar(titulo, 4, strIdioma(), p_strFichero);
        return true;
    }

    fichero_errores::Lectura lectura;
    if (!trap.step(titulo, [&] { lectura = fichero_errores::Leer(*procesador, bytes); }))
        return true;
    p_booCierre = lectura.booCierre;
    return lectura.booGrave || !lectura.booCierre;
}
