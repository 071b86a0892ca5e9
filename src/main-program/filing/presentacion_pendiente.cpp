// The members of the presentation object whose own implementation has not
// joined it yet: the print options, the internet file's name, the payment
// decisions and the completion of a run. Each refuses with a box naming the
// step, so a run that reaches one stops before the print module and no
// return is stamped as presented. Each goes from here when it is built.
#include "main-program/filing/presentacion.h"
#include "main-program/filing/presentacion_interno.h"

#include "platform/text.h"

namespace {

// FIC 5: the step of the presentation is not available yet.
bool rechazarPasoPendiente(const std::string& p_strIdioma, const std::string& p_strPaso)
{
    presentacion::Avisar(p_strPaso, 5, p_strIdioma, p_strPaso);
    return false;
}

} // namespace

bool ClsPresentacion::booElegirParametrosImpresion(componentes::GesPresentacion*, const std::string&, std::string&,
                                                   std::string&, std::int32_t&, std::string&, std::int32_t&,
                                                   std::int16_t&, std::int16_t&, std::string&, std::string&,
                                                   std::string&, bool, bool&, bool)
{
    return rechazarPasoPendiente(strIdioma(), "Parametros Impresion");
}

std::string ClsPresentacion::strObtenerNombreFicheroInternet(std::int32_t, const std::string&, std::int32_t,
                                                             const std::string&, std::string& p_strNif)
{
    p_strNif = kovel::text::trim(p_strNif);
    rechazarPasoPendiente(strIdioma(), "Nombre Fichero Internet");
    return {};
}

void ClsPresentacion::CalcularFormaPago(std::int16_t& p_intDomiciliaciones, std::int16_t& p_intCartasPago,
                                        const kovel::CollectionPtr&)
{
    p_intDomiciliaciones = 0;
    p_intCartasPago = 0;
    rechazarPasoPendiente(strIdioma(), "Calcular Forma Pago");
}

bool ClsPresentacion::MostrarAvisoInternetDBancarios(componentes::GesPresentacion*, const kovel::CollectionPtr&,
                                                     bool& p_booCancelado, bool&, componentes::Progreso*)
{
    p_booCancelado = true;
    return rechazarPasoPendiente(strIdioma(), "Aviso Datos Bancarios");
}

bool ClsPresentacion::booFinalizarImpresion(const std::string&, componentes::GesPresentacion*, const std::string&,
                                            bool, const kovel::CollectionPtr&, bool&, const std::string&)
{
    return rechazarPasoPendiente(strIdioma(), "Finalizar Impresion");
}

bool ClsPresentacion::booModificarFormaPago(componentes::GesPresentacion*, kovel::CollectionPtr&)
{
    return rechazarPasoPendiente(strIdioma(), "Modificar Forma Pago");
}
