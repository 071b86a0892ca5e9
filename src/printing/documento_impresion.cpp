// clsDocumentoImpresion (see documento_impresion.h).
#include "printing/documento_impresion.h"

#include "common/zeg_str.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "printing/definiciones_impresion.h"

namespace text = kovel::text;
using namespace impresion_detalle;

// Loads a document's code, description and marks from one row, with a single trap gathering the
// outcome of the steps, and later answers whether a mark is registered.
bool clsDocumentoImpresion::booAsignarPopiedades(const kovel::CollectionPtr& p_Datos)
{
    kovel::ErrorTrap trap;
    const char* titulo = "booAsignarPopiedades";
    trap.step(titulo, [&] { strCodigo = codigo(p_Datos, "ID_DOCUMENTO"); });
    trap.step(titulo, [&] { strDescripcion = descripcion(p_Datos, "DESCRIPCION"); });
    // A new collection on each fill, so marks of an earlier row cannot remain.
    m_colMarcas = kovel::Collection::create();
    trap.step(titulo, [&] {
        // A repeated name is told by the splitting and registered once.
        ZEG_STR::DescomponerCadena(codigo(p_Datos, "MARCAS"), ",", m_colMarcas, 0, true, true);
    });
    return trap.ok();
}

bool clsDocumentoImpresion::booMarcaRegistrada(const std::string& p_strMarca) const
{
    const std::string nombre = text::ucase(text::trim(p_strMarca));
    const kovel::Value* entrada = m_colMarcas->find(nombre);
    // A missing entry reads as "", which equals the name only when that is empty too.
    return (entrada ? entrada->toText() : std::string()) == nombre;
}
