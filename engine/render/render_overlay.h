#pragma once
#include "engine/render/screen_cover.h"

namespace engine {

class Engine;

// Something drawn over the 3D picture after all cameras (UI controls, the immediate-mode GUI),
// in the order the overlays were added to the renderer.
class RenderOverlay {
public:
    virtual ~RenderOverlay() = default;
    // Returns the draw calls it made, which count in the renderer's figure for the frame.
    virtual int drawOverlay(Engine& engine, int screenWidth, int screenHeight) = 0;
    // Asked of the first overlay only, before the cameras draw: what it lays over the whole
    // screen beneath everything else it draws.
    virtual ScreenCover cover(Engine&, int /*screenWidth*/, int /*screenHeight*/) { return {}; }
};

}  // namespace engine
