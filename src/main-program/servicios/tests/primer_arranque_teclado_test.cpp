// The built main program's first start on an empty data folder, in Spanish
// and in Basque, driven by keys only (a library loaded into it presses them
// in its real windows): the installation window cannot be left without its
// choice. Escape and the window manager's close leave it open with the
// option shown, and "Continuar" (Return) goes on with that option, so a
// network installation chosen with the arrows is the one installed.
#include "build_paths.h"

#include "common/zeg_fini.h"
#include "platform/end_request.h"
#include "platform/process.h"
#include "platform/testing/eventually.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;

constexpr std::chrono::seconds kEsperaPrimerArranque{60};

std::string fotosPrimerArranque(const t::ScratchFolder& p_carpeta)
{
    const char* artefactos = std::getenv("KOVEL_TEST_ARTIFACTS");
    const std::string carpeta = artefactos && *artefactos ? artefactos : p_carpeta / "fotos";
    fs::create_directories(carpeta);
    return carpeta;
}

// The lines of the trace that name the focus after a key, in order.
std::vector<std::string> focosTrazados(const std::string& p_strTraza)
{
    std::vector<std::string> r;
    std::size_t i = 0;
    while ((i = p_strTraza.find(": foco ", i)) != std::string::npos) {
        const std::size_t inicio = p_strTraza.rfind('\n', i) + 1;
        const std::size_t fin = p_strTraza.find('\n', i);
        r.push_back(p_strTraza.substr(inicio, fin - inicio));
        i = fin;
    }
    return r;
}

TEST(PrimerArranqueTeclado, TheInstallationWindowIsLeftOnlyByContinuarWithTheOptionShown)
{
    for (const char* idioma : {"C", "E"}) {
        SCOPED_TRACE(idioma);
        t::ScratchFolder carpeta;
        const std::string datos = carpeta / "datos", red = carpeta / "red", traza = carpeta / "traza.txt";
        fs::create_directories(datos);
        fs::create_directories(carpeta / "tmp");
        const std::string ini = datos + "/KOVEL09.INI";
        std::string error;
        ASSERT_TRUE(ZEG_FINI::booEscribirINI(ini, "Opciones", "Idioma", idioma, error)) << error;
        // The focus starts on the first option; Tab goes to "Continuar" and
        // back to the option group, Down picks "Instalación en Red".
        const std::string pasos = "abierta,F_RED;tecla,Tab,Tab,Down;tecla,Esc;cerrar,F_RED;"
                                  "abierta,F_RED;tecla,Return;abierta,F_RUTA_BD;texto,F_RUTA_BD,Txt,0," +
                                  red + ";pulsar,F_RUTA_BD,Cmd,1;abierta,caja";
        const std::string foto = fotosPrimerArranque(carpeta) + "/primer_arranque_teclado_" + idioma + ".png";
        const pid_t pid =
            kovel::process::start({"sh", "-c", "exec \"$0\" 2>>\"$1\"", KOVEL_PROGRAMA, traza + ".err"}, nullptr,
                                  {"KOVEL_DATA_DIR=" + datos, "KOVEL_WINDOWS_DIR=" + datos,
                                   "KOVEL_INSTALL_DIR=" + std::string(KOVEL_INSTALL_FOLDER),
                                   "KOVEL_PDF_DIR=" + datos, "TMPDIR=" + (carpeta / "tmp"),
                                   "QT_QPA_PLATFORM=offscreen", "KOVEL_CONDUCTOR_TRAZA=" + traza,
                                   "LD_PRELOAD=" + std::string(KOVEL_CONDUCTOR), "KOVEL_CONDUCTOR_PASOS=" + pasos,
                                   "KOVEL_CONDUCTOR_FOTO=" + foto})
                .value_or(0);
        ASSERT_GT(pid, 0);
        const bool llego =
            t::eventually([&] { return t::readFile(traza).find("abierta caja") != std::string::npos; }, kEsperaPrimerArranque);
        const std::string pasado = t::readFile(traza);
        ::kill(pid, SIGTERM);
        EXPECT_EQ(kovel::process::waitFor(pid).value_or(-1), kovel::ending::exitCodeFor(SIGTERM));
        ASSERT_TRUE(llego) << pasado << t::readFile(traza + ".err");

        // The focus after each key: Escape leaves the window open with
        // "Instalación en Red" chosen, and so does the close asked of it
        // (the window is still there to take Return).
        const std::vector<std::string> esperados = {
            "Tab: foco F_RED cmdContinuar", "Tab: foco F_RED optRed 0", "Down: foco F_RED optRed 1",
            "Esc: foco F_RED optRed 1",     "Return: foco -",
        };
        EXPECT_EQ(focosTrazados(pasado), esperados) << pasado;
        // Return went on with the option shown: the network folder was asked
        // for, taken, and the installation written as a network one.
        EXPECT_NE(pasado.find("abierta F_RUTA_BD"), std::string::npos) << pasado;
        EXPECT_EQ(ZEG_FINI::strLeerINI(ini, "Instalacion", "TipoInstalacion", "-"), "RED");
        EXPECT_EQ(fs::path(ZEG_FINI::strLeerINI(ini, "Instalacion", "CarpetaRed", "-")), fs::path(red));
        EXPECT_TRUE(fs::exists(foto));
    }
}

} // namespace
