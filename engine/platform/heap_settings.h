#pragma once

namespace engine {

// How the C library's allocator takes memory from the system and gives it back: one setting
// while the program starts, another for the frames.
//
// glibc hands a block of 128 KiB or more to the system on its own (mmap) and returns it when the
// block is freed, until the first such block is freed: from then on it raises that bound to the
// largest block freed so far, and keeps blocks below it in its heaps. After one megabyte-sized
// upload buffer was freed, the font bakes' bitmaps and their scratch memory, made on threads of
// their own, stayed in those threads' heaps as holes that the process kept for the rest of the
// run, some 4 MiB of its peak. So while the program starts, the bound is fixed: big blocks live
// on their own pages. The heap's top is trimmed only past a few megabytes, so that a frame that
// frees and takes back a block near the top does not make the allocator shrink and regrow the
// heap every frame.
//
// In the frames, the software GL driver streams the draws' data through a one-megabyte block and
// takes a fresh one every dozen seconds of play. On pages of its own, each such block is a fresh
// mapping that the driver clears at once, and the old one goes back to the system in the same
// frame: the slowest frame of a session. Once the start-up's threads are done, blocks of that size
// come from the main heap, which keeps what is freed and has part of the pages in place.
class HeapSettings {
public:
    // Before any thread runs.
    static void applyAtStart();
    // Once the start-up's threads are done, before the first frame.
    static void applyForFrames();
};

}  // namespace engine
