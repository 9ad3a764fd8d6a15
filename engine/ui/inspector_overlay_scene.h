#pragma once

namespace engine {

class SceneObject;
class World;

// The inspector's scene panel: the tree of scene objects (names, active flags, tags, layers) and,
// for the object picked in it, the transform and every component as the component describes itself.
class InspectorOverlayScene {
public:
    void draw(World& world);

private:
    void drawTree(SceneObject& object);
    void drawSelection() const;
    bool selectionExists(const World& world) const;

    const SceneObject* selected_ = nullptr;
};

}  // namespace engine
