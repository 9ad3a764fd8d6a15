#pragma once
#include "engine/core/core.h"
#include "engine/ui/label.h"

namespace framework {

// Scales a label's reference position by the viewport's ratio each frame. The values are kept
// for whoever places the label; nothing applies them to the label itself.
class ResizingGUIText : public engine::Component {
public:
    float pi_X = 0, pi_Y = 0, pi_Width = 0, pi_Height = 0;
    engine::Vec2 scaledPosition() const { return tempRect; }

protected:
    void start() override { myText = sibling<engine::Label>(); }
    void update() override;

private:
    engine::Ref<engine::Label> myText;
    engine::Vec2 tempRect{0, 0};
};

}  // namespace framework
