// The openers of the attached-documents library: one per kind of document,
// called by the main window's "Otras Opciones" menu (no taxpayer) and by the
// taxpayer list (the selected taxpayer). Each creates the library's object,
// hands it the taxpayer (only when the tax number is not empty), lets it
// offer several models, gives it the read database, shows the document
// window for model "303" and releases the object when the window closes.
#pragma once

#include <string>

namespace KOVEL_MAIN {

void MostrarEscritoRectificacion(const std::string& p_strIdioma, const std::string& p_strNif,
                                 const std::string& p_strNombre);
void MostrarContestacionRequerimiento(const std::string& p_strIdioma, const std::string& p_strNif,
                                      const std::string& p_strNombre);
void MostrarRecursoReposicion(const std::string& p_strIdioma, const std::string& p_strNif,
                              const std::string& p_strNombre);

} // namespace KOVEL_MAIN
