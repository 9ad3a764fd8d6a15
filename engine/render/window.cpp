#include "engine/render/window.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"

namespace engine {

Window::Window(Engine& engine, const RenderOptions& options) : engine_(engine), headless_(options.headless) {
    engine.provide<PlatformEvents>(events_);
    if (!openVideo(engine, options)) return;
    if (!createWindow(engine, options)) return;
    updateScreenSize(engine);
}

Window::~Window() {
    if (engine_.findService<PlatformEvents>() == &events_) engine_.withdraw<PlatformEvents>();
    close();
}

bool Window::openVideo(Engine& engine, const RenderOptions& options) {
    if (!headless_ && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        videoOpen_ = true;
        return true;
    }
    if (!headless_) engine.log().engine(std::string("no display (") + SDL_GetError() + "); running headless");
    headless_ = true;
    // The offscreen driver draws through EGL into a surface nobody sees: what a test or a
    // server needs, with the same GL ES context a phone has.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        engine.log().engine(std::string("no video (") + SDL_GetError() + "); running without drawing");
        engine.screen().resize(options.width, options.height);
        return false;
    }
    videoOpen_ = true;
    return true;
}

bool Window::createWindow(Engine& engine, const RenderOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // The driver stays loaded until the process ends. GL drivers keep some allocations until
    // exit; unloaded early, those can no longer be traced to the driver by a leak checker.
    if (!driverHeld_) driverHeld_ = SDL_GL_LoadLibrary(nullptr) == 0;
    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= headless_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow("Gyro Run", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        engine.log().engine(std::string("no OpenGL ES 3 context (") + SDL_GetError() + "); running without drawing");
        engine.screen().resize(options.width, options.height);
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    fence_.emplace();
    return true;
}

void Window::beginFrame(Engine& engine) {
    if (!videoOpen_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handle(engine, event);
        events_.dispatch(event);
    }
}

void Window::handle(Engine& engine, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            engine.requestQuit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            minimised_ = true;
            updatePause(engine);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            minimised_ = false;
            updatePause(engine);
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(engine, event.window);
            break;
        case SDL_KEYDOWN:
            if (isFullscreenToggle(event.key)) setFullscreen(!fullscreen_);
            break;
        default:
            break;
    }
}

void Window::handleWindowEvent(Engine& engine, const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            updateScreenSize(engine);
            return;
        default:
            return;
    }
    updatePause(engine);
}

bool Window::isFullscreenToggle(const SDL_KeyboardEvent& key) const {
    if (headless_ || key.repeat) return false;
    const bool altEnter = (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) &&
                          (key.keysym.mod & KMOD_ALT) != 0;
    return key.keysym.sym == SDLK_F11 || altEnter;
}

void Window::setFullscreen(bool fullscreen) {
    if (!window_ || headless_ || fullscreen == fullscreen_) return;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = fullscreen;
}

void Window::updatePause(Engine& engine) { engine.setApplicationPaused(minimised_ || !focused_); }

void Window::updateScreenSize(Engine& engine) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    if (width > 0 && height > 0) engine.screen().resize(width, height);
}

void Window::applySwapInterval(Engine& engine) {
    // Headless and fixed-step runs never wait for a display.
    const bool fixedStep = engine.options().fixedFrameTime.has_value();
    const int wanted = headless_ || fixedStep ? 0 : std::max(engine.time().vSyncCount(), 0);
    if (wanted == swapInterval_) return;
    swapInterval_ = wanted;
    // Not every driver waits for more than one blank, or for any: then the next best, and where
    // the display cannot pace the loop at all, the frame pacer does.
    displayPaces_ = wanted > 0 && (SDL_GL_SetSwapInterval(wanted) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!displayPaces_) SDL_GL_SetSwapInterval(0);
}

void Window::pace(Engine& engine) {
    if (context_) {
        applySwapInterval(engine);
        SDL_GL_SwapWindow(window_);
        // The offscreen swap presents nothing and waits for nothing; neither does a display
        // swap without vertical sync.
        if (!displayPaces_) fence_->frameIssued();
    }
    // With a fixed frame time the game's clock does not follow the wall clock, so waiting would
    // only slow a test down; with vertical sync the swap has waited already.
    if (engine.options().fixedFrameTime || displayPaces_) return;
    pacer_.waitForNextFrame(engine.time().targetFrameRate());
}

// The context outlives the renderer's shutdown (it frees its GL objects there); the window
// closes when it is destroyed.
void Window::shutdown(Engine&) {}

void Window::makeCurrent() const {
    if (context_) SDL_GL_MakeCurrent(window_, context_);
}

void Window::close() {
    fence_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoOpen_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoOpen_ = false;
}

}  // namespace engine
