#pragma once
#include "engine/core/core.h"

namespace framework {

// The reference resolution that viewport adaptation keeps the picture's aspect to.
class ResizingDefaultSizes : public engine::Component {
public:
    float DefaultResolutionWidth = 735;
    float DefaultResolutionHeight = 550;

    // The live holder; made on first use (on its own object, kept across scene loads) when the
    // scene has none. A holder placed in a scene with other values takes over when created.
    static ResizingDefaultSizes& Instance(engine::World& world);

protected:
    void onCreate() override { instance = this; }

private:
    static inline engine::Instance<ResizingDefaultSizes> instance;
};

}  // namespace framework
