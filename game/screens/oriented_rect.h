#pragma once
#include "engine/core/core.h"
#include "engine/ui/ui_rect.h"

namespace game {

// A UI piece that sits somewhere else when the phone is held upright: the placement its rectangle
// had when this was added is the sideways one, `_Portrait` the upright one. It follows the screen
// each frame and whenever it is shown, so a screen that opens mid-frame is placed before it is drawn.
class OrientedRect : public engine::Component {
public:
    struct Placement {
        engine::Vec2 anchorMin{0.5f, 0.5f};
        engine::Vec2 anchorMax{0.5f, 0.5f};
        engine::Vec2 pivot{0.5f, 0.5f};
        engine::Vec2 offset{0, 0};
        engine::Vec2 size{100, 100};
    };

    // Keeps the rectangle's present placement for sideways and adds the upright one.
    static OrientedRect& add(engine::UiRect& rect, const Placement& portrait);
    // An upright placement pinned at one anchor point of the parent.
    static Placement pinned(engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 offsetFromAnchor);

    Placement _Landscape;
    Placement _Portrait;

protected:
    void onEnable() override { apply(); }
    void update() override { apply(); }

private:
    void apply();
};

}  // namespace game
