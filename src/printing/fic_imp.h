// clsFicIMP: one IMP container, the file that carries a document's page
// records, its page backgrounds and its variables behind a fixed-width text
// header. Its header layout comes from a database table (FORMATO_ZEV for the
// container manager) through booCargarFormato; the records are read and
// written with ZEG_FOR_FIC.
//
// The container, in byte order: the header lines (DEF; CF1, the CAW lines
// and the VR: lines of the first form, or CF2 and the VR: lines of the
// second), each CR LF ended and one byte per character (Windows-1252); the
// metafiles back to back and the RIM block (first form) or the XML block
// (second form); the keyed mark line of clsZevMD5, made with the default
// key.
//
// The metafile copies a load extracts (colArchivosWMF, each entry's
// "ARCHIVO") belong to the object and are deleted when it goes. Every
// working file is a private (0600) temporary file in the user's private
// temporary folder; those of one call are gone when it returns, whatever
// way it ends. The value of a PASSWORD variable never reaches a trace line:
// "****" stands in its place.
#pragma once

#include "platform/collection.h"

#include <cstdint>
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

    // Writes the first-form container p_strFichero (a new "ZEV" temporary
    // file when empty on entry; an existing file is replaced): the header
    // from the layout, the metafiles of p_colWMF (items with "CODIGO" and
    // "FICHERO"), the RIM file p_strRIM, then the keyed mark.
    // p_colVariablesInternet (items with "NOMBRE" and "VALOR") may be null.
    // A count, size or text wider than its header field is refused with an
    // error line naming the field, and the result is False: the container
    // would not read back.
    bool booGenerarFichero(const std::string& p_strRIM, std::int32_t p_lngNumRIM, const kovel::CollectionPtr& p_colWMF,
                           const kovel::CollectionPtr& p_colVariablesInternet, std::string& p_strFichero,
                           kovel::CollectionPtr& p_colInforme);

    // Reads a decoded container into colRegsRIM, colArchivosWMF,
    // colVariables and (second form) objFTP, after checking its mark: a bad
    // mark refuses the first form, the second form loads all the same.
    // p_booGuardar turns True as soon as the file is known to be of the
    // second form (the manager then saves the document again). From the
    // manager come objFTP and strBiblioteca. The container file is only
    // read. Every range its header announces must lie inside the file
    // before the mark, and every count must be matched by the lines
    // present; otherwise an error line and False, never a short copy.
    bool booCargar(const std::string& p_strFichero, clsGesDocZEV& p_objGesDoc, bool& p_booGuardar,
                   kovel::CollectionPtr& p_colInforme);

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
    // The open container, read as text lines from its header on; it knows
    // the byte position of the next line (fic_imp_carga.cpp).
    class LectorContenedor;

    bool booCargarRegistro(LectorContenedor& p_lector, const std::string& p_strRegistro,
                           kovel::CollectionPtr& p_colValores, kovel::CollectionPtr& p_colInforme);
    bool booCargarFichero_Formato1(const std::string& p_strFichero, LectorContenedor& p_lector, bool& p_booAbierto,
                                   kovel::CollectionPtr& p_colInforme);
    bool booCargarFichero_Formato2(const std::string& p_strFichero, LectorContenedor& p_lector, bool& p_booAbierto,
                                   clsGesDocZEV& p_objGesDoc, kovel::CollectionPtr& p_colInforme);
    bool booCargarVariables(LectorContenedor& p_lector, std::int64_t p_lngNumero, kovel::CollectionPtr& p_colInforme);
    bool booCargarVariable(const std::string& p_strTexto, kovel::CollectionPtr& p_colInforme, bool p_booSilencioso);
    // The trimmed value of a loaded variable ("" when missing); a missing
    // or empty VERSION gives "V0100".
    std::string strObtenerVariable(const std::string& p_strNombre) const;
    // A header line as the trace shows it: the value after "PASSWORD ="
    // (any case) becomes "****".
    static std::string strTrazaSinClave(const std::string& p_strLinea);
    // Deletes the metafile copies of colArchivosWMF, first to last, and
    // releases it; failures are ignored.
    void BorrarCopiasWMF();

    kovel::CollectionPtr colFormato;
};
