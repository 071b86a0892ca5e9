// clsFicIMP: one IMP container, the file that carries a document's page
// records, its page backgrounds and its variables behind a fixed-width text
// header. Its header layout comes from a database table (FORMATO_ZEV for the
// container manager) through booCargarFormato; the records are read and
// written with ZEG_FOR_FIC.
//
// The metafile copies a load extracts (colArchivosWMF, each entry's
// "ARCHIVO") belong to the object and are deleted when it goes.
#pragma once

#include "platform/collection.h"

#include <memory>
#include <string>

class clsFTP;
class clsGesDocZEV;
namespace kovel::db {
class Database;
}

class clsFicIMP {
public:
    clsFicIMP();
    ~clsFicIMP();
    clsFicIMP(const clsFicIMP&) = delete;
    clsFicIMP& operator=(const clsFicIMP&) = delete;

    kovel::CollectionPtr colRegsRIM;       // RIM record lines, in file order
    kovel::CollectionPtr colArchivosWMF;   // metafile entries by code
    kovel::CollectionPtr colVariables;     // container variables by name
    std::shared_ptr<clsFTP> objFTP;        // the job of a second-form container

    // Replaces the header layout with the one of the table (rows by
    // REGISTRO, ORDEN). A table name that cannot be bracketed is refused
    // before any query. Failures go to the trace as error lines.
    bool booCargarFormato(const std::shared_ptr<kovel::db::Database>& p_Dtb, kovel::CollectionPtr& p_colInforme,
                          const std::string& p_strTabla);

    // The page records of a second-form container: its definition files and
    // pre-print library made present in library \ code \ version (fetched
    // by the FTP job, the library unpacked only after a real transfer), then
    // the XRP document converted into p_colRegsRIM. A code or version that
    // would leave the library is refused before anything is fetched.
    bool booGenerarArchivoRIM(const std::string& p_strFic_FXRP, const std::shared_ptr<clsFTP>& p_objFTP,
                              const std::string& p_strCodigo, const std::string& p_strVersion,
                              const std::string& p_strModelo, const std::string& p_strIdioma,
                              const std::string& p_strOnline, const std::string& p_strBiblioteca,
                              std::string& p_strArchivoRIM, kovel::CollectionPtr& p_colRegsRIM,
                              clsGesDocZEV& p_objGesDoc, kovel::CollectionPtr& p_colInforme);

private:
    friend class PruebasFicIMP;
    kovel::CollectionPtr colFormato;
};
