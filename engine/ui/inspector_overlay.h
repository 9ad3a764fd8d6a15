#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/ui/inspector_overlay_gesture.h"
#include "engine/ui/inspector_overlay_graph.h"
#include "engine/ui/inspector_overlay_log.h"
#include "engine/ui/inspector_overlay_scene.h"
#include "engine/ui/inspector_overlay_settings.h"

namespace engine {

class Engine;
class Input;
class Renderer;

// The inspector: F1, or three fingers held on a touch screen, opens it over the running game,
// drawn with the immediate-mode GUI. It can pause the game and step it a frame at a time; it
// shows a graph of the last 300 frames (phases, draw calls, heap allocations) and, in panels,
// the scene tree with the picked object's components, the stored settings as an editable table
// and the log's last lines. While the pointer is over it or one of its fields takes text, the
// game sees neither the pointer nor the keys. Closed, it costs the gesture's look at the input
// and the recording of the frame into fixed room, which allocates nothing.
class InspectorOverlay {
public:
    enum class Panel { Scene, Settings, Log };

    // At the start of the frame, before the game reads the input.
    void handleInput(Engine& engine);
    bool open() const { return open_; }
    void setOpen(Engine& engine, bool open);
    // Brings a panel to the front in the next frame the overlay is drawn.
    void showPanel(Panel panel) { shownPanel_ = panel; }
    // Inside the immediate-mode GUI frame.
    void draw(Engine& engine);

    // The draw calls of the frames come from this renderer, when there is one.
    void setRenderer(const Renderer* renderer) { renderer_ = renderer; }
    // Whether the overlay covers a position (pixels, origin bottom-left) as it was last drawn.
    bool covers(Vec2 position) const;
    const InspectorOverlayGraph& graph() const { return graph_; }
    const InspectorOverlaySettings& settingsTable() const { return settings_; }

private:
    void recordFrame(Engine& engine);
    void withhold(Input& input);
    void drawToolbar(Engine& engine);
    void drawPanels(Engine& engine);
    bool beginPanel(const char* name, Panel panel);

    InspectorOverlayGesture gesture_;
    InspectorOverlayGraph graph_;
    InspectorOverlayScene scene_;
    InspectorOverlaySettings settings_;
    InspectorOverlayLog log_;
    const Renderer* renderer_ = nullptr;
    std::int64_t allocationsAtLastFrame_ = 0;
    std::optional<Panel> shownPanel_;
    Rect window_{};          // as last drawn, origin bottom-left; empty while closed
    bool pressOnOverlay_ = false;  // the pointer's press (or, with none, its hover) is the overlay's
    bool editingText_ = false;
    bool open_ = false;
};

}  // namespace engine
