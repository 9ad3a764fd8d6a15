#pragma once
#include "engine/render/veil.h"

namespace engine {

// What an overlay lays over the whole screen beneath everything else it draws, for the 3D
// drawing to take into account: an opaque layer hides the world altogether, whose pixels then
// need not be filled; see-through layers veil it, and the world is drawn veiled instead.
struct ScreenCover {
    bool hidesWorld = false;
    Veil veil;
};

}  // namespace engine
