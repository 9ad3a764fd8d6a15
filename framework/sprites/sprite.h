#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace framework {

// A frame-by-frame animation of a sprite through positions in its atlas.
struct UVAnimation {
    std::string name;
    std::vector<engine::Vec2> frames;  // lower-left UV corner of each frame, in playing order
    int loopCycles = 0;                // 0 plays once, n > 0 plays n more cycles, negative for ever
    float frameRate = 30;              // frames per second
    int stepDirection = 1;             // +1 forwards
};

// One quad drawn by a sprite manager: where it is (the client object's transform, or a fixed
// position), its size in world units, colour, the atlas region it shows, and its animations.
class Sprite {
public:
    engine::Color color() const { return color_; }
    void setColor(engine::Color color) {
        color_ = color;
        dirty = true;
    }
    engine::Vec2 size() const { return size_; }
    void setSize(engine::Vec2 size) {
        size_ = size;
        dirty = true;
    }
    bool hidden() const { return hidden_; }
    void setHidden(bool hidden) {
        hidden_ = hidden;
        dirty = true;
    }
    // The atlas region: lower-left corner and size in UV units.
    engine::Vec2 uvOffset() const { return uvOffset_; }
    engine::Vec2 uvSize() const { return uvSize_; }
    void setUV(engine::Vec2 offset, engine::Vec2 size) {
        uvOffset_ = offset;
        uvSize_ = size;
        dirty = true;
    }

    engine::Ref<engine::SceneObject> client;  // the object the quad sits on; none: at the origin
    std::function<void()> animationCompleted;

    void addAnimation(UVAnimation animation) { animations_.push_back(std::move(animation)); }
    const std::vector<UVAnimation>& animations() const { return animations_; }
    // Starts the animation of that name, when the sprite has one.
    bool playAnimation(const std::string& name);
    const UVAnimation* playing() const { return playing_ >= 0 ? &animations_[static_cast<std::size_t>(playing_)] : nullptr; }
    // Advances the playing animation by a frame time; answers whether the shown region changed.
    bool advance(float deltaTime);

    bool dirty = true;

private:
    engine::Color color_{1, 1, 1, 1};
    engine::Vec2 size_{1, 1};
    engine::Vec2 uvOffset_{0, 0};
    engine::Vec2 uvSize_{1, 1};
    bool hidden_ = false;
    std::vector<UVAnimation> animations_;
    int playing_ = -1;
    int frame_ = 0;
    int cyclesLeft_ = 0;
    float frameTime_ = 0;
};

}  // namespace framework
