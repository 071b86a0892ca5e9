// Helpers of the database interface tests: the project's scratch folders,
// database copies and second process (platform/testing), and a message-box
// handler that does something at the moment a box appears (to let go of a
// lock while a Retry box is up).
#pragma once

#include "platform/message_box.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/values.h"

#include <functional>
#include <memory>

namespace storage_test {

using kovel::testing::copyOfReadDatabase;
using kovel::testing::copyOfWorkDatabase;
using kovel::testing::countRows;
using kovel::testing::listOf;
using kovel::testing::openErrorInOtherProcess;
using kovel::testing::openOrFail;
using kovel::testing::OtherProcess;
using kovel::testing::record;
using kovel::testing::run;
using kovel::testing::ScratchFolder;

// Installed over the recording handler: runs `action` when a box appears,
// then lets the recording handler record and answer it.
class OnBox : public kovel::MessageBoxHandler {
public:
    static std::shared_ptr<OnBox> install(std::function<void()> action)
    {
        auto h = std::make_shared<OnBox>();
        h->m_action = std::move(action);
        h->m_next = kovel::installMessageBoxHandler(h);
        return h;
    }
    void uninstall() { kovel::installMessageBoxHandler(m_next); }
    kovel::MsgAnswer show(const kovel::MessageRequest& request) override
    {
        if (m_action) m_action();
        return m_next ? m_next->show(request) : kovel::defaultAnswer(request.buttons);
    }

private:
    std::function<void()> m_action;
    std::shared_ptr<kovel::MessageBoxHandler> m_next;
};

} // namespace storage_test
