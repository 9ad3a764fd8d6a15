#pragma once
#include "engine/render/scene_lighting.h"
#include "framework/actions/tween_action.h"

namespace framework {

// Changes the scene's ambient light colour, all four channels together, along a straight line in
// colour space, and leaves it at the destination. Like CChangeColor it always advances by the
// fixed 0.02 a frame, has no immediate case and turns _SelfUpdate back on at start. A world
// without scene lighting counts as a missing target.
class CScreenChangeColor : public TweenAction<engine::Color> {
public:
    CScreenChangeColor()
        : TweenAction({.zeroDuration = ZeroDuration::CompleteInFirstFrame, .writesAStillLine = true,
                       .completionSetsProgress = true}) {}

    // Read from the ambient light at runAction.
    engine::Color _StartColor{0};
    engine::Color _DestinationColor{0};
    engine::Vec4 mvColor4d{0};  // the colour last written (the start, at runAction)
    using TweenAction::mfDistanceMagnitude;
    using TweenAction::mfMagnitudeDisplacement;  // the progress; setCompletion sets it too
    using TweenAction::mfRate;

    void actionWith(engine::Color pEndColor, float pDuration);

    void runAction() override;

protected:
    void start() override { _SelfUpdate = true; }

    bool hasTarget() const override { return lighting() != nullptr; }
    engine::Color read() const override { return lighting()->ambientColor; }
    void write(const engine::Color& color) override {
        mvColor4d = color;
        lighting()->ambientColor = color;
    }
    engine::Color& startValue() override { return _StartColor; }
    const engine::Color& destinationValue() const override { return _DestinationColor; }
    float tweenStep() const override { return kFixedStep; }

private:
    engine::SceneLighting* lighting() const { return lighting_.get(); }

    engine::ServiceRef<engine::SceneLighting> lighting_{*this};
};

}  // namespace framework
