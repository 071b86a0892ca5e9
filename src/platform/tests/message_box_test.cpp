// Message boxes: the default answer of every button set, the box written to
// standard error when no handler is installed, and the handler's part.
#include "platform/message_box.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/told_boxes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <thread>

namespace kovel {
namespace {

// One row of the table below: a button set, the position asked for as default, and the answer that
// must come out.
struct DefaultCase {
    MsgButtons buttons;
    MsgDefault which;
    MsgAnswer expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DefaultCase. The enums are printed as their numbers, and the expected answer is left out because
// a failed comparison prints it anyway.
void PrintTo(const DefaultCase& c, std::ostream* os)
{
    *os << "buttons " << static_cast<int>(c.buttons) << " default " << static_cast<int>(c.which);
}

class DefaultAnswerTest : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultAnswerTest, TakesTheNamedButtonOfTheSet)
{
    const DefaultCase& c = GetParam();
    EXPECT_EQ(defaultAnswer(c.buttons, c.which), c.expected);
}

// A position past the end of the set falls back to the first button: OKCancel has two, so Third
// gives OK, not Cancel. A new button set needs its rows added here by hand.
INSTANTIATE_TEST_SUITE_P(
    AllSets, DefaultAnswerTest,
    ::testing::Values(
        DefaultCase{MsgButtons::OK, MsgDefault::First, MsgAnswer::OK},
        DefaultCase{MsgButtons::OK, MsgDefault::Second, MsgAnswer::OK},   // no second button: the first
        DefaultCase{MsgButtons::OKCancel, MsgDefault::First, MsgAnswer::OK},
        DefaultCase{MsgButtons::OKCancel, MsgDefault::Second, MsgAnswer::Cancel},
        DefaultCase{MsgButtons::OKCancel, MsgDefault::Third, MsgAnswer::OK},
        DefaultCase{MsgButtons::AbortRetryIgnore, MsgDefault::First, MsgAnswer::Abort},
        DefaultCase{MsgButtons::AbortRetryIgnore, MsgDefault::Second, MsgAnswer::Retry},
        DefaultCase{MsgButtons::AbortRetryIgnore, MsgDefault::Third, MsgAnswer::Ignore},
        DefaultCase{MsgButtons::YesNoCancel, MsgDefault::First, MsgAnswer::Yes},
        DefaultCase{MsgButtons::YesNoCancel, MsgDefault::Second, MsgAnswer::No},
        DefaultCase{MsgButtons::YesNoCancel, MsgDefault::Third, MsgAnswer::Cancel},
        DefaultCase{MsgButtons::YesNo, MsgDefault::First, MsgAnswer::Yes},
        DefaultCase{MsgButtons::YesNo, MsgDefault::Second, MsgAnswer::No},
        DefaultCase{MsgButtons::RetryCancel, MsgDefault::First, MsgAnswer::Retry},
        DefaultCase{MsgButtons::RetryCancel, MsgDefault::Second, MsgAnswer::Cancel}));

// Removes whatever handler is installed for the length of a test.
class NoHandler {
public:
    // Installing returns the handler that was there. Keeping it in a shared_ptr holds it alive
    // while it is not installed.
    NoHandler() : m_previous(installMessageBoxHandler(nullptr)) {}
    // Being in the destructor, the restoring also happens when a failed ASSERT leaves the test
    // early.
    ~NoHandler() { installMessageBoxHandler(m_previous); }

private:
    std::shared_ptr<MessageBoxHandler> m_previous;
};

TEST(ShowMessage, WithoutHandlerWritesTitleAndTextToStandardErrorAndGivesTheDefault)
{
    NoHandler none;
    MessageRequest r;
    r.icon = MsgIcon::Question;
    r.buttons = MsgButtons::YesNoCancel;
    r.title = "Borrar";
    r.text = "¿Desea borrar la declaración?";
    // The set reads Yes, No, Cancel, so the second button makes the expected answer No.
    r.defaultButton = MsgDefault::Second;
    ::testing::internal::CaptureStderr();
    MsgAnswer a = showMessage(r);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(a, MsgAnswer::No);
    EXPECT_EQ(err, "Borrar: ¿Desea borrar la declaración?\n");
}

TEST(ShowMessage, WithoutHandlerAnEmptyTitleIsTheDefaultTitle)
{
    NoHandler none;
    // The default title outlives the test, so it is kept here and put back before the comparison;
    // otherwise later tests would see KOVEL09.
    std::string before = defaultMessageTitle();
    setDefaultMessageTitle("KOVEL09");
    ::testing::internal::CaptureStderr();
    showPlain("", "Hola");
    std::string err = ::testing::internal::GetCapturedStderr();
    setDefaultMessageTitle(before);
    EXPECT_EQ(err, "KOVEL09: Hola\n");
}

TEST(ShowMessage, TheHandlerGetsTheRequestAsAskedAndGivesTheAnswer)
{
    testing::RecordingMessageBoxes boxes;
    boxes.answer(MsgAnswer::Retry);
    MsgAnswer a = showMessage(MsgIcon::Exclamation, MsgButtons::RetryCancel, "", "Disco lleno");
    EXPECT_EQ(a, MsgAnswer::Retry);
    // An ASSERT, since going on with an empty list would index past its end.
    ASSERT_EQ(boxes.boxes().size(), 1u);
    const MessageRequest& r = boxes.boxes()[0];
    EXPECT_EQ(r.icon, MsgIcon::Exclamation);
    EXPECT_EQ(r.buttons, MsgButtons::RetryCancel);
    EXPECT_EQ(r.title, "");   // the handler, not the caller, puts the default title
    EXPECT_EQ(r.text, "Disco lleno");
}

TEST(ShowMessage, InformationAndPlainBoxesHaveTheirIconsAndOnlyOK)
{
    testing::RecordingMessageBoxes boxes;
    showInformation("T1", "uno");
    showPlain("T2", "dos");
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::Information);
    EXPECT_EQ(boxes.boxes()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(boxes.boxes()[0].title, "T1");
    EXPECT_EQ(boxes.boxes()[1].icon, MsgIcon::None);
    EXPECT_EQ(boxes.boxes()[1].buttons, MsgButtons::OK);
    EXPECT_EQ(boxes.boxes()[1].text, "dos");
}

TEST(ShowMessage, InstallingGivesBackThePreviousHandler)
{
    // Starting from no handler gives the last check a known value: after both recorders are gone,
    // null must be what was installed.
    NoHandler none;
    {
        testing::RecordingMessageBoxes outer;
        {
            testing::RecordingMessageBoxes inner;
            showPlain("", "inner");
            EXPECT_EQ(inner.boxes().size(), 1u);
        }
        showPlain("", "outer");
        // One box, not two: the one shown while the inner recorder was installed never reached
        // this one, and the inner one's end put this one back.
        ASSERT_EQ(outer.boxes().size(), 1u);
        EXPECT_EQ(outer.boxes()[0].text, "outer");
    }
    EXPECT_EQ(installMessageBoxHandler(nullptr), nullptr);
}

TEST(UnshownBoxes, BoxesOfItsThreadAreCountedAndGetTheirDefaultOthersAreShown)
{
    testing::RecordingMessageBoxes boxes;
    // No is chosen because it differs from the Yes a YesNo box gives by default, so each answer
    // below tells whether the handler or the default gave it.
    boxes.answer(MsgAnswer::No);
    {
        UnshownBoxes fuera;
        EXPECT_EQ(showMessage(MsgIcon::Question, MsgButtons::YesNo, "", "uno"), MsgAnswer::Yes);
        {
            // The innermost counter alone counts: its three boxes are not added to the outer one,
            // which ends at 2 with "uno" and "dos".
            UnshownBoxes dentro;
            MessageRequest r;
            r.buttons = MsgButtons::OKCancel;
            r.defaultButton = MsgDefault::Second;
            EXPECT_EQ(showMessage(r), MsgAnswer::Cancel);
            // A retry would ask again for ever.
            EXPECT_EQ(showMessage(MsgIcon::Critical, MsgButtons::RetryCancel, "", "r"), MsgAnswer::Cancel);
            // Abort is already the first button here, so the plain default does not retry, unlike
            // in the RetryCancel box above.
            EXPECT_EQ(showMessage(MsgIcon::Critical, MsgButtons::AbortRetryIgnore, "", "a"), MsgAnswer::Abort);
            EXPECT_EQ(dentro.count(), 3);
        }
        // Another thread's boxes go to the handler as always.
        MsgAnswer otra = MsgAnswer::OK;
        // The join comes before the answer is read: the thread writes it through a reference, and
        // without the wait the two accesses would race.
        std::thread([&] { otra = showMessage(MsgIcon::Question, MsgButtons::YesNo, "", "otro hilo"); }).join();
        EXPECT_EQ(otra, MsgAnswer::No);
        showPlain("", "dos");
        EXPECT_EQ(fuera.count(), 2);
    }
    showPlain("", "tres");
    // Of all the boxes above, just the other thread's and the one after both counters ended reach
    // the handler.
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].text, "otro hilo");
    EXPECT_EQ(boxes.boxes()[1].text, "tres");
}

TEST(ToldBoxes, EveryBoxThatTellsIsCountedQuestionsAndUnshownBoxesAreNot)
{
    testing::RecordingMessageBoxes boxes;
    // This counter lives through the whole test, so its running total shows what each later part
    // adds.
    ToldBoxes fuera;
    const struct {
        MsgButtons buttons;
        bool tells;
    } casos[] = {
        {MsgButtons::OK, true},           {MsgButtons::RetryCancel, true}, {MsgButtons::AbortRetryIgnore, true},
        {MsgButtons::YesNo, false},       {MsgButtons::YesNoCancel, false}, {MsgButtons::OKCancel, false},
    };
    for (const auto& c : casos) {
        // A fresh counter for each set, nested in the outer one. A box that tells counts in both,
        // unlike with nested UnshownBoxes: each of these reads 0 or 1 while the outer one climbs
        // to 3.
        ToldBoxes una;
        showMessage(MsgIcon::Information, c.buttons, "", "caja");
        EXPECT_EQ(una.count(), c.tells ? 1 : 0) << static_cast<int>(c.buttons);
    }
    EXPECT_EQ(fuera.count(), 3);
    {
        UnshownBoxes ocultas;
        showInformation("", "no se ve");
    }
    // Another thread's boxes are its own.
    std::thread([] { showInformation("", "otro hilo"); }).join();
    // Still 3: neither the unshown box nor the other thread's box was added.
    EXPECT_EQ(fuera.count(), 3);
    {
        // With no handler the box goes to standard error, and it still counts as told, taking the
        // total from 3 to 4. The capture keeps its text out of the test's output.
        NoHandler none;
        ::testing::internal::CaptureStderr();
        showInformation("", "sin ventana");
        ::testing::internal::GetCapturedStderr();
    }
    EXPECT_EQ(fuera.count(), 4);
    // A new counter starts from zero even while another on the same thread stands at 4.
    EXPECT_EQ(ToldBoxes().count(), 0);
}

} // namespace
} // namespace kovel
