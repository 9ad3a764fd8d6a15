#pragma once
#include <vector>

#include "engine/core/core.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_factory.h"

namespace game {

class LevelManager;

// The two leapfrogging track segments, shared by the menu and the play scene. Each is a long
// many-sided prism along +z with an entry-point trigger at its start, its creation point at its
// far end, bright rings along it and pylons beside it; the second starts where the first ends.
class TrackBuilder {
public:
    static constexpr const char* kFirstEntryTag = "FirstTrackEntry";
    static constexpr const char* kSecondEntryTag = "SecondTrackEntry";

    // The material of the track surface, drawn with the bending shader.
    static engine::MaterialRef trackMaterial();
    // The material of obstacles, bent like the track.
    static engine::MaterialRef obstacleMaterial();

    // The drift that sweeps the track's look through a few bends, on the given object.
    static void addDrift(engine::SceneObject& owner, std::vector<engine::MaterialRef> materials);

    // Builds both segments and hands them to the level manager.
    static void build(engine::World& world, LevelManager& levelManager, const engine::MaterialRef& material);

private:
    // A segment as built: its root and the creation point at its far end.
    struct Segment {
        engine::SceneObject& root;
        engine::SceneObject& creationPoint;
    };
    static Segment segment(engine::World& world, const char* name, const char* entryTag, float start,
                           const engine::MaterialRef& material, const engine::MeshRef& ring,
                           const engine::MeshRef& pylon);
    static engine::TrackShape surfaceShape();
    static engine::MeshRef ringMesh(const engine::TrackShape& track);
    static void addRings(engine::World& world, engine::SceneObject& segment, const engine::MeshRef& ring,
                         const engine::MaterialRef& material);
    static engine::MeshRef pylonMesh();
    static void addPylons(engine::World& world, engine::SceneObject& segment, const engine::MeshRef& pylon,
                          const engine::MaterialRef& material);
};

}  // namespace game
