#pragma once
#include "engine/core/core.h"

namespace framework {

// Shows the counts of loaded engine objects by kind, one line each.
class DetectLeaks : public engine::Component {
public:
    struct Counts {
        int all = 0, textures = 0, audioClips = 0, meshes = 0, materials = 0, sceneObjects = 0, components = 0;
    };
    Counts count() const;

protected:
    void drawGui() override;
};

}  // namespace framework
