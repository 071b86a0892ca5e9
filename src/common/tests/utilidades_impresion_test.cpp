// Tests of the print module's helpers: decimal point of a file amount, file
// amounts in euros and in whole units, the folder above a path, marks, and
// the shortening of a path for a printed sheet, with the edge cases of each
// rule (a text as long as its decimals, a path exactly at the maximum).
#include "common/fcc.h"
#include "common/zeg_fic.h"
#include "common/zeg_for.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/values.h"

#include <gtest/gtest.h>

namespace {

using kovel::testing::money;

struct CasoSeparador {
    std::string numero;
    int decimales;
    std::string esperado;
};

TEST(InsertarSeparadorDecimales, PutsTheSeparatorBeforeTheLastPositions)
{
    const CasoSeparador casos[] = {
        {"12345", 2, "123.45"}, {"5", 2, "0.05"},       {"45", 2, ".45"},   {" 0012345 ", 2, "00123.45"},
        {"-12", 2, "-.12"},     {"123", 0, "123"},      {"123", -1, "123"}, {"", 2, "0.00"},
        {"12345", 3, "12.345"}, {"ñ12", 2, "ñ.12"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ZEG_FOR::insertarseparadordecimales(c.numero, ".", static_cast<std::int16_t>(c.decimales)),
                  c.esperado)
            << c.numero << " / " << c.decimales;
}

TEST(CurFicVal, EurosHaveTwoImpliedDecimalsOtherCodesNone)
{
    kovel::testing::RecordingMessageBoxes cajas;
    EXPECT_EQ(ZEG_FOR::curFic_VAL("0000012345", "E"), money("123.45"));
    EXPECT_EQ(ZEG_FOR::curFic_VAL("0000012345", "P"), money("12345"));
    EXPECT_EQ(ZEG_FOR::curFic_VAL("5", "E"), money("0.05"));
    EXPECT_EQ(ZEG_FOR::curFic_VAL("", "P"), money("0"));
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(CarpetaSuperior, GivesTheFolderAboveAPath)
{
    const std::pair<std::string, std::string> casos[] = {
        {"C:\\A\\MODIMP", "C:\\A"}, {"C:\\MODIMP", "C:"},     {"MODIMP", ""},
        {"C:\\A\\B\\", "C:\\A"},    {"C:\\A\\B\\\\", "C:\\A"}, {"", ""},
        {"\\MODIMP", ""},           {"/opt/kovel/tormik", "/opt/kovel"}, {"/tormik", ""},
    };
    for (const auto& [ruta, esperado] : casos)
        EXPECT_EQ(ZEG_FIC::strCarpetaSuperior(ruta), esperado) << ruta;
}

TEST(ValorMarcado, SOrXTrimmedAndInAnyCase)
{
    EXPECT_TRUE(FCC::booValorMarcado(" x "));
    EXPECT_TRUE(FCC::booValorMarcado("S"));
    EXPECT_TRUE(FCC::booValorMarcado("s"));
    EXPECT_FALSE(FCC::booValorMarcado("N"));
    EXPECT_FALSE(FCC::booValorMarcado("SI"));
    EXPECT_FALSE(FCC::booValorMarcado(""));
    EXPECT_EQ(FCC::strRecortar("  a b  "), "a b");
}

struct CasoAbreviar {
    std::string ruta;
    int maximo;
    std::string esperado;
};

TEST(AbreviarRuta, ShortensByTheFirstRuleThatApplies)
{
    const CasoAbreviar casos[] = {
        // The name alone is too long.
        {"C:\\X\\FICHEROS.TXT", 5, "#####"},
        // Shorter than the maximum: unchanged.
        {"C:\\A\\F.TXT", 20, "C:\\A\\F.TXT"},
        // Exactly at the maximum: shortened all the same.
        {"C:\\AB\\F.TXT", 11, "C:\\...F.TXT"},
        // First part, four characters and the name do not fit: the name.
        {"C:\\Datos\\FICHERO.TXT", 16, "FICHERO.TXT"},
        {"C:\\Datos\\Presentaciones\\2010\\FICHERO.TXT", 20, "C:\\...10\\FICHERO.TXT"},
        // A native path keeps its own separator.
        {"/home/usuaria/presentaciones/2010/FICHERO.303", 24, "/...nes/2010/FICHERO.303"},
        // A name without any separator is its own first part.
        {"FICHERO_MUY_LARGO.TXT", 21, "FICHERO_MUY_LARGO.TXT"},
    };
    for (const auto& c : casos) {
        const std::string r = FCC::strAbreviarRuta(c.ruta, c.maximo);
        EXPECT_EQ(r, c.esperado) << c.ruta << " / " << c.maximo;
        EXPECT_LE(static_cast<int>(r.size()), c.maximo) << c.ruta;
    }
}

} // namespace
