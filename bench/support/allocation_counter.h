#pragma once

// The engine's replaced global operator new counts its calls in every program, so that a
// benchmark can show whether a steady frame or step allocates on the heap.
namespace bench {

// How many times operator new has run in this program so far.
long heapAllocations();

}  // namespace bench
