/*
 * Starts the run's frame-rate bookkeeping, then each frame places its own object at the followed
 * object's position plus an offset. Every frame the order is offset, limits per axis, optional
 * smoothing, write. Smoothing therefore heads for a goal that is already limited. Without a
 * followed object the position is left untouched.
 */
#include "framework/display/common_cam_scr.h"

#include "engine/core/inspector_reference.h"
#include "framework/display/detect_leaks.h"
#include "framework/display/fps_scr.h"

namespace framework {

void CommonCamScr::start() {
    if (_fastestFrameRate) _defaultFrameRate = -1;
    _curFrameRate = _defaultFrameRate;
    if (_removeVsync) engine().time().setVSyncCount(0);
    if (_fpsEnabled) object().add<FpsScr>();
    if (_statsDisplay) object().add<DetectLeaks>();
    previousPos = transform().position();
}

// Both bounds are inclusive. With the default limits of {0, 0}, an enabled axis is pinned to 0.
float CommonCamScr::limited(float value, engine::Vec2 limits) {
    if (value < limits.x) return limits.x;
    if (value > limits.y) return limits.y;
    return value;
}

void CommonCamScr::update() {
    // Bookkeeping of the wanted frame rate only; the platform's target is left alone.
    if (_defaultFrameRate != _curFrameRate) {
        // With _fastestFrameRate both values are -1 from start, so this runs only after
        // _defaultFrameRate is changed from outside. A negative value then becomes 0.
        if (_defaultFrameRate < 0) _defaultFrameRate = 0;
        _curFrameRate = _defaultFrameRate;
    }
    engine::SceneObject* client = _clientTransform.get();
    if (!client) return;

    engine::Vec3 target = client->transform().position() + _camOffset;
    if (_limitX) target.x = limited(target.x, _camLimitX);
    if (_limitY) target.y = limited(target.y, _camLimitY);
    if (_smoothFollow) {
        // Smoothing continues from its own last result, which start seeds with the object's
        // position.
        target = engine::Math::smoothDamp(previousPos, target, speedVec, 0.2f, engine().time().deltaTime());
        previousPos = target;
    }
    transform().setPosition(target);
}

void CommonCamScr::describe(engine::Inspector& inspector) const {
    engine::describeReference(inspector, "followed object", _clientTransform);
    inspector.field("smooth follow", _smoothFollow);
    inspector.field("limit x", _limitX);
    inspector.field("limit y", _limitY);
    inspector.field("default frame rate", _defaultFrameRate);
    inspector.field("frame rate", _curFrameRate);
    inspector.field("remove vertical sync", _removeVsync);
    inspector.field("fastest frame rate", _fastestFrameRate);
    inspector.field("frames per second shown", _fpsEnabled);
}

}  // namespace framework
