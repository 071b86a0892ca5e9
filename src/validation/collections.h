// The library's general containers and observer interfaces.
//
// clsColeccion: a keyed list that also remembers, for every item, the key it
// was added with and the position it got at that moment. The positions are
// recorded once and never renumbered, so after a Remove the positions of
// later items are one too high: lngIndice keeps reporting their old
// positions, and a later Remove of such an item works on the key list entry
// after its own (or removes nothing). An item added without key cannot be
// removed. These are the container's established behaviours and are kept.
//
// clsColPropiedades: typed reads of a keyed collection of property values
// that belongs to the caller (a reference, never a copy).
//
// clsTextoIdioma: one text per language code.
//
// iObserver / iObservable: the two interfaces of an observer arrangement; the
// library's own classes do nothing (countObserver 0, hasChanged False), and a
// class that takes one on overrides what it needs.
#pragma once

#include "platform/collection.h"
#include "platform/currency.h"
#include "platform/value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class clsColeccion {
public:
    clsColeccion() = default;
    ~clsColeccion() { Clear(); }
    clsColeccion(const clsColeccion&) = delete;
    clsColeccion& operator=(const clsColeccion&) = delete;

    // Adds the item, under the key when it is not blank (the key is used as
    // given). A key already present adds nothing anywhere.
    void Add(const kovel::Value& p_varItem, const std::string& p_strClave = std::string());
    // The items in position order, for for-each loops.
    std::vector<kovel::Value> NewEnum();
    // By key (a text) or by position (a number); see the header comment.
    void Remove(const kovel::Value& p_varClave);
    // The item by key or position; Empty when there is none.
    kovel::Value Item(const kovel::Value& p_varClave);
    // The key the item at the position was added with; "" without one.
    std::string strClave(std::int32_t p_lngIndice);
    // The position recorded for the key when its item was added; 0 when none.
    std::int32_t lngIndice(const std::string& p_strClave);
    std::int32_t lngCount();
    void Clear();

private:
    void Crear();

    kovel::CollectionPtr m_colItems;
    kovel::CollectionPtr m_colClaves;
    kovel::CollectionPtr m_colPosiciones;
};

class clsColPropiedades {
public:
    void colPropiedades(kovel::CollectionPtr p_col) { m_col = std::move(p_col); }

    // The stored value, unconverted. Throws kovel::RuntimeError for a missing
    // key (5) or position (9), and 91 when no collection was set.
    kovel::Value Propiedad(const kovel::Value& p_varClave) const;
    // The value converted when booTieneValor, else "" or 0. A value that
    // cannot be converted throws kovel::RuntimeError 13 (type mismatch) or 6
    // (overflow) to the caller. Numbers round to the nearest integer, halves
    // to the even one; texts are read in invariant form ("2.5").
    std::string strPropiedad(const kovel::Value& p_varClave) const;
    std::int32_t lngPropiedad(const kovel::Value& p_varClave) const;
    std::int16_t intPropiedad(const kovel::Value& p_varClave) const;
    kovel::Currency curPropiedad(const kovel::Value& p_varClave) const;
    double dblPropiedad(const kovel::Value& p_varClave) const;
    // True when the entry exists (its value copied into p_varValor when given).
    bool booExiste(const kovel::Value& p_varClave, kovel::Value* p_varValor = nullptr) const;
    // True when the entry exists and is neither Empty nor Null ("" counts).
    bool booTieneValor(const kovel::Value& p_varClave, kovel::Value* p_varValor = nullptr) const;

private:
    kovel::CollectionPtr m_col;
};

class clsTextoIdioma {
public:
    // Stores the trimmed text under the language; a language already present
    // keeps its first text.
    void Add(const std::string& p_strIdioma, const std::string& p_strTexto);
    std::int16_t intCount() const;
    // "" when there is no text for the language.
    std::string strTexto(const std::string& p_strIdioma) const;

private:
    kovel::CollectionPtr m_col;
};

class iObserver {
public:
    virtual ~iObserver() = default;
    virtual void obsUpdate(const kovel::Value& p_varDatos = kovel::Value(0)) { (void)p_varDatos; }
};

class iObservable {
public:
    virtual ~iObservable() = default;
    virtual void addObserver(const std::shared_ptr<iObserver>& p_obs, const std::string& p_strClave)
    {
        (void)p_obs;
        (void)p_strClave;
    }
    virtual void deleteObserver(const std::shared_ptr<iObserver>& p_obj, const std::string& p_strClave)
    {
        (void)p_obj;
        (void)p_strClave;
    }
    virtual void deleteObservers() {}
    virtual std::int16_t countObserver() { return 0; }
    virtual void setChanged() {}
    virtual void clearChanged() {}
    virtual bool hasChanged() { return false; }
    virtual void notifyObservers(const kovel::Value& p_varDatos = kovel::Value(0)) { (void)p_varDatos; }
};
