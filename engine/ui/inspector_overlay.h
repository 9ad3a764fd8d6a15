#pragma once
#include <cstdint>

namespace engine {

class Engine;
class SceneObject;
class World;

// The inspector: F1 opens it over the running game, drawn with the immediate-mode GUI. It shows
// the scene tree (names, active flags, tags, layers) and, for the object picked in it, the
// transform and every component as the component describes itself. While closed it costs one
// key look-up a frame.
class InspectorOverlay {
public:
    // At the start of the frame: F1 opens and closes it.
    void handleInput(Engine& engine);
    bool open() const { return open_; }
    void setOpen(bool open) { open_ = open; }
    // Inside the immediate-mode GUI frame.
    void draw(Engine& engine);

private:
    void drawTree(SceneObject& object);
    void drawSelection(World& world);
    bool selectionExists(const World& world) const;

    bool open_ = false;
    const SceneObject* selected_ = nullptr;
};

}  // namespace engine
