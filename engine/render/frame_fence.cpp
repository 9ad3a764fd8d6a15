#include "engine/render/frame_fence.h"

namespace engine {
namespace {

// A wait is sliced so that a driver that never signals (a lost device) cannot hold the frame
// forever: after this many slices the frame goes on as if the work had finished.
constexpr GLuint64 kWaitSliceNs = 100'000'000;
constexpr int kMostSlices = 50;

void waitFor(GLsync fence) {
    for (int slice = 0; slice < kMostSlices; ++slice) {
        const GLenum result = glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitSliceNs);
        if (result != GL_TIMEOUT_EXPIRED) return;
    }
}

}  // namespace

FrameFence::~FrameFence() {
    if (inFlight_) glDeleteSync(inFlight_);
}

void FrameFence::frameIssued() {
    const GLsync issued = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (inFlight_) {
        waitFor(inFlight_);
        glDeleteSync(inFlight_);
        ++finished_;
    }
    inFlight_ = issued;
    // Without fences at all (a driver that refuses them) the frame is finished before going on.
    if (!issued) {
        glFinish();
        ++finished_;
    }
}

}  // namespace engine
