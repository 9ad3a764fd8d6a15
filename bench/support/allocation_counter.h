#pragma once

// Every bench program links a replaced global operator new that counts its calls, so that a
// benchmark can show whether a steady frame or step allocates on the heap.
namespace bench {

// How many times operator new has run in this program so far.
long heapAllocations();

}  // namespace bench
