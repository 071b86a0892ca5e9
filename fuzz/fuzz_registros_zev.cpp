// Fuzz target: a header line of a document container from outside, taken
// through identification and splitting with the shipped layout
// (data/reference/formato_zev.sql). Any line identifies or not without a
// fault; a line identified as a record splits into exactly that record's
// fields, none wider than its field, and its type-defining fields hold the
// record's constants.
#include "build_paths.h"
#include "external_fuzz_support.h"

#include "platform/database.h"
#include "platform/text.h"
#include "printing/fic_imp.h"
#include "printing/zeg_for_fic.h"

#include <fstream>
#include <sstream>

using namespace kovel;

class PruebasFicIMP {
public:
    static CollectionPtr formato(const clsFicIMP& f) { return f.colFormato; }
};

namespace {

CollectionPtr formatoZEV()
{
    static const CollectionPtr formato = [] {
        const std::string ruta = fuzz::scratchFolder() + "/formato_zev.db";
        db::DbError error;
        auto base = db::Database::create(ruta, error);
        if (!base)
            fuzz::broken("cannot make the layout database");
        std::ifstream fuente(std::string(KOVEL_SOURCE_DIR) + "/data/reference/formato_zev.sql");
        std::stringstream sql;
        sql << fuente.rdbuf();
        for (const auto& sentencia : db::splitStatements(sql.str()))
            if (!base->execute(sentencia, error))
                fuzz::broken("the shipped layout does not load", sentencia);
        clsFicIMP fic;
        CollectionPtr informe;
        if (!fic.booCargarFormato(base, informe, "FORMATO_ZEV"))
            fuzz::broken("the shipped layout does not load");
        return PruebasFicIMP::formato(fic);
    }();
    return formato;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CollectionPtr formato = formatoZEV();
    const std::string linea = fuzz::input(data, size);
    std::string registro;
    if (!ZEG_FOR_FIC::booIdentificarRegistro(formato, linea, registro))
        return 0;
    const CollectionPtr reg = ZEG_FOR_FIC::colRecuperarRegistro(formato, registro);
    fuzz::check(reg != nullptr, "an identified record is not in the layout", registro);
    const CollectionPtr valores = ZEG_FOR_FIC::colValoresRegistro(linea, reg);
    fuzz::check(valores != nullptr, "an identified line does not split");
    const CollectionPtr campos = ZEG_FOR_FIC::colCamposRegistro(reg);
    fuzz::check(valores->count() == campos->count(), "a split gives another number of fields");
    for (const auto& c : *campos) {
        const auto campo = c.value.objectAs<Collection>();
        const std::string valor = valores->item(c.key).toText();
        const long ancho = campo->item("CPO_LON").toLong().value_or(0);
        fuzz::check(ancho == 0 || text::len(valor) <= ancho, "a value wider than its field", valor);
        if (campo->item("CPO_DEFINE_TIPO").toBool().value_or(false))
            fuzz::check(valor == campo->item("CPO_VAL").toText(), "a type field without its constant", valor);
    }
    return 0;
}
