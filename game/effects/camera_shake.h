#pragma once
#include "engine/core/core.h"

namespace game {

// A short shake of the camera it sits on, for the moment of a crash: the camera is pushed off its
// place by a few centimetres in a quick wobble that dies away, then rests exactly where it was.
class CameraShake : public engine::Component {
public:
    float _Duration = 0.35f;
    float _Amplitude = 0.22f;  // world units at the start
    float _Frequency = 23;     // wobbles per second

    void Shake();
    bool shaking() const { return mfElapsed < _Duration; }

    void describe(engine::Inspector& inspector) const override;

protected:
    void update() override;

private:
    engine::Vec3 mvRest{0};
    float mfElapsed = 1e9f;
};

}  // namespace game
