// ToldBoxes: the boxes shown on one thread that tell rather than ask, counted
// by showMessage() (message_box.h) while one lives: every box but a question
// (Yes/No, Yes/No/Cancel, OK/Cancel), so an error, a refusal or a notice,
// whichever library showed it. A command that claims success only when
// nothing went wrong on the way, in its own steps or in the components it
// drove, looks at the count at its end. Boxes an UnshownBoxes keeps from the
// user are not counted. They nest.
#pragma once

namespace kovel {

// The boxes that told, shown on this thread so far.
long long toldBoxesOnThisThread();

class ToldBoxes {
public:
    ToldBoxes() : m_start(toldBoxesOnThisThread()) {}
    ToldBoxes(const ToldBoxes&) = delete;
    ToldBoxes& operator=(const ToldBoxes&) = delete;

    long long count() const { return toldBoxesOnThisThread() - m_start; }

private:
    long long m_start;
};

} // namespace kovel
