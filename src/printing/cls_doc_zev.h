// clsDocZEV: one printed document held in memory: the page-record lines it
// was built from, its DOC properties, its pages with their fields, and the
// variables of the container file it came from. The container manager makes
// one per document it loads and feeds it the lines in file order; the
// document viewer draws its pages and saves it back through booGuardar; a
// host may use it directly.
//
// A saved document is, from the outside in: an archive of the host's "ZIP"
// service holding one file; that file in base64 (the library's own
// alphabet, with line breaks); an IMP container (clsFicIMP) with the
// variables, the page backgrounds and the page-record lines, sealed by the
// keyed mark. The archive is written beside the chosen file and renamed onto
// it only when whole (private to the user), so a failed save keeps an
// earlier file; the working files live in the private temporary folder and
// are gone when booGuardar returns.
#pragma once

#include "platform/collection.h"
#include "printing/fun_imagen.h"

#include <cstdint>
#include <string>
#include <vector>

class clsGesDocZEV;

class clsDocZEV {
public:
    clsDocZEV();
    ~clsDocZEV();

    // 1: the document's file name; kept for the viewer's caption only.
    std::string strArchivo;
    // 2: the parsed DOC line (null until the first one; a later one wins).
    B_FUN_IMAGEN::ListaPropiedadesPtr colPropiedades;
    // 3: the pages in PAG line order; a page whose PAG line did not parse
    // has no PROPIEDADES.
    std::vector<B_FUN_IMAGEN::PaginaRegistroPtr> colPaginas;
    // 4: the container's variables: entries keyed by upper-case name, each a
    // collection holding its value under "VALOR". Set before the lines.
    kovel::CollectionPtr colVariablesInternet;

    // 5: writes the accepted lines, CR LF, Windows-1252; an empty name gets
    // a new "ZEV" temporary file, which the caller then sees.
    bool booGenerarFicheroRIM(std::string& p_strFichero, kovel::CollectionPtr& p_colInforme);
    // 6: how many lines were accepted.
    std::int32_t lngNumRegsRIM() const;
    // 7: one entry per page code (CODIGO, FICHERO), the file found in the
    // library; null when any page's background is missing (one box each).
    kovel::CollectionPtr colPreimpresosWMF(const std::string& p_strBiblioteca);
    // 8: saves the document as a container file. Of the manager it reads
    // strBiblioteca, objDTB and objInterfaz.
    bool booGuardar(const std::string& p_strFichero, clsGesDocZEV& p_objGesDoc);
    // 9: a variable's value ("" when missing; an empty VERSION is "V0100").
    std::string strVariableInternet(const std::string& p_strNombre) const;
    // 10, 11: CODIGO_APLICACION / VERSION_APLICACION, trimmed, upper case.
    std::string strCodigoDocumento() const;
    std::string strVersionDocumento() const;

    // Takes one page-record line (the manager's feed). False for a line
    // without a type before a colon: such a line is not kept.
    bool booAgregarRegistroImpresion(const std::string& p_strRegistro);

private:
    friend class PruebasDocZEV;

    void AgregarCampo(std::vector<B_FUN_IMAGEN::ListaPropiedadesPtr>& p_colCampos, const std::string& p_strTipo,
                      std::int32_t p_lngPX, std::int32_t p_lngPY, const std::string& p_strValor);
    // The not-valid-copy text when BORRADOR is "S", in the document's
    // language (IDIOMA "E": Basque).
    std::string strTextoBorrador() const;
    static bool booExisteElemento(const kovel::CollectionPtr& p_col, const std::string& p_strClave);
    // A DOC property, trimmed and upper-cased; "" on any failure.
    std::string strPropiedadDocumento(const std::string& p_strNombre) const;

    std::vector<std::string> colRegistrosRIM;
};
