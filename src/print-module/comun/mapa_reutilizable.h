// clsMapaReutilizable: a file or print map of a return kept between calls
// that change only a few properties of one object. The group return asks
// for one barcode record per entity and one print slot per entity: each
// call writes the entity into a handful of properties and wants the whole
// map of the twelve objects again, over a thousand entries of which only
// those few differ from the last call.
//
// The first call builds the map whole (clsComun's build) and keeps a copy.
// A later call rewrites only the entries of those properties: in the map
// the caller got last time, when that map is still as it was left, else in
// a fresh copy of the kept one. Anything else that changed in between (any
// value of the twelve objects, the map handed out, the object definitions,
// the box rules) is seen through the collections' revision numbers and the
// map is built whole again, so the caller always gets what the whole build
// gives. A build that showed a box, failed, or whose box table could depend
// on the properties is never kept: every call then builds whole, showing
// what the whole build shows.
#pragma once

#include "platform/collection.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class clsgestorObjetos;
class clsDefinicionObjeto;
namespace kovel::periods {
class clsControlPartidas;
}

namespace tormik {

class clsComun;

class clsMapaReutilizable {
public:
    enum class Tipo { Fichero, Impresion };

    // The map kind, and the properties of p_strObjeto the calls write.
    clsMapaReutilizable(Tipo p_tipo, std::string p_strObjeto, std::vector<std::string> p_colPropiedades);

    // Taken at the start of a call, before it reads or writes the return:
    // whether the kept map was made from the return exactly as it is now.
    bool booVigente(const clsComun& p_objComun, const kovel::CollectionPtr& p_colValores) const;

    // Once the call has written the properties: the whole map into
    // p_colMapa, by rewriting those properties' entries when p_booVigente,
    // else by the whole build (kept for the next call when it was clean).
    // The result is the whole build's.
    bool booObtener(clsComun& p_objComun, bool p_booVigente, const kovel::CollectionPtr& p_colValores,
                    const kovel::CollectionPtr& p_colMapa);

    // Drops the kept map.
    void Olvidar();

    // How many times the map was built whole (diagnostics, tests).
    std::int32_t lngConstrucciones() const { return m_lngConstrucciones; }

private:
    struct Visto {
        std::weak_ptr<kovel::Collection> col;
        std::uint64_t revision = 0;
        bool booIgual(const kovel::CollectionPtr& p_col) const;
        void Anotar(const kovel::CollectionPtr& p_col);
    };

    bool booConstruir(clsComun& p_objComun, const kovel::CollectionPtr& p_colValores,
                      const kovel::CollectionPtr& p_colMapa);
    bool booRetocar(clsComun& p_objComun, const kovel::CollectionPtr& p_colValores,
                    const kovel::CollectionPtr& p_colMapa);
    // Whether the box table of the whole build can depend on the properties.
    bool booTablaDependiente(const kovel::CollectionPtr& p_colValores, clsDefinicionObjeto& p_objDefinicion);
    void AnotarEstado(const clsComun& p_objComun, const kovel::CollectionPtr& p_colValores,
                      const kovel::CollectionPtr& p_colMapa);

    Tipo m_tipo;
    std::string m_strObjeto;
    std::vector<std::string> m_colPropiedades;

    // The kept map, and the "K_" key of each property's entry ("" for a
    // property without a counter, which has no entry).
    kovel::CollectionPtr m_colBase;
    std::vector<std::string> m_colClaves;
    // What it was made from, as last seen.
    std::weak_ptr<clsgestorObjetos> m_objGestor;
    std::weak_ptr<kovel::periods::clsControlPartidas> m_objPartidas;
    bool m_booConPartidas = false;
    // The definitions are loaded once into a collection of their own, and
    // every query reads them through the writable item (moving its
    // revision): they are known by that collection and their number.
    std::weak_ptr<kovel::Collection> m_colDefiniciones;
    int m_intDefiniciones = 0;
    Visto m_valores;
    std::vector<Visto> m_colObjetos;
    // The map handed out last, as left.
    Visto m_entregado;
    std::int32_t m_lngConstrucciones = 0;
};

} // namespace tormik
