// clsGesDocZEV: the library's entry for document container files, created
// by host programs outside the system. The host hands it its collaborators
// (its compression service, the layouts database, an FTP job, the print
// processor) and its folders; nothing is checked or done when they are set.
//
// booCargar reads a document file: the host's "ZIP" service unpacks its
// one member, which is decoded from base64 (the library's own alphabet);
// an extension of ZEX (any case) makes the result the XML form, anything
// else an IMP container (clsFicIMP). The working files ("ZE1", "ZE2") live in
// the private temporary folder and are removed on every way out; the
// caller's file is only read. Each loaded document's page backgrounds are
// put in the local pre-print library (copied from the container, or
// fetched by FTP); a background whose place would leave the library fails
// the load before anything is written. The trace goes to "ZEV-LOAD".
//
// PrevisualizarDocumento shows a file in the document viewer, made by the
// maker the window part installs (installFabricaVentanaDocZEV); without one
// a box says so.
//
// This part also holds the unpacking of a library file into a folder and
// the location of a document's page backgrounds in the local pre-print
// library (fetching the version's library file by FTP when any background
// is missing).
//
// Unpacking works in a private staging folder inside the target: the
// archive's members are extracted and decoded there and moved into the
// folder only when every one decoded, so a failure leaves the folder as it
// was and nothing half done under a name that would later count as present.
#pragma once

#include "platform/collection.h"
#include "printing/fun_imagen.h"

#include <memory>
#include <string>
#include <vector>

class ClsProcesadorImpresion;
class clsDocZEV;
class clsFTP;
class InterfazServiciosZEV;
namespace kovel::db {
class Database;
}

class clsGesDocZEV {
public:
    clsGesDocZEV();
    ~clsGesDocZEV();

    std::shared_ptr<InterfazServiciosZEV> objInterfaz;
    std::shared_ptr<kovel::db::Database> objDTB;
    std::shared_ptr<clsFTP> objFTP;
    std::shared_ptr<ClsProcesadorImpresion> objPI;
    std::string strBiblioteca;
    std::string strArchivoINI;
    bool booLogActivo = false;

    // 8: unpacks the archive into the folder, each member decoded from
    // base64 in its place.
    bool booDescomprimirCarpeta(const std::string& p_strArchivo, const std::string& p_strCarpetaDestino,
                                kovel::CollectionPtr& p_colErrores);
    // 9: the archive's one member into the file, through the "ZIP" service.
    bool booDescomprimir(const std::string& p_strArchivo, const std::string& p_strDestino,
                         kovel::CollectionPtr& p_colErrores);
    // 10: the documents of a document file, in file order; p_colDocumentos
    // is replaced by a new list (documents added before a failure stay).
    bool booCargar(const std::string& p_strArchivo, std::vector<std::shared_ptr<clsDocZEV>>& p_colDocumentos);
    // 11: shows the file in the document viewer (the blank one when the
    // first cannot be opened; an empty name lets the viewer ask) and returns
    // when the viewer has closed. Sets the library's trace switch from
    // booLogActivo.
    void PrevisualizarDocumento(const std::string& p_strDocumento, const std::string& p_strDocumentoBlanco);

private:
    friend class PruebasGesDocZEV;

    using Documentos = std::vector<std::shared_ptr<clsDocZEV>>;

    // The decoded IMP container's document (one per container).
    bool booCargarDeFicheroZEV(const std::string& p_strFichero, Documentos& p_colDocumentos,
                               kovel::CollectionPtr& p_colErrores);
    bool booCargarDeColeccionZEV(const kovel::CollectionPtr& p_colRegistros, Documentos& p_colDocumentos,
                                 const std::string& p_strBiblioteca, const kovel::CollectionPtr& p_colArchivosWMF,
                                 const kovel::CollectionPtr& p_colVariables, kovel::CollectionPtr& p_colErrores);
    // The container's metafile entry of a page code, or null.
    static kovel::CollectionPtr colBuscarPreimpreso(const kovel::CollectionPtr& p_colArchivosWMF,
                                                    const std::string& p_strCodigo);

    // The XML form: documents from the lines of the decoded text.
    bool booCargarDeFicheroXML(const std::string& p_strFichero, Documentos& p_colDocumentos,
                               kovel::CollectionPtr& p_colErrores);
    // The section a line opens ("R0", "IMPRESOS") or "".
    std::string strTipoSeccionPrincipal(const std::string& p_strLinea) const;
    // The text between the first ">" and the last "<" after it.
    static void DescomponerCampoHTML(const std::string& p_strLinea, std::string& p_strValor);

    bool booLocalizarPreimpresos(const clsDocZEV& p_objDoc, std::shared_ptr<clsFTP> p_objFTP,
                                 kovel::CollectionPtr& p_colErrores);

    // Makes sure every page's background is in the library (a document's
    // DOC properties and pages); the FTP job given, or objFTP.
    bool booLocalizarPreimpresos(const B_FUN_IMAGEN::ListaPropiedades& p_colPropiedades,
                                 const std::vector<B_FUN_IMAGEN::PaginaRegistroPtr>& p_colPaginas,
                                 std::shared_ptr<clsFTP> p_objFTP, kovel::CollectionPtr& p_colErrores);

    // The main sections of the XML form, "R0" then "IMPRESOS".
    std::vector<std::string> colSecciones;
};
