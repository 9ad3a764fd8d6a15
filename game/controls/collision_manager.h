#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/core.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace game {

class LevelManager;
class ObstacleCreationManager;
class SpecialEffectsManager;
class StatsManager;

// Turns the contacts of the scene's moving object (the player, or the menu camera) into game
// events by the other collider's tag: an entry point shifts the track, an obstacle crashes the run
// and books it, an AI object or a solid obstacle hit kills the player by physics.
class CollisionManager : public engine::Component {
public:
    enum class eGameState { GUiScene = 0, GamePlayScene = 1 };

    std::vector<std::string> _obstacleTag;
    std::string _firstTrackEntryPoint;
    std::string _secondTrackEntryPoint;
    std::string _aiTag;
    engine::Ref<LevelManager> _levelManager;
    engine::Ref<SpecialEffectsManager> _specialEffectsManager;
    engine::Ref<StatsManager> _statsManager;
    engine::Ref<ObstacleCreationManager> _obstacleCreationManager;
    engine::Ref<engine::SceneObject> _ScoreObject;
    eGameState _GameState = eGameState::GUiScene;

    void ResetCubePosition();

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override;
    void triggerContact(engine::Collider& other) override;
    void solidContact(engine::Collider& other) override;

private:
    void crash(engine::Collider& obstacle);
    void OnPlayerDead(engine::SceneObject& hitObject);
    bool CheckObstacleTag(std::string_view pTag) const;
    engine::Ref<engine::RigidBody> scoreBody() const;

    engine::Vec3 mvScorePrePosition{0, 0, 0};
    std::string mHitLine;  // kept with room to spare: the log line of a hit allocates nothing in play
};

}  // namespace game
