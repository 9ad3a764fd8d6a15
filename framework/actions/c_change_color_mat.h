#pragma once
#include "engine/render/material.h"
#include "framework/actions/tween_action.h"

namespace framework {

// Changes a material's colour (and so that of every renderer sharing it), all four channels
// together, along a straight line in colour space. A _Duration of 0 or less sets the destination
// and completes inside runAction.
class CChangeColorMat : public TweenAction<engine::Color> {
public:
    CChangeColorMat() : TweenAction({.zeroDuration = ZeroDuration::LandAtOnce, .writesAStillLine = true}) {}

    engine::MaterialRef _TargetMaterial;
    // Read from the material at runAction.
    engine::Color _StartColor{0};
    engine::Color _DestinationColor{0};

    void actionWith(engine::MaterialRef pMaterial, engine::Color pEndColor, float pDuration);

protected:
    bool hasTarget() const override { return static_cast<bool>(_TargetMaterial); }
    engine::Color read() const override { return _TargetMaterial->color(); }
    void write(const engine::Color& color) override { _TargetMaterial->setColor(color); }
    engine::Color& startValue() override { return _StartColor; }
    const engine::Color& destinationValue() const override { return _DestinationColor; }
};

}  // namespace framework
