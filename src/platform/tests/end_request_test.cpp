// A request to end the program: noted, passed on to the program being
// waited for, acted on by the event loop; and the watch on the program that
// started this one. Each case runs in a process of its own, since handlers
// and the parent are the process's.
#include "platform/end_request.h"
#include "platform/process.h"
#include "platform/testing/scratch_folder.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>
#include <unistd.h>

namespace kovel {
namespace {

// Runs `cuerpo` in a child process and gives its exit code (-1 when a
// signal ended it).
template <typename F>
int enOtroProceso(F cuerpo)
{
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(cuerpo());
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// Each of the three signals, arriving while the program waits for another:
// that one gets it and ends, the wait gives its end, and the event loop then
// runs the program's reaction once, with the signal.
TEST(EndRequest, ASignalReachesTheWaitedProgramAndThenTheEventLoop)
{
    for (int senal : {SIGTERM, SIGINT, SIGHUP}) {
        const int codigo = enOtroProceso([senal] {
            int argc = 1;
            char nombre[] = "prueba";
            char* argv[] = {nombre, nullptr};
            QCoreApplication app(argc, argv);
            int reacciones = 0;
            ending::installEndRequest([&](int s) {
                ++reacciones;
                QCoreApplication::exit(ending::exitCodeFor(s));
            });
            if (ending::endRequested() != 0) return 10;
            const pid_t yo = ::getpid();
            std::thread([yo, senal] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                ::kill(yo, senal);
            }).detach();
            const auto inicio = std::chrono::steady_clock::now();
            const auto espera = process::run({"sleep", "30"});
            if (std::chrono::steady_clock::now() - inicio > std::chrono::seconds(10)) return 11;
            if (espera != 128 + senal) return 12;
            if (ending::endRequested() != senal) return 13;
            const int salida = QCoreApplication::exec();
            if (salida != 128 + senal || reacciones != 1) return 14;
            // Once a request is noted, no program is started to be waited for.
            if (process::run({"sleep", "30"}).has_value()) return 15;
            return 0;
        });
        EXPECT_EQ(codigo, 0) << strsignal(senal);
    }
}

// Once the program has been asked to end, neither a wait nor a start
// starts a program: each fails, saying why, and nothing of the program
// runs; until then both start it.
TEST(EndRequest, NoProgramIsStartedOnceTheProgramIsAskedToEnd)
{
    for (int senal : {SIGTERM, SIGINT, SIGHUP}) {
        testing::ScratchFolder dir;
        const std::string carpeta = dir.path();
        const int codigo = enOtroProceso([senal, carpeta] {
            int argc = 1;
            char nombre[] = "prueba";
            char* argv[] = {nombre, nullptr};
            QCoreApplication app(argc, argv);
            ending::installEndRequest([](int s) { QCoreApplication::exit(ending::exitCodeFor(s)); });
            auto marca = [&](const char* n) {
                return std::vector<std::string>{"/bin/sh", "-c", "touch \"$1\"", "sh", carpeta + "/" + n};
            };
            if (process::run(marca("antes")) != 0) return 10;
            ::raise(senal);
            if (ending::endRequested() != senal) return 11;
            std::string error;
            if (process::run(marca("espera"), &error).has_value()) return 12;
            if (error != process::kNotStartedWhileEnding) return 13;
            error.clear();
            if (process::start(marca("sin-espera"), &error).has_value()) return 14;
            if (error != process::kNotStartedWhileEnding) return 15;
            return 0;
        });
        // Time for a program started by mistake to leave its mark.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(codigo, 0) << strsignal(senal);
        EXPECT_TRUE(std::filesystem::exists(carpeta + "/antes")) << strsignal(senal);
        EXPECT_FALSE(std::filesystem::exists(carpeta + "/espera")) << strsignal(senal);
        EXPECT_FALSE(std::filesystem::exists(carpeta + "/sin-espera")) << strsignal(senal);
    }
}

// The starter named in the environment is watched only when it is the
// parent; once it is gone, parentGone() says so.
TEST(EndRequest, TheStartingProgramIsWatchedUntilItIsGone)
{
    EXPECT_FALSE(ending::parentGone());
    int resultado[2], listo[2];
    ASSERT_EQ(::pipe(resultado), 0);
    ASSERT_EQ(::pipe(listo), 0);
    const pid_t starter = ::fork();
    if (starter == 0) {
        const pid_t yo = ::getpid();
        if (::fork() == 0) {
            // The started program: watching, then told its starter is gone.
            ::setenv(ending::kStarterVariable, std::to_string(yo).c_str(), 1);
            ending::watchParent();
            const char antes = ending::parentGone() ? 'x' : 'a';
            [[maybe_unused]] auto n = ::write(listo[1], &antes, 1);
            char r = 'n';
            for (int i = 0; i < 1000 && r == 'n'; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                if (ending::parentGone()) r = 'b';
            }
            n = ::write(resultado[1], &r, 1);
            ::_exit(0);
        }
        // The starter dies as soon as the other watches it.
        char antes = 0;
        ::_exit(::read(listo[0], &antes, 1) == 1 && antes == 'a' ? 0 : 1);
    }
    ::close(resultado[1]);
    ::close(listo[0]);
    ::close(listo[1]);
    int estado = 0;
    ::waitpid(starter, &estado, 0);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "not watched while the starter lived";
    char r = 0;
    EXPECT_EQ(::read(resultado[0], &r, 1), 1);
    EXPECT_EQ(r, 'b') << "the starter's end was not seen";
    ::close(resultado[0]);
}

// With the request installed, the starter's end is a request to end: the
// event loop (where a box or a window waits) runs the reaction with the
// hang-up, whether the starter ends while it is watched or had already
// ended before the program looked (it was adopted meanwhile).
TEST(EndRequest, TheStartersEndIsAnEndRequest)
{
    for (const bool yaTerminado : {false, true}) {
        SCOPED_TRACE(yaTerminado ? "the starter gone before the look" : "the starter ends while watched");
        int resultado[2], listo[2];
        ASSERT_EQ(::pipe(resultado), 0);
        ASSERT_EQ(::pipe(listo), 0);
        const pid_t starter = ::fork();
        if (starter == 0) {
            const pid_t yo = ::getpid();
            if (::fork() == 0) {
                if (yaTerminado)
                    while (::getppid() == yo) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                int argc = 1;
                char nombre[] = "prueba";
                char* argv[] = {nombre, nullptr};
                QCoreApplication app(argc, argv);
                ending::installEndRequest([](int s) { QCoreApplication::exit(s); });
                ::setenv(ending::kStarterVariable, std::to_string(yo).c_str(), 1);
                ending::watchParent();
                [[maybe_unused]] auto n = ::write(listo[1], "a", 1);
                // Nothing else ends the loop before ten seconds.
                QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
                const char r = static_cast<char>(QCoreApplication::exec());
                n = ::write(resultado[1], &r, 1);
                ::_exit(0);
            }
            if (yaTerminado) ::_exit(0);
            // The starter dies as soon as the other watches it.
            char antes = 0;
            ::_exit(::read(listo[0], &antes, 1) == 1 ? 0 : 1);
        }
        ::close(resultado[1]);
        ::close(listo[0]);
        ::close(listo[1]);
        int estado = 0;
        ::waitpid(starter, &estado, 0);
        const auto inicio = std::chrono::steady_clock::now();
        char r = 0;
        EXPECT_EQ(::read(resultado[0], &r, 1), 1);
        EXPECT_EQ(r, SIGHUP) << "the starter's end did not end the event loop";
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(5));
        ::close(resultado[0]);
    }
}

TEST(EndRequest, AVariableNamingAnotherProcessThanTheParentIsNotWatched)
{
    const int codigo = enOtroProceso([] {
        ::setenv(ending::kStarterVariable, "1", 1);
        ending::watchParent();
        if (ending::parentGone()) return 1;
        ::setenv(ending::kStarterVariable, std::to_string(::getpid()).c_str(), 1);
        ending::watchParent();
        return ending::parentGone() ? 2 : 0;
    });
    EXPECT_EQ(codigo, 0);
}

} // namespace
} // namespace kovel
