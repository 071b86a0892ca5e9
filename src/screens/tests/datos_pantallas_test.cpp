// Checks of the screen-definition rows of the read database, so that a later
// screen's rows cannot break the screen manager silently: every binding's
// format, object and property exist, type words and generic formats are
// written exactly, flags and indexes are readable, no field is bound twice
// on a screen, no two screen names differ only in letter case, no TEXTO
// format allows everything and names classes, no LNG property is shown with
// thousands separators (it would read back wrong), and every caption has
// both languages. The checks run on the shipped database, on the tests'
// sample screen, and on faulty rows that each must be caught.
#include "screens/cls_gestor_pantallas.h"

#include "screens/tests/entorno_grid.h"
#include "screens/tests/entorno_prueba.h"

#include "database/interfaz_almac_dao36.h"
#include "platform/database.h"
#include "platform/recordset.h"
#include "platform/testing/databases.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

namespace text = kovel::text;
using FilaPorColumna = std::map<std::string, std::string>;

// Reads a whole query into memory, one map per row from column name to text. The callers look
// columns up with at(), which throws if the query did not return that name.
std::vector<FilaPorColumna> filas(kovel::db::Database& db, const std::string& sql)
{
    std::vector<FilaPorColumna> resultado;
    kovel::db::DbError error;
    auto rs = db.openRecordset(sql, kovel::db::RecordsetType::ForwardOnly, error);
    // EXPECT is used because ASSERT needs a function that returns void. After a failed query the
    // test is already marked as failed, and the empty result lets the caller's loop pass without
    // rows.
    EXPECT_TRUE(rs) << error.description;
    if (!rs)
        return resultado;
    for (; !rs->eof(); rs->moveNext()) {
        FilaPorColumna f;
        for (int i = 0; i < rs->fieldCount(); ++i)
            f[rs->fieldName(i)] = rs->field(rs->fieldName(i)).toText();
        resultado.push_back(f);
    }
    return resultado;
}

// Accepts an optional minus sign followed by at least one digit: "-1" and "12" pass, while "",
// "-", "+1" and "1.5" do not.
bool esEntero(const std::string& s)
{
    std::size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
    // The size test comes first because all_of is true for an empty range, which would let "" and
    // "-" through.
    return i < s.size() && std::all_of(s.begin() + static_cast<long>(i), s.end(), [](char c) {
               return c >= '0' && c <= '9';
           });
}

// Every fault found in the screen rows of the database, one text each.
std::vector<std::string> faltas(const std::string& ruta)
{
    std::vector<std::string> f;
    auto db = kovel::testing::openOrFail(ruta, false, true);
    // One text instead of an empty list, since an empty list means that the rows keep the rules.
    if (!db)
        return {"no database"};
    // Compared without folding case or trimming, so "Textbox" is a fault although "TEXTBOX" is
    // fine.
    static const std::set<std::string> tipos = {"TEXTBOX", "CUSTOM_TEXTBOX", "CUSTOM_SINO", "COMBO", "LABEL",
                                                "CHECK",   "OPTION",         "BOTON",       "FRAME", "MENU",
                                                "FORM"};
    static const std::set<std::string> genericos = {"FECHA", "HORA", "IMPORTE", "NUMERO", "CODIGO", "TEXTO"};
    // An empty flag is allowed. S and X both count as set further down, and a lower-case "s" is
    // rejected.
    auto bandera = [](const std::string& v) { return v.empty() || v == "S" || v == "N" || v == "X"; };

    // Keyed by the trimmed name in capitals, the same folding the bindings use below to find their
    // format.
    std::map<std::string, FilaPorColumna> formatos;
    for (const FilaPorColumna& r : filas(*db, "SELECT * FROM INTERFACES_PAN_FORMATOS")) {
        const std::string nombre = r.at("FORMATO");
        // emplace keeps the first row of a repeated name and reports the later one, whose own
        // columns are still checked in the rest of this loop.
        if (!formatos.emplace(text::ucaseTrim(nombre), r).second)
            f.push_back("format " + nombre + " twice");
        if (!genericos.count(r.at("FORMATO_GENERICO")))
            f.push_back("format " + nombre + ": generic format '" + r.at("FORMATO_GENERICO") + "'");
        for (const char* c : {"SEPARADORES_MILES", "SIGNO", "CEROS_IZQUIERDA", "CEROS_DERECHA", "MAYUSCULAS",
                              "MOSTRAR_CERO", "PUNTO_COMA", "CUALQUIER_CARACTER", "ALFABETICOS", "DIGITOS",
                              "ESPACIOS"})
            if (!bandera(r.at(c)))
                f.push_back("format " + nombre + ": flag " + c + " '" + r.at(c) + "'");
        // Empty lengths and decimals pass; "12 cifras" is reported because it is not a whole
        // number.
        for (const char* c : {"LONGITUD", "DECIMALES"})
            if (!r.at(c).empty() && !esEntero(r.at(c)))
                f.push_back("format " + nombre + ": " + c + " '" + r.at(c) + "'");
        const auto si = [&](const char* c) { return r.at(c) == "S" || r.at(c) == "X"; };
        // With CUALQUIER_CARACTER set, a further character class contradicts it. The faulty row
        // MAL_TEXTO has both that flag and DIGITOS at S.
        if (r.at("FORMATO_GENERICO") == "TEXTO" && si("CUALQUIER_CARACTER")
            && (si("ALFABETICOS") || si("DIGITOS") || si("ESPACIOS") || !text::trim(r.at("OTROS_CARACTERES")).empty()))
            f.push_back("format " + nombre + ": any character and a class");
    }

    // This must be filled before the bindings are read, as they look up both the existence and the
    // type of their property here, under keys such as DECLARANTE_NIF.
    std::map<std::string, std::string> memoria;   // OBJETO_CAMPO -> TIPO
    for (const FilaPorColumna& r : filas(*db, "SELECT OBJETO, CAMPO, TIPO FROM OBJETOS"))
        memoria[text::ucaseTrim(r.at("OBJETO")) + "_" + text::ucaseTrim(r.at("CAMPO"))] = text::ucaseTrim(r.at("TIPO"));

    std::map<std::string, std::string> pantallas;   // folded name -> name as written
    // The table name is part of the key, so spellings are compared within one table and not across
    // the two. The first spelling is kept: after F_X, a row with f_x is reported, while another
    // F_X passes.
    auto pantalla = [&](const std::string& tabla, const std::string& nombre) {
        const auto [it, nueva] = pantallas.emplace(tabla + text::ucase(nombre), nombre);
        if (!nueva && it->second != nombre)
            f.push_back(tabla + ": screens " + it->second + " and " + nombre);
    };
    std::set<std::string> claves;
    for (const FilaPorColumna& r : filas(*db, "SELECT * FROM INTERFACES_PAN")) {
        const std::string donde = r.at("PANTALLA") + "." + r.at("CONTROL") + ": ";
        pantalla("INTERFACES_PAN", r.at("PANTALLA"));
        // Object and property are folded before they are joined, so 'declarante' with 'nif ' gives
        // DECLARANTE_NIF, the same binding as the row in capitals.
        const std::string campo = text::ucaseTrim(r.at("OBJETO")) + "_" + text::ucaseTrim(r.at("PROPIEDAD"));
        // The screen name is folded too, so a field bound under F_X and again under f_x counts as
        // bound twice.
        if (!claves.insert(text::ucase(r.at("PANTALLA")) + "|" + campo).second)
            f.push_back(donde + campo + " bound twice");
        // The iterator is needed again in the format check, where an unknown property must be
        // skipped because it has no type to read.
        const auto tipo = memoria.find(campo);
        if (tipo == memoria.end())
            f.push_back(donde + campo + " is no defined property");
        if (!tipos.count(r.at("TIPOCONTROL")))
            f.push_back(donde + "type word '" + r.at("TIPOCONTROL") + "'");
        // The order matters: stol throws on text that is no number, so it runs after esEntero has
        // accepted the index. -1 is the lowest value allowed.
        if (!esEntero(r.at("INDICE")) || std::stol(r.at("INDICE")) < -1)
            f.push_back(donde + "index '" + r.at("INDICE") + "'");
        const std::string formato = text::ucaseTrim(r.at("FORMATO"));
        // A binding without a format is valid and skips the lookup. A missing format is reported
        // first, since its separators flag could not be read.
        if (!formato.empty()) {
            const auto fo = formatos.find(formato);
            if (fo == formatos.end())
                f.push_back(donde + "format '" + r.at("FORMATO") + "' missing");
            else if (tipo != memoria.end() && tipo->second == "LNG"
                     && (fo->second.at("SEPARADORES_MILES") == "S" || fo->second.at("SEPARADORES_MILES") == "X"))
                f.push_back(donde + "LNG property with thousands separators");
        }
    }
    for (const FilaPorColumna& r : filas(*db, "SELECT * FROM DEFINICIONES_PAN")) {
        const std::string donde = r.at("PANTALLA") + "." + r.at("CONTROL") + ": ";
        // Feeds the same name check as the bindings, under its own table name.
        pantalla("DEFINICIONES_PAN", r.at("PANTALLA"));
        if (!tipos.count(r.at("TIPOCONTROL")))
            f.push_back(donde + "type word '" + r.at("TIPOCONTROL") + "'");
        if (!esEntero(r.at("INDICE")) || std::stol(r.at("INDICE")) < -1)
            f.push_back(donde + "index '" + r.at("INDICE") + "'");
        // Compares whether each caption is empty: both filled or both empty passes, one of each is
        // a fault. Blanks alone count as empty.
        if (text::trim(r.at("DES_CAS")).empty() != text::trim(r.at("DES_EUS")).empty())
            f.push_back(donde + "caption in one language only");
    }
    return f;
}

TEST(DatosPantallas, TheShippedRowsKeepTheRules)
{
    // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
    // faults themselves.
    EXPECT_EQ(faltas(kovel::testing::builtDatabase("KOVELR09.MDB")), std::vector<std::string>{});
}

TEST(DatosPantallas, TheSampleScreenKeepsTheRules)
{
    EXPECT_EQ(faltas(pantallas_prueba::entorno().ruta), std::vector<std::string>{});
}

TEST(DatosPantallas, TheGridTestRowsKeepTheRules)
{
    EXPECT_EQ(faltas(grid_prueba::entornoGrid().rutaLectura), std::vector<std::string>{});
}

TEST(DatosPantallas, TheManagerLoadsTheShippedTablesSilently)
{
    // Must exist before the manager loads, so that a box shown during the load is recorded and
    // seen by the last check.
    kovel::testing::RecordingMessageBoxes cajas;
    clsInterfazAlmacDAO36 bdl;
    ASSERT_TRUE(bdl.booConectar(kovel::testing::builtDatabase("KOVELR09.MDB"), false, true));
    clsGestorPantallas g;
    EXPECT_TRUE(g.booCargarGestorPantallas(bdl));
    EXPECT_GE(g.Formatos()->count(), 10);
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(DatosPantallas, EveryRuleCatchesItsFault)
{
    kovel::testing::ScratchFolder carpeta;
    // Apart from MILES, which is valid by itself and becomes a fault when F_Y binds it to an LNG
    // property, the rows are meant to break one rule each. The f_x row binds a good property, so
    // the spelling of its screen is all that is reported.
    const std::string ruta = kovel::testing::buildReadDatabase(carpeta / "KOVELR09.MDB", {}, R"(
        INSERT INTO INTERFACES_PAN_FORMATOS (FORMATO, FORMATO_GENERICO, SEPARADORES_MILES, CUALQUIER_CARACTER,
                                             DIGITOS, LONGITUD) VALUES
            ('MAL_GENERICO', 'Importe', 'N', 'N', 'N', '0'),
            ('MAL_BANDERA', 'NUMERO', 'Si', 'N', 'N', '0'),
            ('MAL_LONGITUD', 'NUMERO', 'N', 'N', 'N', '12 cifras'),
            ('MAL_TEXTO', 'TEXTO', 'N', 'S', 'S', '0'),
            ('MILES', 'NUMERO', 'S', 'N', 'N', '0');
        INSERT INTO INTERFACES_PAN (PANTALLA, OBJETO, PROPIEDAD, CONTROL, INDICE, TIPOCONTROL, FORMATO) VALUES
            ('F_X', 'DECLARANTE', 'NIF', 'a', -1, 'TEXTBOX', 'NO_EXISTE'),
            ('F_X', 'declarante', 'nif ', 'b', -1, 'TEXTBOX', ''),
            ('F_X', 'DECLARANTE', 'NADA', 'c', -1, 'TEXTBOX', ''),
            ('F_X', 'DECLARANTE', 'VIA', 'd', -1, 'Textbox', ''),
            ('F_X', 'DECLARANTE', 'PISO', 'e', '1.5', 'TEXTBOX', ''),
            ('f_x', 'DECLARANTE', 'MANO', 'f', -1, 'TEXTBOX', ''),
            ('F_Y', 'CABECERA', 'SECUENCIA', 'g', -1, 'TEXTBOX', 'MILES');
        INSERT INTO DEFINICIONES_PAN (PANTALLA, CONTROL, INDICE, DES_CAS, DES_EUS, TIPOCONTROL) VALUES
            ('F_X', 'lbl', -1, 'Solo', '', 'LABEL');
    )");
    // Twelve faults: four from the formats, seven from the bindings and one from the captions.
    const std::vector<std::string> esperadas = {
        "format MAL_GENERICO: generic format 'Importe'",
        "format MAL_BANDERA: flag SEPARADORES_MILES 'Si'",
        "format MAL_LONGITUD: LONGITUD '12 cifras'",
        "format MAL_TEXTO: any character and a class",
        "F_X.a: format 'NO_EXISTE' missing",
        "F_X.b: DECLARANTE_NIF bound twice",
        "F_X.c: DECLARANTE_NADA is no defined property",
        "F_X.d: type word 'Textbox'",
        "F_X.e: index '1.5'",
        "INTERFACES_PAN: screens F_X and f_x",
        "F_Y.g: LNG property with thousands separators",
        "F_X.lbl: caption in one language only"};
    const std::vector<std::string> halladas = faltas(ruta);
    // Each expected text is searched for on its own, so the order in which the faults are found
    // does not matter and a missing one is named.
    for (const std::string& e : esperadas)
        EXPECT_NE(std::find(halladas.begin(), halladas.end(), e), halladas.end()) << e;
    // Equal sizes rule out extra faults, whether from a row breaking a second rule or from rows
    // that were in the database before these were inserted.
    EXPECT_EQ(halladas.size(), esperadas.size()) << ::testing::PrintToString(halladas);
}

} // namespace
