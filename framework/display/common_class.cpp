/*
 * Clears the shared level values at start and loads the rating counter from settings, which goes
 * back there only when the application quits; the other shared fields are not reset.
 */
#include "framework/display/common_class.h"

#include "engine/store/settings.h"

namespace framework {

void CommonClass::start() {
    Shared& shared = CommonClass::shared(world());
    shared._LevelSelectedButton = 0;
    shared._OpenGUIScreenMagInt = 0;
    shared._CurrentLevelScore = 0;
    shared._CurrentLevelStars = 0;
    shared._CountForRateGame = settings_->getInt("RateCount");
}

void CommonClass::applicationQuitting() {
    settings_->setInt("RateCount", shared(world())._CountForRateGame);
}

}  // namespace framework
