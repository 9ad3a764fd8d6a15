#include "game/scenes/track_builder.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_factory.h"
#include "engine/render/mesh_renderer.h"
#include "game/controls/curved_controls.h"
#include "game/managers/level_manager.h"
#include "game/scenes/track_layout.h"

namespace game {

namespace {
// Deep enough along the track that a ship crossing it in one physics step is always caught.
constexpr float kEntryDepth = 4;
// The camera flies behind the ship (and eases further back after a crash), so it still sees the
// end of the segment behind when the ship enters the next one and the segment behind leaps ahead.
// Each segment's surface therefore reaches back under the end of the one before: far enough for
// the camera's view behind the ship at any aspect ratio and after the pull-back, a whole number
// of stripe lengths so that the pattern runs on, and a hair below the surface so that it stays
// hidden under the segment before while that one is there. It also runs a ring on under its own
// segment's start, so that no view grazes through the step between the two radii.
constexpr float kOverlapLength = 40;
constexpr float kOverlapTuck = 4;
constexpr float kOverlapInset = 0.02f;
}  // namespace

engine::MaterialRef TrackBuilder::trackMaterial() { return std::make_shared<engine::Material>("bend"); }

engine::MaterialRef TrackBuilder::obstacleMaterial() { return std::make_shared<engine::Material>("bend"); }

// Slow enough that the bends read as the track's shape rather than a wobble.
void TrackBuilder::addDrift(engine::SceneObject& owner, std::vector<engine::MaterialRef> materials) {
    auto& curve = owner.add<CurvedControls>();
    curve.Mats = std::move(materials);
    curve._offsetValues = {{0, 0}, {6, 2}, {-4, 5}, {-8, -3}, {5, -4}};
    curve._changeSpeed = 2.5f;
}

void TrackBuilder::build(engine::World& world, LevelManager& levelManager, const engine::MaterialRef& material) {
    engine::SceneObject& first = segment(world, "Track 1", kFirstEntryTag, 0, material);
    engine::SceneObject& second = segment(world, "Track 2", kSecondEntryTag, TrackLayout::kSegmentLength, material);
    levelManager._firstTrack = first;
    levelManager._secondTrack = second;
    levelManager._firstTrackCreationPoint = first.transform().findChild("CreationPoint")->object();
    levelManager._secondTrackCreationPoint = second.transform().findChild("CreationPoint")->object();
}

engine::SceneObject& TrackBuilder::segment(engine::World& world, const char* name, const char* entryTag, float start,
                                           const engine::MaterialRef& material) {
    engine::SceneObject& segment = world.create(name);
    segment.transform().setPosition({0, 0, start});

    engine::TrackShape shape;
    shape.sides = TrackLayout::kSides;
    shape.radius = TrackLayout::kRadius;
    shape.length = TrackLayout::kSegmentLength;
    shape.inside = false;
    // Cool, mid-dark stripes: the red and orange obstacles and the ship stand out against them.
    shape.stripe = {0.42f, 0.5f, 0.72f, 1};
    shape.otherStripe = {0.24f, 0.29f, 0.46f, 1};
    engine::SceneObject& surface = world.create("Surface", &segment);
    surface.add<engine::MeshRenderer>(engine::MeshFactory::track(shape), material);

    engine::TrackShape overlapShape = shape;
    overlapShape.length = kOverlapLength + kOverlapTuck;
    overlapShape.radius -= kOverlapInset;
    engine::SceneObject& overlap = world.create("Overlap", &segment);
    overlap.transform().setLocalPosition({0, 0, -kOverlapLength});
    overlap.add<engine::MeshRenderer>(engine::MeshFactory::track(overlapShape), material);

    // A slab across the whole track and the space the ship flies in, so the mover always crosses it.
    engine::SceneObject& entry = world.create("EntryPoint", &segment);
    entry.setTag(entryTag);
    entry.transform().setLocalPosition({0, 0, kEntryDepth / 2});
    const float span = 2 * (TrackLayout::kRadius + TrackLayout::kObstacleHeight + 6);
    entry.add<engine::BoxCollider>(engine::Vec3(span, span, kEntryDepth)).setTrigger(true);

    engine::SceneObject& creationPoint = world.create("CreationPoint", &segment);
    creationPoint.transform().setLocalPosition({0, 0, TrackLayout::kSegmentLength});
    return segment;
}

}  // namespace game
