// The print module started and waited for: a blank line starts nothing, the
// call returns only once the program has ended, a program that is missing
// gives its box and False; the notice of direct debits and payment letters.
#include "filing/operaciones_presentacion.h"

#include "platform/paths.h"
#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <vector>

namespace {

namespace t = kovel::testing;

TEST(ModuloImpresion, ABlankLineStartsNothingAndAnswersTrue)
{
    t::RecordingMessageBoxes cajas;
    EXPECT_TRUE(gpre::booLlamarModuloImpresion(""));
    EXPECT_TRUE(gpre::booLlamarModuloImpresion("    "));
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(ModuloImpresion, ReturnsOnlyAfterTheProgramHasEndedWhateverItsExitCode)
{
    t::ScratchFolder raiz;
    const std::string carpeta = raiz / "con blanco";
    std::filesystem::create_directories(carpeta);
    // Writes its mark only after a pause, then fails: the answer is True all the same.
    const std::string programa = carpeta + "/modulo lento";
    t::writeFile(programa, "#!/bin/sh\nsleep 0.3\nprintf hecho > \"$1\"\nexit 3\n");
    ::chmod(programa.c_str(), 0700);
    const std::string marca = carpeta + "/marca de fin";

    t::RecordingMessageBoxes cajas;
    EXPECT_TRUE(gpre::booLlamarModuloImpresion("\"" + programa + "\" \"" + marca + "\""));
    EXPECT_EQ(t::readFile(marca), "hecho");
    EXPECT_TRUE(cajas.boxes().empty());
}

// Whatever way the print module ends, its working files (tax numbers and
// amounts of returns) do not outlive the call: here it is killed half-way,
// after writing them where it writes them, in its temporary folder.
TEST(ModuloImpresion, AKilledProgramLeavesNothingInTheTemporaryFolder)
{
    t::ScratchFolder raiz;
    const std::string temporal = raiz / "tmp";
    std::filesystem::create_directories(temporal);
    const t::ScopedEnv tmpdir("TMPDIR", temporal);
    const auto listado = [&] {
        std::vector<std::string> r;
        for (const auto& e : std::filesystem::recursive_directory_iterator(temporal))
            r.push_back(e.path().string());
        std::sort(r.begin(), r.end());
        return r;
    };
    const std::string nuestra = kovel::paths::tempFolder();
    t::writeFile(nuestra + "/ZEV0001.TMP", "parámetros de la ejecución");
    const auto antes = listado();

    const std::string programa = raiz / "modulo";
    t::writeFile(programa, "#!/bin/sh\n"
                           "w=\"$TMPDIR/kovel-$(id -u)\"\n"
                           "mkdir -p -m 700 \"$w/ZEV/P961000\"\n"
                           "printf '12345678Z 303 160,00' > \"$w/ZEV/P961000/T0000001.TMP\"\n"
                           "printf 'traza' > \"$w/TORMIK09.TXT\"\n"
                           "printf 'datos' > \"$w/ZEV9F31.TMP\"\n"
                           "printf \"$w\" > \"$1\"\n"
                           "kill -9 $$\n");
    ::chmod(programa.c_str(), 0700);
    const std::string marca = raiz / "carpeta del modulo";
    t::RecordingMessageBoxes cajas;
    EXPECT_TRUE(gpre::booLlamarModuloImpresion("\"" + programa + "\" \"" + marca + "\""));
    // It did work in a folder of its own inside ours, and that is gone.
    const std::string suya = t::readFile(marca);
    EXPECT_EQ(suya.rfind(nuestra + "/ZEVMOD-", 0), 0u) << suya;
    EXPECT_FALSE(std::filesystem::exists(suya));
    EXPECT_EQ(listado(), antes);
    EXPECT_TRUE(cajas.boxes().empty());
}

TEST(ModuloImpresion, AMissingProgramGivesItsBoxAndFalse)
{
    t::ScratchFolder raiz;
    t::RecordingMessageBoxes cajas;
    EXPECT_FALSE(gpre::booLlamarModuloImpresion("\"" + raiz / "MODIMP/no existe" + "\" \"" + raiz / "ZEV0001.TMP" +
                                                "\""));
    ASSERT_EQ(cajas.boxes().size(), 1u);
    EXPECT_EQ(cajas.boxes()[0].title, "booLanzarProceso");
    EXPECT_EQ(cajas.boxes()[0].icon, kovel::MsgIcon::Information);
}

TEST(ModuloImpresion, NoticeOfDirectDebitsAndPaymentLetters)
{
    const struct {
        int domi, cp;
        const char* esperado;
    } casos[] = {{0, 0, ""},
                 {3, 0, "Domiciliadas: 3\r\n"},
                 {0, 2, "Carta de pago: 2"},
                 {3, 2, "Domiciliadas: 3\r\nCarta de pago: 2"},
                 {-1, 2, "Carta de pago: 2"}};
    for (const auto& c : casos)
        EXPECT_EQ(gpre::strAvisoDomiciliacionCartaPago("Domiciliadas: ", "Carta de pago: ",
                                                       static_cast<std::int16_t>(c.domi),
                                                       static_cast<std::int16_t>(c.cp)),
                  c.esperado);
}

} // namespace
