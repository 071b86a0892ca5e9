#include "digest/cls_fic_temporal.h"

#include "platform/files.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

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

TEST(clsFicTemporal, ANewFileCanBeHandedOverOpen)
{
    ScratchFolder tmp;
    ScopedEnv env("TMPDIR", tmp.path());
    clsFicTemporal fic;
    int fd = -1;
    const std::string f = fic.strCrear(fd);
    ASSERT_FALSE(f.empty());
    ASSERT_GE(fd, 0);
    EXPECT_EQ(f.rfind(fic.strGetTempPath(), 0), 0u) << f;
    EXPECT_EQ(f.substr(fic.strGetTempPath().size(), 3), "ZEV");
    EXPECT_EQ(fileMode(f), 0600u);
    ASSERT_EQ(::write(fd, "BM", 2), 2);
    ASSERT_EQ(::close(fd), 0);
    EXPECT_EQ(readFile(f), "BM");
    EXPECT_NE(fic.strCrear(), f);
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
    int fd = 7;
    EXPECT_EQ(clsFicTemporal().strCrear(fd), "");
    EXPECT_EQ(fd, -1);
}
