// ErrorTrap: the convention every procedure follows. A failing step shows one
// box titled with the step and the failure's description, the later steps
// still run, and the procedure returns failure.
#include "platform/error_trap.h"
#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace kovel {
namespace {

// A procedure written the way the system's procedures are.
bool booLeerTres(std::vector<std::string>& done)
{
    // One trap serves the whole procedure, because ok() at the end has to answer for all of its
    // steps together.
    ErrorTrap trap;
    trap.step("Abrir", [&] { done.push_back("Abrir"); });
    trap.step("Leer Datos", [&] {
        // The exception leaves this lambda but not the procedure: step() catches it, shows the box
        // and returns, so "Cerrar" still runs.
        throw RuntimeError(err::FileNotFound, "File not found");
        done.push_back("never");
    });
    trap.step("Cerrar", [&] { done.push_back("Cerrar"); });
    // A later success does not clear a failure: "Cerrar" succeeds, and the result is still false.
    return trap.ok();
}

TEST(ErrorTrap, AFailingStepShowsOneBoxAndTheLaterStepsStillRun)
{
    // Stands in for the real boxes and keeps each request, so it has to exist before the first
    // step fails.
    testing::RecordingMessageBoxes boxes;
    std::vector<std::string> done;
    EXPECT_FALSE(booLeerTres(done));
    EXPECT_EQ(done, (std::vector<std::string>{"Abrir", "Cerrar"}));
    ASSERT_EQ(boxes.boxes().size(), 1u);
    const MessageRequest& r = boxes.boxes()[0];
    EXPECT_EQ(r.title, "Leer Datos");
    EXPECT_EQ(r.text, "File not found");
    EXPECT_EQ(r.icon, MsgIcon::Information);
    EXPECT_EQ(r.buttons, MsgButtons::OK);
}

TEST(ErrorTrap, KeepsTheNumberAndDescriptionOfTheLastFailure)
{
    testing::RecordingMessageBoxes boxes;
    ErrorTrap trap(MsgIcon::Critical);
    // step() returns the outcome of its own function, while ok() covers everything since the trap
    // was made.
    EXPECT_TRUE(trap.step("uno", [] {}));
    EXPECT_TRUE(trap.ok());
    EXPECT_FALSE(trap.step("dos", [] { throw RuntimeError(err::DuplicateKey, "clave repetida"); }));
    EXPECT_FALSE(trap.step("tres", [] { throw RuntimeError(err::SubscriptOutOfRange, "Subscript out of range"); }));
    EXPECT_FALSE(trap.ok());
    // Each failure overwrites the number and description before it, so "tres" replaces "dos" here,
    // although both showed their box.
    EXPECT_EQ(trap.lastNumber(), err::SubscriptOutOfRange);
    EXPECT_EQ(trap.lastDescription(), "Subscript out of range");
    ASSERT_EQ(boxes.boxes().size(), 2u);
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(boxes.boxes()[1].title, "tres");
}

TEST(ErrorTrap, TrapsAnyStandardExceptionWithNumberZero)
{
    testing::RecordingMessageBoxes boxes;
    ErrorTrap trap;
    EXPECT_FALSE(trap.step("Convertir", [] { throw std::out_of_range("fuera de rango"); }));
    EXPECT_FALSE(trap.ok());
    // A standard exception carries a text but no number. Zero therefore does not mean success, and
    // callers have to ask ok().
    EXPECT_EQ(trap.lastNumber(), 0);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].text, "fuera de rango");
}

TEST(ErrorTrap, TrapsEvenWhatIsNotAnException)
{
    testing::RecordingMessageBoxes boxes;
    ErrorTrap trap;
    // An int has no description to show, so only the title is checked; the box must still appear
    // and the exception must not escape.
    EXPECT_FALSE(trap.step("Raro", [] { throw 42; }));
    EXPECT_FALSE(trap.ok());
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Raro");
}

TEST(ErrorTrap, ASilentTrapShowsNothingButRecords)
{
    testing::RecordingMessageBoxes boxes;
    ErrorTrap trap = ErrorTrap::silent();
    EXPECT_FALSE(trap.step("Leer", [] { throw RuntimeError(err::PathNotFound, "Path not found"); }));
    // fail() reports a failure found without an exception. It replaces the number and description
    // left by the step above, just as a second throwing step would.
    trap.fail("Comprobar", 5, "otra");
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_FALSE(trap.ok());
    EXPECT_EQ(trap.lastNumber(), 5);
    EXPECT_EQ(trap.lastDescription(), "otra");
}

TEST(ErrorTrap, FailWithTextShowsItAndWithoutTextOnlyRecords)
{
    testing::RecordingMessageBoxes boxes;
    ErrorTrap trap(MsgIcon::Exclamation);
    // The empty text is tried first, while no box exists yet, so the single box counted later must
    // come from the second call.
    trap.fail("Validar", 0, "");
    EXPECT_FALSE(trap.ok());
    EXPECT_TRUE(boxes.boxes().empty());
    trap.fail("Validar", 0, "NIF incorrecto");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(boxes.boxes()[0].title, "Validar");
    EXPECT_EQ(boxes.boxes()[0].text, "NIF incorrecto");
}

TEST(ErrorTrap, MarkFailedShowsNothing)
{
    testing::RecordingMessageBoxes boxes;
    ErrorTrap trap;
    // Takes neither title nor text: the trap just turns to failed.
    trap.markFailed();
    EXPECT_FALSE(trap.ok());
    EXPECT_TRUE(boxes.boxes().empty());
}

} // namespace
} // namespace kovel
