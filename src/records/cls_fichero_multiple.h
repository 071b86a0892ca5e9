// clsFicheroMultiple: several files kept in one container file. Each item is
// one header line followed by the file's bytes, items one after another to
// the end of the container:
//
//   000000022 {5},{a.txt},{prueba}<CR><LF><5 data bytes>
//
// nine digits L (the header text's length in bytes plus its line end), one
// blank, the delimited record {size},{name},{description} in Windows-1252,
// CR LF, then the data. Positions count from 1. Sizes and positions are
// 32-bit: a file or container of 2 GiB or more lies beyond the format and is
// refused. The container only grows; two items of one name are both kept.
//
// Nothing stays open between calls. The index is read from the header lines
// only; a container that does not follow the layout (a length that is not a
// number or negative, a header past the end, fewer than three fields, a
// negative size) fails the load, so a crafted container cannot make the
// index loop. Extraction writes only plain names inside its folder, each file
// private to the user (0600).
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <string>

namespace kovel::registros {

class clsFicheroMultiple {
public:
    const std::string& strNombre() const { return m_strNombre; }

    bool booAgregarFichero(const std::string& p_strFichero, const std::string& p_strDescripcion);
    bool booAbrir(const std::string& p_strFichero);
    bool booCrear(const std::string& p_strFichero);
    void Cerrar();
    // p_lngFichero: the item number, or 0 for every item. p_strNuevaRuta:
    // the folder (beside the container when blank; the folder used comes
    // back). p_strNuevoNombre: a new name for a single item, or empty.
    bool booExtraerFichero(std::int32_t& p_lngFichero, std::string& p_strNuevaRuta, std::string& p_strNuevoNombre);

    std::string strItemNombre(std::int32_t p_lngFichero) const;
    std::int32_t lngItemPosicion(std::int32_t p_lngFichero) const;
    std::int32_t lngItemTamaño(std::int32_t p_lngFichero) const;
    std::string strItemDescripcion(std::int32_t p_lngFichero) const;
    std::int32_t lngItemNumero() const;

private:
    bool booCargarIndice();
    CollectionPtr entrada(std::int32_t p_lngFichero) const;

    std::string m_strNombre;
    CollectionPtr m_colIndice = Collection::create();
};

} // namespace kovel::registros
