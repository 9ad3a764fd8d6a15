#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/engine_module.h"
#include "engine/platform/gl_context_events.h"
#include "engine/platform/platform_events.h"
#include "engine/render/frame_fence.h"
#include "engine/render/frame_pacer.h"
#include "engine/render/render_options.h"

namespace engine {

// The desktop window (or, headless, SDL's offscreen surface) with its OpenGL ES 3 context.
// It is the one reader of SDL's event queue: each frame it polls, keeps the engine's screen at the
// drawable size, turns quit into an engine call, acts on its own key combinations and hands every
// other event to the listeners of its PlatformEvents service (the application's life cycle, input,
// the UI). It also presents the frame and paces the loop.
class Window : public EngineModule {
public:
    Window(Engine& engine, const RenderOptions& options);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False when no GL context could be made; the game then runs without drawing.
    bool hasGl() const { return context_ != nullptr; }
    bool headless() const { return headless_; }
    // Why the GL context cannot draw a picture of this size, or nothing (also without GL).
    std::optional<std::string> refusesSize(int width, int height) const;
    PlatformEvents& events() { return events_; }
    GlContextEvents& glEvents() { return glEvents_; }
    // Destroys the GL context, telling the owners of GL objects first; makes a new one and tells
    // them after. The window itself stays.
    void loseContext();
    void restoreContext();
    void setFullscreen(bool fullscreen);
    bool fullscreen() const { return fullscreen_; }

    void beginFrame(Engine& engine) override;
    void pace(Engine& engine) override;
    void shutdown(Engine& engine) override;
    // Makes the GL context current on this thread (the renderer's resources live in it).
    void makeCurrent() const;
    // How many frames the GL has finished when the display does not pace the loop (headless).
    std::int64_t framesFinished() const { return fence_ ? fence_->finishedFrames() : 0; }

private:
    bool openVideo(Engine& engine, const RenderOptions& options);
    bool createWindow(Engine& engine, const RenderOptions& options);
    bool createContext();
    // Acts on the events that are the window's own; answers whether the event is kept from the
    // listeners.
    bool takes(Engine& engine, const SDL_Event& event);
    static bool isFullscreenToggle(const SDL_KeyboardEvent& key);
    void updateScreenSize(Engine& engine);
    void applySwapInterval(Engine& engine);
    void close();

    Engine& engine_;
    PlatformEvents events_;
    GlContextEvents glEvents_;
    FramePacer pacer_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::optional<FrameFence> fence_;  // belongs to context_: made and dropped with it
    bool videoOpen_ = false;
    bool driverHeld_ = false;
    bool headless_ = false;
    bool fullscreen_ = false;
    int swapInterval_ = -1;      // the vertical sync count last asked for; -1 before the first frame
    bool displayPaces_ = false;  // the driver accepted a swap interval, so swaps wait for the display
};

}  // namespace engine
