// The openers of the attached documents (see abrir_documentos.h): one
// procedure per document class, alike but for the class and the name of its
// show operation.
#include "main-program/commands/abrir_documentos.h"
#include "main-program/commands/comandos.h"
#include "main-program/commands/documentos_anexos.h"

#include "main-program/startup/kovel_main.h"
#include "platform/error_trap.h"

#include <memory>

namespace KOVEL_MAIN {

namespace {

// The model the document window starts on.
constexpr const char* kModelo = "303";

template <class Documento, class Mostrar>
void abrir(const char* titulo, std::unique_ptr<Documento> (*crear)(), Mostrar mostrar, const std::string& idioma,
           const std::string& nif, const std::string& nombre)
{
    kovel::ErrorTrap trap;
    std::unique_ptr<Documento> documento;
    const bool creado = trap.step(titulo, [&] {
        documento = crear();
        // Not installed: error 429 ("can't create object") in the user's words.
        if (!documento) throw kovel::RuntimeError(429, strObtenerMensaje("PAN", 135, idioma));
    });
    if (creado) {
        // An empty tax number chooses no taxpayer: neither number nor name
        // is handed over.
        if (!nif.empty()) {
            trap.step(titulo, [&] { documento->AsignarNIF(false, nif); });
            trap.step(titulo, [&] { documento->AsignarNombre(false, nombre); });
        }
        trap.step(titulo, [&] { documento->booVariosModelos(true); });
        trap.step(titulo, [&] { documento->strBDProgramaAyuda(comandos::strBDLectura()); });
        trap.step(titulo, [&] { ((*documento).*mostrar)(idioma, kModelo, comandos::booPruebas()); });
    }
    trap.step(titulo, [&] { documento.reset(); });
}

} // namespace

void MostrarEscritoRectificacion(const std::string& p_strIdioma, const std::string& p_strNif,
                                 const std::string& p_strNombre)
{
    abrir("Rectificación", &componentes::CrearRectificacion, &componentes::Rectificacion::MostrarRectificacion,
          p_strIdioma, p_strNif, p_strNombre);
}

void MostrarContestacionRequerimiento(const std::string& p_strIdioma, const std::string& p_strNif,
                                      const std::string& p_strNombre)
{
    abrir("Requerimiento", &componentes::CrearRequerimiento, &componentes::Requerimiento::MostrarRequerimiento,
          p_strIdioma, p_strNif, p_strNombre);
}

void MostrarRecursoReposicion(const std::string& p_strIdioma, const std::string& p_strNif,
                              const std::string& p_strNombre)
{
    abrir("Recurso", &componentes::CrearRecurso, &componentes::Recurso::MostrarRecurso, p_strIdioma, p_strNif,
          p_strNombre);
}

} // namespace KOVEL_MAIN
