// clsDocumentoImpresion: one printable document (a return form, a letter),
// one row of the documents table: its code, its description and the marks
// it registers. Every page of the document carries each registered mark,
// empty unless the page's own MARCAS gives it a value; callers pick pages by
// their marks (NET, GRP ...).
#pragma once

#include "platform/collection.h"

#include <string>

class clsDocumentoImpresion {
public:
    std::string strCodigo;
    std::string strDescripcion;

    // The registered mark names, each under itself, in the order written.
    kovel::CollectionPtr colMarcasRegistradas() const { return m_colMarcas; }

    // Fills the document from its row (ID_DOCUMENTO, DESCRIPCION, MARCAS);
    // a missing column is shown titled "booAsignarPopiedades" and gives false.
    bool booAsignarPopiedades(const kovel::CollectionPtr& p_Datos);
    // Whether the name, trimmed and in upper case, is registered; the empty
    // name counts as registered.
    bool booMarcaRegistrada(const std::string& p_strMarca) const;

private:
    kovel::CollectionPtr m_colMarcas = kovel::Collection::create();
};
