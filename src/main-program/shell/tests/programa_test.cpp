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

    auto salida = kovel::process::run({KOVEL_PROGRAMA});
    ASSERT_TRUE(salida.has_value());
    EXPECT_EQ(*salida, 0);
    EXPECT_EQ(ZEG_FINI::strLeerINI(datos / "KOVEL09.INI", "Instalacion", "PrimeraVez", "?"), "N");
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

} // namespace
