// Delimited records {a},{b}: splitting with its skipped text, trimmed fields
// and dropped open field; composing with its commas, and the round trip.
#include "records/registro_delimitado.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

namespace kovel::registros {
namespace {

using testing::listOf;
using testing::RecordingMessageBoxes;
using testing::texts;

struct Division {
    const char* registro;
    std::vector<std::string> campos;
};

TEST(RegistroDelimitado, SplitsIntoTheFieldsBetweenBraces)
{
    // After a closing brace, text is skipped up to the next comma, so "{a}{b}" loses its second
    // field while "{a}},{b}" keeps both. Inside a field a comma or an opening brace is plain text,
    // and a field still open at the end is dropped without a failure.
    const Division casos[] = {
        {"{a},{b}", {"a", "b"}},
        {"{a} , { b } ", {"a", "b"}},
        {"{a}{b}", {"a"}},
        {"{a,b}", {"a,b"}},
        {"{a{b}", {"a{b"}},
        {"{a},{b", {"a"}},
        {"x{a}", {"a"}},
        {"{a}},{b}", {"a", "b"}},
        {"{}", {""}},
        {"", {}},
        {"{5},{a.txt},{prueba}\r\n", {"5", "a.txt", "prueba"}},
    };
    RecordingMessageBoxes boxes;
    for (const auto& c : casos) {
        // The list starts with two old texts to show that splitting replaces its contents.
        const CollectionPtr campos = listOf({"viejo", "otro"});
        EXPECT_TRUE(booDescomponerRegistroDelimitado(c.registro, campos)) << c.registro;
        EXPECT_EQ(texts(campos), c.campos) << c.registro;
    }
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(RegistroDelimitado, ComposesWithACommaBeforeEveryValueButTheFirst)
{
    RecordingMessageBoxes boxes;
    EXPECT_EQ(strComponerRegistroDelimitado(listOf({"a", " b ", ""})), "{a},{b},{}");
    EXPECT_EQ(strComponerRegistroDelimitado(listOf({})), "");
    EXPECT_EQ(strComponerRegistroDelimitado(listOf({Value(std::int32_t{5})})), "{5}");
    // A closing brace in a value is written as it stands, so this value does not survive the round
    // trip: reading stops at the first one and gives "x".
    EXPECT_EQ(strComponerRegistroDelimitado(listOf({"x}y"})), "{x}y}");

    const CollectionPtr campos = Collection::create();
    EXPECT_TRUE(booDescomponerRegistroDelimitado(strComponerRegistroDelimitado(listOf({"x}y"})), campos));
    EXPECT_EQ(texts(campos), std::vector<std::string>{"x"});
    // An opening brace and a comma do survive, while the outer blanks of " uno " are lost.
    EXPECT_TRUE(booDescomponerRegistroDelimitado(strComponerRegistroDelimitado(listOf({" uno ", "d{o,s", ""})), campos));
    EXPECT_EQ(texts(campos), (std::vector<std::string>{"uno", "d{o,s", ""}));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(RegistroDelimitado, AMissingListIsAFailureWithItsBox)
{
    RecordingMessageBoxes boxes;
    EXPECT_FALSE(booDescomponerRegistroDelimitado("{a}", nullptr));
    EXPECT_EQ(strComponerRegistroDelimitado(nullptr), "");
    const CollectionPtr conObjeto = listOf({"a"});
    // One item that is an object fails the whole composition; the "a" before it is not returned as
    // a partial record.
    conObjeto->add(Collection::create());
    EXPECT_EQ(strComponerRegistroDelimitado(conObjeto), "");
    EXPECT_EQ(boxes.titles(),
              (std::vector<std::string>{"Descomponer Registro", "Componer Registro", "Componer Registro"}));
}

} // namespace
} // namespace kovel::registros
