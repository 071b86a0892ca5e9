// What the restore reads from a backup's database (see lectura_copia.h).
#include "backup/lectura_copia.h"

#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/text.h"

#include <set>
#include <utility>

namespace kovel::backup {

namespace {

// A text column cut to the report's bound; a shorter value (or one of
// another kind) is given as it is stored.
std::string acotado(const std::string& columna)
{
    const std::string n = std::to_string(kMaxTextoResumen);
    return "CASE WHEN length(" + columna + ") > " + n + " THEN substr(" + columna + ", 1, " + n + ") ELSE " +
           columna + " END";
}

std::shared_ptr<db::Database> abrir(const std::string& ruta)
{
    db::DbError err;
    auto base = db::Database::open(ruta, false, true, err);
    if (!base) db::raise(err);
    return base;
}

std::set<std::pair<std::string, std::string>> vistasYDesencadenadores(db::Database& base)
{
    db::DbError err;
    auto rst = base.openRecordset("SELECT name, sql FROM sqlite_master WHERE type IN ('view', 'trigger')",
                                  db::RecordsetType::ForwardOnly, err);
    if (!rst) db::raise(err);
    std::set<std::pair<std::string, std::string>> r;
    for (; !rst->eof(); rst->moveNext()) r.emplace(rst->field(0).toText(), rst->field(1).toText());
    return r;
}

} // namespace

std::string strConsultaResumen(const std::string& p_strNombre)
{
    if (text::ucaseTrim(p_strNombre) != "RESUMEN_DECLARANTES") return {};
    // The returns are counted once per tax number and joined, rather than
    // counted again for every taxpayer, so the time stays bounded whatever
    // indexes the backup's tables have.
    return "SELECT " + acotado("P.NIF") + " AS NIF, " + acotado("P.NOMBRE") +
           " AS NOMBRE, COALESCE(C.N, 0) AS DECLARACIONES FROM PERSONAS P LEFT JOIN "
           "(SELECT DEC_NIF, COUNT(*) AS N FROM DECLARACIONES GROUP BY DEC_NIF) C ON C.DEC_NIF = P.NIF "
           "ORDER BY P.NIF LIMIT " +
           std::to_string(kMaxFilasResumen);
}

std::string strConsultaTotalDeclarantes() { return "SELECT COUNT(*) FROM PERSONAS"; }

bool booSoloObjetosPropios(const std::string& p_strBD, const std::string& p_strPropia, std::string& p_strAjeno)
{
    p_strAjeno.clear();
    std::set<std::pair<std::string, std::string>> propios;
    {
        auto propia = abrir(p_strPropia);
        propios = vistasYDesencadenadores(*propia);
        propia->close();
    }
    auto base = abrir(p_strBD);
    const auto suyos = vistasYDesencadenadores(*base);
    base->close();
    for (const auto& o : suyos)
        if (!propios.count(o)) {
            p_strAjeno = o.first;
            return false;
        }
    return true;
}

} // namespace kovel::backup
