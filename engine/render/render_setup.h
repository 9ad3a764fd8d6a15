#pragma once
#include <memory>

#include "engine/render/render_options.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace engine {

class Engine;

// The program's one call to get a picture: opens the window (or the headless surface) and adds
// the window and renderer modules to the engine, with the requested screenshots. Keep it alive as
// long as the engine runs; it must be destroyed before the engine.
class RenderSetup {
public:
    RenderSetup(Engine& engine, const RenderOptions& options);

    Window& window() { return *window_; }
    Renderer& renderer() { return *renderer_; }

private:
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;  // declared last: destroyed first, while the context lives
};

}  // namespace engine
