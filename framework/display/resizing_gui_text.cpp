/*
 * Multiplies pi_X and pi_Y by the live ResizingViewport's ratio, so that instance must exist.
 */
#include "framework/display/resizing_gui_text.h"

#include "framework/display/resizing_viewport.h"

namespace framework {

void ResizingGUIText::update() {
    const float ratio = ResizingViewport::instance->ratio;
    tempRect = engine::Vec2(pi_X, pi_Y) * ratio;
}

}  // namespace framework
