#pragma once
#include "engine/core/core.h"

namespace framework {

// Keeps the reference resolution's aspect on any screen by shrinking the camera's viewport into a
// centred box: bars left and right on a relatively wider screen, top and bottom on a taller one.
class ResizingViewport : public engine::Component {
public:
    static inline engine::Instance<ResizingViewport> instance;
    float ratio = 0;  // scale of the reference resolution on this screen

    bool tooWide() const { return isTooWide; }

protected:
    void start() override;
    void update() override;

private:
    engine::Rect tempRect{0, 0, 0, 0};
    bool isTooWide = false;
};

}  // namespace framework
