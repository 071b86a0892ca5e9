// Recording doubles of the print engine's outputs for the output tests: a
// page generator that writes a one-line page-record file and records every
// copy, page (with the title it was printed under) and value, a preview
// whose answer the test chooses, and the printing of page-record files with
// scripted answers. Installed for the life
// of an ImpresionGrabada, the previous outputs put back after.
#pragma once

#include "printing/salidas_impresion.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace salidas_prueba {

struct Grabacion {
    std::vector<std::string> lineas;
    // "page|title": the title the engine had set (the copy's title, or the
    // one outside the print) when each page was loaded.
    std::vector<std::string> titulos;
    std::deque<bool> respuestasEnvio;   // the printer's answers, true when none left
    bool imprimirEnPreview = true;
    // The lines that start with the prefix.
    std::vector<std::string> con(const std::string& prefijo) const;
};

class ImpresionGrabada {
public:
    ImpresionGrabada();
    ~ImpresionGrabada();
    ImpresionGrabada(const ImpresionGrabada&) = delete;
    ImpresionGrabada& operator=(const ImpresionGrabada&) = delete;

    std::shared_ptr<Grabacion> grabacion = std::make_shared<Grabacion>();

private:
    impresion::FabricaGeneradorPaginas m_fabrica;
    impresion::FabricaVentanaPreview m_preview;
    impresion::ServiciosFicheroImpresion m_servicios;
};

// The whole content of a file (a page-record path as the engine writes it).
std::string leerFichero(const std::string& ruta);

} // namespace salidas_prueba
