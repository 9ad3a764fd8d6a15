#pragma once
#include <memory>

#include "framework/actions/c_action.h"
#include "framework/sprites/sprite.h"

namespace framework {

// Changes the colour of a sprite of a sprite manager, all four channels together, along a straight
// line in colour space. It always advances by the fixed 0.02 a frame and has no immediate case: a
// _Duration of 0 completes in the first frame. At start it turns _SelfUpdate back on, so an owner
// that switched it off before then drives an action that also advances by itself.
class CChangeColor : public CAction {
public:
    // Exists only at run time, inside the sprite manager: handed over in code.
    std::shared_ptr<Sprite> _TargetSceneObjectSprite;
    // Read from the sprite at runAction.
    engine::Color _StartColor{0};
    engine::Color _DestinationColor{0};
    engine::Vec4 mvColor4d{0};
    float mfDistanceMagnitude = 0;
    float mfMagnitudeDisplacement = 0;  // the progress
    float mfRate = 0;

    void actionWith(std::shared_ptr<Sprite> pTargetObjectSprite, engine::Color pEndColor, float pDuration);

    void runAction() override;
    // Also sets the progress to `completion`.
    void setCompletion(float completion) override;

protected:
    void start() override;
    void update() override;

private:
    engine::Vec4 mvNormalized{0};
    engine::Color mColor{0};
};

}  // namespace framework
