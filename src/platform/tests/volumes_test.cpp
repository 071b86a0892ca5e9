// The mounted volumes from the mount table, and folders asked with a bound:
// the table's escaped paths read back; a folder on a FUSE mount whose daemon
// is stopped answers "not answering" within the bound (and at once while
// its question is still out, and at once once an end is requested), while
// a folder beside it answers; once the daemon goes on the folder answers
// again. Listing the volumes never asks one. A folder or a name asked again
// once its earlier question came back is asked anew, the earlier question
// let go without touching it after it is gone (valgrind runs this one too:
// see the platform's CMakeLists.txt).
#include "platform/volumes.h"

#include "platform/testing/fuse_mount.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>

namespace {

namespace t = kovel::testing;
using kovel::volumes::Answer;
using Reloj = std::chrono::steady_clock;

TEST(Volumenes, TheMountTableIsReadWithItsEscapedPaths)
{
    const std::string tabla =
        "22 1 0:21 / /proc rw,nosuid - proc proc rw\n"
        "30 22 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "41 30 0:40 / /media/Disco\\040USB rw - vfat /dev/sdb1 rw\n"
        "42 30 0:41 / /mnt/tab\\011y\\134barra rw - tmpfs t rw\n"
        "43 30 0:42 / /media/Disco\\040USB rw - vfat /dev/sdb1 rw\n"
        "\n";
    const std::vector<std::string> esperado{"/proc", "/", "/media/Disco USB", "/mnt/tab\ty\\barra"};
    EXPECT_EQ(kovel::volumes::mountPointsOf(tabla), esperado);
    // This machine's list offers "/" once, whether or not its table lists it.
    const auto propios = kovel::volumes::mountPoints();
    EXPECT_EQ(std::count(propios.begin(), propios.end(), "/"), 1) << ::testing::PrintToString(propios);
}

// "/" is offered once whatever the table says: in a chroot or a container
// whose root is no mount point of its own the table lacks it, and the drive
// lists still begin with it.
TEST(Volumenes, TheRootIsOfferedOnceEvenWhenTheMountTableLacksIt)
{
    const struct {
        const char* caso;
        const char* tabla;
        std::vector<std::string> puntos;
    } casos[] = {
        {"the root listed", "30 1 8:1 / / rw - ext4 /dev/sda1 rw\n41 30 0:40 / /media/usb rw - vfat /dev/sdb1 rw\n",
         {"/", "/media/usb"}},
        {"the root listed after others", "41 30 0:40 / /media/usb rw - vfat /dev/sdb1 rw\n30 1 8:1 / / rw - ext4 x rw\n",
         {"/media/usb", "/"}},
        {"a chroot's table without the root",
         "22 21 0:21 / /proc rw - proc proc rw\n23 21 0:22 / /dev/pts rw - devpts devpts rw\n",
         {"/", "/proc", "/dev/pts"}},
        {"an empty table", "", {"/"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(kovel::volumes::mountPointsOf(c.tabla), c.puntos);
    }
}

TEST(Volumenes, AFolderThatDoesNotAnswerIsToldWithinTheBound)
{
    t::ScratchFolder dir;
    t::FuseMount montaje(dir / "red");
    if (!montaje.usable()) GTEST_SKIP() << t::kFuseMountSkipped;
    const std::string red = montaje.folder();
    std::filesystem::create_directories(dir / "local");
    EXPECT_EQ(kovel::volumes::ask(red), Answer::Ready);

    montaje.stop();
    // The table still lists it, without asking it: asking would wait as
    // long as the mount is stopped, which it stays until the end.
    auto listado = std::make_shared<std::promise<std::vector<std::string>>>();
    auto puntosListados = listado->get_future();
    std::thread([listado] { listado->set_value(kovel::volumes::mountPoints()); }).detach();
    ASSERT_EQ(puntosListados.wait_for(std::chrono::seconds(30)), std::future_status::ready) << "the table asked it";
    const auto puntos = puntosListados.get();
    EXPECT_NE(std::find(puntos.begin(), puntos.end(), red), puntos.end());

    // Each question waits at most its bound: one that does not answer
    // takes the bound (never more than a loaded machine adds to it), one
    // that does answers before a long bound (the answer is then the
    // folder's own, never the bound's).
    using std::chrono::milliseconds;
    const milliseconds largo = std::chrono::seconds(30);
    const struct {
        const char* caso;
        std::string carpeta;
        Answer respuesta;
        milliseconds limite;
    } casos[] = {
        {"the stopped mount", red, Answer::NotAnswering, kovel::volumes::kBound},
        {"asked again, its question still out: at once", red, Answer::NotAnswering, largo},
        {"a folder inside it", red + "/sub", Answer::NotAnswering, kovel::volumes::kBound},
        {"a folder beside it", dir / "local", Answer::Ready, largo},
        {"a missing folder", dir / "falta", Answer::NotReady, largo},
        {"a file", dir.write("fichero", "x"), Answer::NotReady, largo},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto inicio = Reloj::now();
        EXPECT_EQ(kovel::volumes::ask(c.carpeta, c.limite), c.respuesta);
        const auto tardado = Reloj::now() - inicio;
        if (c.limite == largo) {
            EXPECT_LT(tardado, largo / 2) << "waited as for a folder that does not answer";
        } else {
            EXPECT_GE(tardado, c.limite * 9 / 10) << "the bound was not waited for";
            EXPECT_LT(tardado, largo) << "the bound was not kept";
        }
    }
    // Side by side: the whole wait is one bound, not one for each.
    const milliseconds cada = std::chrono::seconds(5);
    const auto inicio = Reloj::now();
    const auto todas = kovel::volumes::askAll({red + "/otra", red + "/y-otra", dir / "local"}, cada);
    EXPECT_LT(Reloj::now() - inicio, 2 * cada);
    EXPECT_EQ(todas, (std::vector<Answer>{Answer::NotAnswering, Answer::NotAnswering, Answer::Ready}));

    montaje.resume();
    // Once its earlier questions are back, it answers again.
    const auto hasta = Reloj::now() + std::chrono::seconds(10);
    Answer r = Answer::NotAnswering;
    while (Reloj::now() < hasta && (r = kovel::volumes::ask(red)) != Answer::Ready)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(r, Answer::Ready);
}

// Each question asked again after its answer came back: the earlier one is
// dropped from the questions still out, and may be the last hold on its
// lock. Asked many times, so that most drops are that last hold.
TEST(Volumenes, AFolderOrANameAskedAgainOnceItsAnswerCameBackIsAskedAnew)
{
    t::ScratchFolder dir;
    const std::string carpeta = dir / "carpeta";
    std::filesystem::create_directories(carpeta);
    const std::string fichero = dir.write("carpeta/fichero", "x");
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kovel::volumes::ask(carpeta), Answer::Ready);
        EXPECT_EQ(kovel::volumes::ask(dir / "falta"), Answer::NotReady);
        const auto nombre = kovel::volumes::askName(fichero);
        EXPECT_TRUE(nombre.answered && nombre.exists && !nombre.folder && nombre.inFolder);
        const auto otro = kovel::volumes::askName(carpeta + "/otro-" + std::to_string(i % 3));
        EXPECT_TRUE(otro.answered && !otro.exists && otro.inFolder);
    }
}

} // namespace
