/*
 * Builds a window and a renderer drawing into it, then registers both with the engine.
 */
#include "engine/render/render_setup.h"

#include "engine/core/engine.h"

namespace engine {

// Initialisation follows declaration order, so window_ must stay declared before renderer_.
RenderSetup::RenderSetup(Engine& engine, const RenderOptions& options)
    : window_(std::make_unique<Window>(engine, options)), renderer_(std::make_unique<Renderer>(engine, *window_)) {
    for (const auto& [frame, file] : options.screenshots) renderer_->requestScreenshot(frame, file);
    engine.addModule(*window_);
    engine.addModule(*renderer_);
}

}  // namespace engine
