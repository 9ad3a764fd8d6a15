#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Canvas;
class Screen;
class SceneObject;
class World;

// One laid-out object under a canvas. The pointers are valid until the end of the frame in which
// the layout was built (destroys take effect only then).
struct UiElement {
    SceneObject* object = nullptr;
    Rect rect;              // on the screen in pixels, origin bottom-left, transforms applied
    float scaleFactor = 1;  // the canvas scaler's factor
    float localScale = 1;   // the transforms' accumulated vertical scale (text and corners follow it)
    bool catchesPointer = false;
    int canvasIndex = 0;    // which canvas, in draw order
};

// Lays out every visible UI object in draw order: canvases by sort order, and within each,
// parents before children and siblings in creation order. Inactive objects and everything under
// them are left out, so hiding a screen takes it out of drawing and input alike.
class UiLayout {
public:
    void rebuild(World& world, const Screen& screen);
    // Whether the last rebuild still describes the world: no object has been created, freed,
    // shown or hidden since and the screen kept its size. Moves are not noticed; they show in
    // the next frame's layout, as they do on the screen.
    bool current(const World& world, const Screen& screen) const;

    const std::vector<UiElement>& elements() const { return elements_; }
    // How many times the layout has been built.
    std::uint64_t rebuilds() const { return rebuilds_; }
    // The topmost element that catches the pointer at a position (pixels, origin bottom-left).
    const UiElement* topmostAt(Vec2 position) const;
    const UiElement* find(const SceneObject& object) const;

    static bool contains(const Rect& rect, Vec2 point) {
        return point.x >= rect.x && point.x <= rect.x + rect.width && point.y >= rect.y &&
               point.y <= rect.y + rect.height;
    }

private:
    // Scale and translation in screen pixels: p -> p * scale + translation.
    struct Placement {
        Vec2 scale{1, 1};
        Vec2 translation{0, 0};
        Vec2 apply(Vec2 p) const { return p * scale + translation; }
    };

    void visit(SceneObject& object, const Rect& parentRect, const Placement& parentPlacement, float scaleFactor,
               int canvasIndex, bool isRoot);
    static bool catchesPointer(const SceneObject& object);

    void gatherCanvases(World& world);

    std::vector<UiElement> elements_;
    std::vector<Canvas*> canvases_;
    std::uint64_t rebuilds_ = 0;
    bool built_ = false;
    std::uint64_t builtForObjects_ = 0;
    int builtForWidth_ = 0;
    int builtForHeight_ = 0;
};

}  // namespace engine
