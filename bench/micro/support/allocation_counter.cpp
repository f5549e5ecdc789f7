// Replaces the global operator new of the benchmark program. The array and nothrow forms lead here by default.
#include "micro/support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

// Kept per thread, so the count needs no lock and a benchmark does not see what other threads
// allocate.
thread_local std::uint64_t allocationCount = 0;

// Throws on null, as a throwing operator new must, and counts only the allocations that succeed.
void* Counted(void* memory) {
    if (!memory) throw std::bad_alloc();
    ++allocationCount;
    return memory;
}

}  // namespace

std::uint64_t halvane::bench::AllocationCount() {
    return allocationCount;
}

void* operator new(std::size_t size) {
    // malloc(0) may return null, which Counted would take for a failure, so an empty request asks
    // for one byte.
    return Counted(std::malloc(size ? size : 1));
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    const auto unit = std::size_t(alignment);
    // aligned_alloc wants a multiple of the alignment: 40 bytes at 32 become 64, and 0 bytes
    // become 32.
    return Counted(std::aligned_alloc(unit, (size / unit + 1) * unit));
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
