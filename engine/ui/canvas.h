#pragma once
#include "engine/core/component.h"

namespace engine {

// The root of a screen-space UI: its object's children are laid out over the whole screen and
// drawn over the 3D picture, parents before children and siblings in creation order. Canvases
// draw in ascending sort order (creation order among equals); a later canvas lies on top.
// A canvas below another canvas is laid out as an ordinary part of the outer one.
class Canvas : public Component {
public:
    int sortOrder = 0;
};

}  // namespace engine
