#pragma once
#include <vector>

#include "engine/core/core.h"

namespace game {

// Makes the run's look ready while the menu's splash covers the picture. The play scene draws
// with shaders and drawing states the menu never uses (the lit ship, the HUD's 3D text, additive
// particles and lines, the HUD camera's clear of the depth alone), and its screens with font
// bakes the menu need not draw; made at their first drawing, they would fall into the run's
// first frame or the first showing of a screen. Here one sample of each, waiting inactive before
// the menu camera, is shown in the menu's first frame and then removed. That frame makes the
// menu's own look as well: the GL driver takes several milliseconds on the main thread to make
// each drawing state, more than a whole frame of the menu, so all of it is done while the
// program starts rather than in frames of their own.
class LookWarmUp : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> _samples;
    // Samples are shown only if this covers the picture.
    engine::Ref<engine::SceneObject> _cover;

protected:
    void start() override { startRoutine(warmUp()); }

private:
    engine::Routine warmUp();
};

}  // namespace game
