#pragma once
#include <array>
#include <chrono>
#include <cstdint>

namespace engine {

// When each phase of the frame began and the frame ended, taken as the frame runs. It costs a
// clock read per phase and allocates nothing; whoever wants the figures (the frame trace, a frame
// graph) watches for the end of each frame.
class FramePhases {
public:
    using Clock = std::chrono::steady_clock;

    enum class Phase : std::uint8_t {
        Input,            // the main-thread queue, platform events and input
        Starts,           // start callbacks
        FixedSteps,       // physics-step callbacks, the physics steps and their contacts
        FrameCallbacks,   // each component's frame callback
        WaitingRoutines,  // routines waiting for the next frame
        Drawing,          // the cameras' pictures
        Ui,               // UI controls and the immediate-mode GUI over the picture
        EndOfFrame,       // end-of-frame routines, destroys, a scene load, the store's commit
        Pacing,           // the swap and the wait for the target frame rate
    };
    static constexpr std::size_t kPhaseCount = 9;
    static const char* name(Phase phase);

    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void frameFinished(const FramePhases& phases) = 0;
    };

    void setObserver(Observer* observer) { observer_ = observer; }

    // Called by the engine as the frame runs; a phase that is marked again (the drawing's end,
    // marked by the renderer) simply restarts the next one.
    void beginFrame(std::int64_t frame) {
        frame_ = frame;
        mark(Phase::Input);
    }
    void mark(Phase phase) {
        const Clock::time_point now = Clock::now();
        const auto index = static_cast<std::size_t>(phase);
        begins_[index] = now;
        // Phases a frame skips (no UI) take no time.
        for (std::size_t later = index + 1; later < kPhaseCount; ++later) begins_[later] = now;
    }
    void finishFrame() {
        end_ = Clock::now();
        for (std::size_t i = 0; i < kPhaseCount; ++i)
            lastSeconds_[i] = std::chrono::duration<float>(end(static_cast<Phase>(i)) - begins_[i]).count();
        if (observer_) observer_->frameFinished(*this);
    }
    // The seconds each phase of the last finished frame took.
    const std::array<float, kPhaseCount>& lastFrameSeconds() const { return lastSeconds_; }

    std::int64_t frame() const { return frame_; }
    Clock::time_point begin(Phase phase) const { return begins_[static_cast<std::size_t>(phase)]; }
    Clock::time_point end(Phase phase) const {
        const auto next = static_cast<std::size_t>(phase) + 1;
        return next < kPhaseCount ? begins_[next] : end_;
    }
    Clock::time_point frameBegin() const { return begins_[0]; }
    Clock::time_point frameEnd() const { return end_; }

private:
    std::array<Clock::time_point, kPhaseCount> begins_{};
    Clock::time_point end_{};
    std::array<float, kPhaseCount> lastSeconds_{};
    std::int64_t frame_ = 0;
    Observer* observer_ = nullptr;
};

inline const char* FramePhases::name(Phase phase) {
    static constexpr std::array<const char*, kPhaseCount> kNames{
        "input", "starts", "fixed steps", "frame callbacks", "waiting routines", "drawing", "UI", "end of frame", "pacing"};
    return kNames[static_cast<std::size_t>(phase)];
}

}  // namespace engine
