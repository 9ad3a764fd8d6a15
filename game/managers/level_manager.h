#pragma once
#include "engine/core/core.h"

namespace engine {
class Settings;
}

namespace game {

class ObstacleCreationManager;

// Leapfrogs the two track segments: when the moving object enters one, the other (now behind) is
// moved to the far end of the one entered. In the play scene the moved segment also gets a fresh
// obstacle set from the pool.
class LevelManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _firstTrack;
    engine::Ref<engine::SceneObject> _secondTrack;
    // Points at the far end of each segment, moving with it: where the other segment is attached
    // and where this segment's obstacle set is placed.
    engine::Ref<engine::SceneObject> _firstTrackCreationPoint;
    engine::Ref<engine::SceneObject> _secondTrackCreationPoint;
    engine::Template _Ai;
    engine::Ref<ObstacleCreationManager> _ObstacleCreationManager;

    void ShiftFirstTrack();
    void ShiftSecondTrack();
    void CreateObstaclesOnFirstTrack(const engine::Transform& pCreationPointSet);
    void CreateObstaclesOnSecondTrack(const engine::Transform& pCreationPointSet);

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override;

private:
    bool inPlayScene() const;
    void placeAi(engine::Ref<engine::SceneObject>& slot, const engine::Transform& pCreationPointSet);

    engine::ServiceRef<engine::Settings> settings_{*this};
    engine::Ref<engine::SceneObject> mLoadedAI_FirstTrack;
    engine::Ref<engine::SceneObject> mLoadedAI_SecondTrack;
};

}  // namespace game
