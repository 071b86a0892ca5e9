// A copy whose system calls a signal interrupts: every other read, write
// and kernel copy of this test executable fails with EINTR while a test asks
// for it (the calls are taken over here and handed on to the C library), and
// the copy must still be whole.
#include "platform/files.h"
#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <sys/types.h>

namespace {

std::atomic<bool> g_interrumpir{false};
std::atomic<unsigned> g_llamadas{0};
std::atomic<unsigned> g_interrumpidas{0};

// True when this call is to fail with EINTR: every other call while armed.
bool interrumpida()
{
    if (!g_interrumpir) return false;
    if (g_llamadas++ % 2 != 0) return false;
    ++g_interrumpidas;
    errno = EINTR;
    return true;
}

template <class F>
F siguiente(const char* nombre)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, nombre));
}

} // namespace

extern "C" {

ssize_t read(int fd, void* buf, size_t n)
{
    static const auto real = siguiente<ssize_t (*)(int, void*, size_t)>("read");
    return interrumpida() ? -1 : real(fd, buf, n);
}

ssize_t write(int fd, const void* buf, size_t n)
{
    static const auto real = siguiente<ssize_t (*)(int, const void*, size_t)>("write");
    return interrumpida() ? -1 : real(fd, buf, n);
}

ssize_t sendfile(int out, int in, off_t* offset, size_t n)
{
    static const auto real = siguiente<ssize_t (*)(int, int, off_t*, size_t)>("sendfile");
    return interrumpida() ? -1 : real(out, in, offset, n);
}

ssize_t copy_file_range(int in, off_t* inOffset, int out, off_t* outOffset, size_t n, unsigned flags)
{
    static const auto real =
        siguiente<ssize_t (*)(int, off_t*, int, off_t*, size_t, unsigned)>("copy_file_range");
    return interrumpida() ? -1 : real(in, inOffset, out, outOffset, n, flags);
}

} // extern "C"

namespace {

using namespace kovel;

TEST(FilesInterrupted, ACopyInterruptedBySignalsIsWhole)
{
    kovel::testing::ScratchFolder dir;
    struct Caso {
        std::size_t bytes;
        bool overwrite;
    };
    for (const Caso c : {Caso{0, false}, Caso{1, true}, Caso{65536, false}, Caso{300001, true}}) {
        std::string contenido(c.bytes, '\0');
        for (std::size_t i = 0; i < contenido.size(); ++i) contenido[i] = static_cast<char>(i * 131 % 251);
        const std::string from = dir.write("origen", contenido);
        const std::string to = dir / "copia";
        if (c.overwrite) kovel::testing::writeFile(to, "antes");
        std::string error;
        g_interrumpidas = 0;
        g_interrumpir = true;
        const bool copiado = files::copyFile(from, to, c.overwrite, &error);
        g_interrumpir = false;
        EXPECT_TRUE(copiado) << c.bytes << ": " << error;
        EXPECT_EQ(kovel::testing::readFile(to), contenido) << c.bytes;
        if (c.bytes > 0) EXPECT_GT(g_interrumpidas.load(), 0u) << c.bytes;
        files::removeFile(to);
    }
}

} // namespace
