// Files and folders of the working folder made and opened again through the
// held folder: what stands in the way of a file (a link, a second link to
// another file, a link for a folder on the way) is refused and left as it
// is, nothing is made where it leads, and a working folder that no longer
// holds makes nothing at all.
#include "platform/database.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/testing/databases.h"
#include "platform/testing/lost_working_folder.h"
#include "platform/testing/scratch_folder.h"
#include "platform/working_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;
namespace paths = kovel::paths;

class CarpetaTrabajo : public ::testing::Test {
protected:
    t::ScratchFolder m_tmp;
    t::ScopedEnv m_entorno{"TMPDIR", m_tmp.path()};
    std::string m_propia = paths::tempFolder();
    t::ScratchFolder m_otra;   // another user's folder, which must stay as it is
};

TEST_F(CarpetaTrabajo, WhatStandsInTheWayOfAWorkingFileIsRefusedAndLeftAsItIs)
{
    ASSERT_FALSE(m_propia.empty());
    const std::string ajeno = m_otra.write("AJENO.TXT", "de otro");
    const struct {
        const char* caso;
        std::function<std::string()> colocar;   // lays the trap, gives the path asked for
        int flags;
    } casos[] = {
        {"a link where a file is reopened",
         [&] {
             fs::create_symlink(ajeno, m_propia + "/ZEV0001.TMP");
             return m_propia + "/ZEV0001.TMP";
         },
         O_WRONLY | O_APPEND},
        {"a link where a new file is made",
         [&] {
             fs::create_symlink(m_otra / "NUEVO.TXT", m_propia + "/ZEV0002.TMP");
             return m_propia + "/ZEV0002.TMP";
         },
         O_WRONLY | O_CREAT},
        {"a second link to a file of the user's, reopened",
         [&] {
             t::writeFile(m_propia + "/ZEV0003.TMP", "x");
             fs::create_hard_link(m_propia + "/ZEV0003.TMP", m_propia + "/ZEV0004.TMP");
             return m_propia + "/ZEV0004.TMP";
         },
         O_WRONLY | O_APPEND},
        {"a link for a folder on the way",
         [&] {
             fs::create_directory_symlink(m_otra.path(), m_propia + "/ZEV");
             return m_propia + "/ZEV/ZEVPDF.TXT";
         },
         O_WRONLY | O_CREAT},
        {"a folder on the way open to others",
         [&] {
             fs::create_directory(m_propia + "/PDF");
             fs::permissions(m_propia + "/PDF", fs::perms::all);
             return m_propia + "/PDF/PDF0001.TMP";
         },
         O_WRONLY | O_CREAT},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string ruta = c.colocar();
        std::string error;
        const int fd = paths::openInWorkingFolder(ruta, c.flags, &error);
        EXPECT_LT(fd, 0);
        if (fd >= 0) ::close(fd);
        EXPECT_FALSE(error.empty());
        // The file services refuse it the same way.
        const int otro = kovel::files::openFile(ruta, c.flags);
        EXPECT_LT(otro, 0);
        if (otro >= 0) ::close(otro);
        EXPECT_EQ(t::readFile(ajeno), "de otro");
        EXPECT_EQ(t::folderContents(m_otra.path()), std::vector<std::string>{"AJENO.TXT"});
    }
}

TEST_F(CarpetaTrabajo, NewFoldersAreMadePrivateWithARandomName)
{
    ASSERT_FALSE(m_propia.empty());
    const std::string una = paths::makeUniqueFolderInWorkingFolder("", "ZEVMOD-");
    const std::string otra = paths::makeUniqueFolderInWorkingFolder(m_propia, "ZEVMOD-");
    ASSERT_FALSE(una.empty());
    EXPECT_NE(una, otra);
    EXPECT_EQ(fs::path(una).parent_path().string(), m_propia);
    EXPECT_EQ(fs::path(una).filename().string().size(), std::string("ZEVMOD-").size() + 6);
    EXPECT_EQ(t::fileMode(una), 0700u);
    // A file made in it goes through the held folder too, and can be
    // reopened there without creating it.
    const std::string fichero = una + "/ZEVPDF.TXT";
    const int fd = paths::openInWorkingFolder(fichero, O_WRONLY | O_CREAT);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(t::fileMode(fichero), 0600u);
    const int otraVez = paths::openInWorkingFolder(fichero, O_WRONLY | O_CREAT);
    EXPECT_LT(otraVez, 0) << "a name made twice";
    EXPECT_EQ(errno, EEXIST);
    const int reabierto = paths::openInWorkingFolder(fichero, O_RDONLY);
    EXPECT_GE(reabierto, 0);
    if (reabierto >= 0) ::close(reabierto);
}

TEST_F(CarpetaTrabajo, AFolderThatNoLongerHoldsMakesNothingAndSaysSoEvenPutBack)
{
    ASSERT_FALSE(m_propia.empty());
    std::string texto;
    {
        const t::LostWorkingFolder perdida(t::LostFolder::UserFolderSwappedForLink, m_propia);
        std::string error;
        EXPECT_LT(paths::openInWorkingFolder(m_propia + "/ZEV0001.TMP", O_WRONLY | O_CREAT, &error), 0);
        texto = paths::lostTempFolderText();
        EXPECT_EQ(error, texto);
        EXPECT_TRUE(paths::makeUniqueFolderInWorkingFolder("", ".ZEV-", &error).empty());
        EXPECT_EQ(error, texto);
        EXPECT_FALSE(kovel::files::writeFileAtomically(m_propia + "/ZEVPAR.TMP", "[Parametros]\r\n", 0600, &error));
        EXPECT_EQ(error, texto);
        EXPECT_TRUE(perdida.nothingWrittenElsewhere());
        // The user's folder put back: the folder stays lost for the run.
        fs::remove(fs::path(m_propia).parent_path());
        fs::rename(fs::path(m_propia).parent_path().string() + ".movida", fs::path(m_propia).parent_path());
    }
    std::string error;
    EXPECT_LT(paths::openInWorkingFolder(m_propia + "/ZEV0002.TMP", O_WRONLY | O_CREAT, &error), 0);
    EXPECT_EQ(error, texto);
    EXPECT_TRUE(paths::tempFolder().empty());
    EXPECT_FALSE(fs::exists(m_propia + "/ZEV0002.TMP"));
}

// A copy of a database in the working folder (a conversion's, the previous
// year's), opened, written and attached to another: nothing is left beside
// the copies, neither a lock file nor a journal.
TEST_F(CarpetaTrabajo, AWorkingDatabaseLeavesNoFileBesideIt)
{
    ASSERT_FALSE(m_propia.empty());
    const std::string origen = m_otra / "ORIGEN.MDB";
    t::makeDatabase(origen, "CREATE TABLE T (N INTEGER); INSERT INTO T VALUES (1);")->close();
    std::vector<std::string> copias;
    for (const char* prefijo : {"ZEV", "RR"}) {
        const auto copia = kovel::files::uniqueTempName("", prefijo, ".TMP");
        ASSERT_TRUE(copia.has_value());
        ASSERT_TRUE(kovel::files::copyFile(origen, *copia, true));
        copias.push_back(*copia);
    }
    {
        auto base = t::openOrFail(copias[0], true, false);
        ASSERT_TRUE(base);
        kovel::db::DbError err;
        EXPECT_TRUE(base->execute("INSERT INTO T VALUES (2)", err)) << err.description;
        EXPECT_TRUE(base->attachReadOnly(copias[1], "ANTERIOR", err)) << err.description;
        EXPECT_TRUE(base->execute("INSERT INTO T SELECT N + 10 FROM ANTERIOR.T", err)) << err.description;
        EXPECT_EQ(t::countRows(*base, "T"), 3);
        base->close();
    }
    std::vector<std::string> esperadas;
    for (const std::string& c : copias) esperadas.push_back(fs::path(c).filename().string());
    std::sort(esperadas.begin(), esperadas.end());
    std::vector<std::string> hay = t::folderContents(m_propia);
    std::sort(hay.begin(), hay.end());
    EXPECT_EQ(hay, esperadas);
}

} // namespace

namespace {

// The current folder changed for the length of a scope.
class CarpetaActual {
public:
    explicit CarpetaActual(const std::string& carpeta) : m_antes(fs::current_path()) { fs::current_path(carpeta); }
    ~CarpetaActual() { fs::current_path(m_antes); }

private:
    fs::path m_antes;
};

// A relative name is relative to the current folder, whether that lies in
// the working folder or elsewhere: every file service and the database
// layer make, open, copy and attach it there, and nothing goes into the
// working folder for a name outside it.
TEST_F(CarpetaTrabajo, RelativeNamesAreTakenFromTheCurrentFolderInsideAndOutsideIt)
{
    ASSERT_FALSE(m_propia.empty());
    for (const std::string& actual : {m_propia, m_otra.path()}) {
        SCOPED_TRACE(actual);
        const auto antes = t::folderContents(m_propia);
        const CarpetaActual cambio(actual);
        std::string error;
        EXPECT_EQ(paths::inWorkingFolder("ZEVA.TXT"), actual == m_propia);
        EXPECT_EQ(paths::inWorkingFolder("../" + fs::path(actual).filename().string() + "/ZEVA.TXT"),
                  actual == m_propia);

        const int fd = kovel::files::openFile("ZEVA.TXT", O_WRONLY | O_CREAT | O_TRUNC, 0600, &error);
        EXPECT_GE(fd, 0) << error;
        if (fd >= 0) ::close(fd);
        std::FILE* f = kovel::files::openStream("ZEVB.TXT", O_WRONLY | O_CREAT | O_APPEND, 0600, &error);
        EXPECT_NE(f, nullptr) << error;
        if (f) std::fclose(f);
        EXPECT_TRUE(kovel::files::createPrivateFile("ZEVC.TXT", &error)) << error;
        EXPECT_TRUE(kovel::files::writeFileAtomically("ZEVD.TXT", "datos", 0600, &error)) << error;
        EXPECT_TRUE(kovel::files::copyFile("ZEVD.TXT", "ZEVE.TXT", false, &error)) << error;
        EXPECT_TRUE(kovel::files::createFolder("ZEVF", false, &error)) << error;
        EXPECT_EQ(t::readFile(actual + "/ZEVE.TXT"), "datos");
        for (const char* nombre : {"ZEVA.TXT", "ZEVB.TXT", "ZEVC.TXT", "ZEVD.TXT", "ZEVE.TXT", "ZEVF"})
            EXPECT_TRUE(fs::exists(actual + "/" + nombre)) << nombre;

        kovel::db::DbError err;
        auto creada = kovel::db::Database::create("ZEVG.MDB", err);
        ASSERT_TRUE(creada) << err.description;
        EXPECT_TRUE(creada->execute("CREATE TABLE T (N INTEGER)", err)) << err.description;
        EXPECT_TRUE(creada->execute("INSERT INTO T VALUES (7)", err)) << err.description;
        creada->close();
        EXPECT_TRUE(kovel::files::copyFile("ZEVG.MDB", "ZEVH.MDB", false, &error)) << error;
        auto base = kovel::db::Database::open("ZEVG.MDB", false, false, err);
        ASSERT_TRUE(base) << err.description;
        EXPECT_TRUE(base->attachReadOnly("ZEVH.MDB", "OTRA", err)) << err.description;
        EXPECT_EQ(t::countRows(*base, "OTRA.T"), 1);
        base->close();
        if (actual != m_propia) {
            EXPECT_EQ(t::folderContents(m_propia), antes) << "nothing in the working folder";
        }
    }
}

} // namespace
