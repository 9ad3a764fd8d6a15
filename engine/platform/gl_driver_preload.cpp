#include "engine/platform/gl_driver_preload.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>

namespace engine {

GlDriverPreload::GlDriverPreload() : loader_(&GlDriverPreload::load) {}

void GlDriverPreload::wait() {
    if (loader_.joinable()) loader_.join();
}

// The offscreen video driver's own choice: the first of at most eight EGL devices whose display
// initialises. EGL answers the same display for the same device, and initialising a display that
// is initialised already does nothing, so the window's start reuses this one.
void GlDriverPreload::load() {
    const auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
    const auto platformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!queryDevices || !platformDisplay) return;
    std::array<EGLDeviceEXT, 8> devices{};
    EGLint count = 0;
    if (queryDevices(static_cast<EGLint>(devices.size()), devices.data(), &count) != EGL_TRUE) return;
    for (EGLint i = 0; i < count; ++i) {
        const EGLDisplay display = platformDisplay(EGL_PLATFORM_DEVICE_EXT, devices[i], nullptr);
        if (display == EGL_NO_DISPLAY) continue;
        if (eglInitialize(display, nullptr, nullptr) == EGL_TRUE) return;
        eglTerminate(display);
    }
}

}  // namespace engine
