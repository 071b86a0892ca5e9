// A declaration written with the record processor from values at their
// widest (negative amounts, implied decimals, marks, long numbers, texts with
// "ñ", "€" and tabs), filed as the data file is (Windows-1252, CR LF), read
// back line by line as the run reads it (code page, host characters), then
// checked and loaded: every value arrives as the host conversion leaves it.
#include "entorno.h"

#include "platform/codepage.h"
#include "platform/testing/values.h"
#include "platform/text.h"
#include "print-module/core/funciones_basicas.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tormik::pruebas {
namespace {

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::Value;
using kovel::testing::money;

// What the run makes of a text: the record processor writes a text field
// without its tabs, the run reads it in host characters, the loading trims.
std::string comoHost(std::string texto)
{
    texto = kovel::text::replace(texto, "\t", "");
    // Changes the text in place. The tabs are already gone by now, as they are when the record is
    // written.
    FuncionesBasicas::booConvertirHostTodo(texto);
    return kovel::text::trim(texto);
}

// The data file's lines as the run reads them.
CollectionPtr leerComoLaEjecucion(const std::string& ruta)
{
    // Binary mode keeps the CR LF pairs as they are; text mode on Windows would turn them into LF
    // and the search below would find none.
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string bytes = ss.str();
    auto grupo = Collection::create();
    std::size_t inicio = 0;
    while (inicio < bytes.size()) {
        std::size_t fin = bytes.find("\r\n", inicio);
        // The last line may lack its CR LF and then runs to the end of the file. With "AB", CR LF,
        // "CD", the first line ends at 2, the next starts at 4 and ends at 6, and the start moves
        // to 8, past the end. A closing CR LF adds no empty record.
        if (fin == std::string::npos)
            fin = bytes.size();
        // The line is cut in Windows-1252 bytes and only then turned into UTF-8, so the positions
        // found above stay valid.
        std::string linea = kovel::codepage::toUtf8Lossy(bytes.substr(inicio, fin - inicio),
                                                         kovel::codepage::CodePage::Windows1252);
        EXPECT_TRUE(FuncionesBasicas::booConvertirHostTodo(linea));
        grupo->add(Value(linea));
        inicio = fin + 2;
    }
    return grupo;
}

TEST(IdaVuelta, WidestValuesComeBackAsTheHostConversionLeavesThem)
{
    Entorno e;
    const std::string nombre = "Ñandú Ibáñez\tPeña, 20€ S.L. " + std::string(32, 'x');
    // The length is counted in characters, not bytes: 28 in the text, with its tab, plus 32 of
    // filling make 60. In UTF-8 the accented letters and the euro sign take more than one byte
    // each.
    ASSERT_EQ(kovel::text::len(nombre), 60);
    // 15 characters and 35 of filling make 50, so the cut to 50 made further down loses nothing.
    const std::string via = "Kale Nagusia, \xC3\xB1" + std::string(35, 'z');   // "ñ" and filling
    const std::string actividad = "Comercio al por menor\t€ " + std::string(76, 'a');

    auto registros = Collection::create();
    // Builds each record from its values and keeps the order of the calls, which becomes the order
    // of the lines in the file.
    auto agregar = [&](const std::string& tipo, std::initializer_list<std::string> v) {
        registros->add(Value(e.registro(tipo, v)));
    };
    agregar("R01", {"303", "9999", "12M", "999"});
    agregar("R02", {"B99999999", nombre, kovel::text::left(via, 50), "3B", "1", "10", "IZ", "999", "Bilbo",
                    "48999", "NORVELIA", "724", "999999999", "correo@ejemplo.eus"});
    agregar("R03", {"9999", "9999", "99", "9999999999"});
    agregar("R04", {"REF-ÑÇ-2010-0000001", std::string(80, 'p')});
    agregar("R05", {"X", "S", "N", "", "x", "s", "31-12-2010", "31-12-2010", "Diciembre", "Situación", "Egoera", "S", ""});
    agregar("R06", {"1123456", actividad, "X", "", "A99999999", "9999999999", "S", std::string(60, 'c'),
                    "999999999"});
    // The sign is a field of its own and the last two digits are decimals: fifteen nines with "-"
    // come back as -9999999999999.99, and the single 1 as 0.01.
    agregar("P00IM", {"3", "-", "999999999999999"});
    agregar("P00IM", {"4", "+", "000000000000001"});
    agregar("P00MR", {"101", "X"});
    // The largest value that a 32-bit signed integer can hold, which is the type expected when it
    // is read back.
    agregar("P00N0", {"103", "+", "00002147483647"});
    auto archivo = e.carpeta / "ZEVDAT.TXT";
    // This test writes the file with false and the next one with true, so the reader is used with
    // both settings.
    bool sinSalto = false;
    ASSERT_TRUE(e.s.objProcesadorFicheros->booCOL_FTX(archivo, registros, sinSalto));

    auto grupo = leerComoLaEjecucion(archivo);
    // Makes sure that writing and splitting kept one line per record before any content is looked
    // at.
    ASSERT_EQ(grupo->count(), registros->count());
    // The steps follow one another on the same group, first format, then conditions, then loading.
    // Each is an ASSERT because the later ones mean little once one has failed.
    ASSERT_TRUE(QORIKA::booComprobarFormatoRegistros(e.s, grupo, e.errores, e.referencia)) << e.descripciones()[0];
    ASSERT_TRUE(QORIKA::booComprobarCondicionesRegistros(e.s, grupo, e.errores, e.referencia));
    ASSERT_TRUE(e.cargar(grupo));
    EXPECT_EQ(e.errores->count(), 0);

    EXPECT_EQ(e.valor("DECLARACION", "EJERCICIO"), Value(std::int32_t(9999)));
    EXPECT_EQ(e.valor("DECLARACION", "SECUENCIA"), Value(std::int32_t(999)));
    EXPECT_EQ(e.valor("DECLARACION", "PERIODO").toText(), "12M");
    // The expected texts go through comoHost rather than being compared with the originals, since
    // the tab and the special characters don't survive unchanged.
    EXPECT_EQ(e.valor("DECLARANTE", "NOMBRE").toText(), comoHost(nombre));
    EXPECT_EQ(e.valor("DECLARANTE", "VIA").toText(), comoHost(kovel::text::left(via, 50)));
    EXPECT_EQ(e.valor("DECLARANTE", "PROVINCIA").toText(), "NORVELIA");
    EXPECT_EQ(e.valor("DECLARANTE", "NUMCTA").toText(), "9999999999");
    EXPECT_EQ(e.valor("DECLARACION", "REF_DECL").toText(), comoHost("REF-ÑÇ-2010-0000001"));
    // Marks are written as letters or left empty and arrive as booleans; the record mixes both
    // kinds, in capitals and small letters, so true and false are both seen.
    EXPECT_EQ(e.valor("DECLARACION", "RDM"), Value(true));
    EXPECT_EQ(e.valor("DECLARACION", "ST_SIMP"), Value(true));
    EXPECT_EQ(e.valor("DECLARACION", "ST_GRANEMP"), Value(false));
    EXPECT_EQ(e.valor("DECLARACION", "ST_RES"), Value(false));
    EXPECT_EQ(e.valor("DECLARACION", "ST_GRUPO"), Value(true));
    EXPECT_EQ(e.valor("DECLARACION", "SOL_APLAZ"), Value(true));
    EXPECT_EQ(e.valor("DECLARACION", "REC_DEUDA"), Value(false));
    EXPECT_EQ(e.valor("DECLARANTE", "ACT_DES").toText(), comoHost(actividad));
    EXPECT_EQ(e.valor("DECLARANTE", "MR_DOMINANTE"), Value(true));
    EXPECT_EQ(e.valor("DECLARANTE", "REG_ESPECIAL"), Value(true));
    EXPECT_EQ(e.valor("DECLARACION", "RG_BI4"), Value(money("-9999999999999.99")));
    EXPECT_EQ(e.valor("DECLARACION", "RG_CT4"), Value(money("0.01")));
    EXPECT_EQ(e.valor("DEC_303", "PR_GNAL"), Value(true));
    // Arrives as an integer, without the two implied decimals that the amounts have.
    EXPECT_EQ(e.valor("DEC_303", "POR_PRORR_ENT"), Value(std::int32_t(2147483647)));
}

TEST(IdaVuelta, GroupEntitiesAndInvoiceSeriesAtTheirWidest)
{
    Entorno e;
    auto registros = Collection::create();
    auto agregar = [&](const std::string& tipo, std::initializer_list<std::string> v) {
        registros->add(Value(e.registro(tipo, v)));
    };
    agregar("R01", {"353", "2010", "12M", "1"});
    agregar("R05", {"", "", "", "", "", "", "", "", "", "", ""});
    // The dominant entity, with its tax number in small letters, which is expected back in
    // capitals. The share 100000 has three implied decimals and gives 100.
    agregar("E01", {"X", "a9999999z", "100000", "-", "999999999999999", "W99999999"});
    // The widest share, 999999, is read as "999,999", and the tax number starts with a letter
    // outside ASCII to take it through the host conversion.
    agregar("E01", {"", "ñ9999999Z", "999999", "-", "999999999999999", "W12345678"});
    agregar("F01", {"E", "SERIE-Ñ€", "999999999", "999999999"});
    auto archivo = e.carpeta / "ZEVDAT.TXT";
    bool sinSalto = true;
    ASSERT_TRUE(e.s.objProcesadorFicheros->booCOL_FTX(archivo, registros, sinSalto));
    auto grupo = leerComoLaEjecucion(archivo);
    ASSERT_TRUE(QORIKA::booComprobarFormatoRegistros(e.s, grupo, e.errores, e.referencia));
    ASSERT_TRUE(e.cargar(grupo, "353"));
    EXPECT_EQ(e.valor("DEC_353", "NIF_DOM").toText(), "A9999999Z");
    EXPECT_EQ(e.valor("DEC_353", "RDO_322_DOM"), Value(money("-9999999999999.99")));
    // The screen form of the widest negative result, with its thousands separators, so it is
    // longer than the fifteen digits in the record.
    EXPECT_EQ(e.valor("DEC_353", "RDO_322_DOM_XML").toText(), "-9.999.999.999.999,99");
    EXPECT_EQ(e.valor("DEC_353", "PARTICIP_DOM"), Value(money("100")));
    // Of the two entity records only the one that isn't dominant reaches the model object.
    ASSERT_EQ(e.declaracion->entidades.size(), 1u);
    EXPECT_EQ(e.declaracion->entidades[0]->strValor("NIF"), comoHost("ñ9999999Z"));
    EXPECT_EQ(e.declaracion->entidades[0]->strValor("PARTICIP"), "999,999");
    EXPECT_EQ(e.declaracion->entidades[0]->strValor("RDO_322"), "-9.999.999.999.999,99");
    // The series keeps its width as the record holds it.
    EXPECT_EQ(kovel::text::trim(e.valor("FACTURAS", "EMI_SERIE_01").toText()), comoHost("SERIE-Ñ€"));
    // Nine nines still fit in a 32-bit integer, so the last number of the series keeps all its
    // digits.
    EXPECT_EQ(e.valor("FACTURAS", "EMI_FIN_01"), Value(std::int32_t(999999999)));
}

} // namespace
} // namespace tormik::pruebas
