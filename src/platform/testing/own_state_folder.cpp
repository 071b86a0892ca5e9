// Each test program keeps its own record of installed data folders. The
// programs note every data folder they install in a record of the user's
// (paths::installedDataFoldersRecord(), under $XDG_STATE_HOME), and the
// tests' scratch data folders, hundreds in a run, are no part of the user's
// own. Unless the run names a state folder, XDG_STATE_HOME points at a fresh
// folder of this test program, from before its first test to its end, and
// the programs its tests start inherit it. Built into every test program
// (cmake/kovel.cmake) rather than into the support library, so that nothing
// has to ask for it.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

struct CarpetaDeEstadoDeLasPruebas {
    std::string carpeta;

    CarpetaDeEstadoDeLasPruebas()
    {
        if (const char* dada = std::getenv("XDG_STATE_HOME"); dada && *dada) return;
        const char* tmp = std::getenv("TMPDIR");
        std::string patron = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/kovel-test-state-XXXXXX";
        if (::mkdtemp(patron.data())) {
            carpeta = patron;
            ::setenv("XDG_STATE_HOME", carpeta.c_str(), 1);
        }
    }
    ~CarpetaDeEstadoDeLasPruebas()
    {
        // Only the process that made it: a child forked by a test ends
        // without removing its parent's folder.
        if (carpeta.empty() || ::getpid() != m_pid) return;
        std::error_code ec;
        std::filesystem::remove_all(carpeta, ec);
    }

    pid_t m_pid = ::getpid();
};

const CarpetaDeEstadoDeLasPruebas g_carpetaDeEstadoDeLasPruebas;

} // namespace
