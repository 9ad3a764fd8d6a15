#pragma once
#include <vector>

#include "engine/core/core.h"
#include "engine/render/camera.h"

namespace framework {

// Adapts orthographic cameras and scene objects laid out for a portrait 3:4 screen to the real
// one, once at start: the visible width stays that of the reference, objects anchored to the top
// or bottom edge keep their distance from it, centred objects and scales shrink with the screen.
class ScreenAdjust : public engine::Component {
public:
    std::vector<engine::Ref<engine::Camera>> _CameraArray;
    std::vector<engine::Ref<engine::SceneObject>> _SceneObjectArrayUp;
    std::vector<engine::Ref<engine::SceneObject>> _SceneObjectArrayCenter;
    std::vector<engine::Ref<engine::SceneObject>> _SceneObjectArrayDown;
    std::vector<engine::Ref<engine::SceneObject>> _SceneObjectScaleCenter;
    std::vector<engine::Ref<engine::SceneObject>> _SceneObjectScaleYAndSetTile;

    float multiplier() const { return mfMultiplier; }

protected:
    void start() override;

private:
    float RefYUpperBoundary = 7;
    float RefYLowerBoundary = 7;
    float mfOriginalScreenRatio = 0.75f;
    float mfMultiplier = 1;
};

}  // namespace framework
