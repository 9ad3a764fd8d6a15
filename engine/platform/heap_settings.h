#pragma once

namespace engine {

// How the C library's allocator gives memory back to the system, set once at the very start of
// the program, before any thread runs.
//
// glibc hands a block of 128 KiB or more to the system on its own (mmap) and returns it when the
// block is freed, until the first such block is freed: from then on it raises that bound to the
// largest block freed so far, and keeps blocks below it in its heaps. After one megabyte-sized
// upload buffer was freed, the font bakes' bitmaps and their scratch memory, made on threads of
// their own, stayed in those threads' heaps as holes that the process kept for the rest of the
// run, some 4 MiB of its peak. Fixing the bound keeps big blocks on their own pages; the heap's
// top is trimmed only past a few megabytes, so that a frame that frees and takes back a block
// near the top does not make the allocator shrink and regrow the heap every frame.
class HeapSettings {
public:
    static void applyAtStart();
};

}  // namespace engine
