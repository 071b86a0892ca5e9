// The rows the tests of a change cut short start from and the change they
// cut short, shared by those tests.
#pragma once

#include "platform/database.h"
#include "platform/testing/databases.h"

#include <gtest/gtest.h>

namespace kovel::db::cut_short_rows {

// Fifty rows as they stand before the change.
inline const char* kAntes = "CREATE TABLE T (N INTEGER PRIMARY KEY, TXT TEXT);"
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                            "INSERT INTO T SELECT i, 'fila ' || i FROM n;";
// A change that rewrites every page: far more than a page cache of one holds.
inline const char* kCambio =
    "DELETE FROM T; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
    "INSERT INTO T SELECT i, hex(randomblob(200)) FROM n;";

// The rows are the fifty of before, each as it was, and the file is whole.
inline void comoAntes(Database& base)
{
    EXPECT_EQ(kovel::testing::countRows(base, "T"), 50);
    EXPECT_EQ(kovel::testing::scalar(base, "SELECT COUNT(*) FROM T WHERE TXT = 'fila ' || N").toText(), "50");
    EXPECT_EQ(kovel::testing::scalar(base, "PRAGMA integrity_check").toText(), "ok");
}

} // namespace kovel::db::cut_short_rows
