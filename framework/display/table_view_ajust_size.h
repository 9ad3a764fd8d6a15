#pragma once
#include "engine/core/core.h"

namespace framework {

// Shrinks the orthographic size of the camera on its object by the same factor, on creation.
class tableViewAjustSize : public engine::Component {
protected:
    void onCreate() override;

private:
    float mfOriginalScreenRatio = 0.75f;
    float mfMultiplier = 1;
};

}  // namespace framework
