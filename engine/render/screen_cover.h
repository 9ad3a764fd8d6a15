#pragma once

namespace engine {

// What an overlay lays over the whole screen beneath everything else it draws, for the 3D
// drawing to take into account: an opaque layer hides the world altogether, whose pixels then
// need not be filled.
struct ScreenCover {
    bool hidesWorld = false;
};

}  // namespace engine
