// EscritorFicFC_XML: the XML box file of one document printed in file mode.
// The engine hands it each saved page as a block of lines; the file is plain
// text in Windows-1252 (a character the code page lacks becomes "?"), every
// line ended by CR LF, three spaces before the page and box tags and six
// before the field tags:
//
//      <PAGINA NUM='id'>
//      <PARTIDA>
//         <CODIGO>n</CODIGO>  <SECUENCIA>  <VALOR>  <TIPO>  <PX>  <PY>
//      </PARTIDA>
//   >>>LIST-BOOKMARK<<<id      (no leading spaces; where a list goes)
//      </PAGINA>
//
// The lines come already escaped from the engine and are copied as given.
//
// States: closed when made; booCrear opens it (refused while open); lines
// are written only while open; booCerrar closes it and finishes the file in
// three passes, each only when the one before succeeded: list expansion
// (InfoListasXML), TFI clean-up with reinvestment boxes (every page block
// numbered 25 after the first is dropped; clsGenDatRein adds each
// reinvestment row's label and coefficient), conversion to the common
// transmission format (the generator rewrites the file in place). A closed
// writer can be opened again on a new file; booCopiar works only closed.
// Releasing the writer finishes a file still open and deletes the file when
// the writer named it itself (an empty name: a "ZAZ" temporary).
#pragma once

#include "printing/fichero_texto.h"
#include "printing/registro_xml.h"

#include <memory>
#include <string>
#include <vector>

namespace impresion {

class EscritorFicFC_XML final : public clsFicFC_XML {
public:
    // Makes the list collector and the common-format generator.
    EscritorFicFC_XML();
    ~EscritorFicFC_XML() override;
    EscritorFicFC_XML(const EscritorFicFC_XML&) = delete;
    EscritorFicFC_XML& operator=(const EscritorFicFC_XML&) = delete;

    clsInfoListasXML& objInfoListasXML() override;
    void objInfoListasXML(std::shared_ptr<clsInfoListasXML> p_obj) override;
    clsGeneradorFtoComun& objGeneradorFtoComun() override;
    void objGeneradorFtoComun(std::shared_ptr<clsGeneradorFtoComun> p_obj) override;
    bool booCrear(const std::string& p_strFichero, const kovel::CollectionPtr& p_colValoresObjetoPropiedad) override;
    bool booEscribirRegistro(const std::string& p_strRegistro) override;
    bool booEscribirColeccion(const std::vector<std::string>& p_colRegistros) override;
    bool booCerrar() override;
    bool booCopiar(const std::string& p_strDestino) override;

    // The file being written (or last written).
    const std::string& strFichero() const { return m_strFichero; }
    bool booAbierto() const { return m_booAbierto; }

    // The TFI clean-up and reinvestment pass on a closed box file: keeps the
    // first page block numbered p_intPagina, drops every later one, and puts
    // the reinvestment boxes after the box that triggers them. False with a
    // message on failure, the file then as it was.
    static bool booEliminarSegundasPaginasTFI(const std::string& p_strFichero, std::int32_t p_intPagina);

private:
    std::shared_ptr<clsInfoListasXML> m_objInfoListasXML;
    std::shared_ptr<clsGeneradorFtoComun> m_objGeneradorFtoComun;
    bool m_booTemporal = false;
    std::string m_strFichero;
    FicheroTexto m_fichero;
    bool m_booAbierto = false;
};

} // namespace impresion
