#pragma once
#include "engine/core/core.h"

namespace framework {

// Sets a perspective camera's field of view from the screen's width and aspect, once at start,
// and shifts the camera sideways by an offset.
class SetScreen : public engine::Component {
public:
    float minFOV = 30;                  // at width 0
    float maxFOV = 60;                  // at width 1920 and above
    float targetAspectRatio = 1.7777778f;
    float leftOffset = -1.4f;

protected:
    void start() override;
};

}  // namespace framework
