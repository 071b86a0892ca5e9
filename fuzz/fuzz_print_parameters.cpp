// Arbitrary INI bytes and definition rows through the print module's
// parameter manager: the first part of the input (up to a NUL) is the
// parameter file, the rest the definition rows (one a line, columns split at
// "|"). Properties: the load never crashes; every loaded definition has a
// value; a value is the file's entry or, when that is empty, the default; the
// check reports at most one problem and only with one of its three texts.
#include "fuzz_support.h"

#include "platform/database.h"
#include "platform/text.h"
#include "print-support/gmi/gestor_parametros.h"
#include "validation/general.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace kovel;

namespace {

std::string carpeta()
{
    static const std::string c = [] {
        const std::string p = fuzz::scratchFolder() + "/parametros";
        std::filesystem::create_directories(p);
        return p;
    }();
    return c;
}

std::string literal(const std::string& s)
{
    std::string r = "'";
    for (char c : s) {
        if (c == '\'')
            r += "''";
        else if (c != '\0')
            r += c;
    }
    return r + "'";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::silenceBoxes();
    const std::string entrada = fuzz::input(data, size);
    const std::size_t corte = entrada.find('\0');
    const std::string ini = entrada.substr(0, corte);
    const std::string definiciones = corte == std::string::npos ? std::string() : entrada.substr(corte + 1);

    const std::string rutaIni = carpeta() + "/par.ini";
    std::ofstream(rutaIni, std::ios::binary | std::ios::trunc) << ini;
    const std::string rutaBase = carpeta() + "/r.mdb";
    std::filesystem::remove(rutaBase);
    db::DbError err;
    auto base = db::Database::create(rutaBase, err);
    fuzz::check(bool(base), "scratch database");
    std::string sql = "CREATE TABLE P (NOMBRE TEXT, SECCION_INI TEXT, ENTRADA_INI TEXT, VALOR_DEFECTO TEXT,"
                      " OBLIGATORIO TEXT, TIPO_DATO TEXT, TIPO_CONTROL_PANTALLA TEXT, SECUENCIA INTEGER);";
    int n = 0;
    for (const std::string& linea : text::split(definiciones, "\n")) {
        if (++n > 20)
            break;
        auto c = text::split(linea, "|");
        c.resize(8);
        sql += "INSERT INTO P VALUES (" + literal(c[0]) + "," + literal(c[1]) + "," + literal(c[2]) + "," +
               literal(c[3]) + "," + literal(c[4]) + "," + literal(c[5]) + "," + literal(c[6]) + "," +
               std::to_string(n) + ");";
    }
    if (!base->execute(sql, err))
        return 0;

    gmi::clsGestorParametros gestor;
    gestor.booCargarConfiguracion(base, "P");
    bool aceptado = false;
    gestor.booCargar_FicParametros(rutaIni, aceptado);
    fuzz::check(aceptado, "a given file is accepted");
    // Values follow the definitions one for one (a definition without a name
    // is reached by position only).
    fuzz::check(gestor.colValoresParametros()->count() == gestor.colDefiniciones()->count(),
                "every definition has a value");
    int i = 0;
    for (const auto& e : *gestor.colDefiniciones()) {
        auto fila = e.value.objectAs<Collection>();
        fuzz::check(gestor.colValoresParametros()->keyAt(++i) == e.key, "values in definition order", e.key);
        const std::string defecto = fila->item("VALOR_DEFECTO").toText();
        const std::string leido = FuncionesBasicas::INI_strLeerString(rutaIni, fila->item("SECCION_INI").toText(),
                                                                      fila->item("ENTRADA_INI").toText(), defecto);
        const std::string valor = gestor.colValoresParametros()->item(i).toText();
        if (text::ucaseTrim(defecto) != "$(PRINTER)")
            fuzz::check(valor == (leido.empty() ? defecto : leido), "value is the entry or the default", e.key);
    }
    std::string error;
    const bool valido = gestor.booValidarParametros(error);
    fuzz::check(valido == error.empty(), "a failed check names its problem");
    if (!valido)
        fuzz::check(error.rfind("Error en Fichero de Parámetros. ", 0) == 0, "the problem is one of the three texts", error);
    base->close();
    return 0;
}
