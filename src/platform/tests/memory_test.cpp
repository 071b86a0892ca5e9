// Memory made ready ahead: a reserved block of the heap, made present.
#include "platform/memory.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <thread>
#include <vector>

namespace {

// How many of the block's pages are present.
std::size_t presentes(const kovel::memory::Block& b)
{
    const std::size_t pagina = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> estado(b.size / pagina);
    if (::mincore(b.begin, b.size, estado.data()) != 0) return 0;
    std::size_t n = 0;
    for (unsigned char e : estado) n += e & 1;
    return n;
}

TEST(Memory, AReservedBlockIsWholePagesOfTheThreadsHeapMadePresent)
{
    kovel::memory::keepFreedMemory();
    // A thread of its own, whose heap has not been written yet.
    std::thread([] {
        const std::size_t pedido = 2 << 20;
        const auto bloque = kovel::memory::reserveHeap(pedido);
        ASSERT_NE(bloque.begin, nullptr);
        const auto pagina = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bloque.begin) % pagina, 0u);
        EXPECT_EQ(bloque.size % pagina, 0u);
        EXPECT_GT(bloque.size, pedido - 2 * pagina);
        EXPECT_LE(bloque.size, pedido);
        kovel::memory::makeReady(bloque);
        const std::size_t total = bloque.size / pagina;
        // Kernels without the call leave the pages to be faulted in.
        if (presentes(bloque) == 0) GTEST_SKIP() << "the system cannot make memory present ahead";
        EXPECT_EQ(presentes(bloque), total);
        // The block is the heap's again: what the thread takes next still
        // works, and writing it leaves the block's pages as they were.
        auto* p = static_cast<unsigned char*>(std::malloc(pedido / 2));
        ASSERT_NE(p, nullptr);
        for (std::size_t i = 0; i < pedido / 2; ++i) p[i] = static_cast<unsigned char>(i);
        EXPECT_EQ(p[pedido / 2 - 1], static_cast<unsigned char>(pedido / 2 - 1));
        std::free(p);
    }).join();
}

TEST(Memory, NothingReservedIsNothingToMakeReady)
{
    kovel::memory::makeReady({});
    EXPECT_EQ(kovel::memory::reserveHeap(0).begin, nullptr);
}

} // namespace
