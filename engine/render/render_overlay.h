#pragma once

namespace engine {

class Engine;

// Something drawn over the 3D picture after all cameras (UI controls, the immediate-mode GUI),
// in the order the overlays were added to the renderer.
class RenderOverlay {
public:
    virtual ~RenderOverlay() = default;
    virtual void drawOverlay(Engine& engine, int screenWidth, int screenHeight) = 0;
};

}  // namespace engine
