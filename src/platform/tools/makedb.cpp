// kovel_makedb: builds a database file from SQL text files, as the build
// does for the read database and the empty work database:
//
//   kovel_makedb <output.db> <file.sql>...
//
// The files run in the order given. Any failure prints the file, the error
// and the statement, leaves no output file, and exits with status 1.
#include "platform/db_build.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: kovel_makedb <output.db> <file.sql>...\n");
        return 2;
    }
    std::vector<std::string> files(argv + 2, argv + argc);
    std::string message;
    if (!kovel::db::buildDatabase(argv[1], files, message)) {
        std::fprintf(stderr, "kovel_makedb: %s: %s\n", argv[1], message.c_str());
        return 1;
    }
    return 0;
}
