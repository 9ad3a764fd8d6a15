#include "framework/display/common_class.h"

#include "engine/store/settings.h"

namespace framework {

void CommonClass::start() {
    _LevelSelectedButton = 0;
    _OpenGUIScreenMagInt = 0;
    _CurrentLevelScore = 0;
    _CurrentLevelStars = 0;
    _CountForRateGame = service<engine::Settings>().getInt("RateCount");
}

void CommonClass::applicationQuitting() { service<engine::Settings>().setInt("RateCount", _CountForRateGame); }

}  // namespace framework
