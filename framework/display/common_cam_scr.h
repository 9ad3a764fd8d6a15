#pragma once
#include "engine/core/core.h"

namespace framework {

// A camera that follows a target with an offset, optional limits per axis and optional
// critically damped smoothing; it also sets the frame-rate preferences of the run at start.
class CommonCamScr : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _clientTransform;  // the followed object; none: stand still
    bool _removeVsync = true;
    bool _fastestFrameRate = true;
    engine::Vec3 _camOffset{0, 0, 0};
    bool _fpsEnabled = false;
    bool _statsDisplay = false;
    bool _smoothFollow = false;
    int _defaultFrameRate = 60;
    bool _limitX = false;
    engine::Vec2 _camLimitX{0, 0};  // min, max
    bool _limitY = false;
    engine::Vec2 _camLimitY{0, 0};

    int currentFrameRate() const { return _curFrameRate; }

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override;
    void update() override;

private:
    static float limited(float value, engine::Vec2 limits);

    int _curFrameRate = 0;
    engine::Vec3 speedVec{1, 0, 0};
    engine::Vec3 previousPos{0, 0, 0};
};

}  // namespace framework
