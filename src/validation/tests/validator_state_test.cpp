// Tests of clsValidacion: when a text counts as new, and which verdict clears
// which, as every text validator relies on them.
#include "validation/validator_state.h"

#include "platform/runtime_error.h"
#include "platform/testing/recording_message_boxes.h"

#include <gtest/gtest.h>

namespace {

// What an owning validator does after an assignment: analyse and clear the
// changed mark.
void analyse(clsValidacion& s, bool formatOk, bool valueOk, short error)
{
    if (s.booValor_Iniciado() && s.booValor_Cambiado()) {
        // The error goes in first because a true value verdict sets it back to 0: analyse(s, true,
        // true, 4) ends with intError 0, analyse(s, true, false, 4) with 4.
        s.intError(error);
        if (formatOk) s.booFormato_Correcto(true);
        if (valueOk) s.booValor_Correcto(true);
        s.booValor_Cambiado(false);
    }
}

TEST(ValidatorState, FreshInstanceIsEmpty)
{
    clsValidacion s;
    EXPECT_EQ(s.strValor(), "");
    EXPECT_FALSE(s.booValor_Iniciado());
    EXPECT_FALSE(s.booValor_Cambiado());
    EXPECT_FALSE(s.booFormato_Correcto());
    EXPECT_FALSE(s.booValor_Correcto());
    EXPECT_FALSE(s.booProvincia_Correcto());
    // This 0 comes from the member's initializer; Iniciar_Estado does not write the error code.
    EXPECT_EQ(s.intError(), 0);
}

TEST(ValidatorState, AssignedTextWaitsForAnalysis)
{
    clsValidacion s;
    s.strValor("ABC");
    EXPECT_TRUE(s.booValor_Iniciado());
    EXPECT_TRUE(s.booValor_Cambiado());
    EXPECT_FALSE(s.booFormato_Correcto());
    EXPECT_EQ(s.strValor(), "ABC");
}

TEST(ValidatorState, SameTextAgainKeepsTheAnalysis)
{
    clsValidacion s;
    s.strValor("ABC");
    analyse(s, true, false, 4);
    // strValor returns early only for an equal text that is held and has no pending change.
    // analyse cleared the changed mark, so the verdict and the 4 survive.
    s.strValor("ABC");
    EXPECT_FALSE(s.booValor_Cambiado());
    EXPECT_TRUE(s.booFormato_Correcto());
    EXPECT_EQ(s.intError(), 4);
}

TEST(ValidatorState, ComparisonIsCaseSensitive)
{
    clsValidacion s;
    s.strValor("ABC");
    analyse(s, true, true, 0);
    // The texts are compared byte by byte with std::string equality, so a change of case alone
    // stores a new text.
    s.strValor("abc");
    EXPECT_TRUE(s.booValor_Cambiado());
    EXPECT_FALSE(s.booFormato_Correcto());
}

TEST(ValidatorState, PendingChangeForcesANewAnalysis)
{
    clsValidacion s;
    s.strValor("ABC");
    analyse(s, true, true, 0);
    // Reanalizar takes this same route: it marks the held text changed before assigning it again.
    // Without the mark the second assignment would return early and both verdicts would stay true.
    s.booValor_Cambiado(true);
    s.strValor("ABC");
    EXPECT_FALSE(s.booFormato_Correcto());
    EXPECT_FALSE(s.booValor_Correcto());
}

TEST(ValidatorState, EmptyTextEmptiesTheState)
{
    clsValidacion s;
    s.strValor("ABC");
    s.intError(4);
    analyse(s, true, false, 4);
    // The empty branch of strValor does not write the changed mark. It reads false below because
    // analyse had already cleared it.
    s.strValor("");
    EXPECT_FALSE(s.booValor_Iniciado());
    EXPECT_FALSE(s.booValor_Cambiado());
    EXPECT_FALSE(s.booFormato_Correcto());
    EXPECT_FALSE(s.booValor_Correcto());
    EXPECT_EQ(s.intError(), 0);
    EXPECT_EQ(s.strValor(), "");
}

TEST(ValidatorState, EmptyTextOnAFreshInstanceLeavesChangedFalse)
{
    clsValidacion s;
    // The empty text equals the stored one, yet the early return is not taken, because nothing is
    // held.
    s.strValor("");
    EXPECT_FALSE(s.booValor_Cambiado());
    EXPECT_FALSE(s.booValor_Iniciado());
}

TEST(ValidatorState, FormatFalseClearsValueForGood)
{
    clsValidacion s;
    s.strValor("X");
    s.booFormato_Correcto(true);
    s.booValor_Correcto(true);
    ASSERT_TRUE(s.booValor_Correcto());
    // False wipes the stored value verdict and does not merely hide it, so setting the format true
    // again cannot bring it back.
    s.booFormato_Correcto(false);
    s.booFormato_Correcto(true);
    EXPECT_FALSE(s.booValor_Correcto());
}

TEST(ValidatorState, ValueReadsFalseWhileFormatIsFalse)
{
    clsValidacion s;
    s.strValor("X");
    // The setter stores true even now; the reader combines it with the format. A later true format
    // would therefore let it show.
    s.booValor_Correcto(true);
    EXPECT_FALSE(s.booValor_Correcto());
    s.booProvincia_Correcto(true);
    EXPECT_FALSE(s.booProvincia_Correcto());
}

TEST(ValidatorState, TrueVerdictsClearTheErrorFalseOnesKeepIt)
{
    clsValidacion s;
    s.strValor("X");
    s.intError(4);
    s.booValor_Correcto(false);
    EXPECT_EQ(s.intError(), 4);
    s.booValor_Correcto(true);
    EXPECT_EQ(s.intError(), 0);
    // A new code is needed here, since the value verdict has already cleared the 4.
    s.intError(7);
    s.booProvincia_Correcto(true);
    EXPECT_EQ(s.intError(), 0);
}

TEST(ValidatorState, TagsAreKeptAndClearedByIniciarEstado)
{
    clsValidacion s;
    s.intTag(12);
    s.strTag("etiqueta");
    EXPECT_EQ(s.intTag(), 12);
    EXPECT_EQ(s.strTag(), "etiqueta");
    s.Iniciar_Estado();
    EXPECT_EQ(s.intTag(), 0);
    EXPECT_EQ(s.strTag(), "");
}

TEST(ValidatorState, MostrarErrorShowsNumberAndDescription)
{
    kovel::testing::RecordingMessageBoxes boxes;
    clsValidacion s;
    s.intError(3);
    try {
        // The exception must really be thrown: currentError rethrows the one being handled, and
        // outside a handler there is none.
        throw kovel::RuntimeError(6, "Overflow");
    } catch (...) {
        s.Mostrar_Error("Let_strValor");
    }
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Let_strValor");
    EXPECT_EQ(boxes.boxes()[0].text, "[6]:Overflow");
    EXPECT_EQ(s.intError(), 3);   // the state never stores the trapped number itself
}

} // namespace
