/*
 * Runs the builder inside a World::BuildScope and places the root before that scope closes, so
 * creation callbacks held back by the build see the final pose; within a larger build they wait
 * for the outermost scope.
 */
#include "engine/core/scene_template.h"

#include "engine/core/missing_reference.h"
#include "engine/core/world.h"

namespace engine {

SceneObject& Template::instantiate(World& world, Vec3 position) const {
    if (!builder_) throw MissingReference("a template is absent");
    const World::BuildScope scope(world);
    SceneObject& root = builder_(world);
    root.transform().setPosition(position);
    return root;
}

SceneObject& Template::instantiate(World& world, Vec3 position, Quat rotation) const {
    if (!builder_) throw MissingReference("a template is absent");
    const World::BuildScope scope(world);
    SceneObject& root = builder_(world);
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    return root;
}

}  // namespace engine
