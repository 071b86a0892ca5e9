// clsEscritorMapa (see escritor_mapa.h).
#include "objects/escritor_mapa.h"

#include <utility>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;

// Writes a map's entries either by plain adding or over a copied mold, with m_booMolde telling
// which is in force. Agregar advances m_lngEscritas, and Dejar cuts the map to that count once a
// key stops matching. Terminar makes the same cut at the end; the destructor calls it, so the
// unwritten tail goes even when an exception unwinds the writer.
clsEscritorMapa::clsEscritorMapa(CollectionPtr p_colMapa) : m_colMapa(std::move(p_colMapa)) {}

clsEscritorMapa::clsEscritorMapa(CollectionPtr p_colMapa, const CollectionPtr& p_colMolde)
    : m_colMapa(std::move(p_colMapa))
{
    // A mold that is the map itself takes the clearing branch, since both pointers share one
    // collection.
    if (p_colMolde && !p_colMolde->empty() && p_colMolde != m_colMapa) {
        *m_colMapa = *p_colMolde;
        m_booMolde = true;
    } else {
        m_colMapa->clear();
    }
}

clsEscritorMapa::~clsEscritorMapa()
{
    try {
        Terminar();
    } catch (...) {
        // Only an exhausted memory can fail here; the map is then emptied
        // rather than left with entries nobody wrote.
        try {
            m_colMapa->clear();
        } catch (...) {
        }
    }
}

void clsEscritorMapa::Agregar(Value p_valor, std::string_view p_strClave)
{
    if (m_booMolde) {
        const Collection& mapa = *m_colMapa;
        if (m_lngEscritas < mapa.count() && (mapa.begin() + m_lngEscritas)->key == p_strClave) {
            m_colMapa->item(m_lngEscritas + 1) = std::move(p_valor);
            ++m_lngEscritas;
            return;
        }
        // With mold A, B, C and only A written, key X cuts the map to A and is then added second.
        Dejar(m_lngEscritas);
    }
    m_colMapa->add(std::move(p_valor), p_strClave);
    ++m_lngEscritas;
}

void clsEscritorMapa::Terminar()
{
    if (!m_booMolde)
        return;
    // m_booMolde stays true here; a later Agregar finds no place left and switches to adding.
    if (m_lngEscritas == m_colMapa->count()) {
        m_booMoldeEntero = true;
        return;
    }
    Dejar(m_lngEscritas);
}

void clsEscritorMapa::Dejar(int p_lngEntradas)
{
    m_booMolde = false;
    if (p_lngEntradas == m_colMapa->count())
        return;
    Collection escritas;
    for (int i = 1; i <= p_lngEntradas; ++i) {
        std::string clave = m_colMapa->keyAt(i);
        escritas.add(std::move(m_colMapa->item(i)), clave);
    }
    *m_colMapa = std::move(escritas);
}

CollectionPtr clsEscritorMapa::colMolde(const Collection& p_colMapa)
{
    auto molde = Collection::create();
    for (const Collection::Entry& e : p_colMapa)
        molde->add(Value(), e.key);
    return molde;
}
