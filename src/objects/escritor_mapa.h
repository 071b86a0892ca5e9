// clsEscritorMapa: writes the entries of a file or print map one after the
// other, each at the end of the map as Collection::add puts it there.
//
// A map of a whole return holds over a thousand entries, and adding them
// key by key costs a keyed insertion each, the map's index growing again and
// again on the way. Yet every build over the same definitions gives the same
// keys in the same order; only the values differ. Given the map of an
// earlier build as a mold, the writer starts from a copy of the mold and
// writes each value in its place, without any lookup, for as long as the
// keys come in the mold's order. At the first key that differs it keeps
// what was written, drops the rest of the mold and goes on adding; when the
// writing ends before the mold does, the rest of the mold is dropped too.
// Either way the map is exactly what adding every entry to an empty map
// gives: the same keys, values and order, and the same failure for a key
// already there (a key in its mold's place cannot be one: the keys before it
// are the mold's own, which are unique).
#pragma once

#include "platform/collection.h"
#include "platform/value.h"

#include <string_view>

class clsEscritorMapa {
public:
    // Adds at the end of the map as it is (no mold, nothing emptied).
    explicit clsEscritorMapa(kovel::CollectionPtr p_colMapa);
    // Empties the map and writes it anew, after the mold when one is given.
    clsEscritorMapa(kovel::CollectionPtr p_colMapa, const kovel::CollectionPtr& p_colMolde);
    // Ends the writing (see Terminar) if nobody did, whatever the way out.
    ~clsEscritorMapa();
    clsEscritorMapa(const clsEscritorMapa&) = delete;
    clsEscritorMapa& operator=(const clsEscritorMapa&) = delete;

    // The next entry; throws as Collection::add does.
    void Agregar(kovel::Value p_valor, std::string_view p_strClave);
    // Drops what the mold held beyond the entries written: the map is then
    // the one the entries make. Later entries are added after them.
    void Terminar();
    // After Terminar: whether the map came out with the mold's keys, every
    // one of them, in the mold's order (a new mold would be the same).
    bool booSegunMolde() const { return m_booMolde && m_booMoldeEntero; }

    // A mold made from a map: its keys in its order, the values left empty
    // (they are always written over).
    static kovel::CollectionPtr colMolde(const kovel::Collection& p_colMapa);

private:
    // Keeps the first p_lngEntradas entries and goes on by adding.
    void Dejar(int p_lngEntradas);

    kovel::CollectionPtr m_colMapa;
    // Still writing in the mold's places: the entries before m_lngEscritas
    // are those written, the rest are the mold's.
    bool m_booMolde = false;
    bool m_booMoldeEntero = false;
    int m_lngEscritas = 0;
};
