#include "digest/cls_fic_temporal.h"

#include "platform/files.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

using namespace kovel::testing;

TEST(clsFicTemporal, CreatesDistinctEmptyPrivateFilesInTheTemporaryFolder)
{
    ScratchFolder tmp;
    ScopedEnv env("TMPDIR", tmp.path());
    clsFicTemporal fic;
    const std::string carpeta = fic.strGetTempPath();
    ASSERT_FALSE(carpeta.empty());
    EXPECT_EQ(carpeta.back(), '/');

    const std::string a = fic.strCrear();
    const std::string b = fic.strCrear();
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b);
    for (const auto& f : {a, b}) {
        EXPECT_EQ(f.rfind(carpeta, 0), 0u) << f;
        EXPECT_EQ(f.substr(carpeta.size(), 3), "ZEV");
        EXPECT_EQ(kovel::files::fileLength(f).value_or(-1), 0);
        EXPECT_EQ(fileMode(f), 0600u);
    }
}

TEST(clsFicTemporal, AFolderThatCannotBeWrittenGivesAnEmptyPathQuietly)
{
    ScratchFolder tmp;
    // The temporary folder falls back to the data folder when TMPDIR is
    // unusable; make both unwritable.
    ScopedEnv env("TMPDIR", tmp / "missing-file-not-folder");
    writeFile(tmp / "missing-file-not-folder", "x");
    ScopedEnv data("KOVEL_DATA_DIR", tmp / "missing-file-not-folder/data");
    EXPECT_EQ(clsFicTemporal().strCrear(), "");
}
