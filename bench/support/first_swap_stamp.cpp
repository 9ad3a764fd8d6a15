// Preloaded into a program (LD_PRELOAD), it notes the wall clock at the program's first
// SDL_GL_SwapWindow, the moment its first frame is presented, in nanoseconds since the epoch, in
// the file that FIRST_SWAP_STAMP names. Every later swap passes straight through. A stamp the
// caller takes just before launching the program gives the time from launch to the first frame,
// measured the same way for any program that presents through SDL: the game and the yardstick.
#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>

// Only ever passed on: the stamp needs no SDL header and links no SDL of its own.
struct SDL_Window;

namespace {

using SwapWindow = void (*)(SDL_Window*);

std::atomic<bool> stamped{false};

long long wallClockNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

void writeStamp(long long nanoseconds) {
    const char* file = std::getenv("FIRST_SWAP_STAMP");
    if (!file || !*file) return;
    if (std::FILE* out = std::fopen(file, "w")) {
        std::fprintf(out, "%lld\n", nanoseconds);
        std::fclose(out);
    }
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto next = reinterpret_cast<SwapWindow>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    if (next) next(window);
    // The frame counts as presented once the swap has returned, as it does for its program.
    if (!stamped.exchange(true)) writeStamp(wallClockNanoseconds());
}
