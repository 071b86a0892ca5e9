// The built main program started while another copy holds the office's
// network database for itself: its start is refused with "El programa está
// bloqueado por otro usuario.", and while that box stands the refused copy
// holds no database of the work folder open (its open files read from
// /proc), so the other copy may replace them meanwhile. The early loader
// opens the work database ahead on a thread of its own: the starts are
// repeated so that a hold left behind by a load still running when the box
// came up would be caught.
#include "build_paths.h"

#include "main-program/startup/gestor_red.h"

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
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace t = kovel::testing;

constexpr std::chrono::seconds kEsperaCaja{60};

// The files of the work folder that the process holds open now.
std::vector<std::string> abiertosEn(pid_t p_pid, const std::string& p_strCarpeta)
{
    std::vector<std::string> r;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/proc/" + std::to_string(p_pid) + "/fd", ec)) {
        std::error_code ec2;
        const fs::path destino = fs::read_symlink(e.path(), ec2);
        if (ec2) continue;
        if (destino.parent_path() == fs::path(p_strCarpeta)) r.push_back(destino.filename().string());
    }
    return r;
}

TEST(ArranqueRechazado, ARefusedStartHoldsNoDatabaseOpenBehindItsBox)
{
    t::ScratchFolder carpeta;
    const std::string datos = carpeta / "datos";
    fs::create_directories(datos);
    fs::create_directories(carpeta / "tmp");
    const std::vector<std::string> entorno = {
        "KOVEL_DATA_DIR=" + datos, "KOVEL_WINDOWS_DIR=" + datos,
        "KOVEL_INSTALL_DIR=" + std::string(KOVEL_INSTALL_FOLDER), "TMPDIR=" + (carpeta / "tmp"),
        "QT_QPA_PLATFORM=offscreen"};

    // A first start makes the installation and its databases. (Its answer
    // to the installation's question leaves the boxes to the console: the
    // refused starts below show theirs as windows.)
    {
        std::vector<std::string> primero = entorno;
        primero.push_back("KOVEL_SALIR_AL_MOSTRAR=1");
        primero.push_back("KOVEL_RESPUESTA_INSTALACION=LOCAL");
        const pid_t pid = kovel::process::start({KOVEL_PROGRAMA}, nullptr, primero).value_or(0);
        ASSERT_GT(pid, 0);
        ASSERT_EQ(kovel::process::waitFor(pid).value_or(-1), 0);
        ASSERT_TRUE(fs::exists(datos + "/DEDIVE09.MDB"));
    }

    // Another copy holds the network database for itself (an import or a
    // restore running there).
    clsGestorRed otra(datos);
    std::string usuarios = datos + "/_Usuarios";
    ASSERT_TRUE(otra.booInicializar(usuarios));
    otra.strBD_RED(datos + "/KOVELN09.MDB");
    ASSERT_TRUE(otra.booConectarAccesoExclusivo());

    constexpr int kArranques = 8;
    for (int vez = 1; vez <= kArranques; ++vez) {
        SCOPED_TRACE("start " + std::to_string(vez));
        const std::string traza = carpeta / ("traza" + std::to_string(vez) + ".txt");
        std::vector<std::string> rechazado = entorno;
        rechazado.push_back("KOVEL_CONDUCTOR_TRAZA=" + traza);
        rechazado.push_back("LD_PRELOAD=" + std::string(KOVEL_CONDUCTOR));
        rechazado.push_back("KOVEL_CONDUCTOR_PASOS=abierta,caja");
        if (vez == 1) {
            const char* artefactos = std::getenv("KOVEL_TEST_ARTIFACTS");
            const std::string fotos = artefactos && *artefactos ? artefactos : carpeta / "fotos";
            fs::create_directories(fotos);
            rechazado.push_back("KOVEL_CONDUCTOR_FOTO=" + fotos + "/arranque_rechazado_C.png");
        }
        const pid_t pid = kovel::process::start({KOVEL_PROGRAMA}, nullptr, rechazado).value_or(0);
        ASSERT_GT(pid, 0);
        const bool caja =
            t::eventually([&] { return t::readFile(traza).find("abierta caja") != std::string::npos; }, kEsperaCaja);
        const std::vector<std::string> abiertos = abiertosEn(pid, datos);
        const std::string pasado = t::readFile(traza);
        ::kill(pid, SIGTERM);
        EXPECT_EQ(kovel::process::waitFor(pid).value_or(-1), kovel::ending::exitCodeFor(SIGTERM));
        ASSERT_TRUE(caja) << pasado;
        EXPECT_NE(pasado.find("El programa está bloqueado por otro usuario."), std::string::npos) << pasado;
        for (const std::string& f : abiertos)
            EXPECT_TRUE(f != "DEDIVE09.MDB" && f != "DEDIVE09.ldb" && f != "DEDIVE09.MDB-journal")
                << "held open behind the box: " << f;
    }
}

} // namespace
