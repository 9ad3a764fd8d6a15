#pragma once
#include <memory>

#include "game/services/ad_presentation.h"

namespace game {

// Draws advertisements full screen (the game's UI implements it). Without one, the local ads SDK
// "shows" an advertisement for a set time of game time and closes it by itself.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void present(std::shared_ptr<AdPresentation> presentation) = 0;
};

}  // namespace game
