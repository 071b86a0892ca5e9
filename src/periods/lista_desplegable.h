// ListaDesplegable: the drop-down list of a window as the period lists and
// the declaration-list filters fill and read it. The rules take it as a small
// abstract class so they can be tested without a window, and each window
// hands in its own list behind it.
#pragma once

#include <cstdint>
#include <string>

namespace kovel::periods {

// A drop-down list of a window, as the period lists and the declaration-list
// filters use it. Positions count from 0; -1 is "no item".
class ListaDesplegable {
public:
    virtual ~ListaDesplegable() = default;

    virtual void clear() = 0;
    virtual void addItem(const std::string& texto) = 0;
    // The 32-bit data of an item; both throw RuntimeError 381 ("Invalid
    // property array index") for a position that holds no item.
    virtual void setItemData(int indice, std::int32_t dato) = 0;
    virtual std::int32_t itemData(int indice) const = 0;
    virtual int listCount() const = 0;
    virtual int listIndex() const = 0;
    // Selects the item at the position (-1 selects nothing); throws
    // RuntimeError 380 ("Invalid property value") for a position out of range.
    virtual void setListIndex(int indice) = 0;
    // The displayed text: the selected item's text, "" with nothing selected.
    virtual std::string text() const = 0;
    virtual void setEnabled(bool habilitada) = 0;
};

} // namespace kovel::periods
