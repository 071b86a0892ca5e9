// A box asked before the program knows its user's language is shown as one
// in both languages, and only while it is shown: the box of an installed
// data folder gone missing (the user's settings are in it) is such a box.
#include "platform/box_in_both_languages.h"

#include "platform/paths.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace kovel {
namespace {

using testing::ScopedEnv;

// Notes, for each box, whether it was shown as one in both languages.
struct Mirar : MessageBoxHandler {
    std::vector<bool> ambos;
    MsgAnswer show(const MessageRequest&) override
    {
        ambos.push_back(boxInBothLanguages());
        return MsgAnswer::No;
    }
};

TEST(CajaEnDosIdiomas, OnlyTheBoxAskedSoIsShownInBothLanguages)
{
    auto mirar = std::make_shared<Mirar>();
    auto antes = installMessageBoxHandler(mirar);
    MessageRequest r;
    r.buttons = MsgButtons::YesNo;
    r.text = "¿Sí?\n\nBai?";
    EXPECT_EQ(showMessageInBothLanguages(r), MsgAnswer::No);
    EXPECT_FALSE(boxInBothLanguages());
    showMessage(r);
    installMessageBoxHandler(antes);
    EXPECT_EQ(mirar->ambos, (std::vector<bool>{true, false}));
}

TEST(CajaEnDosIdiomas, TheBoxOfAnInstalledDataFolderGoneMissingIsInBothLanguages)
{
    testing::ScratchFolder home;
    ScopedEnv h{"HOME", home.path()};
    ScopedEnv xd{"XDG_DATA_HOME", std::nullopt};
    ScopedEnv xs{"XDG_STATE_HOME", std::nullopt};
    ScopedEnv t{"TMPDIR", home.path()};
    ScopedEnv d{"KOVEL_DATA_DIR", home / "montaje/KOVEL"};
    const std::string carpeta = paths::dataFolder();
    std::filesystem::create_directories(carpeta);
    ASSERT_TRUE(paths::prepareDataFolder());
    std::filesystem::remove(carpeta);
    auto mirar = std::make_shared<Mirar>();
    auto antes = installMessageBoxHandler(mirar);
    EXPECT_FALSE(paths::prepareDataFolder());
    installMessageBoxHandler(antes);
    EXPECT_EQ(mirar->ambos, (std::vector<bool>{true}));
    EXPECT_FALSE(std::filesystem::exists(carpeta));
}

} // namespace
} // namespace kovel
