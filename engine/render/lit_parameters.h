#pragma once
#include "engine/core/math.h"

namespace engine {

class SceneLighting;
class WorldVeil;

// The scene's light and fog as the lit shaders take them, with a veil over the world worked in.
//
// Under a veil of amount a and colour V = s × fog, a pixel P becomes (1 - a) P + a V. The lit
// shaders draw P = mix(fog, albedo × light, t) with t the clamped share clear of the fog. With
// k = 1 - a + a s, the light and the fog colour taken k times and t scaled into [0, (1 - a) / k],
// they draw exactly the veiled pixel; t is scaled by moving the fog's start, and its bound is a
// uniform, so a veiled pixel costs what any other does. Only a colour brighter than white comes out
// differently: the picture cuts it at white after the veil rather than before, so it keeps more of
// its brightness (a bound on the colour would make it exact, at a quarter more of a lit frame).
struct LitParameters {
    Vec3 ambient{0};
    Vec3 lightDirection{0, -1, 0};  // unit length, the way the light travels
    Vec3 light{0};                  // colour × intensity
    Vec3 fogColor{0};
    Vec3 fog{0, 1, 0};              // start, end, 1 when fog is on
    float clearOfFogMost = 1;       // the bound of the share clear of the fog
    float kept = 1;                 // what a clear colour keeps of itself under the veil
    Vec3 veilColor{0};              // and what the veil adds to it

    static LitParameters of(const SceneLighting& lighting, const WorldVeil* veil);
    Color veiled(const Color& clear) const { return {Vec3(clear) * kept + veilColor, clear.w}; }
};

}  // namespace engine
