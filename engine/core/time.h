#pragma once
#include <cstdint>

namespace engine {

// The clocks of a run. Game time advances by the frame time of each frame; with a fixed frame time
// (--dt) every frame advances by exactly that, which makes a run deterministic.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    // A frame after a long stall (a debugger, a slow disk) advances the game by at most this much,
    // which bounds the physics steps a frame can owe.
    static constexpr float kLongestFrame = 0.1f;

    float time() const { return static_cast<float>(gameTime_); }
    float deltaTime() const { return deltaTime_; }
    // The time this frame stands for even while the game is paused (when deltaTime is 0): what
    // the engine's own tools time themselves by.
    float unpausedDeltaTime() const { return unpausedDeltaTime_; }
    double realTimeSinceStartup() const { return realTime_; }
    std::int64_t frameCount() const { return frameCount_; }

    // -1 asks for frames as fast as possible.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    int vSyncCount() const { return vSyncCount_; }
    void setVSyncCount(int count) { vSyncCount_ = count; }

    // Called by the engine at the start of a frame; a paused game's frame advances by nothing.
    void beginFrame(float deltaTime, double realTime, bool paused = false) {
        unpausedDeltaTime_ = deltaTime;
        deltaTime_ = paused ? 0.0f : deltaTime;
        gameTime_ += deltaTime_;
        realTime_ = realTime;
        ++frameCount_;
    }

private:
    double gameTime_ = 0;
    float deltaTime_ = 0;
    float unpausedDeltaTime_ = 0;
    double realTime_ = 0;
    std::int64_t frameCount_ = 0;
    int targetFrameRate_ = 60;
    int vSyncCount_ = 1;
};

}  // namespace engine
