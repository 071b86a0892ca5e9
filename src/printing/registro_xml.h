// XML box records: in XML mode every page written to the page-record file is
// also turned into lines of the XML box file, one PAGINA element per page
// holding one PARTIDA element per box value. Boxes are renumbered into the
// common transmission numbering, values take the form of their box type, and
// the boxes of gathered lists go to the writer's list registry, with a
// bookmark line where each list first occurs in the document.
//
// The writer of the XML box file (clsFicFC_XML), its list registry and its
// common-format generator are interfaces here; the program installs the
// writer's maker. Without one a document asked to write an XML box file
// fails to start with a message.
//
// Values, positions and the page number are written with &, < and >
// escaped, so the writer must not escape the lines again.
#pragma once

#include "platform/collection.h"
#include "printing/fun_imagen.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class ClsProcesadorImpresion;

namespace impresion {

// One box block: its eight lines in order; the six inner lines carry their
// keys ("CODIGO", "SECUENCIA", "VALOR", "TIPO", "PX", "PY"), the opening and
// closing lines an empty key.
struct BloquePartidaXML {
    std::vector<std::pair<std::string, std::string>> lineas;
    bool empty() const { return lineas.empty(); }
};

// The registry of gathered lists of one XML box file.
class clsInfoListasXML {
public:
    virtual ~clsInfoListasXML() = default;
    virtual bool booListaRegistrada(const std::string& p_strListaId) = 0;
    virtual bool booAgregarDatosLista(const std::string& p_strListaId, const BloquePartidaXML& p_colBloque) = 0;
};

// Box numbers of this territory turned into the common numbering. Without an
// entry the numbers come back unchanged and the two texts as passed.
class clsGeneradorFtoComun {
public:
    virtual ~clsGeneradorFtoComun() = default;
    virtual void ConversionNorvela_Comun(std::int32_t p_lngPartida, std::int32_t p_lngSecuencia,
                                         std::int32_t& p_lngPartidaComun, std::int32_t& p_lngSecuenciaComun,
                                         std::string& p_strTipoComun, std::string& p_strValorSustituto) = 0;
};

// The writer of the XML box file.
class clsFicFC_XML {
public:
    virtual ~clsFicFC_XML() = default;
    virtual bool booCrear(const std::string& p_strRuta, const kovel::CollectionPtr& p_colValoresObjetoPropiedad) = 0;
    virtual bool booEscribirColeccion(const std::vector<std::string>& p_colRegistros) = 0;
    virtual bool booCerrar() = 0;
    virtual clsInfoListasXML& objInfoListasXML() = 0;
    virtual clsGeneradorFtoComun& objGeneradorFtoComun() = 0;
};

using FabricaFicFC_XML = std::function<std::unique_ptr<clsFicFC_XML>()>;
// Installs the maker of XML box-file writers; returns the previous one.
FabricaFicFC_XML installFabricaFicFC_XML(FabricaFicFC_XML p_fabrica);
// A new writer, or none when no maker is installed.
std::unique_ptr<clsFicFC_XML> nuevoFicFC_XML();

} // namespace impresion

namespace B_FUN_IMAGEN {

// Appends to p_colLineas the lines of one record of a page: "PAG" (the page
// opening, or with p_booCierre its closing) or "CAM" (one field's box, or
// its list bookmark, with the box handed to the list registry). False when
// the record failed; the page's lines must then not be written.
bool booGenerarRegistroXML(ClsProcesadorImpresion* p_objPi, const std::string& p_strTipoRegistro,
                           std::vector<std::string>& p_colLineas, const ListaPropiedades* p_colPagina,
                           const ListaPropiedades* p_colCampo, bool p_booCierre, impresion::clsFicFC_XML& p_objXML);

// The value type and value written for a box type ("MR", "EP", "TX", "N0",
// "IM", "N3", "PR", "FE"); false with a message for an unknown type or a
// date of the wrong length.
bool booConversionValorTipoXML(const std::string& p_strTipoPartida, const std::string& p_strValor,
                               std::string& p_strTipoValor, std::string& p_strValorXML);

// True when the page's IDENTIFICATIVO names an annex page of the processor;
// false on any failure, silently.
bool booPaginaEsAnexo(ClsProcesadorImpresion* p_objPi, const ListaPropiedades* p_colPagina);

} // namespace B_FUN_IMAGEN
