#pragma once

namespace game {

// The measures the track, the ship, the obstacles and the controls are designed around. Angles
// around the track are rolls in degrees: 0 on top, growing towards the screen's left.
class TrackLayout {
public:
    static constexpr float kRadius = 6;             // the track's outer surface
    static constexpr float kSegmentLength = 200;
    static constexpr int kSides = 24;
    static constexpr float kShipAltitude = 0.9f;    // above the surface
    static constexpr float kObstacleHeight = 3;
    static constexpr float kObstacleDepth = 1.6f;   // along the track
    static constexpr float kBlockArc = 15;          // degrees covered by one block of a row
    static constexpr float kRunSpeed = 30;          // world units per second
    static constexpr float kMenuCameraSpeed = 24;

    static constexpr int kHudLayer = 5;
};

}  // namespace game
