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
// Bright rings around the tube at even steps along each segment: with them the eye reads the
// speed and the roll, which the tube's own stripes, all alike, do not show. Look only: they have
// no collider, and they sit a little above the surface, well below the ship.
constexpr float kRingSpacing = 20;
constexpr float kRingWidth = 1.6f;
constexpr float kRingLift = 0.03f;
// Tall pylons standing off the track in the fog, passing by on both sides: the world moves past
// the ship, not only the track under it. A fixed pattern (the game's random generator picks the
// obstacle sets and must not be drawn from for looks).
struct Pylon {
    float x, y, z, height;
};
constexpr Pylon kPylons[] = {
    {-26, -14, 10, 34}, {31, -10, 35, 26},  {-38, -6, 62, 40},  {24, -18, 88, 30},
    {-29, -12, 115, 28}, {36, -8, 140, 38}, {-22, -16, 166, 24}, {28, -12, 190, 32},
};
constexpr float kPylonWidth = 2.5f;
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
    const engine::MeshRef ring = ringMesh(surfaceShape());
    const engine::MeshRef pylon = pylonMesh();
    const Segment first = segment(world, "Track 1", kFirstEntryTag, 0, material, ring, pylon);
    const Segment second = segment(world, "Track 2", kSecondEntryTag, TrackLayout::kSegmentLength, material, ring, pylon);
    levelManager._firstTrack = first.root;
    levelManager._secondTrack = second.root;
    levelManager._firstTrackCreationPoint = first.creationPoint;
    levelManager._secondTrackCreationPoint = second.creationPoint;
}

engine::TrackShape TrackBuilder::surfaceShape() {
    engine::TrackShape shape;
    shape.sides = TrackLayout::kSides;
    shape.radius = TrackLayout::kRadius;
    shape.length = TrackLayout::kSegmentLength;
    shape.inside = false;
    // Cool, mid-dark stripes: the red and orange obstacles and the ship stand out against them.
    shape.stripe = {0.42f, 0.5f, 0.72f, 1};
    shape.otherStripe = {0.24f, 0.29f, 0.46f, 1};
    return shape;
}

// One ring mesh for every ring of both segments: drawn together, they cost one draw call.
engine::MeshRef TrackBuilder::ringMesh(const engine::TrackShape& track) {
    engine::TrackShape shape = track;
    shape.length = kRingWidth;
    shape.radius += kRingLift;
    shape.ringSpacing = kRingWidth;
    shape.stripe = {0.55f, 0.9f, 1.0f, 1};
    shape.otherStripe = {0.45f, 0.8f, 1.0f, 1};
    return engine::MeshFactory::track(shape);
}

void TrackBuilder::addRings(engine::World& world, engine::SceneObject& segment, const engine::MeshRef& ring,
                            const engine::MaterialRef& material) {
    for (float z = kRingSpacing / 2; z < TrackLayout::kSegmentLength; z += kRingSpacing) {
        engine::SceneObject& object = world.create("Ring", &segment);
        object.transform().setLocalPosition({0, 0, z});
        object.add<engine::MeshRenderer>(ring, material);
    }
}

// One unit-high mesh for every pylon, stretched to each one's height.
engine::MeshRef TrackBuilder::pylonMesh() {
    return engine::MeshFactory::box({kPylonWidth, 1, kPylonWidth}, {0.3f, 0.36f, 0.6f, 1});
}

void TrackBuilder::addPylons(engine::World& world, engine::SceneObject& segment, const engine::MeshRef& pylon,
                             const engine::MaterialRef& material) {
    for (const Pylon& at : kPylons) {
        engine::SceneObject& object = world.create("Pylon", &segment);
        object.transform().setLocalPosition({at.x, at.y + at.height / 2, at.z});
        object.transform().setLocalScale({1, at.height, 1});
        object.add<engine::MeshRenderer>(pylon, material);
    }
}

TrackBuilder::Segment TrackBuilder::segment(engine::World& world, const char* name, const char* entryTag, float start,
                                            const engine::MaterialRef& material, const engine::MeshRef& ring,
                                            const engine::MeshRef& pylon) {
    engine::SceneObject& segment = world.create(name);
    segment.transform().setPosition({0, 0, start});

    const engine::TrackShape shape = surfaceShape();
    engine::SceneObject& surface = world.create("Surface", &segment);
    surface.add<engine::MeshRenderer>(engine::MeshFactory::track(shape), material);

    engine::TrackShape overlapShape = shape;
    overlapShape.length = kOverlapLength + kOverlapTuck;
    overlapShape.radius -= kOverlapInset;
    engine::SceneObject& overlap = world.create("Overlap", &segment);
    overlap.transform().setLocalPosition({0, 0, -kOverlapLength});
    overlap.add<engine::MeshRenderer>(engine::MeshFactory::track(overlapShape), material);

    addRings(world, segment, ring, material);
    addPylons(world, segment, pylon, material);

    // A slab across the whole track and the space the ship flies in, so the mover always crosses it.
    engine::SceneObject& entry = world.create("EntryPoint", &segment);
    entry.setTag(entryTag);
    entry.transform().setLocalPosition({0, 0, kEntryDepth / 2});
    const float span = 2 * (TrackLayout::kRadius + TrackLayout::kObstacleHeight + 6);
    entry.add<engine::BoxCollider>(engine::Vec3(span, span, kEntryDepth)).setTrigger(true);

    engine::SceneObject& creationPoint = world.create("CreationPoint", &segment);
    creationPoint.transform().setLocalPosition({0, 0, TrackLayout::kSegmentLength});
    return {segment, creationPoint};
}

}  // namespace game
