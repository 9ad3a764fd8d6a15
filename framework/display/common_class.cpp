#include "framework/display/common_class.h"

#include "engine/store/settings.h"

namespace framework {

void CommonClass::start() {
    Shared& shared = CommonClass::shared(world());
    shared._LevelSelectedButton = 0;
    shared._OpenGUIScreenMagInt = 0;
    shared._CurrentLevelScore = 0;
    shared._CurrentLevelStars = 0;
    shared._CountForRateGame = service<engine::Settings>().getInt("RateCount");
}

void CommonClass::applicationQuitting() {
    service<engine::Settings>().setInt("RateCount", shared(world())._CountForRateGame);
}

}  // namespace framework
