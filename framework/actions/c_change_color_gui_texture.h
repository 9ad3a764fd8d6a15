#pragma once
#include "engine/ui/image.h"
#include "framework/actions/c_action.h"

namespace framework {

// Changes a UI image's colour, all four channels together, along a straight line in colour space.
// A _Duration of 0 or less sets the destination and completes inside runAction.
class CChangeColorGUITexture : public CAction {
public:
    engine::Ref<engine::Image> _TargetTexture;
    // Read from the image at runAction.
    engine::Color _StartColor{0};
    engine::Color _DestinationColor{0};

    void actionWith(engine::Image& pTexture, engine::Color pEndColor, float pDuration);

    void runAction() override;
    void setCompletion(float completion) override;

protected:
    void update() override;

private:
    engine::Color mColor{0};
    engine::Vec4 mvNormalized{0};
    engine::Vec4 mvColor4d{0};
    float mfDistanceMagnitude = 0;
    float mfCompletion = 0;
    float mfRate = 0;
};

}  // namespace framework
