/*
 * Sorts the contacts of its object by the other collider's tag into a track shift, a scored crash
 * or a physical death. Both ways of ending a run set the shared GameManager state to GAMEOVER
 * before anything else, and both contact handlers test that state, so a further contact with the
 * wreck does not end the run again. The score object is tied into the same cycle: start()
 * remembers where it stands, crash() hands it to physics, and ResetCubePosition() takes it back to
 * its old height.
 */
#include "game/controls/collision_manager.h"

#include <algorithm>

#include "engine/core/inspector_reference.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/effects/special_effects_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/game_sound_manager.h"
#include "game/managers/level_manager.h"
#include "game/managers/obstacle_creation_manager.h"
#include "game/managers/stats_manager.h"

namespace game {

namespace {
// About 2.4 full turns per second (15 / 2π).
constexpr float kTumbleRate = 15;  // radians per second about the own right axis
const engine::Vec3 kScoreKnock{0, 1, 0};
}  // namespace

void CollisionManager::start() {
    // The prefix takes 6 characters, so a tag of up to 58 fits without growing the buffer.
    mHitLine.reserve(64);
    // Outside the play scene the score object is not touched here, so it may be left unset there.
    if (_GameState == eGameState::GamePlayScene) mvScorePrePosition = _ScoreObject->transform().position();
}

engine::Ref<engine::RigidBody> CollisionManager::scoreBody() const {
    return _ScoreObject->component<engine::RigidBody>();
}

bool CollisionManager::CheckObstacleTag(std::string_view pTag) const {
    return std::ranges::find(_obstacleTag, pTag) != _obstacleTag.end();
}

// Entry points are tested before obstacles, so a collider tagged as an entry point never crashes.
void CollisionManager::triggerContact(engine::Collider& other) {
    const std::string& tag = other.object().tag();
    mHitLine.assign("hit   ").append(tag);
    engine().log().write(mHitLine);
    // The hit is logged before this test, so contacts outside a run still show in the log.
    if (GameManager::instance->_gameState != GameManager::eGameState::RUNNING) return;
    // The track that moves is the one not being entered, so the ground under the ship stays put.
    if (tag == _firstTrackEntryPoint) {
        _levelManager->ShiftSecondTrack();
    } else if (tag == _secondTrackEntryPoint) {
        _levelManager->ShiftFirstTrack();
    } else if (CheckObstacleTag(tag)) {
        crash(other);
    } else if (tag == _aiTag) {
        OnPlayerDead(other.object());
    }
}

void CollisionManager::crash(engine::Collider& obstacle) {
    GameManager& manager = *GameManager::instance;
    manager._gameState = GameManager::eGameState::GAMEOVER;
    manager.pauseBtn->setActive(false);
    const engine::Ref<engine::Camera> camera = engine::Camera::main(world());
    _specialEffectsManager->PlayerDeadEffects(camera->transform().position(), obstacle.object());
    GameSoundManager::instance->PlayCrashSound();
    // The collider may sit on a child piece; its root stands for the whole set.
    _obstacleCreationManager->mHittedObstacleRoot = &obstacle.transform().root().object();
    engine().log().write("Collision");
    // Forces do not move a kinematic body, so it must be released before the knock.
    scoreBody()->setKinematic(false);
    scoreBody()->addForce(kScoreKnock);
    _statsManager->OnGameOver();
    GameManager::instance->OnGameOver();
}

void CollisionManager::solidContact(engine::Collider& other) {
    // Looser than the trigger test: any state except GAMEOVER lets the hit through.
    if (CheckObstacleTag(other.object().tag()) &&
        GameManager::instance->_gameState != GameManager::eGameState::GAMEOVER)
        OnPlayerDead(other.object());
}

// A physical death: the player tumbles forward and falls. It books nothing, plays no crash sound,
// leaves the pause button and does not mark the obstacle set.
void CollisionManager::OnPlayerDead(engine::SceneObject& hitObject) {
    GameManager::instance->_gameState = GameManager::eGameState::GAMEOVER;
    GameManager::instance->OnGameOver();
    auto& body = requireSibling<engine::RigidBody>();
    // Frozen axes would block the tumble and the fall, so they are released before the spin is
    // set.
    body.setConstraints(engine::FreezeNone);
    body.setUseGravity(true);
    body.setVelocity(engine::Vec3(0));
    body.setAngularVelocity(transform().right() * kTumbleRate);
    _specialEffectsManager->PlayerDeadEffects(transform().position(), hitObject.transform().root().object());
}

void CollisionManager::ResetCubePosition() {
    // Physics lets go first, so it cannot carry the object off again. Only the height is restored:
    // remembered at y 5 and now at (2, 9, 40), it goes to (2, 5, 40).
    scoreBody()->setKinematic(true);
    const engine::Vec3 current = _ScoreObject->transform().position();
    _ScoreObject->transform().setPosition(engine::Vec3(current.x, mvScorePrePosition.y, current.z));
}

void CollisionManager::describe(engine::Inspector& inspector) const {
    inspector.field("scene", _GameState == eGameState::GamePlayScene ? "game play" : "GUI");
    inspector.field("obstacle tags", static_cast<int>(_obstacleTag.size()));
    inspector.field("first track entry point", _firstTrackEntryPoint);
    inspector.field("second track entry point", _secondTrackEntryPoint);
    inspector.field("AI tag", _aiTag);
    engine::describeReference(inspector, "level manager", _levelManager);
    engine::describeReference(inspector, "special effects manager", _specialEffectsManager);
    engine::describeReference(inspector, "stats manager", _statsManager);
    engine::describeReference(inspector, "obstacle creation manager", _obstacleCreationManager);
    engine::describeReference(inspector, "score object", _ScoreObject);
}

}  // namespace game
