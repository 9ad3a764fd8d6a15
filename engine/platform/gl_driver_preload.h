#pragma once
#include <thread>

namespace engine {

// Loads and starts the GL driver for a headless run on a thread of its own, while the main thread
// goes on with the rest of the start-up. Loading the driver (relocating a large shared library
// and setting up its screen) takes about as long as opening the window does on its own; once it
// is done, the window's own start meets a driver that is ready.
//
// It opens the EGL display exactly as the offscreen video driver does (the first EGL device that
// initialises), so that the window's start finds that very display initialised already; the
// window owns it from then on and ends it when it closes. On any failure it leaves things as they
// were: the window then starts the driver itself, and says so if it cannot.
class GlDriverPreload {
public:
    GlDriverPreload();
    // Waits for the thread: nothing may touch EGL while the driver is loading on another thread.
    ~GlDriverPreload() { wait(); }
    GlDriverPreload(const GlDriverPreload&) = delete;
    GlDriverPreload& operator=(const GlDriverPreload&) = delete;

    // Returns once the driver is loaded (or failed to load).
    void wait();

private:
    static void load();

    std::thread loader_;
};

}  // namespace engine
