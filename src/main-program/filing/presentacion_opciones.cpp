// The print options of a filing run (ClsPresentacion::booElegirParametros-
// Impresion): the filing manager's options dialog asked in the run's mode,
// its answers handed back. Paper gives place, signature date (day, month
// name, year), printer, copies, debt and deferral, preview; an internet run
// gives printer, file and preview and empties debt and deferral. A cancelled
// dialog changes nothing.
#include "main-program/filing/presentacion.h"
#include "main-program/filing/presentacion_interno.h"

#include "main-program/startup/kovel_main.h"
#include "platform/error_trap.h"
#include "platform/value.h"
#include "validation/date_validator.h"

#include <cmath>

using presentacion::exigir;

namespace {

// A copy count as the dialog wrote it back ("2"), read as a number.
std::int16_t copiasOpcion(const std::string& p_strTexto)
{
    const double n = std::round(kovel::leadingNumber(p_strTexto));
    if (n < -32768 || n > 32767)
        throw kovel::RuntimeError(6, "Overflow");
    return static_cast<std::int16_t>(n);
}

} // namespace

bool ClsPresentacion::booElegirParametrosImpresion(componentes::GesPresentacion* p_objPresentacion,
                                                   const std::string& p_strTipo, std::string& p_strImpresora,
                                                   std::string& p_strLugar, std::int32_t& p_lngDia,
                                                   std::string& p_strMes, std::int32_t& p_lngAno,
                                                   std::int16_t& p_intCopiasInteresado,
                                                   std::int16_t& p_intCopiasAdministracion,
                                                   std::string& p_strFicheroInternet, std::string& p_strDeuda,
                                                   std::string& p_strAplaza, bool p_booHabilDeudaAplaza,
                                                   bool& p_booPrevisualizar, bool p_booHabilPrevisualizacion)
{
    const char* titulo = "Elegir Parámetros Impresión";
    kovel::ErrorTrap trap;
    componentes::OpcionesImpresion* dialogo = nullptr;

    trap.step(titulo, [&] {
        dialogo = &exigir(exigir(p_objPresentacion).frmImpresora());
        dialogo->strIdioma(strIdioma());
        dialogo->booImpresion(p_strTipo == "P");
        dialogo->booHabilPrevisualizacion(p_booHabilPrevisualizacion);
        dialogo->strValorParametro("FIN", p_strFicheroInternet);
        dialogo->booHabilDeudaAplaza(p_booHabilDeudaAplaza);
    });
    trap.step(titulo, [&] { exigir(p_objPresentacion).MostrarFormularioImpresion(); });

    bool aceptado = false;
    trap.step(titulo, [&] { aceptado = exigir(dialogo).booAceptarPulsado(); });
    if (!aceptado)
        return false;

    bool papel = false;
    trap.step(titulo, [&] { papel = dialogo->booImpresion(); });
    if (papel) {
        std::string fecha;
        trap.step(titulo, [&] { p_strLugar = dialogo->strValorParametro("LOC"); });
        trap.step(titulo, [&] { fecha = dialogo->strValorParametro("FEC"); });
        trap.step(titulo, [&] { p_strImpresora = dialogo->strValorParametro("IMP"); });
        trap.step(titulo, [&] { p_intCopiasInteresado = copiasOpcion(dialogo->strValorParametro("INT")); });
        trap.step(titulo, [&] { p_intCopiasAdministracion = copiasOpcion(dialogo->strValorParametro("ADM")); });

        // The date as the dialog itself read it: day, month and year with
        // the dialog's century pivot, whatever the machine's locale.
        clsValFecha lector(clsValFecha::CenturyPivot::FilingManager);
        bool fechaLeida = false;
        int mes = 0;
        trap.step(titulo, [&] {
            lector.strValor(fecha);
            if (!lector.booVal_Correcto())
                throw kovel::RuntimeError(13, "Type mismatch");
            fechaLeida = true;
        });
        if (fechaLeida) {
            trap.step(titulo, [&] { p_lngDia = lector.intDia(); });
            trap.step(titulo, [&] { mes = static_cast<int>(kovel::leadingNumber(lector.strMes_mm())); });
        }
        trap.step(titulo, [&] { p_strDeuda = dialogo->strValorParametro("DEU"); });
        trap.step(titulo, [&] { p_strAplaza = dialogo->strValorParametro("APL"); });
        trap.step(titulo, [&] { p_booPrevisualizar = dialogo->strValorParametro("PREV") == "X"; });
        if (fechaLeida) {
            trap.step(titulo, [&] {
                const kovel::CollectionPtr meses = exigir(KOVEL_MAIN::colListas).collection("MESES");
                p_strMes = meses->collection(mes)->item(strIdioma() == "E" ? "DES_EUS" : "DES_CAS").toText();
            });
            trap.step(titulo, [&] { p_lngAno = lector.intAno_con_siglo(); });
        }
        trap.step(titulo, [&] { p_strFicheroInternet.clear(); });
    } else {
        trap.step(titulo, [&] { p_strImpresora = dialogo->strValorParametro("IMP"); });
        trap.step(titulo, [&] { p_strFicheroInternet = dialogo->strValorParametro("FIN"); });
        trap.step(titulo, [&] { p_booPrevisualizar = dialogo->strValorParametro("PREV") == "X"; });
        p_strDeuda.clear();
        p_strAplaza.clear();
    }
    return trap.ok();
}
