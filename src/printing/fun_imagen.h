// B_FUN_IMAGEN: the page-record file of a print to file, and what reads it.
//
// The file is Windows-1252 text, CR LF, one record a line: one "DOC" line,
// then per page one "PAG" line followed by its NUM_CAMPOS "CAM" lines. A line
// is the type, ":", and for each property in its list's order a blank, the
// name, "='", the value and "'"; apostrophes, CR and LF in values are written
// as blanks, so a value never ends early. Every property of a record is
// written, empty ones too.
//
// In memory a record is a property list (items PROPIEDAD, its description
// and VALOR, looked up by name upper-cased and trimmed) and a page a page
// structure (PROPIEDADES, the PAG list, and CAMPOS, the CAM lists in print
// order). Both are shared by whoever holds them.
//
// Reading: a line splits at its first colon; its data parses pair by pair,
// a value ending at the quote that opened it (apostrophe or double quote), so
// a double quote inside an apostrophe-quoted value reads back whole. The
// page index keeps per printable page its PAG record and the byte position
// of its line ("SEEK", from 1); a page loads from there to the next PAG line.
//
// Backgrounds: a page's background is its recorded file, or the same file
// name under the folder of page pictures, in <application code>\<version>;
// names are upper-cased there and found on disk without regard to case.
// Only regular files under 20 MB count as pictures.
//
// Every procedure traps its own failures and shows them titled with its
// name, as the engine's other procedures do.
#pragma once

#include "printing/fichero_texto.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ClsProcesadorImpresion;
namespace impresion {
class clsFicFC_XML;
}

namespace B_FUN_IMAGEN {

struct PropiedadItem {
    std::string PROPIEDAD;              // the name as given
    std::string DESCRIPCION_PROPIEDAD;
    std::string VALOR;
    std::string strClave;               // the name upper-cased and trimmed
};

// One record: its properties in the order they were added (and written).
class ListaPropiedades {
public:
    const std::vector<PropiedadItem>& items() const { return m_items; }
    // The item at a 0-based place, for filling a list made from a definition.
    PropiedadItem& en(std::size_t p_lngLugar) { return m_items.at(p_lngLugar); }
    int count() const { return static_cast<int>(m_items.size()); }
    // The item of a name (upper-cased and trimmed before the lookup), or null.
    PropiedadItem* buscar(const std::string& p_strNombre);
    const PropiedadItem* buscar(const std::string& p_strNombre) const;
    // Adds at the end; throws 457 when the name is already there.
    void agregar(PropiedadItem p_item);

private:
    std::vector<PropiedadItem> m_items;
};
using ListaPropiedadesPtr = std::shared_ptr<ListaPropiedades>;

// One page: its PAG properties (none once removed) and its fields.
struct PaginaRegistro {
    ListaPropiedadesPtr PROPIEDADES;
    std::vector<ListaPropiedadesPtr> CAMPOS;
};
using PaginaRegistroPtr = std::shared_ptr<PaginaRegistro>;

using IndicePaginas = std::vector<ListaPropiedadesPtr>;

// The engine library's own version, written in every DOC record.
std::string strVersionLibreria();

// Writer.
void AgregarPropiedad(ListaPropiedades& p_col, const std::string& p_strNombre, const std::string& p_strDescripcion,
                      const std::string& p_strValor);
ListaPropiedadesPtr colDefinicionRegistroDOC();
ListaPropiedadesPtr colDefinicionRegistroPAG();
ListaPropiedadesPtr colDefinicionRegistroCAM();
PaginaRegistroPtr colNuevaPagina();
void AgregarCampo(PaginaRegistro& p_colPagina, std::int32_t p_lngPX, std::int32_t p_lngPY, const std::string& p_strValor,
                  const std::string& p_strTipo, const std::string& p_strContador, const std::string& p_strNumero,
                  std::int32_t p_lngSecuencia, const std::string& p_strPartidaTipo, const std::string& p_strListaMarca,
                  const std::string& p_strListaId, const std::string& p_strListaTipo,
                  const std::string& p_strListaFtoComun);
std::string strPropiedadObjeto(const ListaPropiedades* p_col, const std::string& p_strNombre);
void strPropiedadObjeto(ListaPropiedades* p_col, const std::string& p_strNombre, const std::string& p_strValor);
std::string strPropiedadPagina(const PaginaRegistro* p_colPagina, const std::string& p_strNombre);
void strPropiedadPagina(PaginaRegistro* p_colPagina, const std::string& p_strNombre, const std::string& p_strValor);
// The record's line, without its end.
std::string strLineaRegistro(const std::string& p_strTipo, const ListaPropiedades& p_col);
// Writes the line to the open file, or adds it to p_colRegistros when given.
bool booGenerarRegistro(impresion::FicheroTexto& p_fichero, const std::string& p_strTipo,
                        const ListaPropiedades& p_col, std::vector<std::string>* p_colRegistros = nullptr);
bool booIniciarFicheroDOC(impresion::FicheroTexto& p_fichero, const std::string& p_strRuta,
                          const ListaPropiedades& p_colDOC);
// Writes the page's PAG and CAM lines and, given an XML box-file writer, the
// page's XML box records (only when more than the opening and closing
// lines); a failed record fails the page and writes none of them.
bool booAgregarPagina(impresion::FicheroTexto& p_fichero, PaginaRegistro& p_colPagina,
                      impresion::clsFicFC_XML* p_objXML = nullptr, ClsProcesadorImpresion* p_objPi = nullptr);

// Reader.
bool booDescomponerRegistroImpresion(const std::string& p_strLinea, std::string& p_strTipo, std::string& p_strDatos);
ListaPropiedadesPtr colObtenerValoresRegistro(const std::string& p_strDatos);
std::optional<IndicePaginas> colCargarIndicePaginas(const std::string& p_strRuta, ListaPropiedadesPtr& p_colDOC);
PaginaRegistroPtr colCargarPagina_PorIndice(const std::string& p_strRuta, const ListaPropiedades& p_colEntrada);
PaginaRegistroPtr colCargarPagina(impresion::FicheroTexto& p_fichero);
bool booAgregarFicImpresion(const std::string& p_strFicheroAgregar, const std::string& p_strFicheroDestino);

// Backgrounds.
std::string strSubRutaFicheroImagen(const ListaPropiedades* p_colDOC, const PaginaRegistro* p_colPagina);
bool booObtenerPreimpreso(const ListaPropiedades* p_colDOC, const PaginaRegistro* p_colPagina,
                          const std::string& p_strCarpetaWMF, std::string& p_strRuta, bool p_booSoloCarpetaWMF);
bool booEstablecerPreimpreso(const ListaPropiedades* p_colDOC, const PaginaRegistro* p_colPagina,
                             const std::string& p_strCarpetaWMF, const std::string& p_strImagenSustituta,
                             std::string& p_strRuta, bool& p_booSustituido, bool p_booSoloCarpetaWMF);

// A picture or background named in a file: the path on disk (found without
// regard to case where the exact one is missing) when it is a regular file
// under 20 MB; nothing otherwise (a device, a FIFO or a folder counts as
// missing).
std::optional<std::string> strFicheroImagen(const std::string& p_strRuta);
inline constexpr std::int64_t kTamanoMaximoImagen = 20LL * 1024 * 1024;

// A recorded PX or PY: the decimal number rounded halves to even; throws 6
// when it does not fit in 32 bits.
std::int32_t lngCoordenada(const std::string& p_strValor);

} // namespace B_FUN_IMAGEN
