#pragma once
#include <string>

#include "engine/core/core.h"
#include "engine/ui/label.h"

namespace game {

// A short note that shows over the screen for `_Duration` seconds and goes by itself: the
// feedback of an action that has no screen of its own (a text copied to share). It sits on the
// note's object, which stays hidden between showings.
class Toast : public engine::Component {
public:
    float _Duration = 1.6f;
    engine::Ref<engine::Label> _Text;

    void Show(const std::string& text);

    void describe(engine::Inspector& inspector) const override;

protected:
    void update() override;

private:
    float mfLeft = 0;
};

}  // namespace game
