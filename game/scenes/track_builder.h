#pragma once
#include <vector>

#include "engine/core/core.h"
#include "engine/render/material.h"

namespace game {

class LevelManager;

// The two leapfrogging track segments, shared by the menu and the play scene. Each is a long
// many-sided prism along +z with an entry-point trigger at its start and its creation point at its
// far end; the second starts where the first ends.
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
                                        const engine::MaterialRef& material);
};

}  // namespace game
