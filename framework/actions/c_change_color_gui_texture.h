#pragma once
#include "engine/ui/image.h"
#include "framework/actions/tween_action.h"

namespace framework {

// Changes a UI image's colour, all four channels together, along a straight line in colour space.
// A _Duration of 0 or less sets the destination and completes inside runAction.
class CChangeColorGUITexture : public TweenAction<engine::Color> {
public:
    CChangeColorGUITexture() : TweenAction({.zeroDuration = ZeroDuration::LandAtOnce, .writesAStillLine = true}) {}

    engine::Ref<engine::Image> _TargetTexture;
    // Read from the image at runAction.
    engine::Color _StartColor{0};
    engine::Color _DestinationColor{0};

    void actionWith(engine::Image& pTexture, engine::Color pEndColor, float pDuration);

protected:
    bool hasTarget() const override { return _TargetTexture.get() != nullptr; }
    engine::Color read() const override { return _TargetTexture->color(); }
    void write(const engine::Color& color) override { _TargetTexture->setColor(color); }
    engine::Color& startValue() override { return _StartColor; }
    const engine::Color& destinationValue() const override { return _DestinationColor; }
};

}  // namespace framework
