#pragma once
#include <cstdint>

namespace engine {

// How many times the calling thread has allocated on the heap so far. The engine replaces the
// global operator new with one that counts its calls (a thread's own increment on top of malloc), so
// that the inspector can show the allocations of every frame and the benchmarks can prove that a
// steady frame makes none. Aligned allocations are not counted: nothing in a frame makes them.
class HeapAllocations {
public:
    static std::int64_t count();

    // While one lives, the thread's allocations are not counted. It stands around a draw call: a
    // software GL driver compiles a variant of its pipeline the first time a state is drawn with,
    // allocating as it needs to, and that is the driver's memory, not the program's.
    class Uncounted {
    public:
        Uncounted();
        ~Uncounted();
        Uncounted(const Uncounted&) = delete;
        Uncounted& operator=(const Uncounted&) = delete;
    };
};

}  // namespace engine
