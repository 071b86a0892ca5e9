// The attached-documents library behind the main window's "Escrito de
// Rectificación", "Contestación a Requerimiento" and "Recurso de Reposición"
// commands and behind the
// taxpayer list's "Otras Opciones" pop-up (which hands the selected
// taxpayer's NIF and name over). Called once by the program before the
// start-up.
#pragma once

namespace servicios_documentos {
void Registrar();
} // namespace servicios_documentos
