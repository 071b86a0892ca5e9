// clsControlPartidas: the box table. For each model it holds the numbered
// boxes ("partidas") of the official form, in form order, with the object and
// property of the return that carry each box's value and the master
// definition row of that property. The main program's filing loads it with
// its own object definitions (OBJETOS, columns OBJETO/PROPIEDAD) to write the
// box records of the data file; the print module loads it with its own
// (MI_OBJETOS1, columns MI_OBJETO/MI_PROPIEDAD) to read box records back
// into a return and to build each return's box-value table. Returns of the
// second half of 2010 use the boxes of MODELO_PARTIDAS_AUX.
//
// Box row (a keyed collection of texts): MODELO, PARTIDA, TIPO as read;
// OBJETO and PROPIEDAD, the pair chosen for the loading program; MAESTRO, the
// objects-table row of that pair. Keys: model "K_" + trimmed upper-cased
// code; box "K_" + number; object-property "K_" + OBJECT + "_" + PROPERTY.
//
// Life: empty after construction; each load starts from empty; read-only
// afterwards. A failed load keeps the boxes it added before the failure.
#pragma once

#include "platform/collection.h"
#include "platform/database.h"

#include <cstdint>
#include <memory>
#include <string>

class clsgestorObjetos;

namespace kovel::periods {

class clsControlPartidas {
public:
    clsControlPartidas();
    clsControlPartidas(const clsControlPartidas&) = delete;
    clsControlPartidas& operator=(const clsControlPartidas&) = delete;

    // Reloads the table for a return of the second half of 2010 with the
    // print module's object definitions.
    bool booCargar2Semestre(const std::shared_ptr<db::Database>& p_Dtb);
    // Replaces the whole table from the objects table and the boxes table
    // named, both read from the open read database p_Dtb; the two column
    // names say which pair of the boxes table belongs to the loading program.
    bool booCargar(const std::shared_ptr<db::Database>& p_Dtb, const std::string& p_strTablaObjetos,
                   const std::string& p_strCampoObjeto, const std::string& p_strCampoPropiedad,
                   const std::string& p_strTablaModeloPartidas);

    bool booModeloTratable(const std::string& p_strModelo) const;
    bool booObtenerObjetoPropiedad(const std::string& p_strModelo, std::int32_t p_lngPartida,
                                   std::string& p_strObjeto, std::string& p_strPropiedad) const;
    // A loaded box keeps only the chosen pair, so this can only say whether
    // the box exists; both outputs are always empty.
    bool booObtenerMIObjetoPropiedad(const std::string& p_strModelo, std::int32_t p_lngPartida,
                                     std::string& p_strObjeto, std::string& p_strPropiedad) const;
    // Appends the model's box rows, in form order, to the caller's list.
    bool booObtenerListaGeneracionPA(const std::string& p_strModelo, const CollectionPtr& p_colLista) const;
    // Adds to the box-value table one item per box of the model that has a
    // value in the return.
    bool booGenerarTablaPartidas(const std::string& p_strModelo, clsgestorObjetos& p_objGestorObjetos,
                                 const CollectionPtr& p_colDatos, const CollectionPtr& p_colTablaPartidas) const;

private:
    static std::string strClavePartida(std::int32_t p_lngPartida);
    static std::string strClaveObjetoPropiedad(const std::string& p_strObjeto, const std::string& p_strPropiedad);
    static std::string strClaveModelo(const std::string& p_strModelo);
    static bool booAgregarPartidaModelo(const std::string& p_strModelo, const CollectionPtr& p_colPartida,
                                        const CollectionPtr& p_colDestino, const std::string& p_strClave);
    CollectionPtr colPartidasModelo(const std::string& p_strModelo) const;

    CollectionPtr m_colPartidas;
    CollectionPtr m_colObjetosPropiedades;
};

} // namespace kovel::periods
