/*
 * Interpolates the field of view by screen width, then corrects it for the aspect.
 */
#include "framework/display/set_screen.h"

#include "engine/render/camera.h"

namespace framework {

void SetScreen::start() {
    const float width = static_cast<float>(engine().screen().width());
    const float height = static_cast<float>(engine().screen().height());
    const float t = engine::Math::clamp01(width / 1920.0f);
    engine::Camera& camera = requireSibling<engine::Camera>();
    // At 1920 x 1440 the base is 60 and the aspect 1.333, which gives about 80 degrees.
    camera.fieldOfView = (minFOV + (maxFOV - minFOV) * t) * (targetAspectRatio / (width / height));
    engine::Vec3 position = transform().position();
    position.x = position.x - leftOffset;
    transform().setPosition(position);
}

}  // namespace framework
