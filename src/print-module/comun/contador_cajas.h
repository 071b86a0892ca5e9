// ContadorCajas: counts the boxes shown while it is installed, each box
// still going where it would have gone (the handler found, or the
// platform's own way out when there was none). A result that is kept for
// later calls is kept only when making it showed nothing, so that a call
// answered from it shows what a call that makes it again would show.
#pragma once

#include "platform/message_box.h"

#include <memory>

namespace tormik {

class ContadorCajas : public kovel::MessageBoxHandler {
public:
    static std::shared_ptr<ContadorCajas> Instalar()
    {
        auto contador = std::make_shared<ContadorCajas>();
        contador->m_anterior = kovel::installMessageBoxHandler(contador);
        return contador;
    }
    // Puts the handler found back; the count stays readable.
    void Retirar() { kovel::installMessageBoxHandler(m_anterior); }

    kovel::MsgAnswer show(const kovel::MessageRequest& p_caja) override
    {
        ++lngCajas;
        if (m_anterior) return m_anterior->show(p_caja);
        auto yo = kovel::installMessageBoxHandler(nullptr);
        const kovel::MsgAnswer respuesta = kovel::showMessage(p_caja);
        kovel::installMessageBoxHandler(yo);
        return respuesta;
    }

    long lngCajas = 0;

private:
    std::shared_ptr<kovel::MessageBoxHandler> m_anterior;
};

} // namespace tormik
