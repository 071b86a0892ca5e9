// The built program itself, started as a process on an empty data folder:
// it reaches its main window (the environment switch ends it there), marks
// the first run done and creates the two databases private to the user; a
// second start creates nothing.
#include "common/zeg_fini.h"
#include "platform/process.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

using kovel::testing::ScopedEnv;
using kovel::testing::ScratchFolder;

std::vector<std::string> contenido(const std::string& carpeta)
{
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(carpeta)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

TEST(Programa, AFirstStartOnAnEmptyDataFolderReachesTheMainWindow)
{
    ScratchFolder datos;
    ScopedEnv d("KOVEL_DATA_DIR", datos.path());
    ScopedEnv p("KOVEL_INSTALL_DIR", std::string(KOVEL_INSTALL_FOLDER));
    ScopedEnv s("KOVEL_SALIR_AL_MOSTRAR", "1");
    ScopedEnv q("QT_QPA_PLATFORM", "offscreen");
    ScopedEnv r("KOVEL_RESPUESTA_INSTALACION", "LOCAL");

    auto salida = kovel::process::run({KOVEL_PROGRAMA});
    ASSERT_TRUE(salida.has_value());
    EXPECT_EQ(*salida, 0);
    EXPECT_EQ(ZEG_FINI::strLeerINI(datos / "KOVEL09.INI", "Instalacion", "PrimeraVez", "?"), "N");
    // The first run asked local or network.
    EXPECT_EQ(ZEG_FINI::strLeerINI(datos / "KOVEL09.INI", "Instalacion", "TipoInstalacion", "?"), "LOCAL");
    EXPECT_EQ(kovel::testing::fileMode(datos / "DEDIVE09.MDB"), 0600u);
    EXPECT_EQ(kovel::testing::fileMode(datos / "KOVELN09.MDB"), 0600u);

    const auto antes = contenido(datos.path());
    const auto tiempo = std::filesystem::last_write_time(datos / "KOVELN09.MDB");
    salida = kovel::process::run({KOVEL_PROGRAMA});
    ASSERT_TRUE(salida.has_value());
    EXPECT_EQ(*salida, 0);
    EXPECT_EQ(contenido(datos.path()), antes);
    EXPECT_EQ(std::filesystem::last_write_time(datos / "KOVELN09.MDB"), tiempo);
}

TEST(Programa, AFirstStartOnANetworkFolderSharesTheDatabasesThere)
{
    ScratchFolder datos;
    ScratchFolder red;
    ScopedEnv d("KOVEL_DATA_DIR", datos.path());
    ScopedEnv p("KOVEL_INSTALL_DIR", std::string(KOVEL_INSTALL_FOLDER));
    ScopedEnv s("KOVEL_SALIR_AL_MOSTRAR", "1");
    ScopedEnv q("QT_QPA_PLATFORM", "offscreen");
    const std::string carpeta = red / "Oficina";
    ScopedEnv r("KOVEL_RESPUESTA_INSTALACION", "RED:" + carpeta);

    auto salida = kovel::process::run({KOVEL_PROGRAMA});
    ASSERT_TRUE(salida.has_value());
    EXPECT_EQ(*salida, 0);
    EXPECT_EQ(ZEG_FINI::strLeerINI(datos / "KOVEL09.INI", "Instalacion", "TipoInstalacion", "?"), "RED");
    EXPECT_EQ(ZEG_FINI::strLeerINI(datos / "KOVEL09.INI", "Instalacion", "CarpetaRed", "?"), carpeta);
    EXPECT_TRUE(std::filesystem::exists(carpeta + "/DEDIVE09.MDB"));
    EXPECT_TRUE(std::filesystem::exists(carpeta + "/KOVELN09.MDB"));
    // The copy registered in the shared users folder and let go at its end.
    EXPECT_TRUE(std::filesystem::is_directory(carpeta + "/_Usuarios"));
    EXPECT_TRUE(std::filesystem::is_empty(carpeta + "/_Usuarios"));
}

} // namespace
