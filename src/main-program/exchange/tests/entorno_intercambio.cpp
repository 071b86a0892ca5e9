/*
 * Fills work databases with predictable rows and runs a whole export or import on them, so that
 * tests can compare tables before and after. The row builders take their columns from the table's
 * own definition: the key values come from the caller and the rest are generated. The fixture
 * first points the temporary and data folders into the test's scratch folder, then hands out
 * copies of the empty database. Its export and import both load the list of returns, set the tick
 * on each entry and let the same object do the transfer.
 */
#include "entorno_intercambio.h"

#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/text.h"

#include <filesystem>

namespace fs = std::filesystem;
namespace db = kovel::db;
using kovel::testing::run;

namespace pruebas_intercambio {

namespace {

// A value for a column by its declared type, distinct per table and column.
std::string Valor(const std::string& p_strTabla, const db::FieldDef& p_campo, int p_intSemilla)
{
    const std::string tipo = kovel::text::ucase(p_campo.type);
    // The hash is stable within one run, so the same table, column and seed give the same value
    // again. With a remainder of 250 and seed 5 the number is 255.
    const std::size_t h = std::hash<std::string>{}(p_strTabla + p_campo.name) % 900 + p_intSemilla;
    if (tipo.find("CURRENCY") != std::string::npos) return "'-" + std::to_string(h) + ".1234'";
    if (tipo.find("INT") != std::string::npos) return std::to_string(h);
    // The accented letter and the doubled quote put encoding and quoting to the test: NOMBRE with
    // 255 is stored as NOMBRE Ñ'255.
    return "'" + p_campo.name.substr(0, 6) + " Ñ''" + std::to_string(h) + "'";
}

// p_claves holds finished SQL literals by exact column name. A key the table has no column for is
// ignored, which lets one key map serve several tables.
void Fila(db::Database& p_base, const std::string& p_strTabla, const std::map<std::string, std::string>& p_claves,
          int p_intSemilla)
{
    db::DbError err;
    std::vector<db::FieldDef> campos;
    // A failure here leaves only this function; the caller carries on with its next row.
    ASSERT_TRUE(p_base.tableFields(p_strTabla, campos, err)) << err.description;
    std::string cols, vals;
    for (const auto& c : campos) {
        auto k = p_claves.find(c.name);
        cols += (cols.empty() ? "[" : ", [") + c.name + "]";
        vals += (vals.empty() ? "" : ", ") + (k != p_claves.end() ? k->second : Valor(p_strTabla, c, p_intSemilla));
    }
    run(p_base, "INSERT INTO [" + p_strTabla + "] (" + cols + ") VALUES (" + vals + ")");
}

std::string lit(const std::string& s)
{
    std::string r = "'";
    for (char c : s) r += c == '\'' ? std::string("''") : std::string(1, c);
    return r + "'";
}

} // namespace

const std::vector<std::string>& TablasUsuario()
{
    static const std::vector<std::string> t = {"PERSONAS", "DECLARACIONES", "DEC_303",         "DEC_310",
                                               "DEC_390",  "DEC_391",       "DEC_322",         "DEC_353",
                                               "PRORRATA", "LIBROS_FACTURAS", "DEC_353_ENTIDADES"};
    return t;
}

void AnadirDeclarante(db::Database& p_base, const std::string& p_strNif, const std::string& p_strNombre)
{
    Fila(p_base, "PERSONAS", {{"NIF", lit(p_strNif)}, {"NOMBRE", lit(p_strNombre)}}, 1);
}

// The sequence is also the seed, so generated values in rows of sequences 1 and 2 differ by one
// and a mix-up between returns shows.
void AnadirDeclaracion(db::Database& p_base, const std::string& p_strNif, const std::string& p_strModelo,
                       const std::string& p_strEjercicio, const std::string& p_strPeriodo, int p_intSecuencia)
{
    const std::map<std::string, std::string> clave = {{"DEC_NIF", lit(p_strNif)},
                                                      {"MODELO", lit(p_strModelo)},
                                                      {"EJERCICIO", lit(p_strEjercicio)},
                                                      {"PERIODO", lit(p_strPeriodo)},
                                                      {"SECUENCIA", std::to_string(p_intSecuencia)}};
    Fila(p_base, "DECLARACIONES", clave, p_intSecuencia);
    Fila(p_base, "DEC_" + p_strModelo, clave, p_intSecuencia);
    Fila(p_base, "LIBROS_FACTURAS", clave, p_intSecuencia);
    if (p_strModelo == "390")
        for (int orden : {1, 2}) {
            auto c = clave;
            c.erase("MODELO");
            c.erase("PERIODO");
            c["ORDEN"] = std::to_string(orden);
            // The seed is the row's order, so the prorrata rows of two sequences differ in their
            // keys alone.
            Fila(p_base, "PRORRATA", c, orden);
        }
    if (p_strModelo == "353")
        for (const char* nif : {"A11111111", "B22222222"}) {
            auto c = clave;
            c["NIF"] = lit(nif);
            // The first letter is the seed, 65 for A and 66 for B, which keeps the two entities'
            // generated values apart.
            Fila(p_base, "DEC_353_ENTIDADES", c, nif[0]);
        }
}

std::vector<std::string> Filas(db::Database& p_base, const std::string& p_strTabla, const std::string& p_strFiltro)
{
    db::DbError err;
    std::vector<db::FieldDef> campos;
    p_base.tableFields(p_strTabla, campos, err);
    std::string orden;
    // Sorts by column position, at most the first six: a table of three columns gives "1, 2, 3".
    for (std::size_t i = 1; i <= campos.size() && i <= 6; ++i) orden += (orden.empty() ? "" : ", ") + std::to_string(i);
    auto rst = p_base.openRecordset("SELECT * FROM [" + p_strTabla + "]" +
                                        (p_strFiltro.empty() ? "" : " WHERE " + p_strFiltro) + " ORDER BY " + orden,
                                    db::RecordsetType::Snapshot, err);
    std::vector<std::string> filas;
    // A query that fails comes back as one row holding the error text, so it shows up in the
    // comparison's output.
    if (!rst) return {"<" + err.description + ">"};
    for (; !rst->eof(); rst->moveNext()) {
        std::string f;
        for (int i = 0; i < rst->fieldCount(); ++i) f += rst->fieldName(i) + "=" + rst->field(i).toText() + ";";
        filas.push_back(f);
    }
    return filas;
}

EntornoIntercambio::EntornoIntercambio()
{
    // Both folders must exist before the variables name them. The two holders are declared after
    // scratch and so are destroyed before it.
    fs::create_directories(scratch / "tmp");
    fs::create_directories(scratch / "datos");
    m_tmp = std::make_unique<kovel::testing::ScopedEnv>("TMPDIR", scratch / "tmp");
    m_datos = std::make_unique<kovel::testing::ScopedEnv>("KOVEL_DATA_DIR", scratch / "datos");
}

EntornoIntercambio::~EntornoIntercambio() = default;

std::string EntornoIntercambio::NuevaBD(const std::string& p_strNombre)
{
    const std::string ruta = scratch / (p_strNombre + ".MDB");
    // Asking for the same name twice starts again from the empty database.
    fs::copy_file(kovel::testing::builtDatabase("DEDIVE09VB.MDB"), ruta, fs::copy_options::overwrite_existing);
    return ruta;
}

bool EntornoIntercambio::Exportar(const std::string& p_strBD, const std::string& p_strFichero,
                                  const std::function<bool(const std::string&)>& p_marcar)
{
    auto base = kovel::testing::openOrFail(p_strBD);
    clsImpDeclaraciones imp;
    if (!imp.booCargarDatosExportacion(base, &control)) return false;
    auto entradas = imp.colDeclaraciones();
    for (int i = 1; i <= entradas->count(); ++i) {
        auto e = entradas->item(i).objectAs<kovel::Collection>();
        e->remove("IMPORTAR");
        // Without a filter every return is ticked; otherwise the filter decides by the entry's
        // key.
        e->add(kovel::Value(!p_marcar || p_marcar(e->item("$KEY$").toText())), "IMPORTAR");
    }
    return imp.booExportarDeclaraciones(base, p_strFichero, &control);
}

bool EntornoIntercambio::Importar(const std::string& p_strFichero, const std::string& p_strBD,
                                  const std::function<bool(const std::string&)>& p_marcar)
{
    clsImpDeclaraciones imp;
    if (!imp.booCargarDatosImportacion(p_strFichero, p_strBD, &control)) return false;
    auto entradas = imp.colDeclaraciones();
    for (int i = 1; i <= entradas->count(); ++i) {
        auto e = entradas->item(i).objectAs<kovel::Collection>();
        e->remove("IMPORTAR");
        e->add(kovel::Value(!p_marcar || p_marcar(e->item("$KEY$").toText())), "IMPORTAR");
    }
    // No path is passed here: the object works with the file and database given at loading.
    return imp.booTransferirDeclaraciones(&control);
}

std::vector<std::string> EntornoIntercambio::Restos() const
{
    std::vector<std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(scratch / "tmp"))
        if (!e.is_directory()) r.push_back(e.path().string());
    return r;
}

} // namespace pruebas_intercambio
