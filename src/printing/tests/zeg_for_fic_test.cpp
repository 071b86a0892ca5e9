// Fixed-width record layouts: values formatted to their fields, lines built,
// identified and split back, and byte ranges copied out of a file.
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"
#include "printing/zeg_for_fic.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using kovel::CollectionPtr;

// A layout of two records: CAB ("CAB", a 6-digit size, a 4-wide name, a
// rest of the line) and LIN ("LIN", a 3-wide code), both typed by their
// first field.
CollectionPtr formatoDePruebaFIC()
{
    auto f = ZEG_FOR_FIC::colNuevoFormato(" zev ");
    auto cab = ZEG_FOR_FIC::colNuevoRegistro("cab");
    ZEG_FOR_FIC::colNuevoCampo("tipo", "TXT", 3, "CAB", true, cab);
    ZEG_FOR_FIC::colNuevoCampo("tamano", "num", 6, "", false, cab);
    ZEG_FOR_FIC::colNuevoCampo("nombre", "TXT", 4, "", false, cab);
    ZEG_FOR_FIC::colNuevoCampo("resto", "TXT", 0, "", false, cab);
    auto lin = ZEG_FOR_FIC::colNuevoRegistro("LIN");
    ZEG_FOR_FIC::colNuevoCampo("TIPO", "TXT", 3, "lin", true, lin);
    ZEG_FOR_FIC::colNuevoCampo("COD", "TXT", 3, "", false, lin);
    EXPECT_TRUE(ZEG_FOR_FIC::booAgregarRegistro(f, cab));
    EXPECT_TRUE(ZEG_FOR_FIC::booAgregarRegistro(f, lin));
    ZEG_FOR_FIC::ObtenerValoresCalculados(f);
    return f;
}

CollectionPtr campoFIC(const std::string& tipo, std::int32_t ancho)
{
    auto r = ZEG_FOR_FIC::colNuevoRegistro("R");
    return ZEG_FOR_FIC::colNuevoCampo("C", tipo, ancho, "", false, r);
}

TEST(RegistrosAnchoFijo, ValuesAreFormattedToTheirFields)
{
    struct Caso {
        std::string tipo;
        std::int32_t ancho;
        std::string valor, esperado;
    };
    const std::vector<Caso> casos = {
        {"NUM", 6, "-12.50", "001250"},   {"NUM", 6, "1234567", "234567"}, {"num", 3, "", "000"},
        {"NUM", 0, "1.234,5", "12345"},    {"TXT", 3, "  ABCDEFG", "ABC"},  {"TXT", 4, "AB", "AB  "},
        {"TXT", 0, "  libre  ", "libre"},  {"X", 4, "ñandú", "ñand"},      {"TXT", 2, "€", "€ "},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ZEG_FOR_FIC::strValorCampo(campoFIC(c.tipo, c.ancho), c.valor), c.esperado)
            << c.tipo << " " << c.ancho << " " << c.valor;
}

TEST(RegistrosAnchoFijo, LinesAreBuiltIdentifiedAndSplitBack)
{
    kovel::testing::RecordingMessageBoxes cajas;
    const auto f = formatoDePruebaFIC();
    ASSERT_EQ(ZEG_FOR_FIC::colRegistrosFormato(f)->count(), 2);
    const auto cab = ZEG_FOR_FIC::colRecuperarRegistro(f, " cab ");
    ASSERT_NE(cab, nullptr);
    auto valores = kovel::Collection::create();
    valores->add(kovel::Value(std::int32_t(1250)), "TAMANO");
    valores->add(kovel::Value("AB"), "NOMBRE");
    valores->add(kovel::Value("cola de largo libre"), "RESTO");
    const std::string linea = ZEG_FOR_FIC::strGenerarRegistro(cab, valores);
    EXPECT_EQ(linea, "CAB001250AB  cola de largo libre");
    std::string nombre;
    ASSERT_TRUE(ZEG_FOR_FIC::booIdentificarRegistro(f, linea, nombre));
    EXPECT_EQ(nombre, "CAB");
    const auto leidos = ZEG_FOR_FIC::colValoresRegistro(linea, cab);
    EXPECT_EQ(leidos->item("TAMANO").toText(), "001250");
    EXPECT_EQ(leidos->item("NOMBRE").toText(), "AB");
    EXPECT_EQ(leidos->item("RESTO").toText(), "cola de largo libre");
    EXPECT_TRUE(cajas.boxes().empty());

    struct Caso {
        std::string linea;
        bool identificada;
        std::string registro;
    };
    const std::vector<Caso> casos = {{"LIN123", true, "LIN"}, {"lin123", false, ""}, {"Cab000001", false, ""},
                                     {"CA", false, ""}, {"", false, ""}};
    for (const auto& c : casos) {
        std::string r;
        EXPECT_EQ(ZEG_FOR_FIC::booIdentificarRegistro(f, c.linea, r), c.identificada) << c.linea;
        EXPECT_EQ(r, c.registro);
    }

    // Short lines: a field past the end is empty, one cut is trimmed.
    const auto corta = ZEG_FOR_FIC::colValoresRegistro("CAB0012", cab);
    EXPECT_EQ(corta->item("TAMANO").toText(), "0012");
    EXPECT_EQ(corta->item("NOMBRE").toText(), "");
    EXPECT_EQ(corta->item("RESTO").toText(), "");
}

TEST(RegistrosAnchoFijo, AMissingValueStillGivesAFullLineAfterTwoBoxes)
{
    kovel::testing::RecordingMessageBoxes cajas;
    const auto f = formatoDePruebaFIC();
    const std::string linea = ZEG_FOR_FIC::strGenerarRegistro(ZEG_FOR_FIC::colRecuperarRegistro(f, "CAB"),
                                                              kovel::Collection::create());
    EXPECT_EQ(linea, "CAB000000    ");
    EXPECT_EQ(cajas.boxes().size(), 6u);   // two for each of the three missing values
    EXPECT_EQ(cajas.boxes()[1].text, "No se pudo recuperar el valor del campo 'TAMANO'.");
}

TEST(RegistrosAnchoFijo, ARecordWithoutTypeFieldsMatchesEveryLineAndDuplicatesAreRefused)
{
    kovel::testing::RecordingMessageBoxes cajas;
    auto f = ZEG_FOR_FIC::colNuevoFormato("ZEV");
    auto libre = ZEG_FOR_FIC::colNuevoRegistro("AAA");
    ZEG_FOR_FIC::colNuevoCampo("X", "TXT", 2, "", false, libre);
    EXPECT_EQ(ZEG_FOR_FIC::colNuevoCampo("x", "TXT", 2, "", false, libre), nullptr);
    EXPECT_TRUE(ZEG_FOR_FIC::booAgregarRegistro(f, libre));
    EXPECT_FALSE(ZEG_FOR_FIC::booAgregarRegistro(f, ZEG_FOR_FIC::colNuevoRegistro("aaa")));
    EXPECT_EQ(cajas.titles(), (std::vector<std::string>{"booAgregarCampo", "booAgregarRegistro"}));
    ZEG_FOR_FIC::ObtenerValoresCalculados(f);
    std::string r;
    EXPECT_TRUE(ZEG_FOR_FIC::booIdentificarRegistro(f, "cualquier cosa", r));
    EXPECT_EQ(r, "AAA");
    // A layout without records identifies nothing.
    EXPECT_FALSE(ZEG_FOR_FIC::booIdentificarRegistro(ZEG_FOR_FIC::colNuevoFormato("ZEV"), "CAB", r));
}

TEST(RegistrosAnchoFijo, ByteRangesAreCopiedWholeOrNotAtAll)
{
    kovel::testing::ScratchFolder carpeta;
    kovel::testing::RecordingMessageBoxes cajas;
    std::string bytes(12000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 + 3);
    const std::string origen = carpeta.write("origen.bin", bytes);
    struct Caso {
        std::int64_t inicio, largo;
        bool bien;
    };
    const std::vector<Caso> casos = {{1, 0, true},      {1, 5000, true},     {3, 10001, true},  {1, 12000, true},
                                     {2, 12000, false}, {11990, 20, false}, {0, 10, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.inicio) + "+" + std::to_string(c.largo));
        std::string destino = carpeta / "destino.bin";
        kovel::testing::writeFile(destino, "anterior");
        EXPECT_EQ(ZEG_FOR_FIC::booExtraerCadenadeFichero(origen, c.inicio, c.largo, destino), c.bien);
        if (c.bien) {
            EXPECT_EQ(kovel::testing::readFile(destino), bytes.substr(static_cast<std::size_t>(c.inicio - 1),
                                                                      static_cast<std::size_t>(c.largo)));
            EXPECT_EQ(kovel::testing::fileMode(destino), 0600u);
        } else {
            EXPECT_FALSE(std::filesystem::exists(destino));
        }
    }
    // Without a destination a temporary is made, and handed back.
    kovel::testing::ScopedEnv tmp("TMPDIR", carpeta.path());
    std::string temporal;
    EXPECT_TRUE(ZEG_FOR_FIC::booExtraerCadenadeFichero(origen, 1, 10, temporal));
    EXPECT_EQ(kovel::testing::readFile(temporal), bytes.substr(0, 10));
    std::filesystem::remove(temporal);
}

} // namespace
