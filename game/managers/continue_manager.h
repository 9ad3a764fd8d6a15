#pragma once
#include "engine/core/core.h"

namespace game {

class StatsManager;

// Holds the continue price and a mirror of the coin balance for the continue offer. The price is
// shown but never charged: a continue is paid for by watching a rewarded advertisement.
class ContinueManager : public engine::Component {
public:
    static engine::Instance<ContinueManager> instance;

    int _RestartCoinStart = 10;
    int _CoinMultiplyer = 1;
    int _RestartCoin = 0;
    int _TotalCoin = 0;
    engine::Ref<StatsManager> _StatsManager;

    void describe(engine::Inspector& inspector) const override;

protected:
    void start() override { instance = this; }
    void update() override;
};

}  // namespace game
