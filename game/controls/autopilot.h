#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace engine {
class Input;
}

namespace game {

class Controls;

// Steers the player for demos and soak runs. It looks at the obstacles ahead, plans a way around
// them over the next second or so, and presses the left or right half of the screen through the
// engine's input state, the same path a finger takes, so the real controls do the steering.
// It is no part of the game's rules.
class Autopilot : public engine::Component {
public:
    std::vector<std::string> _obstacleTags;
    // Angular clearance kept around every obstacle, degrees.
    float _margin = 4;

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override;
    void update() override;

private:
    static constexpr int kBins = 144;   // 2.5 degrees each, around the track
    static constexpr int kSlices = 36;  // planning steps ahead
    static constexpr int kBinsPerSlice = 3;
    static constexpr float kBinDegrees = 360.0f / kBins;

    enum class Steer { None, Left, Right };

    void markObstacles(float sliceSeconds);
    void markObstacle(const engine::SceneObject& obstacle, float sliceSeconds);
    void planSurvival();
    Steer chooseSteer(int currentBin) const;
    bool blockedAhead(int bin) const;
    void press(Steer steer);
    float rollDegrees() const;
    static int wrap(int bin) { return ((bin % kBins) + kBins) % kBins; }
    static std::size_t cell(int slice, int bin) { return static_cast<std::size_t>(slice * kBins + wrap(bin)); }

    engine::ServiceRef<engine::Input> input_{*this};
    engine::Ref<Controls> mControls;
    std::vector<engine::Ref<engine::SceneObject>> mObstacles;
    // Per planning slice and angle bin: whether an obstacle is there, and how many slices the ship
    // survives from there when it steers at its best.
    std::array<bool, (kSlices + 1) * kBins> mBlocked{};
    std::array<int, (kSlices + 1) * kBins> mSurvival{};
    Steer mLastSteer = Steer::None;
};

}  // namespace game
