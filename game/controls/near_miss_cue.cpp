/*
 * Compares the stretch of z flown since the last frame with the obstacle pieces of both loaded
 * sets, and shows a pop when one in that stretch was narrowly missed. Sideways distance is worked
 * out as an angle around the track's axis, then turned into arc length at the ship's radius.
 */
#include "game/controls/near_miss_cue.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/store/settings.h"
#include "engine/ui/label.h"
#include "game/managers/game_manager.h"
#include "game/managers/obstacle_creation_manager.h"
#include "game/managers/stored_keys.h"

namespace game {

float NearMissCue::angleAround(engine::Vec3 position) {
    // With y up, (0, 1) gives 0, (-1, 0) gives 90 and (1, 0) gives -90.
    return std::atan2(-position.x, position.y) * engine::Math::kRadToDeg;
}

float NearMissCue::gapBetween(float shipAngle, float pieceAngle, float shipRadius) const {
    // The remainder takes the short way round: 170 and -170 are 20 degrees apart, not 340.
    const float apart = std::abs(std::remainder(shipAngle - pieceAngle, 360.0f));
    // At radius 5, 27.5 degrees apart leaves 20 after the half arc, about 1.75 units, and 1.05
    // after the ship's half width: a near miss.
    return (apart - _pieceHalfArc) * engine::Math::kDegToRad * shipRadius - _shipHalfWidth;
}

void NearMissCue::start() {
    mfLastZ = _ship->transform().position().z;
    mcPopColour = _pop->color();
}

void NearMissCue::update() {
    fadePop(engine().time().deltaTime());
    const engine::Vec3 ship = _ship->transform().position();
    const float fromZ = mfLastZ;
    // Stored before the early return, so the first frame after a pause does not scan old ground.
    mfLastZ = ship.z;
    const GameManager* manager = GameManager::instance.get();
    if (!manager || manager->_gameState != GameManager::eGameState::RUNNING || ship.z <= fromZ) return;
    for (const engine::Ref<engine::SceneObject>* set :
         {&_obstacles->mLoaded_1st_TrackObstacles, &_obstacles->mLoaded_2nd_TrackObstacle}) {
        if (*set && passedCloseBy(**set, ship, fromZ)) {
            pop();
            return;
        }
    }
}

bool NearMissCue::passedCloseBy(const engine::SceneObject& set, engine::Vec3 ship, float fromZ) const {
    const float shipAngle = angleAround(ship);
    const float shipRadius = std::hypot(ship.x, ship.y);
    for (const engine::Transform* child : set.transform().children()) {
        const engine::SceneObject& piece = child->object();
        if (piece.tag() != _obstacleTag || !piece.activeInHierarchy()) continue;
        const engine::Vec3 at = child->position();
        // Open at the start and closed at the end, so a piece exactly level with the ship counts
        // in this frame and not again in the next.
        if (at.z <= fromZ || at.z > ship.z) continue;
        if (isNearMiss(gapBetween(shipAngle, angleAround(at), shipRadius))) return true;
    }
    return false;
}

void NearMissCue::pop() {
    // A new miss during a fade starts the pop over at full colour.
    mfPopAge = 0;
    _pop->setColor(mcPopColour);
    _pop->object().setActive(true);
    if (_sound && settings_->getInt(StoredKeys::kSound) == 1) _sound->playOneShot(_whoosh, 0.6f);
}

// The pop holds, then fades over the second half of its time.
void NearMissCue::fadePop(float deltaTime) {
    if (!_pop->object().activeSelf()) return;
    mfPopAge += deltaTime;
    const float left = 1 - mfPopAge / _popDuration;
    if (left <= 0) {
        _pop->object().setActive(false);
        return;
    }
    // Starts from the saved colour so that the fade does not compound. Of 0.6 s, 0.15 s leaves
    // full opacity and 0.45 s leaves half.
    engine::Color colour = mcPopColour;
    colour.w *= std::min(1.0f, left * 2);
    _pop->setColor(colour);
}

}  // namespace game
