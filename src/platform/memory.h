#pragma once
// Memory made ready ahead. Fresh memory costs a page fault the first time
// each of its pages is written, and on some machines (virtual ones above
// all) a fault costs many times what it takes to ask the system to make a
// whole block present in one call. A thread that is about to build much
// (the start-up's loads) makes a block of its heap ready first; the
// process keeps what it frees, so that the ready memory is reused rather
// than given back and faulted in again.
#include <cstddef>

namespace kovel::memory {

// Freed memory stays in the process for reuse: the heap is not trimmed,
// and blocks up to the largest the heap takes come from it rather than
// from a mapping of their own. Called first thing in main, before any
// thread is started.
void keepFreedMemory();

// A block of the calling thread's heap, taken and freed again: the
// thread's next allocations come from it. Empty unless freed memory is
// kept.
struct Block {
    void* begin = nullptr;
    std::size_t size = 0;
};
Block reserveHeap(std::size_t bytes);

// Makes the block's pages present, from any thread; where the system
// cannot, the pages are faulted in as they are first used, as ever.
void makeReady(const Block& block);

} // namespace kovel::memory
