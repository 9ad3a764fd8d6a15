#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace engine {

// Sounds that belong to no source: a one-shot at a point of the world.
class AudioSystem {
public:
    struct PointShot {
        AudioClipRef clip;
        Vec3 position;
        float volume;
    };

    AudioSystem() { pending_.reserve(8); }
    virtual ~AudioSystem() = default;
    virtual void playOneShotAt(AudioClipRef clip, Vec3 position, float volume) {
        if (!clip) return;
        lastPointShot_ = {clip, position, volume};
        ++pointShotCount_;
        pending_.push_back({std::move(clip), position, volume});
    }
    std::uint64_t pointShotCount() const { return pointShotCount_; }
    const PointShot& lastPointShot() const { return lastPointShot_; }
    // Hands each point shot asked for since the last call to `take` and forgets them, keeping
    // the list's storage.
    template <class Take>
    void takePending(Take&& take) {
        for (PointShot& shot : pending_) take(shot);
        pending_.clear();
    }

private:
    std::vector<PointShot> pending_;
    PointShot lastPointShot_;
    std::uint64_t pointShotCount_ = 0;
};

}  // namespace engine
