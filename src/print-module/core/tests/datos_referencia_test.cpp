// The reference rows the run reads: every message the core asks for exists
// with its type in both languages, and the parameters resolve to the keys
// the main program writes.
#include "build_paths.h"
#include "platform/testing/databases.h"
#include "platform/text.h"
#include "entorno_ejecucion.h"
#include "print-module/core/principal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace tormik::pruebas {
namespace {

namespace t = kovel::testing;

// The (code, type) pairs the core's sources ask the message table for.
std::set<std::pair<std::string, std::string>> MensajesDelNucleo()
{
    // A set, so a message requested in several places is checked once.
    std::set<std::pair<std::string, std::string>> pares;
    // Captures a literal code followed by a literal type, without crossing a semicolon into the
    // next statement: "378", "GRV" gives that pair. Codes picked by a condition do not fit and
    // must be listed by hand below.
    const std::regex almacenar(R"re(AlmacenarError\([^;]*?"(\d{3})",\s*"([A-Z]{3})")re");
    // These calls carry a code but no type, so their matches are entered as "MEN".
    const std::regex mensaje(R"re((?:mensaje\(objGestorMensajes|texto\()\s*,?\s*"(\d{3})"\))re");
    // The iterator does not descend into subfolders, so codes written in the tests folder are not
    // collected.
    for (const auto& f : std::filesystem::directory_iterator(std::string(KOVEL_SOURCE_DIR) + "/src/print-module/core")) {
        if (f.path().extension() != ".cpp") continue;
        std::ifstream in(f.path());
        std::stringstream s;
        s << in.rdbuf();
        // The regex iterators point into this string, so it needs a name and must outlive both
        // loops.
        const std::string codigo = s.str();
        for (std::sregex_iterator i(codigo.begin(), codigo.end(), almacenar), fin; i != fin; ++i)
            pares.insert({(*i)[1], (*i)[2]});
        for (std::sregex_iterator i(codigo.begin(), codigo.end(), mensaje), fin; i != fin; ++i)
            pares.insert({(*i)[1], "MEN"});
    }
    // The closing entries and the texts chosen by a condition.
    for (auto p : std::initializer_list<std::pair<const char*, const char*>>{
             {"715", "MEN"}, {"716", "GRV"}, {"098", "MEN"}, {"099", "MEN"}, {"051", "GRV"}, {"120", "GRV"},
             {"122", "MEN"}, {"123", "MEN"}, {"125", "MEN"}, {"126", "MEN"}})
        pares.insert(p);
    return pares;
}

TEST(DatosReferencia, EveryMessageOfTheRunExistsWithItsTypeInBothLanguages)
{
    auto bd = t::openBuilt("KOVELR09.MDB");
    const auto pares = MensajesDelNucleo();
    // The list added by hand supplies 10 pairs, so at least 12 more must come from the sources.
    // Without this floor, patterns that stopped matching would leave the test passing on the
    // hand-made list alone.
    EXPECT_GE(pares.size(), 22u);
    for (const auto& [codigo, tipo] : pares) {
        SCOPED_TRACE(codigo + " " + tipo);
        const std::string donde = " FROM MI_MENSAJES WHERE CODIGO = '" + codigo + "' AND TIPO = '" + tipo + "'";
        // Exactly one row: 0 means the message is missing, and 2 would leave its text ambiguous.
        EXPECT_EQ(t::scalar(*bd, "SELECT COUNT(*)" + donde).toLong(), 1);
        // Texts are trimmed first, so a description made of blanks fails like an empty one.
        EXPECT_FALSE(kovel::text::trim(t::scalar(*bd, "SELECT DES_CAS" + donde).toText()).empty());
        EXPECT_FALSE(kovel::text::trim(t::scalar(*bd, "SELECT DES_EUS" + donde).toText()).empty());
    }
    // "716" closes a failed run: the main program must find it serious.
    EXPECT_EQ(t::scalar(*bd, "SELECT COUNT(*) FROM MI_MENSAJES WHERE CODIGO = '716' AND TIPO <> 'GRV'").toLong(), 0);
}

TEST(DatosReferencia, TheRunParametersReadTheKeysTheMainProgramWrites)
{
    auto bd = t::openBuilt("KOVELR09.MDB");
    struct Fila { const char* nombre; const char* entrada; const char* defecto; const char* obligatorio; };
    // Columns are the parameter's name, the INI entry it is read from, its default and whether it
    // is mandatory ("S") or not ("N"). The first two often differ: F_DATOS is read from
    // FICHERODATOS.
    const Fila filas[] = {
        {"F_DATOS", "FICHERODATOS", "", "S"},        {"F_ERRORES", "FICHEROERRORES", "", "S"},
        {"F_INTERNET", "FICHEROINTERNET", "", "N"},  {"COP_INT", "COPIASINTERESADO", "", "N"},
        {"COP_ADM", "COPIASADMINISTRACION", "", "N"}, {"IMPRESORA", "IMPRESORA", "$(PRINTER)", "N"},
        {"IDIOMA", "IDIOMA", "C", "N"},               {"TIPO_ORIGEN", "TIPO_ORIGEN", "", "N"},
        {"PREVISUALIZAR", "PREVISUALIZAR", "", "N"},  {"TIPO_CARACTERES", "TIPO_CARACTERES", "", "N"},
    };
    // The loop looks up just the names listed here; the row count also catches a parameter added
    // to the table but not to this list.
    EXPECT_EQ(t::countRows(*bd, "MI_PARAMETROS"), static_cast<long>(std::size(filas)));
    for (const auto& f : filas) {
        SCOPED_TRACE(f.nombre);
        const std::string donde = " FROM MI_PARAMETROS WHERE NOMBRE = '" + std::string(f.nombre) + "'";
        // The section is compared without regard to case, while the entry name and default must
        // match exactly.
        EXPECT_EQ(t::scalar(*bd, "SELECT UPPER(SECCION_INI)" + donde).toText(), "PARAMETROS");
        EXPECT_EQ(t::scalar(*bd, "SELECT ENTRADA_INI" + donde).toText(), f.entrada);
        EXPECT_EQ(t::scalar(*bd, "SELECT VALOR_DEFECTO" + donde).toText(), f.defecto);
        EXPECT_EQ(t::scalar(*bd, "SELECT OBLIGATORIO" + donde).toText(), f.obligatorio);
        // No numeric check: an internet run writes "0" copies.
        EXPECT_EQ(t::scalar(*bd, "SELECT TIPO_DATO" + donde).toText(), "TXT");
    }
    EXPECT_EQ(t::scalar(*bd, "SELECT COUNT(*) FROM MI_PARAMETROS WHERE UPPER(NOMBRE) = 'ZEV'").toLong(), 0);
}

TEST(DatosReferencia, AnInternetRunWithNoCopiesPassesTheParameterCheck)
{
    EntornoEjecucion e;
    // Zero copies is a legitimate value, accepted because the copy parameters are typed as text.
    e.parametros["COPIASINTERESADO"] = "0";
    e.parametros["COPIASADMINISTRACION"] = "0";
    // IMPRESORA and IDIOMA are optional in the table checked above, so leaving them out must not
    // stop the run.
    e.parametros.erase("IMPRESORA");
    e.parametros.erase("IDIOMA");
    e.EscribirDatos({EntornoEjecucion::R01("303", "2010", "1T")});
    EXPECT_EQ(e.Ejecutar(), SalidaCorrecta);
    // The exit code alone would not reveal a box shown along the way, so their absence is checked
    // as well.
    EXPECT_TRUE(e.cajas.boxes().empty());
}

} // namespace
} // namespace tormik::pruebas
