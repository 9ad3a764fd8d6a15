#pragma once
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

// Procedural textures for the scenes.
class TextureFactory {
public:
    static TextureRef solid(Color color);
    // Lane marks for the track's sides: bright edge lines along v and a dashed centre line, on a
    // white ground that the vertex colours tint.
    static TextureRef laneMarks(int size = 64, Color line = {1, 1, 1, 1}, Color ground = {0.55f, 0.58f, 0.66f, 1});
    static TextureRef checker(int size, int cells, Color a, Color b);
};

}  // namespace engine
