#pragma once
#include <vector>

#include "engine/core/core.h"

namespace engine {
class Camera;
}

namespace game {

// Keeps the run's HUD (3D text under an orthographic camera on the same object) in the screen's
// top-left corner at any aspect. The camera shows at least `_BaseSize` world units above and below
// its centre and at least `_MinHalfWidth` to either side, so on an upright phone the HUD shrinks
// to fit the width instead of running off it. Each piece keeps its distance from the top-left
// corner. Pieces are placed when the HUD starts and again only when the screen's shape changes:
// between those, the run is free to move them (the score badge flies off at a crash).
class HudLayout : public engine::Component {
public:
    struct Piece {
        engine::Ref<engine::SceneObject> object;
        engine::Vec2 fromTopLeft;  // world units, right and down
    };

    float _BaseSize = 5;
    float _MinHalfWidth = 4.6f;
    std::vector<Piece> _Pieces;

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override { apply(); }
    void update() override;

private:
    void apply();

    float mfAppliedAspect = 0;
};

}  // namespace game
