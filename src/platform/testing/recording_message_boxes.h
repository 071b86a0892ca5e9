// RecordingMessageBoxes: a message-box handler for tests. It records every
// box shown and answers each with the next scripted answer, or with the box's
// default button when no answer is left (Cancel or Abort for a box that
// offers Retry, so that an unscripted retry loop ends). Installed for the life of the
// object, the previous handler is put back on destruction.
#pragma once

#include "platform/message_box.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace kovel::testing {

class RecordingMessageBoxes {
public:
    RecordingMessageBoxes();
    ~RecordingMessageBoxes();
    RecordingMessageBoxes(const RecordingMessageBoxes&) = delete;
    RecordingMessageBoxes& operator=(const RecordingMessageBoxes&) = delete;

    void answer(MsgAnswer a) { m_state->answers.push_back(a); }
    const std::vector<MessageRequest>& boxes() const { return m_state->boxes; }
    // The titles of the boxes shown, in order.
    std::vector<std::string> titles() const;
    void clear() { m_state->boxes.clear(); }

private:
    struct State {
        std::vector<MessageRequest> boxes;
        std::deque<MsgAnswer> answers;
    };
    std::shared_ptr<State> m_state;
    std::shared_ptr<MessageBoxHandler> m_previous;
};

} // namespace kovel::testing
