// The built program itself, started as a process on an empty data folder:
// it reaches its main window (the environment switch ends it there), marks
// the first run done and creates the two databases private to the user; a
// second start creates nothing.
#include "build_paths.h"
#include "common/zeg_fini.h"
#include "platform/process.h"
#include "platform/testing/databases.h"
#include "platform/testing/hidden_proc.h"
#include "platform/testing/scratch_folder.h"
#include "platform/testing/window_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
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

// A data folder named relative to the folder the program is started from
// (KOVEL_DATA_DIR=datos) is that folder's: the start-up makes its
// databases there and a second start opens them, in either language.
TEST(Programa, ARelativeDataFolderIsTheOneBelowTheFolderItIsStartedFrom)
{
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        ScratchFolder base;
        const std::string datos = base / "datos";
        std::filesystem::create_directories(datos);
        ::chmod(datos.c_str(), 0700);
        base.write("datos/KOVEL09.INI", std::string("[Opciones]\r\nIdioma=") + idioma + "\r\n");
        ScopedEnv d("KOVEL_DATA_DIR", "datos");
        ScopedEnv p("KOVEL_INSTALL_DIR", std::string(KOVEL_INSTALL_FOLDER));
        ScopedEnv s("KOVEL_SALIR_AL_MOSTRAR", "1");
        ScopedEnv q("QT_QPA_PLATFORM", "offscreen");
        ScopedEnv r("KOVEL_RESPUESTA_INSTALACION", "LOCAL");
        for (int vez = 0; vez < 2; ++vez) {
            const auto salida = kovel::process::run({"env", "-C", base.path(), KOVEL_PROGRAMA});
            ASSERT_TRUE(salida.has_value());
            EXPECT_EQ(*salida, 0) << "start " << vez + 1;
        }
        EXPECT_EQ(kovel::testing::fileMode(datos + "/DEDIVE09.MDB"), 0600u);
        EXPECT_EQ(kovel::testing::fileMode(datos + "/KOVELN09.MDB"), 0600u);
        EXPECT_EQ(ZEG_FINI::strLeerINI(datos + "/KOVEL09.INI", "Instalacion", "PrimeraVez", "?"), "N");
    }
}

// A data folder named through a link followed by "..", relative or absolute,
// is the folder the system finds, beside the link's target: a second start
// opens the user's databases there, in either language, and makes no new
// installation beside the link.
TEST(Programa, ADataFolderThroughALinkFollowedByTwoDotsIsTheOneTheSystemFinds)
{
    namespace fs = std::filesystem;
    for (const bool relativo : {true, false})
        for (const char* idioma : {"C", "E"}) {
            SCOPED_TRACE(std::string(relativo ? "relative " : "absolute ") + idioma);
            ScratchFolder base;
            const std::string datos = base / "lejos/datos";
            fs::create_directories(datos);
            fs::create_directories(base / "lejos/destino");
            fs::create_directories(base / "cwd");
            fs::create_directory_symlink(base / "lejos/destino", base / "cwd/lk");
            ::chmod(datos.c_str(), 0700);
            base.write("lejos/datos/KOVEL09.INI", std::string("[Opciones]\r\nIdioma=") + idioma + "\r\n");
            ScopedEnv p("KOVEL_INSTALL_DIR", std::string(KOVEL_INSTALL_FOLDER));
            ScopedEnv s("KOVEL_SALIR_AL_MOSTRAR", "1");
            ScopedEnv q("QT_QPA_PLATFORM", "offscreen");
            ScopedEnv r("KOVEL_RESPUESTA_INSTALACION", "LOCAL");
            {
                ScopedEnv d("KOVEL_DATA_DIR", datos);
                const auto salida = kovel::process::run({KOVEL_PROGRAMA});
                ASSERT_TRUE(salida.has_value());
                ASSERT_EQ(*salida, 0);
            }
            const auto tiempo = fs::last_write_time(datos + "/DEDIVE09.MDB");
            const auto antes = contenido(datos);
            ScopedEnv d("KOVEL_DATA_DIR", relativo ? std::string("lk/../datos") : base / "cwd/lk/../datos");
            const auto salida = kovel::process::run({"env", "-C", base / "cwd", KOVEL_PROGRAMA});
            ASSERT_TRUE(salida.has_value());
            EXPECT_EQ(*salida, 0);
            EXPECT_FALSE(fs::exists(base / "cwd/datos")) << "no new installation beside the link";
            EXPECT_EQ(contenido(base / "cwd"), std::vector<std::string>{"lk"});
            EXPECT_EQ(contenido(datos), antes);
            EXPECT_EQ(fs::last_write_time(datos + "/DEDIVE09.MDB"), tiempo);
            EXPECT_EQ(ZEG_FINI::strLeerINI(datos + "/KOVEL09.INI", "Instalacion", "PrimeraVez", "?"), "N");
        }
}

// The same for a network folder named so: its users folder is shared as the
// folder the system finds above it is.
TEST(Programa, ANetworkFolderThroughALinkFollowedByTwoDotsIsSharedAsTheFolderAboveIt)
{
    namespace fs = std::filesystem;
    ScratchFolder datos;
    ScratchFolder red;
    fs::create_directories(red / "lejos/destino");
    fs::create_directories(red / "cerca");
    fs::create_directory_symlink(red / "lejos/destino", red / "cerca/lk");
    const std::string oficina = red / "lejos/Oficina";
    fs::create_directories(oficina);
    ::chmod(oficina.c_str(), 02770);
    ScopedEnv d("KOVEL_DATA_DIR", datos.path());
    ScopedEnv p("KOVEL_INSTALL_DIR", std::string(KOVEL_INSTALL_FOLDER));
    ScopedEnv s("KOVEL_SALIR_AL_MOSTRAR", "1");
    ScopedEnv q("QT_QPA_PLATFORM", "offscreen");
    ScopedEnv r("KOVEL_RESPUESTA_INSTALACION", "RED:" + red / "cerca/lk/../Oficina");
    const auto salida = kovel::process::run({KOVEL_PROGRAMA});
    ASSERT_TRUE(salida.has_value());
    EXPECT_EQ(*salida, 0);
    EXPECT_TRUE(fs::exists(oficina + "/DEDIVE09.MDB"));
    EXPECT_FALSE(fs::exists(red / "cerca/Oficina"));
    EXPECT_EQ(kovel::testing::fileMode(oficina + "/_Usuarios"), 02770u);
}

// A relative data folder of 3,800 bytes, from a folder whose path makes it
// pass the 4,096 bytes the system takes: the start says the path is longer
// than the system allows, not that permission may be missing, whether the
// folder was made beforehand or not. (In Spanish: the language is in the
// data folder's settings, which cannot be read.)
TEST(Programa, ADataFolderWhosePathIsLongerThanTheSystemAllowsIsToldSo)
{
    for (const bool hecha : {false, true}) {
        SCOPED_TRACE(hecha ? "made" : "not made");
        ScratchFolder base;
        std::string desde = base.path();
        while (desde.size() < 400) desde += "/" + std::string(100, 'c');
        std::filesystem::create_directories(desde);
        std::string relativo = std::string(200, 'D');
        while (relativo.size() < 3800)
            relativo += "/" + std::string(std::min<std::size_t>(200, 3800 - relativo.size() - 1), 'D');
        ASSERT_EQ(relativo.size(), 3800u);
        ASSERT_GT(desde.size() + 1 + relativo.size(), 4096u);
        if (hecha) {
            // Made from that folder, where the relative name fits.
            const auto hecho =
                kovel::process::run({"sh", "-c", "cd \"$1\" && mkdir -p \"$2\"", "sh", desde, relativo});
            ASSERT_TRUE(hecho.has_value() && *hecho == 0);
        }
        ScopedEnv d("KOVEL_DATA_DIR", relativo);
        ScopedEnv p("KOVEL_INSTALL_DIR", std::string(KOVEL_INSTALL_FOLDER));
        ScopedEnv s("KOVEL_SALIR_AL_MOSTRAR", "1");
        ScopedEnv q("QT_QPA_PLATFORM", "offscreen");
        ScopedEnv r("KOVEL_RESPUESTA_INSTALACION", "LOCAL");
        const std::string dicho = base / "dicho.txt";
        const auto salida =
            kovel::process::run({"sh", "-c", "cd \"$1\" && exec \"$2\" 2>\"$3\"", "sh", desde, KOVEL_PROGRAMA, dicho});
        ASSERT_TRUE(salida.has_value());
        EXPECT_NE(*salida, 0);
        const std::string texto = kovel::testing::readFile(dicho);
        EXPECT_NE(texto.find("Su ruta es más larga de lo que admite el sistema."), std::string::npos) << texto;
        if (!hecha) {
            // The box as the user sees it, in both languages.
            for (const auto& [idioma, dicha] :
                 {std::pair{"C", "No se puede usar la carpeta de trabajo: " + desde + "/" + relativo +
                                     "\n\nSu ruta es más larga de lo que admite el sistema."},
                  std::pair{"E", "Ezin da lan-karpeta erabili: " + desde + "/" + relativo +
                                     "\n\nHaren bidea sistemak onartzen duena baino luzeagoa da."}})
                EXPECT_TRUE(kovel::testing::saveMessageBoxPicture(
                    {kovel::MsgIcon::Information, kovel::MsgButtons::OK, "Norvelako Zudu Rudaveda", dicha}, idioma,
                    std::string("KOVEL09_carpeta_larga_") + idioma));
        }
        EXPECT_EQ(texto.find("You may not have permission"), std::string::npos) << texto;
        EXPECT_EQ(texto.find("Puede que no tenga permiso"), std::string::npos) << texto;
    }
}

// Where /proc is missing the program still opens its working databases
// (the upgrade's copies): a first start and a second one reach the main
// window.
TEST(Programa, WithoutProcTheStartUpStillReachesTheMainWindow)
{
    if (!kovel::testing::canHideProc()) GTEST_SKIP() << kovel::testing::kProcHiddenSkipped;
    ScratchFolder datos;
    ScopedEnv d("KOVEL_DATA_DIR", datos.path());
    ScopedEnv s("KOVEL_SALIR_AL_MOSTRAR", "1");
    ScopedEnv q("QT_QPA_PLATFORM", "offscreen");
    ScopedEnv r("KOVEL_RESPUESTA_INSTALACION", "LOCAL");
    ScopedEnv p("KOVEL_INSTALL_DIR", std::string(KOVEL_INSTALL_FOLDER));
    for (int vez = 0; vez < 2; ++vez) {
        const auto salida = kovel::process::run(kovel::testing::withProcHidden({KOVEL_PROGRAMA}));
        ASSERT_TRUE(salida.has_value());
        EXPECT_EQ(*salida, 0) << "start " << vez + 1;
    }
    EXPECT_EQ(ZEG_FINI::strLeerINI(datos / "KOVEL09.INI", "Instalacion", "PrimeraVez", "?"), "N");
    EXPECT_EQ(kovel::testing::fileMode(datos / "DEDIVE09.MDB"), 0600u);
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
    // The office's folder, open to its group and handing its group on.
    std::filesystem::create_directories(carpeta);
    ::chmod(carpeta.c_str(), 02770);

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
    // What the program made there is open to the folder's group.
    EXPECT_EQ(kovel::testing::fileMode(carpeta + "/DEDIVE09.MDB"), 0660u);
    EXPECT_EQ(kovel::testing::fileMode(carpeta + "/KOVELN09.MDB"), 0660u);
    EXPECT_EQ(kovel::testing::fileMode(carpeta + "/_Usuarios"), 02770u);
}

} // namespace

namespace {

TEST(Programa, AFirstStartFindsLastYearsDatabaseAndCopiesItsTaxpayersAndReturns)
{
    ScratchFolder datos;
    ScratchFolder windows;
    ScratchFolder anterior;
    ScopedEnv d("KOVEL_DATA_DIR", datos.path());
    ScopedEnv w("KOVEL_WINDOWS_DIR", windows.path());
    ScopedEnv p("KOVEL_INSTALL_DIR", std::string(KOVEL_INSTALL_FOLDER));
    ScopedEnv s("KOVEL_SALIR_AL_MOSTRAR", "1");
    ScopedEnv q("QT_QPA_PLATFORM", "offscreen");
    ScopedEnv r("KOVEL_RESPUESTA_INSTALACION", "LOCAL");
    ScopedEnv i("KOVEL_RESPUESTA_IMPORTAR", "0");
    windows.write("ZEV.INI", "[PROGRAMAS DE AYUDA]\r\nQELDA08=" + anterior / "KOVEL08.EXE" + "\r\n");
    const std::string previa = anterior / "KOVELW08.MDB";
    std::filesystem::copy_file(kovel::testing::builtDatabase("DEDIVE09VB.MDB"), previa);
    kovel::testing::run(*kovel::testing::openOrFail(previa),
                        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'Ana');"
                        "INSERT INTO DECLARACIONES (DEC_NIF, MODELO, EJERCICIO, PERIODO, SECUENCIA) VALUES "
                        "('11111111H', '303', '2009', '4T', 1), ('11111111H', '390', '2009', '0A', 1);");
    const std::string antes = kovel::testing::readFile(previa);

    auto salida = kovel::process::run({KOVEL_PROGRAMA});
    ASSERT_TRUE(salida.has_value());
    EXPECT_EQ(*salida, 0);
    auto trabajo = kovel::testing::openOrFail(datos / "DEDIVE09.MDB", false, true);
    EXPECT_EQ(kovel::testing::countRows(*trabajo, "PERSONAS"), 1);
    EXPECT_EQ(kovel::testing::scalar(*trabajo, "SELECT MODELO FROM DECLARACIONES").toText(), "303");
    EXPECT_EQ(kovel::testing::scalar(*trabajo, "SELECT ST_GE FROM DECLARACIONES").toText(), "N");
    // The previous edition's own database is never written to.
    EXPECT_EQ(kovel::testing::readFile(previa), antes);
}

} // namespace
