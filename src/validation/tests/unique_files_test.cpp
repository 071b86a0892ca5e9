// Tests of clsFicheroTemporal and clsFicheroUnico. The two-process tests run
// this test program a second time (UniqueFileHolder.HoldNames, which does
// nothing unless the parent test sets its environment) so that another
// process holds names while this one asks for a free one.
#include "validation/unique_files.h"

#include "platform/process.h"
#include "platform/testing/eventually.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;

using kovel::testing::eventually;
using kovel::testing::fileMode;
using kovel::testing::ScopedEnv;

// A scratch folder that is also the temporary folder (TMPDIR) of the test.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(root.empty()); }

    kovel::testing::ScratchFolder m_folder;
    fs::path root{m_folder.path()};
    ScopedEnv m_tmpdir{"TMPDIR", m_folder.path()};
};

// --- clsFicheroTemporal ---------------------------------------------------------

using TemporaryFile = TempFolder;

TEST_F(TemporaryFile, ThreeCallsGiveThreeNewPrivateFiles)
{
    clsFicheroTemporal t;
    EXPECT_FALSE(t.booCreado());
    EXPECT_EQ(t.strNF_Temporal(), "");
    std::set<std::string> names;
    std::string last;
    for (int i = 0; i < 3; ++i) {
        last = t.strCrear("", std::string("ZEV"), 0);
        ASSERT_FALSE(last.empty());
        names.insert(last);
        EXPECT_TRUE(fs::exists(last));
        EXPECT_EQ(fs::file_size(last), 0u);
        EXPECT_EQ(fileMode(last), 0600u);
        EXPECT_TRUE(std::regex_match(fs::path(last).filename().string(), std::regex("ZEV[0-9A-F]{4}\\.TMP")))
            << last;
        // In the user's private temporary folder.
        EXPECT_EQ(last.rfind(root.string(), 0), 0u) << last;
    }
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(t.strNF_Temporal(), last);
    EXPECT_TRUE(t.booCreado());
    for (const auto& n : names) fs::remove(n);
}

TEST_F(TemporaryFile, PrefixIsCutToThreeCharactersAndHasADefault)
{
    clsFicheroTemporal t;
    const std::string a = t.strCrear(root.string(), std::string("ZEVDATOS"));
    EXPECT_TRUE(std::regex_match(fs::path(a).filename().string(), std::regex("ZEV[0-9A-F]{4}\\.TMP"))) << a;
    clsFicheroTemporal u;
    const std::string b = u.strCrear(root.string());
    EXPECT_TRUE(std::regex_match(fs::path(b).filename().string(), std::regex("_\\$\\$[0-9A-F]{4}\\.TMP"))) << b;
}

TEST_F(TemporaryFile, NonZeroIndexComposesTheNameWithoutCreatingIt)
{
    clsFicheroTemporal t;
    const std::string name = t.strCrear(root.string(), std::string("ZEV"), std::int16_t(42));
    EXPECT_EQ(name, (root / "ZEV002A.TMP").string());
    EXPECT_FALSE(fs::exists(name));
    EXPECT_TRUE(t.booCreado());
}

TEST_F(TemporaryFile, FolderSetBeforeWinsOverTheArgument)
{
    fs::create_directory(root / "Propia");
    fs::create_directory(root / "Otra");
    clsFicheroTemporal t;
    t.strPath((root / "Propia").string());
    const std::string name = t.strCrear((root / "Otra").string(), std::string("ZEV"));
    EXPECT_EQ(fs::path(name).parent_path(), root / "Propia");
    // The first call's folder stays for the next ones.
    clsFicheroTemporal u;
    const std::string first = u.strCrear((root / "Otra").string(), std::string("ZEV"));
    EXPECT_EQ(fs::path(first).parent_path(), root / "Otra");
    EXPECT_EQ(u.strPath(), (root / "Otra").string());
    const std::string second = u.strCrear((root / "Propia").string(), std::string("ZEV"));
    EXPECT_EQ(fs::path(second).parent_path(), root / "Otra");
}

TEST_F(TemporaryFile, FileSurvivesTheObjectAndBorrarDeletesIt)
{
    std::string kept;
    {
        clsFicheroTemporal t;
        kept = t.strCrear(root.string(), std::string("ZEV"));
    }
    EXPECT_TRUE(fs::exists(kept));

    clsFicheroTemporal t;
    const std::string name = t.strCrear(root.string(), std::string("ZEV"));
    t.Borrar();
    EXPECT_FALSE(fs::exists(name));
    EXPECT_EQ(t.strNF_Temporal(), "");
    EXPECT_FALSE(t.booCreado());
    t.Borrar();   // nothing held: nothing happens
}

TEST_F(TemporaryFile, ReCrearEmptiesTheFile)
{
    clsFicheroTemporal t;
    EXPECT_FALSE(t.booReCrear());
    const std::string name = t.strCrear(root.string(), std::string("ZEV"));
    std::ofstream(name) << "datos del declarante";
    ASSERT_GT(fs::file_size(name), 0u);
    EXPECT_TRUE(t.booReCrear());
    EXPECT_EQ(fs::file_size(name), 0u);
    fs::remove(name);
    EXPECT_TRUE(t.booReCrear());
    EXPECT_TRUE(fs::exists(name));
    EXPECT_EQ(fileMode(name), 0600u);
}

TEST_F(TemporaryFile, MissingFolderGivesAnEmptyResult)
{
    clsFicheroTemporal t;
    EXPECT_EQ(t.strCrear((root / "no-such-folder").string(), std::string("ZEV")), "");
    EXPECT_FALSE(t.booCreado());
}

// --- clsFicheroUnico ------------------------------------------------------------

using UniqueFile = TempFolder;

TEST_F(UniqueFile, FirstFreeNameIsCreatedLockedAndPrivate)
{
    clsFicheroUnico u;
    const std::string path = u.strCrear(root.string(), std::string("DOC"), std::int16_t(8), std::string(".TXT"));
    EXPECT_EQ(path, (root / "DOC00000.TXT").string());
    EXPECT_TRUE(u.booAbierto());
    EXPECT_EQ(u.strCodigo(), "00000");
    EXPECT_EQ(u.strFileName(), "DOC00000.TXT");
    EXPECT_EQ(u.strPath(), root.string() + "/");
    EXPECT_EQ(fileMode(path), 0600u);

    // A second object in the same process skips the held name.
    clsFicheroUnico v;
    EXPECT_EQ(v.strCrear(root.string(), std::string("DOC"), std::int16_t(8), std::string("TXT")),
              (root / "DOC00001.TXT").string());
    // Names differ by letter case on Linux: another extension case is another file.
    clsFicheroUnico w;
    EXPECT_EQ(w.strCrear(root.string(), std::string("DOC"), std::int16_t(8), std::string("txt")),
              (root / "DOC00000.txt").string());
}

TEST_F(UniqueFile, SecondCreateWhileOpenChangesNothing)
{
    clsFicheroUnico u;
    const std::string path = u.strCrear(root.string(), std::string("DOC"), std::int16_t(8), std::string(".TXT"));
    EXPECT_EQ(u.strCrear(root.string(), std::string("XYZ"), std::int16_t(6)), "");
    EXPECT_EQ(u.strPrefijo(), "DOC");
    EXPECT_EQ(u.strFileName(), "DOC00000.TXT");
    EXPECT_TRUE(u.booAbierto());
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(UniqueFile, ReleaseDeletesAndCloseKeeps)
{
    std::string path;
    {
        clsFicheroUnico u;
        path = u.strCrear(root.string(), std::string("DOC"), std::int16_t(8), std::string(".TXT"));
        ASSERT_TRUE(fs::exists(path));
    }
    EXPECT_FALSE(fs::exists(path));

    clsFicheroUnico u;
    path = u.strCrear(root.string(), std::string("DOC"), std::int16_t(8), std::string(".TXT"));
    u.booCerrar();
    EXPECT_FALSE(u.booAbierto());
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(u.strFileName(), "DOC00000.TXT");
    EXPECT_TRUE(u.booBorrar());
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(UniqueFile, DeleteAfterCloseLeavesANameAnotherHolderTook)
{
    clsFicheroUnico u;
    const std::string path = u.strCrear(root.string(), std::string("DOC"), std::int16_t(8), std::string(".TXT"));
    u.booCerrar();
    clsFicheroUnico v;
    ASSERT_EQ(v.strCrear(root.string(), std::string("DOC"), std::int16_t(8), std::string(".TXT")), path);
    EXPECT_FALSE(u.booBorrar());
    EXPECT_TRUE(fs::exists(path));
}

TEST_F(UniqueFile, FreeExistingFileIsReusedAndEmptied)
{
    std::ofstream(root / "DOC00000.TXT") << "resto de otra sesion";
    clsFicheroUnico u;
    EXPECT_EQ(u.strCrear(root.string(), std::string("DOC"), std::int16_t(8), std::string(".TXT")),
              (root / "DOC00000.TXT").string());
    EXPECT_EQ(fs::file_size(root / "DOC00000.TXT"), 0u);
}

TEST_F(UniqueFile, CounterStartAndRefusals)
{
    clsFicheroUnico u;
    EXPECT_EQ(u.strCrear(root.string(), std::string("DOC"), std::int16_t(8), std::string(".TXT"), 5),
              (root / "DOC00005.TXT").string());

    clsFicheroUnico shortLength;
    EXPECT_EQ(shortLength.strCrear(root.string(), std::string("DOC"), std::int16_t(3)), "");
    clsFicheroUnico zeroLength;
    EXPECT_EQ(zeroLength.strCrear(root.string(), std::string("DOC")), "");
    clsFicheroUnico noFolder;
    EXPECT_EQ(noFolder.strCrear(std::string(""), std::string("DOC"), std::int16_t(8)), "");
    clsFicheroUnico missingFolder;
    EXPECT_EQ(missingFolder.strCrear((root / "no").string(), std::string("DOC"), std::int16_t(8)), "");
}

TEST(UniqueFileSettings, ExtensionRules)
{
    clsFicheroUnico u;
    u.strFileExt("txt");
    EXPECT_EQ(u.strFileExt(), ".txt");
    u.strFileExt(".dat");
    EXPECT_EQ(u.strFileExt(), ".dat");
    u.strFileExt(".tar.gz");
    EXPECT_EQ(u.strFileExt(), ".dat");
    u.strFileExt(".");
    EXPECT_EQ(u.strFileExt(), ".dat");
    u.strFileExt("  ");
    EXPECT_EQ(u.strFileExt(), ".dat");
}

TEST(UniqueFileSettings, FolderIsTrimmedEndsWithSeparatorAndKeepsItsCase)
{
    clsFicheroUnico u;
    u.strPath("  /tmp/Temp  ");
    EXPECT_EQ(u.strPath(), "/tmp/Temp/");
    u.strPath("   ");
    EXPECT_EQ(u.strPath(), "/tmp/Temp/");
}

// --- Across two processes ----------------------------------------------------------

// Run as a second process by the tests below: holds the names they ask for
// until they create the release file.
TEST(UniqueFileHolder, HoldNames)
{
    const char* dir = std::getenv("KOVEL_TEST_HOLD_DIR");
    if (!dir) GTEST_SKIP() << "runs only as the holder process of the two-process tests";
    const std::string prefix = std::getenv("KOVEL_TEST_HOLD_PREFIX");
    const int length = std::atoi(std::getenv("KOVEL_TEST_HOLD_LENGTH"));
    const int count = std::atoi(std::getenv("KOVEL_TEST_HOLD_COUNT"));
    std::vector<std::unique_ptr<clsFicheroUnico>> held;
    for (int i = 0; i < count; ++i) {
        auto f = std::make_unique<clsFicheroUnico>();
        ASSERT_FALSE(f->strCrear(std::string(dir), prefix, static_cast<std::int16_t>(length), std::string(".TXT")).empty());
        held.push_back(std::move(f));
    }
    std::ofstream(fs::path(dir) / "ready");
    ASSERT_TRUE(eventually([&] { return fs::exists(fs::path(dir) / "release"); }, std::chrono::seconds(30)));
}

class TwoProcesses : public TempFolder {
protected:
    // Starts the holder process with `count` names of the series held.
    void hold(const std::string& prefix, int length, int count)
    {
        {
            // Only the holder is started with these set.
            ScopedEnv dir{"KOVEL_TEST_HOLD_DIR", root.string()};
            ScopedEnv pre{"KOVEL_TEST_HOLD_PREFIX", prefix};
            ScopedEnv len{"KOVEL_TEST_HOLD_LENGTH", std::to_string(length)};
            ScopedEnv cnt{"KOVEL_TEST_HOLD_COUNT", std::to_string(count)};
            holder = kovel::process::start({"/proc/self/exe", "--gtest_filter=UniqueFileHolder.HoldNames"});
        }
        ASSERT_TRUE(holder);
        ASSERT_TRUE(eventually([&] { return fs::exists(root / "ready"); }, std::chrono::seconds(30)));
    }
    // Lets the holder end, releasing and deleting its files.
    void release()
    {
        std::ofstream(root / "release");
        const auto code = kovel::process::waitFor(*holder);
        ASSERT_TRUE(code);
        EXPECT_EQ(*code, 0);
    }

    std::optional<pid_t> holder;
};

TEST_F(TwoProcesses, NameHeldByAnotherProcessIsSkipped)
{
    hold("DOC", 8, 1);
    ASSERT_TRUE(fs::exists(root / "DOC00000.TXT"));
    {
        clsFicheroUnico u;
        EXPECT_EQ(u.strCrear(root.string(), std::string("DOC"), std::int16_t(8), std::string(".TXT")),
                  (root / "DOC00001.TXT").string());
        EXPECT_EQ(u.strCodigo(), "00001");
    }
    release();
    EXPECT_FALSE(fs::exists(root / "DOC00000.TXT"));
    clsFicheroUnico u;
    EXPECT_EQ(u.strCrear(root.string(), std::string("DOC"), std::int16_t(8), std::string(".TXT")),
              (root / "DOC00000.TXT").string());
}

TEST_F(TwoProcesses, EveryNameHeldGivesAnEmptyResult)
{
    hold("A", 2, 10);
    clsFicheroUnico u;
    EXPECT_EQ(u.strCrear(root.string(), std::string("A"), std::int16_t(2), std::string(".TXT")), "");
    EXPECT_FALSE(u.booAbierto());
    // The held files were not touched.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(fs::exists(root / ("A" + std::to_string(i) + ".TXT")));
    release();
}

} // namespace
