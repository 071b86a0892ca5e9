// The shipped rows the loading relies on, held to the code: every mapped
// field of the data file names a property of the twelve objects, every box
// lands in a property whose TIPO_EXT accepts the kind the main program
// writes for it, the box kinds have their value widths, implied-decimal
// fields are wider than their decimals, counters are unique across the
// twelve objects, and every message the loading enters exists in both
// languages.
#include "platform/recordset.h"
#include "platform/testing/databases.h"
#include "platform/text.h"
#include "print-module/comun/cls_comun.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace tormik::pruebas {
namespace {

using kovel::testing::openBuilt;
namespace text = kovel::text;

struct Propiedad {
    std::string tipo, tipoDato, tipoExt;
    long decimales = 0;
};

using Filas = std::vector<std::map<std::string, std::string>>;

Filas consulta(kovel::db::Database& base, const std::string& sql, std::initializer_list<const char*> columnas)
{
    kovel::db::DbError error;
    auto rs = base.openRecordset(sql, kovel::db::RecordsetType::ForwardOnly, error);
    EXPECT_TRUE(rs) << error.description;
    Filas filas;
    for (; rs && !rs->eof(); rs->moveNext()) {
        std::map<std::string, std::string> fila;
        for (const char* c : columnas)
            fila[c] = rs->field(c).toText();
        filas.push_back(fila);
    }
    return filas;
}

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
        porObjeto[clave.substr(0, clave.find('.'))]++;
        EXPECT_TRUE(p.tipo == "CUR" || p.tipo == "LNG" || p.tipo == "BOO" || p.tipo == "STR") << clave;
        // Marks are Booleans shown as "X".
        EXPECT_EQ(p.tipo == "BOO", p.tipoDato == "LOGICO") << clave;
    }
    for (const auto& nombre : clsComun::NombresObjetos())
        EXPECT_GT(porObjeto[nombre], 0) << nombre;
    EXPECT_EQ(porObjeto.size(), clsComun::NombresObjetos().size());

    std::map<std::string, std::string> contadores;
    for (auto& f : consulta(*base, "SELECT OBJETO, CAMPO, CONTADOR FROM MI_OBJETOS WHERE CONTADOR <> 0",
                            {"OBJETO", "CAMPO", "CONTADOR"})) {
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
    EXPECT_GT(campos.size(), 40u);
    for (auto f : campos) {
        const std::string tipo = text::ucaseTrim(f["TIPO_REG"]);
        const std::string base = text::ucaseTrim(f["OBJETO"]) + "." + text::ucaseTrim(f["PROPIEDAD"]);
        // Prorrata rows load under the property and the row number.
        std::vector<std::string> nombres;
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
            ASSERT_NE(it, props.end()) << tipo << "." << f["NOMBRE"] << " -> " << nombre;
            // Amounts of these objects carry implied decimals: the field must be wider.
            if (it->second.tipo == "CUR" && (tipo[0] == 'T' || tipo[0] == 'E')) {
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
    if (tipoDato == "IMPORTE") return "P00IM";
    if (tipoDato == "MARCA") return "P00MR";
    if (tipoDato == "ENTERO") return "P00N0";
    if (tipoDato == "TEXTO") return "P00TX";
    if (tipoDato == "EPIGRAFE") return "P00EP";
    if (tipoDato == "PORCENTAJE") return decimales == 2 ? "P00P2" : "P00P3";
    if (tipoDato == "REAL") return decimales == 2 ? "P00D2" : decimales == 3 ? "P00P3" : "";
    return "";
}

TEST(DatosCarga, EveryBoxLandsInAPropertyThatAcceptsItsKind)
{
    auto base = openBuilt("KOVELR09.MDB");
    const auto props = propiedades(*base);
    int casillas = 0;
    for (const char* tabla : {"MODELO_PARTIDAS", "MODELO_PARTIDAS_AUX"}) {
        for (auto f : consulta(*base,
                               std::string("SELECT m.MODELO, m.PARTIDA, m.OBJETO, m.PROPIEDAD, m.MI_OBJETO, "
                                           "m.MI_PROPIEDAD, o.TIPO_DATO, o.DECIMALES FROM ") +
                                   tabla + " m LEFT JOIN OBJETOS o ON o.OBJETO = m.OBJETO AND o.CAMPO = m.PROPIEDAD",
                               {"MODELO", "PARTIDA", "OBJETO", "PROPIEDAD", "MI_OBJETO", "MI_PROPIEDAD", "TIPO_DATO",
                                "DECIMALES"})) {
            ++casillas;
            const bool propia = !text::trim(f["MI_OBJETO"]).empty();
            const std::string destino = text::ucaseTrim(propia ? f["MI_OBJETO"] : f["OBJETO"]) + "." +
                                        text::ucaseTrim(propia ? f["MI_PROPIEDAD"] : f["PROPIEDAD"]);
            const std::string donde = std::string(tabla) + " " + f["MODELO"] + "/" + f["PARTIDA"] + " " + destino;
            const auto it = props.find(destino);
            ASSERT_NE(it, props.end()) << donde;
            const std::string esperada = clase(text::ucaseTrim(f["TIPO_DATO"]), std::atol(f["DECIMALES"].c_str()));
            ASSERT_FALSE(esperada.empty()) << donde;
            bool admitida = false;
            for (const auto& pieza : text::split(it->second.tipoExt, ","))
                admitida = admitida || text::ucaseTrim(pieza) == esperada;
            EXPECT_TRUE(admitida) << donde << ": " << esperada << " not in '" << it->second.tipoExt << "'";
        }
    }
    EXPECT_GT(casillas, 100);
}

TEST(DatosCarga, BoxKindsHaveTheirValueWidths)
{
    auto base = openBuilt("KOVELR09.MDB");
    const std::map<std::string, long> anchos = {{"P00IM", 16}, {"P00N0", 15}, {"P00P2", 6}, {"P00P3", 7},
                                                {"P00D2", 14}, {"P00D3", 15}, {"P00MR", 1}, {"P00EP", 7},
                                                {"P00TX", 40}, {"P00FE", 10}};
    for (const auto& [tipo, ancho] : anchos) {
        const auto filas = consulta(*base,
                                    "SELECT ORDEN, NOMBRE, LONGITUD FROM MI_FORMATO_ENTRADA WHERE TIPO_REG = '" + tipo +
                                        "' ORDER BY ORDEN",
                                    {"ORDEN", "NOMBRE", "LONGITUD"});
        ASSERT_GE(filas.size(), 3u) << tipo;
        EXPECT_EQ(filas[0].at("NOMBRE"), "TIPO_REG") << tipo;
        EXPECT_EQ(filas[1].at("LONGITUD"), "5") << tipo << ": the box number";
        long suma = 0;
        for (std::size_t i = 2; i < filas.size(); ++i)
            suma += std::atol(filas[i].at("LONGITUD").c_str());
        EXPECT_EQ(suma, ancho) << tipo;
    }
}

TEST(DatosCarga, TheLoadingsMessagesExistInBothLanguages)
{
    auto base = openBuilt("KOVELR09.MDB");
    const std::pair<const char*, const char*> mensajes[] = {
        {"050", "GRV"}, {"051", "GRV"}, {"124", "GRV"}, {"159", "GRV"}, {"183", "GRV"}, {"185", "GRV"},
        {"186", "GRV"}, {"187", "AVI"}, {"431", "GRV"}, {"440", "GRV"}, {"098", "MEN"}, {"099", "MEN"},
    };
    for (const auto& [codigo, tipo] : mensajes) {
        const auto filas = consulta(*base,
                                    std::string("SELECT DES_CAS, DES_EUS FROM MI_MENSAJES WHERE CODIGO = '") + codigo +
                                        "' AND TIPO = '" + tipo + "'",
                                    {"DES_CAS", "DES_EUS"});
        ASSERT_EQ(filas.size(), 1u) << codigo << " " << tipo;
        EXPECT_FALSE(text::trim(filas[0].at("DES_CAS")).empty()) << codigo;
        EXPECT_FALSE(text::trim(filas[0].at("DES_EUS")).empty()) << codigo;
    }
}

} // namespace
} // namespace tormik::pruebas
