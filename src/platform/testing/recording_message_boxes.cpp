// Recording message-box handler for tests.
#include "platform/testing/recording_message_boxes.h"

namespace kovel::testing {

namespace {
class Handler : public MessageBoxHandler {
public:
    explicit Handler(std::shared_ptr<void> state, std::vector<MessageRequest>* boxes,
                     std::deque<MsgAnswer>* answers)
        : m_keep(std::move(state)), m_boxes(boxes), m_answers(answers) {}
    MsgAnswer show(const MessageRequest& r) override
    {
        m_boxes->push_back(r);
        if (m_answers->empty()) {
            // A box that offers Retry would loop for ever if it were retried
            // without a scripted answer; unscripted, it is given up.
            if (r.buttons == MsgButtons::RetryCancel) return MsgAnswer::Cancel;
            if (r.buttons == MsgButtons::AbortRetryIgnore) return MsgAnswer::Abort;
            return defaultAnswer(r.buttons, r.defaultButton);
        }
        MsgAnswer a = m_answers->front();
        m_answers->pop_front();
        return a;
    }

private:
    std::shared_ptr<void> m_keep;
    std::vector<MessageRequest>* m_boxes;
    std::deque<MsgAnswer>* m_answers;
};
} // namespace

RecordingMessageBoxes::RecordingMessageBoxes() : m_state(std::make_shared<State>())
{
    m_previous = installMessageBoxHandler(
        std::make_shared<Handler>(m_state, &m_state->boxes, &m_state->answers));
}

RecordingMessageBoxes::~RecordingMessageBoxes() { installMessageBoxHandler(m_previous); }

std::vector<std::string> RecordingMessageBoxes::titles() const
{
    std::vector<std::string> t;
    for (const MessageRequest& b : m_state->boxes) t.push_back(b.title);
    return t;
}

} // namespace kovel::testing
