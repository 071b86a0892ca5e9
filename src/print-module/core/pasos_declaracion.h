// The steps of a declaration and of the internet run that other libraries of
// the print module own. The core calls them in its fixed order
// (clsQORIKA::booProcesarDeclaracion, clsMain::booLeerFicheroDatos); each
// library plugs its steps in here at program start (the program calls each
// library's registration), so the core never links them.
//
// A step that nobody has plugged in is a run-time error of the step that
// calls it: its box, a failed declaration (or run), and the closing entries
// that follow every failure.
#pragma once

#include "platform/collection.h"

#include <functional>
#include <memory>
#include <string>

class clsPDF;

namespace tormik {

class clsQORIKA;

struct PasosDeclaracion {
    // Record checks (format of every record, then the record conditions).
    std::function<bool(clsQORIKA&, kovel::CollectionPtr& colRegistros, kovel::CollectionPtr& colErrores,
                       std::string& strReferencia)>
        booComprobarFormatoRegistros, booComprobarCondicionesRegistros;
    // A field of the first record of a type ("R04", "REFERENCIA"); when not
    // plugged in, the core's own clsQORIKA::strReferenciaDeclaracion answers.
    std::function<std::string(clsQORIKA&, kovel::CollectionPtr& colRegistros, const std::string& strTipoRegistro,
                              const std::string& strCampo)>
        strExtraerValorCampo;
    // Loads the records into the values collection.
    std::function<bool(clsQORIKA&, kovel::CollectionPtr& colRegistros, kovel::CollectionPtr& colValores,
                       std::string& strReferencia, kovel::CollectionPtr& colErrores, const std::string& strModelo)>
        booCargarDeclaracion;
    // Converts the loaded period; sets the quarterly flag anew.
    std::function<bool(clsQORIKA&, kovel::CollectionPtr& colValores, bool& booTrimestral)> booConvertirPeriodo;
    // Computed values of the declaration.
    std::function<bool(clsQORIKA&, kovel::CollectionPtr& colValores, bool booInternet, bool booZev,
                       const std::string& strModelo)>
        booObtenerValoresCalculados;
    // Maximum amount to pay (internet runs only).
    std::function<bool(clsQORIKA&, kovel::CollectionPtr& colValores)> booValidarImpMaxIngresar;
    // The barcode data file and its images.
    std::function<bool(clsQORIKA&, kovel::CollectionPtr& colValores, bool booInternet, bool booZev,
                       std::shared_ptr<clsPDF>& objPDF, kovel::CollectionPtr& colBloques,
                       const std::string& strModelo)>
        booObtenerFicheroPDF;
    // Adds the declaration to the internet file (internet runs only).
    std::function<bool(clsQORIKA&, kovel::CollectionPtr& colValores, kovel::CollectionPtr& colBloques,
                       std::string& strFicheroImpresion, const std::string& strModelo)>
        booAcumularDeclaracionInternet;
    // Prints the declaration.
    std::function<bool(clsQORIKA&, kovel::CollectionPtr& colValores, std::string& strReferencia, bool& booInternet,
                       std::string& strFicheroImpresion, const std::string& strModelo)>
        booImprimirDeclaracion;

    // Internet run, after the last declaration.
    std::function<bool(clsQORIKA&, kovel::CollectionPtr& colDatosInternet, kovel::CollectionPtr& colErrores,
                       kovel::CollectionPtr& colRecogidos)>
        booValidarModeloEjercicioPeriodoXML;
    std::function<bool(clsQORIKA&, kovel::CollectionPtr& colDatosInternet, kovel::CollectionPtr& colErrores,
                       kovel::CollectionPtr& colRecogidos)>
        booGenerarFicheroInternet;
    std::function<bool(clsQORIKA&, kovel::CollectionPtr& colDatosInternet, std::string& strReferenciaGeneral,
                       kovel::CollectionPtr& colFicherosImpresion, const std::string& strModelo)>
        booImprimirHojaInternet;

    // Release of what the printing steps keep in the processor (the print
    // processor's temporary folders); optional.
    std::function<void(clsQORIKA&)> LiberarImpresion;

    // What the run's outputs need to last (the PDFs' names, the copy of the
    // last barcode data file), done once at the end of every run before any
    // entry that tells of them is written; optional. False fails the run.
    std::function<bool()> booAsegurarSalidas;
};

// The process's steps; libraries assign their members at program start.
PasosDeclaracion& Pasos();
// Forgets every plugged step (tests).
void OlvidarPasos();

} // namespace tormik
