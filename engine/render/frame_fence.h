#pragma once
#include <GLES3/gl3.h>

#include <cstdint>

namespace engine {

// Ends a frame the way a display's swap ends it when nothing else does (headless, or a driver
// that does not wait for vertical blanks): the GL work of frame N is finished before frame N + 2
// starts. Without it the driver queues frame after frame of undrawn work and memory grows with
// the length of the run. One frame may stay in flight, so the CPU and the rasteriser still
// overlap by a frame.
//
// It lives as long as one GL context: drop it before the context goes, make a new one with the
// next context.
class FrameFence {
public:
    FrameFence() = default;
    ~FrameFence();
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;

    // Called once the frame's GL commands are issued (after the swap): marks their end and waits
    // until the frame before this one has finished.
    void frameIssued();
    // How many frames are known to have finished on the GL side.
    std::int64_t finishedFrames() const { return finished_; }

private:
    GLsync inFlight_ = nullptr;  // the end of the last frame issued
    std::int64_t finished_ = 0;
};

}  // namespace engine
