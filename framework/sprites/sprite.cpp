/*
 * Steps a sprite through the UV corners of a named animation. playAnimation picks the animation
 * and resets the counters, then advance adds up frame time and moves on. Both show a frame through
 * setUV, which marks the sprite dirty.
 */
#include "framework/sprites/sprite.h"

namespace framework {

bool Sprite::playAnimation(const std::string& name) {
    for (std::size_t i = 0; i < animations_.size(); ++i) {
        if (animations_[i].name != name) continue;
        playing_ = static_cast<int>(i);
        frame_ = 0;
        frameTime_ = 0;
        cyclesLeft_ = animations_[i].loopCycles;
        if (!animations_[i].frames.empty()) setUV(animations_[i].frames.front(), uvSize_);
        return true;
    }
    return false;
}

bool Sprite::advance(float deltaTime) {
    if (playing_ < 0) return false;
    const UVAnimation& animation = animations_[static_cast<std::size_t>(playing_)];
    const int count = static_cast<int>(animation.frames.size());
    if (count == 0 || animation.frameRate <= 0) return false;
    frameTime_ += deltaTime;
    const float perFrame = 1.0f / animation.frameRate;
    if (frameTime_ < perFrame) return false;
    // The remainder carries over: at 10 frames a second, 0.13 s shows the next frame and keeps
    // 0.03 s.
    frameTime_ -= perFrame;
    int next = frame_ + (animation.stepDirection < 0 ? -1 : 1);
    if (next >= count || next < 0) {
        if (cyclesLeft_ == 0) {
            // Cleared before the callback, so that an animation the callback starts is not stopped
            // here.
            playing_ = -1;
            if (animationCompleted) animationCompleted();
            return false;
        }
        if (cyclesLeft_ > 0) --cyclesLeft_;
        next = animation.stepDirection < 0 ? count - 1 : 0;
    }
    frame_ = next;
    setUV(animation.frames[static_cast<std::size_t>(frame_)], uvSize_);
    return true;
}

}  // namespace framework
