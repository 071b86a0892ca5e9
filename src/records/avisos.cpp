// RecogidaAvisos (see avisos.h): a handler that records the text and hands
// the box on to the handler it replaced; with none installed before, the box
// goes the default way (standard error) by showing it again with no handler.
#include "records/avisos.h"

namespace kovel::registros {

class RecogidaAvisos::Reenvio : public MessageBoxHandler {
public:
    Reenvio(CollectionPtr lista, std::shared_ptr<MessageBoxHandler> anterior)
        : m_lista(std::move(lista)), m_anterior(std::move(anterior))
    {
    }

    MsgAnswer show(const MessageRequest& request) override
    {
        m_lista->add(Value(request.text));
        if (m_anterior)
            return m_anterior->show(request);
        auto yo = installMessageBoxHandler(nullptr);
        const MsgAnswer respuesta = showMessage(request);
        installMessageBoxHandler(std::move(yo));
        return respuesta;
    }

private:
    CollectionPtr m_lista;
    std::shared_ptr<MessageBoxHandler> m_anterior;
};

RecogidaAvisos::RecogidaAvisos(const CollectionPtr& p_colAvisos)
{
    if (!p_colAvisos)
        return;
    m_anterior = installMessageBoxHandler(nullptr);
    m_reenvio = std::make_shared<Reenvio>(p_colAvisos, m_anterior);
    installMessageBoxHandler(m_reenvio);
}

RecogidaAvisos::~RecogidaAvisos()
{
    if (m_reenvio)
        installMessageBoxHandler(m_anterior);
}

} // namespace kovel::registros
