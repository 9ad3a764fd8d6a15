#pragma once
#include "engine/core/math.h"
#include "engine/render/veil.h"

namespace engine {

class SceneLighting;

// The scene's light and fog as the shaders take them, and the veil the world is drawn under.
//
// Every shader ends with colour × (1 - amount) + amount × veil colour, which is the veiled pixel
// for whatever it draws opaque or blended. A draw that adds its light to the picture adds only
// what it keeps of it: the veil over what lies beneath is there already. Only a colour brighter
// than white comes out differently: the picture cuts it at white after the veil rather than
// before, so it keeps more of its brightness.
struct LitParameters {
    Vec3 ambient{0};
    Vec3 lightDirection{0, -1, 0};  // unit length, the way the light travels
    Vec3 light{0};                  // colour × intensity
    Vec3 fogColor{0};
    Vec3 fog{0, 1, 0};  // start, end, 1 when fog is on
    Veil veil;

    static LitParameters of(const SceneLighting& lighting, const Veil& veil);
    Color veiled(const Color& clear) const { return {veil.over(Vec3(clear)), clear.w}; }
    // The shaders' "u_veil": what is added (rgb) and the amount (a), for a draw that blends or
    // replaces, or one that adds.
    Vec4 shaderVeil(bool adds) const { return {adds ? Vec3(0) : veil.added(), veil.amount}; }
};

}  // namespace engine
