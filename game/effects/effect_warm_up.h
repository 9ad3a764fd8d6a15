#pragma once
#include <vector>

#include "engine/core/core.h"

namespace game {

// Makes the run's effects ready before they are needed: at the start of the play scene it places
// one copy of each template where the camera looks but nothing shows it (inside the track's tube,
// far ahead), lets them be drawn once, and removes them. The first crash then finds the particle
// shader and buffers made instead of stalling its frame to make them.
class EffectWarmUp : public engine::Component {
public:
    std::vector<engine::Template> _effects;
    // Where the copies stand, and for how many frames.
    engine::Vec3 _hiddenPosition{0, 0, 300};
    int _frames = 2;

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override;

private:
    engine::Routine warmUp();
};

}  // namespace game
