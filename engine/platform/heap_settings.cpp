#include "engine/platform/heap_settings.h"

#include <cstdlib>  // any C library header says which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {
constexpr int kOwnPagesFrom = 128 * 1024;  // glibc's own starting bound
// Twice the largest block the GL driver takes in a frame (its megabyte upload buffer).
constexpr int kOwnPagesInFramesFrom = 2 * 1024 * 1024;
constexpr int kTrimHeapTopPast = 4 * 1024 * 1024;
}  // namespace

void HeapSettings::applyAtStart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
    mallopt(M_TRIM_THRESHOLD, kTrimHeapTopPast);
#endif
}

void HeapSettings::applyForFrames() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kOwnPagesInFramesFrom);
#endif
}

}  // namespace engine
