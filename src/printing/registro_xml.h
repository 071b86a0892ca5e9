// XML box records: in XML mode every page written to the page-record file is
// also turned into lines of the XML box file, one PAGINA element per page
// holding one PARTIDA element per box value. Boxes are renumbered into the
// common transmission numbering, values take the form of their box type, and
// the boxes of gathered lists go to the writer's list registry, with a
// bookmark line where each list first occurs in the document.
//
// The writer of the XML box file (clsFicFC_XML), its list registry and its
// common-format generator are interfaces here, each with one class behind
// it; the program installs the writer's maker
// (impresion::instalarImpresionFichero). Without one a document asked to
// write an XML box file fails to start with a message.
//
// Values, positions and the page number are written with &, < and >
// escaped, so the writer and its finishing passes copy the lines as given
// and never escape them again.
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

// The registry of gathered lists of one XML box file (InfoListasXML).
class clsInfoListasXML {
public:
    virtual ~clsInfoListasXML() = default;
    // True while a list of this id (trimmed, upper-cased) is registered and
    // not yet written.
    virtual bool booListaRegistrada(const std::string& p_strId_Lista) = 0;
    // Registers the list when new, then appends the box to it.
    virtual bool booAgregarDatosLista(const std::string& p_strLista, const BloquePartidaXML& p_colDatos) = 0;
    // Replaces every bookmark line of the box file with its list's boxes.
    virtual bool booGenerarDatosListas(const std::string& p_strFicheroRIM_XML) = 0;
};

// The common transmission format generator: box numbers of this territory
// turned into the common numbering and back, and the envelope written
// around a file of box data. Without a conversion row the numbers come back
// unchanged and the texts as passed.
class clsGeneradorFtoComun {
public:
    virtual ~clsGeneradorFtoComun() = default;
    virtual std::string strEjercicio() const = 0;
    virtual void strEjercicio(const std::string& p_str) = 0;
    virtual std::string strPeriodo() const = 0;
    virtual void strPeriodo(const std::string& p_str) = 0;
    virtual std::string strIdioma() const = 0;
    virtual void strIdioma(const std::string& p_str) = 0;
    virtual std::string strHash() const = 0;
    virtual void strHash(const std::string& p_str) = 0;
    virtual kovel::CollectionPtr colValoresObjetoPropiedad() const = 0;
    virtual void colValoresObjetoPropiedad(const kovel::CollectionPtr& p_col) = 0;
    virtual void ConversionNorvela_Comun(std::int32_t p_lngPartida, std::int32_t p_lngSecuencia,
                                         std::int32_t& p_lngPartidaComun, std::int32_t& p_lngSecuenciaComun,
                                         std::string& p_strTipoComun, std::string& p_strValorSustituto) = 0;
    virtual void ConversionComun_Norvela(std::int32_t p_lngNumParComun, std::int32_t p_lngNumSecComun,
                                         std::int32_t& p_lngNumParNorvela, std::int32_t& p_lngNumSecNorvela,
                                         std::string& p_strTipoNorvela) = 0;
    virtual bool booAgregarSeccion(const std::string& p_strNombre, const std::string& p_strDescripcion) = 0;
    // Wraps the data file in the envelope, in the data file's place.
    virtual bool booGenerarFichero(const std::string& p_strFicheroDatos) = 0;
};

// The writer of the XML box file (EscritorFicFC_XML). The two companions
// are made with the writer and can be replaced; the getters fail with run-
// time error 91 while one is set to nothing.
class clsFicFC_XML {
public:
    virtual ~clsFicFC_XML() = default;
    virtual clsInfoListasXML& objInfoListasXML() = 0;
    virtual void objInfoListasXML(std::shared_ptr<clsInfoListasXML> p_obj) = 0;
    virtual clsGeneradorFtoComun& objGeneradorFtoComun() = 0;
    virtual void objGeneradorFtoComun(std::shared_ptr<clsGeneradorFtoComun> p_obj) = 0;
    // Opens a new box file (a temporary one for an empty name).
    virtual bool booCrear(const std::string& p_strRuta, const kovel::CollectionPtr& p_colValoresObjetoPropiedad) = 0;
    // Appends one line, or lines in order; only while open.
    virtual bool booEscribirRegistro(const std::string& p_strRegistro) = 0;
    virtual bool booEscribirColeccion(const std::vector<std::string>& p_colRegistros) = 0;
    // Closes and finishes the file: lists, TFI pages and reinvestment
    // boxes, conversion to the common format, in that order.
    virtual bool booCerrar() = 0;
    // Copies the finished file; only while closed.
    virtual bool booCopiar(const std::string& p_strDestino) = 0;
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
