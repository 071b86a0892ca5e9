// Printing an attached document. ImprimirDocumento is the print command of
// the three main windows (F_REQUER, F_RECTIF, F_RECURSO): it loads the
// stored document, prepares and checks it, asks for the options in
// F_IMPRESORA, writes the place and date of signature into the document
// object (never into the database), renders every page of the document's
// print definition into one page-record file of the shared print engine,
// carries the lines of a long text that do not fit its page onto the
// annex pages, and sends the file to the chosen printer once for every
// copy, each copy one printer job.
//
// clsImpresion holds the page rendering and the options call; it keeps no
// state between calls, so each main window keeps one for its life.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <string>

class ClsProcesadorImpresion;
class clsPaginaImpresion;
class QWidget;

namespace adjuntos {

class clsDocumento;

class clsImpresion {
public:
    // One annex page with the overflow lines p_colDetalles of its first
    // list; the engine repeats the page for every group of lines its list
    // holds.
    void ImprimirPaginaAnexo(ClsProcesadorImpresion& p_objProcImp, clsPaginaImpresion& p_objPagAnexo,
                             const kovel::CollectionPtr& p_colMAC, const kovel::CollectionPtr& p_colDetalles);
    // One normal page: each list's detail text cut into lines, the first
    // lngLineas printed on the page, the rest registered in
    // p_colListadosAnexos under the list's annex page code (keyed by list
    // id), and the annex-sheet count in the list's total fields.
    void ImprimirPaginaNormal(ClsProcesadorImpresion& p_objProcImp, clsPaginaImpresion& p_objPagina,
                              const kovel::CollectionPtr& p_colMAC, const std::string& p_strTitulo,
                              const kovel::CollectionPtr& p_colListadosAnexos);
    // Shows F_IMPRESORA in the language (administration copies hidden);
    // True when accepted, with locality, date, printer and copies.
    bool booRecuperarDatosImpresion(const std::string& p_strIdioma, std::string& p_strLoc, std::string& p_strFecha,
                                    std::string& p_strImpresora, std::int16_t& p_intCop);

    // The line rules of the page rendering, open for their tests.
    // TextoAColeccion: p_colLineas receives the lines of p_strTexto, at
    // most p_lngAncho characters each, cut at line ends and else after the
    // last blank, each in host form. A width below 1 gives no lines and a
    // box titled "Texto a colección".
    static void TextoAColeccion(const kovel::CollectionPtr& p_colLineas, const std::string& p_strTexto,
                                std::int32_t p_lngAncho);
    // The fewest sheets of p_intPorHoja lines that hold p_intLineas lines
    // (0 for no lines; 0 and a box when a sheet holds none).
    static std::int16_t CalcularNumeroHojas(std::int16_t p_intLineas, std::int16_t p_intPorHoja,
                                            std::int16_t& p_intHojas);
};

// The print command of a main window: p_frmVentana gives the title (its
// caption), p_objDocumento the document (its kind gives the object, the
// signature property and whether a trapped error stops the run), and
// p_objImpresion the window's print object.
void ImprimirDocumento(QWidget* p_frmVentana, clsDocumento& p_objDocumento, clsImpresion& p_objImpresion,
                       const std::string& p_strIdioma);

} // namespace adjuntos
