#pragma once
#include <vector>

#include "engine/core/core.h"
#include "engine/render/material.h"

namespace game {

// Makes the straight track look as if it bends: while a run is going, the bending shader's curve
// offset travels through the target list and back (0, 1, ..., n-1, n-2, ..., 0, 1, ...), moving on
// to the next target once it is within 0.5 of the current one.
class CurvedControls : public engine::Component {
public:
    std::vector<engine::MaterialRef> Mats;
    std::vector<engine::Vec2> _offsetValues;
    float _changeSpeed = 20;

    engine::Vec2 currentOffset() const { return mCurrentOffset; }

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override;
    void update() override;

private:
    static constexpr float kArrivalDistance = 0.5f;

    void advanceTarget();
    void applyOffset() const;

    engine::Vec2 mTargetOffset{0, 0};
    engine::Vec2 mCurrentOffset{0, 0};
    int mOffsetIndex = 0;
    bool mGoForward = true;
};

}  // namespace game
