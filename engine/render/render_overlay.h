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
    // Asked of the first overlay only, before the cameras draw: what it lays under everything
    // else it draws. A veil it answers with is the renderer's to draw from then on (the overlay
    // leaves it out of its own drawing); an overlay that is not asked draws all of itself.
    virtual ScreenCover cover(Engine&, int /*screenWidth*/, int /*screenHeight*/) { return {}; }
};

}  // namespace engine
