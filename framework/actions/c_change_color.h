#pragma once
#include <memory>

#include "framework/actions/tween_action.h"
#include "framework/sprites/sprite.h"

namespace framework {

// Changes the colour of a sprite of a sprite manager, all four channels together, along a straight
// line in colour space. It always advances by the fixed 0.02 a frame and has no immediate case: a
// _Duration of 0 completes in the first frame. At start it turns _SelfUpdate back on, so an owner
// that switched it off before then drives an action that also advances by itself.
class CChangeColor : public TweenAction<engine::Color> {
public:
    CChangeColor()
        : TweenAction({.zeroDuration = ZeroDuration::CompleteInFirstFrame, .writesAStillLine = true,
                       .completionSetsProgress = true}) {}

    // Exists only at run time, inside the sprite manager: handed over in code.
    std::shared_ptr<Sprite> _TargetSceneObjectSprite;
    // Read from the sprite at runAction.
    engine::Color _StartColor{0};
    engine::Color _DestinationColor{0};
    engine::Vec4 mvColor4d{0};  // the colour last written (the start, at runAction)
    using TweenAction::mfDistanceMagnitude;
    using TweenAction::mfMagnitudeDisplacement;  // the progress; setCompletion sets it too
    using TweenAction::mfRate;

    void actionWith(std::shared_ptr<Sprite> pTargetObjectSprite, engine::Color pEndColor, float pDuration);

    void runAction() override;

protected:
    void start() override { _SelfUpdate = true; }

    bool hasTarget() const override { return static_cast<bool>(_TargetSceneObjectSprite); }
    engine::Color read() const override { return _TargetSceneObjectSprite->color(); }
    // The sprite marks itself changed, and its manager refreshes the colours of its mesh.
    void write(const engine::Color& color) override {
        mvColor4d = color;
        _TargetSceneObjectSprite->setColor(color);
    }
    engine::Color& startValue() override { return _StartColor; }
    const engine::Color& destinationValue() const override { return _DestinationColor; }
    float tweenStep() const override { return kFixedStep; }
};

}  // namespace framework
