// Building a database file from SQL text files: the read database and the
// empty work database are made this way at build time (kovel_makedb), and
// tests make their own small databases from the same sources. Everything
// goes through the database layer, so the files get the same collation and
// stored-query catalogue as any database the programs open.
#pragma once

#include <string>
#include <vector>

namespace kovel::db {

// Creates `output` anew (an old file of that name is removed first) and runs
// the statements of each SQL file in order, all in one transaction. On any
// failure `message` names the file, the error and the statement, and no
// output file is left behind: the database is built under a temporary name
// and only renamed to `output` once complete.
bool buildDatabase(const std::string& output, const std::vector<std::string>& sqlFiles, std::string& message);

} // namespace kovel::db
