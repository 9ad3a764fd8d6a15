#include "game/managers/continue_manager.h"

#include "game/managers/stats_manager.h"

namespace game {

engine::Instance<ContinueManager> ContinueManager::instance;

void ContinueManager::update() { _TotalCoin = _StatsManager->_TotalCoins; }

}  // namespace game
