// The lists of the XML box file: the boxes of a gathered list are not
// written with the page they were printed on; the engine hands them here,
// list by list, and leaves one bookmark line ">>>LIST-BOOKMARK<<<" + id in
// the page block where the list's first box appeared. When the writer closes
// the file, every bookmark line is replaced by its list's boxes: an ordinary
// list with its sequences compacted to 1, 2, 3... in order of appearance,
// the list "TFI" regrouped into entities (data boxes) each followed by its
// administrators (box 4174), numbered i and i.k.
//
// States: lists accumulate while the document prints; writing a list
// removes it, so a list is written once and a second bookmark of the same
// id is a failure that leaves the box file as it was.
#pragma once

#include "printing/registro_xml.h"

#include <map>
#include <string>
#include <vector>

namespace impresion {

class InfoListasXML final : public clsInfoListasXML {
public:
    bool booListaRegistrada(const std::string& p_strId_Lista) override;
    bool booAgregarDatosLista(const std::string& p_strLista, const BloquePartidaXML& p_colDatos) override;
    bool booGenerarDatosListas(const std::string& p_strFicheroRIM_XML) override;

private:
    // Compacts the sequences of a list's boxes in place: consecutive boxes
    // with the same sequence share one number, numbers 1, 2, 3... False,
    // with a message, when a sequence cannot be read.
    static bool booRecalcularNumerosSecuencia(std::vector<BloquePartidaXML>& p_colLista);
    // Regroups the TFI list in place (see above). A failure is shown and
    // leaves the list as it came: complete, if not regrouped.
    static void GenerarDatosListaTFI(std::vector<BloquePartidaXML>& p_colLista);

    std::map<std::string, std::vector<BloquePartidaXML>> m_colListas;   // by id, trimmed and upper-cased
    std::vector<std::string> m_colOrden;                                 // ids in order of registration
};

} // namespace impresion
