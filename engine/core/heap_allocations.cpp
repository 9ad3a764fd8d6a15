#include "engine/core/heap_allocations.h"

#include <cstdlib>
#include <new>

namespace {
// Counted per thread: a frame's allocations are those of the thread that runs it, while the
// program's other threads (downloads, the event log's writer, font bakes, the GL driver's) allocate
// as their work needs. Constant-initialised, so reaching it needs no set-up on any thread.
thread_local std::int64_t allocations = 0;
thread_local int uncountedDepth = 0;

void* allocate(std::size_t size) noexcept {
    if (uncountedDepth == 0) ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

std::int64_t engine::HeapAllocations::count() { return allocations; }
engine::HeapAllocations::Uncounted::Uncounted() { ++uncountedDepth; }
engine::HeapAllocations::Uncounted::~Uncounted() { --uncountedDepth; }

// Every plain form is replaced, so that whatever allocates through one form and frees through
// another meets malloc and free on both sides.
void* operator new(std::size_t size) {
    if (void* memory = allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* memory = allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
