// clsConversorFormatos: the field list of a filled-in form (an XRP file)
// turned into the page records the print engine draws from: one DOC
// record, then per page one PAG record and one CAM record per printed value.
// Pages, positions and which XRP field feeds each box come from four
// definition files (DOCS.TXT, PAGS.TXT, CPOS.TXT, FXML.TXT; ";" separated,
// a header line). The records go to a page-record file (CR LF, Windows-1252)
// or into the caller's collection.
//
// booGenerarXML_RIM is the one-call form for hosts: every page into a RIM
// XML file (<IMPRESOS>, <REG NAME='1'>, one <SUBREG ORDEN='n'> per record),
// written beside its place and renamed onto it only when whole, so a failed
// write leaves the earlier file.
#pragma once

#include "platform/collection.h"

#include <ctime>
#include <functional>
#include <string>

class clsConversorFormatos {
public:
    // When true a value that cannot be found is reported only to the error
    // collection, without a box.
    bool booOmitirMsgCampoNoEncontrado = false;
    // The clock of the DOC record's FECHA and HORA (the system's unless a
    // test fixes it).
    std::function<std::time_t()> objReloj = [] { return std::time(nullptr); };

    bool booGenerarXML_RIM(const std::string& p_strFicXRP, const std::string& p_strCarpetaFicherosDefinicion,
                           const std::string& p_strFicResultado, const std::string& p_strCodigoAplicacion,
                           const std::string& p_strVersionAplicacion, const std::string& p_strModelo,
                           const std::string& p_strIdioma, kovel::CollectionPtr& p_colInforme,
                           bool& p_booFaltaAlgunDato);

    bool booXRP_to_RIM(const std::string& p_strFicXRP, const std::string& p_strFic_DOCS,
                       const std::string& p_strFic_PAGS, const std::string& p_strFic_CPOS,
                       const std::string& p_strFic_FXML, std::string& p_strFicRIM,
                       const std::string& p_strCodigoAplicacion, const std::string& p_strVersionAplicacion,
                       const std::string& p_strModelo, const std::string& p_strIdioma, bool p_booOnline,
                       kovel::CollectionPtr& p_colRegsRIM, kovel::CollectionPtr& p_colErrores,
                       bool& p_booErrorFaltaAlgunDato);

private:
    friend class PruebasConversorFormatos;

    bool booObtenerValorXRP(std::int32_t p_lngContador, const kovel::CollectionPtr& p_colFXML,
                            const kovel::CollectionPtr& p_colXRP, const std::string& p_strIdioma,
                            std::string& p_strValor, kovel::CollectionPtr& p_colErrores);
    bool booGenerarFicRIM_XML(const std::string& p_strFichero, const kovel::CollectionPtr& p_colRegistros,
                              kovel::CollectionPtr& p_colErrores);
};
