#include "game/managers/obstacle_creation_manager.h"

#include "engine/core/inspector_reference.h"
#include "engine/store/settings.h"
#include "game/managers/stored_keys.h"

namespace game {

void ObstacleCreationManager::start() {
    selectModeList();
    for (const LevelData& level : mSelectedMode)
        _targetList.emplace_back(level._ObstacleToLoad.instantiate(world(), kParkingPosition, engine::Math::identity()));
    CheckSfxOnOrOff();
}

void ObstacleCreationManager::selectModeList() {
    const engine::Settings& settings = *settings_;
    settings.noteRange(StoredKeys::kGameMode, StoredKeys::kLowestMode, StoredKeys::kHighestMode);
    switch (settings.getInt(StoredKeys::kGameMode)) {
        case 1: mSelectedMode = _EasyMode; break;
        case 2: mSelectedMode = _MediumMode; break;
        case 3: mSelectedMode = _HardMode; break;
        default: break;  // keeps the list the scene put there
    }
}

void ObstacleCreationManager::LoadFirstTrackObstacles(engine::Vec3 pCreationPoint) {
    loadObstacles(mLoaded_1st_TrackObstacles, pCreationPoint);
}

void ObstacleCreationManager::LoadSecondTrackObstacles(engine::Vec3 pCreationPoint) {
    loadObstacles(mLoaded_2nd_TrackObstacle, pCreationPoint);
}

// The outgoing set goes back before the pick, so the new one is drawn from every set of the mode
// except the one on the other segment (and may be the outgoing set itself). The outgoing set stays
// where it is, behind the player, until it is picked again.
void ObstacleCreationManager::loadObstacles(engine::Ref<engine::SceneObject>& slot, engine::Vec3 pCreationPoint) {
    if (slot) _targetList.push_back(slot);
    if (_targetList.empty()) {
        // A mode with fewer than two sets: the segment stays clear rather than reading past the pool.
        engine().log().engine("no obstacle set is left in the pool of " + object().path());
        slot.reset();
        return;
    }
    const auto index = static_cast<std::size_t>(engine().random().range(0, static_cast<int>(_targetList.size())));
    slot = _targetList[index];
    slot->transform().setPosition(pCreationPoint);
    _targetList.erase(_targetList.begin() + static_cast<std::ptrdiff_t>(index));
}

void ObstacleCreationManager::OnRestartShiftObstacle() {
    // The set stays assigned to its slot and returns to the pool at the slot's next load.
    if (mHittedObstacleRoot) mHittedObstacleRoot->transform().setPosition(kParkingPosition);
}

void ObstacleCreationManager::CheckSfxOnOrOff() {
    // The sound switch is read for the settings screen's notification; the obstacle sets carry no
    // background sounds of their own, so there is nothing to switch.
    static_cast<void>(settings_->getInt(StoredKeys::kSound));
}

void ObstacleCreationManager::describe(engine::Inspector& inspector) const {
    inspector.field("easy sets", static_cast<int>(_EasyMode.size()));
    inspector.field("medium sets", static_cast<int>(_MediumMode.size()));
    inspector.field("hard sets", static_cast<int>(_HardMode.size()));
    inspector.field("sets of the mode", static_cast<int>(mSelectedMode.size()));
    inspector.field("sets in the pool", static_cast<int>(_targetList.size()));
    engine::describeReference(inspector, "first track's set", mLoaded_1st_TrackObstacles);
    engine::describeReference(inspector, "second track's set", mLoaded_2nd_TrackObstacle);
    engine::describeReference(inspector, "set hit", mHittedObstacleRoot);
}

}  // namespace game
