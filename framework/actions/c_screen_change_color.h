#pragma once
#include "engine/render/scene_lighting.h"
#include "framework/actions/c_action.h"

namespace framework {

// Changes the scene's ambient light colour, all four channels together, along a straight line in
// colour space, and leaves it at the destination. Like CChangeColor it always advances by the
// fixed 0.02 a frame, has no immediate case and turns _SelfUpdate back on at start. A world
// without scene lighting counts as a missing target.
class CScreenChangeColor : public CAction {
public:
    // Read from the ambient light at runAction.
    engine::Color _StartColor{0};
    engine::Color _DestinationColor{0};
    engine::Vec4 mvColor4d{0};
    float mfDistanceMagnitude = 0;
    float mfMagnitudeDisplacement = 0;  // the progress
    float mfRate = 0;

    void actionWith(engine::Color pEndColor, float pDuration);

    void runAction() override;
    // Also sets the progress to `completion`.
    void setCompletion(float completion) override;

protected:
    void start() override;
    void update() override;

private:
    engine::SceneLighting* lighting() const { return engine().findService<engine::SceneLighting>(); }

    engine::Vec4 mvNormalized{0};
    engine::Color mColor{0};
};

}  // namespace framework
