#include "game/controls/autopilot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/inspector_reference.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/controls/controls.h"
#include "game/managers/game_manager.h"

namespace game {

namespace {
// Half the ship's width and length at its flight radius, with some room for the frame of latency.
constexpr float kShipHalfWidth = 0.9f;
constexpr float kShipHalfLength = 1.3f;

float degreesOf(float radians) { return radians * engine::Math::kRadToDeg; }

// The extent of an obstacle piece in its own frame, centred on its origin; none for other shapes.
std::optional<engine::Vec3> extentOf(const engine::SceneObject& obstacle) {
    if (const auto* box = obstacle.component<engine::BoxCollider>()) return box->size();
    if (const auto* convex = obstacle.component<engine::ConvexCollider>()) {
        engine::Vec3 half(0);
        for (const engine::Vec3& point : convex->points()) half = glm::max(half, glm::abs(point));
        return half * 2.0f;
    }
    return std::nullopt;
}
}  // namespace

// The obstacle sets are made once per scene load, before the player starts, and never destroyed
// during a run: their pieces are gathered once instead of searching the world every frame.
void Autopilot::start() {
    mControls = sibling<Controls>();
    for (const std::string& tag : _obstacleTags)
        for (engine::SceneObject* piece : world().findAllWithTag(tag)) mObstacles.emplace_back(piece);
}

void Autopilot::update() {
    if (GameManager::instance->_gameState != GameManager::eGameState::RUNNING) {
        press(Steer::None);
        return;
    }
    const float rollRate = mControls->sensitivity() * Controls::kTouchRotationSpeed;
    if (rollRate <= 0) return;
    const float sliceSeconds = kBinsPerSlice * kBinDegrees / rollRate;
    markObstacles(sliceSeconds);
    planSurvival();
    press(chooseSteer(wrap(static_cast<int>(std::lround(rollDegrees() / kBinDegrees)))));
}

// The roll angle of the ship around the track: 0 on top, growing towards the screen's left.
float Autopilot::rollDegrees() const {
    const engine::Vec3 up = transform().up();
    return degreesOf(std::atan2(-up.x, up.y));
}

void Autopilot::markObstacles(float sliceSeconds) {
    mBlocked.fill(false);
    for (const engine::Ref<engine::SceneObject>& obstacle : mObstacles)
        if (obstacle && obstacle->activeInHierarchy()) markObstacle(*obstacle, sliceSeconds);
}

// Marks the angles the obstacle covers in every planning slice in which the ship's length overlaps
// it along the track.
void Autopilot::markObstacle(const engine::SceneObject& obstacle, float sliceSeconds) {
    const std::optional<engine::Vec3> extent = extentOf(obstacle);
    if (!extent) return;
    const engine::Vec3 centre = obstacle.transform().position();
    const engine::Vec3 size = *extent;
    const engine::Vec3 shipPosition = transform().position();
    const float speed = mControls->_speed;
    const float reach = speed * sliceSeconds * (kSlices + 1);
    if (centre.z + size.z / 2 < shipPosition.z - kShipHalfLength || centre.z - size.z / 2 > shipPosition.z + reach) return;

    const float radius = std::max(1.0f, std::hypot(centre.x, centre.y));
    const float halfAngle = degreesOf(std::atan((size.x / 2 + kShipHalfWidth) / radius)) + _margin;
    const float angle = degreesOf(std::atan2(-centre.x, centre.y));
    const int firstBin = static_cast<int>(std::floor((angle - halfAngle) / kBinDegrees));
    const int lastBin = static_cast<int>(std::ceil((angle + halfAngle) / kBinDegrees));
    const float smear = speed * sliceSeconds / 2 + kShipHalfLength;
    for (int slice = 0; slice <= kSlices; ++slice) {
        const float shipZ = shipPosition.z + speed * sliceSeconds * static_cast<float>(slice);
        if (shipZ + smear < centre.z - size.z / 2 || shipZ - smear > centre.z + size.z / 2) continue;
        for (int bin = firstBin; bin <= lastBin; ++bin) mBlocked[cell(slice, bin)] = true;
    }
}

void Autopilot::planSurvival() {
    for (int bin = 0; bin < kBins; ++bin) mSurvival[cell(kSlices, bin)] = mBlocked[cell(kSlices, bin)] ? 0 : 1;
    for (int slice = kSlices - 1; slice >= 0; --slice) {
        for (int bin = 0; bin < kBins; ++bin) {
            const int best = std::max({mSurvival[cell(slice + 1, bin - kBinsPerSlice)], mSurvival[cell(slice + 1, bin)],
                                       mSurvival[cell(slice + 1, bin + kBinsPerSlice)]});
            mSurvival[cell(slice, bin)] = mBlocked[cell(slice, bin)] ? 0 : 1 + best;
        }
    }
}

// Turns as soon as the way straight ahead is blocked, so the whole planning horizon is slack for
// the frame of latency and the physics step; keeps turning the way it was while that stays best,
// since letting go and pressing again would halve the roll rate the plan counts on.
Autopilot::Steer Autopilot::chooseSteer(int currentBin) const {
    if (!blockedAhead(currentBin)) return Steer::None;
    const int still = mSurvival[cell(1, currentBin)];
    const int left = mSurvival[cell(1, currentBin + kBinsPerSlice)];
    const int right = mSurvival[cell(1, currentBin - kBinsPerSlice)];
    const int best = std::max({still, left, right});
    if (mLastSteer == Steer::Left && left == best) return Steer::Left;
    if (mLastSteer == Steer::Right && right == best) return Steer::Right;
    if (left == best) return Steer::Left;
    if (right == best) return Steer::Right;
    return Steer::None;
}

bool Autopilot::blockedAhead(int bin) const {
    for (int slice = 1; slice <= kSlices; ++slice)
        if (mBlocked[cell(slice, bin)]) return true;
    return false;
}

void Autopilot::press(Steer steer) {
    engine::Input& input = *input_;
    const float width = static_cast<float>(engine().screen().width());
    const engine::Vec2 leftHalf(width * 0.25f, engine().screen().height() * 0.5f);
    const engine::Vec2 rightHalf(width * 0.75f, engine().screen().height() * 0.5f);
    if (steer == Steer::None) {
        if (mLastSteer != Steer::None) input.releasePointer(0, input.pointerPosition());
    } else {
        input.pressPointer(0, steer == Steer::Left ? leftHalf : rightHalf);
    }
    mLastSteer = steer;
}

void Autopilot::describe(engine::Inspector& inspector) const {
    inspector.field("margin", _margin);
    inspector.field("obstacle tags", static_cast<int>(_obstacleTags.size()));
    inspector.field("obstacles watched", static_cast<int>(mObstacles.size()));
    inspector.field("steering", mLastSteer == Steer::Left ? "left" : mLastSteer == Steer::Right ? "right" : "none");
    engine::describeReference(inspector, "controls", mControls);
}

}  // namespace game
