#pragma once
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"

namespace engine {
class AudioSource;
class Label;
class Settings;
}

namespace game {

class ObstacleCreationManager;

// A short "CLOSE!" pop and a whoosh (when the sound switch is on) when the ship passes an
// obstacle piece within `_distance` of it without touching it. The pass is read from positions in the frame callback, never from the physics: a
// trigger on the player would reach the crash handling as a hit. Look only: nothing of the run,
// its records or its random draws depends on it.
class NearMissCue : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _ship;
    engine::Ref<ObstacleCreationManager> _obstacles;
    engine::Ref<engine::Label> _pop;
    engine::Ref<engine::AudioSource> _sound;
    engine::AudioClipRef _whoosh;
    std::string _obstacleTag;      // the pieces of a set that count; the rest of a set does not
    float _distance = 1.2f;        // the widest gap that counts, world units
    float _shipHalfWidth = 0.7f;   // of the ship's collider, across the track
    float _pieceHalfArc = 7.5f;    // of every piece, degrees around the track
    float _popDuration = 0.6f;

    // The roll around the track of a point, in degrees: 0 on top, growing towards the screen's left.
    static float angleAround(engine::Vec3 position);
    // The gap across the track, at the ship's distance from its axis, between the ship and a
    // piece; 0 or less where they overlap.
    float gapBetween(float shipAngle, float pieceAngle, float shipRadius) const;
    bool isNearMiss(float gap) const { return gap > 0 && gap <= _distance; }

protected:
    void start() override;
    void update() override;

private:
    // Whether a piece of the set came level with the ship while it flew from `fromZ` to `toZ`
    // and was close by without touching it.
    bool passedCloseBy(const engine::SceneObject& set, engine::Vec3 ship, float fromZ) const;
    void pop();
    void fadePop(float deltaTime);

    engine::ServiceRef<engine::Settings> settings_{*this};
    float mfLastZ = 0;
    float mfPopAge = 0;
    engine::Color mcPopColour{1, 1, 1, 1};
};

}  // namespace game
