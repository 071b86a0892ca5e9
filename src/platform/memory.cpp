#include "platform/memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23   // Linux 5.14; older kernels answer EINVAL
#endif

namespace kovel::memory {

namespace {

// The largest block the C library lets a heap serve.
constexpr int kMayorDelMonton = 32 << 20;

std::atomic<bool> g_guardada{false};

} // namespace

void keepFreedMemory()
{
    const bool hecho = mallopt(M_MMAP_THRESHOLD, kMayorDelMonton) == 1 && mallopt(M_TRIM_THRESHOLD, 1 << 30) == 1;
    g_guardada = hecho;
}

Block reserveHeap(std::size_t bytes)
{
    // Unless freed memory is kept, a block would go back to the system as
    // soon as it is freed: there would be nothing to make ready.
    if (!g_guardada || bytes == 0 || bytes >= static_cast<std::size_t>(kMayorDelMonton)) return {};
    void* p = std::malloc(bytes);
    if (!p) return {};
    std::free(p);
    // Whole pages inside the block: its first and last may be shared with
    // the heap's own bookkeeping.
    const auto pagina = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto inicio = (reinterpret_cast<std::uintptr_t>(p) + pagina - 1) & ~(pagina - 1);
    const auto fin = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(pagina - 1);
    if (fin <= inicio) return {};
    return {reinterpret_cast<void*>(inicio), fin - inicio};
}

void makeReady(const Block& block)
{
    if (block.begin) ::madvise(block.begin, block.size, MADV_POPULATE_WRITE);
}

} // namespace kovel::memory
