// A connection that writes a database (not a working copy) flushes the
// journal's folder at each commit, so that a save the user saw done cannot
// be undone by a power cut that brings the removed journal back; the journal
// mode stays the engine's default, so no kept journal is ever met beside a
// shared database.
#include "platform/database.h"
#include "platform/files.h"
#include "platform/recordset.h"

#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

namespace {

namespace t = kovel::testing;
namespace db = kovel::db;

std::string pragma(db::Database& base, const std::string& nombre)
{
    db::DbError err;
    auto rs = base.openRecordset("PRAGMA " + nombre, db::RecordsetType::Snapshot, err);
    EXPECT_TRUE(rs && !rs->eof()) << err.description;
    return rs && !rs->eof() ? rs->field(0).toText() : std::string();
}

TEST(CommitSync, EveryConnectionThatWritesFlushesTheJournalsFolderAtEachCommit)
{
    t::ScratchFolder carpeta;
    db::DbError err;
    const std::string ruta = carpeta / "DEDIVE09.MDB";
    {
        auto nueva = db::Database::create(ruta, err);
        ASSERT_TRUE(nueva) << err.description;
        EXPECT_EQ(pragma(*nueva, "synchronous"), "3");   // EXTRA
        ASSERT_TRUE(nueva->execute("CREATE TABLE T (A INTEGER)", err)) << err.description;
        nueva->close();
    }
    const struct {
        const char* como;
        bool exclusiva, soloLectura;
        const char* esperado;
    } casos[] = {
        {"shared", false, false, "3"},
        {"exclusive", true, false, "3"},
        {"read-only (writes nothing)", false, true, "2"},
    };
    for (const auto& c : casos) {
        auto base = db::Database::open(ruta, c.exclusiva, c.soloLectura, err);
        ASSERT_TRUE(base) << c.como << ": " << err.description;
        EXPECT_EQ(pragma(*base, "synchronous"), c.esperado) << c.como;
        // The journal mode is the engine's default: none is kept beside
        // the file once a change is committed.
        if (!c.soloLectura) {
            ASSERT_TRUE(base->execute("INSERT INTO T (A) VALUES (1)", err)) << err.description;
            EXPECT_FALSE(kovel::files::exists(ruta + "-journal")) << c.como;
        }
        base->close();
    }
}

} // namespace
