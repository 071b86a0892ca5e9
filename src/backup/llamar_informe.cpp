// The launcher of the backup contents report (see llamar_informe.h).
#include "backup/llamar_informe.h"

#include "backup/ventanas_copia.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"

// Gathers the paths, titles and stored query names set on the object, hands them to the installed
// report window and keeps its answer in booAceptar.
ClsLLamarInforme::ClsLLamarInforme() : m_colConsultas(kovel::Collection::create()) {}

bool ClsLLamarInforme::booAgregarConsultas(const std::string& p_strNombreConsultas)
{
    kovel::ErrorTrap trap;
    return trap.step("Agregar Consultas",
                     [&] { m_colConsultas->add(kovel::Value(p_strNombreConsultas), p_strNombreConsultas); });
}

void ClsLLamarInforme::MostrarFormularioInforme()
{
    kovel::ErrorTrap trap;
    trap.step("Mostrar Formulario Imforme", [&] {
        const auto& informe = kovel::backup::Ventanas().informe;
        // Thrown inside the step and before the assignment below, so booAceptar keeps its earlier
        // value, false on a new object.
        if (!informe) throw kovel::RuntimeError(429, "No hay ventana de informe de la copia de seguridad.");
        // Filled by position: the order must follow the fields of DatosInforme.
        kovel::backup::DatosInforme datos{strBDE,         strBDL,    strConfiguracion, strRutaCs, strIdioma,
                                          m_colConsultas, strTituloListaElementos, strTituloNumElementos};
        booAceptar = informe(datos);
    });
}
