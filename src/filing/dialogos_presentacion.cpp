// The manager's dialogs of a presentation run (print options, progress,
// payment notices, the print module's start, the file viewer, the internet
// file's name, the online-office prompt, the printed list). Until those
// windows exist the operations answer neutrally: nothing shown, False, or an
// empty text.
#include "filing/gestor_presentacion.h"

namespace gpre {

void clsGesPresentacion::MostrarFormularioAvance() {}

void clsGesPresentacion::MostrarFormularioImpresion() {}

void clsGesPresentacion::MostrarFormularioAvisoCartaPago(QWidget*) {}

void clsGesPresentacion::MostrarFormularioCambiarFP() {}

void clsGesPresentacion::MostrarMensajeDomiciliacionCartaPago(std::int16_t, std::int16_t, bool& p_booCancelado,
                                                              QWidget*)
{
    p_booCancelado = false;
}

void clsGesPresentacion::MostrarMensajeSinOpcionCambioFP(const std::string&) {}

bool clsGesPresentacion::booLlamarModuloImpresion(const std::string&) { return false; }

void clsGesPresentacion::booMostrarFichero(const std::string&) {}

bool clsGesPresentacion::booActivarFormularioSeleccion()
{
    ActivarFormularioSeleccion();
    return true;
}

std::string clsGesPresentacion::strNombreFicheroInternet(std::int16_t, const std::string&, std::int16_t, std::int32_t,
                                                         const std::string&, const std::string&, const std::string&)
{
    return {};
}

void clsGesPresentacion::ActivarFormularioSeleccion()
{
    if (m_frmPantallaSeleccion) m_frmPantallaSeleccion->Activar();
}

bool clsGesPresentacion::booMostrarConexionZerbinet() { return false; }

void clsGesPresentacion::MostrarFormularioProgreso() {}

void clsGesPresentacion::ImprimirLista() {}

} // namespace gpre
