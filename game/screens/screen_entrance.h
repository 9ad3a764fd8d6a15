#pragma once
#include "engine/core/core.h"

namespace game {

// The entrance every screen of the game shares: each time its object is shown, the object rises a
// little and grows to its full size over a few hundred milliseconds, easing out.
class ScreenEntrance : public engine::Component {
public:
    float _Duration = 0.28f;
    float _StartScale = 0.9f;
    float _Rise = 36;  // reference pixels it comes up from

    bool entering() const { return mfElapsed < _Duration; }

    void describe(engine::Inspector& inspector) const override;

protected:
    void onEnable() override;
    void update() override;

private:
    void apply(float progress);

    float mfElapsed = 0;
};

}  // namespace game
