#pragma once
#include "tools/icon_draw/canvas.h"

namespace tools {

// The game's mark: its ship seen from above, nose up, flying down a glowing track into the night.
// The proportions follow the ship's mesh, so the icon is the ship the player steers.
class ShipIcon {
public:
    static Canvas draw(int side);
};

}  // namespace tools
