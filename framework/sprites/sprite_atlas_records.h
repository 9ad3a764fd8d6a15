#pragma once
#include <string>
#include <vector>

namespace framework {

// One frame of the atlas. The bottom edge counts pixel rows from the atlas' top edge.
struct LoadedSpriteDataParams {
    std::string _filename;
    int _iLeftPixel = 0;
    int _iBottomPixel = 0;
    int _iWidth = 0;
    int _iHeight = 0;
};

// One named animation through frames of the atlas.
struct AnimationDataParams {
    std::string _name;
    std::vector<std::string> _frameNames;
    int _fps = 0;
    int _loopCycles = 0;
};

}  // namespace framework
