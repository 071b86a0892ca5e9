// How the backup library reaches its windows: the window library
// (backup/windows) installs one function per window at start-up, so that
// this library links no window code and a headless run (a test, an
// unattended program) answers the windows itself. A window that nobody
// installed is a failure shown in a box; the hourglass without a window
// application does nothing.
#pragma once

#include "platform/collection.h"

#include <functional>
#include <string>
#include <vector>

namespace kovel::backup {

// What a file window hands back after it has closed.
struct EleccionFichero {
    bool booAceptar = false;
    std::string strArchivoEscogido;
};

// One file-type filter of the restore's window: pattern, Spanish and Basque
// descriptions.
struct ExtensionFichero {
    std::string EXT;
    std::string CAS;
    std::string EUS;
};

// What the contents report needs.
struct DatosInforme {
    std::string strBDE;
    std::string strBDL;
    std::string strConfiguracion;
    std::string strRutaCs;
    std::string strIdioma;
    kovel::CollectionPtr colConsultas;
    std::string strTituloListaElementos;
    std::string strTituloNumElementos;
};

struct VentanasCopia {
    // F_GUARDAR: language, starting folder, proposed name.
    std::function<EleccionFichero(const std::string& p_strIdioma, const std::string& p_strPathDefecto,
                                  const std::string& p_strArchivoDefecto)>
        guardar;
    // F_ELEGIR: language, starting folder, the caller's filters.
    std::function<EleccionFichero(const std::string& p_strIdioma, const std::string& p_strPathDefecto,
                                  const std::vector<ExtensionFichero>& p_extensiones)>
        elegir;
    // F_INFORME_CS, waited for: True when the user accepted.
    std::function<bool(const DatosInforme& p_datos)> informe;
    // The hourglass on (True) or back to what it was (False).
    std::function<void(bool p_booEspera)> relojArena;
};

// The process-wide windows; the window library fills them once.
VentanasCopia& Ventanas();

// The hourglass for the life of the object.
class RelojArena {
public:
    RelojArena();
    ~RelojArena();
    RelojArena(const RelojArena&) = delete;
    RelojArena& operator=(const RelojArena&) = delete;
};

} // namespace kovel::backup
