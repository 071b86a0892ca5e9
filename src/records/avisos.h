// RecogidaAvisos: while it lives, the text of every message box shown on
// this thread is also appended to a caller's list, in order, and the box is
// still shown as before. The building operations take such a list so that a
// caller that files the record can tell a record built from its values from
// one built with defaults or zero texts in their place: the boxes alone go
// to the user (or to standard error when nobody sees them).
#pragma once

#include "platform/collection.h"
#include "platform/message_box.h"

#include <memory>

namespace kovel::registros {

class RecogidaAvisos {
public:
    // A null list collects nothing and changes nothing.
    explicit RecogidaAvisos(const CollectionPtr& p_colAvisos);
    ~RecogidaAvisos();
    RecogidaAvisos(const RecogidaAvisos&) = delete;
    RecogidaAvisos& operator=(const RecogidaAvisos&) = delete;

private:
    class Reenvio;
    std::shared_ptr<Reenvio> m_reenvio;
    std::shared_ptr<MessageBoxHandler> m_anterior;
};

} // namespace kovel::registros
