// The shipped rows the loading relies on, held to the code: every mapped
// field of the data file names a property of the twelve objects, every box
// lands in a property whose TIPO_EXT accepts the kind the main program
// writes for it, the simplified regime's headings travel in heading
// records, the box kinds have their value widths, implied-decimal fields are
// wider than their decimals, counters are unique across the twelve objects,
// a model's properties are described as the main program describes them,
// and every message the loading enters exists in both languages.
#include "platform/recordset.h"
#include "platform/testing/databases.h"
#include "platform/text.h"
#include "print-module/comun/cls_comun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace tormik::pruebas {
namespace {

using kovel::testing::openBuilt;
namespace text = kovel::text;

// One definition row of MI_OBJETOS, stored by propiedades() under its "OBJECT.PROPERTY" key. tipo
// and tipoDato are held trimmed and in upper case, ready to compare with literals. tipoExt stays
// as the table has it, because it is a comma-separated list whose pieces are trimmed one by one
// where it is used.
struct Propiedad {
    std::string tipo, tipoDato, tipoExt;
    long decimales = 0;
};

using Filas = std::vector<std::map<std::string, std::string>>;

// Runs the query and returns each row as a map from column name to text. The names in columnas
// must match the SELECT, aliases included, since they are both the fields read and the keys of the
// map.
Filas consulta(kovel::db::Database& base, const std::string& sql, std::initializer_list<const char*> columnas)
{
    // A query that fails is reported with EXPECT, since a gtest ASSERT cannot be used in a
    // function that returns a value. The loop condition then guards against the missing recordset,
    // and the caller goes on with an empty list. That is why several tests also demand a minimum
    // number of rows.
    kovel::db::DbError error;
    auto rs = base.openRecordset(sql, kovel::db::RecordsetType::ForwardOnly, error);
    EXPECT_TRUE(rs) << error.description;
    Filas filas;
    for (; rs && !rs->eof(); rs->moveNext()) {
        std::map<std::string, std::string> fila;
        for (const char* c : columnas)
            fila[c] = rs->field(c).toText();
        // The row is copied whole, so the result stays valid after the recordset is gone and
        // callers can keep it or walk it several times.
        filas.push_back(fila);
    }
    return filas;
}

// Indexes MI_OBJETOS by "OBJECT.PROPERTY", trimmed and in upper case. The lookups in the tests
// must build their keys in the same way, or a difference of case or padding would look like a
// missing property. Two rows with the same key leave a single entry, the later one.
std::map<std::string, Propiedad> propiedades(kovel::db::Database& base)
{
    std::map<std::string, Propiedad> r;
    for (auto& f : consulta(base, "SELECT OBJETO, CAMPO, TIPO, TIPO_DATO, TIPO_EXT, DECIMALES FROM MI_OBJETOS",
                            {"OBJETO", "CAMPO", "TIPO", "TIPO_DATO", "TIPO_EXT", "DECIMALES"}))
        r[text::ucaseTrim(f["OBJETO"]) + "." + text::ucaseTrim(f["CAMPO"])] =
            Propiedad{text::ucaseTrim(f["TIPO"]), text::ucaseTrim(f["TIPO_DATO"]), f["TIPO_EXT"],
                      std::atol(f["DECIMALES"].c_str())};
    return r;
}

TEST(DatosCarga, TheTwelveObjectsAreDefinedWithKnownTypesAndUniqueCounters)
{
    auto base = openBuilt("KOVELR09.MDB");
    const auto props = propiedades(*base);
    std::map<std::string, int> porObjeto;
    for (const auto& [clave, p] : props) {
        // The key up to its first dot is the object's name, so "DEC_353.RESULTADO" counts towards
        // DEC_353.
        porObjeto[clave.substr(0, clave.find('.'))]++;
        EXPECT_TRUE(p.tipo == "CUR" || p.tipo == "LNG" || p.tipo == "BOO" || p.tipo == "STR") << clave;
        // Marks are Booleans shown as "X".
        EXPECT_EQ(p.tipo == "BOO", p.tipoDato == "LOGICO") << clave;
    }
    // Indexing with [] adds a name that the table lacks with a count of 0, which fails here. After
    // this loop every expected name is a key of the map.
    for (const auto& nombre : clsComun::NombresObjetos())
        EXPECT_GT(porObjeto[nombre], 0) << nombre;
    // Since the expected names are all keys by now, a larger map can only mean that the table
    // defines an object the code does not list.
    EXPECT_EQ(porObjeto.size(), clsComun::NombresObjetos().size());

    // Rows with counter 0 are left out by the query, so any number of properties may share that
    // value. Only the other counters must be unique.
    std::map<std::string, std::string> contadores;
    for (auto& f : consulta(*base, "SELECT OBJETO, CAMPO, CONTADOR FROM MI_OBJETOS WHERE CONTADOR <> 0",
                            {"OBJETO", "CAMPO", "CONTADOR"})) {
        // emplace leaves an existing entry alone, so on a clash the iterator still points to the
        // first holder of the counter and the failure message can name both properties.
        auto [it, nuevo] = contadores.emplace(f["CONTADOR"], f["OBJETO"] + "." + f["CAMPO"]);
        EXPECT_TRUE(nuevo) << "counter " << f["CONTADOR"] << ": " << it->second << " and " << f["OBJETO"] << "."
                           << f["CAMPO"];
    }
}

TEST(DatosCarga, EveryMappedFieldNamesAProperty)
{
    auto base = openBuilt("KOVELR09.MDB");
    const auto props = propiedades(*base);
    const auto campos = consulta(*base,
                                 "SELECT TIPO_REG, NOMBRE, OBJETO, PROPIEDAD, LONGITUD FROM MI_FORMATO_ENTRADA"
                                 " WHERE TRIM(IFNULL(OBJETO, '')) <> '' AND TRIM(IFNULL(PROPIEDAD, '')) <> ''",
                                 {"TIPO_REG", "NOMBRE", "OBJETO", "PROPIEDAD", "LONGITUD"});
    // Without a floor the loop below would pass on an empty result, for instance if the mapping
    // columns were blank in every row.
    EXPECT_GT(campos.size(), 40u);
    // The row is taken by copy because campos is const and operator[] on a map needs a non-const
    // object.
    for (auto f : campos) {
        const std::string tipo = text::ucaseTrim(f["TIPO_REG"]);
        const std::string base = text::ucaseTrim(f["OBJETO"]) + "." + text::ucaseTrim(f["PROPIEDAD"]);
        // Prorrata rows load under the property and the row number.
        std::vector<std::string> nombres;
        // The first letter of the record type decides which names a field loads under. A property
        // P of object O in a "T" record must exist nine times, as O.P01 to O.P09; in an "E" record
        // it must exist as O.P and O.P_DOM; in other records as O.P alone.
        if (tipo[0] == 'T') {
            for (int fila = 1; fila <= 9; ++fila)
                nombres.push_back(base + (fila < 10 ? "0" : "") + std::to_string(fila));
        } else {
            nombres.push_back(base);
        }
        // A dominant entity loads under "_DOM" as well.
        if (tipo[0] == 'E')
            nombres.push_back(base + "_DOM");
        for (const auto& nombre : nombres) {
            const auto it = props.find(nombre);
            // This has to be an ASSERT, since the iterator is dereferenced just below.
            ASSERT_NE(it, props.end()) << tipo << "." << f["NOMBRE"] << " -> " << nombre;
            // Amounts of these objects carry implied decimals: the field must be wider.
            if (it->second.tipo == "CUR" && (tipo[0] == 'T' || tipo[0] == 'E')) {
                // The comparison is strict so that at least one digit is left before the implied
                // decimals: a percentage field needs a width of 4 or more, and other amounts 3 or
                // more.
                const long decimales = it->second.tipoDato == "PORCENTAJE" ? 3 : 2;
                EXPECT_GT(std::atol(f["LONGITUD"].c_str()), decimales) << tipo << "." << f["NOMBRE"];
            }
        }
    }
    EXPECT_TRUE(props.count("DEC_353.RDO_322_DOM_XML"));
    EXPECT_TRUE(props.count("DECLARACION.REF_DECL"));
}

// The kind of box record the main program writes for a property.
std::string clase(const std::string& tipoDato, long decimales)
{
    // Each data type gives one record kind, except those that also depend on the decimals. A
    // PORCENTAJE with 2 decimals goes in P00P2, and with any other number in P00P3.
    if (tipoDato == "IMPORTE") return "P00IM";
    if (tipoDato == "MARCA") return "P00MR";
    if (tipoDato == "ENTERO") return "P00N0";
    if (tipoDato == "TEXTO") return "P00TX";
    if (tipoDato == "EPIGRAFE") return "P00EP";
    if (tipoDato == "PORCENTAJE") return decimales == 2 ? "P00P2" : "P00P3";
    if (tipoDato == "REAL") return decimales == 2 ? "P00D2" : decimales == 3 ? "P00P3" : "";
    // The empty string means that no box record exists for this type. The box test asserts against
    // it, so a new data type used by a box has to be added here first.
    return "";
}

// Two descriptions meet in this test. The kind of record comes from the type that OBJETOS gives
// the row's OBJETO and PROPIEDAD, while the kinds accepted come from the TIPO_EXT of the property
// where the value lands, which may be a different one.
TEST(DatosCarga, EveryBoxLandsInAPropertyThatAcceptsItsKind)
{
    auto base = openBuilt("KOVELR09.MDB");
    const auto props = propiedades(*base);
    int casillas = 0;
    for (const char* tabla : {"MODELO_PARTIDAS", "MODELO_PARTIDAS_AUX"}) {
        // The LEFT JOIN keeps box rows whose property is not in OBJETOS. An inner join would drop
        // them and they would go unchecked.
        for (auto f : consulta(*base,
                               std::string("SELECT m.MODELO, m.PARTIDA, m.OBJETO, m.PROPIEDAD, m.MI_OBJETO, "
                                           "m.MI_PROPIEDAD, o.TIPO_DATO, o.DECIMALES FROM ") +
                                   tabla + " m LEFT JOIN OBJETOS o ON o.OBJETO = m.OBJETO AND o.CAMPO = m.PROPIEDAD",
                               {"MODELO", "PARTIDA", "OBJETO", "PROPIEDAD", "MI_OBJETO", "MI_PROPIEDAD", "TIPO_DATO",
                                "DECIMALES"})) {
            ++casillas;
            // A row may redirect its box to another property through MI_OBJETO and MI_PROPIEDAD.
            // MI_OBJETO alone decides: when it is blank, both parts of the destination come from
            // OBJETO and PROPIEDAD.
            const bool propia = !text::trim(f["MI_OBJETO"]).empty();
            const std::string destino = text::ucaseTrim(propia ? f["MI_OBJETO"] : f["OBJETO"]) + "." +
                                        text::ucaseTrim(propia ? f["MI_PROPIEDAD"] : f["PROPIEDAD"]);
            const std::string donde = std::string(tabla) + " " + f["MODELO"] + "/" + f["PARTIDA"] + " " + destino;
            const auto it = props.find(destino);
            ASSERT_NE(it, props.end()) << donde;
            const std::string esperada = clase(text::ucaseTrim(f["TIPO_DATO"]), std::atol(f["DECIMALES"].c_str()));
            ASSERT_FALSE(esperada.empty()) << donde;
            bool admitida = false;
            // TIPO_EXT is compared piece by piece and not searched as a substring, so a kind
            // matches only as a whole entry of the list.
            for (const auto& pieza : text::split(it->second.tipoExt, ","))
                admitida = admitida || text::ucaseTrim(pieza) == esperada;
            EXPECT_TRUE(admitida) << donde << ": " << esperada << " not in '" << it->second.tipoExt << "'";
        }
    }
    EXPECT_GT(casillas, 100);
}

// The bases of the box numbers that the definitions give a model's own
// properties (PARTIDA = base + box on the form): the first is the one of
// MODELO_PARTIDAS; 322 numbers a property of its 8/18 % forms alone with the
// second.
const std::map<std::string, std::vector<long>>& basesDeCasillas()
{
    // The order inside each list matters: front() belongs to MODELO_PARTIDAS and back() to
    // MODELO_PARTIDAS_AUX. For a model with a single base both are the same number. Box 79 of the
    // 310, for example, is numbered 4079.
    static const std::map<std::string, std::vector<long>> bases = {
        {"310", {4000}}, {"322", {6000, 7000}}, {"353", {8000}}, {"391", {5000}}};
    return bases;
}

// A box row reduced to what the numbering test compares. tabla is kept because the base to add to
// the box depends on it, and propiedad is the full "OBJECT.PROPERTY" key.
struct FilaCasilla {
    std::string tabla, modelo, propiedad;
    long casilla = 0;
};

// Checks the numbering in both directions. The first pass starts from the numbered definitions and
// looks for their box rows; the second starts from the box rows and looks for their number. One
// pass alone would miss either an amount without a row or a row whose amount has no number.
TEST(DatosCarga, EveryNumberedAmountOfAModelHasItsBoxAndEveryBoxItsProperty)
{
    auto base = openBuilt("KOVELR09.MDB");
    const auto props = propiedades(*base);
    std::map<std::string, long> partidas;   // OBJECT.PROPERTY -> PARTIDA of MI_OBJETOS
    for (auto& f : consulta(*base, "SELECT OBJETO, CAMPO, PARTIDA FROM MI_OBJETOS", {"OBJETO", "CAMPO", "PARTIDA"}))
        partidas[text::ucaseTrim(f["OBJETO"]) + "." + text::ucaseTrim(f["CAMPO"])] = std::atol(f["PARTIDA"].c_str());

    std::vector<FilaCasilla> filas;
    for (const char* tabla : {"MODELO_PARTIDAS", "MODELO_PARTIDAS_AUX"}) {
        for (auto& f : consulta(*base,
                                std::string("SELECT MODELO, PARTIDA, COALESCE(MI_OBJETO, OBJETO) AS O, "
                                            "COALESCE(MI_PROPIEDAD, PROPIEDAD) AS P FROM ") + tabla,
                                {"MODELO", "PARTIDA", "O", "P"})) {
            const std::string destino = text::ucaseTrim(f["O"]) + "." + text::ucaseTrim(f["P"]);
            // A row naming what the definitions do not hold is an unknown box.
            EXPECT_TRUE(props.count(destino)) << tabla << " " << f["MODELO"] << "/" << f["PARTIDA"] << " " << destino;
            // Rows with an unknown destination are stored too, after being reported, so the second
            // pass has to skip them before it looks them up.
            filas.push_back({tabla, text::ucaseTrim(f["MODELO"]), destino, std::atol(f["PARTIDA"].c_str())});
        }
    }

    // Every numbered amount of a model's own object: a row of its model's
    // tables with the box its number gives.
    int numeradas = 0;
    for (const auto& [destino, partida] : partidas) {
        // Zero marks a property without a box number of its own.
        if (partida == 0) continue;
        // rfind with position 0 tests for a prefix. The assertion must come before the next line,
        // which takes the three characters after "DEC_" as the model: "DEC_322.AUT_COMP" gives
        // "322".
        ASSERT_EQ(destino.rfind("DEC_", 0), 0u) << destino << " carries box number " << partida;
        const std::string modelo = destino.substr(4, 3);
        const auto b = basesDeCasillas().find(modelo);
        ASSERT_NE(b, basesDeCasillas().end()) << destino << ": a model without known box numbers";
        // Numbered properties that are not amounts still pass through the two assertions above,
        // but no row is required for them here.
        if (props.at(destino).tipoDato != "IMPORTE") continue;
        ++numeradas;
        bool hallada = false;
        // Each base is paired with its own table: index 0 with MODELO_PARTIDAS, index 1 with
        // MODELO_PARTIDAS_AUX. A 322 property numbered 7009 is tried as box 3009 of the first
        // table and as box 9 of the second, and one match is enough. A model with one base is
        // therefore looked for only in MODELO_PARTIDAS.
        for (std::size_t i = 0; i < b->second.size(); ++i)
            for (const auto& f : filas)
                hallada = hallada || (f.modelo == modelo && f.propiedad == destino &&
                                      f.casilla == partida - b->second[i] &&
                                      (i == 0 ? f.tabla == "MODELO_PARTIDAS" : f.tabla == "MODELO_PARTIDAS_AUX"));
        EXPECT_TRUE(hallada) << destino << " " << partida << ": no row of model " << modelo << " for its box";
    }
    EXPECT_GT(numeradas, 200);

    // And back: every box of these models on an amount of their own object is
    // numbered in the definitions, with that box on the older form.
    for (const auto& f : filas) {
        // Rows are skipped when their model has no bases, when the box lands in another object
        // such as DECLARACION, or when the property is unknown. The last condition also keeps the
        // at() calls below from throwing.
        const auto b = basesDeCasillas().find(f.modelo);
        if (b == basesDeCasillas().end() || f.propiedad.rfind("DEC_" + f.modelo + ".", 0) != 0 ||
            !props.count(f.propiedad))
            continue;
        if (props.at(f.propiedad).tipoDato != "IMPORTE") continue;
        // Both maps are filled from MI_OBJETOS with the same key, so a property found in props is
        // also in partidas.
        const long partida = partidas.at(f.propiedad);
        EXPECT_NE(partida, 0) << f.tabla << " " << f.modelo << "/" << f.casilla << " " << f.propiedad;
        // A row of the older form must give the number directly. A row of the newer form may
        // instead belong to a property numbered by its older box. If DEC_310.TOTAL_DEUDA has
        // number 4090, its newer box 86 gives 4086 and does not match, but its older row with box
        // 90 does, and the row is accepted.
        if (f.tabla == "MODELO_PARTIDAS")
            EXPECT_EQ(partida, b->second.front() + f.casilla) << f.tabla << " " << f.propiedad;
        else
            EXPECT_TRUE(partida == b->second.back() + f.casilla ||
                        std::any_of(filas.begin(), filas.end(), [&](const FilaCasilla& g) {
                            return g.tabla == "MODELO_PARTIDAS" && g.modelo == f.modelo && g.propiedad == f.propiedad &&
                                   partida == b->second.front() + g.casilla;
                        }))
                << f.tabla << " " << f.propiedad << " " << partida;
    }
}

// The boxes of the 322 and 353 forms as their screens number them, held to
// both tables: (box, first-half property, second-half property); an empty
// property is a box that form does not have.
std::set<std::string> casillasEsperadas322(bool segunda)
{
    std::set<std::string> r;
    // Builds "box OBJECT.PROPERTY", the same text that casillasEnTabla() makes from a table row.
    // The two formats must change together, since the sets are compared as strings. segunda
    // selects the last argument, the property of the second form.
    auto add = [&](int casilla, const std::string& objeto, const std::string& primera, const std::string& otra) {
        r.insert(std::to_string(casilla) + " " + objeto + "." + (segunda ? otra : primera));
    };
    add(7, "DEC_322", "OI_BI4", "OI_BI4");
    add(8, "DEC_322", "OI_CT4", "OI_CT4");
    add(9, "DEC_322", "OI_BI7", "OI_BI8");
    add(10, "DEC_322", "OI_CT7", "OI_CT8");
    add(11, "DEC_322", "OI_BI16", "OI_BI18");
    add(12, "DEC_322", "OI_CT16", "OI_CT18");
    const char* general[][2] = {{"RG_BI4", "RG_BI4"}, {"RG_CT4", "RG_CT4"}, {"RG_BI7", "RG_BI8"},
                                {"RG_CT7", "RG_CT8"}, {"RG_BI16", "RG_BI18"}, {"RG_CT16", "RG_CT18"},
                                {"RE_BI05", "RE_BI05"}, {"RE_CT05", "RE_CT05"}, {"RE_BI1", "RE_BI1"},
                                {"RE_CT1", "RE_CT1"}, {"RE_BI4", "RE_BI4"}, {"RE_CT4", "RE_CT4"},
                                {"RE_BI175", "RE_BI175"}, {"RE_CT175", "RE_CT175"}, {"AI_BI", "AI_BI"},
                                {"AI_CT", "AI_CT"}, {"ISP_BI", "ISP_BI"}, {"ISP_CT", "ISP_CT"},
                                {"MBC_BI", "MBC_BI"}, {"MBC_CT", "MBC_CT"}, {"TOT_CT", "TOT_CT"}};
    // The box comes from the position in the array, 13 to 33, so entries must stay in form order.
    // Index 2, for example, is box 15: RG_BI7 on the first form and RG_BI8 on the second. These
    // boxes land in DECLARACION, not in the model's own object.
    for (int i = 0; i < 21; ++i) add(13 + i, "DECLARACION", general[i][0], general[i][1]);
    add(34, "DEC_322", "ID_OGRP", "ID_OGRP");
    const char* deducible[] = {"ID_OI", "ID_IM", "ID_AI", "ID_RE", "ID_RI", "ID_TOT",
                               "ID_DIF", "POR_NRV", "CUOTA_NRV", "CUOTA_COMP"};
    // Ten boxes in a row, 35 to 44, again numbered by position.
    for (int i = 0; i < 10; ++i) add(35 + i, "DECLARACION", deducible[i], deducible[i]);
    // From here the numbering has gaps, so boxes are given one by one. A table row in a gap, such
    // as box 45, makes the comparison fail because the sets must be equal.
    add(49, "DEC_322", "RDO_INICIAL", "RDO_INICIAL");
    add(50, "DEC_322", "AUT_COMP", "AUT_COMP");
    add(51, "DEC_322", "RDOS_ANT", "RDOS_ANT");
    add(52, "DEC_322", "RDO_AUTOLIQ", "RDO_AUTOLIQ");
    add(55, "DEC_322", "ID_REG_PROR", "ID_REG_PROR");
    add(60, "DEC_322", "RES_REG_AN", "RES_REG_AN");
    // Additional information: base, quota borne, deductible quota per row.
    const std::pair<const char*, std::pair<const char*, const char*>> filasIA[] = {
        {"BC", {"4", "4"}}, {"BC", {"7", "8"}}, {"BC", {"16", "18"}}, {"BC", {"45", "45"}}, {"BC", {"", ""}},
        {"BC", {"_TOT", "_TOT"}}, {"GS", {"4", "4"}}, {"GS", {"7", "8"}}, {"GS", {"16", "18"}}, {"GS", {"", ""}},
        {"GS", {"_TOT", "_TOT"}}, {"BI", {"4", "4"}}, {"BI", {"7", "8"}}, {"BI", {"16", "18"}}, {"BI", {"", ""}},
        {"BI", {"_TOT", "_TOT"}}};
    // Sixteen rows of three columns take boxes 70 to 117, and the explicit entries go on at 118.
    // The first row gives IA_BC_BI4, IA_BC_CS4 and IA_BC_CD4 as 70, 71 and 72; the second starts
    // at 73 with IA_BC_BI7 or, on the second form, IA_BC_BI8. An empty suffix gives the plain
    // name, so box 82 is IA_BC_BI. Adding or moving a row shifts all the boxes after it.
    int casilla = 70;
    for (const auto& [clase, sufijos] : filasIA)
        for (const char* columna : {"BI", "CS", "CD"})
            add(casilla++, "DEC_322", std::string("IA_") + clase + "_" + columna + sufijos.first,
                std::string("IA_") + clase + "_" + columna + sufijos.second);
    add(118, "DEC_322", "IA_TOT_BI", "IA_TOT_BI");
    add(119, "DEC_322", "IA_TOT_CS", "IA_TOT_CS");
    add(120, "DEC_322", "IA_TOT_CD", "IA_TOT_CD");
    add(121, "DEC_322", "PR_GNAL", "PR_GNAL");
    add(122, "DEC_322", "PR_ESP", "PR_ESP");
    add(123, "DEC_322", "POR_PRORR", "POR_PRORR");
    return r;
}

// Reads one model's boxes from a table in the form the expected sets use. The box goes through
// atol and back to text, so padding or leading zeros do not matter. Each insertion must be new: a
// repeated row would otherwise vanish in the set and the comparison would still pass.
std::set<std::string> casillasEnTabla(kovel::db::Database& base, const std::string& tabla, const std::string& modelo)
{
    std::set<std::string> r;
    for (auto& f : consulta(base,
                            "SELECT PARTIDA, COALESCE(MI_OBJETO, OBJETO) AS O, COALESCE(MI_PROPIEDAD, PROPIEDAD) AS P "
                            "FROM " + tabla + " WHERE MODELO = '" + modelo + "'",
                            {"PARTIDA", "O", "P"}))
        EXPECT_TRUE(r.insert(std::to_string(std::atol(f["PARTIDA"].c_str())) + " " + text::ucaseTrim(f["O"]) + "." +
                             text::ucaseTrim(f["P"]))
                        .second)
            << tabla << " " << f["PARTIDA"];
    return r;
}

// Sets are compared for equality, so a box missing from the table and a box too many both fail.
// The flag must go with the table: false for MODELO_PARTIDAS, true for MODELO_PARTIDAS_AUX.
TEST(DatosCarga, The322BoxTablesHoldEveryBoxOfItsForms)
{
    auto base = openBuilt("KOVELR09.MDB");
    EXPECT_EQ(casillasEnTabla(*base, "MODELO_PARTIDAS", "322"), casillasEsperadas322(false));
    EXPECT_EQ(casillasEnTabla(*base, "MODELO_PARTIDAS_AUX", "322"), casillasEsperadas322(true));
}

TEST(DatosCarga, The353BoxTablesHoldEveryBoxOfItsForms)
{
    auto base = openBuilt("KOVELR09.MDB");
    const std::set<std::string> comunes = {"3 DEC_353.TOTAL_ENTIDADES", "4 DEC_353.COMP_ANTERIOR",
                                           "5 DEC_353.RESULTADO",        "6 DEC_353.SIN_ACT",
                                           "7 DEC_353.COMPENSAR",        "8 DEC_353.INGRESAR",
                                           "9 DEC_353.INGRESADO_ANTERIOR", "15 DEC_353.DEVOLVER",
                                           "20 DEC_353.DEVUELTO_ANTERIOR"};
    // Both forms start from the shared boxes and differ in the rest. TOTAL_DEUDA is in both, but
    // as box 13 on the older form and box 21 on the newer one, so it cannot be among the shared
    // ones.
    std::set<std::string> anterior = comunes, nueva = comunes;
    anterior.insert({"10 DEC_353.RDO_INGRESAR", "11 DEC_353.RECARGO", "12 DEC_353.INTERESES", "13 DEC_353.TOTAL_DEUDA"});
    nueva.insert("21 DEC_353.TOTAL_DEUDA");
    EXPECT_EQ(casillasEnTabla(*base, "MODELO_PARTIDAS", "353"), anterior);
    EXPECT_EQ(casillasEnTabla(*base, "MODELO_PARTIDAS_AUX", "353"), nueva);
}

// The boxes of the 310 screens: five activity headings of ten boxes from
// box 2 (the heading, six modules, the corrector index, the percentage and
// the payment on account), the commission heading 52-55, three agricultural
// rows of four boxes from 56, the other data 68-74; then the general regime,
// the rest of the other data and the result, which the newer form numbers
// lower (no rate box, no interest, surcharge or amount still to pay). A
// heading's box carries the whole heading key, not the code the screen shows.
std::set<std::string> casillasEsperadas310(bool segunda)
{
    std::set<std::string> r;
    auto add = [&](int casilla, const std::string& propiedad) {
        r.insert(std::to_string(casilla) + " DEC_310." + propiedad);
    };
    for (int i = 1; i <= 5; ++i) {
        // The headings start at boxes 2, 12, 22, 32 and 42, and the fifth ends at 51, just before
        // the commissions. In the module names the module comes first and the heading second:
        // MODULO_3_2 is box 12 + 3 = 15.
        const int codigo = 2 + 10 * (i - 1);
        add(codigo, "EPIGRAFE_" + std::to_string(i));
        for (int j = 1; j <= 6; ++j)
            add(codigo + j, "MODULO_" + std::to_string(j) + "_" + std::to_string(i));
        add(codigo + 7, "IND_CORR_" + std::to_string(i));
        add(codigo + 8, "PORCEN_EPI_" + std::to_string(i));
        add(codigo + 9, "INGR_EPI_" + std::to_string(i));
    }
    add(52, "EPIGRAFE_6");
    add(53, "IMP_TRIM_COM");
    add(54, "PORCEN_EPI_6");
    add(55, "INGR_EPI_6");
    for (int n = 1; n <= 3; ++n) {
        // The rows start at 56, 60 and 64, so the last one ends at box 67 and the other data can
        // begin at 68.
        const int primera = 56 + 4 * (n - 1);
        add(primera, "INGR_TRIM_" + std::to_string(n));
        add(primera + 1, "IND_CUOTA_" + std::to_string(n));
        add(primera + 2, "PORCEN_ACT_" + std::to_string(n));
        add(primera + 3, "INGR_ACT_" + std::to_string(n));
    }
    const char* otros[] = {"TOT_INGR_CTA",     "ADQ_INTR_BIENES", "TRANS_ACT_FIJOS", "IVA_DEV_SUJ_PAS",
                           "TOT_IVA_DEV_SIMP", "IVA_DEDUCIBLE",   "RES_REG_SIMPL"};
    for (int i = 0; i < 7; ++i) add(68 + i, otros[i]);
    // Only this last stretch differs between the forms. The list order gives the numbers from 75:
    // sixteen entries reach box 90 on the older form, twelve reach 86 on the newer one. Leaving
    // out TIPO moves CUOTA_RES_REG_GEN from 79 to 78.
    std::vector<const char*> resto;
    if (segunda)
        resto = {"BASE_IMP",     "CUOTA_IVA_DEV", "CUOTA_IVA_DEDU", "CUOTA_RES_REG_GEN",
                 "ENTREGAS_INTRA", "CUOTA_COMPENSAR", "RESULTADO",   "SIN_ACT",
                 "RES_COMPENSAR", "RES_INGRESAR",  "AC_ING_ANT",     "TOTAL_DEUDA"};
    else
        resto = {"BASE_IMP",      "TIPO",          "CUOTA_IVA_DEV", "CUOTA_IVA_DEDU",  "CUOTA_RES_REG_GEN",
                 "ENTREGAS_INTRA", "CUOTA_COMPENSAR", "RESULTADO",  "SIN_ACT",         "RES_COMPENSAR",
                 "RES_INGRESAR",  "AC_ING_ANT",    "AC_RES_ING",    "RECARGO",         "INT_DEMORA_1",
                 "TOTAL_DEUDA"};
    for (std::size_t i = 0; i < resto.size(); ++i) add(75 + static_cast<int>(i), resto[i]);
    return r;
}

TEST(DatosCarga, The310BoxTablesHoldEveryBoxOfItsForms)
{
    auto base = openBuilt("KOVELR09.MDB");
    const auto primera = casillasEnTabla(*base, "MODELO_PARTIDAS", "310");
    const auto segunda = casillasEnTabla(*base, "MODELO_PARTIDAS_AUX", "310");
    EXPECT_EQ(primera, casillasEsperadas310(false));
    EXPECT_EQ(segunda, casillasEsperadas310(true));
    // Spot checks that the expectation itself follows the screens.
    for (const char* c : {"2 DEC_310.EPIGRAFE_1", "52 DEC_310.EPIGRAFE_6", "3 DEC_310.MODULO_1_1",
                          "11 DEC_310.INGR_EPI_1", "49 DEC_310.IND_CORR_5", "54 DEC_310.PORCEN_EPI_6", "67 DEC_310.INGR_ACT_3", "79 DEC_310.CUOTA_RES_REG_GEN",
                          "90 DEC_310.TOTAL_DEUDA"})
        EXPECT_TRUE(primera.count(c)) << c;
    for (const char* c : {"42 DEC_310.EPIGRAFE_5", "78 DEC_310.CUOTA_RES_REG_GEN", "80 DEC_310.CUOTA_COMPENSAR",
                          "86 DEC_310.TOTAL_DEUDA"})
        EXPECT_TRUE(segunda.count(c)) << c;
    // Every box of the older form is the property's number in the definitions.
    for (auto& f : consulta(*base, "SELECT CAMPO, PARTIDA FROM MI_OBJETOS WHERE OBJETO = 'DEC_310' AND PARTIDA > 0",
                            {"CAMPO", "PARTIDA"}))
        EXPECT_TRUE(primera.count(std::to_string(std::atol(f["PARTIDA"].c_str()) - 4000) + " DEC_310." +
                                  text::ucaseTrim(f["CAMPO"])))
            << f["CAMPO"] << " " << f["PARTIDA"];
}

TEST(DatosCarga, The391BoxTableHoldsEveryNumberedProperty)
{
    auto base = openBuilt("KOVELR09.MDB");
    // The expected set is derived from the definitions, not written out as for the other models.
    // The literals checked next tie it to known boxes, so that definitions and table cannot both
    // lose a box unnoticed.
    std::set<std::string> numeradas;
    for (auto& f : consulta(*base, "SELECT CAMPO, PARTIDA FROM MI_OBJETOS WHERE OBJETO = 'DEC_391' AND PARTIDA > 0",
                            {"CAMPO", "PARTIDA"}))
        numeradas.insert(std::to_string(std::atol(f["PARTIDA"].c_str()) - 5000) + " DEC_391." +
                         text::ucaseTrim(f["CAMPO"]));
    // Beyond the amounts: the headings, the corrector indexes, minimum-quota
    // percentages, agricultural headings and quota indexes and the general
    // regime's rate.
    for (const char* c : {"1 DEC_391.EPIGRAFE_1", "65 DEC_391.EPIGRAFE_5", "81 DEC_391.EPI_ACT_1",
                          "93 DEC_391.EPI_ACT_3", "9 DEC_391.IND_CORR_1", "73 DEC_391.IND_CORR_5",
                          "14 DEC_391.PORCENT_CUOTA_MIN_1", "78 DEC_391.PORCENT_CUOTA_MIN_5", "83 DEC_391.IND_CUOTA_1",
                          "95 DEC_391.IND_CUOTA_3", "109 DEC_391.TIPO_IVA_DEVENGADO", "2 DEC_391.MODULO_1_1",
                          "118 DEC_391.CUOTA_COMP_EJ_AN_ANT"})
        EXPECT_TRUE(numeradas.count(c)) << c;
    EXPECT_EQ(casillasEnTabla(*base, "MODELO_PARTIDAS", "391"), numeradas);
    // This model has boxes in the first table only, which agrees with its single base in
    // basesDeCasillas().
    EXPECT_TRUE(casillasEnTabla(*base, "MODELO_PARTIDAS_AUX", "391").empty());
}

// The simplified regime's headings are of the heading kind, so that the
// main program writes them in heading records; the print module holds them
// as texts, which print as they came and which its box-table maps know. The
// code a screen shows in a heading's box is part of the key that box
// carries: it has no row, and no property of a model has two.
TEST(DatosCarga, TheSimplifiedHeadingsTravelWholeInHeadingRecords)
{
    auto base = openBuilt("KOVELR09.MDB");
    const auto props = propiedades(*base);
    // These are the main program's types, from OBJETOS, while props holds the print module's. The
    // same heading must be EPIGRAFE in the first and TEXTO in the second.
    std::map<std::string, std::string> tipos;
    for (auto& f : consulta(*base, "SELECT OBJETO, CAMPO, TIPO_DATO FROM OBJETOS WHERE OBJETO IN ('DEC_310', 'DEC_391')",
                            {"OBJETO", "CAMPO", "TIPO_DATO"}))
        tipos[text::ucaseTrim(f["OBJETO"]) + "." + text::ucaseTrim(f["CAMPO"])] = text::ucaseTrim(f["TIPO_DATO"]);
    // The 310 has a sixth heading, for commissions, which the 391 lacks. The three agricultural
    // headings are in both.
    const std::pair<const char*, int> filas[] = {{"DEC_310", 6}, {"DEC_391", 5}};
    for (const auto& [objeto, epigrafes] : filas) {
        std::vector<std::string> nombres;
        for (int n = 1; n <= epigrafes; ++n)
            nombres.push_back(std::string(objeto) + ".EPIGRAFE_" + std::to_string(n));
        for (int n = 1; n <= 3; ++n)
            nombres.push_back(std::string(objeto) + ".EPI_ACT_" + std::to_string(n));
        for (const auto& nombre : nombres) {
            // A heading missing from OBJETOS gives an empty type here and fails without stopping
            // the test. The next check is an ASSERT because at() would throw on a missing
            // property.
            EXPECT_EQ(tipos[nombre], "EPIGRAFE") << nombre;
            ASSERT_TRUE(props.count(nombre)) << nombre;
            EXPECT_EQ(props.at(nombre).tipoDato, "TEXTO") << nombre;
        }
    }
    for (const char* tabla : {"MODELO_PARTIDAS", "MODELO_PARTIDAS_AUX"}) {
        // The set starts afresh for each table, since a property normally has a row in both.
        // Within one table this finds a property placed under two different boxes of a model,
        // which casillasEnTabla() would accept as two distinct entries.
        std::set<std::string> vistas;
        for (auto& f : consulta(*base,
                                std::string("SELECT MODELO, PARTIDA, COALESCE(MI_OBJETO, OBJETO) AS O, "
                                            "COALESCE(MI_PROPIEDAD, PROPIEDAD) AS P FROM ") + tabla,
                                {"MODELO", "PARTIDA", "O", "P"})) {
            const std::string propiedad = text::ucaseTrim(f["P"]);
            EXPECT_TRUE(vistas.insert(f["MODELO"] + " " + text::ucaseTrim(f["O"]) + "." + propiedad).second)
                << tabla << " " << f["MODELO"] << "/" << f["PARTIDA"] << " " << propiedad;
            EXPECT_NE(propiedad.rfind("EPI_COD_", 0), 0u) << tabla << " " << f["MODELO"] << "/" << f["PARTIDA"];
        }
    }
}

TEST(DatosCarga, BoxKindsHaveTheirValueWidths)
{
    auto base = openBuilt("KOVELR09.MDB");
    const std::map<std::string, long> anchos = {{"P00IM", 16}, {"P00N0", 15}, {"P00P2", 6}, {"P00P3", 7},
                                                {"P00D2", 14}, {"P00D3", 15}, {"P00MR", 1}, {"P00EP", 7},
                                                {"P00TX", 40}, {"P00FE", 10}};
    // Fields are read by position, so the ORDER BY is essential: first the record type, then the
    // box number, then the value. At least three rows are required before the first two are
    // indexed.
    for (const auto& [tipo, ancho] : anchos) {
        const auto filas = consulta(*base,
                                    "SELECT ORDEN, NOMBRE, LONGITUD FROM MI_FORMATO_ENTRADA WHERE TIPO_REG = '" + tipo +
                                        "' ORDER BY ORDEN",
                                    {"ORDEN", "NOMBRE", "LONGITUD"});
        ASSERT_GE(filas.size(), 3u) << tipo;
        EXPECT_EQ(filas[0].at("NOMBRE"), "TIPO_REG") << tipo;
        EXPECT_EQ(filas[1].at("LONGITUD"), "5") << tipo << ": the box number";
        // The value may be spread over several fields, so the widths from the third row on are
        // added up. For P00IM, fields of 1 and 15 would give the 16 expected.
        long suma = 0;
        for (std::size_t i = 2; i < filas.size(); ++i)
            suma += std::atol(filas[i].at("LONGITUD").c_str());
        EXPECT_EQ(suma, ancho) << tipo;
    }
}

// The print module describes a model's property as the main program does,
// in both languages; and the 310's commissions amount is named as the
// message that asks for it (72) names it.
TEST(DatosCarga, TheModelPropertiesAreDescribedAsTheMainProgramDescribesThem)
{
    auto base = openBuilt("KOVELR09.MDB");
    for (const char* tabla : {"MI_OBJETOS", "MI_OBJETOS1"}) {
        // The underscore is a wildcard in LIKE, hence the escape: a plain 'DEC_%' would also match
        // DECLARACION, which is not a model's object. The inner join compares only properties that
        // both sides define, and the minimum row count keeps an empty join from passing.
        const auto filas = consulta(*base,
                                    std::string("SELECT m.OBJETO, m.CAMPO, m.DES_CAS, m.DES_EUS, o.DES_CAS AS CAS, "
                                                "o.DES_EUS AS EUS FROM ") +
                                        tabla +
                                        " m JOIN OBJETOS o ON o.OBJETO = m.OBJETO AND o.CAMPO = m.CAMPO "
                                        "WHERE m.OBJETO LIKE 'DEC^_%' ESCAPE '^'",
                                    {"OBJETO", "CAMPO", "DES_CAS", "DES_EUS", "CAS", "EUS"});
        EXPECT_GT(filas.size(), 500u) << tabla;
        for (const auto& f : filas) {
            EXPECT_EQ(f.at("DES_CAS"), f.at("CAS")) << tabla << " " << f.at("OBJETO") << "." << f.at("CAMPO");
            EXPECT_EQ(f.at("DES_EUS"), f.at("EUS")) << tabla << " " << f.at("OBJETO") << "." << f.at("CAMPO");
        }
    }
    const auto mensaje = consulta(*base, "SELECT TXT_CAS, TXT_EUS FROM LISTA_ERRORES WHERE CODIGO = 72",
                                  {"TXT_CAS", "TXT_EUS"});
    ASSERT_EQ(mensaje.size(), 1u);
    for (const char* tabla : {"OBJETOS", "MI_OBJETOS", "MI_OBJETOS1"}) {
        const auto filas = consulta(*base,
                                    std::string("SELECT DES_CAS, DES_EUS FROM ") + tabla +
                                        " WHERE OBJETO = 'DEC_310' AND CAMPO = 'IMP_TRIM_COM'",
                                    {"DES_CAS", "DES_EUS"});
        ASSERT_EQ(filas.size(), 1u) << tabla;
        EXPECT_EQ(filas[0].at("DES_CAS"), "Importe trimestral de las comisiones") << tabla;
        EXPECT_EQ(filas[0].at("DES_EUS"), "Komisioen hiruhileko zenbatekoa") << tabla;
        // The description is put in lower case because the message uses it in mid-sentence. The
        // message itself is searched as it stands, so a capital letter inside the phrase would
        // make this fail.
        EXPECT_NE(mensaje[0].at("TXT_CAS").find(text::lcase(filas[0].at("DES_CAS"))), std::string::npos) << tabla;
        EXPECT_NE(mensaje[0].at("TXT_EUS").find(text::lcase(filas[0].at("DES_EUS"))), std::string::npos) << tabla;
    }
}

TEST(DatosCarga, TheLoadingsMessagesExistInBothLanguages)
{
    auto base = openBuilt("KOVELR09.MDB");
    // Code and type together identify a message. The codes are text with leading zeros, so "050"
    // must be written and quoted in full.
    const std::pair<const char*, const char*> mensajes[] = {
        {"050", "GRV"}, {"051", "GRV"}, {"124", "GRV"}, {"159", "GRV"}, {"183", "GRV"}, {"185", "GRV"},
        {"186", "GRV"}, {"187", "AVI"}, {"431", "GRV"}, {"440", "GRV"}, {"098", "MEN"}, {"099", "MEN"},
    };
    for (const auto& [codigo, tipo] : mensajes) {
        const auto filas = consulta(*base,
                                    std::string("SELECT DES_CAS, DES_EUS FROM MI_MENSAJES WHERE CODIGO = '") + codigo +
                                        "' AND TIPO = '" + tipo + "'",
                                    {"DES_CAS", "DES_EUS"});
        // Exactly one row is required: none would leave the message without text, and two would
        // make it ambiguous. A text made only of blanks counts as missing in either language.
        ASSERT_EQ(filas.size(), 1u) << codigo << " " << tipo;
        EXPECT_FALSE(text::trim(filas[0].at("DES_CAS")).empty()) << codigo;
        EXPECT_FALSE(text::trim(filas[0].at("DES_EUS")).empty()) << codigo;
    }
}

} // namespace
} // namespace tormik::pruebas
