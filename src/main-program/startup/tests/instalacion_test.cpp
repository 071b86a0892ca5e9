// Installation file copies listed in the INI file: placeholders, the list's
// ends, existing destinations left alone.
#include "main-program/startup/instalacion.h"

#include "platform/testing/recording_message_boxes.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace kovel::testing;
namespace fs = std::filesystem;

// Runs clsInstalacion on real files in scratch folders, with an INI file that each test writes or
// leaves absent. The ScopedEnv members point the placeholders at those folders, and the recorded
// boxes tell a silent run from one that reported a failure. The folders are declared before the
// ScopedEnv members because these read their paths while being constructed.
class Instalacion : public ::testing::Test {
protected:
    ScratchFolder programa;
    ScratchFolder sistema;
    ScratchFolder datos;
    ScopedEnv p{"KOVEL_INSTALL_DIR", programa.path()};
    ScopedEnv s{"KOVEL_SYSTEM_DIR", sistema.path()};
    ScopedEnv w{"KOVEL_WINDOWS_DIR", sistema.path() + "/win"};
    RecordingMessageBoxes boxes;
    std::string ini = datos / "KOVEL09.INI";
};

TEST_F(Instalacion, ResolvesPlaceholdersKeepingTheCaseOfTheRest)
{
    clsInstalacion inst(ini);
    struct Caso {
        std::string valor, resuelto, resto;
    };
    const Caso casos[] = {
        {"  ($apppath)\\Lib\\Uno.DLL ", programa.path() + "/Lib/Uno.DLL", "\\Lib\\Uno.DLL"},
        {"($SYSPATH)Dos.ocx", sistema.path() + "/Dos.ocx", "Dos.ocx"},
        {"($WINPATH)\\tres.ini", sistema.path() + "/win/tres.ini", "\\tres.ini"},
        {"x($APPPATH)y", "x($APPPATH)y", "x($APPPATH)y"},
    };
    for (const Caso& c : casos) {
        // The call changes its argument, so each case works on a copy: the full path is returned
        // and v keeps only what followed the placeholder. For "($SYSPATH)Dos.ocx" that is
        // "Dos.ocx"; with a placeholder in mid-text, both come back unchanged.
        std::string v = c.valor;
        EXPECT_EQ(inst.strResolverFichero(v), c.resuelto) << c.valor;
        EXPECT_EQ(v, c.resto);
    }
}

TEST_F(Instalacion, CopiesEachMissingDestinationAndNeverOverwrites)
{
    programa.write("origen.txt", "nuevo");
    sistema.write("existente.txt", "viejo");
    // The blank NombreDestino3 ends the first list, so nunca.txt is not copied. The second
    // section's source does not exist, which is passed over without a box and still gives true.
    writeFile(ini, "[Configuracion]\r\nArchivosInstalacion=2\r\n"
                   "[ArchivosInstalacion1]\r\nNombreOrigen=($APPPATH)origen.txt\r\n"
                   "NombreDestino1=($SYSPATH)copia1.txt\r\nNombreDestino2=($SYSPATH)existente.txt\r\n"
                   "NombreDestino3=  \r\nNombreDestino4=($SYSPATH)nunca.txt\r\n"
                   "[ArchivosInstalacion2]\r\nNombreOrigen=($APPPATH)falta.txt\r\nNombreDestino1=($SYSPATH)x.txt\r\n");
    EXPECT_TRUE(clsInstalacion(ini).booCompletarInstalacion());
    EXPECT_EQ(readFile(sistema / "copia1.txt"), "nuevo");
    EXPECT_EQ(readFile(sistema / "existente.txt"), "viejo");
    EXPECT_FALSE(fs::exists(sistema / "nunca.txt"));
    EXPECT_FALSE(fs::exists(sistema / "x.txt"));
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Instalacion, CountMissingIsNothingAndCountNotANumberFails)
{
    // No INI file has been written yet, so the count is missing and there is nothing to do.
    EXPECT_TRUE(clsInstalacion(ini).booCompletarInstalacion());
    writeFile(ini, "[Configuracion]\r\nArchivosInstalacion=dos\r\n");
    EXPECT_FALSE(clsInstalacion(ini).booCompletarInstalacion());
    // One box for both calls together, so the first one was silent.
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].title, "Completar Instalación");
}

} // namespace
