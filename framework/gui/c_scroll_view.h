#pragma once
#include <vector>

#include "engine/core/core.h"
#include "framework/gui/scroll_types.h"

namespace engine {
class Input;
}

namespace framework {

// Lets the pointer drag its own scene object, throw it so that it glides and slows down, and keeps
// it within a rectangle of allowed positions: x from bounds.x − width up to bounds.x, y from
// bounds.y up to bounds.y + height. Out of bounds it eases back softly, or stops hard at the edge.
class CScrollView : public engine::Component {
public:
    std::vector<Maskdata> _MaskData;
    engine::Rect _Bounds{0, 0, 0, 0};
    eScrollType _ScrollType = eScrollType::ScorllVertical;
    float _Sensitivity = 0.02f;
    bool _InvertContol = false;
    bool _BounceEffect = true;
    float _StaticDrag = 0.8f;  // raised to at least 1 every frame before use
    float _ScrollSpeedFactor = 2;

    void InitScroll();

    eScrollState state() const { return meState; }
    engine::Vec3 velocity() const { return mvVelocityOfSceneObject; }
    // Starts a glide as a release with that speed would (world units per frame).
    void throwWith(engine::Vec3 velocity) {
        mvVelocityOfSceneObject = velocity;
        meState = eScrollState::Scorll_Thrown;
    }

    void describe(engine::Inspector& inspector) const override;

protected:
    void update() override;
    void onDestroy() override;

    std::vector<engine::Ref<engine::SceneObject>> _MaskArray;

private:
    void HandleMouseInput();
    void MoveWithVelocity();
    void moveTowardsTargetPosition();
    void LimitViewToBounds();

    engine::Vec3 mvSceneObjectInitialPosition{0, 0, 0};
    engine::ServiceRef<engine::Input> input_{*this};
    engine::Vec3 mvTargetPosition{0, 0, 0};
    engine::Vec3 mvVelocityOfSceneObject{0, 0, 0};
    eScrollState meState = eScrollState::Scorll_Settled;
    float mvMinSpeed = 0.05f;
    bool mbMouseActive = false;
    bool mbInputDisabled = false;
    engine::Vec3 tvClickMovePosition{0, 0, 0};
    engine::Vec3 tvClickBasePosition{0, 0, 0};
    engine::Vec3 tvClickDisplacement{0, 0, 0};
};

}  // namespace framework
