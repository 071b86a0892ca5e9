// Statement texts: the dialect translation (date literals) and the splitting
// into statements, on any text. A translated text holds no NUL and
// translates to itself again; every statement split off is a piece of the
// text.
#include "fuzz_support.h"

#include "platform/database.h"

using namespace kovel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string s = fuzz::input(data, size);
    std::string out;
    db::DbError err;
    if (db::translateSqlDialect(s, out, err)) {
        fuzz::check(out.find('\0') == std::string::npos, "a translated text holds a NUL");
        std::string again;
        db::DbError err2;
        fuzz::check(db::translateSqlDialect(out, again, err2) && again == out, "translation is not stable", s);
    } else {
        fuzz::check(err.number == 3075, "a refused text is not a syntax error", err.description);
    }
    for (const std::string& piece : db::splitStatements(s)) {
        fuzz::check(!piece.empty() && s.find(piece) != std::string::npos, "a statement is not a piece of the text",
                    piece);
    }
    return 0;
}
