// Each test program keeps the state its programs leave on the machine to
// itself. The programs note every data folder they install in a record of
// the user's (paths::installedDataFoldersRecord(), under $XDG_STATE_HOME),
// note every start in the machine's run records (KOVEL_RUNS_DIR, else
// /var/tmp/kovel-<uid>, which the user's own program reads), and work in
// the user's temporary folder ($TMPDIR/kovel-<uid>); the tests' scratch
// folders, hundreds in a run, and test programs running side by side,
// are no part of the user's, nor of each other's. So before its first test
// each test program makes a fresh folder of its own, and until its end
//   - XDG_STATE_HOME points at its "state" folder, unless the run names one;
//   - KOVEL_RUNS_DIR at its "runs" folder, unless the run names one;
//   - XDG_RUNTIME_DIR at its "runtime" folder, unless the run names one:
//     without it the display library makes "runtime-<user>" inside the
//     temporary folder, and inside "/" when a test has just taken that
//     folder away from the program, which its tests then find written;
//   - TMPDIR at its "tmp" folder (made inside the run's TMPDIR, if any, and
//     open as the system's temporary folder is), so that no two test
//     programs share a working folder;
// and the programs its tests start inherit them. Built into every test
// program (cmake/kovel.cmake) rather than into the support library, so that
// nothing has to ask for it.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool dada(const char* variable)
{
    const char* v = std::getenv(variable);
    return v && *v;
}

struct CarpetaDeEstadoDeLasPruebas {
    std::string carpeta;

    CarpetaDeEstadoDeLasPruebas()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string patron = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/kovel-test-state-XXXXXX";
        if (!::mkdtemp(patron.data())) return;
        carpeta = patron;
        // Open to be passed through, as the folders above a temporary
        // folder are: the tests that play another account reach their
        // scratch folders inside "tmp".
        ::chmod(carpeta.c_str(), 0755);
        const auto propia = [&](const char* variable, const char* nombre, bool siDada, mode_t modo) {
            if (!siDada && dada(variable)) return;
            const std::string sub = carpeta + "/" + nombre;
            if (::mkdir(sub.c_str(), 0700) != 0 || ::chmod(sub.c_str(), modo) != 0) return;
            ::setenv(variable, sub.c_str(), 1);
        };
        propia("XDG_STATE_HOME", "state", false, 0700);
        propia("KOVEL_RUNS_DIR", "runs", false, 0700);
        propia("XDG_RUNTIME_DIR", "runtime", false, 0700);
        // As the system's temporary folder is: every account may make its
        // own there, and remove only its own.
        propia("TMPDIR", "tmp", true, 01777);
    }
    ~CarpetaDeEstadoDeLasPruebas()
    {
        // Only the process that made it: a child forked by a test ends
        // without removing its parent's folder.
        if (carpeta.empty() || ::getpid() != m_pid) return;
        std::error_code ec;
        std::filesystem::permissions(carpeta, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ec);
        std::filesystem::remove_all(carpeta, ec);
    }

    pid_t m_pid = ::getpid();
};

const CarpetaDeEstadoDeLasPruebas g_carpetaDeEstadoDeLasPruebas;

} // namespace
