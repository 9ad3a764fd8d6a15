#include "game/screens/continue_again.h"

#include "engine/core/inspector_reference.h"
#include "engine/store/settings.h"
#include "game/controls/collision_manager.h"
#include "game/managers/continue_manager.h"
#include "game/managers/game_handler.h"
#include "game/managers/game_manager.h"
#include "game/managers/obstacle_creation_manager.h"
#include "game/managers/stats_manager.h"
#include "game/managers/stored_keys.h"
#include "game/services/google_ad_mob_controller.h"

namespace game {

void ContinueAgain::start() {
    InitToContinueFromMain();
    startRoutine(AnimateBtn());
}

// The price is shown, never charged.
void ContinueAgain::InitToContinueFromMain() {
    ContinueManager& prices = *ContinueManager::instance;
    prices._RestartCoin = prices._RestartCoinStart * prices._CoinMultiplyer;
    _CoinNeededForContinue->setText(std::to_string(prices._RestartCoin));
    _TotalCoins->setText(std::to_string(settings_->getInt(StoredKeys::kTotalCoins)));
}

// The continue is paid for by a rewarded advertisement; the controller calls back once, when the
// shown advertisement closes, whether or not it granted its reward.
void ContinueAgain::ContinueYes() {
    GoogleAdMobController* ads = GoogleAdMobController::AdmobManager.get();
    if (!ads || !ads->canShowRewardad) {
        noAdPop->setActive(true);
        return;
    }
    ads->ShowRewardedAd([self = engine::Ref<ContinueAgain>(this)] {
        if (ContinueAgain* offer = self.get()) offer->rewardCallBack();
    });
}

// Resumes the run where the crash and the pull-back left the player, with the pause button that
// the crash hid: a running game must keep a way to pause by touch.
void ContinueAgain::rewardCallBack() {
    InitToContinueFromMain();
    if (engine::SceneObject* pauseButton = GameManager::instance->pauseBtn.get()) pauseButton->setActive(true);
    _obstacleCreationManager->OnRestartShiftObstacle();
    GameManager::instance->continueScreen->setActive(false);
    GameHandler::instance->ButtonClickSound();
    _CollisionManager->ResetCubePosition();
    _StatsManager->ScoringTextEnableDisable(false);
    GameManager::instance->_gameState = GameManager::eGameState::RUNNING;
}

void ContinueAgain::ContinueNo() {
    GameManager::instance->gameOverScreen->setActive(true);
    GameManager::instance->continueScreen->setActive(false);
}

// Swells the yes button from `up` to `down` and back, for as long as the screen is up.
engine::Routine ContinueAgain::AnimateBtn() {
    for (;;) {
        for (const engine::Vec2 target : {up, down}) {
            const engine::Vec3 goal(target.x, target.y, 0);
            while (!engine::Math::approximately(yesBtn->transform().localScale(), goal)) {
                const engine::Vec3 scale = yesBtn->transform().localScale();
                const engine::Vec2 stepped = engine::Math::moveTowards(engine::Vec2(scale.x, scale.y), target,
                                                                       speed * engine().time().deltaTime());
                yesBtn->transform().setLocalScale(engine::Vec3(stepped.x, stepped.y, 0));
                co_await engine::nextFrame();
            }
        }
    }
}

void ContinueAgain::describe(engine::Inspector& inspector) const {
    engine::describeReference(inspector, "coins needed text", _CoinNeededForContinue);
    engine::describeReference(inspector, "total coins text", _TotalCoins);
    engine::describeReference(inspector, "yes button", yesBtn);
    engine::describeReference(inspector, "no advertisement pop-up", noAdPop);
    inspector.field("pulse from", up);
    inspector.field("pulse to", down);
    inspector.field("pulse speed", speed);
}

}  // namespace game
