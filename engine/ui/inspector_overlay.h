#pragma once
#include <array>
#include <cstdint>

#include "engine/core/frame_phases.h"

namespace engine {

class Engine;
class SceneObject;
class World;

// The inspector: F1 opens it over the running game, drawn with the immediate-mode GUI. It shows
// the scene tree (names, active flags, tags, layers) and, for the object picked in it, the
// transform and every component as the component describes itself; and a graph of the last 300
// frames' time split by the frame's phases. While closed it costs one key look-up a frame.
class InspectorOverlay {
public:
    // At the start of the frame: F1 opens and closes it.
    void handleInput(Engine& engine);
    bool open() const { return open_; }
    void setOpen(bool open) { open_ = open; }
    // Inside the immediate-mode GUI frame.
    void draw(Engine& engine);

private:
    static constexpr std::size_t kGraphFrames = 300;
    using PhaseSeconds = std::array<float, FramePhases::kPhaseCount>;

    void recordFrame(const FramePhases& phases);
    void drawFrameGraph() const;
    void drawTree(SceneObject& object);
    void drawSelection(World& world);
    bool selectionExists(const World& world) const;

    std::array<PhaseSeconds, kGraphFrames> graph_{};  // a ring: the newest frame at next_ - 1
    std::size_t next_ = 0;
    std::size_t recorded_ = 0;
    bool open_ = false;
    const SceneObject* selected_ = nullptr;
};

}  // namespace engine
