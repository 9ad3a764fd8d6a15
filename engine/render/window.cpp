#include "engine/render/window.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string>

#include "engine/core/engine.h"

namespace engine {

Window::Window(Engine& engine, const RenderOptions& options) : engine_(engine), headless_(options.headless) {
    engine.provide<PlatformEvents>(events_);
    glEvents_.lose = [this] { loseContext(); };
    glEvents_.restore = [this] { restoreContext(); };
    engine.provide<GlContextEvents>(glEvents_);
    if (!openVideo(engine, options)) return;
    if (!createWindow(engine, options)) return;
    updateScreenSize(engine);
}

Window::~Window() {
    if (engine_.findService<PlatformEvents>() == &events_) engine_.withdraw<PlatformEvents>();
    if (engine_.findService<GlContextEvents>() == &glEvents_) engine_.withdraw<GlContextEvents>();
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
    if (!window_ || !createContext()) {
        engine.log().engine(std::string("no OpenGL ES 3 context (") + SDL_GetError() + "); running without drawing");
        engine.screen().resize(options.width, options.height);
        return false;
    }
    return true;
}

bool Window::createContext() {
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return false;
    SDL_GL_MakeCurrent(window_, context_);
    swapInterval_ = -1;  // a new context starts with the driver's own interval
    fence_.emplace();
    return true;
}

void Window::loseContext() {
    if (!context_) return;
    makeCurrent();
    glEvents_.lost();
    fence_.reset();
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    engine_.log().engine("the GL context is lost");
}

void Window::restoreContext() {
    if (context_ || !window_) return;
    if (!createContext()) {
        engine_.log().engine(std::string("no new OpenGL ES 3 context (") + SDL_GetError() + "); still not drawing");
        return;
    }
    engine_.log().engine("a new GL context is made");
    glEvents_.restored();
}

std::optional<std::string> Window::refusesSize(int width, int height) const {
    if (!context_) return std::nullopt;
    makeCurrent();
    GLint viewport[2] = {0, 0};
    GLint renderbuffer = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    const int largestWidth = std::min(viewport[0], renderbuffer), largestHeight = std::min(viewport[1], renderbuffer);
    if (width <= largestWidth && height <= largestHeight) return std::nullopt;
    return "the picture size " + std::to_string(width) + "x" + std::to_string(height) + " is larger than the " +
           std::to_string(largestWidth) + "x" + std::to_string(largestHeight) + " the OpenGL driver can draw";
}

void Window::beginFrame(Engine& engine) {
    if (!videoOpen_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (!takes(engine, event)) events_.dispatch(event);
}

// A key combination the window acts on (the fullscreen toggle) is the window's alone: passed on,
// Alt+Enter would also press the focused button.
bool Window::takes(Engine& engine, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            engine.requestQuit();
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateScreenSize(engine);
            return false;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!isFullscreenToggle(event.key)) return false;
            if (event.type == SDL_KEYDOWN && !event.key.repeat) setFullscreen(!fullscreen_);
            return true;
        default:
            return false;
    }
}

bool Window::isFullscreenToggle(const SDL_KeyboardEvent& key) {
    const bool altEnter = (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) &&
                          (key.keysym.mod & KMOD_ALT) != 0;
    return key.keysym.sym == SDLK_F11 || altEnter;
}

void Window::setFullscreen(bool fullscreen) {
    if (!window_ || headless_ || fullscreen == fullscreen_) return;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = fullscreen;
}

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
