/*
 * Keeps the track endless with two segments that are moved ahead in turn. Each shift attaches one
 * segment at the other's creation point and, in the play scene, asks the obstacle manager for a
 * set at the moved segment's own point.
 */
#include "game/managers/level_manager.h"

#include "engine/core/inspector_reference.h"
#include "engine/store/settings.h"
#include "game/managers/first_run_defaults.h"
#include "game/managers/obstacle_creation_manager.h"
#include "game/scene_index.h"

namespace game {

// The obstacle manager fills its pool in its own start(), which has to come first: with an empty
// pool the second segment would stay clear.
void LevelManager::start() {
    // The first segment, where the run begins, starts clear.
    if (inPlayScene()) _ObstacleCreationManager->LoadSecondTrackObstacles(_secondTrackCreationPoint->transform().position());
    // Runs in other scenes too, and does nothing once the defaults are stored.
    FirstRunDefaults::writeIfFresh(*settings_);
}

bool LevelManager::inPlayScene() const { return engine().activeSceneIndex() == SceneIndex::kPlay; }

void LevelManager::ShiftSecondTrack() {
    _secondTrack->transform().setPosition(_firstTrackCreationPoint->transform().position());
    // Read after the move, because the point travels with its segment. With segments 100 long and
    // the first one ending at z = 100, the second moves to 100, its point to 200, and the set goes
    // to 200.
    if (inPlayScene()) _ObstacleCreationManager->LoadSecondTrackObstacles(_secondTrackCreationPoint->transform().position());
}

void LevelManager::ShiftFirstTrack() {
    _firstTrack->transform().setPosition(_secondTrackCreationPoint->transform().position());
    if (inPlayScene()) _ObstacleCreationManager->LoadFirstTrackObstacles(_firstTrackCreationPoint->transform().position());
}

void LevelManager::CreateObstaclesOnFirstTrack(const engine::Transform& pCreationPointSet) {
    placeAi(mLoadedAI_FirstTrack, pCreationPointSet);
}

void LevelManager::CreateObstaclesOnSecondTrack(const engine::Transform& pCreationPointSet) {
    placeAi(mLoadedAI_SecondTrack, pCreationPointSet);
}

// Each segment has its own slot and holds at most one copy: the previous one is destroyed before
// its replacement is made.
void LevelManager::placeAi(engine::Ref<engine::SceneObject>& slot, const engine::Transform& pCreationPointSet) {
    if (slot) slot->destroy();
    // Instantiating at a position keeps the rotation the template gave its root.
    slot = _Ai.instantiate(world(), pCreationPointSet.position());
}

void LevelManager::describe(engine::Inspector& inspector) const {
    engine::describeReference(inspector, "first track", _firstTrack);
    engine::describeReference(inspector, "second track", _secondTrack);
    engine::describeReference(inspector, "first track creation point", _firstTrackCreationPoint);
    engine::describeReference(inspector, "second track creation point", _secondTrackCreationPoint);
    engine::describeReference(inspector, "obstacle creation manager", _ObstacleCreationManager);
    engine::describeReference(inspector, "first track's AI", mLoadedAI_FirstTrack);
    engine::describeReference(inspector, "second track's AI", mLoadedAI_SecondTrack);
}

}  // namespace game
