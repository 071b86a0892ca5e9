// What the output steps of one declaration (barcode values, print values,
// headings, barcode data file, printed copies) use of the declaration
// processor: the run's managers and settings, the declaration's flags, the
// per-model declaration object and the operations of the other print-module
// libraries they call. The program fills it from the declaration processor;
// tests fill it with doubles. An operation left empty fails the step that
// needs it with a box naming it, so nothing is printed or barcoded half-made.
#pragma once

#include "platform/collection.h"
#include "platform/currency.h"
#include "platform/database.h"
#include "platform/date.h"
#include "printing/salidas_impresion.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class clsgestorObjetos;
namespace kovel::periods {
class clsControlPeriodo;
}
class ClsProcesadorImpresion;
namespace gmi {
class clsGestorMensajes;
class clsGestorParametros;
} // namespace gmi

namespace salidas {

// The operations of the per-model declaration object that the output steps
// call by name.
class ModeloSalidas {
public:
    virtual ~ModeloSalidas() = default;
    virtual bool booObtenerMAC_FIC(const kovel::CollectionPtr& p_colValores, const kovel::CollectionPtr& p_MAC_FIC) = 0;
    virtual bool booObtenerMAC_IMP(const kovel::CollectionPtr& p_colValores, const kovel::CollectionPtr& p_MAC_IMP) = 0;
    // Model 353 only; the others give 0 and False.
    virtual std::int32_t lngTotEntidades() { return 0; }
    virtual bool booObtenerMAC_FIC_Ent(std::int32_t /*p_lngEntidad*/, const kovel::CollectionPtr& /*p_colValores*/,
                                       const kovel::CollectionPtr& /*p_MAC_FIC*/)
    {
        return false;
    }
    virtual bool booCargar_Listado_Entidades(const kovel::CollectionPtr& /*p_colDatosListas*/,
                                             const std::string& /*p_strPagina*/)
    {
        return false;
    }
};

// Operations of the run, the loading and the internet libraries.
struct Servicios {
    // True when the declaration's result is an amount to pay.
    std::function<bool(const std::string& p_strModelo, const kovel::CollectionPtr& p_colValores)> booAIngresar;
    // The declaration's result, compensation switched off.
    std::function<kovel::Currency(const kovel::CollectionPtr& p_colValores, const std::string& p_strModelo)>
        curResultado;
    // "V" major.minor[.revision] origin "-" year.
    std::function<std::string(const std::string& p_strEjercicioPreimpreso)> strTextoVersion;
    // A new digital stamp.
    std::function<std::string()> strSelloDigital;
    std::function<bool(const kovel::CollectionPtr& p_colValores)> booVaciarDatosDomiciliacion;
    std::function<bool(const kovel::CollectionPtr& p_colValores, const std::string& p_strModelo)>
        booObtenerCalculadosXML;
    std::function<bool(const kovel::CollectionPtr& p_colValores, const std::string& p_strModelo)>
        booObtenerFormaPagoXML;
    // The text in the host character set; empty when the conversion failed.
    std::function<std::string(std::string& p_strTexto)> strConvertirSiHost;
    std::function<bool(const kovel::CollectionPtr& p_MAC_FIC)> booActualizarNumPartidasMAC;
};

struct Contexto {
    clsgestorObjetos* objGestorObjetos = nullptr;
    gmi::clsGestorParametros* objGestorParametros = nullptr;
    gmi::clsGestorMensajes* objGestorMensajes = nullptr;
    const kovel::periods::clsControlPeriodo* objControlPeriodo = nullptr;
    ModeloSalidas* objDeclaracion = nullptr;
    std::shared_ptr<kovel::db::Database> dtbLectura;
    std::string strIdioma = "C";
    // The print module's own version.
    std::int32_t lngVersionMajor = 0;
    std::int32_t lngVersionMinor = 0;
    std::int32_t lngVersionRevision = 0;
    // Where ZEVPDF.TXT goes (the data folder) and where the page backgrounds lie.
    std::string strCarpetaDatos;
    std::string strCarpetaFondos;
    // Flags of the run and of the declaration.
    bool booNuevosPorcentajes = false;
    bool booColectiva = false;
    // The run's date: the barcode carries the day the return was printed.
    std::function<kovel::Date()> fnHoy = [] { return kovel::Date::today(); };
    // The progress window's cancel request, read once per kind of copy.
    std::function<bool()> fnCancelado = [] { return false; };
    Servicios servicios;

    // Kept for the rest of the declaration (the internet values read it).
    std::string strSelloDigital;
    // Set when the user closed the preview without printing: nothing of the
    // declaration went to paper, so it must not be closed as printed.
    bool booImpresionDeclinada = false;
    // Set when the printer could not make the declaration's document (its
    // file, or the printer, and why): the declaration was not printed.
    std::optional<impresion::FalloDocumento> falloImpresion;
    // Something of the declaration went to the printer: its job is open.
    bool booTrabajoImpresora = false;
    // The print processor: a new one per declaration, one for the whole
    // internet run.
    std::shared_ptr<ClsProcesadorImpresion> objProcesadorImpresion;
};

} // namespace salidas
