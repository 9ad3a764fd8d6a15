#pragma once
#include <vector>

#include "engine/core/core.h"
#include "game/managers/level_data.h"

namespace engine {
class Settings;
}

namespace game {

class CollisionManager;

// Owns the obstacle sets of the selected mode. They are made once per scene load and recycled
// through a pool: a set leaves the pool when it is placed on a segment and returns when its segment
// gets the next one. None is destroyed during a run.
class ObstacleCreationManager : public engine::Component {
public:
    // Where pooled sets wait: behind the start of the track (the run goes along +z).
    static constexpr engine::Vec3 kParkingPosition{0, 0, -1000};

    std::vector<LevelData> _EasyMode;
    std::vector<LevelData> _MediumMode;
    std::vector<LevelData> _HardMode;
    std::vector<LevelData> mSelectedMode;
    std::vector<engine::Ref<engine::SceneObject>> _targetList;
    engine::Ref<engine::SceneObject> mLoaded_1st_TrackObstacles;
    engine::Ref<engine::SceneObject> mLoaded_2nd_TrackObstacle;

    void LoadFirstTrackObstacles(engine::Vec3 pCreationPoint);
    void LoadSecondTrackObstacles(engine::Vec3 pCreationPoint);
    void OnRestartShiftObstacle();
    void CheckSfxOnOrOff();

    const engine::Ref<engine::SceneObject>& hittedObstacleRoot() const { return mHittedObstacleRoot; }

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override;

private:
    // The crash handling records which set was hit.
    friend class CollisionManager;

    void selectModeList();
    void loadObstacles(engine::Ref<engine::SceneObject>& slot, engine::Vec3 pCreationPoint);

    engine::ServiceRef<engine::Settings> settings_{*this};
    engine::Ref<engine::SceneObject> mHittedObstacleRoot;
};

}  // namespace game
