#include "bench/support/allocation_counter.h"

#include "engine/core/heap_allocations.h"

// The engine counts the program's allocations itself (its replaced operator new).
long bench::heapAllocations() { return static_cast<long>(engine::HeapAllocations::count()); }
