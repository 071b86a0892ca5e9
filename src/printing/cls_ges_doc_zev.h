// clsGesDocZEV: the library's entry for document container files, created
// by host programs outside the system. The host hands it its collaborators
// (its compression service, the layouts database, an FTP job, the print
// processor) and its folders; nothing is checked or done when they are set.
//
// This part holds what the manager keeps, the unpacking of a library file
// into a folder and the location of a document's page backgrounds in the
// local pre-print library (fetching the version's library file by FTP when
// any background is missing).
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

    bool booDescomprimirCarpeta(const std::string& p_strArchivo, const std::string& p_strCarpetaDestino,
                                kovel::CollectionPtr& p_colErrores);

private:
    friend class PruebasGesDocZEV;

    // Makes sure every page's background is in the library (a document's
    // DOC properties and pages); the FTP job given, or objFTP.
    bool booLocalizarPreimpresos(const B_FUN_IMAGEN::ListaPropiedades& p_colPropiedades,
                                 const std::vector<B_FUN_IMAGEN::PaginaRegistroPtr>& p_colPaginas,
                                 std::shared_ptr<clsFTP> p_objFTP, kovel::CollectionPtr& p_colErrores);

    // The main sections of the XML form, "R0" then "IMPRESOS".
    std::vector<std::string> colSecciones;
};
