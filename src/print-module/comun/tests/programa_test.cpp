// The built print-module program, started as the main program starts it
// (a parameter file, an install folder holding the read database, a data
// folder), on data files of its own, with this library's steps plugged in:
// a declaration of a model the program does not handle is refused ("005")
// and closed ("099") without any of its records being loaded, and a
// declaration whose records fail their formats is closed the same way after
// one entry per fault.
#include "platform/process.h"
#include "platform/testing/databases.h"
#include "platform/testing/scratch_folder.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tormik::pruebas {
namespace {

namespace t = kovel::testing;

struct Ejecucion {
    t::ScratchFolder carpeta;
    std::unique_ptr<t::ScopedEnv> instalacion, datos, plataforma;

    Ejecucion()
    {
        std::filesystem::create_directories(carpeta / "instalacion");
        std::filesystem::create_directories(carpeta / "datos");
        instalacion = std::make_unique<t::ScopedEnv>("KOVEL_INSTALL_DIR", carpeta / "instalacion");
        datos = std::make_unique<t::ScopedEnv>("KOVEL_DATA_DIR", carpeta / "datos");
        plataforma = std::make_unique<t::ScopedEnv>("QT_QPA_PLATFORM", "offscreen");
        std::filesystem::copy_file(t::builtDatabase("KOVELR09.MDB"), carpeta / "instalacion/KOVELR09.MDB");
    }

    // Runs the program on the records; gives the codes of the error file.
    std::vector<std::string> ejecutar(const std::vector<std::string>& registros, int& salida)
    {
        std::string texto;
        for (const auto& r : registros)
            texto += r + "\r\n";
        t::writeFile(carpeta / "ZEVDATOS.TXT", texto);
        const std::string parametros = "[Parametros]\r\nFICHERODATOS=" + (carpeta / "ZEVDATOS.TXT") +
                                       "\r\nFICHEROERRORES=" + (carpeta / "ZEVERRORES.TXT") +
                                       "\r\nFICHEROINTERNET=\r\nCOPIASINTERESADO=1\r\nCOPIASADMINISTRACION=1\r\n"
                                       "IMPRESORA=PDF\r\nZEV=S\r\nIDIOMA=C\r\nTIPO_ORIGEN=I\r\nPREVISUALIZAR=\r\n";
        t::writeFile(carpeta / "ZEV0001.TMP", parametros);
        const auto resultado = kovel::process::run({TORMIK09_PROGRAMA, carpeta / "ZEV0001.TMP"});
        salida = resultado.value_or(-1);
        std::ifstream f(carpeta / "ZEVERRORES.TXT", std::ios::binary);
        std::vector<std::string> codigos;
        std::string linea;
        while (std::getline(f, linea)) {
            // Number (7), blank, reference (20), blank, code (3), blank, type.
            if (linea.size() >= 40 && kovel::text::trim(linea.substr(33, 7)) != "-----")
                codigos.push_back(linea.substr(29, 3));
        }
        return codigos;
    }
};

std::string r01Programa(const std::string& modelo)
{
    return "R01" + modelo + "2010" + "1T " + "001";
}

std::string r05Programa()
{
    return "R05" + std::string(186, ' ');
}

TEST(Programa, AModelThatIsNotHandledIsRefusedBeforeAnythingIsLoaded)
{
    Ejecucion e;
    int salida = -1;
    // A box record that could not load (no box 9999) proves nothing was loaded.
    const auto codigos = e.ejecutar({r01Programa("304"), r05Programa(), "P00IM09999+000000000000100"}, salida);
    EXPECT_NE(salida, 0);
    EXPECT_NE(std::find(codigos.begin(), codigos.end(), "005"), codigos.end());
    EXPECT_NE(std::find(codigos.begin(), codigos.end(), "099"), codigos.end());
    for (const char* carga : {"050", "159", "183", "186"})
        EXPECT_EQ(std::find(codigos.begin(), codigos.end(), carga), codigos.end()) << carga;
}

TEST(Programa, RecordFaultsAreEnteredOneEachAndTheDeclarationIsClosed)
{
    Ejecucion e;
    int salida = -1;
    const auto codigos = e.ejecutar({"R01303ABCD1T 001", "QQQ", r05Programa()}, salida);
    EXPECT_NE(salida, 0);
    EXPECT_GE(std::count(codigos.begin(), codigos.end(), "050"), 2);
    EXPECT_NE(std::find(codigos.begin(), codigos.end(), "099"), codigos.end());
    EXPECT_EQ(std::find(codigos.begin(), codigos.end(), "005"), codigos.end());
}

} // namespace
} // namespace tormik::pruebas
