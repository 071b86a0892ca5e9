// A window's QComboBox as the period rules fill and read their lists: the
// item data is the 32-bit number the rules store beside each entry.
#pragma once

#include "periods/lista_desplegable.h"
#include "platform/runtime_error.h"

#include <QComboBox>

// Thin adapter over a combo it does not own: the pointer must outlive it, and callers build one on
// the stack for a single operation. Changes go straight to the widget, so its Qt signals fire as
// usual unless the caller blocks them.
class ComboDesplegable : public kovel::periods::ListaDesplegable {
public:
    explicit ComboDesplegable(QComboBox* p_cbo) : m_cbo(p_cbo) {}

    void clear() override { m_cbo->clear(); }
    // A new entry carries the number 0 until setItemData gives it another.
    void addItem(const std::string& texto) override { m_cbo->addItem(QString::fromStdString(texto), 0); }
    void setItemData(int indice, std::int32_t dato) override
    {
        comprobar(indice, 381, "Invalid property array index");
        m_cbo->setItemData(indice, dato);
    }
    std::int32_t itemData(int indice) const override
    {
        comprobar(indice, 381, "Invalid property array index");
        return m_cbo->itemData(indice).toInt();
    }
    int listCount() const override { return m_cbo->count(); }
    int listIndex() const override { return m_cbo->currentIndex(); }
    void setListIndex(int indice) override
    {
        // -1 is accepted because it means no selection. With 3 entries the accepted values are -1,
        // 0, 1 and 2.
        if (indice != -1) comprobar(indice, 380, "Invalid property value");
        m_cbo->setCurrentIndex(indice);
    }
    std::string text() const override
    {
        // Without a current entry the text is empty, whatever the widget itself shows.
        return m_cbo->currentIndex() < 0 ? std::string() : m_cbo->currentText().toStdString();
    }
    void setEnabled(bool habilitada) override { m_cbo->setEnabled(habilitada); }

private:
    void comprobar(int indice, int numero, const char* texto) const
    {
        // QComboBox ignores an index out of range, so it is tested here and raised as an error the
        // caller's trap can report.
        if (indice < 0 || indice >= m_cbo->count()) throw kovel::RuntimeError(numero, texto);
    }
    QComboBox* m_cbo;
};
