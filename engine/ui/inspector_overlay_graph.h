#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/frame_phases.h"

namespace engine {

// The inspector's frame graph: the last 300 frames' time split by phase, with each frame's draw
// calls and heap allocations. Frames are recorded whether or not the overlay is open, into fixed
// room, so that opening it shows the recent past at once and recording never allocates.
class InspectorOverlayGraph {
public:
    static constexpr std::size_t kFrames = 300;

    struct Frame {
        std::array<float, FramePhases::kPhaseCount> phaseSeconds{};
        int drawCalls = 0;
        std::int64_t allocations = 0;
    };

    void record(const Frame& frame);
    std::size_t recorded() const { return recorded_; }
    // 0 is the newest frame, recorded() - 1 the oldest kept.
    const Frame& framesAgo(std::size_t age) const;

    // Inside the inspector's window.
    void draw() const;

private:
    float slowestSeconds() const;
    void drawBars(float slowest) const;
    void drawFigures(float slowest) const;

    std::array<Frame, kFrames> frames_{};  // a ring: the newest frame at next_ - 1
    std::size_t next_ = 0;
    std::size_t recorded_ = 0;
};

}  // namespace engine
