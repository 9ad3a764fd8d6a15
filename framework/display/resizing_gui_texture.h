#pragma once
#include "engine/core/core.h"
#include "engine/ui/image.h"

namespace framework {

// Derives a UI image's reference size from its picture when the scene leaves it below 1.
class ResizingGUITexture : public engine::Component {
public:
    float pi_X = 0, pi_Y = 0, pi_Width = 0, pi_Height = 0;

protected:
    void start() override;

private:
    engine::Ref<engine::Image> myTexture;
    engine::Rect tempRect;
};

}  // namespace framework
