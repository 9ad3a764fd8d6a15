#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class World;

// A view of the world drawn into a rectangle of the screen. Cameras draw in order of depth; each
// draws only the objects whose layer is in its mask.
class Camera : public Component {
public:
    enum class Projection { Perspective, Orthographic };
    enum class Clear { SolidColor, DepthOnly, Nothing };

    Projection projection = Projection::Perspective;
    float fieldOfView = 60;       // vertical, degrees
    float orthographicSize = 5;   // half the visible height, world units
    float nearClip = 0.3f;
    float farClip = 1000;
    Rect viewport{0, 0, 1, 1};    // fractions of the screen, origin bottom-left
    float depth = 0;
    Clear clear = Clear::SolidColor;
    Color clearColor{0.1f, 0.12f, 0.2f, 1};
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit n: layer n is drawn

    // The camera of the scene object tagged "MainCamera" (the first active one).
    static Camera* main(const World& world);

    void describe(Inspector& inspector) const override;
};

}  // namespace engine
