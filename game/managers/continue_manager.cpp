/*
 * Mirrors the coin balance from the stats manager in every update, so a value written to
 * `_TotalCoin` from outside lasts only until the next one. `_StatsManager` must be set before
 * updates begin.
 */
#include "game/managers/continue_manager.h"

#include "engine/core/inspector_reference.h"
#include "game/managers/stats_manager.h"

namespace game {

engine::Instance<ContinueManager> ContinueManager::instance;

void ContinueManager::update() { _TotalCoin = _StatsManager->_TotalCoins; }

void ContinueManager::describe(engine::Inspector& inspector) const {
    inspector.field("restart coin start", _RestartCoinStart);
    inspector.field("coin multiplier", _CoinMultiplyer);
    inspector.field("restart coin", _RestartCoin);
    inspector.field("total coin", _TotalCoin);
    engine::describeReference(inspector, "stats manager", _StatsManager);
}

}  // namespace game
