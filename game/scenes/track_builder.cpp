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
    const Segment first = segment(world, "Track 1", kFirstEntryTag, 0, material);
    const Segment second = segment(world, "Track 2", kSecondEntryTag, TrackLayout::kSegmentLength, material);
    levelManager._firstTrack = first.root;
    levelManager._secondTrack = second.root;
    levelManager._firstTrackCreationPoint = first.creationPoint;
    levelManager._secondTrackCreationPoint = second.creationPoint;
}

TrackBuilder::Segment TrackBuilder::segment(engine::World& world, const char* name, const char* entryTag, float start,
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
